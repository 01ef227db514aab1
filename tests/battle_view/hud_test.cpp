#include <gmock/gmock.h>

#include "battle_view/hud/battle_notice_presenter.h"
#include "battle_view/hud/power_up_views.h"
#include "commands/economy/wallet_records.h"
#include "commands/match/match_records.h"
#include "commands/towers/tower_records.h"
#include "commands/waves/wave_rules.h"
#include "hud_scene.h"
#include "ui/dialogs/loading_view.h"
#include "ui/dialogs/popup_layer_views.h"
#include "ui/wallet/header_views.h"

namespace quarn {
namespace {

TEST(Hud, TheBuildButtonSpendsTheEmbersOnATowerAndGreysWhenTheNextCantBePaid) {
  HudScene battle;
  ButtonView* build = battle.Button("hud.build.button");
  auto* cost = battle.First<BuildTowerCostView>();
  // The embers in hand, beside the lives: without them the player can't tell why the button greys.
  auto* embers = qobject_cast<MoneyView*>(battle.Find("hud.own.embers"));
  ASSERT_TRUE(build && cost && embers);
  EXPECT_EQ(cost->Cost(), QString::number(battle.Own().NextTowerSpawnCost));
  ASSERT_TRUE(build->Interactable());

  const int coins = battle.Coins(battle.Own());
  EXPECT_GT(coins, 0);
  EXPECT_EQ(embers->ShownAmount(), coins);
  const int price = battle.Own().NextTowerSpawnCost;
  battle.Press(*build);
  EXPECT_EQ(battle.Own().SpawnedTowers.size(), 1);
  EXPECT_EQ(battle.Coins(battle.Own()), coins - price);
  EXPECT_EQ(embers->ShownAmount(), coins - price);
  EXPECT_EQ(cost->Cost(), QString::number(battle.Own().NextTowerSpawnCost));
  EXPECT_NE(cost->Cost(), QString::number(price));

  // Poorer than the next tower: the first wallet sync greys the button, and a click builds nothing.
  battle.Coins(battle.Own()) = 0;
  battle.Game().Commands.Sync.Sync(SyncFlag::Wallet);
  EXPECT_FALSE(build->Interactable());
  EXPECT_EQ(embers->ShownAmount(), 0);
  battle.Press(*build);
  EXPECT_EQ(battle.Own().SpawnedTowers.size(), 1);
}

TEST(Hud, InTheTutorialsBattleTheBuildButtonTakesPressesOnlyWhileTheTutorialAllowsABuild) {
  HudScene battle({.Type = BattleType::Tutorial});
  ButtonView* build = battle.Button("hud.build.button");
  ASSERT_TRUE(build);
  battle.Coins(battle.Own()) = 1000;
  battle.Game().Commands.Sync.Sync(SyncFlag::Wallet);
  EXPECT_FALSE(build->Interactable());  // money enough, but no build allowed yet
  battle.Press(*build);
  EXPECT_TRUE(battle.Own().SpawnedTowers.empty());

  battle.Game().Meta.TutorialBuilds.SetEnableToBuild(1);
  EXPECT_TRUE(build->Interactable());
  battle.Press(*build);
  EXPECT_EQ(battle.Own().SpawnedTowers.size(), 1);
  // The allowance used up, it greys at once.
  EXPECT_FALSE(build->Interactable());
  battle.Press(*build);
  EXPECT_EQ(battle.Own().SpawnedTowers.size(), 1);
}

TEST(Hud, ShowsBothSidesLivesNamesCountdownWaveAndADotForEachLivingMob) {
  HudScene battle({.IsLive = true});
  ASSERT_TRUE(battle.Scene.PlayUntil(
      [&] { return !battle.Enemy().SpawnedMobs.empty() && !battle.Own().SpawnedMobs.empty(); },
      30000));
  battle.Scene.Play(500);
  const SpawnedMobRpcService& mobs = battle.Game().Commands.Mobs;
  const ITimeProvider& time = battle.Game().Data.Time;
  for (const bool isEnemy : {false, true}) {
    BattleContext& board = isEnemy ? battle.Enemy() : battle.Own();
    const int alive = Count(mobs.GetAliveMobs(board, time.GetBattleTime(board)));
    EXPECT_GT(alive, 0);
    for (MobCounterView* dots : battle.All<MobCounterView>()) {
      if (dots->IsEnemy() == isEnemy) {
        EXPECT_EQ(dots->Count(), alive) << isEnemy;
      }
    }
    for (PlayerHealthPanelView* lives : battle.All<PlayerHealthPanelView>()) {
      if (lives->IsEnemy() == isEnemy) {
        EXPECT_EQ(lives->Health(), board.LifeCount) << isEnemy;
      }
    }
    for (PlayerInfoView* name : battle.All<PlayerInfoView>()) {
      if (name->IsEnemy() == isEnemy) {
        EXPECT_EQ(name->Nickname().toStdString(), board.PlayerInfo.Nickname.Value()) << isEnemy;
      }
    }
  }
  EXPECT_EQ(battle.All<MobCounterView>().size(), 2);
  EXPECT_EQ(battle.All<PlayerHealthPanelView>().size(), 2);
  auto* timer = battle.First<BattleTimerView>();
  ASSERT_TRUE(timer);
  EXPECT_THAT(timer->BattleTime().toStdString(), testing::MatchesRegex("[0-9][0-9]:[0-5][0-9]"));
  // Once a second while the battle runs.
  const QString before = timer->BattleTime();
  battle.Scene.Play(1100);
  EXPECT_NE(timer->BattleTime(), before);
  auto* wave = battle.First<CurrentWaveView>();
  ASSERT_TRUE(wave);
  EXPECT_THAT(wave->Wave().toStdString(), testing::StartsWith("Wave "));
}

TEST(Hud, InTheTutorialsBattleNoCountdownRunsAndTheWaveNumberCountsTheScriptsWaves) {
  HudScene battle({.Type = BattleType::Tutorial, .IsLive = true});
  auto* timer = battle.First<BattleTimerView>();
  auto* wave = battle.First<CurrentWaveView>();
  auto* boss = battle.First<CurrentBossView>();
  ASSERT_TRUE(timer && wave && boss);
  const auto waveIs = [&](int number) {
    return battle.Text("battlemenu.wave").replace("{0}", QString::number(number));
  };
  // Long past the time the segments' waves would have come: nothing has, and nothing says so.
  battle.Scene.Play(60'000);
  EXPECT_TRUE(battle.Own().SpawnedMobs.empty());
  EXPECT_EQ(timer->BattleTime(), QString());
  EXPECT_FALSE(timer->isVisible());
  EXPECT_EQ(wave->Wave(), waveIs(0));
  EXPECT_EQ(boss->Icon(), QString());  // no boss ever comes

  SpawnMobsTutorialSystem& script = battle.Game().Meta.TutorialMobs;
  const std::string& mob = battle.Game().Data.GameData.Settings.TutorialSettings.BaseMobId;
  script.SpawnMobs(mob, 1);
  battle.Scene.Play(500);
  EXPECT_EQ(wave->Wave(), waveIs(1));
  script.SpawnMobs(mob, 5);  // five mobs, one wave
  battle.Scene.Play(5000);
  EXPECT_EQ(wave->Wave(), waveIs(2));
  EXPECT_EQ(timer->BattleTime(), QString());

  // A battle of the segments after it counts and counts down as ever.
  battle.Game().Battle.Lifecycle.Leave.LeaveBattle();
  ASSERT_TRUE(
      battle.Scene.PlayUntil([&] { return battle.Match().Is(BattleStatus::Finished); }, 2000));
  battle.Game().Battle.Lifecycle.Close.CloseBattle();
  battle.Scene.Play(500);
  battle.Join({.IsLive = true});
  battle.Scene.Play(500);
  timer = battle.First<BattleTimerView>();  // the new battle's screen
  ASSERT_TRUE(timer);
  EXPECT_THAT(timer->BattleTime().toStdString(), testing::MatchesRegex("[0-9][0-9]:[0-5][0-9]"));
  EXPECT_TRUE(timer->isVisible());
}

// While a stretch's boss is awaited its clock stands at 00:00 and the rules count on; when the
// next stretch begins, their count falls back. The number on screen holds and then climbs.
TEST(Hud, TheWaveNumberNeverRunsBackWhenTheNextStretchBegins) {
  HudScene battle({.Type = BattleType::ClassicCoop});
  auto* wave = battle.First<CurrentWaveView>();
  ASSERT_TRUE(wave);
  const WavesSettingsEntity& waves = battle.Game().Data.Settings.WavesSettings;
  const WaveSegmentEntity& first = waves.CoopWaveSegments.at(0);
  int firstWaves = 0;
  for (const WaveSegmentMobEntity& row : first.WaveSegmentMobEntities) firstWaves += row.WaveCount;
  const auto waveIs = [&](int number) {
    return battle.Text("battlemenu.wave").replace("{0}", QString::number(number));
  };
  const auto redraw = [&] {  // the number is drawn anew at each record that completes
    battle.Game().Net.Invoker.Invoke(
        GiveInGameItemCommandData{{.ItemId = "item.soft", .Amount = 1}});
    battle.Scene.Play(100);
  };

  // Long past the stretch's end (this scene's stretches last a day and more: the waves send
  // nobody, and the rules' count moves on only a whole wave at a time)
  battle.Own().StartWaveSegmentTime = battle.Now() - first.Duration * 1000 * 2;
  redraw();
  const int counted = GetCurrentWave(waves, battle.Match(), battle.Own(), battle.Now());
  ASSERT_GT(counted, firstWaves) << "the rules count on past the stretch";
  EXPECT_EQ(wave->Wave(), waveIs(firstWaves));

  // The next stretch begins: the rules' count drops back to the waves before it.
  battle.Game().Net.Invoker.Invoke(ChangeWaveLevelCommandData{
      .Level = 1, .NextBoss = battle.Game().Data.GameData.Mobs.begin()->Id});
  battle.Scene.Play(100);
  ASSERT_EQ(battle.Match().CurrentWaveSegment, 1);
  ASSERT_LT(GetCurrentWave(waves, battle.Match(), battle.Own(), battle.Now()), counted);
  EXPECT_EQ(wave->Wave(), waveIs(firstWaves));
  const WaveSegmentEntity& second = waves.CoopWaveSegments.at(1);
  battle.Own().StartWaveSegmentTime = battle.Now() - second.Duration * 1000 / 2;  // well into it
  redraw();
  EXPECT_GT(wave->Wave().mid(wave->Wave().lastIndexOf(' ')).toInt(), firstWaves);
}

// A crowd of more mobs than dots: a shorter row of dots, and the number after it, inside the
// counter's width.
TEST(Hud, ACrowdsNumberStandsAfterItsDotsWithinTheCounter) {
  HudScene battle;
  for (MobCounterView* counter : battle.All<MobCounterView>()) {
    for (const int count : {3, 14, 25, 140}) {
      counter->SetCount(count);
      (void)battle.Scene.Grab();  // laid out, before the counters look at the board again
      qreal dotsEnd = 0;
      int dots = 0;
      WalkItems(*counter, [&](QQuickItem& item) {
        if (item.objectName() != "mobDot" || !item.isVisible()) return;
        ++dots;
        dotsEnd = std::max(dotsEnd, item.mapToItem(counter, QPointF(item.width(), 0)).x());
      });
      QQuickItem* number = FindItem(*counter, "mobNumber");
      ASSERT_TRUE(number);
      EXPECT_EQ(number->isVisible(), count > counter->property("maxDots").toInt()) << count;
      if (!number->isVisible()) {
        EXPECT_EQ(dots, count);
        continue;
      }
      EXPECT_GT(dots, 0) << count;
      EXPECT_LE(dotsEnd, number->x()) << count;
      EXPECT_LE(number->x() + number->width(), counter->width()) << count;
    }
  }
}

// A battle between two devices whose link fails for good goes on against the bot, and says so:
// on the device whose record the room refused, which gives its seat up, and on the other, which
// sees it leave without a word.
TEST(Hud, ALinkThatFailsForGoodIsToldAsTheBotTakesOver) {
  const struct {
    BattleType Type;
    bool RefusedHere;
    const char* TextKey;
  } cases[] = {{BattleType::ClassicPvp, true, "battle.notice.link_lost.pvp"},
               {BattleType::ClassicPvp, false, "battle.notice.link_lost.pvp"},
               {BattleType::ClassicCoop, false, "battle.notice.link_lost.coop"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.TextKey + std::string(c.RefusedHere ? ", refused here" : ", partner's"));
    HudScene battle({.Type = c.Type});
    auto* notice = battle.First<BattleNoticeView>();
    ASSERT_TRUE(notice);
    battle.Scene.Play(BattleNoticePresenter::ComingMs + 500);  // past the start's notice
    ASSERT_TRUE(notice->Title().isEmpty());

    battle.Match().Offline = false;  // as between two devices in a room
    battle.Game().Commands.Connection.ConnectionStatus = RoomConnectionStatus::Joined;
    IRoomMatchmakingCallbacks& rooms = battle.Game().Net.Rooms;
    if (c.RefusedHere) {
      rooms.OnLeaveBattle();
    } else {
      rooms.OnEnemyLeaveBattle();
    }
    ASSERT_TRUE(battle.Match().Offline);
    battle.Scene.Play(300);
    EXPECT_EQ(notice->Title(), battle.Text("battle.notice.link_lost.title"));
    EXPECT_EQ(notice->Text(), battle.Text(c.TextKey));
    QQuickItem* banner = battle.Find("hud.notice.banner");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->isVisible());

    battle.Scene.Play(BattleNoticePresenter::LinkLostMs);
    EXPECT_TRUE(notice->Title().isEmpty());
    battle.Scene.Play(500);
    EXPECT_FALSE(banner->isVisible());
  }
}

TEST(Hud, TheDotsOfABattleAreGoneInTheNext) {
  HudScene battle({.IsLive = true});
  ASSERT_TRUE(battle.Scene.PlayUntil([&] { return !battle.Enemy().SpawnedMobs.empty(); }, 30000));
  battle.Scene.Play(500);
  ASSERT_GT(battle.First<MobCounterView>()->Count(), 0);
  battle.Game().Battle.Lifecycle.Leave.LeaveBattle();
  ASSERT_TRUE(
      battle.Scene.PlayUntil([&] { return battle.Match().Is(BattleStatus::Finished); }, 2000));
  battle.Game().Battle.Lifecycle.Close.CloseBattle();
  battle.Scene.Play(500);
  battle.Join();
  // Only the new battle's living mobs, if its first have come already.
  const SpawnedMobRpcService& mobs = battle.Game().Commands.Mobs;
  const ITimeProvider& time = battle.Game().Data.Time;
  for (MobCounterView* dots : battle.All<MobCounterView>()) {
    const BattleContext& board = dots->IsEnemy() ? battle.Enemy() : battle.Own();
    EXPECT_EQ(dots->Count(), Count(mobs.GetAliveMobs(board, time.GetBattleTime(board))));
    EXPECT_LE(dots->Count(), Count(board.SpawnedMobs));
  }
}

TEST(Hud, ThePowerUpBarWaitsForATowerThenPowersUpTheKindPressed) {
  HudScene battle;
  battle.Coins(battle.Own()) = 1000;
  battle.Game().Commands.Sync.Sync(SyncFlag::Battle | SyncFlag::Wallet);
  const std::vector<TowerPowerUpElementView*> cards = battle.All<TowerPowerUpElementView>();
  ASSERT_EQ(cards.size(), 5);
  ButtonView* first = battle.Button("hud.powerup.0");
  ASSERT_TRUE(first);
  // No tower stands yet: locked, money or not.
  EXPECT_FALSE(first->Interactable());
  EXPECT_FALSE(cards[0]->Available());
  EXPECT_EQ(cards[0]->Level(), "LV 1");
  EXPECT_EQ(cards[0]->Price(), "80");
  const std::string towerId = battle.Own().SelectedTowerSet.Towers[0]->Id;
  EXPECT_EQ(cards[0]->TowerId().toStdString(), towerId);
  battle.Press(*first);
  EXPECT_TRUE(battle.Own().PowerUpLevels.empty());

  battle.Press(*battle.Button("hud.build.button"));
  ASSERT_EQ(battle.Own().SpawnedTowers.size(), 1);
  EXPECT_TRUE(first->Interactable());
  EXPECT_TRUE(cards[0]->Available());
  const int coins = battle.Coins(battle.Own());
  battle.Press(*first);
  EXPECT_EQ(battle.Own().PowerUpLevels[towerId], 1);
  EXPECT_EQ(battle.Coins(battle.Own()), coins - 80);
  EXPECT_EQ(cards[0]->Level(), "LV 2");
  EXPECT_EQ(cards[0]->Price(), "160");
  EXPECT_EQ(cards[1]->Level(), "LV 1");

  // At the top: "Max.", and locked whatever the purse holds.
  battle.Own().PowerUpLevels[towerId] = 4;
  battle.Game().Commands.Received.Stream.OnNext(PowerUpTowerCommandData{.TowerId = towerId});
  battle.Game().Commands.Sync.Sync(SyncFlag::Battle | SyncFlag::Wallet);
  EXPECT_EQ(cards[0]->Level(), "LV 5");
  EXPECT_EQ(cards[0]->Price(), "Max.");
  EXPECT_FALSE(first->Interactable());
}

TEST(Hud, InTheTutorialsBattleOnlyTheKindsItLetsBePoweredUpLookPressable) {
  HudScene battle({.Type = BattleType::Tutorial});
  BattleContext& own = battle.Own();
  const auto& deck = own.SelectedTowerSet.Towers;
  battle.Coins(own) = 1000;
  battle.Game().Battle.TowerSpawner.SpawnTower(deck[1]->Id, false);
  battle.Game().Commands.Sync.Sync(SyncFlag::Battle | SyncFlag::Wallet);
  battle.Scene.Play(50);
  const std::vector<TowerPowerUpElementView*> cards = battle.All<TowerPowerUpElementView>();
  ASSERT_EQ(cards.size(), 5);
  const auto pressable = [&](std::size_t i) {
    const ButtonView* button = battle.Button(("hud.powerup." + std::to_string(i)).c_str());
    // A card that looks available can be pressed, and the other way round.
    EXPECT_EQ(cards[i]->Available(), button && button->Interactable()) << i;
    EXPECT_DOUBLE_EQ(cards[i]->opacity(), cards[i]->Available() ? 1 : 0.45) << i;
    return cards[i]->Available();
  };
  PowerUpTowerTutorialService& gate = battle.Game().Battle.PowerUpTutorial;
  std::size_t poweredUp = 0;
  for (const bool open : {false, true, false}) {
    gate.SetPowerUpEnabled(open);
    battle.Scene.Play(50);
    // Money and a tower are there; only the tutorial's leave counts, and only for the kind it
    // has on the board.
    for (std::size_t i = 0; i < cards.size(); ++i)
      EXPECT_EQ(pressable(i), open && deck[i] == deck[1]) << i << " open " << open;
    battle.Press(*battle.Button("hud.powerup.0"));
    if (open) battle.Press(*battle.Button("hud.powerup.1"));
    if (open) ++poweredUp;
    EXPECT_EQ(own.PowerUpLevels.size(), poweredUp) << open;
  }
  EXPECT_EQ(own.PowerUpLevels[deck[1]->Id], 1);
  EXPECT_FALSE(own.PowerUpLevels.contains(deck[0]->Id));
}

TEST(Hud, APeersDeckOfAnyLengthDrawsTheCardsItFillsAndHidesTheRest) {
  HudScene battle;
  const std::vector<const TowerEntity*> deck = battle.Enemy().SelectedTowerSet.Towers;
  const auto shownCards = [&] {
    int shown = 0;
    for (auto* card : battle.All<TowersEnemyPowerUpElementView>()) shown += card->isVisible();
    return shown;
  };
  EXPECT_EQ(shownCards(), 5);
  struct Case {
    std::size_t Size;
    int Shown;
  };
  for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{40, 5}}) {
    auto& towers = battle.Enemy().SelectedTowerSet.Towers;
    towers.clear();
    for (std::size_t i = 0; i < c.Size; ++i) towers.push_back(deck[i % deck.size()]);
    battle.Game().Commands.Received.Stream.OnNext(StartBattleCommandData{});
    EXPECT_EQ(shownCards(), c.Shown) << c.Size;
  }
}

