/*
 * Runs actions through `InvokeSingle` with a limit per key, then reads the outcome from `Count`
 * and from the offline context's map. The count is part of the saved data, so copying that context
 * to another client carries the spent limits with it.
 */
#include <gmock/gmock.h>

#include "support/test_client.h"

namespace quarn {
namespace {

TEST(LimitedActions, RunUpToTheirLimitAndCountInTheOfflineContext) {
  struct Case {
    int Limit;
    int Calls;
    bool WithAction;
    int Runs;
  };
  for (const Case c : {Case{1, 2, true, 1}, Case{3, 4, true, 3}, Case{1, 1, false, 0}}) {
    TestClient client;
    int runs = 0;
    const std::function<void()> action = [&] { ++runs; };
    for (int i = 0; i < c.Calls; ++i) {
      client.Meta.LimitedActions.InvokeSingle("first.click", c.Limit,
                                              c.WithAction ? action : nullptr);
      if (i == 0) {
        EXPECT_EQ(client.Data.Game.Offline.LimitedActions.at("first.click"), 1);
      }
    }
    EXPECT_EQ(runs, c.Runs);
    // The count stops at the limit: with limit 3 and 4 calls it ends at 3. It rises without an
    // action too, so the third case ends with count 1 and no runs.
    EXPECT_EQ(client.Meta.LimitedActions.Count("first.click"), std::min(c.Limit, c.Calls));
    EXPECT_EQ(client.Meta.LimitedActions.Count("never"), 0);
  }
}

TEST(LimitedActions, TheActionRunsBeforeItsCountIsRaised) {
  TestClient client;
  // No count is -1, so an action that never ran can't pass for one that read 0.
  int countDuringAction = -1;
  client.Meta.LimitedActions.InvokeSingle(
      "once", [&] { countDuringAction = client.Meta.LimitedActions.Count("once"); });
  EXPECT_EQ(countDuringAction, 0);
  EXPECT_EQ(client.Meta.LimitedActions.Count("once"), 1);
}

TEST(LimitedActions, ACountedSaveCountsOnAndANewPlayerStartsAgain) {
  TestClient first;
  first.Meta.LimitedActions.InvokeSingle("once", nullptr);
  TestClient second;
  second.Data.Game.Offline = first.Data.Game.Offline;  // the saved offline context, loaded
  int runs = 0;
  second.Meta.LimitedActions.InvokeSingle("once", [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  TestClient fresh;
  fresh.Meta.LimitedActions.InvokeSingle("once", [&] { ++runs; });
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace quarn
