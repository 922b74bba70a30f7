// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/VariableDictionary.h"

#include "engine/MojiConvert.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kalvio {

// Each entry gets its own copy, and nulls stay in place, so numbers stay the same. FNumbers and
// FOrder refer to entries by number, so their copies match the copied FEntries.
TVariableDictionary::TVariableDictionary(const TVariableDictionary& other)
    : FNumbers(other.FNumbers), FOrder(other.FOrder) {
    FEntries.reserve(other.FEntries.size());
    for (const std::unique_ptr<TEntry>& entry : other.FEntries) {
        FEntries.push_back(entry ? std::make_unique<TEntry>(*entry) : nullptr);
    }
}

// The copy is built first. If it throws, *this is left unchanged; otherwise it is moved in.
TVariableDictionary& TVariableDictionary::operator=(const TVariableDictionary& other) {
    if (this != &other) {
        TVariableDictionary copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// With FEntries empty, numbering starts again at 0.
void TVariableDictionary::Clear() {
    FNumbers.Clear();
    FEntries.clear();
    FOrder.Clear();
}

void TVariableDictionary::AddOrSetValue(std::u16string_view AName, double Value,
                                        const TBcd& BcdValue, bool IsOverride,
                                        std::u16string_view Comment) {
    // The name is normalised once and used both for the lookup and for storage.
    std::u16string name = ToHalfWidthUpper(AName);
    TVariableStatus status{IsOverride, std::u16string(Comment)};
    // An existing name keeps its number and its Slot, so its place in NameList does not move.
    if (const std::optional<std::int32_t> number = FNumbers.Find(name, NameOf())) {
        TEntry& entry = *FEntries[static_cast<std::size_t>(*number)];
        entry.Value = Value;
        entry.BcdValue = BcdValue;
        entry.Status = std::move(status);
        return;
    }
    // Removed numbers still occupy FEntries as nulls, so they count towards this limit.
    if (FEntries.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("variable numbers exhausted");
    }
    // The new number is the size of FEntries. After three additions and one removal, the next
    // number is 3.
    const auto number = static_cast<std::int32_t>(FEntries.size());
    FNumbers.Insert(name, number);
    // The slot FOrder reports is stored in the entry so that Erase can find it again.
    const std::int32_t slot = FOrder.Append(number);
    FEntries.push_back(std::make_unique<TEntry>(
        TEntry{std::move(name), Value, BcdValue, std::move(status), slot}));
}

// The number must be in use, since entry is dereferenced unchecked. The entry stays alive while
// FNumbers.Erase reads its name through NameOf and FOrder.Erase corrects the Slot of entries it
// moves; only then is it freed.
void TVariableDictionary::Erase(std::int32_t number) {
    std::unique_ptr<TEntry>& entry = FEntries[static_cast<std::size_t>(number)];
    FNumbers.Erase(entry->Name, NameOf());
    FOrder.Erase(entry->Slot, SlotSetter());
    entry.reset();
}

void TVariableDictionary::Remove(std::u16string_view AName) {
    if (const std::optional<std::int32_t> number = FindNumber(AName)) {
        Erase(*number);
    }
}

// An erased entry becomes null instead of shifting later ones, so the index loop visits each
// number once and skips removed ones.
void TVariableDictionary::RemoveIf(const std::function<bool(const TVariableStatus&)>& doomed) {
    for (std::size_t number = 0; number < FEntries.size(); ++number) {
        if (FEntries[number] && doomed(FEntries[number]->Status)) {
            Erase(static_cast<std::int32_t>(number));
        }
    }
}

bool TVariableDictionary::ContainsKey(std::u16string_view AName) const {
    return FindNumber(AName).has_value();
}

std::optional<std::int32_t> TVariableDictionary::FindNumber(std::u16string_view AName) const {
    return FindNormalizedNumber(ToHalfWidthUpper(AName));
}

// No normalisation happens here, so a name not already in normalised form is not found.
std::optional<std::int32_t>
TVariableDictionary::FindNormalizedNumber(std::u16string_view name) const {
    return FNumbers.Find(name, NameOf());
}

// This returns null for a negative number, one never given, or a removed one.
const TVariableDictionary::TEntry* TVariableDictionary::Entry(std::int32_t number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= FEntries.size()) {
        return nullptr;
    }
    return FEntries[static_cast<std::size_t>(number)].get();
}

const TVariableDictionary::TEntry& TVariableDictionary::EntryOrThrow(std::int32_t number) const {
    const TEntry* entry = Entry(number);
    if (entry == nullptr) {
        throw EVariableNotFound("variable not found");
    }
    return *entry;
}

std::int32_t TVariableDictionary::GetNumberItems(std::u16string_view AName) const {
    const std::optional<std::int32_t> number = FindNumber(AName);
    if (!number) {
        throw EVariableNotFound("variable not found");
    }
    return *number;
}

double TVariableDictionary::GetValueItems(std::int32_t ANumber) const {
    return EntryOrThrow(ANumber).Value;
}

const TBcd& TVariableDictionary::GetBcdValueItems(std::int32_t ANumber) const {
    return EntryOrThrow(ANumber).BcdValue;
}

// The const_cast is sound, since this overload is called only on a non-const dictionary.
TVariableStatus& TVariableDictionary::GetStatusItems(std::u16string_view AName) {
    return const_cast<TVariableStatus&>(std::as_const(*this).GetStatusItems(AName));
}

const TVariableStatus& TVariableDictionary::GetStatusItems(std::u16string_view AName) const {
    return EntryOrThrow(GetNumberItems(AName)).Status;
}

const std::u16string& TVariableDictionary::NameAt(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("name index out of range");
    }
    // The display index maps to a slot, the slot to a number, and the number to an entry.
    return EntryOrThrow(FOrder.NumberAt(FOrder.SlotAt(index))).Name;
}

std::vector<std::u16string> TVariableDictionary::NameList() const {
    std::vector<std::u16string> names;
    names.reserve(static_cast<std::size_t>(Count()));
    for (int index = 0; index < Count(); ++index) {
        names.push_back(NameAt(index));
    }
    return names;
}

// This uses adjacent swaps. Moving 0 to 3 swaps (0,1), (1,2), (2,3), so each name in between
// shifts up by one. The cost grows with the distance moved.
void TVariableDictionary::MoveName(int fromIndex, int toIndex) {
    if (fromIndex < 0 || fromIndex >= Count() || toIndex < 0 || toIndex >= Count()) {
        throw std::out_of_range("name index out of range");
    }
    const int step = fromIndex < toIndex ? 1 : -1;
    for (int index = fromIndex; index != toIndex; index += step) {
        FOrder.Swap(index, index + step, SlotSetter());
    }
}

TVariableDictionary::TNamedValues
TVariableDictionary::NamedValues(std::span<const std::int32_t> numbers) const {
    TNamedValues values;
    for (const std::int32_t number : numbers) {
        const TEntry* entry = Entry(number);
        if (entry != nullptr &&
            std::ranges::find(values, entry->Name, &TNamedValue::Name) == values.end()) {
            values.push_back({entry->Name, entry->Value, entry->BcdValue});
        }
    }
    return values;
}

// Statuses take AddOrSetValue's defaults. A repeated name replaces the earlier values but keeps
// the earlier place.
TVariableDictionary TVariableDictionary::FromValues(const TNamedValues& values) {
    TVariableDictionary dictionary;
    for (const TNamedValue& value : values) {
        dictionary.AddOrSetValue(value.Name, value.Value, value.BcdValue);
    }
    return dictionary;
}

} // namespace kalvio
