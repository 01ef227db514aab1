/*
 * Tests the widgets at two levels. The fixture starts the whole game, plays until the main menu
 * has a view and puts templates into the dialog layer, where buttons, the item pool, the list
 * presenter and template loading are tried with real clicks and stream events. The bar and grid
 * tests call their functions directly and need no scene. Where a test cares about messages, a
 * LogCapture made beforehand collects them.
 */
#include <QCoreApplication>
#include <QTest>
#include <gmock/gmock.h>

#include "app/window/manual_scene.h"
#include "engine/text/localized_texts.h"
#include "support/log_capture.h"
#include "support/menu_scene.h"
#include "ui/widgets/bar_view.h"
#include "ui/widgets/grid_fitter.h"
#include "ui/widgets/item_pool.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {
namespace {

using testing::ElementsAre;

constexpr std::string_view ButtonAddress = "Brindlemoor/Ui/widgets/GameButton";
constexpr std::string_view BadgeAddress = "Brindlemoor/Ui/widgets/Badge";

/// The game in its window, past the splash, with a free place to put widgets in.
class Widgets : public testing::Test {
 protected:
  Widgets() {
    // Fatal assertions can't be used in a constructor, so a menu that fails to appear within 2000
    // ms is recorded as a failure and construction goes on.
    EXPECT_TRUE(_scene.PlayUntil([&] { return _scene.Floor->Menus.MainMenu.View(); }, 2000));
    _scene.Window.Window().show();
  }

  QQuickItem* Make(std::string_view address) {
    QQuickItem* item =
        _scene.Floor->Assets.Instantiate(address, &_scene.Window.DialogLayer(), true);
    _scene.Play(40);
    return item;
  }

  /// A click as the player makes it: at a point of the window, in window pixels.
  void Click(QQuickItem& item, QPointF offset = {}) {
    // The offset is added in the item's own coordinates before mapping, so it follows the item's
    // position and scale.
    const QPointF center = item.mapToScene(QPointF(item.width() / 2, item.height() / 2) + offset);
    QTest::mouseClick(&_scene.Window.Window(), Qt::LeftButton, {}, center.toPoint());
    _scene.Play(40);
  }

