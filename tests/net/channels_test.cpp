/*
 * Tests which commands get through the room channel and the server channel. Raw messages are
 * handed to a client as if they came from the room, and none of them may reach a command; the
 * sender check is then tried alone, over a table of records and both seats. For the server, a
 * recording HTTP client keeps the callbacks, so the test itself decides when and how a request
 * ends.
 */
#include <gmock/gmock.h>

#include "net/channels/sender_rules.h"
#include "net/wire/codec.h"
#include "support/log_capture.h"
#include "support/stand_in_command.h"
#include "support/test_client.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(RoomChannel, RunsOnlyBattleRecordsFromTheRoom) {
  TestClient client({.Dev = {.OfflineMode = true}});
  int runs = 0;
  const auto count = [&](const auto&) { ++runs; };
  RpcCommandProvider& commands = client.Commands.Provider;
  commands.Add(StandInCommand<ResetProgressCommandData, RpcCommandType::Fat>{count});
  // Registered as a Battle command and still refused below, so the registered type alone doesn't
  // let a record in.
  commands.Add(StandInCommand<PauseTutorialCommandData, RpcCommandType::Battle>{count});
  commands.Add(StandInCommand<DestroyMineCommandData, RpcCommandType::Battle>{count});

  LogCapture log;
  // In order: two records that never travel, one whose command wasn't added, a nil, and an array
  // cut off after its header. The errors are matched in this order too, so a new message needs its
  // error at the same place.
  for (const Message& message :
       {Encode(ResetProgressCommandData{}), Encode(PauseTutorialCommandData{}),
        Encode(GiveItemCommandData{}), Message{0xc0}, Message{0x92}}) {
    client.Net.Adapter->SendEvent(message);
  }
  EXPECT_EQ(runs, 0);
  EXPECT_THAT(log.Errors,
              ElementsAre(EndsWith("It never travels"), EndsWith("It never travels"),
                          "Unable to find command with CommandName: GiveItemCommandData",
                          "Unable to receive command data with json: null",
                          StartsWith("Deserialization ex:")));

  // Invoked by the client itself, the command does run, which shows that the zero above isn't due
  // to a counter that never counts.
  client.Invoke(DestroyMineCommandData{});
  EXPECT_EQ(runs, 1);
}

TEST(RoomChannel, ChecksTheSenderAgainstTheRecord) {
  GuidSource ids(1);
  const Guid sender = ids.New();
  const Guid other = ids.New();
  enum class Who { Nobody, Host, Guest, Both };
  // The ids and flags in a record matter as much as its type: a player may leave only for
  // themselves, yet may pause in the other's name, and `IsHost` decides which seat may send a
  // join.
  const std::pair<RpcCommandData, Who> cases[] = {
      {ForPlayer(sender, LeaveBattleCommandData{}), Who::Both},
      {ForPlayer(other, LeaveBattleCommandData{}), Who::Nobody},
      {ForPlayer(other, PauseBattleCommandData{}), Who::Both},
      {ForPlayer(other, HitPlayerCommandData{}), Who::Host},
      {ForPlayer(sender, StartBattleCommandData{}), Who::Host},
      {ForPlayer(sender, SpawnMobCommandData{}), Who::Host},
      {ForPlayer(sender, ConnectToBattleCommandData{.IsHost = true}), Who::Host},
      {ForPlayer(sender, ConnectToBattleCommandData{}), Who::Guest},
      {ForPlayer(sender, SpawnTowerCommandData{}), Who::Both},
      {ForPlayer(sender, SpawnTowerCommandData{.IsEnemy = true}), Who::Nobody},
      {ForPlayer(sender, PowerUpTowerCommandData{.TargetPlayerId = other}), Who::Nobody},
      {ForPlayer(sender, ScheduleAttackCommandData{.TargetPlayer = other}), Who::Nobody},
      {ForPlayer(sender, StackTowersCommandData{.TargetUserId = sender}), Who::Both},
      {ForPlayer(sender, StackTowersCommandData{.TargetUserId = other}), Who::Host},
      {ForPlayer(sender, ShuffleTowersCommandData{.IsEnemy = true}), Who::Host},
  };
  for (const auto& [record, who] : cases) {
    for (const Who seat : {Who::Host, Who::Guest}) {
      const Refusal refusal = CheckSender(record, {{}, sender, seat == Who::Host});
      // An empty refusal means the record is accepted. `Nobody` equals neither seat, so both must
      // be refused.
      EXPECT_EQ(!refusal, who == seat || who == Who::Both)
          << EnumName(seat) << ": " << record.CommandName() << record.ToJson();
    }
  }
}

// Never answers by itself: a request stays open until a test calls its `Finish`.
struct RecordingHttpClient final : IHttpClient {
  void PostForm(const std::string& url, const HttpForm& form,
                std::function<void(const HttpResponse&)> onFinished) override {
    Posts.push_back({url, form, onFinished});
  }

  struct Post {
    std::string Url;
    HttpForm Form;
    std::function<void(const HttpResponse&)> Finish;
  };
  std::vector<Post> Posts;
};

TEST(ServerChannel, CompletesOnlineOnlyWhenTheServerSaysYes) {
  // Declared before the client, which holds a pointer to it, so that it is destroyed after it.
  RecordingHttpClient http;
  TestClient client({.EditSetup = [&](ClientSetup& setup) {
    setup.CommandServer = {&http, "http://server/"};
  }});
  client.Commands.Provider.Add(StandInCommand<GiveLootCommandData, RpcCommandType::Fat>{});
  client.Commands.Provider.Add(StandInCommand<TestRpcCommandData, RpcCommandType::Local>{});
  int completed = 0;
  const Subscription counting =
      client.Commands.Received.Stream.Subscribe([&](auto&) { ++completed; });

  // Not online yet, so this completes without a post; the Local command after it completes even
  // online.
  client.Invoke(GiveLootCommandData{});
  client.Net.ServerChannel.Mode = ServerMode::Online;
  client.Invoke(TestRpcCommandData{});
  EXPECT_EQ(completed, 2);

  client.Invoke(GiveLootCommandData{.LootId = "box"});
  ASSERT_EQ(http.Posts.size(), 1u);
  const auto& post = http.Posts[0];
  EXPECT_EQ(post.Url, "http://server/rpc");
  EXPECT_THAT(
      post.Form,
      ElementsAre(
          testing::Pair("jsonCommand", StartsWith(R"({"$type":"GiveLootCommandData","PlayerId":)")),
          testing::Pair("playerGuid", client.Data.Profile.PlayerGuid.ToString())));

  LogCapture log;
  // One kept request gets three answers: the two failures log an error each and leave the count at
  // 2, and only the 200 raises it to 3.
  post.Finish({.Status = 500, .Body = "Oops"});
  post.Finish({});
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(log.Errors.size(), 2u);
  post.Finish({.Status = 200});
  EXPECT_EQ(completed, 3);
}

}  // namespace
}  // namespace quarn
