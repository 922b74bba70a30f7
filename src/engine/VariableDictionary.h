// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Bcd.h"
#include "engine/NameIndex.h"
#include "engine/NameOrder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalvio {

// Whether an assignment may replace an entry, and the comment shown with it. The dictionary only
// stores the flag; the assignment code enforces it.
struct TVariableStatus {
    bool IsOverwrite = true;
    std::u16string Comment;
};

// A name or number that is not in the dictionary.
class EVariableNotFound : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// The user's named variables and constants. Every name is stored normalised (ToHalfWidthUpper),
// so abc, ABC and their full-width forms are one entry. Each entry gets a number in creation
// order that is never reused until Clear; key lists refer to variables by that number.
// Each entry is kept once, under its number; the name index and the list order refer to it by
// number, so that no operation on one entry costs time in proportion to the others.
// Const member functions only read, so converters on other threads may share a const dictionary
// as long as nobody changes it meanwhile.
class TVariableDictionary {
public:
    TVariableDictionary() = default;
    TVariableDictionary(const TVariableDictionary& other);
    TVariableDictionary& operator=(const TVariableDictionary& other);
    TVariableDictionary(TVariableDictionary&&) noexcept = default;
    TVariableDictionary& operator=(TVariableDictionary&&) noexcept = default;
    ~TVariableDictionary() = default;

    void Clear();
    // Adds a new entry at the end of NameList, or replaces the values and status of an existing
    // one, keeping its number and place.
    void AddOrSetValue(std::u16string_view AName, double Value, const TBcd& BcdValue,
                       bool IsOverride = true, std::u16string_view Comment = {});
    // A name that is not stored is ignored.
    void Remove(std::u16string_view AName);
    // Removes every entry whose status `doomed` picks, in one pass.
    void RemoveIf(const std::function<bool(const TVariableStatus&)>& doomed);

    bool ContainsKey(std::u16string_view AName) const;
    // ContainsKey and GetNumberItems in one lookup.
    std::optional<std::int32_t> FindNumber(std::u16string_view AName) const;
    // FindNumber for a name already in its normalised form, as the text conversion reads names.
    std::optional<std::int32_t> FindNormalizedNumber(std::u16string_view name) const;
    // These throw EVariableNotFound for a name or number not in use.
    std::int32_t GetNumberItems(std::u16string_view AName) const;
    double GetValueItems(std::int32_t ANumber) const;
    const TBcd& GetBcdValueItems(std::int32_t ANumber) const;
    TVariableStatus& GetStatusItems(std::u16string_view AName);
    const TVariableStatus& GetStatusItems(std::u16string_view AName) const;

    int Count() const { return FOrder.Count(); }
    // The normalised name at a place of the display and save order (0 to Count() - 1).
    const std::u16string& NameAt(int index) const;
    // All names in that order, copied.
    std::vector<std::u16string> NameList() const;
    // Moves the name at fromIndex so that it ends up at toIndex (the variable panel's up/down);
    // numbers are unaffected. Throws std::out_of_range for an index outside NameList.
    void MoveName(int fromIndex, int toIndex);

    // A variable's name and values, as a record of the dictionary keeps them.
    struct TNamedValue {
        std::u16string Name;
        double Value = 0;
        TBcd BcdValue{};
    };
    using TNamedValues = std::vector<TNamedValue>;
    // The entries of these numbers, each once, in the order given; numbers not in use are left
    // out. What an evaluation of a text read, when given the numbers its conversion found.
    TNamedValues NamedValues(std::span<const std::int32_t> numbers) const;
    // A dictionary of these names and values, numbered in their order.
    static TVariableDictionary FromValues(const TNamedValues& values);

private:
    struct TEntry {
        std::u16string Name;
        double Value = 0;
        TBcd BcdValue{};
        TVariableStatus Status;
        std::int32_t Slot = 0; // in FOrder
    };

    // Null for a number not in use.
    const TEntry* Entry(std::int32_t number) const;
    const TEntry& EntryOrThrow(std::int32_t number) const;
    void Erase(std::int32_t number);
    auto NameOf() const {
        return [this](std::int32_t number) -> std::u16string_view {
            return FEntries[static_cast<std::size_t>(number)]->Name;
        };
    }
    // Tells an entry where FOrder moved it.
    auto SlotSetter() {
        return [this](std::int32_t number, std::int32_t slot) {
            FEntries[static_cast<std::size_t>(number)]->Slot = slot;
        };
    }

    // Indexed by number; a removed entry leaves a null behind until Clear, as its number is not
    // given again.
    std::vector<std::unique_ptr<TEntry>> FEntries;
    TNameIndex FNumbers;
    TNameOrder FOrder;
};

} // namespace kalvio
