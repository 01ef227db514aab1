#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/state/game_state_observer_system.h"
#include "core/device/clock.h"
#include "core/device/sound_adapter.h"
#include "data/entities/presentation_settings.h"
#include "data/player/game_context.h"

namespace quarn {

/// Plays sound events and the music of the game state, as the player's switches allow.
class SoundSystem : Pinned {
 public:
  /// Without an adapter the game is silent.
  SoundSystem(ISoundAdapter* adapter, const IClock& clock, const SoundSettings& switches,
              const SoundSettingsEntity& ambience, const ReactiveProperty<GameState>& gameState);

  /// A repeat within a tenth of a second is dropped.
  void Play(std::string_view soundEvent);

  /// After the music switch has changed, or something else has had the loudspeaker.
  void UpdateBySoundSettings();
  void StopMusic();

 private:
  void FollowGameState();
  void PlayMusic(std::string_view musicEvent);

  ISoundAdapter* _adapter;
  const IClock& _clock;
  const SoundSettings& _switches;
  const SoundSettingsEntity& _ambience;
  const ReactiveProperty<GameState>& _gameState;
  OrderedMap<std::string, std::int64_t> _lastPlayedMs;
  Subscription _stateChanges;
};

}  // namespace quarn
