#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "rooms/protocol/messages.h"

namespace quarn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The relay writes its events without building the message: what it writes must be what the
// message encodes to, and decode to the same sender, code and payload.
TEST(EventMessage, WrittenInPlaceIsWhatItsMessageEncodesTo) {
  struct Case {
    int Actor;
    std::string UserId;
    std::uint8_t Code;
    std::size_t PayloadBytes;
  };
  const std::string guid = "6f1c2a9e-0b7d-4e55-9c3a-2f8e1d4b7a60";
  const std::vector<Case> cases{
      {1, guid, 0, 0},
      {2, "a", 255, 1},
      {255, std::string(RoomLimits::UserIdBytes, 'z'), 7, 64},
      {3, guid, 200, 300},  // a length past one byte
      {4, guid, 1, RoomLimits::EventBytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Actor << "/" << c.UserId << " " << c.PayloadBytes);
    Bytes payload(c.PayloadBytes);
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i * 31);
    const Bytes encoded =
        Encode(RoomServerMessage{EventMessage{c.Code, c.Actor, c.UserId, payload}});

    const EventStamp stamp(c.Actor, c.UserId);
    Bytes written(EventMessageBytes(stamp, payload.size()), 0xEE);
    WriteEventMessage(written, c.Code, stamp, payload);
    EXPECT_EQ(written, encoded);

    const RoomDecoded decoded = DecodeServerMessage(written);
    ASSERT_TRUE(decoded.Value) << decoded.Fault;
    const auto& event = std::get<EventMessage>(*decoded.Value);
    EXPECT_EQ(event.Code, c.Code);
    EXPECT_EQ(event.SenderActor, c.Actor);
    EXPECT_EQ(event.SenderUserId, c.UserId);
    EXPECT_TRUE(std::ranges::equal(event.Payload, payload));
  }
}

// The relay reads its events without the general decoder: it must take exactly the raises that
// the decoder takes, read them the same, and leave everything else to the decoder.
TEST(EventMessage, ReadByTheRelayAsTheDecoderReadsIt) {
  const auto raise = [](std::uint8_t code, bool cached, std::size_t bytes) {
    Bytes payload(bytes);
    for (std::size_t i = 0; i < bytes; ++i) payload[i] = static_cast<std::uint8_t>(i * 13 + 1);
    return Encode(RoomClientMessage{RaiseEventMessage{code, cached, payload}});
  };
  const Bytes small = raise(9, true, 64);
  const auto with = [&](std::size_t at, std::uint8_t value) {
    Bytes changed = small;
    changed[at] = value;
    return changed;
  };
  Bytes trailing = small;
  trailing.push_back(0);
  Bytes over = raise(1, false, 0);
  over[3] = 1, over[5] = 1;  // a length of 65,537 bytes, and none of them sent
  Bytes overSent(7 + RoomLimits::EventBytes + 1);
  overSent[0] = small[0];
  const std::uint32_t tooLong = RoomLimits::EventBytes + 1;
  for (int i = 0; i < 4; ++i) overSent[3 + i] = static_cast<std::uint8_t>(tooLong >> (8 * i));
  const std::vector<std::pair<const char*, Bytes>> cases{
      {"cached", small},
      {"uncached, empty", raise(0, false, 0)},
      {"the longest", raise(255, true, RoomLimits::EventBytes)},
      {"cached flag of 2", with(2, 2)},
      {"length one short", with(3, 63)},
      {"length one long", with(3, 65)},
      {"a byte trailing", trailing},
      {"over the limit, cut short", over},
      {"over the limit, all sent", overSent},
      {"cut in its length", Bytes(small.begin(), small.begin() + 5)},
      {"only its kind", Bytes(small.begin(), small.begin() + 1)},
      {"empty", Bytes()},
      {"a hello", Encode(RoomClientMessage{HelloMessage{RoomLimits::ProtocolVersion, "someone"}})},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const std::optional read = ReadRaiseEvent(bytes);
    const RoomDecoded decoded = DecodeClientMessage(bytes);
    const auto* general = decoded.Value ? std::get_if<RaiseEventMessage>(&*decoded.Value) : nullptr;
    ASSERT_EQ(read.has_value(), general != nullptr) << decoded.Fault;
    if (!read) continue;
    EXPECT_EQ(read->Code, general->Code);
    EXPECT_EQ(read->IsCached, general->IsCached);
    EXPECT_EQ(read->Payload.data(), general->Payload.data());
    EXPECT_EQ(read->Payload.size(), general->Payload.size());
  }
}

}  // namespace
}  // namespace quarn
