/*
 * Runs the cycle of a battle's segments: waves by a timetable, then a boss, then the next segment.
 * The start record asks for segment 0, and the timetable is built only when the record of a
 * segment change arrives. FixedUpdate sends waves until the segment's duration is over, then the
 * boss; once no board has a living boss, CheckBossPhaseEnd asks for the next level. Devices other
 * than the host keep the timetable too, but send no waves or bosses. ShouldSend keeps the boss and
 * the change after it from being asked for at every step.
 */
#include "battle/waves/spawn_wave_segment_system.h"

#include "commands/match/match_records.h"
#include "commands/mobs/mob_records.h"
#include "commands/mobs/spawned_mob_rpc_service.h"
#include "commands/waves/wave_rules.h"

namespace quarn {
namespace {

/// Battle ms after which a boss or a segment change that the room hasn't brought back is sent
/// again. Until then, asking each step would only shift the segment's start with every copy.
constexpr int ResendAfterMs = 1000;

}  // namespace

// The callback holds `this`, so the system must stay at its address for as long as the
// subscription lives.
SpawnWaveSegmentSystem::SpawnWaveSegmentSystem(const Ports& ports, const SyncStream& syncs)
    : _ports(ports), _syncs(syncs.Subscribe([this](SyncFlag flag) {
        if (SharesBit(flag, SyncFlag::BattleSpawnedMobs)) CheckBossPhaseEnd();
      })) {}

void SpawnWaveSegmentSystem::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (!_ports.Match.GetOwnContext()) return;
  if (record.Is<StartBattleCommandData>()) ChangeWaveSegment(0);
  if (record.Is<ChangeWaveLevelCommandData>()) RebuildTimetable();
}

void SpawnWaveSegmentSystem::ChangeWaveSegment(int level) {
  const MatchContext& match = _ports.Match.GetContext();
  if (match.BattleType == BattleType::Tutorial) return;

  const WaveSegmentEntity* segment = GetWaveSegment(_ports.Waves, match.BattleType, level);
  if (!segment || segment->AvailableBosses.empty()) {
    Log::Error("[Waves] Segment {} of {} has no boss to send", level, EnumName(match.BattleType));
    return;
  }
  // The segment's boss is chosen here, ahead of its waves, and travels in the command as NextBoss.
  const int boss = _ports.Random.Range(0, Count(segment->AvailableBosses));
  _ports.Invoker.Invoke(
      ChangeWaveLevelCommandData{.Level = level, .NextBoss = segment->AvailableBosses[boss]});
}

// Clearing comes before the checks, so without a board or a segment no old waves go on. Dropping
// the pending request lets the new segment's first one go out at once. The rows are kept by
// pointer into the segment, whose data must outlive the timetable.
void SpawnWaveSegmentSystem::RebuildTimetable() {
  _nextWaves.clear();
  _pending.reset();
  const BattleContext* own = _ports.Match.GetOwnContext();
  const WaveSegmentEntity* segment = GetCurrentSegment(_ports.Waves, _ports.Match.GetContext());
  if (!own || !segment) return;

  for (const WaveSegmentMobEntity& row : segment->WaveSegmentMobEntities)
    _nextWaves.push_back({&row, FirstWaveTime(row, *own)});
}

void SpawnWaveSegmentSystem::FixedUpdate() {
  const MatchContext& match = _ports.Match.GetContext();
  const BattleContext* own = _ports.Match.GetOwnContext();
  if (!own || !match.Is(BattleStatus::InBattle) || match.BattleType == BattleType::Tutorial) return;
  // The mobs' deaths tell of a cleared boss phase, but a death by the clock publishes nothing.
  if (match.Phase == BattlePhase::Boss) return CheckBossPhaseEnd();
  if (match.Phase != BattlePhase::MobWaves) return;

  const int battleTime = _ports.Time.GetBattleTime(*own);
  const WaveSegmentEntity* segment = GetCurrentSegment(_ports.Waves, match);
  if (!segment) return;

  // Duration is in seconds and the rest in ms: a start at 60000 and a duration of 45 put the boss
  // at 105000. The sum is 64-bit so that it can't overflow an int.
  const std::int64_t bossTime = own->StartWaveSegmentTime + std::int64_t{segment->Duration} * 1000;
  // Where the battle type has no boss to spawn, this is skipped and waves go on past the duration.
  if (Allows(match.BattleType, BattleTypeAction::SpawnBoss) && battleTime >= bossTime) {
    if (!IsBossHeldBack(*own, battleTime) && HasHeardEveryoneUpTo(bossTime)) SendBoss(battleTime);
    return;  // past the segment's end no waves come, also while the boss waits
  }
  SpawnWaves(*segment, battleTime);
}

