/*
 * Computes rewards from the settings, the account and the boards, and changes none of them. A
 * versus result adds a streak bonus and a burning mode bonus to a base reward, rolled by where a
 * player's experience falls in a band of levels; a co-op result depends on the wave alone.
 */
#include "battle/results/battle_results_service.h"

#include <algorithm>

#include "commands/economy/player_experience.h"
#include "commands/waves/wave_rules.h"

namespace quarn {

BattleResultModel BattleResultsService::GetBattleResult(bool isWinner) const {
  if (_game.Offline.IsBattleWithFriend) return {.BaseReward = BattleRewardModel{}};

  const auto& rewards = _settings.BattleSettings.BattleRewardsSettingsEntity;
  const PrivateOnlineContext& account = _game.Online.Private;
  const int streak = isWinner ? account.WinStreak : 0;

  BattleResultModel result{.BaseReward = RollBaseReward(isWinner)};
  // A loss has streak 0, which zeroes every part. With a streak of 3 and a WinStreakExpMultiplier
  // of 10, the bonus is 30 experience.
  result.WinStreakReward = {.Multiplier = streak,
                            .Exp = SaturatingMul(streak, rewards.WinStreakExpMultiplier),
                            .Soft = SaturatingMul(streak, rewards.WinStreakSoftMultiplier),
                            .Hard = SaturatingMul(streak, rewards.WinStreakHardMultiplier)};
  if (isWinner && account.IsBurningModeActivated) {
    result.AdditionalReward = {.Exp = rewards.BurningModeWinExp,
                               .Soft = rewards.BurningModeWinSoft,
                               .Hard = rewards.BurningModeWinHard};
  }
  return result;
}

BattleResultModel BattleResultsService::GetCoopResult() const {
  const BattleContext& own = *_match.GetOwnContext();
  const int battleTime = _time.GetBattleTime(own);
  // Before the first wave the count is negative.
  const int wave =
      std::max(GetCurrentWave(_settings.WavesSettings, _match.GetContext(), own, battleTime), 0);
  return {.BaseReward = BattleRewardModel{.Cards = wave}, .Wave = wave};
}

BattleRewardModel BattleResultsService::RollBaseReward(bool isWinner) const {
  const auto& rewards = _settings.BattleSettings.BattleRewardsSettingsEntity;
  const PlayerInfo& own = _match.GetOwnContext()->PlayerInfo;
  // A winner is paid by the strength of the one they beat.
  const float place =
      PlaceInBand(own.Level, isWinner ? _match.GetEnemyContext()->PlayerInfo.Exp : own.Exp);
  // With place 0.5, min 20 and max 40 the base is 30, plus the random offset. The sum is not
  // clamped, so near either end it can leave the range.
  const auto roll = [&](int min, int max, int spread) {
    return place * static_cast<float>(max - min) + static_cast<float>(min) +
           static_cast<float>(_random.Range(-spread, spread));
  };

  const float exp =
      roll(rewards.MinWinExperience, rewards.MaxWinExperience, rewards.RandomWinExperienceOffset);
  if (!isWinner) {
    // A loss takes at most what the player holds (experience never goes below 0), and the result
    // shows what it takes.
    const int lost = RoundToInt(exp * rewards.LoseExperienceMod);
    // Both arguments are negative when LoseExperienceMod is, so max picks the smaller loss: a
    // rolled -15 against 10 held gives -10.
    return {.Exp = std::max(lost, -std::max(_game.Online.Public.Exp, 0))};
  }
  const float soft = roll(rewards.MinWinSoft, rewards.MaxWinSoft, rewards.RandomWinSoftOffset);
  return {.Exp = RoundToInt(exp), .Soft = RoundToInt(soft)};
}

float BattleResultsService::PlaceInBand(int level, int exp) const {
  const PlayerLevelsSettingsEntity& levels = _settings.PlayerSettings.PlayerLevelsSettings;
  // For level 5 the band runs from level 3 to 7; if those need 300 and 700, 400 experience gives
  // 100 / 400 = 0.25. At levels 1 and 2 the lower edge stays at level 1.
  const int bottom = GetExperienceForLevel(levels, std::max(level - 2, 1));
  const int top = GetExperienceForLevel(levels, SaturatingAdd(level, 2));
  // An empty band would divide by zero below; 0 puts the roll at its minimum.
  if (top <= bottom) return 0;
  return static_cast<float>(std::clamp(exp, bottom, top) - bottom) /
         static_cast<float>(top - bottom);
}

}  // namespace quarn
