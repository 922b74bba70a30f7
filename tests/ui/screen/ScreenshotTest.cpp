// SPDX-License-Identifier: GPL-3.0-or-later

#include "XvfbWindow.h"
#include "ui/main/MainWin.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace kalvio {
namespace {

// Samples every second row and column, a quarter of the pixels, which is enough to tell a blank
// capture from a drawn window; an empty image gives 0.
int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

// The server starts in the constructor, and the test skips when it reported no display; the
// application and window exist only after Show.
TEST(WindowUnderXvfb, ScreenshotShowsTheWindow) {
    TXvfbWindow screen("800x600");
    if (!screen.IsAvailable()) {
        GTEST_SKIP() << "Xvfb is not available";
    }
    TMainForm& window = screen.Show(QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // After exposure the window gets 200 ms more to paint before the screen is grabbed.
    QTest::qWait(200);

    // grabWindow(0) captures the whole screen, so the window's area is cut out by its geometry:
    // the client area's top-left, at the window's size.
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage windowArea = shot.copy(QRect(window.geometry().topLeft(), window.size()));
    // When KALVIO_SCREENSHOT names a file, the full capture goes there and the menu capture beside
    // it with ".menu.png" appended.
    const char* keep = std::getenv("KALVIO_SCREENSHOT");
    if (keep != nullptr) {
        shot.save(QString::fromLocal8Bit(keep));
    }
    // A blank capture has a single colour; the keypads, captions and field give many.
    EXPECT_GT(DistinctColours(windowArea), 50);

    // The main menu with its Japanese entries, over a result on show.
    QTest::keyClicks(window.findChild<QWidget*>("ExpressionEdit"), "1234.5*2");
    // Return evaluates the typed expression, so a result is on show behind the menu.
    QTest::keyClick(window.findChild<QWidget*>("ExpressionEdit"), Qt::Key_Return);
    window.findChild<QPushButton*>("MenuBtn")->click();
    auto* menu = window.findChild<QMenu*>("MainMenu");
    // findChild gives null when no menu of that name exists; the assertion stops the test before
    // it is used.
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::qWait(200);
    const QImage menuShot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (keep != nullptr) {
        menuShot.save(QString::fromLocal8Bit(keep) + QStringLiteral(".menu.png"));
    }
    // A popup's geometry is in screen coordinates, so it crops the menu straight out of the
    // full-screen capture.
    EXPECT_GT(DistinctColours(menuShot.copy(menu->geometry())), 20);
    menu->close();
    window.close();
}

} // namespace
} // namespace kalvio
