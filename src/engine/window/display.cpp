/*
 * Holds the window's measures for each QML engine and builds sprite addresses for it. Measures
 * come in window pixels, are brought into a usable range and stored, and one shared signal then
 * makes QML read all the size properties again. The addresses are put together without checking
 * that a picture exists.
 */
#include "engine/window/display.h"

#include <algorithm>

#include <QQmlEngine>

#include "engine/text/rich_text.h"

namespace quarn {

Display* Display::create(QQmlEngine* engine, QJSEngine*) {
  return &Of(*engine);
}

Display& Display::Of(QQmlEngine& engine) {
  // A child of its engine, so each engine has its own and it goes with it.
  auto* display = engine.findChild<Display*>(QString(), Qt::FindDirectChildrenOnly);
  if (!display) display = new Display(engine);
  return *display;
}

Display::Display(QQmlEngine& engine) : QObject(&engine) {
  // QML may otherwise take over an object that `create` hands it, while this one already belongs
  // to the engine as its child.
  QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void Display::SetWindowSize(qreal width, qreal height, qreal pixelRatio) {
  // At least one pixel a side keeps the scale above zero, since the getters divide by it.
  _windowWidth = std::max<qreal>(width, 1);
  _windowHeight = std::max<qreal>(height, 1);
  _pixelRatio = pixelRatio > 0 ? pixelRatio : 1;
  // The smaller ratio lets the whole design fit: a 1080×1440 window gives min(2, 1.5) = 1.5, and
  // so measures 720×960 design pixels.
  _scale = std::min(_windowWidth / DesignWidth, _windowHeight / DesignHeight);
  emit changed();
}

void Display::SetSafeArea(qreal left, qreal right, qreal top) {
  _safeLeft = std::max<qreal>(left, 0);
  _safeRight = std::max<qreal>(right, 0);
  _safeTop = std::max<qreal>(top, 0);
  emit changed();
}

void Display::SetKeyboardHeight(qreal windowPixels) {
  _keyboardHeight = std::clamp<qreal>(windowPixels, 0, _windowHeight);
  emit changed();
}

QUrl Display::spriteUrl(const QString& address) const {
  if (address.isEmpty()) return {};
  return QUrl::fromLocalFile(QString::fromStdString((_artFolder / address.toStdString()).string()) +
                             ".svg");
}

QUrl Display::spriteImage(const QString& address, bool exact) const {
  if (address.isEmpty()) return {};
  return QUrl(QStringLiteral("image://sprites/") + address + (exact ? "?exact" : ""));
}

QString Display::richText(const QString& text, qreal lineHeight) const {
  // An item without an icon gives an empty URL, for which the styled text leaves the image out.
  const auto itemIcon = [this](const QString& itemId) {
    const auto icon = _itemIcons.find(itemId);
    return icon == _itemIcons.end() ? QUrl() : spriteUrl(icon->second);
  };
  return ToStyledText(text, itemIcon, static_cast<int>(lineHeight));
}

}  // namespace quarn
