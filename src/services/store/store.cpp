/*
 * Holds at most one purchase, from StartPurchase until Confirm or Cancel answers it. Confirm
 * reports it to the completion handler, while Cancel only logs it.
 */
#include "services/store/store.h"

#include <fmt/core.h>

#include "core/log/log.h"

namespace quarn {

bool LocalStore::StartPurchase(std::string_view productId) {
  if (!IsInitialized() || _pending || !Find(productId)) {
    Log::Info("[Store] Purchase of {} not started", productId);
    return false;
  }
  _pending = std::string(productId);
  return true;
}

bool LocalStore::Confirm() {
  if (!_pending) return false;
  // Find gives no null here: StartPurchase takes only listed products, and the list doesn't change
  // afterwards.
  const Product& product = *Find(*_pending);
  // Forgotten before it is reported, so that a handler that starts another purchase may.
  _pending.reset();
  // The counter goes up before it is used, so the first id is local.1 and the second local.2.
  _onCompleted({.ProductId = product.Id,
                .TransactionId = fmt::format("local.{}", ++_transactions),
                .IsoCurrencyCode = product.IsoCurrencyCode,
                .LocalizedPrice = product.Price});
  return true;
}

bool LocalStore::Cancel() {
  if (!_pending) return false;
  Log::Info("[Store] Purchase of {} cancelled", *_pending);
  _pending.reset();
  return true;
}

const LocalStore::Product* LocalStore::Find(std::string_view productId) const {
  for (const Product& product : _products) {
    if (product.Id == productId) return &product;
  }
  return nullptr;
}

}  // namespace quarn
