// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeptScreenshot.h"
#include "OpenboxSession.h"
#include "ScreenApplication.h"
#include "ui/dialogs/DialogActions.h"
#include "ui/kit/WindowPlacement.h"
#include "ui/main/MainWin.h"
#include "ui/panels/BasePanelWin.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace kalvio {
namespace {

// The calculator under a real window manager, which frames, places and focuses its windows as a
// user's desktop does, with a settings file that lives across restarts. Skips without Xvfb or
// openbox.
class UnderOpenbox : public ::testing::Test {
protected:
    // Start returns a message only when Xvfb or openbox is missing. The display must run before
    // the application is made, and the application before any window.
    void SetUp() override {
        if (const auto missing = FDisplay.Start()) {
            GTEST_SKIP() << *missing;
        }
        FApplication.Start();
        Start();
    }
    // The window is closed and destroyed here, before the members it depends on end, even when the
    // test failed midway.
    void TearDown() override {
        if (FWindow) {
            FWindow->close();
            FWindow.reset();
        }
    }

    // As the program starts: the state is restored, then the window is shown.
    void Start() {
        // Every start uses the same Kalvio.ini in the test's temporary folder, so a Restart reads
        // what the previous window stored.
        FWindow = std::make_unique<TMainForm>(
            std::filesystem::path(FFolder.filePath("Kalvio.ini").toStdU16String()));
        FWindow->SetIsTransitionAnimated(false);
        FWindow->FormShow();
        FWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
        Settle();
    }
    // The old window is closed and destroyed before the new one is made, so two main windows never
    // exist at once.
    void Restart() {
        FWindow->close();
        FWindow.reset();
        Start();
    }
    // The window manager answers in its own time.
    static void Settle() { QTest::qWait(300); }
    // Waits, within reason, for what the window manager should bring about.
    template <typename TCondition> static void WaitFor(TCondition condition) {
        (void)QTest::qWaitFor(condition, 3000);
    }

    TMainForm& Window() { return *FWindow; }
    TBasePanelForm& Panel(TPanelKind kind) { return FWindow->PanelWindows().Window(kind); }
    // Dereferences without a check: the expression field is assumed to exist in every main form.
    QWidget& Field() { return *FWindow->findChild<QWidget*>("ExpressionEdit"); }
    // True only when the window system's focus is on the main window and Qt's focus widget is the
    // expression field; either alone is not enough.
    bool HasKeyboard() {
        return QGuiApplication::focusWindow() == FWindow->windowHandle() &&
               QApplication::focusWidget() == &Field();
    }

private:
    TOpenboxDisplay FDisplay{"1280x800"};
    TScreenApplication FApplication;
    QTemporaryDir FFolder;
    std::unique_ptr<TMainForm> FWindow;
};

// The main window goes to (100, 100), three panels open, and the variable panel is placed apart;
// each stored state is then restarted three times against positions recorded just before.
TEST_F(UnderOpenbox, RestartsKeepTheWindowsPlaceExactly) {
    Window().move(100, 100);
    for (const char* panel :
         {"HistoryListFormAction", "VariablePanelAction", "ExpressionRecordFormAction"}) {
        Window().Action(panel)->trigger();
    }
    Panel(pkVariable).move(700, 400);
    Settle();
    // The states add up: stay-on-top is still on when transparency is added, so the last round
    // checks both together, as the expectations after the loop confirm.
    for (const char* stored : {"plain", "stay-on-top", "transparent"}) {
        if (QLatin1String(stored) == QLatin1String("stay-on-top")) {
            Window().Action("TopMostAction")->trigger();
        } else if (QLatin1String(stored) == QLatin1String("transparent")) {
            Window().WindowSettings().Transparency = true;
            Window().WindowSettings().TransparencyValue = 20;
            Window().ApplyTransparencySetting(20);
            Settle();
        }
        // The outer position is compared because the frame changes between rounds; a transparent
        // window has none.
        const QPoint place = OuterGeometry(Window()).topLeft();
        const QPoint history = Panel(pkHistory).pos();
        const QPoint variables = Panel(pkVariable).pos();
        for (int start = 1; start <= 3; ++start) {
            Restart();
            // A restarted window is placed by the window manager in its own time, so the check
            // waits for it first.
            WaitFor([&] { return OuterGeometry(Window()).topLeft() == place; });
            EXPECT_EQ(OuterGeometry(Window()).topLeft(), place) << stored << " start " << start;
            EXPECT_EQ(Panel(pkHistory).pos(), history) << stored << " start " << start;
            EXPECT_EQ(Panel(pkVariable).pos(), variables) << stored << " start " << start;
        }
    }
    // The frame was put at (100, 100) with the client area at (101, 120), inside the border and
    // title bar; once transparency removed the frame, the client area kept (101, 120).
    EXPECT_EQ(Window().geometry().topLeft(), QPoint(101, 120))
        << "the client area stayed where it was when the frame went";
    EXPECT_TRUE(Window().IsTopMost());
    EXPECT_TRUE(Window().IsTransparent());
    KeptScreenshot(QStringLiteral("restarted-transparent"));
}

TEST_F(UnderOpenbox, TheKeyboardStaysInTheFieldThroughStyleChangesAndMoveToBack) {
    Window().Action("HistoryListFormAction")->trigger();
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return HasKeyboard(); }));
    // Kept so the end can show that no style change replaced the native window.
    const WId native = Window().winId();
    Window().Action("TopMostAction")->trigger();
    Settle();
    EXPECT_TRUE(HasKeyboard()) << "stay on top";
    // The frame goes and comes; the client area stays where it is.
    const QPoint client = Window().geometry().topLeft();
    Window().ApplyTransparency(20);
    Settle();
    WaitFor([&] { return Window().geometry().topLeft() == client; });
    EXPECT_TRUE(HasKeyboard()) << "transparent";
    EXPECT_EQ(Window().geometry().topLeft(), client);
    // Without a frame the outer geometry is the client geometry.
    EXPECT_EQ(OuterGeometry(Window()), Window().geometry()) << "no frame";
    Window().ApplyTransparency(0);
    Settle();
    WaitFor([&] { return Window().geometry().topLeft() == client; });
    EXPECT_TRUE(HasKeyboard()) << "opaque";
    EXPECT_EQ(Window().geometry().topLeft(), client);
    EXPECT_NE(Window().frameGeometry(), Window().geometry()) << "the frame is back";
    // The window is still top-most from the action above, so the first @TOPMOST turns it off and
    // the second turns it back on.
    for (const bool isTopMost : {false, true}) {
        QTest::keyClicks(&Field(), QStringLiteral("@TOPMOST"));
        QTest::keyClick(&Field(), Qt::Key_Return);
        Settle();
        EXPECT_EQ(Window().IsTopMost(), isTopMost);
        EXPECT_TRUE(HasKeyboard()) << "@TOPMOST";
    }

    // Ctrl+B is sent while the window is top-most from the loop's last round; it must clear both
    // the state and the action's check mark.
    QTest::keyClick(&Field(), Qt::Key_B, Qt::ControlModifier);
    Settle();
    EXPECT_FALSE(Window().IsTopMost());
    EXPECT_FALSE(Window().Action("TopMostAction")->isChecked());
    EXPECT_TRUE(HasKeyboard()) << "moved to the back";
    EXPECT_EQ(Window().winId(), native) << "the native window was kept";
    KeptScreenshot(QStringLiteral("moved-to-back"));
}

