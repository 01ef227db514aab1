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

}  // namespace
}  // namespace quarn
