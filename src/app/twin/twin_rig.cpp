#include "app/twin/twin_rig.h"

#include <fmt/format.h>

#include "battle/simulation/battle_calculation_system.h"
#include "battle/simulation/state_hash.h"

namespace quarn {
namespace {

constexpr std::int64_t FirstWallClock = 1'700'000'000'000;

std::unique_ptr<SeededClient> MakeClient(const TwinOptions& options, TwinRoomService::Link& link,
                                       std::uint64_t seed, std::int64_t clockOffsetMs) {
  auto client = std::make_unique<SeededClient>(SeededClientOptions{
      .Seed = seed,
      .Dev = {.SkipBattleTutorial = true, .SkipMenuTutorial = true},  // players who know the game
      .UtcNowMs = FirstWallClock + clockOffsetMs,
      .EditGameData = options.EditGameData,
      .EditSetup = [&link](ClientSetup& setup) { setup.RoomService = &link; },
  });
  link.PlayerId = client->Data.Profile.PlayerGuid;
  return client;
}

/// What both devices must agree on about a board, whatever its local caches and clocks say.
std::uint64_t SharedDigest(const BattleContext& board, std::string& what) {
  StateHasher hasher;
  hasher.Add(board.LifeCount);
  hasher.Add(board.Wallet);
  hasher.Add(board.NextTowerSpawnCost);
  hasher.Add(board.PowerUpLevels);
  what = fmt::format("lives {} towers {} mobs {} wallet {} mines {} spikes {} next tower {}",
                     board.LifeCount, board.SpawnedTowers.size(), board.SpawnedMobs.size(),
                     board.Wallet.size(), board.Mines.size(), board.Spikes.size(),
                     board.NextTowerSpawnCost);
  for (const auto& [id, level] : board.PowerUpLevels) what += fmt::format(" {}+{}", id, level);
  // Enough of each to see which one differs: stacks at x:y, health, amounts.
  for (const auto& tower : board.SpawnedTowers)
    what += fmt::format(" tower {}@{}:{}", tower->Stacks, tower->X, tower->Y);
  for (const auto& mob : board.SpawnedMobs)
    if (!mob->IsGone()) what += fmt::format(" mob {}", mob->Health);
  for (const auto& [id, item] : board.Wallet) what += fmt::format(" {}={}", id, item.Amount);
  for (const auto& tower : board.SpawnedTowers) {
    hasher.Add(tower->Guid);
    hasher.Add(tower->Entity);
    hasher.Add(tower->Stacks);
    hasher.Add(tower->X);
    hasher.Add(tower->Y);
  }
  for (const auto& mob : board.SpawnedMobs) {
    if (mob->IsGone()) continue;
    hasher.Add(mob->Guid);
    hasher.Add(mob->Health);
  }
  hasher.Add(board.Mines);
  hasher.Add(board.Spikes);
  return hasher.Digest();
}

}  // namespace

MatchContext& MatchOf(SeededClient& client) {
  return client.Data.Match.GetContext();
}

const MatchContext& MatchOf(const SeededClient& client) {
  return client.Data.Match.GetContext();
}

TwinRig::TwinRig(const TwinOptions& options)
    : Room(options.Seed),
      FirstLink(Room.Connect(options.First)),
      SecondLink(Room.Connect(options.Second)),
      First(MakeClient(options, FirstLink, options.Seed * 2, 0)),
      Second(MakeClient(options, SecondLink, options.Seed * 2 + 1, options.SecondClockOffsetMs)),
      _isLive(options.IsLive) {}

void TwinRig::Step(int ms) {
  for (; ms > 0; ms -= SeededClient::FrameMs) {
    Room.Advance(SeededClient::FrameMs);
    for (auto [client, isFrozen] :
         {std::pair{First.get(), IsFirstFrozen}, std::pair{Second.get(), IsSecondFrozen}}) {
      if (isFrozen) continue;
      client->Advance(SeededClient::FrameMs);
      BattleContext* own = client->Data.Match.GetOwnContext();
      if (_isLive && own && !own->IsBot && own->Bot.Entity &&
          MatchOf(*client).Is(BattleStatus::InBattle))
        client->Battle.Bot.Play(*own);
    }
  }
}

bool TwinRig::RunUntil(const std::function<bool()>& isDone, int limitMs) {
  for (int ms = 0; ms < limitMs && !isDone(); ms += SeededClient::FrameMs) Step(SeededClient::FrameMs);
  return isDone();
}

void TwinRig::SearchBoth(BattleType type) {
  First->Battle.Lifecycle.Connect.ConnectToBattle(type);
  Step(1000);
  Second->Battle.Lifecycle.Connect.ConnectToBattle(type);
}

bool TwinRig::AreInBattle() const {
  const auto isIn = [](const SeededClient& client) {
    const BattleContext* enemy = client.Data.Match.GetEnemyContext();
    return MatchOf(client).IsUnderWay() && enemy && !enemy->IsBot;
  };
  return isIn(*First) && isIn(*Second);
}

bool TwinRig::AreFinished() const {
  return MatchOf(*First).Is(BattleStatus::Finished) && MatchOf(*Second).Is(BattleStatus::Finished);
}

std::string TwinRig::Difference() const {
  const MatchContextProvider& first = First->Data.Match;
  const MatchContextProvider& second = Second->Data.Match;
  std::string found;
  const auto differ = [&](std::string what) {
    if (found.empty()) found = std::move(what);
  };
  if (first.GetContext().CurrentWaveSegment != second.GetContext().CurrentWaveSegment)
    differ(fmt::format("wave {} against {}", first.GetContext().CurrentWaveSegment,
                       second.GetContext().CurrentWaveSegment));
  if (first.GetContext().Winner != second.GetContext().Winner) differ("the winner");

  const std::vector<BattleContext*> boards = first.GetBattleContexts();
  if (Count(boards) != second.GetContextsAmount()) differ("the number of boards");
  for (const BattleContext* board : boards) {
    const BattleContext* twin = second.GetBattleContext(board->PlayerId);
    if (!twin) {
      differ(fmt::format("board {} is missing", board->PlayerId.ToString()));
      continue;
    }
    std::string mine, theirs;
    if (SharedDigest(*board, mine) != SharedDigest(*twin, theirs))
      differ(fmt::format("board {}: {} against {}", board->PlayerId.ToString(), mine, theirs));
  }
  return found;
}

}  // namespace quarn
