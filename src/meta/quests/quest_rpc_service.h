#pragma once

#include <vector>

#include "commands/economy/loot_rpc_system.h"
#include "commands/profile/progress_ports.h"
#include "core/random/xor_random.h"
#include "data/game_data/game_data_provider.h"
#include "data/match/match_context.h"
#include "data/match/time_provider.h"
#include "data/player/game_context.h"

// A quest period runs from the moment of its draw, in server seconds; a new player, drawn at 0, is
// due at once.

namespace quarn {

/// What the quest rules read and write.
struct QuestPorts {
  const GameDataProvider& GameData;
  GameContext& Game;
  const MatchContextProvider& Match;
  const ITimeProvider& Time;
  const LootRpcSystem& Loot;
};

/// Draws, rerolls and times the quests.
class QuestRpcService {
 public:
  explicit QuestRpcService(const QuestPorts& ports) : _ports(ports) {}

  /// Whether the period has passed; `timeLeft` is in seconds, and 0 or less when it has.
  bool QuestsResetRequired(int& timeLeft) const;
  bool QuestsResetRequired() const {
    int timeLeft = 0;
    return QuestsResetRequired(timeLeft);
  }

  /// The quests whose reward waits to be taken.
  int GetCompletedQuestsCount() const;

  /// A new set; with fewer eligible quests than the set holds, some come more than once.
  std::vector<QuestModel> RandomizeQuests() const;

  /// The replacement, or `quest` itself when it can't be rerolled (logged).
  QuestModel RerollQuest(const QuestModel& quest, const std::vector<QuestModel>& current) const;

  /// The first quest of the list with this id, its place being `index`; null when none.
  QuestModel* FindQuest(std::string_view questId, int* index = nullptr) const;

 private:
  QuestModel CreateQuest(const QuestEntity& entity, XorRandom& random) const;

  QuestPorts _ports;
};

/// Advances the quests after a battle, and pays them at a reset.
class QuestRpcSystem final : public IQuestUpdateRpcSystem {
 public:
  QuestRpcSystem(const QuestPorts& ports, const QuestRpcService& service)
      : _ports(ports), _service(service) {}

  void TryUpdateQuests(QuestCheckFlag flag) override;

  /// Draws a new set when the period has passed, paying what was completed and not yet taken.
  void TryResetQuests() const;

  /// Pays one completed quest's reward to the local player; anything else is left alone.
  void GiveQuestReward(QuestModel& quest) const;

 private:
  /// How far the last battle takes a quest in progress; 0 when it doesn't count for it.
  int Advance(const QuestModel& quest, QuestCheckFlag flag) const;

  QuestPorts _ports;
  const QuestRpcService& _service;
};

}  // namespace quarn
