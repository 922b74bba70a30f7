// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/AppData.h"

#include "engine/Utf8Text.h"
#include "state/FileReplacement.h"
#include "state/IniFile.h"
#include "state/SettingsSchema.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace kalvio {
namespace {

namespace fs = std::filesystem;

// Reads values as TIniFile does, and notes each value that is there but cannot be read.
class TValueReader {
public:
    // Only references are held, so the file and the report must outlive the reader.
    TValueReader(const TIniFile& file, TSettingsReadReport& report)
        : FFile(file), FReport(report) {}

    const TIniFile& File() const { return FFile; }

    // A string can always be read, so nothing is noted for it.
    std::u16string String(std::u16string_view section, std::u16string_view key,
                          std::u16string_view defaultValue) const {
        return FFile.ReadString(section, key, defaultValue);
    }
    std::int32_t Integer(std::u16string_view section, std::u16string_view key,
                         std::int32_t defaultValue) {
        return Value(section, key, defaultValue, TIniFile::ParseInteger);
    }
    bool Bool(std::u16string_view section, std::u16string_view key, bool defaultValue) {
        // Booleans are stored as integers, and any non-zero value reads as true; for example, 2
        // reads as true. A non-number is noted as unread.
        return Integer(section, key, defaultValue ? 1 : 0) != 0;
    }
    double Float(std::u16string_view section, std::u16string_view key, double defaultValue) {
        return Value(section, key, defaultValue, TIniFile::ParseFloat);
    }
    TBcd Bcd(std::u16string_view section, std::u16string_view key, const TBcd& defaultValue) {
        return Value(section, key, defaultValue, TIniFile::ParseBcd);
    }
    // A number outside the range the program writes is as unreadable as a malformed one.
    std::int32_t Ranged(std::u16string_view section, std::u16string_view key,
                        std::int32_t defaultValue, std::int32_t least, std::int32_t most) {
        // If the key is missing, this is defaultValue. With least 0 and most 2, a stored 5 is
        // noted and defaultValue is returned.
        const std::int32_t value = Integer(section, key, defaultValue);
        if (value >= least && value <= most) {
            return value;
        }
        // A number that was read, so the value is there.
        NoteUnread(section, key, FFile.RawValue(section, key).value_or(""));
        return defaultValue;
    }

private:
    // A missing key gives the default silently. A key that is present but that parse rejects gives
    // the default and is noted.
    template <typename TResult, typename TParse>
    TResult Value(std::u16string_view section, std::u16string_view key, const TResult& defaultValue,
                  TParse parse) {
        const std::optional<std::string_view> text = FFile.RawValue(section, key);
        if (!text) {
            return defaultValue;
        }
        if (std::optional<TResult> value = parse(*text)) {
            return *value;
        }
        NoteUnread(section, key, *text);
        return defaultValue;
    }
    void NoteUnread(std::u16string_view section, std::u16string_view key, std::string_view text) {
        // The list is capped at MaxListedValues, but UnreadValueCount counts every unread value,
        // so the report can tell how many went unlisted.
        if (FReport.UnreadValues.size() < TSettingsReadReport::MaxListedValues) {
            FReport.UnreadValues.push_back(
                {std::u16string(section), std::u16string(key), Utf8ToUtf16(text)});
        }
        ++FReport.UnreadValueCount;
    }

