#pragma once

#include <string_view>

/// The form fields of a command posted to the server.
namespace quarn::PostBodyConstants {

inline constexpr std::string_view JsonCommand = "jsonCommand";
inline constexpr std::string_view PlayerGuid = "playerGuid";

}  // namespace quarn::PostBodyConstants
