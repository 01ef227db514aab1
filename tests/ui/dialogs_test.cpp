#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/menu_scene.h"
#include "support/scene_clicks.h"
#include "ui/dialogs/popup_factory.h"
#include "ui/dialogs/popup_layer_views.h"
#include "ui/dialogs/popup_system.h"
#include "ui/menus/links/link_pages.h"
#include "ui/menus/settings/settings_popup.h"

namespace quarn {
namespace {

using testing::ElementsAre;

/// The popup system by itself, with what it publishes written down by the dialogs' titles.
class Queue : public testing::Test {
 protected:
  Queue() {
    _listening = _popups.Opened().Subscribe([this](const PopupConfigPtr& config) {
      _published.push_back(config ? *config->Title : "none");
    });
  }
  static PopupConfigPtr Dialog(const char* title, bool noCustomClose = false) {
    return CreatePopup(title, noCustomClose);
  }

  PopupSystem _popups;
  std::vector<std::string> _published;
  Subscription _listening;
};

TEST_F(Queue, WaitingDialogsComeInTurnAndInterruptedOnesComeBackFirst) {
  _popups.Show(Dialog("A"), false);
  _popups.Show(Dialog("B"), true);   // interrupts A
  _popups.Show(Dialog("C"), false);  // waits
  EXPECT_THAT(_published, ElementsAre("A", "B"));
  _popups.Hide();
  _popups.Hide();
  _popups.Hide();
  _popups.Hide();  // nothing left: closes once more
  EXPECT_THAT(_published, ElementsAre("A", "B", "none", "A", "none", "C", "none", "none"));
  EXPECT_FALSE(_popups.Current());
}

TEST_F(Queue, ClearingTheStackForgetsTheInterruptedButNotTheWaiting) {
  _popups.Show(Dialog("A"), false);
  _popups.Show(Dialog("B"), true);
  _popups.Show(Dialog("C"), false);
  _popups.HideStack();
  _popups.Show(Dialog("D"), false);  // the screen is free: D goes before C, which waits longer
  _popups.Hide();
  _popups.Hide();
  EXPECT_THAT(_published, ElementsAre("A", "B", "none", "D", "none", "C", "none"));
}

TEST_F(Queue, ThePlayersCloseIsRefusedByADialogThatForbidsItAndWhenNoneIsUp) {
  _popups.HideByCustom();
  _popups.Show(Dialog("locked", true), false);
  _popups.HideByCustom();
  EXPECT_THAT(_published, ElementsAre("locked"));
}

TEST_F(Queue, ADialogShownWhileOneClosesWaitsItsTurn) {
  // A listener that reacts to a close sees the closing dialog still up.
  bool shown = false;
  const Subscription reacting = _popups.Opened().Subscribe([&](const PopupConfigPtr& config) {
    if (!config && !shown) {
      shown = true;
      _popups.Show(Dialog("late"), false);
    }
  });
  _popups.Show(Dialog("A"), false);
  _popups.Hide();
  // Queued behind the closing one, not drawn over it; then the close moves on to it.
  EXPECT_THAT(_published, ElementsAre("A", "none", "late"));
}

TEST(PopupRecords, ChangesAreToldOnlyWhenTheyChangeSomething) {
  const auto text = CreateTextLayer("same");
  int texts = 0;
  text->SubscribeTextChanged([&] { ++texts; });
  text->SetText("same");
  text->SetColor("FF0000");
  text->SetText("other");
  EXPECT_EQ(texts, 1);

  const auto button = CreateAutoCloseButton("ok", PopupButtonType::Positive, {});
  int changes = 0;
  button->SubscribeInteractableChanged([&] { ++changes; });
  button->SetInteractable(true);
  button->SetInteractable(false);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(CreateClearStackButton("x", PopupButtonType::Positive, {})->CancelStack);
}

/// The game in its window, on the main menu, with a dialog to show.
class Shell : public testing::Test {
 protected:
  Shell() {
    _scene.Window.Window().show();
    EXPECT_TRUE(_scene.PlayUntil([&] { return _scene.Floor->Menus.MainMenu.View(); }, 2000));
  }
  CustomPopupView& View() { return *_scene.Floor->Dialogs.Renderer.View(); }
  PopupSystem& Popups() { return _scene.Floor->Dialogs.Popups; }
  std::vector<PopupButtonView*> Buttons() { return FindAll<PopupButtonView>(View()); }

