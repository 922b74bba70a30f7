// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/PhysicalConstants.h"

#include "display/NumberFormat.h"
#include "engine/DoubleText.h"

namespace kalvio {
namespace {

// The 2019 SI fixes c, h, N_A, k and e exactly (and so R = N_A x k); the measured ones are the
// CODATA 2018 recommended values.
constexpr TPhysicalConstant Constants[] = {
    {u"真空の光速度", 299792458},        {u"真空の透磁率", 1.25663706212E-6},
    {u"真空の誘電率", 8.8541878128E-12}, {u"プランク定数", 6.62607015E-34},
    {u"アボガドロ数", 6.02214076E23},    {u"万有引力定数", 6.67430E-11},
    {u"ボルツマン定数", 1.380649E-23},   {u"気体定数", 8.31446261815324},
    {u"素電荷", 1.602176634E-19},        {u"電子質量", 9.1093837015E-31},
    {u"ネイピア数", 2.718281828459045},
};

} // namespace

std::span<const TPhysicalConstant> PhysicalConstantTable() {
    return Constants;
}

std::u16string ConstantValueText(double Value) {
    return FloatToRoundTripText(Value);
}

std::u16string CheckConstantEntries(std::u16string_view ValueText, std::u16string_view Name) {
    if (ValueText.empty()) {
        return u"定数を入力してください";
    }
    if (!TextToFloat(ValueText)) {
        return u"定数が正しくありません";
    }
    if (Name.empty()) {
        return u"登録する変数名を入力してください";
    }
    return {};
}

std::u16string ConstantOutcomeMessage(TConstantOutcome Outcome) {
    switch (Outcome) {
    case coNameRefused:
        return u"この名前は登録できません";
    case coValueRefused:
        return u"定数が正しくありません";
    default:
        return {};
    }
}

} // namespace kalvio
