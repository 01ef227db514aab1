#include "ui/wallet/tween_steps.h"

#include <QPauseAnimation>
#include <QSequentialAnimationGroup>

namespace quarn {
namespace {

/// Lasts no time, and calls when its group reaches it.
class CallStep final : public QAbstractAnimation {
 public:
  CallStep(QObject& owner, std::function<void()> call)
      : QAbstractAnimation(&owner), _call(std::move(call)) {}

  int duration() const override { return 0; }

 protected:
  // A group reaches a step of no length either by starting it or by setting its time.
  void updateCurrentTime(int) override { Call(); }
  void updateState(State now, State) override {
    if (now == Running) Call();
  }

 private:
  void Call() {
    if (_called) return;
    _called = true;
    _call();
  }

  std::function<void()> _call;
  bool _called = false;
};

}  // namespace

QAbstractAnimation* MakeCall(QObject& owner, std::function<void()> call) {
  return new CallStep(owner, std::move(call));
}

QAbstractAnimation* MakeWait(QObject& owner, int ms) {
  return new QPauseAnimation(ms, &owner);
}

void AppendStep(QAbstractAnimation& sequence, QAbstractAnimation* step) {
  if (auto* group = qobject_cast<QSequentialAnimationGroup*>(&sequence); group && step)
    group->addAnimation(step);
}

}  // namespace quarn
