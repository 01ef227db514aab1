// The start benchmark's yardstick: the least that a Qt Quick program does before its first frame,
// in a program of its own, so that it carries none of the game's libraries or loading. It opens a
// window of the game's size holding one empty item, grabs its first frame and says "shown".
#include <cstdio>
#include <memory>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

int main(int argc, char** argv) {
  QGuiApplication qt(argc, argv);
  QQmlEngine engine;
  QQuickWindow window;
  window.resize(540, 960);
  QQmlComponent component(&engine);
  component.setData("import QtQuick\nItem { anchors.fill: parent }", QUrl());
  const std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
  if (!item) return 1;
  item->setParentItem(window.contentItem());
  window.show();
  (void)window.grabWindow();
  std::fputs("shown\n", stdout);
  std::fflush(stdout);
  return 0;
}
