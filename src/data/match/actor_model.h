#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "core/random/guid.h"
#include "core/records/fields.h"

namespace quarn {

/// What every object on a board has. The battle scene matches its views to these by `Guid`.
struct ActorModel {
  using FieldBase = ActorModel;
  static constexpr bool BaseFieldsLast = false;

  quarn::Guid Guid;
  std::string_view PrefabAddress;  // a constant, or a text of the game data
  bool IsSpawned = false;          // its view exists

  QUARN_FIELDS(Guid, PrefabAddress, IsSpawned)
};

/// A board's objects of one kind. Shared, because bullets and animations outlive a removal.
template <class Model>
using Actors = std::vector<std::shared_ptr<Model>>;

/// Null when no actor has the Guid.
template <class Model>
std::shared_ptr<Model> FindActor(const Actors<Model>& actors, const Guid& guid) {
  const auto found = std::ranges::find(actors, guid, &Model::Guid);
  return found == actors.end() ? nullptr : *found;
}

/// The Guid is taken by value: it may be that of an actor that the removal destroys.
template <class Model>
void RemoveActor(Actors<Model>& actors, Guid guid) {
  std::erase_if(actors, [&](const auto& actor) { return actor->Guid == guid; });
}

}  // namespace quarn
