#pragma once

#include <functional>

#include <QAbstractAnimation>
#include <QObject>

namespace quarn {

/// How long a counter takes to count to a new amount, in ms.
inline constexpr int CountMs = 500;

/// A step of a sequence that only calls `call`, when the steps before it have ended.
QAbstractAnimation* MakeCall(QObject& owner, std::function<void()> call);

/// A step of a sequence that waits `ms`.
QAbstractAnimation* MakeWait(QObject& owner, int ms);

/// Adds a step to the end of a sequence made by `MakeSequence`.
void AppendStep(QAbstractAnimation& sequence, QAbstractAnimation* step);

}  // namespace quarn