    const TIniFile& FFile;
    TSettingsReadReport& FReport;
};

// For example, ("Expression", 12) gives "Expression12". The digits are ASCII, so each byte widens
// to one unit.
std::u16string NumberedName(std::u16string_view prefix, std::size_t index) {
    std::u16string name(prefix);
    const std::string digits = std::to_string(index);
    name.append(digits.begin(), digits.end());
    return name;
}

// A stored count is trusted only as far as the file backs it: never beyond what the file holds
// (a damaged count cannot make reading hang or exhaust memory) and never past the last entry
// present. A gap between entries still reads as an entry of defaults.
template <typename TEntryExists>
std::size_t EntriesToRead(std::int32_t storedCount, std::size_t available, TEntryExists exists) {
    // For example, a stored 1000 with 3 sections in the file gives 3. If the last numbered entry,
    // index 2, is missing but index 1 exists, the result is 2. The limit here is the file's total
    // section count, not just the sections of this kind.
    std::size_t count = storedCount <= 0 ? 0 : std::min(std::size_t(storedCount), available);
    while (count > 0 && !exists(count - 1)) {
        --count;
    }
    return count;
}

// A setting's default: its field in a new owner.
template <class TOwner> const TOwner& DefaultOwner() {
    // One default object is built per type, on first use, and every later call shares it.
    static const TOwner owner{};
    return owner;
}

// This gives the class of a member pointer; for example, TWindowSettings for an int
// TWindowSettings::*. A row's first pointer picks its owner this way.
template <class TMember> struct TMemberOwner;
template <class TValue, class TOwner> struct TMemberOwner<TValue TOwner::*> {
    using Type = TOwner;
};

// The field a row names: its owner followed along the row's path of member pointers.
template <class TOwner, class... TPath> auto& FieldOf(TOwner& owner, TPath... path) {
    // This is a left fold over .*, so the path (a, b) gives (owner.*a).*b.
    return (owner.*....*path);
}

template <class TValue>
TValue ReadValue(TValueReader& file, std::u16string_view section, const TSettingRow& row,
                 const TValue& fallback) {
    // An enum is always checked against the row's range. An int32 is checked only when the row
    // asks for it with Unread. The fallback is the field's value in a new owner.
    if constexpr (std::is_same_v<TValue, bool>) {
        return file.Bool(section, row.Key, fallback);
    } else if constexpr (std::is_enum_v<TValue>) {
        return static_cast<TValue>(
            file.Ranged(section, row.Key, fallback, row.Range.Least, row.Range.Most));
    } else if constexpr (std::is_same_v<TValue, std::int32_t>) {
        return row.OutOfRange == TOutOfRange::Unread
                   ? file.Ranged(section, row.Key, fallback, row.Range.Least, row.Range.Most)
                   : file.Integer(section, row.Key, fallback);
    } else if constexpr (std::is_same_v<TValue, double>) {
        return file.Float(section, row.Key, fallback);
    } else if constexpr (std::is_same_v<TValue, TBcd>) {
        return file.Bcd(section, row.Key, fallback);
    } else {
        // Any other field type fails to compile.
        static_assert(std::is_same_v<TValue, std::u16string>);
        return file.String(section, row.Key, fallback);
    }
}

template <class TValue>
void WriteValue(TIniFile& file, std::u16string_view section, const TSettingRow& row,
                const TValue& value) {
    if constexpr (std::is_same_v<TValue, bool>) {
        file.WriteBool(section, row.Key, value);
    } else if constexpr (std::is_enum_v<TValue> || std::is_same_v<TValue, std::int32_t>) {
        // Enums are stored as their integer value.
        file.WriteInteger(section, row.Key, static_cast<std::int32_t>(value));
    } else if constexpr (std::is_same_v<TValue, double>) {
        file.WriteFloat(section, row.Key, value);
    } else if constexpr (std::is_same_v<TValue, TBcd>) {
        file.WriteBcd(section, row.Key, value);
    } else {
        static_assert(std::is_same_v<TValue, std::u16string>);
        file.WriteString(section, row.Key, value);
    }
}

// The rows of one history entry, read from or written to its section.
struct THistoryEntryReader {
    TValueReader& File;
    std::u16string_view Section;
    TExpressionHistory& Entry;

    template <class TFirst, class... TRest>
    void Row(const TSettingRow& row, TFirst first, TRest... rest) {
        // Each field starts from its value in a new TExpressionHistory, so a missing key gives the
        // default and never the previous entry's value.
        FieldOf(Entry, first, rest...) = ReadValue(
            File, Section, row, FieldOf(DefaultOwner<TExpressionHistory>(), first, rest...));
    }
};

struct THistoryEntryWriter {
    TIniFile& File;
    std::u16string_view Section;
    const TExpressionHistory& Entry;

