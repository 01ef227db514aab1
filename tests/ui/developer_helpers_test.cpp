/*
 * Runs the game in a scene whose time the tests advance by hand, and checks the helpers that
 * Dev.Helpers switches on. WithHelpers turns that switch on and points the state folder at a
 * temporary one, while the first test starts without it and expects no panel. The others show the
 * window, wait for a view to exist, press real items or keys, and let some time play before they
 * look at the result. What they compare is the game's own state: wallet, dialogs, loot preview,
 * calls to the room service and files on disk.
 */
#include <QTest>
#include <gmock/gmock.h>

#include "net/adapters/network_simulation.h"
#include "screens/loot/loot_preview_popup_view.h"
#include "support/idle_room_service.h"
#include "support/menu_scene.h"
#include "support/scene_clicks.h"
#include "support/temp_folder.h"
#include "ui/dialogs/custom_popup_view.h"
#include "ui/dialogs/popup_factory.h"
#include "ui/dialogs/popup_layer_views.h"

namespace quarn {
namespace {

// The folder is captured by value because the returned options keep the lambda after the
// argument's reference may have ended.
ManualSceneOptions WithHelpers(const std::filesystem::path& stateFolder) {
  return PastTheTutorials({.EditSetup = [stateFolder](ClientSetup& setup) {
    setup.Dev.Helpers = true;
    setup.Folders.State = stateFolder;
  }});
}

TEST(DeveloperHelpers, PlayersNeverSeeThePanel) {
  ManualScene scene(PastTheTutorials());
  ASSERT_TRUE(scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View(); }, 2000));
  EXPECT_FALSE(scene.Floor->Menus.DevHelpers.Panel());
  EXPECT_FALSE(scene.Floor->Menus.DevHelpers.NetworkPanel());
  EXPECT_FALSE(FindItem(*scene.Floor->Menus.MainMenu.View(), "dev.tickets"));
}

TEST(DeveloperHelpers,
     ThePanelGivesTicketsThroughTheGamesOwnRecordsAndShowsTheTestDialogAndAPreview) {
  TempFolder folder;
  ManualScene scene(WithHelpers(folder.Path));
  scene.Window.Window().show();
  ASSERT_TRUE(scene.PlayUntil([&] { return scene.Floor->Menus.DevHelpers.Panel(); }, 2000));
  scene.Play(300);
  const std::string tickets = scene.Game->Data.Settings.CoopSettings.CoopCurrencyId;
  const Guid& player = scene.Game->Data.Profile.PlayerGuid;
  // Read before the click, since the check is on the difference of five and not on what a player
  // starts with.
  const int before = scene.Game->Data.Wallets.GetAmount(tickets, player);
  Click(scene, *FindItem(*scene.Floor->Menus.DevHelpers.Panel(), "dev.tickets"));
  scene.Play(100);
  EXPECT_EQ(scene.Game->Data.Wallets.GetAmount(tickets, player), before + 5);

  Click(scene, *FindItem(*scene.Floor->Menus.DevHelpers.Panel(), "dev.dialog"));
  scene.Play(500);
  CustomPopupView* dialog = scene.Floor->Dialogs.Renderer.View();
  ASSERT_TRUE(dialog);
  const std::vector<TextPopupLayerView*> texts = FindAll<TextPopupLayerView>(*dialog);
  ASSERT_EQ(texts.size(), 2u);
  // One dialog shows a repeated text both ways: the second text layer has the count in front and
  // the three copies joined by CR LF, so a change to either the counting or the joining fails
  // here.
  EXPECT_EQ(
      texts[1]->Text(),
      "[Duplicate x3] A test of the dialogs\r\nA test of the dialogs\r\nA test of the dialogs");
  EXPECT_EQ(FindAll<PopupButtonView>(*dialog).size(), 2u);

  // The test dialog has to be gone before the next click, or it would still lie over the scene;
  // the 400 ms let its closing run out.
  scene.Floor->Dialogs.Popups.Hide();
  scene.Play(400);
  Click(scene, *FindItem(*scene.Floor->Menus.DevHelpers.Panel(), "dev.preview"));
  scene.Play(400);
  LootPreviewPopupView* preview = scene.Floor->Loot.Preview.View();
  ASSERT_TRUE(preview && preview->IsOpen());
  EXPECT_EQ(preview->Title(), "Test Loot");
  EXPECT_FALSE(preview->ActionShown());  // a look, with nothing to pay
}

