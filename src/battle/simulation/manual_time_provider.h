#pragma once

#include <cstdint>

#include "core/device/clock.h"
#include "data/match/time_provider.h"

namespace quarn {

/// The clock of a headless battle, which moves only when told. Server time and every context's
/// battle time are one counter, in ms from the battle's set-up; start times and pauses play no
/// part.
class ManualTimeProvider final : public ITimeProvider {
 public:
  std::int64_t GetTime() const override { return _time; }

  /// Deliberately the battle time in ms, not seconds: the low 32 bits of the counter.
  int GetTimeS() const override { return static_cast<int>(static_cast<std::uint32_t>(_time)); }
  int GetBattleTime(const BattleContext&) const override { return GetTimeS(); }

  /// The device's clock moves with the counter but never goes back, so that a timer set in one
  /// battle cannot fall due at the wrong moment of the next.
  const IClock& Device() const { return _device; }

  void Increment(int deltaMs) {
    _time += deltaMs;
    _device.Advance(deltaMs);
  }

  void Reset() { _time = 0; }

 private:
  std::int64_t _time = 0;
  ManualClock _device;
};

}  // namespace quarn
