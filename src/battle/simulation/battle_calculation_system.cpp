#include "battle/simulation/battle_calculation_system.h"

#include <algorithm>

#include "battle/bots/bot_selection.h"
#include "battle/simulation/headless_actors.h"
#include "commands/match/join_commands.h"
#include "commands/match/match_records.h"
#include "core/log/log.h"

namespace quarn {
namespace {

int ToSeed(const Guid& guid) {
  return static_cast<int>(std::hash<Guid>{}(guid));
}

std::vector<std::string> KeysOf(const TowerLevelMap& levels) {
  std::vector<std::string> keys;
  for (const auto& [id, level] : levels) keys.push_back(id);
  return keys;
}

}  // namespace

void BattleCalculationSystem::Simulate(const BotEntity& firstBot, const BotEntity& secondBot,
                                       int seed) {
  Close();

  // In the order the client makes them at its start.
  _tools.Guids = GuidSource(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
  _tools.Random.SetSeed(ToSeed(_tools.Guids.New()));
  _tools.Maps.SetSeed(ToSeed(_tools.Guids.New()));

  _tools.Time.Reset();
  _tools.Connection.ConnectionStatus = RoomConnectionStatus::Joined;

  const TowerLevelMap firstDeck = GetBotTowers(_tools.GameData, firstBot, nullptr, _tools.Random);
  const TowerLevelMap secondDeck = GetBotTowers(_tools.GameData, secondBot, nullptr, _tools.Random);
  const MapEntity* map = _tools.Maps.GetRandom(BattleType::ClassicPvp);
  if (!map) return Log::Error("[BattleCalculationSystem] No map for a PvP battle");
  // The reserve bot of the second seat shares the first seat's crit, as a bot facing a player does.
  const JoinCrit crit = GetJoinCrit(_tools.GameData, _tools.Account);

  // Offline from the join on, as a bot battle is: its records run here, and none is handed to the
  // room link, which the simulator never joins, to wait there for an echo.
  _tools.Match.GetContext().Offline = true;
  _tools.Invoker.Invoke(ConnectToBattleCommandData{
      .MapId = map->Id,
      .SelectedTowerSet = ToNullableList(KeysOf(firstDeck)),
      .TowerLevels = firstDeck,
      .CritChance = crit.Chance,
      .CritPower = crit.Power,
      .IsHost = true,
      .BattleType = BattleType::ClassicPvp,
      .PlayerInfo =
          PlayerInfo{.Nickname = SimulatedPlayerName, .WinRate = 0.5F, .Level = 1, .Exp = 100},
      .BotId = firstBot.Id,
      .EnemyBotId = secondBot.Id,
      .EnemyBotSelectedTowerSet = ToNullableList(KeysOf(secondDeck)),
      .EnemyBotTowerLevels = secondDeck,
      // Unsigned, so that a large seed wraps rather than overflows.
      .Seed = static_cast<int>(2U * static_cast<unsigned>(seed) - 1U),
      .ForceOffline = true,
      .WaitPlayerConnection = false});
}

void BattleCalculationSystem::Close() {
  MatchContext& match = _tools.Match.GetContext();
  if (!match.Is(BattleStatus::None) && !match.Is(BattleStatus::Closed)) {
    _tools.Invoker.Invoke(CloseBattleCommandData{});
  }
  _tools.Match.Clear();  // whatever the close left, so that no board outlives its battle
}

void BattleCalculationSystem::CalculateBattle(
    const std::function<void(BattleContext&, int)>& ownMoves) {
  _tools.Match.GetContext().Offline = true;
  for (BattleContext* board : _tools.Match.GetBattleContexts()) board->IsBot = true;
  BattleContext* own = ownMoves ? _tools.Match.GetOwnContext() : nullptr;
  if (own) own->IsBot = false;

  while (IsUnderWay()) {
    HeadlessActorsSystem(_tools.Match).Update();  // no presenters here to show them
    if (own) ownMoves(*own, _tools.Time.GetBattleTime(*own));
    _tools.Loop.Increment(StepMs);
    if (_tools.Time.GetTime() > TimeLimitMs) {
      Log::Info("Battle duration more than {} mins", TimeLimitMs / 60'000);
      return;
    }
  }
}

bool BattleCalculationSystem::IsUnderWay() const {
  const MatchContextProvider& match = _tools.Match;
  return match.AnyBoard([](const BattleContext&) { return true; }) &&
         !match.AnyBoard([](const BattleContext& board) { return board.LifeCount <= 0; });
}

}  // namespace quarn
