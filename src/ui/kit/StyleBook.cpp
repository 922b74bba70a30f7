// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/StyleBook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace kalvio {

namespace {

struct TFaceRow {
    const char* Face;
    const char* PressedFace;
    const char* Border;
    const char* Text;
};

struct TStyleRow {
    const char* Name;
    TFaceRow Light;
    TFaceRow Dark;
    const char* RaisedText;
};

// Digits are light, operators a cool tint, clearing keys warm; the function keys are dark, the
// inverse keys of the shift layer carry the shift key's amber, and a lit latch (shift, hyp) takes
// a bright face that stands out from every other key. The dark look keeps the hues and the order
// of lightness (digits above function keys) on darker faces; the lit latches stay bright.
constexpr TFaceRow DarkKey = {"#3d4450", "#2a2f37", "#4d5562", "#f3f5f8"};
constexpr TFaceRow LightKey = {"#3d4450", "#2a2f37", "#2b3039", "#f3f5f8"};
constexpr TFaceRow LightBar = {"#f7f8fa", "#d9dce2", "#b9bec8", "#1f232b"};
constexpr TFaceRow DarkBar = {"#3a3f48", "#2a2f37", "#555c68", "#f3f5f8"};
constexpr TFaceRow ShiftLit = {"#ffb627", "#e09a10", "#c98a0c", "#1f232b"};
constexpr TFaceRow HypLit = {"#2fc2ad", "#22a393", "#1f9284", "#10211f"};

constexpr TStyleRow StyleRows[] = {
    {"CalcBtnStyle",
     {"#fbfbfc", "#d9dce2", "#b9bec8", "#1f232b"},
     {"#4a505b", "#3a3f48", "#5d6470", "#f3f5f8"},
     ""},
    {"CalcBtn2Style",
     {"#e4ecf7", "#c3d1e6", "#a9b8cf", "#1f2d44"},
     {"#2e3e57", "#24324a", "#4a5d7a", "#e4ecf7"},
     ""},
    {"AcBtnStyle",
     {"#e8743b", "#c85d28", "#c4602f", "#ffffff"},
     {"#b3501f", "#93401a", "#c4602f", "#ffffff"},
     ""},
    {"KeyBtnStyle", LightKey, DarkKey, ""},
    {"Power2BtnStyle", LightKey, DarkKey, "2"},
    {"Power3BtnStyle", LightKey, DarkKey, "3"},
    {"PowerReciprocalBtnStyle", LightKey, DarkKey, "-1"},
    {"TrigInvBtnStyle",
     {"#3d4450", "#2a2f37", "#2b3039", "#ffc457"},
     {"#3d4450", "#2a2f37", "#4d5562", "#ffc457"},
     "-1"},
    {"TrigInvHypBtnStyle",
     {"#3d4450", "#2a2f37", "#2b3039", "#7fe3d4"},
     {"#3d4450", "#2a2f37", "#4d5562", "#7fe3d4"},
     "-1"},
    {"InvBtnStyle",
     {"#3d4450", "#2a2f37", "#2b3039", "#ffc457"},
     {"#3d4450", "#2a2f37", "#4d5562", "#ffc457"},
     ""},
    {"InvBtnPushStyle", ShiftLit, ShiftLit, ""},
    {"HypBtnStyle", HypLit, HypLit, ""},
    {"TopBarBtnStyle", LightBar, DarkBar, ""},
    {"HistoryPanelBtnStyle", LightBar, DarkBar, ""},
};

const TWindowColours LightColours = {
    .Window = QColor(0xe9, 0xec, 0xf0),
    .WindowText = QColor(0x00, 0x00, 0x00),
    .Base = QColor(0xff, 0xff, 0xff),
    .BaseText = QColor(0x00, 0x00, 0x00),
    .RowText = QColor(0x1f, 0x23, 0x2b),
    .CalcLabel = QColor(0xc0, 0x39, 0x2b),
    .BcdLabel = QColor(0x1f, 0x6f, 0xb2),
    .Selected = QColor(0xcf, 0xe0, 0xf5),
    .Separator = QColor(0xd3, 0xd3, 0xd3),
    .Focus = QColor(0x1f, 0x6f, 0xb2),
    .Border = QColor(0x8a, 0x91, 0x9e),
};

const TWindowColours DarkColours = {
    .Window = QColor(0x2b, 0x2f, 0x36),
    .WindowText = QColor(0xe9, 0xec, 0xf0),
    .Base = QColor(0x1d, 0x20, 0x26),
    .BaseText = QColor(0xf3, 0xf5, 0xf8),
    .RowText = QColor(0xf3, 0xf5, 0xf8),
    .CalcLabel = QColor(0xff, 0x8a, 0x7a),
    .BcdLabel = QColor(0x7a, 0xb8, 0xff),
    .Selected = QColor(0x2d, 0x4a, 0x6e),
    .Separator = QColor(0x3a, 0x3f, 0x48),
    .Focus = QColor(0x7a, 0xb8, 0xff),
    .Border = QColor(0x7a, 0x82, 0x8f),
};

TButtonStyle StyleOf(const TFaceRow& face, const char* raisedText) {
    return {QColor(QLatin1String(face.Face)), QColor(QLatin1String(face.PressedFace)),
            QColor(QLatin1String(face.Border)), QColor(QLatin1String(face.Text)),
            QString::fromLatin1(raisedText)};
}

using TStyleBook = QHash<QString, TButtonStyle>;

TStyleBook BuildStyleBook(TLook look) {
    TStyleBook book;
    for (const TStyleRow& row : StyleRows) {
        book.insert(QString::fromLatin1(row.Name),
                    StyleOf(look == lkDark ? row.Dark : row.Light, row.RaisedText));
    }
    return book;
}

// Halfway between a text and its background: disabled text, hints.
QColor Faded(const QColor& text, const QColor& background) {
    return QColor((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
                  (text.blue() + background.blue()) / 2);
}

// Calls back with the desktop's look whenever the application's palette changes. The
// application itself is always told; its windows are not told in every case (not in the tests).
// A platform theme may also give each widget the desktop's palette of its own after a change
// (qt6ct does, while it restyles): once that is over, the window's look is given back.
class TLookFollower : public QObject {
public:
    TLookFollower(QWidget& window, std::function<void(TLook)> apply)
        : QObject(&window), FWindow(window), FApply(std::move(apply)) {
        QCoreApplication::instance()->installEventFilter(this);
        window.installEventFilter(this);
        Apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance()) {
            if (event->type() == QEvent::ApplicationPaletteChange) {
                Apply();
            }
        } else if (watched == &FWindow &&
                   (event->type() == QEvent::ThemeChange ||
                    (event->type() == QEvent::PaletteChange && !HasLook()))) {
            ApplyLater();
        }
        return false;
    }

private:
    void ApplyLater() {
        if (!std::exchange(FIsApplyPending, true)) {
            QTimer::singleShot(0, this, [this] {
                FIsApplyPending = false;
                Apply();
            });
        }
    }

    // Palettes that others gave the window's widgets go (style sheets keep theirs); ours are set
    // again by `apply`. Our painted controls read the look when they paint, so all are redrawn.
    void Apply() {
        for (QWidget* child : FWindow.findChildren<QWidget*>()) {
            if (child->window() == &FWindow && child->testAttribute(Qt::WA_SetPalette) &&
                !child->testAttribute(Qt::WA_StyleSheet)) {
                child->setPalette(QPalette());
            }
        }
        FApply(DesktopLook());
        FWindow.update();
        for (QWidget* child : FWindow.findChildren<QWidget*>()) {
            child->update();
        }
    }

    bool HasLook() const {
        const TWindowColours& colours = WindowColours(DesktopLook());
        const QPalette& palette = FWindow.palette();
        return palette.color(QPalette::Window) == colours.Window &&
               palette.color(QPalette::Base) == colours.Base;
    }

    QWidget& FWindow;
    std::function<void(TLook)> FApply;
    bool FIsApplyPending = false;
};

} // namespace

