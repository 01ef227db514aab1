#pragma once

#include <optional>
#include <string_view>

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// Something that gives money when pressed (a shop offer, a quest reward): the coins it earns fly
/// from it, or from its soft or hard money's own place on it. Its QML calls `press()` as its button
/// is pressed.
class CoinSourceView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* softRoot MEMBER _softRoot NOTIFY rootsChanged)
  Q_PROPERTY(QQuickItem* hardRoot MEMBER _hardRoot NOTIFY rootsChanged)

 public:
  using QQuickItem::QQuickItem;

  Q_INVOKABLE void press() { emit pressed(); }

  QQuickItem* SoftRoot() const { return _softRoot; }
  QQuickItem* HardRoot() const { return _hardRoot; }

 signals:
  void pressed();
  void rootsChanged();

 private:
  QQuickItem* _softRoot = nullptr;
  QQuickItem* _hardRoot = nullptr;
};

/// Remembers the coin source pressed last, and says where coins of an item fly from.
class CoinSourceService {
 public:
  /// Makes a source known: pressing it makes it the last one.
  void Register(CoinSourceView& source);

  /// In scene units; none when no source was pressed, or the last one has gone.
  std::optional<QPointF> GetCoinSourcePosition(std::string_view itemId) const;

 private:
  QPointer<CoinSourceView> _lastSource;
};

}  // namespace quarn
