#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "commands/cards/card_levels.h"
#include "commands/profile/profile_records.h"
#include "data/saves/game_save_file.h"
#include "meta/analytics_support.h"
#include "meta/tutorial_player.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr std::int64_t DayMs = 86'400'000;

/// What the player holds, item by item.
using Holdings = std::map<std::string, int>;

/// One device that a new player plays on for days, the game closed and opened again through its
/// real save file between any two steps.
class Journey : public testing::Test {
 protected:
  Journey() { Open(); }

  Client& Game() { return *_game; }
  int Amount(std::string_view itemId) {
    return Game().Data.Wallets.GetAmount(itemId, Game().Data.Profile.PlayerGuid);
  }
  Holdings Wallet() {
    Holdings held;
    for (const char* id : {"item.soft", "item.hard", "item.card", "item.ticket"})
      held[id] = Amount(id);
    return held;
  }

  /// One frame, as the window would run it. Without a window the battle's actors are marked
  /// shown, as their views would mark them once made.
  void Frame() {
    Clock.Advance(TestClient::FrameMs);
    Game().Advance(TestClient::FrameMs);
    for (BattleContext* board : Game().Data.Match.GetBattleContexts()) {
      for (const auto& mob : board->SpawnedMobs) mob->IsSpawned = true;
      for (const auto& tower : board->SpawnedTowers) tower->IsSpawned = true;
      for (const auto& spikes : board->Spikes) spikes->IsSpawned = true;
      for (const auto& mine : board->Mines) mine->IsSpawned = true;
    }
  }

  /// Lets time pass in long steps, with a frame at the end of each.
  void Skip(std::int64_t ms) {
    for (; ms > 0; ms -= 3'600'000) {
      Clock.Advance(std::min<std::int64_t>(ms, 3'600'000) - TestClient::FrameMs);
      Frame();
    }
  }

  /// Closes the game and opens it again: the player comes back exactly as saved, and the first
  /// frames change nothing that was not due.
  /// A battle's reward that still waits is what the first connection pays.
  void Restart() {
    Frame();  // the save that a change asked for is written a frame later
    const std::string before = ToSaveJson(Game().Data.Game);
    Holdings held = Wallet();
    const std::optional<LootModel> pending = Game().Data.Account.BattleLoot;
    _game.reset();
    Open();
    if (pending) {
      EXPECT_FALSE(Game().Data.Account.BattleLoot.has_value()) << "after restart " << _restarts;
      for (const ItemLootModel& line : pending->Items) held[line.Item->Id] += line.Amount;
    } else {
      EXPECT_EQ(ToSaveJson(Game().Data.Game), before) << "after restart " << _restarts;
    }
    EXPECT_EQ(Wallet(), held) << "after restart " << _restarts;
  }

  /// Plays a battle of `type` against the bot, with the bot playing this side too, and lets the
  /// local player win or lose once both boards have built.
  void PlayBattle(BattleType type, bool isWon) {
    LifecycleFloor& lifecycle = Game().Battle.Lifecycle;
    lifecycle.Connect.ConnectToBattle(type);
    MatchContextProvider& match = Game().Data.Match;
    ASSERT_TRUE(match.GetContext().Is(BattleStatus::InBattle));
    ASSERT_TRUE(match.GetEnemyContext() && match.GetEnemyContext()->IsBot);
    BattleContext& own = *match.GetOwnContext();
    own.IsBot = true;
    for (int ms = 0; ms < 30'000 && match.GetContext().Is(BattleStatus::InBattle);
         ms += TestClient::FrameMs)
      Frame();
    ASSERT_TRUE(match.GetContext().Is(BattleStatus::InBattle))
        << "own lives " << own.LifeCount << ", enemy's " << match.GetEnemyContext()->LifeCount
        << ", own towers " << own.SpawnedTowers.size() << ", at "
        << Game().Data.Time.GetBattleTime(own);
    EXPECT_FALSE(own.SpawnedTowers.empty()) << "the bot built nothing for the player";
    const BattleContext& loser = isWon ? *match.GetEnemyContext() : own;
    const Guid loserId = loser.PlayerId;
    for (int life = loser.LifeCount; life > 0 && !match.GetContext().Is(BattleStatus::Finished);
         --life)
      Game().Net.Invoker.Invoke(
          ForPlayer(loserId, HitPlayerCommandData{.MobGuid = Game().Core.Guids.New()}));
    ASSERT_TRUE(match.GetContext().Is(BattleStatus::Finished));
    EXPECT_EQ(match.GetContext().Winner == own.PlayerId, isWon);
    // The reward waits until the game is back at the master server, which may be the next frame.
    const PrivateOnlineContext& account = Game().Data.Account;
    ASSERT_TRUE(account.BattleLoot.has_value());
    _reward = *account.BattleLoot;
    _beforeReward = Wallet();
    _expBeforeReward = Game().Data.Profile.Exp;
    Frame();
  }

