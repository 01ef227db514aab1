#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "core/random/random_service.h"
#include "core/util/collections.h"

namespace quarn {

/// A table of entities by `Id`, in the order they were added. An entity never moves, so models
/// point at theirs.
template <class Entity>
class Repository {
 public:
  /// Null for an id that isn't in the table.
  const Entity* Get(std::string_view id) const {
    const std::size_t* index = Find(_indexById, id);
    return index ? &_entities[*index] : nullptr;
  }

  /// For tests and tools that tune a copy of the game data.
  Entity* Get(std::string_view id) { return const_cast<Entity*>(std::as_const(*this).Get(id)); }

  /// Null when the table is empty.
  const Entity* GetRandom(RandomService& random) const { return random.Pick(_entities); }

  /// Null, and nothing added, when the id is taken.
  const Entity* Add(Entity entity) {
    if (!_indexById.emplace(entity.Id, _entities.size()).second) return nullptr;
    return &_entities.emplace_back(std::move(entity));
  }

  auto begin() const { return _entities.begin(); }
  auto end() const { return _entities.end(); }
  std::size_t size() const { return _entities.size(); }

 private:
  std::deque<Entity> _entities;
  OrderedMap<std::string, std::size_t> _indexById;
};

}  // namespace quarn
