// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/IniFile.h"

#include "engine/DoubleText.h"
#include "engine/Utf8Text.h"
#include "state/FileReplacement.h"
#include "state/IniValue.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>

namespace kalvio {
namespace {

namespace fs = std::filesystem;

// Written first on every save and skipped when reading; the parsed lines never include it.
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";
// Save text is gathered up to 1 MiB before each write, so a large file goes out in few writes
// without being built whole in memory first.
constexpr std::size_t SaveChunkSize = 1 << 20;

// A section or key name as UTF-8, without a heap allocation for the usual short names.
class TUtf8Name {
public:
    // A name of at most 48 UTF-16 units that are all ASCII is copied unit by unit into FShort. Any
    // unit at or above 0x80, or a longer name, goes through Utf16ToUtf8 into FLong. Example:
    // u"Window" ends with length 6 in FShort; u"Größe" stops at 'ö' with length 2, which is not 5,
    // so it is converted.
    explicit TUtf8Name(std::u16string_view name) {
        if (name.size() <= FShort.size()) {
            std::size_t length = 0;
            for (const char16_t c : name) {
                if (c >= 0x80) {
                    break;
                }
                FShort[length++] = static_cast<char>(c);
            }
            if (length == name.size()) {
                FView = std::string_view(FShort.data(), length);
                return;
            }
        }
        FLong = Utf16ToUtf8(name);
        FView = FLong;
    }
    // FView may point into this object's own FShort, so a copy would keep a view into the
    // original; copying is therefore deleted.
    TUtf8Name(const TUtf8Name&) = delete;
    TUtf8Name& operator=(const TUtf8Name&) = delete;
    std::string_view View() const { return FView; }

private:
    std::array<char, 48> FShort; // only the name's part is ever read
    std::string FLong;
    std::string_view FView;
};

// Lines and names are at most this long; the file size limit keeps every offset within it.
std::uint32_t Length32(std::size_t length) {
    return static_cast<std::uint32_t>(
        std::min<std::size_t>(length, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

TIniFile::~TIniFile() = default;

// ---- Reading ----------------------------------------------------------------------------------

TIniFile TIniFile::LoadFromFile(const std::filesystem::path& fileName) {
    // A missing file is tested before the error code, so it yields an empty INI file rather than
    // an exception.
    std::error_code error;
    const fs::file_status status = fs::status(fileName, error);
    if (status.type() == fs::file_type::not_found) {
        return {};
    }
    if (error) {
        throw EIniFileError(FileAction::Read, fileName, error);
    }
    // A directory is reported with EISDIR, so the message carries the system's text like the other
    // failures do.
    if (fs::is_directory(status)) {
        throw EIniFileError(FileAction::Read, fileName,
                            std::error_code(EISDIR, std::generic_category()));
    }
    // Devices, pipes and sockets are refused with a fixed reason and no error code.
    if (!fs::is_regular_file(status)) {
        throw EIniFileError(FileAction::Read, fileName, "not a regular file");
    }
    struct TFileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
#ifdef _WIN32
    std::unique_ptr<std::FILE, TFileCloser> file(_wfopen(fileName.c_str(), L"rb"));
#else
    // The "e" mode asks the C library to open the file with close-on-exec, so child processes do
    // not inherit the handle; the Windows branch uses _wfopen to take the wide path.
    std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(fileName.c_str(), "rbe"));
#endif
    if (!file) {
        throw EIniFileError(FileAction::Open, fileName,
                            std::error_code(errno, std::generic_category()));
    }
    // The size is taken after the open. If the file shrinks in between, fread returns fewer bytes,
    // and only that count is parsed.
    const std::uintmax_t size = fs::file_size(fileName, error);
    if (error) {
        throw EIniFileError(FileAction::Read, fileName, error);
    }
    // This check comes before the allocation and keeps the size within 32 bits, so the casts to
    // size_t below cannot truncate even where size_t is 32 bits wide.
    if (size > MaxFileSize) {
        throw EIniFileError(FileAction::Read, fileName,
                            "the file is larger than a settings file can be");
    }
    // Read straight into the one buffer the lines will refer to; a file that grew meanwhile is
    // read as far as its size said.
    auto bytes = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
    // A short count at end of file is not an error; ferror tells a failed read apart from it.
    const std::size_t read = std::fread(bytes.get(), 1, static_cast<std::size_t>(size), file.get());
    if (std::ferror(file.get())) {
        throw EIniFileError(FileAction::Read, fileName,
                            std::error_code(errno, std::generic_category()));
    }
    // The buffer passes to the parsed file, whose lines point into it for their whole life.
    return ParseOwned(std::move(bytes), read);
}

// The bytes are copied because the lines refer into the buffer and parsing writes into it (each
// NUL becomes a blank), so the caller's bytes cannot be used in place.
TIniFile TIniFile::Parse(std::string_view bytes) {
    auto copy = std::make_unique_for_overwrite<char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return ParseOwned(std::move(copy), bytes.size());
}

// The steps run in order: take ownership, skip the byte-order mark, repair invalid UTF-8, blank
// each NUL, then split into lines, so ParseText only ever sees valid UTF-8 without NULs.
TIniFile TIniFile::ParseOwned(std::unique_ptr<char[]> bytes, std::size_t size) {
    TIniFile file;
    file.FBytes = std::move(bytes);
    char* text = file.FBytes.get();
    // Only the text pointer moves past the mark; FBytes still begins with it, and WriteTo writes a
    // fresh one.
    if (std::string_view(text, size).starts_with(Utf8ByteOrderMark)) {
        text += Utf8ByteOrderMark.size();
        size -= Utf8ByteOrderMark.size();
    }
    if (!IsValidUtf8(std::string_view(text, size))) {
        // Each byte that is not UTF-8 becomes U+FFFD; the saved file is then clean.
        const std::string repaired = Utf16ToUtf8(Utf8ToUtf16(std::string_view(text, size)));
        file.FBytes = std::make_unique_for_overwrite<char[]>(repaired.size());
        std::copy(repaired.begin(), repaired.end(), file.FBytes.get());
        text = file.FBytes.get();
        size = repaired.size();
        file.FIsDamaged = true;
    }
    // A NUL is damage the backup keeps; in any line it becomes a blank, as in a written value,
    // so that the file saved from this one is clean.
    char* const end = text + size;
    for (char* nul = std::find(text, end, '\0'); nul != end; nul = std::find(nul, end, '\0')) {
        *nul = ' ';
        file.FIsDamaged = true;
    }
    file.ParseText(text, size);
    return file;
}

// A comment, or a key line: the key before the first "=", the value after it.
TIniLine TIniFile::ParseLine(char* line, std::size_t length) {
    const std::string_view text(line, length);
    if (text.front() == ';') {
        return {line, nullptr, Length32(length), 0};
    }
    const std::size_t equals = text.find('=');
    const std::string_view key = TrimIniBlanks(text.substr(0, equals));
    const std::string_view value = TrimIniBlanks(text.substr(equals + 1));
    return {line + (key.data() - text.data()), line + (value.data() - text.data()),
            Length32(key.size()), Length32(value.size())};
}

void TIniFile::ParseText(char* text, std::size_t size) {
    // Lines before the first section are kept as they are; those under a broken section header
    // belong to no section and are dropped.
    enum { InPreamble, InSection, InBrokenSection } place = InPreamble;
    std::string_view sectionName;
    std::vector<TIniLine> sectionLines;
    // Only a well-formed section is stored. Lines gathered under a broken header are cleared here,
    // at the next header and at the end.
    const auto closeSection = [&] {
        if (place == InSection) {
            FSections.emplace_back(sectionName, sectionLines);
            // Only the first section of a name is read; a later one is carried along unread.
            FSectionIndex.Insert(FSections.size() - 1, FSections);
        }
        sectionLines.clear();
    };
    const std::string_view all(text, size);
    // The index is sized once: growing it section by section rehashes it some twenty times.
    std::size_t sectionCount = all.starts_with('[') ? 1 : 0;
    for (std::size_t at = all.find("\n["); at != std::string_view::npos;
         at = all.find("\n[", at + 2)) {
        ++sectionCount;
    }
    FSectionIndex.Reserve(sectionCount);
    FSections.reserve(sectionCount);
    std::size_t start = 0;
    // Using <= lets the loop take a final empty piece after the last line end, and one empty line
    // when size is 0. After the last line, start passes size and the loop stops.
    while (start <= size) {
        // CR LF, LF and a lone CR all end a line, so no value read can hold a line break that
        // writing it back would have to turn into a blank.
        std::size_t end = start;
        while (end < size && text[end] != '\n' && text[end] != '\r') {
            ++end;
        }
        const std::string_view line = TrimIniBlanks(all.substr(start, end - start));
        // Example: in "a\r\nb", end is 1 and the rest starts with CR LF, so start becomes 3. An
        // LF, a lone CR or the end of the text skips a single byte.
        start = all.substr(end).starts_with(LineEnd) ? end + 2 : end + 1;
        if (line.empty()) {
            continue;
        }
        // The trimmed view is const, so its offset within the buffer turns it back into a writable
        // pointer to the same bytes.
        char* const lineStart = text + (line.data() - text);
        if (line.front() == '[') {
            closeSection();
            // "[" alone or "[abc" without ']' counts as broken: every line up to the next header
            // is dropped, and the file is marked damaged.
            if (line.size() < 2 || line.back() != ']') {
                FIsDamaged = true;
                place = InBrokenSection;
                continue;
            }
            // The name between the brackets is trimmed, so "[ Main ]" gives "Main"; "[]" gives an
            // empty name.
            sectionName = TrimIniBlanks(line.substr(1, line.size() - 2));
            place = InSection;
        } else if (line.front() != ';' && line.find('=') == std::string_view::npos) {
            FIsDamaged = true;
        } else if (place == InPreamble) {
            // Preamble lines are stored whole with no value pointer, like a comment from
            // ParseLine, so a line holding '=' is written back unchanged.
            FPreamble.push_back({lineStart, nullptr, Length32(line.size()), 0});
        } else if (place == InSection) {
            sectionLines.push_back(ParseLine(lineStart, line.size()));
        }
    }
    closeSection();
}

// ---- Saving -----------------------------------------------------------------------------------

template <typename TSink> void TIniFile::WriteTo(TSink& sink) const {
    // The sink gets the text piece by piece in file order. ToBytes appends every piece, and
    // SaveToFile flushes them in chunks, so both produce the same bytes.
    sink(Utf8ByteOrderMark);
    const auto writeLine = [&sink](const TIniLine& line) {
        sink(line.KeyText());
        if (!line.IsComment()) {
            sink("=");
            sink(line.ValueText());
        }
        sink(LineEnd);
    };
    for (const TIniLine& line : FPreamble) {
        writeLine(line);
    }
    // Every section is written in the order it was read, repeated names included, and sections
    // added by writing follow them at the end.
    for (const TIniSection& section : FSections) {
        sink("[");
        sink(section.Name());
        sink("]");
        sink(LineEnd);
        for (const TIniLine& line : section.Lines()) {
            writeLine(line);
        }
        sink(LineEnd);
    }
}

std::string TIniFile::ToBytes() const {
    std::string out;
    auto sink = [&out](std::string_view text) { out += text; };
    WriteTo(sink);
    return out;
}

// If any step throws before Commit, the replacement's destructor removes the temporary file and
// the target stays as it was.
void TIniFile::SaveToFile(const std::filesystem::path& fileName) const {
    TFileReplacement replacement(fileName);
    std::string chunk;
    chunk.reserve(SaveChunkSize + 4096);
    auto sink = [&](std::string_view text) {
        chunk += text;
        // One piece can push the chunk past the limit, which is why 4096 extra bytes are reserved;
        // a longer piece still makes the string grow.
        if (chunk.size() >= SaveChunkSize) {
            replacement.Write(chunk);
            chunk.clear();
        }
    };
    WriteTo(sink);
    // The last partial chunk, possibly empty, must be written before Commit.
    replacement.Write(chunk);
    replacement.Commit();
}

// ---- Reading values ---------------------------------------------------------------------------

const TIniSection* TIniFile::FindSection(std::string_view section) const {
    // Only sections found through the index are remembered, so it is the first of its name.
    if (FLastSection < FSections.size() && IniNamesEqual(FSections[FLastSection].Name(), section)) {
        return &FSections[FLastSection];
    }
    const std::size_t found = FSectionIndex.Find(section, FSections);
    if (found == TIniSectionIndex::NotFound) {
        return nullptr;
    }
    // FLastSection starts at 0, and with no sections the size test fails, so the cache is only
    // used once a look-up has succeeded.
    FLastSection = found;
    return &FSections[found];
}

const TIniLine* TIniFile::FindLine(std::u16string_view section, std::u16string_view key) const {
    // Each TUtf8Name temporary lives until the end of its full expression, so its view stays valid
    // while FindSection or Find reads it.
    const TIniSection* lines = FindSection(TUtf8Name(section).View());
    return lines ? lines->Find(TUtf8Name(key).View()) : nullptr;
}

bool TIniFile::SectionExists(std::u16string_view section) const {
    return FindSection(TUtf8Name(section).View()) != nullptr;
}

bool TIniFile::ValueExists(std::u16string_view section, std::u16string_view key) const {
    return FindLine(section, key) != nullptr;
}

// Comment lines are counted too, so the result is an upper bound on the keys, as the header says.
std::size_t TIniFile::KeyCount(std::u16string_view section) const {
    const TIniSection* lines = FindSection(TUtf8Name(section).View());
    return lines ? lines->Lines().size() : 0;
}

std::optional<std::string_view> TIniFile::RawValue(std::u16string_view section,
                                                   std::u16string_view key) const {
    const TIniLine* line = FindLine(section, key);
    // The view refers into the object's own storage, not a copy.
    return line ? std::optional(line->ValueText()) : std::nullopt;
}

std::u16string TIniFile::ReadString(std::u16string_view section, std::u16string_view key,
                                    std::u16string_view defaultValue) const {
    const std::optional<std::string_view> value = RawValue(section, key);
    // Only a missing key gives the default; a present but empty value gives an empty string.
    return value ? Utf8ToUtf16(*value) : std::u16string(defaultValue);
}

std::int32_t TIniFile::ReadInteger(std::u16string_view section, std::u16string_view key,
                                   std::int32_t defaultValue) const {
    const std::optional<std::string_view> value = RawValue(section, key);
    // A present value that does not parse as an integer also gives the default.
    return value ? ParseIniInteger(*value).value_or(defaultValue) : defaultValue;
}

bool TIniFile::ReadBool(std::u16string_view section, std::u16string_view key,
                        bool defaultValue) const {
    const std::optional<std::string_view> value = RawValue(section, key);
    // Only a parsed integer decides the result: "0" gives false and "2" gives true, while anything
    // unparseable gives the default.
    const std::optional<std::int32_t> number = value ? ParseIniInteger(*value) : std::nullopt;
    return number ? *number != 0 : defaultValue;
}

double TIniFile::ReadFloat(std::u16string_view section, std::u16string_view key,
                           double defaultValue) const {
    const std::optional<std::string_view> value = RawValue(section, key);
    return value ? ParseIniFloat(*value).value_or(defaultValue) : defaultValue;
}

TBcd TIniFile::ReadBcd(std::u16string_view section, std::u16string_view key,
                       const TBcd& defaultValue) const {
    const std::optional<std::string_view> value = RawValue(section, key);
    return value ? ParseIniBcd(*value).value_or(defaultValue) : defaultValue;
}

// ---- Writing values ---------------------------------------------------------------------------

TIniSection& TIniFile::SectionForWriting(std::string_view section) {
    // FindSection returns a const pointer; its offset in FSections gives the index for a writable
    // reference.
    if (const TIniSection* found = FindSection(section)) {
        return FSections[static_cast<std::size_t>(found - FSections.data())];
    }
    // The caller's name is usually a TUtf8Name temporary, so it is copied into FText before the
    // section keeps a view of it.
    const std::string_view name(FText.Store(section), section.size());
    // emplace_back can move every section, so a TIniSection reference or pointer taken before it
    // must not be kept across it.
    FSections.emplace_back(name, std::vector<TIniLine>{});
    FLastSection = FSections.size() - 1;
    // The section is indexed after it is appended, because Insert reads its name from FSections;
    // the failed FindSection ensures it is the first of its name.
    FSectionIndex.Insert(FLastSection, FSections);
    return FSections.back();
}

void TIniFile::WriteUtf8(std::u16string_view section, std::u16string_view key,
                         std::string_view value) {
    TIniSection& lines = SectionForWriting(TUtf8Name(section).View());
    const TUtf8Name keyName(key);
    if (TIniLine* line = lines.Find(keyName.View())) {
        // The old value's place serves when the new one fits; the rest of it is never read.
        if (value.size() > line->ValueLength) {
            line->Value = FText.Store(value);
        } else {
            std::copy(value.begin(), value.end(), line->Value);
        }
        line->ValueLength = Length32(value.size());
        return;
    }
    // A new key and its value are both copied into FText, since the key view belongs to a
    // temporary and the value may too.
    char* const keyText = FText.Store(keyName.View());
    char* const valueText = FText.Store(value);
    lines.Add({keyText, valueText, Length32(keyName.View().size()), Length32(value.size())});
}

void TIniFile::WriteString(std::u16string_view section, std::u16string_view key,
                           std::u16string_view value) {
    std::string storedValue = Utf16ToUtf8(value);
    // In UTF-8 the bytes CR, LF and NUL occur only as those characters, so this byte-wise pass
    // leaves multi-byte characters intact.
    for (char& c : storedValue) {
        if (c == '\r' || c == '\n' || c == '\0') {
            c = ' ';
        }
    }
    WriteUtf8(section, key, storedValue);
}

void TIniFile::WriteInteger(std::u16string_view section, std::u16string_view key,
                            std::int32_t value) {
    // The longest int32, "-2147483648", has 11 characters, so 16 bytes always suffice and
    // result.ptr marks the end of the digits.
    char digits[16] = {};
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    WriteUtf8(section, key, std::string_view(digits, result.ptr));
}

void TIniFile::WriteBool(std::u16string_view section, std::u16string_view key, bool value) {
    // ReadBool reads these back as non-zero and zero.
    WriteUtf8(section, key, value ? "1" : "0");
}

void TIniFile::WriteFloat(std::u16string_view section, std::u16string_view key, double value) {
    WriteUtf8(section, key, Utf16ToUtf8(FloatToRoundTripText(value)));
}

void TIniFile::WriteBcd(std::u16string_view section, std::u16string_view key, const TBcd& value) {
    WriteUtf8(section, key, Utf16ToUtf8(BcdToStr(value)));
}

} // namespace kalvio
