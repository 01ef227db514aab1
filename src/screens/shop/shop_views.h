#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "data/economy/shop.h"
#include "ui/widgets/button_view.h"

namespace quarn {

/// One offer of the shop. It holds the model it shows; a tap on it is ignored while it is not
/// available. Its QML draws the card, with its `buy` button.
class ShopItemView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
  Q_PROPERTY(QString amount MEMBER _amount NOTIFY changed)
  Q_PROPERTY(QString price MEMBER _price NOTIFY changed)
  Q_PROPERTY(QString priceIcon MEMBER _priceIcon NOTIFY changed)  // a sprite address, or none
  Q_PROPERTY(QString icon MEMBER _icon NOTIFY changed)            // a sprite address
  Q_PROPERTY(QString towerFrame MEMBER _towerFrame NOTIFY changed)
  Q_PROPERTY(bool available READ Available NOTIFY changed)
  Q_PROPERTY(qreal disabledAlpha MEMBER _disabledAlpha NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  /// Where the model is found each time it is read: main-shop models are replaced when the shop
  /// turns over, and a view is never left holding one that has gone.
  using ModelSource = std::function<ShopItemModel*()>;
  ShopItemModel* Model() const { return _model ? _model() : nullptr; }
  void SetModel(ModelSource model) { _model = std::move(model); }
  const ModelSource& Source() const { return _model; }

  void SetTitle(const std::string& title) { Set(_title, title); }
  void SetAmount(const std::string& amount) { Set(_amount, amount); }
  void SetPrice(const std::string& price, const std::string& icon) {
    Set(_price, price);
    Set(_priceIcon, icon);
  }
  void SetIcon(const std::string& address) { Set(_icon, address); }
  void SetTowerFrame(const std::string& address) { Set(_towerFrame, address); }
  void SetAvailable(bool available);
  bool Available() const { return !_disabled; }

  /// The model's offer is bought through it; a second binding is refused by the click system.
  ButtonView* BuyButton() const;
  /// Runs `onClick` for a tap, unless the offer is unavailable.
  std::function<void()> Guard(std::function<void()> onClick);

  void SetOnEnable(std::function<void(ShopItemView&)> onEnable) { _onEnable = std::move(onEnable); }

 signals:
  void changed();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void Set(QString& field, const std::string& text) {
    field = QString::fromStdString(text);
    emit changed();
  }

  QString _title, _amount, _price, _priceIcon, _icon, _towerFrame;
  qreal _disabledAlpha = 0.45;
  bool _disabled = false;
  std::function<void(ShopItemView&)> _onEnable;
  ModelSource _model;
};

/// A panel of offers; `container` is where their cards go.
class ShopSectionView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  using QQuickItem::QQuickItem;

  QQuickItem* Container();
  /// A card under an id shown already takes its place; the old card goes.
  void Register(const std::string& shopItemId, ShopItemView& view);
  std::vector<ShopItemView*> ShopItemViews() const;

 private:
  std::map<std::string, QPointer<ShopItemView>> _views;
};

/// A section's title, with its countdown when it expires.
class ShopSectionTitleView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString title MEMBER _title NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  void SetTitle(const std::string& title) {
    _title = QString::fromStdString(title);
    emit changed();
  }

 signals:
  void changed();

 private:
  QString _title;
};

/// Where the timed sections of the main shop go, one title and panel after another.
class ShopListContainerView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  using QQuickItem::QQuickItem;

  QQuickItem* Container();
  void Register(ShopSectionView& view) {
    _destroyables.emplace_back(&view);
    _sections.emplace_back(&view);
  }
  void Register(ShopSectionTitleView& view) { _destroyables.emplace_back(&view); }
  /// The panels of the last draw, in order.
  std::vector<ShopSectionView*> ShopSectionViews() const;
  /// Every title and panel goes (later: a click may be running on one of them).
  void Clear();

 private:
  std::vector<QPointer<QQuickItem>> _destroyables;
  std::vector<QPointer<ShopSectionView>> _sections;
};

/// A section of the screen's own, filled once from the game data's section that it names; its
/// cards are placed in its QML.
class StaticShopSectionView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString shopSection MEMBER _shopSection NOTIFY changed)
  Q_PROPERTY(QString title MEMBER _title NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  void SetTitle(const std::string& title) {
    _title = QString::fromStdString(title);
    emit changed();
  }
  std::string ShopSectionId() const { return _shopSection.toStdString(); }
  /// The placed cards, in the order of the scene.
  std::vector<ShopItemView*> ShopItems();

 signals:
  void changed();

 private:
  QString _shopSection;
  QString _title;
};

}  // namespace quarn