  // Declared before _scene, whose setup receives its address: members are built in order and
  // destroyed in reverse, so the log exists for the scene's whole life.
  SoundLog _sound;
  ManualScene _scene{
      PastTheTutorials({.EditSetup = [this](ClientSetup& setup) { setup.Sound = &_sound; }})};
};

TEST_F(Widgets, AButtonShrinksWhileHeldAndClicksWhenLetGoOverIt) {
  auto* button = qobject_cast<ButtonView*>(Make(ButtonAddress));
  ASSERT_TRUE(button);
  button->setSize({200, 64});
  int clicks = 0;
  button->SetOnClick([&] { ++clicks; });

  // The middle of the 200 by 64 button, taken before the press because holding it changes its
  // scale.
  const QPoint center = button->mapToScene({100, 32}).toPoint();
  QTest::mousePress(&_scene.Window.Window(), Qt::LeftButton, {}, center);
  // Gives the shrink time to reach its end value of 0.9 before it is measured.
  _scene.Play(300);
  EXPECT_NEAR(button->scale(), 0.9, 1e-6);
  QTest::mouseRelease(&_scene.Window.Window(), Qt::LeftButton, {}, center);
  _scene.Play(300);
  EXPECT_NEAR(button->scale(), 1, 1e-6);
  EXPECT_EQ(clicks, 1);

  // Let go elsewhere, it is no click; when it can't be pressed, nothing happens.
  QTest::mousePress(&_scene.Window.Window(), Qt::LeftButton, {}, center);
  // An offset of 300 pixels each way from the centre lies well outside the button, so the press
  // ends without a click.
  QTest::mouseRelease(&_scene.Window.Window(), Qt::LeftButton, {}, center + QPoint(300, 300));
  button->SetInteractable(false);
  Click(*button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->scale(), 1);
}

TEST_F(Widgets, TheClickSystemWiresAButtonOnceWithTheClickSoundFirst) {
  LogCapture log;
  auto* button = qobject_cast<ButtonView*>(Make(ButtonAddress));
  ASSERT_TRUE(button);
  button->setSize({200, 64});
  std::vector<std::string> heard;
  // Copies the sounds played up to the moment the handler runs, so finding "Click" in it proves
  // that the sound came first.
  _scene.Floor->Clicks.Set(*button, [&] { heard = _sound.Played; });
  // This second Set must be refused with an error. If it replaced or joined the first, "second"
  // would turn up in heard.
  _scene.Floor->Clicks.Set(*button, [&] { heard.emplace_back("second"); });
  Click(*button);
  EXPECT_THAT(heard, ElementsAre("Click"));
  EXPECT_THAT(log.Errors, ElementsAre("Action OnClick already subscribed"));
}

TEST_F(Widgets, AButtonThatItsClickDestroysIsGoneWithoutHarm) {
  // QPointer turns null when its object is destroyed, which lets the last check see that the
  // button has gone.
  QPointer<ButtonView> button = qobject_cast<ButtonView*>(Make(ButtonAddress));
  ASSERT_TRUE(button);
  button->setSize({200, 64});
  // Deletes the button in the middle of its own notification, so the button must neither touch its
  // members nor call the next listener afterwards.
  button->SetOnClick([&] { delete button.data(); });
  button->SetOnClick([] { ADD_FAILURE() << "a listener after the button went"; });
  // Straight to the button: the window's own delivery reads its receiver after the release, so a
  // view that goes during its click goes by deleteLater in the game.
  const QPointF center(button->width() / 2, button->height() / 2);
  QMouseEvent press(QEvent::MouseButtonPress, center, center, Qt::LeftButton, Qt::LeftButton, {});
  QMouseEvent release(QEvent::MouseButtonRelease, center, center, Qt::LeftButton, {}, {});
  QCoreApplication::sendEvent(button, &press);
  QCoreApplication::sendEvent(button, &release);
  EXPECT_FALSE(button);
}

TEST(BarView, WritesItsValueAsItsDisplayTypeAsks) {
  struct Case {
    double Value, Max;
    int Type, Digits;
    const char* Text;
  };
  // Percent is value over maximum, so 50 of 200 gives 25. Float keeps the fraction but adds no
  // trailing zeros: 0.1 of 1 reads 0.1/1. None yields no text at all, not even the prefix.
  for (const Case& c : {Case{50, 200, BarText::Percent, BarText::Int, "P 25 "},
                        Case{2.5, 10, BarText::ValueMax, BarText::Int, "P2/10 "},
                        Case{3.5, 10, BarText::ValueMax, BarText::Int, "P4/10 "},  // halves to even
                        Case{2.25, 10, BarText::Value, BarText::Float, "P2.25 "},
                        Case{0.1, 1, BarText::ValueMax, BarText::Float, "P0.1/1 "},
                        Case{1, 0, BarText::Percent, BarText::Int, "P 0 "},  // no maximum yet
                        Case{5, 10, BarText::None, BarText::Int, ""}}) {
    EXPECT_EQ(BarValueText(c.Value, c.Max, c.Type, c.Digits, "P", "").toStdString(), c.Text);
  }
  BarView bar;
  bar.SetMaxValue(200);
  bar.SetValue(200);
  EXPECT_TRUE(bar.Completed());
  EXPECT_DOUBLE_EQ(bar.Fraction(), 1);
  // Completion is not latched: falling from 200 to 50 clears it and leaves 50 / 200 = 0.25.
  bar.SetValue(50);
  EXPECT_FALSE(bar.Completed());
  EXPECT_DOUBLE_EQ(bar.Fraction(), 0.25);
  // A value below zero is held at an empty bar.
  bar.SetValue(-5);
  EXPECT_DOUBLE_EQ(bar.Fraction(), 0);
}

TEST(GridFitter, FitsCellsToTheWidthOrSpacesFrozenCells) {
  // Four cells have three gaps of 10 and a padding of 20 on both sides: 500 - 30 - 40 = 430, so
  // each is 107.5 wide. The ratio is width over height, which makes the height 215.
  const GridFit fit = FitGrid(GridFit::WidthControlsHeight, 500, 900, 4, 10, 20, 0.5, false, 0);
  EXPECT_DOUBLE_EQ(fit.CellWidth, (500 - 30 - 40) / 4.0);
  EXPECT_DOUBLE_EQ(fit.CellHeight, fit.CellWidth / 0.5);
  // Here the height decides: one gap leaves 290 for two cells, 145 each, and a ratio of 2 doubles
  // that for the width.
  const GridFit byHeight = FitGrid(GridFit::HeightControlsWidth, 500, 300, 2, 10, 0, 2, false, 0);
  EXPECT_DOUBLE_EQ(byHeight.CellHeight, 145);
  EXPECT_DOUBLE_EQ(byHeight.CellWidth, 290);
  // Frozen cells keep their size and the spacing gives way: the 160 left over is split between two
  // gaps, 80 each, in place of the 10 passed in.
  const GridFit frozen = FitGrid(GridFit::WidthControlsHeight, 500, 900, 3, 10, 20, 1, true, 100);
  EXPECT_DOUBLE_EQ(frozen.CellWidth, 100);
  EXPECT_DOUBLE_EQ(frozen.Spacing, (500 - 40 - 300) / 2.0);
  // The frozen size is now the height, so the width is 60 * 2 = 120. Spacing is still shared out
  // along the width: 100 over two gaps is 50.
  const GridFit frozenHeight =
      FitGrid(GridFit::HeightControlsWidth, 500, 900, 3, 10, 20, 2, true, 60);
  EXPECT_DOUBLE_EQ(frozenHeight.CellHeight, 60);
  EXPECT_DOUBLE_EQ(frozenHeight.CellWidth, 120);
  EXPECT_DOUBLE_EQ(frozenHeight.Spacing, (500 - 40 - 360) / 2.0);
  // Nothing fits a tiny area, a lone frozen cell or a zero ratio, and nothing divides by zero.
  EXPECT_EQ(FitGrid(0, 0.5, 900, 3, 10, 0, 1, false, 0).CellWidth, 0);
  // One cell has no gaps, so sharing out the spare width would divide by 1 - 1.
  EXPECT_EQ(FitGrid(0, 500, 900, 1, 10, 0, 1, true, 100).CellWidth, 0);
  EXPECT_EQ(FitGrid(0, 500, 900, 3, 10, 0, 0, false, 0).CellWidth, 0);
}

TEST_F(Widgets, APoolHandsOutFreeItemsAndDoublesWhenAllAreOut) {
  ItemPool pool(_scene.Floor->Assets, std::string(BadgeAddress), _scene.Window.DialogLayer(), 10);
  pool.CreateObjects();
  EXPECT_EQ(pool.Size(), 10);
  std::vector<QQuickItem*> out;
  out.reserve(10);
  for (int i = 0; i < 10; ++i) out.push_back(pool.GetObject());
  // All ten are out, so this call doubles the pool to 20 and creates the new items at once, as
  // Size shows.
  QQuickItem* eleventh = pool.GetObject();
  EXPECT_EQ(pool.Capacity(), 20);
  EXPECT_EQ(pool.Size(), 20);
  ASSERT_TRUE(eleventh);
  EXPECT_TRUE(eleventh->isVisible());
  // Nine of the newer items are free as well, yet the returned one is handed out next because it
  // was made earlier.
  pool.ReturnObject(*out[3]);
  EXPECT_EQ(pool.GetObject(), out[3]);  // the first free one, in the order they were made
  // Takes back the items still out and hides them, without a ReturnObject for each.
  pool.FreeObjects();
  EXPECT_FALSE(eleventh->isVisible());
}

TEST_F(Widgets, AListKeepsOneViewPerModelAndLetsItGo) {
  struct Model {
    int Id;
    int Count;
  };
  // The list is given the addresses of both streams, so they are declared first and outlive it.
  StreamBase<Model> added;
  StreamBase<Model> removed;
  ListPresenter<QQuickItem, Model, int> list(
      _scene.Floor->Assets, {{&_scene.Window.DialogLayer(), std::string(BadgeAddress)}},
      [](const Model& model) { return model.Id; },
      [](QQuickItem& view, const Model& model) { view.setProperty("count", model.Count); }, &added,
      &removed);
  int spawned = 0;
  list.PostSpawn = [&](QQuickItem&, const Model&) { ++spawned; };
  // The layer may already have children, so later counts are compared with this one.
  const int before = static_cast<int>(_scene.Window.DialogLayer().childItems().size());

  list.SetDefaultCollection({{1, 5}, {2, 6}});
  // Id 1 already has a view, so the model only updates it: the count becomes 9 and PostSpawn does
  // not run a third time.
  added.OnNext({1, 9});
  EXPECT_EQ(spawned, 2);
  EXPECT_EQ(_scene.Window.DialogLayer().childItems().size(), before + 2);
  QQuickItem* first = list.SpawnedView(0, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->property("count").toInt(), 9);

  // Removal goes by the key alone, so the Count of 0 doesn't matter.
  removed.OnNext({1, 0});
  EXPECT_FALSE(list.SpawnedView(0, 1));
  // The lookup forgets the view at once, but the layer's children are counted only after a step.
  _scene.Step();
  EXPECT_EQ(_scene.Window.DialogLayer().childItems().size(), before + 1);
  removed.OnNext({7, 0});  // never shown: nothing happens

  LogCapture log;
  // Setting a model whose key is already shown logs a message and refreshes the existing view,
  // from 6 to 7.
  list.SetDefaultCollection({{2, 7}});
  EXPECT_THAT(log.Infos, testing::Contains("Default model with type 'Model' for view 'QQuickItem' "
                                           "already set."));
  EXPECT_EQ(list.SpawnedView(0, 2)->property("count").toInt(), 7);
}

TEST_F(Widgets, TemplatesComeFromTheCacheOrTheirFileAndFillTheirTexts) {
  LogCapture log;
  QQuickItem* button = Make(ButtonAddress);
  ASSERT_TRUE(button);
  // FillLocalizedTexts takes the key from this property and writes the translated text to
  // gameText.
  button->setProperty("textKey", "common.ok");
  _scene.Floor->Assets.Instantiate(ButtonAddress, nullptr, false);  // not preloaded: no cache line
  FillLocalizedTexts(*button, _scene.Floor->Texts);
  EXPECT_EQ(button->property("gameText").toString(), "OK");
  EXPECT_FALSE(_scene.Floor->Assets.Instantiate("", &_scene.Window.DialogLayer(), true));
  EXPECT_FALSE(_scene.Floor->Assets.Instantiate("Brindlemoor/Nowhere", nullptr, true));
  EXPECT_THAT(log.Errors,
              ElementsAre("[AddressableLoadService] No template at 'Brindlemoor/Nowhere'"));
  EXPECT_THAT(log.Infos, testing::Not(testing::Contains(testing::HasSubstr("from cache"))));
}

}  // namespace
}  // namespace quarn
