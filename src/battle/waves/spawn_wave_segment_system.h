#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "commands/road/invoke_command_system.h"
#include "core/log/dev_settings.h"
#include "net/channels/photon_command_system.h"

namespace quarn {

/// The host's timetable of a battle: each segment's waves, row by row, then its boss, then the next
/// segment once the boss phase is cleared. Every device keeps the timetable; only the host sends.
class SpawnWaveSegmentSystem : Pinned {
 public:
  /// What the timetable reads and whom it tells.
  struct Ports {
    const WavesSettingsEntity& Waves;
    const MatchContextProvider& Match;
    const ITimeProvider& Time;
    InvokeCommandSystem& Invoker;
    GuidSource& Guids;
    RandomService& Random;  // the device's own: each device draws its own first boss
    const DevSettings& Dev;
    const PhotonCommandSystem& Channel;  // what the host has heard of each device
  };

  SpawnWaveSegmentSystem(const Ports& ports, const SyncStream& syncs);

  void HandleRpcCommandCompleted(const RpcCommandData& record);
  void FixedUpdate();

 private:
  /// A row of the current segment and the battle time (ms) of its next wave.
  struct NextWave {
    const WaveSegmentMobEntity* Row = nullptr;
    int Time = 0;
  };

  void ChangeWaveSegment(int level);
  void RebuildTimetable();
  void SpawnWaves(const WaveSegmentEntity& segment, int battleTime);
  bool IsBossHeldBack(const BattleContext& own, int battleTime) const;
  /// Where the boss sweeps the mobs away, it comes once the host has heard every device up to the
  /// sweep, so that each hit that landed before it counts, however slow its device's link.
  bool HasHeardEveryoneUpTo(std::int64_t sweepTime) const;
  void SendBoss(int battleTime);
  void CheckBossPhaseEnd();

  /// A record that the host sends once for a segment: its boss, or the change to the next.
  struct Request {
    int Segment = 0;
    BattlePhase Next{};

    friend bool operator==(const Request&, const Request&) = default;
  };
  struct Pending {
    Request What;
    int Time = 0;  // battle ms of its sending
  };

  /// False while the same request is on its way.
  bool ShouldSend(const Request& request, int battleTime);

  Ports _ports;
  std::vector<NextWave> _nextWaves;  // in the segment's row order
  std::optional<Pending> _pending;   // cleared by each segment change
  Subscription _syncs;
};

}  // namespace quarn
