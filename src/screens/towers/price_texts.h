#pragma once

#include <string>

#include "data/entities/economy_entities.h"

namespace quarn {

/// A price as the game's rich text: each item's sprite and amount, in the warning colour when
/// the player can't pay.
std::string PriceText(const PriceGroup& price, bool canPay);

}  // namespace quarn
