// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Bcd.h"
#include "state/IniFileError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kalvio {

// An INI file held in memory and saved whole.
//
// Sections and keys are compared without regard to ASCII case. Reading is lenient: a missing or
// unreadable value gives the caller's default. Content the program never writes (unknown
// sections and keys, comments, a repeated section) is kept in place, so a file written by
// another build survives a round trip. Lines that cannot be understood at all (or bytes that
// are not UTF-8) mark the file as damaged; they are dropped on save, which is why the caller
// keeps a backup of a damaged file before replacing it.
//
// The file's bytes are held once, as read: every line refers to its key and value inside them,
// and a value written later goes into the same place when it fits, else into blocks of its own.
// A file of a million history entries thus costs little more than its size.
//
// Saved form: UTF-8 with byte-order mark, CR LF line ends, one empty line after each section.
class TIniFile {
public:
    TIniFile() = default;
    TIniFile(TIniFile&&) noexcept = default;
    TIniFile& operator=(TIniFile&&) noexcept = default;
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;
    ~TIniFile();

    // Far beyond anything the calculator writes (its lists would need many times this much
    // memory); a larger file is refused rather than read.
    static constexpr std::uintmax_t MaxFileSize = 0xFFFFFFFFu;

    // A missing file gives an empty INI file; a file that exists but cannot be read, or is larger
    // than MaxFileSize, raises EIniFileError.
    static TIniFile LoadFromFile(const std::filesystem::path& fileName);
    // Parses the file's bytes; the byte-order mark is optional; CR LF, LF and a lone CR each end
    // a line.
    static TIniFile Parse(std::string_view bytes);

    // Replaces the file atomically (see TFileReplacement).
    void SaveToFile(const std::filesystem::path& fileName) const;
    std::string ToBytes() const;

    // Some content could not be understood and will not be saved again.
    bool IsDamaged() const { return FIsDamaged; }

    bool SectionExists(std::u16string_view section) const;
    bool ValueExists(std::u16string_view section, std::u16string_view key) const;
    // Upper bounds for numbered entries: a count stored in the file cannot exceed what it holds.
    std::size_t SectionCount() const { return FSections.size(); }
    std::size_t KeyCount(std::u16string_view section) const;

    // The stored text of a value as UTF-8, for a caller that tells a missing value from an
    // unreadable one; nullopt when there is none.
    std::optional<std::string_view> RawValue(std::u16string_view section,
                                             std::u16string_view key) const;
    // The value forms; nullopt for a text that is not one.
    // Decimal, or hexadecimal after "0x" or "$"; either with an optional sign.
    static std::optional<std::int32_t> ParseInteger(std::string_view text);
    // "." is the only decimal separator.
    static std::optional<double> ParseFloat(std::string_view text);
    static std::optional<TBcd> ParseBcd(std::string_view text);

    std::u16string ReadString(std::u16string_view section, std::u16string_view key,
                              std::u16string_view defaultValue) const;
    std::int32_t ReadInteger(std::u16string_view section, std::u16string_view key,
                             std::int32_t defaultValue) const;
    // An integer; any non-zero value is true.
    bool ReadBool(std::u16string_view section, std::u16string_view key, bool defaultValue) const;
    double ReadFloat(std::u16string_view section, std::u16string_view key,
                     double defaultValue) const;
    TBcd ReadBcd(std::u16string_view section, std::u16string_view key,
                 const TBcd& defaultValue) const;

    // A value cannot hold a line break: CR, LF and NUL are stored as blanks.
    void WriteString(std::u16string_view section, std::u16string_view key,
                     std::u16string_view value);
    void WriteInteger(std::u16string_view section, std::u16string_view key, std::int32_t value);
    void WriteBool(std::u16string_view section, std::u16string_view key, bool value);
    // At most 15 significant digits, exponent form from 1E15 and below 0.0001.
    void WriteFloat(std::u16string_view section, std::u16string_view key, double value);
    void WriteBcd(std::u16string_view section, std::u16string_view key, const TBcd& value);

private:
    // A key line, or a comment (no value; the key holds the whole line). The texts lie in the
    // file's bytes or in the blocks of written text.
    struct TLine {
        char* Key = nullptr;
        char* Value = nullptr;
        std::uint32_t KeyLength = 0;
        std::uint32_t ValueLength = 0;

        bool IsComment() const { return Value == nullptr; }
        std::string_view KeyText() const { return {Key, KeyLength}; }
        std::string_view ValueText() const { return {Value, ValueLength}; }
    };
    // Names compared without regard to ASCII case, looked up by view without a copy.
    struct TFoldedHash {
        std::size_t operator()(std::string_view name) const;
    };
    struct TFoldedEqual {
        bool operator()(std::string_view left, std::string_view right) const;
    };
    using TNameIndex = std::unordered_map<std::string_view, std::size_t, TFoldedHash, TFoldedEqual>;

    class TSection {
    public:
        TSection(std::string_view name, std::vector<TLine> lines);
        std::string_view Name() const { return FName; }
        const std::vector<TLine>& Lines() const { return FLines; }
        // The first line of that key; comments are never found.
        const TLine* Find(std::string_view key) const;
        TLine* Find(std::string_view key);
        void Add(const TLine& line);

    private:
        // Most sections hold a dozen keys and are searched in order; only long ones get an index.
        static constexpr std::size_t IndexedSize = 16;
        static constexpr std::size_t FirstCapacity = 12;
        void IndexFrom(std::size_t first);

        std::string_view FName;
        std::vector<TLine> FLines;
        std::unique_ptr<TNameIndex> FKeyIndex; // key -> first line, once the section is long
    };

    // Section name -> the first section of that name. Open addressing over the sections' own
    // names: in a file of a million sections a look-up costs a cache miss or two and no section
    // costs an allocation of its own.
    class TSectionIndex {
    public:
        static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);
        void Reserve(std::size_t count);
        std::size_t Find(std::string_view name, const std::vector<TSection>& sections) const;
        // Indexes sections[index] unless a section of its name is indexed already.
        void Insert(std::size_t index, const std::vector<TSection>& sections);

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

    // Holds text that does not live in the file's bytes; what it hands out never moves.
    class TTextBlocks {
    public:
        char* Store(std::string_view text);

    private:
        static constexpr std::size_t BlockSize = 64 * 1024;
        std::vector<std::unique_ptr<char[]>> FBlocks;
        std::size_t FFree = 0; // bytes left in the last block
    };

    static TIniFile ParseOwned(std::unique_ptr<char[]> bytes, std::size_t size);
    const TSection* FindSection(std::string_view section) const;
    const TLine* FindLine(std::u16string_view section, std::u16string_view key) const;
    TSection& SectionForWriting(std::string_view section);
    void WriteUtf8(std::u16string_view section, std::u16string_view key, std::string_view value);
    void ParseText(char* text, std::size_t size);
    TLine ParseLine(char* line, std::size_t length);
    template <typename TSink> void WriteTo(TSink& sink) const;

    std::unique_ptr<char[]> FBytes;  // the file as read
    TTextBlocks FText;               // names and values written since
    std::vector<TLine> FPreamble;    // lines before the first section, all kept as comments
    std::vector<TSection> FSections; // a repeated name is kept but never read or written
    TSectionIndex FSectionIndex;
    // The section looked up last: readers and writers take several keys of one section in turn,
    // and a look-up in the index of a large file costs a cache miss or two. Hence an object
    // that is not for concurrent use, even to read.
    mutable std::size_t FLastSection = 0;
    bool FIsDamaged = false;
};

} // namespace kalvio
