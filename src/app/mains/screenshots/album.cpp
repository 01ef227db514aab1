/*
 * Drives a scene to a wanted state, lets it come to rest and writes its window to disk. Two clocks
 * matter here: the scene's own, moved on by Play, and real time, in which some images load.
 * ShowAndTake ties the steps together: it notes the dialogs already up, shows new ones, takes the
 * picture and clears what was added.
 */
#include "app/mains/screenshots/album.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <fmt/core.h>

#include "commands/cards/card_levels.h"
#include "ui/dialogs/popup_system.h"

namespace quarn {
namespace {

/// Pictures that load beside the game, as the splash's moor does, in real time.
void WaitForPictures(ManualScene& scene) {
  const auto isLoading = [&] {
    bool loading = false;
    WalkItems(*scene.Window.Window().contentItem(), [&](QQuickItem& item) {
      loading = loading || item.property("status").toInt() == 2;  // Image.Loading
    });
    return loading;
  };
  // After five real seconds the wait gives up, and the picture is taken with whatever has loaded.
  QDeadlineTimer deadline(5000);
  while (isLoading() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

void Album::Take(ManualScene& scene, const std::string& name, int settleMs) {
  scene.Play(settleMs);  // let every motion settle
  WaitForPictures(scene);
  const std::filesystem::path file = _folder / (name + ".png");
  if (!scene.Grab().save(QString::fromStdString(file.string()))) {
    fmt::print(stderr, "Can't write {}\n", file.string());
    // A failed write doesn't stop the run, and the picture still counts as taken.
    ++_failures;
  }
  ++_taken;
}

std::string Prefix(const Language& language, const Shape& shape) {
  return fmt::format("{}-{}-", language.Name, shape.Name);
}

// A caller that sets its own EditSetup replaces this one, so it must set both skip flags again.
ManualSceneOptions PastTheTutorials(const Language& language, const Shape& shape) {
  return {.Width = shape.Width,
          .Height = shape.Height,
          .Language = language.Value,
          .EditSetup =
              [](ClientSetup& setup) {
                setup.Dev.SkipBattleTutorial = true;
                setup.Dev.SkipMenuTutorial = true;
              },
          // and past the first questions
          .EditPlayer =
              [](Client& game) {
                game.Data.Account.GdprConsentReceived = true;
                game.Data.Profile.PlayerNickname = "Heath";
              }};
}

void OwnEveryTowerFarUp(Client& game) {
  PrivateOnlineContext& account = game.Data.Account;
  const TowerSettingsEntity& settings = game.Data.Settings.TowerSettings;
  for (const TowerEntity& each : game.Data.GameData.Towers)
    if (!account.FindCard(each.Id)) account.Towers.push_back(CreateTowerCard(settings, each));
  SortCards(account.Towers);
  for (std::size_t i = 0; i < account.Towers.size(); ++i) {
    TowerModel& card = account.Towers[i];
    const auto levels = settings.ExpMap.find(card.Entity->Quality);
    if (levels == settings.ExpMap.end() || levels->second.empty()) continue;
    // With 9 as the last key, cards 0, 1 and 2 become level 10, level 9 with its experience full,
    // and level 9 with none. Sorting came first, so the pattern follows the sorted order.
    card.Level = levels->second.rbegin()->first + (i % 3 == 0 ? 1 : 0);
    card.Exp = i % 3 == 1 ? GetExpForNextLevel(settings, card) : 0;
  }
  game.Commands.Sync.Sync(SyncFlag::TowerCollection);
}

void CloseDialogs(ManualScene& scene, const QList<QQuickItem*>& keep) {
  PopupSystem& popups = scene.Floor->Dialogs.Popups;
  while (popups.Current()) popups.Hide();
  // The loop walks a list returned by value, so deleting a dialog doesn't disturb it.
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

void Press(ManualScene& scene, QQuickItem* item) {
  if (!item) {
    fmt::print(stderr, "Nothing to press\n");
    return;
  }
  (void)scene.Grab();
  const QPointF center = item->mapToScene({item->width() / 2, item->height() / 2});
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // By Qt's convention the buttons still held exclude the one just released, hence none on
    // release. The event goes to the window, so its position is in scene coordinates.
    QMouseEvent event(type, center, center, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
    QCoreApplication::sendEvent(&scene.Window.Window(), &event);
  }
  scene.Play(400);
}

PopupButtonView* DialogButton(ManualScene& scene, std::size_t index) {
  std::vector<PopupButtonView*> buttons;
  WalkItems(*scene.Floor->Dialogs.Renderer.View(), [&](QQuickItem& item) {
    if (auto* button = qobject_cast<PopupButtonView*>(&item)) buttons.push_back(button);
  });
  // An index past the last button gives null, which Press reports and ignores.
  return index < buttons.size() ? buttons[index] : nullptr;
}

}  // namespace quarn
