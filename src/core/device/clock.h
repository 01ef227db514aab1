#pragma once

#include <chrono>
#include <cstdint>

namespace quarn {

/// The device's two clocks.
class IClock {
 public:
  virtual ~IClock() = default;

  /// Unix milliseconds; jumps when the user sets the device's time.
  virtual std::int64_t UtcNowMs() const = 0;

  /// Milliseconds since the game started; never jumps.
  virtual std::int64_t UptimeMs() const = 0;
};

class SystemClock final : public IClock {
 public:
  std::int64_t UtcNowMs() const override {
    return ToMs(std::chrono::system_clock::now().time_since_epoch());
  }
  std::int64_t UptimeMs() const override { return ToMs(std::chrono::steady_clock::now() - _start); }

 private:
  static std::int64_t ToMs(std::chrono::nanoseconds time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
  }

  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// A clock that moves only when told, for simulations and tests.
class ManualClock final : public IClock {
 public:
  explicit ManualClock(std::int64_t utcNowMs = 0) : _utcNowMs(utcNowMs) {}

  std::int64_t UtcNowMs() const override { return _utcNowMs; }
  std::int64_t UptimeMs() const override { return _uptimeMs; }

  void Advance(std::int64_t ms) {
    _utcNowMs += ms;
    _uptimeMs += ms;
  }

  void SetUtcNow(std::int64_t utcNowMs) { _utcNowMs = utcNowMs; }

 private:
  std::int64_t _utcNowMs;
  std::int64_t _uptimeMs = 0;
};

}  // namespace quarn
