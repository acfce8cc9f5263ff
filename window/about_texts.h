#pragma once
// What the About box says. None of it depends on the language.

#include <string_view>

#include "windrake/version.h"

namespace windrake::window {

inline constexpr std::string_view kAboutCaption = "About";
inline constexpr std::string_view kAboutProductName = WINDRAKE_PRODUCT_NAME;
inline constexpr std::string_view kAboutVersion = "Version " WINDRAKE_VERSION_TEXT;
// In the Windows ANSI code page (Latin-1 here): "\xA9" is the copyright sign.
inline constexpr std::string_view kAboutCopyright = "Copyright \xA9 2026 the Windrake developers";
inline constexpr std::string_view kAboutAuthorCredit =
    "Written for anglers by the Windrake project";
inline constexpr std::string_view kAboutComments =
    "Comments: Freeware program  for calculating the line capacity for diameters not listed "
    "on the reel or in the manual.";
inline constexpr std::string_view kAboutOkCaption = "OK";

}  // namespace windrake::window
