#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_data/repository.h"

namespace quarn {

/// A file, or a record or member within one, that is being checked. A check that fails throws a
/// `GameDataError` that leads here.
class Place {
 public:
  explicit Place(std::string path) : _path(std::move(path)) {}

  /// One step further in: a member, a key, or the record with this id.
  Place operator[](std::string_view name) const;
  Place operator[](int index) const;

  [[noreturn]] void Fail(std::string_view problem) const;

  void Require(bool isMet, std::string_view member, std::string_view problem) const;
  void RequireAtLeast(int least, std::string_view member, std::int64_t value) const;

  void RequireAny(std::string_view member, const auto& elements) const {
    Require(!elements.empty(), member, "is empty");
  }

  /// The entity that a member names.
  template <class Entity>
  const Entity& RequireIn(const Repository<Entity>& table, std::string_view member,
                          const std::string& id) const {
    const Entity* entity = table.Get(id);
    if (!entity) (*this)[member].Fail('"' + id + "\" names nothing");
    return *entity;
  }

  /// For the lists in the settings, which saves and rules search by id.
  template <class Entity>
  void RequireDistinctIds(const std::vector<Entity>& entities) const {
    for (const Entity& entity : entities) {
      if (FindBy(entities, &Entity::Id, entity.Id) != &entity) {
        (*this)[entity.Id]["Id"].Fail("is given twice");
      }
    }
  }

 private:
  std::string _path;
};

/// The root of a table, or of "Settings".
Place InFile(std::string_view fileName);

}  // namespace quarn
