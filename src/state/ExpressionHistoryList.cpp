// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/ExpressionHistoryList.h"

#include <algorithm>
#include <utility>

namespace kalvio {

// Unwinding first keeps the new entry after the newest one, since the vector appends at its last
// slot.
void TExpressionHistoryList::push_back(TExpressionHistory entry) {
    Unwind();
    FSlots.push_back(std::move(entry));
}

void TExpressionHistoryList::resize(std::size_t count) {
    Unwind();
    FSlots.resize(count);
}

// The slots are replaced whole, so the ring starts again at slot 0.
void TExpressionHistoryList::assign(std::size_t count, const TExpressionHistory& entry) {
    FOldest = 0;
    FSlots.assign(count, entry);
}

void TExpressionHistoryList::clear() {
    FOldest = 0;
    FSlots.clear();
}

// Slot(1) wraps: with 3 slots and FOldest 2 it gives 0, the next oldest, while the returned slot
// now reads as the newest.
TExpressionHistory& TExpressionHistoryList::RecycleOldest() {
    TExpressionHistory& oldest = FSlots[FOldest];
    FOldest = Slot(1);
    return oldest;
}

// A count beyond the size empties the list instead of erasing past its end.
void TExpressionHistoryList::EraseOldest(std::size_t count) {
    Unwind();
    const auto first = FSlots.begin();
    FSlots.erase(first, first + static_cast<std::ptrdiff_t>(std::min(count, FSlots.size())));
}

// For example, slots [C,A,B] with FOldest 1 rotate to [A,B,C].
void TExpressionHistoryList::Unwind() {
    const auto first = FSlots.begin();
    std::rotate(first, first + static_cast<std::ptrdiff_t>(FOldest), FSlots.end());
    FOldest = 0;
}

} // namespace kalvio
