/*
 * Sets an icon only when its sprite loads, so otherwise the view keeps its old picture.
 */
#include "ui/common/icon_presenter.h"

namespace quarn {

void IconPresenter::Draw(IconView* view, std::string_view iconAddress) const {
  if (!view || _assets.LoadSprite(iconAddress).isEmpty()) return;
  view->SetIcon(QString::fromUtf8(iconAddress.data(), static_cast<qsizetype>(iconAddress.size())));
}

void IconPresenter::Draw(IconView& view, const LootModel& loot) const {
  // The loot's own address wins even if its sprite is missing; the tower isn't tried then.
  if (!loot.IconAddress.Value().empty()) {
    Draw(&view, loot.IconAddress.Value());
  } else if (!loot.Towers.empty() && loot.Towers.front().Tower) {
    Draw(&view, loot.Towers.front().Tower->IconAddress);
  }
}

}  // namespace quarn
