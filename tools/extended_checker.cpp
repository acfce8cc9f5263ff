// Compares the software extended type with the x87 unit, operation by
// operation, bit for bit: usage `extended-checker [PAIRS] [SEED]` (defaults
// 1000000 and 1). Each operand pair goes through every binary operation, and
// its first operand through every unary one, in both arithmetics. The pairs
// are drawn in turn from classes that aim at the hard cases: random bit
// patterns, sparse and all-ones significands (exact halfway results and
// results that round up into the next binade), sums whose smaller operand
// sits at the rounding position, products and quotients at the top and the
// bottom of the exponent range (largest finite, overflow, smallest normal,
// subnormals, underflow to zero), exact quotients that round at subnormal
// precision, zeros, infinities and NaNs, values at the edges of the double,
// single and 64-bit integer ranges. The faults of calc/extended.h are decided
// from these results, so equal bits give equal faults.
//
// Prints the count of each operation checked and of the differences found;
// exit status 1 when there is a difference. Runs only on x86 (it needs the
// x87 as the reference).

#include <array>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/bit_cast.h"
#include "calc/soft_extended.h"

namespace {

using windrake::ExtendedBits;
using windrake::SoftExtended;

static_assert(sizeof(long double) >= 10 && std::numeric_limits<long double>::digits == 64,
              "the reference is the x87 80-bit format");

// xoshiro256**: fast, and the same sequence for the same seed everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) {
        for (std::uint64_t& word : state_) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    std::uint64_t Next() {
        const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = std::rotl(state_[3], 45);
        return result;
    }

    std::uint64_t Below(std::uint64_t n) { return Next() % n; }
    int Between(int low, int high) {  // inclusive
        return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low + 1)));
    }
    bool Coin() { return (Next() & 1) != 0; }

private:
    std::uint64_t state_[4];
};

// ---- the x87 side ----------------------------------------------------------

long double FromBits(ExtendedBits bits) {
    long double v = 0;
    std::memcpy(&v, &bits.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &bits.signExponent, 2);
    return v;
}

ExtendedBits BitsOf(long double v) {
    ExtendedBits bits{};
    std::memcpy(&bits.significand, &v, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&v) + 8, 2);
    return bits;
}

void StartX87() {
    const std::uint16_t word = 0x037F;  // all masked, 64-bit precision, to nearest
    __asm__ volatile("fninit\n\tfldcw %0" : : "m"(word));
}

int X87BinaryExponent(long double m) {
    long double significand;
    long double exponent;
    __asm__("fxtract" : "=t"(significand), "=u"(exponent) : "0"(m));
    (void)significand;
    std::int32_t e = 0;
    __asm__("fistpl %0" : "=m"(e) : "t"(exponent) : "st");
    return e;
}

std::int64_t X87RoundToInt64(long double x) {
    std::int64_t n = 0;
    __asm__("fistpll %0" : "=m"(n) : "t"(x) : "st");
    return n;
}

// ---- operand classes -------------------------------------------------------

constexpr int kBias = 16383;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

ExtendedBits Make(bool negative, int biased, std::uint64_t significand) {
    if (biased <= 0) {
        // Below the normal range: the same significand at the subnormal
        // position, what is shifted out is lost.
        const int shift = 1 - biased;
        significand = shift >= 64 ? 0 : significand >> shift;
        biased = 0;
    }
    if (biased >= 0x7FFF) {
        biased = 0x7FFF;
        significand = kIntegerBit;
    }
    if (biased != 0) significand |= kIntegerBit;
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand};
}

// A significand with its integer bit: fully random, sparse (few bits set,
// so that products and sums land on exact halves), or ones at the top (so
// that rounding carries into the next binade).
std::uint64_t Significand(Random& random) {
    switch (random.Below(6)) {
        case 0:
        case 1: return random.Next() | kIntegerBit;
        case 2: {
            std::uint64_t s = kIntegerBit;
            const int bits = random.Between(0, 4);
            for (int i = 0; i < bits; ++i) s |= std::uint64_t{1} << random.Below(64);
            return s;
        }
        case 3: return ~std::uint64_t{0} << random.Below(64);
        case 4: return ~(std::uint64_t{1} << random.Below(63));
        default: {
            // Random top bits, then zeros: a short odd integer.
            const auto keep = static_cast<int>(random.Below(64)) + 1;
            return (random.Next() | kIntegerBit) & (~std::uint64_t{0} << (64 - keep));
        }
    }
}

