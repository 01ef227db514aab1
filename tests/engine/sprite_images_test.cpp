/*
 * Checks how SpriteImages turns an SVG sprite into a picture of the size asked and keeps it in a
 * cache folder. The size rule is tested alone from a table. Show then puts each sprite beside Qt's
 * own drawing of the same file in a real window; two shows over one cache folder make the first
 * draw and the second read back. The last test asks the provider directly, over an art folder it
 * can rewrite and a cache it can spoil. A provider's Drawn and Read counts tell the two ways
 * apart, since the pixels alone must not.
 */
#include "engine/assets/sprite_images.h"

#include <fstream>
#include <limits>
#include <memory>

#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <gmock/gmock.h>

#include "core/device/resources.h"
#include "engine/window/game_window.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

Q_IMPORT_QML_PLUGIN(Brindlemoor_EnginePlugin)

namespace quarn {
namespace {

namespace fs = std::filesystem;

TEST(SpriteImages, SizeThePictureAsQtSizesAnSvg) {
  struct Case {
    // A QSize written as {} is invalid, -1 by -1, which is not the same as a side asked as 0.
    QSize Natural, Requested;
    bool Exact;
    QSize Expected;
  };
  for (const Case& c : {
           // The scales here are 40/100 = 0.4 and 40/50 = 0.8; the larger one wins, which gives
           // 80x40. In the same way 33x33 becomes 66x33.
           Case{{100, 50}, {40, 40}, false, {80, 40}},  // covers what is asked, keeping its shape
           Case{{100, 50}, {40, 40}, true, {40, 40}},   // a stretching fill takes what is asked
           Case{{100, 50}, {0, 10}, false, {20, 10}},   // a side asked as nothing follows the other
           Case{{100, 50}, {0, 10}, true, {20, 10}},
           Case{{100, 50}, {}, false, {100, 50}},  // nothing asked: its natural size
           Case{{100, 50}, {33, 33}, false, {66, 33}},
           Case{{}, {40, 40}, false, {}},
       })
    EXPECT_EQ(FittedSpriteSize(c.Natural, c.Requested, c.Exact), c.Expected)
        << c.Natural.width() << "x" << c.Natural.height() << " for " << c.Requested.width() << "x"
        << c.Requested.height();
}

/// The window's pixels of two images side by side, one from the SVG's file as Qt draws it and one
/// through the sprites' pictures, for each sprite and size; and what the pictures did.
struct SideBySide {
  std::vector<std::pair<QImage, QImage>> Pictures;
  int Drawn = 0;
  int Read = 0;
};

// Makes its own window, and so its own engine and provider, on each call: the counts start from
// zero and only the files in `cache` carry over. If the markup fails to load, the test is marked
// as failed and the pictures gathered so far are returned.
SideBySide Show(const fs::path& cache, const std::vector<QString>& addresses, QSize size,
                const QString& fillMode) {
  const fs::path art = ShippedResourcesFolder() / "art";
  GameWindow window({.ArtFolder = art, .SpriteCache = cache});
  SideBySide shown;
  for (const QString& address : addresses) {
    const QString file = QUrl::fromLocalFile(QString::fromStdString(
                                                 (art / (address.toStdString() + ".svg")).string()))
                             .toString();
    // Fitting keeps the sprite's shape; with another fill mode the picture is asked for at exactly
    // the given size.
    const bool exact = fillMode != "PreserveAspectFit";
    QQmlComponent component(&window.Engine());
    // The two images differ only in their source. The second starts at 270, so a width up to 270
    // keeps them apart. The four strings go in through one arg call, so a percent sign in the
    // file's address is not taken for a later place marker.
    component.setData(QStringLiteral(R"(
        import QtQuick
        import Brindlemoor.Engine
        Item {
            width: 540; height: 960
            Image { x: 0; width: %1; height: %2; sourceSize: Qt.size(%1, %2)
                    fillMode: Image.%3; source: "%4" }
            Image { x: 270; width: %1; height: %2; sourceSize: Qt.size(%1, %2)
                    fillMode: Image.%3; source: Display.spriteImage("%5", %6) }
        })")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(fillMode, file, address, exact ? "true" : "false")
                          .toUtf8(),
                      QUrl());
    // The caller owns what create() returns, and it is null when the markup has errors. The item
    // dies at the end of each pass, which takes it off the layer before the next sprite is shown.
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    if (!item) {
      ADD_FAILURE() << component.errorString().toStdString();
      return shown;
    }
    item->setParentItem(&window.ScreenLayer());
    const QImage picture = window.Grab();
    shown.Pictures.emplace_back(picture.copy(0, 0, size.width(), size.height()),
                                picture.copy(270, 0, size.width(), size.height()));
  }
  // The engine owns its providers, so the counts are copied out while the window still lives.
  const auto* sprites =
      dynamic_cast<SpriteImages*>(window.Engine().imageProvider(SpriteImages::ProviderName));
  if (sprites) {
    shown.Drawn = sprites->Drawn();
    shown.Read = sprites->Read();
  }
  return shown;
}

TEST(SpriteImages, DrawAsQtDrawsTheFileAndAreReadBackTheSameOnTheNextStart) {
  const TempFolder cache;
  const std::vector<QString> sprites{"Ui/emblem", "Sprites/Items/soft", "Ui/tab-battle"};
  for (const auto& [size, fill] : {std::pair{QSize(37, 37), QString("PreserveAspectFit")},
                                   std::pair{QSize(120, 61), QString("PreserveAspectFit")},
                                   std::pair{QSize(90, 40), QString("Stretch")}}) {
    // The three rounds share one cache folder, yet each first show must draw all three sprites: a
    // picture kept for another size or fill does not serve this one.
    const SideBySide first = Show(cache.Path, sprites, size, fill);
    EXPECT_EQ(first.Drawn, 3);
    EXPECT_EQ(first.Read, 0);
    const SideBySide next = Show(cache.Path, sprites, size, fill);  // as the next start would
    EXPECT_EQ(next.Drawn, 0);
    EXPECT_EQ(next.Read, 3);
    ASSERT_EQ(next.Pictures.size(), sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      // The pixels must be equal, not merely close, both when freshly drawn and when read back.
      EXPECT_EQ(first.Pictures[i].first, first.Pictures[i].second)
          << sprites[i].toStdString() << " drawn at " << size.width() << "x" << size.height();
      EXPECT_EQ(next.Pictures[i].first, next.Pictures[i].second)
          << sprites[i].toStdString() << " read at " << size.width() << "x" << size.height();
    }
  }
}

// One flat colour over the whole picture, so a single pixel tells which version was served. The
// stream closes at the end of the statement, so the file is complete before the next request.
void WriteSquare(const fs::path& file, const char* colour) {
  std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                      << "<rect width='10' height='10' fill='" << colour << "'/></svg>";
}

TEST(SpriteImages, AChangedPictureOrASpoiltKeptOneIsDrawnAfresh) {
  const TempFolder art;
  const TempFolder cache;
  WriteSquare(art.Path / "square.svg", "#ff0000");
  SpriteImages sprites(art.Path, cache.Path);
  QSize natural;
  EXPECT_EQ(sprites.requestImage("square", &natural, {20, 20}).pixel(5, 5), qRgb(255, 0, 0));
  // The out parameter gives the SVG's own size, not the 20x20 that was asked for.
  EXPECT_EQ(natural, QSize(10, 10));
  EXPECT_EQ(sprites.requestImage("square", &natural, {20, 20}).pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(sprites.Read(), 1);

  // Same address and same size as before: only the file's content can tell the provider that the
  // kept red picture is stale.
  WriteSquare(art.Path / "square.svg", "#0000ff");
  EXPECT_EQ(sprites.requestImage("square", &natural, {20, 20}).pixel(5, 5), qRgb(0, 0, 255));
  EXPECT_EQ(sprites.Drawn(), 2);

  for (const fs::directory_entry& kept : fs::directory_iterator(cache.Path))
    fs::resize_file(kept.path(), fs::file_size(kept.path()) / 2);
  EXPECT_EQ(sprites.requestImage("square", &natural, {20, 20}).pixel(5, 5), qRgb(0, 0, 255));
  EXPECT_EQ(sprites.Drawn(), 3);
  // A header that claims more lines than the file holds, so many that their bytes overflow.
  for (const fs::directory_entry& kept : fs::directory_iterator(cache.Path)) {
    // Opened for both reading and writing, so that the bytes are changed in place; writing alone
    // would empty the file first.
    std::fstream file(kept.path(), std::ios::in | std::ios::out | std::ios::binary);
    const std::int32_t height = std::numeric_limits<std::int32_t>::max();
    // That is 8 + 3 * 4 = 20, so the four bytes from offset 20 are replaced.
    file.seekp(8 + 3 * sizeof height);  // the magic, the natural size, the width
    file.write(reinterpret_cast<const char*>(&height), sizeof height);
  }
  EXPECT_EQ(sprites.requestImage("square", &natural, {20, 20}).pixel(5, 5), qRgb(0, 0, 255));
  EXPECT_EQ(sprites.Drawn(), 4);
  const LogCapture log;
  EXPECT_TRUE(sprites.requestImage("nowhere", &natural, {20, 20}).isNull());
  EXPECT_THAT(log.Errors, testing::ElementsAre("[Sprites] No sprite at 'nowhere'"));
}

}  // namespace
}  // namespace quarn
