# The release date in the forms the packaging files write it, all from
# WINDRAKE_RELEASE_DATE (YYYY-MM-DD, top-level CMakeLists.txt):
#   WINDRAKE_RELEASE_DATE_RFC2822   "Mon, 14 Dec 2026 12:00:00 +0000" (noon UTC),
#                                   as a Debian change log's trailer line
#   WINDRAKE_RELEASE_MONTH          "December 2026", as a manual page's footer
# CMake formats a time but reads none: the date becomes seconds since 1970
# (days from the civil date, as in Hinnant's algorithm), which
# string(TIMESTAMP) formats when they are handed to it as SOURCE_DATE_EPOCH.
if(NOT WINDRAKE_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "WINDRAKE_RELEASE_DATE '${WINDRAKE_RELEASE_DATE}' is not YYYY-MM-DD")
endif()
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
# Years begin in March, so that February's length comes last.
if(month LESS_EQUAL 2)
  math(EXPR year "${year} - 1")
  math(EXPR month_from_march "${month} + 9")
else()
  math(EXPR month_from_march "${month} - 3")
endif()
math(EXPR era "${year} / 400")
math(EXPR year_of_era "${year} - ${era} * 400")
math(EXPR day_of_year "(153 * ${month_from_march} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era
     "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR noon "(${era} * 146097 + ${day_of_era} - 719468) * 86400 + 43200")

set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${noon})
string(TIMESTAMP WINDRAKE_RELEASE_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP WINDRAKE_RELEASE_MONTH "%B %Y" UTC)
string(TIMESTAMP check "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
if(NOT check STREQUAL WINDRAKE_RELEASE_DATE)
  message(FATAL_ERROR "WINDRAKE_RELEASE_DATE '${WINDRAKE_RELEASE_DATE}' is no day of the calendar")
endif()
