#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <enet/enet.h>

namespace quarn {

/// "HOST:PORT" as an ENet address; the host may be a name. Nothing when it does not parse.
std::optional<ENetAddress> ParseEndpoint(std::string_view text);

/// "127.0.0.1:40123".
std::string FormatEndpoint(const ENetAddress& address);

/// Starts ENet for as long as it lives; one per object that opens a host.
class EnetLibrary {
 public:
  EnetLibrary();
  ~EnetLibrary() { enet_deinitialize(); }
  EnetLibrary(const EnetLibrary&) = delete;
  EnetLibrary& operator=(const EnetLibrary&) = delete;
};

}  // namespace quarn
