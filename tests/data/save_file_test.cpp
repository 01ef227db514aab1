/*
 * Writes player states to save files, reads them back and damages them in between. A GameContext
 * goes through ToSaveJson and the scrambler into a file, and comes back as a GameContextSave that
 * LoadGameContext joins with the game data. States are compared by the JSON they save to. The file
 * tests also cover failed writes, broken files that are set aside and the previous save that
 * stands in for them. PlayedIn supplies a state with content in many parts, and each file test
 * works in temporary folders.
 */
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "core/records/json_reader.h"
#include "core/text/scrambler.h"
#include "data/player/new_player.h"
#include "data/saves/game_save_file.h"
#include "data/saves/load_game_context.h"
#include "data/saves/save_factory.h"
#include "support/log_capture.h"
#include "support/shipped_data.h"
#include "support/temp_folder.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on each platform. A file that can't be opened reads as
// empty.
std::string ReadBytes(const fs::path& file) {
  std::ifstream input(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(input), {}};
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  // Replaces the old content. The stream is a temporary, so the file is flushed and closed by the
  // end of this statement and can be read right after it.
  std::ofstream(file, std::ios::binary) << bytes;
}

class SaveTest : public testing::Test {
 protected:
  // Hands over a new Guid on each call. A loaded state that still saves to the same JSON has
  // therefore taken its player id from the save.
  GameContext Load(const GameContextSave& save) {
    return LoadGameContext(save, {Data, Shop, Dev, Guids.New()});
  }

  /// A player who has been at it for a while, with something in every part of the save.
  GameContext PlayedIn() {
    GameContext game = CreateNewPlayer(Data, Dev, Guids.New(), 1'700'000'000'000);
    PublicOnlineContext& profile = game.Online.Public;
    // Quotes, Cyrillic and a line separator have to pass through the escaping.
    profile.PlayerNickname = "Moss \"Lantern\" Ёж\u2028";
    profile.Exp = 1234;
    profile.MaxReachedExp = 1500;
    profile.Level = 7;
    profile.WinRate = 0.6f;

    PrivateOnlineContext& account = game.Online.Private;
    account.TimeContext.SyncedServerTime = 1'700'000'100'000;
    account.TimeContext.TimeOfSync = 1'700'000'099'000;
    for (const TowerEntity& tower : Data.Towers) {
      // Skips cards the new player already has, so no tower appears twice.
      if (account.FindCard(tower.Id)) continue;
      TowerModel card = CreateTowerCard(Data.Settings.TowerSettings, tower);
      // The count so far varies the cards: the one added after seven others gets one extra level
      // and 7 experience.
      card.Level += Count(account.Towers) % 3;
      card.Exp = Count(account.Towers);
      account.Towers.push_back(card);
      if (Count(account.Towers) == 12) break;
    }
    // Must come before the deck is made, because the deck is cut from the sorted cards, starting
    // at the fifth.
    SortCards(account.Towers);
    account.TowerSets[3] = CreateTowerSet(3, std::span(account.Towers).subspan(4));
    account.SelectedTowerSetIndex = 3;
    account.CritPower = 2.5f;
    for (auto entry = account.Wallet.begin(); entry != account.Wallet.end(); ++entry) {
      // The entry is changed through the iterator's value().
      entry.value().Amount += 321;
    }

    const auto& steps = Data.Settings.BattlePassSettings.BattlePassRewards;
    // The rewards are pointers into the game data, which has to outlive the state.
    account.FreeBattlePassRewards = {&steps.at(0), &steps.at(1)};
    account.PremiumBattlePassRewards = {&steps.at(0)};
    for (const LootEntity& table : Data.Loots) {
      account.CallbackContext.ReceivedLoots.push_back(Loot.Create(table, 2));
    }
    account.BattleLoot = Loot.Create(40, 100, 3, 0);
    for (const ShopSectionScheduleEntity& slot : Data.Settings.ShopSettings.MainSchedule) {
      account.MainShopSections.push_back(Shop.Create(slot, 1'700'000'000'000));
    }
    account.MainShopSections.at(0).ShopItems.at(0).BuyAmount = 2;
    // A section that can't be saved in full is added last, so that both kinds pass through the
    // file. DamagedSavesNeverCrashTheLoad relies on it being the last.
    const auto* fixed = FindBy(Data.ShopSections, &ShopSectionEntity::Savable, false);
    account.MainShopSections.push_back(Shop.Create(*fixed));

    account.WinStreak = 2;
    account.Wins = 9;
    account.Losses = 6;
    account.BattlesVsBots = 4;
    account.BattlesVsPlayers = 11;
    for (const QuestEntity& quest : Data.Quests) {
      account.Quests.push_back({.Entity = &quest,
                                .Status = QuestStatus::InProgress,
                                .CurrentAmount = 1,
                                .AdditionalTarget = account.Towers.at(0).Entity->Id});
      if (Count(account.Quests) == 3) break;
    }
    account.Quests.at(1).Rerolled = true;
    // The uses of at() here need the loop above to have found three quests.
    account.CompletedQuests = {{account.Quests.at(2).Entity->Id, 4}};
    account.IsQuestRerolled = true;
    account.QuestsResetTime = 1'700'000'000;
    account.CoopTicketsResetTime = 1'700'000'500'000;
    account.LastPaidCoopGameRoomName = "a_b_c";
    account.Language = 30;
    account.IsBurningModeActivated = true;
    account.GdprConsentReceived = true;
    account.HasBattleTutorialBeenShown = true;
    account.HasMenuTutorialBeenShown = true;
    account.RateUsShowed = true;

    OfflineContext& device = game.Offline;
    device.SettingsContext.SoundSettings.IsMusicEnabled = false;
    device.SettingsContext.IsPersonalizeAdsEnabled = false;
    device.LeaveBattlePenalty = BattleRewardModel{.Exp = 5, .Soft = 10};
    device.IsBattleWithFriend = true;
    device.LimitedActions = {{"RateUs", 2}, {"Advert", 5}};
    return game;
  }

