/*
 * Drives the main loop's parts by hand: frame and fixed-step handlers, timers on a manual clock,
 * the queue for the main thread, input, and counted tasks. Nothing waits for real time; a test
 * advances the loop or clock itself and then updates. Most callbacks append a letter to a shared
 * trace, so a single string shows what ran, how often and in which order.
 */
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

#include "core/loop/input_system.h"
#include "core/loop/scheduler.h"
#include "core/loop/task_tracker_system.h"
#include "core/loop/thread_system.h"
#include "core/loop/update_system.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// Spells out the order in which its marks were called.
struct Loop : testing::Test {
  // The callback holds a pointer to the fixture, so it must not be called once the test is over.
  std::function<void()> Mark(char letter) {
    return [this, letter] { Trace += letter; };
  }
  // Empties the trace as it reads it, so each check sees only what ran since the last.
  std::string TakeTrace() { return std::exchange(Trace, {}); }

  std::string Trace;
};

TEST_F(Loop, RunsDueFixedStepsAndThenTheFrameInItsOrder) {
  for (const auto& [order, expected] : {std::pair{UpdateSystem::Order::NewestFirst, "bayxyxba"},
                                        std::pair{UpdateSystem::Order::OldestFirst, "abxyxyab"}}) {
    UpdateSystem loop(order);
    loop.Add(Mark('a'));
    loop.Add(nullptr);
    loop.Add(Mark('b'));
    loop.AddFixed(Mark('x'));
    loop.AddFixed(Mark('y'));
    // One millisecond short of a step, so only the frame handlers run. The next call completes two
    // steps, and both run before its frame: "ba", then "yx" twice, then "ba".
    loop.Advance(FixedStepMs - 1);
    loop.Advance(FixedStepMs + 1);
    EXPECT_EQ(TakeTrace(), expected);
  }
}

