/*
 * Shows the results dialog for as long as there is a battle result, and closes it when the result
 * is cleared. Follow makes the dialog at the first result and keeps it for later ones, then fills
 * the player panels, the wave and the rewards for the current battle type. A click on the close
 * button goes through the dialog's view, whose close callback ends the battle.
 */
#include "battle_view/hud/battle_results_presenter.h"

#include <cmath>

#include "battle_view/hud/battle_results_views.h"
#include "engine/text/localized_texts.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {
namespace {

/// The rows of the rewards block, by the names they have in the dialog.
constexpr const char* TotalRow = "rewards.total";
constexpr const char* BaseRow = "rewards.base";
constexpr const char* StreakRow = "rewards.streak";
constexpr const char* AdditionalRow = "rewards.additional";

void SetReward(QQuickItem& row, const char* name, int value) {
  // A row without an item of this name, or with one of another type, is left as it is.
  if (auto* view = qobject_cast<RewardView*>(FindItem(row, name))) view->SetValue(value);
}

/// A row of nothing shows zeros and no multiplier.
void ShowReward(QQuickItem* row, const std::optional<BattleRewardModel>& reward) {
  if (!row) return;
  const BattleRewardModel shown = reward.value_or(BattleRewardModel{});
  SetReward(*row, "exp", shown.Exp);
  SetReward(*row, "soft", shown.Soft);
  SetReward(*row, "hard", shown.Hard);
  if (QQuickItem* multiplier = FindItem(*row, "multiplier")) {
    // Hidden both without a reward and with a multiplier of 0, though its value is still set
    // below.
    multiplier->setVisible(reward && reward->Multiplier != 0);
    SetReward(*row, "multiplier", shown.Multiplier);
  }
}

}  // namespace

int WinPercentage(float winRate) {
  // NaN passes through clamp unchanged, and casting it to int is undefined, so it is caught here.
  // Infinities end up as 0 too, not as 100.
  if (!std::isfinite(winRate)) return 0;
  // For example, 0.625 becomes 62.5 and shows as 62, 0.375 becomes 37.5 and shows as 38, and 1.2
  // is cut to 100.
  const float percent = std::clamp(winRate, 0.0f, 1.0f) * 100;
  return static_cast<int>(std::nearbyint(percent));  // the default rounding: halves to even
}

void BattleResultsPresenter::Start() {
  _shown = _results.Results().Subscribe(
      [this](const std::optional<BattleResultModel>& result) { Follow(result); });
}

void BattleResultsPresenter::Follow(const std::optional<BattleResultModel>& result) {
  if (!result) {
    if (_view) _view->Close();
    return;
  }
  // The view is held by a QPointer, which turns null when the dialog is destroyed; the next result
  // then makes a new one.
  if (!_view) Make();
  if (!_view) return;
  const BattleType battleType = _match.GetContext().BattleType;
  DrawPlayersInfos(battleType);
  _view->Show(static_cast<int>(battleType), result->Wave,
              QString::fromStdString(_texts.Get("battlemenu.wave.title")));
  // Hidden, it was made without its texts; the content of this battle type shows now.
  FillLocalizedTexts(*_view, _texts);
  DrawRewards(*result);
}

void BattleResultsPresenter::Make() {
  QQuickItem* item = _assets.Instantiate(Address, &_layer, /*withLocalizedText=*/true);
  _view = item ? FindView<BattleResultsView>(*item) : nullptr;
  if (!_view) {
    // An item without the expected view is of no use, and would otherwise stay in the layer. With
    // no view kept, the next result tries again.
    if (item) item->deleteLater();
    return;
  }
  _view->SetCloseCallback([this] { _close.CloseBattle(); });
  if (auto* button = qobject_cast<ButtonView*>(FindItem(*_view, "results.close"))) {
    // The lambda holds its own QPointer, so a click that arrives after the dialog is gone does
    // nothing.
    _clicks.Set(*button, [view = _view] {
      if (view) view->OnCloseClicked();
    });
  }
}

PlayerInfoViewModel BattleResultsPresenter::GetPlayerInfo(bool isEnemy) const {
  const BattleContext* board = _match.GetSide(isEnemy);
  // A side without a board gets the default line: no name, zeros, and not the winner.
  if (!board) return {};
  const PlayerInfo& info = board->PlayerInfo;
  return {.IsWinner = _match.GetContext().Winner == board->PlayerId,
          .Name = QString::fromStdString(info.Nickname.Value()),
          .WinPercentage = WinPercentage(info.WinRate),
          .Exp = info.Exp};
}

void BattleResultsPresenter::DrawPlayersInfos(BattleType battleType) {
  WalkItems(*_view, [&](QQuickItem& item) {
    auto* panel = qobject_cast<PlayerInfoResultView*>(&item);
    // Panels belonging to other battle types are passed over, so only those of the current one are
    // filled.
    if (!panel || panel->BattleType() != static_cast<int>(battleType)) return;
    const BattleContext* board = _match.GetSide(panel->IsEnemy());
    std::vector<TowerElementView*> cards;
    WalkItems(*panel, [&](QQuickItem& child) {
      // Cards are kept in the order the walk meets them, and that order decides which deck tower
      // each one shows.
      if (auto* card = qobject_cast<TowerElementView*>(&child)) cards.push_back(card);
    });
    const std::size_t deckSize = board ? board->SelectedTowerSet.Towers.size() : 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      // A missing board gives a deck size of 0, so the board is never read through a null pointer.
      // With six cards and a deck of five, the sixth card is hidden; towers beyond the last card
      // aren't shown.
      const TowerEntity* tower = i < deckSize ? board->SelectedTowerSet.Towers[i] : nullptr;
      cards[i]->setVisible(tower != nullptr);
      if (tower) _towers.Draw(*cards[i], *tower);
    }
    const PlayerInfoViewModel line = GetPlayerInfo(panel->IsEnemy());
    // Only a ClassicPvp battle names a winner and a loser; in other types the title stays empty.
    const QString title =
        battleType != BattleType::ClassicPvp
            ? QString()
            : QString::fromStdString(
                  _texts.Get(line.IsWinner ? "battlemenu.title.winner" : "battlemenu.title.loser"));
    panel->DrawInfo(line.IsWinner, line.Name, line.WinPercentage, line.Exp, title);
  });
}

void BattleResultsPresenter::DrawRewards(const BattleResultModel& result) {
  ShowReward(FindItem(*_view, BaseRow), result.BaseReward);
  ShowReward(FindItem(*_view, StreakRow), result.WinStreakReward);
  ShowReward(FindItem(*_view, AdditionalRow), result.AdditionalReward);
  // The total comes from the result itself and is not added up from the rows above.
  ShowReward(FindItem(*_view, TotalRow), result.OverallReward());
}

}  // namespace quarn
