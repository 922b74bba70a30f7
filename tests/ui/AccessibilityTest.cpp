// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "ui/keypads/FunctionKeyFrm.h"
#include "ui/keypads/NumericKeyFrm.h"
#include "ui/main/EditMenuText.h"

#include <QAccessible>
#include <QMenu>
#include <map>
#include <memory>
#include <set>

namespace kalvio {
namespace {

// Without an accessible interface this returns an empty string, which the name checks then report
// as empty.
QString AccessibleText(QObject* object, QAccessible::Text kind = QAccessible::Name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face == nullptr ? QString() : face->text(kind);
}

// Returns false when the object has no accessible interface.
bool IsChecked(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face != nullptr && face->state().checked;
}

using AccessibilityTest = MainWindowTest;

// In each of the four layers every key has its own non-empty name and a tooltip that starts with
// it; across the layers a name always means the same key, so that x², x³ and x⁻¹ or sin and
// sin⁻¹ never sound alike.
TEST_F(AccessibilityTest, EveryKeyOfEveryLayerHasADistinctName) {
    // Both keypad frames are searched together, because a name must be unique across the whole
    // keypad of a layer.
    auto& functionKeys = *Window().findChild<TFunctionKeyFrame*>("FunctionKeyFrame");
    auto& numericKeys = *Window().findChild<TNumericKeyFrame*>("NumericKeyFrame");
    // Kept across all four layers, so a name that appears in two layers must map to the same key
    // in both.
    std::map<QString, QString> keyOfName;
    const auto checkLayer = [&](const char* layer) {
        // Made fresh for each layer: within one layer no two buttons may share a name.
        std::set<QString> names;
        for (TKeypadFrame* frame : {static_cast<TKeypadFrame*>(&functionKeys),
                                    static_cast<TKeypadFrame*>(&numericKeys)}) {
            for (auto* button : frame->findChildren<TKeypadButton*>()) {
                const QString name = AccessibleText(button);
                EXPECT_FALSE(name.isEmpty()) << layer << " " << button->objectName().toStdString();
                EXPECT_TRUE(names.insert(name).second) << layer << " " << name.toStdString();
                // The tooltip may add more text after the name, such as a shortcut, but must begin
                // with it.
                EXPECT_TRUE(button->toolTip().startsWith(name)) << name.toStdString();
                // A key is what it inserts or does: its caption with its raised text.
                const QString key = frame == &functionKeys
                                        ? QString::number(functionKeys.KeyInForce(
                                              button->objectName().mid(6).toInt()))
                                        : button->objectName() + button->text();
                // For a function key, the key is KeyInForce of the number that follows the
                // six-character prefix (Button13 gives 13), meaning what that button produces in
                // this layer. emplace keeps the first key recorded for a name, so a later layer
                // that gives the same name to another key fails.
                const auto [place, isNew] = keyOfName.emplace(name, key);
                EXPECT_TRUE(isNew || place->second == key) << name.toStdString();
            }
        }
    };
    // Button1 toggles shift and Button16 toggles hyp. The presses visit normal, shift, shift+hyp
    // and hyp, ending with hyp on and shift off.
    checkLayer("normal");
    Press("Button1");
    checkLayer("shift");
    Press("Button16");
    checkLayer("shift+hyp");
    Press("Button1");
    checkLayer("hyp");

    struct TCase {
        const char* Button;
        const char16_t* Name;
    };
    // Turning hyp off returns to the normal layer, where these buttons' names are checked.
    Press("Button16");
    for (const TCase& c : {TCase{"Button13", u"2乗"}, TCase{"Button10", u"べき乗"},
                           TCase{"Button17", u"正弦"}, TCase{"AnsBtn", u"前回の答え"}}) {
        EXPECT_EQ(AccessibleText(Window().findChild<QObject*>(c.Button)),
                  QString::fromUtf16(c.Name));
    }
    // Turning shift on checks the shift-layer names of the same buttons.
    Press("Button1");
    for (const TCase& c : {TCase{"Button13", u"3乗"}, TCase{"Button17", u"逆正弦"},
                           TCase{"AnsBtn", u"前々回の答え"}}) {
        EXPECT_EQ(AccessibleText(Window().findChild<QObject*>(c.Button)),
                  QString::fromUtf16(c.Name));
    }
    // A tooltip carries the key's shortcut in parentheses after its name.
    EXPECT_EQ(Window().findChild<QPushButton*>("Button6")->toolTip(),
              QStringLiteral("メモリーに加算 (Ctrl+M)"));
}

TEST_F(AccessibilityTest, ShiftAndHypSayWhetherTheyAreOn) {
    QObject* shift = Window().findChild<QObject*>("Button1");
    QObject* hyp = Window().findChild<QObject*>("Button16");
    // Both latches start off.
    EXPECT_FALSE(IsChecked(shift));
    EXPECT_FALSE(IsChecked(hyp));
    Press("Button1");
    EXPECT_TRUE(IsChecked(shift));
    Press("Button16");
    EXPECT_TRUE(IsChecked(hyp));
    // A second press of each turns it off, and the checked state follows.
    Press("Button1");
    Press("Button16");
    EXPECT_FALSE(IsChecked(shift));
    EXPECT_FALSE(IsChecked(hyp));
    // Other keys are plain buttons, whatever the latches.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Window().findChild<QObject*>("Button17"))
                     ->state()
                     .checkable);
}

TEST_F(AccessibilityTest, ResultAndFieldAreReadable) {
    // The expression field's accessible name is fixed and does not depend on its text.
    EXPECT_EQ(AccessibleText(&Field()), QStringLiteral("計算式"));
    auto* result = Window().findChild<QObject*>("CalcResultViewer");
    Type(QStringLiteral("12*11"));
    Key(Qt::Key_Return);
    // 12*11 gives 132, and the result viewer's accessible name is the text it shows.
    EXPECT_EQ(AccessibleText(result), QStringLiteral("132"));
    EXPECT_EQ(AccessibleText(result, QAccessible::Description), QStringLiteral("計算結果"));
    Type(QStringLiteral("1/0"));
    Key(Qt::Key_Return);
    // For 1/0 the viewer's name must match whatever it shows, and that text must differ from the
    // previous result.
    EXPECT_EQ(AccessibleText(result), Shown());
    EXPECT_NE(Shown(), QStringLiteral("132"));
}

TEST_F(AccessibilityTest, TopBarSaysModesAndShortcutsAndTheSettingsChord) {
    QPushButton& angle = TopButton("AngleModeBtn");
    // The angle button's accessible name includes the current unit and changes when RadAction is
    // triggered.
    EXPECT_EQ(AccessibleText(&angle), QStringLiteral("角度の単位 Deg"));
    Trigger("RadAction");
    EXPECT_EQ(AccessibleText(&angle), QStringLiteral("角度の単位 Rad"));
    EXPECT_TRUE(angle.toolTip().contains(QStringLiteral("F7")));
    EXPECT_TRUE(TopButton("ResultModeBtn").toolTip().contains(QStringLiteral("F8")));
    const QString menuTip = TopButton("MenuBtn").toolTip();
    // A single tooltip names both the menu key and the settings chord.
    EXPECT_TRUE(menuTip.contains(QStringLiteral("Shift+F10"))) << menuTip.toStdString();
    EXPECT_TRUE(menuTip.contains(QStringLiteral("Shift+Ctrl+F12"))) << menuTip.toStdString();
    EXPECT_EQ(AccessibleText(&TopButton("CopyBtn")), QStringLiteral("結果をコピー"));
}

// The keys open each menu below its button with its first entry highlighted; the field keeps
// the keyboard once the menu is gone.
TEST_F(AccessibilityTest, MenusOpenFromTheKeyboard) {
    struct TCase {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Menu;
        const char* Button;
        const char* FirstEntry;
    };
    const TCase cases[] = {
        {Qt::Key_F10, Qt::ShiftModifier, "MainMenu", "MenuBtn", "TopMostAction"},
        {Qt::Key_Menu, Qt::NoModifier, "MainMenu", "MenuBtn", "TopMostAction"},
        {Qt::Key_F7, Qt::NoModifier, "AnglePopup", "AngleModeBtn", "DegAction"},
        {Qt::Key_F8, Qt::NoModifier, "ResultPopup", "ResultModeBtn", "NormalAction"},
    };
    // For each key, the menu must open visibly below its button with its first entry active. It is
    // closed before the next case.
    for (const TCase& c : cases) {
        Key(c.Key, c.Modifiers);
        auto* menu = Window().findChild<QMenu*>(QString::fromLatin1(c.Menu));
        ASSERT_NE(menu, nullptr) << c.Menu;
        EXPECT_TRUE(menu->isVisible()) << c.Menu;
        QPushButton& button = TopButton(c.Button);
        // mapToGlobal(QPoint(0, height)) is the button's lower-left corner: for a 24-pixel button,
        // the menu's top sits 24 pixels below the button's global top.
        EXPECT_EQ(menu->pos(), button.mapToGlobal(QPoint(0, button.height()))) << c.Menu;
        ASSERT_NE(menu->activeAction(), nullptr) << c.Menu;
        EXPECT_EQ(menu->activeAction()->objectName(), QString::fromLatin1(c.FirstEntry));
        menu->close();
    }
    // Opening menus from the keyboard must not have toggled the variable panel.
    EXPECT_FALSE(Window().Action("VariablePanelAction")->isChecked());
    // Typing after the menus close must reach the field, which shows that the field still has the
    // keyboard.
    Type(QStringLiteral("7"));
    EXPECT_EQ(FieldText(), QStringLiteral("7"));
}

TEST_F(AccessibilityTest, FieldsEditMenuSpeaksJapanese) {
    // The caller owns the menu that createStandardContextMenu returns, so unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(Field().createStandardContextMenu());
    // The field hooks its own paste (grouping dropped) onto this entry.
    QAction* paste = FindEditEntry(*menu, "edit-paste");
    ASSERT_NE(paste, nullptr);
    TranslateEditMenu(*menu);
    // Translation must keep the same QAction objects, so the field's paste hook stays attached.
    EXPECT_EQ(FindEditEntry(*menu, "edit-paste"), paste);
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // Cutting the text at the first tab drops the shortcut text that follows it.
            captions << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    EXPECT_EQ(captions, QStringList({"元に戻す(&U)", "やり直し(&R)", "切り取り(&T)", "コピー(&C)",
                                     "貼り付け(&P)", "削除(&D)", "すべて選択(&A)"}));
}

} // namespace
} // namespace kalvio