TEST(Hud, AReconnectStillsTheCountdownUnderADialogThatCantBeClosedTillTheBattleGoesOn) {
  HudScene battle;
  LoadingView& loading = *battle.Scene.Floor->Dialogs.Loading.View();
  auto* timer = battle.First<BattleTimerView>();
  ASSERT_TRUE(timer);
  EXPECT_FALSE(loading.IsOpen());
  battle.Game().Net.Invoker.Invoke(ForPlayer(
      battle.Enemy().PlayerId, PauseBattleCommandData{.Time = battle.Game().Data.Time.GetTime()}));
  ASSERT_TRUE(battle.Match().Is(BattleStatus::Reconnect));
  battle.Scene.Play(300);
  EXPECT_TRUE(loading.IsOpen());
  EXPECT_EQ(loading.Title(), battle.Text("mainmenu.popup.disconnect.title"));
  EXPECT_EQ(loading.Text(), battle.Text("mainmenu.popup.disconnect.description"));
  EXPECT_FALSE(loading.IsClosable());
  const QString stilled = timer->BattleTime();
  battle.Scene.Play(2500);
  EXPECT_EQ(timer->BattleTime(), stilled);
  Click(battle.Scene, loading);  // a press anywhere on it changes nothing
  battle.Scene.Play(300);
  EXPECT_TRUE(loading.IsOpen());

  battle.Game().Net.Invoker.Invoke(ForPlayer(
      battle.Enemy().PlayerId, ResumeBattleCommandData{.Time = battle.Game().Data.Time.GetTime()}));
  battle.Scene.Play(1100);
  EXPECT_FALSE(loading.IsOpen());
  EXPECT_NE(timer->BattleTime(), stilled);
}

