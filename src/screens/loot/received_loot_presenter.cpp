#include "screens/loot/received_loot_presenter.h"

#include <algorithm>

#include <QVariantMap>

#include "commands/cards/card_levels.h"
#include "commands/economy/wallet_records.h"
#include "core/util/numbers.h"
#include "engine/text/localized_texts.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {
namespace {

/// The card's experience before and after `amount` copies, the later grants of the same sync
/// already taken back; takes these copies back too.
std::pair<int, int> TakeBack(std::map<std::string, int>& expAfter, const TowerModel& card,
                             int amount) {
  int& exp = expAfter.try_emplace(card.Entity->Id, card.Exp).first->second;
  const int finish = exp;
  exp = SaturatingSub(exp, amount);
  return {exp, finish};
}

}  // namespace

ReceivedLootPopupPresenter::~ReceivedLootPopupPresenter() {
  if (_frame != HandlerToken::None) _ports.Updates.RemoveFixed(_frame);
}

void ReceivedLootPopupPresenter::Start() {
  _view.Reserve(_ports.Layer, [this](QQuickItem& place) {
    QQuickItem* item = _ports.Assets.Instantiate(Address, &place, true);
    auto* view = item ? FindView<ReceivedLootPopupView>(*item) : nullptr;
    if (!view) {
      if (item) item->deleteLater();
      Log::Error("No received-loot popup at '{}'", Address);
      return view;
    }
    view->setVisible(false);
    // Its stages are hidden as it is made; their buttons' texts are filled now, all of them.
    FillEveryLocalizedText(*view, _ports.Texts);
    const auto bind = [this, view](const char* name, std::function<void()> action) {
      if (auto* button = qobject_cast<ButtonView*>(FindItem(*view, name)))
        _ports.Clicks.Set(*button, std::move(action));
    };
    bind("loot.ok", [this] { _popup.Ok(); });
    bind("loot.showAll", [this] { _popup.ShowAll(); });
    bind("loot.close", [this] { _popup.CloseButton(); });
    bind("loot.take", [this] { _popup.CloseButton(); });
    bind("loot.openChest", [this] { _popup.OpenChest(); });
    QObject::connect(view, &ReceivedLootPopupView::tapped, view, [this] { _popup.Tap(); });
    _popup.SetView(view);
    return view;
  });
  _popup.SetOnAnimationEndCallback([this] { ShowNextLoot(); });
  _popup.SetOnPreviewCallback([this] { _ports.Sound.Play("ShowLootPreview"); },
                              [this] { _ports.Sound.Play("ShowChestPreview"); });
  // The popup's sequences run on the game's fixed steps.
  _frame = _ports.Updates.AddFixed([this] { _popup.Tick(FixedStepMs); });
  _syncs = _ports.Syncs.Subscribe([this](SyncFlag flag) {
    if (SharesBit(flag, SyncFlag::Player | SyncFlag::Wallet | SyncFlag::TowerCollection))
      HandleSync();
  });
}

ReceivedLootViewModel ReceivedLootPopupPresenter::MakeViewModel(const LootModel& loot,
                                                                ExpAfter& expAfter) const {
  ReceivedLootViewModel model{.LootAnimationType = loot.LootAnimationType,
                              .Icon = std::string(loot.IconAddress)};
  const TowerSettingsEntity& settings = _ports.GameData.Settings.TowerSettings;
  const auto& frames = _ports.GameData.Settings.AssetSettings.TowerFrames.LargeFrames;
  for (const TowerLootModel& entry : loot.Towers) {
    if (!entry.Tower) continue;
    ReceivedLootTowerViewModel tower{.TowerId = entry.Tower->Id,
                                     .Icon = entry.Tower->IconAddress,
                                     .Name = _ports.Texts.Get(entry.Tower->Id + ".name"),
                                     .Amount = entry.Amount};
    if (const auto frame = frames.find(entry.Tower->Quality); frame != frames.end())
      tower.Frame = frame->second;
    if (const TowerModel* card = _ports.Account.FindCard(entry.Tower->Id)) {
      const auto [start, finish] = TakeBack(expAfter, *card, entry.Amount);
      tower.ExpStartValue = std::max(0, start);
      tower.ExpFinishValue = std::max(0, finish);
      tower.ExpMaxValue = GetExpForNextLevel(settings, *card);
    }
    model.ReceivedLootTowerViewModels.push_back(std::move(tower));
  }
  return model;
}

void ReceivedLootPopupPresenter::HandleSync() {
  const std::vector<LootModel>& received = _ports.Account.CallbackContext.ReceivedLoots;
  if (received.empty()) return;
  // The grants have added every card already: each loot's bars run from the cards as they were
  // before it, so the loots after it are taken back first, the last one first.
  ExpAfter expAfter;
  std::vector<ReceivedLootViewModel> made;
  for (auto loot = received.rbegin(); loot != received.rend(); ++loot) {
    if (loot->LootAnimationType != LootAnimationType::None) {
      made.push_back(MakeViewModel(*loot, expAfter));
      continue;
    }
    for (const TowerLootModel& entry : loot->Towers)
      if (const TowerModel* card = entry.Tower ? _ports.Account.FindCard(entry.Tower->Id) : nullptr)
        (void)TakeBack(expAfter, *card, entry.Amount);
  }
  std::ranges::reverse(made);
  // Cleared whenever anything waits, loots that are never shown too: left, they would pile up in
  // the save. The clear's own sync changes nothing here.
  _ports.Invoker.Invoke(ClearReceivedLootCommandData{});
  for (ReceivedLootViewModel& model : made) _lootQueue.push_back(std::move(model));
  if (!made.empty()) ShowNextLoot();
}

void ReceivedLootPopupPresenter::ShowNextLoot() {
  if (_popup.GetStage() != ReceivedLootAnimationStage::Idle || _lootQueue.empty()) return;
  ReceivedLootViewModel loot = std::move(_lootQueue.front());
  _lootQueue.pop_front();
  View();  // made for its first loot
  if (loot.LootAnimationType == LootAnimationType::Full) DrawFinalGrid(loot);
  _popup.Show(std::move(loot));
}

void ReceivedLootPopupPresenter::DrawFinalGrid(const ReceivedLootViewModel& loot) {
  ReceivedLootPopupView* view = _view.IfMade();
  if (!view) return;
  QVariantList cells;
  for (const ReceivedLootTowerViewModel& tower : loot.ReceivedLootTowerViewModels)
    cells.push_back(QVariantMap{{"id", QString::fromStdString(tower.TowerId)},
                                {"icon", QString::fromStdString(tower.Icon)},
                                {"frame", QString::fromStdString(tower.Frame)},
                                {"name", QString::fromStdString(tower.Name)},
                                {"amount", QStringLiteral("x%1").arg(tower.Amount)}});
  view->SetGrid(std::move(cells));
}

}  // namespace quarn
