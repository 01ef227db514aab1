#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/files/user_folders.h"
#include "core/localization/localization_manager.h"
#include "ui/dialogs/popup_system.h"

namespace quarn {

/// Where the game's links lead. Its own pages ("brindlemoor:NAME") open as dialogs over whatever
/// is up, which comes back when they close: the privacy page, which tells what the game keeps and
/// in which folders; and, for the store, the mailbox and the other game that this copy has none
/// of, a note that says so. A web address goes to the desktop's browser, a mail with an address to
/// its mail program; one that nothing on the desktop could open says so too.
class LinkPages {
 public:
  static constexpr std::string_view Scheme = "brindlemoor:";
  /// Opens a web or mail address on the desktop; false when nothing could.
  using OpenOutside = std::function<bool(std::string_view url)>;

  LinkPages(PopupSystem& popups, const LocalizationManager& texts, const UserFolders& folders,
            OpenOutside openOutside)
      : _popups(popups), _texts(texts), _folders(folders), _openOutside(std::move(openOutside)) {}

  void Open(std::string_view url);

  /// The page's text as the player reads it: the privacy page names this game's folders.
  std::string PageText(std::string_view page) const;

 private:
  void ShowPage(std::string_view page, const std::string& text);
  std::string Folder(const std::filesystem::path& folder) const;

  PopupSystem& _popups;
  const LocalizationManager& _texts;
  const UserFolders& _folders;
  OpenOutside _openOutside;
};

}  // namespace quarn
