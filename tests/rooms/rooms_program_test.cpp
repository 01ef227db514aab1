/*
 * Starts the rooms server as a separate program, reads its address from the first line it prints,
 * creates a room there and checks that it exits with 0 when terminated.
 */
#include "support/rooms_program.h"

#include "rooms/room_fixture.h"

namespace quarn {
namespace {

TEST(RoomsProgram, ListensWhereItSaysTakesAClientAndStopsOnSigterm) {
  RoomsProgram program;
  ASSERT_TRUE(program.IsRunning());
  const std::string line = program.FirstLine();
  ASSERT_TRUE(line.starts_with("listening on 127.0.0.1:")) << line;
  const std::string address = line.substr(std::string("listening on ").size(),
                                          line.find('\n') - std::string("listening on ").size());

  TestRoomClient client("program-user");
  ASSERT_TRUE(client.Client.Connect(address, client.UserId));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool created = false;
  while (client.Joined.empty() && std::chrono::steady_clock::now() < end) {
    client.Client.Service();
    // The request goes out once, after the master has answered.
    if (!created && client.Connections == 1) created = client.Client.CreateRoom("room", {});
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_THAT(client.Joined, testing::ElementsAre("room"));
  EXPECT_EQ(program.Terminate(), 0);
}

}  // namespace
}  // namespace quarn
