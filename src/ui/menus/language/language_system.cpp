/*
 * Chooses the starting language, switches languages and rewrites the visible texts. When the game
 * has loaded, Start's subscription picks a language and passes it to ChangeLanguage, which loads
 * the texts, sends the choice as a command and redraws. Language buttons take the same path with
 * the next available language, and are wired as menus open.
 */
#include "ui/menus/language/language_system.h"

#include <algorithm>
#include <iterator>

#include <QLocale>
#include <QVariant>

#include "commands/profile/profile_records.h"
#include "engine/window/game_window.h"
#include "ui/widgets/button_view.h"

namespace quarn {
namespace {

bool IsAvailable(SystemLanguage language) {
  return std::ranges::find(ChangeLanguageSystem::Available, language) !=
         std::end(ChangeLanguageSystem::Available);
}

}  // namespace

SystemLanguage PickStartLanguage(int storedLanguage, SystemLanguage deviceLanguage) {
  const auto stored = static_cast<SystemLanguage>(storedLanguage);
  // The cast accepts a number that names no available language, so membership decides whether it
  // is a real choice. Without one, a Ukrainian device gets Russian and an unknown device English.
  if (IsAvailable(stored)) return stored;
  if (deviceLanguage == SystemLanguage::Ukrainian || deviceLanguage == SystemLanguage::Belarusian)
    deviceLanguage = SystemLanguage::Russian;
  return IsAvailable(deviceLanguage) ? deviceLanguage : SystemLanguage::English;
}

SystemLanguage DeviceLanguage() {
  switch (QLocale::system().language()) {
    case QLocale::English:
      return SystemLanguage::English;
    case QLocale::Russian:
      return SystemLanguage::Russian;
    case QLocale::Ukrainian:
      return SystemLanguage::Ukrainian;
    case QLocale::Belarusian:
      return SystemLanguage::Belarusian;
    default:
      return SystemLanguage::Unknown;
  }
}

void LocalizationPresenter::Redraw() {
  for (QQuickItem* layer : _layers) {
    WalkItems(*layer, [this](QQuickItem& item) {
      const QVariant key = item.property("textKey");
      // Items without the property, or with an empty key, keep their text.
      if (key.isValid() && !key.toString().isEmpty())
        item.setProperty("gameText",
                         QString::fromStdString(_texts.Get(key.toString().toStdString())));
    });
  }
  // By index: a handler may add another.
  for (std::size_t index = 0; index < _handlers.size(); ++index) _handlers[index]();
}

void ChangeLanguageSystem::Start() {
  _loaded =
      _ports.Tasks.TaskFinished().Subscribe([this, first = true](std::string_view task) mutable {
        // The task is compared first, so other finished tasks don't use up the single run.
        if (task == GameLoadedTask && std::exchange(first, false))
          ChangeLanguage(PickStartLanguage(_ports.Account.Language, _deviceLanguage));
      });
  _opened = _ports.Menus.Opened().Subscribe([this](MenuType) { WireButtons(_ports.Screens); });
}

void ChangeLanguageSystem::ChangeLanguage(SystemLanguage language) {
  // As the game finishes loading it asks for the language its texts were read in at the start:
  // the shipped files are the same, so reading them again and redrawing would change nothing.
  const bool changes = language != _ports.Texts.Language();
  // The texts must change before the redraw, which reads them. The command is sent even when
  // nothing changes, so that a language picked from the device gets stored.
  if (changes) _ports.Texts.ChangeLanguage(language);
  _ports.Invoker.Invoke(ChangeLanguageCommonData{.Language = static_cast<int>(language)});
  if (changes) _ports.Presenter.Redraw();
}

void ChangeLanguageSystem::ChangeLanguage() {
  const auto stored = static_cast<SystemLanguage>(_ports.Account.Language);
  const auto* at = std::ranges::find(Available, stored);
  // With two languages, English (0) gives (0 + 1) % 2 = 1, Russian, and Russian wraps back to 0.
  // An unlisted stored value counts as index 0, so it moves on to Russian.
  const std::size_t index = at == std::end(Available) ? 0 : at - std::begin(Available);
  ChangeLanguage(Available[(index + 1) % std::size(Available)]);
}

void ChangeLanguageSystem::WireButtons(QQuickItem& root) {
  // Forgets destroyed buttons, so the list doesn't grow as screens come and go; the live ones left
  // in it aren't wired twice.
  std::erase_if(_wired, [](const QPointer<QQuickItem>& button) { return !button; });
  WalkItems(root, [this](QQuickItem& item) {
    auto* button = qobject_cast<ButtonView*>(&item);
    if (!button || item.objectName() != LanguageButtonName) return;
    if (std::ranges::find(_wired, QPointer<QQuickItem>(button)) != _wired.end()) return;
    _wired.emplace_back(button);
    _ports.Clicks.Set(*button, [this] { ChangeLanguage(); });
  });
}

}  // namespace quarn
