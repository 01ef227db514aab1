// Writes a picture of every screen and dialog, in every language and at three window shapes, into
// the folder named on the command line: for looking at the game without playing it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <fmt/core.h>

#include "app/window/manual_scene.h"
#include "app/window/notice/notice.h"
#include "app/window/notice/refusals.h"
#include "app/window/notice/save_notices.h"
#include "commands/economy/wallet_records.h"
#include "core/log/log_system.h"
#include "ui/dialogs/popup_factory.h"
#include "ui/dialogs/popup_layer_views.h"

namespace {

namespace fs = std::filesystem;
using namespace quarn;

struct Shape {
  const char* Name;
  int Width;
  int Height;
};

struct Language {
  const char* Name;
  SystemLanguage Value;
};

/// Pictures that load beside the game, as the splash's moor does, in real time.
void WaitForPictures(ManualScene& scene) {
  const auto isLoading = [&] {
    bool loading = false;
    WalkItems(*scene.Window.Window().contentItem(), [&](QQuickItem& item) {
      loading = loading || item.property("status").toInt() == 2;  // Image.Loading
    });
    return loading;
  };
  QDeadlineTimer deadline(5000);
  while (isLoading() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class Album {
 public:
  explicit Album(fs::path folder) : _folder(std::move(folder)) {}

  void Take(ManualScene& scene, const std::string& name, int settleMs = 600) {
    scene.Play(settleMs);  // let every motion settle
    WaitForPictures(scene);
    const fs::path file = _folder / (name + ".png");
    if (!scene.Grab().save(QString::fromStdString(file.string()))) {
      fmt::print(stderr, "Can't write {}\n", file.string());
      ++_failures;
    }
    ++_taken;
  }

  int Taken() const { return _taken; }
  int Failures() const { return _failures; }

 private:
  fs::path _folder;
  int _taken = 0;
  int _failures = 0;
};

/// Lets every dialog go, as when the player presses OK: the queued ones through their queue, the
/// dialogs of their own made for the picture by deleting them.
void CloseDialogs(ManualScene& scene, const QList<QQuickItem*>& keep) {
  PopupSystem& popups = scene.Floor->Dialogs.Popups;
  while (popups.Current()) popups.Hide();
  for (QQuickItem* dialog : scene.Window.DialogLayer().childItems()) {
    if (!keep.contains(dialog)) delete dialog;
  }
  scene.Play(400);
}

void ShowAndTake(Album& album, ManualScene& scene, const std::string& name,
                 const std::function<void()>& show) {
  const QList<QQuickItem*> before = scene.Window.DialogLayer().childItems();
  show();
  album.Take(scene, name);
  CloseDialogs(scene, before);
}

/// Presses what the player presses, on the scene as drawn.
void Press(ManualScene& scene, QQuickItem* item) {
  if (!item) {
    fmt::print(stderr, "Nothing to press\n");
    return;
  }
  (void)scene.Grab();
  const QPointF center = item->mapToScene({item->width() / 2, item->height() / 2});
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, center, center, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
    QCoreApplication::sendEvent(&scene.Window.Window(), &event);
  }
  scene.Play(400);
}

/// The first button of the shown data-driven dialog, and the one after it.
PopupButtonView* DialogButton(ManualScene& scene, std::size_t index) {
  std::vector<PopupButtonView*> buttons;
  WalkItems(*scene.Floor->Dialogs.Renderer.View(), [&](QQuickItem& item) {
    if (auto* button = qobject_cast<PopupButtonView*>(&item)) buttons.push_back(button);
  });
  return index < buttons.size() ? buttons[index] : nullptr;
}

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
  const QList<QQuickItem*> kept = scene.Window.DialogLayer().childItems();
  Press(scene, FindItem(*page, "start.pvp"));
  album.Take(scene, prefix + "dialog-duel");
  Press(scene, DialogButton(scene, 0));
  album.Take(scene, prefix + "dialog-with-friend");
  Press(scene, DialogButton(scene, 0));
  album.Take(scene, prefix + "dialog-code");
  CloseDialogs(scene, kept);
  Press(scene, FindItem(*page, "start.coop"));
  album.Take(scene, prefix + "dialog-coop");
  CloseDialogs(scene, kept);

  const auto room = [&] {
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
  dialogs.OurGames.View()->HidePopup(true);
  dialogs.Settings.View()->HidePopup(true);

  ShowAndTake(album, scene, prefix + "dialog-rate", [&] {
    // The stars and the input field, as other flows use them
    auto buttons = CreateButtonsLayer();
    buttons->Add(CreateAutoCloseButton(texts.Get("common.cancel"), PopupButtonType::Negative, {}))
        .Add(CreateAutoCloseButton(texts.Get("common.ok"), PopupButtonType::Positive, {}));
    PopupConfigPtr rate = CreatePopup(texts.Get("mainmenu.popup.disconnect.title"), true);
    rate->Add(CreateTextLayer(texts.Get("mainmenu.popup.disconnect.description")))
        .Add(CreateStarsPopupLayer({}))
        .Add(std::move(buttons));
    dialogs.Popups.Show(rate, false);
  });
}

/// The menus' own pictures: the first start's questions, the header with money flying in, the
/// rating request, the reset, and the developers' panel.
void PhotographMenus(Album& album, const Shape& shape, const Language& language,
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
  if (!scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000)) {
    fmt::print(stderr, "The main menu never opened\n");
    return;
  }
  PopupSystem& popups = scene.Floor->Dialogs.Popups;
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
  scene.Game->Net.Invoker.Invoke(give);
  album.Take(scene, prefix + "header-coins-flying", 300);
  album.Take(scene, prefix + "header-dev-panel", 2000);
}

void Photograph(Album& album, const Language& language, const Shape& shape) {
  const std::string prefix = fmt::format("{}-{}-", language.Name, shape.Name);
  // First, and on its own scene: one scene's animation clock at a time.
  PhotographMenus(album, shape, language, prefix);
  ManualScene scene({.Width = shape.Width,
                     .Height = shape.Height,
                     .Language = language.Value,
                     .EditSetup =
                         [](ClientSetup& setup) {
                           setup.Dev.SkipBattleTutorial = true;
                           setup.Dev.SkipMenuTutorial = true;
                         },
                     .EditPlayer =
                         [](Client& game) {
                           game.Data.Account.GdprConsentReceived = true;
                           game.Data.Profile.PlayerNickname = "Heath";
                         }});
  // Held loading, for the splash to be seen as the player sees it while the game loads.
  TaskTrackerSystem& tasks = scene.Game->Core.Tasks;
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
  scene.Game->State.Menus.Open(MenuType::Main);
  WindowFloor& floor = *scene.Floor;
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
  ShowAndTake(album, scene, prefix + "notice-save-unwritable",
              [&] { TellOfTheSave(floor, {.Outcome = SaveLoadOutcome::Loaded}, folder, false); });
  const std::pair<PlayerNotice, const char*> refusals[] = {
      {SecondCopy(folder), "refusal-second-copy"},
      {UnreadableGameData("GameData/Runtime/Towers: the record 'tower.fire': Damage: not a number"),
       "refusal-game-data"}};
  for (const auto& [refusal, name] : refusals) {
    ShowAndTake(album, scene, prefix + name, [&] {
      ShowNotice(floor.Assets, scene.Window.DialogLayer(), refusal.Title, refusal.Message);
    });
  }
  PhotographDialogs(album, scene, prefix);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "Usage: brindlemoor-screenshots FOLDER\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  ErrorsOnlyLog log;
  Log::Init(&log);
  QGuiApplication qt(argc, argv);
  const fs::path folder = argv[1];
  std::error_code error;
  fs::create_directories(folder, error);

  Album album(folder);
  for (const Language& language :
       {Language{"en", SystemLanguage::English}, Language{"ru", SystemLanguage::Russian}}) {
    for (const Shape& shape :
         {Shape{"540x960", 540, 960}, Shape{"wide", 960, 600}, Shape{"tall", 540, 1200}})
      Photograph(album, language, shape);
  }
  fmt::print("{} screenshots in {}\n", album.Taken() - album.Failures(), folder.string());
  return album.Failures() == 0 ? 0 : 1;
}
