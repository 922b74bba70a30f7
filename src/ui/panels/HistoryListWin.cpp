// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/HistoryListWin.h"

#include "ui/panels/HistoryListFrm.h"

namespace kalvio {

// The window is titled "履歴" and sized to the design width by 330. Its frame is built on the
// calculator and then handed to the base form through SetFrame.
THistoryListForm::THistoryListForm(TCalculator& calculator, QWidget* owner)
    : TBasePanelForm(QStringLiteral("履歴"), QSize(DesignClientWidth, 330), owner),
      FFrame(new THistoryListFrame(calculator, this)) {
    setObjectName(QStringLiteral("HistoryListForm"));
    SetFrame(FFrame);
}

} // namespace kalvio
