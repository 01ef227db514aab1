/*
 * Publishes the player's state as user properties and passes events on to the fan-out unchanged.
 * SetByType reads the live profile, account and wallets at each call, so a property is as fresh as
 * the last call that included its group.
 */
#include "meta/analytics/info_analytics_system.h"

#include <fmt/format.h>

#include "core/util/numbers.h"
#include "data/entities/economy_entities.h"

namespace quarn {

// Groups by inserting commas from the point leftwards: 1234567.5 becomes "1234567.50", then
// "1234,567.50", then "1,234,567.50". An insertion shifts only the text to its right, so the next
// position is still three to the left.
std::string FormatN2(double value) {
  std::string text = fmt::format("{:.2f}", value);
  // Skipping the sign keeps a comma from following it: "-123.00" stays as it is.
  const std::size_t start = text.starts_with('-') ? 1 : 0;
  // The position is signed because it runs below zero for short numbers: "5.00" starts at 1 - 3 =
  // -2, and the loop ends at once.
  for (auto at = static_cast<std::ptrdiff_t>(text.find('.')) - 3;
       at > static_cast<std::ptrdiff_t>(start); at -= 3) {
    text.insert(static_cast<std::size_t>(at), 1, ',');
  }
  return text;
}

void InfoAnalyticsSystem::SetByType(AnalyticsPropertyType type) {
  const PublicOnlineContext& profile = _game.Online.Public;
  const PrivateOnlineContext& account = _game.Online.Private;
  const auto has = [type](AnalyticsPropertyType group) { return (type & group) == group; };
  const auto set = [this](std::string_view name, const std::string& value) {
    _fanOut.SetUserProperty(name, value, AnalyticsType::None, AnalyticsType::None);
  };

  if (has(AnalyticsPropertyType::Exp)) {
    set("Lvl", std::to_string(profile.Level));
    set("Exp", std::to_string(profile.Exp));
    set("MaxExp", std::to_string(profile.MaxReachedExp));
  }
  // The win rate is sent as "52.50" here, while the battle events write an enemy's 52.5 without
  // padding.
  if (has(AnalyticsPropertyType::WinRate)) set("WinRate", FormatN2(profile.WinRate));
  // The total is derived from wins and losses, not from the bot and player counters below, and
  // stops at the integer limit instead of overflowing.
  if (has(AnalyticsPropertyType::TotalBattles)) {
    set("TotalBattles", std::to_string(SaturatingAdd(account.Wins, account.Losses)));
  }
  if (has(AnalyticsPropertyType::OpenedTowersCount)) {
    set("TowersCount", std::to_string(account.Towers.size()));
  }
  if (has(AnalyticsPropertyType::VsBattles)) {
    set("BattlesVsBots", std::to_string(account.BattlesVsBots));
    set("BattlesVsPlayers", std::to_string(account.BattlesVsPlayers));
  }
  if (has(AnalyticsPropertyType::Money)) {
    set("MoneyHard", std::to_string(_wallets.GetAmount(HardMoneyId, profile.PlayerGuid)));
    set("MoneySoft", std::to_string(_wallets.GetAmount(SoftMoneyId, profile.PlayerGuid)));
  }
}

void InfoAnalyticsSystem::SendEvent(std::string_view name) {
  _fanOut.LogEvent(name, AnalyticsType::None, AnalyticsType::None);
}

void InfoAnalyticsSystem::LogEvent(std::string_view name, AnalyticsType includeOnly,
                                   AnalyticsType exclude) {
  _fanOut.LogEvent(name, includeOnly, exclude);
}

void InfoAnalyticsSystem::LogEvent(std::string_view name, const AnalyticsParams& params,
                                   AnalyticsType includeOnly, AnalyticsType exclude) {
  _fanOut.LogEvent(name, params, includeOnly, exclude);
}

}  // namespace quarn
