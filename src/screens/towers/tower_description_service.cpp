/*
 * Builds the texts of the tower description from the tower's record, the player's card and the
 * current language. The short description is the base, and the card's description adds the
 * level-up state, price and crit gain to it. Characteristic rows are made separately: each number
 * is scaled, rounded, written with the player's separator and put into a localized template.
 * Values and increments have a table each, because the same type can arrive in different units.
 * The service keeps nothing but its ports, so texts are looked up anew on each call.
 */
#include "screens/towers/tower_description_service.h"

#include <algorithm>
#include <cmath>

#include "commands/cards/card_levels.h"
#include "commands/economy/wallet_rpc_system.h"
#include "core/localization/localization_keys.h"
#include "core/text/enum_keys.h"
#include "screens/towers/number_texts.h"

namespace quarn {
namespace {

using Type = CharacteristicsType;

constexpr std::string_view SecKey = LocalizationKeys::CommonTemplateSec;
constexpr std::string_view PercentKey = LocalizationKeys::CommonTemplatePercent;
constexpr std::string_view MultiplyKey = LocalizationKeys::CommonTemplateMultiply;

/// How one characteristic is written: its template (none: the bare number), the factor applied to
/// the number first, and its style. Every number takes the player's decimal separator: a row that
/// read "1,2% +0.05%" would mix two.
struct Formatter {
  // The key that Find searches by; a type with no entry gets the caller's fallback.
  Type Of;
  std::string_view Key;
  float Scale;
  NumberStyle Style;
};

constexpr NumberStyle Plain2{2, false};
constexpr NumberStyle Plain3{3, false};
constexpr NumberStyle Signed2{2, true};
// Five decimals keep small steps readable: a share of 0.00012 times 100 reads "+0.012", where two
// decimals would cut it to "+0.01".
constexpr NumberStyle Signed5{5, true};

// Current values, after the presentation factor.
constexpr Formatter ValueFormatters[] = {
    {Type::Cooldown, SecKey, 1, Plain3},
    {Type::Interval, SecKey, 1, Plain3},
    {Type::AttackSpeed, SecKey, 1, Plain2},
    {Type::ChameleonTime, SecKey, 1, Plain2},
    {Type::GoldPower, PercentKey, 100, Plain2},
    {Type::KillChance, PercentKey, 100, Plain2},
    {Type::FreezeChance, PercentKey, 1, Plain2},
    {Type::TeleportChance, PercentKey, 100, Plain2},
    {Type::ArmorDecrease, PercentKey, 1, Plain2},
    {Type::AdditionalCritChance, PercentKey, 100, Plain2},
    {Type::FreezePower, PercentKey, 100, Plain2},
    {Type::StackHealingPercentage, PercentKey, 100, Plain2},
    {Type::EachNAttackDamageMultiplier, MultiplyKey, 1, Plain2},
};

// Increments as the tower record holds them: times in ms, shares as fractions.
constexpr Formatter IncrementFormatters[] = {
    {Type::GoldPower, PercentKey, 100, Signed5},
    {Type::KillChance, PercentKey, 100, Signed5},
    {Type::FreezeChance, PercentKey, 1, Signed5},
    {Type::TeleportChance, PercentKey, 100, Signed5},
    {Type::AdditionalCritChance, PercentKey, 100, Signed5},
    {Type::FreezePower, PercentKey, 100, Signed5},
    {Type::ArmorDecrease, PercentKey, 100, Signed5},  // signed as every increment is
    {Type::StackHealingPercentage, PercentKey, 100, Signed5},
    {Type::ChameleonTime, SecKey, 0.001f, Signed2},
    {Type::AttackSpeed, SecKey, 0.001f, Signed2},
};

// Null means the type has no entry. The result points into a constant table, so it can be kept
// freely.
template <std::size_t N>
const Formatter* Find(const Formatter (&table)[N], Type type) {
  const auto found = std::ranges::find(table, type, &Formatter::Of);
  return found == std::end(table) ? nullptr : found;
}

// The caller picks what a missing entry means; for a multiplier that is 1, which leaves the number
// as it is.
float Lookup(const CharacteristicValues& values, Type type, float absent) {
  const auto found = values.find(type);
  return found == values.end() ? absent : found->second;
}

}  // namespace

char TowerDescriptionService::Decimal() const {
  const std::string decimal = _ports.Texts.Get(LocalizationKeys::CommonDecimalSeparator);
  // UseDecimal swaps a single char, so a separator that is empty or takes several bytes in UTF-8
  // falls back to the point.
  return decimal.size() == 1 ? decimal[0] : InvariantPoint;
}

std::string TowerDescriptionService::Percent(std::string_view number) const {
  return FillTemplate(_ports.Texts.Get(PercentKey), {number});
}

// The card is copied, but the tower is kept as a pointer, so the record passed in must outlive the
// model. Name and description are looked up under the tower's id with a suffix.
TowerDescriptionViewModel TowerDescriptionService::Base(const TowerEntity& tower) const {
  TowerDescriptionViewModel model;
  if (const TowerModel* card = _ports.Account.FindCard(tower.Id)) model.Card = *card;
  model.Tower = &tower;
  model.Name = _ports.Texts.Get(tower.Id + ".name");
  model.Description = _ports.Texts.Get(tower.Id + ".description");
  model.Quality = _ports.Texts.Get(GetNameResource(tower.Quality));
  return model;
}

TowerDescriptionPopupViewModel TowerDescriptionService::GetTowerShortDescription(
    const TowerEntity& tower) const {
  TowerDescriptionPopupViewModel model;
  model.Tower = Base(tower);
  model.CriticalText = CritText();
  return model;
}

TowerDescriptionPopupViewModel TowerDescriptionService::GetTowerDescription(
    const TowerModel& card) const {
  const TowerSettingsEntity& settings = _ports.Settings.TowerSettings;
  // The entity must not be null here; the popup presenter checks it first. The model's Card comes
  // from the account by tower id, while the level-up state below is worked out from the card
  // passed in.
  TowerDescriptionPopupViewModel model = GetTowerShortDescription(*card.Entity);
  model.CanBeUpgraded = IsLevelUpAvailable(settings, card);
  model.CriticalUpgradeText = CritUpgradeText(card.Level);
  // A card at the top has no price to ask for, and no error to log about it.
  const PriceGroup* price = IsMaxLevel(settings, card) ? nullptr : GetLevelUpPrice(settings, card);
  // With no price the card counts as not payable and the price text stays empty.
  model.CanPay = price && CanPay(_ports.Wallets, _ports.PlayerId, *price);
  if (price)
    model.UpgradePricePresentation =
        _ports.Prices.Convert(*price, _ports.Texts.Get("tower.popup.button.upgrade"), model.CanPay);
  return model;
}

// Crit power is held as a fraction: 1.5 with an addition of 5 gives the arguments "150" and "
// +5%". The extra brings its own leading space, so with no addition nothing is left behind in the
// text.
std::string TowerDescriptionService::CritText(int addition) const {
  const std::string power = FormatGeneral(_ports.Account.CritPower * 100.0f, Decimal());
  const std::string extra = addition == 0 ? "" : " +" + std::to_string(addition) + "%";
  return FillTemplate(_ports.Texts.Get(LocalizationKeys::TowerCrit), {power, extra});
}

std::string TowerDescriptionService::CritUpgradeText(int cardLevel) const {
  const auto& gains = _ports.Settings.TowerSettings.AdditionalCrit;
  // Gains are listed by the level reached, so a card at level 3 looks up level 4. A level without
  // an entry counts as 0, and the text then equals the plain crit text.
  const auto next = gains.find(cardLevel + 1);
  const float gain = next == gains.end() ? 0.0f : next->second;
  // Rounded before the cast, which would otherwise cut a product lying just under a whole percent
  // down to the one below.
  return CritText(static_cast<int>(std::nearbyint(gain * 100.0f)));
}

std::string TowerDescriptionService::CritLabel() const {
  const int power = static_cast<int>(std::nearbyint(_ports.Account.CritPower * 100.0f));
  // The empty second argument matters: FillTemplate leaves a placeholder as written when its index
  // has no argument. The power is a whole number here, so 1.256 reads 126, where CritText would
  // give 125.6.
  return FillTemplate(_ports.Texts.Get(LocalizationKeys::TowerCrit), {std::to_string(power), ""});
}

// Expects the value with its presentation factor already applied. A KillChance of 0.015 is scaled
// by 100 and put into the percent template as "1.5"; a type outside the table is written as a bare
// number with no unit.
std::string TowerDescriptionService::ValueText(Type type, float value) const {
  const Formatter* formatter = Find(ValueFormatters, type);
  if (!formatter) return FormatGeneral(value, Decimal());
  const std::string number = FormatNumber(value * formatter->Scale, formatter->Style, Decimal());
  return FillTemplate(_ports.Texts.Get(formatter->Key), {number});
}

std::string TowerDescriptionService::IncrementText(Type type, float increment) const {
  const Formatter* formatter = Find(IncrementFormatters, type);
  if (!formatter) return FormatNumber(increment, Signed5, Decimal());
  const std::string number =
      FormatNumber(increment * formatter->Scale, formatter->Style, Decimal());
  return FillTemplate(_ports.Texts.Get(formatter->Key), {number});
}

std::vector<CharacteristicDescriptionViewModel>
TowerDescriptionService::GetTowerCharacteristicsDescriptions(const TowerEntity& tower) const {
  const LocalizationManager& texts = _ports.Texts;
  const auto& presentation = _ports.Settings.UiSettings.CharacteristicsPresentationSettings;
  const auto& ignored = _ports.Settings.TowerSettings.DescriptionIgnoreCharacteristics;

  std::vector<CharacteristicDescriptionViewModel> rows;
  // These two rows lead for every tower and carry no icon and no increments.
  rows.push_back(
      {texts.Get(LocalizationKeys::TowerTypeName), "", texts.Get(GetNameResource(tower.Type))});
  rows.push_back({texts.Get(LocalizationKeys::TowerTargetName), "",
                  texts.Get(GetNameResource(tower.SelectEnemyType))});

  std::vector<Type> types;
  for (const auto& [type, value] : tower.Characteristics)
    if (std::ranges::find(ignored, type) == ignored.end()) types.push_back(type);
  // Sorted by enum value, so that the row order doesn't depend on how the record stores its
  // characteristics.
  std::ranges::stable_sort(types);

  const bool isBuff = tower.Type == TowerType::Buff;
  // A multiplying buff reads as the share it takes off: 0.8 is +20 %, and an increment that lowers
  // the factor by 0.05 adds 5 to that.
  const bool isMulBuff = isBuff && tower.BuffType == BuffType::Mul;
  // A negative number is taken as the share itself, so -0.25 reads "+25", while a factor above 1
  // turns negative: 1.25 reads "-25".
  auto buffValue = [&](float x) {
    return Percent(
        FormatNumber(x < 0 ? std::fabs(x * 100.0f) : (1.0f - x) * 100.0f, Signed5, Decimal()));
  };
  auto buffIncrement = [&](float u) {
    return Percent(FormatNumber(-u * 100.0f, Signed5, Decimal()));
  };
  auto increment = [&](const CharacteristicValues& upgrades,
                       Type type) -> std::optional<std::string> {
    const auto found = upgrades.find(type);
    // A type the upgrades don't list gives no text at all, and the dialog then leaves the cell's
    // extra empty.
    if (found == upgrades.end()) return std::nullopt;
    return isMulBuff ? buffIncrement(found->second) : IncrementText(type, found->second);
  };

  for (const Type type : types) {
    float value = _ports.Characteristics.Get(tower, type, -1, -1, -1);
    // Tested before the multiplier, so the limit applies to the unscaled number: -0.5 with a
    // factor of 100 would otherwise become -50 and lose its row. Exactly -1 still passes.
    if (value < -1) continue;
    // Buffs skip this factor. For other towers it comes on top of the scale in the value table,
    // and it is not applied to the increments below.
    if (!isBuff) value *= Lookup(presentation.CharacteristicsPresentationMultiplier, type, 1);
    CharacteristicDescriptionViewModel row;
    row.Name = texts.Get(GetNameResource(type));
    if (const auto icon = presentation.Icons.find(type); icon != presentation.Icons.end())
      row.IconAddress = icon->second;
    // Only multiplying buffs are turned into a share taken off; other buffs go through the value
    // table like any tower.
    row.Value = isMulBuff ? buffValue(value) : ValueText(type, value);
    // Deck upgrades are what a card level adds, battle upgrades what a power-up adds; the dialog
    // shows one or the other.
    row.UpgradeValue = increment(tower.DeckUpgrades, type);
    row.PowerUpValue = increment(tower.BattleUpgrades, type);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace quarn
