#include "core/files/read_text.h"

#include <cerrno>
#include <fstream>
#include <string_view>
#include <system_error>

#include "core/text/symbols.h"

namespace quarn {
namespace {

std::string FromUtf16Bytes(std::string_view bytes, bool isBigEndian) {
  std::u16string units;
  for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
    const auto high = static_cast<unsigned char>(bytes[isBigEndian ? 0 : 1]);
    const auto low = static_cast<unsigned char>(bytes[isBigEndian ? 1 : 0]);
    units += static_cast<char16_t>(high << 8 | low);
  }
  return ToUtf8(units);
}

}  // namespace

std::optional<std::string> ReadText(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;

  std::string bytes(std::filesystem::file_size(file), '\0');
  std::ifstream input(file, std::ios::binary);
  if (!input.read(bytes.data(), std::ssize(bytes))) {
    throw std::system_error(errno, std::generic_category(), file.string());
  }

  if (bytes.starts_with("\xef\xbb\xbf")) return bytes.substr(3);
  if (bytes.starts_with("\xff\xfe")) return FromUtf16Bytes(bytes.substr(2), false);
  if (bytes.starts_with("\xfe\xff")) return FromUtf16Bytes(bytes.substr(2), true);
  return bytes;
}

}  // namespace quarn
