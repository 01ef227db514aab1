/*
 * Checks the game window by its measurable results: the scale and design size it works out,
 * animations that advance by its steps, and the display object that QML code sees. Small QML
 * scenes are compiled from strings in the window's own engine.
 */
#include "engine/window/game_window.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QtPlugin>
#include <QtQml/qqmlextensionplugin.h>
#include <gmock/gmock.h>

// Links in the static QML plugin, which the import of Brindlemoor.Engine in the last test relies
// on.
Q_IMPORT_QML_PLUGIN(Brindlemoor_EnginePlugin)

namespace quarn {
namespace {

TEST(GameWindow, ScalesTheDesignToTheWindowAndKeepsItPortrait) {
  struct Case {
    int Width, Height;
    qreal Scale, DesignWidth, DesignHeight;
  };
  // The scale is the smaller of width / 540 and height / 960. For 960 by 540 that is 0.5625, and
  // the spare width shows as 960 / 0.5625 = 1706.67 design units.
  for (const Case& c : {Case{540, 960, 1, 540, 960}, Case{1080, 1920, 2, 540, 960},
                        Case{960, 540, 0.5625, 1706.67, 960}, Case{540, 1400, 1, 540, 1400}}) {
    GameWindow window({.Width = c.Width, .Height = c.Height});
    EXPECT_NEAR(window.Display().Scale(), c.Scale, 1e-3) << c.Width << "x" << c.Height;
    EXPECT_NEAR(window.Display().Width(), c.DesignWidth, 0.01);
    EXPECT_NEAR(window.Display().Height(), c.DesignHeight, 0.01);
    const QImage picture = window.Grab();
    EXPECT_EQ(picture.size(), QSize(c.Width, c.Height));
  }
}

TEST(GameWindow, AnimationsRunOnTheStepsAlone) {
  GameWindow window;
  QQmlComponent component(&window.Engine());
  component.setData(R"(
      import QtQuick
      Rectangle {
          width: 100; height: 100
          NumberAnimation on x { from: 0; to: 200; duration: 1000 }
      })",
                    QUrl());
  std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
  ASSERT_TRUE(item) << component.errorString().toStdString();
  // Places the item in the window's scene without handing over ownership; the unique_ptr still
  // deletes it, before the window goes.
  item->setParentItem(&window.ScreenLayer());

  int frames = 0;
  window.SetFrameHandler([&](int) {
    ++frames;
    QCoreApplication::processEvents();  // as the game's event loop would between frames
  });
  for (int i = 0; i < 25; ++i) window.Step(20);  // half the animation
  EXPECT_EQ(frames, 25);
  // 200 units in 1000 ms make 4 per 20 ms step, and 24 * 4 = 96.
  EXPECT_DOUBLE_EQ(item->x(), 96);  // it starts on the first frame, and 24 have passed since
  for (int i = 0; i < 50; ++i) window.Step(20);
  EXPECT_DOUBLE_EQ(item->x(), 200);
}

}  // namespace
}  // namespace quarn

namespace quarn {
namespace {

TEST(GameWindow, QmlSeesTheWindowsOwnDisplay) {
  GameWindow window({.Width = 1080, .Height = 1920, .ArtFolder = "/art"});
  QQmlComponent component(&window.Engine());
  component.setData(R"(
      import QtQuick
      import Brindlemoor.Engine
      Item {
          property real seenScale: Display.scale
          property url sprite: Display.spriteUrl("Ui/emblem")
      })",
                    QUrl());
  std::unique_ptr<QObject> item(component.create());
  ASSERT_TRUE(item) << component.errorString().toStdString();
  // Scale 2 comes from 1080 / 540 and the sprite's path from ArtFolder, so both values tie the QML
  // Display to this window.
  EXPECT_DOUBLE_EQ(item->property("seenScale").toReal(), 2);
  EXPECT_EQ(item->property("sprite").toUrl().toLocalFile().toStdString(), "/art/Ui/emblem.svg");
}

}  // namespace
}  // namespace quarn
