#pragma once

#include <functional>
#include <string>

#include <QPointer>

#include "data/economy/loot.h"
#include "data/economy/wallet_provider.h"
#include "engine/assets/asset_loader.h"
#include "screens/loot/loot_preview_popup_view.h"
#include "ui/text/price_string_service.h"

namespace quarn {

/// What the loot preview uses.
struct LootPreviewPorts {
  AssetLoader& Assets;
  QQuickItem& DialogLayer;
  const GameDataProvider& GameData;
  const PriceStringService& Prices;
  const WalletProvider& Wallets;
  const Guid& PlayerId;
};

/// Opens the loot preview: a table as its ranges and the quality frames of cards drawn at random,
/// a rolled loot as its exact amounts and towers. Each show starts from a clear dialog, so nothing
/// of an earlier show (entries, a dead button) is left over.
class LootPreviewPopupPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Screens/loot/LootPreviewPopup";
  using Action = std::function<void()>;

  explicit LootPreviewPopupPresenter(const LootPreviewPorts& ports) : _ports(ports) {}

  /// A table; the button shown iff `actionShown`, doing nothing.
  void Show(const LootEntity& loot, bool actionShown, const std::string& title);
  /// A table with a button of the caller's text; a shown button acts and closes the dialog.
  void Show(const LootEntity& loot, const std::string& title, const std::string& buttonText,
            bool actionShown, Action action);
  /// A table with its price on the button.
  void Show(const LootEntity& loot, const PriceGroup& price, const std::string& title, Action buy);
  void Show(const ShopItemEntity& item, const std::string& title, Action buy);
  /// A rolled loot, no button.
  void Show(const LootModel& loot, const std::string& title);
  /// A rolled loot with its price on the button: its table's ranges when its towers are drawn at
  /// random, else the exact roll.
  void Show(const LootModel& loot, const PriceGroup& price, const std::string& title, Action buy);
  /// The table of that id, no button.
  void Show(std::string_view lootId, const std::string& title);

  void Hide();
  LootPreviewPopupView* View() const { return _view; }
  bool IsShown() const { return _view && _view->IsOpen(); }

 private:
  bool Make();
  /// Clears the dialog and draws the table's entries.
  void UpdatePreview(const LootEntity& loot);
  void DrawRolled(const LootModel& loot);
  void SetPrice(const PriceGroup& price, Action buy);
  LootPreviewPopupView::Entry TowerEntry(const TowerLootEntity& line) const;

  LootPreviewPorts _ports;
  QPointer<LootPreviewPopupView> _view;
};

}  // namespace quarn