  const GameDataProvider& Data = ShippedGameData();
  DevSettings Dev;
  GuidSource Guids{5};
  // Loot keeps to Random and Shop to Loot, so the order of these members matters.
  RandomService Random{11};
  LootFactory Loot{Data, Random};
  ShopFactory Shop{Data.Settings.TowerSettings, Loot};
  TempFolder Folder;
};

TEST_F(SaveTest, WritesTheRulesOfTheFileToTheByte) {
  // The state points to these two records, so they are declared before it and outlive it.
  const TowerEntity tower{.Id = "tower.a"};
  const ItemEntity soft{.Id = "item.soft"};
  GameContext game;
  game.Online.Public.PlayerGuid = *Guid::Parse("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
  // The length covers the twelve bytes of the literal. In the file the quote, the backslash and
  // the control characters are escaped, and so are U+0085 and U+2029, while Ё is written as it is.
  game.Online.Public.PlayerNickname = std::string("q\"\\\x01\n\xc2\x85\xe2\x80\xa9\xd0\x81", 12);
  game.Online.Public.WinRate = 0.5f;
  PrivateOnlineContext& account = game.Online.Private;
  account.TimeContext.InstallTime = 1'700'000'000'000;
  account.Wallet["item.soft"] = {.Entity = &soft, .Amount = 7};
  // TotalExp has no place in the file, so the 9 must not show up in the text.
  account.Towers = {{.Entity = &tower, .Level = 2, .Exp = 1, .TotalExp = 9}};
  account.TowerSets = {{.Index = 0, .Towers = {&tower}}};
  // A whole number is still written with its decimal, as 2.0.
  account.CritPower = 2;
  // This section isn't Savable, so its ids are written but its title goes out as null, even though
  // it is set here.
  account.MainShopSections = {{.Id = "s", .ScheduleSectionId = "d", .TitleAddress = "t"}};
  // The file keeps the order of insertion, q2 before q1.
  account.CompletedQuests = {{"q2", 3}, {"q1", 1}};

  // Names in the file can differ from those of the members: PlayerNickname is written as Nickname,
  // and IsBattleWithFriend as IsGameWithFriend. Renaming a member must not change the file, and
  // the order of the members is fixed as well.
  EXPECT_EQ(
      ToSaveJson(game),
      R"({"Online":{"Public":{"PlayerGuid":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9","Exp":0,"Level":1,)"
      R"("MaxReachedExp":0,"WinRate":0.5,"Nickname":"q\"\\\u0001\n\u0085\u2029Ё"},)"
      R"("Private":{"TimeContext":{"SyncedServerTime":0,"TimeOfSync":0,"InstallTime":1700000000000},)"
      R"("Wallet":[{"Id":"item.soft","Amount":7}],"TowerSets":[{"Towers":["tower.a"],"Index":0}],)"
      R"("Towers":[{"Id":"tower.a","Level":2,"Exp":1}],"SelectedTowerSet":0,"CritPower":2.0,)"
      R"("FreeBattlePassRewards":[],"PremiumBattlePassRewards":[],"CallbackContext":{"ReceivedLoot":[]},)"
      R"("MainShopSections":[{"Id":"s","ScheduleSectionId":"d","TitleAddress":null,"SectionAddress":null,)"
      R"("ItemAddress":null,"ShopItems":null,"ExpireTime":9223372036854775807,"Savable":false,)"
      R"("HasExpireTime":false}],"WinStreak":0,"BattleLoot":null,"Wins":0,"Losses":0,"BattlesVsBots":0,)"
      R"("BattlesVsPlayers":0,"Quests":[],"QuestsResetTime":0,"IsQuestRerolled":false,)"
      R"("CoopTicketsResetTime":-1,"LastPaidCoopGameRoomName":null,"Language":-1,)"
      R"("IsBurningModeActivated":false,"GdprConsentReceived":false,"IsTutorialWasShown":false,)"
      R"("HasMenuTutorialBeenShown":false,"RateUsShowed":false,"CompletedQuests":{"q2":3,"q1":1}}},)"
      R"("Offline":{"SettingsContext":{"IsSoundEnabled":true,"IsMusicEnabled":true,)"
      R"("IsPersonalizeAdsEnabled":true},"LeaveBattlePenalty":null,"LimitedActions":{},)"
      R"("IsGameWithFriend":false}})");
}

