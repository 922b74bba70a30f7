// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keypads/NumericKeyTable.h"

namespace kalvio {

namespace {

// These are style book names: light digits, tinted operators and warm clearing keys (DEL, AC). The
// equals key uses the digit style and spans columns 4 and 5 of the bottom row.
constexpr const char* Digit = "CalcBtnStyle";
constexpr const char* Operator = "CalcBtn2Style";
constexpr const char* Clear = "AcBtnStyle";

// The operator keys send the sign keys: they insert the same text as ekAdd / ekSub.
constexpr TNumericKeyEntry Keys[] = {
    {"Digit0Btn", u"0", 4, 1, 1, Digit, 20, npKey, ek0, ckEnter, u"0", u"0"},
    {"Digit1Btn", u"1", 3, 1, 1, Digit, 20, npKey, ek1, ckEnter, u"1", u"1"},
    {"Digit2Btn", u"2", 3, 2, 1, Digit, 20, npKey, ek2, ckEnter, u"2", u"2"},
    {"Digit3Btn", u"3", 3, 3, 1, Digit, 20, npKey, ek3, ckEnter, u"3", u"3"},
    {"Digit4Btn", u"4", 2, 1, 1, Digit, 20, npKey, ek4, ckEnter, u"4", u"4"},
    {"Digit5Btn", u"5", 2, 2, 1, Digit, 20, npKey, ek5, ckEnter, u"5", u"5"},
    {"Digit6Btn", u"6", 2, 3, 1, Digit, 20, npKey, ek6, ckEnter, u"6", u"6"},
    {"Digit7Btn", u"7", 1, 1, 1, Digit, 20, npKey, ek7, ckEnter, u"7", u"7"},
    {"Digit8Btn", u"8", 1, 2, 1, Digit, 20, npKey, ek8, ckEnter, u"8", u"8"},
    {"Digit9Btn", u"9", 1, 3, 1, Digit, 20, npKey, ek9, ckEnter, u"9", u"9"},
    {"DotBtn", u".", 4, 2, 1, Digit, 20, npKey, ekDot, ckEnter, u"小数点", u"."},
    {"AnsBtn", u"ANS", 4, 3, 1, Digit, 15, npAns, ekAns, ckEnter, u"前回の答え", u"ANS"},
    {"DelBtn", u"DEL", 1, 4, 1, Clear, 16, npCommand, ekNil, ckDel, u"1文字削除", u"Backspace"},
    {"ACBtn", u"AC", 1, 5, 1, Clear, 16, npCommand, ekNil, ckAC, u"オールクリア", u"Esc"},
    {"MultiplyBtn", u"\u00D7", 2, 4, 1, Operator, 22, npOperator, ekMulti, ckEnter, u"掛ける",
     u"*"},
    {"dividBtn", u"\u00F7", 2, 5, 1, Operator, 22, npOperator, ekDiv, ckEnter, u"割る", u"/"},
    {"PlusBtn", u"\uFF0B", 3, 4, 1, Operator, 22, npOperator, ekPlus, ckEnter, u"足す", u"+"},
    {"MinusBtn", u"\uFF0D", 3, 5, 1, Operator, 22, npOperator, ekMinus, ckEnter, u"引く", u"-"},
    {"EnterBtn", u"\uFF1D", 4, 4, 2, Digit, 28, npCommand, ekNil, ckEnter, u"計算", u"Enter"},
};

} // namespace

// The span views a static array, so entries keep their addresses for the whole run and click
// handlers may hold references to them. Each entry's Press picks whether Key or Command is sent,
// so the other field is filler, such as ekNil on DEL or ckEnter on a digit.
std::span<const TNumericKeyEntry> NumericKeyTable() {
    return Keys;
}

TKeyDescription NumericKeyDescription(const TNumericKeyEntry& entry, bool isShiftOn) {
    // Only ANS changes under the latch and is then described as PreAns. Every other key, and ANS
    // without the latch, keeps its table name and shortcut.
    if (entry.Press == npAns && isShiftOn) {
        return {u"前々回の答え", u"PreAns"};
    }
    return {entry.AccessibleName, entry.Shortcut};
}

} // namespace kalvio
