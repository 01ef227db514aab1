/*
 * Judges a record by its type, the players it names and the event that brought it.
 * PhotonCommandSystem asks TravelsThroughRoom first, then CheckSender, whose rules combine the
 * groups of record types sorted out by the helpers.
 */
#include "net/channels/sender_rules.h"

#include "commands/road/checks.h"

namespace quarn {
namespace {

template <class... Records>
bool IsAnyOf(const RpcCommandData& record) {
  return (record.Is<Records>() || ...);
}

bool IsHostOnly(const RpcCommandData& record) {
  return IsAnyOf<EnableBotCommandData, StartBattleCommandData, ChangeWaveLevelCommandData,
                 SpawnMobCommandData, SpawnBossCommandData, ShuffleTowersCommandData,
                 HitPlayerCommandData>(record);
}

/// A pause is for the player who dropped out, and the host counts the leaks of both boards.
bool MaySpeakForAnother(const RpcCommandData& record) {
  // HitPlayer is host-only as well, so a guest gains nothing from this exception; a pause may come
  // from either player.
  return IsAnyOf<PauseBattleCommandData, HitPlayerCommandData>(record);
}

/// A boss's skills, which the host casts on either board.
bool IsBossSkill(const RpcCommandData& record) {
  // Stacking is not in IsHostOnly: a guest may send it for their own board, while only the host
  // may aim it at the other.
  return IsAnyOf<ShuffleTowersCommandData, StackTowersCommandData>(record);
}

bool NamesAnotherBoard(const RpcCommandData& record) {
  bool isAnother = false;
  record.Visit([&](const auto& data) {
    // The first field found decides, so a record with both IsEnemy and a target is judged by
    // IsEnemy. One with none of them counts as its player's own board.
    if constexpr (requires { data.IsEnemy; }) {
      isAnother = data.IsEnemy;
    } else if constexpr (requires { data.TargetPlayer; }) {
      isAnother = data.TargetPlayer != data.PlayerId;
    } else if constexpr (requires { data.TargetPlayerId; }) {
      isAnother = data.TargetPlayerId != data.PlayerId;
    } else if constexpr (requires { data.TargetUserId; }) {
      isAnother = data.TargetUserId != data.PlayerId;
    }
  });
  return isAnother;
}

}  // namespace

bool TravelsThroughRoom(const IRpcCommand& command, const RpcCommandData& record) {
  const RpcCommandType type = command.Type();
  return (type == RpcCommandType::Battle || type == RpcCommandType::BattleFat) &&
         !record.Is<PauseTutorialCommandData>();
}

Refusal CheckSender(const RpcCommandData& record, const ReceivedEvent& event) {
  const auto* join = record.As<ConnectToBattleCommandData>();
  // Every condition is worked out before Require is called, so the last one has to test `join`
  // itself: it is null for other records.
  return Require({
      {record->PlayerId == event.SenderId || MaySpeakForAnother(record),
       "It is in another player's name"},
      {event.IsFromHost || !IsHostOnly(record), "Only the host sends it"},
      {!NamesAnotherBoard(record) || (event.IsFromHost && IsBossSkill(record)),
       "It is for another player's board"},
      {!join || join->IsHost == event.IsFromHost, "It is wrong about who the host is"},
  });
}

}  // namespace quarn
