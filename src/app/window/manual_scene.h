#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QImage>

#include "app/window/window_floor.h"
#include "core/device/clock.h"

namespace quarn {

/// What a scene on a manual clock chooses.
struct ManualSceneOptions {
  int Width = 540;
  int Height = 960;
  SystemLanguage Language = SystemLanguage::English;
  std::uint64_t Seed = 1;
  std::optional<std::int64_t> UtcNowMs;  // where the clock starts; none: a fixed day
  std::function<void(ClientSetup&)> EditSetup;
  std::function<void(GameDataProvider&)> EditGameData;  // before the client is made
  std::function<void(Client&)> EditPlayer;  // once the client is made, before the window starts
};

/// The whole game in its window, on the shipped data, with time that passes only when told: for
/// tests, screenshots and benchmarks. Nothing is saved.
class ManualScene : Pinned {
 public:
  static constexpr int FrameMs = FixedStepMs;

  explicit ManualScene(const ManualSceneOptions& options = {});
  ~ManualScene();

  /// One frame: the window's events are handled, then the clock, the game and the animations move.
  void Step(int ms = FrameMs);
  /// Frames until `ms` have passed.
  void Play(int ms);
  /// Frames until `isDone`; false if `limitMs` pass first.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& isDone, int limitMs);

  QImage Grab() { return Window.Grab(); }

  /// What runs beside the window, frame by frame with the same milliseconds: another device of a
  /// test's battle, say.
  std::function<void(int ms)> Beside;

  const std::filesystem::path ResourcesFolder = ShippedResourcesFolder();
  FolderResources Resources{ResourcesFolder};
  GameDataProvider GameData;
  ManualClock Clock{1'700'000'000'000};
  MemoryPreferences Preferences;
  GameWindow Window;
  std::unique_ptr<ClientSetup> Setup;
  std::unique_ptr<Client> Game;
  std::unique_ptr<WindowFloor> Floor;
};

}  // namespace quarn
