/*
 * Plays the dialogs a player meets on reaching the main menu, from consent and nickname to rating,
 * progress reset and the menu tutorial's hand. FirstRun starts the scene with given options, waits
 * for the menu and offers helpers that press, type and read the current dialog; the derived
 * fixtures differ mainly in the player they start with. Input goes through the window as clicks
 * and keys, and results are read from both the views and the game's data. The steps within a test
 * build on each other, since a dialog in the queue comes up only when the one before it has
 * closed.
 */
#include <QTest>
#include <gmock/gmock.h>

#include "commands/economy/wallet_records.h"
#include "meta/profile/nickname_validate_system.h"
#include "support/menu_scene.h"
#include "support/scene_clicks.h"
#include "ui/dialogs/custom_popup_view.h"
#include "ui/dialogs/popup_layer_views.h"
#include "ui/tutorial/finger_pointer_view.h"

namespace quarn {
namespace {

/// A new player's first start, past the splash, in a window that takes real clicks and keys.
class FirstRun : public testing::Test {
 protected:
  // The options are a parameter because they must be settled before the scene starts. EXPECT
  // stands here since gtest's fatal ASSERT macros can't be used in a constructor. The last 500 ms
  // let the first dialog finish opening, so that a test can press it at once.
  explicit FirstRun(const ManualSceneOptions& options = ANewPlayer()) : _scene(options) {
    _scene.Window.Window().show();
    EXPECT_TRUE(_scene.PlayUntil([&] { return _scene.Floor->Menus.MainMenu.View(); }, 2000));
    _scene.Play(500);
  }

  CustomPopupView* Dialog() { return _scene.Floor->Dialogs.Renderer.View(); }
  // All three parts are needed: the view may not exist yet, it stays behind hidden after a dialog
  // closes, and the queue may have nothing current.
  bool DialogShown() { return Dialog() && Dialog()->isVisible() && Popups().Current(); }
  PopupSystem& Popups() { return _scene.Floor->Dialogs.Popups; }
  // Counts from zero in the order the buttons are found in the view. A dialog view must exist; an
  // index past the last button throws from at() and fails the test.
  PopupButtonView& Button(int index) { return *FindAll<PopupButtonView>(*Dialog()).at(index); }
  QString Hint() { return FindFirst<TextPopupLayerView>(*Dialog())->Text(); }
  // Plays long enough after the click for a dialog to close and the next to open, so the following
  // line sees the settled state.
  void Press(QQuickItem& item) {
    Click(_scene, item);
    _scene.Play(500);
  }
  // The press gives the field the focus and End moves the cursor behind the existing text, so
  // calls add up: "Mo" and then "ssfoot" leave "Mossfoot". Letters are sent as Latin-1 keys, so
  // the text must stay within that set.
  void Type(const QString& text) {
    Press(*FindItem(*FindFirst<InputFieldView>(*Dialog()), "input"));
    QTest::keyClick(&_scene.Window.Window(), Qt::Key_End);  // on from what is there
    for (const QChar letter : text) QTest::keyClick(&_scene.Window.Window(), letter.toLatin1());
    _scene.Play(100);
  }
  std::string Text(std::string_view key) { return _scene.Floor->Texts.Get(key); }

