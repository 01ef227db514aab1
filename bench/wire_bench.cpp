#include <benchmark/benchmark.h>
#include <lz4.h>
#include <msgpack.hpp>

#include "net/wire/codec.h"
#include "net/wire/lz4_wrapping.h"

namespace quarn {
namespace {

/// A moment of a battle: mostly attacks and their hits.
std::vector<RpcCommandData> TypicalMix() {
  GuidSource ids(1);
  std::vector<RpcCommandData> mix;
  for (int i = 0; i < 8; ++i) {
    const ScheduledDamage damage{ids.New(), 140, false, std::vector{DamageEffect::Freeze}};
    const ScheduledAttack attack{ids.New(), ToNullableList(std::vector(1 + i / 6, damage)),
                                 AttackVisualType::Simple, 93'000};
    mix.emplace_back(ScheduleAttackCommandData{{}, attack, ids.New()});
    mix.emplace_back(HitMobCommandData{{}, ids.New(), 140, 93'000, false, ids.New(), ids.New()});
  }
  mix.emplace_back(SpawnMobCommandData{{}, "mob.simple", 93'000, true, true, ids.New(), ids.New()});
  mix.emplace_back(FreezeMobCommandData{{}, ids.New(), 93'000, 95'000, 0.8f, 3, FreezeType::Ice});
  mix.emplace_back(SpawnTowerCommandData{{}, "tower.ice", 2, 1, false, ids.New()});
  mix.emplace_back(HitPlayerCommandData{{}, 1, ids.New()});

  const Guid player = ids.New();
  for (RpcCommandData& record : mix) record.Stamp() = {player, 92'500, ids.New()};
  return mix;
}

void WireEncodeAndDecode(benchmark::State& state) {
  const std::vector mix = TypicalMix();
  Lz4Wrapper wrapper;  // as the room channel keeps one
  for (auto _ : state) {
    for (const RpcCommandData& record : mix)
      benchmark::DoNotOptimize(Decode(Encode(record, wrapper)));
  }
  state.SetItemsProcessed(state.iterations() * std::ssize(mix));
}
BENCHMARK(WireEncodeAndDecode);

/// The yardstick: the two libraries alone on the same bytes, knowing nothing of records, each used
/// as its manual shows: msgpack-cxx unpacks each message into an object and packs that again, and
/// LZ4 compresses it and expands it. Its LZ4 stream is kept from one message to the next and only
/// reset for each, as the codec's is, so that neither clears 16 KiB of tables a message.
void WireGenericRepack(benchmark::State& state) {
  std::vector<Message> mix;
  for (const RpcCommandData& record : TypicalMix()) mix.push_back(Unwrap(Encode(record)));

  LZ4_stream_t stream;
  LZ4_initStream(&stream, sizeof(stream));
  std::array<char, 1024> block, expanded;
  for (auto _ : state) {
    for (const Message& plain : mix) {
      const auto object =
          msgpack::unpack(reinterpret_cast<const char*>(plain.data()), plain.size());
      msgpack::sbuffer packed(block.size());
      msgpack::pack(packed, *object);
      LZ4_resetStream_fast(&stream);
      const int size = LZ4_compress_fast_continue(&stream, packed.data(), block.data(),
                                                  static_cast<int>(packed.size()), block.size(), 1);
      benchmark::DoNotOptimize(
          LZ4_decompress_safe(block.data(), expanded.data(), size, expanded.size()));
    }
  }
  state.SetItemsProcessed(state.iterations() * std::ssize(mix));
}
BENCHMARK(WireGenericRepack);

}  // namespace
}  // namespace quarn
