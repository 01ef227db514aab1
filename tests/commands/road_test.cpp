#include <array>

#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/stand_in_command.h"
#include "support/test_client.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum RpcCommandType;

/// Its index tells one invocation from another.
using Probe = SelectTowerBattleSetCommandData;

class Road : public testing::Test {
 public:
  void HandleRpcCommandCompleted(const RpcCommandData& record) {
    const auto* probe = record.As<Probe>();
    if (!probe) return;  // the game's own, such as the first quests' draw or the shop's refresh
    Trace.push_back(fmt::format("done {}", probe->Index));
    // The reaction is taken out before it is called, so it runs once even if it throws or leads to
    // further completions.
    if (const auto react = std::exchange(OnNextCompleted, nullptr)) react();
  }
  // The wallet flag is not among these, which is why a command that changes just the wallet leaves
  // no "sync" in the trace.
  static constexpr auto SyncOn = SyncFlag::Player | SyncFlag::Battle;
  void HandleSync() { Trace.emplace_back("sync"); }

 protected:
  Road() {
    Game.Commands.Completed.AddHandler(*this);
    Game.Commands.Sync.AddHandler(*this);
    // Gives the local player a seat under the profile's own guid, so that battle commands find a
    // context to run in.
    auto own = std::make_unique<BattleContext>();
    own->PlayerId = Game.Data.Profile.PlayerGuid;
    Game.Data.Match.RegisterBattleContext(std::move(own));
  }

  template <RpcCommandType Type, SyncFlag Flag = SyncFlag::Player>
  void Use(Refusal refusal = {}) {
    const auto run = [this](const Probe& probe) {
      // Thrown before anything is written: a negative index makes a run that fails and leaves no
      // trace.
      if (probe.Index < 0) throw std::runtime_error("Out of range");
      Trace.push_back(fmt::format("{} {}", probe.Synced ? "confirm" : "run", probe.Index));
    };
    Game.Commands.Provider.Add(StandInCommand<Probe, Type, Flag>{run, refusal});
  }

  template <RpcCommandType Type, SyncFlag Flag = SyncFlag::Player>
  std::vector<std::string> TraceOf(Refusal refusal = {}) {
    Use<Type, Flag>(refusal);
    Game.Invoke(Probe{.Index = 1});
    // Empties the trace as it returns it, so several types can be tried in one test.
    return std::exchange(Trace, {});
  }

  RunResult Run(const RpcCommandData& record, RecordOrigin origin) {
    return Game.Commands.Runner.Run(*Game.Commands.Provider.GetCommand(record), record, origin);
  }

  // A new guid at each call keeps one delivery from being taken for a repeat of another.
  Probe Delivered() { return {{.Guid = Game.Core.Guids.New(), .Synced = true}, 1}; }

  TestClient Game;
  std::vector<std::string> Trace;
  std::function<void()> OnNextCompleted;
};

TEST_F(Road, RoutesByTheCommandsType) {
  EXPECT_THAT(TraceOf<None>(), IsEmpty());
  EXPECT_THAT(TraceOf<Thin>(), ElementsAre("done 1", "sync"));
  EXPECT_THAT(TraceOf<Fat>(), ElementsAre("run 1", "done 1", "sync"));
  // The extra parentheses keep the template's comma from splitting the macro's arguments.
  EXPECT_THAT((TraceOf<Local, SyncFlag::Wallet>()), ElementsAre("run 1", "done 1"));
  EXPECT_THAT(TraceOf<Battle>(), ElementsAre("confirm 1", "done 1", "sync"));
  // The only type here that passes through twice: its own run at once, then the confirmed half,
  // with a completion and a sync after both.
  EXPECT_THAT(TraceOf<BattleFat>(),
              ElementsAre("run 1", "done 1", "sync", "confirm 1", "done 1", "sync"));

  Game.Commands.Connection.ConnectionStatus = RoomConnectionStatus::Rejoin;
  EXPECT_THAT(TraceOf<BattleFat>(), IsEmpty());
}

TEST_F(Road, NeverReportsAFailedRunAsCompleted) {
  LogCapture log;
  // The refused run is not reported as done, yet a sync follows it. A refused battle command
  // leaves neither.
  EXPECT_THAT(TraceOf<Fat>("No"), ElementsAre("sync"));
  EXPECT_THAT(log.Errors, ElementsAre("SelectTowerBattleSetCommandData: [Error] No"));
  EXPECT_THAT(TraceOf<Battle>("No"), IsEmpty());
}

