#include "engine/assets/sprite_images.h"

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/log/log.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;

constexpr const char* Tag = "[Sprites]";

/// A kept picture: this header, then the image's bytes, line after line.
struct KeptHeader {
  std::array<char, 8> Magic{'B', 'M', 'S', 'P', 'R', 'T', '0', '1'};
  std::int32_t NaturalWidth = 0;
  std::int32_t NaturalHeight = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t Format = 0;
  std::int32_t BytesPerLine = 0;
};
constexpr KeptHeader Expected{};

/// The kept picture's name: the SVG's content, the size asked for, and the drawing's version.
fs::path KeptName(const QByteArray& svg, const QSize& requestedSize, bool exact) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(svg);
  hash.addData(QByteArray(exact ? "exact" : "fit"));
  hash.addData(QByteArray(qVersion()));
  hash.addData(QByteArray(Expected.Magic.data(), Expected.Magic.size()));
  return fmt::format("{}-{}x{}.sprite", hash.result().toHex().left(32).toStdString(),
                     requestedSize.width(), requestedSize.height());
}

/// Qt keeps a picture with no transparent pixel without its alpha channel; so do we, so that it
/// draws the same.
void DropUnusedAlpha(QImage& image) {
  if (!image.hasAlphaChannel()) return;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) != 255) return;
  }
  image = image.convertToFormat(QImage::Format_RGB32);
}

/// A kept file, mapped into memory for as long as a picture drawn from it lives.
struct MappedFile {
  void* Bytes = MAP_FAILED;
  std::size_t Size = 0;

  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() {
    if (Bytes != MAP_FAILED) munmap(Bytes, Size);
  }
  /// The picture's cleanup, once its last copy has gone.
  static void Release(void* mapped) { delete static_cast<MappedFile*>(mapped); }
};

/// The kept picture, its pixels straight from the system's cache of the file: they are neither
/// copied nor given fresh memory, and the picture, being only read, is drawn from them as they
/// are. The file is never changed in place (a picture kept again is written aside and renamed),
/// so what is mapped stays whole.
std::optional<QImage> ReadKept(const fs::path& file, QSize& natural) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  auto mapped = std::make_unique<MappedFile>();
  if (fstat(descriptor, &status) == 0 && status.st_size >= static_cast<off_t>(sizeof(KeptHeader))) {
    mapped->Size = static_cast<std::size_t>(status.st_size);
    mapped->Bytes = mmap(nullptr, mapped->Size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  }
  close(descriptor);
  if (mapped->Bytes == MAP_FAILED) return std::nullopt;

  KeptHeader header;
  std::memcpy(&header, mapped->Bytes, sizeof header);
  if (header.Magic != Expected.Magic || header.Width <= 0 || header.Height <= 0 ||
      header.Format <= QImage::Format_Invalid || header.Format >= QImage::NImageFormats)
    return std::nullopt;
  const auto format = static_cast<QImage::Format>(header.Format);
  // As QImage lays out its own lines: each padded to 32 bits.
  const std::int64_t bits =
      std::int64_t{header.Width} * QImage::toPixelFormat(format).bitsPerPixel();
  const std::int64_t bytesPerLine = (bits + 31) / 32 * 4;
  const auto pixelBytes = static_cast<std::int64_t>(mapped->Size - sizeof header);
  if (header.BytesPerLine != bytesPerLine || pixelBytes % bytesPerLine != 0 ||
      pixelBytes / bytesPerLine != header.Height)
    return std::nullopt;
  const auto* pixels = static_cast<const uchar*>(mapped->Bytes) + sizeof header;
  QImage image(pixels, header.Width, header.Height, bytesPerLine, format, MappedFile::Release,
               mapped.get());
  if (image.isNull()) return std::nullopt;
  (void)mapped.release();  // the picture's now
  natural = QSize(header.NaturalWidth, header.NaturalHeight);
  return image;
}

}  // namespace

