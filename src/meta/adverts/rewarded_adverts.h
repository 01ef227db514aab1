#pragma once

#include <functional>
#include <string_view>

namespace quarn {

/// A rewarded advert that the player chooses to watch.
class IRewardedAdverts {
 public:
  virtual ~IRewardedAdverts() = default;

  /// `onReward` runs once the whole advert has been watched; never when none is loaded, or it
  /// fails or is closed early.
  virtual void Show(std::string_view placement, std::function<void()> onReward) = 0;
};

}  // namespace quarn
