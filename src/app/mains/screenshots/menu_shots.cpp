/*
 * Photographs the menus in a fixed order and puts every picture into the one album it is handed,
 * under names that begin with the language and shape prefix. PhotographMenus first runs
 * PhotographFirstRun, whose scene is local and gone when it returns, then builds a second scene
 * that the splash, tabs, notices, dialogs, towers and decks share. Each step therefore starts from
 * what the one before left open or changed in that scene, and a step moved or dropped can alter
 * later pictures.
 */
#include <fmt/core.h>

#include "app/mains/screenshots/album.h"
#include "app/window/notice/notice.h"
#include "app/window/notice/refusals.h"
#include "app/window/notice/save_notices.h"
#include "commands/economy/wallet_records.h"
#include "ui/dialogs/popup_factory.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;

/// The menus' own pictures: the first start's questions, the header with money flying in, the
/// rating request, the reset, and the developers' panel.
void PhotographFirstRun(Album& album, const Shape& shape, const Language& language,
                        const std::string& prefix) {
  ManualScene scene({.Width = shape.Width,
                     .Height = shape.Height,
                     .Language = language.Value,
                     .EditSetup =
                         [](ClientSetup& setup) {
                           setup.Dev.SkipBattleTutorial = true;
                           setup.Dev.SkipMenuTutorial = true;
                           setup.Dev.Helpers = true;
                         },
                     .EditPlayer = [](Client& game) { game.Data.Account.Wins = 3; }});
  // Waits for the main menu's view, but for no longer than 5000. A scene that never gets there
  // gives up this chapter's pictures instead of photographing a half-started game.
  if (!scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000)) {
    fmt::print(stderr, "The main menu never opened\n");
    return;
  }
  PopupSystem& popups = scene.Floor->Dialogs.Popups;
  // No call here opens the consent, nickname and rating popups: the game brings them up itself,
  // and each Hide makes way for the next. The picture names match only as long as the game keeps
  // this order.
  album.Take(scene, prefix + "first-consent");
  popups.Hide();
  album.Take(scene, prefix + "first-nickname");
  popups.Hide();
  album.Take(scene, prefix + "rate-us");
  popups.Hide();
  scene.Floor->Menus.ResetProgress.ShowResetProgressPopup();
  album.Take(scene, prefix + "reset-progress");
  popups.Hide();
  scene.Play(600);
  GiveInGameItemCommandData give;
  give.ItemId = "item.soft";
  give.Amount = 250;
  // One gift serves both pictures below: the short 300 catches the coins on their way to the
  // header, and the further 2000 gives them time to arrive before the panel's picture.
  scene.Game->Net.Invoker.Invoke(give);
  album.Take(scene, prefix + "header-coins-flying", 300);
  album.Take(scene, prefix + "header-dev-panel", 2000);
}

}  // namespace

/// The ways into a battle, the search, the settings and what opens from them.
void PhotographDialogs(Album& album, ManualScene& scene, const std::string& prefix) {
  DialogPresenters& dialogs = scene.Floor->Dialogs;
  scene.Game->State.Menus.Open(MenuType::Main);
  scene.Play(400);
  QQuickItem* page = dialogs.BattlePage.View();
  if (!page) {
    fmt::print(stderr, "The battle tab has no page\n");
    return;
  }
  // Copied before the first dialog opens, so the list holds only what lies in the layer anyway.
  // Each CloseDialogs below is handed this same list; taken later, it would count an open dialog
  // among the items to keep.
  const QList<QQuickItem*> kept = scene.Window.DialogLayer().childItems();
  Press(scene, FindItem(*page, "start.pvp"));
  album.Take(scene, prefix + "dialog-duel");
  // Each press acts on the dialog that the press before brought up, so the duel, friend and code
  // pictures form a chain and can't be reordered.
  Press(scene, DialogButton(scene, 0));
  album.Take(scene, prefix + "dialog-with-friend");
  Press(scene, DialogButton(scene, 0));
  album.Take(scene, prefix + "dialog-code");
  CloseDialogs(scene, kept);
  Press(scene, FindItem(*page, "start.coop"));
  album.Take(scene, prefix + "dialog-coop");
  CloseDialogs(scene, kept);

  const auto room = [&] {
    // Written before the popup is shown, so that a last room is already on record when it opens.
    scene.Preferences.Set("Last_Room", "4711_ClassicCoop_1");
    dialogs.CreateRoom.ShowPopup();
  };
  ShowAndTake(album, scene, prefix + "dialog-create-room", room);
  dialogs.CreateRoom.View()->HidePopup(true);
  const LocalizationManager& texts = scene.Floor->Texts;
  ShowAndTake(album, scene, prefix + "dialog-search", [&] {
    dialogs.Loading.ShowPopup(texts.Get("battle.popup.matchmaking.title"),
                              texts.Get("battle.popup.matchmaking.description"),
                              texts.Get("common.cancel"), true, {});
  });
  dialogs.Loading.HidePopup();

  Press(scene, FindItem(*page, "settings"));
  album.Take(scene, prefix + "dialog-settings");
  Press(scene, dialogs.Settings.View()->HelpButton());
  album.Take(scene, prefix + "dialog-help");
  CloseDialogs(scene, kept);
  Press(scene, dialogs.Settings.View()->OurGamesButton());
  album.Take(scene, prefix + "dialog-our-games");
  Press(scene, dialogs.OurGames.View()->LanternFoxButton());
  album.Take(scene, prefix + "dialog-lantern-fox");
  CloseDialogs(scene, kept);
  // Both were opened by presses on the page before, and the code still reaches their views after
  // CloseDialogs. They are hidden through those views, the one opened last going first.
  dialogs.OurGames.View()->HidePopup(true);
  dialogs.Settings.View()->HidePopup(true);

  ShowAndTake(album, scene, prefix + "dialog-rate", [&] {
    // The stars and the input field, as other flows use them
    auto buttons = CreateButtonsLayer();
    // The button layer is filled before the popup is put together, because it is moved into the
    // popup below and can take no more buttons after that.
    buttons->Add(CreateAutoCloseButton(texts.Get("common.cancel"), PopupButtonType::Negative, {}))
        .Add(CreateAutoCloseButton(texts.Get("common.ok"), PopupButtonType::Positive, {}));
    // Built by hand, with no presenter behind it. The title and description are borrowed from the
    // disconnect dialog, so the words in this picture don't speak of rating.
    PopupConfigPtr rate = CreatePopup(texts.Get("mainmenu.popup.disconnect.title"), true);
    rate->Add(CreateTextLayer(texts.Get("mainmenu.popup.disconnect.description")))
        .Add(CreateStarsPopupLayer({}))
        .Add(std::move(buttons));
    dialogs.Popups.Show(rate, false);
  });
}

