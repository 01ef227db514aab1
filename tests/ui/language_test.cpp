/*
 * Checks how the interface language is picked at the start and how it is switched later. The first
 * test hands stored and device languages straight to PickStartLanguage. The second drives a whole
 * scene by clicks, from the main menu through the settings to the language button, and compares
 * the stored account language with the texts the items show.
 */
#include <gmock/gmock.h>

#include "support/menu_scene.h"
#include "support/scene_clicks.h"
#include "ui/menus/language/language_system.h"

namespace quarn {
namespace {

TEST(Language, TheStartLanguageIsThePlayersElseTheDevicesElseEnglish) {
  struct Case {
    int Stored;
    SystemLanguage Device;
    SystemLanguage Start;
  };
  // Minus one stands for a player with nothing stored. Zero is tried as a stored value too, and
  // with an unknown device both end in English.
  const int none = -1;
  for (const Case& c : {
           Case{none, SystemLanguage::Ukrainian, SystemLanguage::Russian},
           Case{none, SystemLanguage::Belarusian, SystemLanguage::Russian},
           Case{none, SystemLanguage::Russian, SystemLanguage::Russian},
           Case{none, SystemLanguage::Unknown, SystemLanguage::English},  // such as German
           Case{0, SystemLanguage::Unknown, SystemLanguage::English},
           Case{static_cast<int>(SystemLanguage::Russian), SystemLanguage::English,
                SystemLanguage::Russian},
           Case{static_cast<int>(SystemLanguage::Ukrainian), SystemLanguage::English,
                SystemLanguage::English},  // a stored language the game doesn't have
       })
    EXPECT_EQ(PickStartLanguage(c.Stored, c.Device), c.Start) << c.Stored;
}

/// Whether a text under `item` reads `text`.
bool HasText(QQuickItem& item, const QString& text) {
  bool found = false;
  // The flag is only ever raised, so a later item with another text can't undo a match.
  WalkItems(item, [&](QQuickItem& child) { found = found || child.property("gameText") == text; });
  return found;
}

TEST(Language, TheButtonSwitchesLanguagesRewritesEveryTextAndStoresTheChoice) {
  ManualScene scene(PastTheTutorials({.Width = 1080, .Height = 1920}));
  scene.Window.Window().show();
  // The view is null until loading ends and is dereferenced next, so the test has to stop here if
  // the menu never comes.
  ASSERT_TRUE(scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View(); }, 2000));
  QQuickItem& menu = *scene.Floor->Menus.MainMenu.View();
  // The language button is in the settings, which the gear of the battle tab opens.
  QQuickItem* settings = FindItem(menu, "settings");
  ASSERT_TRUE(settings);
  Click(scene, *settings);
  scene.Play(400);
  ASSERT_TRUE(scene.Floor->Dialogs.Settings.View());
  QQuickItem* language = scene.Floor->Dialogs.Settings.View()->LanguageButton();
  QQuickItem* shop = FindItem(menu, "tab.shop");
  ASSERT_TRUE(language && shop);
  EXPECT_EQ(scene.Game->Data.Account.Language, static_cast<int>(SystemLanguage::English));

  Click(scene, *language);
  scene.Play(200);
  EXPECT_EQ(scene.Game->Data.Account.Language, static_cast<int>(SystemLanguage::Russian));
  // The tab was found before the switch and is read through the same pointer, so the new language
  // has to reach items that already exist.
  EXPECT_EQ(shop->property("gameText").toString(), "Лавка");
  EXPECT_TRUE(HasText(*language, "Русский"));

  // These tabs are compared with the game's own text for their key, so their wording can change
  // without touching the test.
  for (const char* tab : {"tab.battle", "tab.deck"}) {
    const QString key = FindItem(menu, tab)->property("textKey").toString();
    EXPECT_EQ(FindItem(menu, tab)->property("gameText").toString(),
              QString::fromStdString(scene.Floor->Texts.Get(key.toStdString())));
  }

  Click(scene, *language);
  scene.Play(200);
  EXPECT_EQ(scene.Game->Data.Account.Language, static_cast<int>(SystemLanguage::English));
  EXPECT_EQ(shop->property("gameText").toString(), "Shop");
}

}  // namespace
}  // namespace quarn
