#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/mains/screenshots/album.h"
#include "commands/economy/wallet_records.h"

namespace quarn {
namespace {

/// The watch chest's button on the battle tab, and its dialog with runes enough for three chests,
/// then too few for one, and what buying then says.
void PhotographCardsChest(Album& album, ManualScene& scene, const std::string& prefix) {
  ChestPresenters& chest = scene.Floor->Chest;
  scene.Game->State.Menus.Open(MenuType::Main);
  GiveInGameItemCommandData runes;
  runes.ItemId = "item.card";
  runes.Amount = 130;
  scene.Game->Net.Invoker.Invoke(runes);
  album.Take(scene, prefix + "chest-button", 1500);
  QQuickItem* button = chest.Progress.View();
  Press(scene, button);
  CardsChestPopup* popup = chest.Popup.View();
  if (!popup) return;
  Press(scene, FindItem(*popup, "chest.addAll"));
  album.Take(scene, prefix + "chest-dialog");
  popup->HidePopup(true);
  scene.Play(400);

  scene.Game->Data.Account.Wallet.at("item.card").Amount = 20;  // spent elsewhere
  Press(scene, button);
  album.Take(scene, prefix + "chest-dialog-short");
  Press(scene, chest.Popup.View()->BuyButton());
  album.Take(scene, prefix + "chest-short-info");
  CloseDialogs(scene, scene.Window.DialogLayer().childItems());
}

/// Each chest's preview, then the chest received, through its stages.
void PhotographChests(Album& album, ManualScene& scene, const std::string& start,
                      const std::vector<const char*>& chests) {
  LootPresenters& loot = scene.Floor->Loot;
  ReceivedLootPopup& popup = loot.Received.Popup();
  using Stage = ReceivedLootAnimationStage;
  for (const char* chest : chests) {
    const std::string prefix = fmt::format("{}{}-", start, chest + 11);
    loot.Preview.Show(chest, scene.Floor->Texts.Get("loot.preview.title"));
    album.Take(scene, prefix + "preview");
    loot.Preview.Hide();
    scene.Play(400);

    scene.Game->Net.Invoker.Invoke(GiveLootCommandData{.LootId = chest});
    if (!scene.PlayUntil([&] { return popup.GetStage() == Stage::ChestPreview; }, 2000)) continue;
    album.Take(scene, prefix + "closed", 0);
    popup.OpenChest();
    scene.Play(560);
    album.Take(scene, prefix + "shaking", 0);
    if (!scene.PlayUntil([&] { return popup.GetStage() == Stage::Block; }, 2000)) continue;
    scene.Play(200);
    album.Take(scene, prefix + "opening", 0);
    if (!scene.PlayUntil([&] { return popup.GetStage() == Stage::Waiting; }, 3000)) continue;
    scene.Play(1300);
    album.Take(scene, prefix + "card", 0);
    popup.Ok();  // the next card
    if (!scene.PlayUntil([&] { return popup.GetStage() == Stage::Waiting; }, 3000)) continue;
    scene.Play(1300);
    album.Take(scene, prefix + "card-2", 0);
    popup.ShowAll();
    scene.Play(100);
    album.Take(scene, prefix + "grid", 0);
    popup.CloseButton();
    scene.Play(400);
  }
}

}  // namespace

/// The loot preview and a received chest through its stages, for a small chest and a big one, and
/// the big one for a player far along.
void PhotographLoot(Album& album, const Language& language, const Shape& shape) {
  for (const bool far : {false, true}) {
    ManualScene scene(PastTheTutorials(language, shape));
    if (!scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000))
      return;
    scene.Play(300);
    if (!far) PhotographCardsChest(album, scene, Prefix(language, shape) + "loot-");
    if (far) {
      OwnEveryTowerFarUp(*scene.Game);
      scene.Game->Data.Account.Wallet.at("item.soft").Amount = 48'250;
      scene.Game->Data.Account.Wallet.at("item.hard").Amount = 1'320;
      scene.Game->Commands.Sync.Sync(SyncFlag::Wallet);
      scene.Play(3000);  // the header's counters have counted up
    }
    PhotographChests(album, scene,
                     fmt::format("{}loot-{}", Prefix(language, shape), far ? "far-" : ""),
                     far ? std::vector<const char*>{"loot.chest.barrow"}
                         : std::vector<const char*>{"loot.chest.wicker", "loot.chest.barrow"});
  }
}

}  // namespace quarn
