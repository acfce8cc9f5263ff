#include "calc/narrowed_real.h"

#include <type_traits>

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"

namespace windrake {

namespace {

template <typename Real>
NarrowedReal<Real> Narrow(std::string_view text) {
    const RealParse parsed = ParseReal(text);
    if constexpr (std::is_same_v<Real, float>) {
        return {extended::ToFloat(parsed.value), parsed.errorPos == 0};
    } else {
        static_assert(std::is_same_v<Real, double>, "a double or a float variable");
        return {extended::ToDouble(parsed.value), parsed.errorPos == 0};
    }
}

}  // namespace

template <typename Real>
NarrowedReal<Real> ParseNarrowed(std::string_view text, BeyondRange beyondRange) {
    if (beyondRange == BeyondRange::Fault) return Narrow<Real>(text);
    try {
        return Narrow<Real>(text);
    } catch (const EOverflow&) {
        return {std::nullopt, false};
    }
}

template NarrowedReal<double> ParseNarrowed<double>(std::string_view, BeyondRange);
template NarrowedReal<float> ParseNarrowed<float>(std::string_view, BeyondRange);

}  // namespace windrake
