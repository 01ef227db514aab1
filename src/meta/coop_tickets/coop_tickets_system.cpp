/*
 * Charges for co-op battles, refills the tickets on a timer and offers burning mode for an advert.
 * A wallet sync leads to UpdateTimer, which starts or cancels the timer; FixedUpdate waits for its
 * end and invokes the refill. The time lives twice, in the account for the save and in _resetTime
 * for the steps, so Start must copy it after a load.
 */
#include "meta/coop_tickets/coop_tickets_system.h"

#include "commands/economy/wallet_records.h"
#include "commands/match/match_records.h"
#include "commands/profile/profile_records.h"
#include "core/log/log.h"

namespace quarn {

CoopTicketsSystem::CoopTicketsSystem(const CoopTicketsPorts& ports, const SyncStream& syncs)
    : _ports(ports) {
  _syncs = syncs.Subscribe([this](SyncFlag flag) {
    if (SharesBit(flag, SyncFlag::Wallet)) UpdateTimer();
  });
}

void CoopTicketsSystem::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (!record.Is<StartBattleCommandData>()) return;
  if (_ports.Match.GetContext().BattleType != BattleType::ClassicCoop) return;
  const std::string roomName = _ports.Rooms.GetRoomName();
  // A null name means no room has been paid yet, so it is ruled out before the comparison.
  if (!_ports.Account.LastPaidCoopGameRoomName.IsNull() &&
      _ports.Account.LastPaidCoopGameRoomName == roomName)
    return;  // this room's start is paid already

  PayCommandData pay;
  pay.PriceGroup = ToPurchaseItems(_ports.Settings.GameCost);
  _ports.Invoker.Invoke(std::move(pay));
  _ports.Account.LastPaidCoopGameRoomName = roomName;
}

void CoopTicketsSystem::UpdateTimer() {
  const std::int64_t stored = _ports.Account.CoopTicketsResetTime;
  std::int64_t next = -1;
  if (Tickets() < _ports.Settings.CoopTicketsMaxCount) {
    // A running timer isn't restarted by further spending. With an interval of 1000, dropping
    // below the most at 10000 sets 11000, and another ticket spent at 10400 leaves it there.
    if (stored != -1) return;
    next = _ports.Time.GetTime() + _ports.Settings.CoopTicketsResetInterval;
  } else if (stored == -1) {
    return;
  }
  // Reached only when a timer starts or, with the tickets full again, is cancelled with -1.
  _resetTime = next;
  CoopTicketResetTimeCommandData record;
  record.ResetTime = next;
  _ports.Invoker.Invoke(record);
}

void CoopTicketsSystem::FixedUpdate() {
  if (_resetTime < 0 || _ports.Time.GetTime() < _resetTime) return;
  Log::Info("Reset coop tickets called");
  // Cleared before the invocation, so the next step can't refill again. The account's copy stays
  // until UpdateTimer sees full tickets.
  _resetTime = -1;
  GiveInGameItemCommandData give;
  give.ItemId = _ports.Settings.CoopCurrencyId;
  // Gives only the shortfall: with 2 of 5 tickets held, 3 are given.
  give.Amount = SaturatingSub(_ports.Settings.CoopTicketsMaxCount, Tickets());
  _ports.Invoker.Invoke(std::move(give));
}

int CoopTicketsSystem::Tickets() const {
  return _ports.Wallets.GetAmount(_ports.Settings.CoopCurrencyId, _ports.Match.LocalPlayerId());
}

void BurningModeSystem::ReceiveBurningMode() {
  // Calling an empty std::function would throw, so without a bound presenter the offer is skipped.
  if (!_showPopup) return;
  _showPopup([this] {
    // Accepting only starts the advert; the activation record is invoked from the advert's
    // callback. Both callbacks hold this, so the system must outlive them.
    _adverts.Show("BurningMode", [this] {
      BurningModeActivationCommandData record;
      record.IsActive = true;
      _invoker.Invoke(record);
    });
  });
}

namespace {

struct CoopTicketResetTimeCommand {
  using Data = CoopTicketResetTimeCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::None;

  PrivateOnlineContext& Account;

  void Execute(const Data& data) const { Account.CoopTicketsResetTime = data.ResetTime; }
};

struct BurningModeActivationCommand {
  using Data = BurningModeActivationCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Player;

  PrivateOnlineContext& Account;

  void Execute(const Data& data) const { Account.IsBurningModeActivated = data.IsActive; }
};

}  // namespace

void AddCoopCommands(RpcCommandProvider& commands, PrivateOnlineContext& account) {
  commands.Add(CoopTicketResetTimeCommand{account});
  commands.Add(BurningModeActivationCommand{account});
}

}  // namespace quarn
