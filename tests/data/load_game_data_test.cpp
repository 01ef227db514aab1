/*
 * Loads the game data from the shipped files with a few edits laid over them, and checks the
 * refusals, the logged errors and the word lists. EditedResources keeps the edits by path and
 * passes other paths on to the shipped files. Files under GameData are stored scrambled, so a
 * change is made on the readable text and scrambled again. A refusal is a GameDataError whose
 * message leads from the file to the record and the member.
 */
#include <utility>

#include <gmock/gmock.h>

#include "core/text/scrambler.h"
#include "data/game_data/word_lists.h"
#include "support/log_capture.h"
#include "support/shipped_data.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The shipped files, with some replaced or taken away.
class EditedResources final : public IResources {
 public:
  // A null text stands for a missing file.
  void Set(const std::string& path, std::optional<std::string> text) {
    _edits[path] = std::move(text);
  }

  /// Replaces the first occurrence, in the text as people write it.
  void Replace(const std::string& path, std::string_view from, std::string_view to) {
    // Serves both ways, because scrambling twice gives the text back.
    const auto convert = [&](const std::string& text) {
      return path.starts_with("GameData") ? EncryptDecrypt(text) : text;
    };
    std::string text = convert(Load(path).value());
    Set(path, convert(text.replace(text.find(from), from.size(), to)));
  }

  std::optional<std::string> Load(std::string_view path) const override {
    const auto* edit = Find(_edits, path);
    // An edit that holds null is returned as it is and hides the shipped file. Just a path with no
    // edit falls through.
    return edit ? *edit : ShippedResources().Load(path);
  }

 private:
  OrderedMap<std::string, std::optional<std::string>> _edits;
};

void ExpectRefusal(const IResources& resources, const std::string& message) {
  EXPECT_THAT([&] { LoadGameData(resources); }, ThrowsMessage<GameDataError>(HasSubstr(message)));
}

TEST(LoadGameData, NamesTheFileRecordAndMemberOfAFault) {
  struct Case {
    std::string Path, From, To, Message;
  };
  const Case cases[] = {
      {GameDataPath("Towers"), "{", "{{", "[json.exception.parse_error.101] parse error at line 2"},
      {GameDataPath("Towers"), ".TowerEntity", ".Turret", R"(tower.arrow: unknown "$type")"},
      {GameDataPath("Towers"), R"("Id": "tower.arrow",)", "", "[0]: Id: missing"},
      {GameDataPath("Maps"), R"("$ref": "path")", R"("$ref": "bog")",
       R"(map.pvp.horseshoe: Tiles: [0]: [1]: unknown "$ref" "bog")"},
      {GameDataPath("Loots"), R"("ItemId": "item.soft")", R"("ItemId": "item.peat")",
       R"(loot.chest.oak: Items: [0]: ItemId: "item.peat" names nothing)"},
      {"Localizations/Localization_English", "common.ok", "x", "common.ok: missing"},
      {"Localizations/Localization_Russian", "mob.huge.name", "x", "mob.huge.name: missing"},
      {"Localizations/Localization_Russian", "{", "[", "the file is missing, or isn't a JSON"},
  };
  for (const Case& fault : cases) {
    // Made anew for each case, so one fault can't hide the next.
    EditedResources resources;
    resources.Replace(fault.Path, fault.From, fault.To);
    ExpectRefusal(resources, fault.Path + ": " + fault.Message);
  }
}

TEST(LoadGameData, RefusesAFileThatIsMissingOrBare) {
  EditedResources resources;
  resources.Set(GameDataPath("Settings"), EncryptDecrypt(R"({"$type": "GlobalSettingsEntity"})"));
  ExpectRefusal(resources, "Settings: SoundSettings: missing");
  // The edits pile up in one object. The bare Settings are still there when Maps is expected to
  // fail, and both when Towers is, so these checks also fix which fault is met first.
  resources.Set(GameDataPath("Maps"), "\xff");
  ExpectRefusal(resources, "Maps: the file isn't UTF-8");
  resources.Set(GameDataPath("Towers"), std::nullopt);
  ExpectRefusal(resources, "Towers: the file is missing");
}

TEST(LoadGameData, KeepsTheFirstOfADuplicatedIdAndSaysSoOnce) {
  EditedResources resources;
  // Puts two records ahead of the shipped ones. The shipped table has an item.ticket too, so three
  // records share the id: the first stays, two are dropped, the size comes out as shipped and one
  // error is logged.
  resources.Replace(GameDataPath("Items"), "[", R"([
      {"$type": "ItemEntity", "Id": "item.ticket", "IconAddress": "first"},
      {"$type": "ItemEntity", "Id": "item.ticket", "IconAddress": "second"},)");
  const LogCapture log;
  const GameDataProvider data = LoadGameData(resources);

  EXPECT_THAT(log.Errors,
              ElementsAre("Entities Quarn.Data.Interfaces.Models.Entities.Items.IItemEntity has "
                          "multiply objects with the same id item.ticket"));
  EXPECT_EQ(data.Items.size(), ShippedGameData().Items.size());
  EXPECT_EQ(data.Items.begin()->IconAddress, "first");
}

TEST(WordLists, AreCutIntoLinesWordsAndSymbols) {
  // Lines keep their carriage return, and a newline at the end leaves an empty last line.
  EXPECT_THAT(SplitLines("a\r\nb\n"), ElementsAre("a\r", "b", ""));
  // Words lose the carriage return, the empty lines and the repeats, and come out in sorted order.
  EXPECT_THAT(SplitWords("ёж\r\nfen\n\nёж\n"), ElementsAre("fen", "ёж"));
  EXPECT_THAT(SplitWords(""), ElementsAre());

  EditedResources resources;
  resources.Set("WordsFilter/chat_allowed_symbols", "aё");
  resources.Set("WordsFilter/nick_disabled_symbols", "");
  const GameDataProvider data = LoadGameData(resources);
  // The loader adds a space to the allowed chat symbols, and the line ends to the denied nickname
  // symbols.
  EXPECT_TRUE(data.ChatAllowedSymbols == u"aё ");
  EXPECT_TRUE(data.NickDeniedSymbols == u"\r\n");
}

}  // namespace
}  // namespace quarn
