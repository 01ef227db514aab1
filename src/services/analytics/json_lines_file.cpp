#include "services/analytics/json_lines_file.h"

namespace quarn {
namespace {

constexpr std::string_view Mask = "<secret>";

}  // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t limitBytes)
    : _file(std::move(file)), _limitBytes(limitBytes) {}

std::filesystem::path JsonLinesFile::PreviousPath() const {
  std::filesystem::path previous = _file;
  previous += ".1";
  return previous;
}

void JsonLinesFile::AddSecret(std::string secret) {
  if (!secret.empty()) _secrets.push_back(std::move(secret));
}

// Failures to write are swallowed: the file is a stand-in for a service that reports nothing back,
// and the log itself writes through here, so there is nowhere to report them.
void JsonLinesFile::Open() {
  std::error_code ignored;
  std::filesystem::create_directories(_file.parent_path(), ignored);
  const auto size = std::filesystem::file_size(_file, ignored);
  _size = ignored ? 0 : size;
  _stream.open(_file, std::ios::binary | std::ios::app);
}

void JsonLinesFile::Append(std::string_view line) {
  if (_file.empty()) return;
  std::string text(line);
  for (const std::string& secret : _secrets) {
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at)) {
      text.replace(at, secret.size(), Mask);
      at += Mask.size();
    }
  }
  text += '\n';
  if (text.size() > _limitBytes) return;

  if (!_stream.is_open()) Open();
  if (_size + text.size() > _limitBytes) {
    _stream.close();
    std::error_code ignored;
    std::filesystem::rename(_file, PreviousPath(), ignored);
    std::filesystem::remove(_file, ignored);  // should the rename have failed
    _stream.open(_file, std::ios::binary | std::ios::trunc);
    _size = 0;
  }
  _stream << text;
  _stream.flush();
  if (_stream) _size += text.size();
  _stream.clear();
}

}  // namespace quarn
