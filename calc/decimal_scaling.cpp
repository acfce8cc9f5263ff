// The two operations the parser and the formatters share: scaling by a power
// of ten and expanding a value into its decimal digit string.

#include <bit>
#include <cstring>

#include "calc/number_text.h"
#include "calc/power_of_ten.h"

namespace windrake {

namespace {

constexpr std::int32_t kScaleLimit = 5120;

// The power-of-two exponent e with 2^e ≤ m < 2^(e+1), read straight from the
// 80-bit layout so that subnormal extended values come out right too.
int BinaryExponent(Extended m) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &m, sizeof bytes);
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    const int field = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    if (field != 0) return field - 16383;
    return -16382 - std::countl_zero(significand);
}

}  // namespace

Extended ScaleByPowerOfTen(Extended v, std::int32_t n) {
    if (n == 0) return v;
    if (n >= kScaleLimit) return std::numeric_limits<Extended>::infinity();
    if (n <= -kScaleLimit) return 0.0L;

    const bool divide = n < 0;
    const std::int32_t m = divide ? -n : n;
    const auto apply = [divide](Extended x, Extended factor) {
        return divide ? extended::Div(x, factor) : extended::Mul(x, factor);
    };
    v = apply(v, kTenToSmall[static_cast<std::size_t>(m % 32)]);
    if (const std::int32_t j = (m / 32) % 16; j != 0) {
        v = apply(v, kTenToMedium[static_cast<std::size_t>(j)]);
    }
    if (const std::int32_t k = m / 512; k != 0) {
        v = apply(v, kTenToLarge[static_cast<std::size_t>(k)]);
    }
    return v;
}

DecimalDigits ExpandDigits(Extended m) {
    // 19728 / 65536 lies just below log10(2), so k never overshoots and m
    // settles in [1, 16).
    int exponent = 0;
    for (;;) {
        const int k = (BinaryExponent(m) * 19728) >> 16;  // floor, also below zero
        if (k == 0) break;
        exponent += k;
        m = ScaleByPowerOfTen(m, -k);
    }

    const Extended scaled = extended::Mul(m, kTenToSmall[17]);
    auto n = static_cast<std::uint64_t>(std::llrint(scaled));  // to nearest, ties to even

    DecimalDigits out{};
    out.count = n >= 1'000'000'000'000'000'000ULL ? 19 : 18;
    out.exponent = out.count == 19 ? exponent + 1 : exponent;
    for (int i = out.count - 1; i >= 0; --i) {
        out.digits[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    out.digits[out.count] = '\0';
    return out;
}

}  // namespace windrake
