#include "data/nrbf/hash_size.h"

#include <array>

namespace velmora {
namespace {

// The runtime's table of hash sizes; past its end it searches for the next suitable prime.
constexpr std::array<std::uint32_t, 72> kSizes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,
    71,      89,      107,     131,     163,     197,     239,     293,     353,
    431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
    62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
    324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

constexpr std::uint32_t kLargestSize = 0x7FEFFFFD;
// Primes p with p - 1 divisible by this are skipped: they hash badly with the runtime's scheme.
constexpr std::uint32_t kHashPrime = 101;

bool IsPrime(std::uint32_t candidate) {
  if (candidate % 2 == 0) return candidate == 2;
  for (std::uint32_t divisor = 3; divisor <= candidate / divisor; divisor += 2) {
    if (candidate % divisor == 0) return false;
  }
  return true;
}

std::uint32_t PrimeAtLeast(std::uint32_t minimum) {
  for (const std::uint32_t size : kSizes) {
    if (size >= minimum) return size;
  }
  for (std::uint32_t candidate = minimum | 1; candidate < kLargestSize; candidate += 2) {
    if (IsPrime(candidate) && (candidate - 1) % kHashPrime != 0) return candidate;
  }
  return kLargestSize;
}

}  // namespace

std::uint32_t GrownHashSize(std::uint32_t current) {
  if (current == 0) return kSizes.front();
  if (current >= kLargestSize / 2) return kLargestSize;
  return PrimeAtLeast(current * 2);
}

}  // namespace velmora
