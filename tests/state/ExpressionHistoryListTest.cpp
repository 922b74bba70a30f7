// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/ExpressionHistoryList.h"

#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace kalvio {
namespace {

// Builds an entry whose Value is the given number, so lists can be compared by Value alone. The
// text keeps only the last decimal digit, so 23 gives "entry 3".
TExpressionHistory Entry(int number) {
    TExpressionHistory entry;
    entry.ExpressionText = std::u16string(u"entry ") + char16_t(u'0' + number % 10);
    entry.Value = number;
    return entry;
}

// Collects Values in iteration order, so a ring and a deque can be compared with one ASSERT_EQ.
std::vector<double> Values(const TExpressionHistoryList& list) {
    std::vector<double> values;
    for (const TExpressionHistory& entry : list) {
        values.push_back(entry.Value);
    }
    return values;
}

// Does the same for the deque that serves as the expected order.
std::vector<double> Values(const std::deque<TExpressionHistory>& list) {
    std::vector<double> values;
    for (const TExpressionHistory& entry : list) {
        values.push_back(entry.Value);
    }
    return values;
}

// Every edit, made on a ring turned over to any point, leaves the entries in the order a plain
// list would have them.
TEST(ExpressionHistoryList, EditsOfATurnedRingKeepTheOrderOfAPlainList) {
    // The fixed seed 23 makes the 4000 steps repeat identically on every run, so a reported step
    // number always points to the same sequence of edits.
    std::mt19937 random(23);
    TExpressionHistoryList ring;
    std::deque<TExpressionHistory> plain;
    // next grows with each new entry, so every Value is distinct and any entry out of place shows
    // in the comparison.
    int next = 0;
    for (int step = 0; step < 4000; ++step) {
        const std::size_t size = plain.size();
        // Three of the eight draws recycle, which turns the ring's start, so recycling is the most
        // frequent edit. A draw of 7 falls to default.
        switch (random() % 8) {
        case 0:
        case 1:
        case 2:
            if (size > 0) {
                // The oldest becomes the newest and is filled in again.
                ring.RecycleOldest() = Entry(next);
                // The deque models recycling as dropping the front and appending the refilled
                // entry at the back.
                plain.pop_front();
                plain.push_back(Entry(next++));
            }
            break;
        case 3:
            ring.push_back(Entry(next));
            plain.push_back(Entry(next++));
            break;
        case 4:
            if (size > 0) {
                // count runs from 0 to size inclusive, so erasing nothing and erasing every entry
                // are both exercised.
                const std::size_t count = random() % (size + 1);
                ring.EraseOldest(count);
                plain.erase(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(count));
            }
            break;
        case 5:
            // first and second may be equal, which swaps an entry with itself.
            if (size > 1) {
                const std::size_t first = random() % size;
                const std::size_t second = random() % size;
                std::swap(ring[first], ring[second]);
                std::swap(plain[first], plain[second]);
            }
            break;
        case 6: {
            // Sizes 0 to 11 both shrink and grow the list. Growing appends default entries on both
            // sides, and their Values must match too.
            const std::size_t count = random() % 12;
            ring.resize(count);
            plain.resize(count);
            break;
        }
        default:
            // Only one in eight default draws clears, about 1 step in 64, so the ring usually
            // stays filled and turned.
            if (random() % 8 == 0) {
                ring.clear();
                plain.clear();
            }
            break;
        }
        ASSERT_EQ(Values(ring), Values(plain)) << "step " << step;
        // front and back are checked besides iteration, and only on a non-empty list.
        if (!plain.empty()) {
            ASSERT_EQ(ring.front().Value, plain.front().Value);
            ASSERT_EQ(ring.back().Value, plain.back().Value);
        }
    }
}

TEST(ExpressionHistoryList, TheRecycledEntryIsTheOldestWithItsStorage) {
    TExpressionHistoryList ring{Entry(1), Entry(2), Entry(3)};
    // A 100-character text needs a heap buffer, whose address stays recognisable; a short string
    // might be held inside the string object itself.
    ring[0].ExpressionText.assign(100, u'1');
    const char16_t* storage = ring[0].ExpressionText.data();
    TExpressionHistory& newest = ring.RecycleOldest();
    EXPECT_EQ(&newest, &ring.back());
    // The same data pointer shows the string was reused where it lay, not replaced.
    EXPECT_EQ(newest.ExpressionText.data(), storage);
    // The oldest entry, 1, moved to the end, giving 2, 3, 1.
    EXPECT_EQ(Values(ring), (std::vector<double>{2, 3, 1}));
}

} // namespace
} // namespace kalvio
