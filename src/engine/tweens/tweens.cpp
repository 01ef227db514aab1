/*
 * Builds Qt animations of an object's property and starts and stops them. A plain tween animates
 * the property directly; punch and shake run a progress from 0 to 1 and add an offset to the value
 * found at the start, which fades to nothing so that the property ends where it began.
 */
#include "engine/tweens/tweens.h"

#include <cmath>
#include <memory>
#include <numbers>

#include <QEasingCurve>
#include <QPointF>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

namespace quarn {
namespace {

constexpr qreal Overshoot = 1.70158;

QEasingCurve Curve(Ease ease) {
  QEasingCurve curve(ease == Ease::OutBack     ? QEasingCurve::OutBack
                     : ease == Ease::InOutBack ? QEasingCurve::InOutBack
                                               : QEasingCurve::Linear);
  if (ease != Ease::Linear) curve.setOvershoot(Overshoot);
  return curve;
}

/// A tween from 0 to 1 whose progress `apply` turns into the property's value, taking the value
/// it starts from when it is played.
template <class Apply>
QAbstractAnimation* Progress(QObject& target, const char* property, int ms, Apply apply) {
  auto* animation = new QVariantAnimation(&target);
  animation->setStartValue(0.0);
  animation->setEndValue(1.0);
  animation->setDuration(ms);
  // Shared because two separate lambdas need it: one stores the starting value, the other reads it
  // at each step.
  auto rest = std::make_shared<QVariant>();
  // `property` is kept as a bare pointer, so its text must live as long as the tween, as a literal
  // does. Resuming from a pause is not a start and keeps the stored value.
  QObject::connect(
      animation, &QAbstractAnimation::stateChanged, &target,
      [&target, property, rest](QAbstractAnimation::State now, QAbstractAnimation::State before) {
        if (now == QAbstractAnimation::Running && before == QAbstractAnimation::Stopped)
          *rest = target.property(property);
      });
  QObject::connect(animation, &QVariantAnimation::valueChanged, &target,
                   [&target, property, rest, apply](const QVariant& value) {
                     if (rest->isValid())
                       target.setProperty(property, apply(*rest, value.toReal()));
                   });
  return animation;
}

}  // namespace

QAbstractAnimation* MakeTween(QObject& target, const char* property, const QVariant& to, int ms,
                              Ease ease) {
  // With no start value set, Qt takes the property's current value when the animation starts.
  auto* animation = new QPropertyAnimation(&target, property, &target);
  animation->setEndValue(to);
  animation->setDuration(ms);
  animation->setEasingCurve(Curve(ease));
  return animation;
}

QAbstractAnimation* MakePunch(QObject& target, const char* property, qreal amount, int ms,
                              int vibrato) {
  return Progress(target, property, ms, [=](const QVariant& rest, qreal t) {
    // With amount 8, vibrato 10 and t = 0.05 the sine is at its peak of 1, so the value is 8 *
    // 0.95 = 7.6 above rest. Vibrato counts half swings: 10 makes five to each side.
    return QVariant(rest.toReal() + amount * std::sin(t * vibrato * std::numbers::pi) * (1 - t));
  });
}

QAbstractAnimation* MakeShake(QObject& target, const char* property, qreal strength, int ms) {
  return Progress(target, property, ms, [=](const QVariant& rest, qreal t) {
    // Two unrelated frequencies a side look random, and play the same each time.
    const qreal fade = strength * (1 - t);
    return QVariant(rest.toPointF() +
                    QPointF(std::sin(t * 71) * fade, std::sin(t * 53 + 1) * fade));
  });
}

QAbstractAnimation* MakeSequence(QObject& owner, std::initializer_list<QAbstractAnimation*> steps) {
  auto* group = new QSequentialAnimationGroup(&owner);
  for (QAbstractAnimation* step : steps) {
    // The group takes ownership of each step; a null step is skipped, so a caller may leave one
    // out.
    if (step) group->addAnimation(step);
  }
  return group;
}

Tweener Play(QAbstractAnimation* tween) {
  if (!tween) return {};
  // The tween is gone once it stops, so it can be played only once; the returned pointer then
  // turns null by itself.
  tween->start(QAbstractAnimation::DeleteWhenStopped);
  return tween;
}

void Kill(Tweener& tweener) {
  if (tweener) tweener->stop();
  tweener.clear();
}

}  // namespace quarn
