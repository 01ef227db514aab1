/*
 * Drives the state properties, the clock and the frames by hand and records what the systems
 * behind them do. The observer turns a local and a network state into one game state; the sound
 * system and the battle loot system follow such a state, which their tests set directly. The save
 * tests count writes to a store frame by frame. Recorders and counters are cleared or read just
 * before the step under test, because start-up leaves entries of its own.
 */
#include <gmock/gmock.h>

#include "battle/state/game_state_observer_system.h"
#include "battle/state/sound_system.h"
#include "meta/shop_support.h"
#include "support/log_capture.h"

// The game state the menus, music and rewards follow, the save schedule, the sound rules and the
// hand-over of a battle's reward.

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using NS = NetworkState;
using LS = LocalGameState;
using GS = GameState;

TEST(GameState, FollowsTheFirstMatchingRowAndKeepsItsValueWhenNoneMatches) {
  struct Case {
    LS Local;
    NS Network;
    std::optional<GS> Expected;  // none: the value before is kept
  };
  // The pair decides, not one side alone: FinishingBattle gives ConnectingToMaster while still
  // Joined, but keeps the old value once the master server is reached.
  for (const Case& c : std::vector<Case>{
           {LS::BattleTutorial, NS::ConnectedToMasterServer, GS::BattleTutorial},
           {LS::BattleTutorial, NS::Joined, std::nullopt},
           {LS::ConnectingToBattle, NS::Disconnected, GS::ConnectingToBattle},
           {LS::Idle, NS::ConnectedToMasterServer, GS::ConnectedToMaster},
           {LS::Idle, NS::ConnectingToMasterServer, GS::ConnectingToMaster},
           {LS::Idle, NS::ConnectingToNameServer, GS::ConnectingToMaster},
           {LS::Idle, NS::Joined, std::nullopt},
           {LS::Battle, NS::Joined, GS::ConnectedToBattle},
           {LS::Battle, NS::ConnectedToMasterServer, std::nullopt},
           {LS::ConnectedToRoom, NS::Joined, GS::ConnectedToRoom},
           {LS::FinishingBattle, NS::Joined, GS::ConnectingToMaster},
           {LS::FinishingBattle, NS::ConnectedToMasterServer, std::nullopt},
           {LS::ConnectionError, NS::Disconnected, GS::MasterConnectionError},
           {LS::ConnectionError, NS::ConnectedToMasterServer, std::nullopt},
           {LS::CreatingRoom, NS::ConnectedToMasterServer, std::nullopt},
           {LS::WaitingBattle, NS::Joined, std::nullopt},
       }) {
    // From a state that no row gives, so that a kept value shows.
    ReactiveProperty<LS> local{LS::Battle};
    ReactiveProperty<NS> network{NS::Joined};
    const GameStateObserverSystem observer(local, network);
    // The observer works out its state while it is built, before either property changes.
    ASSERT_EQ(observer.ReactiveGameState().Value(), GS::ConnectedToBattle);
    // The network goes first on purpose. With the local state first, FinishingBattle would meet
    // Joined and give ConnectingToMaster on the way, and the row that expects the old value for
    // the master server would fail.
    network.Set(c.Network);
    local.Set(c.Local);
    EXPECT_EQ(observer.ReactiveGameState().Value(), c.Expected.value_or(GS::ConnectedToBattle))
        << static_cast<int>(c.Local) << " " << static_cast<int>(c.Network);
  }
}

TEST(GameState, StartsConnectingAndAnErrorHoldsUntilTheDeviceIsIdleAgain) {
  ReactiveProperty<LS> local{LS::Idle};
  ReactiveProperty<NS> network{NS::Joined};
  // Idle with Joined matches no row, and there is no earlier value to keep, so the observer begins
  // at ConnectingToMaster.
  const GameStateObserverSystem observer(local, network);
  std::vector<GS> heard;
  // Subscribing hears the current value at once, which is the first of the four states below.
  const Subscription states =
      observer.ReactiveGameState().Subscribe([&](GS state) { heard.push_back(state); });

  network.Set(NS::ConnectingToMasterServer);  // the same state again: nobody hears it
  network.Set(NS::ConnectedToMasterServer);
  // Not heard yet: the error shows only once the network is Disconnected. It then stays through
  // the reconnection, until the local state is Idle again.
  local.Set(LS::ConnectionError);
  network.Set(NS::Disconnected);
  network.Set(NS::ConnectedToMasterServer);
  local.Set(LS::Idle);
  EXPECT_THAT(heard, ElementsAre(GS::ConnectingToMaster, GS::ConnectedToMaster,
                                 GS::MasterConnectionError, GS::ConnectedToMaster));
}

