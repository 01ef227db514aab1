#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string_view>

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include "data/game_data/game_data_provider.h"
#include "engine/assets/asset_loader.h"
#include "ui/widgets/item_pool.h"

namespace quarn {

/// One flying icon: its picture, hidden while it waits to leave. Its flight moves it.
class FlyingIconView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString icon MEMBER _icon NOTIFY changed)
  Q_PROPERTY(bool iconShown MEMBER _iconShown NOTIFY changed)
  Q_PROPERTY(qreal progress READ Progress WRITE SetProgress NOTIFY progressChanged)

 public:
  using QQuickItem::QQuickItem;

  void Show(const QString& icon, bool shown) {
    _icon = icon;
    _iconShown = shown;
    emit changed();
  }
  bool IsIconShown() const { return _iconShown; }
  qreal Progress() const { return _progress; }
  void SetProgress(qreal progress) {
    if (progress == _progress) return;
    _progress = progress;
    emit progressChanged();
  }

 signals:
  void changed();
  void progressChanged();

 private:
  QString _icon;
  bool _iconShown = false;
  qreal _progress = 0;  // of the flight, 0 to 1
};

/// A fixed place that a currency's icons fly from when no coin source was pressed.
class FlyingIconStartPosition : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString itemId MEMBER _itemId NOTIFY itemIdChanged)

 public:
  using QQuickItem::QQuickItem;

  QString ItemId() const { return _itemId; }

 signals:
  void itemIdChanged();

 private:
  QString _itemId;
};

/// Turns an income into a handful of icons that fly, each on a slightly bent path and a little
/// apart, from where it came from to its counter. The icons are pooled over every screen.
class FlyingIconsPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Ui/wallet/FlyingIcon";
  static constexpr int MaxAllowedIcons = 15;
  static constexpr int PoolCapacity = 10;

  /// `overlay`: the item above every screen that the icons fly in.
  FlyingIconsPresenter(AssetLoader& assets, const GameDataProvider& gameData, QQuickItem& overlay);

  /// Fills the pool.
  void Start();

  /// Positions and sizes are in scene units. `onDestinationReached` runs when the first icon lands.
  /// False, and nothing flies, for an item without an icon or an amount below 1.
  bool CreateFlyingObjects(std::string_view itemId, QPointF start, QPointF destination, QSizeF size,
                           int amount, std::function<void()> onDestinationReached);

  int Capacity() const { return _pool ? _pool->Capacity() : 0; }
  /// How long the icons of an income from `start` to `destination` fly, in ms.
  int FlightMs(QPointF start, QPointF destination) const;

 private:
  struct Flight;
  void Fly(const std::shared_ptr<Flight>& flight, int delayMs, std::function<void()> onArrived);

  AssetLoader& _assets;
  const GameDataProvider& _gameData;
  QPointer<QQuickItem> _overlay;
  std::unique_ptr<ItemPool> _pool;
  std::minstd_rand _random{20260101};  // the look's own, apart from the game's seeded draws
};

}  // namespace quarn
