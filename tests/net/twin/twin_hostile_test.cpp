#include <optional>

#include <gtest/gtest.h>

#include "app/twin/twin_rig.h"
#include "net/saved_profile.h"
#include "net/wire/codec.h"
#include "support/log_capture.h"

// A peer that sends, through the room, whatever record it likes, in its own name or in mine.

namespace quarn {
namespace {

/// The record of that key, aimed at what lives on `board` where it names a mob or a tower.
template <class Data>
Data Aimed(const BattleContext& board) {
  Data record{};
  if constexpr (requires { record.MobGuid; }) {
    for (const auto& mob : board.SpawnedMobs)
      if (!mob->IsGone()) record.MobGuid = mob->Guid;
  }
  if constexpr (requires { record.TowerGuid; }) {
    if (!board.SpawnedTowers.empty()) record.TowerGuid = board.SpawnedTowers.front()->Guid;
  }
  return record;
}

RpcCommandData RecordOfKey(int key, const BattleContext& board) {
  std::optional<RpcCommandData> found;
  [&]<class... Records>(RecordList<Records...>) {
    (void)((Catalogue::KeyOf<Records> == key && (found.emplace(Aimed<Records>(board)), true)) ||
           ...);
  }(Catalogue{});
  return *found;
}

/// Two devices some seconds into a battle, the first of them mine.
std::unique_ptr<TwinRig> InBattle(std::uint64_t seed) {
  auto rig = std::make_unique<TwinRig>(TwinOptions{.Seed = seed});
  rig->SearchBoth(BattleType::ClassicPvp);
  if (!rig->RunUntil([&] { return rig->AreInBattle(); }, 30'000)) return nullptr;
  rig->Step(8000);
  return rig;
}

TEST(TwinHostile, NoRecordFromThePeerInEitherNameEndsMyBattleOrTouchesMyProfile) {
  LogCapture log;  // the refusals are expected
  std::unique_ptr<TwinRig> rig;
  std::uint64_t seed = 1;
  int sent = 0;
  for (int key = 0; key < WireKeyCount; ++key) {
    for (const bool isInMyName : {false, true}) {
      if (!rig || !MatchOf(*rig->First).Is(BattleStatus::InBattle)) rig = InBattle(seed++);
      ASSERT_TRUE(rig) << "no battle for key " << key;
      SeededClient& me = *rig->First;
      const Guid mine = me.Data.Profile.PlayerGuid;
      const Guid peer = rig->Second->Data.Profile.PlayerGuid;
      const std::string before = Profile(me.Data.Game);
      const BattleContext& myBoard = *me.Data.Match.GetOwnContext();

      RpcCommandData record = RecordOfKey(key, myBoard);
      const std::string name = std::string(record.CommandName()) + (isInMyName ? " mine" : " own");
      RpcCommandDataBase& stamp = record.Stamp();
      stamp.PlayerId = isInMyName ? mine : peer;
      stamp.Guid = rig->Second->Core.Guids.New();
      stamp.BattleTime = me.Data.Time.GetBattleTime(myBoard);
      Message message;
      try {
        message = Encode(record);
      } catch (const WireError&) {
        continue;  // no device could send it
      }
      if (message.empty()) continue;  // never travels
      rig->SecondLink.Inject(message);
      ++sent;
      rig->Step(2000);

      const MatchContext& match = MatchOf(me);
      if (match.IsUnderWay()) {
        EXPECT_EQ(Profile(me.Data.Game), before) << name;
      } else {
        // It may end, as when the peer leaves in its own name, but only with me standing.
        EXPECT_EQ(match.Winner, mine) << name;
      }
    }
  }
  // Every record that travels went out twice; a run that sends nothing proves nothing.
  EXPECT_GT(sent, WireKeyCount);
  std::printf("[ twin ] %d hostile records over %d battles\n", sent, static_cast<int>(seed - 1));
}

}  // namespace
}  // namespace quarn
