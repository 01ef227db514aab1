#include <fmt/core.h>

#include "app/mains/screenshots/album.h"

namespace quarn {
namespace {

/// A player who has played a long while: rich, far along the battle pass, with quests done and to
/// take, and out of co-op tickets with the next on its way.
void AdvancePlayer(ManualScene& scene) {
  Client& game = *scene.Game;
  PrivateOnlineContext& account = game.Data.Account;
  account.Wallet.at("item.soft").Amount = 48'250;
  account.Wallet.at("item.hard").Amount = 1'320;
  account.Wallet.at(game.Data.Settings.CoopSettings.CoopCurrencyId).Amount = 0;
  account.CoopTicketsResetTime = game.Data.Time.GetTime() + std::int64_t{47} * 60 * 1000;
  game.Data.Profile.MaxReachedExp = game.Meta.BattlePass.GetNeededExp(6) + 40;
  // The first steps taken on the free track, the first on the premium one.
  const auto& steps = game.Data.Settings.BattlePassSettings.BattlePassRewards;
  for (std::size_t i = 0; i < steps.size() && i < 3; ++i)
    account.FreeBattlePassRewards.push_back(&steps[i]);
  if (!steps.empty()) account.PremiumBattlePassRewards.push_back(&steps[0]);
  for (std::size_t i = 0; i < account.Quests.size(); ++i) {
    QuestModel& quest = account.Quests[i];
    if (!quest.Entity) continue;
    quest.Status = i == 0   ? QuestStatus::Completed
                   : i == 1 ? QuestStatus::Done
                            : QuestStatus::InProgress;
    quest.CurrentAmount = i < 2 ? quest.Entity->TargetAmount : quest.Entity->TargetAmount / 2;
  }
  for (ShopSectionModel& section : account.MainShopSections)
    if (!section.ShopItems.empty()) section.ShopItems.front().BuyAmount = 1;
  game.Commands.Sync.Sync(SyncFlag::Player | SyncFlag::Wallet | SyncFlag::Quests |
                          SyncFlag::MainShop);
  game.Meta.QuestClock.SetCompletedQuestsCount(1);
  scene.Play(3000);  // the header's counters have counted up to the new purse
}

}  // namespace

/// The shop, the quests, the battle pass, the co-op tickets and the stand-ins of the store and the
/// adverts, for a new player and for one far along.
void PhotographShop(Album& album, const Language& language, const Shape& shape) {
  for (const bool advanced : {false, true}) {
    const std::string prefix =
        fmt::format("{}-{}-{}-", language.Name, shape.Name, advanced ? "far" : "new");
    ManualScene scene(PastTheTutorials(language, shape));
    if (!scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000))
      return;
    scene.Play(1000);  // the first advert loads
    // Drawn once, as a player's window is before any income: the header is laid out, and the
    // money flies to where its counters stand.
    (void)scene.Grab();
    if (advanced) AdvancePlayer(scene);
    ShopPresenters& shop = scene.Floor->Shop;
    scene.Game->State.Menus.Open(MenuType::Main);
    album.Take(scene, prefix + "battle-tab");
    shop.Quests.OpenPopup();
    album.Take(scene, prefix + "quests");
    if (advanced) {
      // The first quest's reward taken: its spoils on their way to the header, then the row.
      const QuestModel& first = scene.Game->Data.Account.Quests.front();
      if (QuestItemView* row = first.Entity ? shop.Quests.Row(first.Entity->Id) : nullptr) {
        Press(scene, row->TakeButton());
        album.Take(scene, prefix + "quests-taking", 250);
        album.Take(scene, prefix + "quests-taken", 2500);
      }
    }
    shop.Quests.View()->HidePopup(true);
    shop.BattlePass.OpenPopup();
    album.Take(scene, prefix + "battle-pass");
    shop.BattlePass.View()->HidePopup(true);
    if (advanced) {
      shop.Tickets.OfferAdvert();
      album.Take(scene, prefix + "tickets-advert");
      scene.Floor->Loot.Preview.Hide();
      // Out of tickets, the watch's button offers them for money.
      if (QQuickItem* page = scene.Floor->Dialogs.BattlePage.View()) {
        Press(scene, FindItem(*page, "start.coop"));
        album.Take(scene, prefix + "tickets-offer");
        scene.Floor->Loot.Preview.Hide();
      }
    }
    scene.Game->State.Menus.Open(MenuType::Shop);
    album.Take(scene, prefix + "shop");
    if (QQuickItem* list = shop.Screen.View() ? FindItem(*shop.Screen.View(), "list") : nullptr) {
      list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
      album.Take(scene, prefix + "shop-end");
    }
    if (advanced) continue;
    // The stand-ins, as a purchase in the store and an advert bring them up.
    scene.Game->Meta.Store.StartPurchase("purchase.hard.200");
    album.Take(scene, prefix + "standin-store");
    scene.Game->Meta.Store.Cancel();
    scene.Floor->Dialogs.Popups.Hide();
    scene.Game->Meta.Ads.Show("Shop", {});
    album.Take(scene, prefix + "standin-advert");
  }
}

}  // namespace quarn
