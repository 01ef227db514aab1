#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quarn {

/// How a number is written: at most `MaxDecimals` digits after the separator, trailing zeros
/// dropped; with `Signed` a sign on every number, "+0" for whatever rounds to zero.
struct NumberStyle {
  int MaxDecimals = 2;
  bool Signed = false;
};

/// The invariant culture's separator, and the one of a language whose texts name none.
inline constexpr char InvariantPoint = '.';

/// Halves away from zero, as the player's calculator does.
std::string FormatNumber(float value, NumberStyle style, char decimal = InvariantPoint);

/// The plain form: up to seven significant digits, no exponent for what a tower holds.
std::string FormatGeneral(float value, char decimal = InvariantPoint);

/// The template with each "{N}" replaced by the N-th argument; other braces stay as written.
std::string FillTemplate(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace quarn
