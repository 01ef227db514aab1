/*
 * Follows co-op tickets as they are spent, refilled by a timer and bought back.
 * CoopTicketsResetTime holds the time of the next refill, or -1 while no timer runs, and
 * LastPaidCoopGameRoomName keeps one room from being paid for twice. Clock.Advance moves time
 * alone, while Advance also runs the game's step, and a due refill happens only in such a step.
 * The last test covers burning mode, which an advert watched to its reward switches on.
 */
#include <gmock/gmock.h>

#include "commands/economy/wallet_records.h"
#include "commands/match/match_records.h"
#include "meta/meta_support.h"

namespace quarn {
namespace {

constexpr const char* Ticket = "item.ticket";

class CoopTickets : public testing::Test {
 protected:
  const CoopSettingsEntity& Settings() const { return Game.GameData.Settings.CoopSettings; }
  std::int64_t Stored() const { return Game.Data.Account.CoopTicketsResetTime; }

  // Spends the price of one co-op game through the ordinary payment record, without any battle or
  // room.
  void PayTicket(TestClient& client) {
    PayCommandData pay;
    pay.PriceGroup = ToPurchaseItems(Settings().GameCost);
    client.Invoke(pay);
  }

  /// A co-op battle's start having run in the room of this name.
  void StartCoop(std::string_view roomName, BattleType type = BattleType::ClassicCoop) {
    // The handler gets an empty record and judges by the saved room name and the battle type in
    // the context, so both must be set before it is called.
    Game.Net.RoomPreferences.SaveRoomName(roomName);
    Game.Data.Match.GetContext().BattleType = type;
    Game.Meta.CoopTickets.HandleRpcCommandCompleted(StartBattleCommandData{});
  }

