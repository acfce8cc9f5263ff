#include "calc/extended.h"

#include <cfenv>

namespace windrake {

namespace extended {

void ThrowFault(Extended result) {
    if (IsNaN(result)) throw EInvalidOp();
    throw EOverflow();
}

}  // namespace extended

#if WINDRAKE_SOFT_EXTENDED

// The software type keeps no state; only the hardware's double arithmetic
// depends on the rounding mode.
void StartFloatingPointEnvironment() { std::fesetround(FE_TONEAREST); }

#else

void StartFloatingPointEnvironment() {
    std::uint16_t word = kDefaultControlWord;
    __asm__ volatile("fninit\n\tfldcw %0" : : "m"(word));
    std::fesetround(FE_TONEAREST);
}

std::uint16_t CurrentControlWord() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

#endif

}  // namespace windrake