ExtendedBits Special(Random& random) {
    const bool negative = random.Coin();
    switch (random.Below(9)) {
        case 0: return Make(negative, 0, 0);                                   // zero
        case 1: return Make(negative, 0x7FFF, kIntegerBit);                    // infinity
        case 2: return {static_cast<std::uint16_t>(negative ? 0xFFFF : 0x7FFF),  // quiet NaN
                        kIntegerBit | (std::uint64_t{1} << 62) | (random.Next() >> 2)};
        case 3: return {static_cast<std::uint16_t>(negative ? 0xFFFF : 0x7FFF),  // signalling NaN
                        kIntegerBit | ((random.Next() >> 2) | 1)};
        case 4: return Make(negative, 0x7FFE, ~std::uint64_t{0});              // largest finite
        case 5: return Make(negative, 1, kIntegerBit);                         // smallest normal
        case 6: return Make(negative, 0, 1);                                   // smallest subnormal
        case 7: return Make(negative, 0, random.Next() >> 1);                  // a subnormal
        default: return Make(negative, kBias + random.Between(-3, 3), kIntegerBit);
    }
}

ExtendedBits RandomPattern(Random& random) {
    const auto signExponent = static_cast<std::uint16_t>(random.Next());
    std::uint64_t significand = random.Next();
    if ((signExponent & 0x7FFF) == 0) {
        significand &= ~kIntegerBit;
    } else {
        significand |= kIntegerBit;
    }
    return {signExponent, significand};
}

struct Pair {
    ExtendedBits a;
    ExtendedBits b;
};

constexpr int kClassCount = 10;
const char* const kClassNames[kClassCount] = {
    "random bit patterns",      "near exponents",        "rounding-position sums",
    "overflow boundary",        "underflow boundary",    "exact quotients",
    "zeros, infinities, NaNs",  "double and single edges", "integer edges",
    "ordinary magnitudes"};

Pair Draw(Random& random, int kind) {
    const bool aNegative = random.Coin();
    const bool bNegative = random.Coin();
    switch (kind) {
        case 0: return {RandomPattern(random), RandomPattern(random)};
        case 1: {
            const int e = random.Between(1, 0x7FFE);
            return {Make(aNegative, e, Significand(random)),
                    Make(bNegative, e + random.Between(-3, 3), Significand(random))};
        }
        case 2: {
            // b at and around a's rounding position: ties, near ties, carries.
            const int e = random.Between(-16445, 16383);
            return {Make(aNegative, kBias + e, Significand(random)),
                    Make(bNegative, kBias + e - random.Between(60, 68), Significand(random))};
        }
        case 3: {
            // Products, quotients and sums around the largest finite value.
            const int ea = random.Between(-200, 16383);
            const int target = 16383 + random.Between(-2, 1);
            const int eb = random.Coin() ? target - ea : ea - target;
            return {Make(aNegative, kBias + ea, Significand(random)),
                    Make(bNegative, kBias + eb, Significand(random))};
        }
        case 4: {
            // Products and quotients around the smallest normal, through the
            // subnormals and down to zero.
            const int ea = random.Between(-16445, 16383);
            const int target = -16382 + random.Between(-70, 2);
            const int eb = random.Coin() ? target - ea : ea - target;
            return {Make(aNegative, kBias + ea, Significand(random)),
                    Make(bNegative, kBias + eb, Significand(random))};
        }
        case 5: {
            // a = b × q exactly with q a short odd integer, scaled so that the
            // quotient falls among the subnormals, where it rounds (exact
            // halves included) although it has few bits.
            const std::uint64_t q = (random.Next() >> random.Between(41, 63)) | 1;
            const std::uint64_t shortB = (random.Next() >> random.Between(24, 63)) | 1;
            const auto b0 = static_cast<long double>(shortB);
            const long double a0 = b0 * static_cast<long double>(q);  // at most 63 bits
            const int ea = random.Between(-16000, -100);
            const int eb = ea + 16382 + random.Between(-2, 66);
            const long double a = std::ldexp(a0, ea - X87BinaryExponent(a0));
            const long double b = std::ldexp(b0, eb - X87BinaryExponent(b0));
            return {BitsOf(aNegative ? -a : a), BitsOf(bNegative ? -b : b)};
        }
        case 6: return {Special(random), random.Coin() ? Special(random) : RandomPattern(random)};
        case 7: {
            // Around the top and the subnormal range of double and single.
            static constexpr int kEdges[] = {1023, 1024, -1022, -1074, -1075, 127, 128, -126, -149, -150};
            const int e = kEdges[random.Below(std::size(kEdges))] + random.Between(-2, 2);
            return {Make(aNegative, kBias + e, Significand(random)),
                    Make(bNegative, kBias + random.Between(-2, 2), Significand(random))};
        }
        case 8: {
            // Around 2^63 and 2^64, and small halves, for the integer conversions.
            const int e = random.Coin() ? 62 + random.Between(0, 2) : random.Between(-2, 5);
            return {Make(aNegative, kBias + e, Significand(random)),
                    Make(bNegative, kBias + random.Between(-64, 64), Significand(random))};
        }
        default:
            return {Make(aNegative, kBias + random.Between(-40, 40), Significand(random)),
                    Make(bNegative, kBias + random.Between(-40, 40), Significand(random))};
    }
}

