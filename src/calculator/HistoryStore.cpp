// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/HistoryStore.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace kalvio {

TExpressionHistory* THistoryStore::Append() {
    if (Count() < FLimit) {
        FEntries.push_back({});
    } else if (FEntries.empty()) {
        FIndex = -1;
        return nullptr;
    } else {
        FEntries.RecycleOldest();
    }
    FIndex = Count() - 1;
    return &FEntries.back();
}

void THistoryStore::ApplyLimit(int Limit) {
    FLimit = Limit;
    const std::int64_t excess = static_cast<std::int64_t>(FEntries.size()) - std::max(FLimit, 0);
    if (excess > 0) {
        FEntries.EraseOldest(static_cast<std::size_t>(excess));
    }
    if (!FEntries.empty()) {
        // One past the newest entry, so that the first Up recalls the newest.
        FIndex = Count();
    }
    FEvents.HistoryChanged();
}

const TExpressionHistory* THistoryStore::FindNewest(const std::u16string& Text) const {
    for (std::size_t index = FEntries.size(); index-- > 0;) {
        if (FEntries[index].ExpressionText == Text) {
            return &FEntries[index];
        }
    }
    return nullptr;
}

void THistoryStore::DeleteEntries(const std::vector<int>& Indices) {
    std::vector<bool> isDoomed(FEntries.size(), false);
    bool isAnyDoomed = false;
    for (const int index : Indices) {
        if (index >= 0 && index < Count()) {
            isDoomed[static_cast<std::size_t>(index)] = true;
            isAnyDoomed = true;
        }
    }
    if (!isAnyDoomed) {
        return;
    }
    // One pass that keeps the order of the rest, however many entries go.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < FEntries.size(); ++index) {
        if (!isDoomed[index]) {
            if (kept != index) {
                FEntries[kept] = std::move(FEntries[index]);
            }
            ++kept;
        }
    }
    FEntries.resize(kept);
    KeepIndexInRange();
    FEvents.HistoryChanged();
}

void THistoryStore::Clear() {
    FEntries.clear();
    KeepIndexInRange();
    FEvents.HistoryChanged();
}

void THistoryStore::Swap(int First, int Second) {
    if (First < 0 || Second < 0 || First >= Count() || Second >= Count()) {
        return;
    }
    std::swap(FEntries[static_cast<std::size_t>(First)],
              FEntries[static_cast<std::size_t>(Second)]);
    FEvents.HistoryChanged();
}

void THistoryStore::ClearEntries() {
    for (TExpressionHistory& entry : FEntries) {
        entry.Clear();
    }
    FEvents.HistoryChanged();
}

// Up and Down in the field recall around this index, so it must never point past the entries
// that are left (one past the newest is its resting place).
void THistoryStore::KeepIndexInRange() {
    FIndex = std::clamp(FIndex, 0, Count());
}

} // namespace kalvio