/// Writes into the trace it is given what it hears of, under its name.
struct Listener {
  void HandleRpcCommandCompleted(const RpcCommandData& record) {
    if (record.Is<Probe>()) Trace.push_back(Name + " done");
  }
  static constexpr auto SyncOn = SyncFlag::Player;
  void HandleSync() { Trace.push_back(Name + " sync"); }

  std::string Name;
  // Refers to the fixture's trace, so the lines of all listeners fall into one order.
  std::vector<std::string>& Trace;
};

// A view draws what the systems made of a record, though it was added before some of them.
TEST_F(Road, ShowsARecordAndItsChangeToEverySystemBeforeAnyView) {
  // Added before the late system on purpose: order of arrival alone would put "view done" ahead of
  // "late system done".
  Listener view{"view", Trace};
  Game.Commands.Completed.AddViewHandler(view);
  Game.Commands.Sync.AddViewHandler(view);
  Listener late{"late system", Trace};
  Game.Commands.Completed.AddHandler(late);
  Game.Commands.Sync.AddHandler(late);
  EXPECT_THAT(TraceOf<Fat>(), ElementsAre("run 1", "done 1", "late system done", "view done",
                                          "sync", "late system sync", "view sync"));
}

TEST_F(Road, QueuesWhatAHandlerInvokesAndOutlivesFailures) {
  LogCapture log;
  Use<Fat, SyncFlag::None>();
  OnNextCompleted = [&] {
    // Sent from within a handler, these wait: "invoked" is written before "run 2". The -1 fails
    // without holding up the 3, and together with the handler's own exception it makes the two
    // errors.
    for (const int index : {2, -1, 3}) Game.Invoke(Probe{.Index = index});
    Trace.emplace_back("invoked");
    throw std::runtime_error("A handler failed");
  };
  Game.Invoke(Probe{.Index = 1});
  EXPECT_THAT(Trace,
              ElementsAre("run 1", "done 1", "invoked", "run 2", "done 2", "run 3", "done 3"));
  EXPECT_EQ(log.Errors.size(), 2u);
}

TEST_F(Road, InvokesAfterADelay) {
  Use<Thin, SyncFlag::None>();
  Game.Net.Invoker.InvokeDelayed(Probe{.Index = 1}, 1000);
  Game.Net.Invoker.InvokeDelayed(Probe{.Index = 2}, 0);
  // The probe without a delay is done first although it was sent second. The other is still 20
  // short here, and the next advance brings it to 1000.
  Game.Advance(980);
  EXPECT_THAT(Trace, ElementsAre("done 2"));
  Game.Advance(20);
  EXPECT_THAT(Trace, ElementsAre("done 2", "done 1"));
}

TEST_F(Road, RunsBothHalvesOfAPeersRecordOnce) {
  Use<BattleFat>();
  const Probe record = Delivered();
  // A peer's record did not run here first, so this one call does both halves. The same record
  // again does neither.
  EXPECT_EQ(Run(record, RecordOrigin::Room), RunResult::Completed);
  EXPECT_EQ(Run(record, RecordOrigin::Room), RunResult::Duplicate);
  EXPECT_THAT(Trace, ElementsAre("run 1", "confirm 1"));
}

TEST_F(Road, RunsBattleCommandsOnlyWhileABattleDoes) {
  Use<Battle, SyncFlag::BattleSpawnedTowers>();
  // The origin matters during a reconnect: the room's records run then, and the device's own do
  // not.
  const auto cases = std::to_array<std::tuple<BattleStatus, RecordOrigin, bool>>({
      {BattleStatus::Waiting, RecordOrigin::Room, false},
      {BattleStatus::InBattle, RecordOrigin::Device, true},
      {BattleStatus::Pause, RecordOrigin::Device, true},
      {BattleStatus::Reconnect, RecordOrigin::Device, false},
      {BattleStatus::Reconnect, RecordOrigin::Room, true},
      {BattleStatus::Finished, RecordOrigin::Room, false},
  });
  ;
  for (const auto& [status, origin, runs] : cases) {
    Game.Data.Match.GetContext().Status.Set(status);
    EXPECT_EQ(Run(Delivered(), origin), runs ? RunResult::Completed : RunResult::NotInBattle)
        << EnumName(status);
  }
  // The status is still Finished from the last case, so it is the connect flag that lets this
  // command run outside a battle.
  Use<Battle, SyncFlag::Battle | SyncFlag::BattleConnect>();
  EXPECT_EQ(Run(Delivered(), RecordOrigin::Device), RunResult::Completed);
}

}  // namespace
}  // namespace quarn
