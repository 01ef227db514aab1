/*
 * Pins the rules by which a wallet gains and loses amounts and by which experience turns into
 * levels. The wallet tests share a fixture whose balances change through the wallet system itself,
 * then read them back from the client's data. Analytics is replaced by a counter, so a test can
 * tell which changes asked for a refresh. The experience tests need no client: they work on a
 * small level table and a bare profile.
 */
#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/test_client.h"

namespace quarn {
namespace {

/// Counts the user-property refreshes asked of analytics, by kind.
struct PropertyRefreshes final : IAnalyticsRpcSystem {
  void SetByType(AnalyticsPropertyType type) override {
    if (type == AnalyticsPropertyType::Money) ++Count;
    if (type == AnalyticsPropertyType::Exp) ++ExpCount;
  }
  void SendEvent(std::string_view) override {}
  void LogEvent(std::string_view, AnalyticsType, AnalyticsType) override {}
  void LogEvent(std::string_view, const AnalyticsParams&, AnalyticsType, AnalyticsType) override {}
  int Count = 0;  // of money
  int ExpCount = 0;
};

struct WalletRules : testing::Test {
  TestClient Client;
  PropertyRefreshes Analytics;
  // Built from the two members above, so it must stay declared after them.
  WalletRpcSystem Wallet{Client.GameData.Items, Client.Data.Wallets, Analytics};
  const Guid& Player = Client.Data.Profile.PlayerGuid;

