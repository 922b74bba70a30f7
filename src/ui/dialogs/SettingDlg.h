// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/CalculatorSettings.h"
#include "state/WindowSettings.h"
#include "ui/dialogs/DialogMessage.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace kalvio {

class TDesignedLayout;

// The settings dialog "設定": the history count, what is saved, real-time calculation and the
// display digits of both arithmetic modes. It refuses to close with OK until its number fields
// pass their checks; the caller copies the values in before and out after.
class TSettingDialog : public QDialog {
    Q_OBJECT

public:
    explicit TSettingDialog(QWidget* parent);

    void LoadValues(const TCalculatorSettings& settings, const TWindowSettings& window);
    // Only after the dialog closed with OK: the fields have passed their checks.
    void StoreValues(TCalculatorSettings& settings, TWindowSettings& window) const;

    TErrorMessageHook OnErrorMessage = ShowErrorMessageBox;

public slots:
    void accept() override;

private:
    QLabel* AddLabel(const char* name, const QString& text, int y);
    QLineEdit* AddEdit(const char* name, int y);
    // A check box that shows and sets one switch of the settings.
    QCheckBox* AddCheck(const char* name, const QString& text, int y,
                        bool TCalculatorSettings::*setting);

    struct TSettingCheck {
        QCheckBox* Box;
        bool TCalculatorSettings::*Setting;
    };

    TDesignedLayout* FLayout;
    QPushButton* FButton1;
    QPushButton* FButton2;
    std::vector<TSettingCheck> FChecks;
    QLineEdit* FHistoryEdit;
    QSlider* FOpacityTrack;
    QLineEdit* FSignificantDigitsEdit;
    QLineEdit* FBcdSignificantDigitsEdit;
};

} // namespace kalvio
