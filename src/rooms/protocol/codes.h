#pragma once

#include <cstdint>
#include <string_view>

namespace quarn {

/// Why a request for a room was refused; the numbers are those the game already tests for.
enum class RoomReturnCode : std::int16_t {
  Ok = 0,
  InvalidOperation = -2,  // a lobby filter that does not parse
  ServerFull = -3,        // no room left on the server
  CacheFull = -4,         // the room keeps no more events
  TooManyMisses = -5,     // refused by name too often, from this connection or its address
  AddressFull = -6,       // the source address holds as many seats as it may
  GameIdAlreadyExists = 32766,
  GameFull = 32765,
  GameClosed = 32764,
  NoMatchFound = 32760,
  GameDoesNotExist = 32758,
  JoinFailedFoundInactiveJoiner = 32749,
  JoinFailedWithRejoinerNotFound = 32748,
  JoinFailedFoundActiveJoiner = 32746,
};

/// Which request a refusal answers.
enum class RoomOperation : std::uint8_t { Create = 1, Join = 2, JoinRandom = 3, Rejoin = 4 };

/// Why a connection ended; the numbers match the game's own list of causes.
enum class RoomDisconnectCause : std::uint32_t {
  None = 0,
  ExceptionOnConnect = 1,
  ServerTimeout = 5,
  ClientTimeout = 6,
  DisconnectByServerLogic = 7,  // the server found the client at fault (bad or out-of-turn message)
  DisconnectByServerReasonUnknown = 8,
  MaxCcuReached = 12,
  OperationNotAllowedInCurrentState = 14,
  DisconnectByClientLogic = 15,
  ProtocolVersionMismatch = 16,
  SeatTakenOver = 17,  // the seat was rejoined from another connection
  SendQueueFull = 18,  // the client took messages slower than its room sent them
};

/// Which server the client talked to when a connection ended. One process plays every role: a
/// connection that never got in is "name", one outside a room "master", one in a room "game".
enum class RoomServerRole : std::uint8_t { Master = 0, Game = 1, Name = 2 };

std::string_view Name(RoomReturnCode code);
std::string_view Name(RoomDisconnectCause cause);

}  // namespace quarn
