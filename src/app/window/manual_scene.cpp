#include "app/window/manual_scene.h"

#include <QCoreApplication>

#include "data/game_data/load_game_data.h"

namespace quarn {

ManualScene::ManualScene(const ManualSceneOptions& options)
    : GameData(LoadGameData(Resources)),
      Window({.Width = options.Width,
              .Height = options.Height,
              .ArtFolder = ResourcesFolder / "art",
              .FontFolder = ResourcesFolder / "fonts"}) {
  if (options.UtcNowMs) Clock.SetUtcNow(*options.UtcNowMs);
  if (options.EditGameData) options.EditGameData(GameData);
  Setup =
      std::make_unique<ClientSetup>(ClientSetup{GameData, Clock, Preferences, {}, options.Seed});
  if (options.EditSetup) options.EditSetup(*Setup);
  Game = std::make_unique<Client>(*Setup);
  Game->Data.Account.Language = static_cast<int>(options.Language);
  if (options.EditPlayer) options.EditPlayer(*Game);
  Floor =
      std::make_unique<WindowFloor>(*Game, Window, WindowSetup{Resources, ResourcesFolder / "art"});
  Floor->Start();
}

ManualScene::~ManualScene() {
  // The views go before the presenters and the client that they were made for.
  Window.SetFrameHandler({});
  Floor.reset();
  Game.reset();
}

void ManualScene::Step(int ms) {
  QCoreApplication::processEvents();
  // What was let go with deleteLater goes now, as it would in the event loop between frames.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Clock.Advance(ms);
  Window.Step(ms);
  if (Beside) Beside(ms);
}

void ManualScene::Play(int ms) {
  for (; ms > 0; ms -= FrameMs) Step(std::min(ms, FrameMs));
}

bool ManualScene::PlayUntil(const std::function<bool()>& isDone, int limitMs) {
  for (int ms = 0; ms < limitMs && !isDone(); ms += FrameMs) Step();
  return isDone();
}

}  // namespace quarn
