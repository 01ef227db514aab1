#include "app/window/window_floor.h"

#include <QtQml/qqmlextensionplugin.h>

// The window's QML modules are static: whatever program has a window floor brings them along.
Q_IMPORT_QML_PLUGIN(Brindlemoor_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Brindlemoor_UiPlugin)
Q_IMPORT_QML_PLUGIN(Brindlemoor_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Brindlemoor_BattleViewPlugin)
Q_IMPORT_QML_PLUGIN(Brindlemoor_WindowPlugin)

namespace quarn {

std::vector<int> WindowFloor::FirstScreenTextSizes() {
  return {18, 24, 34};  // Theme's textSmall, textBody and textTitle
}

std::vector<int> WindowFloor::FirstScreenBoldTextSizes() {
  // A button's label fits its width by halving the sizes between Theme's textBody and textSmall
  // (`fontSizeMode`): the menu's longer labels try these on their way down.
  return {21, 19};
}

std::vector<std::string> WindowFloor::FirstScreenTemplates() {
  // In the order they are compiled: the floor's own layers as it is made, then the menu.
  return {std::string(MenuPresenters::FlyingIconsLayerAddress),
          std::string(FlyingIconsPresenter::Address),
          std::string(MainMenuPresenter::Address),
          std::string(BattlePagePresenter::Address),
          std::string(BattleTabPresenter::Address),
          std::string(CardsChestProgressPresenter::Address)};
}

SystemLanguage WindowFloor::StartLanguage() const {
  return PickStartLanguage(Game.Data.Account.Language, DeviceLanguage());
}

void WindowFloor::Start() {
  std::map<QString, QString> icons;
  for (const ItemEntity& item : Game.Data.GameData.Items)
    icons.emplace(QString::fromStdString(item.Id), QString::fromStdString(item.IconAddress));
  Window.Display().SetItemIcons(std::move(icons));

  // Screens listen first: the client opens the splash as it starts.
  // The settings dialog's language button opens the language choice; its reset button, the reset.
  Dialogs.Start(Menus.MainMenu, [this](SettingsPopup& settings) {
    Menus.Language.WireButtons(settings);
    Menus.ResetButtons.Start(settings);
  });
  Menus.Start();
  Boards.Start();
  Towers.Start();
  Shop.Start();
  Hud.Start();
  Decks.Start();
  Loot.Start();
  Dialogs.StartButtons.SetShowOffer(
      [this](const ShopItemEntity& item, const std::string& title, std::function<void()> buy) {
        Loot.Preview.Show(item, title, std::move(buy));
      });
  Menus.DevHelpers.SetShowPreview([this](std::string_view lootId, const std::string& title) {
    Loot.Preview.Show(lootId, title);
  });
  Chest.Start();
  // The shop tab first, the likeliest next tap; then the quests' dialog and the shell of every
  // data-driven dialog. (The battle pass, some 40 ms of cells, is left to its first opening: the
  // idle menu would spend more on it than on all the rest.)
  Ahead.Add([this] { return Shop.Screen.BuildAhead(); });
  Ahead.Add([this] {
    Shop.Quests.View();
    return false;
  });
  Ahead.Add([this] {
    Dialogs.Renderer.View();
    return false;
  });
  Assets.Preload(Game.Data.Settings.AssetSettings.PreloadCacheAddresses, Game.Core.Updates);
  Game.Start();
  // Added last, so it runs first in each frame: taps are handled before anything acts on them.
  Game.Core.Updates.Add([this] { Input.Update(); });
  Window.SetFrameHandler([this](int elapsedMs) { Game.Advance(elapsedMs); });
  Window.FinishLoadingAhead();
}

}  // namespace quarn
