/*
 * Draws the quests' dialog and the counters on the buttons that open it. Syncs, language changes
 * and openings all go through RequestDraw, which keeps one Draw from running inside another. Draw
 * hides the known rows, sorts a copy of the account's quests by difficulty, then fills and shows a
 * row for each, making it on first need and keeping it in `_rows` by quest id. Until the dialog is
 * made, drawing does nothing; View fills in the title, the time left and the rows when it makes
 * it.
 */
#include "screens/progress/quests_presenter.h"

#include <algorithm>

#include "core/log/log.h"
#include "core/text/durations.h"
#include "screens/shop/main_shop_presenter.h"
#include "ui/text/amount_strings.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {
namespace {

// Replaces each occurrence of `what`, which must not be empty. The search goes on after the
// inserted text, so a replacement that itself contains `what` isn't replaced again.
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

QuestButtonType ButtonFor(const QuestModel& quest, bool rerolledToday) {
  switch (quest.Status) {
    case QuestStatus::Done:
      return QuestButtonType::None;
    case QuestStatus::Completed:
      return QuestButtonType::Take;
    case QuestStatus::InProgress:
      // Reroll is offered only while neither this quest nor the account is marked as rerolled; one
      // reroll thus takes the button from the other quests in progress too.
      return quest.Rerolled || rerolledToday ? QuestButtonType::None : QuestButtonType::Reroll;
    default:
      // A value outside the enum marks an unknown status; DrawRow sees it as negative and leaves
      // the row's button as it was.
      return static_cast<QuestButtonType>(-1);
  }
}

}  // namespace

void QuestsPresenter::Start() {
  _view.Reserve(_ports.Layer, [this](QQuickItem& place) {
    auto* view = MakeDialog<QuarnPopupBase>(_ports.Assets, Address, place);
    if (view) view->SubscribeCloseButtons(view->ButtonsNamed("close"));
    return view;
  });
  _syncs = _ports.Syncs.Subscribe([this](SyncFlag flag) {
    if (SharesBit(flag, SyncFlag::Quests)) RequestDraw();
    // The title follows the language; the rows are drawn anew with it.
    if (SharesBit(flag, SyncFlag::Language)) {
      SetTitle();
      RequestDraw();
    }
  });
  _ports.Quests.SetTickCallback([this](int seconds) {
    // The units' letters in the player's language: "23ч 59м", not "23h 59m".
    const std::string d = _ports.Texts.Get("common.duration.d");
    const std::string h = _ports.Texts.Get("common.duration.h");
    const std::string m = _ports.Texts.Get("common.duration.m");
    const std::string s = _ports.Texts.Get("common.duration.s");
    _timeLeft = QString::fromStdString(GetTimeLeft(seconds, true, {d, h, m, s}));
    // The text is kept in `_timeLeft` even with no dialog, so that View can show it at once
    // without waiting for the next tick.
    if (QuarnPopupBase* view = _view.IfMade()) view->setProperty("timeLeft", _timeLeft);
  });
  _ports.Quests.SetCompletedQuestsChangedCallback([this] { DrawCounters(); });
}

QuarnPopupBase* QuestsPresenter::View() {
  // A dialog already made is returned as it is; the filling below happens only on the call that
  // makes it.
  if (_view.IfMade()) return _view.IfMade();
  if (!_view.Get()) return nullptr;
  SetTitle();
  if (!_timeLeft.isEmpty()) _view.IfMade()->setProperty("timeLeft", _timeLeft);
  RequestDraw();
  return _view.IfMade();
}

void QuestsPresenter::SetTitle() {
  if (QuarnPopupBase* view = _view.IfMade())
    view->setProperty("title", QString::fromStdString(_ports.Texts.Get("quests.title")));
}

QQuickItem* QuestsPresenter::Container() const {
  QuarnPopupBase* view = _view.IfMade();
  return view ? FindItem(*view, "rows") : nullptr;
}

void QuestsPresenter::OpenPopup() {
  QuarnPopupBase* view = View();
  // Drawn on each opening, also when View has just made the dialog; without a dialog this does
  // nothing.
  RequestDraw();
  if (!view || view->IsOpen()) return;
  view->ShowPopup();
  view->RefreshLayout();
}

void QuestsPresenter::AddOpenButton(OpenQuestsButton& button) {
  _buttons.emplace_back(&button);
  if (ButtonView* open = button.Button()) _ports.Clicks.Set(*open, [this] { OpenPopup(); });
  // Set at once, since the callback for completed quests runs only on a change and a button added
  // later would show 0 until then.
  button.SetCounter(_ports.Quests.CompletedQuestsCount());
}

void QuestsPresenter::DrawCounters() {
  const int count = _ports.Quests.CompletedQuestsCount();
  for (const QPointer<OpenQuestsButton>& button : _buttons)
    if (button) button->SetCounter(count);
}

QuestItemView* QuestsPresenter::Row(const std::string& questId) const {
  const auto found = _rows.find(questId);
  // Null both for an id never drawn and for a row since destroyed; in either case Draw makes a new
  // row, which takes over the entry.
  return found == _rows.end() ? nullptr : found->second.data();
}

void QuestsPresenter::RequestDraw() {
  // A request that comes in while rows are being drawn is only noted. However many come, they make
  // one more pass after the current one, which then reads the newest quests.
  if (_isDrawing) {
    _needRedraw = true;
    return;
  }
  Draw();
  if (!_needRedraw) return;
  // Cleared before the next pass, so that only requests made during that pass call for another.
  _needRedraw = false;
  RequestDraw();
}

