#include "engine/window/scene_roster.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "engine/window/game_window.h"

namespace quarn {
namespace {

/// An item that keeps itself on its window's roster, as the money counters do.
class Enrolled : public QQuickItem {
 public:
  ~Enrolled() override { _place.Leave(*this); }

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override {
    _place.Follow(*this, change, data);
    QQuickItem::itemChange(change, data);
  }

 private:
  RosterPlace _place;
};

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
  // Made in another order than they stand, nested, beside plain items, and one outside the root.
  auto plain = std::make_unique<QQuickItem>();
  auto late = std::make_unique<Enrolled>();
  auto outer = std::make_unique<Enrolled>();
  auto inner = std::make_unique<Enrolled>();
  auto deep = std::make_unique<QQuickItem>();
  auto deepest = std::make_unique<Enrolled>();
  auto elsewhere = std::make_unique<Enrolled>();
  late->setParentItem(&screens);
  plain->setParentItem(&screens);
  plain->stackBefore(late.get());
  outer->setParentItem(plain.get());
  deep->setParentItem(plain.get());
  deepest->setParentItem(deep.get());
  inner->setParentItem(outer.get());
  elsewhere->setParentItem(&window.DialogLayer());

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
  auto branch = std::make_unique<QQuickItem>();
  auto first = std::make_unique<Enrolled>();
  auto second = std::make_unique<Enrolled>();
  first->setParentItem(branch.get());  // outside any window until the branch is put in one
  second->setParentItem(&screens);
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
