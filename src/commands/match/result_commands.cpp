/*
 * Books a battle's outcome on the local player's profile, in one of two ways. A finish closes the
 * boards of the current match, stores the loot and updates quests; a penalty works without a
 * match, counts a loss and gives its loot at once. Both share the win and loss counting and set
 * the same analytics.
 */
#include "commands/match/result_commands.h"

#include "commands/road/checks.h"

namespace quarn {
namespace {

constexpr auto BattleTotals = AnalyticsPropertyType::WinRate | AnalyticsPropertyType::TotalBattles;

// Counts first and divides after, so the result just added keeps the divisor above zero. From 2
// wins and 1 loss, a win gives 3 / 4 = 0.75 and lengthens the streak, while a loss gives 2 / 4 =
// 0.5 and resets the streak to 0.
void CountResult(OnlineContext& player, bool isWinner) {
  PrivateOnlineContext& account = player.Private;
  account.WinStreak = isWinner ? SaturatingAdd(account.WinStreak, 1) : 0;
  int& tally = isWinner ? account.Wins : account.Losses;
  tally = SaturatingAdd(tally, 1);
  player.Public.WinRate = static_cast<float>(account.Wins) /
                          static_cast<float>(SaturatingAdd(account.Wins, account.Losses));
}

struct FinishBattleCommand {
  using Data = FinishBattleCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Player | SyncFlag::Quests;

  GameContext& Game;
  MatchContextProvider& Match;
  const LootFactory& Loot;
  IQuestUpdateRpcSystem& Quests;
  IAnalyticsRpcSystem& Analytics;

  Refusal Validate(const Data&) const {
    const BattleContext* own = Match.GetOwnContext();
    // Execute stamps EndTime on the boards, so after a finish with a non-zero time another one is
    // refused.
    return Require({{own && own->EndTime == 0, "No battle is left to finish"}});
  }

  void Execute(const Data& data) const {
    MatchContext& match = Match.GetContext();
    match.Phase = BattlePhase::None;
    for (BattleContext* context : Match.GetBattleContexts()) context->EndTime = data.Time;

    // Other battle types and games with a friend leave wins, losses and streak alone, but still
    // get the loot, quests and analytics below.
    if (match.BattleType == BattleType::ClassicPvp && !Game.Offline.IsBattleWithFriend) {
      CountResult(Game.Online, data.IsWinner);
    }
    // Replaces whatever loot was stored and pays nothing out here.
    Game.Online.Private.BattleLoot = Loot.Create(data.Exp, data.Soft, data.Hard, data.Cards);
    Quests.TryUpdateQuests(data.IsWinner
                               ? QuestCheckFlag::AfterBattle | QuestCheckFlag::AfterBattleWin
                               : QuestCheckFlag::AfterBattle);
    Analytics.SetByType(BattleTotals);
  }
};

// Asks for no battle type, so each run counts as a loss and ends the streak.
struct LeaveBattlePenaltyCommand {
  using Data = LeaveBattlePenaltyCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Player | SyncFlag::Wallet;

  OnlineContext& Player;
  const LootFactory& Factory;
  const LootRpcSystem& Loot;
  IAnalyticsRpcSystem& Analytics;

  void Execute(const Data& data) const {
    CountResult(Player, /*isWinner=*/false);
    Loot.Give(Factory.Create(data.Exp, data.Soft, data.Hard, /*cards=*/0));
    Analytics.SetByType(BattleTotals);
  }
};

}  // namespace

void AddResultCommands(RpcCommandProvider& commands, GameContext& game, MatchContextProvider& match,
                       const LootFactory& lootFactory, const LootRpcSystem& loot,
                       IQuestUpdateRpcSystem& quests, IAnalyticsRpcSystem& analytics) {
  commands.Add(FinishBattleCommand{game, match, lootFactory, quests, analytics});
  commands.Add(LeaveBattlePenaltyCommand{game.Online, lootFactory, loot, analytics});
}

}  // namespace quarn
