#include "app/twin/twin_battle.h"

#include <ctime>
#include <deque>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarn {
namespace {

double CpuNowMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

int BattleTimeOf(const SeededClient& client) {
  const BattleContext* own = client.Data.Match.GetOwnContext();
  return own ? client.Data.Time.GetBattleTime(*own) : 0;
}

/// Compares the devices whenever both have applied the same records. What a device shows follows
/// from the room's records, in the room's order, and from its own predictions: once a device's
/// predictions are all answered, its shared state is that of the records it has heard. Each device
/// notes its state as it hears more, at the first moment that it is settled, and two notes of the
/// same count of records must be equal, whenever each was taken.
class Checkpoints {
 public:
  explicit Checkpoints(const TwinRig& rig) : _rig(rig) {}

  /// Notes what is new, and compares what both have noted; empty, or the first difference.
  std::string Follow() {
    Take(0, *_rig.First, _rig.FirstLink);
    Take(1, *_rig.Second, _rig.SecondLink);
    auto& [first, second] = _notes;
    while (!first.empty() && !second.empty()) {
      if (first.front().Heard < second.front().Heard) {
        first.pop_front();
      } else if (second.front().Heard < first.front().Heard) {
        second.pop_front();
      } else {
        ++_compared;
        std::string difference = DescribeDifference(first.front().State, second.front().State);
        if (!difference.empty()) {
          difference = fmt::format("after {} records, at {:.2f} s and {:.2f} s: {}",
                                   first.front().Heard, first.front().BattleMs / 1000.0,
                                   second.front().BattleMs / 1000.0, difference);
          // What differs still, as a whole, if it does.
          if (const std::string now = _rig.Difference(); !now.empty())
            difference += fmt::format("; now {}", now);
        }
        first.pop_front();
        second.pop_front();
        if (!difference.empty()) return difference;
      }
    }
    return "";
  }

  int Compared() const { return _compared; }

 private:
  struct Note {
    std::size_t Heard = 0;
    int BattleMs = 0;
    SharedState State;
  };

  /// Notes on one side that the other never matches are given up past this many.
  static constexpr std::size_t MostNotes = 10'000;

  void Take(std::size_t side, const SeededClient& client, const TwinRoomService::Link& link) {
    std::deque<Note>& notes = _notes[side];
    if (link.Heard() == _lastNoted[side] || !_rig.IsSettled(client)) return;
    _lastNoted[side] = link.Heard();
    notes.push_back({link.Heard(), BattleTimeOf(client), _rig.StateOf(client)});
    if (notes.size() > MostNotes) notes.pop_front();
  }

  const TwinRig& _rig;
  std::array<std::deque<Note>, 2> _notes;
  std::array<std::size_t, 2> _lastNoted{};
  int _compared = 0;
};

}  // namespace

