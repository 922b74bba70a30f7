// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kalvio {

// Name -> entry number, as an open-addressing table of (hash, number) pairs with linear probing:
// a lookup reads one or two neighbouring slots and compares a name only where the hash matches,
// and growing moves the pairs without visiting the entries. The names stay with the owner, which
// lends them through `nameOf(number)`.
class TNameIndex {
public:
    std::size_t Count() const { return FCount; }
    void Clear();
    template <typename TNameOf>
    std::optional<std::int32_t> Find(std::u16string_view name, TNameOf&& nameOf) const {
        if (FCount == 0) {
            return std::nullopt;
        }
        const std::size_t slot = SlotOf(name, HashOf(name), nameOf);
        return FSlots[slot].Number == Empty ? std::nullopt
                                            : std::optional<std::int32_t>(FSlots[slot].Number);
    }
    // Adds a name the index does not hold.
    void Insert(std::u16string_view name, std::int32_t number);
    // Removes a name the index holds.
    template <typename TNameOf> void Erase(std::u16string_view name, TNameOf&& nameOf) {
        EraseSlot(SlotOf(name, HashOf(name), nameOf));
    }

private:
    static constexpr std::int32_t Empty = -1;
    struct TSlot {
        std::uint32_t Hash = 0;
        std::int32_t Number = Empty;
    };

    static std::uint32_t HashOf(std::u16string_view name);
    std::size_t Mask() const { return FSlots.size() - 1; }
    // The slot that holds the name, or the empty slot where its probe ends.
    template <typename TNameOf>
    std::size_t SlotOf(std::u16string_view name, std::uint32_t hash, TNameOf& nameOf) const {
        std::size_t slot = hash & Mask();
        while (FSlots[slot].Number != Empty &&
               (FSlots[slot].Hash != hash || nameOf(FSlots[slot].Number) != name)) {
            slot = (slot + 1) & Mask();
        }
        return slot;
    }
    void Place(TSlot entry);
    void EraseSlot(std::size_t slot);

    std::vector<TSlot> FSlots; // a power of two in size, at most half full
    std::size_t FCount = 0;
};

} // namespace kalvio