// ---- comparison ------------------------------------------------------------

enum Operation {
    kAdd, kSubtract, kMultiply, kDivide, kEqual, kLess, kLessEqual, kNegate, kMagnitude,
    kClassify, kToDouble, kToFloat, kTruncate, kRound, kExponent, kFromDouble, kFromFloat,
    kFromInt64, kFromUInt64, kOperationCount
};

const char* const kOperationNames[kOperationCount] = {
    "add", "subtract", "multiply", "divide", "==", "<", "<=", "negate", "fabs",
    "signbit/isfinite/isnan", "to double", "to float", "truncate to int64",
    "round to int64", "binary exponent", "from double", "from float", "from int64",
    "from uint64"};

struct Tally {
    std::uint64_t checked[kOperationCount] = {};
    std::uint64_t differences[kOperationCount] = {};
    int reported = 0;

    void Record(Operation op, bool same, const ExtendedBits& a, const ExtendedBits& b,
                const std::string& x87, const std::string& soft) {
        ++checked[op];
        if (same) return;
        ++differences[op];
        if (reported++ < 20) {
            std::printf("DIFFERENCE %s: a = %04x:%016" PRIx64 ", b = %04x:%016" PRIx64
                        ": x87 %s, software %s\n",
                        kOperationNames[op], a.signExponent, a.significand, b.signExponent,
                        b.significand, x87.c_str(), soft.c_str());
        }
    }
};

// How often the hard cases were met, judged on the x87's side: proof that
// the classes above reach them.
enum Case {
    kTieProduct, kCarryProduct, kOverflow, kLargestFinite, kSmallestNormal, kSubnormal,
    kUnderflowToZero, kInvalid, kNaNOperand, kZeroOperand, kInfinityOperand,
    kDoubleOverflow, kDoubleSubnormal, kFloatOverflow, kFloatSubnormal, kIntegerOutOfRange,
    kCaseCount
};

const char* const kCaseNames[kCaseCount] = {
    "products exactly halfway", "products rounded into the next binade",
    "results overflowing to infinity", "largest finite results", "smallest normal results",
    "subnormal results", "nonzero results rounded to zero", "invalid operations (default NaN)",
    "operations on a NaN", "operations on a zero", "operations on an infinity",
    "narrowings overflowing double", "subnormal double results", "narrowings overflowing single",
    "subnormal single results", "integer conversions out of range"};

std::uint64_t cases[kCaseCount] = {};

void CountResult(long double a, long double b, long double r) {
    const ExtendedBits bits = BitsOf(r);
    const int biased = bits.signExponent & 0x7FFF;
    const bool finiteOperands = std::isfinite(a) && std::isfinite(b);
    if (std::isinf(r) && finiteOperands) ++cases[kOverflow];
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b)) ++cases[kInvalid];
    if (biased == 0x7FFE && bits.significand == ~std::uint64_t{0}) ++cases[kLargestFinite];
    if (biased == 1 && bits.significand == kIntegerBit) ++cases[kSmallestNormal];
    if (biased == 0 && bits.significand != 0) ++cases[kSubnormal];
}

