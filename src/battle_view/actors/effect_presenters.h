#pragma once

#include <array>
#include <vector>

#include <QPointer>

#include "battle/combat/attack_landing.h"
#include "battle_view/actors/ground_actors.h"
#include "battle_view/actors/mob_actor_presenter.h"

namespace quarn {

/// Items of one template made in the battle screen's actor layer and used again once they are
/// done. The screen going takes them with it.
template <class View>
class ActorPool {
 public:
  ActorPool(AssetLoader& assets, const BattleScreenPresenter& screen, std::string_view address)
      : _assets(assets), _screen(screen), _address(address) {}

  /// The first that is done, or a new one; null without a screen or a template.
  View* Take() {
    std::erase_if(_items, [](const QPointer<View>& item) { return !item; });
    for (const QPointer<View>& item : _items) {
      if (!item->IsActive()) return item;
    }
    QQuickItem* layer = _screen.ActorLayer();
    QQuickItem* item = layer ? _assets.Instantiate(_address, layer, false) : nullptr;
    View* view = item ? FindView<View>(*item) : nullptr;
    if (!view) {
      if (item) item->deleteLater();
      return nullptr;
    }
    _items.emplace_back(view);
    return view;
  }
  int Size() const { return static_cast<int>(_items.size()); }

 private:
  AssetLoader& _assets;
  const BattleScreenPresenter& _screen;
  std::string_view _address;
  std::vector<QPointer<View>> _items;
};

/// Both boards' mob presenters, for finding a mob's actor.
struct MobBoards {
  MobActorPresenter& Own;
  MobActorPresenter& Enemy;

  MobActorPresenter& Side(bool isEnemy) const { return isEnemy ? Enemy : Own; }
  /// The mob's actor on whichever board it stands; null while it has none.
  MobActor* Find(const MobModel& mob) const {
    MobActor* actor = Own.GetSpawnedActor(&mob);
    return actor ? actor : Enemy.GetSpawnedActor(&mob);
  }
};

/// The numbers over hit mobs, and the short texts that other presenters show over towers. A hit
/// that lands where a number still rises adds to it, and the sum rises from the new hit: a crowd
/// under fire shows one climbing number instead of a heap of overlapping ones.
class DamageLabelPresenter final : public IHitMobHandler {
 public:
  static constexpr std::string_view Address = "Brindlemoor/BattleView/actors/Damage";
  static constexpr QSizeF MergeSpacePx{48,
                                       28};  // about a number's size: nearer, they would overlap

  DamageLabelPresenter(AssetLoader& assets, const BattleScreenPresenter& screen, MobBoards mobs)
      : _labels(assets, screen, Address), _mobs(mobs) {}

  void OnMobHit(const MobModel& mob, const ScheduledDamage& damage, bool isEnemy) override;
  /// A text rising from a position of the actor layer.
  void ShowText(QVector3D position, const QString& text);

  int PoolSize() const { return _labels.Size(); }

 private:
  /// A rising number and the damage it adds up.
  struct DamageNumber {
    QPointer<DamageLabel> Label;
    int Total = 0;
  };
  /// The rising number that a hit at `at` would overlap; null when none does.
  DamageNumber* Overlapped(QVector3D at);

  ActorPool<DamageLabel> _labels;
  MobBoards _mobs;
  std::vector<DamageNumber> _numbers;
};

/// The swirls where mobs are sent back along the path, and where they come out.
class TeleportEffectPresenter final : public IHitMobHandler {
 public:
  static constexpr std::string_view Address = "Brindlemoor/BattleView/actors/TeleportSwirl";

  TeleportEffectPresenter(AssetLoader& assets, const BattleScreenPresenter& screen,
                          const MatchContextProvider& match, const MobPositionService& positions,
                          MobBoards mobs)
      : _swirls(assets, screen, Address), _match(match), _positions(positions), _mobs(mobs) {}

  void HandleRpcCommandCompleted(const RpcCommandData& record);
  void OnMobHit(const MobModel& mob, const ScheduledDamage& damage, bool isEnemy) override;

  int PoolSize() const { return _swirls.Size(); }

 private:
  void Swirl(QVector3D position);

  static constexpr std::size_t MaxUnconfirmed = 64;

  ActorPool<TeleportActor> _swirls;
  std::vector<Guid> _predicted;  // teleports shown before the room confirmed them
  const MatchContextProvider& _match;
  const MobPositionService& _positions;
  MobBoards _mobs;
};

}  // namespace quarn
