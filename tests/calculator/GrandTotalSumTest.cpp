// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/GrandTotalSum.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace kalvio {
namespace {

// The kept sum must give what the decimal addition of the register gives, bit for bit, also
// after the register was written elsewhere between additions.
void ExpectSameAsAddDual(TGrandTotalSum& sum, TDualValue& kept, TDualValue& reference,
                         const TDualValue& value) {
    // The reference is advanced first by plain AddDual; Add must then change kept in place to the
    // very same pair.
    reference = AddDual(reference, value);
    sum.Add(kept, value);
    // Bits are compared with memcmp, so -0.0 and +0.0 count as different.
    ASSERT_EQ(std::memcmp(&kept.Value, &reference.Value, sizeof kept.Value), 0);
    ASSERT_EQ(kept.IsBcdValid, reference.IsBcdValid);
    ASSERT_EQ(std::memcmp(&kept.BcdValue, &reference.BcdValue, sizeof(TBcd)), 0);
}

TDualValue Decimal(const std::u16string& text) {
    return TDualValue::FromBcd(StrToBcd(text));
}

TEST(GrandTotalSum, EdgesGiveWhatTheDecimalAdditionGives) {
    const std::u16string nines(64, u'9');
    TBcd unreadable{};
    // This case named unreadable only requires that Add give whatever AddDual makes of it.
    unreadable.Precision = 0xFF;
    TBcd negativeZero{};
    // The sign bit with no digits and two places makes a negative zero.
    negativeZero.SignSpecialPlaces = TBcd::SignBit | 2;
    const struct {
        const char* Name;
        TDualValue Start;
        std::vector<TDualValue> Values;
    } cases[] = {
        {"cancels to zero", {}, {Decimal(u"2.5"), Decimal(u"-2.5"), TDualValue::FromDouble(-0.0)}},
        {"overflows 64 digits", {}, {Decimal(nines), Decimal(u"1"), Decimal(u"1")}},
        {"cut at 64 digits",
         {},
         {Decimal(u"1" + std::u16string(40, u'0')), Decimal(u"0." + nines.substr(1))}},
        {"no decimal form",
         {},
         {TDualValue::FromDouble(1), TDualValue::FromDouble(1E70), TDualValue::FromDouble(2)}},
        {"unreadable register", {1, unreadable, true}, {TDualValue::FromDouble(1)}},
        {"negative zero register", {0, negativeZero, true}, {TDualValue::FromDouble(-3)}},
        {"unreadable value", {}, {TDualValue::FromDouble(1), {2, unreadable, true}}},
    };
    // Each case gets a fresh sum, and kept and reference start from the same register.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TGrandTotalSum sum;
        TDualValue kept = test.Start;
        TDualValue reference = test.Start;
        for (const TDualValue& value : test.Values) {
            ExpectSameAsAddDual(sum, kept, reference, value);
        }
    }
}

TEST(GrandTotalSum, RandomSequencesWithWritesBetweenGiveWhatTheDecimalAdditionGives) {
    // A fixed seed makes every run draw the same sequences.
    std::mt19937_64 random(23);
    const auto decimalText = [&random] {
        const int digits = 1 + static_cast<int>(random() % 64);
        std::u16string text;
        for (int i = 0; i < digits; ++i) {
            text += static_cast<char16_t>(u'0' + random() % 10);
        }
        // places runs from 0 to digits minus 1, so at least one digit stays before the point. With
        // 5 digits and places 2, "12345" becomes "123.45".
        const auto places = static_cast<std::size_t>(random() % static_cast<unsigned>(digits));
        if (places > 0) {
            text.insert(text.size() - places, u".");
        }
        return random() % 2 == 0 ? text : u"-" + text;
    };
    const auto value = [&] {
        // Magnitudes are 10^(k-35) times a factor below 1000003, with k from 0 to 69, so exponents
        // span -35 to 34.
        const double magnitude = std::pow(10.0, static_cast<double>(random() % 70) - 35) *
                                 static_cast<double>(random() % 1000003);
        // About one value in three is a decimal text; the rest are doubles of either sign.
        return random() % 3 == 0
                   ? Decimal(decimalText())
                   : TDualValue::FromDouble(random() % 2 == 0 ? magnitude : -magnitude);
    };
    for (int sequence = 0; sequence < 300; ++sequence) {
        TGrandTotalSum sum;
        TDualValue kept;
        TDualValue reference;
        for (int step = 0; step < 40; ++step) {
            // About one step in sixteen overwrites both kept and reference with zero or a random
            // value, so Add must notice a register changed outside it.
            if (random() % 16 == 0) { // cleared, recalled or loaded elsewhere
                kept = reference = random() % 2 == 0 ? TDualValue{} : value();
            }
            ExpectSameAsAddDual(sum, kept, reference, value());
        }
    }
}

} // namespace
} // namespace kalvio