void QuestsPresenter::Draw() {
  QuarnPopupBase* view = _view.IfMade();
  if (!view) return;  // drawn when made
  _isDrawing = true;
  ++_draws;
  // Hiding every row first leaves those of quests no longer listed hidden, yet kept for when the
  // same id returns.
  for (const auto& [id, row] : _rows)
    if (row) row->SetIsActive(false);
  // A copy, so sorting doesn't disturb the account's own order. Difficulties 2, 1, 2 become 1, 2,
  // 2, with the two 2s in their former order.
  std::vector<QuestModel> quests = _ports.Account.Quests;
  // Only the difficulty is compared; quests of one difficulty keep their order in the list.
  std::ranges::stable_sort(quests, {}, [](const QuestModel& quest) {
    return quest.Entity ? quest.Entity->Difficulty : 0;
  });
  for (std::size_t i = 0; i < quests.size(); ++i) {
    // A quest without an entity sorts as difficulty 0 and gets no row, though it still uses up an
    // index.
    if (!quests[i].Entity) continue;
    const std::string& id = quests[i].Entity->Id;
    QuestItemView* row = Row(id);
    if (!row) row = MakeRow(id);
    if (!row) continue;
    DrawRow(quests[i], *row, static_cast<int>(i));
    // SetIsActive also moves the row to the end of its list, so showing the rows in sorted order
    // is what leaves them in that order, after the hidden ones.
    row->SetIsActive(true);
  }
  view->RefreshLayout();
  // Must be reached on each path that set the flag, else later requests would only be noted and
  // never drawn.
  _isDrawing = false;
}

QuestItemView* QuestsPresenter::MakeRow(const std::string& questId) {
  const std::string address =
      ScreenTemplate(_ports.GameData.Settings.QuestsUiSettings.QuestItemAddress, "progress");
  QQuickItem* item = _ports.Assets.Instantiate(address, Container(), false);
  QuestItemView* row = item ? FindView<QuestItemView>(*item) : nullptr;
  if (!row) {
    Log::Error("[Quests] No quest row at '{}'", address);
    // An item without a quest row inside is discarded and nothing is stored, so the next draw
    // tries again.
    if (item) item->deleteLater();
    return nullptr;
  }
  _rows[questId] = row;
  if (auto* coins = FindView<CoinSourceView>(*item)) _ports.CoinSources.Register(*coins);
  // Bound once: a row always shows the same quest id.
  if (ButtonView* take = row->TakeButton())
    _ports.Clicks.Set(*take, [this, questId] { _ports.Quests.TakeQuestReward(questId); });
  if (ButtonView* reroll = row->RerollButton())
    _ports.Clicks.Set(*reroll, [this, questId] { _ports.Quests.RerollQuestReward(questId); });
  return row;
}

void QuestsPresenter::DrawRow(const QuestModel& quest, QuestItemView& row, int index) {
  const QuestButtonType button = ButtonFor(quest, _ports.Account.IsQuestRerolled);
  if (static_cast<int>(button) >= 0) row.SetButton(button);
  row.SetTaken(quest.Status == QuestStatus::Done,
               QString::fromStdString(_ports.Texts.Get("quests.taken")));

  const std::vector<ItemLootEntity>& items = quest.Entity->Reward.Items;
  const std::vector<ResourceSlotView*> rewardSlots = row.ResourceSlotViews();
  // A reward with more items than the row has slots is logged and the slots stay untouched.
  // Otherwise spare slots are hidden: 2 items in 3 slots hide the third.
  if (items.size() > rewardSlots.size()) {
    Log::Error("Wrong quest rewards count for quest:{} length:{}, required length:{}",
               quest.Entity->Id, items.size(), rewardSlots.size());
  } else {
    for (std::size_t i = 0; i < rewardSlots.size(); ++i) {
      if (i >= items.size()) {
        rewardSlots[i]->SetActive(false);
        continue;
      }
      const ItemEntity* item = _ports.GameData.Items.Get(items[i].ItemId);
      // An item id missing from the game data gives an empty icon address, while the amount is
      // still shown.
      _ports.Icons.Draw(rewardSlots[i], item ? std::string_view(item->IconAddress) : "");
      rewardSlots[i]->SetAmount(
          QString::fromStdString(AmountText(items[i].MinAmount, items[i].MaxAmount)));
      rewardSlots[i]->SetActive(true);
    }
  }

  std::string description =
      _ports.Texts.Get("quests.description." + std::string(EnumName(quest.Entity->Type)));
  // Only these two types name a tower: the quest's target id plus ".name" is the text key whose
  // value replaces "%tower%".
  if (quest.Entity->Type == QuestType::PlayWithTower ||
      quest.Entity->Type == QuestType::WinWithTower)
    description =
        ReplaceAll(description, "%tower%", _ports.Texts.Get(quest.AdditionalTarget + ".name"));
  row.SetDescription(description, _ports.Texts.Get("quests.button.take"),
                     _ports.Texts.Get("quests.button.reroll"));
  row.SetProgress(quest.CurrentAmount, quest.Entity->TargetAmount);
  row.SetSiblingIndex(index);
}

}  // namespace quarn