  SoundLog _sound;
  ManualScene _scene{
      PastTheTutorials({.EditSetup = [this](ClientSetup& setup) { setup.Sound = &_sound; }})};
};

TEST_F(Shell, DrawsTheLayersInTheirAreasAndShowsThemOnlyOnceLaidOut) {
  int rated = -1;
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateAutoCloseButton("Later", PopupButtonType::Negative, {}))
      .Add(CreateAutoCloseButton("Rate", PopupButtonType::Positive, {}));
  PopupConfigPtr dialog = CreatePopup("Enjoying it?", false);
  dialog->Add(CreateTextLayer("Tell us"))
      .Add(CreateStarsPopupLayer([&](int star) { rated = star; }))
      .Add(std::move(buttons));
  Popups().Show(dialog, false);

  const QList<QQuickItem*> content = View().ContentContainer()->childItems();
  ASSERT_EQ(content.size(), 2);
  EXPECT_TRUE(qobject_cast<TextPopupLayerView*>(content[0]));
  EXPECT_TRUE(qobject_cast<StarsPopupLayerView*>(content[1]));
  ASSERT_EQ(Buttons().size(), 2);
  EXPECT_EQ(Buttons()[0]->Text(), "Later");
  EXPECT_EQ(Buttons()[1]->Background(), "Sprites/Buttons/positive");
  EXPECT_EQ(View().Title(), "Enjoying it?");
  EXPECT_EQ(View().ContentOpacity(), 0);
  _scene.Step();
  EXPECT_EQ(View().ContentOpacity(), 0);
  _scene.Step();
  EXPECT_EQ(View().ContentOpacity(), 1);

  _scene.Play(400);
  auto* stars = FindFirst<StarsPopupLayerView>(View());
  Click(_scene, *stars->Stars()[2]);
  EXPECT_EQ(rated, 2);
  std::vector<bool> filled;
  for (StarButtonView* star : stars->Stars()) filled.push_back(star->Filled());
  EXPECT_THAT(filled, ElementsAre(true, true, true, false, false));
}

TEST_F(Shell, ADoubleTapActsOnceForTheClosingDialogTakesNoInput) {
  int paid = 0;
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateAutoCloseButton("Pay", PopupButtonType::Positive, [&] { ++paid; }));
  PopupConfigPtr dialog = CreatePopup("Buy?", false);
  dialog->Add(std::move(buttons));
  Popups().Show(dialog, false);
  _scene.Play(400);
  PopupButtonView& pay = *Buttons().front();
  Click(_scene, pay);
  Click(_scene, pay);
  _scene.Step();
  Click(_scene, pay);
  EXPECT_EQ(paid, 1);
  _scene.Play(400);
  EXPECT_FALSE(View().isVisible());
  EXPECT_EQ(View().LayerCount(), 0);
}

// The closing ease overshoots its end; a panel scaled below nothing would be drawn mirrored, which
// the software renderer can't do for a framed image (it crashed).
TEST_F(Shell, AClosingPanelShrinksToNothingAndNeverTurnsInsideOut) {
  Popups().Show(CreatePopup("Gone soon", false), false);
  _scene.Play(400);
  Popups().Hide();
  qreal least = 1;
  for (int ms = 0; ms < 400; ms += ManualScene::FrameMs) {
    _scene.Step();
    least = std::min(least, View().PanelScale());
  }
  EXPECT_EQ(least, 0);
}

