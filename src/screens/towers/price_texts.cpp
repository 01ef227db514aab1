/*
 * Joins a group's prices with single spaces and puts one colour tag around the whole line when it
 * can't be paid.
 */
#include "screens/towers/price_texts.h"

namespace quarn {

std::string PriceText(const PriceGroup& price, bool canPay) {
  std::string text;
  for (const Price& each : price.Prices) {
    if (!text.empty()) text += ' ';
    text += "<sprite name=" + each.ItemId + "> " + std::to_string(each.Amount);
  }
  return canPay ? text : "<color=#d9573b>" + text + "</color>";
}

}  // namespace quarn