TEST(SaveSchedule, OneWriteOnTheNextFrameForAnythingButABattle) {
  CountingStore store;
  TestClient client({.EditSetup = [&](ClientSetup& setup) { setup.Saves = &store; }});
  // Lets a write asked for during start-up happen now, so that it is not counted for the first
  // flag.
  client.Advance(TestClient::FrameMs);
  // Gives the number of writes made by the one frame after `flag`, and checks that Sync itself
  // writes nothing.
  const auto writesAfterFrame = [&](SyncFlag flag) {
    const int before = store.Writes;
    client.Commands.Sync.Sync(flag);
    EXPECT_EQ(store.Writes, before) << "not before the next frame";
    client.Advance(TestClient::FrameMs);
    return store.Writes - before;
  };
  EXPECT_EQ(writesAfterFrame(SyncFlag::Wallet), 1);
  EXPECT_EQ(writesAfterFrame(SyncFlag::SaveOnly), 1);
  EXPECT_EQ(writesAfterFrame(SyncFlag::Quests | SyncFlag::BattleConnect), 1);
  // The Battle flag holds back the write even beside Wallet, which alone would cause one.
  // BattleConnect above does not have that effect.
  EXPECT_EQ(writesAfterFrame(SyncFlag::Wallet | SyncFlag::Battle), 0);
  EXPECT_EQ(writesAfterFrame(SyncFlag::Player | SyncFlag::BattleSpawnedSpikes), 0);

  for (int i = 0; i < 10; ++i) client.Commands.Sync.Sync(SyncFlag::Wallet);
  client.Advance(TestClient::FrameMs);
  // The frame before has used up all ten requests, and an empty flag asks for no write, so nothing
  // is left for this one.
  EXPECT_EQ(writesAfterFrame(SyncFlag::None), 0) << "ten changes, one write";

  // Asked again in the frame that has just saved: the next frame writes again.
  client.State.Saves.RequestSave();
  // Runs inside the next frame. The count then grows by one on each of two frames, so this request
  // is neither lost nor merged into the write just made.
  Subscription later = client.Core.Timers.NextFrame([&] { client.State.Saves.RequestSave(); });
  const int before = store.Writes;
  client.Advance(TestClient::FrameMs);
  EXPECT_EQ(store.Writes, before + 1);
  client.Advance(TestClient::FrameMs);
  EXPECT_EQ(store.Writes, before + 2);
}

// Effects and music go into one list, so that their order can be checked. The names are copied
// into strings, as a view need not outlive the call.
struct RecordingSound final : ISoundAdapter {
  void Play(std::string_view soundEvent) override { Events.emplace_back(soundEvent); }
  void PlayMusic(std::string_view musicEvent) override {
    Events.push_back("music " + std::string(musicEvent));
  }
  void StopMusic() override { Events.emplace_back("stop"); }
  std::vector<std::string> Events;
};

// Sound comes last because it is built from the members above it. It acts on the starting state at
// once, so Events already holds "stop" when a test begins.
struct SoundFixture {
  RecordingSound Adapter;
  ManualClock Clock;
  SoundSettings Switches;
  SoundSettingsEntity Ambience{.MenuAmbientEvent = "Menu", .BattleAmbientEvent = "Fight"};
  ReactiveProperty<GS> State{GS::ConnectingToMaster};
  SoundSystem Sound{&Adapter, Clock, Switches, Ambience, State};
};

