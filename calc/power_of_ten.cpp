// Each constant is the power of ten rounded to nearest at a 64-bit
// significand, written as its exact significand and binary exponent so that no
// compiler's decimal conversion stands between the table and the arithmetic.
//
// The tables are long enough for every scaling the parser and the formatters
// ask for: the parser caps its scale below kScaleLimit (5120), and the
// formatters' steps come from binary exponents, at most 4951 in decimal.
// 5119 is 31 + 32 · 15 + 512 · 9, the largest entry of each table; from 5120
// on the result is infinity or zero by rule, so 10^(512 · 10) is never
// needed (it lies beyond the extended range anyway). The static_asserts of
// calc/decimal_scaling.h tie the three lengths to the limit.

#include "calc/power_of_ten.h"

namespace windrake {

namespace {

// significand × 2^exponent, the significand's top bit set.
constexpr Extended Power(std::uint64_t significand, int exponent) {
    return extended::FromBits({static_cast<std::uint16_t>(16383 + 63 + exponent), significand});
}

}  // namespace

const std::array<Extended, 32> kTenToSmall = {
    Power(0x8000000000000000, -63),  // 1e0
    Power(0xA000000000000000, -60),  // 1e1
    Power(0xC800000000000000, -57),  // 1e2
    Power(0xFA00000000000000, -54),  // 1e3
    Power(0x9C40000000000000, -50),  // 1e4
    Power(0xC350000000000000, -47),  // 1e5
    Power(0xF424000000000000, -44),  // 1e6
    Power(0x9896800000000000, -40),  // 1e7
    Power(0xBEBC200000000000, -37),  // 1e8
    Power(0xEE6B280000000000, -34),  // 1e9
    Power(0x9502F90000000000, -30),  // 1e10
    Power(0xBA43B74000000000, -27),  // 1e11
    Power(0xE8D4A51000000000, -24),  // 1e12
    Power(0x9184E72A00000000, -20),  // 1e13
    Power(0xB5E620F480000000, -17),  // 1e14
    Power(0xE35FA931A0000000, -14),  // 1e15
    Power(0x8E1BC9BF04000000, -10),  // 1e16
    Power(0xB1A2BC2EC5000000, -7),  // 1e17
    Power(0xDE0B6B3A76400000, -4),  // 1e18
    Power(0x8AC7230489E80000, 0),  // 1e19
    Power(0xAD78EBC5AC620000, 3),  // 1e20
    Power(0xD8D726B7177A8000, 6),  // 1e21
    Power(0x878678326EAC9000, 10),  // 1e22
    Power(0xA968163F0A57B400, 13),  // 1e23
    Power(0xD3C21BCECCEDA100, 16),  // 1e24
    Power(0x84595161401484A0, 20),  // 1e25
    Power(0xA56FA5B99019A5C8, 23),  // 1e26
    Power(0xCECB8F27F4200F3A, 26),  // 1e27
    Power(0x813F3978F8940984, 30),  // 1e28
    Power(0xA18F07D736B90BE5, 33),  // 1e29
    Power(0xC9F2C9CD04674EDF, 36),  // 1e30
    Power(0xFC6F7C4045812296, 39),  // 1e31
};

const std::array<Extended, 16> kTenToMedium = {
    Power(0x8000000000000000, -63),  // 1e0
    Power(0x9DC5ADA82B70B59E, 43),  // 1e32
    Power(0xC2781F49FFCFA6D5, 149),  // 1e64
    Power(0xEFB3AB16C59B14A3, 255),  // 1e96
    Power(0x93BA47C980E98CE0, 362),  // 1e128
    Power(0xB616A12B7FE617AA, 468),  // 1e160
    Power(0xE070F78D3927556B, 574),  // 1e192
    Power(0x8A5296FFE33CC930, 681),  // 1e224
    Power(0xAA7EEBFB9DF9DE8E, 787),  // 1e256
    Power(0xD226FC195C6A2F8C, 893),  // 1e288
    Power(0x81842F29F2CCE376, 1000),  // 1e320
    Power(0x9FA42700DB900AD2, 1106),  // 1e352
    Power(0xC4C5E310AEF8AA17, 1212),  // 1e384
    Power(0xF28A9C07E9B09C59, 1318),  // 1e416
    Power(0x957A4AE1EBF7F3D4, 1425),  // 1e448
    Power(0xB83ED8DC0795A262, 1531),  // 1e480
};

const std::array<Extended, 10> kTenToLarge = {
    Power(0x8000000000000000, -63),  // 1e0
    Power(0xE319A0AEA60E91C7, 1637),  // 1e512
    Power(0xC976758681750C17, 3338),  // 1e1024
    Power(0xB2B8353B3993A7E4, 5039),  // 1e1536
    Power(0x9E8B3B5DC53D5DE5, 6740),  // 1e2048
    Power(0x8CA554C020A1F0A6, 8441),  // 1e2560
    Power(0xF9895D25D88B5A8B, 10141),  // 1e3072
    Power(0xDD5DC8A2BF27F3F8, 11842),  // 1e3584
    Power(0xC46052028A20979B, 13543),  // 1e4096
    Power(0xAE3511626ED559F0, 15244),  // 1e4608
};

}  // namespace windrake
