#pragma once

#include <string_view>

#include <QPointer>

#include "battle/state/open_menu_system.h"
#include "battle_view/screen/battle_screen_view.h"
#include "data/match/match_context.h"
#include "engine/assets/asset_loader.h"

namespace quarn {

/// Shows the battle screen while the battle menu is open, and removes it when another opens.
/// Whatever draws on the boards follows `Changed()`: it is told when the screen comes and goes.
class BattleScreenPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/BattleView/screen/BattleScreen";

  BattleScreenPresenter(const OpenMenuSystem& menus, const MatchContextProvider& match,
                        AssetLoader& assets, QQuickItem& layer)
      : _menus(menus), _match(match), _assets(assets), _layer(layer) {}

  void Start();

  /// Null while no battle is shown.
  BattleScreenView* View() const { return _view; }
  /// The screen's actor layer; null while no battle is shown.
  QQuickItem* ActorLayer() const { return _view ? _view->ActorLayer() : nullptr; }

  /// After the screen has been made, or let go.
  const StreamBase<BattleScreenView*>& Changed() const { return _changed; }

 private:
  void Follow(MenuType menu);

  const OpenMenuSystem& _menus;
  const MatchContextProvider& _match;
  AssetLoader& _assets;
  QQuickItem& _layer;
  QPointer<BattleScreenView> _view;
  StreamBase<BattleScreenView*> _changed;
  Subscription _opening;
};

}  // namespace quarn
