/*
 * Seats participants in a match, either by joining a battle or by starting the tutorial. Both
 * commands fill a `Seat`, which `Register` turns into a battle context owned by the match. The
 * first joiner settles the battle type and map and brings a reserve bot; a later player can push
 * the bot out and take its place. The tutorial seats the local player alone and starts at once.
 */
#include "commands/match/join_commands.h"

#include <algorithm>

#include "commands/economy/player_experience.h"
#include "commands/road/checks.h"
#include "core/log/log.h"
#include "core/util/numbers.h"

namespace quarn {
namespace {

// Bounds for what a joining record may claim; `AreLevels` and `IsProfile` apply them.
constexpr int MaxCardLevel = 1000;
constexpr std::size_t MaxNicknameBytes = 256;
// Time between setting up the tutorial and its `StartTime`: ten seconds.
constexpr int LoneTutorialLeadMs = 10'000;

/// What one participant brings to the match.
struct Seat {
  Guid PlayerId;
  PlayerInfo Info;
  NullableList<std::string> Deck;
  TowerLevelMap Levels;
  const MapEntity* Map = nullptr;
  bool IsHost = false;
  float CritChance = 0;
  float CritPower = 0;
  const BotEntity* Bot = nullptr;
  int Seed = 0;
};

// Builds the context completely before handing it to the match, and returns the registered one so
// that callers can set what a `Seat` doesn't carry, such as `IsBot` or `StartTime`. Deck ids are
// resolved without a check, so they must name known towers.
BattleContext& Register(const JoinTools& tools, const Seat& seat) {
  auto context = CreateBattleContext(tools.GameData, seat.PlayerId, seat.Seed);
  for (const std::string& id : seat.Deck) {
    context->SelectedTowerSet.Towers.push_back(tools.GameData.Towers.Get(id));
  }
  context->PlayerInfo = seat.Info;
  context->TowerLevels = seat.Levels;
  context->Map = seat.Map;
  context->IsHost = seat.IsHost;
  context->CritChance = seat.CritChance;
  context->CritPower = seat.CritPower;
  // A peer with other game data may name a bot that this device lacks.
  context->Bot.Entity = seat.Bot ? seat.Bot : tools.GameData.GetDefaultBot();
  context->ConnectTime = tools.Time.GetTime();
  return tools.Match.RegisterBattleContext(std::move(context));
}

struct ConnectToBattleCommand {
  using Data = ConnectToBattleCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync =
      SyncFlag::Battle | SyncFlag::Wallet | SyncFlag::PlayerHealth | SyncFlag::BattleConnect;

  JoinTools Tools;

  // Judges a join against the match and the game data. The first joiner is excused from matching
  // the status and the battle type, because it sets both. The record describes two participants,
  // the player and a reserve bot, so both decks and both level maps are checked.
  Refusal Validate(const Data& data) const {
    if (Tools.Match.GetBattleContext(data.PlayerId)) return std::nullopt;  // a repeat does nothing

    const MatchContext& match = Tools.Match.GetContext();
    const int seated = Tools.Match.GetContextsAmount();
    return Require({
        {seated < NeededPlayers() && (seated == 0 || match.Is(BattleStatus::Waiting)),
         "The match is full or has started"},
        {!data.PlayerId.IsEmpty(), "Nobody is joining"},
        {IsDefined(data.BattleType) && data.BattleType != BattleType::None, "Unknown battle type"},
        {seated == 0 || data.BattleType == match.BattleType, "The match is of another type"},
        {Tools.GameData.Maps.Get(data.MapId) != nullptr, "Unknown map"},
        {IsDeck(data.SelectedTowerSet) && IsDeck(data.EnemyBotSelectedTowerSet),
         "A deck is empty, too large or holds an unknown tower"},
        {AreLevels(data.TowerLevels) && AreLevels(data.EnemyBotTowerLevels),
         "A card level is out of range"},
        {IsMeasure(data.CritChance) && IsMeasure(data.CritPower), "The crit is no number"},
        {IsProfile(data.PlayerInfo), "The profile is out of range"},
    });
  }

