/*
 * Takes the player from a request for a battle to the join command that sets it up. The ways in by
 * search, code or new room pick a map, ask for a room and end in Join or Fail through callbacks,
 * while a rejoin goes to the room directly. The local game state tells the rest of the game how
 * far this has come, and `_randomSearch` remembers the last random search so that it can be
 * repeated.
 */
#include "battle/lifecycle/connect_to_battle_system.h"

#include "battle/bots/bot_selection.h"
#include "commands/match/join_commands.h"
#include "core/log/log.h"

namespace quarn {

void ConnectToBattleSystem::ConnectToBattle(BattleType battleType) {
  if (const MapEntity* map = FindMap(battleType)) ConnectToBattle(battleType, *map);
}

// The callback keeps a reference to `map`, so the map must outlive the wait for a room.
void ConnectToBattleSystem::ConnectToBattle(BattleType battleType, const MapEntity& map) {
  _randomSearch = battleType;
  // Set before the room is asked for, so that a failure reported at once still leaves the state
  // Idle.
  _local.ReactiveLocalGameState.Set(LocalGameState::ConnectingToBattle);
  _rooms.JoinRoom(
      battleType,
      [=, this, &map](bool isHost) { Join(map, battleType, isHost, /*waitForFriend=*/false); },
      [=, this] { Fail(battleType); });
}

void ConnectToBattleSystem::ConnectToBattle(std::string_view code, BattleType battleType) {
  // Forgotten even if no map is found, so SearchAgain can't turn a friend's battle into a random
  // one.
  _randomSearch.reset();
  const MapEntity* map = FindMap(battleType);
  if (!map) return;
  _rooms.JoinRoom(
      code, battleType,
      [=, this](bool isHost) { Join(*map, battleType, isHost, /*waitForFriend=*/false); },
      [=, this] { Fail(battleType); });
}

void ConnectToBattleSystem::CreateRoom(BattleType battleType) {
  _randomSearch.reset();
  const MapEntity* map = FindMap(battleType);
  if (!map) return;
  _local.ReactiveLocalGameState.Set(LocalGameState::CreatingRoom);
  _rooms.CreateRoom(
      battleType,
      [=, this](bool isHost) {
        // Comes before Join, which may fall back to Idle when it finds no bot.
        _local.ReactiveLocalGameState.Set(LocalGameState::ConnectedToRoom);
        Join(*map, battleType, isHost, /*waitForFriend=*/true);
      },
      [=, this] { Fail(battleType); });
}

// Does nothing unless the last request was a random search. The old search is cancelled before the
// new one starts, and the map is drawn anew.
void ConnectToBattleSystem::SearchAgain() {
  if (!_randomSearch) return;
  const BattleType battleType = *_randomSearch;
  _rooms.CancelSearch();
  ConnectToBattle(battleType);
}

void ConnectToBattleSystem::RejoinToBattle() {
  _randomSearch.reset();
  // No join is sent: the room's history holds the first one.
  _local.ReactiveLocalGameState.Set(LocalGameState::ConnectingToBattle);
  _rooms.Rejoin();
}

void ConnectToBattleSystem::Cancel() {
  _local.ReactiveLocalGameState.Set(LocalGameState::Idle);
  _rooms.CancelSearch();
  _menus.Open(MenuType::Splash);
}

bool ConnectToBattleSystem::IsSeeking() const {
  switch (_local.ReactiveLocalGameState.Value()) {
    case LocalGameState::ConnectingToBattle:
    case LocalGameState::CreatingRoom:
    case LocalGameState::ConnectedToRoom:
    case LocalGameState::WaitingBattle:
      return true;
    default:
      return false;
  }
}

// Sends one command with all that the battle needs from this device: the map, the deck and its
// levels, the crit, the profile, the bots and a seed.
void ConnectToBattleSystem::Join(const MapEntity& map, BattleType battleType, bool isHost,
                                 bool waitForFriend) {
  const PublicOnlineContext& profile = _player.Public;
  const std::vector<std::string> deck = _player.Private.SelectedTowerSet().TowerIds();
  const TowerLevelMap levels = _player.Private.GetTowerLevels(deck);

  // A bot is picked even when a friend is awaited, and without one no join is sent: the search is
  // cancelled, then the failure is reported.
  const BotEntity* enemyBot = GetNextBot(_gameData.Bots, _player, _random);
  if (!enemyBot) {
    Cancel();
    return Fail(battleType);
  }
  Log::Info("[ConnectToBattleSystem] Select enemy bot: {}", enemyBot->Id);
  const TowerLevelMap botLevels = GetBotTowers(_gameData, *enemyBot, &levels, _random);
  std::vector<std::string> botDeck;
  for (const auto& [towerId, level] : botLevels) {
    // Only the deck is cut to DeckSize; the levels are sent for all the towers the bot was given.
    if (Count(botDeck) < DeckSize) botDeck.push_back(towerId);
  }

  const JoinCrit crit = GetJoinCrit(_gameData, _player.Private);
  _invoker.Invoke(ConnectToBattleCommandData{
      .MapId = map.Id,
      .SelectedTowerSet = ToNullableList(deck),
      .TowerLevels = levels,
      .CritChance = crit.Chance,
      .CritPower = crit.Power,
      .IsHost = isHost,
      .BattleType = battleType,
      .PlayerInfo = PlayerInfo{profile.PlayerNickname, profile.WinRate, profile.Level, profile.Exp},
      .BotId = _gameData.Bots.GetRandom(_random)->Id,
      .EnemyBotId = enemyBot->Id,
      .EnemyBotSelectedTowerSet = ToNullableList(botDeck),
      .EnemyBotTowerLevels = botLevels,
      .Seed = _time.GetTimeS(),
      .WaitPlayerConnection = waitForFriend});
}

// Reports the failure itself, so a caller that gets null just returns.
const MapEntity* ConnectToBattleSystem::FindMap(BattleType battleType) {
  const MapEntity* map = _maps.GetRandom(battleType);
  if (!map) {
    Log::Error("[ConnectToBattleSystem] No map for a battle of {}", EnumName(battleType));
    Fail(battleType);
  }
  return map;
}

void ConnectToBattleSystem::Fail(BattleType battleType) {
  // Idle goes first: a listener that starts a new search at once would otherwise have its state
  // overwritten.
  _local.ReactiveLocalGameState.Set(LocalGameState::Idle);
  _connectionFailed.OnNext(battleType);
}

}  // namespace quarn
