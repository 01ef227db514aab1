/*
 * Completes a command at once when offline, or posts it and completes it only when a success comes
 * back. A failed post is logged and neither published nor synced.
 */
#include "net/channels/server_command_system.h"

#include "core/constants/post_body_constants.h"
#include "core/log/log.h"

namespace quarn {
namespace {

/// The record's members, after the type name that tells the server which command they are for.
std::string ToTypedJson(const RpcCommandData& record) {
  // The record's own opening brace is cut off: {"A":1} becomes {"$type":"Name","A":1}. The record
  // needs at least one member to follow the comma.
  return fmt::format(R"({{"$type":"{}",{})", record.CommandName(), record.ToJson().substr(1));
}

}  // namespace

void ServerCommandSystem::SendCommandRequest(const IRpcCommand& command,
                                             const RpcCommandData& record, bool forceOffline) {
  const SyncFlag flag = command.SyncFlag();
  if (Mode == ServerMode::Offline || forceOffline || !_server.Http) return Complete(record, flag);

  const HttpForm form = {{std::string(PostBodyConstants::JsonCommand), ToTypedJson(record)},
                         {std::string(PostBodyConstants::PlayerGuid), _playerGuid.ToString()}};
  // Record and flag are captured by value, since the reply may come after this call has returned.
  _server.Http->PostForm(
      _server.BaseAddress + "rpc", form, [this, record, flag](const HttpResponse& response) {
        if (!response.IsSuccess()) {
          return Log::Error("The server didn't take {}: {}", record.CommandName(), response.Status);
        }
        Complete(record, flag);
        Log::Info("{}", response.Body);
      });
}

void ServerCommandSystem::Complete(const RpcCommandData& record, SyncFlag flag) {
  _completed.Publish(record);
  _sync.Sync(flag);
}

}  // namespace quarn