/// A room service at the master that writes down what the network helper asks of it.
class NetworkAskedOf final : public IdleRoomService, public INetworkSimulation {
 public:
  // Both kinds of call go into one list as words, so a test can check their order across the two
  // interfaces.
  void SimulateConnectionLoss(bool isEnabled) override {
    Asked.push_back(isEnabled ? "lose" : "restore");
  }
  void QuitRoom() override { Asked.emplace_back("quit"); }

  std::vector<std::string> Asked;
};

// Over every screen and dialog, so that a dialog waiting for the link can't hide its way back.
TEST(DeveloperHelpers, TheNetworkSwitchesLoseAndRestoreTheLinkAndQuitTheRoomOverAnyDialog) {
  TempFolder folder;
  // Declared before the scene, which is given its address: locals are destroyed in reverse order,
  // so the service outlives the game that calls it.
  NetworkAskedOf network;
  ManualSceneOptions options = WithHelpers(folder.Path);
  // Wraps the edit from WithHelpers instead of replacing it. The old function is copied into the
  // capture before the assignment overwrites it, and runs first; without that call the helpers
  // would stay off and the state folder unset.
  options.EditSetup = [edit = options.EditSetup, &network](ClientSetup& setup) {
    edit(setup);
    setup.RoomService = &network;
  };
  ManualScene scene(std::move(options));
  scene.Window.Window().show();
  ASSERT_TRUE(scene.PlayUntil([&] { return scene.Floor->Menus.DevHelpers.Panel(); }, 2000));
  QQuickItem* strip = scene.Floor->Menus.DevHelpers.NetworkPanel();
  ASSERT_TRUE(strip);
  // Created with noCustomClose set, so a stray press on the backdrop can't close it and the last
  // check can still find it.
  scene.Floor->Dialogs.Popups.Show(CreatePopup("Waiting for the link", true), false);
  scene.Play(400);

  QQuickItem& lose = *FindItem(*strip, "dev.connectionLoss");
  EXPECT_FALSE(lose.isVisible());  // folded until its tab is pressed
  Click(scene, *FindItem(*strip, "dev.network"));
  scene.Play(100);
  ASSERT_TRUE(lose.isVisible());
  // The label names what the next press will do: after the first press (i = 0) the link is lost
  // and it reads "Link back", after the second it reads "Lose link" again.
  for (int i = 0; i < 2; ++i) {
    Click(scene, lose);
    scene.Play(100);
    EXPECT_EQ(lose.property("gameText").toString(), i == 0 ? "Link back" : "Lose link");
  }
  Click(scene, *FindItem(*strip, "dev.quitRoom"));
  scene.Play(100);
  EXPECT_THAT(network.Asked, testing::ElementsAre("lose", "restore", "quit"));
  EXPECT_EQ(scene.Floor->Dialogs.Popups.Current()->Title, "Waiting for the link");
}

TEST(DeveloperHelpers, SpaceTakesNumberedScreenshotsIntoOneFolder) {
  TempFolder folder;
  ManualScene scene(WithHelpers(folder.Path));
  scene.Window.Window().show();
  ASSERT_TRUE(scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View(); }, 2000));
  // A step after each key press gives the game a frame before the next one. Two presses must leave
  // files 1 and 2 and no third, so a press that saved twice would fail too.
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(&scene.Window.Window(), Qt::Key_Space);
    scene.Step();
  }
  const std::filesystem::path shots = folder.Path / "Screenshots" / "Session";
  EXPECT_TRUE(std::filesystem::exists(shots / "Screenshot_1.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "Screenshot_2.png"));
  EXPECT_FALSE(std::filesystem::exists(shots / "Screenshot_3.png"));
}

}  // namespace
}  // namespace quarn
