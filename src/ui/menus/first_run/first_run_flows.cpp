/*
 * Builds the dialogs for consent, the first nickname, the rating and the paid reset, plus a plain
 * one-button notice. The first three flows subscribe through OnMainMenu in Start and decide at
 * each opening of the main menu whether to show. They read the account and the tutorials through
 * the shared ports and track their dialog in a FlowDialog, so an opening while one is pending adds
 * no copy. Consent and nickname drop their subscription once answered, while the rating keeps its
 * own and checks the account again each time. Their answers leave as commands through the invoker,
 * not as direct writes to the account.
 */
#include "ui/menus/first_run/first_run_flows.h"

#include "commands/economy/wallet_rpc_system.h"
#include "commands/profile/profile_records.h"
#include "core/constants/analytics_event_constants.h"
#include "ui/dialogs/popup_factory.h"

namespace quarn {
namespace {

// The flows ask as the main menu opens: at every return to the master connection, and in a game
// without one, as it leaves the splash or a battle.
Subscription OnMainMenu(const OpenMenuSystem& menus, std::function<void()> ask) {
  return menus.Opened().Subscribe([ask = std::move(ask)](MenuType menu) {
    if (menu == MenuType::Main) ask();
  });
}

}  // namespace

void CommonPopupSystem::ShowCommonPopup(std::string_view titleKey, std::string_view textKey,
                                        std::string_view buttonTextKey,
                                        std::function<void()> action, bool inStack,
                                        bool disableBackgroundClose) {
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateAutoCloseButton(_texts.Get(buttonTextKey), PopupButtonType::Primary,
                                     std::move(action)));
  PopupConfigPtr dialog = CreatePopup(_texts.Get(titleKey), disableBackgroundClose);
  dialog->Add(CreateTextLayer(_texts.Get(textKey))).Add(std::move(buttons));
  _popups.Show(std::move(dialog), inStack);
}

void GdprConsentSystem::Start() {
  // Read once, at the start: with consent already given there is no subscription, so no later
  // opening asks.
  if (_ports.Game.Online.Private.GdprConsentReceived) return;
  _asking = OnMainMenu(_ports.Menus, [this] { Show(); });
}

void GdprConsentSystem::Show() {
  // A skipped opening costs nothing, because the subscription stays and the next return to the
  // main menu tries again.
  if (_ports.Tutorials.IsBattleTutorialMushShow() || _dialog.IsPending()) return;
  const LocalizationManager& texts = _ports.Texts;
  auto buttons = CreateButtonsLayer();
  // Reading the terms must not count as an answer, so this button leaves the dialog open and the
  // player still has to accept.
  buttons->Add(CreateButton(texts.Get("gdpr.button.link"), PopupButtonType::Primary,
                            /*autoClose=*/false, /*isInteractable=*/true,
                            [this] { _urls.OpenUrl(_ports.Settings.GameSettings.GdprLink); }));
  buttons->Add(
      CreateAutoCloseButton(texts.Get("gdpr.button.accept"), PopupButtonType::Positive, [this] {
        _ports.Invoker.Invoke(GdprConsentCommandData{});
        // Ends the asking for this run; without it the next main menu opening would show the
        // dialog again if the account didn't yet hold the consent.
        _asking.Dispose();
      }));
  PopupConfigPtr dialog = CreatePopup(std::nullopt, /*noCloseOnBackground=*/true);
  dialog->Add(CreateTextLayer(texts.Get("gdpr.description"))).Add(std::move(buttons));
  _dialog.Show(_ports.Popups, std::move(dialog));
}

void ChangeNicknameSystem::Start() {
  // Only a null nickname starts the flow; a player who has one is not asked.
  if (!_ports.Game.Online.Public.PlayerNickname.IsNull()) return;
  _asking = OnMainMenu(_ports.Menus, [this] { Show(); });
}

