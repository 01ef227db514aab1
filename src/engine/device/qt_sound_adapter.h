#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <QSoundEffect>

#include "core/device/sound_adapter.h"
#include "core/util/pinned.h"

namespace quarn {

/// Sound events as the WAV files of the sounds folder, "<event>.wav". Nothing waits on a sound:
/// with no sound device, or no file for an event, the game is silent and otherwise the same.
class QtSoundAdapter final : public ISoundAdapter, Pinned {
 public:
  explicit QtSoundAdapter(std::filesystem::path folder);

  void Play(std::string_view soundEvent) override;
  void PlayMusic(std::string_view musicEvent) override;
  void StopMusic() override;

  /// The music playing, if any.
  const std::string& Music() const { return _musicEvent; }
  /// Whether a sound is still being read in: Qt's loader thread must be done before the program
  /// ends, or it reads what the ending frees.
  bool IsLoading() const;

 private:
  QSoundEffect* Effect(std::string_view soundEvent);

  std::filesystem::path _folder;
  std::map<std::string, std::unique_ptr<QSoundEffect>, std::less<>> _effects;  // null: no file
  std::unique_ptr<QSoundEffect> _music;
  std::string _musicEvent;
};

}  // namespace quarn