  TestClient Game;
};

TEST_F(CoopTickets, ASpentTicketStartsTheTimerThatFillsThemUp) {
  // The numbers below rest on these shipped settings and on a new player starting with full
  // tickets and no timer.
  ASSERT_EQ(Settings().CoopTicketsMaxCount, 3);
  ASSERT_EQ(Amount(Game, Ticket), 3);
  ASSERT_EQ(Stored(), -1);
  const std::int64_t paidAt = Game.Data.Time.GetTime();
  const std::int64_t interval = Settings().CoopTicketsResetInterval;
  PayTicket(Game);
  EXPECT_EQ(Amount(Game, Ticket), 2);
  EXPECT_EQ(Stored(), paidAt + interval);

  Game.Clock.Advance(interval / 2);
  PayTicket(Game);
  EXPECT_EQ(Amount(Game, Ticket), 1);
  EXPECT_EQ(Stored(), paidAt + interval);  // the running timer keeps its time

  // Together with the first half this leaves the clock two frames short of the refill time. The
  // first frame must therefore change nothing, and the second, which reaches it, fills 1 up to 3
  // in one go.
  Game.Clock.Advance(interval / 2 - std::int64_t{2} * TestClient::FrameMs);
  Game.Advance(TestClient::FrameMs);
  EXPECT_EQ(Amount(Game, Ticket), 1);
  Game.Advance(TestClient::FrameMs);
  EXPECT_EQ(Amount(Game, Ticket), 3);
  EXPECT_EQ(Stored(), -1);
}

TEST_F(CoopTickets, BuyingUpToTheMostClearsTheTimer) {
  PayTicket(Game);
  ASSERT_NE(Stored(), -1);
  GiveInGameItemCommandData give;
  give.ItemId = Ticket;
  give.Amount = 1;
  Game.Invoke(give);
  EXPECT_EQ(Stored(), -1);
  // Lets the old refill time pass, to show that the cleared timer adds nothing on top of the full
  // 3.
  Game.Clock.Advance(Settings().CoopTicketsResetInterval);
  Game.Advance(TestClient::FrameMs);
  EXPECT_EQ(Amount(Game, Ticket), 3);
}

TEST_F(CoopTickets, EachCoopRoomIsPaidOnceAndPvpIsFree) {
  StartCoop("room.1");
  StartCoop("room.1");  // the same room's start again
  EXPECT_EQ(Amount(Game, Ticket), 2);
  StartCoop("room.2");
  EXPECT_EQ(Amount(Game, Ticket), 1);
  // A PvP start leaves the paid room name alone too, so it still reads room.2 below.
  StartCoop("room.3", BattleType::ClassicPvp);
  EXPECT_EQ(Amount(Game, Ticket), 1);
  EXPECT_EQ(Game.Data.Account.LastPaidCoopGameRoomName, NullableString("room.2"));
}

// The systems act on a completed record before the stream of them, on which the save and the HUD
// listen: these hear of a co-op start that is paid for already.
TEST_F(CoopTickets, WhoListensOnTheCompletedRecordsHearsOfACoopStartOnceItIsPaid) {
  Game.Net.RoomPreferences.SaveRoomName("room.1");
  Game.Data.Match.GetContext().BattleType = BattleType::ClassicCoop;
  // The optional tells a listener that heard nothing from one that heard of the start while no
  // room was paid.
  std::optional<NullableString> paidRoom;
  const Subscription heard =
      Game.Commands.Received.Stream.Subscribe([&](const RpcCommandData& record) {
        if (record.Is<StartBattleCommandData>())
          paidRoom = Game.Data.Account.LastPaidCoopGameRoomName;
      });
  Game.Commands.Completed.Publish(StartBattleCommandData{});
  EXPECT_EQ(paidRoom, NullableString("room.1"));
  EXPECT_EQ(Amount(Game, Ticket), 2);
}

TEST_F(CoopTickets, ATimerThatRanOutWhileTheGameWasClosedFillsAtTheFirstStep) {
  PayTicket(Game);
  PayTicket(Game);
  // The restart lands one millisecond past the refill time. Loading alone doesn't fill the
  // tickets, so the count is still 1 until the first step runs.
  const auto restarted = Restart(Game, Settings().CoopTicketsResetInterval + 1);
  EXPECT_EQ(Amount(*restarted, Ticket), 1);
  restarted->Advance(TestClient::FrameMs);
  EXPECT_EQ(Amount(*restarted, Ticket), 3);
  EXPECT_EQ(restarted->Data.Account.CoopTicketsResetTime, -1);
  restarted->Advance(TestClient::FrameMs);
  EXPECT_EQ(Amount(*restarted, Ticket), 3);  // filled once
}

TEST_F(CoopTickets, BurningModeIsSwitchedOnByAWatchedAdvert) {
  // Stands in for the adverts: each request is noted before the outcome is known, and with
  // IsWatched false the reward callback is never called, as when an advert is closed early.
  struct WatchedAdverts final : IRewardedAdverts {
    void Show(std::string_view placement, std::function<void()> onReward) override {
      Placements.emplace_back(placement);
      if (IsWatched) onReward();
    }
    bool IsWatched = false;
    std::vector<std::string> Placements;
  } adverts;
  BurningModeSystem burning(adverts, Game.Net.Invoker);
  burning.ReceiveBurningMode();  // no popup bound: nothing
  EXPECT_TRUE(adverts.Placements.empty());
  burning.BindPopup([](const std::function<void()>& onAccept) { onAccept(); });
  burning.ReceiveBurningMode();  // closed early
  EXPECT_FALSE(Game.Data.Account.IsBurningModeActivated);
  adverts.IsWatched = true;
  burning.ReceiveBurningMode();
  EXPECT_TRUE(Game.Data.Account.IsBurningModeActivated);
  // Three calls but two placements, since the first had no popup and never got as far as an
  // advert.
  EXPECT_THAT(adverts.Placements, testing::ElementsAre("BurningMode", "BurningMode"));
}

}  // namespace
}  // namespace quarn
