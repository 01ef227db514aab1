/*
 * Draws sets of quests, advances them by the last battle and pays for them. A quest starts
 * InProgress, turns Completed when its amount reaches the target, and Done once its reward is
 * given. The service builds quests and answers questions about time and place in the list; the
 * system moves them through those states. Both work on the same account, where the quest list, the
 * completion counts, the time of the draw and the reroll flag live.
 */
#include "meta/quests/quest_rpc_service.h"

#include <algorithm>
#include <array>

#include "core/log/log.h"

namespace quarn {
namespace {

/// What a battle must have been to count for a quest of one type. Every one counts 1 a battle.
struct QuestRule {
  QuestType Type;
  QuestCheckFlag CheckFlag;
  BattleType Battle;   // `None` for any
  bool MustWin;        // the local player won
  bool MustBeFriend;   // the battle was with a friend
  bool MustPlayTower;  // the quest's tower was in the local player's deck
};

// WatchAd quests have no rule: nothing advances them.
constexpr std::array<QuestRule, 8> QuestRules{{
    {QuestType::PlayPvp, QuestCheckFlag::AfterBattle, BattleType::ClassicPvp, false, false, false},
    {QuestType::WinPvp, QuestCheckFlag::AfterBattleWin, BattleType::ClassicPvp, true, false, false},
    {QuestType::PlayCoop, QuestCheckFlag::AfterBattle, BattleType::ClassicCoop, false, false,
     false},
    {QuestType::WinCoop, QuestCheckFlag::AfterBattleWin, BattleType::ClassicCoop, true, false,
     false},
    {QuestType::PlayWithTower, QuestCheckFlag::AfterBattle, BattleType::None, false, false, true},
    {QuestType::WinWithTower, QuestCheckFlag::AfterBattleWin, BattleType::None, false, false, true},
    {QuestType::PlayPvpWithFriend, QuestCheckFlag::AfterBattle, BattleType::ClassicPvp, false, true,
     false},
    {QuestType::PlayCoopWithFriend, QuestCheckFlag::AfterBattle, BattleType::ClassicCoop, false,
     true, false},
}};

// Null for a type without a row, which `Advance` takes as no progress. Otherwise the pointer is
// into the constant table and stays valid.
const QuestRule* FindRule(QuestType type) {
  const auto rule = std::ranges::find(QuestRules, type, &QuestRule::Type);
  return rule == QuestRules.end() ? nullptr : &*rule;
}

// Looks up with `find` because the account is const here; a quest that was never completed counts
// as 0 and gets no entry.
int TimesCompleted(const PrivateOnlineContext& account, const std::string& questId) {
  const auto found = account.CompletedQuests.find(questId);
  return found == account.CompletedQuests.end() ? 0 : found->second;
}

}  // namespace

bool QuestRpcService::QuestsResetRequired(int& timeLeft) const {
  // The first operand is 64 bits wide, so the whole sum is, and large times can't overflow an int.
  // With a reset time of 100 and a draw at 50, 30 seconds are left at 120, and the set is due at
  // exactly 150.
  const std::int64_t left = std::int64_t{_ports.GameData.Settings.QuestsSettings.ResetTime} +
                            _ports.Game.Online.Private.QuestsResetTime - _ports.Time.GetTimeS();
  timeLeft = Saturate(left);
  return timeLeft <= 0;
}

// Done quests have left the Completed status, so a claimed reward drops out of this count.
int QuestRpcService::GetCompletedQuestsCount() const {
  return static_cast<int>(std::ranges::count(_ports.Game.Online.Private.Quests,
                                             QuestStatus::Completed, &QuestModel::Status));
}

std::vector<QuestModel> QuestRpcService::RandomizeQuests() const {
  const OnlineContext& player = _ports.Game.Online;
  std::vector<const QuestEntity*> eligible;
  for (const QuestEntity& entity : _ports.GameData.Quests) {
    if (entity.MinPlayerLevel > player.Public.Level) continue;
    // A maximum of -1 means no limit. With a maximum of 2, a quest completed once can still be
    // drawn, and one completed twice can't.
    if (entity.MaxCompletedCount != -1 &&
        TimesCompleted(player.Private, entity.Id) >= entity.MaxCompletedCount)
      continue;
    eligible.push_back(&entity);
  }

  // One generator, seeded with the current second, serves both the picks and then the tower
  // targets, so changing the order of the draws changes the set that a given second yields.
  XorRandom random(_ports.Time.GetTimeS());
  std::vector<QuestModel> quests;
  const int count = _ports.GameData.Settings.QuestsSettings.MaxQuestsCount;
  for (const QuestEntity* entity : TakeRandomElementsFromList(random, count, eligible)) {
    quests.push_back(CreateQuest(*entity, random));
  }
  return quests;
}

QuestModel QuestRpcService::RerollQuest(const QuestModel& quest,
                                        const std::vector<QuestModel>& current) const {
  if (quest.Rerolled) {
    Log::Error("Quest {} already rerolled", quest.Entity->Id);
    return quest;
  }
  std::vector<const QuestEntity*> candidates;
  for (const QuestEntity& entity : _ports.GameData.Quests) {
    // Leaves out every quest in the list, the one being replaced included, so the replacement
    // always has a new id. With A, B and C held out of A to D, only D remains.
    const bool isHeld = std::ranges::any_of(
        current, [&](const QuestModel& held) { return held.Entity->Id == entity.Id; });
    if (!isHeld) candidates.push_back(&entity);
  }
  if (candidates.empty()) {
    Log::Error("Quest {} not rerolled: not enough entities", quest.Entity->Id);
    return quest;
  }

  XorRandom random(_ports.Time.GetTimeS());
  // The return above ensures at least one candidate to index.
  const QuestEntity& entity = *candidates[random.Range(0, Count(candidates))];
  QuestModel rerolled = CreateQuest(entity, random);
  // Set on the new quest, not the old one, so that the replacement is itself refused another
  // reroll.
  rerolled.Rerolled = true;
  return rerolled;
}

// `index` is written only on a match. The pointer is into the account's live list, so it must not
// be kept past a reset, which replaces that list.
QuestModel* QuestRpcService::FindQuest(std::string_view questId, int* index) const {
  std::vector<QuestModel>& quests = _ports.Game.Online.Private.Quests;
  for (int i = 0; i < Count(quests); ++i) {
    if (quests[i].Entity->Id != questId) continue;
    if (index) *index = i;
    return &quests[i];
  }
  return nullptr;
}

QuestModel QuestRpcService::CreateQuest(const QuestEntity& entity, XorRandom& random) const {
  QuestModel quest{.Entity = &entity, .Status = QuestStatus::InProgress};
  if (entity.Type != QuestType::PlayWithTower && entity.Type != QuestType::WinWithTower)
    return quest;
  // A target fixed by the entity wins over the player's cards, and then no random number is used
  // up.
  if (!entity.CustomTargetId.empty()) {
    quest.AdditionalTarget = entity.CustomTargetId;
    return quest;
  }
  const std::vector<TowerModel>& cards = _ports.Game.Online.Private.Towers;
  const int index = random.Range(0, Count(cards));
  // With no cards the index isn't below 0, so the target stays unset, and `Advance` never counts a
  // battle for such a quest.
  if (index < Count(cards)) quest.AdditionalTarget = cards[index].Entity->Id;
  return quest;
}

void QuestRpcSystem::TryUpdateQuests(QuestCheckFlag flag) {
  PrivateOnlineContext& account = _ports.Game.Online.Private;
  for (int i = 0; i < Count(account.Quests); ++i) {
    QuestModel& quest = account.Quests[i];
    const int amount = Advance(quest, flag);
    if (amount <= 0) continue;
    quest.CurrentAmount = SaturatingAdd(quest.CurrentAmount, amount);
    // With a target of 3, a quest at 2 reaches 3 here and completes; one at 1 only reaches 2 and
    // waits.
    if (quest.CurrentAmount < quest.Entity->TargetAmount) continue;
    quest.Status = QuestStatus::Completed;
    // Counted at completion, not when the reward is taken. `Advance` gives 0 once the status has
    // changed, so each copy adds 1 only once; `[]` starts a missing entry at 0.
    int& times = account.CompletedQuests[quest.Entity->Id];
    times = SaturatingAdd(times, 1);
  }
}

int QuestRpcSystem::Advance(const QuestModel& quest, QuestCheckFlag flag) const {
  if (quest.Status != QuestStatus::InProgress) return 0;
  const QuestRule* rule = FindRule(quest.Entity->Type);
  // The caller's flag must share a bit with the rule's before the match is looked at, so one call
  // moves only the quests meant for that moment.
  if (!rule || !SharesBit(rule->CheckFlag, flag)) return 0;

  const MatchContext& match = _ports.Match.GetContext();
  if (rule->Battle != BattleType::None && match.BattleType != rule->Battle) return 0;
  if (rule->MustWin && match.Winner != _ports.Match.LocalPlayerId()) return 0;
  if (rule->MustBeFriend && !_ports.Game.Offline.IsBattleWithFriend) return 0;
  if (rule->MustPlayTower) {
    const BattleContext* own = _ports.Match.GetOwnContext();
    if (!own || quest.AdditionalTarget.IsNull() ||
        !own->SelectedTowerSet.FindTower(quest.AdditionalTarget))
      return 0;
  }
  return 1;
}

void QuestRpcSystem::TryResetQuests() const {
  if (!_service.QuestsResetRequired()) return;
  PrivateOnlineContext& account = _ports.Game.Online.Private;
  // Paying comes before the draw, because the assignment below discards the old quests along with
  // any reward not yet taken.
  for (int i = 0; i < Count(account.Quests); ++i) GiveQuestReward(account.Quests[i]);
  account.Quests = _service.RandomizeQuests();
  // The next period is counted from this moment, not from when the last one ran out, so a late
  // reset shifts those after it.
  account.QuestsResetTime = _ports.Time.GetTimeS();
  account.IsQuestRerolled = false;
}

void QuestRpcSystem::GiveQuestReward(QuestModel& quest) const {
  // Lets the reset loop pass in quests of any status. Together with the change to Done below, it
  // keeps a second call from paying again.
  if (quest.Status != QuestStatus::Completed) return;
  _ports.Loot.Give(quest.Entity->Reward);
  quest.Status = QuestStatus::Done;
}

}  // namespace quarn
