// SPDX-License-Identifier: GPL-3.0-or-later

#include "PanelsFixture.h"
#include "ui/dialogs/AboutWin.h"
#include "ui/dialogs/PhysicalConstantsWin.h"
#include "ui/dialogs/SettingDlg.h"
#include "ui/kit/UiFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <map>

namespace kalvio {
namespace {

// What a Debian user gets from the qt6ct settings tool with its "darker" scheme.
QPalette DarkerPalette() {
    QPalette palette(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    palette.setColor(QPalette::AlternateBase, QColor(0x5c, 0x5b, 0x5a));
    palette.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    palette.setColor(QPalette::HighlightedText, QColor(0xf9, 0xf9, 0xf9));
    return palette;
}

double Luminance(QRgb colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double Contrast(QRgb first, QRgb second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast of a text as the pixels show it: the commonest colour of the area is what the
// text is drawn on, and the pixel furthest from it is the text's own colour (glyph edges are
// blended, their cores are not). An invisible text gives 1.
double TextContrast(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    if (counts.empty()) {
        return 0;
    }
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double contrast = 1;
    for (const auto& [colour, count] : counts) {
        contrast = std::max(contrast, Contrast(colour, background));
    }
    return contrast;
}

// The part of a widget where its text is drawn: the face inside a button's border, the text of
// a check box beside its box, the inside of an entry.
QRect TextArea(QWidget& widget) {
    if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    }
    if (qobject_cast<QAbstractButton*>(&widget) != nullptr ||
        qobject_cast<QLineEdit*>(&widget) != nullptr) {
        return widget.rect().adjusted(3, 3, -3, -3);
    }
    return widget.rect();
}

QString TextOf(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        return label->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        return edit->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (auto* viewer = qobject_cast<TCalcResultViewerWidget*>(&widget)) {
        return viewer->ShownText();
    }
    return {};
}

class DesktopLookTest : public PanelsTest {
protected:
    ~DesktopLookTest() override { QApplication::setPalette(FDesktopPalette); }

    // Every label, entry, key caption, result text and list row of the window that is shown and
    // enabled reaches 4.5:1 against its background in the window's own pixels.
    static void ExpectReadable(QWidget& window, const char* what) {
        const QImage image = window.grab().toImage();
        ASSERT_EQ(image.devicePixelRatio(), 1.0);
        int checked = 0;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->window() != &window || !widget->isVisibleTo(&window) ||
                !widget->isEnabled()) {
                continue;
            }
            const QString text = TextOf(*widget);
            if (!text.isEmpty()) {
                const QRect area = TextArea(*widget).translated(widget->mapTo(&window, QPoint()));
                EXPECT_GE(TextContrast(image, area), 4.5)
                    << what << ": " << widget->objectName().toStdString() << " \""
                    << text.toStdString() << "\"";
                ++checked;
            }
            if (auto* list = qobject_cast<TPanelListView*>(widget)) {
                for (int row = 0; row < list->model()->rowCount(); ++row) {
                    const QRect rect = list->visualRect(list->model()->index(row, 0));
                    const QRect area = rect.adjusted(2, 2, -2, -2)
                                           .translated(list->viewport()->mapTo(&window, QPoint()));
                    EXPECT_GE(TextContrast(image, area), 4.5) << what << ": row " << row;
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 0) << what;
    }

    QPalette FDesktopPalette = QApplication::palette();
};

// The desktop turns dark while the window runs, as a desktop switching looks does.
TEST_F(DesktopLookTest, EveryTextIsReadableUnderADarkDesktop) {
    Calculate(QStringLiteral("R=3"));
    Calculate(QStringLiteral("1/7"));
    Trigger("AddExpressionRecordAction");
    QApplication::setPalette(DarkerPalette());

    using TCheck = std::function<void(QWidget&)>;
    struct TCase {
        const char* Name;
        std::function<void(const TCheck&)> Show;
    };
    const TCase cases[] = {
        {"main window", [this](const TCheck& check) { check(Window()); }},
        {"main window in CALC and decimal mode, shift and hyp on",
         [this](const TCheck& check) {
             Trigger("BigDecimalAction");
             Calculate(QStringLiteral("@CALC:2*R"));
             Press("Button1");
             Press("Button16");
             ASSERT_TRUE(Window().findChild<QLabel*>("CalcLabel")->isVisible());
             ASSERT_TRUE(Window().findChild<QLabel*>("BcdLabel")->isVisible());
             check(Window());
         }},
        {"history panel",
         [this](const TCheck& check) {
             Trigger("HistoryListFormAction");
             ClickRow(History(), 0);
             check(*History().window());
         }},
        {"variable panel",
         [this](const TCheck& check) {
             Trigger("VariablePanelAction");
             check(*Variables().window());
         }},
        {"expression panel",
         [this](const TCheck& check) {
             Trigger("ExpressionRecordFormAction");
             check(*Records().window());
         }},
        {"settings dialog",
         [this](const TCheck& check) {
             OnNextDialog<TSettingDialog>([&](TSettingDialog& dialog) { check(dialog); });
             Key(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"constant dialog",
         [this](const TCheck& check) {
             OnNextDialog<TPhysicalConstantsForm>([&](TPhysicalConstantsForm& dialog) {
                 dialog.findChild<QLineEdit*>("ConstantsEdit")->setText("299792458");
                 dialog.findChild<QLineEdit*>("VariableEdit")->setText("C");
                 dialog.findChild<QLineEdit*>("CommentEdit")->setText(QStringLiteral("光速"));
                 check(dialog);
             });
             Trigger("PhysicalConstantsAction");
         }},
        {"about box",
         [this](const TCheck& check) {
             OnNextDialog<TAboutForm>([&](TAboutForm& dialog) { check(dialog); });
             Trigger("AboutAction");
         }},
    };
    for (const TCase& each : cases) {
        bool isChecked = false;
        each.Show([&](QWidget& window) {
            isChecked = true;
            ExpectReadable(window, each.Name);
        });
        EXPECT_TRUE(isChecked) << each.Name;
    }

    QApplication::setPalette(FDesktopPalette);
    EXPECT_EQ(Window().grab().toImage().pixel(2, Window().height() - 2), qRgb(0xe9, 0xec, 0xf0))
        << "back in the light look";
}

// Where an entry or the result display ends is seen in both looks while another control has the
// keyboard: its border reaches 3:1 against what it holds.
TEST_F(DesktopLookTest, EntryBordersShowInBothLooksWithoutTheFocus) {
    const auto expectBorder = [](QWidget& window, QWidget& entry, const char* what) {
        const QImage image = window.grab().toImage();
        const QPoint corner = entry.mapTo(&window, QPoint());
        const int middle = corner.y() + entry.height() / 2;
        const QRgb border = image.pixel(corner.x(), middle);
        const QRgb inside = image.pixel(corner.x() + 4, middle);
        EXPECT_GE(Contrast(border, inside), 3.0) << what;
    };
    for (const bool isDark : {false, true}) {
        QApplication::setPalette(isDark ? DarkerPalette() : FDesktopPalette);
        const char* look = isDark ? "dark" : "light";
        auto& field = *Window().findChild<QLineEdit*>("ExpressionEdit");
        Window().findChild<QWidget*>("CopyBtn")->setFocus();
        ASSERT_FALSE(field.hasFocus());
        expectBorder(Window(), field, look);
        expectBorder(Window(), *Window().findChild<QWidget*>("ResultPanel"), look);
        OnNextDialog<TSettingDialog>([&](TSettingDialog& dialog) {
            dialog.findChild<QWidget*>("Button1")->setFocus();
            expectBorder(dialog, *dialog.findChild<QLineEdit*>("HistoryEdit"), look);
        });
        Key(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    }
}

// A platform theme that hands each widget the desktop's palette while it restyles (qt6ct does
// after a change of scheme) does not leave the field in the desktop's colours.
TEST_F(DesktopLookTest, AWidgetHandedTheDesktopsPaletteGetsTheWindowsLookBack) {
    QApplication::setPalette(DarkerPalette());
    const QColor windowBase = Window().palette().color(QPalette::Base);
    ASSERT_NE(windowBase, DarkerPalette().color(QPalette::Base));
    Field().setPalette(DarkerPalette());
    QEvent themeChange(QEvent::ThemeChange);
    QApplication::sendEvent(&Window(), &themeChange);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Field().palette().color(QPalette::Base) == windowBase; }, 1000));
}

// Numbers look alike everywhere, and a menu is drawn in the font its entries were measured in,
// whatever font the desktop gives its menus.
TEST_F(DesktopLookTest, ResultAndMenusUseTheWindowsFamily) {
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12), "QMenu");
    const auto* viewer = Window().findChild<TCalcResultViewerWidget*>("CalcResultViewer");
    EXPECT_EQ(viewer->font().families(), Field().font().families());
    Trigger("MainMenuAction");
    auto* menu = Window().findChild<QMenu*>("MainMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->font(), UiFont(12));
    menu->close();
    QApplication::setFont(UiFont(12));
}

} // namespace
} // namespace kalvio
