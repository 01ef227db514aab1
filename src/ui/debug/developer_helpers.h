#pragma once

#include <filesystem>
#include <string>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include "battle/state/sound_system.h"
#include "commands/road/invoke_command_system.h"
#include "core/log/dev_settings.h"
#include "core/loop/update_system.h"
#include "data/game_data/game_data_provider.h"
#include "engine/assets/asset_loader.h"
#include "meta/decks/deck_systems.h"
#include "meta/loot/loot_system.h"
#include "net/adapters/network_simulation.h"
#include "ui/dialogs/popup_system.h"
#include "ui/menus/main_menu/main_menu_presenter.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// Writes the window to "Screenshots/{subfolder}/Screenshot_{n}.png" below `folder` each time
/// Space goes down, n counting from 1 in each run.
class ScreenshotHelper : public QObject {
 public:
  ScreenshotHelper(QQuickWindow& window, std::filesystem::path folder, std::string subfolder)
      : _window(window), _folder(std::move(folder)), _subfolder(std::move(subfolder)) {}

  /// Listens to the window's keys, and takes at most one picture a frame.
  void Start(UpdateSystem& updates);

  /// Where the next picture goes.
  std::filesystem::path NextPath() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Take();

  QQuickWindow& _window;
  std::filesystem::path _folder;
  std::string _subfolder;
  int _counter = 1;
  bool _spaceWentDown = false;
};

/// The developers' panel on the battle tab: co-op tickets, a free loot and its preview, a test
/// dialog, one tower for the whole deck, a sound; and, over every screen, the network's switches:
/// a simulated loss of the link and a quit of the room. It hands players things for free, so only
/// `--dev Helpers` shows it; every action goes through the game's own systems and records.
class DeveloperHelpersPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Ui/debug/DeveloperPanel";
  static constexpr std::string_view NetworkAddress = "Brindlemoor/Ui/debug/DeveloperNetworkPanel";
  static constexpr int TicketCount = 5;
  static constexpr std::string_view Sound = "SpawnTower";
  static constexpr std::string_view PreviewTitle = "Test Loot";

  /// Shows a loot table's preview, with no price, under a title.
  using ShowPreview = std::function<void(std::string_view lootId, const std::string& title)>;

  struct Ports {
    const DevSettings& Dev;
    const GameDataProvider& GameData;
    InvokeCommandSystem& Invoker;
    LootSystem& Loot;
    SelectDeckTowerSystem& DeckTowers;
    SoundSystem& Sounds;
    PopupSystem& Popups;
    MainMenuPresenter& MainMenu;
    AssetLoader& Assets;
    ButtonClickSystem& Clicks;
    INetworkSimulation* Network;  // none without a room service that has a link to lose
    QQuickItem& Overlay;          // above the screens and the dialogs
  };

  explicit DeveloperHelpersPresenter(const Ports& ports) : _ports(ports) {}

  void Start();
  /// Where the panel's preview shows: the loot preview lies above this floor.
  void SetShowPreview(ShowPreview showPreview) { _showPreview = std::move(showPreview); }

  QQuickItem* Panel() const { return _panel; }
  QQuickItem* NetworkPanel() const { return _network; }

  /// The network helper: the client drops all its traffic, or lets it pass again.
  void SimulateConnectionLoss(bool isEnabled);
  /// The network helper: leaves the room for good at once, past the matchmaking.
  void QuitRoom();

  /// The test dialog: the text, OK and Cancel, and the text three times over.
  void ShowTestPopup(const std::string& text);

 private:
  void Make(QQuickItem& page);
  void Wire(const char* name, std::function<void()> action) {
    Wire(*_panel, name, std::move(action));
  }
  void Wire(QQuickItem& panel, const char* name, std::function<void()> action);
  void MakeNetworkPanel();
  void Draw();

  Ports _ports;
  ShowPreview _showPreview;
  QPointer<QQuickItem> _panel;
  QPointer<QQuickItem> _network;
  bool _linkLost = false;
  std::size_t _loot = 0;  // the loot table and the tower that the panel offers, by index
  std::size_t _tower = 0;
  Subscription _tabs;
};

}  // namespace quarn
