#include <optional>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/text/scrambler.h"
#include "data/game_data/load_game_data.h"

// The budget: loading takes at most twice as long as parsing alone, and under 50 ms.

namespace quarn {
namespace {

/// From the files to checked tables.
void GameDataLoad(benchmark::State& state) {
  const FolderResources resources(ShippedResourcesFolder());
  for (auto _ : state) benchmark::DoNotOptimize(LoadGameData(resources));
}
BENCHMARK(GameDataLoad)->Unit(benchmark::kMillisecond);

/// The JSON that loading parses, already in memory and unscrambled.
void GameDataParseOnly(benchmark::State& state) {
  const std::filesystem::path root = ShippedResourcesFolder();
  const FolderResources resources(root);
  std::vector<std::string> texts;
  const auto load = [&](const std::filesystem::path& file) {
    std::optional<std::string> text = resources.Load(file.string());
    if (!text) throw std::runtime_error("can't read " + file.string());
    return std::move(*text);
  };
  for (const auto& file : std::filesystem::directory_iterator(root / GameDataPath(""))) {
    texts.push_back(EncryptDecrypt(load(file.path())));
  }
  for (const auto& file : std::filesystem::directory_iterator(root / "Localizations")) {
    texts.push_back(load(file.path()));
  }

  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    }
  }
}
BENCHMARK(GameDataParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarn
