/*
 * Carries a match from waiting to closed by changing the shared match and its boards. While the
 * match waits, a bot may be enabled, and the start then sets it running. Segment changes, pauses
 * and resumes alter its phase, times and status, until a close or the end of the tutorial clears
 * it. Commands are small structs: Validate, where there is one, returns a refusal, and Execute
 * makes the change. The status gates bot, start and resume, whereas a segment change outside a
 * running battle is dropped in Execute.
 */
#include "commands/match/match_commands.h"

#include "commands/road/checks.h"
#include "commands/waves/wave_rules.h"

namespace quarn {
namespace {

/// No battle gets near it; the wave count is summed over all earlier segments.
constexpr int MaxWaveSegment = 1000;

/// Up to the year 10889, which keeps every sum of times far from overflowing.
Requirement IsServerTime(std::int64_t time) {
  // The upper bound is exclusive: 2^48 - 1 passes and 2^48 doesn't. Zero is accepted, a negative
  // time is not.
  return {time >= 0 && time < (std::int64_t{1} << 48), "The time is out of range"};
}

// Gates both the bot and the start, so neither is accepted once a start has moved the status on to
// InBattle.
Requirement IsWaiting(const MatchContextProvider& match) {
  return {match.GetContext().Is(BattleStatus::Waiting), "The match isn't waiting to start"};
}

struct EnableBotCommand {
  using Data = EnableBotCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::Battle | SyncFlag::BattleConnect;

  MatchContextProvider& Match;
  const DevSettings& Dev;

  Refusal Validate(const Data&) const { return Require({IsWaiting(Match)}); }

  void Execute(const Data&) const {
    // Disabled boards have to be asked for, or the reserve bot, the very one to enable, could be
    // left out of the loop.
    for (BattleContext* context : Match.GetBattleContexts(/*withDisabled=*/true)) {
      // If a player has taken the bot's seat meanwhile, the match stays online.
      if (std::exchange(context->Disabled, false) && !Dev.BotCommandsOnline) {
        // Reached only for a board that was disabled until now: exchange clears the flag and hands
        // back its old value. The dev setting keeps the match online even with the bot in.
        Match.GetContext().Offline = true;
      }
    }
  }
};

struct StartBattleCommand {
  using Data = StartBattleCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::Battle | SyncFlag::BattleConnect;

  const GlobalSettingsEntity& Settings;
  MatchContextProvider& Match;
  PrivateOnlineContext& Account;
  IAnalyticsRpcSystem& Analytics;

  Refusal Validate(const Data& data) const {
    return Require({
        IsWaiting(Match),
        {Match.GetOwnContext() && Match.GetEnemyContext(), "A seat is still empty"},
        IsServerTime(data.Time),
    });
  }

  void Execute(const Data& data) const {
    // The cut comes before the multiplication, so an offset of 2.7 gives 2000 ms, not 2700, and a
    // time of 1000000 starts the boards at 1002000.
    const int leadMs = TruncateToInt(Settings.BattleSettings.WaveSpawnTimeOffset) * 1000;
    for (BattleContext* context : Match.GetBattleContexts())
      context->StartTime = data.Time + leadMs;
    // Validate has refused a match without an enemy board, so the pointer can be followed here.
    const bool isAgainstBot = Match.GetEnemyContext()->IsBot;
    Match.GetContext().Status.Set(BattleStatus::InBattle);
    // Stands after the status change: a tutorial battle does start, but adds to neither tally and
    // sets no analytics.
    if (Match.GetContext().BattleType == BattleType::Tutorial) return;

    int& battles = isAgainstBot ? Account.BattlesVsBots : Account.BattlesVsPlayers;
    battles = SaturatingAdd(battles, 1);
    Analytics.SetByType(AnalyticsPropertyType::VsBattles);
  }
};

// Opens a wave segment and derives the boards' wave times and the sweep from one start time.
// SpawnBossCommand later spawns the NextBoss kept here, and is refused while there is none.
struct ChangeWaveLevelCommand {
  using Data = ChangeWaveLevelCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::None;

  const GameDataProvider& GameData;
  MatchContextProvider& Match;

  Refusal Validate(const Data& data) const {
    return Require({
        {data.Level >= 0 && data.Level <= MaxWaveSegment, "The wave segment is out of range"},
        {GameData.Mobs.Get(data.NextBoss) != nullptr, "Unknown boss"},
    });
  }

  void Execute(const Data& data) const {
    MatchContext& match = Match.GetContext();
    if (!match.IsUnderWay()) return;  // it crossed the finish or the close on its way
    match.Phase = BattlePhase::MobWaves;
    match.NextBoss = GameData.Mobs.Get(data.NextBoss);
    match.CurrentWaveSegment = data.Level;

    // Rounded, where the battle's own lead is cut to whole seconds.
    const int leadMs =
        TruncateToInt(GameData.Settings.BattleSettings.WaveSpawnTimeOffset + 0.5f) * 1000;
    // With an offset of 2.7, adding 0.5 gives 3.2 and so a lead of 3000 ms: a battle time of 60000
    // starts the segment at 63000.
    const int start = SaturatingAdd(data.BattleTime, leadMs);
    for (BattleContext* context : Match.GetBattleContexts()) {
      context->StartWaveSegmentTime = start;
      context->LastMobSpawnedTime = start;
    }
    // Looked up after the level is stored, because the lookup is given the match. A segment of 30
    // s that starts at 63000 is swept at 93000. Without a segment, or in a battle type that
    // doesn't sweep for the boss, IntMax stands for no sweep.
    const WaveSegmentEntity* segment = GetCurrentSegment(GameData.Settings.WavesSettings, match);
    match.SweepTime = segment && Allows(match.BattleType, BattleTypeAction::SweepForBoss)
                          ? SaturatingAdd(start, SaturatingMul(segment->Duration, 1000))
                          : IntMax;
  }
};

// One body for two records that differ in the status they lead to: Reconnect for a dropped player,
// Pause for a tutorial message. The times of both go into the same lists, which a resume ends.
template <class Record, BattleStatus PausedStatus>
struct PauseCommand {
  using Data = Record;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::Battle;

  MatchContextProvider& Match;

  Refusal Validate(const Data& data) const { return Require({IsServerTime(data.Time)}); }

  void Execute(const Data& data) const {
    for (BattleContext* context : Match.GetBattleContexts())
      context->PauseTimes.push_back(data.Time);
    Match.GetContext().Status.Set(PausedStatus);
  }
};

using PauseBattleCommand = PauseCommand<PauseBattleCommandData, BattleStatus::Reconnect>;
using PauseTutorialCommand = PauseCommand<PauseTutorialCommandData, BattleStatus::Pause>;

/// Runs nothing: its battle time, on its arrival, is what counts.
struct BattleClockCommand {
  using Data = BattleClockCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::None;
  static constexpr bool IgnoreLog = true;

  void Execute(const Data&) const {}
};

// Ends either kind of pause, handing the boards one common time. A repeated resume is refused,
// since the first has already set InBattle.
struct ResumeBattleCommand {
  using Data = ResumeBattleCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::Battle | SyncFlag::BattleConnect;

  MatchContextProvider& Match;

  Refusal Validate(const Data& data) const {
    const MatchContext& match = Match.GetContext();
    return Require({
        {match.Is(BattleStatus::Reconnect) || match.Is(BattleStatus::Pause), "No battle is paused"},
        IsServerTime(data.Time),
    });
  }

  void Execute(const Data& data) const {
    for (BattleContext* context : Match.GetBattleContexts()) context->EndPauses(data.Time);
    Match.GetContext().Status.Set(BattleStatus::InBattle);
  }
};

/// Does nothing itself: every device ends the battle when it sees the record complete.
struct LeaveBattleCommand {
  using Data = LeaveBattleCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::None;

  void Execute(const Data&) const {}
};

// Has no Validate and doesn't look at the status, so a match can be closed from any state.
struct CloseBattleCommand {
  using Data = CloseBattleCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Battle | SyncFlag::BattleSpawnedTowers |
                               SyncFlag::BattleSpawnedMobs | SyncFlag::BattleConnect;

  MatchContextProvider& Match;

  void Execute(const Data&) const { Match.Clear(); }
};

struct FinishBattleTutorialCommand {
  using Data = FinishBattleTutorialCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  // The same flags as a plain close, since this command clears the match too.
  static constexpr auto Sync = CloseBattleCommand::Sync;

  MatchContextProvider& Match;
  PrivateOnlineContext& Account;

  void Execute(const Data&) const {
    Match.Clear();
    Account.HasBattleTutorialBeenShown = true;
  }
};

struct FinishMenuTutorialCommand {
  using Data = FinishMenuTutorialCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::None;

  PrivateOnlineContext& Account;

  void Execute(const Data&) const { Account.HasMenuTutorialBeenShown = true; }
};

}  // namespace

// The commands hold references to these arguments, which therefore have to outlive them. The
// braces fill members in declaration order, so reordering a struct's fields means changing its
// line here.
void AddMatchCommands(RpcCommandProvider& commands, const GameDataProvider& gameData,
                      MatchContextProvider& match, PrivateOnlineContext& account,
                      IAnalyticsRpcSystem& analytics, const DevSettings& dev) {
  commands.Add(EnableBotCommand{match, dev});
  commands.Add(StartBattleCommand{gameData.Settings, match, account, analytics});
  commands.Add(ChangeWaveLevelCommand{gameData, match});
  commands.Add(PauseBattleCommand{match});
  commands.Add(PauseTutorialCommand{match});
  commands.Add(ResumeBattleCommand{match});
  commands.Add(BattleClockCommand{});
  commands.Add(LeaveBattleCommand{});
  commands.Add(CloseBattleCommand{match});
  commands.Add(FinishBattleTutorialCommand{match, account});
  commands.Add(FinishMenuTutorialCommand{account});
}

}  // namespace quarn
