/*
 * Plays effects and one looping piece of music from the WAV files of a folder. An effect is made
 * when its event is first asked for and kept by name, so later plays reuse the loaded sound, while
 * music has a single slot that a different event replaces. The loading check looks at the slot and
 * at the kept effects.
 */
#include "engine/device/qt_sound_adapter.h"

#include "core/log/log.h"

namespace quarn {
namespace {

constexpr float EffectVolume = 0.8f;
constexpr float MusicVolume = 0.35f;  // under the effects

std::unique_ptr<QSoundEffect> MakeEffect(const std::filesystem::path& file, float volume) {
  auto effect = std::make_unique<QSoundEffect>();
  effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  effect->setVolume(volume);
  return effect;
}

}  // namespace

QtSoundAdapter::QtSoundAdapter(std::filesystem::path folder) : _folder(std::move(folder)) {}

bool QtSoundAdapter::IsLoading() const {
  const auto loading = [](const QSoundEffect* effect) {
    return effect && effect->status() == QSoundEffect::Loading;
  };
  if (loading(_music.get())) return true;
  for (const auto& [event, effect] : _effects)
    if (loading(effect.get())) return true;
  return false;
}

// An event without a file is kept as a null entry, so the disk is asked and the log written once
// per event; a file added later goes unnoticed.
QSoundEffect* QtSoundAdapter::Effect(std::string_view soundEvent) {
  auto found = _effects.find(soundEvent);
  if (found == _effects.end()) {
    const std::filesystem::path file = _folder / (std::string(soundEvent) + ".wav");
    std::error_code error;
    std::unique_ptr<QSoundEffect> effect;
    if (std::filesystem::is_regular_file(file, error)) {
      effect = MakeEffect(file, EffectVolume);
    } else {
      Log::Info("[Sound]: no sound for '{}'", soundEvent);
    }
    found = _effects.emplace(std::string(soundEvent), std::move(effect)).first;
  }
  return found->second.get();
}

void QtSoundAdapter::Play(std::string_view soundEvent) {
  QSoundEffect* effect = Effect(soundEvent);
  if (!effect || effect->status() == QSoundEffect::Error) return;
  // A sound that is still playing starts again: the newer event is the one that matters.
  effect->play();
}

void QtSoundAdapter::PlayMusic(std::string_view musicEvent) {
  // Asking for the music already in the slot leaves it running rather than starting it from the
  // top.
  if (_music && _musicEvent == musicEvent) return;
  StopMusic();
  const std::filesystem::path file = _folder / (std::string(musicEvent) + ".wav");
  std::error_code error;
  // The old music has stopped by now, so a missing file leaves silence and an empty name.
  if (!std::filesystem::is_regular_file(file, error)) {
    Log::Info("[Sound]: no music for '{}'", musicEvent);
    return;
  }
  _music = MakeEffect(file, MusicVolume);
  _music->setLoopCount(QSoundEffect::Infinite);
  _music->play();
  _musicEvent = musicEvent;
}

void QtSoundAdapter::StopMusic() {
  if (_music) _music->stop();
  _music.reset();
  _musicEvent.clear();
}

}  // namespace quarn
