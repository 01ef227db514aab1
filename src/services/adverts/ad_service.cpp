/*
 * Moves one advert through its states: Load is taken in any state, while the other steps each need
 * the state they follow from. A step out of turn changes nothing and calls no handler. The state
 * is set before a handler runs, so the handler already sees the new one.
 */
#include "services/adverts/ad_service.h"

namespace quarn {

void LocalAdService::Load(std::string_view unitId, const AdRequest& request, AdHandlers handlers) {
  _unitId = std::string(unitId);
  _request = request;
  _handlers = std::move(handlers);
  _state = State::Loading;
}

void LocalAdService::Show() {
  if (_state != State::Loaded) return;
  _state = State::Showing;
  // Reward leaves the state at Showing, so this flag is what limits it to once; each showing
  // starts afresh.
  _isRewarded = false;
}

bool LocalAdService::FinishLoading() {
  if (_state != State::Loading) return false;
  _state = State::Loaded;
  if (_handlers.Loaded) _handlers.Loaded();
  return true;
}

bool LocalAdService::FailLoading() {
  if (_state != State::Loading) return false;
  _state = State::Failed;
  if (_handlers.FailedToLoad) _handlers.FailedToLoad();
  return true;
}

bool LocalAdService::Reward() {
  if (_state != State::Showing || _isRewarded) return false;
  _isRewarded = true;
  if (_handlers.Rewarded) _handlers.Rewarded();
  return true;
}

bool LocalAdService::Close() {
  if (_state != State::Showing) return false;
  _state = State::Closed;
  // A copy: the handler may load the next advert, which replaces the handlers.
  const std::function<void()> closed = _handlers.Closed;
  if (closed) closed();
  return true;
}

}  // namespace quarn
