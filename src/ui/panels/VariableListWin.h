// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/panels/BasePanelWin.h"

namespace kalvio {

class TCalculator;
class TVariableListFrame;

// The variable window "変数".
class TVariableListForm : public TBasePanelForm {
    Q_OBJECT

public:
    TVariableListForm(TCalculator& calculator, QWidget* owner);

    // FFrame is set only in the constructor, to a frame parented to this form, so the returned
    // reference lasts as long as the form.
    TVariableListFrame& VariableListFrame() { return *FFrame; }

private:
    TVariableListFrame* FFrame;
};

} // namespace kalvio
