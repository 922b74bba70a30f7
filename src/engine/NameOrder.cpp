// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/NameOrder.h"

#include <bit>
#include <utility>

namespace kalvio {

void TNameOrder::Clear() {
    FNumbers.clear();
    FTree.clear();
    FCount = 0;
}

std::int32_t TNameOrder::Append(std::int32_t number) {
    const auto slot = static_cast<std::int32_t>(FNumbers.size());
    FNumbers.push_back(number);
    // The new node covers the slots (slot + 1 - lowbit, slot], all but itself already counted.
    const std::int32_t node = slot + 1;
    // The new node covers the slots from first up to slot; for slot 5, node 6 has lowbit 2, so
    // first is 4 and the node counts slots 4 and 5.
    const std::int32_t first = node - (node & -node);
    // The prefix difference counts the occupied slots in [first, slot), and the 1 counts the new
    // entry.
    FTree.push_back(1 + Prefix(slot) - Prefix(first));
    ++FCount;
    return slot;
}

std::int32_t TNameOrder::Prefix(std::int32_t slot) const {
    std::int32_t sum = 0;
    // Each step drops the lowest set bit; for slot 6 it reads node 6 (slots 4 and 5), then node 4
    // (slots 0 to 3).
    for (std::int32_t node = slot; node > 0; node -= node & -node) {
        sum += FTree[static_cast<std::size_t>(node - 1)];
    }
    return sum;
}

void TNameOrder::Add(std::int32_t slot, std::int32_t delta) {
    const auto size = static_cast<std::int32_t>(FTree.size());
    // Adding the lowest set bit climbs to each node whose range covers the slot.
    for (std::int32_t node = slot + 1; node <= size; node += node & -node) {
        FTree[static_cast<std::size_t>(node - 1)] += delta;
    }
}

// Descends the tree for the slot after which index + 1 entries are counted.
std::int32_t TNameOrder::SlotAt(std::int32_t index) const {
    const auto size = static_cast<std::uint32_t>(FTree.size());
    std::int32_t node = 0;
    std::int32_t remaining = index + 1;
    // The descent keeps the longest prefix that still counts fewer than index + 1 entries, so the
    // returned node count is the wanted slot; an empty tree gives 0.
    for (std::uint32_t step = std::bit_floor(size); step > 0; step >>= 1) {
        const auto next = node + static_cast<std::int32_t>(step);
        if (next <= static_cast<std::int32_t>(size) &&
            FTree[static_cast<std::size_t>(next - 1)] < remaining) {
            node = next;
            remaining -= FTree[static_cast<std::size_t>(next - 1)];
        }
    }
    return node;
}

void TNameOrder::Rebuild(std::vector<std::int32_t> numbers) {
    FNumbers = std::move(numbers);
    FCount = static_cast<std::int32_t>(FNumbers.size());
    FTree.assign(FNumbers.size(), 1);
    const auto size = static_cast<std::int32_t>(FTree.size());
    // Each node passes its finished sum to its parent, which builds the tree in linear time.
    for (std::int32_t node = 1; node <= size; ++node) {
        const std::int32_t parent = node + (node & -node);
        if (parent <= size) {
            FTree[static_cast<std::size_t>(parent - 1)] +=
                FTree[static_cast<std::size_t>(node - 1)];
        }
    }
}

} // namespace kalvio
