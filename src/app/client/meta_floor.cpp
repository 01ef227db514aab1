#include "app/client/meta_floor.h"

#include <utility>

namespace quarn {

void MetaFloor::AddCommands() {
  // Quests and the battle pass.
  AddQuestCommands(Commands.Provider, QuestPorts, QuestRules, Quests);
  AddBattlePassCommands(Commands.Provider, Data.GameData, BattlePass, Data.Account, Commands.Loot);
  // Decks, cards and the profile.
  AddDeckCommands(Commands.Provider,
                  {Data.GameData, Data.Account, Data.Wallets, Commands.Wallet, Commands.Cards});
  AddProfileCommands(Commands.Provider,
                     {Data.Settings, Data.Game.Online, Commands.Wallet, Commands.Analytics});
  AddCoopCommands(Commands.Provider, Data.Account);
  // Shop, purchases and adverts.
  AddShopCommands(Commands.Provider, MainShop, Data.Account.MainShopSections);
  AddPurchaseCommands(Commands.Provider, Data.GameData.Loots, Commands.Wallet, Data.Loot,
                      Commands.Loot);
}

void MetaFloor::SubscribeTutorials() {
  for (TutorialStepBase* step : std::initializer_list<TutorialStepBase*>{
           &TutorialStartStep, &TutorialBuildStep, &TutorialStackStep, &TutorialPowerUpStep,
           &TutorialFinishStep, &TutorialMenuStartStep, &TutorialMenuButtonStep,
           &TutorialMenuFinishStep})
    step->Subscribe();
  TutorialBattleEnd.Subscribe();
  // The first load only: a later task of that name would restart a tutorial under way.
  TutorialOnLoaded =
      Core.Tasks.TaskFinished().Subscribe([this, first = true](std::string_view task) mutable {
        if (task == GameLoadedTask && std::exchange(first, false)) Tutorial.StartBattleTutorial();
      });
}

}  // namespace quarn
