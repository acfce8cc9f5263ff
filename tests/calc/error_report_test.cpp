// Error kinds with their messages and hierarchy, the faults of the extended
// arithmetic, and the text rules and message of the default error report.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "calc/capacity.h"
#include "calc/error_report.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"

namespace windrake {
namespace {

// Names the expected exception class for each case, so one table can hold cases that throw
// different types.
enum class Kind { ConvertError, InvalidOp, ZeroDivide, Overflow, Underflow };

// An action that must throw, the kind it must throw and its exact message; name labels the case
// through SCOPED_TRACE.
struct FaultCase {
    std::string name;
    std::function<void()> action;
    Kind kind;
    std::string message;
};

bool IsKind(const Exception& e, Kind kind) {
    switch (kind) {
        // dynamic_cast makes a derived class count as its base kind too.
        case Kind::ConvertError: return dynamic_cast<const EConvertError*>(&e) != nullptr;
        case Kind::InvalidOp: return dynamic_cast<const EInvalidOp*>(&e) != nullptr;
        case Kind::ZeroDivide: return dynamic_cast<const EZeroDivide*>(&e) != nullptr;
        case Kind::Overflow: return dynamic_cast<const EOverflow*>(&e) != nullptr;
        case Kind::Underflow: return dynamic_cast<const EUnderflow*>(&e) != nullptr;
    }
    // Reached only for a value outside the enum, which then counts as no match.
    return false;
}

constexpr Extended kMax = std::numeric_limits<Extended>::max();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

// Nonzero ÷ 0 is a division by zero, while 0 ÷ 0, ∞ − ∞ and 0 × ∞ are invalid operations;
// narrowing to double or single and parsing 1e5000 overflow.
const FaultCase kFaults[] = {
    {"StrictInteger", [] { StrictInteger("abc"); }, Kind::ConvertError,
     "'abc' is not a valid integer value"},
    {"TruncToInt64", [] { TruncToInt64(kInf); }, Kind::InvalidOp,
     "Invalid floating point operation"},
    {"0 / 0", [] { extended::Div(0.0L, 0.0L); }, Kind::InvalidOp,
     "Invalid floating point operation"},
    {"inf - inf", [] { extended::Add(kInf, -kInf); }, Kind::InvalidOp,
     "Invalid floating point operation"},
    {"0 * inf", [] { extended::Mul(0.0L, kInf); }, Kind::InvalidOp,
     "Invalid floating point operation"},
    {"1 / 0", [] { extended::Div(1.0L, 0.0L); }, Kind::ZeroDivide,
     "Floating point division by zero"},
    {"-1 / -0", [] { extended::Div(-1.0L, -0.0L); }, Kind::ZeroDivide,
     "Floating point division by zero"},
    {"CapacityAt(0)", [] { CapacityAt(0.0, 0.4, 100); }, Kind::ZeroDivide,
     "Floating point division by zero"},
    {"max * 2", [] { extended::Mul(kMax, 2.0L); }, Kind::Overflow, "Floating point overflow"},
    {"max + max", [] { extended::Add(kMax, kMax); }, Kind::Overflow, "Floating point overflow"},
    {"max / 0.5", [] { extended::Div(kMax, 0.5L); }, Kind::Overflow, "Floating point overflow"},
    {"narrow 1e400", [] { extended::ToDouble(1e400L); }, Kind::Overflow,
     "Floating point overflow"},
    {"narrow 1e39 to single", [] { extended::ToFloat(1e39L); }, Kind::Overflow,
     "Floating point overflow"},
    {"ParseReal 1e5000", [] { ParseReal("1e5000"); }, Kind::Overflow,
     "Floating point overflow"},
    {"EUnderflow", [] { throw EUnderflow(); }, Kind::Underflow, "Floating point underflow"},
};

TEST(ErrorKinds, KindMessageAndHierarchy) {
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.name);
        try {
            c.action();
            // Reached only when the action returns normally, which the case counts as a failure.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_TRUE(IsKind(e, c.kind));
            EXPECT_EQ(e.Message(), c.message);
            // what() must return the same text as Message().
            EXPECT_STREQ(e.what(), c.message.c_str());
            const bool arithmetic = c.kind != Kind::ConvertError;
            EXPECT_EQ(dynamic_cast<const EMathError*>(&e) != nullptr, arithmetic);
            // Every arithmetic kind derives from both EMathError and EExternal; the conversion
            // error derives from neither.
            EXPECT_EQ(dynamic_cast<const EExternal*>(&e) != nullptr, arithmetic);
        }
#if !WINDRAKE_SOFT_EXTENDED
        // After each fault the control word must be back at its default, so one case leaves no
        // changed setting for the next; skipped when the extended arithmetic is in software.
        EXPECT_EQ(CurrentControlWord(), kDefaultControlWord);
#endif
    }
}

