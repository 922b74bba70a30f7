// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/MemoryExpressionField.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

// SetText puts the caret at the end. Typing inserts at the caret or replaces the selection, and
// SetCaret clamps 99 to the length 1. Only SetText and the two TypeText calls raise OnChange,
// three in all; SetCaret and SelectAll raise none.
TEST(MemoryExpressionField, TypingReplacesTheSelectionOrInsertsAtTheCaret) {
    TMemoryExpressionField field;
    int changes = 0;
    field.OnChange = [&changes] { ++changes; };
    field.SetText(u"12+34");
    EXPECT_EQ(field.CaretPosition(), 5);
    field.SetCaret(2);
    field.TypeText(u"5");
    EXPECT_EQ(field.Text(), u"125+34");
    EXPECT_EQ(field.CaretPosition(), 3);
    field.SelectAll();
    EXPECT_EQ(field.SelectionLength(), 6);
    field.TypeText(u"7");
    EXPECT_EQ(field.Text(), u"7");
    EXPECT_EQ(field.SelectionLength(), 0);
    field.SetCaret(99);
    EXPECT_EQ(field.CaretPosition(), 1);
    EXPECT_EQ(changes, 3);
}

TEST(MemoryExpressionField, HoldsNoMoreThanItsCapacity) {
    constexpr auto capacity = static_cast<std::size_t>(TExpressionField::MaxLength);
    TMemoryExpressionField field;
    // SetText keeps only the first MaxLength units.
    field.SetText(std::u16string(capacity + 5, u'1'));
    EXPECT_EQ(field.Text().size(), capacity);
    // Typing replaces the selection, so the selected units count as room.
    field.Select(0, 10);
    // The 10 selected units are the only room, so just 10 of the 20 twos go in, and the caret
    // lands after them at 10.
    field.TypeText(std::u16string(20, u'2'));
    EXPECT_EQ(field.Text(), std::u16string(10, u'2') + std::u16string(capacity - 10, u'1'));
    EXPECT_EQ(field.CaretPosition(), 10);
    // A character outside the BMP is kept whole or not at all.
    field.SetText(std::u16string(capacity - 1, u'1'));
    // The emoji needs two UTF-16 units but only one is free, so nothing is inserted.
    field.TypeText(u"\U0001F600");
    EXPECT_EQ(field.Text().size(), capacity - 1);
}

} // namespace
} // namespace kalvio
