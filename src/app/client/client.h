#pragma once

#include "app/client/meta_floor.h"

namespace quarn {

struct NoAnalytics final : IAnalyticsRpcSystem {
  void SetByType(AnalyticsPropertyType) override {}
  void SendEvent(std::string_view) override {}
};

struct NoQuests final : IQuestUpdateRpcSystem {
  void TryUpdateQuests(QuestCheckFlag) override {}
};

/// The whole game but its window: one struct per floor, each holding that floor's objects in the
/// order they need each other. Constructing it does nothing yet; any number can share a process.
class Client : Pinned {
 public:
  explicit Client(const ClientSetup& setup) : Setup(setup) {}

  /// A save that is due is written before the game goes.
  ~Client() { Suspend(); }

  /// Fills the handler lists, and sets the game going.
  void Start();

  /// The game is sent to the background, where it may be killed unasked: what is due is written.
  void Suspend();

  /// One rendered frame, `elapsedMs` after the last.
  void Advance(int elapsedMs) { Core.Updates.Advance(elapsedMs); }

  const ClientSetup Setup;
  CoreFloor Core{Setup};
  DataFloor Data{Core};
  NoAnalytics Analytics;
  NoQuests QuestUpdates;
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
