#include "ui/menus/start_battle/start_battle_popup_system.h"

#include <memory>

#include "ui/dialogs/popup_factory.h"

namespace quarn {

void StartBattlePopupSystem::ShowStartPvpPopup() {
  _analytics.LogFirstPvpClick();
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateButton(Text("mainmenu.popup.start_battle.pvp.with_friend"),
                            PopupButtonType::Primary, false, true,
                            [this] { ShowWithFriendsPopup(BattleType::ClassicPvp); }));
  buttons->Add(CreateClearStackButton(Text("mainmenu.popup.start_battle.pvp.random"),
                                      PopupButtonType::Positive,
                                      [this] { StartRandom(BattleType::ClassicPvp); }));
  PopupConfigPtr popup = CreatePopup(Text("mainmenu.popup.start_battle.pvp.title"), false);
  popup->Add(CreateFramedTextLayer(Text("mainmenu.popup.start_battle.pvp.description")))
      .Add(std::move(buttons));
  _popups.Show(popup, true);
}

void StartBattlePopupSystem::ShowStartCoopPopup() {
  _analytics.LogFirstCoopClick();
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateButton(Text("mainmenu.popup.start_battle.coop.with_friend"),
                            PopupButtonType::Primary, false, true,
                            [this] { ShowWithFriendsPopup(BattleType::ClassicCoop); }));
  buttons->Add(CreateClearStackButton(Text("mainmenu.popup.start_battle.coop.random"),
                                      PopupButtonType::Positive,
                                      [this] { StartRandom(BattleType::ClassicCoop); }));
  PopupConfigPtr popup = CreatePopup(Text("mainmenu.popup.start_battle.coop.title"), false);
  popup->Add(CreateTextLayer(Text("mainmenu.popup.start_battle.coop.description")))
      .Add(std::move(buttons));
  _popups.Show(popup, true);
}

void StartBattlePopupSystem::StartRandom(BattleType battleType) {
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
