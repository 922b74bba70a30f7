// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/SettingsSchema.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

namespace kalvio {
namespace {

// Only the pointer-to-member specialisation below is defined, so any other argument fails to
// compile.
template <class TMember> struct TOwnerOf;
// Extracts the class a member pointer belongs to: int TFoo::* gives TFoo.
template <class TValue, class TOwner> struct TOwnerOf<TValue TOwner::*> { using Type = TOwner; };

// Folds .* from left to right over the member pointers, so FieldOf(o, &A::b, &B::c) returns a
// reference to o.b.c.
template <class TOwner, class... TPath> const auto& FieldOf(const TOwner& owner, TPath... path) {
    return (owner.*....*path);
}

// Walks the rows as reading and writing do, and notes what a row could get wrong on its own.
struct TRowChecker {
    // Stands in for a row's section when the row leaves it empty.
    std::u16string_view Section; // of the history entry rows
    // Holds every section and key pair seen so far; an emplace that fails means the key is stored
    // twice.
    std::set<std::pair<std::u16string, std::u16string>> Keys;
    // Counts calls to the three list callbacks.
    int Lists = 0;

    template <class TFirst, class... TRest>
    void Row(const TSettingRow& row, TFirst first, TRest... rest) {
        // A row with an empty section inherits the checker's Section, so history-entry rows are
        // keyed under it.
        const std::u16string_view section = row.Section.empty() ? Section : row.Section;
        EXPECT_TRUE(Keys.emplace(section, row.Key).second)
            << "a key stored twice: " << std::string(row.Key.begin(), row.Key.end());
        // A default-constructed owner, made once per template instantiation, supplies the default
        // that the member-pointer path leads to.
        static const typename TOwnerOf<TFirst>::Type owner{};
        const auto& fallback = FieldOf(owner, first, rest...);
        using TValue = std::remove_cvref_t<decltype(fallback)>;
        // Only enum and int32 fields are checked against their range; fields of other types skip
        // this check.
        if constexpr (std::is_enum_v<TValue> || std::is_same_v<TValue, std::int32_t>) {
            EXPECT_TRUE(row.Range.Contains(fallback))
                << "a default outside its range: " << std::string(row.Key.begin(), row.Key.end());
        }
    }
    void HistoryEntries() { ++Lists; }
    void VariableEntries() { ++Lists; }
    void ExpressionRecords() { ++Lists; }
};

TEST(SettingsSchema, EveryKeyIsStoredOnceAndEveryDefaultLiesInItsRange) {
    TRowChecker settings;
    VisitSettingRows(settings);
    // The settings walk must report each of its three lists exactly once.
    EXPECT_EQ(settings.Lists, 3);
    TRowChecker entry;
    // Set before the visit, so entry rows with empty sections resolve to this section.
    entry.Section = u"Expression0";
    VisitHistoryEntryRows(entry);
}

} // namespace
} // namespace kalvio