// The exact product of two normal significands, to see whether it lies
// halfway between two neighbours or rounds up to a power of two.
void CountProduct(const ExtendedBits& a, const ExtendedBits& b, long double r) {
    if ((a.signExponent & 0x7FFF) == 0 || (b.signExponent & 0x7FFF) == 0) return;
    if ((a.signExponent & 0x7FFF) == 0x7FFF || (b.signExponent & 0x7FFF) == 0x7FFF) return;
    __extension__ typedef unsigned __int128 Wide;
    Wide product = static_cast<Wide>(a.significand) * b.significand;
    if ((product >> 127) == 0) product <<= 1;
    const auto low = static_cast<std::uint64_t>(product);
    const int biased = BitsOf(r).signExponent & 0x7FFF;
    if (biased == 0 || biased == 0x7FFF) return;
    if (low == kIntegerBit) ++cases[kTieProduct];
    if (static_cast<std::uint64_t>(product >> 64) == ~std::uint64_t{0} && low >= kIntegerBit) {
        ++cases[kCarryProduct];
    }
}

std::string Hex(const ExtendedBits& v) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, v.signExponent, v.significand);
    return text;
}

std::string Hex(std::uint64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, v);
    return text;
}

// Keeps the compiler from folding or reordering a reference operation.
template <typename T>
T Opaque(T v) {
    __asm__ volatile("" : "+m"(v));
    return v;
}

