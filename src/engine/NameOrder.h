// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace kalvio {

// The list order of numbered entries that are appended at the end, removed anywhere and moved
// one place at a time, with position and entry found from each other in logarithmic time. Each
// entry sits in a slot of an array that grows only at the end; a removed entry leaves a hole,
// and a Fenwick tree over the occupied slots counts the holes out. The holes are squeezed out
// once they outnumber the entries. The owner keeps each entry's slot: whatever moves entries
// between slots tells it through `moved(number, slot)`.
class TNameOrder {
public:
    std::int32_t Count() const { return FCount; }
    void Clear();
    // Puts the entry at the end; its slot.
    std::int32_t Append(std::int32_t number);
    template <typename TMoved> void Erase(std::int32_t slot, TMoved&& moved) {
        FNumbers[static_cast<std::size_t>(slot)] = Hole;
        Add(slot, -1);
        --FCount;
        if (Holes() > FCount + MinHoles) {
            Squeeze(moved);
        }
    }
    // The position of the entry in a slot, and the slot at a position (0 to Count() - 1).
    std::int32_t IndexOf(std::int32_t slot) const { return Prefix(slot); }
    std::int32_t SlotAt(std::int32_t index) const;
    std::int32_t NumberAt(std::int32_t slot) const {
        return FNumbers[static_cast<std::size_t>(slot)];
    }
    // Swaps the entries at two positions.
    template <typename TMoved> void Swap(std::int32_t first, std::int32_t second, TMoved&& moved) {
        const std::int32_t a = SlotAt(first);
        const std::int32_t b = SlotAt(second);
        std::swap(FNumbers[static_cast<std::size_t>(a)], FNumbers[static_cast<std::size_t>(b)]);
        moved(NumberAt(a), a);
        moved(NumberAt(b), b);
    }

private:
    static constexpr std::int32_t Hole = -1;
    static constexpr std::int32_t MinHoles = 64;

    std::int32_t Holes() const { return static_cast<std::int32_t>(FNumbers.size()) - FCount; }
    // The occupied slots before `slot`.
    std::int32_t Prefix(std::int32_t slot) const;
    void Add(std::int32_t slot, std::int32_t delta);
    template <typename TMoved> void Squeeze(TMoved& moved) {
        std::vector<std::int32_t> numbers;
        numbers.reserve(static_cast<std::size_t>(FCount));
        for (const std::int32_t number : FNumbers) {
            if (number != Hole) {
                moved(number, static_cast<std::int32_t>(numbers.size()));
                numbers.push_back(number);
            }
        }
        Rebuild(std::move(numbers));
    }
    void Rebuild(std::vector<std::int32_t> numbers);

    std::vector<std::int32_t> FNumbers; // the entry in each slot, or Hole
    std::vector<std::int32_t> FTree;    // Fenwick tree of the occupied slots, 1-based
    std::int32_t FCount = 0;
};

} // namespace kalvio
