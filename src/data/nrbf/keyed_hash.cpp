/*
 * Hashes strings and 32-bit numbers with SipHash-1-3 under a random key drawn once per process.
 * Each hash starts a fresh state from that key, absorbs the input eight bytes at a time and mixes
 * the state down to 64 bits. Values agree within one run but not between runs, so they must not be
 * saved or decide the order of output.
 */
#include "data/nrbf/keyed_hash.h"

#include <array>
#include <bit>
#include <cstring>
#include <random>

namespace velmora {
namespace {

using Key = std::array<std::uint64_t, 2>;

const Key& ProcessKey() {
  static const Key key = [] {
    std::random_device source;
    Key drawn{};
    for (std::uint64_t& half : drawn) half = (std::uint64_t{source()} << 32) | source();
    return drawn;
  }();
  return key;
}

class SipHash13 {
 public:
  explicit SipHash13(const Key& key)
      : v0_(key[0] ^ 0x736f6d6570736575ull),
        v1_(key[1] ^ 0x646f72616e646f6dull),
        v2_(key[0] ^ 0x6c7967656e657261ull),
        v3_(key[1] ^ 0x7465646279746573ull) {}

  // Changes the state it starts from, so one object serves one call.
  std::uint64_t Of(std::string_view bytes) {
    const std::size_t whole = bytes.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) Absorb(Word(bytes.substr(at, 8)));
    // The last word holds the 0 to 7 leftover bytes with the low byte of the length on top: 10
    // bytes give one whole word, then 2 bytes and 10 << 56. The length keeps "a" apart from "a"
    // followed by a zero byte.
    std::uint64_t last = static_cast<std::uint64_t>(bytes.size() & 0xFF) << 56;
    last |= Word(bytes.substr(whole));
    Absorb(last);
    v2_ ^= 0xFF;
    for (int i = 0; i < 3; ++i) Round();
    return v0_ ^ v1_ ^ v2_ ^ v3_;
  }

 private:
  // Up to eight bytes as a little-endian number.
  static std::uint64_t Word(std::string_view bytes) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      word |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return word;
  }

  void Absorb(std::uint64_t word) {
    v3_ ^= word;
    Round();
    v0_ ^= word;
  }

  void Round() {
    v0_ += v1_;
    v1_ = std::rotl(v1_, 13) ^ v0_;
    v0_ = std::rotl(v0_, 32);
    v2_ += v3_;
    v3_ = std::rotl(v3_, 16) ^ v2_;
    v0_ += v3_;
    v3_ = std::rotl(v3_, 21) ^ v0_;
    v2_ += v1_;
    v1_ = std::rotl(v1_, 17) ^ v2_;
    v2_ = std::rotl(v2_, 32);
  }

  std::uint64_t v0_, v1_, v2_, v3_;
};

}  // namespace

std::uint64_t KeyedHash(std::string_view bytes) { return SipHash13(ProcessKey()).Of(bytes); }

std::uint64_t KeyedHash(std::int32_t number) {
  char bytes[sizeof number];
  std::memcpy(bytes, &number, sizeof number);
  return KeyedHash(std::string_view(bytes, sizeof bytes));
}

}  // namespace velmora
