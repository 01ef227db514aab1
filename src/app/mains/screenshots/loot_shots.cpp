#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/mains/screenshots/album.h"
#include "commands/cards/card_levels.h"
#include "commands/economy/wallet_records.h"

namespace quarn {
namespace {

/// A player far along: every tower owned, a third of the cards at the top, a third with a level-up
/// due, and the rest with a few copies.
void AdvanceCollection(Client& game) {
  PrivateOnlineContext& account = game.Data.Account;
  const TowerSettingsEntity& settings = game.Data.Settings.TowerSettings;
  for (const TowerEntity& tower : game.Data.GameData.Towers)
    if (!account.FindCard(tower.Id)) account.Towers.push_back(CreateTowerCard(settings, tower));
  SortCards(account.Towers);
  for (std::size_t i = 0; i < account.Towers.size(); ++i) {
    TowerModel& card = account.Towers[i];
    const auto levels = settings.ExpMap.find(card.Entity->Quality);
    if (levels == settings.ExpMap.end() || levels->second.empty()) continue;
    const int top = levels->second.rbegin()->first + 1;
    card.Level = i % 3 == 0 ? top : std::max(card.Level, top - 3);
    card.Exp = i % 3 == 1 ? GetExpForNextLevel(settings, card) : 1;
  }
  account.Wallet.at("item.soft").Amount = 48'250;
  account.Wallet.at("item.hard").Amount = 1'320;
  game.Commands.Sync.Sync(SyncFlag::TowerCollection | SyncFlag::Wallet);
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
    if (far) AdvanceCollection(*scene.Game);
    PhotographChests(album, scene,
                     fmt::format("{}loot-{}", Prefix(language, shape), far ? "far-" : ""),
                     far ? std::vector<const char*>{"loot.chest.barrow"}
                         : std::vector<const char*>{"loot.chest.wicker", "loot.chest.barrow"});
  }
}

}  // namespace quarn
