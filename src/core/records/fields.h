#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

/// Lists a record's members, once, in their stored order. JSON, MessagePack and equality follow.
#define QUARN_FIELDS(...)                                                                   \
  static constexpr auto FieldNames =                                                        \
      ::quarn::detail::SplitNames<::quarn::detail::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
  auto Fields() {                                                                           \
    return std::tie(__VA_ARGS__);                                                           \
  }                                                                                         \
  auto Fields() const {                                                                     \
    return std::tie(__VA_ARGS__);                                                           \
  }

namespace quarn {

/// A struct with a `QUARN_FIELDS` list, and not a `Nullable` of one.
///
/// A family of records can share members through a base that names itself `FieldBase`. Those come
/// before a record's own, unless it sets `BaseFieldsLast`.
template <class T>
concept Record = requires(const T& record) { record.Fields(); } && !requires { typename T::Plain; };

namespace detail {

constexpr std::size_t CountNames(std::string_view list) {
  return list.empty() ? 0 : std::count(list.begin(), list.end(), ',') + 1;
}

template <std::size_t Count>
constexpr std::array<std::string_view, Count> SplitNames(std::string_view list) {
  std::array<std::string_view, Count> names;
  for (std::string_view& name : names) {
    list.remove_prefix(list.find_first_not_of(", "));
    name = list.substr(0, list.find(','));
    list.remove_prefix(name.size());
  }
  return names;
}

template <class T>
concept HasFieldBase = !std::same_as<typename T::FieldBase, T>;

/// The record as `Owner`, which is itself or its field base; as const as it came.
template <class Owner, class T>
auto& As(T& record) {
  return static_cast<std::conditional_t<std::is_const_v<T>, const Owner, Owner>&>(record);
}

template <class Owner, class T, class Visitor>
void VisitOwnFields(T& record, Visitor& visit) {
  [[maybe_unused]] std::size_t index = 0;
  std::apply([&](auto&... fields) { (visit(Owner::FieldNames[index++], fields), ...); },
             As<Owner>(record).Fields());
}

}  // namespace detail

/// Calls `visit(name, member)` for every member, in stored order.
template <class T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
  using Own = std::remove_const_t<T>;
  if constexpr (!detail::HasFieldBase<Own>) {
    detail::VisitOwnFields<Own>(record, visit);
  } else if constexpr (Own::BaseFieldsLast) {
    detail::VisitOwnFields<Own>(record, visit);
    detail::VisitOwnFields<typename Own::FieldBase>(record, visit);
  } else {
    detail::VisitOwnFields<typename Own::FieldBase>(record, visit);
    detail::VisitOwnFields<Own>(record, visit);
  }
}

/// How many members `ForEachField` visits.
template <Record T>
constexpr std::size_t FieldCount() {
  if constexpr (detail::HasFieldBase<T>) {
    return T::FieldNames.size() + T::FieldBase::FieldNames.size();
  } else {
    return T::FieldNames.size();
  }
}

template <Record T>
bool operator==(const T& a, const T& b) {
  if constexpr (detail::HasFieldBase<T>) {
    using Base = typename T::FieldBase;
    if (detail::As<Base>(a).Fields() != detail::As<Base>(b).Fields()) return false;
  }
  return a.Fields() == b.Fields();
}

}  // namespace quarn