TwinOutcome PlayTwinBattle(const TwinBattleOptions& options, std::uint64_t seed) {
  const double cpuStart = CpuNowMs();
  TwinOutcome outcome{.Seed = seed, .Type = options.Type};
  // What the seed draws apart from the room's own: the clocks and the moments of the cuts.
  std::mt19937_64 random(seed ^ 0x7769'6e73'6565'6473ULL);
  if (options.ClockApartMs > 0)
    outcome.ClockApartMs =
        std::uniform_int_distribution<int>(-options.ClockApartMs, options.ClockApartMs)(random);
  TwinRig rig({.Seed = seed,
               .First = options.Host,
               .Second = options.Guest,
               .SecondClockOffsetMs = outcome.ClockApartMs,
               .Players = options.Players,
               .GameData = options.GameData});
  rig.SearchBoth(options.Type);
  outcome.Started = rig.RunUntil([&] { return rig.AreInBattle(); }, 30'000);
  if (!outcome.Started) {
    outcome.Agree = false;
    outcome.Difference = "the battle never started";
    outcome.CpuMs = CpuNowMs() - cpuStart;
    return outcome;
  }
  SeededClient* host = rig.First.get();
  SeededClient* guest = rig.Second.get();
  if (!host->Data.Match.GetOwnContext()->IsHost) std::swap(host, guest);
  TwinRoomService::Link& hostLink = host == rig.First.get() ? rig.FirstLink : rig.SecondLink;
  TwinRoomService::Link& guestLink = host == rig.First.get() ? rig.SecondLink : rig.FirstLink;
  const Guid hostId = host->Data.Profile.PlayerGuid;
  const Guid guestId = guest->Data.Profile.PlayerGuid;

  const auto cutMoment = [&] {
    return rig.Room.Now() + CutsFromMs +
           std::uniform_int_distribution<int>(0, CutsSpreadMs)(random);
  };
  std::array<std::int64_t, 2> cutAt = {-1, -1};
  if (options.CutHostMs > 0) hostLink.Cut(cutAt[0] = cutMoment(), options.CutHostMs);
  if (options.CutGuestMs > 0) guestLink.Cut(cutAt[1] = cutMoment(), options.CutGuestMs);

  const auto differ = [&](std::string difference) {
    if (difference.empty() || !outcome.Agree) return;
    outcome.Agree = false;
    outcome.Difference = std::move(difference);
    outcome.DifferenceAtMs = BattleTimeOf(*host);
  };
  const auto hasFallenBack = [&] { return IsAgainstTheBot(*host) || IsAgainstTheBot(*guest); };
  Checkpoints checkpoints(rig);
  while (!rig.AreFinished() && BattleTimeOf(*host) < TwinBattleLimitMs) {
    rig.Step(SeededClient::FrameMs);
    for (int side = 0; side < 2; ++side) {
      if (cutAt[side] >= 0 && outcome.CutAtMs[side] < 0 && rig.Room.Now() >= cutAt[side])
        outcome.CutAtMs[side] = BattleTimeOf(*host);
    }
    if (AreBothPlaying(rig) && !hasFallenBack()) differ(checkpoints.Follow());
  }
  outcome.Checkpoints = checkpoints.Compared();
  outcome.Finished = rig.AreFinished();
  if (outcome.Finished && !hasFallenBack()) {
    // What is still on its way lands, and then the two must hold the same end.
    (void)rig.RunUntil([&] { return rig.Room.IsQuiet(); }, 10'000);
    ++outcome.Checkpoints;
    differ(rig.Difference());
  }

  const MatchContext& match = MatchOf(*host);
  if (match.Winner == hostId) outcome.Winner = 0;
  const BattleContext* enemy = host->Data.Match.GetEnemyContext();
  if (!match.Winner.IsEmpty() &&
      (match.Winner == guestId || (enemy && match.Winner == enemy->PlayerId)))
    outcome.Winner = 1;
  outcome.DurationMs = BattleTimeOf(*host);
  outcome.Lives = {host->Data.Match.GetOwnContext()->LifeCount, enemy ? enemy->LifeCount : 0};
  outcome.Rejoins = rig.FirstLink.Rejoins + rig.SecondLink.Rejoins;
  outcome.Fallbacks = int{IsAgainstTheBot(*host)} + int{IsAgainstTheBot(*guest)};
  outcome.Moves = rig.MovesOf(*host);
  outcome.Moves += rig.MovesOf(*guest);
  outcome.Sent = rig.SentBy(*host);
  outcome.Sent += rig.SentBy(*guest);
  outcome.Hasty = rig.HastyBy(*host) + rig.HastyBy(*guest);
  outcome.RaisedRecords = hostLink.Counted.UpRecords + guestLink.Counted.UpRecords;
  outcome.RaisedBytes = hostLink.Counted.UpBytes + guestLink.Counted.UpBytes;
  outcome.CpuMs = CpuNowMs() - cpuStart;
  return outcome;
}

std::string ToJsonLine(const TwinOutcome& outcome) {
  using Json = nlohmann::ordered_json;
  const auto moves = [](const MoveCounts& counts) {
    return Json{{"spawn", counts.Spawns},
                {"stack", counts.Stacks},
                {"swap", counts.Swaps},
                {"power_up", counts.PowerUps}};
  };
  const auto moment = [](int ms) { return ms < 0 ? Json() : Json(ms); };
  Json line = {
      {"seed", outcome.Seed},
      {"type", outcome.Type == BattleType::ClassicCoop ? "coop" : "pvp"},
      {"winner", outcome.Winner < 0 ? Json() : Json(outcome.Winner == 0 ? "host" : "guest")},
      {"duration_ms", outcome.DurationMs},
      {"lives", outcome.Lives},
      {"agree", outcome.Agree},
      {"difference", outcome.Difference},
      {"difference_at_ms", moment(outcome.DifferenceAtMs)},
      {"checkpoints", outcome.Checkpoints},
      {"finished", outcome.Finished},
      {"rejoins", outcome.Rejoins},
      {"fallbacks", outcome.Fallbacks},
      {"moves", moves(outcome.Moves)},
      {"sent", moves(outcome.Sent)},
      {"hasty", outcome.Hasty},
      {"cut_at_ms", {moment(outcome.CutAtMs[0]), moment(outcome.CutAtMs[1])}},
      {"clock_apart_ms", outcome.ClockApartMs},
      {"cpu_ms", static_cast<int>(outcome.CpuMs + 0.5)},
      {"raised", {{"records", outcome.RaisedRecords}, {"bytes", outcome.RaisedBytes}}},
  };
  return line.dump();
}

}  // namespace quarn
