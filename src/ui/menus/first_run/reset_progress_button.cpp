/*
 * Opens the reset dialog from the reset buttons found at the start, and keeps their price and
 * pressable state up to date.
 */
#include "ui/menus/first_run/reset_progress_button.h"

namespace quarn {

void ResetProgressButtonPresenter::Start(QQuickItem& root) {
  WireButtons<ResetProgressButton>(root, _clicks, [this] { _reset.ShowResetProgressPopup(); });
  for (ResetProgressButton* button : FindViews<ResetProgressButton>(root))
    _buttons.emplace_back(button);
  // Without this first draw the price would wait for a wallet or language sync.
  Draw();
  _subscription = _syncs.Subscribe([this](SyncFlag flag) {
    if (SharesBit(flag, RedrawOn)) Draw();
  });
}

void ResetProgressButtonPresenter::Draw() {
  const auto [label, canPay] = _reset.PriceLabel();
  const QString text = QString::fromStdString(label);
  for (const QPointer<ResetProgressButton>& button : _buttons) {
    // A button destroyed since the start reads as null.
    if (!button) continue;
    button->SetText(text);
    button->SetInteractable(canPay);
  }
}

}  // namespace quarn
