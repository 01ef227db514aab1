#pragma once

#include "data/match/match_context.h"
#include "data/match/time_provider.h"
#include "data/player/game_context.h"

namespace quarn {

/// Works out what the match at hand pays the local player. Both seats must be taken.
class BattleResultsService {
 public:
  BattleResultsService(const GlobalSettingsEntity& settings, const GameContext& game,
                       const MatchContextProvider& match, const ITimeProvider& time,
                       RandomService& random)
      : _settings(settings), _game(game), _match(match), _time(time), _random(random) {}

  /// Nothing against a friend.
  BattleResultModel GetBattleResult(bool isWinner) const;

  /// A card for each wave reached.
  BattleResultModel GetCoopResult() const;

 private:
  BattleRewardModel RollBaseReward(bool isWinner) const;

  /// Where `exp` lies, from 0 to 1, between two levels below `level` and two above.
  float PlaceInBand(int level, int exp) const;

  const GlobalSettingsEntity& _settings;
  const GameContext& _game;
  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  RandomService& _random;
};

}  // namespace quarn
