// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/ExpressionListWin.h"

#include "ui/panels/ExpressionListFrm.h"

namespace kalvio {

// The window titled "式", designed at 300×250. The frame is its child, and SetFrame lays it out to
// fill the window and names its list.
TExpressionListForm::TExpressionListForm(TCalculator& calculator, QWidget* owner)
    : TBasePanelForm(QStringLiteral("式"), QSize(300, 250), owner),
      FFrame(new TExpressionListFrame(calculator, this)) {
    setObjectName(QStringLiteral("ExpressionListForm"));
    SetFrame(FFrame);
}

} // namespace kalvio
