#pragma once

#include <optional>
#include <string_view>

#include "battle/state/open_menu_system.h"
#include "commands/road/invoke_command_system.h"
#include "data/game_data/map_repository.h"
#include "net/matchmaking/photon_room_system.h"

namespace quarn {

/// Takes the player from the menu into a room, and announces them to the match once they are in.
class ConnectToBattleSystem : Pinned {
 public:
  ConnectToBattleSystem(const GameDataProvider& gameData, const OnlineContext& player,
                        LocalContext& local, OpenMenuSystem& menus, PhotonRoomSystem& rooms,
                        InvokeCommandSystem& invoker, const ITimeProvider& time,
                        MapRepository& maps, RandomService& random)
      : _gameData(gameData),
        _player(player),
        _local(local),
        _menus(menus),
        _rooms(rooms),
        _invoker(invoker),
        _time(time),
        _maps(maps),
        _random(random) {}

  /// With a stranger, or the bot if none turns up. A battle type without a map fails to connect.
  void ConnectToBattle(BattleType battleType);
  void ConnectToBattle(BattleType battleType, const MapEntity& map);

  /// With the friend who was given the code.
  void ConnectToBattle(std::string_view code, BattleType battleType);

  /// Makes a room for a friend, and waits there without limit.
  void CreateRoom(BattleType battleType);

  void RejoinToBattle();

  /// Gives up a search or a wait, and returns to the menu.
  void Cancel();

  /// Leaves the room and looks for another, as the last random search did. Nothing after a search
  /// for a friend, who is waited for without limit.
  void SearchAgain();

  /// Looking for a room, or sitting in one before the battle.
  bool IsSeeking() const;

  /// A room could not be joined or made; the player should be told.
  const StreamBase<BattleType>& ConnectionFailed() const { return _connectionFailed; }

 private:
  void Join(const MapEntity& map, BattleType battleType, bool isHost, bool waitForFriend);
  /// A map for the battle type, or null after reporting the failure.
  const MapEntity* FindMap(BattleType battleType);
  void Fail(BattleType battleType);

  const GameDataProvider& _gameData;
  const OnlineContext& _player;
  LocalContext& _local;
  OpenMenuSystem& _menus;
  PhotonRoomSystem& _rooms;
  InvokeCommandSystem& _invoker;
  const ITimeProvider& _time;
  MapRepository& _maps;
  RandomService& _random;
  StreamBase<BattleType> _connectionFailed;
  std::optional<BattleType> _randomSearch;  // the battle type of the search under way, if random
};

}  // namespace quarn
