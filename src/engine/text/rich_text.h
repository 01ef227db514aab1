#pragma once

#include <functional>

#include <QString>
#include <QUrl>

namespace quarn {

/// The sprite sheet that "<sprite=N>" counts in: the two currencies, by item id.
inline constexpr const char* SpriteSheet[] = {"item.hard", "item.soft"};

/// The game's text tags, "<color=#RRGGBB[AA]>…</color>", "<sprite=N>" and "<sprite name=ID>", as
/// Qt's StyledText; everything else shows as written, markup included. A sprite is the item's icon,
/// `spriteSize` pixels square, found by item id through `spriteUrl` (Qt would draw it at its
/// natural size). An unknown sprite number, an unreadable colour or a closing tag with none open is
/// dropped.
QString ToStyledText(const QString& gameText,
                     const std::function<QUrl(const QString& itemId)>& spriteUrl, int spriteSize);

}  // namespace quarn
