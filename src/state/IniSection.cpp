// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/IniSection.h"

#include "state/IniValue.h"

#include <algorithm>
#include <utility>

namespace kalvio {
// Returns a copy of the text whose place stays fixed while the blocks live. Short texts are packed
// one after another into BlockSize blocks, with FFree bytes left in the last one. A text longer
// than BlockSize gets a block of its own inserted before the last, so back() remains the block
// being filled. Stored texts carry no terminator.
char* TIniTextBlocks::Store(std::string_view text) {
    if (text.size() > BlockSize) {
        // A long text gets a block of its own, placed before the block still being filled.
        auto block = std::make_unique_for_overwrite<char[]>(text.size());
        char* const place = block.get();
        std::copy(text.begin(), text.end(), place);
        FBlocks.insert(FBlocks.empty() ? FBlocks.end() : FBlocks.end() - 1, std::move(block));
        return place;
    }
    // When the text does not fit, the bytes still free in the old block are left unused.
    if (FBlocks.empty() || text.size() > FFree) {
        FBlocks.push_back(std::make_unique_for_overwrite<char[]>(BlockSize));
        FFree = BlockSize;
    }
    // The next free byte is the block's start plus the BlockSize - FFree bytes already used.
    char* const place = FBlocks.back().get() + (BlockSize - FFree);
    std::copy(text.begin(), text.end(), place);
    FFree -= text.size();
    return place;
}

std::size_t IniNameHash(std::string_view name) {
    // The bytes are case-folded before hashing, so names that IniNamesEqual finds equal always
    // hash alike.
    std::size_t hash = 14695981039346656037u; // FNV-1a
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(FoldIniCase(c))) * 1099511628211u;
    }
    return hash;
}

bool IniNamesEqual(std::string_view left, std::string_view right) {
    // The four-iterator form also compares lengths, so "Main" and "Mai" differ.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char a, char b) { return FoldIniCase(a) == FoldIniCase(b); });
}

std::uint64_t TIniSectionIndex::Hash(std::string_view name) {
    // The folded FNV-1a hash, its bits mixed so that the low ones pick a slot well.
    std::uint64_t hash = IniNameHash(name);
    // Slots are chosen from the low bits through the mask, so the high bits are mixed down into
    // them.
    hash = (hash ^ (hash >> 31)) * 0x7FB5D329728EA185u;
    return hash ^ (hash >> 27);
}

void TIniSectionIndex::Reserve(std::size_t count) {
    // The table is kept at most half full, which is why count is doubled.
    if (count * 2 > FSlots.size()) {
        Grow(count * 2);
    }
}

void TIniSectionIndex::Grow(std::size_t slots) {
    // Slot counts are powers of two, at least 16, so that hash & mask picks a slot; a request for
    // 100 slots gives 128.
    std::size_t size = 16;
    while (size < slots) {
        size *= 2;
    }
    // Old entries are placed again using their stored hash, so no name is hashed twice.
    std::vector<TSlot> old = std::exchange(FSlots, std::vector<TSlot>(size));
    const std::size_t mask = size - 1;
    for (const TSlot& slot : old) {
        if (slot.Index != Empty) {
            std::size_t at = slot.Hash & mask;
            while (FSlots[at].Index != Empty) {
                at = (at + 1) & mask;
            }
            FSlots[at] = slot;
        }
    }
}

std::size_t TIniSectionIndex::Find(std::string_view name,
                                   const std::vector<TIniSection>& sections) const {
    if (FSlots.empty()) {
        return NotFound;
    }
    const std::uint64_t hash = Hash(name);
    const std::size_t mask = FSlots.size() - 1;
    // Linear probing ends at the first empty slot; the table being at most half full means one
    // always exists. The hash is compared before the names, which is cheaper.
    for (std::size_t at = hash & mask; FSlots[at].Index != Empty; at = (at + 1) & mask) {
        if (FSlots[at].Hash == hash && IniNamesEqual(sections[FSlots[at].Index].Name(), name)) {
            return FSlots[at].Index;
        }
    }
    return NotFound;
}

void TIniSectionIndex::Insert(std::size_t index, const std::vector<TIniSection>& sections) {
    // The table grows before an insert would pass half full. With no slots yet, (0 + 1) * 2 > 0
    // asks Grow for 0 slots, which gives 16.
    if ((FCount + 1) * 2 > FSlots.size()) {
        Grow(FSlots.size() * 2);
    }
    const std::string_view name = sections[index].Name();
    const std::uint64_t hash = Hash(name);
    const std::size_t mask = FSlots.size() - 1;
    std::size_t at = hash & mask;
    for (; FSlots[at].Index != Empty; at = (at + 1) & mask) {
        if (FSlots[at].Hash == hash && IniNamesEqual(sections[FSlots[at].Index].Name(), name)) {
            // A name already indexed is left pointing at its first section; FCount stays
            // unchanged.
            return;
        }
    }
    FSlots[at] = {hash, static_cast<std::uint32_t>(index)};
    ++FCount;
}

TIniSection::TIniSection(std::string_view name, std::vector<TIniLine> lines)
    : FName(name), FLines(std::move(lines)) {
    // A section gets a key index once it has IndexedSize lines; smaller sections are searched line
    // by line.
    if (FLines.size() >= IndexedSize) {
        IndexFrom(0);
    }
}

void TIniSection::IndexFrom(std::size_t first) {
    if (!FKeyIndex) {
        FKeyIndex = std::make_unique<TNameIndex>();
    }
    for (std::size_t i = first; i < FLines.size(); ++i) {
        if (!FLines[i].IsComment()) {
            // try_emplace keeps the first line of a repeated key, as the linear search does. The
            // map holds indexes and views into the text, so growing FLines leaves them valid.
            FKeyIndex->try_emplace(FLines[i].KeyText(), i);
        }
    }
}

const TIniLine* TIniSection::Find(std::string_view key) const {
    if (FKeyIndex) {
        const auto found = FKeyIndex->find(key);
        return found == FKeyIndex->end() ? nullptr : &FLines[found->second];
    }
    // Comment lines are skipped, so a comment is never returned as a key.
    const auto found = std::find_if(FLines.begin(), FLines.end(), [key](const TIniLine& line) {
        return !line.IsComment() && IniNamesEqual(line.KeyText(), key);
    });
    return found == FLines.end() ? nullptr : &*found;
}

TIniLine* TIniSection::Find(std::string_view key) {
    return const_cast<TIniLine*>(std::as_const(*this).Find(key));
}

void TIniSection::Add(const TIniLine& line) {
    // Room at once for the keys of a history entry, the most numerous section written.
    if (FLines.capacity() == 0) {
        FLines.reserve(FirstCapacity);
    }
    FLines.push_back(line);
    if (FKeyIndex) {
        // An existing index takes only the new line; otherwise the whole index is built once when
        // the size reaches IndexedSize.
        IndexFrom(FLines.size() - 1);
    } else if (FLines.size() >= IndexedSize) {
        IndexFrom(0);
    }
}

} // namespace kalvio
