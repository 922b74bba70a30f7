// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/panels/BasePanelWin.h"

namespace kalvio {

class TCalculator;
class THistoryListFrame;

// The history window "履歴".
class THistoryListForm : public TBasePanelForm {
    Q_OBJECT

public:
    // The client width the window is laid out for; the constructor passes it as the window's
    // width.
    static constexpr int DesignClientWidth = 323;

    THistoryListForm(TCalculator& calculator, QWidget* owner);

    THistoryListFrame& HistoryListFrame() { return *FFrame; }

private:
    // Set once in the constructor, so HistoryListFrame can dereference it without a check.
    THistoryListFrame* FFrame;
};

} // namespace kalvio
