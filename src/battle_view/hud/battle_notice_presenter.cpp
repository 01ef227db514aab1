/*
 * Decides what the battle notice says and when it goes away. Completed commands start, refresh or
 * end the countdown to the first wave, a timer repeats it in between, and the loss of the link
 * replaces it with a notice of its own. Everything shown passes through the stored title and text,
 * which Draw hands to the notice views of the HUD.
 */
#include "battle_view/hud/battle_notice_presenter.h"

#include <algorithm>

#include "battle_view/hud/hud_views.h"
#include "commands/match/match_records.h"
#include "commands/match/tutorial_records.h"
#include "commands/waves/wave_rules.h"
#include "core/util/numbers.h"

namespace quarn {

void BattleNoticePresenter::Start(const StreamBase<RpcCommandData>& completed,
                                  const StreamBase<std::monostate>& wentOnAgainstTheBot) {
  _completed = completed.Subscribe([this](const RpcCommandData& record) {
    if (record.Is<StartBattleCommandData>()) {
      // Comes before the tutorial's early return, so that a notice left from an earlier battle is
      // cleared there too.
      Hide();
      // The tutorial's script brings its creatures and says so in its own words.
      if (_match.GetContext().BattleType == BattleType::Tutorial) return;
      _countingDown = true;
      CountDown();
      _ticking = _timers.Every(TickMs, [this] { CountDown(); });
    } else if (record.Is<ChangeWaveLevelCommandData>()) {
      // Only while the countdown runs: a later wave change must not bring the notice back.
      if (_countingDown) CountDown();
    } else if (record.Is<FinishBattleCommandData>() ||
               record.Is<FinishBattleTutorialCommandData>()) {
      Hide();
    }
  });
  _wentOnAgainstTheBot = wentOnAgainstTheBot.Subscribe([this](std::monostate) { ShowLinkLost(); });
  // A newly made screen has had no notice drawn yet, so the stored texts are drawn again for it.
  _made = _hud.Made.Subscribe([this](QQuickItem*) { Draw(); });
}

std::optional<int> BattleNoticePresenter::FirstWaveAt(const BattleContext& own) const {
  const MatchContext& match = _match.GetContext();
  const WaveSegmentEntity* segment = GetCurrentSegment(_waves, match);
  if (!segment) return std::nullopt;
  std::optional<int> first;
  for (const WaveSegmentMobEntity& row : segment->WaveSegmentMobEntities) {
    // A row that sends no creatures must not count, or its time could end the countdown too early.
    if (row.WaveMobCount <= 0 || row.WaveCount <= 0) continue;
    const int at = FirstWaveTime(row, own);
    // For the first row value_or makes the time its own minimum; times of 5000 and then 3000 give
    // 3000.
    first = std::min(first.value_or(at), at);
  }
  return first;
}

void BattleNoticePresenter::CountDown() {
  const BattleContext* own = _match.GetOwnContext();
  // Without an own board the notice stays as it is, and a running timer tries again on its next
  // tick.
  if (!own) return;
  // The first segment's start comes with its own record, which a guest hears later.
  const bool segmentKnown = _match.GetContext().Phase != BattlePhase::None;
  const std::optional<int> first = segmentKnown ? FirstWaveAt(*own) : std::nullopt;
  const int now = _time.GetBattleTime(*own);
  if (segmentKnown && !first) return Hide();  // a segment that sends nobody: nothing to await
  if (!first || now < *first) {
    // Whole seconds, rounded up: "1" is the last second before they come, never "0".
    const QString seconds = first ? QString::number((*first - now + 999) / 1000) : QString();
    Show("battle.notice.start.title",
         seconds.isEmpty() ? std::string()
                           : QString::fromStdString(_texts.Get("battle.notice.start.countdown"))
                                 .replace("{0}", seconds)
                                 .toStdString());
    return;
  }
  // With the first wave at 3000 this notice shows from 3000 up to 4999. A plain sum could overflow
  // for a first wave near the end of int's range.
  if (now < SaturatingAdd(*first, ComingMs)) {
    Show("battle.notice.start.coming", _texts.Get("battle.notice.start.build"));
    return;
  }
  Hide();
}

void BattleNoticePresenter::ShowLinkLost() {
  // The countdown has to stop first, or its next tick would write over this notice.
  _countingDown = false;
  _ticking.Dispose();
  const bool coop = _match.GetContext().BattleType == BattleType::ClassicCoop;
  Show("battle.notice.link_lost.title",
       _texts.Get(coop ? "battle.notice.link_lost.coop" : "battle.notice.link_lost.pvp"));
  _hiding = _timers.After(LinkLostMs, [this] { Hide(); });
}

// The title comes as a text key, but the text is already translated.
void BattleNoticePresenter::Show(std::string_view titleKey, const std::string& text) {
  _title = _texts.Get(titleKey);
  _text = text;
  Draw();
}

void BattleNoticePresenter::Hide() {
  _countingDown = false;
  _ticking.Dispose();
  // A pending link notice timer is dropped as well; otherwise it could later wipe the notice of
  // the next battle.
  _hiding.Dispose();
  _title.clear();
  _text.clear();
  Draw();
}

void BattleNoticePresenter::Draw() {
  const QString title = QString::fromStdString(_title);
  const QString text = QString::fromStdString(_text);
  _hud.ForEach<BattleNoticeView>([&](BattleNoticeView& view) { view.UpdateNotice(title, text); });
}

}  // namespace quarn
