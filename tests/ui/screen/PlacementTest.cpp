// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeptScreenshot.h"
#include "OpenboxSession.h"
#include "ScreenApplication.h"
#include "ui/kit/WindowPlacement.h"
#include "ui/main/MainWin.h"
#include "ui/panels/BasePanelWin.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace kalvio {
namespace {

constexpr TPanelKind Panels[] = {pkHistory, pkVariable, pkExpression};

bool IsFramed(const QWidget& window) {
    return window.frameGeometry() != window.geometry();
}

// Starts of the calculator under openbox on one screen, each in an application of its own, so
// that a start may take another scale (QT_SCALE_FACTOR, as a high-density screen or a changed
// desktop scale gives). Skips without Xvfb or openbox.
class WindowPlacementUnderOpenbox : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto missing = FDisplay.Start()) {
            GTEST_SKIP() << *missing;
        }
    }
    void TearDown() override {
        Stop();
        unsetenv("QT_SCALE_FACTOR");
    }

    // As the program starts: the settings are read (a message about them answered with OK, as
    // a user does), the window is shown and the window manager frames it.
    void Start(const char* scale = "1") {
        setenv("QT_SCALE_FACTOR", scale, 1);
        FApplication.Start();
        FWindow = std::make_unique<TMainForm>(SettingsFile().toStdU16String());
        FWindow->SetIsTransitionAnimated(false);
        FMessages = 0;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++FMessages;
                box->accept();
            }
        });
        answer.start(100);
        FWindow->FormShow();
        answer.stop();
        FWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
        (void)QTest::qWaitFor([this] { return IsFramed(*FWindow); }, 3000);
        QTest::qWait(300); // the window manager answers a move in its own time
    }
    // As the program ends: the state is saved.
    void Stop() {
        if (FWindow) {
            FWindow->close();
            FWindow.reset();
        }
        FApplication.Stop();
    }

    QString SettingsFile() const { return FFolder.filePath(QStringLiteral("Kalvio.ini")); }
    void WriteSettings(const QByteArray& text) {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    int StoredInteger(const char* key) const {
        QFile file(SettingsFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("\\n%1=(-?\\d+)").arg(QLatin1String(key)))
                .match(QString::fromUtf8(file.readAll()));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    TMainForm& Window() { return *FWindow; }
    TBasePanelForm& Panel(TPanelKind kind) { return FWindow->PanelWindows().Window(kind); }
    QRect Available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    int Messages() const { return FMessages; }

private:
    TOpenboxDisplay FDisplay{"1280x1024"};
    TScreenApplication FApplication;
    QTemporaryDir FFolder;
    std::unique_ptr<TMainForm> FWindow;
    int FMessages = 0;
};

// A message about the settings file comes before the window: the window still opens where it
// was left, with its title bar on the screen, and what is stored is where the user left it.
TEST_F(WindowPlacementUnderOpenbox, AfterAStartUpMessageTheWindowOpensWhereItWasLeft) {
    const struct {
        int Left, Top;
        QPoint Expected;
    } cases[] = {
        {200, 150, {200, 150}},
        {700, 0, {700, 0}},
        {200, -24, {200, 0}}, // the title bar was above the screen: it comes back into reach
    };
    for (const auto& c : cases) {
        // The second start begins from what the first stored.
        for (int start = 1; start <= (&c == cases ? 2 : 1); ++start) {
            const QPoint stored = start == 1 ? QPoint(c.Left, c.Top) : c.Expected;
            WriteSettings("\xef\xbb\xbf" +
                          QStringLiteral("[Position]\r\nLeft=%1\r\nTop=%2\r\n"
                                         "Width=328\r\nHeight=424\r\n\r\n[Display]\r\n"
                                         "SignificantDigits=abc\r\n\r\n")
                              .arg(stored.x())
                              .arg(stored.y())
                              .toUtf8());
            Start();
            EXPECT_EQ(Messages(), 1);
            const QRect frame = OuterGeometry(Window());
            EXPECT_EQ(frame.topLeft(), c.Expected) << c.Left << "," << c.Top << " start " << start;
            EXPECT_TRUE(Available().contains(frame)) << "wholly on the screen, title bar included";
            KeptScreenshot(QStringLiteral("after-message-%1-%2").arg(c.Top).arg(start));
            Stop();
            EXPECT_EQ(StoredInteger("Left"), c.Expected.x());
            EXPECT_EQ(StoredInteger("Top"), c.Expected.y());
        }
    }
}

// A session at 1x leaves the window low on the screen with its panels beside it; the next start
// at 2x has half the room, and the start after that 1.25x. Everything is wholly on the screen,
// the bottom key row within reach, and the panels beside the window where the screen leaves room
// for them.
TEST_F(WindowPlacementUnderOpenbox, AfterAScaleChangeWindowAndPanelsAreWhollyOnTheScreen) {
    Start("1");
    Window().move(300, 480);
    for (const char* panel :
         {"HistoryListFormAction", "VariablePanelAction", "ExpressionRecordFormAction"}) {
        Window().Action(panel)->trigger();
    }
    QTest::qWait(300);
    ASSERT_TRUE(Available().contains(OuterGeometry(Window())));
    Stop();

    for (const char* scale : {"2", "1.25", "1"}) {
        Start(scale);
        const QRect screen = Available();
        const QRect main = OuterGeometry(Window());
        EXPECT_TRUE(screen.contains(main))
            << scale << ": main window at " << main.x() << "," << main.y() << " " << main.width()
            << "x" << main.height();
        for (const TPanelKind kind : Panels) {
            TBasePanelForm& panel = Panel(kind);
            ASSERT_TRUE(panel.isVisible()) << int{kind};
            (void)QTest::qWaitFor([&] { return IsFramed(panel); }, 2000);
            const QRect frame = panel.frameGeometry();
            EXPECT_TRUE(screen.contains(frame))
                << scale << ": panel " << int{kind} << " at " << frame.x() << "," << frame.y();
            // Beside the window where the screen has room on one side; else on the side with
            // more room, covering the window no more than the room it lacks.
            const int room = std::max(main.left() - screen.left(), screen.right() - main.right());
            const int covered = frame.intersected(main).width();
            EXPECT_LE(covered, std::max(0, frame.width() - room))
                << scale << ": panel " << int{kind} << " at " << frame.x() << "," << frame.y();
        }
        KeptScreenshot(QStringLiteral("scale-%1").arg(QLatin1String(scale)));
        Stop();
    }
}

} // namespace
} // namespace kalvio
