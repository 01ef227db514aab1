#pragma once

#include <QTest>
#include <gtest/gtest.h>

#include "app/window/manual_scene.h"
#include "support/menu_scene.h"
#include "support/scene_clicks.h"
#include "ui/dialogs/popup_layer_views.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {

/// The whole game in its window, past loading, with the tutorials skipped; taps are real mouse
/// clicks at window pixels.
class ScreensTest : public testing::Test {
 protected:
  explicit ScreensTest(SystemLanguage language = SystemLanguage::English)
      : ScreensTest(PastTheTutorials({.Language = language})) {}
  explicit ScreensTest(const ManualSceneOptions& options) : _scene(options) {
    _scene.Window.Window().show();
    EXPECT_TRUE(
        _scene.PlayUntil([&] { return _scene.Floor->Menus.MainMenu.View() != nullptr; }, 3000));
    _scene.Play(100);
  }

  Client& Game() { return *_scene.Game; }
  WindowFloor& Floor() { return *_scene.Floor; }

  void Open(MenuType menu) {
    Game().State.Menus.Open(menu);
    _scene.Play(100);
  }

  /// A click on the middle of `item`, then a few frames for what it does.
  void Tap(QQuickItem& item) {
    const QPointF center = item.mapToScene({item.width() / 2, item.height() / 2});
    QTest::mouseClick(&_scene.Window.Window(), Qt::LeftButton, {}, center.toPoint());
    _scene.Play(400);
  }

  /// The title of the dialog shown, or empty.
  QString DialogTitle() {
    if (LootPreviewPopupView* preview = Floor().Loot.Preview.View(); preview && preview->IsOpen())
      return preview->Title();
    CustomPopupView* shell = Floor().Dialogs.Renderer.View();
    return shell && shell->IsShown() ? shell->Title() : QString();
  }

  /// Presses the shown dialog's button that reads `text`; false when there is none. The last of
  /// them: the buttons of a dialog before may wait below it for their deletion.
  bool Answer(const QString& text) {
    CustomPopupView* shell = Floor().Dialogs.Renderer.View();
    if (!shell || !shell->IsShown()) return false;
    _scene.Grab();  // a frame drawn: the dialog's rows are laid out, as the player sees them
    PopupButtonView* found = nullptr;
    for (PopupButtonView* button : FindAll<PopupButtonView>(*shell))
      if (button->property("text").toString() == text) found = button;
    if (found) Tap(*found);
    return found != nullptr;
  }

  /// Taps the loot preview's button (buy, or the offer); false when no preview is open.
  bool TakeOffer() {
    LootPreviewPopupView* preview = Floor().Loot.Preview.View();
    if (!preview || !preview->IsOpen()) return false;
    QQuickItem* button = FindItem(*preview, "preview.action");
    if (!button || !button->isVisible()) return false;
    Tap(*button);
    return true;
  }

  /// Closes the received-loot popup if it shows, and waits for its fade.
  void DismissReceivedLoot() {
    ReceivedLootPopupView* popup = Floor().Loot.Received.View();
    if (!popup || !popup->isVisible()) return;
    _scene.Play(300);
    if (QQuickItem* close = FindItem(*popup, "loot.close")) Tap(*close);
    _scene.Play(300);
  }

  int Amount(const char* itemId) { return Game().Data.Account.Wallet.at(itemId).Amount; }

  ManualScene _scene;
};

}  // namespace quarn