    template <class TFirst, class... TRest>
    void Row(const TSettingRow& row, TFirst first, TRest... rest) {
        WriteValue(File, Section, row, FieldOf(Entry, first, rest...));
    }
};

// The owners of the settings' rows as one call sees them; the window's may be missing.
template <class TCalculatorSide, class TWindowSide> struct TRowOwners {
    TCalculatorSide& Calculator;
    TWindowSide* Window;
    const TAppDataLists& Lists;

    // Window rows go to Window, which may be null. All other rows go to the calculator settings.
    template <class TOwner> auto* Owner() const {
        if constexpr (std::is_same_v<std::remove_const_t<TOwner>, TWindowSettings>) {
            return Window;
        } else {
            return &Calculator;
        }
    }
    // For the reader, IsVariableRecord is whatever settings holds when the row is visited, so the
    // result depends on the visiting order.
    bool Applies(const TSettingRow& row) const {
        switch (row.Condition) {
        case TSettingCondition::WithHistoryList:
            return Lists.ExpressionHistorys != nullptr;
        case TSettingCondition::WhileVariablesRecorded:
            return Calculator.IsVariableRecord;
        default:
            return true;
        }
    }
};

class TSettingsReader : TRowOwners<TCalculatorSettings, TWindowSettings> {
public:
    TSettingsReader(TValueReader& file, TCalculatorSettings& settings, const TAppDataLists& lists)
        : TRowOwners{settings, lists.Window, lists}, FFile(file) {}

    template <class TFirst, class... TRest>
    void Row(const TSettingRow& row, TFirst first, TRest... rest) {
        using TOwner = typename TMemberOwner<TFirst>::Type;
        TOwner* owner = Owner<TOwner>();
        // When the window is absent or the row's condition fails, the field is left as it is, not
        // reset.
        if (owner == nullptr || !Applies(row)) {
            return;
        }
        const auto& fallback = FieldOf(DefaultOwner<TOwner>(), first, rest...);
        auto& field = FieldOf(*owner, first, rest...);
        // These rows fall back to their defaults unless the row's section holds a RoundDecimal
        // key.
        if (row.Condition == TSettingCondition::WithRoundDecimal &&
            !FFile.File().ValueExists(row.Section, u"RoundDecimal")) {
            field = fallback;
            return;
        }
        field = ReadValue(FFile, row.Section, row, fallback);
    }

    // The list is emptied even when history recording is off, so it never keeps entries from
    // before the read.
    void HistoryEntries() {
        if (Lists.ExpressionHistorys == nullptr) {
            return;
        }
        TExpressionHistoryList& history = *Lists.ExpressionHistorys;
        history.clear();
        if (!Calculator.IsHistoryRecord) {
            return;
        }
        const TIniFile& file = FFile.File();
        // The file's section count caps the stored count, so a damaged count cannot make the loop
        // run for long.
        const std::size_t count = EntriesToRead(
            FFile.Integer(u"Expression", u"RecordCount", 0), file.SectionCount(),
            [&](std::size_t i) { return file.SectionExists(NumberedName(u"Expression", i)); });
        for (std::size_t i = 0; i < count; ++i) {
            const std::u16string section = NumberedName(u"Expression", i);
            TExpressionHistory entry;
            THistoryEntryReader reader{FFile, section, entry};
            VisitHistoryEntryRows(reader);
            history.push_back(std::move(entry));
        }
    }

    // The dictionary is emptied before the recording flag is checked. With recording off, it ends
    // up empty.
    void VariableEntries() {
        TVariableDictionary* dictionary = Lists.VariableDictionary;
        if (dictionary != nullptr) {
            dictionary->Clear();
        }
        if (!Calculator.IsVariableRecord || dictionary == nullptr) {
            return;
        }
        const TIniFile& file = FFile.File();
        const std::size_t count = EntriesToRead(
            FFile.Integer(u"Variable", u"Count", 0), file.SectionCount(),
            [&](std::size_t i) { return file.SectionExists(NumberedName(u"Variable", i)); });
        for (std::size_t i = 0; i < count; ++i) {
            const std::u16string section = NumberedName(u"Variable", i);
            const std::u16string name = FFile.String(section, u"Name", u"");
            // A missing or nameless section cannot be a variable: no assignment makes one.
            if (name.empty()) {
                continue;
            }
            // AddOrSetValue normalises the name. Two sections whose names differ only in case or
            // width merge: the later values win, and the earlier place is kept.
            dictionary->AddOrSetValue(
                name, FFile.Float(section, u"Value", 0), FFile.Bcd(section, u"BcdValue", TBcd{}),
                FFile.Bool(section, u"Override", true), FFile.String(section, u"Comment", u""));
        }
    }

