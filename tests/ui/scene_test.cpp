/*
 * Runs the client as a whole scene moved on by hand and checks what the player meets: splash, main
 * menu, tabs, pages built ahead, stacked dialogs and the notices about a damaged save. PlayUntil,
 * Play and Step let frames pass, so a view is checked only once the frames it needs have gone by.
 * The Preload fixture tries the asset loader apart from the scene's own loading, with its own task
 * tracker and updates, and borrows the engine and texts of a scene.
 */
#include <QTest>
#include <gmock/gmock.h>

#include "app/window/manual_scene.h"
#include "app/window/notice/save_notices.h"
#include "support/log_capture.h"
#include "support/menu_scene.h"
#include "support/scene_clicks.h"
#include "ui/dialogs/popup_layer_views.h"

namespace quarn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Scene, TheSplashShowsTheLoadingUntilTheGameHasLoadedThenTheMainMenuOpens) {
  LogCapture log;
  ManualScene scene(PastTheTutorials());
  SplashView* splash = scene.Floor->Menus.Splash.View();
  ASSERT_TRUE(splash);
  // Read before the test plays a frame: progress stands at zero, the menu isn't made and the
  // loading task still runs.
  EXPECT_EQ(splash->property("progress").toDouble(), 0);
  EXPECT_FALSE(scene.Floor->Menus.MainMenu.View());
  EXPECT_TRUE(scene.Game->Core.Tasks.CheckTaskInProcess(GameLoadedTask));

  ASSERT_TRUE(scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View(); }, 2000));
  EXPECT_FALSE(scene.Game->Core.Tasks.CheckTaskInProcess(GameLoadedTask));
  // The menu's view appearing doesn't by itself promise that the splash has gone, so one more
  // frame passes before looking.
  scene.Step();
  EXPECT_FALSE(scene.Floor->Menus.Splash.View());
  EXPECT_EQ(scene.Window.ScreenLayer().childItems().size(), 1);  // the splash has gone
  EXPECT_EQ(scene.Floor->Menus.MainMenu.View()->CurrentTab(), static_cast<int>(MenuType::Main));
}

TEST(Scene, ATabPressedOpensItsMenu) {
  ManualScene scene(PastTheTutorials({.Width = 1080, .Height = 1920}));
  scene.Window.Window().show();
  ASSERT_TRUE(scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View(); }, 2000));
  MainMenuPresenter& menu = scene.Floor->Menus.MainMenu;
  std::vector<MenuType> opened;
  std::vector<bool> pageShown;  // each tab's page, as its tab opens
  const Subscription listening =
      scene.Game->State.Menus.Opened().Subscribe([&](MenuType m) { opened.push_back(m); });
  // Visibility is read inside the callback, so it tells of the moment the tab opens. A page shown
  // only some frames later would be recorded as false.
  const Subscription pages = menu.TabOpened().Subscribe(
      [&](MenuType tab) { pageShown.push_back(menu.Page(tab) && menu.Page(tab)->isVisible()); });
  for (const char* tab : {"tab.shop", "tab.deck", "tab.battle"}) {
    QQuickItem* button = FindItem(*menu.View(), tab);
    ASSERT_TRUE(button) << tab;
    // The click needs a point in the window, while width and height are in the button's own
    // coordinates. For a button of 200 by 100, the point (100, 50) is mapped.
    const QPointF center = button->mapToScene({button->width() / 2, button->height() / 2});
    QTest::mouseClick(&scene.Window.Window(), Qt::LeftButton, {}, center.toPoint());
    scene.Play(200);
  }
  EXPECT_THAT(opened, ElementsAre(MenuType::Shop, MenuType::Deck, MenuType::Main));
  EXPECT_THAT(pageShown, ElementsAre(true, true, true));
  // The first shop and deck openings are counted once, however often they open afterwards.
  const LimitedActionSystem& once = scene.Game->Meta.LimitedActions;
  EXPECT_EQ(once.Count("LogFirstShopClick"), 1);
  EXPECT_EQ(once.Count("LogFirstCollectionClick"), 1);
  // The shop opens a second time here, through the menu state and not by a click, and the count
  // must stay at one. Going back to the main menu then lets the checks below find the shop page
  // hidden.
  scene.Game->State.Menus.Open(MenuType::Shop);
  scene.Game->State.Menus.Open(MenuType::Main);
  EXPECT_EQ(once.Count("LogFirstShopClick"), 1);
  EXPECT_FALSE(menu.Page(MenuType::Shop)->isVisible());
  // Battle is a menu type too, but the main menu has no page for it.
  EXPECT_FALSE(menu.Page(MenuType::Battle));
  EXPECT_EQ(scene.Floor->Menus.MainMenu.View()->CurrentTab(), static_cast<int>(MenuType::Main));
}