  ManualScene _scene;
};

TEST_F(FirstRun, ConsentThenANicknameThenTheMenuWithTheNicknameInItsHeader) {
  // A reference, so the later checks read the account as it is then and not as it was at the
  // start.
  const PrivateOnlineContext& account = _scene.Game->Data.Account;
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(FindFirst<TextPopupLayerView>(*Dialog())->Text().toStdString(),
            Text("gdpr.description"));
  Press(Button(0));  // the terms' page, which leaves the question open
  EXPECT_THAT(_scene.Game->Meta.Urls.Opened(),
              testing::ElementsAre(_scene.Game->Data.Settings.GameSettings.GdprLink));
  // The page ships with the game, and names the folders it keeps its files in.
  EXPECT_EQ(Dialog()->Title().toStdString(), Text("links.privacy.title"));
  const std::string page = FindFirst<TextPopupLayerView>(*Dialog())->Text().toStdString();
  const UserFolders& folders = _scene.Game->Core.Setup.Folders;
  // Each folder must appear on the page by its path, or, where the setup leaves it empty, the page
  // must carry the text for a missing folder.
  for (const std::filesystem::path& folder :
       {folders.Data, folders.State, folders.Config, folders.Cache})
    EXPECT_THAT(page, folder.empty() ? testing::HasSubstr(Text("links.privacy.nofolder"))
                                     : testing::HasSubstr(folder.string()));
  // A brace left in the text would mean a placeholder that nothing filled in.
  EXPECT_THAT(page, testing::Not(testing::HasSubstr("{")));
  // Closes the page; the consent question comes back from beneath it, and consent is still not
  // given.
  Press(Button(0));
  EXPECT_EQ(FindFirst<TextPopupLayerView>(*Dialog())->Text().toStdString(),
            Text("gdpr.description"));
  EXPECT_FALSE(account.GdprConsentReceived);
  Press(Button(1));
  EXPECT_TRUE(account.GdprConsentReceived);

  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(Dialog()->Title().toStdString(), Text("popup.welcome.description"));
  Press(Button(0));  // nothing typed: it says why, in red, as for a short name
  EXPECT_EQ(Hint().toStdString(), Text("nickname.length"));
  EXPECT_EQ(FindFirst<TextPopupLayerView>(*Dialog())->property("color").value<QColor>(),
            QColor("#DD2D2D"));
  EXPECT_TRUE(DialogShown());
  Type("Mo");
  EXPECT_EQ(Hint().toStdString(), Text("nickname.length"));
  Press(Button(0));  // too short: nothing happens
  EXPECT_TRUE(DialogShown());
  EXPECT_TRUE(_scene.Game->Data.Profile.PlayerNickname.IsNull());

  Type("ssfoot");
  EXPECT_EQ(Hint().toStdString(), Text("nickname.valid"));
  Press(Button(0));
  EXPECT_EQ(_scene.Game->Data.Profile.PlayerNickname, "Mossfoot");
  EXPECT_FALSE(DialogShown());
  QQuickItem* nickname = FindItem(*_scene.Floor->Menus.MainMenu.View(), "nickname");
  ASSERT_TRUE(nickname);
  EXPECT_EQ(nickname->property("nickname").toString(), "Mossfoot");

  // Answered: neither asks again.
  _scene.Game->State.Menus.Open(MenuType::Shop);
  // The menu is left and entered again because entering it is what brings up the questions.
  _scene.Game->State.Menus.Open(MenuType::Main);
  _scene.Play(200);
  EXPECT_FALSE(DialogShown());
}

TEST_F(FirstRun, TheNicknameFieldTakesTheFifteenCharactersANicknameMayHoldAndNoMore) {
  Press(Button(1));  // consent
  ASSERT_EQ(Dialog()->Title().toStdString(), Text("popup.welcome.description"));
  InputFieldView& field = *FindFirst<InputFieldView>(*Dialog());
  // Exactly fifteen letters, typed in one go: the longest name still valid. The sixteenth below
  // must be dropped by the field itself, leaving both the text and its valid hint usable.
  Type("Mossfootofthebo");
  EXPECT_EQ(field.Text(), "Mossfootofthebo");
  EXPECT_EQ(field.Text().size(), NicknameValidateSystem::NickMax);
  EXPECT_EQ(Hint().toStdString(), Text("nickname.valid"));
  Type("g");  // a sixteenth
  EXPECT_EQ(field.Text(), "Mossfootofthebo");
  Press(Button(0));
  EXPECT_EQ(_scene.Game->Data.Profile.PlayerNickname, "Mossfootofthebo");
}

TEST_F(FirstRun, EachReturnToTheMenuLeavesOneDialogOfEachFlow) {
  ASSERT_TRUE(DialogShown());
  // Kept as a pointer, so the later comparison proves it is the same dialog and not a new one with
  // the same title.
  const PopupConfigPtr consent = Popups().Current();
  EXPECT_EQ(Popups().Waiting(), 1u);  // the nickname, behind the consent
  // Each round enters the main menu anew. A flow that queued its dialog again every time would
  // raise the waiting count above one.
  for (int i = 0; i < 3; ++i) {
    _scene.Game->State.Menus.Open(MenuType::Deck);
    _scene.Game->State.Menus.Open(MenuType::Main);
    _scene.Play(100);
  }
  EXPECT_EQ(Popups().Current(), consent);
  EXPECT_EQ(Popups().Waiting(), 1u);

  // Consent closes the first dialog and the nickname moves from waiting to current, so the count
  // drops from one to zero.
  Press(Button(1));
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(Popups().Waiting(), 0u);
  _scene.Game->State.Menus.Open(MenuType::Main);
  EXPECT_EQ(Popups().Waiting(), 0u);  // the nickname's one dialog is up already
}

TEST_F(FirstRun, NothingIsAskedWhileTheBattleTutorialIsDue) {
  // Needs a scene of its own, as the fixture's has already started with other options. Nobody
  // presses anything here: 1500 ms and a further opening of the menu must both leave the queue
  // empty.
  ManualScene tutorial{
      ANewPlayer({.EditSetup = [](ClientSetup& setup) { setup.Dev.SkipBattleTutorial = false; }})};
  tutorial.Play(1500);
  tutorial.Game->State.Menus.Open(MenuType::Main);
  EXPECT_EQ(tutorial.Floor->Dialogs.Popups.Current(), nullptr);
}

/// A returning player with three wins, on the main menu.
class RateUs : public FirstRun {
 protected:
  // Static, because it is called for the base constructor's argument, before the fixture's own
  // part exists.
  static ManualSceneOptions Winner() {
    return PastTheTutorials({.EditPlayer = [](Client& game) { game.Data.Account.Wins = 3; }});
  }
  RateUs() : FirstRun(Winner()) {}
};

TEST_F(RateUs, OkWaitsForAStarAndFewStarsAskForFeedbackOnce) {
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(Dialog()->Title().toStdString(), Text("popup.rateus.title"));
  // The same button is held through the whole dialog, which shows that the star press enables it
  // in place.
  PopupButtonView& ok = Button(0);
  EXPECT_FALSE(ok.Interactable());
  Press(ok);
  EXPECT_TRUE(DialogShown());  // a press on the disabled OK does nothing

  _scene.Game->State.Menus.Open(MenuType::Main);  // asks again: still the one dialog
  EXPECT_EQ(Popups().Waiting(), 0u);
  // Stars count from zero, so this is the third one: few enough to lead to the feedback question.
  Press(*FindFirst<StarsPopupLayerView>(*Dialog())->Stars().at(2));
  EXPECT_TRUE(ok.Interactable());
  Press(ok);
  EXPECT_TRUE(_scene.Game->Data.Account.RateUsShowed);
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(FindFirst<TextPopupLayerView>(*Dialog())->Text().toStdString(),
            Text("popup.giveFeedback.title"));
  Press(Button(0));  // no, thanks
  EXPECT_FALSE(DialogShown());
  // The flag set by OK outlasts the feedback dialog, so entering the menu again asks nothing.
  _scene.Game->State.Menus.Open(MenuType::Main);
  _scene.Play(100);
  EXPECT_FALSE(DialogShown());
}

/// A returning player with a battle record, past the rating request, on the main menu.
class ResetProgress : public FirstRun {
 protected:
  // Wins and losses are both above zero so that a reset shows in each. RateUsShowed keeps the
  // rating question from standing over the menu, where it would take the presses meant for the
  // settings.
  static ManualSceneOptions WithARecord() {
    return PastTheTutorials({.EditPlayer = [](Client& game) {
      game.Data.Account.Wins = 7;
      game.Data.Account.Losses = 4;
      game.Data.Account.RateUsShowed = true;
    }});
  }
  ResetProgress() : FirstRun(WithARecord()) {}

