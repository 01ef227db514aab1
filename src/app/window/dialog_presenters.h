/*
 * Constructs the menu and battle dialogs, wires them to each other and to the client, and starts
 * them. Dialogs that are driven by data share one popup queue, which a single renderer draws,
 * while searching and reconnecting share the loading dialog. The battle page's buttons lead on
 * through callbacks to the start buttons, the friend room and the settings. Links the game asks
 * for are drained once per update into the same link pages that the settings' games dialog uses.
 */
#pragma once

#include "app/client/client.h"
#include "battle_view/hud/reconnect_dialog.h"
#include "engine/device/open_url.h"
#include "engine/window/game_window.h"
#include "ui/dialogs/loading_view.h"
#include "ui/dialogs/popup_presenter.h"
#include "ui/dialogs/popup_system.h"
#include "ui/dialogs/reconnect_popup.h"
#include "ui/dialogs/timer_presenter.h"
#include "ui/menus/links/link_pages.h"
#include "ui/menus/settings/settings_presenters.h"
#include "ui/menus/start_battle/battle_page_presenter.h"
#include "ui/menus/start_battle/menu_tutorial_pointer.h"
#include "ui/menus/start_battle/start_battle_presenters.h"

namespace quarn {

/// The dialogs: the one queue of data-driven dialogs and the shell that draws them, the
/// countdowns, the loading dialog (searching, and a battle's reconnect), the ways into a battle,
/// and the settings.
struct DialogPresenters : Pinned {
  // Members are built in the order of their declarations, not of this list, and `Popups` and
  // `Timers`, which the list leaves out, are built in their declared places too. The callbacks
  // that capture `this` name members such as `CreateRoom`, `Links` and `Settings`, so the object
  // must not move.
  DialogPresenters(Client& game, GameWindow& window, AssetLoader& assets, ButtonClickSystem& clicks,
                   const LocalizationManager& texts)
      : Game(game),
        Window(window),
        Assets(assets),
        Renderer(Popups, game.Data.Settings.AssetSettings.PopupLayers, assets, clicks,
                 game.Core.Updates, window.DialogLayer()),
        Loading(window.DialogLayer()),
        Reconnect(game.State.GameState, Popups, texts, game.Core.Timers,
                  [&game] {
                    // The local state goes back to `Idle` before the connection is attempted, so
                    // whatever reacts to the new attempt already finds the player idle.
                    game.State.Local.ReactiveLocalGameState.Set(LocalGameState::Idle);
                    game.Net.MasterServer.ConnectToMaster();
                  }),
        Matchmaking(Loading, game.State.GameState, game.State.Local.ReactiveLocalGameState,
                    game.Net.Rooms, game.Data.Match, texts),
        BattleReconnect(Loading, game.Battle.Lifecycle.Status.IsReconnecting(), texts),
        CreateRoom(game.State.Local.ReactiveLocalGameState, game.State.GameState, game.Net.Rooms,
                   game.Net.RoomPreferences),
        StartBattle(Popups, game.Data.Game.Offline, game.Battle.Lifecycle.Connect,
                    game.Meta.BattleAnalytics, texts, [this] { CreateRoom.ShowPopup(); }),
        StartButtons(game.Meta.TutorialGates, game.Meta.StartBattleTutorial,
                     {game.Data.Wallets, game.Data.Profile.PlayerGuid,
                      game.Data.Settings.CoopSettings, game.Meta.Purchases},
                     StartBattle, texts),
        SettingsWiring{game.Data.Game.Offline,
                       game.Data.Profile,
                       game.State.Saves,
                       game.State.Sound,
                       Popups,
                       texts,
                       game.Meta.LimitedActions,
                       game.Meta.AnalyticsLog,
                       clicks,
                       game.Commands.Sync.Stream()},
        Links(Popups, texts, game.Core.Setup.Folders,
              [](std::string_view url) { return OpenUrl(url); }),
        OurGames(SettingsWiring, [this](std::string_view url) { Links.Open(url); }),
        Settings(SettingsWiring, OurGames),
        BattlePage(
            assets, clicks,
            {.StartBattle = [this](StartBattleButton& button) { StartButtons.OnClick(button); },
             .ConnectToFriend =
                 [&game] {
                   // The code and the battle type are the same on each click, so players who use
                   // this button ask for the same room.
                   game.Battle.Lifecycle.Connect.ConnectToBattle(FixedFriendRoomCode,
                                                                 BattleType::ClassicPvp);
                 },
             .OpenSettings = [this] { Settings.ShowSettingsView(); }},
            game.Core.Setup.Dev.Helpers) {}

  /// The battle tab's buttons go on the main menu's page; `onSettingsMade` wires what others own
  /// on the settings dialog once it is made. Each dialog is made when first shown.
  void Start(MainMenuPresenter& mainMenu, std::function<void(SettingsPopup&)> onSettingsMade) {
    // The game keeps every address it was asked to open; the window opens each, at the next frame.
    Game.Core.Updates.Add([this] {
      // `_linksOpened` is a cursor into a list that is expected only to grow. With 2 opened and 3
      // in the list, the loop opens index 2 and leaves the cursor at 3, so the next update opens
      // nothing. If the list were cleared, new addresses would be skipped until it outgrew the
      // cursor.
      const std::vector<std::string>& asked = Game.Meta.Urls.Opened();
      for (; _linksOpened < asked.size(); ++_linksOpened) Links.Open(asked[_linksOpened]);
    });
    Renderer.Start();
    Loading.Start(Assets);
    CreateRoom.Start(Assets, Window.DialogLayer());
    OurGames.Start(Assets, Window.DialogLayer());
    Settings.Start(Assets, Window.DialogLayer(), std::move(onSettingsMade));
    Timers.Start();
    Reconnect.Start();
    Matchmaking.Start();
    BattleReconnect.Start();
    BattlePage.Start(mainMenu);
    // Comes after the battle page has started, since the pointer was constructed with that page.
    MenuTutorialPointer.Start(mainMenu);
  }

  Client& Game;
  GameWindow& Window;
  AssetLoader& Assets;
  // The queue shared by the renderer, the reconnect dialog, the start of a battle, the settings
  // and the links. They are constructed with it, so it has to be declared before them.
  PopupSystem Popups;
  PopupPresenter Renderer;
  TimerPresenter Timers{Game.Data.Time, Game.Core.Timers};
  // Shared by `Matchmaking` and `BattleReconnect`, and therefore declared above both.
  LoadingPresenter Loading;
  ReconnectToMasterPopupSystem Reconnect;
  MatchmakingDialogSystem Matchmaking;
  BattleReconnectDialog BattleReconnect;
  CreateRoomPopupPresenter CreateRoom;
  StartBattlePopupSystem StartBattle;
  StartBattleButtonPresenter StartButtons;
  // The bundle that both `OurGames` and `Settings` are constructed from, so it must come before
  // them.
  SettingsPorts SettingsWiring;
  LinkPages Links;
  OurGamesPopupPresenter OurGames;
  SettingsViewPresenter Settings;
  BattlePagePresenter BattlePage;
  MenuTutorialPointerPresenter MenuTutorialPointer{Game.Meta.TutorialOverlay, BattlePage};

 private:
  // Starts at zero, so addresses already in the game's list when `Start` is called are opened at
  // the first update as well.
  std::size_t _linksOpened = 0;  // of the addresses the game asked for
};

}  // namespace quarn
