#pragma once

namespace quarn {

// Tiers a tower can belong to; a value-initialized one is None.
enum class TowerQuality { None, Common, Rare, Epic, Legendary };

}  // namespace quarn