    void ExpressionRecords() {
        if (Lists.ExpressionRecord == nullptr) {
            return;
        }
        const TIniFile& file = FFile.File();
        // The count is capped by the number of keys in the section. A gap reads as an empty
        // string.
        const std::size_t count = EntriesToRead(
            FFile.Integer(u"ExpressionRecord", u"Count", 0), file.KeyCount(u"ExpressionRecord"),
            [&](std::size_t i) {
                return file.ValueExists(u"ExpressionRecord", NumberedName(u"Expression", i));
            });
        std::vector<std::u16string>& records = *Lists.ExpressionRecord;
        records.clear();
        for (std::size_t i = 0; i < count; ++i) {
            records.push_back(
                FFile.String(u"ExpressionRecord", NumberedName(u"Expression", i), u""));
        }
    }

private:
    TValueReader& FFile;
};

class TSettingsWriter : TRowOwners<const TCalculatorSettings, const TWindowSettings> {
public:
    TSettingsWriter(TIniFile& file, const TCalculatorSettings& settings, const TAppDataLists& lists)
        : TRowOwners{settings, lists.Window, lists}, FFile(file) {}

    template <class TFirst, class... TRest>
    void Row(const TSettingRow& row, TFirst first, TRest... rest) {
        using TOwner = typename TMemberOwner<TFirst>::Type;
        const TOwner* owner = Owner<TOwner>();
        if (owner != nullptr && Applies(row)) {
            WriteValue(FFile, row.Section, row, FieldOf(*owner, first, rest...));
        }
    }

    // With saving off the entries of an earlier run stay in the file, unread.
    void HistoryEntries() {
        // A null list or recording switched off writes nothing, not even the count.
        if (Lists.ExpressionHistorys == nullptr || !Calculator.IsHistoryRecord) {
            return;
        }
        const TExpressionHistoryList& history = *Lists.ExpressionHistorys;
        FFile.WriteInteger(u"Expression", u"RecordCount",
                           static_cast<std::int32_t>(history.size()));
        for (std::size_t i = 0; i < history.size(); ++i) {
            const std::u16string section = NumberedName(u"Expression", i);
            THistoryEntryWriter writer{FFile, section, history[i]};
            VisitHistoryEntryRows(writer);
        }
    }

    void VariableEntries() {
        const TVariableDictionary* dictionary = Lists.VariableDictionary;
        if (!Calculator.IsVariableRecord || dictionary == nullptr) {
            return;
        }
        // Sections are written in NameList order, so reading them back gives the same display
        // order, with numbers reassigned from 0. Sections beyond Count from a longer earlier save
        // are not read, because the reader stops at Count.
        FFile.WriteInteger(u"Variable", u"Count", dictionary->Count());
        for (int i = 0; i < dictionary->Count(); ++i) {
            const std::u16string section = NumberedName(u"Variable", static_cast<std::size_t>(i));
            const std::u16string& name = dictionary->NameAt(i);
            // The value getters take numbers, so the number is looked up from the name.
            const std::int32_t number = dictionary->GetNumberItems(name);
            const TVariableStatus& status = dictionary->GetStatusItems(name);
            FFile.WriteString(section, u"Name", name);
            FFile.WriteFloat(section, u"Value", dictionary->GetValueItems(number));
            FFile.WriteBcd(section, u"BcdValue", dictionary->GetBcdValueItems(number));
            FFile.WriteBool(section, u"Override", status.IsOverwrite);
            FFile.WriteString(section, u"Comment", status.Comment);
        }
    }

