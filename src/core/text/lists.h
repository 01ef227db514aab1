#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/records/nullable.h"

namespace quarn {

/// The text of each element; a null element, or a null list, is "null".
template <class Range>
std::vector<std::string> ArrayToStrings(const Range& list) {
  if constexpr (NullableValue<Range>) {
    if (list.IsNull()) return {"null"};
  }
  std::vector<std::string> texts;
  for (const auto& element : list) {
    if constexpr (requires { element.IsNull(); }) {
      texts.push_back(element.IsNull() ? "null" : fmt::to_string(element.Value()));
    } else {
      texts.push_back(fmt::to_string(element));
    }
  }
  return texts;
}

template <class Range>
std::string ArrayToString(const Range& list, std::string_view separator) {
  return fmt::to_string(fmt::join(ArrayToStrings(list), separator));
}

}  // namespace quarn
