#pragma once

#include <array>
#include <string_view>

/// The keys of the texts that code asks for by name. Every language's file holds all of them.
namespace quarn::LocalizationKeys {

#define QUARN_KEY(Name, key) inline constexpr std::string_view Name = key;
#include "core/localization/localization_keys.def"
#undef QUARN_KEY

inline constexpr auto All = std::to_array<std::string_view>({
#define QUARN_KEY(Name, key) Name,
#include "core/localization/localization_keys.def"
#undef QUARN_KEY
});

}  // namespace quarn::LocalizationKeys
