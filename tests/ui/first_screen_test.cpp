#include <QFile>
#include <QQmlComponent>
#include <gmock/gmock.h>

#include "app/window/window_floor.h"

namespace quarn {
namespace {

// What the window makes ready for the first screen is named by hand; a template renamed or a text
// size changed would leave the start waiting again, with nothing else to tell.
TEST(FirstScreen, ItsTemplatesExistAndItsTextSizesAreTheThemes) {
  for (const std::string& address : WindowFloor::FirstScreenTemplates())
    EXPECT_TRUE(QFile::exists(":" + TemplateUrl(address).path())) << address;

  GameWindow window;
  QQmlComponent sizes(&window.Engine());
  sizes.setData(R"(
      import QtQuick
      import Brindlemoor.Ui
      QtObject { property var all: [Theme.textSmall, Theme.textBody, Theme.textTitle] })",
                QUrl());
  const std::unique_ptr<QObject> theme(sizes.create());
  ASSERT_TRUE(theme) << sizes.errorString().toStdString();
  std::vector<int> themed;
  for (const QVariant& size : theme->property("all").toList()) themed.push_back(size.toInt());
  EXPECT_EQ(WindowFloor::FirstScreenTextSizes(), themed);
  // The sizes a fitted label passes through lie between the body's and the smallest.
  for (const int size : WindowFloor::FirstScreenBoldTextSizes()) {
    EXPECT_GT(size, themed.at(0));
    EXPECT_LT(size, themed.at(1));
  }
}

}  // namespace
}  // namespace quarn
