#pragma once

#include "commands/profile/progress_ports.h"
#include "core/log/log.h"

namespace quarn {

// The commands floor is made before the meta-game that answers its ports, so it holds these
// relays, which the client points at the real systems when it wires itself. A call that comes
// before then is refused with a log line.

class LateAnalytics final : public IAnalyticsRpcSystem {
 public:
  IAnalyticsRpcSystem* Target = nullptr;

  void SetByType(AnalyticsPropertyType type) override {
    if (IAnalyticsRpcSystem* target = Get()) target->SetByType(type);
  }
  void SendEvent(std::string_view name) override {
    if (IAnalyticsRpcSystem* target = Get()) target->SendEvent(name);
  }
  void LogEvent(std::string_view name, AnalyticsType includeOnly, AnalyticsType exclude) override {
    if (IAnalyticsRpcSystem* target = Get()) target->LogEvent(name, includeOnly, exclude);
  }
  void LogEvent(std::string_view name, const AnalyticsParams& params, AnalyticsType includeOnly,
                AnalyticsType exclude) override {
    if (IAnalyticsRpcSystem* target = Get()) target->LogEvent(name, params, includeOnly, exclude);
  }

 private:
  IAnalyticsRpcSystem* Get() const {
    if (!Target) Log::Error("[Analytics] An event came before the analytics were wired");
    return Target;
  }
};

class LateQuestUpdates final : public IQuestUpdateRpcSystem {
 public:
  IQuestUpdateRpcSystem* Target = nullptr;

  void TryUpdateQuests(QuestCheckFlag flag) override {
    if (Target) {
      Target->TryUpdateQuests(flag);
    } else {
      Log::Error("[Quests] Progress came before the quests were wired");
    }
  }
};

}  // namespace quarn
