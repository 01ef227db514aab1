#pragma once

#include "commands/road/command_data_base.h"

namespace quarn {

/// A battle without an opponent.
struct StartTutorialCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

/// The tutorial stopping the battle for its next message.
struct PauseTutorialCommandData : RpcCommandDataBase {
  std::int64_t Time = 0;  // server ms

  QUARN_FIELDS(Time)
};

/// The end of the battle tutorial.
struct FinishBattleTutorialCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

/// The end of the menu tutorial.
struct FinishMenuTutorialCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

}  // namespace quarn
