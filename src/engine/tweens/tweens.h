#pragma once

#include <initializer_list>

#include <QAbstractAnimation>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace quarn {

/// The eases the game's tweens use.
enum class Ease { Linear, OutBack, InOutBack };

/// A running tween, which may end (and be gone) before its holder looks again.
using Tweener = QPointer<QAbstractAnimation>;

// Tweens are Qt animations, so they run on the game's clock like the scene's own. A `Make…` tween
// waits for `Play` or a `Sequence`; it belongs to its target and goes with it.

/// `property` of `target` from where it stands when played to `to` over `ms`.
QAbstractAnimation* MakeTween(QObject& target, const char* property, const QVariant& to, int ms,
                              Ease ease = Ease::OutBack);

/// A number property swings about where it stands by up to `amount`, `vibrato` times, dying away.
QAbstractAnimation* MakePunch(QObject& target, const char* property, qreal amount, int ms,
                              int vibrato = 10);

/// A point property trembles about where it stands by up to `strength`, dying away.
QAbstractAnimation* MakeShake(QObject& target, const char* property, qreal strength, int ms);

/// The tweens one after another, as one.
QAbstractAnimation* MakeSequence(QObject& owner, std::initializer_list<QAbstractAnimation*> steps);

/// Starts the tween; it deletes itself when it ends or is stopped.
Tweener Play(QAbstractAnimation* tween);

inline Tweener Tween(QObject& target, const char* property, const QVariant& to, int ms,
                     Ease ease = Ease::OutBack) {
  return Play(MakeTween(target, property, to, ms, ease));
}

/// Stops the tween where it stands, if it still runs.
void Kill(Tweener& tweener);

}  // namespace quarn
