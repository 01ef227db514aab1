#pragma once

#include <cstdint>

#include "core/device/clock.h"

namespace quarn {

struct BattleContext;
struct TimeContext;

/// The clocks that every rule reads.
class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;

  /// Server time, in Unix ms.
  virtual std::int64_t GetTime() const = 0;

  /// Server time, in Unix seconds.
  virtual int GetTimeS() const = 0;

  /// How long the battle has run, in ms, without its pauses. Negative before its start.
  virtual int GetBattleTime(const BattleContext& context) const = 0;

  /// The match's clock, which both devices share to within the link's delay, in ms: what every
  /// time that a record carries into the battle is stamped with.
  std::int64_t GetMatchTime(const BattleContext& context) const;
};

/// The device's clock, moved by the profile's offset from the server's.
class TimeProvider final : public ITimeProvider {
 public:
  TimeProvider(const IClock& clock, const TimeContext& offset) : _clock(clock), _offset(offset) {}

  std::int64_t GetTime() const override;
  int GetTimeS() const override { return static_cast<int>(GetTime() / 1000); }
  int GetBattleTime(const BattleContext& context) const override;

 private:
  const IClock& _clock;
  const TimeContext& _offset;
};

}  // namespace quarn
