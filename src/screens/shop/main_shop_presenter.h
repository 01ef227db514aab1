#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include <QPointer>

#include "commands/road/dispatch.h"
#include "engine/assets/asset_loader.h"
#include "screens/shop/countdown.h"
#include "screens/shop/shop_item_presenter.h"

namespace quarn {

/// Where a template that the game data names by its short address ("Prefabs/ShopItem") lies among
/// the screens' QML: in `folder` of the screens floor, by its last part.
std::string ScreenTemplate(std::string_view address, std::string_view folder);

/// Draws the main shop's timed sections into every list container of the shop screen: a title
/// with its countdown, then a panel of offers, for each section. Redrawn whenever the shop turns
/// over or the language changes; draws never overlap, and any number of requests during one give
/// one more draw, a frame after it.
class MainShopPresenter : Pinned {
 public:
  struct Ports {
    std::vector<ShopSectionModel>& Sections;
    AssetLoader& Assets;
    ShopItemPresenter& Items;
    const LocalizationManager& Texts;
    CountdownPresenter& Countdowns;
    UpdateSystem& Updates;
    const SyncStream& Syncs;
  };

  explicit MainShopPresenter(const Ports& ports) : _ports(ports) {}
  ~MainShopPresenter();

  void Start();

  /// Draws into the list containers below `screen` from now on, in place of those before.
  void Attach(QQuickItem& screen);

  void RequestDraw();
  int Draws() const { return _draws; }
  const std::vector<QPointer<ShopListContainerView>>& Containers() const { return _containers; }

 private:
  void Draw();
  void DrawSection(std::size_t section, ShopSectionView& view);

  Ports _ports;
  std::vector<QPointer<ShopListContainerView>> _containers;
  bool _isDrawing = false;
  bool _updated = false;
  int _draws = 0;
  HandlerToken _nextFrame = HandlerToken::None;
  Subscription _syncs;
};

/// Fills the shop screen's own sections from the game data's sections that they name. Their
/// offers are rolled once, the first time the screen shows them, and kept for later screens.
class StaticShopSectionPresenter : Pinned {
 public:
  StaticShopSectionPresenter(const GameDataProvider& gameData, const ShopFactory& factory,
                             ShopItemPresenter& items, const LocalizationManager& texts)
      : _gameData(gameData), _factory(factory), _items(items), _texts(texts) {}

  void Attach(QQuickItem& screen);
  /// The titles, names and prices again, in the current language.
  void Redraw();

  const std::vector<QPointer<StaticShopSectionView>>& Views() const { return _views; }

 private:
  const GameDataProvider& _gameData;
  const ShopFactory& _factory;
  ShopItemPresenter& _items;
  const LocalizationManager& _texts;
  std::vector<QPointer<StaticShopSectionView>> _views;
  std::map<std::string, std::deque<ShopItemModel>>
      _models;  // by section id; a deque keeps them put
};

}  // namespace quarn
