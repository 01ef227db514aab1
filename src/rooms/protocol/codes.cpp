/*
 * Gives return codes and disconnect causes their names as text, one switch for each enum. The
 * views returned point at string literals, so they stay valid for the whole run and need no copy.
 * A number that matches no enumerator gets "Unknown" instead of failing, so a code can be named
 * without being validated first.
 */
#include "rooms/protocol/codes.h"

namespace quarn {

std::string_view Name(RoomReturnCode code) {
  // Without a default label the compiler can warn when a new enumerator has no name here.
  switch (code) {
    case RoomReturnCode::Ok:
      return "Ok";
    case RoomReturnCode::InvalidOperation:
      return "InvalidOperation";
    case RoomReturnCode::ServerFull:
      return "ServerFull";
    case RoomReturnCode::CacheFull:
      return "CacheFull";
    case RoomReturnCode::TooManyMisses:
      return "TooManyMisses";
    case RoomReturnCode::AddressFull:
      return "AddressFull";
    case RoomReturnCode::GameIdAlreadyExists:
      return "GameIdAlreadyExists";
    case RoomReturnCode::GameFull:
      return "GameFull";
    case RoomReturnCode::GameClosed:
      return "GameClosed";
    case RoomReturnCode::NoMatchFound:
      return "NoMatchFound";
    case RoomReturnCode::GameDoesNotExist:
      return "GameDoesNotExist";
    case RoomReturnCode::JoinFailedFoundInactiveJoiner:
      return "JoinFailedFoundInactiveJoiner";
    case RoomReturnCode::JoinFailedWithRejoinerNotFound:
      return "JoinFailedWithRejoinerNotFound";
    case RoomReturnCode::JoinFailedFoundActiveJoiner:
      return "JoinFailedFoundActiveJoiner";
  }
  // Decoding casts a received u16 to this enum without a range test, so a peer's 0xFFFF arrives as
  // -1, matches no case and ends here.
  return "Unknown";
}

std::string_view Name(RoomDisconnectCause cause) {
  switch (cause) {
    case RoomDisconnectCause::None:
      return "None";
    case RoomDisconnectCause::ExceptionOnConnect:
      return "ExceptionOnConnect";
    case RoomDisconnectCause::ServerTimeout:
      return "ServerTimeout";
    case RoomDisconnectCause::ClientTimeout:
      return "ClientTimeout";
    case RoomDisconnectCause::DisconnectByServerLogic:
      return "DisconnectByServerLogic";
    case RoomDisconnectCause::DisconnectByServerReasonUnknown:
      return "DisconnectByServerReasonUnknown";
    case RoomDisconnectCause::MaxCcuReached:
      return "MaxCcuReached";
    case RoomDisconnectCause::OperationNotAllowedInCurrentState:
      return "OperationNotAllowedInCurrentState";
    case RoomDisconnectCause::DisconnectByClientLogic:
      return "DisconnectByClientLogic";
    case RoomDisconnectCause::ProtocolVersionMismatch:
      return "ProtocolVersionMismatch";
    case RoomDisconnectCause::SeatTakenOver:
      return "SeatTakenOver";
    case RoomDisconnectCause::SendQueueFull:
      return "SendQueueFull";
  }
  // The causes have gaps in their numbers: a 9 cast to this enum, for instance, ends here.
  return "Unknown";
}

}  // namespace quarn
