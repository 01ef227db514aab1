#pragma once

namespace quarn {

// Stacking on the boards, as Qt's z: larger is drawn over smaller. Mobs take (cell + progress) /
// path length + their offset, from 0 to about 1, so the one furthest along is on top; mines and
// spikes take their fraction of the path.
inline constexpr float TileZ = -9;
inline constexpr float HealthLabelZ = 1.4f;   // over every mob
inline constexpr float DraggedTowerZ = 1.5f;  // over every mob and its label
inline constexpr float BulletZ = 5;
inline constexpr float LabelZ = 6;

}  // namespace quarn
