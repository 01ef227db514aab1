#include "meta/quests/quest_system.h"

#include <algorithm>

#include "commands/profile/progress_records.h"
#include "core/log/log.h"

namespace quarn {

void QuestSystem::FixedUpdate() {
  const int now = _time.GetTimeS();
  // Any other second than the last counts, so that a server clock set back (a resync, or a headless
  // battle's clock starting again from 0) doesn't stop the quests until it has caught up.
  if (now == _lastSecond) return;
  _lastSecond = now;

  int timeLeft = 0;
  // Asked again every second while it stays due, in case a draw was refused.
  if (_service.QuestsResetRequired(timeLeft)) {
    // Through the log like the game's other console lines, so that a tool that keeps only errors
    // (the simulator, the screenshots, the benchmarks) isn't filled with one a battle.
    Log::Info("Quests Updated");
    _invoker.Invoke(ResetQuestsCommandData{});
  }
  if (_tickCallback) _tickCallback(std::max(timeLeft, 0));
  SetCompletedQuestsCount(_service.GetCompletedQuestsCount());
}

void QuestSystem::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (const auto* take = record.As<TakeQuestRewardCommandData>()) {
    _analytics.SendEvent("Quest.Reward.Claim", "Quest", take->QuestId);
  } else if (const auto* reroll = record.As<RerollQuestCommandData>()) {
    _analytics.SendEvent("Quest.Reroll", "Quest", reroll->QuestId);
  }
}

void QuestSystem::SetCompletedQuestsCount(int count) {
  if (count == _completedCount) return;
  _completedCount = count;
  if (_completedChanged) _completedChanged();
}

void QuestSystem::TakeQuestReward(std::string_view questId) {
  _sound.Play("TakeQuestReward");
  TakeQuestRewardCommandData record;
  record.QuestId = std::string(questId);
  _invoker.Invoke(std::move(record));
}

void QuestSystem::RerollQuestReward(std::string_view questId) {
  RerollQuestCommandData record;
  record.QuestId = std::string(questId);
  _invoker.Invoke(std::move(record));
}

}  // namespace quarn
