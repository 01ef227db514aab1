/*
 * Turns the result of loading a save into queued message dialogs on the floor's popup system. What
 * happened to the save and whether it can be written are judged separately, so a player may get
 * two dialogs in a row.
 */
#include "app/window/notice/save_notices.h"

#include "app/window/notice/refusals.h"
#include "ui/dialogs/popup_factory.h"

namespace quarn {

void TellOfTheSave(WindowFloor& floor, const LoadedSave& loaded,
                   const std::filesystem::path& saveFolder, bool isWritable) {
  const LocalizationManager& texts = floor.Texts;
  const auto show = [&](std::string_view title, std::string_view body,
                        const std::filesystem::path& where) {
    // Queued: the second waits for the first to be let go.
    floor.Dialogs.Popups.Show(
        CreateMessagePopup(texts.Get(title), WithArgument(texts.Get(body), where.string()),
                           texts.Get("common.ok")),
        /*inStack=*/false);
  };
  // The message names the first file set aside, and front() needs a list that isn't empty.
  if (loaded.Outcome == SaveLoadOutcome::RestoredPrevious && !loaded.SetAside.empty()) {
    show("window.notice.save_damaged.title", "window.notice.save_restored.body",
         loaded.SetAside.front());
  } else if (loaded.Outcome == SaveLoadOutcome::Unreadable) {
    show("window.notice.save_damaged.title", "window.notice.save_lost.body", saveFolder);
  }
  // Independent of the outcome above: even a save that loaded well gets this notice when it can't
  // be written.
  if (!isWritable)
    show("window.notice.save_unwritable.title", "window.notice.save_unwritable.body", saveFolder);
}

}  // namespace quarn
