#include "app/sim/simulator.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "battle/simulation/state_hash.h"

namespace quarn {

std::string ToJsonLine(const BattleOutcome& outcome) {
  nlohmann::ordered_json line = {
      {"seed", outcome.Seed},
      {"bots", outcome.Bots},
      {"winner",
       outcome.Winner < 0 ? nlohmann::ordered_json() : nlohmann::ordered_json(outcome.Winner)},
      {"duration_ms", outcome.DurationMs},
      {"lives", outcome.Lives},
      {"wave", outcome.WaveSegment},
      {"commands", outcome.Commands},
      {"state_hash", fmt::format("{:016x}", outcome.StateHash)},
  };
  return line.dump();
}

Simulator::Simulator(const GameDataProvider& gameData)
    : Game(MakeSetup(gameData, Time.Device(), Time, Preferences)),
      Battles({gameData, Game.Data.Account, Game.Data.Match, Game.Data.Maps, Game.Core.Random,
               Game.Core.Guids, Game.Net.Invoker, Game.Commands.Connection, Time, Loop}) {
  Game.Start();
  // The new player's first quests and shop are drawn in the first steps, from the generator that
  // the bots use too: drawn here, before any battle, they can't make the first battle unlike the
  // rest.
  for (int step = 0; step < 20; ++step) Loop.Increment(100);
  // Every battle is played by this same player. Its quests, tickets and shop are stamped in server
  // time, which here is the battle's clock and starts again from 0 with each battle: carried over,
  // a stamp of one battle would make a timer fall due in the next at a moment of the battles
  // before, and its record would take a Guid from that battle's sequence.
  _newPlayer = Game.Data.Game;
  _counting = Game.Commands.Received.Stream.Subscribe([this](const RpcCommandData& record) {
    if (!record.Is<CloseBattleCommandData>()) ++_commands;  // that one ends the battle before
  });
}

ClientSetup Simulator::MakeSetup(const GameDataProvider& gameData, const IClock& clock,
                                 const ITimeProvider& time, IPreferences& preferences) {
  // Bots play bots here: no player, and so no tutorial, takes part.
  ClientSetup setup{gameData, clock, preferences,
                    DevSettings{.SkipBattleTutorial = true, .SkipMenuTutorial = true}, /*Seed=*/1};
  setup.UpdateOrder = UpdateSystem::Order::OldestFirst;
  setup.Time = &time;
  setup.OfflineRoom = true;
  return setup;  // with no save store and no sound
}

BattleOutcome Simulator::Run(const BotEntity& first, const BotEntity& second, int seed,
                             PlayerPolicy policy, int thinkMs) {
  Battles.Close();
  Game.Data.Game = _newPlayer;  // in place: the systems hold references into it
  _commands = 0;
  Battles.Simulate(first, second, seed);
  if (policy == PlayerPolicy::Bot) {
    Battles.CalculateBattle();
  } else {
    PlayerMoves player(policy, Game.Battle.BotActions, thinkMs);
    Battles.CalculateBattle(
        [&player](BattleContext& board, int battleTimeMs) { player.Play(board, battleTimeMs); });
  }

  BattleOutcome outcome{.Seed = seed, .Bots = {first.Id, second.Id}};
  const MatchContextProvider& match = Game.Data.Match;
  const std::array<const BattleContext*, 2> seats = {match.GetOwnContext(),
                                                     match.GetEnemyContext()};
  for (int seat = 0; seat < 2; ++seat) {
    if (!seats[seat]) continue;
    outcome.Lives[seat] = seats[seat]->LifeCount;
    if (!match.GetContext().Winner.IsEmpty() && match.GetContext().Winner == seats[seat]->PlayerId)
      outcome.Winner = seat;
  }
  outcome.DurationMs = static_cast<int>(Time.GetTime());
  outcome.WaveSegment = match.GetContext().CurrentWaveSegment;
  outcome.Commands = _commands;
  if (HashesState) outcome.StateHash = HashBattleState(match);
  return outcome;
}

}  // namespace quarn
