#pragma once

#include "commands/towers/tower_characteristics.h"

namespace quarn {

/// The one door through which battle logic reads a tower's numbers. A tower reads with the board
/// that holds it, so an opponent's or a bot's tower counts its owner's power-ups, cards and buffs.
class TowerCharacteristicsService {
 public:
  TowerCharacteristicsService(const TowerCharacteristicsRpcService& rules,
                              const MatchContextProvider& match)
      : _rules(rules), _match(match) {}

  /// With the local player's board when no board holds the tower.
  float Get(const SpawnedTowerModel& tower, CharacteristicsType type, float defaultValue) const {
    return _rules.Get(ReadingBoard(tower), tower, type, defaultValue);
  }

  /// A kind of tower as it would stand on (x, y) of the local player's board.
  float Get(const TowerEntity& tower, CharacteristicsType type, float defaultValue, int x,
            int y) const {
    return _rules.Get(_match.GetOwnContext(), tower, type, defaultValue, x, y, 1);
  }

  /// `Get`, to the nearest, halves to even.
  int GetInt(const SpawnedTowerModel& tower, CharacteristicsType type, int defaultValue) const {
    return _rules.GetInt(ReadingBoard(tower), tower, type, defaultValue);
  }

  /// `Get` and `GetInt` with the tower's `ReadingBoard` found already, for a caller that reads
  /// several of one tower's numbers while nothing runs that could move it: each lookup is a walk
  /// of the boards.
  float GetOn(const BattleContext* readingBoard, const SpawnedTowerModel& tower,
              CharacteristicsType type, float defaultValue) const {
    return _rules.Get(readingBoard, tower, type, defaultValue);
  }
  int GetIntOn(const BattleContext* readingBoard, const SpawnedTowerModel& tower,
               CharacteristicsType type, int defaultValue) const {
    return _rules.GetInt(readingBoard, tower, type, defaultValue);
  }

  /// The board that holds the tower; null when none does.
  BattleContext* BoardOf(const SpawnedTowerModel& tower) const {
    return _match.FindContextByTower(tower.Guid);
  }

  /// Whose power-ups, cards and buffs count for the tower: the board that holds it, or the local
  /// player's when none does.
  const BattleContext* ReadingBoard(const SpawnedTowerModel& tower) const {
    const BattleContext* board = BoardOf(tower);
    return board ? board : _match.GetOwnContext();
  }

 private:
  const TowerCharacteristicsRpcService& _rules;
  const MatchContextProvider& _match;
};

}  // namespace quarn
