#include "core/records/json_reader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "core/util/collections.h"
#include "core/util/numbers.h"

namespace quarn {
namespace {

using Node = nlohmann::ordered_json;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

const Node* FindExact(const Node& node, std::string_view name) {
  if (!node.is_object()) return nullptr;
  for (const auto& [key, member] : node.get_ref<const Node::object_t&>()) {
    if (key == name) return &member;
  }
  return nullptr;
}

/// Empty when the member is missing or no string.
std::string_view TextOf(const Node& node, std::string_view name) {
  const Node* member = FindExact(node, name);
  if (!member || !member->is_string()) return {};
  return member->get_ref<const std::string&>();
}

/// The class of "Namespace.Class, Assembly".
std::string_view ClassOf(std::string_view type) {
  type = type.substr(0, type.find(','));
  return type.substr(type.rfind('.') + 1);
}

}  // namespace

JsonReader::JsonReader(std::string_view text, JsonDialect dialect) : _dialect(dialect) {
  try {
    _root = Node::parse(text);
  } catch (const Node::exception& error) {
    throw JsonError(error.what());
  }
  CheckNesting();
}

// Without recursion, so that no text can run the stack out, however deep it nests: the parser
// builds the tree without recursion too. What walks it recursively afterwards stays shallow: a
// value's text in a message within the bound checked here, and the reading of records within the
// nesting of their types wherever a reference leads, since it stands only for a record of the type
// that its place declares.
void JsonReader::CheckNesting() {
  struct Open {
    const Node* Structure;
    Node::const_iterator Next;
  };
  std::vector<Open> path;
  const auto enter = [&](const Node& node) {
    if (!node.is_structured()) return;
    if (std::ssize(path) == MaxJsonDepth) {
      throw JsonError(fmt::format("nested more than {} deep", MaxJsonDepth));
    }
    Visit(node);
    path.push_back({&node, node.cbegin()});
  };
  enter(_root);
  while (!path.empty()) {
    Open& open = path.back();
    if (open.Next == open.Structure->cend()) {
      path.pop_back();
    } else {
      enter(*open.Next++);
    }
  }
}

// In the order of the text. A "$ref" that comes before the object it names is marked here and
// refused where it is read, so that the message leads to it.
void JsonReader::Visit(const Node& node) {
  if (_dialect != JsonDialect::GameData || !node.is_object()) return;
  if (FindExact(node, "$ref") && !_objectsById.contains(TextOf(node, "$ref"))) {
    _earlyReferences.insert(&node);
  }
  const std::string_view id = TextOf(node, "$id");
  if (!id.empty() && !_objectsById.emplace(id, &node).second) {
    throw JsonError(fmt::format(R"("$id" "{}" is given twice)", id));
  }
}

const Node& JsonReader::Resolve(const Node& node) const {
  if (_dialect != JsonDialect::GameData || !FindExact(node, "$ref")) return node;
  const std::string_view id = TextOf(node, "$ref");
  if (node.size() != 1) throw JsonError(fmt::format(R"("$ref" "{}" has members beside it)", id));
  const Node* target = TryGet(_objectsById, id);
  if (!target) throw JsonError(fmt::format(R"(unknown "$ref" "{}")", id));
  if (_earlyReferences.contains(&node)) {
    throw JsonError(fmt::format(R"("$ref" "{}" comes before the object it names)", id));
  }
  return *target;
}

const Node* JsonReader::FindMember(const Node& object, std::string_view name) const {
  const Node* exact = FindExact(object, name);
  if (exact || _dialect != JsonDialect::Save) return exact;
  for (const auto& [key, member] : object.get_ref<const Node::object_t&>()) {
    if (EqualIgnoringCase(key, name)) return &member;
  }
  return nullptr;
}

bool JsonReader::IsMetadata(std::string_view name) const {
  return _dialect == JsonDialect::GameData && (name == "$id" || name == "$type");
}

void JsonReader::CheckShape(const Node& object, std::string_view typeName,
                            std::span<const std::string_view> fieldNames) const {
  if (const std::string_view type = TextOf(object, "$type"); ClassOf(type) != typeName) {
    throw JsonError(fmt::format(R"(unknown "$type" "{}", where a {} belongs)", type, typeName));
  }
  for (const auto& [name, member] : object.get_ref<const Node::object_t&>()) {
    if (!IsMetadata(name) && !Contains(fieldNames, name)) {
      throw JsonError(fmt::format("{}: a {} has no such member", name, typeName));
    }
  }
}

void JsonReader::Expect(bool isMet, std::string_view kind, const Node& node) {
  if (!isMet) throw JsonError(fmt::format("expected {}, found {}", kind, node.type_name()));
}

std::string JsonReader::DescribeElement(const Node& array, std::size_t index) {
  const std::string_view id = TextOf(array[index], "Id");
  return id.empty() ? fmt::format("[{}]", index) : std::string(id);
}

std::optional<int> JsonReader::ParseInt(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

void JsonReader::ReadScalar(const Node& node, bool& value) {
  Expect(node.is_boolean(), "true or false", node);
  value = node.get<bool>();
}

void JsonReader::ReadScalar(const Node& node, int& value) {
  std::int64_t wide = 0;
  ReadScalar(node, wide);
  value = Saturate(wide);
  Expect(value == wide, "a number within 32 bits", node);
}

void JsonReader::ReadScalar(const Node& node, std::int64_t& value) {
  Expect(node.is_number_integer(), "a whole number", node);
  value = node.get<std::int64_t>();
  Expect(value >= 0 || !node.is_number_unsigned(), "a number within 64 bits", node);
}

void JsonReader::ReadScalar(const Node& node, float& value) {
  Expect(node.is_number(), "a number", node);
  constexpr double Largest = std::numeric_limits<float>::max();
  value = static_cast<float>(std::clamp(node.get<double>(), -Largest, Largest));
}

void JsonReader::ReadScalar(const Node& node, std::string& value) {
  if (node.is_null()) return;
  Expect(node.is_string(), "a string", node);
  value = node.get<std::string>();
}

void JsonReader::ReadScalar(const Node& node, Guid& value) {
  const auto guid = node.is_string() ? Guid::Parse(node.get<std::string>()) : std::nullopt;
  Expect(guid.has_value(), "a Guid", node);
  value = guid.value_or(Guid{});
}

}  // namespace quarn
