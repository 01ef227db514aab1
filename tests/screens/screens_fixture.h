#pragma once

#include <QTest>
#include <gtest/gtest.h>

#include "app/window/manual_scene.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {

/// The whole game in its window, past loading, with the tutorials skipped; taps are real mouse
/// clicks at window pixels.
class ScreensTest : public testing::Test {
 protected:
  explicit ScreensTest(SystemLanguage language = SystemLanguage::English)
      : _scene({.Language = language, .EditSetup = [](ClientSetup& setup) {
                  setup.Dev.SkipBattleTutorial = true;
                  setup.Dev.SkipMenuTutorial = true;
                }}) {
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
    _scene.Play(100);
  }

  /// The first dialog's button of that name, or null.
  QQuickItem* DialogButton(const char* name) {
    for (QQuickItem* dialog : _scene.Window.DialogLayer().childItems())
      if (dialog->isVisible())
        if (QQuickItem* button = FindItem(*dialog, name)) return button;
    return nullptr;
  }

  int Amount(const char* itemId) { return Game().Data.Account.Wallet.at(itemId).Amount; }

  ManualScene _scene;
};

}  // namespace quarn
