#pragma once

#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/player/game_context.h"

namespace quarn {

/// What a battle may never change of the saved player. Its result aside: wins, losses, the
/// battles counted and the reward that waits.
inline std::string Profile(const GameContext& game) {
  const PublicOnlineContext& profile = game.Online.Public;
  const PrivateOnlineContext& account = game.Online.Private;
  std::string text =
      fmt::format("{} {} {} {} {} {} {} {}|", profile.PlayerGuid.ToString(),
                  profile.PlayerNickname.Value(), profile.Exp, profile.MaxReachedExp, profile.Level,
                  account.CritPower, account.SelectedTowerSetIndex, account.TowerSets.size());
  for (const auto& [id, item] : account.Wallet) text += fmt::format("{}={} ", id, item.Amount);
  for (const TowerModel& card : account.Towers)
    text += fmt::format("{}:{}:{} ", card.Entity->Id, card.Level, card.Exp);
  for (const TowerBattleSet& deck : account.TowerSets)
    text += fmt::format("{};", fmt::join(deck.TowerIds(), ","));
  text += fmt::format("|{} {} {} {} {}", account.CallbackContext.ReceivedLoots.size(),
                      account.Quests.size(), account.HasBattleTutorialBeenShown,
                      account.HasMenuTutorialBeenShown, game.Offline.LimitedActions.size());
  return text;
}

}  // namespace quarn