  int Amount(std::string_view itemId) const {
    return Client.Data.Wallets.GetAmount(itemId, Player);
  }
  // Adds the difference to what is held, so it takes the same path as a real gain or loss and can
  // itself count as a money refresh.
  void Set(std::string_view itemId, int amount) {
    Wallet.Add(itemId, amount - Amount(itemId), Player);
  }
};

TEST_F(WalletRules, AGroupIsAffordableOnlyWhenEveryPriceIsTimesTheAmount) {
  Set("item.soft", 300);
  Set("item.hard", 14);
  const PriceGroup group =
      CreatePrice(ToNullableList(std::vector<PurchaseItem>{{"item.soft", 100}, {"item.hard", 5}}));
  // Two groups cost 200 soft and 10 hard, within 300 and 14. Three cost exactly 300 soft, which
  // would do, so the refusal comes from the hard price alone.
  EXPECT_TRUE(CanPay(Client.Data.Wallets, Player, group, 2));
  EXPECT_FALSE(CanPay(Client.Data.Wallets, Player, group, 3));  // 15 hard
  EXPECT_TRUE(CanPay(Client.Data.Wallets, Player, PriceGroup{}, 3));

  // Nothing is paid of a group that cannot be paid whole.
  EXPECT_FALSE(Wallet.TryPay(group, Player, 3));
  // The soft price alone could have been paid to the last unit, so an untouched 300 shows that
  // nothing is taken before every price is checked.
  EXPECT_EQ(Amount("item.soft"), 300);
  EXPECT_TRUE(Wallet.TryPay(group, Player, 2));
  EXPECT_EQ(Amount("item.soft"), 100);
  EXPECT_EQ(Amount("item.hard"), 4);

  // What the wallet lacks, or the item table, counts as nothing.
  EXPECT_FALSE(CanPay(Client.Data.Wallets, Player, "item.unknown", 1));
  EXPECT_TRUE(CanPay(Client.Data.Wallets, Player, "item.unknown", 0));
}

TEST_F(WalletRules, AmountsNeverDropBelowZero) {
  Set("item.soft", 30);
  Wallet.Pay("item.soft", 50, Player);
  EXPECT_EQ(Amount("item.soft"), 0);
  Set("item.card", 4);
  Wallet.Add("item.card", -10, Player);
  EXPECT_EQ(Amount("item.card"), 0);
  // The upper end is held as well: one more on top of the largest int stays there instead of
  // wrapping round to a negative amount.
  Wallet.Add("item.card", std::numeric_limits<int>::max(), Player);
  Wallet.Add("item.card", 1, Player);
  EXPECT_EQ(Amount("item.card"), std::numeric_limits<int>::max());
}

TEST_F(WalletRules, OnlyAChangeOfAHeldMoneyEntryRefreshesTheMoneyProperties) {
  // Without the entry, the next Add has to make one, which asks for no refresh.
  Client.Data.Game.Online.Private.Wallet.erase("item.soft");
  Wallet.Add("item.soft", 7, Player);  // made, not changed
  EXPECT_EQ(Amount("item.soft"), 7);
  EXPECT_EQ(Analytics.Count, 0);
  Wallet.Add("item.soft", 1, Player);
  Wallet.Pay("item.soft", 2, Player);
  EXPECT_EQ(Analytics.Count, 2);
  Wallet.Add("item.card", 1, Player);
  EXPECT_EQ(Analytics.Count, 2);
}

TEST_F(WalletRules, PayingWhatTheWalletLacksIsLoggedAndChangesNothing) {
  LogCapture log;
  Wallet.Pay("item.coin", 1, Player);  // a battle currency outside a battle
  EXPECT_THAT(log.Errors, testing::ElementsAre(testing::HasSubstr(
                              "WalletManager itemModel is null for itemId:item.coin")));
}

TEST_F(WalletRules, ABattleCurrencyOutsideABattleIsDroppedQuietlyAndAnUnknownItemIsAnError) {
  // A copy to compare with later. The type is qualified because the fixture's member of the same
  // name hides it here.
  const quarn::Wallet before = Client.Data.Game.Online.Private.Wallet;
  LogCapture log;
  Wallet.Add("item.coin", 5, Player);
  EXPECT_EQ(Client.Data.Game.Online.Private.Wallet, before);
  EXPECT_THAT(log.Errors, testing::IsEmpty());

  // Sent as a command through the client, not straight to the fixture's wallet. Other errors may
  // be logged beside the one that names the item.
  Client.Invoke(GiveInGameItemCommandData{{.ItemId = "item.unknown", .Amount = 1}});
  EXPECT_EQ(Client.Data.Game.Online.Private.Wallet, before);
  EXPECT_THAT(log.Errors, testing::Contains(testing::HasSubstr("item.unknown")));
}

TEST(Experience, LevelsFollowTheRunningSumsAndStopAtTheTablesLength) {
  // The running sums are 100, 300 and 600. Reaching 100 gives level 2 and 300 gives level 3, but
  // 600 gives no fourth level, as the table has three entries.
  const PlayerLevelsSettingsEntity levels{.LevelRanges = {100, 200, 300}};
  for (const auto& [exp, level] : std::vector<std::pair<int, int>>{
           {0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {10'000, 3}}) {
    EXPECT_EQ(GetLevelByExperience(levels, exp), level) << exp;
  }
  // With no table the level is 0, not the 1 that a new player has otherwise.
  EXPECT_EQ(GetLevelByExperience(PlayerLevelsSettingsEntity{}, 50), 0);
  for (const auto& [level, exp] :
       std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 100}, {3, 300}, {4, 600}, {5, 600}}) {
    EXPECT_EQ(GetExperienceForLevel(levels, level), exp) << level;
  }
}

TEST(Experience, APenaltyCanCostALevelButNotTheHighestReached) {
  PropertyRefreshes analytics;
  PublicOnlineContext profile{.Level = 1};
  const PlayerLevelsSettingsEntity levels{.LevelRanges = {100, 200, 300}};
  const ExpPlayerRpcSystem experience(levels, profile, analytics);
  experience.AddExp(150);
  EXPECT_EQ(profile.Level, 2);
  // 150 - 200 stops at 0, which brings level 1 back, while the highest experience reached keeps
  // its 150.
  experience.AddExp(-200);
  EXPECT_EQ(profile.Exp, 0);
  EXPECT_EQ(profile.Level, 1);
  EXPECT_EQ(profile.MaxReachedExp, 150);

  EXPECT_EQ(analytics.ExpCount, 2);

  LogCapture log;
  // A change of zero is no change: it neither logs nor refreshes, so the count stays at the two
  // from above.
  experience.AddExp(0);
  EXPECT_THAT(log.Infos, testing::IsEmpty());
  EXPECT_EQ(analytics.ExpCount, 2);
}

}  // namespace
}  // namespace quarn
