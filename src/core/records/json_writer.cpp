/*
 * Appends JSON to one string, piece by piece. A single flag, not a stack, places the commas:
 * opening a bracket sets it, the next Separate clears it, and closing leaves it clear because the
 * closed structure is itself an element of its parent.
 */
#include "core/records/json_writer.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>
#include <utf8.h>

namespace quarn {
namespace {

void AppendEscaped(std::string& text, char32_t character) {
  // The two strings pair up by position: a newline, at index 4 here, takes the n at index 4 below.
  constexpr std::u32string_view ShortEscaped = U"\"\\\b\f\n\r\t";
  constexpr std::string_view ShortEscapes = "\"\\bfnrt";

  if (const auto index = ShortEscaped.find(character); index != ShortEscaped.npos) {
    text += '\\';
    text += ShortEscapes[index];
  } else if (character < 0x20 || character == 0x85 || character == 0x2028 || character == 0x2029) {
    text += fmt::format("\\u{:04x}", std::uint32_t{character});
  } else {
    utf8::append(character, std::back_inserter(text));
  }
}

}  // namespace

void JsonWriter::Open(char bracket) {
  _text += bracket;
  _isFirst = true;
}

void JsonWriter::Separate() {
  if (!std::exchange(_isFirst, false)) _text += ',';
}

void JsonWriter::Close(char bracket) {
  _text += bracket;
  _isFirst = false;
}

void JsonWriter::WriteNull() {
  _text += "null";
}

void JsonWriter::WriteScalar(bool value) {
  _text += value ? "true" : "false";
}

void JsonWriter::WriteScalar(int value) {
  _text += std::to_string(value);
}

void JsonWriter::WriteScalar(std::int64_t value) {
  _text += std::to_string(value);
}

void JsonWriter::WriteScalar(float value) {
  // JSON has no form for infinity or NaN, and a save that held one could not be read again.
  const std::string digits = fmt::format("{}", std::isfinite(value) ? value : 0.0f);
  _text += digits;
  // Keeps whole values in floating-point form: 3 becomes 3.0, while 0.5 and 1e+20 stay as they
  // are.
  if (digits.find_first_of(".e") == std::string::npos) _text += ".0";
}

void JsonWriter::WriteScalar(const Guid& value) {
  _text += fmt::format("\"{}\"", value.ToString());
}

void JsonWriter::WriteScalar(std::string_view value) {
  // Must precede the loop, whose unchecked decoding tests neither validity nor bounds and relies
  // on well-formed UTF-8.
  const std::string valid = utf8::replace_invalid(value);
  _text += '"';
  for (auto next = valid.begin(); next != valid.end();) {
    AppendEscaped(_text, utf8::unchecked::next(next));
  }
  _text += '"';
}

}  // namespace quarn
