/*
 * Redraws both rows of deck cards from the match contexts and keeps no card state of its own.
 * Start ties four streams to the drawing: completed commands redraw levels and prices, syncs and
 * the tutorial gate redraw what can be pressed, and a new HUD is wired and drawn whole. Cards pair
 * with the deck by position, the i-th card found showing deck[i], while each button carries its
 * own deck index. A press runs the other way, through PowerUp into the power-up system, and draws
 * nothing itself.
 */
#include "battle_view/hud/power_up_bar_presenter.h"

#include <algorithm>

#include "battle_view/hud/hud_views.h"
#include "battle_view/hud/power_up_views.h"
#include "commands/match/match_records.h"
#include "commands/towers/tower_records.h"
#include "core/util/numbers.h"
#include "ui/tutorial/finger_pointer_view.h"

namespace quarn {
namespace {

// A tower without an entry counts as level 0; the lookup adds none to the board.
int PowerUpLevel(const BattleContext& board, const std::string& towerId) {
  const auto found = board.PowerUpLevels.find(towerId);
  return found == board.PowerUpLevels.end() ? 0 : found->second;
}

/// Levels count from 1 for players.
QString PowerUpLevelText(const BattleContext& board, const std::string& towerId) {
  // Stored level 0 reads "LV 1" and level 3 reads "LV 4"; the add saturates, so a level at the
  // integer limit doesn't overflow.
  return QStringLiteral("LV %1").arg(SaturatingAdd(PowerUpLevel(board, towerId), 1));
}

template <class View>
std::vector<View*> Cards(const HudScreen& hud) {
  std::vector<View*> cards;
  // Scene order is what lets callers match a card to a deck position by its index.
  hud.ForEach<View>([&](View& view) { cards.push_back(&view); });
  return cards;
}

}  // namespace

void PowerUpBarPresenter::Start(const StreamBase<RpcCommandData>& completed,
                                const StreamBase<SyncFlag>& syncs,
                                const StreamBase<bool>& tutorialGate) {
  _completed = completed.Subscribe([this](const RpcCommandData& record) {
    if (record.Is<StartBattleCommandData>()) {
      // A starting battle locks the whole own row; DrawAvailability opens it again at the next
      // sync with both bits or at a change of the gate.
      DrawOwn(/*lockAll=*/true);
      DrawEnemy();
    } else if (const auto* powerUp = record.As<PowerUpTowerCommandData>()) {
      DrawTower(powerUp->TowerId.Value());
    }
  });
  // Both bits: the spawn, the power-up, the hit, the join and the tutorial's start carry them.
  _syncs = syncs.Subscribe([this](SyncFlag flag) {
    constexpr SyncFlag Both = SyncFlag::Battle | SyncFlag::Wallet;
    // Battle or Wallet alone doesn't pass this test, since the masked flag must equal both bits.
    if ((flag & Both) == Both) DrawAvailability();
    // Any change of the towers standing: a stacking carries only the towers' bit.
    if ((flag & (SyncFlag::Battle | SyncFlag::BattleSpawnedTowers)) != SyncFlag::None)
      DrawPointedCard();
  });
  _gate = tutorialGate.Subscribe([this](bool) { DrawAvailability(); });
  _made = _hud.Made.Subscribe([this](QQuickItem*) {
    Wire();
    DrawAll();
  });
}

void PowerUpBarPresenter::Wire() {
  _hud.ForEach<PowerUpButton>([&](PowerUpButton& button) {
    // The index is copied at wiring time, so a press uses the deck position the button had when
    // this HUD was made.
    _clicks.Set(button, [this, index = button.Index()] { PowerUp(index); });
  });
}

void PowerUpBarPresenter::DrawAll() {
  // No lock is needed here, as DrawAvailability sets every card and button two calls later.
  DrawOwn(/*lockAll=*/false);
  DrawEnemy();
  DrawAvailability();
  DrawPointedCard();
}

void PowerUpBarPresenter::DrawOwn(bool lockAll) {
  const BattleContext* own = _match.GetOwnContext();
  if (!own) return;
  const auto& deck = own->SelectedTowerSet.Towers;
  const std::vector<TowerPowerUpElementView*> cards = Cards<TowerPowerUpElementView>(_hud);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    TowerPowerUpElementView& card = *cards[i];
    const TowerEntity* tower = i < deck.size() ? deck[i] : nullptr;
    card.setVisible(tower != nullptr);
    if (!tower) continue;
    if (lockAll) card.SetAvailable(false);
    _ownCards.Draw(card, *tower);
    const int level = PowerUpLevel(*own, tower->Id);
    card.SetLevel(PowerUpLevelText(*own, tower->Id));
    const auto& prices = _battle.TowerUpgradesPrice;
    // The level is the index of the next price: with three prices, level 0 shows prices[0], level
    // 2 shows prices[2] and level 3 shows "Max.". A negative level also shows "Max.", and must not
    // reach the cast, which would make it a huge index.
    card.SetPrice(level >= Count(prices) || level < 0
                      ? QStringLiteral("Max.")
                      : QString::number(prices[static_cast<std::size_t>(level)]));
  }
  if (lockAll) {
    _hud.ForEach<PowerUpButton>([](PowerUpButton& button) { button.SetInteractable(false); });
  }
}