TEST_F(Shell, TheCloseControlsCloseOnlyADialogThatAllowsIt) {
  for (const bool noCustomClose : {true, false}) {
    Popups().Show(CreatePopup("Wait", noCustomClose), false);
    _scene.Play(400);
    EXPECT_EQ(View().CloseButtonShown(), !noCustomClose);
    // The backdrop's close control, pressed in a corner away from the panel, sounds either way
    _sound.Played.clear();
    QTest::mouseClick(&_scene.Window.Window(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_THAT(_sound.Played, ElementsAre("Click")) << noCustomClose;
    _scene.Play(400);
    EXPECT_EQ(Popups().Current() != nullptr, noCustomClose);
    EXPECT_EQ(View().IsShown(), noCustomClose);
    Popups().Hide();
    _scene.Play(400);
  }
}

// What the game's links point to ships with it: each opens over the dialog that led there.
TEST_F(Shell, TheGamesOwnLinksOpenItsPagesOverTheDialogThatLedThere) {
  LinkPages& links = _scene.Floor->Dialogs.Links;
  const std::pair<const char*, const char*> pages[] = {
      {"brindlemoor:privacy", "links.privacy.title"},
      {"brindlemoor:store", "links.store.title"},
      {"mailto:?subject=Brindlemoor Feedback", "links.mail.title"},
      {"brindlemoor:lanternfox", "links.lanternfox.title"}};
  for (const auto& [url, title] : pages) {
    Popups().Show(CreatePopup("Under", false), false);
    links.Open(url);
    _scene.Play(400);
    EXPECT_EQ(View().Title().toStdString(), _scene.Floor->Texts.Get(title)) << url;
    Popups().Hide();
    _scene.Play(400);
    EXPECT_EQ(View().Title(), "Under") << url;
    Popups().Hide();
    _scene.Play(400);
  }
  LogCapture log;
  links.Open("brindlemoor:nowhere");
  EXPECT_FALSE(Popups().Current());
  EXPECT_THAT(log.Errors, ElementsAre("[Links] The game has no page 'brindlemoor:nowhere'"));
}

TEST_F(Shell, AStackedDialogComesBackDrawnAnewAndALateChangeTouchesNoGoneView) {
  const auto text = CreateTextLayer("first");
  PopupConfigPtr under = CreatePopup("Under", false);
  under->Add(text);
  Popups().Show(under, false);
  Popups().Show(CreatePopup("Over", false), true);
  text->SetText("changed while hidden");  // its view has gone
  _scene.Play(100);
  Popups().Hide();
  _scene.Play(400);
  EXPECT_EQ(View().Title(), "Under");
  auto* drawn = FindFirst<TextPopupLayerView>(*View().ContentContainer());
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->Text(), "changed while hidden");
  EXPECT_EQ(View().ContentContainer()->childItems().size(), 1);
}

// A fixed dialog's motion: an opening cuts a closing short, whose end then never comes; of two
// closings only the second ends; a blocked closing tells nobody.
TEST_F(Shell, AFixedDialogsCloseCallbackRunsOnlyForAClosingThatEndsUnblocked) {
  OurGamesPopup& dialog = *_scene.Floor->Dialogs.OurGames.View();
  int closed = 0;
  dialog.SetOnClose([&] { ++closed; });
  dialog.ShowPopup();
  _scene.Play(400);
  EXPECT_EQ(dialog.Backdrop(), QColor(0, 0, 0, 204));

  dialog.HidePopup(false);
  _scene.Play(150);
  const int halfFaded = dialog.Backdrop().alpha();
  EXPECT_GT(halfFaded, 0);
  EXPECT_LT(halfFaded, 204);
  dialog.ShowPopup();
  EXPECT_EQ(dialog.PanelScale(), 0.5);
  EXPECT_EQ(dialog.Backdrop().alpha(), halfFaded);  // darkens again from where it stood
  _scene.Play(400);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(dialog.IsOpen());

  dialog.HidePopup(false);
  _scene.Play(100);
  dialog.HidePopup(false);
  EXPECT_EQ(dialog.PanelScale(), 1);
  _scene.Play(250);
  EXPECT_EQ(closed, 0);  // the first closing's end was cut
  _scene.Play(100);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(dialog.isVisible());

  dialog.ShowPopup();
  _scene.Play(400);
  dialog.HidePopup(true);
  _scene.Play(400);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace quarn
