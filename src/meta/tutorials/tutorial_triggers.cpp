/*
 * Watches the board for the player's progress and calls back once when a goal is met.
 * StartListenTrigger takes a baseline through PrepareSync and tests CheckCondition at once; if
 * that fails, it stores the callback and tests again on each sync that carries a watched flag.
 * Each trigger supplies its own baseline and test, and Release returns it to a state in which the
 * test fails. Without an own battle context a trigger releases itself and the callback is dropped.
 */
#include "meta/tutorials/tutorial_triggers.h"

#include <algorithm>

#include "commands/mobs/spawned_mob_rpc_service.h"

namespace quarn {

void TutorialTriggerBase::StartListenTrigger(int value, std::function<void()> callback) {
  _subscription.Dispose();
  const BattleContext* board = _match.GetOwnContext();
  if (!board) return Release();
  PrepareSync(*board, value);
  if (CheckCondition(*board)) {
    Release();  // first, so that the callback may start this trigger again
    callback();
    return;
  }
  _callback = std::move(callback);
  _subscription = _sync.Subscribe([this](SyncFlag flag) {
    if (SharesBit(flag, WatchedFlags())) OnSync();
  });
}

void TutorialTriggerBase::OnSync() {
  const BattleContext* board = _match.GetOwnContext();
  if (!board) return Release();
  if (!CheckCondition(*board)) return;
  // Release empties the member, so the callback is moved out to outlive it.
  auto callback = std::move(_callback);
  Release();
  if (callback) callback();  // may start this trigger again
}

void TutorialTriggerBase::Release() {
  _subscription.Dispose();
  _callback = nullptr;
}

void BuildTowerTriggerSystem::PrepareSync(const BattleContext& board, int value) {
  // With 2 towers standing and a value of 3, the target is 5.
  _target = value + Count(board.SpawnedTowers);
}

bool BuildTowerTriggerSystem::CheckCondition(const BattleContext& board) const {
  // At least, not exactly: a count that somehow went past the target must not wait for ever.
  return _target >= 0 && Count(board.SpawnedTowers) >= _target;
}

void BuildTowerTriggerSystem::Release() {
  TutorialTriggerBase::Release();
  _target = -1;
}

void MobsKillTriggerSystem::StartCheckAllMobDead(std::function<void()> callback) {
  const BattleContext* board = Match().GetOwnContext();
  if (!board) return Release();
  // A mob still due counts as one alive: the step is over when the path is clear, not when the
  // ones that had come out by now are gone.
  const int now = _time.GetBattleTime(*board);
  const auto living = std::ranges::count_if(board->SpawnedMobs,
                                            [&](const auto& mob) { return !mob->IsDeadAt(now); });
  // With no mob living the value is 0, so the target equals the present kills and the callback
  // runs at once.
  StartListenTrigger(static_cast<int>(living), std::move(callback));
}

void MobsKillTriggerSystem::PrepareSync(const BattleContext& board, int value) {
  _target = value + board.KilledMobs;
  _awaited = value;
  _mobsAtStart = Count(board.SpawnedMobs);
  const int now = _time.GetBattleTime(board);
  _livingAtStart = static_cast<int>(std::ranges::count_if(
      board.SpawnedMobs, [&](const auto& mob) { return !mob->IsDeadAt(now); }));
}

bool MobsKillTriggerSystem::CheckCondition(const BattleContext& board) const {
  if (_target < 0) return false;
  if (board.KilledMobs >= _target) return true;
  // A second way to finish, for when kills fall short of the target. With 5 awaited, none living
  // and 7 mobs listed at the start, 12 listed now give 0 + 5 = 5, enough once IsBossMobsAlive
  // reports none.
  const int cameSince = _livingAtStart + (Count(board.SpawnedMobs) - _mobsAtStart);
  return cameSince >= _awaited && !IsBossMobsAlive(board, _time.GetBattleTime(board));
}

void MobsKillTriggerSystem::Release() {
  TutorialTriggerBase::Release();
  _target = -1;
}

void PowerUpTowerTriggerSystem::PrepareSync(const BattleContext& board, int value) {
  _towerIds.clear();
  // Only ids of towers standing at the start count; a power-up level under another id is passed
  // over by the check.
  for (const auto& tower : board.SpawnedTowers) _towerIds.push_back(tower->Entity->Id);
  _required = value;
}

bool PowerUpTowerTriggerSystem::CheckCondition(const BattleContext& board) const {
  if (_required <= 0) return false;
  return std::ranges::any_of(board.PowerUpLevels, [&](const auto& entry) {
    return entry.second >= _required &&
           std::ranges::find(_towerIds, entry.first) != _towerIds.end();
  });
}

void PowerUpTowerTriggerSystem::Release() {
  TutorialTriggerBase::Release();
  _towerIds.clear();
  _required = -1;
}

void StackTowersTriggerSystem::PrepareSync(const BattleContext&, int value) {
  _required = value;
}

bool StackTowersTriggerSystem::CheckCondition(const BattleContext& board) const {
  if (_required < 0) return false;
  // An absolute count with no baseline: towers stacked before the start count too.
  const auto stacked = std::ranges::count_if(board.SpawnedTowers,
                                             [](const auto& tower) { return tower->Stacks != 1; });
  return stacked >= _required;
}

void StackTowersTriggerSystem::Release() {
  TutorialTriggerBase::Release();
  _required = -1;
}

}  // namespace quarn