void SpawnWaveSegmentSystem::SpawnWaves(const WaveSegmentEntity& segment, int battleTime) {
  // Read before anything is sent: a record that runs at once may change the match.
  const bool isHost = _ports.Match.GetOwnContext()->IsHost;
  for (std::size_t index = 0; index < _nextWaves.size(); ++index) {
    // This reference and the place in the list hold only until the first Invoke, which may rebuild
    // `_nextWaves`; hence the index loop, and the new time stored before sending.
    NextWave& next = _nextWaves[index];
    if (next.Time >= battleTime) continue;
    const int interval = segment.WaveInterval(*next.Row);
    if (interval <= 0) continue;  // a row without waves; the data checks refuse it anyway
    // Counted from now, unlike the boss skills: due at 5000 with an interval of 3000 and reached
    // at 5020, the next is due at 8020. However many intervals were missed, one wave comes.
    next.Time = SaturatingAdd(battleTime, interval);
    if (!isHost) continue;

    const WaveSegmentMobEntity& row = *next.Row;  // a copy of the pointer: records run at once
    for (int mob = 0; mob < row.WaveMobCount; ++mob) {
      _ports.Invoker.Invoke(SpawnMobCommandData{.MobId = row.MobId,
                                                .SpawnTime = battleTime,
                                                .SenderSide = !_ports.Dev.DisablePlayerSpawn,
                                                .EnemySide = !_ports.Dev.DisableEnemySpawn,
                                                .SenderSideGuid = _ports.Guids.New(),
                                                .EnemySideGuid = _ports.Guids.New()});
    }
  }
}

// The two boss conditions split by battle type: with SweepForBoss living mobs don't delay the
// boss, but the channel must have caught up; without it the boss waits until both boards are
// clear, each judged by its own clock.
bool SpawnWaveSegmentSystem::IsBossHeldBack(const BattleContext& own, int battleTime) const {
  if (Allows(_ports.Match.GetContext().BattleType, BattleTypeAction::SweepForBoss)) return false;
  if (IsAnyMobAlive(own, battleTime)) return true;
  const BattleContext* partner = _ports.Match.GetEnemyContext();
  return partner && IsAnyMobAlive(*partner, _ports.Time.GetBattleTime(*partner));
}

bool SpawnWaveSegmentSystem::HasHeardEveryoneUpTo(std::int64_t sweepTime) const {
  if (!Allows(_ports.Match.GetContext().BattleType, BattleTypeAction::SweepForBoss)) return true;
  const BattleContext* own = _ports.Match.GetOwnContext();
  return own && _ports.Channel.HeardEveryoneUntil(_ports.Time.GetBattleTime(*own)) >= sweepTime;
}

void SpawnWaveSegmentSystem::SendBoss(int battleTime) {
  const MatchContext& match = _ports.Match.GetContext();
  if (!_ports.Match.GetOwnContext()->IsHost) return;
  // Asked last, because a true answer already notes the request as sent.
  if (!ShouldSend({match.CurrentWaveSegment, BattlePhase::Boss}, battleTime)) return;
  _ports.Invoker.Invoke(SpawnBossCommandData{.SpawnTime = battleTime,
                                             .SenderSideGuid = _ports.Guids.New(),
                                             .EnemySideGuid = _ports.Guids.New()});
}

// Reached both from the mobs' sync and from FixedUpdate, perhaps close together; ShouldSend lets
// one request through.
void SpawnWaveSegmentSystem::CheckBossPhaseEnd() {
  const MatchContext& match = _ports.Match.GetContext();
  const BattleContext* own = _ports.Match.GetOwnContext();
  if (match.Phase != BattlePhase::Boss || !own || !own->IsHost) return;
  if (!match.Is(BattleStatus::InBattle)) return;

  if (_ports.Match.AnyBoard([&](const BattleContext& board) {
        return IsBossMobsAlive(board, _ports.Time.GetBattleTime(board));
      }))
    return;
  const int battleTime = _ports.Time.GetBattleTime(*own);
  // Noted before ChangeWaveSegment looks for a boss, so a level that has none is tried, and
  // logged, again only after the wait.
  if (!ShouldSend({match.CurrentWaveSegment, BattlePhase::MobWaves}, battleTime)) return;
  // Past the last segment the index goes on growing, and feeds the health rules.
  ChangeWaveSegment(SaturatingAdd(match.CurrentWaveSegment, 1));
}

// Remembers just the latest request. Sent at 5000, the same one is refused up to 5999 and passes
// at 6000, while a different one passes at once and takes its place.
bool SpawnWaveSegmentSystem::ShouldSend(const Request& request, int battleTime) {
  if (_pending && _pending->What == request &&
      SaturatingSub(battleTime, _pending->Time) < ResendAfterMs)
    return false;
  _pending = Pending{request, battleTime};
  return true;
}

}  // namespace quarn
