#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/towers/tower_characteristics_service.h"
#include "core/localization/localization_manager.h"
#include "data/economy/wallet_provider.h"
#include "data/entities/global_settings.h"
#include "data/player/game_context.h"
#include "ui/text/price_string_service.h"

namespace quarn {

/// Who a tower is: name, description and quality, and the player's card of it if there is one.
struct TowerDescriptionViewModel {
  std::optional<TowerModel> Card;  // a copy: the collection's own cards move when one is won
  const TowerEntity* Tower = nullptr;
  std::string Name;
  std::string Description;
  std::string Quality;
};

/// What the description dialog shows of a tower.
struct TowerDescriptionPopupViewModel {
  TowerDescriptionViewModel Tower;
  bool CanBeUpgraded = false;
  bool CanPay = false;
  std::string UpgradePricePresentation;  // empty when the card's level has no price
  std::string CriticalText;
  std::optional<std::string> CriticalUpgradeText;
};

/// One characteristic of a tower: what it is now, and what a card level and a power-up add.
struct CharacteristicDescriptionViewModel {
  std::string Name;
  std::string IconAddress;  // empty when none
  std::string Value;
  std::optional<std::string> UpgradeValue;  // none when a card level adds nothing to it
  std::optional<std::string> PowerUpValue;  // none when a power-up adds nothing to it
};

/// What the description service reads.
struct TowerDescriptionPorts {
  const TowerCharacteristicsService& Characteristics;
  const LocalizationManager& Texts;
  const GlobalSettingsEntity& Settings;
  const PrivateOnlineContext& Account;
  const WalletProvider& Wallets;
  const Guid& PlayerId;
  const PriceStringService& Prices;
};

/// The texts of a tower's description: the characteristic rows with their units, the crit text,
/// and a card's level-up price.
class TowerDescriptionService {
 public:
  explicit TowerDescriptionService(const TowerDescriptionPorts& ports) : _ports(ports) {}

  /// Of an owned card: with whether it can level up, at what price, and the crit it would add.
  TowerDescriptionPopupViewModel GetTowerDescription(const TowerModel& card) const;
  /// Of any tower, owned or not: name, description, quality and the crit text.
  TowerDescriptionPopupViewModel GetTowerShortDescription(const TowerEntity& tower) const;
  /// The type and target rows, then one row per characteristic, by ascending type.
  std::vector<CharacteristicDescriptionViewModel> GetTowerCharacteristicsDescriptions(
      const TowerEntity& tower) const;

  /// The account's crit power with `addition` percent after it when that is not 0.
  std::string CritText(int addition = 0) const;
  /// What the crit power would be with the card one level up.
  std::string CritUpgradeText(int cardLevel) const;
  /// The deck screen's label: the crit power as a whole percent.
  std::string CritLabel() const;

  /// The current language's decimal separator.
  char Decimal() const;

 private:
  TowerDescriptionViewModel Base(const TowerEntity& tower) const;
  std::string ValueText(CharacteristicsType type, float value) const;
  std::string IncrementText(CharacteristicsType type, float increment) const;
  std::string Percent(std::string_view number) const;

  TowerDescriptionPorts _ports;
};

}  // namespace quarn
