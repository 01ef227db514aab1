#include "engine/window/scene_roster.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "engine/window/game_window.h"

namespace quarn {
namespace {

/// An item that keeps itself on its window's roster, as the money counters do.
class Enrolled : public QQuickItem {
  RosterPlace _place{*this};
};

/// A new item, put below `parent` at once when there is one.
template <class Item = QQuickItem>
std::unique_ptr<Item> Made(QQuickItem* parent = nullptr) {
  auto item = std::make_unique<Item>();
  item->setParentItem(parent);
  return item;
}

std::vector<QQuickItem*> WalkedEnrolled(QQuickItem& root) {
  std::vector<QQuickItem*> found;
  WalkItems(root, [&](QQuickItem& item) {
    if (dynamic_cast<Enrolled*>(&item)) found.push_back(&item);
  });
  return found;
}

TEST(SceneRoster, GivesTheItemsBelowARootInTheOrderOfAWalk) {
  GameWindow window;
  QQuickItem& screens = window.ScreenLayer();
  // Put in another order than they stand, nested, beside plain items, and one outside the root.
  const auto late = Made<Enrolled>(&screens);
  const auto plain = Made(&screens);
  plain->stackBefore(late.get());
  const auto outer = Made<Enrolled>(plain.get());
  const auto deep = Made(plain.get());
  const auto deepest = Made<Enrolled>(deep.get());
  const auto inner = Made<Enrolled>(outer.get());
  const auto elsewhere = Made<Enrolled>(&window.DialogLayer());

  const SceneRoster& roster = SceneRoster::Of(window.Window());
  EXPECT_EQ(roster.Size(), 5);
  const std::vector<QQuickItem*> expected = {outer.get(), inner.get(), deepest.get(), late.get()};
  EXPECT_EQ(WalkedEnrolled(screens), expected);
  EXPECT_EQ(roster.Below(screens), expected);
  EXPECT_EQ(roster.Below(*deep), std::vector<QQuickItem*>{deepest.get()});
}

TEST(SceneRoster, AnItemLeavesWithItsWindowAndComesBackWithIt) {
  GameWindow window;
  QQuickItem& screens = window.ScreenLayer();
  const auto branch = Made();
  const auto first = Made<Enrolled>(branch.get());  // outside any window until the branch is in one
  auto second = Made<Enrolled>(&screens);
  const SceneRoster& roster = SceneRoster::Of(window.Window());
  EXPECT_EQ(roster.Below(screens), std::vector<QQuickItem*>{second.get()});

  branch->setParentItem(&screens);
  branch->stackBefore(second.get());
  EXPECT_EQ(roster.Below(screens), (std::vector<QQuickItem*>{first.get(), second.get()}));

  branch->setParentItem(nullptr);  // taken out with the branch that holds it
  EXPECT_EQ(roster.Below(screens), std::vector<QQuickItem*>{second.get()});
  EXPECT_EQ(roster.Size(), 1);

  second.reset();
  EXPECT_EQ(roster.Size(), 0);
  EXPECT_TRUE(roster.Below(screens).empty());
}

}  // namespace
}  // namespace quarn