void ChangeNicknameSystem::Show() {
  // A player who is reconnecting to a battle, or who still has the battle tutorial ahead, is left
  // alone until a later opening of the main menu.
  if (_ports.Match.GetContext().Is(BattleStatus::Reconnect) ||
      _ports.Tutorials.IsBattleTutorialMushShow() || _dialog.IsPending())
    return;
  const LocalizationManager& texts = _ports.Texts;
  // Each dialog checks into its own hint and field; the layers hold the checks, so the checks
  // hold the layers weakly.
  auto nickname = std::make_shared<std::string>();
  auto hint = CreateTextLayer(texts.Get("nickname.hint"));
  hint->SetColor(std::string(DefaultColor));
  // The field takes no more than a nickname may hold.
  auto input = CreateInputFieldLayer({}, NicknameValidateSystem::NickMax);
  // The weak pointers have to be taken here, while hint and input are still held; both are moved
  // into the dialog further down.
  input->OnTextChanged = [this, nickname, weakHint = std::weak_ptr(hint),
                          weakInput = std::weak_ptr(input)](const std::string& typed) {
    // Validity is judged on the cleaned text, the same text that is stored for the button, so what
    // the hint says and what is sent agree.
    const std::string cleaned = _validate.ValidateAndReplace(typed);
    std::string reason;
    const bool valid = _validate.IsNicknameValid(cleaned, reason);
    if (auto shown = weakHint.lock()) {
      shown->SetColor(std::string(valid ? DefaultColor : RedColor));
      shown->SetText(reason);
    }
    // Only a text that the cleaning altered is written back, so ordinary typing doesn't reset the
    // field.
    if (cleaned != typed)
      if (auto field = weakInput.lock()) field->SetText(cleaned);
    *nickname = cleaned;
  };
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateButton(texts.Get("popup.welcome.button"), PopupButtonType::Primary,
                            /*autoClose=*/false, /*isInteractable=*/true,
                            [this, nickname, weakHint = std::weak_ptr(hint)] {
                              std::string reason;
                              // The button can be pressed at all times, and the shared nickname
                              // starts empty, so the check has to be made again here and not only
                              // while typing.
                              if (!_validate.IsNicknameValid(*nickname, reason)) {
                                // Pressed too soon, the hint says why in red; for an empty field
                                // as for a short one, since its own reason reads as the request.
                                if (nickname->empty()) reason = _ports.Texts.Get("nickname.length");
                                if (auto shown = weakHint.lock()) {
                                  shown->SetColor(std::string(RedColor));
                                  shown->SetText(reason);
                                }
                                return;
                              }
                              ChangePlayerNicknameCommandData change;
                              change.Nickname = *nickname;
                              // The button doesn't close the dialog by itself, since a refused
                              // name must leave it open. An accepted one is sent, the asking ends,
                              // and the dialog is closed by HideStack.
                              _ports.Invoker.Invoke(change);
                              _asking.Dispose();
                              _ports.Popups.HideStack();
                            }));
  PopupConfigPtr dialog =
      CreatePopup(texts.Get("popup.welcome.description"), /*noCloseOnBackground=*/true);
  dialog->Add(std::move(hint)).Add(std::move(input)).Add(std::move(buttons));
  _dialog.Show(_ports.Popups, std::move(dialog));
}

void RateUsPopupSystem::Start() {
  _opened = OnMainMenu(_ports.Menus, [this] { TryShow(); });
}

