// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/VariableDictionary.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace kalvio {
namespace {

// Builds a one-digit decimal by putting the digit in the high half of the first fraction byte, so
// digit 4 gives Fraction[0] == 0x40; the tests read values back through that byte.
TBcd BcdOfDigit(std::uint8_t digit) {
    TBcd value;
    value.Precision = 1;
    value.Fraction[0] = static_cast<std::uint8_t>(digit << 4);
    return value;
}

// Turns a braced list of literals into a vector of strings, the type NameList returns, so
// EXPECT_EQ can compare the two directly.
std::vector<std::u16string> Names(std::initializer_list<std::u16string_view> names) {
    return {names.begin(), names.end()};
}

class VariableDictionaryTest : public testing::Test {
protected:
    // Creates A, B and C in that order on an empty dictionary, so their numbers are 0, 1 and 2 and
    // their decimal first bytes are 0x10, 0x20 and 0x30; the tests below count on this.
    void AddAbc() {
        Dictionary.AddOrSetValue(u"A", 1.0, BcdOfDigit(1));
        Dictionary.AddOrSetValue(u"B", 2.0, BcdOfDigit(2));
        Dictionary.AddOrSetValue(u"C", 3.0, BcdOfDigit(3));
    }

    TVariableDictionary Dictionary;
};

TEST_F(VariableDictionaryTest, NamesAreNormalisedEverywhere) {
    Dictionary.AddOrSetValue(u"x", 1.5, BcdOfDigit(5), false, u"note");
    // Every lookup finds the one entry made under x with each of these spellings; the number is 0
    // because it is the first entry, and the status carries the false flag given at creation.
    for (std::u16string_view name : {u"x", u"X", u"\uFF58", u"\uFF38"}) {
        EXPECT_TRUE(Dictionary.ContainsKey(name));
        EXPECT_EQ(Dictionary.GetNumberItems(name), 0);
        EXPECT_EQ(Dictionary.FindNumber(name), 0);
        EXPECT_FALSE(Dictionary.GetStatusItems(name).IsOverwrite);
    }
    // The list holds the stored form X, not the x that was passed in.
    EXPECT_EQ(Dictionary.NameList(), Names({u"X"}));

    // An entry added under one spelling is found under another, and the list holds that other
    // spelling at position 1, after X, so the stored form can differ from the name given.
    Dictionary.AddOrSetValue(u"\u30C7\u30FC\u30BF", 2.0, BcdOfDigit(2));
    EXPECT_TRUE(Dictionary.ContainsKey(u"\uFF83\uFF9E\uFF70\uFF80"));
    EXPECT_EQ(Dictionary.NameList()[1], u"\uFF83\uFF9E\uFF70\uFF80");

    // Remove normalises its argument too, so any spelling removes the entry and one entry is left.
    Dictionary.Remove(u"\uFF58");
    EXPECT_FALSE(Dictionary.ContainsKey(u"X"));
    EXPECT_EQ(Dictionary.Count(), 1);
}

TEST_F(VariableDictionaryTest, NumbersFollowCreationAndAreNeverReused) {
    AddAbc();
    EXPECT_EQ(Dictionary.GetNumberItems(u"A"), 0);
    EXPECT_EQ(Dictionary.GetNumberItems(u"B"), 1);
    EXPECT_EQ(Dictionary.GetNumberItems(u"C"), 2);

    // Removing B leaves number 1 unused; D still gets 3, so a number counts every creation since
    // the last Clear and is not the current size.
    Dictionary.Remove(u"B");
    Dictionary.AddOrSetValue(u"D", 4.0, BcdOfDigit(4));
    EXPECT_EQ(Dictionary.GetNumberItems(u"D"), 3);
    EXPECT_EQ(Dictionary.NameList(), Names({u"A", u"C", u"D"}));
    EXPECT_EQ(Dictionary.Count(), 3);
    // Values are looked up by number, not by list position: D sits at position 2 but has number 3.
    EXPECT_EQ(Dictionary.GetValueItems(3), 4.0);
    EXPECT_EQ(Dictionary.GetBcdValueItems(3).Fraction[0], 0x40);
    // Number 1 belonged to the removed B, so both lookups throw instead of returning its old
    // value.
    EXPECT_THROW(Dictionary.GetValueItems(1), EVariableNotFound);
    EXPECT_THROW(Dictionary.GetBcdValueItems(1), EVariableNotFound);

    // Re-adding a removed name is a new entry with a new number.
    Dictionary.AddOrSetValue(u"b", 5.0, BcdOfDigit(5));
    EXPECT_EQ(Dictionary.GetNumberItems(u"B"), 4);
}

TEST_F(VariableDictionaryTest, SettingAnExistingNameKeepsNumberAndPlace) {
    AddAbc();
    // GetStatusItems gives a reference, so the comment is changed in place, and the status
    // reference taken below sees every later change.
    Dictionary.GetStatusItems(u"B").Comment = u"old";
    // Setting an existing name under any case replaces the value, the decimal value, the flag and
    // the comment; the empty comment replaces the old one.
    Dictionary.AddOrSetValue(u"b", 7.0, BcdOfDigit(7), false, u"");

    // The number and list position stay those of the first creation.
    EXPECT_EQ(Dictionary.GetNumberItems(u"B"), 1);
    EXPECT_EQ(Dictionary.NameList(), Names({u"A", u"B", u"C"}));
    EXPECT_EQ(Dictionary.GetValueItems(1), 7.0);
    EXPECT_EQ(Dictionary.GetBcdValueItems(1).Fraction[0], 0x70);
    const TVariableStatus& status = Dictionary.GetStatusItems(u"B");
    EXPECT_FALSE(status.IsOverwrite);
    EXPECT_EQ(status.Comment, u"");

    // The old flag does not protect the entry here; the assignment code enforces it.
    Dictionary.AddOrSetValue(u"B", 8.0, BcdOfDigit(8), true, u"new");
    // status was taken before this call and still shows the new flag and comment, so setting an
    // existing name updates its status object where it is.
    EXPECT_TRUE(status.IsOverwrite);
    EXPECT_EQ(status.Comment, u"new");
    EXPECT_EQ(Dictionary.GetValueItems(1), 8.0);
    EXPECT_EQ(Dictionary.Count(), 3);
}

TEST_F(VariableDictionaryTest, ClearRestartsNumbering) {
    AddAbc();
    Dictionary.Clear();
    EXPECT_EQ(Dictionary.Count(), 0);
    EXPECT_FALSE(Dictionary.ContainsKey(u"A"));
    EXPECT_THROW(Dictionary.GetValueItems(0), EVariableNotFound);

    // Unlike Remove, Clear resets the counter, so the next entry gets number 0 again.
    Dictionary.AddOrSetValue(u"C", 9.0, BcdOfDigit(9));
    EXPECT_EQ(Dictionary.GetNumberItems(u"C"), 0);
    EXPECT_EQ(Dictionary.GetValueItems(0), 9.0);
    // No flag is passed here and the entry comes out overwritable, so the flag argument defaults
    // to true.
    EXPECT_TRUE(Dictionary.GetStatusItems(u"C").IsOverwrite);
    EXPECT_EQ(Dictionary.NameList(), Names({u"C"}));

    Dictionary.Clear();
    Dictionary.Clear(); // clearing an empty dictionary is harmless
    EXPECT_EQ(Dictionary.Count(), 0);
}

TEST_F(VariableDictionaryTest, MissingNamesAreReportedOrIgnored) {
    AddAbc();
    EXPECT_FALSE(Dictionary.ContainsKey(u"Z"));
    // The empty name is simply absent; ContainsKey does not throw for it.
    EXPECT_FALSE(Dictionary.ContainsKey(u""));
    EXPECT_FALSE(Dictionary.FindNumber(u"Z").has_value());
    // The throwing lookups raise EVariableNotFound, but the const overload of GetStatusItems
    // raises std::out_of_range, so a caller must catch the type of the overload it calls.
    EXPECT_THROW(Dictionary.GetNumberItems(u"Z"), EVariableNotFound);
    EXPECT_THROW(Dictionary.GetStatusItems(u"Z"), EVariableNotFound);
    EXPECT_THROW(std::as_const(Dictionary).GetStatusItems(u"Z"), std::out_of_range);
    // A negative number is treated as an absent number.
    EXPECT_THROW(Dictionary.GetValueItems(-1), EVariableNotFound);

    // Removing an absent name changes nothing.
    Dictionary.Remove(u"Z");
    EXPECT_EQ(Dictionary.NameList(), Names({u"A", u"B", u"C"}));
}

TEST_F(VariableDictionaryTest, MoveNameReordersOnlyTheList) {
    AddAbc();
    Dictionary.AddOrSetValue(u"D", 4.0, BcdOfDigit(4));

    // MoveName takes the entry out of position from and inserts it at position to, so moving 0 to
    // 2 on A B C D gives B C A D.
    Dictionary.MoveName(0, 2);
    EXPECT_EQ(Dictionary.NameList(), Names({u"B", u"C", u"A", u"D"}));
    Dictionary.MoveName(3, 0);
    EXPECT_EQ(Dictionary.NameList(), Names({u"D", u"B", u"C", u"A"}));
    Dictionary.MoveName(1, 2); // one step down, as the panel does
    EXPECT_EQ(Dictionary.NameList(), Names({u"D", u"C", u"B", u"A"}));
    // A move to the same position leaves the list as it is.
    Dictionary.MoveName(2, 2);
    EXPECT_EQ(Dictionary.NameList(), Names({u"D", u"C", u"B", u"A"}));

    // Moves change positions only; each entry keeps its number.
    EXPECT_EQ(Dictionary.GetNumberItems(u"A"), 0);
    EXPECT_EQ(Dictionary.GetNumberItems(u"D"), 3);
    // Both positions must lie in 0 to Count() - 1; every bad pair throws std::out_of_range and
    // leaves the list unchanged.
    for (auto [from, to] : {std::pair{-1, 0}, {0, 4}, {4, 0}, {0, -1}}) {
        EXPECT_THROW(Dictionary.MoveName(from, to), std::out_of_range) << from << "->" << to;
    }
    EXPECT_EQ(Dictionary.NameList(), Names({u"D", u"C", u"B", u"A"}));

    // A moved entry is still removed correctly.
    Dictionary.Remove(u"C");
    EXPECT_EQ(Dictionary.NameList(), Names({u"D", u"B", u"A"}));
}

// What a record of an evaluation keeps: the entries of the numbers a conversion found.
TEST_F(VariableDictionaryTest, NamedValuesTakeOnlyTheNumbersGiven) {
    AddAbc();
    Dictionary.MoveName(2, 0);
    // Numbers pick entries, not positions: 2 is C and 0 is A, while the repeated 2 and the absent
    // 7 add no record, which gives two records, C then A.
    const std::vector<std::int32_t> numbers{2, 0, 2, 7};
    const TVariableDictionary::TNamedValues values = Dictionary.NamedValues(numbers);
    ASSERT_EQ(values.size(), 2U);
    EXPECT_EQ(values[0].Name, u"C");
    EXPECT_EQ(values[0].Value, 3.0);
    EXPECT_EQ(values[1].Name, u"A");
    EXPECT_EQ(values[1].BcdValue.Fraction[0], 0x10);
    // Later changes leave the record as it was.
    Dictionary.AddOrSetValue(u"A", 4.0, BcdOfDigit(4));
    EXPECT_EQ(values[1].Value, 1.0);

    // FromValues builds a dictionary whose list holds the record names in record order, with the
    // values reachable by name.
    const TVariableDictionary rebuilt = TVariableDictionary::FromValues(values);
    EXPECT_EQ(rebuilt.NameList(), Names({u"C", u"A"}));
    EXPECT_EQ(rebuilt.GetValueItems(rebuilt.GetNumberItems(u"A")), 1.0);
    // An empty number list gives no records.
    EXPECT_TRUE(Dictionary.NamedValues({}).empty());
}

// A copy (a snapshot for another thread) finds its own entries by name and keeps them when the
// original changes or goes.
TEST_F(VariableDictionaryTest, CopiesAreIndependent) {
    AddAbc();
    // make_unique copies the fixture's dictionary, so the test owns an original that it can change
    // and then destroy.
    auto original = std::make_unique<TVariableDictionary>(Dictionary);
    TVariableDictionary copy(*original);
    TVariableDictionary assigned;
    assigned = *original;
    // Changing, removing from and destroying the original must leave the copy and the assigned
    // dictionary as they were.
    original->AddOrSetValue(u"A", 9.0, BcdOfDigit(9));
    original->Remove(u"B");
    original.reset();
    for (const TVariableDictionary* dictionary : {&copy, &assigned}) {
        EXPECT_EQ(dictionary->NameList(), Names({u"A", u"B", u"C"}));
        // Lower-case a finds A in the copies as well, so name normalisation carries over to a
        // copy.
        EXPECT_EQ(dictionary->GetValueItems(dictionary->GetNumberItems(u"a")), 1.0);
        EXPECT_EQ(dictionary->GetNumberItems(u"B"), 1);
    }
    // The moved-to dictionary keeps the entries and their numbers: after A is removed, C still has
    // number 2.
    TVariableDictionary moved(std::move(copy));
    moved.Remove(u"A");
    EXPECT_EQ(moved.NameList(), Names({u"B", u"C"}));
    EXPECT_EQ(moved.FindNumber(u"C"), 2);
}

TEST_F(VariableDictionaryTest, RemoveIfKeepsTheOrderOfTheRest) {
    // The 200 names NAA, NBA and so on, built from i % 26 and i / 26, are all distinct; every i
    // divisible by 3 (67 of them) is made overwritable, which leaves 133 that are not.
    for (int i = 0; i < 200; ++i) {
        const std::u16string name = u"N" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                                    std::u16string(1, static_cast<char16_t>(u'A' + i / 26));
        Dictionary.AddOrSetValue(name, i, {}, i % 3 == 0);
    }
    std::vector<std::u16string> kept;
    for (const std::u16string& name : Dictionary.NameList()) {
        if (!Dictionary.GetStatusItems(name).IsOverwrite) {
            kept.push_back(name);
        }
    }
    // RemoveIf drops the 67 overwritable entries and keeps the other 133 in their old relative
    // order.
    Dictionary.RemoveIf([](const TVariableStatus& status) { return status.IsOverwrite; });
    EXPECT_EQ(Dictionary.NameList(), kept);
    EXPECT_EQ(Dictionary.Count(), 133);
    // The new entry goes to the end of the list at position 133, but takes number 200 because the
    // counter has passed every removed entry.
    Dictionary.AddOrSetValue(u"LAST", 1, {});
    EXPECT_EQ(Dictionary.NameAt(133), u"LAST");
    EXPECT_EQ(Dictionary.GetNumberItems(u"LAST"), 200);
}

// Adds, removals, moves and changes in a long random run keep the list order, the numbers and
// the values as a plain list would, through the many holes removals leave.
TEST_F(VariableDictionaryTest, OrderFollowsAPlainListThroughManyChanges) {
    // TModel mirrors one entry as a plain vector would hold it: its name, the number it got at
    // creation, and its last value.
    struct TModel {
        std::u16string Name;
        std::int32_t Number;
        double Value;
    };
    std::vector<TModel> model;
    // next mirrors the dictionary's counter, so a name added again after removal gets a fresh
    // number in both.
    std::int32_t next = 0;
    std::mt19937 random(32);
    const auto pick = [&](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    for (int step = 0; step < 4000; ++step) {
        const std::u16string name = u"V" +
                                    std::u16string(1, static_cast<char16_t>(u'A' + pick(20))) +
                                    std::u16string(1, static_cast<char16_t>(u'A' + pick(20)));
        const auto found = std::ranges::find(model, name, &TModel::Name);
        // While the model holds fewer than 50 entries only adds (0) and removes (1) are picked;
        // from 50 on, moves one step up (2) and one step down (3) join them.
        const int action = pick(model.size() < 50 ? 2 : 4);
        if (action == 0) {
            Dictionary.AddOrSetValue(name, step, {});
            if (found == model.end()) {
                model.push_back({name, next++, double(step)});
            } else {
                found->Value = step;
            }
        } else if (action == 1 || model.empty()) {
            Dictionary.Remove(name);
            if (found != model.end()) {
                model.erase(found);
            }
        } else {
            const int from = pick(int(model.size()));
            // The target is one step from from, clamped to the ends of the list, so moving up from
            // position 0 gives target 0 and changes nothing.
            const int to = std::clamp(from + (action == 2 ? -1 : 1), 0, int(model.size()) - 1);
            Dictionary.MoveName(from, to);
            const TModel moved = model[std::size_t(from)];
            model.erase(model.begin() + from);
            model.insert(model.begin() + to, moved);
        }
        ASSERT_EQ(Dictionary.Count(), int(model.size())) << step;
        // The count is checked at every step, while name, number and value at every position are
        // checked on every 97th step and on each of the last 99 steps.
        if (step % 97 == 0 || step > 3900) {
            for (std::size_t i = 0; i < model.size(); ++i) {
                ASSERT_EQ(Dictionary.NameAt(int(i)), model[i].Name) << step;
                ASSERT_EQ(Dictionary.GetNumberItems(model[i].Name), model[i].Number) << step;
                ASSERT_EQ(Dictionary.GetValueItems(model[i].Number), model[i].Value) << step;
            }
        }
    }
}

} // namespace
} // namespace kalvio
