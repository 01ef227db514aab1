/*
 * Turns analytics calls into JSON lines. A client starts an object with the time and the call's
 * name, adds the call's own values and passes it to Write, which appends it to that client's file.
 * Crash keys take another way: they go to the crash reporter, which writes the line itself.
 */
#include "services/analytics/local_analytics_clients.h"

#include <nlohmann/json.hpp>

namespace quarn {
namespace {

using Json = nlohmann::ordered_json;

Json Line(const IClock& clock, std::string_view call) {
  // Both elements are pairs that begin with a string, so the list becomes an object and not an
  // array. The ordered type keeps time and call ahead of the fields added later.
  return {{"time", clock.UtcNowMs()}, {"call", call}};
}

Json ToJson(const EventValues& values) {
  // Made an object outright: a plain Json would stay null with no values, and SendEvent would then
  // write null and not {}.
  Json object = Json::object();
  for (const auto& [key, value] : values) object[key] = value;
  return object;
}

void Write(JsonLinesFile& file, const Json& line) {
  // An indent of -1 keeps the value on one line, and line breaks inside texts come out escaped.
  // Invalid UTF-8 is replaced, where the default handler would throw.
  file.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

void LocalAmplitudeClient::EnableSessionEvents() {
  // Only remembered: it reaches the file with the next Init.
  _sessionEvents = true;
}

void LocalAmplitudeClient::Init(std::string_view apiKey) {
  // Registered before anything is written, so the masking covers this line and the later ones.
  _file.AddSecret(std::string(apiKey));
  Json line = Line(_clock, "init");
  line["hasApiKey"] = !apiKey.empty();
  line["sessionEvents"] = _sessionEvents;
  Write(_file, line);
}

void LocalAmplitudeClient::LogEvent(std::string_view name, const EventValues& properties) {
  Json line = Line(_clock, "event");
  line["name"] = name;
  // Left out when empty, unlike the values in SendEvent.
  if (!properties.empty()) line["properties"] = ToJson(properties);
  Write(_file, line);
}

void LocalAmplitudeClient::LogRevenue(std::string_view productId, int quantity, double price) {
  Json line = Line(_clock, "revenue");
  line["productId"] = productId;
  line["quantity"] = quantity;
  line["price"] = price;
  Write(_file, line);
}

void LocalAmplitudeClient::SetUserProperty(std::string_view name, std::string_view value) {
  Json line = Line(_clock, "userProperty");
  line["name"] = name;
  line["value"] = value;
  Write(_file, line);
}

void LocalFirebaseClient::LogEvent(std::string_view name, const EventValues& parameters) {
  Json line = Line(_clock, "event");
  line["name"] = name;
  if (!parameters.empty()) line["parameters"] = ToJson(parameters);
  Write(_file, line);
}

void LocalFirebaseClient::SetUserProperty(std::string_view name, std::string_view value) {
  Json line = Line(_clock, "userProperty");
  line["name"] = name;
  line["value"] = value;
  Write(_file, line);
}

void LocalFirebaseClient::SetCrashCustomKey(std::string_view name, std::string_view value) {
  _crashReporter.SetCustomKey(name, value);
}

void LocalAppsFlyerClient::Init(std::string_view devKey, std::string_view appId) {
  _file.AddSecret(std::string(devKey));
  Json line = Line(_clock, "init");
  line["hasDevKey"] = !devKey.empty();
  line["appId"] = appId;
  Write(_file, line);
}

void LocalAppsFlyerClient::Start() {
  Write(_file, Line(_clock, "start"));
}

void LocalAppsFlyerClient::SendEvent(std::string_view name, const EventValues& values) {
  Json line = Line(_clock, "event");
  line["name"] = name;
  line["values"] = ToJson(values);
  Write(_file, line);
}

void LocalFacebookClient::Init(std::function<void()> onInitialized,
                               std::function<void(bool)> /*onHideGame*/) {
  Write(_file, Line(_clock, "init"));
  // Set before the callback, so that a callback which asks IsInitialized gets true.
  _isInitialized = true;
  if (onInitialized) onInitialized();
}

void LocalFacebookClient::ActivateApp() {
  Write(_file, Line(_clock, "activateApp"));
}

}  // namespace quarn
