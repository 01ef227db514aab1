#pragma once

#include <functional>

#include "battle/state/sound_system.h"
#include "commands/road/invoke_command_system.h"
#include "meta/quests/quest_rpc_service.h"

namespace quarn {

/// The quests' clock, and what the quests screen does.
class QuestSystem : Pinned {
 public:
  QuestSystem(const QuestRpcService& service, const ITimeProvider& time,
              InvokeCommandSystem& invoker, SoundSystem& sound, IAnalyticsRpcSystem& analytics)
      : _service(service), _time(time), _invoker(invoker), _sound(sound), _analytics(analytics) {}

  /// Once each server second other than the last: draws the next set while one is due, and tells
  /// the screen.
  void FixedUpdate();

  /// Reports the claims and rerolls that ran; those refused are not told to analytics.
  void HandleRpcCommandCompleted(const RpcCommandData& record);

  int CompletedQuestsCount() const { return _completedCount; }
  void SetCompletedQuestsCount(int count);

  void TakeQuestReward(std::string_view questId);
  void RerollQuestReward(std::string_view questId);

  /// Called each second with the seconds left of the period, never below 0.
  void SetTickCallback(std::function<void(int)> tickCallback) {
    _tickCallback = std::move(tickCallback);
  }
  void SetCompletedQuestsChangedCallback(std::function<void()> completedQuestsChanged) {
    _completedChanged = std::move(completedQuestsChanged);
  }

 private:
  const QuestRpcService& _service;
  const ITimeProvider& _time;
  InvokeCommandSystem& _invoker;
  SoundSystem& _sound;
  IAnalyticsRpcSystem& _analytics;

  int _lastSecond = IntMin;
  int _completedCount = 0;
  std::function<void(int)> _tickCallback;
  std::function<void()> _completedChanged;
};

}  // namespace quarn
