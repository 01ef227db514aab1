/*
 * Publishes small numbers through a stream and a property and compares what the listeners
 * recorded, in order. A listener stays joined for as long as its Subscription object lives or
 * until Dispose. The expected orders turn on listeners that publish again while a delivery is
 * still running.
 */
#include <gmock/gmock.h>

#include "core/streams/stream.h"

namespace quarn {
namespace {

using testing::ElementsAre;

TEST(Stream, SubscribersMayLeaveJoinAndPublishDuringADelivery) {
  StreamBase<int> stream;
  std::vector<std::string> heard;
  const auto listen = [&](const std::string& name) {
    return stream.Subscribe(
        [&, name](int value) { heard.push_back(name + std::to_string(value)); });
  };

  Subscription leaver;
  Subscription joiner;
  Subscription meddler = stream.Subscribe([&](int) {
    meddler.Dispose();
    leaver.Dispose();
    joiner = listen("joiner");
    stream.OnNext(2);
  });
  leaver = listen("leaver");
  const Subscription stayer = listen("stayer");

  stream.OnNext(1);
  // The nested 2 is delivered in full before the outer 1 goes on. joiner joined during the
  // delivery of 1, so it hears just the 2.
  EXPECT_THAT(heard, ElementsAre("stayer2", "joiner2", "stayer1"));
}

TEST(Stream, ASubscriptionEndsWithItsScopeAndMayOutliveItsStream) {
  auto stream = std::make_unique<StreamBase<int>>();
  int sum = 0;
  const auto add = [&](int value) { sum += value; };
  const Subscription kept = stream->Subscribe(add);
  { const Subscription dropped = stream->Subscribe(add); }
  stream->OnNext(1);
  stream.reset();
  EXPECT_EQ(sum, 1);
}

TEST(ReactiveProperty, TellsItsValueAtOnceAndThenOnlyChanges) {
  ReactiveProperty<int> property(1);
  std::vector<int> heard;
  const Subscription subscription = property.Subscribe([&](const int& value) {
    // Set(3) runs before the push, so 3 is recorded ahead of 2, and value must still read 2
    // afterwards.
    if (value == 2) property.Set(3);
    heard.push_back(value);
  });
  property.Set(1);
  property.Set(2);
  property.Set(3);
  EXPECT_THAT(heard, ElementsAre(1, 3, 2));
  EXPECT_EQ(property.Value(), 3);
}

}  // namespace
}  // namespace quarn
