/*
 * Loads a JSON file into memory once, then writes it back only when the values differ from those
 * last saved.
 */
#include "core/files/file_preferences.h"

#include <nlohmann/json.hpp>

#include "core/files/guarded_write.h"
#include "core/files/read_text.h"
#include "core/records/json_writer.h"

namespace quarn {

FilePreferences::FilePreferences(std::filesystem::path file) : _file(std::move(file)) {
  TryOperation("read " + _file.string(), [&] {
    if (const auto text = ReadText(_file)) nlohmann::json::parse(*text).get_to(_values);
  });
  _written = _values;
}

void FilePreferences::Flush() {
  // `_written` follows only a successful save, so after a failure the next flush tries again.
  if (_values != _written && TrySaveText(_file, ToJson(_values))) _written = _values;
}

}  // namespace quarn