// The history panel opened beside the window must follow it, while the variable panel placed at
// (900, 500) must stay put.
TEST_F(UnderOpenbox, APanelBesideTheWindowStaysBesideItAndAPlacedOneStaysPut) {
    Window().move(60, 60);
    Settle();
    Window().Action("HistoryListFormAction")->trigger();
    Window().Action("VariablePanelAction")->trigger();
    Panel(pkVariable).move(900, 500);
    Settle();
    const QPoint placed = Panel(pkVariable).pos();
    // Three zoom steps widen the main window; the history panel must move so its frame's left edge
    // stays past the main frame's right edge.
    for (int step = 0; step < 3; ++step) {
        Window().Action("ZoomInWindowAction")->trigger();
    }
    WaitFor(
        [&] { return Panel(pkHistory).frameGeometry().left() > Window().frameGeometry().right(); });
    const QRect main = Window().frameGeometry();
    EXPECT_GT(Panel(pkHistory).frameGeometry().left(), main.right())
        << "Copy, Menu and the result stay in view";
    EXPECT_EQ(Panel(pkHistory).frameGeometry().top(), main.top());
    EXPECT_EQ(Panel(pkVariable).pos(), placed);
    KeptScreenshot(QStringLiteral("zoomed-with-panels"));

    // Moving the window again must bring the history panel along, its top aligned with the main
    // frame's top.
    Window().move(200, 100);
    WaitFor(
        [&] { return Panel(pkHistory).frameGeometry().top() == Window().frameGeometry().top(); });
    EXPECT_EQ(Panel(pkHistory).frameGeometry().top(), Window().frameGeometry().top());
    EXPECT_GT(Panel(pkHistory).frameGeometry().left(), Window().frameGeometry().right());
    EXPECT_EQ(Panel(pkVariable).pos(), placed);
}