/// The splash, the three tabs, the notices, the dialogs, the towers and the decks, on one scene.
void PhotographMenus(Album& album, const Language& language, const Shape& shape) {
  const std::string prefix = Prefix(language, shape);
  // First, and on its own scene: one scene's animation clock at a time.
  PhotographFirstRun(album, shape, language, prefix);
  ManualScene scene(PastTheTutorials(language, shape));
  // Held loading, for the splash to be seen as the player sees it while the game loads.
  TaskTrackerSystem& tasks = scene.Game->Core.Tasks;
  // Started before the splash picture and finished right after it. The finish has to come before
  // the wait below, which would otherwise wait for the menu of a game still held loading.
  tasks.StartTask(GameLoadedTask);
  album.Take(scene, prefix + "splash");
  tasks.FinishTask(GameLoadedTask);
  if (!scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000)) {
    fmt::print(stderr, "The main menu never opened\n");
    return;
  }
  const std::pair<MenuType, const char*> tabs[] = {{MenuType::Main, "menu-battle"},
                                                   {MenuType::Shop, "menu-shop"},
                                                   {MenuType::Deck, "menu-deck"}};
  for (const auto& [menu, name] : tabs) {
    scene.Game->State.Menus.Open(menu);
    album.Take(scene, prefix + name);
  }
  // The loop ends on the deck tab; going back puts the battle tab behind the notices that follow.
  scene.Game->State.Menus.Open(MenuType::Main);
  WindowFloor& floor = *scene.Floor;
  // A made-up path that the notices are given to show. Being fixed, it keeps the pictures from
  // differing with the machine or user that takes them.
  const fs::path folder = "/home/player/.local/share/brindlemoor";
  ShowAndTake(album, scene, prefix + "notice-save-restored", [&] {
    TellOfTheSave(floor,
                  {.Outcome = SaveLoadOutcome::RestoredPrevious,
                   .SetAside = {folder / "GameSave.unreadable-1"}},
                  folder, true);
  });
  ShowAndTake(album, scene, prefix + "notice-save-lost", [&] {
    TellOfTheSave(floor, {.Outcome = SaveLoadOutcome::Unreadable}, folder, true);
  });
  // The save itself loaded well here; what differs from the two calls above is the last argument,
  // false instead of true.
  ShowAndTake(album, scene, prefix + "notice-save-unwritable",
              [&] { TellOfTheSave(floor, {.Outcome = SaveLoadOutcome::Loaded}, folder, false); });
  const std::pair<PlayerNotice, const char*> refusals[] = {
      {SecondCopy(floor.Texts, folder), "refusal-second-copy"},
      {UnreadableGameData(floor.Texts,
                          "GameData/Runtime/Towers: the record 'tower.fire': Damage: not a number"),
       "refusal-game-data"}};
  for (const auto& [refusal, name] : refusals) {
    // The refusals go straight to the dialog layer with only the assets and two texts, not through
    // the popup system as the dialogs do.
    ShowAndTake(album, scene, prefix + name, [&] {
      ShowNotice(floor.Assets, scene.Window.DialogLayer(), refusal.Title, refusal.Message);
    });
  }
  PhotographDialogs(album, scene, prefix);
  PhotographTowers(album, scene, prefix);
  PhotographTowerBattle(album, scene, prefix);
  // Last, because it changes the account for good: it ends with every tower owned and the purse
  // and selected deck rewritten, while its own first pictures still need a new player's account.
  PhotographDecks(album, scene, prefix);
}

}  // namespace quarn
