/*
 * Keeps a match's participants in registration order and finds them by player, tower or mob with a
 * linear walk. The contexts are owned here, and callers get plain pointers. Clear moves the
 * participants aside instead of destroying them, which keeps those pointers good until a later
 * Clear has participants of its own to set aside.
 */
#include "data/match/match_context.h"

#include <algorithm>
#include <stdexcept>

#include "core/log/log.h"

namespace quarn {

BattleContext* MatchContextProvider::GetBattleContext(const Guid& playerId) const {
  return FindEnabled([&](const BattleContext& context) { return context.PlayerId == playerId; });
}

BattleContext* MatchContextProvider::GetEnemyBattleContext(const Guid& playerId) const {
  for (const auto& context : _contexts) {
    if (context->PlayerId != playerId) return context->Disabled ? nullptr : context.get();
  }
  return nullptr;
}

BattleContext* MatchContextProvider::GetBattleContext(const Guid& playerId, bool isEnemy) const {
  return isEnemy ? GetEnemyBattleContext(playerId) : GetBattleContext(playerId);
}

BattleContext* MatchContextProvider::FindContextByTower(const Guid& towerGuid) const {
  return FindEnabled([&](const BattleContext& context) {
    return FindBy(context.SpawnedTowers, &ActorModel::Guid, towerGuid) != nullptr;
  });
}

LocatedMob MatchContextProvider::LocateMob(const Guid& mobGuid) const {
  // Walks the boards itself instead of using FindEnabled, because it needs the mob as well as its
  // board and so searches each list just once.
  for (const auto& context : _contexts) {
    if (context->Disabled) continue;
    if (const auto* mob = FindBy(context->SpawnedMobs, &ActorModel::Guid, mobGuid))
      return {context.get(), mob->get()};
  }
  return {};
}

std::vector<BattleContext*> MatchContextProvider::GetBattleContexts(bool withDisabled) const {
  std::vector<BattleContext*> contexts;
  contexts.reserve(_contexts.size());
  for (const auto& context : _contexts) {
    if (withDisabled || !context->Disabled) contexts.push_back(context.get());
  }
  return contexts;
}

int MatchContextProvider::GetContextsAmount() const {
  return static_cast<int>(
      std::ranges::count_if(_contexts, [](const auto& context) { return !context->Disabled; }));
}

Guid MatchContextProvider::GetEnemyId(const Guid& playerId) const {
  const BattleContext* enemy = GetEnemyBattleContext(playerId);
  return enemy ? enemy->PlayerId : Guid{};
}

BattleContext& MatchContextProvider::RegisterBattleContext(std::unique_ptr<BattleContext> context) {
  // Disabled participants count here too, so an id stays unique even when one of them is called in
  // later.
  if (FindBy(_contexts, &BattleContext::PlayerId, context->PlayerId)) {
    throw std::invalid_argument("Player " + context->PlayerId.ToString() + " is in the match");
  }
  return *_contexts.emplace_back(std::move(context));
}

void MatchContextProvider::Clear() {
  Log::Info("Clear match");
  _match.Status.Set(BattleStatus::Closed);
  // Without the check, a second Clear in a row would replace the detached contexts with an empty
  // list and destroy those that a caller may still be reading.
  if (!_contexts.empty()) _detached = std::exchange(_contexts, {});
  _match.Phase = BattlePhase::None;
  _match.Winner = {};
  _match.NextBoss = nullptr;
  _match.CurrentWaveSegment = 0;
  _match.Offline = false;
}

void MatchContextProvider::ClearDisabled() {
  // These are destroyed at once, not detached, so a pointer to a disabled context must not be used
  // after this call.
  std::erase_if(_contexts, [](const auto& context) { return context->Disabled; });
}

}  // namespace quarn
