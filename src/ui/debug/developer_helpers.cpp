/*
 * Gives developers a screenshot key and two panels of shortcuts. The key press only raises a flag,
 * which the next update consumes to grab and save the window. The panels are instantiated from
 * templates, and their buttons, found by name, are bound to closures that call the game's systems.
 * Two running indices choose the offered loot and tower; they are resolved against the tables at
 * each press and each redraw.
 */
#include "ui/debug/developer_helpers.h"

#include <QKeyEvent>

#include "commands/economy/wallet_records.h"
#include "core/log/log.h"
#include "engine/window/game_window.h"
#include "ui/dialogs/popup_factory.h"
#include "ui/widgets/button_view.h"

namespace quarn {
namespace {

// Wraps the index round the table, so callers may count up without a bound: with 3 entries, index
// 4 gives entry 1. An empty table gives null, which also keeps the modulo from dividing by zero.
template <class Entity>
const Entity* At(const Repository<Entity>& table, std::size_t index) {
  if (table.size() == 0) return nullptr;
  return &*std::next(table.begin(), static_cast<std::ptrdiff_t>(index % table.size()));
}

}  // namespace

void ScreenshotHelper::Start(UpdateSystem& updates) {
  _window.installEventFilter(this);
  updates.Add([this] {
    // The flag is cleared as it is read, so several presses between two updates make one picture.
    if (std::exchange(_spaceWentDown, false)) Take();
  });
}

std::filesystem::path ScreenshotHelper::NextPath() const {
  return _folder / "Screenshots" / _subfolder / fmt::format("Screenshot_{}.png", _counter);
}

bool ScreenshotHelper::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Holding the key sends repeated presses; only the first counts.
    if (key->key() == Qt::Key_Space && !key->isAutoRepeat()) _spaceWentDown = true;
  }
  // The base filter returns false, so the key still reaches the window.
  return QObject::eventFilter(watched, event);
}

void ScreenshotHelper::Take() {
  const std::filesystem::path path = NextPath();
  std::error_code error;
  // With an error code this reports failure instead of throwing; a folder that already exists is
  // no error.
  std::filesystem::create_directories(path.parent_path(), error);
  if (error || !_window.grabWindow().save(QString::fromStdString(path.string()))) {
    Log::Error("The screenshot '{}' could not be written", path.string());
    return;
  }
  Log::Info("Screenshot: {}", path.string());
  // Counted only after a successful save, so a failed picture leaves its number to the next one.
  ++_counter;
}

void DeveloperHelpersPresenter::Start() {
  if (!_ports.Dev.Helpers) return;
  // The network panel lies on the overlay and is made at once; the other needs the main tab's page
  // and waits for that tab to open.
  MakeNetworkPanel();
  _tabs = _ports.MainMenu.TabOpened().Subscribe([this](MenuType tab) {
    // An existing panel is kept. The pointer clears itself if the item is destroyed, and the next
    // opening of the tab then makes a new one.
    if (tab != MenuType::Main || _panel) return;
    if (QQuickItem* page = _ports.MainMenu.Page(MenuType::Main)) Make(*page);
  });
}

void DeveloperHelpersPresenter::Make(QQuickItem& page) {
  _panel = _ports.Assets.Instantiate(Address, &page, /*withLocalizedText=*/false);
  if (!_panel) return;
  Wire("dev.tickets", [this] {
    GiveInGameItemCommandData give;
    give.ItemId = _ports.GameData.Settings.CoopSettings.CoopCurrencyId;
    give.Amount = TicketCount;
    _ports.Invoker.Invoke(give);
  });
  Wire("dev.nextLoot", [this] {
    ++_loot;
    Draw();
  });
  Wire("dev.loot", [this] {
    // The index is read at the press, so the loot given is the one last drawn.
    if (const LootEntity* loot = At(_ports.GameData.Loots, _loot)) _ports.Loot.GiveLoot(loot->Id);
  });
  Wire("dev.preview", [this] {
    const LootEntity* loot = At(_ports.GameData.Loots, _loot);
    if (loot && _showPreview) _showPreview(loot->Id, std::string(PreviewTitle));
  });
  Wire("dev.nextTower", [this] {
    ++_tower;
    Draw();
  });
  Wire("dev.tower", [this] {
    if (const TowerEntity* tower = At(_ports.GameData.Towers, _tower))
      _ports.DeckTowers.SetDebugForcedTower(tower->Id);
  });
  Wire("dev.dialog", [this] { ShowTestPopup("A test of the dialogs"); });
  Wire("dev.sound", [this] { _ports.Sounds.Play(Sound); });
  Draw();
}

void DeveloperHelpersPresenter::MakeNetworkPanel() {
  if (!_ports.Network) return;
  _network =
      _ports.Assets.Instantiate(NetworkAddress, &_ports.Overlay, /*withLocalizedText=*/false);
  if (!_network) return;
  // Each press asks for the opposite of the current state.
  Wire(*_network, "dev.connectionLoss", [this] { SimulateConnectionLoss(!_linkLost); });
  Wire(*_network, "dev.quitRoom", [this] { QuitRoom(); });
}

void DeveloperHelpersPresenter::SimulateConnectionLoss(bool isEnabled) {
  _linkLost = isEnabled;
  if (_ports.Network) _ports.Network->SimulateConnectionLoss(isEnabled);
  // Mirrors the state into the panel's QML, also when the call comes from code rather than from
  // the button.
  if (_network) _network->setProperty("linkLost", isEnabled);
}

void DeveloperHelpersPresenter::QuitRoom() {
  if (_ports.Network) _ports.Network->QuitRoom();
}

void DeveloperHelpersPresenter::Wire(QQuickItem& panel, const char* name,
                                     std::function<void()> action) {
  // A name that is missing, or that belongs to something other than a button, is skipped without a
  // word.
  if (auto* button = qobject_cast<ButtonView*>(FindItem(panel, name)))
    _ports.Clicks.Set(*button, std::move(action));
}

void DeveloperHelpersPresenter::Draw() {
  if (!_panel) return;
  const LootEntity* loot = At(_ports.GameData.Loots, _loot);
  const TowerEntity* tower = At(_ports.GameData.Towers, _tower);
  // An empty table shows an empty id.
  _panel->setProperty("lootId", QString::fromStdString(loot ? loot->Id : ""));
  _panel->setProperty("towerId", QString::fromStdString(tower ? tower->Id : ""));
}

void DeveloperHelpersPresenter::ShowTestPopup(const std::string& text) {
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateAutoCloseButton("Ok", PopupButtonType::Positive,
                                     [] { Log::Info("Click text OK button"); }));
  buttons->Add(CreateAutoCloseButton("Cancel", PopupButtonType::Negative,
                                     [] { Log::Info("Click text CANCEL button"); }));
  PopupConfigPtr dialog = CreatePopup(std::nullopt, /*noCloseOnBackground=*/false);
  // The buttons are added between the two texts, but their layer type sends them to the actions
  // area.
  dialog->Add(CreateTextLayer(text))
      .Add(std::move(buttons))
      .Add(CreateTextLayer("[Duplicate x3] " + text + "\r\n" + text + "\r\n" + text));
  _ports.Popups.Show(std::move(dialog), /*inStack=*/false);
}

}  // namespace quarn
