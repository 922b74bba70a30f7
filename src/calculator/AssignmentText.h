// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kalvio {

// NAME = expression as the field holds it.
struct TAssignmentText {
    std::u16string Name;
    std::u16string Right; // empty when nothing follows the "="

    // The name without surrounding blanks, and the right side up to a second "=" without one
    // blank after the "=".
    static TAssignmentText Split(std::u16string_view Text);
};

// A name without the blanks and control characters around it.
std::u16string TrimName(std::u16string_view Name);

// The text an Enter evaluates: an assignment's right side, else the text itself.
std::u16string EvaluatedText(std::u16string_view Text);

} // namespace kalvio
