#pragma once

#include "commands/road/channels.h"
#include "commands/road/dispatch.h"
#include "commands/road/run_command_system.h"
#include "core/device/clock.h"
#include "net/adapters/photon_adapter.h"
#include "net/channels/peer_refusals.h"
#include "net/channels/unechoed_records.h"
#include "net/wire/lz4_wrapping.h"

namespace quarn {

/// The channel of battle commands. Online a record runs only when the room delivers it, to its
/// sender too, so that both devices run all records in one order.
class PhotonCommandSystem final : public IPhotonCommandSystem, Pinned {
 public:
  /// What a record goes through on this device.
  struct Road {
    const RpcCommandProvider& Commands;
    RunCommandSystem& Runner;
    ReceivedCommandHandleSystem& Completed;
    SyncSystem& Sync;
  };

  /// Without an adapter, every record runs here and now.
  PhotonCommandSystem(IPhotonAdapter* adapter, const Road& road, const MatchContextProvider& match,
                      const DevSettings& dev, const IClock& clock);

  /// The records of other players refused in this battle.
  const PeerRefusals& Refusals() const { return _refusals; }

  void Run(RpcCommandData record, bool offline, bool synced) override;

  /// Battle ms up to which every record in the board's player's name that could change this
  /// device's boards has run here; none when nothing is on its way from them (no room, an offline
  /// match, a bot, or this device with every record answered).
  std::optional<int> HeardUntil(const BattleContext& board) const;
  /// Battle ms up to which every player's records have run here, and at most `now`. A device
  /// silent for longer than `LongestWaitMs` is not waited for.
  int HeardEveryoneUntil(int now) const;
  bool HasRoom() const { return _adapter != nullptr; }

  /// How long the host waits for a device it doesn't hear before it goes on without it: as long as
  /// the room waits before it gives a dropped player's seat away.
  static constexpr int LongestWaitMs = 5000;
  /// Battle ms stamped on the last battle record this device raised in the room.
  int LastRaised() const { return _lastRaised; }

 private:
  void OnReceivedEvent(const ReceivedEvent& event);
  void OnStateChanged(NetworkState state);
  bool Admits(const IRpcCommand& command, const RpcCommandData& record, const ReceivedEvent& event);
  /// A record refused: this device's own is an error; another player's is counted, and a player
  /// who sends too many is given up, as when the room loses them.
  void Refuse(const ReceivedEvent& event, std::string_view why);
  const IRpcCommand* FindCommand(const RpcCommandData& record) const;
  RunResult Execute(const IRpcCommand& command, RpcCommandData record, bool synced,
                    RecordOrigin origin);
  void WithdrawIfOver(const IRpcCommand& command, const RpcCommandData& record,
                      RecordOrigin origin) const;

  IPhotonAdapter* _adapter;
  Road _road;
  const MatchContextProvider& _match;
  const DevSettings& _dev;
  const IClock& _clock;
  Lz4Wrapper _wrapper;
  PeerRefusals _refusals;
  UnechoedRecords _unechoed;
  int _lastRaised = IntMin;
  Subscription _events, _states;
};

}  // namespace quarn
