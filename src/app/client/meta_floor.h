/*
 * Adds what surrounds the battles: analytics, loot, quests, decks, tickets, the shop with its
 * purchases and adverts, and the tutorials. Nearly everything here is wired by reference to the
 * floors below or to members declared earlier, so the order of declaration is the order of
 * construction and has to be kept. Changes to the player go out as commands through `Net.Invoker`,
 * and `AddCommands` registers the handlers that answer them. The tutorials' steps stay idle until
 * `SubscribeTutorials` is called.
 */
#pragma once

#include <array>

#include "app/client/battle_floor.h"
#include "core/util/version.h"
#include "meta/adverts/ad_system.h"
#include "meta/analytics/analytics_adapters.h"
#include "meta/analytics/analytics_timer_service.h"
#include "meta/analytics/battle_analytics_system.h"
#include "meta/analytics/info_analytics_system.h"
#include "meta/analytics/menu_analytics_system.h"
#include "meta/battle_pass/battle_pass.h"
#include "meta/coop_tickets/coop_tickets_system.h"
#include "meta/decks/deck_commands.h"
#include "meta/decks/deck_systems.h"
#include "meta/limited_actions/limited_action_system.h"
#include "meta/loot/loot_system.h"
#include "meta/profile/nickname_validate_system.h"
#include "meta/profile/profile_commands.h"
#include "meta/purchases/purchases.h"
#include "meta/quests/quest_commands.h"
#include "meta/quests/quest_system.h"
#include "meta/remote_config/remote_config_load_system.h"
#include "meta/shop/main_shop.h"
#include "meta/tutorials/battle_tutorial_steps.h"
#include "meta/tutorials/menu_tutorial.h"
#include "services/analytics/analytics_files.h"
#include "services/analytics/local_analytics_clients.h"
#include "services/crash_reports/local_crash_reporter.h"

namespace quarn {

/// The game around the battles.
struct MetaFloor {
  // None of these floors is owned here. The client declares this floor last, so it is destroyed
  // first, while all six still exist.
  CoreFloor& Core;
  DataFloor& Data;
  CommandsFloor& Commands;
  NetFloor& Net;
  StateFloor& State;
  BattleFloor& Battle;

  // Analytics.
  // The outside services' stand-ins write to files in the state folder; the crash reporter is the
  // one a program's log should write to, through a `LogSystem`.
  ServiceFiles Files{Core.Setup.Folders.State};
  // Stands above `FirebaseClient`, which takes it.
  LocalCrashReporter CrashReporter{Files.CrashReports, Core.Setup.Clock};
  LocalAmplitudeClient AmplitudeClient{Files.Amplitude, Core.Setup.Clock};
  LocalFirebaseClient FirebaseClient{Files.Firebase, Core.Setup.Clock, CrashReporter};
  LocalAppsFlyerClient AppsFlyerClient{Files.AppsFlyer, Core.Setup.Clock};
  LocalFacebookClient FacebookClient{Files.Facebook, Core.Setup.Clock};
  // Shared by the AppsFlyer adapter and by the battle and menu analytics, so it has to precede all
  // of them.
  LimitedActionSystem LimitedActions{Data.Game.Offline, Net.Invoker};
  AmplitudeAnalyticsWrapper Amplitude{AmplitudeClient, Data.GameData, Core.Setup.AnalyticsKeys};
  FirebaseAnalyticsAdapter Firebase{FirebaseClient};
  AppsFlyerAnalyticsAdapter AppsFlyer{AppsFlyerClient, LimitedActions};
  // Points at the three adapters above, so this struct must not be copied or moved: the pointers
  // would still lead to the old object. Keep the size in step with the list, since a size of 4
  // with three entries would leave a null pointer at the end.
  std::array<IAnalyticsAdapter*, 3> AnalyticsAdapters{&Amplitude, &Firebase, &AppsFlyer};
  AnalyticsLogSystem AnalyticsLog{AnalyticsAdapters};
  // The client's analytics relay leads here once it is wired. An event raised by a command then
  // goes from `Commands.Analytics` to this system, on to `AnalyticsLog`, and from there to the
  // adapters and their clients.
  InfoAnalyticsSystem InfoAnalytics{Data.Game, AnalyticsLog, Data.Wallets};
  BattleAnalyticsSystem BattleAnalytics{AnalyticsLog, Data.Match, Data.Time, LimitedActions,
                                        Data.Profile};
  MainMenuAnalyticsSystem MenuAnalytics{AnalyticsLog, LimitedActions};
  QuestAnalyticsSystem QuestAnalytics{AnalyticsLog};
  TutorialAnalyticsSystem TutorialAnalytics{AnalyticsLog, State.Local.SessionId};
  // Driven by the client: it is updated after the game's loop on each frame and shut down in the
  // client's destructor, whose body runs while this floor is still alive. It takes the AppsFlyer
  // client directly, not the adapter.
  AnalyticsTimerService PlayTime{Core.Setup.Preferences, Core.Setup.Clock, AppsFlyerClient};
  TimerAnalyticsSystem PlayTimeAnalytics{PlayTime, AnalyticsLog};

