#pragma once

#include <functional>
#include <string_view>

#include "commands/road/command.h"
#include "commands/road/dispatch.h"
#include "commands/road/invoke_command_system.h"
#include "core/streams/subscription.h"
#include "data/economy/wallet_provider.h"
#include "data/game_data/game_data_provider.h"
#include "data/player/game_context.h"
#include "meta/adverts/rewarded_adverts.h"
#include "net/matchmaking/room_preferences_repository.h"

// Co-op battles cost tickets; while the player holds fewer than the most, a timer runs that fills
// them up to the most when it ends. Times are server ms; a negative time means no timer.

namespace quarn {

/// What the co-op tickets' rules stand on.
struct CoopTicketsPorts {
  const ITimeProvider& Time;
  PrivateOnlineContext& Account;
  InvokeCommandSystem& Invoker;
  const RoomPreferencesRepository& Rooms;
  const CoopSettingsEntity& Settings;
  const WalletProvider& Wallets;
  const MatchContextProvider& Match;
};

/// Pays each co-op room's start once, and runs the refill timer.
class CoopTicketsSystem : Pinned {
 public:
  CoopTicketsSystem(const CoopTicketsPorts& ports, const SyncStream& syncs);

  /// Takes the saved timer: after a load, before the first step.
  void Start() { _resetTime = _ports.Account.CoopTicketsResetTime; }

  void HandleRpcCommandCompleted(const RpcCommandData& record);

  /// Fills the tickets when the timer has run out, also when that was while the game was closed.
  void FixedUpdate();

 private:
  void UpdateTimer();
  int Tickets() const;

  CoopTicketsPorts _ports;
  std::int64_t _resetTime = -1;
  Subscription _syncs;
};

/// The offer of burning mode: a bonus on the next PvP win, for an advert.
class BurningModeSystem {
 public:
  /// Shows an offer with these texts; `onAccept` runs when its one button is pressed.
  using ShowPopup = std::function<void(std::function<void()> onAccept)>;

  BurningModeSystem(IRewardedAdverts& adverts, InvokeCommandSystem& invoker)
      : _adverts(adverts), _invoker(invoker) {}

  /// The popup's presenter, when the battle's HUD is there.
  void BindPopup(ShowPopup showPopup) { _showPopup = std::move(showPopup); }

  void ReceiveBurningMode();

 private:
  IRewardedAdverts& _adverts;
  InvokeCommandSystem& _invoker;
  ShowPopup _showPopup;
};

/// The refill time and burning mode's switch being stored.
void AddCoopCommands(RpcCommandProvider& commands, PrivateOnlineContext& account);

}  // namespace quarn
