/*
 * Checks how a new account is put together and how the participants of a match share or keep apart
 * their state. Accounts are made from a changed copy of the shipped data, so each expected deck
 * and amount follows from the lines above it. The match tests share a fixture with two player ids
 * and register a context for each as they need it. Money is read through WalletProvider, which
 * looks in the account or in a match context depending on the item.
 */
#include <gmock/gmock.h>

#include "data/economy/wallet_provider.h"
#include "data/player/new_player.h"
#include "support/shipped_data.h"

namespace quarn {
namespace {

using testing::ElementsAre;

TEST(NewPlayer, GetsSortedCardsFiveEqualDecksAndNoBattleCurrency) {
  // Taken by value, so the changes below stay in this test's own copy.
  GameDataProvider data = ShippedGameData();
  StartGameSettingsEntity& start = data.Settings.StartGameSettings;
  start.InitialTowersDeck = {"tower.ice",  "tower.arrow", "tower.wind",
                             "tower.fire", "tower.iron",  "tower.broken"};
  for (const auto& id : start.InitialTowersDeck) data.Towers.Get(id)->Quality = TowerQuality::Rare;
  // Cards sort by quality and then by id, so the one Common card comes first. The five places are
  // then filled by arrow, broken, fire and ice, and iron is left as a card outside the decks.
  data.Towers.Get("tower.wind")->Quality = TowerQuality::Common;
  // Level 4 stands before 3 on purpose: a new card starts at the lowest level, not at the first
  // one listed.
  data.Settings.TowerSettings.ExpMap[TowerQuality::Rare] = {{4, 1}, {3, 1}};
  // item.coin is a battle currency and gets no entry in the account, and the negative amount is
  // raised to 0.
  start.InitialItems = {{"item.coin", 9}, {"item.soft", -5}, {"item.hard", 20}};

  const PrivateOnlineContext account = CreateNewPlayer(data, {}, {}, 0).Online.Private;
  ASSERT_EQ(Count(account.TowerSets), 5);
  for (int index = 0; index < 5; ++index) {
    const TowerBattleSet& deck = account.TowerSets[index];
    EXPECT_EQ(deck.Index, index);
    EXPECT_THAT(deck.TowerIds(), ElementsAre("tower.wind", "tower.arrow", "tower.broken",
                                             "tower.fire", "tower.ice"));
  }
  EXPECT_EQ(account.FindCard("tower.iron")->Level, 3);
  EXPECT_EQ(account.Wallet.at("item.soft").Amount, 0);
  EXPECT_FALSE(account.Wallet.contains("item.coin"));

  const DevSettings dev{.OpenAllTowers = true, .AdditionalHardMoney = 100};
  const PrivateOnlineContext tester = CreateNewPlayer(data, dev, {}, 0).Online.Private;
  EXPECT_TRUE(tester.GetClosedTowers(data.Towers).empty());
  EXPECT_EQ(tester.SelectedTowerSet().TowerIds().front(), "tower.ice");
  // The additional money comes on top of the initial 20.
  EXPECT_EQ(tester.Wallet.at("item.hard").Amount, 120);
}

class MatchContextTest : public testing::Test {
 protected:
  BattleContext& Join(const Guid& playerId) {
    return Match.RegisterBattleContext(CreateBattleContext(Data, playerId, 1));
  }

  const GameDataProvider& Data = ShippedGameData();
  // Members are initialized in the order they are declared: Guids makes the two ids, and Match
  // takes Own, so this order must stay.
  GuidSource Guids;
  const Guid Own = Guids.New();
  const Guid Other = Guids.New();
  MatchContextProvider Match{Own};
};

TEST_F(MatchContextTest, HidesTheReserveBotUntilItIsCalledIn) {
  BattleContext& own = Join(Own);
  BattleContext& reserve = Join(Other);
  reserve.Disabled = true;
  EXPECT_FALSE(Match.GetBattleContext(Other) || Match.GetEnemyContext());
  EXPECT_EQ(Match.GetEnemyId(Own), Guid{});
  EXPECT_THAT(Match.GetBattleContexts(), ElementsAre(&own));
  EXPECT_THAT(Match.GetBattleContexts(true), ElementsAre(&own, &reserve));
  // A disabled context still holds its player's id, so a second one for the same player is refused
  // until ClearDisabled removes it.
  EXPECT_THROW(Join(Other), std::invalid_argument);

  Match.ClearDisabled();
  BattleContext& opponent = Join(Other);
  EXPECT_EQ(Match.GetEnemyContext(), &opponent);
  // With the flag set, the id names the one whose opponent is wanted, so Other leads to own.
  EXPECT_EQ(Match.GetBattleContext(Other, true), &own);
}

TEST_F(MatchContextTest, ClosesWithItsTypeKeptAndItsContextsStillReadable) {
  const BattleContext& own = Join(Own);
  MatchContext& match = Match.GetContext();
  match.BattleType = BattleType::ClassicCoop;
  match.Winner = Own;

  Match.Clear();
  // A second Clear must change nothing. Both match and own are references taken before the first
  // one and are read afterwards, so closing can't destroy what they refer to.
  Match.Clear();
  EXPECT_TRUE(match.Is(BattleStatus::Closed));
  EXPECT_EQ(Match.GetContextsAmount(), 0);
  EXPECT_EQ(match.Winner, Guid{});
  EXPECT_EQ(match.BattleType, BattleType::ClassicCoop);
  EXPECT_EQ(own.PlayerId, Own);
}

TEST_F(MatchContextTest, KeepsCoinsPerParticipantAndMoneyInTheAccount) {
  Wallet account = CreateWallet(Data.Items, {{"item.soft", 30}});
  // Adds an id that isn't in the shipped items, and GetItem must still give null for it below.
  account["item.peat"].Amount = 1;
  const WalletProvider wallets(Data.Items, account, Match);
  EXPECT_EQ(wallets.GetAmount("item.coin", Own), 0);
  EXPECT_EQ(wallets.GetAmount("item.soft", Other), 30);
  // The account holds this player's money alone, so an opponent's amount reads as 0, although
  // asking under the id Other gives the account's 30.
  EXPECT_EQ(wallets.GetAmount("item.soft", Own, true), 0);
  EXPECT_EQ(wallets.GetItem("item.peat", Own), nullptr);

  Join(Own);
  Join(Other);
  // Own with the flag reaches the coins of Other, and the write goes into that context. The coins
  // of Own stay at their starting amount.
  wallets.GetItem("item.coin", Own, true)->Amount = 1;
  EXPECT_EQ(wallets.GetAmount("item.coin", Other), 1);
  EXPECT_EQ(wallets.GetAmount("item.coin", Own),
            Data.Settings.BattleSettings.Wallet.at("item.coin"));
}

}  // namespace
}  // namespace quarn