TEST_F(Loop, DoesNotReplayAStall) {
  UpdateSystem loop;
  loop.AddFixed(Mark('x'));
  // A minute's stall runs five steps and drops the rest; the advance by 0 shows that none were put
  // off.
  loop.Advance(60'000);
  loop.Advance(0);
  EXPECT_EQ(Trace, "xxxxx");
}

TEST_F(Loop, ChangesDuringAPassCountFromTheNext) {
  UpdateSystem loop;
  const HandlerToken older = loop.Add(Mark('a'));
  // The handler refers to its own token, which is set by the time a frame first calls it. Being
  // the newest it runs first, yet the older one it removes still has its turn in this pass.
  const HandlerToken oneShot = loop.Add([&] {
    loop.Remove(older);
    loop.Remove(oneShot);
    for (int i = 0; i < 100; ++i) loop.Add(Mark('n'));
    Trace += 'o';
  });
  loop.RunFrame();
  EXPECT_EQ(TakeTrace(), "oa");
  loop.RunFrame();
  EXPECT_EQ(TakeTrace(), std::string(100, 'n'));
}

TEST_F(Loop, AThrowingHandlerEndsOnlyItsPass) {
  LogCapture log;
  UpdateSystem loop;
  loop.Add(Mark('a'));
  loop.Add([&] {
    Trace += 't';
    // True on the first call only, as the trace is not emptied here. The throw costs 'a' its first
    // frame; in the second both run, giving "tta".
    if (Trace == "t") throw std::runtime_error("stuck in the bog");
  });
  loop.RunFrame();
  loop.RunFrame();
  EXPECT_EQ(Trace, "tta");
  EXPECT_THAT(log.Errors, ElementsAre(EndsWith("stuck in the bog")));
}

TEST_F(Loop, TimersFireInDueOrderAndCanCancelAndScheduleOthers) {
  ManualClock clock;
  Scheduler scheduler(clock);
  const Subscription late = scheduler.After(30, Mark('l'));
  Subscription cancelled = scheduler.After(20, Mark('c'));
  const Subscription early = scheduler.After(10, [&] {
    Trace += 'e';
    cancelled.Dispose();
    // Detached, because the subscription is dropped at once and nothing here will cancel the
    // timer.
    scheduler.NextFrame(Mark('n')).Detach();
  });

  // At 30 ms both remaining timers are due and run by due time, not by the order they were made.
  // What was put off to the next frame waits for the next update, even if no time passes.
  for (const auto& [elapsedMs, expected] : {std::pair{9, ""}, {21, "el"}, {0, "n"}, {100, ""}}) {
    clock.Advance(elapsedMs);
    scheduler.Update();
    EXPECT_EQ(TakeTrace(), expected);
  }
}

TEST_F(Loop, ARepeatingTimerKeepsItsBeatThroughAStall) {
  ManualClock clock;
  Scheduler scheduler(clock);
  const Subscription timer = scheduler.Every(100, Mark('t'));
  // At 1050 ms ten beats are overdue but one fires. The next comes at 1100, on the original beat,
  // not 100 ms after the late one.
  for (const auto& [elapsedMs, expected] : {std::pair{1050, "t"}, {49, ""}, {1, "t"}}) {
    clock.Advance(elapsedMs);
    scheduler.Update();
    EXPECT_EQ(TakeTrace(), expected);
  }
}

TEST_F(Loop, TheMainThreadQueueDrainsWhatIsQueuedMeanwhileAndSurvivesAThrow) {
  ThreadSystem threads;
  // Joined before the first update, so the whole queue is in place by then.
  std::thread([&] {
    threads.RunOnMainThread([] { throw std::runtime_error("lost"); });
    threads.RunOnMainThread(nullptr);
    threads.RunOnMainThread([&] { threads.RunOnMainThread(Mark('b')); });
    threads.RunOnMainThread(Mark('a'));
  }).join();

  // The exception reaches the caller and its action is gone from the queue; the rest wait for the
  // next update. There the nested action lands behind 'a' and still runs in the same pass.
  EXPECT_THROW(threads.Update(), std::runtime_error);
  EXPECT_EQ(Trace, "");
  threads.Update();
  EXPECT_EQ(Trace, "ab");
}

TEST_F(Loop, InputArrivesOnceWithTheNextFrame) {
  struct Taps : IOnTapHandler {
    void OnMouseDown(ScreenPosition at) override { Heard += fmt::format("down {} ", at.X); }
    void OnMouseUp(ScreenPosition at) override { Heard += fmt::format("up {} ", at.X); }
    std::string Heard;
  } taps;
  InputSystem input;
  input.AddTapHandler(taps);
  input.AddKeyDownAction(27, Mark('a'));
  input.AddKeyDownAction(27, Mark('b'));

  input.PressPointer({1, 0});
  input.ReleasePointer({2, 0});
  input.PressKey(27);
  input.PressKey(13);
  EXPECT_EQ(taps.Heard + Trace, "");
  input.Update();
  input.Update();
  EXPECT_EQ(taps.Heard + Trace, "down 1 up 2 ab");
}

TEST_F(Loop, ATaskStartsOnceAndFinishesWheneverItsCountReturnsToZero) {
  LogCapture log;
  TaskTrackerSystem tasks;
  tasks.TaskStarted().Subscribe([&](std::string_view) { Trace += 's'; }).Detach();
  tasks.TaskFinished().Subscribe([&](std::string_view) { Trace += 'f'; }).Detach();

  tasks.FinishTask("Dig");
  tasks.StartTask("Dig");
  tasks.StartTask("Dig");
  tasks.FinishTask("Dig");
  EXPECT_TRUE(tasks.CheckTaskInProcess("Dig"));
  tasks.FinishTask("Dig");
  tasks.FinishTask("Dig");
  EXPECT_FALSE(tasks.CheckTaskInProcess("Dig"));
  // The count rises from zero again, but a start is announced only the first time, while each
  // return to zero announces a finish: "sff".
  tasks.StartTask("Dig");
  tasks.FinishTask("Dig");

  EXPECT_EQ(Trace, "sff");
  EXPECT_THAT(log.Errors,
              ElementsAre(EndsWith("Task not started."), EndsWith("Task already finished.")));
}

}  // namespace
}  // namespace quarn
