#pragma once

namespace quarn {

struct GameContext;

/// Where the player's state is kept between runs.
class IGameSaveStore {
 public:
  virtual ~IGameSaveStore() = default;

  /// Never throws: after a failed write the game goes on, and the next write tries again.
  virtual void SaveGameContext(const GameContext& game) = 0;
};

}  // namespace quarn
