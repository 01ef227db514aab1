#include <cstdlib>
#include <random>

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/records/json_reader.h"
#include "net/saved_profile.h"
#include "net/wire/codec.h"
#include "net/wire/lz4_wrapping.h"
#include "support/battle_fixture.h"
#include "support/log_capture.h"
#include "wire_vectors.h"

// Damaged messages fed to a battle through the room, as a peer could send them.

namespace quarn {
namespace {

/// How many messages a run takes; `QUARN_MUTATIONS` asks for another number.
int MutationCount() {
  const char* stated = std::getenv("QUARN_MUTATIONS");
  return stated ? std::atoi(stated) : 20'000;
}

/// Turns good messages into bad ones, the same way for the same seed.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : _random(seed) {}

  Message Mutate(const std::vector<Message>& corpus) {
    const Message& original = corpus[Below(corpus.size())];
    // Half keep their shape and carry a hostile value, for the commands; half are broken bytes,
    // for the reader.
    if (Below(2) == 0) {
      if (auto hostile = WithHostileValue(original))
        return Below(2) == 0 ? *hostile : Wrap(*hostile);
    }
    Message bytes = WithNewGuid(original);
    // Mostly one change, since most messages with several don't decode at all.
    for (auto times = Below(4) == 0 ? 2 + Below(3) : 1; times > 0; --times)
      MutateOnce(bytes, corpus);
    if (Below(2) == 0) return bytes;
    Message wrapped = Wrap(std::move(bytes));
    // Now and then the wrapping itself is hurt: its stated length, or the block.
    if (Below(8) == 0 && !wrapped.empty()) wrapped[Below(wrapped.size())] ^= Byte();
    return wrapped;
  }

 private:
  static constexpr std::uint8_t Telling[] = {0x00, 0x01, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0,
                                             0xbf, 0xc0, 0xc2, 0xc3, 0xc4, 0xca, 0xcb, 0xcc,
                                             0xcd, 0xce, 0xcf, 0xd0, 0xd2, 0xd3, 0xdc, 0xdd,
                                             0xde, 0xdf, 0xe0, 0xff, 0xd9, 0xc7, 0xd4};

  /// The same record with one member, or one element, changed to what no fair sender sends.
  std::optional<Message> WithHostileValue(const Message& plain) {
    const RpcCommandData record = Decode(plain).value();
    Json json = Json::parse(record.ToJson());
    std::vector<Json*> places;
    CollectPlaces(json, places);
    Json& place = *places[1 + Below(places.size() - 1)];  // a member, not the record
    place = Hostile(place);
    json["Guid"] = RandomGuid().ToString();

    std::optional<Message> mutated;
    record.Visit([&]<class Data>(const Data&) {
      try {
        mutated = Unwrap(Encode(JsonReader(json.dump(), JsonDialect::Save).Read<Data>()));
      } catch (const JsonError&) {  // a value of the wrong kind, which only bytes can carry
      }
    });
    return mutated;
  }

  using Json = nlohmann::ordered_json;

  static void CollectPlaces(Json& json, std::vector<Json*>& places) {
    places.push_back(&json);
    if (json.is_structured()) {
      for (Json& element : json) CollectPlaces(element, places);
    }
  }

  Json Hostile(const Json& value) {
    if (value.is_boolean()) return !value.get<bool>();
    if (value.is_number_float()) {
      const double floats[] = {-1, 0, 1e-40, 3.4e38, -3.4e38, 1e6, 0.5};
      return floats[Below(std::size(floats))];
    }
    if (value.is_number()) {
      const std::int64_t ints[] = {0, -1, 1, 2, 5, 99, -1'000'000, 1 << 30, IntMax, IntMin};
      return ints[Below(std::size(ints))];
    }
    if (value.is_string()) {
      if (Guid::Parse(value.get<std::string>()) && Below(3) != 0) {
        return _guids.empty() ? RandomGuid().ToString() : _guids[Below(_guids.size())];
      }
      const char* texts[] = {"",          "x",         "mob.boss.simple", "mob.small", "tower.ice",
                             "item.coin", "item.soft", "item.hard",       "map.none"};
      return Below(8) == 0 ? std::string(300, 'x') : std::string(texts[Below(std::size(texts))]);
    }
    if (value.is_array() && !value.empty() && Below(2) == 0) {
      Json longer = value;
      for (auto times = 1 + Below(8); times > 0; --times) longer.push_back(value.front());
      return longer;
    }
    return Below(2) == 0 ? Json() : Json::array();
  }

 public:
  /// Ids that the hostile records may name in place of their own.
  void KnowGuids(const std::vector<Message>& corpus) {
    _guids.clear();
    for (const Message& plain : corpus) {
      Json json = Json::parse(Decode(plain).value().ToJson());
      std::vector<Json*> places;
      CollectPlaces(json, places);
      for (const Json* place : places) {
        if (place->is_string() && Guid::Parse(place->get<std::string>()))
          _guids.push_back(place->get<std::string>());
      }
    }
  }

 private:
  Guid RandomGuid() {
    Guid guid;
    for (auto& byte : guid.Bytes) byte = Byte();
    return guid;
  }

  /// A record that has run once would only ever be dropped as a repeat.
  Message WithNewGuid(const Message& plain) {
    RpcCommandData record = Decode(plain).value();
    record.Stamp().Guid = RandomGuid();
    return Unwrap(Encode(record));
  }