void RateUsPopupSystem::TryShow() {
  const PrivateOnlineContext& account = _ports.Game.Online.Private;
  // The account is read afresh at each opening: with 2 wins nothing is shown, and the first main
  // menu opening with 3 or more asks, unless the rating was already shown.
  if (account.RateUsShowed || account.Wins < ShowRateWinsCount || _dialog.IsPending()) return;
  const LocalizationManager& texts = _ports.Texts;
  _analytics.LogEvent(AnalyticsEventConstants::RateUsShown, AnalyticsType::None,
                      AnalyticsType::None);
  // Shared by the star layer, which writes it, and the OK button, which reads it. The starting 0
  // is never taken for a choice, because OK can't be pressed until a star is picked.
  auto starIndex = std::make_shared<int>(0);  // this dialog's, zero-based
  auto ok = CreateButton(
      texts.Get("common.ok"), PopupButtonType::Primary, /*autoClose=*/true,
      /*isInteractable=*/false, [this, starIndex] {
        // The index is zero-based, so the first three stars (0 to 2) lead to the feedback question
        // and the fourth (3) and above to the store question.
        if (*starIndex < BadStarIndex) {
          Ask(
              "popup.giveFeedback.title",
              [this] {
                _analytics.LogEvent(AnalyticsEventConstants::RateUsGiveFeedbackAccepted,
                                    AnalyticsType::None, AnalyticsType::None);
                _rateUs.GiveFeedback();
              },
              [this] {
                _analytics.LogEvent(AnalyticsEventConstants::RateUsGiveFeedbackDeclined,
                                    AnalyticsType::None, AnalyticsType::None);
              });
        } else {
          Ask(
              "popup.gotostore.title",
              [this] {
                _rateUs.GoToStoreAndroid();
                _analytics.LogEvent(AnalyticsEventConstants::RateUsGoToStoreAccepted,
                                    AnalyticsType::None, AnalyticsType::None);
              },
              [this] {
                _analytics.LogEvent(AnalyticsEventConstants::RateUsGoToStoreDeclined,
                                    AnalyticsType::None, AnalyticsType::None);
              });
        }
        // The event counts stars from one, so index 3 is logged as "4". It is sent without waiting
        // for the answer to the follow-up question.
        _analytics.LogEvent(AnalyticsEventConstants::RateUsStarClick,
                            {{"StarIndex", std::to_string(*starIndex + 1)}}, AnalyticsType::None,
                            AnalyticsType::None);
        // Sent whichever star was picked and whatever the follow-up answer will be: declining
        // feedback or the store still completes the rating.
        _ports.Invoker.Invoke(RateUsCompletedCommandData{});
      });
  // The layer holds the OK button weakly, and the pointer is taken before `ok` is moved into the
  // buttons layer.
  auto stars = CreateStarsPopupLayer([starIndex, weakOk = std::weak_ptr(ok)](int star) {
    *starIndex = star;
    if (auto button = weakOk.lock()) button->SetInteractable(true);
  });
  auto buttons = CreateButtonsLayer();
  buttons->Add(std::move(ok));
  PopupConfigPtr dialog =
      CreatePopup(texts.Get("popup.rateus.title"), /*noCloseOnBackground=*/true);
  dialog->Add(CreateTextLayer(texts.Get("popup.rateus.description")))
      .Add(std::move(stars))
      .Add(std::move(buttons));
  _dialog.Show(_ports.Popups, std::move(dialog));
}

void RateUsPopupSystem::Ask(std::string_view questionKey, std::function<void()> yes,
                            std::function<void()> no) {
  const LocalizationManager& texts = _ports.Texts;
  auto buttons = CreateButtonsLayer();
  buttons->Add(
      CreateAutoCloseButton(texts.Get("common.cancel"), PopupButtonType::Negative, std::move(no)));
  buttons->Add(
      CreateAutoCloseButton(texts.Get("common.ok"), PopupButtonType::Positive, std::move(yes)));
  // With background closing off, a tap beside the question can't dismiss it without running one of
  // the two handlers.
  PopupConfigPtr dialog = CreatePopup(std::nullopt, /*noCloseOnBackground=*/true);
  dialog->Add(CreateTextLayer(texts.Get(questionKey))).Add(std::move(buttons));
  _ports.Popups.Show(std::move(dialog), /*inStack=*/false);
}

std::pair<std::string, bool> ResetProgressSystem::PriceLabel() const {
  const PriceGroup& price = _ports.Settings.PlayerSettings.ResetPlayerProgressPrice;
  // Worked out before the label, because the conversion takes it too: the price text may depend on
  // whether the player can pay.
  const bool canPay = CanPay(_ports.Wallets, _ports.Match.LocalPlayerId(), price);
  return {_prices.Convert(price, canPay), canPay};
}

void ResetProgressSystem::ShowResetProgressPopup() {
  const auto [label, canPay] = PriceLabel();
  auto buttons = CreateButtonsLayer();
  // A player who can't pay still sees the price, but on a button that can't be pressed.
  buttons->Add(CreateButton(label, PopupButtonType::Primary, /*autoClose=*/true, canPay,
                            [this] { _ports.Invoker.Invoke(ResetProgressCommandData{}); }));
  PopupConfigPtr dialog = CreatePopup(_ports.Texts.Get("common.popup.reset_progress.title"),
                                      /*noCloseOnBackground=*/false);
  dialog->Add(CreateTextLayer(_ports.Texts.Get("common.popup.reset_progress.body")))
      .Add(std::move(buttons));
  _ports.Popups.Show(std::move(dialog), /*inStack=*/false);
}

}  // namespace quarn
