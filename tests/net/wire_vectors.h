/*
 * Parses a file of JSON lines into records that pair a message's bytes with its name and members.
 */
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/text/hex.h"
#include "net/wire/message.h"

namespace quarn {

/// One record, as an independent encoder wrote it.
struct WireVector {
  std::string RecordName;
  std::string MembersJson;
  Message Plain;
};

// A file that cannot be opened yields an empty list.
inline std::vector<WireVector> LoadWireVectors() {
  std::vector<WireVector> vectors;
  std::ifstream file(WIRE_VECTORS_FILE);
  for (std::string line; std::getline(file, line);) {
    // The ordered type keeps members in the line's order, where plain json would sort the keys and
    // change `MembersJson`.
    const auto json = nlohmann::ordered_json::parse(line);
    vectors.push_back({json["record"], json["members"].dump(),
                       ParseHex(json["uncompressed"].get<std::string>()).value()});
  }
  return vectors;
}

}  // namespace quarn
