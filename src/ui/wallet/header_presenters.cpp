/*
 * Draws the player's nickname, experience, level and money into the header views found under the
 * screen layer. Views are looked up afresh through `ForEach` at each draw, so no list of them is
 * kept. After `Start`, player syncs and opened menus redraw them, while `HandleSync` brings wallet
 * changes: it sets a counter directly, or launches icons whose arrival sets it.
 */
#include "ui/wallet/header_presenters.h"

#include <type_traits>

#include "commands/economy/player_experience.h"
#include "commands/match/match_records.h"
#include "core/log/log.h"
#include "engine/window/game_window.h"
#include "ui/wallet/header_views.h"

namespace quarn {
namespace {

template <class View>
void ForEach(QQuickItem& root, const std::function<void(View&)>& draw) {
  std::vector<QPointer<View>> views;  // a snapshot: a draw may make or drop views
  QQuickWindow* window = root.window();
  if (std::is_base_of_v<MoneyView, View> && window) {
    // Money views keep themselves on their window's roster: a late battle's wallet changes at
    // every kill, and a walk would meet every actor of both boards.
    for (QQuickItem* item : SceneRoster::Of(*window).Below(root))
      if (auto* view = qobject_cast<View*>(item)) views.emplace_back(view);
  } else {
    // Money views are found this way too while `root` has no window.
    WalkItems(root, [&](QQuickItem& item) {
      if (auto* view = qobject_cast<View*>(&item)) views.emplace_back(view);
    });
  }
  for (const QPointer<View>& view : views) {
    // Null when an earlier draw in this pass destroyed the view.
    if (view) draw(*view);
  }
}

// In scene units, as `CreateFlyingObjects` expects both of its ends.
QPointF CenterOf(QQuickItem& item) {
  return item.mapToScene({item.width() / 2, item.height() / 2});
}

}  // namespace

void PlayerHeaderPresenter::Start() {
  _player = _ports.Sync.Subscribe([this](SyncFlag flag) {
    // The nickname is redrawn only when the flag is exactly `Player`; a wider flag sharing that
    // bit redraws just the experience and the level.
    if (flag == SyncFlag::Player) DrawOwnNickname();
    if (SharesBit(flag, SyncFlag::Player)) {
      DrawExp();
      DrawLevel(true);
    }
  });
  // After the screens have been made for the menu that opens.
  _opened = _ports.Menus.Opened().Subscribe([this](MenuType) { DrawNew(); });
  DrawNew();
}

void PlayerHeaderPresenter::DrawNew() {
  DrawOwnNickname();
  DrawExp();
  ForEach<LevelProgressView>(_ports.Screens, [this](LevelProgressView& view) {
    // Level 0 marks a bar not drawn yet. `DrawLevel` sets all bars, so one new bar also ends any
    // animation still running on the others.
    if (view.Level() == 0) DrawLevel(false);  // a new bar starts where the player stands
  });
  ForEach<MoneyView>(_ports.Screens, [this](MoneyView& view) {
    // Counters that already have an amount are left to `HandleSync`, which compares against it to
    // see what grew.
    if (!view.IsInited()) view.SetAmount(WalletAmount(view.ItemId()), true);
  });
}

void PlayerHeaderPresenter::DrawOwnNickname() {
  const QString nickname = QString::fromStdString(_ports.Profile.PlayerNickname);
  ForEach<PlayerInfoView>(_ports.Screens, [&](PlayerInfoView& view) {
    if (!view.IsEnemy()) view.UpdateNickname(nickname);
  });
}

void PlayerHeaderPresenter::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (!record.Is<StartBattleCommandData>()) return;
  bool stopped = false;
  ForEach<PlayerInfoView>(_ports.Screens, [&](PlayerInfoView& view) {
    // `ForEach` can't be left early, so the flag turns the remaining calls into no-ops.
    if (stopped) return;
    const BattleContext* side = _ports.Match.GetSide(view.IsEnemy());
    if (!side) {
      stopped = true;  // the labels after it keep what they show
      return;
    }
    view.UpdateNickname(QString::fromStdString(side->PlayerInfo.Nickname));
  });
}

void PlayerHeaderPresenter::DrawExp() {
  ForEach<ExpView>(_ports.Screens, [this](ExpView& view) { view.SetExp(_ports.Profile.Exp); });
}

void PlayerHeaderPresenter::DrawLevel(bool animated) {
  const int level = _ports.Profile.Level;
  const int base = GetExperienceForLevel(_ports.Levels, level);
  const int next = GetExperienceForLevel(_ports.Levels, level + 1);
  // The bar counts within the level: if this one starts at 100 and the next at 250, an experience
  // of 130 shows as 30 of 150.
  ForEach<LevelProgressView>(_ports.Screens, [&](LevelProgressView& view) {
    view.SetProgress(_ports.Profile.Exp - base, next - base, level, animated && view.Level() > 0);
  });
}

int PlayerHeaderPresenter::WalletAmount(const QString& itemId) const {
  return _ports.Wallets.GetAmount(itemId.toStdString(), _ports.Match.LocalPlayerId());
}

std::optional<QPointF> PlayerHeaderPresenter::FlightStart(const QString& itemId) const {
  // The pressed source wins for as long as it exists. Otherwise the first visible marker of the
  // item is used, and with neither there is no start.
  if (auto source = _ports.Sources.GetCoinSourcePosition(itemId.toStdString())) return source;
  std::optional<QPointF> start;
  ForEach<FlyingIconStartPosition>(_ports.Screens, [&](FlyingIconStartPosition& marker) {
    if (!start && marker.ItemId() == itemId && marker.isVisible()) start = CenterOf(marker);
  });
  return start;
}

void PlayerHeaderPresenter::HandleSync() {
  bool softFlew = false;
  bool hardFlew = false;
  ForEach<MoneyView>(_ports.Screens, [&](MoneyView& view) {
    const int amount = WalletAmount(view.ItemId());
    // Only growth on a flying destination flies; a loss, an equal amount or a plain counter is set
    // directly. Going from 100 to 130 asks for 30 icons, which the flights cap at
    // `MaxAllowedIcons`.
    if (view.Amount() >= amount || !view.IsFlyingAnimationDestination()) {
      view.SetAmount(amount);
      return;
    }
    const std::optional<QPointF> start = FlightStart(view.ItemId());
    if (!start) {
      view.SetAmount(amount);
      return;
    }
    const std::string itemId = view.ItemId().toStdString();
    softFlew |= itemId == SoftMoneyId;
    hardFlew |= itemId == HardMoneyId;
    QQuickItem& icon = view.Icon();
    // On arrival the counter shows what the wallet holds then, not what it held at the launch:
    // the player may have spent in the meantime.
    auto arrive = [this, counter = QPointer(&view)] {
      // The screen may have dropped the counter while the icons flew.
      if (counter) counter->SetAmount(WalletAmount(counter->ItemId()));
    };
    // The counter keeps its old amount until the first icon lands. When nothing flies, no arrival
    // would come to update it, so it is set here.
    if (!_ports.Flights.CreateFlyingObjects(itemId, *start, CenterOf(icon), icon.size(),
                                            amount - view.Amount(), arrive)) {
      Log::Error("CreateFlyingObjects ex:{}", "no icons could fly for " + itemId);
      view.SetAmount(amount);
    }
  });
  // Played after the loop, so several counters of one currency give one sound.
  if (hardFlew) _ports.Sound.Play("GiveHardMoney");
  if (softFlew) _ports.Sound.Play("GiveSoftMoney");
}

}  // namespace quarn