QSize FittedSpriteSize(QSize natural, QSize requested, bool exact) {
  if (natural.isEmpty()) return {};
  if (requested.width() <= 0 && requested.height() <= 0) return natural;
  if (exact && !requested.isEmpty()) return requested;
  // The larger of the two ratios, so that the picture covers what is asked; a side asked as 0
  // follows the other.
  double ratio = 0;
  if (requested.width() > 0) ratio = double(requested.width()) / natural.width();
  if (requested.height() > 0)
    ratio = std::max(ratio, double(requested.height()) / natural.height());
  return {qRound(natural.width() * ratio), qRound(natural.height() * ratio)};
}

SpriteImages::SpriteImages(fs::path artFolder, fs::path cacheFolder)
    : QQuickImageProvider(QQuickImageProvider::Image),
      _artFolder(std::move(artFolder)),
      _cacheFolder(std::move(cacheFolder)) {}

QImage SpriteImages::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const bool exact = id.endsWith(u"?exact");
  const QString address = exact ? id.chopped(6) : id;
  QFile source(QString::fromStdString((_artFolder / (address.toStdString() + ".svg")).string()));
  if (!source.open(QIODevice::ReadOnly)) {
    Log::Error("{} No sprite at '{}'", Tag, address.toStdString());
    return {};
  }
  const QByteArray svg = source.readAll();
  QSize natural;
  fs::path kept;
  if (!_cacheFolder.empty()) {
    kept = _cacheFolder / KeptName(svg, requestedSize, exact);
    if (std::optional<QImage> image = ReadKept(kept, natural)) {
      ++_read;
      if (size) *size = natural;
      return *std::move(image);
    }
  }
  QImage image = Draw(svg, requestedSize, exact, natural);
  ++_drawn;
  if (size) *size = natural;
  if (!image.isNull() && !kept.empty()) Keep(kept, image, natural);
  return image;
}

QImage SpriteImages::Draw(const QByteArray& svg, const QSize& requestedSize, bool exact,
                          QSize& natural) const {
  // As Qt reads an SVG file for an Image: its reader, scaled to the fitted size.
  QBuffer buffer;
  buffer.setData(svg);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "svg");
  natural = reader.size();
  if (const QSize fitted = FittedSpriteSize(natural, requestedSize, exact); fitted.isValid())
    reader.setScaledSize(fitted);
  QImage image;
  if (!reader.read(&image)) {
    Log::Error("{} The sprite can't be drawn: {}", Tag, reader.errorString().toStdString());
    return {};
  }
  DropUnusedAlpha(image);
  return image;
}

void SpriteImages::Keep(const fs::path& file, const QImage& image, QSize natural) {
  MakeRoom();
  std::error_code error;
  fs::create_directories(_cacheFolder, error);
  KeptHeader header;
  header.NaturalWidth = natural.width();
  header.NaturalHeight = natural.height();
  header.Width = image.width();
  header.Height = image.height();
  header.Format = image.format();
  header.BytesPerLine = static_cast<std::int32_t>(image.bytesPerLine());
  // Written aside and renamed: another copy of the game, or a kill, never leaves half a picture.
  QSaveFile out(QString::fromStdString(file.string()));
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(reinterpret_cast<const char*>(&header), sizeof header) != sizeof header ||
      out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
          image.sizeInBytes() ||
      !out.commit())
    Log::Info("{} Unable to keep a picture in {}", Tag, _cacheFolder.string());
}

void SpriteImages::MakeRoom() {
  // Once a run, before the first picture kept: a window resized often leaves a picture of every
  // size it passed through.
  if (_roomMade.exchange(true)) return;
  std::error_code error;
  std::uintmax_t total = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(_cacheFolder, error))
    if (entry.is_regular_file(error)) total += entry.file_size(error);
  if (total <= CacheLimitBytes) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(_cacheFolder, error))
    if (entry.path().extension() == ".sprite") fs::remove(entry.path(), error);
}

}  // namespace quarn
