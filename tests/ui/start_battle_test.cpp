/*
 * Plays the ways into a battle, and the settings dialogs, as a player would with mouse and keys.
 * BattleTab brings a scene past loading to the battle page; Press clicks a named button there and
 * PressInDialog a labelled one in the shell that the data-driven dialogs share. The tests then
 * read the title, the game state and the stored data. Room services, sounds and save files enter
 * the setup as plain pointers, so each is declared before the BattleTab that uses it and outlives
 * it.
 */
#include <QTest>
#include <gmock/gmock.h>

#include "data/saves/game_save_file.h"
#include "screens/loot/loot_preview_popup_view.h"
#include "support/idle_room_service.h"
#include "support/menu_scene.h"
#include "support/scene_clicks.h"
#include "support/temp_folder.h"
#include "ui/dialogs/popup_layer_views.h"

namespace quarn {
namespace {

/// The game on the battle tab, its dialogs pressed with real clicks.
class BattleTab {
 public:
  explicit BattleTab(ManualSceneOptions options = {})
      : Scene(PastTheTutorials(std::move(options))) {
    Scene.Window.Window().show();
    // A constructor can't use the ASSERT macros, which return from the function they stand in, so
    // a page that never comes is only recorded as a failure here.
    EXPECT_TRUE(Scene.PlayUntil([&] { return Dialogs().BattlePage.View() != nullptr; }, 3000));
    Scene.Play(200);
  }

  DialogPresenters& Dialogs() { return Scene.Floor->Dialogs; }
  CustomPopupView& Shell() { return *Dialogs().Renderer.View(); }
  // A button that isn't found ends only this method, since ASSERT returns from the function it
  // stands in; the calling test goes on with the failure recorded. The frames played after the
  // click let a dialog open or close before the next step looks at it.
  void Press(const char* name) {
    QQuickItem* button = FindItem(*Dialogs().BattlePage.View(), name);
    ASSERT_TRUE(button) << name;
    Click(Scene, *button);
    Scene.Play(400);
  }
  /// Presses the shown dialog's button with this label.
  void PressInDialog(const std::string& label) {
    for (PopupButtonView* button : FindAll<PopupButtonView>(Shell())) {
      if (button->Text().toStdString() != label) continue;
      Click(Scene, *button);
      Scene.Play(400);
      // The click may change the dialog and its buttons, so the list gathered before it isn't read
      // any further.
      return;
    }
    ADD_FAILURE() << "no button " << label << " on " << Shell().Title().toStdString();
  }
  // An empty title means that no dialog is up. The shell stays around between dialogs, so its own
  // title counts only while it is shown.
  std::string Title() { return Shell().IsShown() ? Shell().Title().toStdString() : ""; }
  GameState State() { return Scene.Game->State.GameState.Value(); }

