#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "app/client/client.h"
#include "core/device/resources.h"
#include "data/game_data/load_game_data.h"

namespace quarn {

/// The content that the build packed, loaded once a process.
inline const GameDataProvider& PackedGameData() {
  static const GameDataProvider gameData = LoadGameData(FolderResources(ShippedResourcesFolder()));
  return gameData;
}

/// What the caller chooses about a seeded client.
struct SeededClientOptions {
  std::uint64_t Seed = 1;
  DevSettings Dev;
  std::int64_t UtcNowMs = 1'700'000'000'000;
  const GameDataProvider* GameData = nullptr;           // copied; none for the packed content
  std::function<void(GameDataProvider&)> EditGameData;  // before the new player is made from it
  std::function<void(ClientSetup&)> EditSetup;
  IPreferences* Preferences = nullptr;  // in place of the device's own, to outlive the client
  bool Start = true;
};

/// What a seeded client stands on in place of a real device.
struct SeededDevice {
  explicit SeededDevice(const SeededClientOptions& options)
      : GameData(options.GameData ? *options.GameData : PackedGameData()), Clock(options.UtcNowMs) {
    if (options.EditGameData) options.EditGameData(GameData);
  }

  ClientSetup MakeSetup(const SeededClientOptions& options) {
    IPreferences& preferences = options.Preferences ? *options.Preferences : Preferences;
    ClientSetup setup{GameData, Clock, preferences, options.Dev, options.Seed};
    if (options.EditSetup) options.EditSetup(setup);
    return setup;
  }

  GameDataProvider GameData;  // its own copy, which the caller may edit
  ManualClock Clock;
  MemoryPreferences Preferences;
};

/// A whole seeded client, window aside, whose time passes only when its caller says so. Unless the
/// options ask for an adapter it has none, and every record runs at once.
class SeededClient : public SeededDevice, public Client {
 public:
  static constexpr int FrameMs = FixedStepMs;

  explicit SeededClient(const SeededClientOptions& options = {})
      : SeededDevice(options), Client(MakeSetup(options)) {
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
