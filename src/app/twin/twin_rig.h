#pragma once

#include <memory>
#include <string>

#include "app/twin/twin_room.h"
#include "app/twin/seeded_client.h"

namespace quarn {

/// What a test chooses about its two devices.
struct TwinOptions {
  std::uint64_t Seed = 1;
  LinkOptions First, Second;
  std::int64_t SecondClockOffsetMs = 0;  // how far the second device's wall clock is off
  bool IsLive = true;                    // each device's own board is played by the bot's logic
  std::function<void(GameDataProvider&)> EditGameData;
};

/// Two whole clients on one in-process room, each with its own manual clock, stepped together a
/// frame at a time.
class TwinRig {
 public:
  explicit TwinRig(const TwinOptions& options = {});

  TwinRoomService Room;
  TwinRoomService::Link& FirstLink;
  TwinRoomService::Link& SecondLink;
  std::unique_ptr<SeededClient> First, Second;

  /// Lets `ms` pass on the room and on both devices. A device that is switched off stands still.
  void Step(int ms);
  [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, int limitMs);

  /// The first device searches, and the second a moment later, so that it finds the first's room.
  void SearchBoth(BattleType type);

  /// Both are in the battle against each other.
  bool AreInBattle() const;
  bool AreFinished() const;

  /// Empty when both devices hold the same shared state of every board; otherwise what differs.
  std::string Difference() const;

  bool IsFirstFrozen = false, IsSecondFrozen = false;

 private:
  bool _isLive;
};

MatchContext& MatchOf(SeededClient& client);
const MatchContext& MatchOf(const SeededClient& client);

}  // namespace quarn
