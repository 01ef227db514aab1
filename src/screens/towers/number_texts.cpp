/*
 * Rounds floats into short display strings and fills numbered placeholders in templates. Both
 * number formatters work with '.' until their last step, because trimming and the separator swap
 * look for that character.
 */
#include "screens/towers/number_texts.h"

#include <cmath>
#include <vector>

#include <fmt/core.h>

namespace quarn {
namespace {

void TrimZeros(std::string& text) {
  // Without a point the zeros belong to the whole part: "100" must stay "100", while "2.50"
  // becomes "2.5" and "3.00" becomes "3".
  if (text.find('.') == std::string::npos) return;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
}

void UseDecimal(std::string& text, char decimal) {
  for (char& c : text)
    if (c == '.') c = decimal;
}

}  // namespace

std::string FormatNumber(float value, NumberStyle style, char decimal) {
  // Rounded on the float's own shortest decimal digits, so that 0.285f with two decimals is 0.29;
  // the nudge carries a half that the double holds a hair below .5 over it.
  const double shortest = std::stod(fmt::format("{}", value));
  const double scale = std::pow(10.0, style.MaxDecimals);
  double rounded = std::round(shortest * scale * (1 + 1e-12)) / scale;
  if (rounded == 0) rounded = 0;  // no "-0"
  // Only the magnitude is formatted; the sign is put in front once trimming is done.
  std::string text = fmt::format("{:.{}f}", std::fabs(rounded), style.MaxDecimals);
  TrimZeros(text);
  UseDecimal(text, decimal);
  if (rounded < 0) return "-" + text;
  return style.Signed ? "+" + text : text;
}

std::string FormatGeneral(float value, char decimal) {
  // Catches negative zero too, which the general format would write as "-0".
  if (value == 0) return "0";
  std::string text = fmt::format("{:.7g}", value);
  UseDecimal(text, decimal);
  return text;
}

std::string FillTemplate(std::string_view text, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
    // Accepts one or two characters between the braces, so "{}" and "{123}" stay as written and
    // the index can't overflow.
    if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
      const std::string_view digits = text.substr(i + 1, close - i - 1);
      if (digits.find_first_not_of("0123456789") == std::string_view::npos) {
        const std::size_t index = std::stoul(std::string(digits));
        if (index < values.size()) {
          // Inserted text is not scanned again: an argument that itself holds "{0}" comes out
          // unchanged.
          result += values[index];
          i = close;
          continue;
        }
      }
    }
    result += text[i];
  }
  return result;
}

}  // namespace quarn
