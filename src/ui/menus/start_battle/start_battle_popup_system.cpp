/*
 * Builds the dialogs that lead into a battle and hands the player's choice to the connect system.
 * The two public methods log the click and open the first dialog; from there each button's
 * callback opens the next dialog or starts the connection. The battle type travels along by value
 * in those callbacks, since they run after the method that built the dialog has returned.
 */
#include "ui/menus/start_battle/start_battle_popup_system.h"

#include <memory>

#include "ui/dialogs/popup_factory.h"

namespace quarn {

void StartBattlePopupSystem::ShowStartPvpPopup() {
  _analytics.LogFirstPvpClick();
  ShowStartPopup(BattleType::ClassicPvp);
}

void StartBattlePopupSystem::ShowStartCoopPopup() {
  _analytics.LogFirstCoopClick();
  ShowStartPopup(BattleType::ClassicCoop);
}

void StartBattlePopupSystem::ShowStartPopup(BattleType battleType) {
  // Only ClassicPvp takes the pvp texts; another type would read the coop ones.
  const bool isPvp = battleType == BattleType::ClassicPvp;
  // Common prefix of this dialog's texts: for a duel the title is read from
  // mainmenu.popup.start_battle.pvp.title.
  const std::string keys =
      std::string("mainmenu.popup.start_battle.") + (isPvp ? "pvp" : "coop") + ".";
  // The layer is filled first, because it is moved into the popup below and can't be used here
  // afterwards.
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateButton(Text(keys + "with_friend"), PopupButtonType::Primary, false, true,
                            [this, battleType] { ShowWithFriendsPopup(battleType); }));
  buttons->Add(CreateClearStackButton(Text(keys + "random"), PopupButtonType::Positive,
                                      [this, battleType] { StartRandom(battleType); }));
  // The duel's rules are set apart in a frame; the watch's read as plain text.
  std::string description = Text(keys + "description");
  PopupConfigPtr popup = CreatePopup(Text(keys + "title"), false);
  popup
      ->Add(isPvp ? CreateFramedTextLayer(std::move(description))
                  : CreateTextLayer(std::move(description)))
      .Add(std::move(buttons));
  _popups.Show(popup, true);
}

void StartBattlePopupSystem::StartRandom(BattleType battleType) {
  // Set before connecting, here as on both friend paths, so that a flag left by an earlier choice
  // doesn't carry over into this battle.
  _offline.IsBattleWithFriend = false;
  if (battleType == BattleType::ClassicPvp) {
    _analytics.LogFirstPvpRandomClick();
  } else {
    _analytics.LogFirstCoopRandomClick();
  }
  _connect.ConnectToBattle(battleType);
}

void StartBattlePopupSystem::ShowWithFriendsPopup(BattleType battleType) {
  if (battleType == BattleType::ClassicPvp) {
    _analytics.LogFirstPvpWithFriendClick();
  } else {
    _analytics.LogFirstCoopWithFriendClick();
  }
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateButton(Text("mainmenu.popup.start_battle.create_connect.connect"),
                            PopupButtonType::Primary, false, true,
                            [this, battleType] { ShowInputCodePopup(battleType); }));
  buttons->Add(CreateClearStackButton(Text("mainmenu.popup.start_battle.create_connect.create"),
                                      PopupButtonType::Positive, [this, battleType] {
                                        // The callback is optional: calling an empty std::function
                                        // would throw.
                                        if (_showCreateRoom) _showCreateRoom();
                                        _offline.IsBattleWithFriend = true;
                                        _connect.CreateRoom(battleType);
                                      }));
  PopupConfigPtr popup =
      CreatePopup(Text("mainmenu.popup.start_battle.create_connect.title"), false);
  popup->Add(CreateTextLayer(Text("mainmenu.popup.start_battle.create_connect.description")))
      .Add(std::move(buttons));
  _popups.Show(popup, true);
}

void StartBattlePopupSystem::ShowInputCodePopup(BattleType battleType) {
  // The code typed in this opening of the dialog; empty until something is typed.
  auto code = std::make_shared<std::string>();
  auto buttons = CreateButtonsLayer();
  // This callback and the input field's share one string. Their copies of the pointer keep it
  // alive after this method returns, so the click reads what was typed last.
  buttons->Add(CreateClearStackButton(Text("mainmenu.popup.start_battle.create_connect.connect"),
                                      PopupButtonType::Positive, [this, battleType, code] {
                                        _offline.IsBattleWithFriend = true;
                                        _connect.ConnectToBattle(*code, battleType);
                                      }));
  PopupConfigPtr popup =
      CreatePopup(Text("mainmenu.popup.start_battle.create_connect.title"), false);
  popup->Add(CreateTextLayer(Text("mainmenu.popup.start_battle.input_code")))
      .Add(CreateInputFieldLayer([code](const std::string& text) { *code = text; }))
      .Add(std::move(buttons));
  _popups.Show(popup, true);
}

}  // namespace quarn
