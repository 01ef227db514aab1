#pragma once

#include <string>

#include <fmt/core.h>

#include "core/util/enums.h"

namespace quarn {

/// The localization key of a constant, such as "TowerType.Buff.name".
template <Enumeration Enum>
std::string GetNameResource(Enum value) {
  return fmt::format("{}.{}.name", TypeName<Enum>(), EnumName(value));
}

/// The asset address of a constant's picture, such as "TowerType.Buff.icon".
template <Enumeration Enum>
std::string GetIconAddress(Enum value) {
  return fmt::format("{}.{}.icon", TypeName<Enum>(), EnumName(value));
}

}  // namespace quarn