TEST(Hud, TheLeaveButtonAsksAndOnlyTheConfirmationGivesTheBattleUp) {
  HudScene battle;
  ButtonView* leave = battle.Button("hud.leave");
  ASSERT_TRUE(leave);
  for (const bool confirm : {false, true}) {
    battle.Press(*leave);
    ASSERT_TRUE(battle.Dialog().IsShown()) << confirm;
    EXPECT_EQ(battle.Dialog().Title(), "Leave the battle?");
    ASSERT_TRUE(battle.PressInDialog(confirm ? "Leave" : "Stay")) << confirm;
    EXPECT_EQ(battle.Match().Is(BattleStatus::InBattle), !confirm);
  }
  EXPECT_TRUE(battle.Match().Is(BattleStatus::Finished));
}

TEST(Hud, BurningModeIsLitByAWatchedAdvertAndGoesOutWhenTheDuelEnds) {
  HudScene battle;
  const PrivateOnlineContext& account = battle.Game().Data.Account;
  auto* view = battle.First<BurningModeView>();
  ButtonView* offer = battle.Button("hud.burning.button");
  QQuickItem* glow = battle.Find("hud.burning.glow");
  ASSERT_TRUE(view && offer && glow);
  EXPECT_TRUE(view->isVisible());
  EXPECT_TRUE(offer->isVisible());
  EXPECT_EQ(glow->opacity(), 0);
  ASSERT_TRUE(
      battle.Scene.PlayUntil([&] { return battle.Game().Meta.Ads.IsLoaded().Value(); }, 5000));

  // Closed early, the advert gives nothing; watched to the end, it lights the bowl.
  for (const bool watch : {false, true}) {
    battle.Press(*offer);
    ASSERT_TRUE(battle.Dialog().IsShown()) << watch;
    EXPECT_EQ(battle.Dialog().Title(), battle.Text("burning.title"));
    ASSERT_TRUE(battle.PressInDialog(battle.Text("burning.accept"))) << watch;
    ASSERT_TRUE(battle.Scene.PlayUntil(
        [&] {
          return battle.Dialog().IsShown() &&
                 battle.Dialog().Title() == battle.Text("shop.standin.advert.title");
        },
        3000))
        << watch;
    battle.Scene.Play(300);
    ASSERT_TRUE(battle.PressInDialog(
        battle.Text(watch ? "shop.standin.advert.watch" : "shop.standin.advert.skip")));
    battle.Scene.Play(300);
    EXPECT_EQ(account.IsBurningModeActivated, watch);
    EXPECT_EQ(view->IsBurningModeActive(), watch);
    EXPECT_EQ(offer->isVisible(), !watch);
    EXPECT_EQ(glow->opacity(), watch ? 1 : 0);
  }
  // The glow says so in words too, though it was out when the HUD was made.
  QStringList said;
  WalkItems(*glow, [&](QQuickItem& item) { said << item.property("gameText").toString(); });
  EXPECT_TRUE(said.contains(battle.Text("battle.hud.burning.on"))) << said.join("|").toStdString();

  // A duel that ends, not with a friend, puts it out.
  battle.Press(*battle.Button("hud.leave"));
  ASSERT_TRUE(battle.PressInDialog("Leave"));
  ASSERT_TRUE(battle.Scene.PlayUntil([&] { return !account.IsBurningModeActivated; }, 3000));
  ASSERT_TRUE(battle.Hud().Root);
  EXPECT_FALSE(view->IsBurningModeActive());
  EXPECT_TRUE(offer->isVisible());
  EXPECT_EQ(glow->opacity(), 0);
}

TEST(Hud, TheTutorialsBattleOffersNoBurningMode) {
  HudScene battle({.Type = BattleType::Tutorial});
  auto* view = battle.First<BurningModeView>();
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->isVisible());
}

}  // namespace
}  // namespace quarn
