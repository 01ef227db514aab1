/*
 * Converts between "HOST:PORT" text and ENet addresses, and starts ENet after its allocator is
 * installed.
 */
#include "rooms/protocol/endpoint.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "rooms/protocol/enet_blocks.h"

namespace quarn {

std::optional<ENetAddress> ParseEndpoint(std::string_view text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const std::string_view portText = text.substr(colon + 1);
  // Wider than a port, so that 70000 is seen and refused instead of wrapping to 4464. An empty
  // port fails in from_chars.
  unsigned port = 0;
  const auto [end, error] =
      std::from_chars(portText.data(), portText.data() + portText.size(), port);
  if (error != std::errc{} || end != portText.data() + portText.size() || port > 0xFFFF) {
    return std::nullopt;
  }
  ENetAddress address{};
  // ENet needs a null-terminated name, which a view does not promise.
  const std::string host(text.substr(0, colon));
  if (enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
  address.port = static_cast<enet_uint16>(port);
  return address;
}

std::string FormatEndpoint(const ENetAddress& address) {
  std::array<char, 64> host{};
  if (enet_address_get_host_ip(&address, host.data(), host.size()) != 0) host = {'?'};
  return fmt::format("{}:{}", host.data(), address.port);
}

EnetLibrary::EnetLibrary() {
  // Before any host exists, so that ENet's allocations can come from the pool where asked.
  EnetBlocks::Install();
  // When this throws, the destructor does not run, so a failed start is not paired with
  // enet_deinitialize.
  if (enet_initialize() != 0) throw std::runtime_error("ENet did not start");
}

}  // namespace quarn
