#pragma once

#include <utility>

#include "app/client/late_ports.h"
#include "app/client/meta_floor.h"

namespace quarn {

/// The whole game but its window: one struct per floor, each holding that floor's objects in the
/// order they need each other. Constructing it does nothing yet; any number can share a process.
class Client : Pinned {
 public:
  explicit Client(ClientSetup setup) : Setup(std::move(setup)) {}

  /// A save that is due is written before the game goes.
  ~Client() {
    Suspend();
    Meta.PlayTime.Shutdown();
  }

  /// Fills the handler lists, and sets the game going.
  void Start();

  /// The game is sent to the background, where it may be killed unasked: what is due is written.
  void Suspend();

  /// The game comes back from the background.
  void Resume();

  /// One rendered frame, `elapsedMs` after the last.
  void Advance(int elapsedMs) {
    Core.Updates.Advance(elapsedMs);
    Meta.PlayTime.Update();  // follows the frames themselves, not the game's loop
  }

  const ClientSetup Setup;
  CoreFloor Core{Setup};
  DataFloor Data{Core};
  LateAnalytics Analytics;        // -> Meta.InfoAnalytics, once wired
  LateQuestUpdates QuestUpdates;  // -> Meta.Quests, once wired
  CommandsFloor Commands{Core, Data, Analytics, QuestUpdates};
  NetFloor Net{Core, Data, Commands};
  StateFloor State{Core, Data, Commands, Net};
  BattleFloor Battle{Core, Data, Commands, Net, State};
  MetaFloor Meta{Core, Data, Commands, Net, State, Battle};

 private:
  void AddFrameHandlers();
  void AddFixedHandlers();
  void AddCommandHandlers();
};

}  // namespace quarn