  void Execute(const Data& data) const {
    MatchContextProvider& match = Tools.Match;
    // `Validate` lets a repeated join through, so it has to stop here; otherwise the player would
    // be seated twice.
    if (match.GetBattleContext(data.PlayerId)) return;
    match.GetContext().BattleType = data.BattleType;

    // Disabled contexts count too, since the reserve bot is usually one: it fills a place and
    // holds the map that both boards share.
    const std::vector<BattleContext*> earlier = match.GetBattleContexts(/*withDisabled=*/true);
    const Seat seat{.PlayerId = data.PlayerId,
                    .Info = data.PlayerInfo,
                    .Deck = data.SelectedTowerSet,
                    .Levels = data.TowerLevels,
                    // Both boards are drawn from one map: the first joiner's.
                    .Map = earlier.empty() ? Tools.GameData.Maps.Get(data.MapId) : earlier[0]->Map,
                    .IsHost = data.IsHost,
                    .CritChance = data.CritChance,
                    .CritPower = data.CritPower,
                    .Bot = Tools.GameData.Bots.Get(data.BotId),
                    .Seed = data.Seed};

    // With two players needed, the first joiner finds nobody and brings a bot, which makes two
    // contexts. The second finds those two, so the disabled bot is cleared and no new one is made.
    // In offline mode the bot is never replaced.
    const bool replacesBot = !Tools.Dev.OfflineMode && Count(earlier) >= NeededPlayers();
    if (replacesBot) {
      Log::Info("Clear disabled battle contexts");
      // `seat` already holds the map by now. The pointers in `earlier` must not be used after
      // this, as clearing can end the contexts behind them.
      match.ClearDisabled();
    }
    Register(Tools, seat);
    if (!replacesBot) RegisterReserveBot(data, seat);
    match.GetContext().Status.Set(BattleStatus::Waiting);
  }

  /// It shares the player's map and crit.
  void RegisterReserveBot(const Data& data, Seat seat) const {
    // `seat` is a copy of the player's, so these changes leave the player alone, and what isn't
    // overwritten is shared with the bot.
    seat.Info = GetBotPlayerInfo(Tools.GameData, Tools.Player.Public.Level, Tools.Random);
    seat.PlayerId = Tools.Guids.New();
    seat.Deck = data.EnemyBotSelectedTowerSet;
    seat.Levels = data.EnemyBotTowerLevels;
    seat.IsHost = !data.IsHost;
    seat.Bot = Tools.GameData.Bots.Get(data.EnemyBotId);
    // Added as unsigned, since a signed sum would be undefined at the largest `int`. A seed of 7
    // gives the bot 8.
    seat.Seed = static_cast<int>(static_cast<unsigned>(data.Seed) + 1);

    BattleContext& bot = Register(Tools, seat);
    bot.IsBot = true;
    // An online bot waits disabled for a real opponent to replace it. In offline mode, or when the
    // joiner forces it, the bot plays from the start.
    bot.Disabled = !Tools.Dev.OfflineMode && !data.ForceOffline;
  }

  int NeededPlayers() const { return Tools.GameData.Settings.GameSettings.NeedPlayersAmount; }

  // `Register` looks these ids up without testing the result, so an unknown one has to be caught
  // here.
  bool IsDeck(const NullableList<std::string>& deck) const {
    return !deck.empty() && Count(deck) <= DeckSize &&
           std::ranges::all_of(deck, [&](const auto& id) { return Tools.GameData.Towers.Get(id); });
  }

  // An empty map passes, as do levels from 0 to `MaxCardLevel`.
  bool AreLevels(const TowerLevelMap& levels) const {
    return std::all_of(levels.begin(), levels.end(), [&](const auto& card) {
      return Tools.GameData.Towers.Get(card.first) && card.second >= 0 &&
             card.second <= MaxCardLevel;
    });
  }

