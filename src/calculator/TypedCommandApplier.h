// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalcMode.h"
#include "calculator/CalculatorEvents.h"
#include "calculator/CalculatorModes.h"
#include "calculator/HistoryStore.h"
#include "calculator/MemoryActions.h"
#include "calculator/TypedCommand.h"
#include "engine/VariableDictionary.h"

namespace kalvio {

// Carries out the typed commands that change modes and stores ("@HEX", "@M+", "@HCLR", ...).
class TTypedCommandApplier {
public:
    TTypedCommandApplier(TCalculatorModes& modes, TMemoryActions& memory, THistoryStore& history,
                         TVariableDictionary& variables, TCalcMode& calcMode,
                         TCalculatorEvents& events)
        : FModes(modes), FMemory(memory), FHistory(history), FVariables(variables),
          FCalcMode(calcMode), FEvents(events) {}

    // False for a refused command, which changes nothing. "@CALC:" is the calculation flow's.
    bool Apply(const TTypedCommand& Command);

private:
    TCalculatorModes& FModes;
    TMemoryActions& FMemory;
    THistoryStore& FHistory;
    TVariableDictionary& FVariables;
    TCalcMode& FCalcMode;
    TCalculatorEvents& FEvents;
};

} // namespace kalvio
