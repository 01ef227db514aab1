#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "commands/road/catalogue.h"

namespace quarn {

/// Any one of the catalogue's records. A value, and cheap to copy: copies share the record until
/// one of them is stamped.
class RpcCommandData {
 public:
  template <CommandRecord Data>
  RpcCommandData(Data record)
      : _key(Catalogue::KeyOf<Data>), _record(std::make_shared<Data>(std::move(record))) {}

  int Key() const { return _key; }

  /// The record's type name, such as "SpawnTowerCommandData".
  std::string_view CommandName() const;

  const RpcCommandDataBase* operator->() const { return _record.get(); }

  /// The members that the road fills in.
  RpcCommandDataBase& Stamp();

  /// Exactly that record, not one derived from it.
  template <CommandRecord Data>
  bool Is() const {
    return _key == Catalogue::KeyOf<Data>;
  }

  /// Null unless it `Is` that record.
  template <CommandRecord Data>
  const Data* As() const {
    return Is<Data>() ? static_cast<const Data*>(_record.get()) : nullptr;
  }

  /// Calls `visit` with the record as its own type.
  template <class Visitor>
  void Visit(Visitor&& visit) const {
    [&]<class... Records>(RecordList<Records...>) {
      (void)((Is<Records>() && (visit(*As<Records>()), true)) || ...);
    }(Catalogue{});
  }

  std::string ToJson() const;

 private:
  int _key;
  std::shared_ptr<RpcCommandDataBase> _record;
};

}  // namespace quarn
