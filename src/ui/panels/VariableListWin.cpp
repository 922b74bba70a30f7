// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/VariableListWin.h"

#include "ui/panels/VariableListFrm.h"

namespace kalvio {

// The frame is parented to this form and handed to the base with SetFrame. The title and default
// size go to TBasePanelForm.
TVariableListForm::TVariableListForm(TCalculator& calculator, QWidget* owner)
    : TBasePanelForm(QStringLiteral("変数"), QSize(300, 250), owner),
      FFrame(new TVariableListFrame(calculator, this)) {
    setObjectName(QStringLiteral("VariableListForm"));
    SetFrame(FFrame);
}

} // namespace kalvio
