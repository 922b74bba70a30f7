// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/ExpressionEdit.h"

#include "ui/kit/StyleBook.h"
#include "ui/kit/UiFont.h"
#include "ui/main/EditMenuText.h"
#include "ui/main/PasteText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <memory>

namespace kalvio {

std::uint16_t VirtualKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

namespace {

// The character a key press types, or 0: control characters and Ctrl/Alt chords type nothing.
char16_t TypedCharacter(const QKeyEvent& event) {
    if (event.text().isEmpty() ||
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return 0;
    }
    const char16_t first = event.text().at(0).unicode();
    return first < 0x20 || first == 0x7F ? 0 : first;
}

} // namespace

TExpressionEdit::TExpressionEdit(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("ExpressionEdit"));
    setFont(UiFont(DesignFontSize));
    // Dropped text would bypass the key handler.
    setAcceptDrops(false);
    setMaxLength(MaxLength);
}

std::u16string TExpressionEdit::Text() const {
    return text().toStdU16String();
}

void TExpressionEdit::SetText(const std::u16string& text) {
    setText(QString::fromStdU16String(text));
}

int TExpressionEdit::CaretPosition() const {
    return cursorPosition();
}

int TExpressionEdit::SelectionStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TExpressionEdit::SelectionLength() const {
    return hasSelectedText() ? selectionLength() : 0;
}

void TExpressionEdit::SetCaret(int position) {
    deselect();
    setCursorPosition(std::clamp(position, 0, static_cast<int>(text().size())));
}

void TExpressionEdit::SelectAll() {
    selectAll();
}

void TExpressionEdit::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

bool TExpressionEdit::IsSwallowed(std::uint16_t key, char16_t keyChar) const {
    return OnKeyDown && OnKeyDown(key, keyChar);
}

void TExpressionEdit::PasteText(const QString& clipboardText) {
    const QString pasted =
        QString::fromStdU16String(PastedFieldText(clipboardText.toStdU16String()));
    if (pasted.isEmpty() || IsSwallowed(0, pasted.at(0).unicode())) {
        return;
    }
    insert(pasted);
}

void TExpressionEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteText(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (IsSwallowed(VirtualKeyOf(event->key()), TypedCharacter(*event))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TExpressionEdit::CommitComposition() {
    if (FComposition.isEmpty()) {
        return;
    }
    const QString composition = FComposition;
    const unsigned commits = FCommits;
    // Input methods differ: some commit their composition on commit(), some (fcitx5) on
    // reset(), others drop it there; the field takes it itself only when none arrived, so that
    // it is never taken twice.
    QGuiApplication::inputMethod()->commit();
    if (FCommits == commits) {
        QGuiApplication::inputMethod()->reset();
    }
    if (FCommits == commits) {
        QInputMethodEvent commit;
        commit.setCommitString(composition);
        inputMethodEvent(&commit);
    }
}

void TExpressionEdit::inputMethodEvent(QInputMethodEvent* event) {
    FComposition = event->preeditString();
    const QString committed = event->commitString();
    if (!committed.isEmpty()) {
        ++FCommits;
    }
    if (IgnoresTyping && IgnoresTyping()) {
        // Nothing the input method does may change the text here, and a composition the user
        // cannot see is dropped so that the next Enter reaches the calculator.
        const bool composing = !FComposition.isEmpty();
        FComposition.clear();
        event->accept();
        if (composing) {
            QGuiApplication::inputMethod()->reset();
        }
        return;
    }
    if (!committed.isEmpty() && IsSwallowed(0, committed.at(0).unicode())) {
        FComposition.clear();
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TExpressionEdit::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) {
        OnMouseDown();
    }
    QLineEdit::mousePressEvent(event);
}

void TExpressionEdit::mouseReleaseEvent(QMouseEvent* event) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        PasteText(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TExpressionEdit::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    QAction* paste = FindEditEntry(*menu, "edit-paste");
    TranslateEditMenu(*menu);
    UseWindowFont(*menu);
    if (paste != nullptr) {
        disconnect(paste, nullptr, nullptr, nullptr);
        connect(paste, &QAction::triggered, this,
                [this] { PasteText(QGuiApplication::clipboard()->text()); });
    }
    menu->exec(event->globalPos());
}

// The style draws the frame in a shade of the window colour, which the dark look makes
// invisible against the field: the border is drawn in the look's own border colour.
void TExpressionEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(WindowColours(DesktopLook()).Border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace kalvio
