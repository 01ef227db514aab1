/*
 * Turns each wave level change into one roll of the boss reel. The constructor gathers the bosses
 * once; a spin then filters them by the current segment, finds the index to stop on and hands both
 * to the reel views.
 */
#include "battle_view/hud/boss_reel_presenter.h"

#include <algorithm>
#include <cmath>

#include "battle_view/hud/boss_reel_view.h"
#include "commands/match/match_records.h"
#include "commands/waves/wave_rules.h"

namespace quarn {

BossReelPresenter::BossReelPresenter(HudScreen& hud, const GameDataProvider& gameData,
                                     const MatchContextProvider& match)
    : _hud(hud), _gameData(gameData), _match(match) {
  // Keeps pointers to the game data's own entries, so that table must outlive the presenter and
  // not be rebuilt under it.
  for (const MobEntity& mob : _gameData.Mobs) {
    if (mob.IsBoss) _bosses.push_back(&mob);
  }
}

void BossReelPresenter::Start(const StreamBase<RpcCommandData>& completed) {
  _completed = completed.Subscribe([this](const RpcCommandData& record) {
    if (record.Is<ChangeWaveLevelCommandData>()) Spin();
  });
}

std::pair<QStringList, int> BossReelPresenter::Reel() const {
  const MatchContext& match = _match.GetContext();
  const WaveSegmentEntity* segment = GetCurrentSegment(_gameData.Settings.WavesSettings, match);
  QStringList icons;
  int target = 0;
  if (!segment) return {icons, target};
  for (const MobEntity* boss : _bosses) {
    const auto& offered = segment->AvailableBosses;
    if (std::find(offered.begin(), offered.end(), boss->Id) == offered.end()) continue;
    // Taken before the push, the size is the index this boss is about to get: with two portraits
    // already in, 2.
    if (match.NextBoss && match.NextBoss->Id == boss->Id) target = static_cast<int>(icons.size());
    icons.push_back(QString::fromStdString(boss->IconAddress));
  }
  return {icons, target};
}

void BossReelPresenter::Spin() {
  auto [icons, target] = Reel();
  // The setting is in seconds: 2.5 gives 2500 ms, while 600, a negative or NaN gives 0.
  const float seconds = _gameData.Settings.BattleSettings.WaveSpawnTimeOffset;
  // A lead that isn't a sane number of seconds rolls for none.
  const int durationMs = std::isfinite(seconds) && seconds > 0 && seconds < 600
                             ? static_cast<int>(std::lround(seconds * 1000))
                             : 0;
  _hud.ForEach<BossReelView>([&](BossReelView& view) {
    view.SetData(icons);
    view.StartAnimation(target, durationMs);
  });
}

}  // namespace quarn
