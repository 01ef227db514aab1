/*
 * Builds the table of battle frame sprites and uses it to dress a tower's actor. Drawn fills the
 * table, FrameFor picks a sprite by quality and stack level, and DrawTower sets that frame
 * together with the icon, the colour and the outline.
 */
#include "battle_view/actors/tower_battle_frame.h"

#include <fmt/format.h>

#include "battle_view/actors/spawned_tower_actor.h"
#include "core/log/log.h"
#include "core/util/enums.h"

namespace quarn {

TowerBattleFrames TowerBattleFrames::Drawn() {
  TowerBattleFrames frames;
  for (const TowerQuality quality :
       {TowerQuality::Common, TowerQuality::Rare, TowerQuality::Epic, TowerQuality::Legendary}) {
    std::string name(EnumName(quality));
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    // Levels start at 1 but the vector at 0, so level 3 is stored at index 2.
    for (int level = 1; level <= 5; ++level)
      frames.Frames[quality].push_back(fmt::format("Sprites/Frames/Battle/{}_{}", name, level));
  }
  return frames;
}

std::string TowerBattleFrames::FrameFor(TowerQuality quality, int level) const {
  auto found = Frames.find(quality);
  if (found == Frames.end()) {
    Log::Error("Unable to find tower battle frame for quality {}. Draw default frames set.",
               EnumName(quality));
    found = Frames.find(TowerQuality::Common);
  }
  // Reached with the common frames missing too, or with a quality whose own list is empty; that
  // second case does not fall back to the common ones.
  if (found == Frames.end() || found->second.empty()) {
    Log::Error("Tower battle frames for quality {} is empty", EnumName(quality));
    return {};
  }
  const std::vector<std::string>& sprites = found->second;
  const int count = static_cast<int>(sprites.size());
  // With five sprites, level 7 gives the fifth without an error, while level 0 is logged and gives
  // the first.
  if (level > count) return sprites.back();
  if (level < 1) {
    Log::Error("Tower level has invalid value {}. Must be in range [1.{}.]", level, count);
    level = 1;
  }
  return sprites[static_cast<std::size_t>(level - 1)];
}

void DrawTower(SpawnedTowerActor& actor, const TowerEntity& entity, int stacks,
               const TowerBattleFrames& frames) {
  actor.SetIcon(QString::fromStdString(entity.IconAddress));
  const std::vector<float>& rgba = entity.Color;
  // Missing channels count as full: three values give an opaque colour, and an empty list gives
  // opaque white.
  const auto channel = [&](std::size_t i) { return i < rgba.size() ? rgba[i] : 1.0f; };
  actor.Init(QColor::fromRgbF(channel(0), channel(1), channel(2), channel(3)), stacks + 2);
  const std::string frame = frames.FrameFor(entity.Quality, stacks);
  if (!frame.empty()) actor.SetFrame(QString::fromStdString(frame));
}

}  // namespace quarn
