// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/NameIndex.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace kalvio {

void TNameIndex::Clear() {
    FSlots.clear();
    FCount = 0;
}

std::uint32_t TNameIndex::HashOf(std::u16string_view name) {
    return static_cast<std::uint32_t>(std::hash<std::u16string_view>{}(name));
}

void TNameIndex::Insert(std::u16string_view name, std::int32_t number) {
    if ((FCount + 1) * 2 > FSlots.size()) {
        std::vector<TSlot> old(std::max<std::size_t>(16, FSlots.size() * 2));
        old.swap(FSlots);
        for (const TSlot& entry : old) {
            if (entry.Number != Empty) {
                Place(entry);
            }
        }
    }
    Place({HashOf(name), number});
    ++FCount;
}

void TNameIndex::Place(TSlot entry) {
    std::size_t slot = entry.Hash & Mask();
    while (FSlots[slot].Number != Empty) {
        slot = (slot + 1) & Mask();
    }
    FSlots[slot] = entry;
}

// Backward-shift deletion: each later entry of the probe run that may live closer to its home
// slot moves into the gap, so no tombstones build up.
void TNameIndex::EraseSlot(std::size_t slot) {
    FSlots[slot] = {};
    --FCount;
    std::size_t gap = slot;
    for (std::size_t next = (gap + 1) & Mask(); FSlots[next].Number != Empty;
         next = (next + 1) & Mask()) {
        const std::size_t home = FSlots[next].Hash & Mask();
        // Stays when its home lies cyclically in (gap, next].
        const bool isStaying =
            gap <= next ? (gap < home && home <= next) : (gap < home || home <= next);
        if (!isStaying) {
            FSlots[gap] = std::exchange(FSlots[next], {});
            gap = next;
        }
    }
}

} // namespace kalvio
