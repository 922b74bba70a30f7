// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/ApplicationIdentity.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace kalvio {
namespace {

TEST(VersionCaption, ShowsMajorAndMinorVersion) {
    struct TCase {
        QString Version;
        QString Caption;
    };
    // Only the first two dotted parts are shown: 3.12.7 gives Ver.3.12, and a single part such as
    // 5 stands alone.
    const TCase cases[] = {
        {QStringLiteral("3.0.0"), QStringLiteral("Ver.3.0")},
        {QStringLiteral("3.12.7"), QStringLiteral("Ver.3.12")},
        {QStringLiteral("4.1"), QStringLiteral("Ver.4.1")},
        {QStringLiteral("5"), QStringLiteral("Ver.5")},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(VersionCaption(c.Version), c.Caption) << c.Version.toStdString();
    }
}

TEST(VersionCaption, OfThisBuildIsAVersionNumber) {
    // Without an argument the caption comes from this build's version and must be exactly
    // major.minor.
    EXPECT_TRUE(
        VersionCaption().contains(QRegularExpression(QStringLiteral("^Ver\\.\\d+\\.\\d+$"))))
        << VersionCaption().toStdString();
}

TEST(ApplicationIcon, IsBuiltIntoTheProgramInEverySizeADesktopAsksFor) {
    const QIcon icon = ApplicationIcon();
    // pixmap never returns more than the size asked for, so an exact match shows that the icon
    // fills each size.
    for (const int size : {16, 32, 48, 256}) {
        EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
    }
    EXPECT_FALSE(DesktopFileName().isEmpty());
}

TEST(ApplicationIcon, IsGivenOnceTheWindowHasPainted) {
    // Clears the application icon, so the checks below see only what the helper sets.
    QApplication::setWindowIcon(QIcon());
    QWidget window;
    SetApplicationIconAfterFirstPaint(window);
    // Nothing is set before the window has painted.
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    window.show();
    // qWaitFor keeps processing events for up to 5000 ms until the icon appears after the first
    // paint.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 5000));
    // The icon that is set must offer six sizes.
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 6);
}

} // namespace
} // namespace kalvio
