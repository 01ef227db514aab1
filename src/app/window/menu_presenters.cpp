#include "app/window/menu_presenters.h"

#include <stdexcept>

namespace quarn {

MenuPresenters::MenuPresenters(Client& game, GameWindow& window, AssetLoader& assets,
                               ButtonClickSystem& clicks, LocalizationManager& texts)
    : SplashFlow(game.Data.Match, game.State.Menus, game.Core.Tasks, game.Meta.TutorialGates,
                 game.State.GameState, game.Net.Adapter != nullptr),
      Splash(game.State.Menus, assets, window.ScreenLayer()),
      MainMenu(game.State.Menus, assets, clicks, window.ScreenLayer()),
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
      _game(game) {}

QQuickItem& MenuPresenters::MakeLayer(AssetLoader& assets, GameWindow& window) {
  QQuickItem* layer =
      assets.Instantiate(FlyingIconsLayerAddress, window.DialogLayer().parentItem(), false);
  if (!layer) throw std::runtime_error("The flying icons' layer can't be made");
  return *layer;
}

void MenuPresenters::Start() {
  Splash.Start(_game.Core.Updates);
  SplashFlow.Start();
  MainMenu.Start();
  FlyingIcons.Start();
  Header.Start();
  Language.Start();
  _game.Commands.Sync.AddHandler(Header);
  _game.Commands.Completed.AddHandler(Header);
}

}  // namespace quarn
