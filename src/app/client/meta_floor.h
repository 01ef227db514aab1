#pragma once

#include "app/client/battle_floor.h"
#include "meta/battle_pass/battle_pass.h"
#include "meta/coop_tickets/coop_tickets_system.h"
#include "meta/decks/deck_commands.h"
#include "meta/decks/deck_systems.h"
#include "meta/profile/nickname_validate_system.h"
#include "meta/profile/profile_commands.h"
#include "meta/quests/quest_commands.h"
#include "meta/quests/quest_system.h"

namespace quarn {

/// Until an advert service is bound, none is ever loaded: nothing is rewarded.
struct NoRewardedAdverts final : IRewardedAdverts {
  void Show(std::string_view, std::function<void()>) override {}
};

struct MetaFloor {
  CoreFloor& Core;
  DataFloor& Data;
  CommandsFloor& Commands;
  NetFloor& Net;
  StateFloor& State;
  BattleFloor& Battle;

  // Quests and the battle pass.
  quarn::QuestPorts QuestPorts{Data.GameData, Data.Game, Data.Match, Data.Time, Commands.Loot};
  QuestRpcService QuestRules{QuestPorts};
  QuestRpcSystem Quests{QuestPorts, QuestRules};
  QuestSystem QuestClock{QuestRules, Data.Time, Net.Invoker, State.Sound, Commands.Analytics};
  BattlePassRpcService BattlePass{Data.GameData, Data.Game.Online};
  BattlePassClickSystem BattlePassClicks{BattlePass, Net.Invoker};
  // Decks, cards and the profile.
  SelectDeckTowerSystem DeckTowers{State.Local, Net.Invoker};
  SelectTowerSetSystem DeckTabs{Data.Account, Net.Invoker};
  UpgradeTowerSystem CardUpgrades{Data.Settings.TowerSettings, Data.Account, Data.Wallets,
                                  Data.Profile.PlayerGuid, Net.Invoker};
  LoggedUrlOpener Urls;
  RateUsSystem RateUs{Data.Settings.GameSettings, Urls};
  WordsFilterSystem WordsFilter{Data.GameData};
  // Co-op tickets and burning mode.
  CoopTicketsSystem CoopTickets{{Data.Time, Data.Account, Net.Invoker, Net.RoomPreferences,
                                 Data.Settings.CoopSettings, Data.Wallets, Data.Match},
                                Commands.Sync.Stream()};
  NoRewardedAdverts Adverts;
  BurningModeSystem BurningMode{Adverts, Net.Invoker};

  /// Fills the commands' provider with this floor's commands.
  void AddCommands() {
    AddQuestCommands(Commands.Provider, QuestPorts, QuestRules, Quests);
    AddBattlePassCommands(Commands.Provider, Data.GameData, BattlePass, Data.Account,
                          Commands.Loot);
    AddDeckCommands(Commands.Provider,
                    {Data.GameData, Data.Account, Data.Wallets, Commands.Wallet, Commands.Cards});
    AddProfileCommands(Commands.Provider,
                       {Data.Settings, Data.Game.Online, Commands.Wallet, Commands.Analytics});
    AddCoopCommands(Commands.Provider, Data.Account);
  }
};

}  // namespace quarn