  // Loot, and the reward of the last battle.
  LootSystem Loot{Net.Invoker, State.Sound};
  BattleLootSystem BattleLoot{State.GameState, Data.Account, Loot};
  // Quests and the battle pass.
  quarn::QuestPorts QuestPorts{Data.GameData, Data.Game, Data.Match, Data.Time, Commands.Loot};
  QuestRpcService QuestRules{QuestPorts};
  // The target of the client's quest relay. Progress reported before the relay is wired doesn't
  // reach it.
  QuestRpcSystem Quests{QuestPorts, QuestRules};
  // Gets the analytics relay, not `InfoAnalytics`, so its events too depend on the client's
  // wiring.
  QuestSystem QuestClock{QuestRules, Data.Time, Net.Invoker, State.Sound, Commands.Analytics};
  BattlePassRpcService BattlePass{Data.GameData, Data.Game.Online};
  BattlePassClickSystem BattlePassClicks{BattlePass, Net.Invoker};
  // Decks, cards and the profile.
  SelectDeckTowerSystem DeckTowers{State.Local, Net.Invoker, MenuAnalytics};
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

  // Shop, purchases and adverts. The remote configuration comes first: it is fetched as the game
  // starts, and nothing waits for it.
  FileRemoteConfig RemoteConfigFile{
      Core.Setup.Folders.Config.empty() ? "" : Core.Setup.Folders.Config / RemoteConfigFileName};
  RemoteConfigLoadSystem RemoteConfig{RemoteConfigFile, Core.MainThread, AppVersion()};
  // One store for both `Purchases` and `StorePurchases`, its products taken from the game data's
  // purchases.
  LocalStore Store{StoreProducts(Data.GameData.Purchases)};
  LocalAdService AdService;
  // Made while the core floor's `GameLoadedTask` is still open, so a task added to `Core.Tasks`
  // from here can't bring loading to an early end. `BurningMode` and `Purchases` take this system
  // and must stay below it.
  AdSystem Ads{{AdService, Core.MainThread, Data.Game.Offline.SettingsContext, State.Sound,
                MenuAnalytics, Core.Setup.Ads},
               Core.Tasks};
  BurningModeSystem BurningMode{Ads, Net.Invoker};
  MainShopSectionRpcSystem MainShop{Data.Settings.ShopSettings, Data.Account.MainShopSections,
                                    Data.Shop, Data.Time};
  ResetShopItemLootSystem ResetShopLoot{Data.GameData.ShopSections, Data.Shop};
  UpdateShopSystem ShopUpdates{Data.Settings.ShopSettings, Data.Account.MainShopSections, Data.Time,
                               Net.Invoker, Commands.Sync.Stream()};
  PurchaseInGameSystem Purchases{{Data.GameData, Data.Wallets, Data.Profile.PlayerGuid, Net.Invoker,
                                  Store, Ads, MenuAnalytics}};
  ApplyPurchaseSystem StorePurchases{
      {Data.GameData, Net.Invoker, State.Saves, Core.MainThread, Store, MenuAnalytics}, Core.Tasks};

