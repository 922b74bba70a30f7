// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kalvio {

// A key line of an INI file, or a comment (no value; the key holds the whole line). The texts
// lie in the file's bytes or in the blocks of written text; the line does not own them.
struct TIniLine {
    char* Key = nullptr;
    char* Value = nullptr;
    std::uint32_t KeyLength = 0;
    std::uint32_t ValueLength = 0;

    bool IsComment() const { return Value == nullptr; }
    std::string_view KeyText() const { return {Key, KeyLength}; }
    std::string_view ValueText() const { return {Value, ValueLength}; }
};

// Section and key names are compared without regard to ASCII case.
bool IniNamesEqual(std::string_view left, std::string_view right);
// The same for names that are equal so.
std::size_t IniNameHash(std::string_view name);

// The lines of one section in file order.
class TIniSection {
public:
    TIniSection(std::string_view name, std::vector<TIniLine> lines);
    std::string_view Name() const { return FName; }
    const std::vector<TIniLine>& Lines() const { return FLines; }
    // The first line of that key; comments are never found.
    const TIniLine* Find(std::string_view key) const;
    TIniLine* Find(std::string_view key);
    void Add(const TIniLine& line);

private:
    // Names looked up by view without a copy.
    struct TFoldedHash {
        std::size_t operator()(std::string_view name) const { return IniNameHash(name); }
    };
    struct TFoldedEqual {
        bool operator()(std::string_view left, std::string_view right) const {
            return IniNamesEqual(left, right);
        }
    };
    using TNameIndex = std::unordered_map<std::string_view, std::size_t, TFoldedHash, TFoldedEqual>;

    // Most sections hold a dozen keys and are searched in order; only long ones get an index.
    static constexpr std::size_t IndexedSize = 16;
    static constexpr std::size_t FirstCapacity = 12;
    void IndexFrom(std::size_t first);

    std::string_view FName;
    std::vector<TIniLine> FLines;
    std::unique_ptr<TNameIndex> FKeyIndex; // key -> first line, once the section is long
};

// Section name -> the first section of that name. Open addressing over the sections' own
// names: in a file of a million sections a look-up costs a cache miss or two and no section
// costs an allocation of its own.
class TIniSectionIndex {
public:
    static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);
    void Reserve(std::size_t count);
    std::size_t Find(std::string_view name, const std::vector<TIniSection>& sections) const;
    // Indexes sections[index] unless a section of its name is indexed already.
    void Insert(std::size_t index, const std::vector<TIniSection>& sections);

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;
    struct TSlot {
        std::uint64_t Hash = 0;
        std::uint32_t Index = Empty;
    };
    static std::uint64_t Hash(std::string_view name);
    void Grow(std::size_t slots);

    std::vector<TSlot> FSlots; // a power of two in size, at most half full
    std::size_t FCount = 0;
};

// Holds the text of an INI file that does not live in the file's bytes; what it hands out never
// moves.
class TIniTextBlocks {
public:
    char* Store(std::string_view text);

private:
    static constexpr std::size_t BlockSize = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> FBlocks;
    std::size_t FFree = 0; // bytes left in the last block
};

} // namespace kalvio
