#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <QLocale>

#include "app/client/client.h"
#include "app/window/board_presenters.h"
#include "app/window/chest_presenters.h"
#include "app/window/deck_presenters.h"
#include "app/window/dialog_presenters.h"
#include "app/window/hud_presenters.h"
#include "app/window/loot_presenters.h"
#include "app/window/menu_presenters.h"
#include "app/window/shop_presenters.h"
#include "app/window/tower_presenters.h"
#include "core/device/resources.h"
#include "core/localization/localization_manager.h"
#include "core/loop/input_system.h"
#include "engine/assets/asset_loader.h"
#include "engine/input/pointer_input.h"
#include "engine/loop/work_ahead.h"
#include "engine/window/game_window.h"
#include "ui/text/price_string_service.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// What the window's floor stands on besides the client.
struct WindowSetup {
  const IResources& Resources;  // the texts of every language
  std::filesystem::path ArtFolder;
};

/// The game's window and everything drawn in it, over one client. `Start` wires it to the client
/// and starts the client, in the order the splash needs.
struct WindowFloor : Pinned {
  WindowFloor(Client& game, GameWindow& window, WindowSetup setup)
      : Game(game), Window(window), Setup(std::move(setup)) {}

  /// What a returning player's first screen, the main menu on its battle tab, draws: for the
  /// window to make ready while it is made (`WindowOptions::TextSizes`, `BoldTextSizes` and
  /// `Templates`).
  static std::vector<int> FirstScreenTextSizes();
  static std::vector<int> FirstScreenBoldTextSizes();
  static std::vector<std::string> FirstScreenTemplates();

  /// Hands the window's frames to the client, preloads, and starts the client behind the splash.
  void Start();

  Client& Game;
  GameWindow& Window;
  const WindowSetup Setup;

  // A text without a key in the language is an error line, not a silent raw key on screen.
  LocalizationManager Texts{Setup.Resources, StartLanguage(), {.TestMode = true}};
  InputSystem Input;
  PointerInput Pointer{Window.Window(), Input};
  AssetLoader Assets{Window.Engine(), Game.Core.Tasks, Texts, Setup.ArtFolder};
  ButtonClickSystem Clicks{Game.State.Sound};
  // Texts that every screen builds
  PriceStringService Prices{Game.Data.GameData, Game.Meta.Store, Game.Meta.Ads, Texts,
                            QLocale().decimalPoint().toStdString()};
  LocalizationService Names{Texts};

  DialogPresenters Dialogs{Game, Window, Assets, Clicks, Texts};

  // Screens, each a presenter that follows the opened menu
  MenuPresenters Menus{Game, Window, Assets, Clicks, Texts, Dialogs.Popups, Prices};
  BoardPresenters Boards{Game, Window, Assets, Input};
  TowerPresenters Towers{Game, Assets, Input, Texts, Boards};
  ShopPresenters Shop{Game,   Window,         Assets,           Texts, Clicks, Menus.MainMenu,
                      Prices, Dialogs.Popups, Menus.CoinSources};
  HudPresenters Hud{Game,  Window, Assets,         Clicks,
                    Texts, Boards, Dialogs.Popups, Menus.CommonPopups};
  DeckPresenters Decks{Game, Window, Assets, Clicks, Texts, Prices, Menus.MainMenu};
  LootPresenters Loot{Game, Window, Assets, Texts, Clicks, Prices, Shop};
  ChestPresenters Chest{Game,   Window,         Assets,         Texts,
                        Clicks, Menus.MainMenu, Dialogs.Popups, Menus.CoinSources};

  // What a tap on the main menu may open next, built in its quiet frames
  WorkAhead Ahead{Game.Core.Updates, [this] { return Menus.MainMenu.View() != nullptr; }};

 private:
  SystemLanguage StartLanguage() const;
};

}  // namespace quarn
