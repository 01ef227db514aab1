/*
 * Builds a participant's starting state: the id, seed, purse, lives and first tower price are set
 * here, the last three from the battle settings, and everything else keeps its member defaults.
 */
#include "data/match/battle_context.h"

namespace quarn {

std::unique_ptr<BattleContext> CreateBattleContext(const GameDataProvider& gameData,
                                                   const Guid& playerId, int seed) {
  const BattleSettingsEntity& settings = gameData.Settings.BattleSettings;
  auto context = std::make_unique<BattleContext>();
  context->PlayerId = playerId;
  context->Random.SetSeed(seed);
  context->Wallet = CreateWallet(gameData.Items, settings.Wallet);
  context->LifeCount = settings.PlayerLifeCount;
  context->NextTowerSpawnCost = settings.StartTowerCoast;
  return context;
}

}  // namespace quarn
