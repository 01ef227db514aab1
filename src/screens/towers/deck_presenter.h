#pragma once

#include <functional>
#include <map>
#include <string>

#include <QPointer>

#include "battle/state/open_menu_system.h"
#include "screens/towers/deck_view.h"
#include "screens/towers/tower_description_popup_presenter.h"
#include "ui/menus/main_menu/main_menu_presenter.h"
#include "ui/tower_set/tower_set_element_presenter.h"

namespace quarn {

/// What the deck tab uses.
struct DeckPorts {
  OpenMenuSystem& Menus;
  AssetLoader& Assets;
  ButtonClickSystem& Clicks;
  const LocalizationManager& Texts;
  const GlobalSettingsEntity& Settings;
  const Repository<TowerEntity>& Towers;
  const PrivateOnlineContext& Account;
  const LocalContext& Local;
  SelectDeckTowerSystem& DeckTowers;
  const SelectTowerSetSystem& DeckTabs;
  const SyncStream& Syncs;
  const ReceiveCommandStream& Completed;  // the deck commands, which redraw their slots
  UpdateSystem& Updates;
  const TowerDescriptionService& Descriptions;
  TowerDescriptionPopupPresenter& Popup;
  const MainMenuPresenter& MainMenu;  // whose deck page the tab fills
};

/// The deck tab: the selected deck's slots and the deck tabs, the collection of owned and unowned
/// towers, and the pick that puts a tower into a slot. A slot turns over when its tower changes. It
/// fills the main menu's deck page the first time the tab opens and lives as long as that page.
/// Leaving the tab drops the pick, so that a later tap on a slot opens its tower rather than
/// overwriting it.
class DeckPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Screens/towers/DeckScreen";
  static constexpr std::string_view CardAddress = "Brindlemoor/Screens/towers/TowerCard";
  /// Cards made in one frame: a whole collection at once would hold a frame up far too long.
  static constexpr int CardsPerFrame = 6;

  explicit DeckPresenter(const DeckPorts& ports);
  ~DeckPresenter();

  void Start();

  DeckView* View() const { return _view; }

 private:
  void Leave(MenuType menu);
  void Make();
  /// The slots whose tile shows another tower than the deck holds.
  void DrawDeck();
  /// The slots that show `towerId` or now hold it: a moved, placed or upgraded card.
  void RedrawTower(std::string_view towerId);
  TowerElementView* Slot(int index) const;
  /// Each slot with a tile, beside the card of the tower the deck holds there.
  void ForEachSlot(
      const std::function<void(TowerElementView& slot, const TowerModel& card)>& visit) const;
  /// Redraws the cards there are and makes the missing ones, `CardsPerFrame` a frame, owned
  /// first: from this frame on when `now`, else from the next frame on.
  void DrawCollection(bool now);
  /// True once every card is there.
  bool FillCollection();
  void DrawClosedQualities();
  void ShowPick(const TowerEntity* tower);
  void ClickSlot(int index);

  DeckPorts _ports;
  TowerCardPresenter _opened;  // large frames, opening the card's description
  TowerCardPresenter _closed;  // medium frames, opening the tower's
  TowerSetElementPresenter _slots;
  QPointer<DeckView> _view;
  std::map<std::string, QPointer<TowerCardView>, std::less<>> _openedCards;
  std::map<std::string, QPointer<TowerCardView>, std::less<>> _closedCards;
  Subscription _opening;
  Subscription _tabs;
  Subscription _syncs;
  Subscription _completed;
  Subscription _picks;
  HandlerToken _filling = HandlerToken::None;
  bool _waitAFrame = false;  // the filling skips the frame that made the page
};

}  // namespace quarn
