/*
 * Registers three quest commands that share one set of references to the account, the quest
 * service and the quest system. Each pairs a `Validate`, which answers with a refusal text or
 * nothing, with an `Execute` that changes the account. The lookups in `Execute` aren't checked for
 * null, so `Validate` must have passed on the same state first. Rerolling swaps one entry of the
 * live quest list, while resetting and paying are handed on to the quest system.
 */
#include "meta/quests/quest_commands.h"

#include <fmt/format.h>

#include "commands/profile/progress_records.h"

namespace quarn {
namespace {

struct QuestRules {
  const QuestPorts& Ports;
  const QuestRpcService& Service;
  const QuestRpcSystem& System;
};

struct RerollQuestCommand : QuestRules {
  using Data = RerollQuestCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Quests;

  Refusal Validate(const Data& data) const {
    // This flag covers the whole account until `TryResetQuests` clears it, so a second quest is
    // refused even if it was never rerolled itself.
    if (Ports.Game.Online.Private.IsQuestRerolled)
      return fmt::format("Cant reroll Quest with id {} - already rerolled today", data.QuestId);
    const QuestModel* quest = Service.FindQuest(data.QuestId);
    if (!quest) return fmt::format("Quest with id {} not found", data.QuestId);
    if (quest->Rerolled) return fmt::format("Quest with id {} already rerolled", data.QuestId);
    return std::nullopt;
  }

  /// The period's reroll is used even when no other quest could take this one's place.
  void Execute(const Data& data) const {
    int index = 0;
    const QuestModel* quest = Service.FindQuest(data.QuestId, &index);
    std::vector<QuestModel>& quests = Ports.Game.Online.Private.Quests;
    // The replacement comes back by value, so `quest`, which points into `quests`, is read in full
    // before its slot is overwritten.
    QuestModel rerolled = Service.RerollQuest(*quest, quests);
    quests[index] = std::move(rerolled);
    Ports.Game.Online.Private.IsQuestRerolled = true;
  }
};

struct ResetQuestsCommand : QuestRules {
  using Data = ResetQuestsCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Quests;

  Refusal Validate(const Data&) const {
    if (!Service.QuestsResetRequired()) return "No quest update required by time";
    return std::nullopt;
  }

  void Execute(const Data&) const { System.TryResetQuests(); }
};

struct TakeQuestRewardCommand : QuestRules {
  using Data = TakeQuestRewardCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Wallet | SyncFlag::Quests;

  Refusal Validate(const Data& data) const {
    const QuestModel* quest = Find(data.QuestId);
    if (!quest) return fmt::format("No quest {} found ", data.QuestId);
    if (quest->Status != QuestStatus::Completed)
      return fmt::format("Quest {} not completed ", data.QuestId);
    return std::nullopt;
  }

  void Execute(const Data& data) const { System.GiveQuestReward(*Find(data.QuestId)); }

  /// A set may hold one quest twice: the first copy that is completed, else the first copy.
  QuestModel* Find(std::string_view questId) const {
    std::vector<QuestModel>& quests = Ports.Game.Online.Private.Quests;
    // With one copy Done and a later one Completed, `FindQuest` would answer with the Done one and
    // the waiting reward would be refused; this loop finds the later copy.
    for (QuestModel& quest : quests) {
      if (quest.Entity->Id == questId && quest.Status == QuestStatus::Completed) return &quest;
    }
    return Service.FindQuest(questId);
  }
};

}  // namespace

void AddQuestCommands(RpcCommandProvider& commands, const QuestPorts& ports,
                      const QuestRpcService& service, const QuestRpcSystem& system) {
  // The commands copy the references held here, not a reference to the local `rules`, so ports,
  // service and system must outlive them.
  const QuestRules rules{ports, service, system};
  commands.Add(RerollQuestCommand{rules});
  commands.Add(ResetQuestsCommand{rules});
  commands.Add(TakeQuestRewardCommand{rules});
}

}  // namespace quarn