// A transparent window has no title bar: it moves by the result display and closes by Alt+F4,
// as a user does it, with the pointer and keys of the X server.
TEST_F(UnderOpenbox, ATransparentWindowMovesByItsFreeAreasAndClosesWithAltF4) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        GTEST_SKIP() << "xdotool is not available";
    }
    // Each call runs xdotool to the end and expects exit code 0; the failure message shows the
    // command.
    const auto xdotool = [](const QStringList& arguments) {
        EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
            << arguments.join(' ').toStdString();
    };
    Window().move(100, 100);
    Window().WindowSettings().Transparency = true;
    Window().ApplyTransparencySetting(20);
    Window().activateWindow();
    Settle();
    const QPoint start = Window().geometry().topLeft();
    const QWidget& result = *Window().findChild<QWidget*>("CalcResultViewer");
    // The grip is 20 pixels into the result display and halfway down, in screen coordinates, where
    // the X server's pointer works.
    const QPoint grip = result.mapToGlobal(QPoint(20, result.height() / 2));
    xdotool({"mousemove", QString::number(grip.x()), QString::number(grip.y()), "mousedown", "1"});
    Settle();
    // Five steps of (30, 16) add up to (150, 80), the displacement expected after the button is
    // released.
    for (int step = 1; step <= 5; ++step) {
        xdotool({"mousemove", QString::number(grip.x() + 30 * step),
                 QString::number(grip.y() + 16 * step)});
        QTest::qWait(50);
    }
    Settle();
    xdotool({"mouseup", "1"});
    WaitFor([&] { return Window().geometry().topLeft() == start + QPoint(150, 80); });
    EXPECT_EQ(Window().geometry().topLeft(), start + QPoint(150, 80));
    KeptScreenshot(QStringLiteral("transparent-moved"));

    // The key goes to the window that holds the keyboard, so the window must have it before Alt+F4
    // is sent.
    WaitFor([this] { return HasKeyboard(); });
    xdotool({"key", "alt+F4"});
    WaitFor([this] { return !Window().isVisible(); });
    EXPECT_FALSE(Window().isVisible());
}

// Zoom in stops while the window with its frame still fits the screen's free area, so the bottom
// key row stays within reach; a restart with that zoom stored keeps it.
TEST_F(UnderOpenbox, ZoomInStopsWhereTheFramedWindowStillFits) {
    // Sixty steps are pressed so zoom runs into its limit.
    for (int step = 0; step < 60; ++step) {
        Window().Action("ZoomInWindowAction")->trigger();
    }
    Settle();
    const QRect available = Window().screen()->availableGeometry();
    const int zoom = Window().WindowScaleNumber();
    // A zoom above 0 shows it grew at all before it stopped.
    EXPECT_GT(zoom, 0);
    EXPECT_LE(Window().frameGeometry().height(), available.height());
    EXPECT_LE(Window().frameGeometry().width(), available.width());
    KeptScreenshot(QStringLiteral("largest-zoom"));

    Restart();
    // The restarted window counts as framed by the window manager once its frame is taller than
    // its client area.
    WaitFor([&] { return Window().frameGeometry().height() > Window().height(); });
    EXPECT_EQ(Window().WindowScaleNumber(), zoom);
    EXPECT_LE(Window().frameGeometry().height(), available.height());
}

// What a window manager honours: a window of one fixed size offers neither resizing nor
// maximising.
TEST_F(UnderOpenbox, FixedSizeWindowsOfferNoMaximiseOrResize) {
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
        GTEST_SKIP() << "xprop is not available";
    }
    // Reads the window's _NET_WM_ALLOWED_ACTIONS through xprop on its native id, waiting up to 5
    // seconds, and returns the printed text.
    const auto allowedActions = [](QWidget& window) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window.winId()),
                     QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
        EXPECT_TRUE(xprop.waitForFinished(5000));
        return QString::fromLatin1(xprop.readAllStandardOutput());
    };
    const auto expectFixed = [&](QWidget& window) {
        const QString actions = allowedActions(window);
        EXPECT_TRUE(actions.contains(QLatin1String("_NET_WM_ACTION_MOVE")))
            << actions.toStdString();
        // These substrings match the horizontal and vertical maximise actions and the resize
        // action of the window manager specification.
        EXPECT_FALSE(actions.contains(QLatin1String("MAXIMIZE"))) << actions.toStdString();
        EXPECT_FALSE(actions.contains(QLatin1String("RESIZE"))) << actions.toStdString();
    };
    expectFixed(Window());
    for (const char* action : {"SettingAction", "PhysicalConstantsAction", "AboutAction"}) {
        // Each dialog is shown without a modal run, checked while exposed, then rejected; the
        // lambda returns Rejected as the dialog's result.
        Window().DialogActions().RunDialog = [&](QDialog& dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            Settle();
            expectFixed(dialog);
            KeptScreenshot(QString::fromLatin1(action));
            dialog.reject();
            return static_cast<int>(QDialog::Rejected);
        };
        Window().Action(action)->trigger();
    }
}

} // namespace
} // namespace kalvio
