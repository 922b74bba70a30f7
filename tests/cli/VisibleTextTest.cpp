// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/VisibleText.h"

#include <gtest/gtest.h>
#include <string>

namespace kalvio {
namespace {

TEST(VisibleText, ControlCharactersBecomeVisible) {
    const struct {
        std::string_view Name;
        std::string_view Utf8;
        std::string_view Visible;
    } cases[] = {
        {"plain text stays", "1+ANS*変数", "1+ANS*変数"},
        {"title change", "\x1b]0;x\x07", "^[]0;x^G"},
        {"NUL, tab, CR, DEL", std::string_view("\0\t\r\x7f", 4), "^@^I^M^?"},
        {"C1 CSI and NEL",
         "\xC2\x9B"
         "2J\xC2\x85",
         "^[[2J^[E"},
        {"first printable after C1", "\xC2\xA0", "\xC2\xA0"},
        {"malformed UTF-8", "a\xFF", "a\xEF\xBF\xBD"},
    };
    // C0 controls and DEL become a caret form, with NUL as ^@ and DEL as ^?. Two-byte C1 controls
    // become ^[ followed by their escape letter, so CSI becomes ^[[ and NEL becomes ^[E. U+00A0
    // passes through, and a malformed byte becomes U+FFFD.
    for (const auto& c : cases) {
        EXPECT_EQ(VisibleText(c.Utf8), c.Visible) << c.Name;
    }
}

} // namespace
} // namespace kalvio
