#pragma once

#include <QPointer>
#include <QQuickItem>

#include "battle/state/open_menu_system.h"
#include "battle/state/sound_system.h"
#include "commands/road/dispatch.h"
#include "data/economy/wallet_provider.h"
#include "data/entities/global_settings.h"
#include "data/match/match_context.h"
#include "data/player/game_context.h"
#include "ui/wallet/coin_sources.h"
#include "ui/wallet/flying_icons.h"

namespace quarn {

/// Keeps the header views of every screen in step with the player: nicknames, experience, the
/// level bar and the money counters, whose income flies in as icons. It finds the views under the
/// screen layer, so a screen that shows them needs no wiring of its own.
class PlayerHeaderPresenter : Pinned {
 public:
  static constexpr SyncFlag SyncOn = SyncFlag::Wallet;

  struct Ports {
    const PublicOnlineContext& Profile;
    const WalletProvider& Wallets;
    const MatchContextProvider& Match;
    const PlayerLevelsSettingsEntity& Levels;
    const SyncStream& Sync;
    const OpenMenuSystem& Menus;
    SoundSystem& Sound;
    FlyingIconsPresenter& Flights;
    const CoinSourceService& Sources;
    QQuickItem& Screens;
  };

  explicit PlayerHeaderPresenter(const Ports& ports) : _ports(ports) {}

  /// Subscribes, and draws whatever is on screen.
  void Start();

  /// At a battle's start, the labels of both sides.
  void HandleRpcCommandCompleted(const RpcCommandData& record);

  /// Money views: the wallet's amounts; what grew flies in from its source.
  void HandleSync();

 private:
  void DrawNew();
  void DrawOwnNickname();
  void DrawExp();
  void DrawLevel(bool animated);
  int WalletAmount(const QString& itemId) const;
  std::optional<QPointF> FlightStart(const QString& itemId) const;

  Ports _ports;
  Subscription _player;
  Subscription _opened;
};

}  // namespace quarn
