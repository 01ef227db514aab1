#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/state/sound_system.h"
#include "core/loop/task_tracker_system.h"
#include "core/loop/thread_system.h"
#include "core/streams/stream.h"
#include "meta/adverts/rewarded_adverts.h"
#include "meta/analytics/menu_analytics_system.h"
#include "services/adverts/ad_service.h"

namespace quarn {

/// Which adverts a build asks for. Settings of the build, never of the code.
struct AdSettings {
  std::string DebugUnitId;               // the network's sample unit of rewarded videos
  std::string ReleaseUnitId;             // the game's own unit
  std::vector<std::string> TestDevices;  // given to the network in debug builds only
};

/// Keeps one rewarded advert loaded once the game has loaded, and shows it for a placement,
/// rewarding the viewer through the placement's callback.
class AdSystem final : public IRewardedAdverts, Pinned {
 public:
  struct Ports {
    IAdService& Service;
    ThreadSystem& MainThread;
    const SettingsContext& Settings;
    SoundSystem& Sound;
    MainMenuAnalyticsSystem& Analytics;
    const AdSettings& Ads;
  };

  AdSystem(const Ports& ports, const TaskTrackerSystem& tasks);

  /// True while an advert is ready; every load is heard, even one that follows another.
  const ReactiveProperty<bool>& IsLoaded() const { return _isLoaded; }

  /// Shows the advert if one is ready; otherwise does nothing, and leaves the callback of an
  /// advert that plays as it is. The callback runs when the viewer has earned the reward, and not
  /// if the advert closes before.
  void Show(std::string_view placement, std::function<void()> onRewarded) override;

 private:
  void Start();
  void CreateAndLoad();

  Ports _ports;
  std::function<void()> _onRewarded;
  std::string _placement;
  ReactiveProperty<bool> _isLoaded{false};
  Subscription _loaded;
};

}  // namespace quarn
