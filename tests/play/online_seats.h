#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle_hands.h"
#include "commands/mobs/mob_records.h"
#include "support/menu_scene.h"
#include "support/rooms_program.h"

namespace quarn {

/// What one device saw of a battle's leaks: each life lost must be a creature at its path's end.
class LeakWitness {
 public:
  explicit LeakWitness(Client& game)
      : _game(game), _leaks(game.Commands.Received.Stream.Subscribe([this](const auto& record) {
          if (const auto* leak = record.template As<HitPlayerCommandData>()) Witness(*leak);
        })) {}

  int Leaks = 0;
  std::vector<std::string> Wrong;  // leaks of creatures that had not reached the end

 private:
  void Witness(const HitPlayerCommandData& leak) {
    ++Leaks;
    const auto [board, mob] = _game.Data.Match.LocateMob(leak.MobGuid);
    if (!board || !mob || !board->Map) return Wrong.push_back("a leak of no known creature");
    const PathCell cell = _game.Commands.MobMovement.GetCell(*board, leak.BattleTime, *mob);
    const int end = Count(board->Map->Path) - 1;
    if (cell.Index < end) {
      Wrong.push_back(
          fmt::format("a creature on cell {} of {} at {} ms", cell.Index, end, leak.BattleTime));
    }
  }

  Client& _game;
  Subscription _leaks;
};

/// A player past the tutorials, in the whole game's window, on a room server.
struct OnlineSeat {
  explicit OnlineSeat(const std::string& server, std::uint64_t seed)
      : Scene(PastTheTutorials({.Seed = seed, .EditSetup = [server](ClientSetup& setup) {
                                  setup.RoomServer = {.Server = server};
                                }})) {}

  ManualScene Scene;
  BattleHands Hands{Scene};
  LeakWitness Leaks{*Scene.Game};
};

/// Two people, each in the whole game in a window of their own, on the real room server. Time
/// passes for both together, whichever of the two a hand presses on.
class OnlineSeats {
 public:
  OnlineSeats() {
    for (auto [seat, other] : {std::pair{&First, &Second}, std::pair{&Second, &First}}) {
      seat->Scene.Beside = [this, other](int ms) {
        if (std::exchange(_stepping, true)) return;
        other->Scene.Step(ms);
        _stepping = false;
      };
      seat->Scene.Window.Window().show();
    }
  }

  RoomsProgram Server;
  const std::string Address = Server.ListenAddress();
  OnlineSeat First{Address, 1}, Second{Address, 2};

  /// The first searches from its battle tab, and the second a moment later, so that it finds the
  /// first's room; true once the battle is under way on both.
  [[nodiscard]] bool Meet(const char* button, const QString& search) {
    const auto onServer = [](OnlineSeat& seat) {
      return seat.Scene.Game->Net.Network.ReactiveNetworkState().Value() ==
             NetworkState::ConnectedToMasterServer;
    };
    if (!First.Scene.PlayUntil([&] { return onServer(First) && onServer(Second); }, 20000))
      return false;
    First.Hands.WaitForTheBattleTab();
    Second.Hands.WaitForTheBattleTab();
    QQuickItem* start = FindItem(*First.Scene.Floor->Dialogs.BattlePage.View(), button);
    if (!start) return false;
    First.Hands.Hand.Tap(*start);
    First.Scene.Play(600);
    if (!First.Hands.Hand.PressInDialog(First.Hands.Shell(), search)) return false;
    First.Scene.Play(1000);
    return Second.Hands.Start(button, search) &&
           First.Scene.PlayUntil([&] { return First.Hands.IsUnderWay(); }, 10000);
  }

  OnlineSeat* Seats[2] = {&First, &Second};

 private:
  bool _stepping = false;
};

}  // namespace quarn
