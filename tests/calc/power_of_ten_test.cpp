// The tabulated powers of ten, proved against exact integer arithmetic.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/power_of_ten.h"
#include "test_support.h"

namespace windrake {
namespace {

using testing::BitsOf;

// A non-negative integer as 32-bit limbs, least significant first: just
// enough arithmetic to write 10^p exactly.
class BigNatural {
public:
    static BigNatural PowerOfTen(int p) {
        BigNatural n;
        n.limbs_.push_back(1);
        for (int i = 0; i < p; ++i) n.MultiplyBy(10);
        return n;
    }

    int BitLength() const {
        const std::uint32_t top = limbs_.back();
        return static_cast<int>(32 * (limbs_.size() - 1)) + (32 - std::countl_zero(top));
    }

    bool Bit(int i) const {
        if (i < 0) return false;
        const auto limb = static_cast<std::size_t>(i / 32);
        return limb < limbs_.size() && ((limbs_[limb] >> (i % 32)) & 1u) != 0;
    }

    bool AnyBitBelow(int i) const {
        for (int b = 0; b < i; ++b) {
            if (Bit(b)) return true;
        }
        return false;
    }

private:
    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    std::vector<std::uint32_t> limbs_;
};

// 10^p rounded to a 64-bit significand, to nearest with ties to even, in the
// bit layout of the extended format (explicit integer bit, bias 16383).
ExtendedBits RoundedPowerOfTen(int p) {
    const BigNatural n = BigNatural::PowerOfTen(p);
    const int length = n.BitLength();
    // significand bit b is bit (length - 64 + b) of n; below bit 0 all zero
    std::uint64_t significand = 0;
    for (int b = 63; b >= 0; --b) {
        significand = (significand << 1) | (n.Bit(length - 64 + b) ? 1u : 0u);
    }
    int exponent = length - 1;
    const bool half = n.Bit(length - 65);
    const bool sticky = n.AnyBitBelow(length - 65);
    if (half && (sticky || (significand & 1u) != 0)) {
        ++significand;
        if (significand == 0) {  // carried out of the top: 2^64
            significand = 0x8000000000000000ull;
            ++exponent;
        }
    }
    return {static_cast<std::uint16_t>(exponent + 16383), significand};
}

std::string Describe(const ExtendedBits& b) {
    char text[64];
    std::snprintf(text, sizeof text, "%016llx p%d", static_cast<unsigned long long>(b.significand),
                  static_cast<int>(b.signExponent) - 16383);
    return text;
}

struct TableEntry {
    std::string name;
    Extended value;
    int power;
};

std::vector<TableEntry> AllEntries() {
    std::vector<TableEntry> entries;
    for (int i = 0; i < 32; ++i) {
        entries.push_back({"kTenToSmall[" + std::to_string(i) + "]",
                           kTenToSmall[static_cast<std::size_t>(i)], i});
    }
    for (int j = 1; j < 16; ++j) {
        entries.push_back({"kTenToMedium[" + std::to_string(j) + "]",
                           kTenToMedium[static_cast<std::size_t>(j)], 32 * j});
    }
    for (int k = 1; k < 10; ++k) {
        entries.push_back({"kTenToLarge[" + std::to_string(k) + "]",
                           kTenToLarge[static_cast<std::size_t>(k)], 512 * k});
    }
    return entries;
}

TEST(PowerOfTenTable, EveryConstantIsTheExactPowerRoundedToNearestEven) {
    const std::vector<TableEntry> entries = AllEntries();
    ASSERT_EQ(entries.size(), 56u);
    for (const TableEntry& e : entries) {
        const ExtendedBits expected = RoundedPowerOfTen(e.power);
        EXPECT_EQ(BitsOf(e.value), expected)
            << e.name << " = " << Describe(BitsOf(e.value)) << ", 10^" << e.power << " is "
            << Describe(expected);
    }
}

TEST(PowerOfTenTable, UnusedSlotsHoldOne) {
    EXPECT_EQ(kTenToMedium[0], 1.0L);
    EXPECT_EQ(kTenToLarge[0], 1.0L);
}

// The rounding helper itself, on powers whose rounding is known by hand:
// exact up to 10^27; 10^28 needs 66 bits and its dropped bits are 00.
TEST(PowerOfTenTable, ReferenceRoundingOnKnownPowers) {
    EXPECT_EQ(RoundedPowerOfTen(0), (ExtendedBits{16383, 0x8000000000000000ull}));
    EXPECT_EQ(RoundedPowerOfTen(3), (ExtendedBits{16383 + 9, 0xFA00000000000000ull}));
    EXPECT_EQ(RoundedPowerOfTen(27), BitsOf(Extended(1e27L)));
    EXPECT_EQ(RoundedPowerOfTen(28), BitsOf(Extended(1e28L)));
    EXPECT_EQ(RoundedPowerOfTen(300), BitsOf(Extended(1e300L)));
    EXPECT_EQ(RoundedPowerOfTen(4608), BitsOf(Extended(1e4608L)));
}

}  // namespace
}  // namespace windrake
