/*
 * Sends hits, poison and gifts into a battle of two boards and checks health, coins, counters and
 * mob lists. Rewards depend on the game data, so the tests read the balances first and compare
 * differences. ForPlayer makes a record count as another player's, which decides whose board or
 * wallet it touches.
 */
#include <gmock/gmock.h>

#include "support/battle_fixture.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

TEST(Mobs, AHitOnAMobThatIsGoneNeitherPaysNorRespawns) {
  TestBattle battle;
  const auto leaked = battle.PlaceMob(battle.Own(), "mob.small", 100);
  // Reaching the player takes the mob off its board. The test's own pointer keeps the model alive,
  // so its health can still be read.
  battle.Invoke(ForPlayer(battle.Own().PlayerId, HitPlayerCommandData{{}, 1, leaked->Guid}));
  const int coins = battle.Coins(battle.Own());
  const auto enemyMobs = battle.Enemy().SpawnedMobs.size();

  // Five times the mob's health, so a hit that counted could not go unnoticed.
  battle.Invoke(HitMobCommandData{.MobGuid = leaked->Guid, .Damage = 500});
  EXPECT_EQ(leaked->Health, 100);
  EXPECT_EQ(battle.Coins(battle.Own()), coins);
  EXPECT_EQ(battle.Enemy().SpawnedMobs.size(), enemyMobs);
  EXPECT_EQ(battle.Own().KilledMobs, 0);
}

TEST(Mobs, KillLootGoesToTheBattleWalletOfWhoeverKilledAndIsNotQueued) {
  TestBattle battle;
  const int exp = battle.Data.Profile.Exp;
  const auto mine = battle.PlaceMob(battle.Own(), "mob.small", 10);
  const auto theirs = battle.PlaceMob(battle.Enemy(), "mob.small", 10);
  const int ownCoins = battle.Coins(battle.Own());
  const int enemyCoins = battle.Coins(battle.Enemy());

  battle.Invoke(HitMobCommandData{.MobGuid = mine->Guid, .Damage = 15});
  battle.Invoke(
      ForPlayer(battle.Enemy().PlayerId, HitMobCommandData{.MobGuid = theirs->Guid, .Damage = 15}));
  EXPECT_GT(battle.Coins(battle.Own()), ownCoins);
  // Equal mobs pay equally, each to its killer: had one side been paid for both, the two gains
  // would differ.
  EXPECT_EQ(battle.Coins(battle.Enemy()) - enemyCoins, battle.Coins(battle.Own()) - ownCoins);
  EXPECT_EQ(battle.Own().KilledMobs, 1);
  EXPECT_EQ(battle.Enemy().KilledMobs, 1);
  EXPECT_THAT(battle.Data.Account.CallbackContext.ReceivedLoots, testing::IsEmpty());
  EXPECT_EQ(battle.Data.Profile.Exp, exp);
}

TEST(Mobs, APoisonMustTick) {
  TestBattle battle;
  const auto mob = battle.PlaceMob(battle.Own(), "mob.small", 10);
  LogCapture log;
  // The interval of 0 is what gets this poison refused. The next one has 200, and counted from
  // 1000 its first tick falls at 1200.
  battle.Invoke(PoisonMobCommandData{{}, mob->Guid, 5, 0, battle.Now()});
  EXPECT_FALSE(mob->Poison);
  battle.Invoke(PoisonMobCommandData{{}, mob->Guid, 5, 200, 1000});
  ASSERT_TRUE(mob->Poison);
  EXPECT_EQ(mob->Poison->NextTime, 1200);
}

TEST(Wallet, ABattleGiftIsBattleCurrencyAndNeverTakesAway) {
  TestBattle battle;
  const std::string coin = battle.Data.Settings.BattleSettings.BaseBattleCurrency.Id;
  const int soft = battle.Data.Account.Wallet.at("item.soft").Amount;
  const int coins = battle.Coins(battle.Own());
  const int enemyCoins = battle.Coins(battle.Enemy());

  LogCapture log;
  battle.Invoke(GiveBattleItemCommandData{{{}, "item.soft", 5}});
  // A battle currency this time, so the negative amount alone is the reason for the refusal.
  battle.Invoke(TowerGiveBattleItemCommandData{{{{}, coin, -5}}, {}});
  battle.Invoke(ForPlayer(battle.Enemy().PlayerId, GiveBattleItemCommandData{{{}, coin, 7}}));
  EXPECT_THAT(log.Errors, testing::Contains(testing::HasSubstr("no battle currency")));
  EXPECT_THAT(log.Errors, testing::Contains(testing::HasSubstr("The amount is negative")));
  EXPECT_EQ(battle.Data.Account.Wallet.at("item.soft").Amount, soft);
  EXPECT_EQ(battle.Coins(battle.Own()), coins);
  // Of the three gifts only the 7 arrive, and on the balance of the player who sent the record.
  EXPECT_EQ(battle.Coins(battle.Enemy()), enemyCoins + 7);
}

}  // namespace
}  // namespace quarn
