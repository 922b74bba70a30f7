// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/ExpressionHistory.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace kalvio {

// The history, oldest first, kept as a ring: when the history is full the oldest entry's storage
// becomes the newest entry (its texts keep their capacity), so a steady run of Enters neither
// allocates nor moves entries. Whoever reads it sees an ordered range; the ring is its own affair.
class TExpressionHistoryList {
    template <typename TList, typename TEntry> class TIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TExpressionHistory;
        using difference_type = std::ptrdiff_t;
        using pointer = TEntry*;
        using reference = TEntry&;

        TIterator() = default;
        TIterator(TList* list, std::size_t index) : FList(list), FIndex(index) {}
        TEntry& operator*() const { return (*FList)[FIndex]; }
        TEntry* operator->() const { return &(*FList)[FIndex]; }
        TIterator& operator++() {
            ++FIndex;
            return *this;
        }
        TIterator operator++(int) {
            TIterator before = *this;
            ++FIndex;
            return before;
        }
        bool operator==(const TIterator& other) const { return FIndex == other.FIndex; }

    private:
        TList* FList = nullptr;
        std::size_t FIndex = 0;
    };

public:
    using iterator = TIterator<TExpressionHistoryList, TExpressionHistory>;
    using const_iterator = TIterator<const TExpressionHistoryList, const TExpressionHistory>;

    TExpressionHistoryList() = default;
    explicit TExpressionHistoryList(std::size_t count) : FSlots(count) {}
    TExpressionHistoryList(std::initializer_list<TExpressionHistory> entries) : FSlots(entries) {}

    std::size_t size() const { return FSlots.size(); }
    bool empty() const { return FSlots.empty(); }
    // Indices count from the oldest entry.
    TExpressionHistory& operator[](std::size_t index) { return FSlots[Slot(index)]; }
    const TExpressionHistory& operator[](std::size_t index) const { return FSlots[Slot(index)]; }
    TExpressionHistory& front() { return (*this)[0]; }
    const TExpressionHistory& front() const { return (*this)[0]; }
    TExpressionHistory& back() { return (*this)[size() - 1]; }
    const TExpressionHistory& back() const { return (*this)[size() - 1]; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(TExpressionHistory entry);
    void pop_front() { EraseOldest(1); }
    void resize(std::size_t count);
    void assign(std::size_t count, const TExpressionHistory& entry);
    void clear();

    // The oldest entry, as it was, made the newest: for the caller to fill in whole. The list
    // must not be empty.
    TExpressionHistory& RecycleOldest();
    void EraseOldest(std::size_t count);

private:
    std::size_t Slot(std::size_t index) const {
        const std::size_t slot = FOldest + index;
        return slot < FSlots.size() ? slot : slot - FSlots.size();
    }
    // Puts the oldest entry into the first slot, so that the slots are in order, before the
    // list grows or shrinks.
    void Unwind();

    std::vector<TExpressionHistory> FSlots;
    std::size_t FOldest = 0; // the slot of the oldest entry
};

} // namespace kalvio
