#include "screens/progress/battle_pass_presenter.h"

#include "engine/text/localized_texts.h"
#include "ui/text/amount_strings.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {

void BattlePassPresenter::Start() {
  _view.Reserve(_ports.Layer, [this](QQuickItem& place) {
    auto* view = MakeDialog<QuarnPopupBase>(_ports.Assets, Address, place);
    if (view) view->SubscribeCloseButtons(view->ButtonsNamed("close"));
    return view;
  });
  _syncs = _ports.Syncs.Subscribe([this](SyncFlag flag) {
    if (SharesBit(flag, SyncFlag::Player)) Draw();
  });
}

QuarnPopupBase* BattlePassPresenter::View() {
  if (_view.IfMade()) return _view.IfMade();
  if (_view.Get()) Draw();
  return _view.IfMade();
}

void BattlePassPresenter::OpenPopup() {
  QuarnPopupBase* view = View();
  if (!view || view->IsOpen()) return;
  view->ShowPopup();
  // Filled as it opens, so in the language of the moment: a closed dialog holds no texts.
  FillLocalizedTexts(*view, _ports.Texts);
  if (QQuickItem* title = FindItem(*view, "title"))  // hidden while empty, so filled here
    title->setProperty("gameText", QString::fromStdString(_ports.Texts.Get("battle_pass.title")));
  view->RefreshLayout();
}

std::vector<BattlePassContainerView*> BattlePassPresenter::Rows() const {
  std::vector<BattlePassContainerView*> rows;
  if (QuarnPopupBase* view = _view.IfMade())
    WalkItems(*view, [&](QQuickItem& item) {
      if (auto* row = qobject_cast<BattlePassContainerView*>(&item)) rows.push_back(row);
    });
  return rows;
}

void BattlePassPresenter::Draw() {
  if (!_view.IfMade()) return;  // drawn when made
  const std::vector<BattlePassRewardEntity>& steps =
      _ports.GameData.Settings.BattlePassSettings.BattlePassRewards;
  const int n = static_cast<int>(steps.size());
  const std::vector<BattlePassContainerView*> rows = Rows();
  for (int k = 0; k <= n; ++k) {
    float progress = 0;
    if (k < n && steps[k].Exp > 0)
      progress = _ports.Service.GetRewardProgress(k);
    else if (k < n)  // a step of no span is full once the steps before it are
      progress = _ports.Service.CheckAchieved(steps[k]) ? 1.0f : 0.0f;
    const int needed = k >= 1 ? _ports.Service.GetNeededExp(k - 1) : 0;
    const std::string id = k < n ? steps[k].Id : std::string(LastId);
    for (BattlePassContainerView* row : rows) {
      BattlePassRewardView* cell = row->Get(id);
      if (!cell) {
        QQuickItem* item = _ports.Assets.Instantiate(row->CellTemplate(), row->Container(), false);
        cell = item ? FindView<BattlePassRewardView>(*item) : nullptr;
        if (!cell) {
          if (item) item->deleteLater();
          continue;
        }
        cell->BattlePassRewardId = id;
        row->Register(*cell);
        if (k >= 1) {
          const BattlePassRewardEntity& step = steps[k - 1];
          const bool premium = row->IsPremium();
          const std::string& icon = _ports.Service.GetLoot(step, premium).IconAddress;
          if (!_ports.Assets.LoadSprite(icon).isEmpty()) cell->SetIcon(icon);
          const LootEntity& loot = _ports.Service.GetLoot(step, premium);
          // A reward of one thing says how many; a bundle shows its picture alone.
          if (loot.Items.size() + loot.Towers.size() == 1) cell->SetAmount(SingleAmount(loot));
          cell->SetNeededExp(needed);
          if (ButtonView* button = cell->RewardButton())
            _ports.Clicks.Set(*button, [this, stepId = step.Id, premium] {
              // By id: the settings' list is read anew at each tap.
              if (const BattlePassRewardEntity* tapped =
                      _ports.GameData.GetBattlePassReward(stepId))
                _ports.Claims.OnClickBattlePass(*tapped, premium);
            });
        }
      }
      if (k < n) cell->SetBarValue(progress);
      // The player stands on the first bar not yet walked to its end.
      const bool standsHere =
          k < n && progress < 1 && (k == 0 || _ports.Service.CheckAchieved(steps[k - 1]));
      cell->SetStanding(standsHere ? QString::number(_ports.Profile.MaxReachedExp) : QString());
      if (k >= 1) {
        cell->SetRewardActive(_ports.Service.CheckAchieved(steps[k - 1]));
        // The save's claims shown: else a taken reward looks as one still to take.
        cell->SetTaken(_ports.Service.CheckReached(steps[k - 1], row->IsPremium()));
      }
    }
  }
}

}  // namespace quarn
