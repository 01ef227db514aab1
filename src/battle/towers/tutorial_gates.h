#pragma once

#include <string_view>

#include "commands/towers/power_ups.h"
#include "core/streams/stream.h"

// The battle tutorial lets the player stack and power up only when its steps say so, and decides
// what a stacking gives, so that the lesson plays the same for everyone.

namespace quarn {

/// Whether the tutorial lets towers stack yet, and what each stacking gives.
class StackTowersTutorialService {
 public:
  StackTowersTutorialService(const MatchContextProvider& match,
                             const TutorialSettingsEntity& settings)
      : _match(match), _settings(settings) {}

  bool StackEnabled = false;  // set by the tutorial's steps

  /// The deck tower named next in the settings' list; null when the list or the deck can't say.
  const TowerEntity* GetStackResultTower() const;

 private:
  const MatchContextProvider& _match;
  const TutorialSettingsEntity& _settings;
};

/// Whether the tutorial lets a tower be powered up yet.
class PowerUpTowerTutorialService {
 public:
  PowerUpTowerTutorialService(const MatchContextProvider& match,
                              const PowerUpTowerRpcService& rules)
      : _match(match), _rules(rules) {}

  void SetPowerUpEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    _changed.OnNext(isEnabled);
  }
  /// The switch, each time it is set: what the bar may offer changes with it, and no sync says so.
  const StreamBase<bool>& Changed() const { return _changed; }

  /// Only while enabled, for a kind that stands on the local board, and as the rules allow.
  bool CanPowerUp(std::string_view towerId) const;

 private:
  const MatchContextProvider& _match;
  const PowerUpTowerRpcService& _rules;
  bool _isEnabled = false;
  StreamBase<bool> _changed;
};

}  // namespace quarn
