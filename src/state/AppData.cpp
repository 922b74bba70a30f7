// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/AppData.h"

#include "engine/Utf8Text.h"
#include "state/FileReplacement.h"
#include "state/IniFile.h"

#include <algorithm>
#include <string_view>
#include <system_error>

namespace kalvio {

// Reads values as TIniFile does, and notes each value that is there but cannot be read.
class TValueReader {
public:
    TValueReader(const TIniFile& file, TSettingsReadReport& report)
        : FFile(file), FReport(report) {}

    const TIniFile& File() const { return FFile; }

    std::u16string String(std::u16string_view section, std::u16string_view key,
                          std::u16string_view defaultValue) const {
        return FFile.ReadString(section, key, defaultValue);
    }
    std::int32_t Integer(std::u16string_view section, std::u16string_view key,
                         std::int32_t defaultValue) {
        return Value(section, key, defaultValue, TIniFile::ParseInteger);
    }
    bool Bool(std::u16string_view section, std::u16string_view key, bool defaultValue) {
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
        const std::int32_t value = Integer(section, key, defaultValue);
        if (value >= least && value <= most) {
            return value;
        }
        // A number that was read, so the value is there.
        NoteUnread(section, key, FFile.RawValue(section, key).value_or(""));
        return defaultValue;
    }
    template <typename TEnum>
    TEnum Enum(std::u16string_view section, std::u16string_view key, TEnum defaultValue,
               TEnum lastValue) {
        return static_cast<TEnum>(Ranged(section, key, defaultValue, 0, lastValue));
    }

private:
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
        if (FReport.UnreadValues.size() < TSettingsReadReport::MaxListedValues) {
            FReport.UnreadValues.push_back(
                {std::u16string(section), std::u16string(key), Utf8ToUtf16(text)});
        }
        ++FReport.UnreadValueCount;
    }

    const TIniFile& FFile;
    TSettingsReadReport& FReport;
};

namespace {

namespace fs = std::filesystem;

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
    std::size_t count = storedCount <= 0 ? 0 : std::min(std::size_t(storedCount), available);
    while (count > 0 && !exists(count - 1)) {
        --count;
    }
    return count;
}

TExpressionHistory ReadHistoryEntry(TValueReader& file, std::u16string_view section) {
    TExpressionHistory entry;
    entry.ExpressionText = file.String(section, u"Expression", u"");
    entry.Value = file.Float(section, u"Value", 0);
    entry.Ans = file.Float(section, u"Ans", 0);
    entry.PreAns = file.Float(section, u"PreAns", 0);
    entry.VarM = file.Float(section, u"M", 0);
    entry.BcdValue = file.Bcd(section, u"BcdValue", TBcd{});
    entry.BcdAns = file.Bcd(section, u"BcdAns", TBcd{});
    entry.BcdPreAns = file.Bcd(section, u"BcdPreAns", TBcd{});
    entry.BcdVarM = file.Bcd(section, u"BcdM", TBcd{});
    entry.AngleMode = file.Enum(section, u"AngleMode", atDeg, atGrad);
    entry.ViewMode = file.Enum(section, u"ViewMode", vtNormal, vtNotView);
    // Kept so that the row shows its decimals and grouping after a restart; older files lack
    // them and their rows show as before. The digits are what @FIX and @SCI can set, or the
    // display's "none given".
    entry.DigitNumber = file.Ranged(section, u"DigitNumber", 0, -1, 9);
    entry.IsGroupingSeparator = file.Bool(section, u"DigitGroupingSeparator", false);
    return entry;
}

void WriteHistoryEntry(TIniFile& file, std::u16string_view section,
                       const TExpressionHistory& entry) {
    file.WriteString(section, u"Expression", entry.ExpressionText);
    file.WriteFloat(section, u"Value", entry.Value);
    file.WriteFloat(section, u"Ans", entry.Ans);
    file.WriteFloat(section, u"PreAns", entry.PreAns);
    file.WriteFloat(section, u"M", entry.VarM);
    file.WriteBcd(section, u"BcdValue", entry.BcdValue);
    file.WriteBcd(section, u"BcdAns", entry.BcdAns);
    file.WriteBcd(section, u"BcdPreAns", entry.BcdPreAns);
    file.WriteBcd(section, u"BcdM", entry.BcdVarM);
    file.WriteInteger(section, u"AngleMode", entry.AngleMode);
    file.WriteInteger(section, u"ViewMode", entry.ViewMode);
    file.WriteInteger(section, u"DigitNumber", entry.DigitNumber);
    file.WriteBool(section, u"DigitGroupingSeparator", entry.IsGroupingSeparator);
}

