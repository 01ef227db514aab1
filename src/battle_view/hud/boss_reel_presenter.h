#pragma once

#include "battle_view/hud/hud_screen.h"
#include "commands/road/command_data.h"
#include "data/game_data/game_data_provider.h"
#include "data/match/match_context.h"

namespace quarn {

/// Spins the boss reel at the start of each wave segment: the portraits of the segment's bosses,
/// in the game data's order, stopping on the boss drawn. A boss that isn't among them, or isn't
/// known at all, leaves the reel on its first portrait.
class BossReelPresenter : Pinned {
 public:
  BossReelPresenter(HudScreen& hud, const GameDataProvider& gameData,
                    const MatchContextProvider& match);

  void Start(const StreamBase<RpcCommandData>& completed);

  /// The reel's portraits for the current segment, and the index of the coming boss among them.
  std::pair<QStringList, int> Reel() const;

 private:
  void Spin();

  HudScreen& _hud;
  const GameDataProvider& _gameData;
  const MatchContextProvider& _match;
  std::vector<const MobEntity*> _bosses;  // every boss, in table order
  Subscription _completed;
};

}  // namespace quarn
