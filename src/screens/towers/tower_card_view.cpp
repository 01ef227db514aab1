/*
 * Derives a card's bar and upgrade arrow from its copies and the number the next level needs.
 */
#include "screens/towers/tower_card_view.h"

#include <limits>

namespace quarn {

void TowerCardView::SetExp(int exp, int maxExp) {
  _exp = exp;
  _atTop = maxExp == std::numeric_limits<int>::max();
  _maxExp = _atTop ? exp : maxExp;
  _upgradeArrow = !_atTop && maxExp != 0 && exp >= maxExp;
  emit changed();
}

}  // namespace quarn