  // The nickname is limited in bytes, so one outside ASCII reaches the limit with fewer
  // characters. A win rate of NaN or infinity is refused.
  static bool IsProfile(const PlayerInfo& info) {
    return info.Nickname.size() <= MaxNicknameBytes && std::isfinite(info.WinRate) &&
           info.Level >= 0;
  }
};

// Seats one player without a bot and skips the waiting stage. The deck and card levels come from
// the local account and not from the record.
struct StartTutorialCommand {
  using Data = StartTutorialCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = ConnectToBattleCommand::Sync;

  JoinTools Tools;

  // `Execute` overwrites the match's type and status, so it may only run while nobody is seated.
  Refusal Validate(const Data&) const {
    return Require({{Tools.Match.GetContextsAmount() == 0, "A match is under way"}});
  }

  void Execute(const Data& data) const {
    MatchContext& match = Tools.Match.GetContext();
    match.BattleType = BattleType::Tutorial;

    const PrivateOnlineContext& account = Tools.Player.Private;
    const std::vector<std::string> deck = account.SelectedTowerSet().TowerIds();
    BattleContext& player = Register(Tools, {.PlayerId = data.PlayerId,
                                             .Info = {.Nickname = "Test", .Level = 1, .Exp = 10},
                                             .Deck = ToNullableList(deck),
                                             .Levels = account.GetTowerLevels(deck),
                                             .Map = Tools.Maps.GetRandom(BattleType::ClassicPvp),
                                             .IsHost = true,
                                             .CritChance = 1,
                                             .CritPower = 1,
                                             .Bot = Tools.GameData.Bots.GetRandom(Tools.Random),
                                             .Seed = Tools.Time.GetTimeS()});
    // Set on the registered context, because `Register` fills in only the time of connecting.
    player.StartTime = Tools.Time.GetTime() + LoneTutorialLeadMs;

    // Leaving `Waiting` out also closes the match: `ConnectToBattleCommand` refuses newcomers once
    // someone is seated and the status is another.
    match.Status.Set(BattleStatus::InBattle);
    match.Offline = true;
  }
};

}  // namespace

void AddJoinCommands(RpcCommandProvider& commands, const JoinTools& tools) {
  commands.Add(ConnectToBattleCommand{tools});
  commands.Add(StartTutorialCommand{tools});
}

// The chance is the same for every account, while the power is the sum that
// `ExpTowerRpcSystem::UpdateCritPower` keeps in the account.
JoinCrit GetJoinCrit(const GameDataProvider& gameData, const PrivateOnlineContext& account) {
  return {.Chance = gameData.Settings.TowerSettings.CritChance, .Power = account.CritPower};
}

PlayerInfo GetBotPlayerInfo(const GameDataProvider& gameData, int playerLevel,
                            RandomService& random) {
  // Makes up a profile near the player's. A rate spread of 10 draws from 40 to 60 percent, stored
  // as 0.4 to 0.6. A level spread of 5 around level 2 reaches from -3 to 7, and anything below 1
  // becomes 1.
  const GameSettingsEntity& settings = gameData.Settings.GameSettings;
  const int rateSpread = TruncateToInt(settings.BotWinrateDeviation);
  const int levelSpread = settings.BotLevelDeviation;

  PlayerInfo info;
  info.WinRate = static_cast<float>(random.Range(50 - rateSpread, 50 + rateSpread)) / 100;
  // Saturating: neither number is the rules' own, and a range past the ends would throw.
  info.Level = std::max(random.Range(SaturatingSub(playerLevel, levelSpread),
                                     SaturatingAdd(playerLevel, levelSpread)),
                        1);
  // The upper end is where the level after the bot's begins, so the experience never exceeds that.
  // With ranges 100, 200 and 300, a bot of level 2 draws up to 300.
  info.Exp =
      random.Range(0, GetExperienceForLevel(gameData.Settings.PlayerSettings.PlayerLevelsSettings,
                                            SaturatingAdd(info.Level, 1)));
  info.Nickname = *random.Pick(gameData.BotNicknames);
  return info;
}

}  // namespace quarn
