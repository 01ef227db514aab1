/*
 * Tests the codec that turns command records into wire messages and back. Stored vectors check it
 * against bytes and JSON that it didn't write itself, and handwritten hex covers what the vectors
 * can't: odd but legal input, unknown keys and malformed messages. The last test looks at the way
 * back: whatever decodes must encode again within the size limit, even after random damage.
 * `Encode` may compress its result, so tests that compare plain bytes call `Unwrap` first.
 */
#include "net/wire/codec.h"

#include <random>

#include <gmock/gmock.h>

#include "core/records/json_reader.h"
#include "net/wire/lz4_wrapping.h"
#include "wire_vectors.h"

namespace quarn {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Takes hex with spaces between the groups, as the cases below are written.
Message Bytes(const std::string& hex) {
  return ParseHex(hex).value();
}

/// A member's name, in hex.
std::string Key(std::string_view name) {
  // The length sits in the low five bits of the first byte, so this holds only for names of up to
  // 31 bytes: "MapId" gives a5 and then its five letters.
  return fmt::format("{:02x}{}", 0xa0 + name.size(), ToHex(Message(name.begin(), name.end())));
}

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// For messages that must hold a record of type `Data`; `value()` throws if there is none.
template <class Data>
Data DecodeAs(const std::string& hex) {
  return *Decode(Bytes(hex)).value().As<Data>();
}

TEST(Codec, MatchesAnIndependentEncoderBothWays) {
  const std::vector vectors = LoadWireVectors();
  ASSERT_EQ(vectors.size(), 64u);
  Lz4Wrapper wrapper;  // one for all, as a channel has: no block may lean on the one before
  for (const WireVector& vector : vectors) {
    SCOPED_TRACE(vector.RecordName);
    const RpcCommandData decoded = Decode(vector.Plain).value();
    ASSERT_EQ(decoded.CommandName(), vector.RecordName);
    decoded.Visit([&]<class Data>(const Data& record) {
      const auto stated = JsonReader(vector.MembersJson, JsonDialect::Save).Read<Data>();
      EXPECT_TRUE(record == stated) << decoded.ToJson();
      // Compares the bytes themselves, so the order of members and the width chosen for each
      // number must match the other encoder's as well.
      EXPECT_EQ(ToHex(Unwrap(Encode(stated))), ToHex(vector.Plain));
      EXPECT_TRUE(*Decode(Encode(stated, wrapper)).value().template As<Data>() == stated);
    });
  }
}

TEST(Codec, WrapsFrom64Bytes) {
  // The two sides of the threshold: 63 bytes come back as they were, while 64 equal bytes shrink
  // to 18.
  EXPECT_EQ(Wrap(Message(63, 1)), Message(63, 1));
  EXPECT_EQ(ToHex(Wrap(Message(64, 1))), "d863d2000000401f01010027500101010101");
  EXPECT_EQ(ToHex(Encode(TestRpcCommandData{})), "c0");
  // The text alone is as long as the whole limit, so the key and headers around it push the
  // message over.
  EXPECT_THROW(Encode(GiveLootCommandData{.LootId = std::string(MaxMessageBytes, 'x')}), WireError);
}

TEST(Codec, KeepsNullApartFromEmpty) {
  const ConnectToBattleCommandData join{.MapId = "",
                                        .SelectedTowerSet = std::vector<NullableString>(1),
                                        .TowerLevels = TowerLevelMap{},
                                        .PlayerInfo = PlayerInfo{}};
  // Long enough to be wrapped, hence the `Unwrap`.
  const std::string hex = ToHex(Unwrap(Encode(join)));
  // An empty text is a0, an empty map 80 and a null c0. The names are joined into one substring,
  // so it also fixes that these members follow each other in this order.
  EXPECT_THAT(hex, HasSubstr(Key("MapId") + "a0" + Key("SelectedTowerSet") + "91c0" +
                             Key("TowerLevels") + "80" + Key("CritChance") + "ca00000000"));
  EXPECT_THAT(hex, HasSubstr(Key("PlayerInfo") + "94c0ca000000000000" + Key("BotId") + "c0"));
  EXPECT_TRUE(DecodeAs<ConnectToBattleCommandData>(hex) == join);
}

TEST(Codec, ReadsWhatAnotherWriterMayWrite) {
  // The 8b announces eleven entries, repeats and skipped ones included, so it must change with any
  // entry added here. Numbers come in other widths or kinds than the member's own, such as a
  // 64-bit float for `CritChance` and an integer for `CritPower`.
  const auto join = DecodeAs<ConnectToBattleCommandData>(
      "92 32 8b" + Key("Seed") + "01" + Key("Seed") + "d3 0000000000000002" +  // the last holds
      Key("BotId") + "a1 78" + Key("BotId") + "c0" +                           //
      Key("Extra") + "92 81 a1 61 90 d4 05 00" + "c0 07" +                     // skipped
      Key("CritChance") + "cb 3fe0000000000000" + Key("CritPower") + "03" +    //
      Key("MapId") + "a2 78 d0" + Key("BattleType") + "63" +                   //
      Key("PlayerInfo") + "96 c0 00 07 08 91 01 c3");
  // The later of two entries wins, even when it is null, as for `BotId`. A byte that isn't UTF-8
  // becomes U+FFFD, a battle type of 99 is kept as it is, and the fifth and sixth elements of
  // `PlayerInfo` are dropped.
  EXPECT_TRUE(join == (ConnectToBattleCommandData{.MapId = "x\uFFFD",
                                                  .CritChance = 0.5f,
                                                  .CritPower = 3,
                                                  .BattleType = BattleType{99},
                                                  .PlayerInfo = PlayerInfo{.Level = 7, .Exp = 8},
                                                  .Seed = 2}));

  // The opposite case: the inner array has one element where the item has two, and the missing one
  // is read as 0.
  const auto pay = DecodeAs<PayCommandData>("92 04 81" + Key("PriceGroup") + "91 91 a1 78");
  EXPECT_EQ(pay.PriceGroup.at(0).Value(), (PurchaseItem{"x", 0}));
}

TEST(Codec, GivesNoRecordForNilOrAnUnknownKey) {
  // The wide keys must not be cut down to a narrower type: 0x100000000 would turn into 0 in 32
  // bits. An unknown key gives no record whatever follows it, be it a map, an array or nil.
  for (const char* hex : {"c0", "92 40 80", "92 ff 93 01 02 03", "92 05 c0", "92 ce 80000000 80",
                          "92 d3 0000000100000000 80", "92 cf ffffffffffffffff 80"})
    EXPECT_FALSE(Decode(Bytes(hex))) << hex;
  EXPECT_EQ(DumpAsJson(Bytes("c0")), "null");
}

TEST(Codec, FailsAMalformedOrOversizedMessage) {
  // The start of a record with room for one entry, so that each case adds just the entry that is
  // wrong.
  const std::string leave = "92 35 81";
  // Several cases sit one step past what is allowed: 15 bytes for a Guid of 16, 2^31 for a 32-bit
  // integer, 2^63 for a 64-bit one. The array that claims 2^31 - 1 elements but holds one must end
  // as cut short.
  const std::pair<std::string, const char*> cases[] = {
      {"", "The message is cut short"},
      {leave + Key("Guid"), "The message is cut short"},
      {"93 35 80 80", "Invalid Union data was detected."},
      {leave + Key("Guid") + "c4 0f" + Repeat("00", 15), "Invalid Guid Size."},
      {leave + Key("Guid") + "c0", "Expected a Guid"},
      {leave + Key("BattleTime") + "ce 80000000", "Expected an integer"},
      {"92 39 81" + Key("Time") + "cf 8000000000000000", "Expected an integer"},
      {leave + Key("Synced") + "01", "Expected a boolean"},
      {leave + "01 01", "Expected a name"},
      {"92 04 81" + Key("PriceGroup") + "dd 7fffffff c0", "The message is cut short"},
      {leave + Key("X") + Repeat("91", 10'000) + "c0", "The message is nested too deep"},
      {"c7 07 63 d2 7fffffff 10 c0", "The stated length"},
      {"c7 07 63 d2 ffffffff 10 c0", "The stated length"},
      {"c7 07 63 d2 00000002 10 c0", "The LZ4 block is corrupt"},
  };
  for (const auto& [hex, problem] : cases) {
    // Only the start of the hex is printed, since the nested case alone runs to 20,000 digits.
    EXPECT_THAT([&] { Decode(Bytes(hex)); }, ThrowsMessage<WireError>(StartsWith(problem)))
        << hex.substr(0, 80);
  }
}

/// A message `[key, {name: value}]` whose value is `head` and then `count` times `each`.
Message LongMessage(const std::string& start, const std::string& head, std::uint8_t each,
                    std::size_t count) {
  Message message = Bytes(start);
  const Message header = Bytes(head);
  message.insert(message.end(), header.begin(), header.end());
  // Writes the count as four bytes, highest first: 349,000 becomes 00 05 53 48. `head` must
  // therefore be a type with a four-byte length, such as db or dd.
  for (int shift = 24; shift >= 0; shift -= 8)
    message.push_back(static_cast<std::uint8_t>(count >> shift));
  message.insert(message.end(), count, each);
  return message;
}

// Whatever decodes can be encoded again, within the limit: a record that would grow past it, by
// bytes that aren't UTF-8 becoming U+FFFD or by members filled in as they were made, is refused
// where it is decoded.
TEST(Codec, WhatDecodesEncodesAgainWithinTheLimit) {
  // Each filler byte grows to three: 349,000 of them make 1,047,000 bytes, which still fit, and
  // 350,000 make 1,050,000, which don't.
  const std::string mapId = "92 32 81" + Key("MapId");
  const std::string priceGroup = "92 04 81" + Key("PriceGroup");
  const std::tuple<const char*, Message, bool> cases[] = {
      {"a third of the limit of bytes that aren't UTF-8", LongMessage(mapId, "db", 0xff, 349'000),
       true},
      {"more than a third of it", LongMessage(mapId, "db", 0xff, 350'000), false},
      {"a third of it of empty records, each written in three bytes",
       LongMessage(priceGroup, "dd", 0x90, 349'000), true},
      {"more than a third of it", LongMessage(priceGroup, "dd", 0x90, 350'000), false},
  };
  for (const auto& [what, message, decodes] : cases) {
    SCOPED_TRACE(what);
    if (!decodes) {
      EXPECT_THAT([&] { Decode(message); },
                  ThrowsMessage<WireError>(StartsWith("The message is too long once decoded")));
      continue;
    }
    const Message again = Unwrap(Encode(Decode(message).value()));
    EXPECT_LE(again.size(), std::size_t{MaxMessageBytes});
    // Compared with the first re-encoding and not with the input, which differs from it once bytes
    // were replaced or members filled in.
    EXPECT_EQ(Unwrap(Encode(Decode(again).value())), again);
  }

  // Every real record, with bytes changed, cut or put in at random: each outcome is a record that
  // encodes again to the same record, no record, or a `WireError`, never anything else.
  std::mt19937 random(20);
  int decoded = 0;
  for (const WireVector& vector : LoadWireVectors()) {
    // With 64 vectors this makes 12,800 messages, a quarter for each kind of damage, of which more
    // than 1000 must still decode.
    for (int trial = 0; trial < 200; ++trial) {
      Message message = vector.Plain;
      // Drawn from the length before the damage, so the vector must not be empty.
      std::uniform_int_distribution<std::size_t> at(0, message.size() - 1);
      std::uniform_int_distribution<int> byte(0, 255);
      switch (trial % 4) {
        case 0:
          message[at(random)] = static_cast<std::uint8_t>(byte(random));
          break;
        case 1:
          // `trial / 4` counts the rounds, so the four bytes take turns: trials 1, 5, 9 and 13 use
          // one each.
          message[at(random)] = std::array<std::uint8_t, 4>{0xff, 0xc1, 0xdd, 0x80}[trial / 4 % 4];
          break;
        case 2:
          // Keeps at most all but the last byte, and may leave nothing.
          message.resize(at(random));
          break;
        default:
          message.insert(message.begin() + static_cast<std::ptrdiff_t>(at(random)),
                         static_cast<std::uint8_t>(byte(random)));
      }
      std::optional<RpcCommandData> record;
      try {
        // Only a `WireError` is caught, so any other exception fails the test.
        record = Decode(message);
      } catch (const WireError&) {
        continue;
      }
      if (!record) continue;
      ++decoded;
      const Message again = Encode(*record);
      const std::optional reread = Decode(again);
      ASSERT_TRUE(reread) << ToHex(message);
      // Comparing bytes works even where damage made a float NaN, which would not equal itself in
      // a record.
      EXPECT_EQ(Encode(*reread), again) << ToHex(message);
    }
  }
  EXPECT_GT(decoded, 1000);  // the changes left many records whole enough to read
}

}  // namespace
}  // namespace quarn
