#include "calc/extended.h"

#include <cfenv>

namespace windrake {

namespace extended {

void ThrowFault(Extended result) {
    if (std::isnan(result)) throw EInvalidOp();
    throw EOverflow();
}

}  // namespace extended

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

}  // namespace windrake
