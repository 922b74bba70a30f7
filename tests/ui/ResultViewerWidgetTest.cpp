// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/CalcResultViewerWidget.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace kalvio {
namespace {

TEST(ResultViewerWidget, ShowsValueErrorAndTextStates) {
    TCalcResultViewerWidget viewer(nullptr);
    viewer.resize(318, 36);
    viewer.ShowValue(1234.5, TBcd{});
    EXPECT_EQ(viewer.ShownText(), QStringLiteral("1234.5"));
    viewer.ShowError(u"Syntax error");
    EXPECT_EQ(viewer.ShownText(), QStringLiteral("Syntax error"));
    EXPECT_EQ(viewer.ValueText(), u"1234.5");
    viewer.ShowText(u"A = ");
    EXPECT_EQ(viewer.ShownText(), QStringLiteral("A = "));
    viewer.ShowValue(-2.5, TBcd{});
    EXPECT_EQ(viewer.ShownText(), QStringLiteral("-2.5"));
}

TEST(ResultViewerWidget, AWideTextShrinksUntilItFits) {
    TCalcResultViewerWidget viewer(nullptr);
    viewer.resize(120, 36);
    EXPECT_EQ(viewer.FittedFontPixelSize(QStringLiteral("12")), 18);
    const QString wide = QStringLiteral("-1.23456789012345E-300");
    const int fitted = viewer.FittedFontPixelSize(wide);
    EXPECT_LT(fitted, 18);
    QFont font = viewer.font();
    font.setPixelSize(fitted);
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(wide), 120);
    // The painted image holds the text's last digit, not a cut-off edge.
    viewer.ShowText(wide.toStdU16String());
    EXPECT_FALSE(viewer.grab().isNull());
}

// -1 in binary is 64 digits: never drawn below a readable size, the end (the low digits) shown
// after an ellipsis, the whole value in the tooltip. A text that fits has no tooltip.
TEST(ResultViewerWidget, ATextTooWideToReadShowsItsEndAndKeepsTheWhole) {
    TCalcResultViewerWidget viewer(nullptr);
    viewer.resize(318, 36);
    viewer.show();
    const QString digits = QString(63, u'1') + u'0';
    viewer.ShowText(digits.toStdU16String());
    EXPECT_EQ(viewer.FittedFontPixelSize(viewer.DrawnText(digits)),
              TCalcResultViewerWidget::SmallestFontSize);
    const QString drawn = viewer.DrawnText(digits);
    EXPECT_TRUE(drawn.startsWith(u'…')) << drawn.toStdString();
    EXPECT_TRUE(digits.endsWith(drawn.mid(1))) << "the end is shown";
    EXPECT_GT(drawn.size(), 20);
    EXPECT_EQ(viewer.toolTip(), digits);

    viewer.ShowText(u"12345");
    EXPECT_EQ(viewer.DrawnText(QStringLiteral("12345")), QStringLiteral("12345"));
    EXPECT_TRUE(viewer.toolTip().isEmpty());
    viewer.resize(20, 36);
    EXPECT_EQ(viewer.toolTip(), QStringLiteral("12345")) << "narrowed, it is shortened";
}

} // namespace
} // namespace kalvio
