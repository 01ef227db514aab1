/*
 * Passes sound events and music on to the adapter if the player's switches are on. Music follows
 * the game state: a state change, or UpdateBySoundSettings with music on, leads to
 * FollowGameState, which picks the menu or battle ambience or stops the music. Single sounds go
 * through Play, which keeps the last time of each event.
 */
#include "battle/state/sound_system.h"

#include "core/log/log.h"

namespace quarn {
namespace {

constexpr std::int64_t MinRepeatMs = 100;

}  // namespace

SoundSystem::SoundSystem(ISoundAdapter* adapter, const IClock& clock, const SoundSettings& switches,
                         const SoundSettingsEntity& ambience,
                         const ReactiveProperty<GameState>& gameState)
    : _adapter(adapter),
      _clock(clock),
      _switches(switches),
      _ambience(ambience),
      _gameState(gameState),
      _stateChanges(gameState.Subscribe([this](GameState) { FollowGameState(); })) {}

void SoundSystem::Play(std::string_view soundEvent) {
  Log::Info("[Sound]:{}", soundEvent);
  if (!_adapter || !_switches.IsSoundEnabled) return;

  const std::int64_t now = _clock.UptimeMs();
  const std::int64_t* last = Find(_lastPlayedMs, soundEvent);
  // A dropped repeat doesn't renew the time: of calls at 0, 60 and 120 ms, the second is dropped
  // and the third plays.
  if (last && now - *last < MinRepeatMs) return;
  _lastPlayedMs[std::string(soundEvent)] = now;
  _adapter->Play(soundEvent);
}

void SoundSystem::UpdateBySoundSettings() {
  _switches.IsMusicEnabled ? FollowGameState() : StopMusic();
}

void SoundSystem::StopMusic() {
  if (_adapter) _adapter->StopMusic();
}

void SoundSystem::FollowGameState() {
  switch (_gameState.Value()) {
    case GameState::ConnectedToMaster:
      return PlayMusic(_ambience.MenuAmbientEvent);
    case GameState::ConnectedToBattle:
      return PlayMusic(_ambience.BattleAmbientEvent);
    default:
      return StopMusic();
  }
}

void SoundSystem::PlayMusic(std::string_view musicEvent) {
  if (_adapter && _switches.IsMusicEnabled) _adapter->PlayMusic(musicEvent);
}

}  // namespace quarn