  ManualScene Scene;
};

TEST(StartBattle, TheWithFriendDialogStacksOnTheDuelAndARandomSearchClosesTheWholeStack) {
  BattleTab tab({.EditSetup = [](ClientSetup& setup) { setup.OfflineRoom = true; }});
  tab.Press("start.pvp");
  EXPECT_EQ(tab.Title(), "Duel");
  tab.PressInDialog("With a friend");
  EXPECT_EQ(tab.Title(), "Play with a friend");
  tab.Dialogs().Popups.Hide();  // back to the duel beneath
  tab.Scene.Play(400);
  EXPECT_EQ(tab.Title(), "Duel");

  tab.PressInDialog("Find a rival");
  EXPECT_EQ(tab.Title(), "");
  // The duel beneath has to go as well, not just be covered, so the stack itself is checked and
  // not only the title.
  EXPECT_FALSE(tab.Dialogs().Popups.Current());
  // Having looked at the dialog for friends must not mark the random battle as one with a friend.
  EXPECT_FALSE(tab.Scene.Game->Data.Game.Offline.IsBattleWithFriend);
}

TEST(StartBattle, TheSearchShowsItsDialogWhoseCancelGivesUpTheSearchOnce) {
  BattleTab tab;
  tab.Press("start.pvp");
  tab.PressInDialog("Find a rival");
  // The dialog and its cancel have a meaning only while the search is on, so the test stops here
  // if it never began.
  ASSERT_EQ(tab.State(), GameState::ConnectingToBattle);
  LoadingView& search = *tab.Dialogs().Loading.View();
  EXPECT_TRUE(search.IsOpen());
  EXPECT_EQ(search.Title(), "Searching");

  auto* cancel = qobject_cast<ButtonView*>(FindItem(search, "cancel"));
  ASSERT_TRUE(cancel);
  Click(tab.Scene, *cancel);
  Click(tab.Scene, *cancel);  // a second tap on the closing dialog does nothing
  tab.Scene.Play(400);
  EXPECT_EQ(tab.Scene.Game->State.Local.ReactiveLocalGameState.Value(), LocalGameState::Idle);
  EXPECT_FALSE(search.isVisible());
  // An idle state alone wouldn't show that the search left no room name behind.
  EXPECT_EQ(tab.Scene.Game->Net.RoomPreferences.GetRoomName(), "");
}

TEST(StartBattle, ARoomOfOnesOwnShowsItsCodeAndItsCancelGivesItUp) {
  BattleTab tab;
  tab.Press("start.coop");
  ASSERT_EQ(tab.Title(), "Night watch");  // a new player holds a ticket
  tab.PressInDialog("With a friend");
  tab.PressInDialog("Create");
  CreateRoomPopupView& room = *tab.Dialogs().CreateRoom.View();
  EXPECT_TRUE(room.IsOpen());
  EXPECT_TRUE(tab.Scene.Game->Data.Game.Offline.IsBattleWithFriend);
  // The room's code has a view of its own, so the popups that led to it have to be gone while it
  // is open.
  EXPECT_FALSE(tab.Dialogs().Popups.Current());
  Click(tab.Scene, *qobject_cast<ButtonView*>(FindItem(room, "cancel")));
  tab.Scene.Play(400);
  EXPECT_FALSE(room.isVisible());
  EXPECT_EQ(tab.Scene.Game->State.Local.ReactiveLocalGameState.Value(), LocalGameState::Idle);
}

TEST(StartBattle, WithoutATicketTheWatchOffersTicketsWhichOnlyMoneyEnoughBuys) {
  // The amounts lie on both sides of the price: 20 buys three tickets, while 19, one short, buys
  // none.
  for (const int hard : {20, 19}) {
    // Both amounts are set here, so the result doesn't depend on what a new player starts with.
    BattleTab tab({.EditPlayer = [hard](Client& game) {
      game.Data.Account.Wallet.at(game.Data.Settings.CoopSettings.CoopCurrencyId).Amount = 0;
      game.Data.Account.Wallet.at("item.hard").Amount = hard;
    }});
    tab.Press("start.coop");
    EXPECT_EQ(tab.Title(), "");  // no watch dialog
    LootPreviewPopupView* offer = tab.Scene.Floor->Loot.Preview.View();
    ASSERT_TRUE(offer && offer->IsOpen()) << hard;
    EXPECT_EQ(offer->Title(), "Out of candles");
    Click(tab.Scene, *FindItem(*offer, "preview.action"));
    tab.Scene.Play(400);
    const int tickets = tab.Scene.Game->Data.Wallets.GetAmount(
        tab.Scene.Game->Data.Settings.CoopSettings.CoopCurrencyId,
        tab.Scene.Game->Data.Profile.PlayerGuid);
    EXPECT_EQ(tickets, hard >= 20 ? 3 : 0) << hard;
  }
}

/// A room service that only writes down the rooms asked for, and is otherwise at the master.
/// With `RefuseJoins` it knows no room by name, and says so at the next frame, as a real one does.
class RoomsAskedFor final : public IdleRoomService {
 public:
  void Update() override {
    // Refusing from the update and not from JoinRoom lets the caller's join return first. The
    // exchange lowers the flag before the callback, so each refusal is told once, and a join made
    // inside the callback raises it again for the next update. With no matchmaking listener the
    // refusal is dropped.
    if (RefuseJoins && std::exchange(_refusing, false) && _matchmaking)
      _matchmaking->OnJoinRoomFailed(32758, "No room of that name", false);
  }
  void JoinRoom(const std::string& roomName) override {
    Joined.push_back(roomName);
    _refusing = true;
  }

  std::vector<std::string> Joined;
  bool RefuseJoins = false;

