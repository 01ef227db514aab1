#pragma once

#include <vector>

#include <QPointer>

#include "core/loop/scheduler.h"
#include "data/match/time_provider.h"
#include "ui/dialogs/timer_view.h"

namespace quarn {

/// "mm:ss" under an hour, "hh:mm" from an hour on, for `remainingMs` left; both numbers take two
/// digits at least, and more when they need them.
QString CountdownText(std::int64_t remainingMs);

/// Redraws every countdown label once a second from the server's clock. Labels are registered by
/// whoever makes them, and leave when they are destroyed.
class TimerPresenter : Pinned {
 public:
  TimerPresenter(const ITimeProvider& time, Scheduler& timers) : _time(time), _timers(timers) {}

  /// Starts the once-a-second pass.
  void Start() { Pass(); }
  /// Draws the label at once, again whenever it is shown, and on every pass.
  void Register(TimerView& view);

  std::size_t Count() const { return _views.size(); }

 private:
  void Pass();
  void Redraw(TimerView& view, std::int64_t now) const;

  const ITimeProvider& _time;
  Scheduler& _timers;
  std::vector<QPointer<TimerView>> _views;  // a destroyed one is null, and leaves at a pass's end
  Subscription _next;
};

}  // namespace quarn
