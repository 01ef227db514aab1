#pragma once

#include <map>
#include <string>
#include <vector>

#include <QPointer>

#include "commands/road/dispatch.h"
#include "engine/assets/asset_loader.h"
#include "meta/quests/quest_system.h"
#include "screens/progress/progress_views.h"
#include "ui/common/icon_presenter.h"
#include "ui/dialogs/lazy_dialog.h"
#include "ui/dialogs/quarn_popup_base.h"
#include "ui/wallet/coin_sources.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// The quests' dialog: one row per quest id, kept for the life of the game and hidden while its
/// quest is not listed; the rows in order of difficulty; the time until new quests; and the badge
/// of the buttons that open it.
class QuestsPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Screens/progress/QuestsPopup";

  struct Ports {
    const PrivateOnlineContext& Account;
    const GameDataProvider& GameData;
    AssetLoader& Assets;
    const IconPresenter& Icons;
    const LocalizationManager& Texts;
    QuestSystem& Quests;
    ButtonClickSystem& Clicks;
    CoinSourceService& CoinSources;  // a reward's coins fly from the row that took it
    const SyncStream& Syncs;
    QQuickItem& Layer;  // where dialogs go
  };

  explicit QuestsPresenter(const Ports& ports) : _ports(ports) {}
  /// The dialog goes with its presenter: its buttons call it.
  ~QuestsPresenter() { delete _view.IfMade(); }

  /// Follows the quests; the dialog is made when first opened or asked for.
  void Start();

  /// Draws the list, then opens the dialog.
  void OpenPopup();
  /// Makes `button` open the dialog and count the rewards that wait.
  void AddOpenButton(OpenQuestsButton& button);

  /// The dialog, made and drawn now if it hasn't been.
  QuarnPopupBase* View();
  /// Where the rows are, or null without the dialog.
  QQuickItem* Container() const;
  /// The row of a quest id, or null.
  QuestItemView* Row(const std::string& questId) const;
  int Draws() const { return _draws; }

 private:
  void RequestDraw();
  void Draw();
  QuestItemView* MakeRow(const std::string& questId);
  void DrawRow(const QuestModel& quest, QuestItemView& row, int index);
  void DrawCounters();

  Ports _ports;
  void SetTitle();

  LazyDialog<QuarnPopupBase> _view;
  QString _timeLeft;                                     // until new quests, as last told
  std::map<std::string, QPointer<QuestItemView>> _rows;  // by quest id
  std::vector<QPointer<OpenQuestsButton>> _buttons;
  bool _isDrawing = false;
  bool _needRedraw = false;
  int _draws = 0;
  Subscription _syncs;
};

}  // namespace quarn
