/*
 * Gives a record of any catalogue type its name, its JSON and a copy of its own to stamp.
 */
#include "commands/road/command_data.h"

#include "core/records/json_writer.h"

namespace quarn {

std::string_view RpcCommandData::CommandName() const {
  static constexpr auto Names = []<class... Records>(RecordList<Records...>) {
    return std::array{TypeName<Records>()...};
  }(Catalogue{});
  return Names[_key];
}

RpcCommandDataBase& RpcCommandData::Stamp() {
  // `Visit` supplies the record's own type, so the clone keeps the members that a base copy would
  // lose.
  if (_record.use_count() > 1)
    Visit([this](const auto& shared) { *this = RpcCommandData(shared); });
  return *_record;
}

std::string RpcCommandData::ToJson() const {
  std::string json;
  Visit([&](const auto& record) { json = quarn::ToJson(record); });
  return json;
}

}  // namespace quarn
