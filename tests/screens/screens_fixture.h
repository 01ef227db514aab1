#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <QTest>
#include <gtest/gtest.h>

#include "app/window/manual_scene.h"
#include "data/saves/game_save_file.h"
#include "screens/towers/tower_card_view.h"
#include "support/menu_scene.h"
#include "support/scene_clicks.h"
#include "support/temp_folder.h"
#include "ui/dialogs/popup_layer_views.h"
#include "ui/wallet/header_views.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {

/// The deck tab's collection card of a tower, in the list of owned or of unowned ones, or null.
inline TowerCardView* CollectionCard(QQuickItem& deck, const std::string& towerId,
                                     const char* list = "collection.opened") {
  QQuickItem* container = FindItem(deck, list);
  if (!container) return nullptr;
  for (QQuickItem* child : container->childItems())
    if (auto* card = qobject_cast<TowerCardView*>(child))
      if (card->TowerId().toStdString() == towerId) return card;
  return nullptr;
}

/// Scrolls the deck tab's collection until the card is in sight.
inline void ScrollToCard(ManualScene& scene, QQuickItem& deck, TowerCardView& card) {
  auto* collection = FindItem(deck, "collection");
  if (!collection) return;
  const QPointF inList = card.mapToItem(collection, {0, 0});
  if (inList.y() < 0 || inList.y() + card.height() > collection->height()) {
    collection->setProperty("contentY",
                            inList.y() - 10 + collection->property("contentY").toReal());
    scene.Play(50);
  }
}

/// How a screens test runs the game.
struct ScreensOptions {
  SystemLanguage Language = SystemLanguage::English;
  bool Saved = false;        // into a save file of the test's own, which `Restart` goes on from
  bool OfflineRoom = false;  // a battle searched for finds the bot at once
  std::function<void(GameDataProvider&)> EditGameData;  // the shipped data, changed for a test
};

/// The whole game in its window, past loading, with the tutorials skipped; taps are real mouse
/// clicks at window pixels.
class ScreensTest : public testing::Test {
 protected:
  explicit ScreensTest(ScreensOptions options = {}) : _options(std::move(options)) {
    if (_options.Saved) _saves.emplace(_folder.Path);
    Begin(std::nullopt, std::nullopt);
  }

  /// Ends this run of the game once it has saved, and starts the next from the save file, a minute
  /// later, back in the main menu.
  void Restart() {
    ASSERT_TRUE(_saves) << "a test of a saved game";
    _scene->Play(100);
    const std::int64_t now = _scene->Clock.UtcNowMs() + 60'000;
    _scene.reset();
    LoadedSave loaded = GameSaveFile(_folder.Path).Load();
    ASSERT_EQ(loaded.Outcome, SaveLoadOutcome::Loaded);
    Begin(std::move(loaded.Save), now);
  }

  Client& Game() { return *_scene->Game; }
  WindowFloor& Floor() { return *_scene->Floor; }

  void Open(MenuType menu) {
    Game().State.Menus.Open(menu);
    _scene->Play(100);
  }

  /// A click on the middle of `item`, then a few frames for what it does.
  void Tap(QQuickItem& item) {
    const QPointF center = item.mapToScene({item.width() / 2, item.height() / 2});
    QTest::mouseClick(&_scene->Window.Window(), Qt::LeftButton, {}, center.toPoint());
    _scene->Play(400);
  }

  /// The title of the dialog shown, or empty.
  QString DialogTitle() {
    if (LootPreviewPopupView* preview = Floor().Loot.Preview.View(); preview && preview->IsOpen())
      return preview->Title();
    CustomPopupView* shell = Floor().Dialogs.Renderer.View();
    return shell && shell->IsShown() ? shell->Title() : QString();
  }

  /// Presses the shown dialog's button that reads `text`; false when there is none. The last of
  /// them: the buttons of a dialog before may wait below it for their deletion.
  bool Answer(const QString& text) {
    CustomPopupView* shell = Floor().Dialogs.Renderer.View();
    if (!shell || !shell->IsShown()) return false;
    _scene->Grab();  // a frame drawn: the dialog's rows are laid out, as the player sees them
    PopupButtonView* found = nullptr;
    for (PopupButtonView* button : FindAll<PopupButtonView>(*shell))
      if (button->property("text").toString() == text) found = button;
    if (found) Tap(*found);
    return found != nullptr;
  }

  /// Taps the loot preview's button (buy, or the offer); false when no preview is open.
  bool TakeOffer() {
    LootPreviewPopupView* preview = Floor().Loot.Preview.View();
    if (!preview || !preview->IsOpen()) return false;
    QQuickItem* button = FindItem(*preview, "preview.action");
    if (!button || !button->isVisible()) return false;
    Tap(*button);
    return true;
  }

  /// Closes the received-loot popup if it shows, and waits for its fade.
  void DismissReceivedLoot() {
    ReceivedLootPopupView* popup = Floor().Loot.Received.View();
    if (!popup || !popup->isVisible()) return;
    _scene->Play(300);
    if (QQuickItem* close = FindItem(*popup, "loot.close")) Tap(*close);
    _scene->Play(300);
  }

  int Amount(const char* itemId) { return Game().Data.Account.Wallet.at(itemId).Amount; }

  /// What the header's counter of the item shows, once its coins have landed.
  int Shown(const char* itemId) {
    _scene->Play(2500);
    QQuickItem* menu = Floor().Menus.MainMenu.View();
    if (!menu) return -1;
    for (MoneyView* counter : FindAll<MoneyView>(*menu))
      if (counter->ItemId() == itemId) return counter->ShownAmount();
    return -1;
  }

  ScreensOptions _options;
  TempFolder _folder;
  std::optional<GameSaveFile> _saves;
  std::unique_ptr<ManualScene> _scene;

 private:
  void Begin(std::optional<GameContextSave> save, std::optional<std::int64_t> now) {
    _scene =
        std::make_unique<ManualScene>(PastTheTutorials({.Language = _options.Language,
                                                        .UtcNowMs = now,
                                                        .EditSetup =
                                                            [&](ClientSetup& setup) {
                                                              setup.OfflineRoom =
                                                                  _options.OfflineRoom;
                                                              if (_saves) setup.Saves = &*_saves;
                                                              setup.SavedGame = std::move(save);
                                                            },
                                                        .EditGameData = _options.EditGameData}));
    _scene->Window.Window().show();
    EXPECT_TRUE(
        _scene->PlayUntil([&] { return _scene->Floor->Menus.MainMenu.View() != nullptr; }, 3000));
    _scene->Play(100);
  }
};

}  // namespace quarn
