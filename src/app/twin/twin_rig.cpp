/*
 * Builds two clients on one simulated room, steps them together a frame at a time, and digests
 * what each holds so that the two can be compared. The records that a client receives pass through
 * `Follow`, which tracks predictions still unanswered and counts confirmed moves. `StateOf` hashes
 * each board part by part, `DescribeDifference` names the parts whose digests differ, and
 * `Difference` adds readable values. During a battle a comparison means something only once both
 * devices are settled and have heard the same records.
 */
#include "app/twin/twin_rig.h"

#include <fmt/format.h>

#include "battle/simulation/state_hash.h"
#include "commands/towers/tower_records.h"

namespace quarn {
namespace {

// Both clocks start from this fixed time and not from the real one, so that a seed gives the same
// run again; only the second device's is shifted, by its offset.
constexpr std::int64_t FirstWallClock = 1'700'000'000'000;

// Both edits run while the client is being constructed, so the captured references to `options`
// and `link` are used in time. The setup keeps a pointer to the link, which must therefore outlive
// the client.
std::unique_ptr<SeededClient> MakeClient(const TwinOptions& options, TwinRoomService::Link& link,
                                         std::uint64_t seed, std::int64_t clockOffsetMs) {
  auto client = std::make_unique<SeededClient>(SeededClientOptions{
      .Seed = seed,
      .Dev = {.SkipBattleTutorial = true, .SkipMenuTutorial = true},  // players who know the game
      .UtcNowMs = FirstWallClock + clockOffsetMs,
      .GameData = options.GameData,
      .EditGameData =
          [&options](GameDataProvider& gameData) {
            // The caller's edit goes first, so that the check below sees the deck as the caller
            // left it.
            if (options.EditGameData) options.EditGameData(gameData);
            // People swap, and so carry a tower that can.
            auto& deck = gameData.Settings.StartGameSettings.InitialTowersDeck;
            // The swapping tower takes the last place and the deck keeps its size. An empty deck,
            // or one that already has that tower, stays as it is.
            if (options.Players == TwinPlayers::People && !deck.empty() &&
                !Contains(deck, std::string(SwappingTower)))
              deck.back() = SwappingTower;
          },
      .EditSetup = [&link](ClientSetup& setup) { setup.RoomService = &link; },
  });
  // The player's id is known only once the client exists; the room stamps it as the sender on each
  // record that this link raises.
  link.PlayerId = client->Data.Profile.PlayerGuid;
  return client;
}

/// What both devices must agree on about a board, whatever its local caches and clocks say.
SharedState::Board SharedDigests(const BattleContext& board) {
  // Hasher `i` must stay in step with `SharedState::PartNames[i]`, since a differing digest is
  // reported under that name.
  std::array<StateHasher, SharedState::Parts> parts;
  parts[0].Add(board.LifeCount);
  parts[1].Add(board.Wallet);
  parts[2].Add(board.NextTowerSpawnCost);
  parts[3].Add(board.PowerUpLevels);
  for (const auto& tower : board.SpawnedTowers) {
    parts[4].Add(tower->Guid);
    parts[4].Add(tower->Entity);
    parts[4].Add(tower->Stacks);
    parts[4].Add(tower->X);
    parts[4].Add(tower->Y);
  }
  for (const auto& mob : board.SpawnedMobs) {
    // A mob that is gone but still listed does not count, so a device that clears it later than
    // the other still gives the same digest.
    if (mob->IsGone()) continue;
    parts[5].Add(mob->Guid);
    // Positions are left out: two devices that show a mob at different places still agree if its
    // health is equal.
    parts[5].Add(mob->Health);
  }
  parts[6].Add(board.Mines);
  parts[6].Add(board.Spikes);
  SharedState::Board digests{.PlayerId = board.PlayerId};
  for (std::size_t i = 0; i < parts.size(); ++i) digests.Digests[i] = parts[i].Digest();
  return digests;
}

/// Enough of the shared state to see what differs: stacks at x:y, health, amounts.
std::string Describe(const BattleContext& board) {
  // The count of mobs includes those already gone, which the list further down skips, so it may
  // exceed the number listed.
  std::string what = fmt::format(
      "lives {} towers {} mobs {} wallet {} mines {} spikes {} next tower {}", board.LifeCount,
      board.SpawnedTowers.size(), board.SpawnedMobs.size(), board.Wallet.size(), board.Mines.size(),
      board.Spikes.size(), board.NextTowerSpawnCost);
  for (const auto& [id, level] : board.PowerUpLevels) what += fmt::format(" {}+{}", id, level);
  // A tower of 3 stacks at 1:2 reads "3@1:2", or "3?@1:2" while it is not synced.
  for (const auto& tower : board.SpawnedTowers)
    what += fmt::format(" tower {}{}@{}:{}", tower->Stacks, tower->IsSynced ? "" : "?", tower->X,
                        tower->Y);
  for (const auto& mob : board.SpawnedMobs)
    if (!mob->IsGone()) what += fmt::format(" mob {}", mob->Health);
  for (const auto& [id, item] : board.Wallet) what += fmt::format(" {}={}", id, item.Amount);
  return what;
}

}  // namespace

MatchContext& MatchOf(SeededClient& client) {
  return client.Data.Match.GetContext();
}

const MatchContext& MatchOf(const SeededClient& client) {
  return client.Data.Match.GetContext();
}

bool IsAgainstTheBot(const SeededClient& client) {
  const BattleContext* enemy = client.Data.Match.GetEnemyContext();
  return enemy && enemy->IsBot;
}

bool AreBothPlaying(const TwinRig& rig) {
  return MatchOf(*rig.First).Is(BattleStatus::InBattle) &&
         MatchOf(*rig.Second).Is(BattleStatus::InBattle);
}

// The members are built in the order of their declaration: the room, its links, then the clients
// that hold those links. They go in reverse, so the seats drop their subscriptions before the
// clients die. Seed 5 gives the clients 10 and 11, and seed 6 gives 12 and 13, so neighbouring
// battles share none.
TwinRig::TwinRig(const TwinOptions& options)
    : Room(options.Seed),
      FirstLink(Room.Connect(options.First)),
      SecondLink(Room.Connect(options.Second)),
      First(MakeClient(options, FirstLink, options.Seed * 2, 0)),
      Second(MakeClient(options, SecondLink, options.Seed * 2 + 1, options.SecondClockOffsetMs)),
      _isLive(options.IsLive),
      _players(options.Players) {
  const std::array<SeededClient*, 2> clients = {First.get(), Second.get()};
  for (std::size_t i = 0; i < clients.size(); ++i) {
    SeededClient& client = *clients[i];
    Seat& seat = _seats[i];
    if (_isLive && _players == TwinPlayers::People)
      seat.Person = std::make_unique<PersonPlayer>(client, options.Seed * 2 + i);
    // The captured references hold because the client sits behind a `unique_ptr` and the seat in a
    // fixed array.
    seat.Counting = client.Commands.Received.Stream.Subscribe(
        [this, &client, &seat](const RpcCommandData& record) { Follow(client, seat, record); });
  }
}

// A predicted move passes here twice: unsynced, when its Guid goes into `Predicted`, and synced,
// when the Guid comes out and the move is counted.
void TwinRig::Follow(const SeededClient& client, Seat& seat, const RpcCommandData& record) {
  if (record->PlayerId != client.Data.Profile.PlayerGuid) return;
  const bool isOffline = MatchOf(client).Offline;
  const IRpcCommand* command = client.Commands.Provider.GetCommand(record);
  // Offline no room will answer, so a prediction noted then would keep the device unsettled.
  if (command && command->Type() == RpcCommandType::BattleFat && !isOffline) {
    if (record->Synced)
      seat.Predicted.erase(record->Guid);
    else
      seat.Predicted.insert(record->Guid);
  }
  // The confirmation of a move, or its only run on a device that plays alone.
  if (!record->Synced && !isOffline) return;
  if (record.Is<SpawnTowerCommandData>()) ++seat.Moves.Spawns;
  if (record.Is<StackTowersCommandData>()) ++seat.Moves.Stacks;
  if (record.Is<ReplaceTowersCommandData>()) ++seat.Moves.Swaps;
  if (record.Is<PowerUpTowerCommandData>()) ++seat.Moves.PowerUps;
}

// Seats are told apart by address: whatever is not the first client counts as the second, so pass
// only this rig's own clients.
const TwinRig::Seat& TwinRig::SeatOf(const SeededClient& client) const {
  return _seats[&client == First.get() ? 0 : 1];
}

const MoveCounts& TwinRig::MovesOf(const SeededClient& client) const {
  return SeatOf(client).Moves;
}

bool TwinRig::IsSettled(const SeededClient& client) const {
  return SeatOf(client).Predicted.empty();
}

SharedState TwinRig::StateOf(const SeededClient& client) const {
  const MatchContextProvider& match = client.Data.Match;
  SharedState state{.WaveSegment = match.GetContext().CurrentWaveSegment,
                    .Winner = match.GetContext().Winner};
  for (const BattleContext* board : match.GetBattleContexts())
    state.Boards.push_back(SharedDigests(*board));
  // Sorted so that index `i` means the same player on both devices, in whatever order each holds
  // its boards.
  std::ranges::sort(state.Boards, [](const auto& a, const auto& b) {
    return a.PlayerId.ToString() < b.PlayerId.ToString();
  });
  return state;
}

std::string DescribeDifference(const SharedState& first, const SharedState& second) {
  if (first.WaveSegment != second.WaveSegment)
    return fmt::format("wave {} against {}", first.WaveSegment, second.WaveSegment);
  if (first.Winner != second.Winner) return "the winner";
  // This check must come before the loop, which indexes both lists by the length of the first.
  if (first.Boards.size() != second.Boards.size()) return "the number of boards";
  for (std::size_t i = 0; i < first.Boards.size(); ++i) {
    const SharedState::Board& mine = first.Boards[i];
    const SharedState::Board& theirs = second.Boards[i];
    if (mine.PlayerId != theirs.PlayerId)
      return fmt::format("board {} is missing", mine.PlayerId.ToString());
    std::string parts;
    for (std::size_t part = 0; part < SharedState::Parts; ++part) {
      if (mine.Digests[part] == theirs.Digests[part]) continue;
      parts += parts.empty() ? "" : ", ";
      parts += SharedState::PartNames[part];
    }
    if (!parts.empty()) return fmt::format("board {}: {}", mine.PlayerId.ToString(), parts);
  }
  return "";
}

MoveCounts TwinRig::SentBy(const SeededClient& client) const {
  const Seat& seat = SeatOf(client);
  return seat.Person ? seat.Person->Sent : MoveCounts{};
}

int TwinRig::HastyBy(const SeededClient& client) const {
  const Seat& seat = SeatOf(client);
  return seat.Person ? seat.Person->Hasty : 0;
}

// Time passes in whole frames, so a remainder shorter than a frame still costs a full one. The
// room goes first, so what has come due reaches it before either device runs.
void TwinRig::Step(int ms) {
  for (; ms > 0; ms -= SeededClient::FrameMs) {
    Room.Advance(SeededClient::FrameMs);
    for (std::size_t i = 0; i < _seats.size(); ++i) {
      SeededClient& client = i == 0 ? *First : *Second;
      if (i == 0 ? IsFirstFrozen : IsSecondFrozen) continue;
      client.Advance(SeededClient::FrameMs);
      // Looked up anew after the client's frame, which may have started or ended a battle.
      BattleContext* own = client.Data.Match.GetOwnContext();
      if (!_isLive || !own || own->IsBot || !MatchOf(client).Is(BattleStatus::InBattle)) continue;
      if (_seats[i].Person)
        _seats[i].Person->Play(*own, client.Data.Time.GetBattleTime(*own));
      else if (own->Bot.Entity)
        client.Battle.Bot.Play(*own);
    }
  }
}

bool TwinRig::RunUntil(const std::function<bool()>& isDone, int limitMs) {
  // The condition is tested before the first frame, so one that already holds costs no time.
  for (int ms = 0; ms < limitMs && !isDone(); ms += SeededClient::FrameMs)
    Step(SeededClient::FrameMs);
  return isDone();
}

void TwinRig::SearchBoth(BattleType type) {
  // The first needs an open room before the second searches, or the second would find none to
  // join. If that takes over 10 s, the search goes on regardless.
  First->Battle.Lifecycle.Connect.ConnectToBattle(type);
  // Over a slow or lossy link the first's room takes a while to open.
  (void)RunUntil([&] { return FirstLink.IsInRoom(); }, 10'000);
  Step(200);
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
  const SharedState mine = StateOf(*First);
  const SharedState theirs = StateOf(*Second);
  std::string difference = DescribeDifference(mine, theirs);
  if (difference.empty() || mine.Boards.size() != theirs.Boards.size()) return difference;
  // The whole of the first board that differs, on each device.
  for (std::size_t i = 0; i < mine.Boards.size(); ++i) {
    if (mine.Boards[i] == theirs.Boards[i]) continue;
    // Both lookups use the first device's player id. If the second has no such board, the short
    // description stands alone.
    const BattleContext* first = First->Data.Match.GetBattleContext(mine.Boards[i].PlayerId);
    const BattleContext* second = Second->Data.Match.GetBattleContext(mine.Boards[i].PlayerId);
    if (first && second)
      difference += fmt::format(": {} against {}", Describe(*first), Describe(*second));
    break;
  }
  return difference;
}

}  // namespace quarn
