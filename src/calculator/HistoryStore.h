// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/CalculatorEvents.h"
#include "calculator/CalculatorRegisters.h"
#include "engine/VariableDictionary.h"
#include "state/ExpressionHistoryList.h"

#include <memory>
#include <string>
#include <vector>

namespace kalvio {

// What an entry's evaluation read, to evaluate it again in another angle unit: of the variables
// only those the text named (none: null).
struct THistoryEvaluation {
    std::u16string Text;
    TCalculatorRegisters Registers;
    std::shared_ptr<const TVariableDictionary::TNamedValues> Variables;
};

// The history, oldest first, with its limit and the index Up and Down recall around. Edits tell
// the history panel to rebuild; recording an entry leaves that to the caller.
class THistoryStore {
public:
    explicit THistoryStore(TCalculatorEvents& events) : FEvents(events) {}

    TExpressionHistoryList& Entries() { return FEntries; }
    const TExpressionHistoryList& Entries() const { return FEntries; }
    int Count() const { return static_cast<int>(FEntries.size()); }
    int Index() const { return FIndex; }
    void SetIndex(int Index) { FIndex = Index; }
    int Limit() const { return FLimit; }

    // Appends an entry for the caller to fill in whole, dropping the oldest beyond the limit; the
    // index points at it. The entry that falls out lends its storage (texts keep their capacity).
    // Null when the limit keeps no entry at all.
    TExpressionHistory* Append();
    // Takes the limit and drops the oldest entries beyond it; the index rests one past the newest.
    void ApplyLimit(int Limit);
    // The newest entry of this text, or null.
    const TExpressionHistory* FindNewest(const std::u16string& Text) const;

    // Indices count from the oldest entry; those outside the store are ignored.
    void DeleteEntries(const std::vector<int>& Indices);
    void Clear();
    void Swap(int First, int Second);
    // Empties every entry in place (typed command).
    void ClearEntries();

private:
    void KeepIndexInRange();

    TCalculatorEvents& FEvents;
    TExpressionHistoryList FEntries;
    int FIndex = 0;
    int FLimit = 30;
};

} // namespace kalvio
