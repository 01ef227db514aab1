/*
 * Parses a lobby filter's text into chains of comparisons and tests a room's properties against
 * one chain. Parsing is a single forward pass: each turn of the loop in `Parse` takes a key, an
 * operator and an integer from the lexer, and what follows decides whether to return, open a new
 * chain or extend the current one. The lexer's position is the state that ties these steps
 * together, and refusals quote it. `Matches` judges one chain, so trying the chains in order is up
 * to its caller.
 */
#include "rooms/filter/lobby_filter.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/core.h>

namespace quarn {
namespace {

/// Splits the text into words, operators, numbers and semicolons, refusing anything else.
class FilterLexer {
 public:
  // Keeps a view, so the text must outlive the lexer and the words it hands out.
  explicit FilterLexer(std::string_view text) : _text(text) {}

  bool AtEnd() {
    SkipSpaces();
    return _at == _text.size();
  }

  bool Semicolon() { return Literal(";"); }

  std::optional<std::string_view> Word() {
    SkipSpaces();
    const std::size_t start = _at;
    if (_at < _text.size() && (std::isalpha(Byte()) || Byte() == '_')) {
      while (_at < _text.size() && (std::isalnum(Byte()) || Byte() == '_')) ++_at;
    }
    if (_at == start) return std::nullopt;
    return _text.substr(start, _at - start);
  }

  std::optional<FilterOp> Operator() {
    if (Literal(">=")) return FilterOp::AtLeast;
    if (Literal("<=")) return FilterOp::AtMost;
    if (Literal("=")) return FilterOp::Equal;
    return std::nullopt;
  }

  std::optional<std::int64_t> Integer() {
    SkipSpaces();
    std::int64_t value = 0;
    const char* begin = _text.data() + _at;
    // from_chars takes a leading minus but no plus, and reports a number beyond 64 bits as an
    // error, so overflow is refused rather than wrapped.
    const auto [end, error] = std::from_chars(begin, _text.data() + _text.size(), value);
    if (error != std::errc{} || end == begin) return std::nullopt;
    _at += static_cast<std::size_t>(end - begin);
    // "5x" would otherwise read as 5 followed by a word.
    if (_at < _text.size() && (std::isalnum(Byte()) || Byte() == '_')) return std::nullopt;
    return value;
  }

  std::size_t At() const { return _at; }

 private:
  // The cctype functions are undefined for negative values, which a plain char above 0x7F may be.
  unsigned char Byte() const { return static_cast<unsigned char>(_text[_at]); }

  void SkipSpaces() {
    while (_at < _text.size() && _text[_at] == ' ') ++_at;
  }

  bool Literal(std::string_view literal) {
    SkipSpaces();
    if (!_text.substr(_at).starts_with(literal)) return false;
    _at += literal.size();
    return true;
  }

  std::string_view _text;
  std::size_t _at = 0;
};

bool IsAnd(std::string_view word) {
  return word.size() == 3 && std::toupper(word[0]) == 'A' && std::toupper(word[1]) == 'N' &&
         std::toupper(word[2]) == 'D';
}

}  // namespace

std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text, std::string& fault) {
  LobbyFilter filter;
  filter.Chains.emplace_back();
  FilterLexer lexer(text);
  if (lexer.AtEnd()) return filter;

  const auto refuse = [&](std::string_view what) {
    fault = fmt::format("{} at byte {} of the filter", what, lexer.At());
    return std::nullopt;
  };
  while (true) {
    // Bound anew on each turn, because adding a chain can move the chains in memory.
    std::vector<FilterComparison>& chain = filter.Chains.back();
    const std::optional key = lexer.Word();
    // AND is reserved in any letter case, so "and = 1" is refused instead of testing a property of
    // that name.
    if (!key || IsAnd(*key)) return refuse("a property name is missing");
    if (key->size() > RoomLimits::PropertyKeyBytes) return refuse("a property name is too long");
    const std::optional op = lexer.Operator();
    if (!op) return refuse("=, >= or <= is missing");
    const std::optional value = lexer.Integer();
    if (!value) return refuse("an integer is missing");
    if (chain.size() == MaxComparisons) return refuse("too many comparisons in one chain");
    chain.push_back({std::string(*key), *op, *value});

    if (lexer.AtEnd()) return filter;
    // A semicolon promises another chain: "a=1;" is refused on the next turn for its missing name.
    if (lexer.Semicolon()) {
      if (filter.Chains.size() == MaxChains) return refuse("too many chains");
      filter.Chains.emplace_back();
      continue;
    }
    const std::optional word = lexer.Word();
    if (!word || !IsAnd(*word)) return refuse("AND or ; is missing");
  }
}

bool LobbyFilter::Matches(const std::vector<FilterComparison>& chain,
                          const std::vector<RoomProperty>& properties) {
  return std::ranges::all_of(chain, [&](const FilterComparison& test) {
    // Keys compare case-sensitively, and the first property with the key decides.
    const auto found = std::ranges::find(properties, test.Key, &RoomProperty::Key);
    if (found == properties.end()) return false;
    switch (test.Op) {
      case FilterOp::Equal:
        return found->Value == test.Value;
      case FilterOp::AtLeast:
        return found->Value >= test.Value;
      case FilterOp::AtMost:
        return found->Value <= test.Value;
    }
    return false;
  });
}

}  // namespace quarn
