#include "net/wire/wire_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <fmt/core.h>
#include <msgpack.hpp>
#include <utf8.h>

#include "net/wire/guid_order.h"

namespace quarn {
namespace {

/// A record's value takes a few bytes, and a name more: few messages have more tokens.
constexpr std::size_t MostReservedTokens = 4096;

}  // namespace

/// Lists what the parser finds.
class WireReader::Tokenizer : public msgpack::null_visitor {
 public:
  explicit Tokenizer(std::vector<Token>& tokens) : _tokens(tokens) {}

  bool visit_nil() { return Add(Nil{}); }
  bool visit_boolean(bool value) { return Add(value); }
  bool visit_negative_integer(std::int64_t value) { return Add(value); }
  bool visit_positive_integer(std::uint64_t value) {
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value)) : Add(value);
  }
  bool visit_float32(float value) { return Add(value); }
  bool visit_float64(double value) { return Add(static_cast<float>(value)); }
  bool visit_str(const char* data, std::uint32_t size) { return Add(Text{{data, size}}); }
  bool visit_bin(const char* data, std::uint32_t size) { return Add(Binary{{data, size}}); }
  bool visit_ext(const char* data, std::uint32_t size) { return Add(Extension{{data, size}}); }
  bool start_array(std::uint32_t count) { return Open(Array{count}); }
  bool start_map(std::uint32_t count) { return Open(Map{count}); }
  bool end_array() { return Close(); }
  bool end_map() { return Close(); }

 private:
  bool Add(auto token) {
    _tokens.emplace_back(token);
    return true;
  }

  bool Open(auto token) {
    if (++_depth > MaxMessageDepth) throw WireError("The message is nested too deep.");
    return Add(token);
  }

  bool Close() {
    --_depth;
    return true;
  }

  std::vector<Token>& _tokens;
  int _depth = 0;
};

WireReader::WireReader(MessageView bytes) {
  if (bytes.size() > MaxMessageBytes) throw WireError("The message is too long.");
  _tokens.reserve(std::min(bytes.size() / 2 + 8, MostReservedTokens));
  Tokenizer tokenizer(_tokens);
  if (!msgpack::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), _size, tokenizer))
    throw WireError("The message is cut short, or isn't MessagePack.");
}

int WireReader::ReadInt() {
  const auto value = Next<std::int64_t>("an integer");
  if (!std::in_range<int>(value)) FailExpecting("an integer of 32 bits");
  return static_cast<int>(value);
}

void WireReader::Skip() {
  for (std::size_t left = 1; left > 0; --left) {
    const Token& token = _tokens.at(_next++);
    if (const auto* array = std::get_if<Array>(&token)) left += array->Count;
    if (const auto* map = std::get_if<Map>(&token)) left += std::size_t{2} * map->Count;
  }
}

void WireReader::FailExpecting(const char* expected) {
  throw WireError(fmt::format("Expected {}.", expected));
}

void WireReader::ReadScalar(float& value) {
  if (const auto* integer = TryNext<std::int64_t>()) {
    value = static_cast<float>(*integer);
  } else if (const auto* huge = TryNext<std::uint64_t>()) {
    value = static_cast<float>(*huge);
  } else {
    value = Next<float>("a number");
  }
}

/// Everything above the wire takes its strings for valid UTF-8.
void WireReader::ReadScalar(std::string& value) {
  value = Next<Text>("a string").Bytes;
  if (!utf8::is_valid(value)) value = utf8::replace_invalid(value);
}

void WireReader::ReadScalar(Guid& value) {
  const std::string_view bytes = Next<Binary>("a Guid").Bytes;
  if (bytes.size() != value.Bytes.size()) throw WireError("Invalid Guid Size.");
  std::memcpy(value.Bytes.data(), bytes.data(), bytes.size());
  value = SwapByteOrder(value);
}

}  // namespace quarn