TEST(Scene, TheMainMenuComesFirstAndItsQuietFramesBuildTheShopAhead) {
  ManualScene scene(PastTheTutorials());
  ASSERT_TRUE(scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View(); }, 2000));
  ShopPresenters& shop = scene.Floor->Shop;
  QQuickItem* shopPage = scene.Floor->Menus.MainMenu.Page(MenuType::Shop);
  ASSERT_TRUE(shopPage);
  // The page exists as soon as the menu does, while the shop's screen and the rows of the battle
  // pass are still to be built.
  EXPECT_FALSE(shop.Screen.View());
  EXPECT_TRUE(shop.BattlePass.Rows().empty());
  for (QQuickItem* place : scene.Window.DialogLayer().childItems())
    EXPECT_TRUE(place->childItems().empty()) << "a dialog made before it was needed";

  // Nothing is opened during this stretch, so a screen found afterwards was built by the passing
  // frames alone.
  scene.Play(1000);
  ASSERT_TRUE(shop.Screen.View());
  EXPECT_EQ(shop.Screen.View()->parentItem(), shopPage);
  EXPECT_FALSE(shopPage->isVisible());  // built, not opened
  EXPECT_FALSE(shop.MainShop.Containers().empty());

  scene.Game->State.Menus.Open(MenuType::Shop);
  scene.Step();
  EXPECT_EQ(shop.Screen.View()->parentItem(), shopPage);  // the one built ahead, now shown
  EXPECT_TRUE(shopPage->isVisible());
}

TEST(Scene, DialogsMadeWhenFirstNeededStackInTheOrderTheirPresentersStarted) {
  ManualScene scene(PastTheTutorials());
  ASSERT_TRUE(scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View(); }, 2000));
  QQuickItem& layer = scene.Window.DialogLayer();
  // Climbs from a view to its ancestor directly under the dialog layer, because a view may lie
  // deeper and stacking is compared between siblings. The result is null for a null view or one
  // that isn't under the layer.
  const auto place = [&](QQuickItem* view) {
    while (view && view->parentItem() != &layer) view = view->parentItem();
    return view;
  };
  // The received loot plays over the battle pass that grants it, whichever is made first.
  QQuickItem* loot = place(scene.Floor->Loot.Received.View());
  QQuickItem* pass = place(scene.Floor->Shop.BattlePass.View());
  ASSERT_TRUE(loot && pass);
  const QList<QQuickItem*> places = layer.childItems();
  // Qt Quick paints later siblings over earlier ones when their z is equal, so the higher index
  // lies on top. The loot was asked for before the pass above, and still has to come after it.
  EXPECT_LT(places.indexOf(pass), places.indexOf(loot));
  // The shell of the data-driven dialogs speaks over every other.
  QQuickItem* shell = place(scene.Floor->Dialogs.Renderer.View());
  ASSERT_TRUE(shell);
  // Here z decides: an item with a higher z is painted over its siblings with a lower one,
  // whatever their order in the layer.
  EXPECT_GT(shell->z(), place(scene.Floor->Dialogs.Settings.View())->z());
}

TEST(Scene, TextsAreInThePlayersLanguage) {
  ManualScene scene(PastTheTutorials({.Language = SystemLanguage::Russian}));
  ASSERT_TRUE(scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View(); }, 2000));
  QQuickItem* shop = FindItem(*scene.Floor->Menus.MainMenu.View(), "tab.shop");
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->property("gameText").toString(), "Лавка");
}

/// The preload by itself, on a loop and a task tracker of its own.
class Preload : public testing::Test {
 protected:
  // Listening has to begin before the preload does, because an empty list finishes within the call
  // and its end would otherwise be missed. The callback ignores the task's name and counts
  // whatever finishes on this tracker.
  void Run(std::vector<std::string> addresses) {
    _listening = _tasks.TaskFinished().Subscribe([this](std::string_view) { ++_finished; });
    _assets.Preload(std::move(addresses), _updates);
  }

  LogCapture _log;
  ManualScene _scene;  // for its engine and texts
  TaskTrackerSystem _tasks;
  UpdateSystem _updates;
  // Members are made in the order they are declared and destroyed in reverse, so the loader has to
  // stay below the scene and the tracker it is built from.
  AssetLoader _assets{_scene.Window.Engine(), _tasks, _scene.Floor->Texts,
                      _scene.ResourcesFolder / "art"};
  int _finished = 0;
  Subscription _listening;
};

TEST_F(Preload, AnEmptyListStartsAndFinishesTheLoadingAtOnce) {
  Run({});
  EXPECT_EQ(_finished, 1);
  EXPECT_FALSE(_tasks.CheckTaskInProcess(GameLoadedTask));
}

