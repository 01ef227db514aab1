#include "core/random/guid.h"

#include <charconv>
#include <random>

namespace quarn {
namespace {

constexpr std::size_t TextLength = 36;

bool StartsGroup(std::size_t byte) {
  return byte == 4 || byte == 6 || byte == 8 || byte == 10;
}

std::uint64_t SystemEntropy() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

/// One step of the SplitMix64 generator.
std::uint64_t Next(std::uint64_t& state) {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
  if (text.size() != TextLength) return std::nullopt;
  Guid guid;
  const char* digits = text.data();
  for (std::size_t i = 0; i < guid.Bytes.size(); ++i, digits += 2) {
    if (StartsGroup(i) && *digits++ != '-') return std::nullopt;
    if (std::from_chars(digits, digits + 2, guid.Bytes[i], 16).ptr != digits + 2) {
      return std::nullopt;
    }
  }
  return guid;
}

std::string Guid::ToString() const {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text;
  text.reserve(TextLength);
  for (std::size_t i = 0; i < Bytes.size(); ++i) {
    if (StartsGroup(i)) text += '-';
    text += Digits[Bytes[i] >> 4];
    text += Digits[Bytes[i] & 0xf];
  }
  return text;
}

GuidSource::GuidSource() : _high(SystemEntropy()), _low(SystemEntropy()) {}

Guid GuidSource::New() {
  const std::array halves{Next(_high), Next(_low)};
  Guid guid;
  std::memcpy(guid.Bytes.data(), halves.data(), sizeof halves);
  // The marks of a random Guid: version 4, variant 1.
  guid.Bytes[6] = static_cast<std::uint8_t>((guid.Bytes[6] & 0x0f) | 0x40);
  guid.Bytes[8] = static_cast<std::uint8_t>((guid.Bytes[8] & 0x3f) | 0x80);
  return guid;
}

}  // namespace quarn
