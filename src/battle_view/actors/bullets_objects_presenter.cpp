/*
 * Keeps bullets for reuse, in one list per data address. Attacks first ask for a free copy and
 * load a new one when there is none, while joining a battle stocks up the addresses of both
 * boards' selected towers. Copies live in the battle screen's actor layer and die with it, so the
 * lists hold guarded pointers and may contain nulls until they are next swept.
 */
#include "battle_view/actors/bullets_objects_presenter.h"

#include <algorithm>

#include "commands/match/match_records.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {
namespace {

constexpr std::string_view DataPrefix = "Prefabs/";
constexpr std::string_view TemplateFolder = "Brindlemoor/BattleView/actors/";
// Where copies made ahead wait, out of sight, until they are used.
const QVector3D DefaultSpawnPos{-999, -999, -999};

}  // namespace

std::string BulletTemplate(std::string_view address) {
  if (!address.starts_with(DataPrefix)) return std::string(address);
  // "Prefabs/Arrow" becomes "Brindlemoor/BattleView/actors/Arrow".
  return std::string(TemplateFolder) + std::string(address.substr(DataPrefix.size()));
}

std::vector<QPointer<BulletActor>>* BulletsObjectsPresenter::ListOf(std::string_view address) {
  const auto found = _actorsPull.find(address);
  if (found == _actorsPull.end()) return nullptr;
  // Bullets go with the battle screen that they were made in.
  std::erase_if(found->second, [](const QPointer<BulletActor>& bullet) { return !bullet; });
  return &found->second;
}

BulletActor* BulletsObjectsPresenter::GetActorFromPull(std::string_view address) {
  std::vector<QPointer<BulletActor>>* list = ListOf(address);
  if (!list) return nullptr;
  for (const QPointer<BulletActor>& bullet : *list) {
    // The bullet is not marked here: the caller has to set IsUsing, directly or through Activate,
    // before asking again, or it gets the same one.
    if (!bullet->IsUsing) return bullet;
  }
  return nullptr;
}

int BulletsObjectsPresenter::Count(std::string_view address) const {
  const auto found = _actorsPull.find(address);
  if (found == _actorsPull.end()) return 0;
  // Being const, this skips dead pointers instead of sweeping them. Bullets in use count as well
  // as free ones.
  return static_cast<int>(std::ranges::count_if(
      found->second, [](const QPointer<BulletActor>& bullet) { return !bullet.isNull(); }));
}

void BulletsObjectsPresenter::LoadActor(std::string_view address,
                                        const std::function<void(BulletActor&)>& onLoaded,
                                        int count) {
  QQuickItem* layer = _actorLayer ? _actorLayer() : nullptr;
  if (address.empty() || !layer) return;
  const std::shared_ptr<QQmlComponent> component = _assets.LoadTemplate(BulletTemplate(address));
  if (!component) return;
  auto& list = _actorsPull[std::string(address)];
  for (int i = 0; i < count; ++i) {
    QQuickItem* item = _assets.Instantiate(*component, layer, false);
    BulletActor* bullet = item ? FindView<BulletActor>(*item) : nullptr;
    // A template without a bullet in it is discarded and the loop goes on, so fewer copies than
    // asked may come and onLoaded may not run at all.
    if (!bullet) {
      if (item) item->deleteLater();
      continue;
    }
    list.emplace_back(bullet);
    if (count > 1) bullet->SetPosition(DefaultSpawnPos);
    // Runs before LoadActor returns; callers rely on this to fill in their local state.
    if (onLoaded) onLoaded(*bullet);
  }
}

void BulletsObjectsPresenter::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (record.As<ConnectToBattleCommandData>()) TopUp();
}

void BulletsObjectsPresenter::TopUp() {
  std::vector<std::string> addresses;
  for (const BattleContext* board : {_match.GetOwnContext(), _match.GetEnemyContext()}) {
    if (!board) continue;
    for (const TowerEntity* tower : board->SelectedTowerSet.Towers) {
      if (!tower) continue;
      for (const std::string& address : {tower->BulletAddress, tower->ExtraBulletAddress}) {
        // Towers on either board may share a template, and a shared address is stocked once.
        if (!address.empty() && std::ranges::find(addresses, address) == addresses.end())
          addresses.push_back(address);
      }
    }
  }
  // Only what is missing: joining battle after battle must not pile up copies.
  for (const std::string& address : addresses) {
    // If the stock were 10 and 7 copies were alive, 3 would be made; a full stock gives zero or
    // less and loads nothing.
    const int missing = PoolBulletsCount - Count(address);
    if (missing > 0) LoadActor(address, {}, missing);
  }
}

}  // namespace quarn
