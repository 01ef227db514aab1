#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "core/records/fields.h"
#include "core/records/nullable.h"
#include "core/util/enums.h"

// The kinds of member that a format must handle, beside numbers, strings, Guids, `Enumeration`s,
// `Record`s and `NullableValue`s.

namespace quarn {

template <class T>
concept OptionalValue = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept ListValue = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept MapValue = !NullableValue<T> && requires { typename T::mapped_type; };

}  // namespace quarn
