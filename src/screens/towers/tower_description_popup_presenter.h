#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "commands/road/dispatch.h"
#include "engine/assets/asset_loader.h"
#include "meta/decks/deck_systems.h"
#include "screens/towers/tower_card_presenter.h"
#include "screens/towers/tower_description_popup_view.h"
#include "screens/towers/tower_description_service.h"

namespace quarn {

/// What the tower description dialog uses.
struct TowerDescriptionPopupPorts {
  AssetLoader& Assets;
  ButtonClickSystem& Clicks;
  QQuickItem& DialogLayer;
  const LocalizationManager& Texts;
  const TowerDescriptionService& Descriptions;
  const TowerSettingsEntity& Settings;
  const TowerFrameAsset::Frames& Frames;  // of the dialog's large card
  const PrivateOnlineContext& Account;
  SelectDeckTowerSystem& DeckTowers;
  const UpgradeTowerSystem& Upgrades;
  MainMenuAnalyticsSystem& Analytics;
  const SyncStream& Syncs;
};

/// Opens the tower description dialog in one of its three forms, levels the card up, and picks it
/// for the deck. An upgrade while it is open shows the card's new level.
class TowerDescriptionPopupPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Screens/towers/TowerDescriptionPopup";

  explicit TowerDescriptionPopupPresenter(const TowerDescriptionPopupPorts& ports)
      : _ports(ports), _cards(ports.Settings, ports.Frames, ports.Clicks) {}

  void Start();

  /// With the use and upgrade actions.
  void ShowDescription(const TowerModel& card);
  /// The card's when the player owns it; else characteristics without actions.
  void ShowDescription(const TowerEntity& tower);
  /// Name, card, description and quality alone.
  void ShowShortDescription(const TowerEntity& tower);
  void Hide();

  TowerDescriptionPopupView* View() const { return _view; }
  /// Open, and not on its way out.
  bool IsShown() const { return _view && _view->IsOpen(); }

  /// While a hold button is held, the increments of a card level or of a power-up show.
  void SetShowUpgrade(bool held);
  void SetShowPowerUp(bool held);

 private:
  bool Make();
  void Draw(const TowerDescriptionPopupViewModel& model, bool detailed, bool canSelect,
            bool drawRows);
  void DrawCells();

  TowerDescriptionPopupPorts _ports;
  TowerCardPresenter _cards;
  QPointer<TowerDescriptionPopupView> _view;
  std::optional<TowerDescriptionPopupViewModel> _model;
  std::vector<CharacteristicDescriptionViewModel> _rows;
  bool _upgradesByDefault = false;  // a card that can level up shows its increments unasked
  bool _upgradeHeld = false;
  bool _powerUpHeld = false;
  Subscription _syncs;
};

}  // namespace quarn