// Underflow, denormals and inexact results are silent; infinities and NaN
// that come in as operands are no new fault.
TEST(ErrorKinds, SilentConditions) {
    constexpr Extended kMin = std::numeric_limits<Extended>::min();
    // kMin ÷ 1e10 is a nonzero subnormal, and kMin × kMin rounds to zero, both without throwing.
    EXPECT_GT(extended::Div(kMin, 1e10L), 0.0L);
    EXPECT_EQ(extended::Mul(kMin, kMin), 0.0L);
    EXPECT_EQ(extended::ToDouble(1e-400L), 0.0);
    EXPECT_EQ(extended::ToFloat(1e-50L), 0.0f);
    EXPECT_EQ(extended::Add(kInf, 1.0L), kInf);
    EXPECT_EQ(extended::Mul(kInf, -2.0L), -kInf);
    // An infinite operand divided by zero stays infinite and is not reported as a division by
    // zero.
    EXPECT_EQ(extended::Div(kInf, 0.0L), kInf);
    EXPECT_EQ(extended::ToDouble(-kInf), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(extended::IsNaN(extended::Add(std::numeric_limits<Extended>::quiet_NaN(), 1.0L)));
}

struct ReportCase {
    std::string message;
    std::string shown;
};

// A full stop is added unless the last byte is at or below '.', compared as unsigned bytes; the
// empty message stays empty.
TEST(ErrorReportText, FullStopUnlessAlreadyEndedByOneOrLower) {
    const ReportCase cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Invalid floating point operation", "Invalid floating point operation."},
        {"'7 ' is not a valid integer value", "'7 ' is not a valid integer value."},
        {"", ""},
        {"Done.", "Done."},
        {"dash-", "dash-"},      // '-' is below '.'
        {"space ", "space "},    // so is ' '
        {"paren)", "paren)"},
        {"slash/", "slash/."},   // '/' is just above '.'
        {"digit0", "digit0."},
        {"high\xE9", "high\xE9."},  // bytes above 127 count as above '.'
    };
    for (const ReportCase& c : cases) EXPECT_EQ(ErrorReportText(c.message), c.shown) << c.message;
}

struct TitleCase {
    std::string path;
    std::string title;
};

// The title is the last path component after '/' or '\', cut at its first dot; the first character
// is kept and the rest lowered, so "windrake" stays lower case and "TOOL" becomes "Tool".
TEST(ApplicationTitle, FileNameCutAtFirstDotAndLowered) {
    const TitleCase cases[] = {
        {"C:\\Apps\\WINDRAKE.EXE", "Windrake"},
        {"/usr/local/bin/windrake", "windrake"},
        {"/opt/WinDrake.Old.exe", "Windrake"},
        {"relative/dir.d/TOOL", "Tool"},
        {"a.b.c", "a"},
        {"", ""},
        {"dir/", ""},
        {".hidden", ""},
    };
    for (const TitleCase& c : cases) EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
}

struct ThrownCase {
    std::string name;
    std::function<void()> raise;
    std::string message;
};

TEST(CurrentErrorMessage, MessageOfWhateverIsBeingHandled) {
    const ThrownCase cases[] = {
        {"an error kind", [] { throw EOverflow(); }, "Floating point overflow"},
        {"a library exception", [] { throw std::runtime_error("disk gone"); }, "disk gone"},
        {"an exception with no text", [] { throw std::runtime_error(""); }, ""},
        {"not an exception", [] { throw 42; }, "Unknown error"},
    };
    for (const ThrownCase& c : cases) {
        // The placeholder shows up in the failure if raise returns without throwing.
        std::string message = "(nothing caught)";
        try {
            c.raise();
        } catch (...) {
            // Must be called inside the handler: it reports the exception in flight, what() for
            // library exceptions and "Unknown error" for a thrown non-exception.
            message = CurrentErrorMessage();
        }
        EXPECT_EQ(message, c.message) << c.name;
    }
}

}  // namespace
}  // namespace windrake
