// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Bcd.h"
#include "state/IniFileError.h"
#include "state/IniSection.h"
#include "state/IniValue.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
    // The value forms of state/IniValue.h, where the readers of a file look for them.
    static std::optional<std::int32_t> ParseInteger(std::string_view text) {
        return ParseIniInteger(text);
    }
    static std::optional<double> ParseFloat(std::string_view text) { return ParseIniFloat(text); }
    static std::optional<TBcd> ParseBcd(std::string_view text) { return ParseIniBcd(text); }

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
    static TIniFile ParseOwned(std::unique_ptr<char[]> bytes, std::size_t size);
    const TIniSection* FindSection(std::string_view section) const;
    const TIniLine* FindLine(std::u16string_view section, std::u16string_view key) const;
    TIniSection& SectionForWriting(std::string_view section);
    void WriteUtf8(std::u16string_view section, std::u16string_view key, std::string_view value);
    void ParseText(char* text, std::size_t size);
    TIniLine ParseLine(char* line, std::size_t length);
    template <typename TSink> void WriteTo(TSink& sink) const;

    std::unique_ptr<char[]> FBytes;     // the file as read
    TIniTextBlocks FText;               // names and values written since
    std::vector<TIniLine> FPreamble;    // lines before the first section, all kept as comments
    std::vector<TIniSection> FSections; // a repeated name is kept but never read or written
    TIniSectionIndex FSectionIndex;
    // The section looked up last: readers and writers take several keys of one section in turn,
    // and a look-up in the index of a large file costs a cache miss or two. Hence an object
    // that is not for concurrent use, even to read.
    mutable std::size_t FLastSection = 0;
    bool FIsDamaged = false;
};

} // namespace kalvio
