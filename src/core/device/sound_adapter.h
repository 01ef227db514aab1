#pragma once

#include <string_view>

namespace quarn {

/// The device's loudspeaker. Sounds and music are named events.
class ISoundAdapter {
 public:
  virtual ~ISoundAdapter() = default;

  virtual void Play(std::string_view soundEvent) = 0;

  /// Loops until it is stopped or another takes its place.
  virtual void PlayMusic(std::string_view musicEvent) = 0;
  virtual void StopMusic() = 0;
};

}  // namespace quarn
