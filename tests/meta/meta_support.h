#pragma once

#include <memory>

#include "support/test_client.h"

namespace quarn {

/// Counts the saves written, in place of the save file.
struct CountingStore final : IGameSaveStore {
  void SaveGameContext(const GameContext&) override { ++Writes; }
  int Writes = 0;
};

/// The same player on a new client, made with `options`, as if the game had been closed after
/// `old`'s last save and opened again `laterMs` on. `old` must outlive it: the saved state points
/// into its game data.
inline std::unique_ptr<TestClient> Restart(const TestClient& old, std::int64_t laterMs = 0,
                                           TestClientOptions options = {}) {
  options.UtcNowMs = old.Clock.UtcNowMs() + laterMs;
  options.Start = false;
  auto next = std::make_unique<TestClient>(options);
  next->Data.Game = old.Data.Game;
  next->Start();
  return next;
}

/// Makes the last battle one of this type, won or lost by the local player.
inline void EndBattle(TestClient& client, BattleType type, bool isWon) {
  MatchContext& match = client.Data.Match.GetContext();
  match.BattleType = type;
  match.Winner = isWon ? client.Data.Profile.PlayerGuid : Guid{};
  client.Meta.Quests.TryUpdateQuests(isWon ? QuestCheckFlag::AfterBattle |
                                                 QuestCheckFlag::AfterBattleWin
                                           : QuestCheckFlag::AfterBattle);
}

inline int Amount(const Client& client, std::string_view itemId) {
  return client.Data.Wallets.GetAmount(itemId, client.Data.Profile.PlayerGuid);
}

}  // namespace quarn
