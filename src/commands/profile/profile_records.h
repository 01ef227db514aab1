#pragma once

#include "commands/road/command_data_base.h"

namespace quarn {

/// A new nickname.
struct ChangePlayerNicknameCommandData : RpcCommandDataBase {
  NullableString Nickname;

  QUARN_FIELDS(Nickname)
};

/// The player's consent to the privacy policy.
struct GdprConsentCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

/// The rate-us dialog having been answered.
struct RateUsCompletedCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

/// The player's statistics being wiped.
struct ResetProgressCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

/// The player's choice of language.
struct ChangeLanguageCommonData : RpcCommandDataBase {
  int Language = 0;  // a `SystemLanguage`

  QUARN_FIELDS(Language)
};

/// The next win's bonus being switched on or off.
struct BurningModeActivationCommandData : RpcCommandDataBase {
  static constexpr bool BaseFieldsLast = true;

  bool IsActive = false;

  QUARN_FIELDS(IsActive)
};

/// One more use of an action that may be done only so often.
struct IncrementLimitedActionCommandData : RpcCommandDataBase {
  NullableString ActionName;

  QUARN_FIELDS(ActionName)
};

/// Does nothing, and never travels; for trying the road out.
struct TestRpcCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

}  // namespace quarn
