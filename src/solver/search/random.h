#pragma once

#include <cstdint>

namespace solver {

// splitmix64: small, fast, and the same sequence on every compiler and
// library, so a seed gives the same puzzle everywhere.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : state_(seed)
    { }

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in 0..bound-1 for bound >= 1 (the bias is far below 2^-32).
    int below(int bound) { return int((next() >> 32) * std::uint64_t(bound) >> 32); }

    template<typename Array>
    void shuffle(Array &items)
    {
        for (int i = int(items.size()) - 1; i > 0; --i) {
            const int j = below(i + 1);
            const auto kept = items[i];
            items[i] = items[j];
            items[j] = kept;
        }
    }

private:
    std::uint64_t state_;
};

} // namespace solver
