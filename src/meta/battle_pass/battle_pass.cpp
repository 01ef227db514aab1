/*
 * Answers how far the player is along the battle pass and claims its rewards. A tap is checked by
 * BattlePassClickSystem and becomes a record; the command validates that record again, gives the
 * loot and notes the claim. All checks rest on the most experience ever held and on one claimed
 * list per track, so claiming a step's free reward leaves its premium one open.
 */
#include "meta/battle_pass/battle_pass.h"

#include <algorithm>

#include <fmt/format.h>

#include "commands/profile/progress_records.h"

namespace quarn {

float BattlePassRpcService::GetRewardProgress(int index) const {
  const BattlePassRewardEntity* step = ElementAt(Steps(), index);
  if (!step) return 0;
  // With spans of 100, 150 and 200 and 175 experience, step 1 has begun by 175 - 100 = 75 and
  // gives 0.5; step 0 gives 1.75 and step 2 gives -0.375. For step 0 the sum before it is 0.
  const int begun = _player.Public.MaxReachedExp - GetNeededExp(index - 1);
  return static_cast<float>(begun) / static_cast<float>(step->Exp);
}

int BattlePassRpcService::GetNeededExp(int index) const {
  int needed = 0;
  // The second condition stops the sum at the ladder's end, and an index of -1 never enters the
  // loop.
  for (int i = 0; i <= index && i < Count(Steps()); ++i)
    needed = SaturatingAdd(needed, Steps()[i].Exp);
  return needed;
}

bool BattlePassRpcService::CheckAchieved(const BattlePassRewardEntity& step) const {
  // Steps are matched by id, so a copy of a step works too; an id off the ladder is never
  // achieved.
  const auto found = std::ranges::find(Steps(), step.Id, &BattlePassRewardEntity::Id);
  if (found == Steps().end()) return false;
  // Landing exactly on the sum is enough: with spans of 100 and 150, step 1 is achieved at 250.
  return _player.Public.MaxReachedExp >= GetNeededExp(static_cast<int>(found - Steps().begin()));
}

bool BattlePassRpcService::CheckReached(const BattlePassRewardEntity& step, bool isPremium) const {
  const auto& claimed =
      isPremium ? _player.Private.PremiumBattlePassRewards : _player.Private.FreeBattlePassRewards;
  return std::ranges::any_of(
      claimed, [&](const BattlePassRewardEntity* taken) { return taken->Id == step.Id; });
}

namespace {

struct GiveBattlePassRewardCommand {
  using Data = GiveBattlePassRewardCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Player | SyncFlag::Wallet | SyncFlag::TowerCollection;

  const GameDataProvider& GameData;
  const BattlePassRpcService& Service;
  PrivateOnlineContext& Account;
  const LootRpcSystem& Loot;

  Refusal Validate(const Data& data) const {
    const std::string& id = data.BattlePassRewardId;
    const BattlePassRewardEntity* step = GameData.GetBattlePassReward(id);
    // This check comes first because the later ones, and Execute, dereference the step.
    if (!step) return "Unable to get battle pass reward with id " + id;
    if (!Service.CheckAchieved(*step))
      return fmt::format("Battle pass reward with id {} isn't achieved", id);
    if (Service.CheckReached(*step, data.IsPremium))
      return fmt::format("Battle pass reward with id {} (Premium: {}) already reached", id,
                         data.IsPremium ? "True" : "False");
    return std::nullopt;
  }

  /// Loot always goes to the local player; the record's player is who this device is.
  void Execute(const Data& data) const {
    // Relies on Validate having found the step, as the pointer isn't tested again here.
    const BattlePassRewardEntity& step = *GameData.GetBattlePassReward(data.BattlePassRewardId);
    // The claimed list keeps the step's address, not a copy, so the game data must outlive the
    // account's entries.
    Loot.Give(Service.GetLoot(step, data.IsPremium));
    (data.IsPremium ? Account.PremiumBattlePassRewards : Account.FreeBattlePassRewards)
        .push_back(&step);
  }
};

}  // namespace

void AddBattlePassCommands(RpcCommandProvider& commands, const GameDataProvider& gameData,
                           const BattlePassRpcService& service, PrivateOnlineContext& account,
                           const LootRpcSystem& loot) {
  commands.Add(GiveBattlePassRewardCommand{gameData, service, account, loot});
}

void BattlePassClickSystem::OnClickBattlePass(const BattlePassRewardEntity& step,
                                              bool isPremium) const {
  // The same two conditions that Validate refuses on, so a tap on a locked or claimed cell creates
  // no record.
  if (!Service.CheckAchieved(step) || Service.CheckReached(step, isPremium)) return;
  GiveBattlePassRewardCommandData record;
  record.BattlePassRewardId = step.Id;
  record.IsPremium = isPremium;
  Invoker.Invoke(std::move(record));
}

}  // namespace quarn
