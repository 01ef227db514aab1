#pragma once

#include "core/device/resources.h"
#include "data/game_data/game_data_files.h"
#include "data/game_data/game_data_provider.h"

namespace quarn {

/// Reads the tables, the settings and the word lists, and checks them and the texts, so that rules
/// can trust them. Throws `GameDataError` at the first fault.
GameDataProvider LoadGameData(const IResources& resources);

}  // namespace quarn
