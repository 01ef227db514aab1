#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/window/manual_scene.h"
#include "core/streams/subscription.h"
#include "data/saves/game_save_file.h"

namespace quarn {

/// How long and how rough a monkey plays.
struct MonkeyOptions {
  std::uint64_t Seed = 1;
  std::int64_t GameMs = 60'000;  // of game time, waits and frames after every event alike
};

/// What a monkey did, for the report of a long run.
struct MonkeyTally {
  int Taps = 0;
  int Drags = 0;
  int Texts = 0;
  int Restarts = 0;
  int LostLinks = 0;
  int WaysHome = 0;
  int Battles = 0;
  std::int64_t GameMs = 0;

  std::string ToString() const;
};

/// A seeded monkey on the whole game: random taps (at what can be pressed, or anywhere), drags,
/// typing, waits, lost room links and restarts on one data folder. After every event it checks that
/// no wallet holds less than nothing and that none changed outside a completed command; now and
/// then it makes its way back to the main menu, which must always be reachable. A QML warning or an
/// error line fails the test through the window tests' harness.
class Monkey {
 public:
  Monkey(const MonkeyOptions& options, std::filesystem::path dataFolder);
  ~Monkey();

  /// Plays until the options' game time has passed, or a check has failed.
  MonkeyTally Run();

 private:
  void Open();
  void Close(bool cleanly);
  void Event();
  void Tap();
  void Drag();
  void Type();
  void SeekABattle();
  void LoseLink();
  bool WayHome();
  bool AtHome();
  void Play(int ms);
  void Check();
  void Remember();
  QPointF Target();
  std::string Where();

  MonkeyOptions _options;
  std::filesystem::path _folder;
  std::mt19937_64 _random;
  std::unique_ptr<GameSaveFile> _saves;
  std::unique_ptr<ManualScene> _scene;
  std::int64_t _utcNowMs = 1'700'000'000'000;
  Subscription _completed;
  std::map<std::string, int> _wallet;  // the account's, as the last completed command left it
  bool _inBattle = false;
  const bool _trace = std::getenv("MONKEY_TRACE") != nullptr;  // every event on stderr
  MonkeyTally _tally;
};

}  // namespace quarn