TEST_F(Preload, EndsTheLoadingAtTheFirstFrameAndCountsATemplateOnlyOnceItHasLoaded) {
  // Neither made by the scene's start nor its preload, so both load now, on the loader thread.
  const std::string popup = "Brindlemoor/Screens/loot/ReceivedLootPopup";
  const std::string results = "Brindlemoor/BattleView/hud/BattleResultsDialog";
  Run({popup, "Prefabs/Missing", popup, results});
  EXPECT_EQ(_finished, 0);
  _updates.Advance(FixedStepMs);
  EXPECT_EQ(_finished, 1);  // whether or not they are there yet
  // In the list's order: the missing one and the second listing pass with the first.
  const auto honest = [&] {
    const float claimed = _assets.PreloadProgress();
    // Four listed addresses give steps of a quarter. The popup, the missing one and the repeat
    // pass together, 3 / 4 = 0.75, and the results dialog completes 1. A reading of 0.25 or 0.5
    // would therefore be wrong, and all three accepted values are exact as floats.
    EXPECT_TRUE(claimed == 0.0f || claimed == 0.75f || claimed == 1.0f) << claimed;
    EXPECT_EQ(claimed >= 0.75f, _assets.IsCached(popup)) << claimed;
    EXPECT_EQ(claimed == 1.0f, _assets.IsCached(results)) << claimed;
  };
  honest();

  // The loader thread needs real time, which advancing the updates alone doesn't give it, so each
  // turn waits 10 ms. After 500 turns, about five seconds, the loop gives up and the check below
  // fails instead of the test hanging.
  for (int frame = 0; frame < 500 && _assets.PreloadProgress() < 1.0f; ++frame) {
    QTest::qWait(10);
    _updates.Advance(FixedStepMs);
    honest();
  }
  EXPECT_FLOAT_EQ(_assets.PreloadProgress(), 1.0f);
  // Templates that arrive later must not finish the loading a second time.
  EXPECT_EQ(_finished, 1);
  EXPECT_THAT(_log.Infos,
              Contains("[AddressableLoadService] Nothing to preload at 'Prefabs/Missing'"));

  // ElementsAre wants the exact list, so the messages of the preload are dropped first and only
  // those of the making remain.
  _log.Infos.clear();
  std::unique_ptr<QQuickItem> item(_assets.Instantiate(results, nullptr, false));
  EXPECT_TRUE(item);
  EXPECT_THAT(_log.Infos,
              ElementsAre("[AddressableLoadService] Load from cache: '" + results + "'"));
}

TEST_F(Preload, ATemplateMadeAtOnceIsMadeWhetherOrNotItHasLoaded) {
  // The last of a battle's few, which nothing of the scene's start loads: most often still
  // loading behind the others when it is made.
  const std::string last = "Brindlemoor/BattleView/hud/HudWavePanel";
  Run({"Brindlemoor/BattleView/hud/HudEnemyStrip", "Brindlemoor/BattleView/hud/HudOwnStrip", last});
  _updates.Advance(FixedStepMs);
  std::unique_ptr<QQuickItem> item(_assets.Instantiate(last, nullptr, false));
  EXPECT_TRUE(item);
  EXPECT_TRUE(_assets.IsCached(last));
  EXPECT_THAT(_log.Errors, IsEmpty());
}

}  // namespace
}  // namespace quarn

namespace quarn {
namespace {

TEST(Scene, ThePlayerIsToldWhatBecameOfADamagedSaveAndTheOkLetsTheNoticeGo) {
  struct Case {
    LoadedSave Loaded;
    bool IsWritable;
    std::vector<std::string> Titles;
  };
  const std::filesystem::path folder = "/data";
  for (const Case& c : {
           Case{{.Outcome = SaveLoadOutcome::Loaded}, true, {}},
           Case{{.Outcome = SaveLoadOutcome::NewPlayer}, true, {}},
           Case{{.Outcome = SaveLoadOutcome::RestoredPrevious, .SetAside = {folder / "GameSave.x"}},
                true,
                {"Your save was damaged"}},
           Case{{.Outcome = SaveLoadOutcome::Unreadable},
                false,
                {"Your save was damaged", "Progress can't be saved"}},
       }) {
    ManualScene scene(PastTheTutorials({.Width = 1080, .Height = 1920}));
    scene.Window.Window().show();
    // The scene has played no frames of its own yet, so the notice is asked for before the main
    // menu is awaited and has to appear within the frames played next.
    TellOfTheSave(*scene.Floor, c.Loaded, folder, c.IsWritable);
    scene.Play(400);
    // One at a time: each waits for the one before to be let go.
    std::vector<std::string> titles;
    CustomPopupView& shell = *scene.Floor->Dialogs.Renderer.View();
    // The loop ends at the expected number of notices or when none is up. Too few leave the list
    // short, and one too many leaves the shell shown, so either way a check below fails. With no
    // expected titles the body never runs, and the last check alone proves that nothing is said.
    for (std::size_t i = 0; i < c.Titles.size() && shell.IsShown(); ++i) {
      titles.push_back(shell.Title().toStdString());
      auto* ok = FindFirst<PopupButtonView>(shell);
      ASSERT_TRUE(ok);
      Click(scene, *ok);
      scene.Play(400);
    }
    EXPECT_EQ(titles, c.Titles);
    EXPECT_FALSE(shell.IsShown());
  }
}

}  // namespace
}  // namespace quarn
