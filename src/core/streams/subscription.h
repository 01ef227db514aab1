#pragma once

#include <functional>
#include <utility>

namespace quarn {

/// Keeps a subscriber or a timer alive, until it is disposed of or destroyed. It may outlive what
/// it subscribes to.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> end) : _end(std::move(end)) {}
  Subscription(Subscription&& other) noexcept : _end(std::exchange(other._end, nullptr)) {}
  ~Subscription() { Dispose(); }

  Subscription& operator=(Subscription other) noexcept {
    std::swap(_end, other._end);
    return *this;
  }

  void Dispose() {
    if (const auto end = std::exchange(_end, nullptr)) end();
  }

  /// Lets it run for as long as its source lives.
  void Detach() { _end = nullptr; }

 private:
  std::function<void()> _end;
};

}  // namespace quarn