  void MutateOnce(Message& bytes, const std::vector<Message>& corpus) {
    if (bytes.empty()) return bytes.push_back(Byte());
    const std::size_t at = Below(bytes.size());
    switch (Below(7)) {
      case 0:
        bytes[at] ^= static_cast<std::uint8_t>(1u << Below(8));
        break;
      case 1:
        bytes[at] = Telling[Below(std::size(Telling))];
        break;
      case 2:
        bytes[at] = Byte();
        break;
      case 3:
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), 1 + Below(4), Byte());
        break;
      case 4:
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    bytes.begin() + static_cast<std::ptrdiff_t>(at + Below(bytes.size() - at)));
        break;
      case 5: {  // a stretch of another message in place of the rest
        const Message& other = corpus[Below(corpus.size())];
        const std::size_t from = Below(other.size());
        bytes.resize(at);
        bytes.insert(bytes.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        break;
      }
      default:  // a number made large, small or negative
        for (std::size_t i = at; i < std::min(at + 4, bytes.size()); ++i) bytes[i] = Byte() | 0x80;
    }
  }

  std::size_t Below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(_random);
  }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Below(256)); }

  std::mt19937_64 _random;
  std::vector<std::string> _guids;
};

/// A battle under way with mobs on both boards, and valid records that name them.
struct BattleUnderWay : TestBattle {
  BattleUnderWay() : TestBattle({.Client = {.Dev = {.OfflineMode = true}}}) {
    Invoke(ChangeWaveLevelCommandData{.Level = 1, .NextBoss = "mob.boss.simple"});
    for (BattleContext* board : {&Own(), &Enemy()}) {
      for (const char* mobId : {"mob.small", "mob.medium", "mob.huge", "mob.small"})
        Mobs.push_back(PlaceMob(*board, mobId, 300)->Guid);
    }
    Advance(500);
  }

  std::vector<Message> Corpus() {
    std::vector<RpcCommandData> records;
    const Guid players[] = {Own().PlayerId, Enemy().PlayerId};
    for (const Guid& mob : Mobs) {
      const Guid player = players[records.size() % 2];
      records.emplace_back(ForPlayer(
          player,
          HitMobCommandData{
              .MobGuid = mob, .Damage = 120, .DamageTime = Now(), .OnKillGuid = Core.Guids.New()}));
      records.emplace_back(ForPlayer(player, PoisonMobCommandData{{}, mob, 5, 200, Now()}));
      records.emplace_back(
          FreezeMobCommandData{{}, mob, Now(), Now() + 900, 0.5f, 2, FreezeType::Ice});
      records.emplace_back(ArmorDecreaseCommandData{{}, mob, 0.2f, Now(), 3});
      records.emplace_back(ResetMobPositionCommandData{{}, mob, {}, 2});
      records.emplace_back(BlockActionMobCommandData{{}, mob, Core.Guids.New(), 400});
      records.emplace_back(ForPlayer(player, HitPlayerCommandData{{}, 1, mob}));
    }
    const std::string coin = Data.Settings.BattleSettings.BaseBattleCurrency.Id;
    records.insert(
        records.end(),
        {SpawnMobCommandData{
             {}, "mob.small", Now(), true, true, Core.Guids.New(), Core.Guids.New()},
         SpawnBossCommandData{{}, Now(), Core.Guids.New(), Core.Guids.New()},
         ChangeWaveLevelCommandData{.Level = 2, .NextBoss = "mob.boss.spawner"},
         SpawnMineCommandData{{}, Core.Guids.New(), 0.5f, 40, 1, 0.5f},
         SpawnSpikesCommandData{{}, Core.Guids.New(), Now(), 10, 1, 0.3f, 500, Now() + 5000},
         DestroyMineCommandData{{}, Core.Guids.New()},
         DestroySpikesCommandData{{}, Core.Guids.New()}, GiveBattleItemCommandData{{{}, coin, 30}},
         TowerGiveBattleItemCommandData{{{{}, coin, 30}}, Core.Guids.New()},
         PauseBattleCommandData{.Time = Data.Time.GetTime()},
         ResumeBattleCommandData{.Time = Data.Time.GetTime()}, LeaveBattleCommandData{},
         MakeJoin(GameData)});

    std::vector<Message> corpus;
    for (RpcCommandData& record : records) {
      RpcCommandDataBase& stamp = record.Stamp();
      if (stamp.PlayerId.IsEmpty()) stamp.PlayerId = Own().PlayerId;
      stamp.Guid = Core.Guids.New();
      stamp.BattleTime = Now();
      corpus.push_back(Unwrap(Encode(record)));
    }
    for (const WireVector& vector : LoadWireVectors()) corpus.push_back(vector.Plain);
    return corpus;
  }

  std::vector<Guid> Mobs;
};

TEST(Mutations, OfTheWireNeitherCrashNorTouchTheSavedPlayer) {
  const int count = MutationCount();
  Mutator mutator(20'240'601);
  int delivered = 0;
  int ran = 0;  // records that a command completed
  while (delivered < count) {
    BattleUnderWay battle;
    const std::string before = Profile(battle.Data.Game);
    const std::vector<Message> corpus = battle.Corpus();
    mutator.KnowGuids(corpus);

    const Subscription counting = battle.Commands.Received.Stream.Subscribe([&](auto&) { ++ran; });
    LogCapture log;  // refusals are expected by the thousand
    // A fresh battle every so often, and whenever the last one has ended.
    for (int inThisBattle = 0; delivered < count && inThisBattle < 2000; ++inThisBattle) {
      const Message message = mutator.Mutate(corpus);
      battle.Net.Adapter->SendEvent(message);
      ++delivered;
      if (delivered % 64 == 0) battle.Advance(TestClient::FrameMs);
      if (!battle.Match().IsUnderWay()) break;
    }
    ASSERT_EQ(Profile(battle.Data.Game), before) << "after " << delivered << " messages";
  }
  // The run means little unless many of the damaged messages still get through to a command.
  EXPECT_GT(ran, count / 5);
}

}  // namespace
}  // namespace quarn
