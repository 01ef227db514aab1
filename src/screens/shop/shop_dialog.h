#pragma once

#include <functional>
#include <string>

#include <QPointer>
#include <QQuickItem>

#include "engine/assets/asset_loader.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

inline constexpr std::string_view ShopDialogAddress = "Brindlemoor/Screens/shop/ShopDialog";

/// What a shop dialog says and offers; each answer closes it, then runs its action.
struct ShopQuestion {
  std::string Title;
  std::string Body;  // the game's rich text
  std::string Icon;  // a sprite address, or none
  std::string ConfirmText;
  std::string CancelText;
  std::function<void()> OnConfirm;
  std::function<void()> OnCancel;
};

/// Puts the question up in `layer`; null when it can't be shown.
QQuickItem* AskShopQuestion(AssetLoader& assets, ButtonClickSystem& clicks, QQuickItem& layer,
                            ShopQuestion question);

}  // namespace quarn
