#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "app/client/client.h"
#include "support/shipped_data.h"

namespace quarn {

/// What a test chooses about its client.
struct TestClientOptions {
  std::uint64_t Seed = 1;
  DevSettings Dev;
  std::int64_t UtcNowMs = 1'700'000'000'000;
  std::function<void(GameDataProvider&)> EditGameData;  // before the new player is made from it
  std::function<void(ClientSetup&)> EditSetup;
  IPreferences* Preferences = nullptr;  // in place of the device's own, to outlive the client
  bool Start = true;
};

/// What a test client stands on in place of a real device.
struct TestDevice {
  explicit TestDevice(const TestClientOptions& options) : Clock(options.UtcNowMs) {
    if (options.EditGameData) options.EditGameData(GameData);
  }

  ClientSetup MakeSetup(const TestClientOptions& options) {
    IPreferences& preferences = options.Preferences ? *options.Preferences : Preferences;
    ClientSetup setup{GameData, Clock, preferences, options.Dev, options.Seed};
    if (options.EditSetup) options.EditSetup(setup);
    return setup;
  }

  GameDataProvider GameData = ShippedGameData();  // its own copy, which a test may edit
  ManualClock Clock;
  MemoryPreferences Preferences;
};

/// A whole seeded client on the shipped game data, whose time passes only when a test says so.
/// Unless the options ask for an adapter it has none, and every record runs at once.
class TestClient : public TestDevice, public Client {
 public:
  static constexpr int FrameMs = FixedStepMs;

  explicit TestClient(const TestClientOptions& options = {})
      : TestDevice(options), Client(MakeSetup(options)) {
    if (options.Start) Start();
  }

  void Invoke(RpcCommandData record) { Net.Invoker.Invoke(std::move(record)); }

  /// Lets time pass, a frame at a time.
  void Advance(int ms) {
    for (; ms > 0; ms -= FrameMs) {
      const int frameMs = std::min(ms, FrameMs);
      Clock.Advance(frameMs);
      Client::Advance(frameMs);
    }
  }

  /// Runs frames until `isDone`; false if `limitMs` pass first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, int limitMs) {
    for (int ms = 0; ms < limitMs && !isDone(); ms += FrameMs) Advance(FrameMs);
    return isDone();
  }
};

}  // namespace quarn
