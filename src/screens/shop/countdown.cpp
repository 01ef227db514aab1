/*
 * Turns the time left until a server time into short text, and redraws the registered labels when
 * the clock enters a new second, skipping those already shown as finished.
 */
#include "screens/shop/countdown.h"

#include <algorithm>

#include <fmt/format.h>

namespace quarn {

std::string CountdownText(std::int64_t remainingMs, bool& finished) {
  // Whole seconds, rounded down: 999 ms left gives 0 and "00:00", while 3,600,000 ms gives "01:00"
  // in hours and minutes.
  const std::int64_t s = std::max<std::int64_t>(0, remainingMs / 1000);
  if (s < 3600) {
    finished = s == 0;
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
  }
  finished = false;
  return fmt::format("{:02}:{:02}", s / 3600, (s / 60) % 60);
}

CountdownPresenter::~CountdownPresenter() {
  if (_frame != HandlerToken::None) _updates.Remove(_frame);
}

void CountdownPresenter::Start() {
  _frame = _updates.Add([this] { Update(); });
}

void CountdownPresenter::Register(CountdownView& view) {
  _views.emplace_back(&view);
  Draw(view, _time.GetTime());
}

void CountdownPresenter::Update() {
  const std::int64_t now = _time.GetTime();
  if (now / 1000 == _lastSecond) return;
  _lastSecond = now / 1000;
  std::erase_if(_views, [](const QPointer<CountdownView>& view) { return view.isNull(); });
  // By index, since drawing emits a signal whose handler may register another view and grow the
  // list.
  for (std::size_t i = 0; i < _views.size(); ++i)
    if (_views[i]) Draw(*_views[i], now);
}

void CountdownPresenter::Draw(CountdownView& view, std::int64_t now) const {
  if (view.TargetTime() <= 0) return;
  const std::int64_t remaining = view.TargetTime() - now;
  // SetTargetTime clears the finished flag, so a new target is drawn again.
  if (remaining < 1000 && view.Finished()) return;
  bool finished = false;
  const std::string text = CountdownText(remaining, finished);
  view.SetText(QString::fromStdString(text));
  view.SetFinished(finished);
}

}  // namespace quarn