  // Tutorials.
  TutorialStepStream TutorialSteps{BattleTutorialStep::None};
  TutorialService TutorialGates{Data.Account, Core.Setup.Dev};
  // The battle tutorial and the menu tutorial share this one system, along with its gates and the
  // overlay.
  TutorialSystem Tutorial{TutorialSteps, State.Menus, TutorialGates, TutorialAnalytics};
  // The qualified type name is needed because the member has the same name as its type.
  quarn::TutorialOverlay TutorialOverlay;  // what the tutorials' overlay shows
  BuildTowerTutorialSystem TutorialBuilds{Battle.TowerSpawner, Data.Match,
                                          Data.Settings.TutorialSettings};
  PauseTutorialBattleSystem TutorialPauses{Core.Timers, Net.Invoker, Data.Time};
  SpawnMobsTutorialSystem TutorialMobs{Data.Match, Data.Time, Net.Invoker, Core.Guids};
  // This trigger and the three after it are given the sync stream as well as the match, so they
  // can follow commands as they are reported there.
  BuildTowerTriggerSystem BuildTowerTrigger{Data.Match, Commands.Sync.Stream()};
  MobsKillTriggerSystem MobsKillTrigger{Data.Match, Commands.Sync.Stream(), Data.Time};
  PowerUpTowerTriggerSystem PowerUpTowerTrigger{Data.Match, Commands.Sync.Stream()};
  StackTowersTriggerSystem StackTowersTrigger{Data.Match, Commands.Sync.Stream()};
  // Filled by position, so the entries must keep the order of the struct's fields. All the battle
  // steps below take this bundle, and what it refers to has to be declared above it.
  BattleTutorialPorts BattleTutorial{Tutorial,
                                     TutorialGates,
                                     Core.Timers,
                                     TutorialOverlay,
                                     Data.Settings.TutorialSettings,
                                     Data.Match,
                                     Battle.StackTutorial,
                                     Battle.PowerUpTutorial,
                                     TutorialBuilds,
                                     TutorialPauses,
                                     TutorialMobs,
                                     BuildTowerTrigger,
                                     MobsKillTrigger,
                                     PowerUpTowerTrigger,
                                     StackTowersTrigger};
  // Making a step doesn't make it listen; `SubscribeTutorials` does that later. This one also gets
  // what is needed to set up a battle: game data, maps, time and the random source.
  StartStepTutorialSystem TutorialStartStep{
      BattleTutorial,
      {Data.GameData, Data.Game.Online, State.Local, State.GameState, Net.Invoker, Data.Time,
       Data.Maps, Core.Random}};
  BuildTowersStepTutorialSystem TutorialBuildStep{BattleTutorial};
  StackTowersStepTutorialSystem TutorialStackStep{BattleTutorial};
  PowerUpTowersStepTutorialSystem TutorialPowerUpStep{BattleTutorial};
  FinishStepTutorialSystem TutorialFinishStep{BattleTutorial, Net.Invoker, State.Local};
  // Watches the first four steps and leaves out the finish step. It holds pointers to them, so it
  // stands below them, and it is subscribed after all the steps are.
  TutorialBattleEndWatch TutorialBattleEnd{
      BattleTutorial,
      {&TutorialStartStep, &TutorialBuildStep, &TutorialStackStep, &TutorialPowerUpStep}};
  StartBattleTriggerSystem StartBattleTrigger{Data.Match};
  ChangeMenuTriggerSystem ChangeMenuTrigger{State.Menus};
  // Reaches into the battle floor's lifecycle part for the same `Connect` that other battles use.
  StartBattleTutorialSystem StartBattleTutorial{Data.Game.Offline, BattleAnalytics,
                                                Battle.Lifecycle.Connect};
  // The menu's counterpart of `BattleTutorial`, also filled by position. It needs
  // `StartBattleTrigger` and `ChangeMenuTrigger`, which are made just above.
  MenuTutorialPorts MenuTutorial{Tutorial,        TutorialGates,      Core.Timers,
                                 TutorialOverlay, StartBattleTrigger, ChangeMenuTrigger,
                                 Net.Invoker};
  StartMenuStepTutorialSystem TutorialMenuStartStep{MenuTutorial};
  StartBattleStepTutorialSystem TutorialMenuButtonStep{MenuTutorial};
  FinishMenuStepTutorialSystem TutorialMenuFinishStep{MenuTutorial};
  Subscription TutorialOnLoaded;  // the battle tutorial starts when loading is over

  /// Fills the commands floor's provider with this floor's commands.
  void AddCommands();

  /// The tutorials' steps decide whether they take part in this run, and listen if they do.
  void SubscribeTutorials();
};

}  // namespace quarn
