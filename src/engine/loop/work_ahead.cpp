/*
 * Queues pieces of work and runs at most one per update, from a handler that `Add` registers when
 * there is none and the first run to find the queue empty removes.
 */
#include "engine/loop/work_ahead.h"

namespace quarn {

WorkAhead::WorkAhead(UpdateSystem& updates, std::function<bool()> isQuiet)
    : _updates(updates), _isQuiet(std::move(isQuiet)) {}

WorkAhead::~WorkAhead() {
  if (_handler != HandlerToken::None) _updates.Remove(_handler);
}

void WorkAhead::Add(Piece piece) {
  if (!piece) return;
  _pieces.push_back(std::move(piece));
  if (_handler == HandlerToken::None) _handler = _updates.Add([this] { Run(); });
}

void WorkAhead::Run() {
  if (_pieces.empty()) {
    _updates.Remove(_handler);
    _handler = HandlerToken::None;
    return;
  }
  _quietFrames = _isQuiet && _isQuiet() ? _quietFrames + 1 : 0;
  if (_quietFrames < 3) return;
  // Taken off the queue first: the piece may add more.
  Piece piece = std::move(_pieces.front());
  _pieces.pop_front();
  // An unfinished piece returns to the front, ahead of any it added, so it ends before the next
  // begins.
  if (piece()) _pieces.push_front(std::move(piece));
}

}  // namespace quarn
