// Writes a picture of every screen and dialog, in every language and at three window shapes, into
// the folder named on the command line: for looking at the game without playing it.
#include <string_view>

#include <QGuiApplication>
#include <fmt/core.h>

#include "app/mains/screenshots/album.h"
#include "core/log/log_system.h"

namespace {

/// The console's error lines, counted: a picture with a raw key or a missing sprite in it is a
/// fault of the book, though the picture was written.
class CountingLog final : public quarn::ILogSystem {
 public:
  void Info(std::string_view) override {}
  void Error(std::string_view message) override {
    ++Errors;
    _console.Error(message);
  }

  int Errors = 0;

 private:
  quarn::ErrorsOnlyLog _console;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace quarn;
  // A folder, not a switch: "--help" would otherwise fill a folder of that name.
  const std::string_view first = argc == 2 ? argv[1] : "";
  if (first.empty() || first.starts_with('-')) {
    const bool asked = first == "--help" || first == "-h";
    fmt::print(asked ? stdout : stderr, "Usage: brindlemoor-screenshots FOLDER\n");
    return asked ? 0 : 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  CountingLog log;
  Log::Init(&log);
  QGuiApplication qt(argc, argv);
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);

  Album album(folder);
  for (const Language& language :
       {Language{"en", SystemLanguage::English}, Language{"ru", SystemLanguage::Russian}}) {
    for (const Shape& shape :
         {Shape{"540x960", 540, 960}, Shape{"wide", 960, 600}, Shape{"tall", 540, 1200}}) {
      // Each chapter in scenes of its own, once the one before has gone.
      PhotographMenus(album, language, shape);
      PhotographShop(album, language, shape);
      PhotographBattle(album, language, shape);
      PhotographBoards(album, language, shape);
      PhotographLoot(album, language, shape);
    }
  }
  fmt::print("{} screenshots in {}\n", album.Taken() - album.Failures(), folder.string());
  if (log.Errors > 0) fmt::print(stderr, "{} error lines while taking them\n", log.Errors);
  return album.Failures() == 0 && log.Errors == 0 ? 0 : 1;
}
