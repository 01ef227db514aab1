/*
 * Wires the menus to one client and starts them. The constructor passes each system the parts of
 * the client it needs, often as a named set of ports, and lets later members use earlier ones: the
 * header uses the flying icons and coin sources, and the dialog flows share FlowPorts. Start then
 * runs the splash, the main menu, the header and the flows in turn, and finally registers the
 * header for the client's commands.
 */
#include "app/window/menu_presenters.h"

#include <stdexcept>

namespace quarn {

// Members are built in the order the struct declares them, so a member passed to another must be
// declared above it: FlyingLayer before FlyingIcons, both before Header, and FlowPorts before the
// flows. CoinSources is missing from this list because it is default-constructed. The network
// adapter may be null: the splash flow is told whether there is one, and the dynamic_cast then
// gives the developer helpers a null Network.
MenuPresenters::MenuPresenters(Client& game, GameWindow& window, AssetLoader& assets,
                               ButtonClickSystem& clicks, LocalizationManager& texts,
                               PopupSystem& popups, const PriceStringService& prices)
    : SplashFlow(game.Data.Match, game.State.Menus, game.Core.Tasks, game.Meta.TutorialGates,
                 game.State.GameState, game.Core.Timers, game.Net.Adapter != nullptr),
      Splash(game.State.Menus, assets, window.ScreenLayer()),
      MainMenu(game.State.Menus, game.Meta.MenuAnalytics, assets, clicks, window.ScreenLayer()),
      FlyingLayer(MakeLayer(assets, window)),
      FlyingIcons(assets, game.Data.GameData, FlyingLayer),
      Header({.Profile = game.Data.Profile,
              .Wallets = game.Data.Wallets,
              .Match = game.Data.Match,
              .Levels = game.Data.Settings.PlayerSettings.PlayerLevelsSettings,
              .Sync = game.Commands.Sync.Stream(),
              .Menus = game.State.Menus,
              .Sound = game.State.Sound,
              .Flights = FlyingIcons,
              .Sources = CoinSources,
              .Screens = window.ScreenLayer()}),
      Localization(texts, {&window.ScreenLayer(), &window.DialogLayer()}),
      Language({.Account = game.Data.Account,
                .Invoker = game.Net.Invoker,
                .Texts = texts,
                .Presenter = Localization,
                .Tasks = game.Core.Tasks,
                .Menus = game.State.Menus,
                .Clicks = clicks,
                .Screens = window.ScreenLayer()},
               DeviceLanguage()),
      Nicknames(game.Meta.WordsFilter, texts),
      FlowPorts{.Game = game.Data.Game,
                .Match = game.Data.Match,
                .Settings = game.Data.Settings,
                .Wallets = game.Data.Wallets,
                .Menus = game.State.Menus,
                .Tutorials = game.Meta.TutorialGates,
                .Invoker = game.Net.Invoker,
                .Popups = popups,
                .Texts = texts},
      CommonPopups(popups, texts),
      ConnectionErrors(game.Battle.Lifecycle.Connect, CommonPopups),
      Consent(FlowPorts, game.Meta.Urls),
      Nickname(FlowPorts, Nicknames),
      RateUs(FlowPorts, game.Meta.RateUs, game.Meta.AnalyticsLog),
      ResetProgress(FlowPorts, prices),
      ResetButtons(ResetProgress, clicks, game.Commands.Sync.Stream()),
      DevHelpers({.Dev = game.Core.Setup.Dev,
                  .GameData = game.Data.GameData,
                  .Invoker = game.Net.Invoker,
                  .Loot = game.Meta.Loot,
                  .DeckTowers = game.Meta.DeckTowers,
                  .Sounds = game.State.Sound,
                  .Popups = popups,
                  .MainMenu = MainMenu,
                  .Assets = assets,
                  .Clicks = clicks,
                  .Network = dynamic_cast<INetworkSimulation*>(game.Net.Adapter),
                  .Overlay = *window.DialogLayer().parentItem()}),
      Screenshots(window.Window(), game.Core.Setup.Folders.State, "Session"),
      _game(game) {}

// Static because it runs while the members are still being initialized. The layer is parented to
// the dialog layer's parent, which makes it a sibling of the dialogs and not one of their
// children.
QQuickItem& MenuPresenters::MakeLayer(AssetLoader& assets, GameWindow& window) {
  QQuickItem* layer =
      assets.Instantiate(FlyingIconsLayerAddress, window.DialogLayer().parentItem(), false);
  // FlyingLayer is a reference and can't stand for a missing item, so a failed load ends the whole
  // construction here.
  if (!layer) throw std::runtime_error("The flying icons' layer can't be made");
  return *layer;
}

void MenuPresenters::Start() {
  // The splash's presenter starts before the flow that drives the splash, so nothing the flow
  // opens while starting is missed.
  Splash.Start(_game.Core.Updates);
  SplashFlow.Start();
  MainMenu.Start();
  FlyingIcons.Start();
  Header.Start();
  Language.Start();
  ConnectionErrors.Start();
  Consent.Start();
  Nickname.Start();
  RateUs.Start();
  DevHelpers.Start();
  // Pictures go to the state folder: a game without one keeps no files.
  if (_game.Core.Setup.Dev.Helpers && !_game.Core.Setup.Folders.State.empty())
    Screenshots.Start(_game.Core.Updates);
  // The header handles both synced and completed commands, and is registered only after its own
  // Start above.
  _game.Commands.Sync.AddViewHandler(Header);
  _game.Commands.Completed.AddViewHandler(Header);
}

}  // namespace quarn
