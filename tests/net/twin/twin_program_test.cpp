/*
 * Plays whole battles between two simulated devices and checks how they ended, not how each move
 * was handled. Most tests hand link options and a seed to PlayTwinBattle and read the outcome it
 * returns: whether the devices agree, who won, and how many rejoins, fallbacks and moves there
 * were. The cut test instead steps a TwinRig frame by frame, because it must look at the link
 * while the cut lasts. The last test runs the built program as a child process and parses what it
 * prints.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/twin/twin_battle.h"
#include "core/util/enums.h"
#include "support/log_capture.h"

// The twin program's battles, a few seeds of each of its options: bots over each kind of link,
// cuts on either side, and people.

namespace quarn {
namespace {

TEST(TwinProgram, BotsFinishAndAgreeOverEveryKindOfLink) {
  struct Case {
    const char* Name;
    BattleType Type;
    LinkOptions Host, Guest;
  };
  const Case cases[] = {
      {"even", BattleType::ClassicPvp, {}, {}},
      {"co-op, uneven", BattleType::ClassicCoop, {.DelayMs = 100, .JitterMs = 20}, {.DelayMs = 30}},
      {"slow guest", BattleType::ClassicPvp, {}, {.DelayMs = 300}},
      {"lossy",
       BattleType::ClassicPvp,
       {.DelayMs = 150, .JitterMs = 40, .Loss = 0.05},
       {.DelayMs = 150, .JitterMs = 40, .Loss = 0.05}},
      {"very lossy", BattleType::ClassicCoop, {.DelayMs = 20, .Loss = 0.3}, {.Loss = 0.3}},
  };
  std::uint64_t seed = 1;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    // Seeds run from 1 to 5 in table order, so inserting or moving a case changes the battles of
    // those after it.
    const TwinOutcome outcome =
        PlayTwinBattle({.Type = each.Type, .Host = each.Host, .Guest = each.Guest}, seed++);
    EXPECT_TRUE(outcome.Finished);
    EXPECT_TRUE(outcome.Agree) << outcome.Difference;
    // The checkpoints are many, not only the end: a link that is never quiet still settles.
    EXPECT_GT(outcome.Checkpoints, 20);
    EXPECT_GT(outcome.Moves.Spawns, 4);
    // Slowness and loss alone must not pass for a drop: even with 30% loss on both links, neither
    // device may rejoin or turn to a bot.
    EXPECT_EQ(outcome.Rejoins, 0);
    EXPECT_EQ(outcome.Fallbacks, 0);
    // Only a PvP battle is asked for a winner; the co-op cases skip the check.
    if (each.Type == BattleType::ClassicPvp) {
      EXPECT_GE(outcome.Winner, 0);
    }
    // Outlasting CutsFromMs matters to the cut test too, which needs battles still running when
    // its cut falls due.
    EXPECT_GT(outcome.DurationMs, CutsFromMs);
  }
}

TEST(TwinProgram, ACutUnderTheTimeOutOnlyDelaysAndALongerOneTakesTheReconnectRoad) {
  enum class Then { GoesOn, Rejoins, FallsBack };
  struct Case {
    bool IsHostCut;
    int LengthMs;
    Then Expected;
  };
  // Silence of 5 s is a drop; the device tries again 5 s later, and gives its seat up at 10 s.
  const Case cases[] = {
      {false, 4000, Then::GoesOn},
      {true, 4000, Then::GoesOn},
      {false, 7000, Then::Rejoins},
      {true, 17'000, Then::FallsBack},
  };
  std::uint64_t seed = 11;
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << (each.IsHostCut ? "host " : "guest ") << each.LengthMs);
    const LinkOptions link{.DelayMs = 40, .JitterMs = 10};
    // A length of 0 leaves that side uncut, so each case cuts exactly one link. With 7000 ms, the
    // drop is noticed at 5 s, the link is back at 7 s, and the next try finds it.
    const TwinOutcome outcome = PlayTwinBattle({.Host = link,
                                                .Guest = link,
                                                .CutHostMs = each.IsHostCut ? each.LengthMs : 0,
                                                .CutGuestMs = each.IsHostCut ? 0 : each.LengthMs},
                                               seed++);
    // Index 0 is the host's cut and 1 the guest's, the same order as the options above.
    const int cutAt = outcome.CutAtMs[each.IsHostCut ? 0 : 1];
    ASSERT_GE(cutAt, CutsFromMs) << "the battle ended before its cut";
    EXPECT_LE(cutAt, CutsFromMs + CutsSpreadMs + 1000);
    EXPECT_TRUE(outcome.Finished);
    switch (each.Expected) {
      case Then::GoesOn:
        EXPECT_EQ(outcome.Rejoins, 0);
        EXPECT_EQ(outcome.Fallbacks, 0);
        EXPECT_TRUE(outcome.Agree) << outcome.Difference;
        break;
      case Then::Rejoins:
        EXPECT_GE(outcome.Rejoins, 1);
        EXPECT_EQ(outcome.Fallbacks, 0);
        EXPECT_TRUE(outcome.Agree) << outcome.Difference;
        break;
      // Agreement isn't asked for here: after a fallback the devices no longer share one battle,
      // so their boards may rightly differ.
      case Then::FallsBack:
        EXPECT_GE(outcome.Fallbacks, 1);
        break;
    }
  }
}

/// Nothing reaches a cut device, nor leaves it; once the link is back, what waited arrives in a
/// retry's time, and the two agree.
TEST(TwinProgram, ACutHoldsEverythingUntilTheLinkIsBack) {
  // Idle players, so that the room falls quiet once the link is back.
  TwinRig rig({.Seed = 4, .First = {.DelayMs = 50}, .Second = {.DelayMs = 50}, .IsLive = false});
  rig.SearchBoth(BattleType::ClassicPvp);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.AreInBattle(); }, 30'000));
  rig.Step(3000);
  const std::size_t heard = rig.SecondLink.Heard();
  const std::int64_t roomHeard = rig.FirstLink.Heard();
  // 4000 ms stays under the 5 s of silence that counts as a drop, which is why no rejoin is
  // expected further down.
  rig.SecondLink.Cut(rig.Room.Now(), 4000);
  for (int ms = 0; ms < 4000; ms += SeededClient::FrameMs) {
    rig.Step(SeededClient::FrameMs);
    ASSERT_EQ(rig.SecondLink.Heard(), heard) << ms;
  }
  EXPECT_GT(rig.FirstLink.Heard(), static_cast<std::size_t>(roomHeard)) << "the host went on";
  // The allowance is the longest wait between resends, plus two 50 ms trips and two frames for
  // stepping.
  EXPECT_TRUE(rig.RunUntil([&] { return rig.SecondLink.Heard() > heard; },
                           LinkOptions::LongestResendMs + 2 * 50 + 2 * SeededClient::FrameMs));
  EXPECT_TRUE(MatchOf(*rig.Second).Is(BattleStatus::InBattle));
  EXPECT_EQ(rig.SecondLink.Rejoins, 0);
  // Records still in flight would make the boards differ for a good reason, so compare only once
  // the room is quiet.
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Room.IsQuiet(); }, 20'000));
  EXPECT_EQ(rig.Difference(), "");
}

TEST(TwinProgram, PeopleMakeEveryKindOfMoveAndSomeInHaste) {
  LogCapture log;  // the room turns some hasty moves away, and each device says so
  const LinkOptions link{.DelayMs = 150, .JitterMs = 40, .Loss = 0.05};
  // Summed over all four battles, since a single one need not contain every kind of move.
  MoveCounts sent, confirmed;
  int hasty = 0;
  for (const BattleType type : {BattleType::ClassicPvp, BattleType::ClassicCoop}) {
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
      const TwinOutcome outcome = PlayTwinBattle(
          {.Type = type, .Players = TwinPlayers::People, .Host = link, .Guest = link}, seed);
      EXPECT_TRUE(outcome.Finished);
      EXPECT_TRUE(outcome.Agree) << EnumName(type) << " seed " << seed << ": "
                                 << outcome.Difference;
      sent += outcome.Sent;
      confirmed += outcome.Moves;
      hasty += outcome.Hasty;
      // Between 0.5 and 3 s a move, and no faster but in haste.
      const int moves =
          outcome.Sent.Spawns + outcome.Sent.Stacks + outcome.Sent.Swaps + outcome.Sent.PowerUps;
      // The factor 2 is for the two players, whose moves are counted together. At 500 ms a move, a
      // 60,000 ms battle allows 240 moves that aren't hasty.
      EXPECT_LE(moves - outcome.Hasty, 2 * outcome.DurationMs / PersonPlayer::FewestMs);
    }
  }
  EXPECT_GT(sent.Spawns, 0);
  EXPECT_GT(sent.Stacks, 0);
  EXPECT_GT(sent.Swaps, 0);
  EXPECT_GT(sent.PowerUps, 0);
  EXPECT_GT(hasty, 0);
  EXPECT_LE(confirmed.Spawns, sent.Spawns);
  EXPECT_LE(confirmed.Swaps, sent.Swaps);
}

TEST(TwinProgram, TheProgramPrintsOneLineOfJsonABattleWithEveryField) {
  // Looks beside the running test binary, so the working directory doesn't matter, but both must
  // be built into the same directory.
  const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brindlemoor-twin";
  // Standard error is discarded, leaving only the JSON lines in the pipe.
  const std::string command =
      program.string() + " --battles 2 --seed 3 --delay-ms 60,20 --jitter-ms 10 --json 2>/dev/null";
  FILE* output = popen(command.c_str(), "r");
  ASSERT_TRUE(output);
  std::string text;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, output)) text += buffer;
  // pclose waits for the program and returns its wait status, which is 0 only if it exited
  // normally with code 0.
  EXPECT_EQ(pclose(output), 0);

  int lines = 0;
  // Without a final newline, find gives npos: substr then takes the rest, and start becomes npos,
  // which ends the loop. A line that isn't JSON makes parse throw, failing the test.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    const nlohmann::json line = nlohmann::json::parse(text.substr(start, end - start));
    // The seed rises by one a battle, so the two lines carry 3 and 4, in that order.
    EXPECT_EQ(line["seed"], 3 + lines);
    EXPECT_EQ(line["type"], "pvp");
    EXPECT_TRUE(line["winner"] == "host" || line["winner"] == "guest") << line;
    for (const char* key : {"duration_ms", "rejoins", "fallbacks", "checkpoints"})
      EXPECT_TRUE(line[key].is_number_integer()) << key;
    EXPECT_EQ(line["lives"].size(), 2u);
    EXPECT_TRUE(line["agree"].get<bool>()) << line["difference"];
    EXPECT_EQ(line["difference"], "");
    for (const char* key : {"spawn", "stack", "swap", "power_up"})
      EXPECT_TRUE(line["moves"][key].is_number_integer()) << key;
    ++lines;
    start = end == std::string::npos ? end : end + 1;
  }
  EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace quarn
