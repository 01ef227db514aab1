/*
 * Runs tweens on a plain QObject's properties, with a window's driver as the clock. Tween or Play
 * starts the movement, Pass lets time go by in frames of 20 ms, and the tests then read the
 * property. A Tweener handle turns false once its tween has finished, was killed or went with its
 * target.
 */
#include "engine/tweens/tweens.h"

#include <memory>

#include <QCoreApplication>
#include <QPointF>
#include <gmock/gmock.h>

#include "engine/window/game_window.h"

namespace quarn {
namespace {

/// A target with the two kinds of property that tweens move.
class Target : public QObject {
  Q_OBJECT
  Q_PROPERTY(qreal size MEMBER Size)
  Q_PROPERTY(QPointF place MEMBER Place)

 public:
  qreal Size = 1;
  QPointF Place{10, 10};
};

class Tweens : public testing::Test {
 protected:
  // Time goes in whole frames, so Pass(30) steps twice, 40 ms. Deferred deletions are sent by hand
  // because processEvents leaves them waiting when no event loop runs.
  void Pass(int ms) {
    for (; ms > 0; ms -= 20) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      _window.Step(20);
    }
  }

  GameWindow _window;  // its driver is the game's clock
  std::unique_ptr<Target> _target = std::make_unique<Target>();
};

TEST_F(Tweens, OutBackOvershootsAndSettlesOnTheTarget) {
  Tween(*_target, "size", 2.0, 400, Ease::OutBack);
  qreal highest = 0;
  // The peak lies somewhere inside the 400 ms, so the size is sampled after every frame.
  for (int ms = 0; ms < 600; ms += 20) {
    Pass(20);
    highest = std::max(highest, _target->Size);
  }
  EXPECT_GT(highest, 2.0);
  EXPECT_DOUBLE_EQ(_target->Size, 2.0);
}

TEST_F(Tweens, PunchAndShakeReturnToWhereTheyStarted) {
  Pass(20);
  Tweener punch = Play(MakePunch(*_target, "size", 0.5, 300));
  Tweener shake = Play(MakeShake(*_target, "place", 4, 300));
  Pass(100);
  EXPECT_NE(_target->Size, 1);
  EXPECT_NE(_target->Place, QPointF(10, 10));
  Pass(400);
  EXPECT_NEAR(_target->Size, 1, 1e-9);
  EXPECT_NEAR(_target->Place.x(), 10, 1e-9);
  EXPECT_FALSE(punch);  // gone once done
}

TEST_F(Tweens, ASequenceRunsItsStepsInOrderFromWhereEachFindsTheValue) {
  Play(MakeSequence(*_target, {MakeTween(*_target, "size", 3.0, 200, Ease::Linear),
                               MakeTween(*_target, "size", 0.0, 200, Ease::InOutBack)}));
  // One frame into the second step, which has barely left 3; hence the wide tolerance.
  Pass(220);
  EXPECT_NEAR(_target->Size, 3, 0.1);
  Pass(300);
  EXPECT_DOUBLE_EQ(_target->Size, 0);
}

TEST_F(Tweens, AKilledTweenStopsWhereItIsAndATargetThatGoesTakesItsTweensAlong) {
  Tweener tween = Tween(*_target, "size", 5.0, 400, Ease::Linear);
  Pass(200);
  Kill(tween);
  const qreal stopped = _target->Size;
  Pass(400);
  EXPECT_DOUBLE_EQ(_target->Size, stopped);
  EXPECT_FALSE(tween);

  Tweener orphan = Play(MakePunch(*_target, "size", 1, 400));
  _target.reset();
  Pass(400);  // nothing is left to move, and nothing breaks
  EXPECT_FALSE(orphan);
}

}  // namespace
}  // namespace quarn

#include "tweens_test.moc"