  int Hard() { return _scene.Game->Data.Account.Wallet.at("item.hard").Amount; }
  ResetProgressButton& ResetButton() {
    return *FindFirst<ResetProgressButton>(*_scene.Floor->Dialogs.Settings.View());
  }
  // Goes through the command invoker and not straight into the wallet, so an open view learns of
  // the change as it would in play.
  void GiveHard(int amount) {
    GiveInGameItemCommandData give;
    give.ItemId = "item.hard";
    give.Amount = amount;
    _scene.Game->Net.Invoker.Invoke(give);
    _scene.Play(100);
  }
};

TEST_F(ResetProgress,
       TheSettingsButtonWearsThePriceIsLiveOnlyWhenAffordableAndResetsThroughItsDialog) {
  const PriceGroup& price = _scene.Game->Data.Settings.PlayerSettings.ResetPlayerProgressPrice;
  ASSERT_EQ(price.Prices.size(), 1u);
  const int cost = price.Prices.front().Amount;
  // The first half of the test rests on this: a player who could already pay would never see the
  // button dead.
  ASSERT_LT(Hard(), cost);
  Press(*FindItem(*_scene.Floor->Dialogs.BattlePage.View(), "settings"));
  ASSERT_TRUE(_scene.Floor->Dialogs.Settings.View()->IsOpen());
  ResetProgressButton& button = ResetButton();
  EXPECT_TRUE(button.isVisible());
  EXPECT_FALSE(button.Interactable());
  // Gives the label and whether the player can pay. This text is kept to show later that the label
  // changes once the money is there.
  const auto [unaffordable, canPay] = _scene.Floor->Menus.ResetProgress.PriceLabel();
  EXPECT_FALSE(canPay);
  EXPECT_EQ(button.Text().toStdString(), unaffordable);
  Press(button);  // dead: no dialog
  EXPECT_FALSE(DialogShown());

  // Giving the whole cost on top of a smaller balance makes exactly one reset affordable. With a
  // cost of 100 and 30 in hand, the player holds 130, pays, and is back at 30, so the button goes
  // dead again.
  GiveHard(cost);  // the money changes while the settings are open
  EXPECT_TRUE(button.Interactable());
  EXPECT_NE(button.Text().toStdString(), unaffordable);
  EXPECT_EQ(button.Text().toStdString(), _scene.Floor->Menus.ResetProgress.PriceLabel().first);
  const int held = Hard();
  Press(button);
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(Dialog()->Title().toStdString(), Text("common.popup.reset_progress.title"));
  Press(Button(0));
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(_scene.Game->Data.Account.Wins, 0);
  EXPECT_EQ(_scene.Game->Data.Account.Losses, 0);
  EXPECT_EQ(Hard(), held - cost);
  EXPECT_FALSE(button.Interactable());  // what is left no longer pays for another
}

/// A new player who has played the battle tutorial, before the first nickname: the menu tutorial
/// is due.
class MenuTutorial : public FirstRun {
 protected:
  // Turns off only the skipping of the menu tutorial. The player is still new, so the consent and
  // nickname dialogs come first and the tests have to answer them.
  MenuTutorial()
      : FirstRun(ANewPlayer(
            {.EditSetup = [](ClientSetup& setup) { setup.Dev.SkipMenuTutorial = false; }})) {}

