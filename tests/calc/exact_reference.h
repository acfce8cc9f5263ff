#pragma once
// An independent reference for the capacity over layers: every value held
// exactly as an integer significand of any length times a power of two, each
// operation done exactly in big integers and then rounded explicitly to 64
// significand bits (or 53 for a double), to nearest with ties to even. It
// shares nothing with the x87 unit or the software extended type. Values must
// stay far from the ends of the exponent ranges (no subnormals, no overflow),
// which every case of the tests does.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace windrake::testing::exact {

// A non-negative integer in 32-bit limbs, least significant first, no
// leading zero limbs.
class Natural {
public:
    Natural() = default;
    explicit Natural(std::uint64_t v) {
        while (v != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(v));
            v >>= 32;
        }
    }

    bool IsZero() const { return limbs_.empty(); }
    int BitLength() const {
        if (limbs_.empty()) return 0;
        int bits = 32 * static_cast<int>(limbs_.size() - 1);
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++bits;
        return bits;
    }
    bool Bit(int i) const {
        const auto limb = static_cast<std::size_t>(i / 32);
        return limb < limbs_.size() && ((limbs_[limb] >> (i % 32)) & 1u) != 0;
    }
    std::uint64_t ToU64() const {
        if (limbs_.size() > 2) throw std::overflow_error("more than 64 bits");
        std::uint64_t v = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) v = (v << 32) | limbs_[i];
        return v;
    }

    friend int Compare(const Natural& a, const Natural& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    friend Natural operator+(const Natural& a, const Natural& b) {
        Natural sum;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < std::max(a.limbs_.size(), b.limbs_.size()) || carry; ++i) {
            carry += a.Limb(i) + b.Limb(i);
            sum.limbs_.push_back(static_cast<std::uint32_t>(carry));
            carry >>= 32;
        }
        sum.Trim();
        return sum;
    }

    // a ≥ b.
    friend Natural operator-(const Natural& a, const Natural& b) {
        Natural difference;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::int64_t v = static_cast<std::int64_t>(a.Limb(i)) -
                             static_cast<std::int64_t>(b.Limb(i)) - borrow;
            borrow = v < 0 ? 1 : 0;
            if (v < 0) v += std::int64_t{1} << 32;
            difference.limbs_.push_back(static_cast<std::uint32_t>(v));
        }
        if (borrow != 0) throw std::logic_error("negative natural");
        difference.Trim();
        return difference;
    }

    friend Natural operator*(const Natural& a, const Natural& b) {
        Natural product;
        product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.limbs_.size() || carry; ++j) {
                carry += product.limbs_[i + j] + std::uint64_t{a.limbs_[i]} * b.Limb(j);
                product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
        }
        product.Trim();
        return product;
    }

    Natural ShiftedLeft(int bits) const {
        Natural shifted;
        if (IsZero()) return shifted;
        shifted.limbs_.assign(static_cast<std::size_t>(bits / 32), 0);
        std::uint64_t carry = 0;
        for (const std::uint32_t limb : limbs_) {
            carry |= std::uint64_t{limb} << (bits % 32);
            shifted.limbs_.push_back(static_cast<std::uint32_t>(carry));
            carry >>= 32;
        }
        shifted.limbs_.push_back(static_cast<std::uint32_t>(carry));
        shifted.Trim();
        return shifted;
    }

    Natural ShiftedRight(int bits) const {
        Natural shifted;
        const auto skip = static_cast<std::size_t>(bits / 32);
        const int within = bits % 32;
        for (std::size_t i = skip; i < limbs_.size(); ++i) {
            std::uint64_t v = limbs_[i] >> within;
            if (within != 0) v |= (Limb(i + 1) << (32 - within)) & 0xFFFFFFFFu;
            shifted.limbs_.push_back(static_cast<std::uint32_t>(v));
        }
        shifted.Trim();
        return shifted;
    }
    bool AnyBitBelow(int i) const {
        for (int j = 0; j < i; ++j) {
            if (Bit(j)) return true;
        }
        return false;
    }

    // Schoolbook division one bit at a time: slow, and plainly right. The
    // results must not be the operands.
    friend void DivMod(const Natural& a, const Natural& b, Natural& quotient, Natural& rest) {
        if (b.IsZero()) throw std::domain_error("division by zero");
        quotient = Natural();
        quotient.limbs_.assign(a.limbs_.size(), 0);
        rest = Natural();
        for (int i = a.BitLength(); i-- > 0;) {
            rest.DoubleAndAdd(a.Bit(i));
            if (Compare(rest, b) >= 0) {
                rest = rest - b;
                quotient.limbs_[static_cast<std::size_t>(i / 32)] |= std::uint32_t{1} << (i % 32);
            }
        }
        quotient.Trim();
    }

private:
    std::uint64_t Limb(std::size_t i) const { return i < limbs_.size() ? limbs_[i] : 0; }
    // *this = 2 × *this + bit, in place.
    void DoubleAndAdd(bool bit) {
        std::uint32_t carry = bit ? 1u : 0u;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t top = limb >> 31;
            limb = (limb << 1) | carry;
            carry = top;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;
};

// (−1)^negative × significand × 2^exponent, exactly.
struct Binary {
    bool negative = false;
    Natural significand;
    int exponent = 0;
};

inline Binary FromDouble(double v) {
    Binary b;
    if (v == 0) return b;
    int e = 0;
    const double fraction = std::frexp(std::fabs(v), &e);
    b.negative = v < 0;
    b.significand = Natural(static_cast<std::uint64_t>(std::ldexp(fraction, 53)));
    b.exponent = e - 53;
    return b;
}

