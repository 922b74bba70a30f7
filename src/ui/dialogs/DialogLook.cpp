// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/DialogLook.h"

#include "ui/kit/StyleBook.h"
#include "ui/kit/UiFont.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace kalvio {

namespace {

// The calculator window's colours, each background with its text. Dialogs are made when they
// are opened, so a style sheet's cost does not fall on the start. A focused button's wider
// border takes from its padding: the caption keeps its room.
QString DialogStyleSheet(TLook look) {
    // Dialog buttons use the "TopBarBtnStyle" colours for the same look, so they match the
    // window's top bar buttons.
    const TWindowColours& colours = WindowColours(look);
    const TButtonStyle& button = ButtonStyle(QStringLiteral("TopBarBtnStyle"), look);
    // The focus colour %7 serves both the focused button and the focused field; the focused
    // button's padding 1px 5px is 2px 6px less the extra pixel of border, so its outer size stays
    // the same.
    return QStringLiteral("QDialog { background-color: %1; color: %2; }"
                          "QLabel, QCheckBox { color: %2; }"
                          "QPushButton { background-color: %3; color: %4; border: 1px solid %5;"
                          " border-radius: 3px; padding: 2px 6px; }"
                          "QPushButton:pressed { background-color: %6; }"
                          "QPushButton:default { border-color: #7f9bb8; }"
                          "QPushButton:focus { border: 2px solid %7; padding: 1px 5px; }"
                          "QLineEdit { background-color: %8; color: %9; border: 1px solid %10;"
                          " border-radius: 2px; padding: 0px 3px; }"
                          "QLineEdit:focus { border-color: %7; }")
        .arg(colours.Window.name(), colours.WindowText.name(), button.Face.name(),
             button.Text.name(), button.Border.name(), button.PressedFace.name(),
             colours.Focus.name(), colours.Base.name(), colours.BaseText.name(),
             colours.Border.name());
}

} // namespace

void SetDialogLook(QDialog& dialog, const QString& caption, const QSize& clientSize) {
    // CustomizeWindowHint with only the title, system menu and close hints leaves the title bar
    // without minimise and maximise boxes.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(caption);
    dialog.setModal(true);
    // The 12 here is the same value as TDesignedLayout::DesignFontSize, the font size the dialogs'
    // pixel designs assume.
    dialog.setFont(UiFont(12));
    // The palette and the style sheet are both set in one callback, so they always come from the
    // same look.
    FollowDesktopLook(dialog, [&dialog](TLook look) {
        ApplyWindowPalette(dialog, look);
        dialog.setStyleSheet(DialogStyleSheet(look));
    });
    // Fixed at the designed client size; a TDesignedLayout on the dialog grows it from here when
    // its fonts need more room.
    dialog.setFixedSize(clientSize);
}

QPushButton* AddDialogButton(QDialog& dialog, const char* name, const QString& caption,
                             const QPoint& place) {
    auto* button = new QPushButton(caption, &dialog);
    button->setObjectName(QString::fromLatin1(name));
    // Every button gets the same 80 x 22 size at its given top-left; callers pass this geometry on
    // to their layout.
    button->setGeometry(QRect(place, QSize(80, 22)));
    return button;
}

void SetFocusOrder(std::initializer_list<QWidget*> widgets) {
    // Each widget is chained after the one before it: for {a, b, c} Tab goes a to b, then b to c.
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
    // An empty list sets no tab order and moves no focus.
    if (widgets.size() > 0) {
        (*widgets.begin())->setFocus();
    }
}

void CentreOnScreen(QDialog& dialog) {
    const QScreen* screen = dialog.screen();
    // A dialog with no screen stays where it is.
    if (screen == nullptr) {
        return;
    }
    // The frame geometry includes the title bar, so the whole window is centred on the screen's
    // available area rather than on its full area.
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
}

} // namespace kalvio
