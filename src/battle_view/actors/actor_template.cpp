/*
 * Translates the prefab addresses of game data into QML template paths by searching a small
 * compile-time table, handing back an unlisted address as it came.
 */
#include <array>
#include <utility>

#include "battle_view/actors/actor_presenter_base.h"

namespace quarn {

std::string_view ActorTemplate(std::string_view address) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Templates{{
      {"Prefabs/Mob", "Brindlemoor/BattleView/actors/MobActor"},
      {"Prefabs/Mine", "Brindlemoor/BattleView/actors/MineActor"},
      {"Prefabs/Spikes", "Brindlemoor/BattleView/actors/SpikesActor"},
  }};
  for (const auto& [data, view] : Templates) {
    if (data == address) return view;
  }
  // The result then views the caller's own characters, so it lives no longer than they do.
  return address;
}

}  // namespace quarn