// The sign of a − b.
inline int Compare(const Binary& a, const Binary& b);

// Both on the smaller exponent, so that they can be added as integers.
inline void Align(const Binary& a, const Binary& b, Natural& aScaled, Natural& bScaled, int& exponent) {
    exponent = std::min(a.exponent, b.exponent);
    aScaled = a.significand.ShiftedLeft(a.exponent - exponent);
    bScaled = b.significand.ShiftedLeft(b.exponent - exponent);
}

inline Binary ExactSum(const Binary& a, const Binary& b) {
    Natural x, y;
    Binary sum;
    Align(a, b, x, y, sum.exponent);
    if (a.negative == b.negative || a.significand.IsZero() || b.significand.IsZero()) {
        sum.negative = a.significand.IsZero() ? b.negative : a.negative;
        sum.significand = x + y;
    } else if (Compare(x, y) >= 0) {
        sum.negative = a.negative;
        sum.significand = x - y;
    } else {
        sum.negative = b.negative;
        sum.significand = y - x;
    }
    if (sum.significand.IsZero()) sum.negative = false;
    return sum;
}

inline Binary Negated(Binary v) {
    v.negative = !v.negative;
    return v;
}

inline int Compare(const Binary& a, const Binary& b) {
    const Binary difference = ExactSum(a, Negated(b));
    if (difference.significand.IsZero()) return 0;
    return difference.negative ? -1 : 1;
}

inline Binary ExactProduct(const Binary& a, const Binary& b) {
    return {a.negative != b.negative, a.significand * b.significand, a.exponent + b.exponent};
}

// The quotient num ÷ den × 2^exponent rounded to `bits` significand bits, to
// nearest with ties to even.
inline Binary RoundedRatio(bool negative, const Natural& num, const Natural& den, int exponent,
                           int bits) {
    if (num.IsZero()) return {};
    // Scale so that the integer quotient has exactly `bits` bits.
    int shift = bits - (num.BitLength() - den.BitLength());
    Natural quotient, rest;
    for (;;) {
        const Natural scaledNum = shift > 0 ? num.ShiftedLeft(shift) : num;
        const Natural scaledDen = shift < 0 ? den.ShiftedLeft(-shift) : den;
        DivMod(scaledNum, scaledDen, quotient, rest);
        if (quotient.BitLength() > bits) {
            --shift;
            continue;
        }
        if (quotient.BitLength() < bits) {
            ++shift;
            continue;
        }
        const int half = Compare(rest.ShiftedLeft(1), scaledDen);
        if (half > 0 || (half == 0 && quotient.Bit(0))) quotient = quotient + Natural(1);
        break;
    }
    Binary result{negative, quotient, exponent - shift};
    if (result.significand.BitLength() > bits) {  // carried into 2^bits
        result.significand = Natural(1).ShiftedLeft(bits - 1);
        ++result.exponent;
    }
    return result;
}

// v rounded to `bits` significand bits by looking at the bits it drops.
inline Binary Rounded(const Binary& v, int bits) {
    const int drop = v.significand.BitLength() - bits;
    if (drop <= 0) return v;
    Binary result{v.negative, v.significand.ShiftedRight(drop), v.exponent + drop};
    const bool half = v.significand.Bit(drop - 1);
    const bool above = v.significand.AnyBitBelow(drop - 1);
    if (half && (above || result.significand.Bit(0))) {
        result.significand = result.significand + Natural(1);
        if (result.significand.BitLength() > bits) {  // carried into 2^bits
            result.significand = result.significand.ShiftedRight(1);
            ++result.exponent;
        }
    }
    return result;
}

inline constexpr int kExtendedBits = 64;
inline constexpr int kDoubleBits = 53;

inline Binary Mul(const Binary& a, const Binary& b) { return Rounded(ExactProduct(a, b), kExtendedBits); }
inline Binary Add(const Binary& a, const Binary& b) { return Rounded(ExactSum(a, b), kExtendedBits); }
inline Binary Sub(const Binary& a, const Binary& b) { return Add(a, Negated(b)); }
inline Binary Div(const Binary& a, const Binary& b) {
    return RoundedRatio(a.negative != b.negative, a.significand, b.significand,
                        a.exponent - b.exponent, kExtendedBits);
}
inline Binary ToDouble(const Binary& v) { return Rounded(v, kDoubleBits); }

// Truncated toward zero; the value must fit 64 bits.
inline std::int64_t Truncated(const Binary& v) {
    const Natural magnitude =
        v.exponent >= 0 ? v.significand.ShiftedLeft(v.exponent) : v.significand.ShiftedRight(-v.exponent);
    const auto m = static_cast<std::int64_t>(magnitude.ToU64());
    return v.negative ? -m : m;
}

// The quotient num ÷ den of two exact values, truncated toward zero: what the
// formula gives with no rounding anywhere.
inline std::int64_t TruncatedRatio(const Binary& num, const Binary& den) {
    const Natural n = num.significand.ShiftedLeft(std::max(0, num.exponent - den.exponent));
    const Natural d = den.significand.ShiftedLeft(std::max(0, den.exponent - num.exponent));
    Natural quotient, rest;
    DivMod(n, d, quotient, rest);
    const auto m = static_cast<std::int64_t>(quotient.ToU64());
    return num.negative != den.negative ? -m : m;
}

}  // namespace windrake::testing::exact
