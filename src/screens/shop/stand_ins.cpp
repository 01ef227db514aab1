/*
 * Watches the local store and advert service every frame and opens a question when either waits
 * for an answer. Each has a flag that is set as its dialog is shown and cleared once the wait is
 * over, so one wait brings one dialog rather than one per frame. The answers go straight back to
 * the service, which ends the wait.
 */
#include "screens/shop/stand_ins.h"

namespace quarn {

StandInDialogs::~StandInDialogs() {
  // The frame handler captures this object, so it must not outlive it; without Start there is no
  // handler to remove.
  if (_frame != HandlerToken::None) _ports.Updates.Remove(_frame);
}

void StandInDialogs::Start() {
  _frame = _ports.Updates.Add([this] { Update(); });
}

void StandInDialogs::Update() {
  const LocalizationManager& texts = _ports.Texts;
  if (!_ports.Store.Pending()) {
    _storeAsked = false;
  } else if (!_storeAsked) {
    _storeAsked = true;
    _ports.Popups.Show(ShopQuestionPopup({.Title = texts.Get("shop.standin.store.title"),
                                          .Body = texts.Get("shop.standin.store.body"),
                                          .ConfirmText = texts.Get("shop.standin.store.confirm"),
                                          .CancelText = texts.Get("common.cancel"),
                                          .OnConfirm = [this] { _ports.Store.Confirm(); },
                                          .OnCancel = [this] { _ports.Store.Cancel(); }}),
                       /*inStack=*/false);
  }

  // The store's part above never returns early, so the returns below skip only advert work. The
  // count restarts outside Loading, and the thirtieth loading frame in a row finishes the load.
  LocalAdService& adverts = _ports.Adverts;
  // The network takes a moment to load, as a real one does.
  if (adverts.GetState() != LocalAdService::State::Loading)
    _loadingFrames = 0;
  else if (++_loadingFrames >= LoadingFrames)
    adverts.FinishLoading();
  if (adverts.GetState() != LocalAdService::State::Showing) {
    _advertAsked = false;
    return;
  }
  if (_advertAsked) return;
  _advertAsked = true;
  _ports.Popups.Show(ShopQuestionPopup({.Title = texts.Get("shop.standin.advert.title"),
                                        .Body = texts.Get("shop.standin.advert.body"),
                                        .ConfirmText = texts.Get("shop.standin.advert.watch"),
                                        .CancelText = texts.Get("shop.standin.advert.skip"),
                                        .OnConfirm =
                                            [this] {
                                              // Only watching grants the reward; skipping just
                                              // closes the advert.
                                              _ports.Adverts.Reward();
                                              _ports.Adverts.Close();
                                            },
                                        .OnCancel = [this] { _ports.Adverts.Close(); }}),
                     /*inStack=*/false);
}

}  // namespace quarn
