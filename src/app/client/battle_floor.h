#pragma once

#include "app/client/lifecycle_floor.h"

namespace quarn {

struct BattleFloor {
  CoreFloor& Core;
  DataFloor& Data;
  CommandsFloor& Commands;
  NetFloor& Net;
  StateFloor& State;

  LifecycleFloor Lifecycle{Core, Data, Commands, Net, State};
};

}  // namespace quarn
