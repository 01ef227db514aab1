#pragma once

#include "data/match/match_context.h"

namespace quarn {

/// Stands in for the battle scene where there is none: every mob, tower, mine and spikes of the
/// enabled boards counts as shown once it exists. The attack systems act only on shown models, so
/// without this a game with no window would place towers that never fire.
class HeadlessActorsSystem {
 public:
  explicit HeadlessActorsSystem(MatchContextProvider& match) : _match(match) {}

  bool IsOn = true;  // off where a battle scene shows the actors itself

  void Update() {
    if (!IsOn) return;
    const auto show = [](auto& actors) {
      for (const auto& actor : actors) actor->IsSpawned = true;
    };
    _match.ForEachBoard([&](BattleContext& board) {
      show(board.SpawnedMobs);
      show(board.SpawnedTowers);
      show(board.Spikes);
      show(board.Mines);
    });
  }

 private:
  MatchContextProvider& _match;
};

}  // namespace quarn