TEST_F(SaveTest, APlayedInPlayerComesBackUnchangedThroughTheFile) {
  const GameContext game = PlayedIn();
  GameSaveFile file(Folder.Path);
  file.SaveGameContext(game);

  EXPECT_EQ(file.Path(), Folder.Path / "GameSave");
  const std::string bytes = ReadBytes(file.Path());
  // The bytes on disk are scrambled with the default key, so unscrambling them shows the start of
  // the JSON.
  EXPECT_TRUE(EncryptDecrypt(bytes).starts_with(R"({"Online":{"Public":{"PlayerGuid":")"));

  LoadedSave loaded = file.Load();
  ASSERT_EQ(loaded.Outcome, SaveLoadOutcome::Loaded);
  const GameContext again = Load(*loaded.Save);
  EXPECT_EQ(ToSaveJson(again), ToSaveJson(game));
  // Equal JSON says nothing of what the writer leaves out, so these sizes are compared on the
  // states themselves.
  EXPECT_EQ(again.Online.Private.Towers.size(), game.Online.Private.Towers.size());
  EXPECT_EQ(again.Online.Private.MainShopSections.size(),
            game.Online.Private.MainShopSections.size());

  file.SaveGameContext(again);
  // Saving the loaded state again must give the very same bytes.
  EXPECT_EQ(ReadBytes(file.Path()), bytes);
}

TEST_F(SaveTest, ReadsNamesInAnyCaseAndOrderAndIgnoresStrangers) {
  // Names match in any case, the unknown Extra is skipped with all it contains, and null for a map
  // reads as an empty one.
  const GameContextSave save = ParseSaveJson(
      R"({"offline":{"IsGameWithFriend":true},"Extra":[1,{}],"ONLINE":{"private":)"
      R"({"completedquests":null,"SELECTEDTOWERSET":2},"Public":{"Level":4,"PlayerGuid":)"
      R"("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"}}})");
  EXPECT_TRUE(save.Offline.IsGameWithFriend);
  EXPECT_EQ(save.Online.Private.SelectedTowerSet, 2);
  EXPECT_EQ(save.Online.Public.Level, 4);
  EXPECT_TRUE(save.Online.Private.CompletedQuests.empty());

  // Broken syntax and values of the wrong kind end in the same exception. Null is accepted for
  // completedquests above, but not for Online.
  for (const char* broken : {"", "{", "[]", R"({"Online":null})", R"({"Online":{"Public":[]}})",
                             R"({"Offline":{"SettingsContext":{"IsSoundEnabled":"yes"}}})"}) {
    EXPECT_THROW(ParseSaveJson(broken), JsonError) << broken;
  }
}

TEST_F(SaveTest, AnOddSaveLoadsIntoAPlayableState) {
  const std::string json = ToSaveJson(PlayedIn());
  // Changes the first occurrence. A lambda that returns a value can't use ASSERT, so a missing
  // piece of text is reported and the JSON comes back unchanged.
  const auto replaced = [&](std::string_view from, std::string_view to) {
    std::string text = json;
    const auto at = text.find(from);
    EXPECT_NE(at, text.npos) << from;
    return at == text.npos ? text : text.replace(at, from.size(), to);
  };
  const std::string firstCard = PlayedIn().Online.Private.Towers.at(0).Entity->Id;
  // Where a value is swapped, the old one is moved under a name the reader doesn't know, such as
  // Old or x, which keeps the JSON well formed. The first "Level": belongs to the player, since
  // Public is written first. The player's level is 7, so "Level":2 passes it by and hits a card.
  const std::vector<std::string> odd{
      R"({"Online":{},"Offline":{}})",
      replaced(R"("SelectedTowerSet":3)", R"("SelectedTowerSet":99)"),
      replaced(R"("SelectedTowerSet":3)", R"("SelectedTowerSet":-1)"),
      replaced(R"("TowerSets":[)", R"("TowerSets":null,"Old":[)"),
      replaced(R"("TowerSets":[{"Towers":[)", R"("TowerSets":[{"Towers":[],"Old":[)"),
      replaced(R"("TowerSets":[{"Towers":[)", R"("TowerSets":[{"Towers":null,"Old":[)"),
      replaced(R"(],"Index":0})", R"(,"tower.arrow","tower.arrow"],"Index":0})"),
      replaced(R"("Towers":[{)", R"("Towers":[null,{)"),
      replaced(R"("Wallet":[)", R"("Wallet":[{"Id":"item.gone","Amount":5},{"Id":null},)"),
      replaced(R"("Quests":[)", R"("Quests":[{"QuestId":"quest.gone","Status":9},null,)"),
      replaced(R"("FreeBattlePassRewards":[)", R"("FreeBattlePassRewards":[null,"step.gone",)"),
      replaced(R"("ReceivedLoot":[)", R"("ReceivedLoot":[{"Towers":[{"Id":"tower.gone"}]},)"),
      replaced(R"("Savable":true)", R"("Savable":false)"),
      replaced(R"("Savable":false)", R"("Savable":true)"),
      replaced("\"" + firstCard + "\"", R"("tower.gone")"),
      replaced(R"("Level":)", R"("Level":-5,"x":)"),
      replaced(R"("Level":2)", R"("Level":-5)"),
      replaced(R"("Level":)", R"("Level":2147483647,"x":)"),
      replaced(R"("Level":2)", R"("Level":2147483647)"),
      replaced(R"("Amount":)", R"("Amount":-5,"x":)"),
  };
  const int playerLevels = Count(Data.Settings.PlayerSettings.PlayerLevelsSettings.LevelRanges);
  for (const std::string& text : odd) {
    const GameContext game = Load(ParseSaveJson(text));
    const PrivateOnlineContext& account = game.Online.Private;
    // Levels within the game's tables: the rules count on from them.
    EXPECT_THAT(game.Online.Public.Level,
                testing::AllOf(testing::Ge(1), testing::Le(playerLevels)));
    // The bounds depend on the quality of the card, so -5 and 2147483647 have to be brought to
    // different levels for different cards.
    for (const TowerModel& card : account.Towers) {
      const TowerSettingsEntity& towers = Data.Settings.TowerSettings;
      EXPECT_THAT(card.Level,
                  testing::AllOf(testing::Ge(GetMinLevel(towers, card.Entity->Quality)),
                                 testing::Le(GetMaxLevel(towers, card.Entity->Quality))))
          << text;
    }
    // A save without a single usable card must still give some, or no deck could be filled.
    ASSERT_FALSE(account.Towers.empty()) << text;
    ASSERT_EQ(Count(account.TowerSets), DeckCount) << text;
    // Covers the selected indexes 99 and -1, which lie outside the decks.
    EXPECT_TRUE(ElementAt(account.TowerSets, account.SelectedTowerSetIndex)) << text;
    for (const TowerBattleSet& deck : account.TowerSets) {
      // A deck is full unless the player owns fewer cards than it has places. The set below drops
      // repeats, so equal counts mean that no tower is in a deck twice.
      EXPECT_EQ(Count(deck.Towers), std::min(DeckSize, Count(account.Towers))) << text;
      EXPECT_EQ(Count(std::set(deck.Towers.begin(), deck.Towers.end())), Count(deck.Towers));
      for (const TowerEntity* tower : deck.Towers) EXPECT_TRUE(account.FindCard(tower->Id)) << text;
    }
    for (const auto& [id, item] : account.Wallet) EXPECT_TRUE(item.Entity && item.Amount >= 0);
    for (const QuestModel& quest : account.Quests) EXPECT_TRUE(quest.Entity);
    // What it loaded, it saves again, and reads back the same.
    const std::string saved = ToSaveJson(game);
    // Repairs have to settle at the first load: a second one must find nothing left to change.
    EXPECT_EQ(ToSaveJson(Load(ParseSaveJson(saved))), saved) << text;
  }
}

TEST_F(SaveTest, AFailedWriteLeavesTheOldSaveOrTheNew) {
  LogCapture log;
  GameContext game = PlayedIn();
  const std::string before = ToSaveJson(game);
  // One point of experience is what tells the old save from the new.
  game.Online.Public.Exp += 1;
  const std::string after = ToSaveJson(game);

  // Runs once for each step of the write, up to and including SyncFolder.
  for (int step = 0; step <= ToNumber(WriteStep::SyncFolder); ++step) {
    TempFolder folder;
    GameSaveFile(folder.Path).SaveGameContext(Load(ParseSaveJson(before)));
    // The callback is told of each step before it is done, so throwing here leaves that step and
    // the later ones undone.
    GameSaveFile failing(folder.Path, [&](WriteStep next) {
      if (ToNumber(next) == step) throw std::runtime_error("the disk is full");
    });
    // The exception has to stay inside this call, since nothing here would catch it.
    failing.SaveGameContext(game);

    // A new object reads the folder, so the answer comes from the disk alone.
    LoadedSave loaded = GameSaveFile(folder.Path).Load();
    ASSERT_EQ(loaded.Outcome, SaveLoadOutcome::Loaded) << step;
    const std::string found = ToSaveJson(Load(*loaded.Save));
    EXPECT_THAT(found, testing::AnyOf(before, after)) << step;
    // When SyncFolder fails, the new save is already in place. A failure at an earlier step must
    // leave the old one.
    EXPECT_EQ(found == after, step == ToNumber(WriteStep::SyncFolder)) << step;
    // Nothing half-written is left lying about.
    for (const auto& entry : fs::directory_iterator(folder.Path)) {
      EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
    }
  }
}

TEST_F(SaveTest, AnUnreadableSaveIsKeptAsideAndThePreviousOneUsed) {
  LogCapture log;
  GameContext game = PlayedIn();
  GameSaveFile file(Folder.Path);
  file.SaveGameContext(game);
  const std::string older = ToSaveJson(game);
  game.Online.Public.Exp += 50;
  // The second save keeps the first as the previous one, which is what the load falls back to.
  file.SaveGameContext(game);
  const std::string broken = ReadBytes(file.Path()).substr(0, 100);
  WriteBytes(file.Path(), broken);

  LoadedSave loaded = GameSaveFile(Folder.Path).Load();
  EXPECT_EQ(loaded.Outcome, SaveLoadOutcome::RestoredPrevious);
  EXPECT_EQ(ToSaveJson(Load(*loaded.Save)), older);
  // Stops on failure, because the next line reads the first entry.
  ASSERT_EQ(loaded.SetAside.size(), 1u);
  EXPECT_EQ(ReadBytes(loaded.SetAside[0]), broken);

  // Without a good previous save: a new player, and both broken files kept.
  WriteBytes(file.Path(), broken);
  // An empty file counts as unreadable, so now neither save can be used.
  WriteBytes(Folder.Path / "GameSave.previous", "");
  GameSaveFile again(Folder.Path);
  loaded = again.Load();
  EXPECT_EQ(loaded.Outcome, SaveLoadOutcome::Unreadable);
  EXPECT_FALSE(loaded.Save);
  ASSERT_EQ(loaded.SetAside.size(), 2u);
  // The first load has taken the name ending in 1. Later files need new names, or they would
  // overwrite what was kept before.
  EXPECT_NE(loaded.SetAside[0], Folder.Path / "GameSave.unreadable-1");
  again.SaveGameContext(game);
  EXPECT_EQ(ReadBytes(Folder.Path / "GameSave.unreadable-1"), broken);
  // Three files set aside and the new save make four. With no current save to keep, no previous
  // one is made.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder.Path), {}), 4);
}

TEST_F(SaveTest, NoSaveMeansANewPlayer) {
  // A folder that doesn't exist is no error, just a player without a save.
  const LoadedSave loaded = GameSaveFile(Folder.Path / "never-made").Load();
  EXPECT_EQ(loaded.Outcome, SaveLoadOutcome::NewPlayer);
  EXPECT_FALSE(loaded.Save);
}

/// Every cut of a save, and a few thousand seeded changes to one, load or are set aside.
TEST_F(SaveTest, DamagedSavesNeverCrashTheLoad) {
  LogCapture log;
  // Each load costs the save's length, so this one is small, but has every part.
  GameContext game = PlayedIn();
  PrivateOnlineContext& account = game.Online.Private;
  account.Towers.resize(DeckSize);
  account.CallbackContext.ReceivedLoots.resize(1);
  account.Quests.resize(1);
  // Keeps the first and the last section, one from a schedule and the one that isn't savable.
  account.MainShopSections.erase(account.MainShopSections.begin() + 1,
                                 account.MainShopSections.end() - 1);
  account.MainShopSections.front().ShopItems.resize(1);
  const std::string scrambled = EncryptDecrypt(ToSaveJson(game));
  // Works in a folder of its own, so no previous save can stand in and a failed load must set
  // aside exactly one file.
  const auto loadsOrIsSetAside = [&](std::string_view bytes) {
    TempFolder folder;
    WriteBytes(folder.Path / "GameSave", bytes);
    GameSaveFile file(folder.Path);
    LoadedSave loaded = file.Load();
    if (loaded.Save) {
      EXPECT_NO_THROW(ParseSaveJson(ToSaveJson(Load(*loaded.Save))));
    } else {
      EXPECT_EQ(loaded.SetAside.size(), 1u);
    }
  };
  // Stops one byte short of the whole, which would load. A cut can also fall inside a character.
  for (std::size_t length = 0; length < scrambled.size(); ++length) {
    const std::string_view cut = std::string_view(scrambled).substr(0, length);
    // Accepts any exception, since a cut may fail in the unscrambling or in the JSON.
    EXPECT_ANY_THROW(ParseSaveFile(cut)) << length;
    // Through the file for some, which must then be kept aside.
    if (length % 97 == 0) loadsOrIsSetAside(cut);
  }

  const std::string json = ToSaveJson(game);
  // The characters that give JSON its shape: digits, signs, brackets, quotes and letters of its
  // literals. They damage the structure more often than random bytes would.
  constexpr std::string_view Pieces = "0-9e.nul[]{}\",: \\tfrsa";
  RandomService random(3);
  int loadedCount = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = json;
    // Makes one to three changes, as the upper end is left out.
    for (int change = random.Range(1, 4); change > 0; --change) {
      const int at = random.Range(0, Count(text));
      switch (random.Range(0, 3)) {
        case 0:
          text[at] = Pieces[random.Range(0, Count(Pieces))];
          break;
        case 1:
          // Takes out up to 29 characters, or fewer near the end, so three changes can't empty the
          // text.
          text.erase(at, random.Range(1, 30));
          break;
        default:
          // Copies a piece of the text to another place, which can repeat members or nest them
          // wrongly. substr returns a copy, so inserting it into the same string is fine.
          text.insert(at, text.substr(random.Range(0, Count(text)), random.Range(1, 60)));
      }
    }
    GameContextSave save;
    try {
      save = ParseSaveJson(text);
    } catch (const JsonError&) {
      continue;
    }
    ++loadedCount;
    // What was read may hold odd values, so it has to load, save and load once more.
    const std::string saved = ToSaveJson(Load(save));
    EXPECT_NO_THROW(Load(ParseSaveJson(saved)));
  }
  // Makes sure that enough of the changed texts got past the parser; without them the checks above
  // would hardly have run.
  EXPECT_GT(loadedCount, 100);
}

}  // namespace
}  // namespace quarn
