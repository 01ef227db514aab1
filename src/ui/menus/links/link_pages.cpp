#include "ui/menus/links/link_pages.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/log/log.h"
#include "ui/dialogs/popup_factory.h"

namespace quarn {
namespace {

// The game's own pages, each a title and a text under "links.NAME."
constexpr std::array Pages{std::string_view("privacy"), std::string_view("store"),
                           std::string_view("mail"), std::string_view("lanternfox")};

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

std::string LinkPages::Folder(const std::filesystem::path& folder) const {
  return folder.empty() ? _texts.Get("links.privacy.nofolder") : folder.string();
}

std::string LinkPages::PageText(std::string_view page) const {
  std::string text = _texts.Get(fmt::format("links.{}.description", page));
  if (page == "privacy") {
    ReplaceAll(text, "{0}", Folder(_folders.Data));
    ReplaceAll(text, "{1}", Folder(_folders.State));
    ReplaceAll(text, "{2}", Folder(_folders.Config));
    ReplaceAll(text, "{3}", Folder(_folders.Cache));
  }
  return text;
}

void LinkPages::Open(std::string_view url) {
  if (url.starts_with(Scheme)) {
    const std::string_view page = url.substr(Scheme.size());
    if (std::ranges::find(Pages, page) == Pages.end()) {
      Log::Error("[Links] The game has no page '{}'", url);
      return;
    }
    return ShowPage(page, PageText(page));
  }
  // A mail to nobody: this copy of the game has no mailbox behind it.
  if (url.starts_with("mailto:?") || url == "mailto:") return ShowPage("mail", PageText("mail"));
  if (_openOutside && _openOutside(url)) return;
  Log::Info("[Links] Nothing on this desktop opens {}", url);
  ShowPage("unopened", _texts.Get("links.unopened.description") + "\n" + std::string(url));
}

void LinkPages::ShowPage(std::string_view page, const std::string& text) {
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateAutoCloseButton(_texts.Get("common.ok"), PopupButtonType::Primary, {}));
  PopupConfigPtr dialog =
      CreatePopup(_texts.Get(fmt::format("links.{}.title", page)), /*noCloseOnBackground=*/false);
  dialog->Add(CreateTextLayer(text)).Add(std::move(buttons));
  // Over the dialog that led here (the consent waits for its player to come back to it).
  _popups.Show(std::move(dialog), /*inStack=*/true);
}

}  // namespace quarn
