#pragma once

#include <functional>
#include <string>

#include "battle/lifecycle/connect_to_battle_system.h"
#include "core/localization/localization_manager.h"
#include "data/player/game_context.h"
#include "meta/analytics/battle_analytics_system.h"
#include "ui/dialogs/popup_system.h"

namespace quarn {

/// The chain of dialogs into a battle: random or with a friend, then to make a room or join one
/// by its code. Each opens over the one before; the buttons that start something close them all.
class StartBattlePopupSystem : Pinned {
 public:
  using ShowCreateRoom = std::function<void()>;

  StartBattlePopupSystem(PopupSystem& popups, OfflineContext& offline,
                         ConnectToBattleSystem& connect, BattleAnalyticsSystem& analytics,
                         const LocalizationManager& texts, ShowCreateRoom showCreateRoom)
      : _popups(popups),
        _offline(offline),
        _connect(connect),
        _analytics(analytics),
        _texts(texts),
        _showCreateRoom(std::move(showCreateRoom)) {}

  void ShowStartPvpPopup();
  void ShowStartCoopPopup();

 private:
  void ShowStartPopup(BattleType battleType);
  void ShowWithFriendsPopup(BattleType battleType);
  void ShowInputCodePopup(BattleType battleType);
  void StartRandom(BattleType battleType);
  std::string Text(std::string_view key) const { return _texts.Get(key); }

  PopupSystem& _popups;
  OfflineContext& _offline;
  ConnectToBattleSystem& _connect;
  BattleAnalyticsSystem& _analytics;
  const LocalizationManager& _texts;
  ShowCreateRoom _showCreateRoom;
};

}  // namespace quarn
