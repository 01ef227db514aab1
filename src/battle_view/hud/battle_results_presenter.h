#pragma once

#include <optional>

#include "battle/lifecycle/close_battle_system.h"
#include "battle/results/battle_results_system.h"
#include "battle_view/hud/battle_results_views.h"
#include "core/localization/localization_manager.h"
#include "engine/assets/asset_loader.h"
#include "ui/tower_set/tower_set_element_presenter.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// A side's line of the results.
struct PlayerInfoViewModel {
  bool IsWinner = false;
  QString Name;
  int WinPercentage = 0;  // whole percent, 0 to 100
  int Exp = 0;
};

/// A win rate in whole percent, halves to the even neighbour. What isn't a share from 0 to 1
/// shows as the nearest end of that range, or 0.
int WinPercentage(float winRate);

/// Opens the results dialog when a battle's results are shown, draws both players' panels and the
/// reward rows, and closes the battle from its close button.
class BattleResultsPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/BattleView/hud/BattleResultsDialog";

  BattleResultsPresenter(const BattleResultsSystem& results, CloseBattleSystem& close,
                         const MatchContextProvider& match, const LocalizationManager& texts,
                         AssetLoader& assets, ButtonClickSystem& clicks,
                         const TowerFrameAsset& frames, QQuickItem& layer)
      : _results(results),
        _close(close),
        _match(match),
        _texts(texts),
        _assets(assets),
        _clicks(clicks),
        _towers(&frames.BattleResultsFrames),
        _layer(layer) {}

  void Start();

  BattleResultsView* View() const { return _view; }

  /// The line of a side, from the profile it brought into the battle.
  PlayerInfoViewModel GetPlayerInfo(bool isEnemy) const;

 private:
  void Follow(const std::optional<BattleResultModel>& result);
  void Make();
  void DrawPlayersInfos(BattleType battleType);
  void DrawRewards(const BattleResultModel& result);

  const BattleResultsSystem& _results;
  CloseBattleSystem& _close;
  const MatchContextProvider& _match;
  const LocalizationManager& _texts;
  AssetLoader& _assets;
  ButtonClickSystem& _clicks;
  TowerSetElementPresenter _towers;
  QQuickItem& _layer;
  QPointer<BattleResultsView> _view;
  Subscription _shown;
};

}  // namespace quarn
