#pragma once

#include <deque>
#include <map>
#include <string>

#include <QPointer>

#include "battle/state/sound_system.h"
#include "commands/road/dispatch.h"
#include "commands/road/invoke_command_system.h"
#include "core/localization/localization_manager.h"
#include "core/loop/update_system.h"
#include "data/player/game_context.h"
#include "engine/assets/asset_loader.h"
#include "screens/loot/received_loot_popup.h"
#include "ui/dialogs/lazy_dialog.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// What the received-loot presenter uses.
struct ReceivedLootPorts {
  AssetLoader& Assets;
  QQuickItem& Layer;  // the popup lies over every screen and dialog
  const GameDataProvider& GameData;
  const PrivateOnlineContext& Account;
  const SyncStream& Syncs;
  InvokeCommandSystem& Invoker;
  SoundSystem& Sound;
  ButtonClickSystem& Clicks;
  const LocalizationManager& Texts;
  UpdateSystem& Updates;
};

/// After a command that changed the player, the wallet or the cards, takes the animated loots of
/// the received-loot queue, empties the queue by a command, and plays them through the popup one
/// after another.
class ReceivedLootPopupPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Screens/loot/ReceivedLootPopup";

  explicit ReceivedLootPopupPresenter(const ReceivedLootPorts& ports) : _ports(ports) {}
  ~ReceivedLootPopupPresenter();

  /// Follows the received loot; the popup is made when the first loot shows, or when asked for.
  void Start();

  ReceivedLootPopup& Popup() { return _popup; }
  /// The popup, made now if it hasn't been.
  ReceivedLootPopupView* View() { return _view.Get(); }
  std::size_t Waiting() const { return _lootQueue.size(); }

 private:
  void HandleSync();
  void ShowNextLoot();
  /// Per tower, its card's experience after the loot being made.
  using ExpAfter = std::map<std::string, int>;
  ReceivedLootViewModel MakeViewModel(const LootModel& loot, ExpAfter& expAfter) const;
  void DrawFinalGrid(const ReceivedLootViewModel& loot);

  ReceivedLootPorts _ports;
  ReceivedLootPopup _popup;
  LazyDialog<ReceivedLootPopupView> _view;
  std::deque<ReceivedLootViewModel> _lootQueue;
  Subscription _syncs;
  HandlerToken _frame = HandlerToken::None;
};

}  // namespace quarn
