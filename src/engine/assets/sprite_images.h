#pragma once

#include <atomic>
#include <filesystem>

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

namespace quarn {

/// The pixel size at which Qt draws an SVG of `natural` size for an `Image` whose `sourceSize` asks
/// for `requested`, as Qt's own reader sizes it: for `PreserveAspectFit` or `PreserveAspectCrop`
/// scaled uniformly so as to cover what is asked, for the other fill modes (`exact`) just what is
/// asked; the natural size when nothing is asked for.
QSize FittedSpriteSize(QSize natural, QSize requested, bool exact = false);

/// The sprites' pictures behind `image://sprites/ADDRESS` (a sprite address, as `Sprite` takes it;
/// with `?exact` for the fill modes that stretch rather than keep the picture's shape):
/// each SVG drawn by Qt's own SVG reader at the size that Qt would draw it for a file URL, and
/// kept in `cacheFolder` from one start to the next, so that a returning player's first screen
/// reads its pictures instead of drawing them. A kept picture is found by the SVG's content, the
/// size asked for and Qt's version, so a changed picture or a new Qt never shows a stale one. No
/// folder keeps nothing. Safe on the image reader's thread too (asynchronous images).
class SpriteImages final : public QQuickImageProvider {
 public:
  static constexpr const char* ProviderName = "sprites";
  /// The folder's limit: past it, the next picture drawn empties it first.
  static constexpr std::uintmax_t CacheLimitBytes = 64u << 20;

  SpriteImages(std::filesystem::path artFolder, std::filesystem::path cacheFolder);

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

  /// How many pictures were drawn, and how many read from the folder, since it was made.
  int Drawn() const { return _drawn; }
  int Read() const { return _read; }

 private:
  QImage Draw(const QByteArray& svg, const QSize& requestedSize, bool exact, QSize& natural) const;
  void Keep(const std::filesystem::path& file, const QImage& image, QSize natural);
  void MakeRoom();

  const std::filesystem::path _artFolder;
  const std::filesystem::path _cacheFolder;
  std::atomic<int> _drawn = 0;
  std::atomic<int> _read = 0;
  std::atomic<bool> _roomMade = false;
};

}  // namespace quarn
