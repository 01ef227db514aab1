#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/guarded_write.h"
#include "data/saves/game_save_store.h"
#include "data/saves/save_records.h"

namespace quarn {

/// How the start-up found the player's save, for the window to tell the player.
enum class SaveLoadOutcome {
  NewPlayer,         // there was none
  Loaded,            // the latest save
  RestoredPrevious,  // the latest couldn't be read, and the one before it was used
  Unreadable,        // no save could be read: a new player, the broken files kept aside
};

struct LoadedSave {
  std::optional<GameContextSave> Save;  // none: make a new player
  SaveLoadOutcome Outcome = SaveLoadOutcome::NewPlayer;
  std::vector<std::filesystem::path> SetAside;  // where unreadable saves were moved to
};

/// The save file "GameSave" in the player's data folder, with the save before it kept beside it.
///
/// A save that can't be read is never written over: it is moved aside under a name of its own, and
/// if even that fails, nothing is written in this run.
class GameSaveFile final : public IGameSaveStore {
 public:
  static constexpr std::string_view FileName = "GameSave";
  static constexpr std::string_view PreviousFileName = "GameSave.previous";

  explicit GameSaveFile(std::filesystem::path folder, WriteObserver beforeWriteStep = {});

  LoadedSave Load();

  void SaveGameContext(const GameContext& game) override;

  const std::filesystem::path& Path() const { return _path; }
  bool IsWritable() const { return _isWritable; }

 private:
  std::optional<GameContextSave> Read(const std::filesystem::path& file, LoadedSave& loaded);

  std::filesystem::path _folder;
  std::filesystem::path _path;
  WriteObserver _beforeWriteStep;
  bool _isWritable = true;
};

/// The save's JSON text, unscrambled, written to the byte as the file holds it.
std::string ToSaveJson(const GameContext& game);

/// Throws `JsonError` for text that isn't a save.
GameContextSave ParseSaveJson(std::string_view json);

/// The save in the file's bytes, scrambled. Throws `std::exception` for bytes that aren't one.
GameContextSave ParseSaveFile(std::string_view bytes);

}  // namespace quarn
