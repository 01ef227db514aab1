#pragma once

#include "data/match/match_context.h"
#include "data/player/game_context.h"

// A tower's number in battle is its entity's characteristic, raised by the power-up level of its
// kind, by the level of its card, by what its neighbours make of it and by the cell buffs that buff
// towers lay around them. Everything is single precision: both devices must reach the same float.

namespace quarn {

/// Works out the numbers that towers fight with.
///
/// The board passed decides whose power-up levels, card levels and cell buffs count. Without one,
/// only the entity and the local player's card do.
class TowerCharacteristicsRpcService {
 public:
  TowerCharacteristicsRpcService(const TowerSettingsEntity& settings,
                                 const PrivateOnlineContext& player)
      : _settings(settings), _player(player) {}

  /// A characteristic listed among `CharacteristicsAdditionalEffects` is a multiplier: 1 plus the
  /// value times the tower's factor for that effect, and exactly 1 while the factor is 0.
  float Get(const BattleContext* board, const SpawnedTowerModel& tower, CharacteristicsType type,
            float defaultValue) const;

  /// `defaultValue` stands in when neither the entity nor its power-ups name the characteristic;
  /// the card's bonus is added either way.
  float Get(const BattleContext* board, const TowerEntity& tower, CharacteristicsType type,
            float defaultValue, int x, int y, float additionalMultiplier = 1) const;

  /// Rounded to the nearest, halves to even.
  int GetInt(const BattleContext* board, const SpawnedTowerModel& tower, CharacteristicsType type,
             int defaultValue) const;

 private:
  int GetCardLevel(const BattleContext* board, const TowerEntity& tower) const;

  const TowerSettingsEntity& _settings;
  const PrivateOnlineContext& _player;
};

/// The cell buffs on the value at (x, y): several Mul buffs add up their increments rather than
/// compound. Without a board the value stands.
float ApplyBuffs(const BattleContext* board, CharacteristicsType type, float value, int x, int y);

/// Lays and lifts the buffs that buff towers put on the cells around them.
class TowerBuffRpcSystem {
 public:
  TowerBuffRpcSystem(const TowerCharacteristicsRpcService& characteristics,
                     const MatchContextProvider& match)
      : _characteristics(characteristics), _match(match) {}

  /// For a buff tower, one buff per characteristic on each of its four neighbours, which may lie
  /// off the map. Then drops the buffs of towers that are no longer on the board.
  void ApplyTowerBuffs(BattleContext& board, const SpawnedTowerModel& tower) const;

  /// Lays the buffs of every tower of the kind on the player's board again, at today's values.
  void UpdateTowersBuffs(std::string_view towerId, const Guid& playerId) const;

  /// For a tower that leaves the board or its cell.
  static void RemoveBuffs(BattleContext& board, Guid source);

 private:
  const TowerCharacteristicsRpcService& _characteristics;
  const MatchContextProvider& _match;
};

}  // namespace quarn
