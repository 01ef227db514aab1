/*
 * Checks the exact strings that a tower's rows, crit texts and upgrade button show. The fixture
 * builds a whole client on the shipped data, a localization in one language and a price service,
 * and hands them to the service under test. Tests pass in either a shipped tower or a made-up
 * record with chosen values, then read the rows by position or by localized name. The expected
 * strings are written out by hand, so a change to shipped numbers or texts can fail a test just as
 * a change of code can.
 */
#include <gmock/gmock.h>

#include "commands/cards/card_levels.h"
#include "core/text/enum_keys.h"
#include "screens/towers/number_texts.h"
#include "screens/towers/tower_description_service.h"
#include "support/log_capture.h"
#include "support/test_client.h"

namespace quarn {
namespace {

using Type = CharacteristicsType;
using testing::HasSubstr;
using testing::Not;

// A style holds the largest number of decimals and whether a plus is written. Trailing zeros go,
// so 1.5 with up to 3 decimals stays "1,5", and a tiny negative number that rounds to zero becomes
// "+0", not "-0". The float 0.285f lies just below 0.285, so rounding its exact binary value to 2
// decimals would give 0.28 where 0.29 is expected.
TEST(NumberTexts, FollowTheirStyle) {
  struct Case {
    float Value;
    NumberStyle Style;
    char Decimal;
    std::string Expected;
  };
  const Case cases[] = {
      {0.8f, {2, false}, '.', "0.8"},     {1.5f, {3, false}, ',', "1,5"},
      {0.285f, {2, false}, '.', "0.29"},  {-0.15f, {2, true}, '.', "-0.15"},
      {0, {5, true}, '.', "+0"},          {-0.000001f, {5, true}, '.', "+0"},
      {5.0000001f, {5, true}, '.', "+5"}, {12, {2, false}, '.', "12"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatNumber(c.Value, c.Style, c.Decimal), c.Expected) << c.Value;
  // The general format writes no plus, and uses a point unless another decimal sign is passed.
  EXPECT_EQ(FormatGeneral(150), "150");
  EXPECT_EQ(FormatGeneral(0.35f, ','), "0,35");
  // Only a marker whose number has an argument is replaced; {x} and {9} stay as they are.
  EXPECT_EQ(FillTemplate("{0} of {1}, {x} {9}", {"a", "b"}), "a of b, {x} {9}");
}

/// The service over a whole client, its texts in one language.
class TowerDescriptions : public testing::Test {
 protected:
  explicit TowerDescriptions(SystemLanguage language = SystemLanguage::English)
      : _texts(ShippedResources(), language, {.TestMode = true}) {}

  // The id must name a shipped tower, since the lookup's result is dereferenced.
  const TowerEntity& Tower(std::string_view id) { return *_game.Data.GameData.Towers.Get(id); }

  /// A record of our own, for the cases that the shipped towers don't show.
  TowerEntity Custom(TowerType kind, BuffType buff, CharacteristicValues values,
                     CharacteristicValues deck = {}, CharacteristicValues battle = {}) {
    // Starts from a copy of a shipped tower, so the fields not set below hold real values and the
    // shared record stays untouched.
    TowerEntity tower = Tower("tower.arrow");
    tower.Id = "tower.custom";
    tower.Type = kind;
    tower.BuffType = buff;
    tower.Characteristics = std::move(values);
    tower.DeckUpgrades = std::move(deck);
    tower.BattleUpgrades = std::move(battle);
    return tower;
  }

  const CharacteristicDescriptionViewModel* Row(
      const std::vector<CharacteristicDescriptionViewModel>& rows, Type type) {
    // Names are compared in the fixture's language, so the same lookup serves the Russian tests.
    // The result points into `rows`, which must outlive it, and is null when the type has no row.
    const std::string name = _texts.Get(GetNameResource(type));
    for (const auto& row : rows)
      if (row.Name == name) return &row;
    return nullptr;
  }

  // The order of these members matters: the prices and the service are built from the members
  // above them, so the client comes first and the service last.
  TestClient _game;
  LocalizationManager _texts;
  PriceStringService _prices{_game.Data.GameData, _game.Meta.Store, _game.Meta.Ads, _texts, "."};
  TowerDescriptionService _service{{_game.Battle.Characteristics, _texts, _game.Data.Settings,
                                    _game.Data.Account, _game.Data.Wallets,
                                    _game.Data.Profile.PlayerGuid, _prices}};
};

TEST_F(TowerDescriptions, EveryTowerReadsWithItsUnitsAndNoMissingText) {
  LogCapture log;
  for (const TowerEntity& tower : _game.Data.GameData.Towers) {
    const auto rows = _service.GetTowerCharacteristicsDescriptions(tower);
    // Type and Target take the first two places, so 3 means at least one characteristic. This is
    // an assertion because rows[0] and rows[1] are read next.
    ASSERT_GE(rows.size(), 3u) << tower.Id;
    EXPECT_EQ(rows[0].Name, "Type");
    EXPECT_EQ(rows[1].Name, "Target");
    for (const auto& row : rows) {
      EXPECT_THAT(row.Name + row.Value, Not(HasSubstr(".name"))) << tower.Id << ": a key shows";
      EXPECT_FALSE(row.Value.empty()) << tower.Id << " " << row.Name;
    }
    const auto description = _service.GetTowerShortDescription(tower);
    // A name or description equal to its key means that the text is missing.
    EXPECT_NE(description.Tower.Name, tower.Id + ".name");
    EXPECT_NE(description.Tower.Description, tower.Id + ".description");
  }
  // The streamed part runs only on failure, so front() isn't called on an empty list.
  EXPECT_TRUE(log.Errors.empty()) << log.Errors.front();

  // Times in seconds, shares in percent, the increments with their signs.
  const auto arrow = _service.GetTowerCharacteristicsDescriptions(Tower("tower.arrow"));
  EXPECT_EQ(Row(arrow, Type::AttackSpeed)->Value, "0.8 s");
  EXPECT_EQ(Row(arrow, Type::Damage)->Value, "26");
  EXPECT_EQ(Row(arrow, Type::Damage)->UpgradeValue, "+2");
  EXPECT_EQ(Row(arrow, Type::Damage)->PowerUpValue, "+8");
  EXPECT_EQ(Row(arrow, Type::EachNAttackDamageMultiplier)->Value, "x3");
  EXPECT_FALSE(Row(arrow, Type::EachNAttack)) << "ignored by the settings";
  const auto wind = _service.GetTowerCharacteristicsDescriptions(Tower("tower.wind"));
  EXPECT_EQ(Row(wind, Type::AttackSpeed)->UpgradeValue, "-0.01 s");
  EXPECT_EQ(Row(wind, Type::AttackSpeed)->PowerUpValue, "-0.03 s");
  const auto gold = _service.GetTowerCharacteristicsDescriptions(Tower("tower.goldPower"));
  EXPECT_EQ(Row(gold, Type::GoldPower)->Value, "15%");
  EXPECT_EQ(Row(gold, Type::GoldPower)->UpgradeValue, "+1%");
  const auto piercing = _service.GetTowerCharacteristicsDescriptions(Tower("tower.piercing"));
  EXPECT_EQ(Row(piercing, Type::ArmorDecrease)->Value, "5%");
  EXPECT_EQ(Row(piercing, Type::ArmorDecrease)->UpgradeValue, "+0.3%");  // signed, as all are
  EXPECT_EQ(Row(gold, Type::GoldPower)->IconAddress, "Sprites/Characteristics/coin");
}

TEST_F(TowerDescriptions, RowsComeByTypeWithoutIgnoredOnesAndNoneBelowMinusOne) {
  // Without any characteristics the Type and Target rows still come, which makes 2.
  const auto none =
      _service.GetTowerCharacteristicsDescriptions(Custom(TowerType::Active, BuffType::Sum, {}));
  EXPECT_EQ(none.size(), 2u);

  // Five values go in and three rows come out beside Type and Target: Cooldown is ignored, and
  // AdditionalDamage at -1.5 lies below -1. KillChance is listed first here but comes last, so the
  // order of this list doesn't decide the order of the rows.
  const auto rows =
      _service.GetTowerCharacteristicsDescriptions(Custom(TowerType::Active, BuffType::Sum,
                                                          {{Type::KillChance, 0.5f},
                                                           {Type::Damage, -1},
                                                           {Type::Cooldown, 2},
                                                           {Type::AdditionalDamage, -1.5f},
                                                           {Type::EnemiesCount, 3}}));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[2].Name, "Damage");  // -1 still shows
  EXPECT_EQ(rows[2].Value, "-1");
  EXPECT_EQ(rows[3].Name, "Targets");
  EXPECT_EQ(rows[4].Name, "Kill chance");
  EXPECT_EQ(rows[4].Value, "50%");
  // No deck upgrades were passed, so the value is absent rather than "+0".
  EXPECT_FALSE(rows[4].UpgradeValue);
}

TEST_F(TowerDescriptions, IncrementsFollowTheirTable) {
  // The three lists are the base values, the deck upgrades and the battle upgrades, which end up
  // in Value, UpgradeValue and PowerUpValue. Shares are multiplied by 100 and times divided by
  // 1000, so a GoldPower of 0.25 reads "25%" and an AttackSpeed increment of -150 reads "-0.15 s".
  const auto rows = _service.GetTowerCharacteristicsDescriptions(Custom(
      TowerType::Active, BuffType::Sum,
      {{Type::GoldPower, 0.25f}, {Type::AttackSpeed, 1000}, {Type::DamageIncreasePerSecond, 1}},
      {{Type::GoldPower, 0.05f}, {Type::AttackSpeed, -150}, {Type::DamageIncreasePerSecond, 0}},
      {{Type::GoldPower, -0.03f}, {Type::AttackSpeed, 0}}));
  EXPECT_EQ(Row(rows, Type::GoldPower)->Value, "25%");
  EXPECT_EQ(Row(rows, Type::GoldPower)->UpgradeValue, "+5%");
  EXPECT_EQ(Row(rows, Type::GoldPower)->PowerUpValue, "-3%");
  EXPECT_EQ(Row(rows, Type::AttackSpeed)->Value, "1 s");
  EXPECT_EQ(Row(rows, Type::AttackSpeed)->UpgradeValue, "-0.15 s");
  EXPECT_EQ(Row(rows, Type::AttackSpeed)->PowerUpValue, "+0 s");
  // An entry of 0 is still an increment and shows as "+0"; a type with no entry in the list, as in
  // the next line, has no text at all.
  EXPECT_EQ(Row(rows, Type::DamageIncreasePerSecond)->UpgradeValue, "+0");
  EXPECT_FALSE(Row(rows, Type::DamageIncreasePerSecond)->PowerUpValue);
}

TEST_F(TowerDescriptions, AMultiplyingBuffReadsAsTheShareItTakesOff) {
  const auto mul = _service.GetTowerCharacteristicsDescriptions(
      Custom(TowerType::Buff, BuffType::Mul, {{Type::AttackSpeed, 0.8f}}, {{Type::AttackSpeed, 0}},
             {{Type::AttackSpeed, 0.05f}}));
  // The share is what the factor leaves of 1: 1 - 0.8 = 0.2, shown as "+20%".
  EXPECT_EQ(Row(mul, Type::AttackSpeed)->Value, "+20%");
  // An increment lowers or raises the factor itself: 0 adds nothing, 0.05 takes 5 off.
  EXPECT_EQ(Row(mul, Type::AttackSpeed)->UpgradeValue, "+0%");
  // The sign turns around, because a factor raised from 0.8 to 0.85 takes off 15% instead of 20%.
  EXPECT_EQ(Row(mul, Type::AttackSpeed)->PowerUpValue, "-5%");
  const auto shipped = _service.GetTowerCharacteristicsDescriptions(Tower("tower.buff.speed"));
  // By the same rule a shown 47% stands for a factor of 0.53, and "+0.8%" for an increment of
  // -0.008.
  EXPECT_EQ(Row(shipped, Type::AttackSpeed)->Value, "+47%");
  EXPECT_EQ(Row(shipped, Type::AttackSpeed)->UpgradeValue, "+0.8%");

  // A summing buff uses the tables, but never the presentation factor.
  const auto sum = _service.GetTowerCharacteristicsDescriptions(
      Custom(TowerType::Buff, BuffType::Sum, {{Type::AttackSpeed, 800}}));
  // On an active tower 800 would read "0.8 s"; here the unit stays but the division by 1000 is
  // left out.
  EXPECT_EQ(Row(sum, Type::AttackSpeed)->Value, "800 s");
}

TEST_F(TowerDescriptions, CritTextsShowThePowerAndTheNextLevelsGain) {
  // Set after the service was built: the texts must follow the account as it is at the time of the
  // call.
  _game.Data.Account.CritPower = 1.5f;
  EXPECT_EQ(_service.CritText(), "Critical damage: 150%");
  // This argument is the gain itself, in percent, while CritUpgradeText takes the current level
  // and looks up what the next one gives.
  EXPECT_EQ(_service.CritText(5), "Critical damage: 150% +5%");
  EXPECT_EQ(_service.CritUpgradeText(5), "Critical damage: 150% +2%");  // level 6 gives 0.02
  EXPECT_EQ(_service.CritUpgradeText(10), _service.CritText());         // no level 11
  // The label rounds to whole percents, while the text keeps a decimal: 150.6 becomes 151 only in
  // the label.
  _game.Data.Account.CritPower = 1.506f;
  EXPECT_EQ(_service.CritLabel(), "Critical damage: 151%");
  EXPECT_EQ(_service.CritText(), "Critical damage: 150.6%");
}

TEST_F(TowerDescriptions, AnOwnedCardTellsItsPriceAndAnUnownedOneHasNoCard) {
  TowerModel& card = _game.Data.Account.Towers.front();
  const auto& expMap = _game.Data.Settings.TowerSettings.ExpMap.at(card.Entity->Quality);
  // Gives the card exactly the experience listed for its level, which is enough for CanBeUpgraded.
  card.Exp = expMap.at(card.Level);
  const auto model = _service.GetTowerDescription(card);
  EXPECT_TRUE(model.Tower.Card);
  EXPECT_TRUE(model.CanBeUpgraded);
  // The one price label of the game, inside the upgrade button's text.
  EXPECT_EQ(model.UpgradePricePresentation,
            _prices.Convert(*GetLevelUpPrice(_game.Data.Settings.TowerSettings, card),
                            "Upgrade {0}", model.CanPay));
  EXPECT_THAT(model.UpgradePricePresentation, HasSubstr("Upgrade <sprite=1>"));
  // The price carries a color tag exactly when it can't be paid, so this check holds whatever the
  // wallet contains.
  EXPECT_EQ(model.CanPay, (model.UpgradePricePresentation.find("<color=") == std::string::npos));

  const TowerEntity* unowned = nullptr;
  // Ends with the last shipped tower that the account has no card for. The assertion below guards
  // the dereference in case the player owns them all.
  for (const TowerEntity& tower : _game.Data.GameData.Towers)
    if (!_game.Data.Account.FindCard(tower.Id)) unowned = &tower;
  ASSERT_TRUE(unowned);
  EXPECT_FALSE(_service.GetTowerShortDescription(*unowned).Tower.Card);
}

TEST_F(TowerDescriptions, ACardAtTheTopHasNoPriceAndLogsNothing) {
  LogCapture log;
  TowerModel& card = _game.Data.Account.Towers.front();
  const auto& expMap = _game.Data.Settings.TowerSettings.ExpMap.at(card.Entity->Quality);
  // One past the highest key of the map, so no experience entry exists for this level.
  card.Level = expMap.rbegin()->first + 1;
  const auto model = _service.GetTowerDescription(card);
  EXPECT_FALSE(model.CanBeUpgraded);
  EXPECT_FALSE(model.CanPay);
  // With no next level the label is empty, not a price of zero, and the missing entry counts as
  // normal rather than as an error to log.
  EXPECT_EQ(model.UpgradePricePresentation, "");
  EXPECT_TRUE(log.Errors.empty());
}

// The test framework creates fixtures without arguments, so the language is chosen by a derived
// class.
class RussianTowerDescriptions : public TowerDescriptions {
 protected:
  RussianTowerDescriptions() : TowerDescriptions(SystemLanguage::Russian) {}
};

TEST_F(RussianTowerDescriptions, UseTheCommaInEveryNumberOfARow) {
  LogCapture log;
  // An empty Upgrade or PowerUp means that no increment is expected, since an absent value is
  // compared as "".
  const struct {
    const char* Tower;
    Type Of;
    std::string Value, Upgrade, PowerUp;
  } cases[] = {
      {"tower.arrow", Type::AttackSpeed, "0,8 с", "", ""},
      {"tower.wind", Type::AttackSpeed, "0,4 с", "-0,01 с", "-0,03 с"},
      {"tower.piercing", Type::ArmorDecrease, "5%", "+0,3%", "+1,5%"},
      {"tower.death", Type::KillChance, "0,9%", "+0,05%", "+0,4%"},
      {"tower.wave", Type::DamageIncreasePerSecond, "0,55", "+0,05", "+0,25"},  // no template
      {"tower.buff.speed", Type::AttackSpeed, "+47%", "+0,8%", "+2%"},  // a multiplying buff
  };
  for (const auto& c : cases) {
    const auto rows = _service.GetTowerCharacteristicsDescriptions(Tower(c.Tower));
    const CharacteristicDescriptionViewModel* row = Row(rows, c.Of);
    // Stops the test here when the row is missing, because the pointer is dereferenced next.
    ASSERT_TRUE(row) << c.Tower;
    EXPECT_EQ(row->Value, c.Value) << c.Tower;
    EXPECT_EQ(row->UpgradeValue.value_or(""), c.Upgrade) << c.Tower;
    EXPECT_EQ(row->PowerUpValue.value_or(""), c.PowerUp) << c.Tower;
  }
  // Repeats the search for bare keys over every shipped tower, as a text can be present in one
  // language and missing in another.
  for (const TowerEntity& tower : _game.Data.GameData.Towers)
    for (const auto& row : _service.GetTowerCharacteristicsDescriptions(tower))
      EXPECT_THAT(row.Name + row.Value, Not(HasSubstr(".name"))) << tower.Id;
  // The upgrade button's label, in the language too.
  EXPECT_THAT(
      _service.GetTowerDescription(_game.Data.Account.Towers.front()).UpgradePricePresentation,
      testing::StartsWith("Улучшить <sprite=1>"));
  EXPECT_TRUE(log.Errors.empty());
}

}  // namespace
}  // namespace quarn
