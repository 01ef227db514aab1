#pragma once

#include <string_view>

#include "data/economy/loot.h"
#include "engine/assets/asset_loader.h"
#include "ui/common/icon_view.h"

namespace quarn {

/// Draws icons by address, and the icon of a loot.
class IconPresenter {
 public:
  explicit IconPresenter(const AssetLoader& assets) : _assets(assets) {}

  /// Nothing without a view, or for an address with no sprite (which is logged).
  void Draw(IconView* view, std::string_view iconAddress) const;
  /// The loot's own icon, or else that of its first tower; nothing when it has neither.
  void Draw(IconView& view, const LootModel& loot) const;

 private:
  const AssetLoader& _assets;
};

}  // namespace quarn