 private:
  bool _refusing = false;
};

TEST(StartBattle, TheFixedRoomButtonIsADevelopersAndJoinsTheRoomOfItsCodeWithNoDialog) {
  {
    // The inner block ends this scene before the one with the developer's helpers begins.
    BattleTab player;
    QQuickItem* fixedRoom = FindItem(*player.Dialogs().BattlePage.View(), "start.fixed_room");
    ASSERT_TRUE(fixedRoom);
    EXPECT_FALSE(fixedRoom->isVisible());
  }
  RoomsAskedFor rooms;
  BattleTab tab({.EditSetup = [&](ClientSetup& setup) {
    setup.RoomService = &rooms;
    setup.Dev.Helpers = true;
  }});
  tab.Press("start.fixed_room");
  // The first name is read by index below, so the test has to stop if no room was asked for.
  ASSERT_EQ(rooms.Joined.size(), 1);
  // Only the code and the underscore are fixed; what follows them in the name is left open.
  EXPECT_TRUE(rooms.Joined[0].starts_with("123456_")) << rooms.Joined[0];
  EXPECT_FALSE(tab.Dialogs().Popups.Current());
}

TEST(StartBattle, AFriendsCodeThatNamesNoRoomSaysSoAndLeavesTheMenuAsItWas) {
  RoomsAskedFor rooms;
  rooms.RefuseJoins = true;
  BattleTab tab({.EditSetup = [&](ClientSetup& setup) { setup.RoomService = &rooms; }});
  tab.Press("start.pvp");
  tab.PressInDialog("With a friend");
  // This first Join only leads to the code field, and the title stays the same. The second one
  // asks for the room, which is why exactly one name is written down in the end.
  tab.PressInDialog("Join");
  ASSERT_EQ(tab.Title(), "Play with a friend");
  // Keys are sent to the window and reach the item that has the focus, so the field is clicked
  // before the digits are typed.
  Click(tab.Scene, *FindItem(*FindFirst<InputFieldView>(tab.Shell()), "input"));
  for (const char digit : std::string("9999")) QTest::keyClick(&tab.Scene.Window.Window(), digit);
  tab.PressInDialog("Join");
  tab.Scene.Play(400);

  ASSERT_EQ(rooms.Joined.size(), 1);
  EXPECT_TRUE(rooms.Joined[0].starts_with("9999_")) << rooms.Joined[0];
  EXPECT_EQ(tab.Title(), tab.Scene.Floor->Texts.Get("common.popup.error.connection.title"));
  EXPECT_EQ(tab.Scene.Game->State.Local.ReactiveLocalGameState.Value(), LocalGameState::Idle);
  tab.PressInDialog("OK");
  EXPECT_EQ(tab.Title(), "");
  EXPECT_TRUE(tab.Dialogs().BattlePage.View()->isVisible());
}

TEST(Settings, TheSwitchesAreStoredAndComeBackAfterARestart) {
  TempFolder folder;
  {
    // Nothing in this block asks for a save, so the change has to be in the file by the time the
    // game is destroyed at the block's end. The file object is declared first and so goes last.
    GameSaveFile saves(folder.Path);
    BattleTab tab({.EditSetup = [&](ClientSetup& setup) { setup.Saves = &saves; }});
    tab.Press("settings");
    SettingsPopup& settings = *tab.Dialogs().Settings.View();
    ASSERT_TRUE(settings.IsOpen());
    EXPECT_TRUE(settings.IsMusicEnabled());
    EXPECT_TRUE(settings.IsSoundEnabled());
    Click(tab.Scene, *settings.MusicSwitch());
    tab.Scene.Play(400);
    // Only one of the two switches is pressed, so a mix-up between music and sound would show here
    // or after the restart.
    EXPECT_FALSE(tab.Scene.Game->Data.Game.Offline.SettingsContext.SoundSettings.IsMusicEnabled);
    EXPECT_TRUE(tab.Scene.Game->Data.Game.Offline.SettingsContext.SoundSettings.IsSoundEnabled);
  }
  LoadedSave loaded = GameSaveFile(folder.Path).Load();
  ASSERT_EQ(loaded.Outcome, SaveLoadOutcome::Loaded);
  BattleTab again({.EditSetup = [&](ClientSetup& setup) { setup.SavedGame = loaded.Save; }});
  SettingsPopup& settings = *again.Dialogs().Settings.View();
  EXPECT_FALSE(settings.IsMusicEnabled());
  EXPECT_TRUE(settings.IsSoundEnabled());
}

TEST(Settings, HelpOpensOverTheSettingsAndOurGamesLeadsBackToThem) {
  SoundLog sound;
  BattleTab tab({.EditSetup = [&](ClientSetup& setup) { setup.Sound = &sound; }});
  tab.Press("settings");
  SettingsPopup& settings = *tab.Dialogs().Settings.View();
  // Made hidden at the start, and still in the player's language
  EXPECT_EQ(FindItem(settings, "title")->property("gameText").toString(), "Settings");
  Click(tab.Scene, *settings.HelpButton());
  tab.Scene.Play(400);
  EXPECT_EQ(tab.Title(), "How to play");
  // Help leaves the settings open beneath it, whereas the list of games below hides them until it
  // is closed.
  EXPECT_TRUE(settings.IsOpen());
  tab.PressInDialog("OK");

  Click(tab.Scene, *settings.OurGamesButton());
  tab.Scene.Play(400);
  OurGamesPopup& ours = *tab.Dialogs().OurGames.View();
  EXPECT_TRUE(ours.IsOpen());
  EXPECT_FALSE(settings.isVisible());
  Click(tab.Scene, *ours.LanternFoxButton());
  tab.Scene.Play(400);
  EXPECT_EQ(tab.Title(), "Lantern Fox");
  EXPECT_FALSE(ours.isVisible());
  EXPECT_FALSE(settings.isVisible());  // the confirmation doesn't bring the settings back
  tab.PressInDialog("Back");
  EXPECT_TRUE(ours.IsOpen());
  // Its own close button, at the foot of the panel; the last of its close controls
  std::vector<ButtonView*> closes = ours.ButtonsNamed("close");
  ASSERT_FALSE(closes.empty());
  // Takes the close control with the smallest area: one of 100 by 80, or 8000, would win over one
  // of 1080 by 1920. An empty range would give the end iterator, which can't be dereferenced,
  // hence the check above.
  ButtonView* close = *std::ranges::min_element(closes, [](ButtonView* a, ButtonView* b) {
    return a->width() * a->height() < b->width() * b->height();
  });
  // Earlier clicks have left their sounds in the log, and the match below allows exactly one.
  sound.Played.clear();
  Click(tab.Scene, *close);
  EXPECT_THAT(sound.Played, testing::ElementsAre("Click"));
  tab.Scene.Play(400);
  EXPECT_TRUE(settings.IsOpen());
}

}  // namespace
}  // namespace quarn
