// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/PhysicalConstantsWin.h"

#include "calculator/PhysicalConstants.h"
#include "ui/dialogs/DesignedLayout.h"
#include "ui/dialogs/DialogLook.h"
#include "ui/kit/UiFont.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kalvio {

namespace {

// Design pixels at the window font; every widget starts at Left, so the column has the same left
// edge in each row, and 16 + 297 leaves 17 pixels to the 330-wide client's right edge.
constexpr int Left = 16;
constexpr int WideWidth = 297;
constexpr int NarrowWidth = 169;
constexpr int FieldHeight = 22;
// Used both as the note labels' font size and as their design font size, so the layout scales the
// notes from 10 rather than from 12.
constexpr int NoteFontSize = 10;
constexpr QSize DesignClientSize(330, 308);

QLabel* AddLabel(QDialog& dialog, TDesignedLayout& layout, const char* name, const QString& text,
                 const QRect& place) {
    // The label is a child of the dialog, so Qt deletes it along with the dialog.
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(QString::fromLatin1(name));
    layout.Add(label, place);
    return label;
}

QLineEdit* AddEdit(QDialog& dialog, TDesignedLayout& layout, const char* name, int y, int width) {
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(QString::fromLatin1(name));
    layout.Add(edit, QRect(Left, y, width, FieldHeight));
    return edit;
}

} // namespace

TPhysicalConstantsForm::TPhysicalConstantsForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PhysicalConstantsForm"));
    SetDialogLook(*this, QStringLiteral("定数登録"), DesignClientSize);
    auto* layout = new TDesignedLayout(*this, DesignClientSize);

    AddLabel(*this, *layout, "Label1", QStringLiteral("物理定数"), QRect(Left, 14, WideWidth, 18));
    FPhysicalCombo = new QComboBox(this);
    FPhysicalCombo->setObjectName(QStringLiteral("PhysicalCombo"));
    layout->Add(FPhysicalCombo, QRect(Left, 32, WideWidth, FieldHeight));
    // Items are added in the table's order, so a combo index is also a table index, which
    // PhysicalComboChange relies on.
    for (const TPhysicalConstant& constant : PhysicalConstantTable()) {
        FPhysicalCombo->addItem(
            QString::fromUtf16(constant.Name.data(), static_cast<qsizetype>(constant.Name.size())));
    }
    // Index -1 starts with nothing picked; this runs before the signal is connected, so it does
    // not fill the value and description fields.
    FPhysicalCombo->setCurrentIndex(-1);
    AddLabel(*this, *layout, "Label2", QStringLiteral("定数の値"), QRect(Left, 78, WideWidth, 18));
    FConstantsEdit = AddEdit(*this, *layout, "ConstantsEdit", 96, NarrowWidth);
    AddLabel(*this, *layout, "Label3", QStringLiteral("登録する定数名"),
             QRect(Left, 134, WideWidth, 18));
    FVariableEdit = AddEdit(*this, *layout, "VariableEdit", 152, NarrowWidth);
    QLabel* nameNote =
        AddLabel(*this, *layout, "Label4",
                 QStringLiteral("(アルファベットだけでなくギリシャ文字や漢字なども使用可能)\n"
                                "(アルファベットは大文字での登録になります）"),
                 QRect(Left, 176, WideWidth + 10, 34));
    FButton1 = AddDialogButton(*this, "Button1", QStringLiteral("OK"), QPoint(78, 276));
    FButton2 = AddDialogButton(*this, "Button2", QStringLiteral("キャンセル"), QPoint(174, 276));
    FButton1->setDefault(true);
    // The buttons' geometry is read after AddDialogButton, so the layout gets their 80 x 22
    // rectangles at the places given.
    layout->Add(FButton1, FButton1->geometry());
    layout->Add(FButton2, FButton2->geometry());
    QLabel* listNote =
        AddLabel(*this, *layout, "Label5", QStringLiteral("(物理定数以外の独自定数も登録できます)"),
                 QRect(Left, 56, WideWidth, 18));
    // Adding a note again replaces its earlier entry, designed at 12, with one designed at
    // NoteFontSize.
    for (QLabel* note : {nameNote, listNote}) {
        note->setFont(UiFont(NoteFontSize));
        note->setProperty("note", true);
        layout->Add(note, note->geometry(), NoteFontSize);
    }
    AddLabel(*this, *layout, "Label6", QStringLiteral("定数の説明文 (省略可)"),
             QRect(Left, 220, WideWidth, 18));
    FCommentEdit = AddEdit(*this, *layout, "CommentEdit", 238, WideWidth);

    // Apply comes after every Add, so the first layout covers all the widgets.
    layout->Apply();
    // Connected only after the list was filled and the index set, so neither step fills the
    // fields.
    connect(FPhysicalCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { PhysicalComboChange(index); });
    connect(FButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButton2, &QPushButton::clicked, this, &QDialog::reject);
    // Tab goes from the list to the description, the name, the value, Cancel and then OK, and the
    // list starts with the focus.
    SetFocusOrder(
        {FPhysicalCombo, FCommentEdit, FVariableEdit, FConstantsEdit, FButton2, FButton1});
}

QString TPhysicalConstantsForm::VariableText() const {
    return FVariableEdit->text();
}

QString TPhysicalConstantsForm::ConstantsText() const {
    return FConstantsEdit->text();
}

QString TPhysicalConstantsForm::CommentText() const {
    return FCommentEdit->text();
}

// The value goes into the value field and the name into the description; the name to register
// stays as the user typed it.
void TPhysicalConstantsForm::PhysicalComboChange(int index) {
    const auto table = PhysicalConstantTable();
    // Index -1 (no item picked) or any out-of-range index resets the value to "0" and empties the
    // description.
    if (index < 0 || index >= static_cast<int>(table.size())) {
        FConstantsEdit->setText(QStringLiteral("0"));
        FCommentEdit->clear();
        return;
    }
    const TPhysicalConstant& constant = table[static_cast<std::size_t>(index)];
    FConstantsEdit->setText(QString::fromStdU16String(ConstantValueText(constant.Value)));
    // The item text is the table entry's name, so the description is the constant's name.
    FCommentEdit->setText(FPhysicalCombo->itemText(index));
}

void TPhysicalConstantsForm::accept() {
    // The fields are checked here first; an empty message means they passed, and only then is
    // OnRegister run.
    const std::u16string message = CheckConstantEntries(FConstantsEdit->text().toStdU16String(),
                                                        FVariableEdit->text().toStdU16String());
    if (!message.empty()) {
        OnErrorMessage(this, QString::fromStdU16String(message));
        return;
    }
    // With no OnRegister set, the dialog closes once the field checks pass.
    if (OnRegister) {
        if (const QString refusal = OnRegister(); !refusal.isEmpty()) {
            OnErrorMessage(this, refusal);
            return;
        }
    }
    QDialog::accept();
}

} // namespace kalvio
