/*
 * Keeps the registered countdown labels current: `Pass` redraws them, drops destroyed ones and
 * books its own next run, so one first call keeps it going.
 */
#include "ui/dialogs/timer_presenter.h"

#include <algorithm>

namespace quarn {

// 125000 ms gives "02:05" as minutes and seconds; from an hour on it is hours and minutes, so
// 3725000 ms gives "01:02".
QString CountdownText(std::int64_t remainingMs) {
  const std::int64_t s = std::max<std::int64_t>(0, remainingMs / 1000);
  const std::int64_t first = s < 3600 ? s / 60 : s / 3600;
  const std::int64_t second = s < 3600 ? s % 60 : (s / 60) % 60;
  return QStringLiteral("%1:%2").arg(first, 2, 10, QChar('0')).arg(second, 2, 10, QChar('0'));
}

void TimerPresenter::Register(TimerView& view) {
  view.SetOnEnable([this](TimerView& enabled) { Redraw(enabled, _time.GetTime()); });
  _views.emplace_back(&view);
  Redraw(view, _time.GetTime());
}

void TimerPresenter::Pass() {
  const std::int64_t now = _time.GetTime();
  // By index and by guard: a redraw may destroy a label, or register one.
  for (std::size_t i = 0; i < _views.size(); ++i) {
    if (TimerView* view = _views[i]) Redraw(*view, now);
  }
  std::erase_if(_views, [](const QPointer<TimerView>& view) { return view.isNull(); });
  _next = _timers.After(_views.empty() ? 2000 : 1000, [this] { Pass(); });
}

void TimerPresenter::Redraw(TimerView& view, std::int64_t now) const {
  if (!view.Enabled() || view.TargetTime() <= 0) return;
  const std::int64_t remaining = view.TargetTime() - now;
  // The label already reads "00:00"; a target moved a second or more ahead gets past this and
  // clears `Finished`.
  if (remaining < 1000 && view.Finished) return;
  const std::int64_t s = std::max<std::int64_t>(0, remaining / 1000);
  view.Finished = s == 0;
  view.SetTimer(CountdownText(remaining));
}

}  // namespace quarn
