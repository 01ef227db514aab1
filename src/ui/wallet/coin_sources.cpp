/*
 * Keeps a weak pointer to the source pressed last and turns it, or its own place for the asked
 * currency, into a scene point.
 */
#include "ui/wallet/coin_sources.h"

#include "data/entities/economy_entities.h"

namespace quarn {

void CoinSourceService::Register(CoinSourceView& source) {
  // The connection ends with the source, so the service must outlive the sources it knows.
  QObject::connect(&source, &CoinSourceView::pressed, &source,
                   [this, view = QPointer(&source)] { _lastSource = view; });
}

std::optional<QPointF> CoinSourceService::GetCoinSourcePosition(std::string_view itemId) const {
  if (!_lastSource) return std::nullopt;
  QQuickItem* root = _lastSource;
  if (itemId == SoftMoneyId && _lastSource->SoftRoot())
    root = _lastSource->SoftRoot();
  else if (itemId == HardMoneyId && _lastSource->HardRoot())
    root = _lastSource->HardRoot();
  return root->mapToScene({root->width() / 2, root->height() / 2});
}

}  // namespace quarn