TEST(Sound, ARepeatWithinATenthOfASecondIsDroppedAndAMutedOneIsOnlyLogged) {
  SoundFixture f;
  f.Adapter.Events.clear();
  // Click plays at 0 ms, is dropped at 50 and plays again at 100. A full 100 ms is enough, and the
  // dropped one does not start the wait anew, or the last would be dropped too.
  f.Sound.Play("Click");
  f.Clock.Advance(50);
  f.Sound.Play("Click");
  f.Sound.Play("SpawnTower");  // another name is never held up
  f.Clock.Advance(50);
  f.Sound.Play("Click");
  EXPECT_THAT(f.Adapter.Events, ElementsAre("Click", "SpawnTower", "Click"));

  f.Adapter.Events.clear();
  f.Switches.IsSoundEnabled = false;
  LogCapture log;
  // Well past the repeat limit, so the silence can come only from the switch.
  f.Clock.Advance(1000);
  f.Sound.Play("Click");
  EXPECT_THAT(f.Adapter.Events, IsEmpty());
  EXPECT_THAT(log.Infos, ElementsAre("[Sound]:Click"));
}

TEST(Sound, TheMusicFollowsTheGameStateAndTheMusicSwitch) {
  SoundFixture f;
  EXPECT_THAT(f.Adapter.Events, ElementsAre("stop"));  // still connecting at start-up
  f.State.Set(GS::ConnectedToMaster);
  f.State.Set(GS::ConnectedToBattle);
  f.State.Set(GS::ConnectingToMaster);
  EXPECT_THAT(f.Adapter.Events, ElementsAre("stop", "music Menu", "music Fight", "stop"));

  f.Adapter.Events.clear();
  f.Switches.IsMusicEnabled = false;
  f.State.Set(GS::ConnectedToBattle);  // music off: neither played nor stopped
  // Turning the switch takes effect through this call: off stops the music, and on starts the
  // piece for the current state, although that state was entered while music was off.
  f.Sound.UpdateBySoundSettings();
  f.Switches.IsMusicEnabled = true;
  f.Sound.UpdateBySoundSettings();
  EXPECT_THAT(f.Adapter.Events, ElementsAre("stop", "music Fight"));
}

TEST(BattleLoot, IsTakenOnceOnlyOnAChangeToTheMasterServer) {
  TestClient client;
  // Moved by hand in this test, apart from the client's own connection.
  ReactiveProperty<GS> state{GS::ConnectedToMaster};
  BattleLootSystem battleLoot{state, client.Data.Account, client.Meta.Loot};
  battleLoot.Start();
  PrivateOnlineContext& account = client.Data.Account;
  auto& received = account.CallbackContext.ReceivedLoots;
  received.clear();
  const int exp = client.Data.Game.Online.Public.Exp;

  // Stored while at the master server already: it waits for the next arrival there.
  account.BattleLoot = LootModel{.Exp = 7};
  state.Set(GS::ConnectingToMaster);
  state.Set(GS::ConnectedToBattle);
  EXPECT_TRUE(account.BattleLoot.has_value());
  state.Set(GS::ConnectedToMaster);
  EXPECT_FALSE(account.BattleLoot.has_value());
  EXPECT_THAT(received, testing::SizeIs(1));
  EXPECT_EQ(client.Data.Game.Online.Public.Exp, exp + 7);

  client.Invoke(TakeBattleLootCommandData{});  // nothing waits: nothing more
  EXPECT_THAT(received, testing::SizeIs(1));
}

TEST(BattleLoot, GrantedLootAndABoughtChestAreHeard) {
  RecordingSound sound;
  TestClient client({.EditSetup = [&](ClientSetup& setup) { setup.Sound = &sound; }});
  // Exactly the price of the chest bought below.
  Give(client, "item.card", 10);
  sound.Events.clear();
  client.Invoke(GiveLootCommandData{.LootId = "loot.chest.coop"});
  // Puts a second between the two, so that the repeat limit is not what keeps another "GiveLoot"
  // out of the list.
  client.Clock.Advance(1000);
  ASSERT_TRUE(client.Meta.Purchases.Buy(*client.GameData.Loots.Get("loot.chest.coop"),
                                        Price{"item.card", 10}, 1));
  EXPECT_THAT(sound.Events, ElementsAre("GiveLoot", "LootboxPurchased"));
}

}  // namespace
}  // namespace quarn
