# Every "extended" step of the capacity arithmetic is the x87 80-bit format.
# A toolchain whose long double is anything else would compute other numbers
# quietly, so refuse it at configure time.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64, "64-bit significand");
static_assert(std::numeric_limits<long double>::max_exponent == 16384, "15-bit exponent");
static_assert(std::numeric_limits<long double>::radix == 2, "binary");
int main() { return 0; }
]=] WINDRAKE_HAS_X87_EXTENDED)
if(NOT WINDRAKE_HAS_X87_EXTENDED)
  message(FATAL_ERROR
    "Windrake needs long double to be the x87 80-bit extended format "
    "(64-bit significand, 15-bit exponent), as GCC gives on x86 and x86-64. "
    "This toolchain's long double is different; the capacity tables would be wrong.")
endif()