  QQuickItem* Page() { return _scene.Floor->Dialogs.BattlePage.View(); }
  // Null while there is no battle page or no hand on it, so tests assert it before use.
  FingerPointerView* Hand() { return Page() ? FindFirst<FingerPointerView>(*Page()) : nullptr; }
  QQuickItem* Duel() { return Page() ? FindItem(*Page(), "start.pvp") : nullptr; }
};

TEST_F(MenuTutorial, TheFirstNicknameBringsTheHandOntoTheDuelButtonTillAnotherTabOpens) {
  ASSERT_TRUE(Hand() && Duel());
  EXPECT_FALSE(Hand()->isVisible());
  Press(Button(1));  // the consent
  Type("Mossfoot");
  Press(Button(0));
  ASSERT_EQ(_scene.Game->Meta.TutorialSteps.Value(), BattleTutorialStep::StartPvpButtonTutorial);
  FingerPointerView& hand = *Hand();
  EXPECT_TRUE(hand.isVisible());
  // The fingertip bobs from the duel button's top edge down into it, over its middle.
  QQuickItem& duel = *Duel();
  // Y grows downwards, so the lowest point is the largest y. The starting values lie far outside
  // the button, so the first frame replaces both.
  double lowest = -1e9;
  double highest = 1e9;
  // The whole-number division gives 16 ms, so sixty rounds sample 960 ms of the motion.
  for (int frame = 0; frame < 60; ++frame) {
    _scene.Play(1000 / 60);
    // Maps the hand's own origin into the button's coordinates, where y = 0 is the top edge and
    // half the width is the middle, wherever the page puts the button.
    const QPointF tip = hand.mapToItem(&duel, QPointF(0, 0));
    EXPECT_NEAR(tip.x(), duel.width() / 2, 1);
    lowest = std::max(lowest, tip.y());
    highest = std::min(highest, tip.y());
  }
  EXPECT_NEAR(highest, 0, 2);
  EXPECT_GT(lowest, duel.height() / 3);
  EXPECT_LT(lowest, duel.height());

  // Another tab ends the menu tutorial: the hand is gone, and back on the battle tab too.
  Press(*FindItem(*_scene.Floor->Menus.MainMenu.View(), "tab.shop"));
  EXPECT_TRUE(_scene.Game->Data.Account.HasMenuTutorialBeenShown);
  Press(*FindItem(*_scene.Floor->Menus.MainMenu.View(), "tab.battle"));
  // The hand is looked up again because a reference taken earlier would dangle if the page had
  // been built anew.
  ASSERT_TRUE(Hand());
  EXPECT_FALSE(Hand()->isVisible());
}

}  // namespace
}  // namespace quarn
