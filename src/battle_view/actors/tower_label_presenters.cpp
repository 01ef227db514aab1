/*
 * Turns completed tower commands into labels floating over the towers they concern. Both handlers
 * ignore other records, choose the board by comparing the record's player with the local one, and
 * give up quietly when that board is absent. The label is then placed at the tower's cell on that
 * board.
 */
#include "battle_view/actors/tower_label_presenters.h"

#include "commands/economy/wallet_records.h"
#include "commands/towers/tower_records.h"
#include "ui/text/amount_strings.h"

namespace quarn {

void PowerUpTowerTextPresenter::HandleRpcCommandCompleted(const RpcCommandData& record) {
  const auto* powerUp = record.As<PowerUpTowerCommandData>();
  if (!powerUp) return;
  const bool isEnemy = powerUp->TargetPlayerId != _match.LocalPlayerId();
  const BattleContext* board = _match.GetSide(isEnemy);
  if (!board) return;
  const QString text = QString::fromStdString(_texts.Get("battle.powerup"));
  const Actors<SpawnedTowerModel> towers = board->SpawnedTowers;  // a label may not change it
  for (const auto& tower : towers) {
    // Matched by the entity's Id, not by Guid, so several towers of one kind each get their own
    // label.
    if (tower && tower->Entity && tower->Entity->Id == powerUp->TowerId.Value())
      _labels.ShowText(_positions.GetMapPosition(tower->X, tower->Y, isEnemy, board), text);
  }
}

QString TowerGiveItemLabelPresenter::Text(int amount, const std::string& itemId) {
  return QStringLiteral("+%1").arg(amount) + QString::fromStdString(ItemSpriteTag(itemId));
}

void TowerGiveItemLabelPresenter::HandleRpcCommandCompleted(const RpcCommandData& record) {
  const auto* give = record.As<TowerGiveBattleItemCommandData>();
  if (!give) return;
  // An empty player id means the local player here. Without the first test it would differ from
  // the local id and pick the enemy's board.
  const bool isEnemy = !give->PlayerId.IsEmpty() && give->PlayerId != _match.LocalPlayerId();
  const BattleContext* board = _match.GetSide(isEnemy);
  if (!board) return;
  const auto tower = FindActor(board->SpawnedTowers, give->TowerGuid);
  // The tower with that Guid may not be on the board; then no label is shown.
  if (!tower) return;
  _labels.ShowText(_positions.GetMapPosition(tower->X, tower->Y, isEnemy, board),
                   Text(give->Amount, give->ItemId.Value()));
}

}  // namespace quarn
