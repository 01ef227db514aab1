/*
 * Carries out the changes to a player's decks and cards: choosing the active deck, placing a card
 * in it and levelling a card up. Validate refuses a record that names a missing deck, slot or
 * card, and Execute then relies on that, using what it looks up without testing it again. The
 * commands hold DeckRules as references, so the objects behind them must outlive the provider they
 * are added to.
 */
#include "meta/decks/deck_commands.h"

#include <fmt/format.h>

#include "commands/cards/card_levels.h"
#include "commands/profile/progress_records.h"

namespace quarn {
namespace {

struct SelectTowerBattleSetCommand : DeckRules {
  using Data = SelectTowerBattleSetCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::TowerCollection;

  Refusal Validate(const Data& data) const {
    // With three sets, indexes 0 to 2 pass; -1 and 3 are refused.
    if (data.Index < 0 || data.Index >= Count(Account.TowerSets))
      return fmt::format("Unable to select TowerBattleSet with index {}", data.Index);
    return std::nullopt;
  }

  void Execute(const Data& data) const { Account.SelectedTowerSetIndex = data.Index; }
};

/// A deck never gets an empty slot, nor a card the player lacks.
struct SetTowerToCurrentSetCommand : DeckRules {
  using Data = SetTowerToCurrentSetCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::TowerCollection;

  Refusal Validate(const Data& data) const {
    if (data.Position < 0 || data.Position >= Count(Account.SelectedTowerSet().Towers))
      return fmt::format("No slot {} in the deck", data.Position);
    if (!Account.FindCard(data.TowerId))
      return fmt::format("Tower {} isn't in the collection", data.TowerId);
    return std::nullopt;
  }

  void Execute(const Data& data) const {
    std::vector<const TowerEntity*>& slots = Account.SelectedTowerSet().Towers;
    const TowerEntity* tower = Account.FindCard(data.TowerId)->Entity;
    int current = -1;
    for (int i = 0; i < Count(slots) && current < 0; ++i) {
      // Reading the Id needs a card in every slot. The writes below keep that so: they store an
      // owned card or swap two slots.
      if (slots[i]->Id == data.TowerId) current = i;
    }
    // In a deck A, B, C, putting C at 0 swaps to C, B, A; with IgnoreDuplicates it gives C, B, C.
    // A card not yet in the deck replaces the one there, and one already at that position changes
    // nothing.
    if (current < 0 || data.IgnoreDuplicates) {
      slots[data.Position] = tower;
    } else if (current != data.Position) {
      slots[current] = slots[data.Position];
      slots[data.Position] = tower;
    }
  }
};

struct UpgradeTowerCommand : DeckRules {
  using Data = UpgradeTowerCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Wallet | SyncFlag::TowerCollection;

  Refusal Validate(const Data& data) const {
    if (!Account.FindCard(data.TowerId))
      return fmt::format("Unable to find tower model {} in context", data.TowerId);
    return std::nullopt;
  }

  /// Not yet earned or not affordable: nothing, unrefused. The price is that of the level left.
  void Execute(const Data& data) const {
    TowerModel* card = Account.FindCard(data.TowerId);
    const TowerSettingsEntity& settings = GameData.Settings.TowerSettings;
    if (!CanLevelUp(settings, Wallets, data.PlayerId, card)) return;
    // Taken before LevelUp changes the card that the price is worked out from.
    const PriceGroup price = *GetLevelUpPrice(settings, *card);
    // Payment follows only a level-up that succeeded, so a failed one costs nothing.
    if (Cards.LevelUp(*card)) Wallet.TryPay(price, data.PlayerId);
  }
};

}  // namespace

void AddDeckCommands(RpcCommandProvider& commands, const DeckRules& rules) {
  commands.Add(SelectTowerBattleSetCommand{rules});
  commands.Add(SetTowerToCurrentSetCommand{rules});
  commands.Add(UpgradeTowerCommand{rules});
}

}  // namespace quarn
