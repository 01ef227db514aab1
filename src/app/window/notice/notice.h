#pragma once

#include <functional>
#include <string>

#include <QPointer>
#include <QQuickItem>

#include "engine/assets/asset_loader.h"

namespace quarn {

inline constexpr std::string_view NoticeAddress = "Brindlemoor/Window/notice/NoticeDialog";

/// Puts up a notice over everything in `layer`, for when the game isn't there to queue a dialog;
/// `onClose` runs when the player lets it go, after it is gone. Null when it can't be shown.
QQuickItem* ShowNotice(AssetLoader& assets, QQuickItem& layer, const std::string& title,
                       const std::string& body, std::function<void()> onClose = {});

}  // namespace quarn
