/*
 * Loads the tables, settings and word lists into one GameDataProvider and hands it over only once
 * the checks have passed. Reading goes through LoadFile, which turns a missing file, bad JSON or
 * bad UTF-8 into a GameDataError that names the file. LoadObject adds the JSON step, and
 * LoadDictionary fills a table from the resulting records.
 */
#include "data/game_data/load_game_data.h"

#include <set>

#include <utf8.h>

#include "core/log/log.h"
#include "core/records/json_reader.h"
#include "core/text/scrambler.h"
#include "core/text/symbols.h"
#include "data/game_data/checks/checks.h"
#include "data/game_data/word_lists.h"

namespace quarn {
namespace {

/// Gives the resource's text to `parse`, putting the file's name before any error.
auto LoadFile(const IResources& resources, std::string_view path, auto parse) {
  const auto text = resources.Load(path);
  if (!text) throw GameDataError(fmt::format("{}: the file is missing", path));
  // Only these two kinds of error are translated; anything else that `parse` throws passes through
  // unchanged.
  try {
    return parse(*text);
  } catch (const JsonError& error) {
    throw GameDataError(fmt::format("{}: {}", path, error.what()));
  } catch (const utf8::exception&) {
    throw GameDataError(fmt::format("{}: the file isn't UTF-8", path));
  }
}

template <class T>
T LoadObject(const IResources& resources, std::string_view fileName) {
  return LoadFile(resources, GameDataPath(fileName), [](std::string_view text) {
    // Tables and settings go through EncryptDecrypt before they are parsed. The nicknames and word
    // lists don't take this route and reach their parsers as loaded.
    return FromJson<T>(EncryptDecrypt(text), JsonDialect::GameData);
  });
}

/// Of the records that share an id, the first is kept. `area` is the namespace of their "$type".
template <class Entity>
void LoadDictionary(const IResources& resources, std::string_view fileName, std::string_view area,
                    Repository<Entity>& table) {
  auto entities = LoadObject<std::vector<Entity>>(resources, fileName);
  std::set<std::string> duplicatedIds;
  for (int i = 0; i < Count(entities); ++i) {
    // Copied because the record is moved into the table below, while its id may still be needed
    // for the log.
    std::string id = entities[i].Id;
    if (id.empty()) {
      throw GameDataError(fmt::format("{}: [{}]: Id: missing", GameDataPath(fileName), i));
    }
    // Add reports whether the record was taken; a repeated id is noted rather than treated as
    // fatal.
    if (!table.Add(std::move(entities[i]))) duplicatedIds.insert(std::move(id));
  }
  // Logging from the finished table gives one message for each repeated id, in table order: the
  // ids a, b, a, a lead to a single message, for a.
  for (const Entity& entity : table) {
    if (!duplicatedIds.contains(entity.Id)) continue;
    Log::Error(
        "Entities Quarn.Data.Interfaces.Models.Entities.{}.I{} has multiply objects with the same "
        "id {}",
        area, TypeName<Entity>(), entity.Id);
  }
}

std::u16string LoadSymbols(const IResources& resources, std::string_view path) {
  return LoadFile(resources, path, ParseSymbols);
}

}  // namespace

GameDataProvider LoadGameData(const IResources& resources) {
  GameDataProvider data;
  LoadDictionary(resources, "Towers", "Towers", data.Towers);
  LoadDictionary(resources, "Maps", "Maps", data.Maps);
  LoadDictionary(resources, "Mobs", "Mobs", data.Mobs);
  LoadDictionary(resources, "Items", "Items", data.Items);
  LoadDictionary(resources, "Loots", "Loots", data.Loots);
  LoadDictionary(resources, "Bots", "Bots", data.Bots);
  LoadDictionary(resources, "WaveSegments", "Mobs", data.WaveSegments);
  LoadDictionary(resources, "Quests", "Settings.Quests", data.Quests);
  LoadDictionary(resources, "Purchases", "Purchases", data.Purchases);
  LoadDictionary(resources, "ShopSections", "Shops", data.ShopSections);
  data.Settings = LoadObject<GlobalSettingsEntity>(resources, "Settings");

  data.BotNicknames = LoadFile(resources, "BotNicknames", SplitLines);
  // The space is added here, so it is allowed whatever the file lists.
  data.ChatAllowedSymbols = LoadSymbols(resources, "WordsFilter/chat_allowed_symbols") + u" ";
  data.ChatDeniedSymbols = LoadSymbols(resources, "WordsFilter/chat_disabled_symbols");
  data.ChatDeniedWords = LoadFile(resources, "WordsFilter/chat_denied_words", SplitWords);
  // Line breaks are added in code in the same way, so they are denied in nicknames regardless of
  // the file.
  data.NickDeniedSymbols = LoadSymbols(resources, "WordsFilter/nick_disabled_symbols") + u"\r\n";

  // Has to wait until everything is loaded, since the checks follow ids from one table to another
  // and from the settings into the tables.
  CheckGameData(data);
  CheckTexts(data, resources);
  return data;
}

}  // namespace quarn
