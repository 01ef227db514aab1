/*
 * Turns the player's state into scrambled JSON on disk and back. Loading tries the latest file,
 * then the previous one, and moves each file it can't read out of the way. Loading has to come
 * before the first save, because only loading finds such files and can switch writing off for the
 * run.
 */
#include "data/saves/game_save_file.h"

#include <exception>
#include <system_error>

#include "core/files/read_text.h"
#include "core/log/log.h"
#include "core/records/json_reader.h"
#include "core/records/json_writer.h"
#include "core/text/scrambler.h"
#include "data/saves/save_factory.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;

/// A name beside `file` that nothing has yet.
fs::path FreeNameBeside(const fs::path& file) {
  // Counts up from 1, so a second unreadable "GameSave" becomes "GameSave.unreadable-2" while the
  // first is still there.
  for (int number = 1;; ++number) {
    fs::path name = fmt::format("{}.unreadable-{}", file.string(), number);
    if (!fs::exists(name)) return name;
  }
}

}  // namespace

std::string ToSaveJson(const GameContext& game) {
  return ToJson(CreateGameSave(game));
}

GameContextSave ParseSaveJson(std::string_view json) {
  if (json.empty()) throw JsonError("the save is empty");
  return FromJson<GameContextSave>(json, JsonDialect::Save);
}

GameContextSave ParseSaveFile(std::string_view bytes) {
  // The same scrambler call serves both directions. Empty bytes go past it, so that they fail with
  // the parser's own message.
  return ParseSaveJson(bytes.empty() ? bytes : EncryptDecrypt(bytes));
}

GameSaveFile::GameSaveFile(fs::path folder, WriteObserver beforeWriteStep)
    : _folder(std::move(folder)),
      _path(_folder / FileName),
      _beforeWriteStep(std::move(beforeWriteStep)) {}

LoadedSave GameSaveFile::Load() {
  LoadedSave loaded;
  std::error_code error;
  // Only a file that is surely absent means a new player. If the check itself fails, the read
  // below is still tried.
  if (!fs::exists(_path, error) && !error) return loaded;

  loaded.Save = Read(_path, loaded);
  if (loaded.Save) {
    loaded.Outcome = SaveLoadOutcome::Loaded;
    return loaded;
  }
  const fs::path previous = _folder / PreviousFileName;
  if (fs::exists(previous, error)) loaded.Save = Read(previous, loaded);
  loaded.Outcome = loaded.Save ? SaveLoadOutcome::RestoredPrevious : SaveLoadOutcome::Unreadable;
  return loaded;
}

std::optional<GameContextSave> GameSaveFile::Read(const fs::path& file, LoadedSave& loaded) {
  try {
    const std::optional<std::string> text = ReadText(file);
    // Thrown so that a file without text takes the same path as one that doesn't parse.
    if (!text) throw std::runtime_error("it is gone");
    return ParseSaveFile(*text);
  } catch (const std::exception& failure) {
    Log::Error("[Save] Unable to read {}: {}", file.string(), failure.what());
  }
  const fs::path aside = FreeNameBeside(file);
  if (TryOperation("keep the unreadable save aside", [&] { fs::rename(file, aside); })) {
    loaded.SetAside.push_back(aside);
  } else {
    // Nothing turns this back on, so every later save in the run returns at once.
    _isWritable = false;
    Log::Error("[Save] Nothing is saved in this run, so that {} stays as it is", file.string());
  }
  return std::nullopt;
}

void GameSaveFile::SaveGameContext(const GameContext& game) {
  if (!_isWritable) return;
  try {
    // The whole text is made before any file is touched, so a failure here leaves the stored saves
    // alone.
    const std::string text = EncryptDecrypt(ToSaveJson(game));
    TrySaveText(_path, text,
                {.KeepPreviousAs = _folder / PreviousFileName, .BeforeStep = _beforeWriteStep});
  } catch (const std::exception& failure) {
    Log::Error("[Save] Unable to save the game: {}", failure.what());
  }
}

}  // namespace quarn
