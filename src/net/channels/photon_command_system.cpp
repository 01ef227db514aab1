#include "net/channels/photon_command_system.h"

#include <fmt/format.h>

#include "core/log/log.h"
#include "net/channels/sender_rules.h"
#include "net/wire/codec.h"

namespace quarn {

PhotonCommandSystem::PhotonCommandSystem(IPhotonAdapter* adapter, const Road& road,
                                         const MatchContextProvider& match, const DevSettings& dev,
                                         const IClock& clock)
    : _adapter(adapter), _road(road), _match(match), _dev(dev), _clock(clock) {
  if (!adapter) return;
  _events = adapter->ReceivedEvents().Subscribe([this](auto& event) { OnReceivedEvent(event); });
  _states = adapter->StateChanges().Subscribe([this](NetworkState next) { OnStateChanged(next); });
}

void PhotonCommandSystem::Run(RpcCommandData record, bool offline, bool synced) {
  if (offline || !_adapter) {
    if (const IRpcCommand* command = FindCommand(record))
      Execute(*command, std::move(record), synced, RecordOrigin::Device);
    return;
  }

  try {
    Message message = Encode(record, _wrapper);
    _adapter->SendEvent(message);
    if (_match.GetContext().IsUnderWay()) {
      _unechoed.Keep(record->Guid, record->BattleTime, std::move(message));
      _lastRaised = record->BattleTime;
    }
  } catch (const WireError& error) {
    Log::Error("Serialization ex:{}", error.what());
  }
}

void PhotonCommandSystem::OnReceivedEvent(const ReceivedEvent& event) {
  const bool isOwn = event.SenderId == _match.LocalPlayerId();
  if (!isOwn && _refusals.IsGivenUp(event.SenderId)) return;
  std::optional<RpcCommandData> record;
  try {
    record = Decode(event.Message);
  } catch (const WireError& error) {
    return Refuse(event, fmt::format("Deserialization ex:{}", error.what()));
  }
  if (!record) {
    return Refuse(event,
                  fmt::format("Unable to receive command data with json: {}",
                              isOwn ? DumpAsJson(event.Message) : std::string("(not shown)")));
  }
  if (isOwn) _unechoed.Echoed((*record)->Guid);

  const IRpcCommand* command = _road.Commands.GetCommand(*record);
  if (!command) {
    return Refuse(
        event, fmt::format("Unable to find command with CommandName: {}", record->CommandName()));
  }
  // The room keeps each sender's order: all that they raised before this has arrived.
  if (BattleContext* sender = _match.GetBattleContext(event.SenderId)) {
    int& heard = sender->LocalCache.HeardUntil;
    heard = std::max(heard, (*record)->BattleTime);
  }
  if (!Admits(*command, *record, event)) {
    // The other device refuses it too: this one's prediction of it goes.
    if (isOwn && _road.Runner.WithdrawForGood(*record))
      _road.Sync.Sync(_road.Runner.TakeWithdrawnSync());
    return;
  }
  const std::string name(record->CommandName());
  if (Execute(*command, std::move(*record), /*synced=*/true, RecordOrigin::Room) !=
      RunResult::Failed)
    return;
  Refuse(event, isOwn ? fmt::format("Unable to execute command {}", name)
                      : _road.Runner.LastPeerRefusal());
}

void PhotonCommandSystem::Refuse(const ReceivedEvent& event, std::string_view why) {
  if (event.SenderId == _match.LocalPlayerId()) return Log::Error("{}", why);
  if (!_refusals.Count(event.SenderId, why, _clock.UptimeMs())) return;
  // Given up: nothing more of theirs is read, and this device leaves the room for the bot.
  if (_adapter && !_match.GetContext().Offline) _adapter->LeaveRoom();
}

std::optional<int> PhotonCommandSystem::HeardUntil(const BattleContext& board) const {
  if (!_adapter || _match.GetContext().Offline || board.IsBot) return std::nullopt;
  if (board.PlayerId != _match.LocalPlayerId()) return board.LocalCache.HeardUntil;
  // This device's own records: all that the room has not yet answered are still on their way.
  const std::optional<int> oldest = _unechoed.OldestBattleTime();
  if (!oldest) return std::nullopt;
  return SaturatingSub(*oldest, 1);
}

int PhotonCommandSystem::HeardEveryoneUntil(int now) const {
  int horizon = now;
  for (const BattleContext* player : _match.GetBattleContexts()) {
    if (const std::optional<int> heard = HeardUntil(*player)) horizon = std::min(horizon, *heard);
  }
  return std::max(horizon, SaturatingSub(now, LongestWaitMs));
}

/// A prediction of this device whose answer came after the battle's end: the other device never
/// ran it, so neither may this one.
void PhotonCommandSystem::WithdrawIfOver(const IRpcCommand& command, const RpcCommandData& record,
                                         RecordOrigin origin) const {
  if (origin != RecordOrigin::Room || command.Type() != RpcCommandType::BattleFat) return;
  if (record->PlayerId != _match.LocalPlayerId() || _match.GetContext().IsUnderWay()) return;
  const MatchContext& match = _match.GetContext();
  if (match.Is(BattleStatus::Finished) || match.Is(BattleStatus::Closed))
    (void)_road.Runner.WithdrawForGood(record);
}

void PhotonCommandSystem::OnStateChanged(NetworkState state) {
  if (state != NetworkState::Joined) return;
  const MatchContext& match = _match.GetContext();
  // A join into a new room must not carry the last battle's records there.
  if (!match.IsUnderWay() || match.Offline) {
    _refusals.Clear();
    return _unechoed.Clear();
  }
  if (_unechoed.Count() == 0) return;

  Log::Info("[Rooms] Raising {} records again that the room may have lost", _unechoed.Count());
  UnechoedRecords again = _unechoed;  // sending may deliver echoes
  again.ForEach([this](const Message& message) { _adapter->SendEvent(message); });
}

bool PhotonCommandSystem::Admits(const IRpcCommand& command, const RpcCommandData& record,
                                 const ReceivedEvent& event) {
  if (!TravelsThroughRoom(command, record)) {
    Refuse(event, fmt::format("Dropped {} from {}: It never travels", record.CommandName(),
                              event.SenderId.ToString()));
    return false;
  }

  if (event.SenderId == _match.LocalPlayerId()) {
    // Against a bot, this device plays both boards.
    const BattleContext* enemy = _match.GetEnemyContext();
    if (enemy && enemy->IsBot) return true;
  } else if (_match.GetContext().Offline) {
    return false;  // the battle has gone on without them
  }

  // Both devices propose the first wave segment, and the host's holds.
  if (record.Is<ChangeWaveLevelCommandData>() && !event.IsFromHost) return false;

  const Refusal refusal = CheckSender(record, event);
  if (refusal) {
    Refuse(event, fmt::format("Dropped {} from {}: {}", record.CommandName(),
                              event.SenderId.ToString(), *refusal));
  }
  return !refusal;
}

const IRpcCommand* PhotonCommandSystem::FindCommand(const RpcCommandData& record) const {
  const IRpcCommand* command = _road.Commands.GetCommand(record);
  if (!command) Log::Error("Unable to find command with CommandName: {}", record.CommandName());
  return command;
}

RunResult PhotonCommandSystem::Execute(const IRpcCommand& command, RpcCommandData record,
                                       bool synced, RecordOrigin origin) {
  if (record->Synced != synced) record.Stamp().Synced = synced;

  // A replayed record, or one that was on its way when the battle finished, is no error.
  const RunResult result = _road.Runner.Run(command, record, origin);
  if (result == RunResult::Failed && origin == RecordOrigin::Device)
    Log::Error("Unable to execute command {}", record.CommandName());
  if (result == RunResult::NotInBattle) WithdrawIfOver(command, record, origin);
  // A refused answer takes its prediction back, which no completed record tells.
  const quarn::SyncFlag withdrawn = _road.Runner.TakeWithdrawnSync();
  if (result != RunResult::Completed) {
    _road.Sync.Sync(withdrawn);
    return result;
  }

  if (_dev.LogCommands) {
    Log::Info("Command received: {} from {} {}", record.CommandName(), record->PlayerId.ToString(),
              origin == RecordOrigin::Room ? record.ToJson() : "");
  }
  _road.Completed.Publish(record);
  _road.Sync.Sync(command.SyncFlag() | withdrawn);
  return result;
}

}  // namespace quarn