void CheckPair(const Pair& pair, Tally& tally) {
    const long double a = Opaque(FromBits(pair.a));
    const long double b = Opaque(FromBits(pair.b));
    const SoftExtended sa = SoftExtended::FromBits(pair.a);
    const SoftExtended sb = SoftExtended::FromBits(pair.b);

    const auto binary = [&](Operation op, long double x87, SoftExtended soft) {
        const ExtendedBits expected = BitsOf(Opaque(x87));
        const ExtendedBits got = soft.Bits();
        tally.Record(op, expected == got, pair.a, pair.b, Hex(expected), Hex(got));
    };
    const long double sum = a + b, difference = a - b, product = a * b, quotient = a / b;
    binary(kAdd, sum, sa + sb);
    binary(kSubtract, difference, sa - sb);
    binary(kMultiply, product, sa * sb);
    binary(kDivide, quotient, sa / sb);
    for (const long double r : {sum, difference, product, quotient}) {
        CountResult(a, b, r);
        if (std::isnan(a) || std::isnan(b)) ++cases[kNaNOperand];
        if (a == 0 || b == 0) ++cases[kZeroOperand];
        if (std::isinf(a) || std::isinf(b)) ++cases[kInfinityOperand];
    }
    if (product == 0 && a != 0 && b != 0 && std::isfinite(a) && std::isfinite(b)) {
        ++cases[kUnderflowToZero];
    }
    if (quotient == 0 && a != 0 && std::isfinite(a) && std::isfinite(b)) ++cases[kUnderflowToZero];
    CountProduct(pair.a, pair.b, product);
    {
        const double narrowed = static_cast<double>(a);
        if (std::isinf(narrowed) && std::isfinite(a)) ++cases[kDoubleOverflow];
        if (std::fpclassify(narrowed) == FP_SUBNORMAL) ++cases[kDoubleSubnormal];
        const float single = static_cast<float>(a);
        if (std::isinf(single) && std::isfinite(a)) ++cases[kFloatOverflow];
        if (std::fpclassify(single) == FP_SUBNORMAL) ++cases[kFloatSubnormal];
        if (!(a >= -0x1p63L && a < 0x1p63L)) ++cases[kIntegerOutOfRange];
    }
    binary(kNegate, -a, -sa);
    binary(kMagnitude, std::fabs(a), sa.Magnitude());

    const auto relation = [&](Operation op, bool x87, bool soft) {
        tally.Record(op, x87 == soft, pair.a, pair.b, x87 ? "true" : "false",
                     soft ? "true" : "false");
    };
    relation(kEqual, a == b, sa == sb);
    relation(kLess, a < b, sa < sb);
    relation(kLessEqual, a <= b, sa <= sb);
    {
        const int x87 = (std::signbit(a) ? 4 : 0) | (std::isfinite(a) ? 2 : 0) | (std::isnan(a) ? 1 : 0);
        const int soft = (sa.SignBit() ? 4 : 0) | (sa.IsFinite() ? 2 : 0) | (sa.IsNaN() ? 1 : 0);
        tally.Record(kClassify, x87 == soft, pair.a, pair.b, std::to_string(x87), std::to_string(soft));
    }

    const auto integer = [&](Operation op, std::uint64_t x87, std::uint64_t soft) {
        tally.Record(op, x87 == soft, pair.a, pair.b, Hex(x87), Hex(soft));
    };
    integer(kToDouble, windrake::BitCast<std::uint64_t>(Opaque(static_cast<double>(a))),
            windrake::BitCast<std::uint64_t>(static_cast<double>(sa)));
    integer(kToFloat, windrake::BitCast<std::uint32_t>(Opaque(static_cast<float>(a))),
            windrake::BitCast<std::uint32_t>(static_cast<float>(sa)));
    integer(kTruncate, static_cast<std::uint64_t>(Opaque(static_cast<std::int64_t>(a))),
            static_cast<std::uint64_t>(static_cast<std::int64_t>(sa)));
    integer(kRound, static_cast<std::uint64_t>(X87RoundToInt64(a)),
            static_cast<std::uint64_t>(sa.RoundToInt64()));
    if (std::isfinite(a) && a != 0) {
        integer(kExponent, static_cast<std::uint64_t>(X87BinaryExponent(a)),
                static_cast<std::uint64_t>(sa.BinaryExponent()));
    }

    // Conversions into the format, from values made of the pair's bits.
    const double d = windrake::BitCast<double>(pair.a.significand ^ (std::uint64_t{pair.b.signExponent} << 48));
    binary(kFromDouble, static_cast<long double>(Opaque(d)), SoftExtended(d));
    const float f = windrake::BitCast<float>(static_cast<std::uint32_t>(pair.b.significand >> 16));
    binary(kFromFloat, static_cast<long double>(Opaque(f)), SoftExtended(f));
    const std::uint64_t i = pair.b.significand >> (pair.a.significand & 63);
    const auto signedInteger = static_cast<std::int64_t>(pair.a.signExponent & 1 ? 0 - i : i);
    binary(kFromInt64, static_cast<long double>(Opaque(signedInteger)), SoftExtended(signedInteger));
    const std::uint64_t unsignedInteger = pair.a.significand >> (pair.b.significand & 63);
    binary(kFromUInt64, static_cast<long double>(Opaque(unsignedInteger)),
           SoftExtended(unsignedInteger));
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t pairs = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    StartX87();

    Random random(seed);
    Tally tally;
    std::uint64_t perClass[kClassCount] = {};
    for (std::uint64_t n = 0; n < pairs; ++n) {
        const int kind = static_cast<int>(n % kClassCount);
        ++perClass[kind];
        CheckPair(Draw(random, kind), tally);
    }

    std::printf("extended-checker: %" PRIu64 " operand pairs, seed %" PRIu64 "\n", pairs, seed);
    for (int k = 0; k < kClassCount; ++k) {
        std::printf("  %-26s %12" PRIu64 " pairs\n", kClassNames[k], perClass[k]);
    }
    std::printf("hard cases met (x87 side):\n");
    for (int c = 0; c < kCaseCount; ++c) {
        std::printf("  %-40s %12" PRIu64 "\n", kCaseNames[c], cases[c]);
    }
    std::printf("operations:\n");
    std::uint64_t checked = 0;
    std::uint64_t differences = 0;
    for (int op = 0; op < kOperationCount; ++op) {
        std::printf("  %-26s %12" PRIu64 " checked %10" PRIu64 " differences\n", kOperationNames[op],
                    tally.checked[op], tally.differences[op]);
        checked += tally.checked[op];
        differences += tally.differences[op];
    }
    std::printf("total: %" PRIu64 " operations checked, %" PRIu64 " differences\n", checked,
                differences);
    return differences == 0 ? 0 : 1;
}
