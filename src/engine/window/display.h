#pragma once

#include <filesystem>
#include <map>

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace quarn {

/// What QML knows of the window it is drawn in: the scale from the 540×960 design to the window,
/// the safe area and the keyboard, and where sprites lie. One per QML engine; the window sets it.
class Display final : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(qreal scale READ Scale NOTIFY changed)
  Q_PROPERTY(qreal pixelScale READ PixelScale NOTIFY changed)
  Q_PROPERTY(qreal width READ Width NOTIFY changed)
  Q_PROPERTY(qreal height READ Height NOTIFY changed)
  Q_PROPERTY(qreal safeLeft READ SafeLeft NOTIFY changed)
  Q_PROPERTY(qreal safeRight READ SafeRight NOTIFY changed)
  Q_PROPERTY(qreal safeTop READ SafeTop NOTIFY changed)
  Q_PROPERTY(qreal keyboardHeight READ KeyboardHeight NOTIFY changed)

 public:
  static constexpr qreal DesignWidth = 540;
  static constexpr qreal DesignHeight = 960;

  // Not made by QML itself (Qt 6.4 would rather use a default constructor than `create`).
  explicit Display(QQmlEngine& engine);

  static Display* create(QQmlEngine* engine, QJSEngine*);
  /// The engine's own, made on first use.
  static Display& Of(QQmlEngine& engine);

  /// The window is `width`×`height` pixels of `pixelRatio` device pixels each.
  void SetWindowSize(qreal width, qreal height, qreal pixelRatio);
  /// In window pixels, as the device reports them.
  void SetSafeArea(qreal left, qreal right, qreal top);
  void SetKeyboardHeight(qreal windowPixels);
  void SetArtFolder(std::filesystem::path folder) { _artFolder = std::move(folder); }
  /// The sprite address of each item's icon, for the sprite tags of texts.
  void SetItemIcons(std::map<QString, QString> iconByItemId) {
    _itemIcons = std::move(iconByItemId);
  }

  qreal Scale() const { return _scale; }
  qreal PixelScale() const { return _scale * _pixelRatio; }
  /// The window in design pixels: 540 wide and at least 960 high, or the other way round.
  qreal Width() const { return _windowWidth / _scale; }
  qreal Height() const { return _windowHeight / _scale; }
  qreal SafeLeft() const { return _safeLeft / _scale; }
  qreal SafeRight() const { return _safeRight / _scale; }
  qreal SafeTop() const { return _safeTop / _scale; }
  qreal KeyboardHeight() const { return _keyboardHeight / _scale; }
  /// The keyboard's share of the window's height, for lifting a dialog above it.
  qreal KeyboardRatio() const { return _windowHeight > 0 ? _keyboardHeight / _windowHeight : 0; }

  /// The SVG of a sprite address such as "Items/item.soft".
  Q_INVOKABLE QUrl spriteUrl(const QString& address) const;
  /// The same sprite as a picture drawn once at the size an `Image` asks for, and kept from one
  /// start to the next (`SpriteImages`); `exact` for a fill mode that doesn't keep its shape.
  Q_INVOKABLE QUrl spriteImage(const QString& address, bool exact) const;
  /// The game's colour and sprite tags as Qt's styled text, with sprites `lineHeight` high.
  Q_INVOKABLE QString richText(const QString& text, qreal lineHeight) const;

 signals:
  void changed();

 private:
  std::filesystem::path _artFolder;
  std::map<QString, QString> _itemIcons;
  qreal _windowWidth = DesignWidth;
  qreal _windowHeight = DesignHeight;
  qreal _pixelRatio = 1;
  qreal _scale = 1;
  qreal _safeLeft = 0;
  qreal _safeRight = 0;
  qreal _safeTop = 0;
  qreal _keyboardHeight = 0;
};

}  // namespace quarn
