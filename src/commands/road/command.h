#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "commands/road/command_data.h"
#include "commands/road/sync_flag.h"

namespace quarn {

/// Where a command runs, and how it travels.
enum class RpcCommandType {
  None,       // nowhere
  Thin,       // on the server only
  Fat,        // on this device, and then the server is told
  Battle,     // on every device, in the room's order
  BattleFat,  // predicted on this device at once, and confirmed on every device by the room
  Local,      // on this device only
};

/// Why a record may not run; none when it may.
using Refusal = std::optional<std::string>;

/// What a prediction overwrites and can't work out again, kept so that it can be taken back
/// exactly. Empty for most commands.
using PredictionMemo = std::any;

/// A command as the road sees it.
class IRpcCommand {
 public:
  virtual ~IRpcCommand() = default;

  virtual RpcCommandType Type() const = 0;
  virtual quarn::SyncFlag SyncFlag() const = 0;
  virtual bool IgnoreLog() const = 0;

  virtual Refusal Validate(const RpcCommandData& record) const = 0;
  virtual void Execute(const RpcCommandData& record) const = 0;

  /// Read just before a `BattleFat` record's prediction runs: what taking it back will need.
  virtual PredictionMemo Remember(const RpcCommandData& record) const = 0;
  /// Takes back what a `BattleFat` record's prediction did here, on the state that it left: for a
  /// while, so that a record of the room meets the state that the room's order gives it; or for
  /// good, once the room refuses its record or can no longer run it.
  virtual void Withdraw(const RpcCommandData& record, const PredictionMemo& memo) const = 0;
  /// Whether `Withdraw` takes anything back.
  virtual bool HasWithdrawal() const = 0;
};

/// Finds the command that runs a record.
///
/// A command is written as a plain struct whose members are references to what it uses:
///
///     struct DestroyMineCommand {
///       using Data = DestroyMineCommandData;
///       static constexpr auto Type = RpcCommandType::Battle;
///       static constexpr auto Sync = SyncFlag::BattleSpawnedMines;
///       static constexpr bool IgnoreLog = true;    // optional
///       Refusal Validate(const Data& data) const;  // optional
///       void Execute(const Data& data) const;
///     };
///
/// A `BattleFat` one has `OfflineExecute`, the prediction, in place of `Execute`; and
/// `OnlineExecute`, if the confirmation has anything to add; and `WithdrawPrediction`, if a
/// prediction that the room never confirms would leave this device apart from the other. A
/// withdrawal that needs what the prediction overwrote takes a `Memo` as well, which
/// `RememberPrediction` reads just before the prediction runs.
class RpcCommandProvider {
 public:
  template <class Command>
  void Add(Command command) {
    _commands[Catalogue::KeyOf<typename Command::Data>] =
        std::make_unique<Adapter<Command>>(std::move(command));
  }

  /// Null for a record that no command runs.
  const IRpcCommand* GetCommand(const RpcCommandData& record) const {
    return _commands[record.Key()].get();
  }

 private:
  template <class Command>
  class Adapter final : public IRpcCommand {
   public:
    explicit Adapter(Command command) : _command(std::move(command)) {}

    RpcCommandType Type() const override { return Command::Type; }
    quarn::SyncFlag SyncFlag() const override { return Command::Sync; }
    bool IgnoreLog() const override {
      return requires { requires Command::IgnoreLog; };
    }

    Refusal Validate(const RpcCommandData& record) const override {
      if constexpr (requires { &Command::Validate; }) return _command.Validate(DataOf(record));
      return std::nullopt;
    }

    void Execute(const RpcCommandData& record) const override {
      if constexpr (Command::Type != RpcCommandType::BattleFat) {
        _command.Execute(DataOf(record));
      } else if (!record->Synced) {
        _command.OfflineExecute(DataOf(record));
      } else if constexpr (requires { &Command::OnlineExecute; }) {
        _command.OnlineExecute(DataOf(record));
      }
    }

    PredictionMemo Remember(const RpcCommandData& record) const override {
      if constexpr (requires { &Command::RememberPrediction; })
        return _command.RememberPrediction(DataOf(record));
      return {};
    }
    void Withdraw(const RpcCommandData& record, const PredictionMemo& memo) const override {
      if constexpr (requires { &Command::RememberPrediction; }) {
        _command.WithdrawPrediction(DataOf(record),
                                    std::any_cast<const typename Command::Memo&>(memo));
      } else if constexpr (requires { &Command::WithdrawPrediction; }) {
        _command.WithdrawPrediction(DataOf(record));
      }
    }
    bool HasWithdrawal() const override {
      return requires { &Command::WithdrawPrediction; };
    }

   private:
    static const auto& DataOf(const RpcCommandData& record) {
      return *record.As<typename Command::Data>();
    }

    Command _command;
  };

  std::array<std::unique_ptr<IRpcCommand>, Catalogue::Size> _commands;
};

}  // namespace quarn
