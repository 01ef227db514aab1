#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <QList>

#include "app/window/manual_scene.h"
#include "ui/dialogs/popup_layer_views.h"

// The picture book of every screen and dialog: its album, and the chapters that fill it, one file
// each. A chapter that makes scenes of its own runs alone: one scene's clock at a time.

namespace quarn {

struct Shape {
  const char* Name;
  int Width;
  int Height;
};

struct Language {
  const char* Name;
  SystemLanguage Value;
};

/// Pictures written into one folder, counted.
class Album {
 public:
  explicit Album(std::filesystem::path folder) : _folder(std::move(folder)) {}

  /// Lets every motion settle, then writes the window as `name`.png.
  void Take(ManualScene& scene, const std::string& name, int settleMs = 600);

  int Taken() const { return _taken; }
  int Failures() const { return _failures; }

 private:
  std::filesystem::path _folder;
  int _taken = 0;
  int _failures = 0;
};

/// "en-540x960-", the start of every picture's name in that language and shape.
std::string Prefix(const Language& language, const Shape& shape);

/// A scene in that language and shape whose player is past both tutorials and the first questions.
ManualSceneOptions PastTheTutorials(const Language& language, const Shape& shape);

/// Every tower owned, each card at the top or a level below it, every third with a level-up due;
/// drawn anew.
void OwnEveryTowerFarUp(Client& game);

/// Lets every dialog go, as when the player presses OK: the queued ones through their queue, the
/// dialogs made for the picture, but for `keep`, by deleting them.
void CloseDialogs(ManualScene& scene, const QList<QQuickItem*>& keep);
/// Shows, takes, and lets go of what `show` brought up.
void ShowAndTake(Album& album, ManualScene& scene, const std::string& name,
                 const std::function<void()>& show);
/// Presses what the player presses, on the scene as drawn.
void Press(ManualScene& scene, QQuickItem* item);
/// The button of that index of the data-driven dialog that is up.
PopupButtonView* DialogButton(ManualScene& scene, std::size_t index);

// The chapters.
void PhotographMenus(Album& album, const Language& language, const Shape& shape);
void PhotographShop(Album& album, const Language& language, const Shape& shape);
void PhotographBattle(Album& album, const Language& language, const Shape& shape);
void PhotographBoards(Album& album, const Language& language, const Shape& shape);
void PhotographLoot(Album& album, const Language& language, const Shape& shape);
// Parts of the menus' chapter, on its scene.
void PhotographDialogs(Album& album, ManualScene& scene, const std::string& prefix);
void PhotographTowers(Album& album, ManualScene& scene, const std::string& prefix);
void PhotographTowerBattle(Album& album, ManualScene& scene, const std::string& prefix);
void PhotographDecks(Album& album, ManualScene& scene, const std::string& prefix);

}  // namespace quarn
