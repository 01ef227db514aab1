/*
 * Runs the tests with a log that turns each error line into a failure, unless a test puts its own
 * log in place.
 */
#include <gmock/gmock.h>

#include "core/log/log.h"

namespace {

class FailOnErrorLog final : public quarn::ILogSystem {
 public:
  void Info(std::string_view) override {}
  void Error(std::string_view message) override { ADD_FAILURE() << "Error line: " << message; }
};

}  // namespace

int main(int argc, char** argv) {
  FailOnErrorLog log;
  quarn::Log::Init(&log);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
