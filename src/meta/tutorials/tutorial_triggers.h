#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commands/road/dispatch.h"
#include "commands/road/sync_flag.h"
#include "data/match/match_context.h"
#include "data/match/time_provider.h"

// A battle step waits on a trigger: it watches the local player's board after each change of the
// kinds it names, and calls back once when its condition holds, at once if it holds already.

namespace quarn {

/// The shared half of the battle tutorial's triggers.
class TutorialTriggerBase : Pinned {
 public:
  TutorialTriggerBase(const MatchContextProvider& match, const SyncStream& sync)
      : _match(match), _sync(sync) {}
  virtual ~TutorialTriggerBase() = default;

  /// Replaces whatever the trigger waited on before. Without a board it just releases itself.
  void StartListenTrigger(int value, std::function<void()> callback);

  /// Stops waiting, without calling back.
  virtual void Release();

 protected:
  virtual SyncFlag WatchedFlags() const = 0;
  virtual void PrepareSync(const BattleContext& board, int value) = 0;
  virtual bool CheckCondition(const BattleContext& board) const = 0;

  const MatchContextProvider& Match() const { return _match; }

 private:
  void OnSync();

  const MatchContextProvider& _match;
  const SyncStream& _sync;
  Subscription _subscription;
  std::function<void()> _callback;
};

/// Fires when `value` more towers stand than at its start.
class BuildTowerTriggerSystem final : public TutorialTriggerBase {
 public:
  using TutorialTriggerBase::TutorialTriggerBase;
  void Release() override;

 protected:
  SyncFlag WatchedFlags() const override { return SyncFlag::BattleSpawnedTowers; }
  void PrepareSync(const BattleContext& board, int value) override;
  bool CheckCondition(const BattleContext& board) const override;

 private:
  int _target = -1;
};

/// Fires when `value` more mobs have been killed than at its start, or, so that a leaked mob can't
/// hold the tutorial up, once `value` mobs have been on the board since its start and none is left
/// alive or due. The mobs a step sends as it starts to wait land after it has started (a record
/// sent while another is handled waits its turn): the board that is empty then is no reason to go
/// on.
class MobsKillTriggerSystem final : public TutorialTriggerBase {
 public:
  MobsKillTriggerSystem(const MatchContextProvider& match, const SyncStream& sync,
                        const ITimeProvider& time)
      : TutorialTriggerBase(match, sync), _time(time) {}

  /// Fires when every mob on the board now, or due on it, is gone.
  void StartCheckAllMobDead(std::function<void()> callback);
  void Release() override;

 protected:
  SyncFlag WatchedFlags() const override {
    return SyncFlag::BattleSpawnedMobs | SyncFlag::PlayerHealth;
  }
  void PrepareSync(const BattleContext& board, int value) override;
  bool CheckCondition(const BattleContext& board) const override;

 private:
  const ITimeProvider& _time;
  int _target = -1;
  int _awaited = 0;        // the mobs it waits for
  int _mobsAtStart = 0;    // on the board's list, gone or not
  int _livingAtStart = 0;  // alive or due
};

/// Fires when a kind of tower that stood at its start reaches power-up level `value`.
class PowerUpTowerTriggerSystem final : public TutorialTriggerBase {
 public:
  using TutorialTriggerBase::TutorialTriggerBase;
  void Release() override;

 protected:
  SyncFlag WatchedFlags() const override { return SyncFlag::BattleSpawnedTowers; }
  void PrepareSync(const BattleContext& board, int value) override;
  bool CheckCondition(const BattleContext& board) const override;

 private:
  std::vector<std::string> _towerIds;
  int _required = -1;
};

/// Fires when at least `value` stacked towers stand: towers present, not stackings made.
class StackTowersTriggerSystem final : public TutorialTriggerBase {
 public:
  using TutorialTriggerBase::TutorialTriggerBase;
  void Release() override;

 protected:
  SyncFlag WatchedFlags() const override { return SyncFlag::BattleSpawnedTowers; }
  void PrepareSync(const BattleContext& board, int value) override;
  bool CheckCondition(const BattleContext& board) const override;

 private:
  int _required = -1;
};

}  // namespace quarn
