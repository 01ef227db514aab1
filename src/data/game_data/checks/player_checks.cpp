/*
 * Checks what a player starts with and meets: the first deck and items, the tutorial, progress and
 * battle pass, quests, and the bots with their nicknames. CheckPlayers calls one function for each
 * of these, and most of them look ids up in the tables that the content refers to. CheckDeck is
 * shared by the starting deck and the tutorial's towers.
 */
#include <set>

#include <fmt/core.h>

#include "core/util/enums.h"
#include "data/game_data/checks/checks.h"
#include "data/towers/tower_cards.h"

namespace quarn {
namespace {

using Ids = std::vector<std::string>;

/// At least a deck's worth of different towers.
void CheckDeck(const GameDataProvider& data, const Ids& ids, std::string_view member,
               const Place& place) {
  for (const std::string& id : ids) place.RequireIn(data.Towers, member, id);
  // The set drops repeats, so the ids a, b, a give 2 against 3 and fail. Without this, the size
  // check below would count one tower twice.
  place.Require(Count(std::set(ids.begin(), ids.end())) == Count(ids), member, "repeats a tower");
  place.Require(Count(ids) >= DeckSize, member, "holds too few towers for a deck");
}

void CheckNewPlayer(const GameDataProvider& data) {
  const StartGameSettingsEntity& start = data.Settings.StartGameSettings;
  const Place place = InFile("Settings")["StartGameSettings"];
  CheckDeck(data, start.InitialTowersDeck, "InitialTowersDeck", place);
  for (const auto& [id, amount] : start.InitialItems) {
    // Only the id is checked here, not the amount.
    place.RequireIn(data.Items, "InitialItems", id);
  }
}

void CheckTutorial(const GameDataProvider& data) {
  const TutorialSettingsEntity& tutorial = data.Settings.TutorialSettings;
  const Place place = InFile("Settings")["TutorialSettings"];
  place.RequireIn(data.Mobs, "BaseMobId", tutorial.BaseMobId);
  CheckDeck(data, tutorial.TowersSet, "TowersSet", place);

  // Demands a list that isn't empty and lies wholly within `allowed`. `source` is only the name of
  // that list for the message.
  const auto requireAmong = [&](std::string_view member, const Ids& ids, std::string_view source,
                                const Ids& allowed) {
    place.RequireAny(member, ids);
    for (const std::string& id : ids) {
      if (!Contains(allowed, id))
        place[member].Fail(fmt::format(R"("{}" isn't in {})", id, source));
    }
  };
  // The lists are nested: build and stack towers lie within TowersSet, which lies within the
  // starting deck. As CheckDeck has looked up each id of TowersSet, the two inner lists need no
  // search in the table.
  requireAmong("TowersSet", tutorial.TowersSet, "InitialTowersDeck",
               data.Settings.StartGameSettings.InitialTowersDeck);
  requireAmong("BuildTowersIds", tutorial.BuildTowersIds, "TowersSet", tutorial.TowersSet);
  requireAmong("StackTowersIds", tutorial.StackTowersIds, "TowersSet", tutorial.TowersSet);
}

void CheckProgress(const GameDataProvider& data) {
  const PlayerSettingsEntity& player = data.Settings.PlayerSettings;
  const Place place = InFile("Settings")["PlayerSettings"];
  CheckPriceGroup(data, player.ResetPlayerProgressPrice, place["ResetPlayerProgressPrice"]);
  const Place levels = place["PlayerLevelsSettings"];
  levels.RequireAny("LevelRanges", player.PlayerLevelsSettings.LevelRanges);
  // Each range must be at least 1; their order isn't checked.
  for (const int exp : player.PlayerLevelsSettings.LevelRanges) {
    levels.RequireAtLeast(1, "LevelRanges", exp);
  }

  const auto& steps = data.Settings.BattlePassSettings.BattlePassRewards;
  const Place pass = InFile("Settings")["BattlePassSettings"]["BattlePassRewards"];
  // Ids must be distinct because GetBattlePassReward finds a step by id and stops at the first
  // match.
  pass.RequireDistinctIds(steps);
  for (const BattlePassRewardEntity& step : steps) {
    const Place stepPlace = pass[step.Id];
    stepPlace.RequireAtLeast(1, "Exp", step.Exp);
    CheckLoot(data, step.FreeLoot, stepPlace["FreeLoot"]);
    CheckLoot(data, step.PremiumLoot, stepPlace["PremiumLoot"]);
  }
}

void CheckQuests(const GameDataProvider& data) {
  InFile("Settings")["QuestsSettings"].RequireAtLeast(1, "ResetTime",
                                                      data.Settings.QuestsSettings.ResetTime);
  for (const QuestEntity& quest : data.Quests) {
    const Place place = InFile("Quests")[quest.Id];
    place.Require(quest.Type != QuestType::None, "Type", "missing");
    place.RequireAtLeast(1, "TargetAmount", quest.TargetAmount);
    // The target is optional, but one that is given has to be a tower's id.
    if (!quest.CustomTargetId.empty()) {
      place.RequireIn(data.Towers, "CustomTargetId", quest.CustomTargetId);
    }
    CheckLoot(data, quest.Reward, place["Reward"]);
  }
}

void CheckBot(const GameDataProvider& data, const BotEntity& bot) {
  const Place place = InFile("Bots")[bot.Id];
  for (const std::string& id : bot.SelectedTowers) {
    place.RequireIn(data.Towers, "SelectedTowers", id);
  }
  for (const auto& [id, level] : bot.TowerLevelsOverride) {
    place.RequireIn(data.Towers, "TowerLevelsOverride", id);
  }

  // Counts the towers a bot's deck can draw on. A selected tower counts even if it isn't
  // BotAvailable or its quality is excluded; others need both conditions. Going through the table
  // rather than the selection counts each tower once: two selected towers and three more that
  // qualify give 5, even if an id is selected twice.
  const auto choices = std::ranges::count_if(data.Towers, [&](const TowerEntity& tower) {
    return Contains(bot.SelectedTowers, tower.Id) ||
           (tower.BotAvailable && !Contains(bot.ExcludeTowerQualities, tower.Quality));
  });
  place.Require(choices >= DeckSize, "SelectedTowers", "too few towers are left to fill the deck");

  const Place weights = place["ActionWeights"];
  // SpawnTower needs a positive weight, so leaving it out fails as well. Other actions may have a
  // weight of 0 or be absent.
  weights.RequireAtLeast(1, "SpawnTower", TryGet(bot.ActionWeights, BattleAction::SpawnTower));
  for (const auto& [action, weight] : bot.ActionWeights) {
    weights.RequireAtLeast(0, EnumName(action), weight);
  }
}

void CheckOpponents(const GameDataProvider& data) {
  for (const BotEntity& bot : data.Bots) CheckBot(data, bot);
  // Several default bots would pass; GetDefaultBot takes the first in table order.
  InFile("Bots").Require(data.GetDefaultBot(), "IsDefault", "no bot is the default");

  // Made directly rather than by InFile, as this list is loaded from outside the folder of the
  // tables.
  const Place nicknames("BotNicknames");
  if (data.BotNicknames.empty()) nicknames.Fail("is empty");
  // The list comes from splitting a file into lines, so a blank line shows up as an empty name.
  if (Contains(data.BotNicknames, "")) nicknames.Fail("has an empty line, or ends in a line feed");

  const GameSettingsEntity& game = data.Settings.GameSettings;
  const Place place = InFile("Settings")["GameSettings"];
  place.Require(game.NeedPlayersAmount == 2, "NeedPlayersAmount", "a battle has two sides");
  place.RequireAtLeast(0, "BotLevelDeviation", game.BotLevelDeviation);
  // Uses Require because RequireAtLeast takes a whole number: a fraction such as -0.5 would be cut
  // to 0 and pass.
  place.Require(game.BotWinrateDeviation >= 0, "BotWinrateDeviation", "is below 0");
}

}  // namespace

void CheckPlayers(const GameDataProvider& data) {
  InFile("Settings")["BattleSettings"].RequireAtLeast(1, "PlayerLifeCount",
                                                      data.Settings.BattleSettings.PlayerLifeCount);
  CheckNewPlayer(data);
  CheckTutorial(data);
  CheckProgress(data);
  CheckQuests(data);
  CheckOpponents(data);
}

}  // namespace quarn
