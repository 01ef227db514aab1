/*
 * Gives the battle steps the string constants they copy into the tutorial overlay, which stores
 * keys rather than finished text. Each is a view of a literal, valid for the whole program run,
 * and inline lets every including file share one definition.
 */
#pragma once

#include <string_view>

/// The localization keys of the battle tutorial's messages and closing popup.
namespace quarn::LocalizationKeys {

// The build step shows its six messages in the order they stand here, from its start to the fourth
// tower.
inline constexpr std::string_view TutorialBattleBuildTowerStart =
    "tutorial.battle.build.tower.start";
inline constexpr std::string_view TutorialBattleBuildTowerFirst =
    "tutorial.battle.build.tower.first";
inline constexpr std::string_view TutorialBattleBuildTowerFirstDone =
    "tutorial.battle.build.tower.first.done";
inline constexpr std::string_view TutorialBattleBuildTowerMoreStart =
    "tutorial.battle.build.tower.more.start";
inline constexpr std::string_view TutorialBattleBuildTowerMore = "tutorial.battle.build.tower.more";
inline constexpr std::string_view TutorialBattleBuildTowerMoreDone =
    "tutorial.battle.build.tower.more.done";
inline constexpr std::string_view TutorialBattleStackTowerStart =
    "tutorial.battle.stack.tower.start";
inline constexpr std::string_view TutorialBattleStackTowerFirstDone =
    "tutorial.battle.stack.tower.first.done";
inline constexpr std::string_view TutorialBattleStackTowerDone = "tutorial.battle.stack.tower.done";
inline constexpr std::string_view TutorialBattlePowerupTowerStart =
    "tutorial.battle.powerup.tower.start";
inline constexpr std::string_view TutorialBattlePowerupTowerDone =
    "tutorial.battle.powerup.tower.done";
// These three fill one TutorialPopup together, whose fields are std::string, so the step converts
// them explicitly.
inline constexpr std::string_view PopupTutorialBattleDoneTitle = "popup.tutorial.battle.done.title";
inline constexpr std::string_view PopupTutorialBattleDoneDescription =
    "popup.tutorial.battle.done.description";
inline constexpr std::string_view PopupTutorialBattleDoneOk = "popup.tutorial.battle.done.ok";

}  // namespace quarn::LocalizationKeys