    void ExpressionRecords() {
        if (Lists.ExpressionRecord == nullptr) {
            return;
        }
        const std::vector<std::u16string>& records = *Lists.ExpressionRecord;
        FFile.WriteInteger(u"ExpressionRecord", u"Count",
                           static_cast<std::int32_t>(records.size()));
        for (std::size_t i = 0; i < records.size(); ++i) {
            FFile.WriteString(u"ExpressionRecord", NumberedName(u"Expression", i), records[i]);
        }
    }

private:
    TIniFile& FFile;
};

// A bare file name has an empty parent, so nothing is made. An error from is_directory is not
// acted on directly; only a failure to create the folders throws.
void CreateFolderOf(const fs::path& fileName) {
    const fs::path folder = fileName.parent_path();
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        fs::create_directories(folder, error);
        if (error) {
            throw EIniFileError(FileAction::CreateFolder, folder, error);
        }
    }
}

// The backup is made when the problem is found, so the user can be told where it is.
void KeepBackupForReport(const fs::path& fileName, TSettingsReadReport& report) {
    // A failed backup is recorded as text instead of stopping the read, and Backup stays empty.
    try {
        report.Backup = KeepBackup(fileName);
    } catch (const EIniFileError& error) {
        report.BackupProblem = error.what();
    }
}

} // namespace

// FBackedUpFile is set only when this read makes a backup, so Write can replace that file.
TSettingsReadReport TAppData::Read(const std::filesystem::path& fileName,
                                   TCalculatorSettings& settings, const TAppDataLists& lists) {
    TSettingsReadReport report;
    report.File = fileName;
    FBackedUpFile.clear();
    TIniFile file;
    try {
        // On a load failure the function returns before any row is visited, so settings and lists
        // keep the caller's values.
        file = TIniFile::LoadFromFile(fileName);
    } catch (const EIniFileError& error) {
        report.FileProblem = error.what();
        // Too large or unreadable: kept aside if it can be, so that the file can take this
        // run's settings at exit.
        KeepBackupForReport(fileName, report);
        if (!report.Backup.empty()) {
            FBackedUpFile = fileName;
        }
        return report;
    }
    report.HasDamagedLines = file.IsDamaged();
    TValueReader values(file, report);
    TSettingsReader reader(values, settings, lists);
    VisitSettingRows(reader);
    // Any report that is not empty triggers a backup, for example one with unread values or
    // damaged lines.
    if (!report.IsEmpty()) {
        KeepBackupForReport(fileName, report);
        if (!report.Backup.empty()) {
            FBackedUpFile = fileName;
        }
    }
    return report;
}

TWriteResult TAppData::Write(const std::filesystem::path& fileName,
                             const TCalculatorSettings& settings, const TAppDataLists& lists) {
    // The file is left untouched, and nothing is thrown.
    if (IsWriteProtected(fileName)) {
        return TWriteResult::WriteProtected;
    }
    // Links are resolved so that the folder created is the one the file really lives in.
    CreateFolderOf(ResolveLinks(fileName));
    // Only the path that Read backed up may be replaced without being read.
    const bool isBackedUp = !FBackedUpFile.empty() && FBackedUpFile == fileName;
    TIniFile file;
    try {
        // The existing file is loaded so that keys no row writes survive; the rows then overwrite
        // their own keys.
        file = TIniFile::LoadFromFile(fileName);
    } catch (const EIniFileError&) {
        // A file that could not be read at start may be replaced once a backup holds it.
        if (!isBackedUp) {
            throw;
        }
    }
    // What could not be understood is not written back, so the original is kept first.
    if (file.IsDamaged() && !isBackedUp) {
        KeepBackup(fileName);
    }

    TSettingsWriter writer(file, settings, lists);
    VisitSettingRows(writer);

    // If saving throws, FBackedUpFile stays set for a later attempt.
    file.SaveToFile(fileName);
    // The file now holds this run's settings; a later damage needs a backup of its own.
    FBackedUpFile.clear();
    return TWriteResult::Written;
}

void TAppData::Clear(const std::filesystem::path& fileName, TCalculatorSettings& settings,
                     const TAppDataLists& lists) {
    // Removing a file that does not exist is not an error for std::filesystem::remove.
    std::error_code error;
    fs::remove(fileName, error);
    if (error) {
        throw EIniFileError(FileAction::Delete, fileName, error);
    }
    settings = {};
    if (lists.Window != nullptr) {
        *lists.Window = {};
    }
    // Read refills settings and lists from what remains at the path, and its report is discarded.
    Read(fileName, settings, lists);
}

} // namespace kalvio
