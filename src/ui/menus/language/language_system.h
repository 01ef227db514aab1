#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QPointer>
#include <QQuickItem>

#include "battle/state/open_menu_system.h"
#include "commands/road/invoke_command_system.h"
#include "core/localization/localization_manager.h"
#include "core/loop/task_tracker_system.h"
#include "data/player/game_context.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// The language the game starts in: the player's choice, else the device's (Ukrainian and
/// Belarusian read as Russian), else English.
SystemLanguage PickStartLanguage(int storedLanguage, SystemLanguage deviceLanguage);

/// The device's language, as far as the game tells languages apart.
SystemLanguage DeviceLanguage();

/// Rewrites every text of the window that names a key, hidden ones too, then tells whoever builds
/// texts in code (`AddHandler`) to build them again.
class LocalizationPresenter {
 public:
  LocalizationPresenter(const LocalizationManager& texts, std::vector<QQuickItem*> layers)
      : _texts(texts), _layers(std::move(layers)) {}

  /// Runs after every language change, in the order added.
  void AddHandler(std::function<void()> handleChangeLocalization) {
    _handlers.push_back(std::move(handleChangeLocalization));
  }

  void Redraw();

 private:
  const LocalizationManager& _texts;
  std::vector<QQuickItem*> _layers;
  std::vector<std::function<void()>> _handlers;
};

/// Switches the game's language and keeps the player's stored choice equal to it. The language
/// buttons (`LanguageButtonName`) of any screen or dialog switch to the next language.
class ChangeLanguageSystem : Pinned {
 public:
  static constexpr const char* LanguageButtonName = "language";
  static constexpr std::array Available{SystemLanguage::English, SystemLanguage::Russian};

  struct Ports {
    const PrivateOnlineContext& Account;
    InvokeCommandSystem& Invoker;
    LocalizationManager& Texts;
    LocalizationPresenter& Presenter;
    const TaskTrackerSystem& Tasks;
    const OpenMenuSystem& Menus;
    ButtonClickSystem& Clicks;
    QQuickItem& Screens;
  };

  ChangeLanguageSystem(const Ports& ports, SystemLanguage deviceLanguage)
      : _ports(ports), _deviceLanguage(deviceLanguage) {}

  /// Once loaded, the start language is stored; the menus' language buttons are wired as they come.
  void Start();

  void ChangeLanguage(SystemLanguage language);
  /// The next of the available languages after the stored one.
  void ChangeLanguage();

  /// Wires the language buttons below `root` that aren't yet, for a dialog that shows one.
  void WireButtons(QQuickItem& root);

 private:
  Ports _ports;
  SystemLanguage _deviceLanguage;
  std::vector<QPointer<QQuickItem>> _wired;
  Subscription _loaded;
  Subscription _opened;
};

}  // namespace quarn