void PowerUpBarPresenter::DrawEnemy() {
  const BattleContext* enemy = _match.GetEnemyContext();
  if (!enemy) return;
  const auto& deck = enemy->SelectedTowerSet.Towers;
  const std::vector<TowersEnemyPowerUpElementView*> cards =
      Cards<TowersEnemyPowerUpElementView>(_hud);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const TowerEntity* tower = i < deck.size() ? deck[i] : nullptr;
    cards[i]->setVisible(tower != nullptr);
    if (!tower) continue;
    _enemyCards.Draw(*cards[i], *tower);
    cards[i]->SetLevel(PowerUpLevelText(*enemy, tower->Id));
  }
}

void PowerUpBarPresenter::DrawTower(const std::string& towerId) {
  // Whoever powered it up, each row shows its own side's level; a full redraw does just that.
  const BattleContext* own = _match.GetOwnContext();
  // Not an either-or: a tower in both decks redraws both rows.
  if (own && own->SelectedTowerSet.FindTower(towerId)) DrawOwn(/*lockAll=*/false);
  const BattleContext* enemy = _match.GetEnemyContext();
  if (enemy && enemy->SelectedTowerSet.FindTower(towerId)) DrawEnemy();
}

void PowerUpBarPresenter::DrawAvailability() {
  const BattleContext* own = _match.GetOwnContext();
  if (!own) return;
  const auto& deck = own->SelectedTowerSet.Towers;
  const bool hasTower = !own->SpawnedTowers.empty();
  const auto enabled = [&](std::size_t i) {
    // Range and null are tested before the dereference. With no tower on the board, every card and
    // button stays locked.
    return i < deck.size() && deck[i] && hasTower &&
           _powerUps.CanPowerUpTower(*deck[i], own->PlayerId);
  };
  const std::vector<TowerPowerUpElementView*> cards = Cards<TowerPowerUpElementView>(_hud);
  for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->SetAvailable(enabled(i));
  _hud.ForEach<PowerUpButton>([&](PowerUpButton& button) {
    button.SetInteractable(button.Index() >= 0 &&
                           enabled(static_cast<std::size_t>(button.Index())));
  });
}

void PowerUpBarPresenter::PowerUp(int index) {
  const BattleContext* own = _match.GetOwnContext();
  if (!own || index < 0) return;
  const auto& deck = own->SelectedTowerSet.Towers;
  // The deck is checked again at the press, because it is read afresh and may not hold a tower at
  // the index wired earlier.
  if (static_cast<std::size_t>(index) >= deck.size() || !deck[static_cast<std::size_t>(index)])
    return;
  _powerUps.TryPowerUpTower(*deck[static_cast<std::size_t>(index)], own->PlayerId);
}

void PowerUpBarPresenter::DrawPointedCard() {
  const BattleContext* own = _match.GetOwnContext();
  if (!own) return;
  const auto& deck = own->SelectedTowerSet.Towers;
  // The tutorial's hand points at the first card whose kind stands on the board: only such a kind
  // can be powered up there, and stacking may have left none of the deck's first.
  int pointed = 0;
  // With a deck of A, B, C and only B and C standing, this gives 1; with none of them standing it
  // stays 0.
  for (std::size_t i = 0; i < deck.size(); ++i) {
    const bool stands = deck[i] && std::ranges::any_of(own->SpawnedTowers, [&](const auto& tower) {
                          return tower && tower->Entity == deck[i];
                        });
    if (stands) {
      pointed = static_cast<int>(i);
      break;
    }
  }
  _hud.ForEach<FingerPointerTargetView>([&](FingerPointerTargetView& target) {
    if (target.Step() == BattleTutorialStep::PowerUpTowersTutorial)
      target.setProperty("card", pointed);
  });
}

}  // namespace quarn