TLook LookOf(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
                   palette.color(QPalette::WindowText).lightness()
               ? lkDark
               : lkLight;
}

TLook DesktopLook() {
    return LookOf(QGuiApplication::palette());
}

const TButtonStyle& ButtonStyle(const QString& styleName, TLook look) {
    static const TStyleBook Light = BuildStyleBook(lkLight);
    static const TStyleBook Dark = BuildStyleBook(lkDark);
    const TStyleBook& book = look == lkDark ? Dark : Light;
    const auto found = book.constFind(styleName);
    return found != book.constEnd() ? *found : *book.constFind(QStringLiteral("KeyBtnStyle"));
}

const TWindowColours& WindowColours(TLook look) {
    return look == lkDark ? DarkColours : LightColours;
}

void ApplyWindowPalette(QWidget& window, TLook look) {
    const TWindowColours& colours = WindowColours(look);
    QPalette palette = window.palette();
    const auto setPair = [&palette](QPalette::ColorRole background, QPalette::ColorRole text,
                                    const QColor& backgroundColour, const QColor& textColour) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, background, backgroundColour);
            palette.setColor(group, text, textColour);
        }
        palette.setColor(QPalette::Disabled, background, backgroundColour);
        palette.setColor(QPalette::Disabled, text, Faded(textColour, backgroundColour));
    };
    setPair(QPalette::Window, QPalette::WindowText, colours.Window, colours.WindowText);
    setPair(QPalette::Button, QPalette::ButtonText, colours.Window, colours.WindowText);
    setPair(QPalette::Base, QPalette::Text, colours.Base, colours.BaseText);
    setPair(QPalette::AlternateBase, QPalette::PlaceholderText, colours.Base,
            Faded(colours.BaseText, colours.Base));
    window.setPalette(palette);
}

void FollowDesktopLook(QWidget& window, std::function<void(TLook)> apply) {
    new TLookFollower(window, std::move(apply));
}

} // namespace kalvio
