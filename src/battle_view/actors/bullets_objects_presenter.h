#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QQuickItem>

#include "battle_view/actors/bullet_actor.h"
#include "commands/road/command.h"
#include "data/match/match_context.h"
#include "engine/assets/asset_loader.h"

namespace quarn {

/// Owns every bullet of the battle screen, a pool per template, so that attacks rarely wait for a
/// template: on joining a battle each template of both decks is topped up to a few free copies.
/// The bullets live in the screen's actor layer and go with it.
class BulletsObjectsPresenter : Pinned {
 public:
  static constexpr int PoolBulletsCount = 5;  // copies kept ready per template

  /// `actorLayer` gives where bullets are made; null while no battle is shown.
  BulletsObjectsPresenter(AssetLoader& assets, const MatchContextProvider& match,
                          std::function<QQuickItem*()> actorLayer)
      : _assets(assets), _match(match), _actorLayer(std::move(actorLayer)) {}

  /// A free bullet of that template, or null when all are in use or there are none.
  BulletActor* GetActorFromPull(std::string_view address);
  /// Makes `count` more bullets of that template, each handed to `onLoaded` when given. Nothing
  /// for an empty address, or while no battle is shown.
  void LoadActor(std::string_view address, const std::function<void(BulletActor&)>& onLoaded,
                 int count);

  /// Tops up the pools of both decks when a battle is joined.
  void HandleRpcCommandCompleted(const RpcCommandData& record);
  /// Each template of both decks gets copies up to `PoolBulletsCount`; once joined, and again when
  /// the battle screen is made anew.
  void TopUp();

  /// The bullets of that template that still exist, in use or free.
  int Count(std::string_view address) const;

 private:
  std::vector<QPointer<BulletActor>>* ListOf(std::string_view address);

  AssetLoader& _assets;
  const MatchContextProvider& _match;
  std::function<QQuickItem*()> _actorLayer;
  std::map<std::string, std::vector<QPointer<BulletActor>>, std::less<>> _actorsPull;
};

/// Where a bullet address of game data ("Prefabs/Bullet") finds its template.
std::string BulletTemplate(std::string_view address);

}  // namespace quarn