struct TPanelGeometry {
    bool& IsOpen;
    std::int32_t& Left;
    std::int32_t& Top;
    std::int32_t& Width;
    std::int32_t& Height;
};

void ReadPanelGeometry(TValueReader& file, std::u16string_view section,
                       const TPanelGeometry& panel) {
    panel.IsOpen = file.Bool(section, u"Form", false);
    panel.Left = file.Integer(section, u"FormLeft", 0);
    panel.Top = file.Integer(section, u"FormTop", 0);
    panel.Width = file.Integer(section, u"FormWidth", 0);
    panel.Height = file.Integer(section, u"FormHeight", 0);
}

void WritePanelGeometry(TIniFile& file, std::u16string_view section, bool isOpen, std::int32_t left,
                        std::int32_t top, std::int32_t width, std::int32_t height) {
    file.WriteBool(section, u"Form", isOpen);
    file.WriteInteger(section, u"FormLeft", left);
    file.WriteInteger(section, u"FormTop", top);
    file.WriteInteger(section, u"FormWidth", width);
    file.WriteInteger(section, u"FormHeight", height);
}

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
    try {
        report.Backup = KeepBackup(fileName);
    } catch (const EIniFileError& error) {
        report.BackupProblem = error.what();
    }
}

} // namespace

TSettingsReadReport TAppData::Read(const std::filesystem::path& fileName,
                                   const TAppDataLists& lists) {
    TSettingsReadReport report;
    report.File = fileName;
    FBackedUpFile.clear();
    TIniFile file;
    try {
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
    TValueReader reader(file, report);
    ReadFields(reader, lists);
    if (!report.IsEmpty()) {
        KeepBackupForReport(fileName, report);
        if (!report.Backup.empty()) {
            FBackedUpFile = fileName;
        }
    }
    return report;
}

void TAppData::ReadFields(TValueReader& file, const TAppDataLists& lists) {
    Left = file.Integer(u"Position", u"Left", -1);
    Top = file.Integer(u"Position", u"Top", -1);
    Width = file.Integer(u"Position", u"Width", -1);
    Height = file.Integer(u"Position", u"Height", -1);
    IsRealTimeCalc = file.Bool(u"Realtime", u"Calc", false);
    IsBigDecimal = file.Bool(u"BigDecimal", u"Mode", false);
    SignificantDigits = file.Integer(u"Display", u"SignificantDigits", 10);
    BcdSignificantDigits = file.Integer(u"Display", u"BcdSignificantDigits", 15);

    if (lists.ExpressionHistorys) {
        ReadHistory(file, *lists.ExpressionHistorys);
    }
    ReadVariables(file, lists.VariableDictionary);
    if (lists.ExpressionRecord) {
        const std::size_t count = EntriesToRead(
            file.Integer(u"ExpressionRecord", u"Count", 0),
            file.File().KeyCount(u"ExpressionRecord"), [&](std::size_t i) {
                return file.File().ValueExists(u"ExpressionRecord", NumberedName(u"Expression", i));
            });
        lists.ExpressionRecord->clear();
        for (std::size_t i = 0; i < count; ++i) {
            lists.ExpressionRecord->push_back(
                file.String(u"ExpressionRecord", NumberedName(u"Expression", i), u""));
        }
    }

    Ans = file.Float(u"Variable", u"Ans", 0);
    PreAns = file.Float(u"Variable", u"PreAns", 0);
    BcdAns = file.Bcd(u"Variable", u"BcdAns", TBcd{});
    BcdPreAns = file.Bcd(u"Variable", u"BcdPreAns", TBcd{});
    IsCalc = file.Bool(u"Mode", u"Calc", false);
    // Before the digit count was stored the mode was not restored either: such a file starts in
    // the normal mode rather than in Fix with no decimals.
    ViewMode = file.File().ValueExists(u"Mode", u"RoundDecimal")
                   ? file.Enum(u"Mode", u"View", vtNormal, vtNotView)
                   : vtNormal;
    RoundDecimal = file.Integer(u"Mode", u"RoundDecimal", 0);
    Eng = file.Integer(u"Mode", u"Eng", 0);
    AngleMode = file.Enum(u"Mode", u"Angle", atDeg, atGrad);
    IsTopMost = file.Bool(u"Mode", u"TopMost", false);
    Transparency = file.Bool(u"Mode", u"Transparency", false);
    TransparencyValue = file.Integer(u"Mode", u"TransparencyValue", 0);
    IsDigitGroupingSeparator = file.Bool(u"Mode", u"DigitGroupingSeparator", false);
    CustomBtnTitle = file.String(u"CustomButton", u"Title", u"");
    CustomBtnExpression = file.String(u"CustomButton", u"Expression", u"");
    IsVariablePanel = file.Bool(u"Mode", u"VariablePanel", true);
    IsFunctionPanel = file.Bool(u"Mode", u"FunctionPanel", true);
    IsNumberPanel = file.Bool(u"Mode", u"NumberPanel", true);
    ReadPanels(file);
    WindowScaleNumber = file.Integer(u"Panel", u"WindowScaleNumber", 0);
}

void TAppData::ReadHistory(TValueReader& file, TExpressionHistoryList& history) {
    InputExpressionText = file.String(u"Expression", u"Text", u"");
    IsHistoryRecord = file.Bool(u"Expression", u"History", false);
    HistoryCount = file.Integer(u"Expression", u"Count", 30);
    history.clear();
    if (!IsHistoryRecord) {
        return;
    }
    const std::size_t count = EntriesToRead(
        file.Integer(u"Expression", u"RecordCount", 0), file.File().SectionCount(),
        [&](std::size_t i) { return file.File().SectionExists(NumberedName(u"Expression", i)); });
    for (std::size_t i = 0; i < count; ++i) {
        history.push_back(ReadHistoryEntry(file, NumberedName(u"Expression", i)));
    }
}

void TAppData::ReadVariables(TValueReader& file, TVariableDictionary* dictionary) {
    IsVariableRecord = file.Bool(u"Variable", u"Record", true);
    if (dictionary) {
        dictionary->Clear();
    }
    if (!IsVariableRecord) {
        return;
    }
    VarM = file.Float(u"Variable", u"M", 0);
    BcdVarM = file.Bcd(u"Variable", u"BcdM", TBcd{});
    if (!dictionary) {
        return;
    }
    const std::size_t count = EntriesToRead(
        file.Integer(u"Variable", u"Count", 0), file.File().SectionCount(),
        [&](std::size_t i) { return file.File().SectionExists(NumberedName(u"Variable", i)); });
    for (std::size_t i = 0; i < count; ++i) {
        const std::u16string section = NumberedName(u"Variable", i);
        const std::u16string name = file.String(section, u"Name", u"");
        // A missing or nameless section cannot be a variable: no assignment makes one.
        if (name.empty()) {
            continue;
        }
        dictionary->AddOrSetValue(
            name, file.Float(section, u"Value", 0), file.Bcd(section, u"BcdValue", TBcd{}),
            file.Bool(section, u"Override", true), file.String(section, u"Comment", u""));
    }
}

void TAppData::ReadPanels(TValueReader& file) {
    ReadPanelGeometry(file, u"History",
                      {IsHistoryListForm, HistoryListFormLeft, HistoryListFormTop,
                       HistoryListFormWidth, HistoryListFormHeight});
    ReadPanelGeometry(file, u"Variable",
                      {IsVariableListForm, VariableListFormLeft, VariableListFormTop,
                       VariableListFormWidth, VariableListFormHeight});
    ReadPanelGeometry(file, u"ExpressionRecord",
                      {IsExpressionListForm, ExpressionListFormLeft, ExpressionListFormTop,
                       ExpressionListFormWidth, ExpressionListFormHeight});
}

TWriteResult TAppData::Write(const std::filesystem::path& fileName, const TAppDataLists& lists) {
    if (IsWriteProtected(fileName)) {
        return TWriteResult::WriteProtected;
    }
    CreateFolderOf(ResolveLinks(fileName));
    const bool isBackedUp = !FBackedUpFile.empty() && FBackedUpFile == fileName;
    TIniFile file;
    try {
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

    file.WriteInteger(u"Position", u"Left", Left);
    file.WriteInteger(u"Position", u"Top", Top);
    file.WriteInteger(u"Position", u"Width", Width);
    file.WriteInteger(u"Position", u"Height", Height);
    file.WriteBool(u"Realtime", u"Calc", IsRealTimeCalc);
    file.WriteBool(u"BigDecimal", u"Mode", IsBigDecimal);
    file.WriteInteger(u"Display", u"SignificantDigits", SignificantDigits);
    file.WriteInteger(u"Display", u"BcdSignificantDigits", BcdSignificantDigits);

    if (lists.ExpressionHistorys) {
        WriteHistory(file, *lists.ExpressionHistorys);
    }
    WriteVariables(file, lists.VariableDictionary);
    if (lists.ExpressionRecord) {
        const std::vector<std::u16string>& records = *lists.ExpressionRecord;
        file.WriteInteger(u"ExpressionRecord", u"Count", static_cast<std::int32_t>(records.size()));
        for (std::size_t i = 0; i < records.size(); ++i) {
            file.WriteString(u"ExpressionRecord", NumberedName(u"Expression", i), records[i]);
        }
    }

    file.WriteFloat(u"Variable", u"Ans", Ans);
    file.WriteFloat(u"Variable", u"PreAns", PreAns);
    file.WriteBcd(u"Variable", u"BcdAns", BcdAns);
    file.WriteBcd(u"Variable", u"BcdPreAns", BcdPreAns);
    file.WriteBool(u"Mode", u"Calc", IsCalc);
    file.WriteInteger(u"Mode", u"View", ViewMode);
    file.WriteInteger(u"Mode", u"RoundDecimal", RoundDecimal);
    file.WriteInteger(u"Mode", u"Eng", Eng);
    file.WriteInteger(u"Mode", u"Angle", AngleMode);
    file.WriteBool(u"Mode", u"TopMost", IsTopMost);
    file.WriteBool(u"Mode", u"Transparency", Transparency);
    file.WriteInteger(u"Mode", u"TransparencyValue", TransparencyValue);
    file.WriteBool(u"Mode", u"DigitGroupingSeparator", IsDigitGroupingSeparator);
    file.WriteString(u"CustomButton", u"Title", CustomBtnTitle);
    file.WriteString(u"CustomButton", u"Expression", CustomBtnExpression);
    file.WriteBool(u"Mode", u"VariablePanel", IsVariablePanel);
    file.WriteBool(u"Mode", u"FunctionPanel", IsFunctionPanel);
    file.WriteBool(u"Mode", u"NumberPanel", IsNumberPanel);
    WritePanels(file);
    file.WriteInteger(u"Panel", u"WindowScaleNumber", WindowScaleNumber);

    file.SaveToFile(fileName);
    // The file now holds this run's settings; a later damage needs a backup of its own.
    FBackedUpFile.clear();
    return TWriteResult::Written;
}

void TAppData::WriteHistory(TIniFile& file, const TExpressionHistoryList& history) const {
    file.WriteString(u"Expression", u"Text", InputExpressionText);
    file.WriteBool(u"Expression", u"History", IsHistoryRecord);
    file.WriteInteger(u"Expression", u"Count", HistoryCount);
    // With saving off the entries of an earlier run stay in the file, unread.
    if (!IsHistoryRecord) {
        return;
    }
    file.WriteInteger(u"Expression", u"RecordCount", static_cast<std::int32_t>(history.size()));
    for (std::size_t i = 0; i < history.size(); ++i) {
        WriteHistoryEntry(file, NumberedName(u"Expression", i), history[i]);
    }
}

void TAppData::WriteVariables(TIniFile& file, const TVariableDictionary* dictionary) const {
    file.WriteBool(u"Variable", u"Record", IsVariableRecord);
    if (!IsVariableRecord) {
        return;
    }
    file.WriteFloat(u"Variable", u"M", VarM);
    file.WriteBcd(u"Variable", u"BcdM", BcdVarM);
    if (!dictionary) {
        return;
    }
    file.WriteInteger(u"Variable", u"Count", dictionary->Count());
    for (int i = 0; i < dictionary->Count(); ++i) {
        const std::u16string section = NumberedName(u"Variable", static_cast<std::size_t>(i));
        const std::u16string& name = dictionary->NameAt(i);
        const std::int32_t number = dictionary->GetNumberItems(name);
        const TVariableStatus& status = dictionary->GetStatusItems(name);
        file.WriteString(section, u"Name", name);
        file.WriteFloat(section, u"Value", dictionary->GetValueItems(number));
        file.WriteBcd(section, u"BcdValue", dictionary->GetBcdValueItems(number));
        file.WriteBool(section, u"Override", status.IsOverwrite);
        file.WriteString(section, u"Comment", status.Comment);
    }
}

void TAppData::WritePanels(TIniFile& file) const {
    WritePanelGeometry(file, u"History", IsHistoryListForm, HistoryListFormLeft, HistoryListFormTop,
                       HistoryListFormWidth, HistoryListFormHeight);
    WritePanelGeometry(file, u"Variable", IsVariableListForm, VariableListFormLeft,
                       VariableListFormTop, VariableListFormWidth, VariableListFormHeight);
    WritePanelGeometry(file, u"ExpressionRecord", IsExpressionListForm, ExpressionListFormLeft,
                       ExpressionListFormTop, ExpressionListFormWidth, ExpressionListFormHeight);
}

void TAppData::Clear(const std::filesystem::path& fileName, const TAppDataLists& lists) {
    std::error_code error;
    fs::remove(fileName, error);
    if (error) {
        throw EIniFileError(FileAction::Delete, fileName, error);
    }
    *this = TAppData{};
    Read(fileName, lists);
}

} // namespace kalvio
