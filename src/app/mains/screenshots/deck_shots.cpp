#include <fmt/core.h>

#include "app/mains/screenshots/album.h"
#include "commands/cards/card_levels.h"

namespace quarn {

/// The deck tab of a new player and of one who owns every tower, far up in level; the collection
/// scrolled down; and the tower description in its forms, for towers of a few kinds.
void PhotographDecks(Album& album, ManualScene& scene, const std::string& prefix) {
  Client& game = *scene.Game;
  PrivateOnlineContext& account = game.Data.Account;
  const TowerSettingsEntity& settings = game.Data.Settings.TowerSettings;
  DeckPresenters& decks = scene.Floor->Decks;
  const auto scrollCollection = [&](double share) {
    QQuickItem* deck = decks.Deck.View();
    QQuickItem* collection = deck ? FindItem(*deck, "collection") : nullptr;
    if (!collection) return;
    const double range = collection->property("contentHeight").toReal() - collection->height();
    collection->setProperty("contentY", std::max(0.0, range * share));
  };
  const auto describe = [&](const std::string& name, const std::function<void()>& show) {
    ShowAndTake(album, scene, prefix + "deck-describe-" + name, show);
  };
  const auto tower = [&](std::string_view id) -> const TowerEntity& {
    return *scene.GameData.Towers.Get(id);
  };

  game.State.Menus.Open(MenuType::Deck);
  album.Take(scene, prefix + "deck-new");
  scrollCollection(1);
  album.Take(scene, prefix + "deck-new-scrolled");
  scrollCollection(0);

  // A card with a level-up due, one at rest, a tower not owned, and the short form.
  TowerModel& first = account.Towers.front();
  first.Exp = GetExpForNextLevel(settings, first);
  describe("upgradable", [&] { decks.Popup.ShowDescription(first); });
  first.Exp = 0;
  describe("owned", [&] { decks.Popup.ShowDescription(account.Towers.back()); });
  describe("unowned", [&] { decks.Popup.ShowDescription(tower("tower.death")); });
  describe("short", [&] { decks.Popup.ShowShortDescription(tower("tower.chameleon")); });
  for (const TowerEntity& each : scene.GameData.Towers) {
    if (each.Type != TowerType::Buff) continue;
    describe("buff", [&] { decks.Popup.ShowDescription(each); });
    break;
  }

  // Every tower owned, most of them near the top, and a deck of the rarest.
  OwnEveryTowerFarUp(game);
  account.CritPower = 2.35f;
  account.Wallet["item.soft"].Amount = 987654;
  TowerBattleSet& deck = account.SelectedTowerSet();
  for (int i = 0; i < DeckSize && i < static_cast<int>(deck.Towers.size()); ++i)
    deck.Towers[i] = account.Towers[account.Towers.size() - 1 - i].Entity;
  game.Commands.Sync.Sync(SyncFlag::TowerCollection);
  album.Take(scene, prefix + "deck-advanced");
  scrollCollection(0.6);
  album.Take(scene, prefix + "deck-advanced-scrolled");
  describe("top", [&] { decks.Popup.ShowDescription(account.Towers.back()); });
}

}  // namespace quarn
