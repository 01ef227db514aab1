#pragma once

#include "app/client/state_floor.h"

namespace quarn {

struct BattleFloor {
  CoreFloor& Core;
  DataFloor& Data;
  CommandsFloor& Commands;
  NetFloor& Net;
  StateFloor& State;
};

}  // namespace quarn
