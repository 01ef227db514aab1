#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/streams/subscription.h"
#include "core/util/pinned.h"

namespace quarn {

/// Delivers each value to the current subscribers, at once and in the order they subscribed.
/// Subscribers may subscribe, unsubscribe and publish during a delivery.
template <class T>
class StreamBase : Pinned {
 public:
  using Observer = std::function<void(const T&)>;

  /// Const, so that an owner can hand out its stream for listening only.
  Subscription Subscribe(Observer observer) const {
    auto subscriber = std::make_shared<Subscriber>(std::move(observer));
    auto subscribers = std::make_shared<Subscribers>();
    for (const auto& earlier : *_subscribers) {
      if (earlier->IsActive) subscribers->push_back(earlier);
    }
    subscribers->push_back(subscriber);
    _subscribers = std::move(subscribers);

    return Subscription([weak = std::weak_ptr(subscriber)] {
      if (const auto alive = weak.lock()) alive->IsActive = false;
    });
  }

  void OnNext(const T& value) {
    const auto subscribers = _subscribers;
    for (const auto& subscriber : *subscribers) {
      if (subscriber->IsActive) subscriber->Notify(value);
    }
  }

 private:
  struct Subscriber {
    explicit Subscriber(Observer observer) : Notify(std::move(observer)) {}

    Observer Notify;
    bool IsActive = true;
  };
  using Subscribers = std::vector<std::shared_ptr<Subscriber>>;

  // Replaced, never changed, so that a delivery walks the list it started with.
  mutable std::shared_ptr<const Subscribers> _subscribers = std::make_shared<Subscribers>();
};

/// A stream that remembers its latest value and hands it to each new subscriber at once.
template <class T>
class StreamBehaviorBase {
 public:
  explicit StreamBehaviorBase(T initial = {}) : _value(std::move(initial)) {}

  const T& Value() const { return _value; }

  /// The observer hears the latest value before its subscription is returned.
  Subscription Subscribe(const typename StreamBase<T>::Observer& observer) const {
    Subscription subscription = _stream.Subscribe(observer);
    observer(T(_value));
    return subscription;
  }

  void OnNext(T value) {
    _value = value;
    _stream.OnNext(value);
  }

 private:
  T _value;
  StreamBase<T> _stream;
};

/// An observable value: subscribers hear it at once, and then whenever it changes.
template <class T>
class ReactiveProperty : private StreamBehaviorBase<T> {
 public:
  using StreamBehaviorBase<T>::StreamBehaviorBase;
  using StreamBehaviorBase<T>::Subscribe;
  using StreamBehaviorBase<T>::Value;

  void Set(T value) {
    if (value != Value()) this->OnNext(std::move(value));
  }
};

}  // namespace quarn