  /// Leaves the battle by its results for the menu; by then the battle's loot has been paid, once.
  void TakeRewards() {
    const PrivateOnlineContext& account = Game().Data.Account;
    Game().Battle.Lifecycle.Close.CloseBattle();
    for (int ms = 0; ms < 5'000 && account.BattleLoot; ms += TestClient::FrameMs) Frame();
    EXPECT_EQ(Game().State.GameState.Value(), GameState::ConnectedToMaster);
    EXPECT_FALSE(account.BattleLoot.has_value()) << "paid back at the master server";
    Holdings expected = _beforeReward;
    for (const ItemLootModel& line : _reward.Items) expected[line.Item->Id] += line.Amount;
    EXPECT_EQ(Wallet(), expected);
    EXPECT_EQ(Game().Data.Profile.Exp, std::max(0, _expBeforeReward + _reward.Exp));
    Frame();
  }

  /// The main shop's offer that is paid in this way, and its section's schedule.
  const ShopItemModel* FindOffer(PriceType type) {
    for (const ShopSectionModel& section : Game().Data.Account.MainShopSections) {
      for (const ShopItemModel& item : section.ShopItems) {
        if (item.PriceGroup.Type == type) return &item;
      }
    }
    return nullptr;
  }

  /// When each section of the main shop turns over next.
  std::vector<std::int64_t> ShopExpiries() {
    std::vector<std::int64_t> times;
    for (const ShopSectionModel& section : Game().Data.Account.MainShopSections)
      times.push_back(section.ExpireTime);
    return times;
  }

  std::vector<std::string> QuestIds() {
    std::vector<std::string> ids;
    for (const QuestModel& quest : Game().Data.Account.Quests) ids.push_back(quest.Entity->Id);
    return ids;
  }

  /// What a loot adds to the listed items.
  static Holdings Plus(Holdings held, const LootModel& loot) {
    for (const ItemLootModel& line : loot.Items) held[line.Item->Id] += line.Amount;
    return held;
  }

  /// The events that the analytics back ends were sent, by name.
  std::vector<std::string> Events(bool appsFlyer = false) {
    const ServicePaths paths(Folder.Path / "state");
    return EventNames(appsFlyer ? paths.AppsFlyer : paths.Amplitude);
  }

  TempFolder Folder;
  const GameDataProvider GameData = ShippedGameData();
  ManualClock Clock{1'700'000'000'000};
  MemoryPreferences Preferences;

 private:
  void Open() {
    _file = std::make_unique<GameSaveFile>(Folder.Path / "data");
    LoadedSave loaded = _file->Load();
    const DevSettings dev{.OfflineMode = true};
    ClientSetup setup{GameData, Clock, Preferences, dev, /*Seed=*/++_restarts};
    setup.Saves = _file.get();
    setup.SavedGame = std::move(loaded.Save);
    setup.Folders.State = Folder.Path / "state";
    setup.AnalyticsKeys = TestKeys();
    _game = std::make_unique<Client>(setup);
    _game->Start();
    Frame();
  }

  std::uint64_t _restarts = 0;
  std::unique_ptr<GameSaveFile> _file;
  // The last battle's reward, and what the player held before it was paid.
  LootModel _reward;
  Holdings _beforeReward;
  int _expBeforeReward = 0;
  std::unique_ptr<Client> _game;
};

// The first evening pays: a new player who wins half of their first four battles against the bot
// can buy the chest that costs soft money and then level a card up with what it gives.
TEST_F(Journey, TwoWinsInTheFirstFourBattlesBuyTheSoftChestAndACardUpgrade) {
  TutorialPlayer tutorial(Game(), [this] { Frame(); });
  ASSERT_TRUE(tutorial.PlayThrough(600'000));
  Game().Net.Invoker.Invoke(ChangePlayerNicknameCommandData{.Nickname = "Heath"});
  for (const bool isWon : {false, true, false, true}) {
    PlayBattle(BattleType::ClassicPvp, isWon);
    TakeRewards();
  }
  ASSERT_EQ(Game().Data.Account.Wins, 2);

  const ShopItemModel chest =
      Game().Data.Shop.Create(GameData.ShopSections.Get("shop.section.chests")->ShopItems[0]);
  ASSERT_EQ(chest.PriceGroup.Prices.Value().at(0).ItemId, "item.soft");
  const int soft = Amount("item.soft");
  ASSERT_TRUE(Game().Meta.Purchases.Buy(chest.Loot, chest.PriceGroup, 1)) << "soft " << soft;
  EXPECT_EQ(Amount("item.soft"), soft - chest.PriceGroup.Prices.Value().at(0).Amount);

  const TowerSettingsEntity& settings = GameData.Settings.TowerSettings;
  const Guid player = Game().Data.Profile.PlayerGuid;
  const TowerModel* card = nullptr;
  for (const TowerModel& owned : Game().Data.Account.Towers) {
    if (!card && CanLevelUp(settings, Game().Data.Wallets, player, &owned)) card = &owned;
  }
  ASSERT_NE(card, nullptr) << "no card can be levelled; soft " << Amount("item.soft");
  const std::string towerId = card->Entity->Id;
  Game().Meta.CardUpgrades.Upgrade(towerId);
  EXPECT_EQ(Game().Data.Account.FindCard(towerId)->Level, 2);
}

TEST_F(Journey, ANewPlayersFirstDaysLoseNothingAndGrantNothingTwiceAcrossRestarts) {
  const Guid player = Game().Data.Profile.PlayerGuid;

  // The battle tutorial, which a new player is put into at once, played through.
  ASSERT_NE(Game().Meta.TutorialSteps.Value(), BattleTutorialStep::None);
  TutorialPlayer tutorial(Game(), [this] { Frame(); });
  ASSERT_TRUE(tutorial.PlayThrough(600'000));
  EXPECT_EQ(Game().Meta.TutorialSteps.Value(), BattleTutorialStep::None);
  Restart();
  ASSERT_EQ(Game().Data.Profile.PlayerGuid, player);
  EXPECT_EQ(Game().Meta.TutorialSteps.Value(), BattleTutorialStep::None);

  // The menu tutorial: the first nickname starts it, and the first battle ends it. (It lives
  // within one run, so no restart comes between the two.)
  Game().Net.Invoker.Invoke(ChangePlayerNicknameCommandData{.Nickname = "Heath"});
  ASSERT_EQ(Game().Meta.TutorialSteps.Value(), BattleTutorialStep::StartPvpButtonTutorial);

  // A battle against the bot, won; the loot survives a restart before it is taken, and once.
  PlayBattle(BattleType::ClassicPvp, /*isWon=*/true);
  EXPECT_TRUE(Game().Data.Account.HasMenuTutorialBeenShown);
  EXPECT_EQ(Game().Meta.TutorialSteps.Value(), BattleTutorialStep::None);
  EXPECT_EQ(Game().Data.Account.Wins, 1);
  Restart();
  TakeRewards();
  Restart();
  EXPECT_FALSE(Game().Data.Account.BattleLoot.has_value());
  EXPECT_EQ(Game().Data.Account.Wins, 1);

  // Bought in the store: the store's completion grants the purchase once, and it is saved at once.
  {
    Frame();  // the store's start completes on the main thread
    ShopItemModel hard =
        Game().Data.Shop.Create(GameData.ShopSections.Get("shop.section.hard")->ShopItems[0]);
    const Holdings before = Wallet();
    ASSERT_TRUE(Game().Meta.Store.IsInitialized());
    ASSERT_TRUE(Game().Meta.Purchases.Buy(hard.Loot, hard.PriceGroup, 1));
    ASSERT_TRUE(Game().Meta.Store.Confirm());
    Frame();
    EXPECT_GT(Amount("item.hard"), before.at("item.hard"));
    Restart();
  }

  // Bought by an advert: granted once the reward is earned, once.
  {
    Game().Meta.AdService.FinishLoading();
    Frame();
    const ShopItemModel* offer = nullptr;
    for (const ShopItemModel& item : Game().Data.Account.MainShopSections[0].ShopItems) {
      if (!offer && item.PriceGroup.Type == PriceType::InAppPurchase) offer = &item;
    }
    ASSERT_NE(offer, nullptr);
    const Holdings expected = Plus(Wallet(), offer->Loot);
    ASSERT_TRUE(Game().Meta.Purchases.Buy(offer->Loot, offer->PriceGroup, 1));
    Game().Meta.AdService.Reward();
    Game().Meta.AdService.Close();
    Frame();
    EXPECT_EQ(Wallet(), expected);
    Restart();
    EXPECT_EQ(Wallet(), expected);
  }

  // Bought by money: an offer paid from the wallet.
  {
    const ShopItemModel* offer = FindOffer(PriceType::InGameItems);
    ASSERT_NE(offer, nullptr);
    Holdings expected = Plus(Wallet(), offer->Loot);
    for (const Price& price : offer->PriceGroup.Prices.Value())
      expected[price.ItemId] -= price.Amount;
    const std::string offerId = offer->Id;
    Game().Meta.MenuAnalytics.LogShopItemClick(offerId);
    EXPECT_TRUE(Game().Meta.Purchases.Buy(offer->Loot, offer->PriceGroup, 1)) << offerId;
    EXPECT_EQ(Wallet(), expected);
    Restart();
  }
  // A card levelled up: its copies and its price are spent once.
  {
    const TowerSettingsEntity& settings = GameData.Settings.TowerSettings;
    PrivateOnlineContext& account = Game().Data.Account;
    const TowerModel* card = nullptr;
    for (const TowerModel& owned : account.Towers) {
      if (!card && CanLevelUp(settings, Game().Data.Wallets, player, &owned)) card = &owned;
    }
    ASSERT_NE(card, nullptr) << "no card can be levelled; soft " << Amount("item.soft");
    const std::string towerId = card->Entity->Id;
    const int level = card->Level;
    Holdings expected = Wallet();
    for (const Price& price : GetLevelUpPrice(settings, *card)->Prices.Value())
      expected[price.ItemId] -= price.Amount;
    Game().Meta.CardUpgrades.Upgrade(towerId);
    EXPECT_EQ(account.FindCard(towerId)->Level, level + 1);
    EXPECT_EQ(Wallet(), expected);
    Restart();
    EXPECT_EQ(Game().Data.Account.FindCard(towerId)->Level, level + 1);
  }

  // The deck edited: a card of the collection that is not in the deck takes slot 2.
  std::string changedTower;
  {
    PrivateOnlineContext& account = Game().Data.Account;
    const std::vector<std::string> deck = account.SelectedTowerSet().TowerIds();
    const TowerEntity* outside = nullptr;
    for (const TowerModel& owned : account.Towers) {
      if (!outside && std::ranges::count(deck, owned.Entity->Id) == 0) outside = owned.Entity;
    }
    ASSERT_NE(outside, nullptr) << "the collection holds no card outside the deck";
    Game().Meta.DeckTowers.SelectToCache(*outside);
    Game().Meta.DeckTowers.SetToCurrentTowerSet(2);
    std::vector<std::string> edited = deck;
    edited[2] = outside->Id;
    EXPECT_EQ(account.SelectedTowerSet().TowerIds(), edited);
    Restart();
    EXPECT_EQ(Game().Data.Account.SelectedTowerSet().TowerIds(), edited);
    changedTower = outside->Id;
    Game().Meta.DeckTowers.SelectToCache(*outside);  // moved on: a second change, told no more
    Game().Meta.DeckTowers.SetToCurrentTowerSet(3);
    std::swap(edited[2], edited[3]);
    EXPECT_EQ(Game().Data.Account.SelectedTowerSet().TowerIds(), edited);
    Restart();
  }

  // A co-op battle against the bot spends a ticket; its quests and the pass move on.
  const int tickets = Amount("item.ticket");
  PlayBattle(BattleType::ClassicCoop, /*isWon=*/true);
  EXPECT_EQ(Amount("item.ticket"), tickets - 1);
  Restart();
  EXPECT_EQ(Amount("item.ticket"), tickets - 1);
  TakeRewards();
  Restart();

  // Quests: the completed ones are taken once, then one is rerolled, once a day.
  {
    int taken = 0;  // the client, and its account, is a new one after each restart
    for (const QuestModel& quest : std::vector<QuestModel>(Game().Data.Account.Quests)) {
      if (TryGet(Game().Data.Account.CompletedQuests, quest.Entity->Id) == 0) continue;
      const Holdings before = Wallet();
      TakeQuestRewardCommandData take;
      take.QuestId = quest.Entity->Id;
      Game().Net.Invoker.Invoke(take);
      ++taken;
      Restart();
      EXPECT_NE(Wallet(), before) << quest.Entity->Id << " paid nothing";
      const Holdings paid = Wallet();
      LogCapture refused;
      Game().Net.Invoker.Invoke(take);
      EXPECT_EQ(Wallet(), paid) << quest.Entity->Id << " paid twice";
    }
    EXPECT_GT(taken, 0) << "two won battles completed no quest";
    const std::vector<std::string> before = QuestIds();
    RerollQuestCommandData reroll;
    reroll.QuestId = before.back();
    Game().Net.Invoker.Invoke(reroll);
    const std::vector<std::string> after = QuestIds();
    EXPECT_NE(after, before);
    Restart();
    EXPECT_EQ(QuestIds(), after);
    reroll.QuestId = after.front();
    LogCapture refused;
    Game().Net.Invoker.Invoke(reroll);  // one a day
    EXPECT_EQ(QuestIds(), after);
  }

  // The battle pass: each reached step's tracks claimed once, across a restart.
  {
    const auto& steps = GameData.Settings.BattlePassSettings.BattlePassRewards;
    ASSERT_FALSE(steps.empty());
    ASSERT_TRUE(Game().Meta.BattlePass.CheckAchieved(steps[0]))
        << "exp " << Game().Data.Profile.MaxReachedExp;
    const int queued = Count(Game().Data.Account.CallbackContext.ReceivedLoots);
    Game().Meta.BattlePassClicks.OnClickBattlePass(steps[0], false);
    EXPECT_EQ(Count(Game().Data.Account.CallbackContext.ReceivedLoots), queued + 1);
    Restart();
    const Holdings held = Wallet();
    Game().Meta.BattlePassClicks.OnClickBattlePass(steps[0], false);
    EXPECT_EQ(Wallet(), held);
  }

  // The next day: the tickets are back, and the shop and the quests have turned over.
  {
    const std::vector<std::int64_t> expiries = ShopExpiries();
    const std::vector<std::string> quests = QuestIds();
    Restart();
    Skip(DayMs);
    EXPECT_EQ(Amount("item.ticket"), tickets);
    const std::vector<std::int64_t> next = ShopExpiries();
    ASSERT_EQ(next.size(), expiries.size());
    for (std::size_t i = 0; i < next.size(); ++i)
      EXPECT_GT(next[i], expiries[i]) << "section " << i;
    EXPECT_NE(QuestIds(), quests);
    EXPECT_FALSE(Game().Data.Account.Quests.back().Rerolled);
    Restart();
  }

  // What the analytics back ends heard of it all.
  EXPECT_THAT(Events(), IsSupersetOf({"Battle.Start", "Battle.Finish", "Shop.ShopItemClick",
                                      "Shop.FirstShopItemClick", "Inapp.PurchaseStart",
                                      "Inapp.PurchaseComplete", "Ad.Start", "Ad.Complete",
                                      "Quest.Reward.Claim", "Quest.Reroll", "Tutorial.Start",
                                      "Tutorial.Finish", "Tutorial.Menu.Start",
                                      "Tutorial.Menu.Finish", "Deck.FirstChangeTowerSetClick"}));
  EXPECT_THAT(Events(/*appsFlyer=*/true), IsSupersetOf({"progress", "rv_finish", "timer"}));
  EXPECT_EQ(std::ranges::count(Events(), "Shop.FirstShopItemClick"), 1);
  std::vector<Json> deckChanges;
  for (Json& line : Calls(ServicePaths(Folder.Path / "state").Amplitude, "event")) {
    if (line["name"] == "Deck.FirstChangeTowerSetClick") deckChanges.push_back(std::move(line));
  }
  ASSERT_EQ(deckChanges.size(), 1U);
  EXPECT_EQ(deckChanges[0]["properties"], Json({{"TowerId", changedTower}, {"TowerPos", "2"}}));
  EXPECT_EQ(std::ranges::count(Events(), "Battle.Start"), 3);  // the tutorial's battle, then two
}

}  // namespace
}  // namespace quarn
