#pragma once

#include <cstdint>

#include "core/random/guid.h"
#include "core/records/fields.h"
#include "core/records/nullable.h"

namespace quarn {

/// What every command record starts with. A producer fills in a record's own members; the road
/// fills in these.
struct RpcCommandDataBase {
  using FieldBase = RpcCommandDataBase;
  static constexpr bool BaseFieldsLast = false;  // the wire fixes it for each record

  quarn::Guid PlayerId;  // on whose behalf it runs; left empty, the local player
  int BattleTime = 0;    // the invoker's battle ms, on the way to the room
  quarn::Guid Guid;      // of this invocation, so that it runs only once
  bool Synced = false;   // confirmed by the room, rather than predicted

  QUARN_FIELDS(PlayerId, BattleTime, Guid, Synced)
};

/// The record, on behalf of another player than the local one.
template <class Data>
Data ForPlayer(const Guid& playerId, Data record) {
  record.PlayerId = playerId;
  return record;
}

}  // namespace quarn
