#pragma once

#include "app/twin/seeded_client.h"
#include "support/shipped_data.h"

namespace quarn {

/// A test's client is the twin rig's: a whole seeded client on the packed game data.
using TestClientOptions = SeededClientOptions;
using TestDevice = SeededDevice;
using TestClient = SeededClient;

}  // namespace quarn
