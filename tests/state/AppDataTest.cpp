// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/AppData.h"

#include "state/IniFile.h"
#include "state/TemporaryFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace kalvio {
namespace {

namespace fs = std::filesystem;

// Fixtures are found beside this source file through __FILE__, so the tests need the source tree
// at the path it was compiled from.
const fs::path Fixtures = fs::path(__FILE__).parent_path() / "fixtures";

// "3." followed by 63 threes: a decimal of 64 significant digits.
const std::u16string Third64 = u"3." + std::u16string(63, u'3');
// A negative integer of 64 digits.
const std::u16string Negative64 =
    u"-1234567890123456789012345678901234567890123456789012345678901234";

TBcd Bcd(std::u16string_view text) {
    return StrToBcd(text);
}
std::u16string Text(const TBcd& value) {
    return BcdToStr(value);
}

// The calculator's stores, owned by the test as the calculator owns them.
struct TStores {
    TExpressionHistoryList History;
    TVariableDictionary Variables;
    std::vector<std::u16string> Records;

    // Passes all three stores; a default TAppDataLists, written {}, passes none, and lists that
    // are not given are neither read nor written.
    TAppDataLists Lists() { return {&History, &Variables, &Records}; }
    // Fills all three stores so a test can show whether a read replaced them or left them alone.
    void FillWithLeftovers() {
        History.assign(3, TExpressionHistory{});
        Variables.AddOrSetValue(u"OLD", 1, Bcd(u"1"));
        Records.assign(2, u"old");
    }
};

// The decimal value is derived from the double through DoubleToBcd, so the two agree.
TExpressionHistory Entry(std::u16string text, double value) {
    TExpressionHistory entry;
    entry.ExpressionText = std::move(text);
    entry.Value = value;
    entry.BcdValue = DoubleToBcd(value);
    return entry;
}

// The file with the calculator's and the window's settings, as their two owners hold them.
struct TSettingsData {
    TAppData File;
    TCalculatorSettings C;
    TWindowSettings W;

    // Each call fills in the Window pointer itself, so a caller passes only the list stores, or
    // none.
    TSettingsReadReport Read(const fs::path& fileName, TAppDataLists lists) {
        lists.Window = &W;
        return File.Read(fileName, C, lists);
    }
    TWriteResult Write(const fs::path& fileName, TAppDataLists lists) {
        lists.Window = &W;
        return File.Write(fileName, C, lists);
    }
    void Clear(const fs::path& fileName, TAppDataLists lists) {
        lists.Window = &W;
        File.Clear(fileName, C, lists);
    }
};

class AppDataFile : public TemporaryFolderTest {
protected:
    fs::path FileName() const { return Folder() / "Kalvio.ini"; }
    fs::path BackupName(std::string_view number) const {
        fs::path backup = FileName();
        backup += ".bak";
        backup += number;
        return backup;
    }
    // overwrite_existing lets a test copy a fixture over a file it has already written.
    void CopyFixture(std::string_view name) const {
        fs::copy_file(Fixtures / name, FileName(), fs::copy_options::overwrite_existing);
    }
    // Reads source, then writes what was read into a fresh written.ini and returns its bytes, so a
    // byte comparison checks that reading and writing agree.
    std::string WrittenAfterRead(const fs::path& source) {
        TSettingsData data;
        TStores stores;
        data.Read(source, stores.Lists());
        const fs::path target = Folder() / "written.ini";
        data.Write(target, stores.Lists());
        return ReadBytes(target);
    }
};

TEST_F(AppDataFile, FirstStartGivesEveryDefaultAndEmptiesTheLists) {
    TSettingsData data;
    // Values away from their defaults are set before the read, so the test shows that reading
    // without a file resets them.
    data.W.Left = 5;
    data.C.HistoryCount = 3;
    data.W.IsNumberPanel = false;
    data.W.WindowScaleNumber = 4;
    TStores stores;
    stores.FillWithLeftovers();
    data.Read(FileName(), stores.Lists());

    EXPECT_EQ(data.W.Left, -1);
    EXPECT_EQ(data.W.Top, -1);
    EXPECT_EQ(data.W.Width, -1);
    EXPECT_EQ(data.W.Height, -1);
    EXPECT_FALSE(data.C.IsHistoryRecord);
    EXPECT_EQ(data.C.HistoryCount, 30);
    EXPECT_TRUE(data.C.IsVariableRecord);
    EXPECT_FALSE(data.C.IsRealTimeCalc);
    EXPECT_FALSE(data.C.IsBigDecimal);
    EXPECT_EQ(data.C.SignificantDigits, 10);
    EXPECT_EQ(data.C.BcdSignificantDigits, 15);
    EXPECT_EQ(data.C.Ans, 0);
    EXPECT_EQ(Text(data.C.BcdAns), u"0");
    EXPECT_EQ(data.C.ViewMode, vtNormal);
    EXPECT_EQ(data.C.AngleMode, atDeg);
    EXPECT_FALSE(data.W.IsTopMost);
    EXPECT_TRUE(data.W.IsFunctionPanel);
    EXPECT_TRUE(data.W.IsNumberPanel);
    EXPECT_FALSE(data.W.HistoryList.IsOpen);
    EXPECT_EQ(data.W.WindowScaleNumber, 0);
    EXPECT_TRUE(stores.History.empty());
    EXPECT_EQ(stores.Variables.Count(), 0);
    EXPECT_TRUE(stores.Records.empty());
    EXPECT_FALSE(fs::exists(FileName())) << "reading creates nothing";

    // Every field was reset: the object writes the same file as a new one.
    TStores empty;
    // Comparing with the output of a fresh object also checks the fields not asserted above.
    data.Write(Folder() / "read.ini", empty.Lists());
    TSettingsData{}.Write(Folder() / "new.ini", empty.Lists());
    EXPECT_EQ(ReadBytes(Folder() / "read.ini"), ReadBytes(Folder() / "new.ini"));
}

TEST_F(AppDataFile, ReadsAHandWrittenFile) {
    TSettingsData data;
    TStores stores;
    data.Read(Fixtures / "legacy.ini", stores.Lists());

    EXPECT_EQ(data.W.Left, 120);
    EXPECT_EQ(data.W.Top, 80);
    EXPECT_EQ(data.W.Width, 360);
    EXPECT_EQ(data.W.Height, 520);
    EXPECT_TRUE(data.C.IsRealTimeCalc);
    EXPECT_TRUE(data.C.IsBigDecimal);
    EXPECT_EQ(data.C.SignificantDigits, 12);
    EXPECT_EQ(data.C.BcdSignificantDigits, 30);
    EXPECT_EQ(data.C.InputExpressionText, u"1+2");
    EXPECT_TRUE(data.C.IsHistoryRecord);
    EXPECT_EQ(data.C.HistoryCount, 50);

    ASSERT_EQ(stores.History.size(), 2u);
    const TExpressionHistory& first = stores.History[0];
    EXPECT_EQ(first.ExpressionText, u"10/3");
    EXPECT_EQ(first.Value, 3.33333333333333);
    EXPECT_EQ(first.Ans, 1.5E-7);
    EXPECT_EQ(first.PreAns, -2);
    EXPECT_EQ(first.VarM, 1E15);
    // The decimal history value keeps all 64 digits, while the double has only the precision a
    // double holds.
    EXPECT_EQ(Text(first.BcdValue), Third64);
    EXPECT_EQ(Text(first.BcdAns), u"0.00000015");
    EXPECT_EQ(Text(first.BcdPreAns), u"-2");
    EXPECT_EQ(Text(first.BcdVarM), u"1000000000000000");
    EXPECT_EQ(first.AngleMode, atRad);
    EXPECT_EQ(first.ViewMode, vtSci);
    EXPECT_EQ(stores.History[1].ExpressionText, u"sin(30)") << "mixed-case section and keys";
    EXPECT_EQ(stores.History[1].Value, 0.5);
    EXPECT_EQ(stores.History[1].Ans, 3.33333333333333);

    EXPECT_TRUE(data.C.IsVariableRecord);
    EXPECT_EQ(data.C.VarM, 2.5);
    EXPECT_EQ(Text(data.C.BcdVarM), u"2.5");
    ASSERT_EQ(stores.Variables.NameList(), (std::vector<std::u16string>{u"TAX", u"X1"}));
    const std::int32_t tax = stores.Variables.GetNumberItems(u"TAX");
    EXPECT_EQ(stores.Variables.GetValueItems(tax), 1.08);
    EXPECT_EQ(Text(stores.Variables.GetBcdValueItems(tax)), u"1.08");
    EXPECT_FALSE(stores.Variables.GetStatusItems(u"TAX").IsOverwrite);
    EXPECT_EQ(stores.Variables.GetStatusItems(u"TAX").Comment, u"消費税");
    const std::int32_t x1 = stores.Variables.GetNumberItems(u"X1");
    EXPECT_EQ(stores.Variables.GetValueItems(x1), -1.23456789012346E63);
    EXPECT_EQ(Text(stores.Variables.GetBcdValueItems(x1)), Negative64);
    EXPECT_TRUE(stores.Variables.GetStatusItems(u"X1").IsOverwrite);

    EXPECT_EQ(stores.Records, (std::vector<std::u16string>{u"TAX*100", u"√(2)"}));
    EXPECT_EQ(data.C.Ans, 0.5);
    EXPECT_EQ(data.C.PreAns, 3.33333333333333);
    EXPECT_EQ(Text(data.C.BcdAns), u"0.5");
    EXPECT_EQ(Text(data.C.BcdPreAns), Third64);

    EXPECT_TRUE(data.C.IsCalc);
    EXPECT_EQ(data.C.ViewMode, vtNormal) << "written before the digit count was stored";
    EXPECT_EQ(data.C.AngleMode, atGrad);
    EXPECT_EQ(data.C.RoundDecimal, 0);
    EXPECT_EQ(data.C.Eng, 0);
    EXPECT_TRUE(data.W.IsTopMost);
    EXPECT_TRUE(data.W.Transparency);
    EXPECT_EQ(data.W.TransparencyValue, 25);
    EXPECT_TRUE(data.C.IsDigitGroupingSeparator);
    EXPECT_EQ(data.C.CustomBtnTitle, u"税込");
    EXPECT_EQ(data.C.CustomBtnExpression, u"ANS*1.08");
    EXPECT_FALSE(data.W.IsVariablePanel);
    EXPECT_TRUE(data.W.IsFunctionPanel);
    EXPECT_FALSE(data.W.IsNumberPanel);
    EXPECT_TRUE(data.W.HistoryList.IsOpen);
    // A negative position is kept as read.
    EXPECT_EQ(data.W.HistoryList.Left, -5);
    EXPECT_EQ(data.W.HistoryList.Top, 15);
    EXPECT_EQ(data.W.HistoryList.Width, 250);
    EXPECT_EQ(data.W.HistoryList.Height, 350);
    EXPECT_TRUE(data.W.VariableList.IsOpen);
    EXPECT_EQ(data.W.VariableList.Left, 10);
    EXPECT_EQ(data.W.VariableList.Height, 400);
    EXPECT_FALSE(data.W.ExpressionList.IsOpen);
    EXPECT_EQ(data.W.WindowScaleNumber, 3);
}

TEST_F(AppDataFile, WritesANewFileInTheDocumentedOrder) {
    TSettingsData data;
    data.W.Left = 100;
    data.W.Top = 50;
    data.W.Width = 400;
    data.W.Height = 600;
    data.C.IsRealTimeCalc = true;
    data.C.InputExpressionText = u"2*PI";
    data.C.IsHistoryRecord = true;
    data.C.VarM = 1.5E-7;
    data.C.BcdVarM = Bcd(u"0.00000015");
    // 0.1 + 0.2 is not exactly 0.3, so the fixture also fixes how a double that needs 17 digits is
    // written.
    data.C.Ans = 0.1 + 0.2;
    data.C.PreAns = 3;
    data.C.BcdAns = Bcd(u"0.3");
    data.C.BcdPreAns = Bcd(u"3");
    data.C.IsCalc = true;
    data.C.ViewMode = vtFix;
    data.C.RoundDecimal = 4;
    data.C.AngleMode = atRad;
    data.W.TransparencyValue = 20;
    data.C.IsDigitGroupingSeparator = true;
    data.W.IsNumberPanel = false;
    data.W.HistoryList.IsOpen = true;
    data.W.HistoryList.Left = 10;
    data.W.HistoryList.Top = 20;
    data.W.HistoryList.Width = 300;
    data.W.HistoryList.Height = 400;
    data.W.WindowScaleNumber = 2;

    TStores stores;
    stores.History.push_back(Entry(u"1+2", 3));
    TExpressionHistory third = Entry(u"1/3", 1.0 / 3);
    third.BcdValue = Bcd(u"0.3333333333");
    third.Ans = 3;
    third.BcdAns = Bcd(u"3");
    third.VarM = 1.5E-7;
    third.BcdVarM = Bcd(u"0.00000015");
    third.AngleMode = atRad;
    third.ViewMode = vtFix;
    third.DigitNumber = 4;
    stores.History.push_back(third);
    // The dictionary stores lower-case names in upper case, and that is the form the file gets.
    stores.Variables.AddOrSetValue(u"tax", 1.08, Bcd(u"1.08"), false, u"消費税");
    stores.Variables.AddOrSetValue(u"r", 2.5, Bcd(u"2.5"));
    stores.Records = {u"TAX*100", u"ANS+1"};

    data.Write(FileName(), stores.Lists());
    // A byte comparison with the fixture fixes the order of sections and keys, the line ends and
    // the form of each number.
    EXPECT_EQ(ReadBytes(FileName()), ReadBytes(Fixtures / "new_file.ini"));
}

// Every setting away from its default, so that a value read into the wrong field, or one not
// written back, shows.
TEST_F(AppDataFile, AFullFileReadsAndWritesBackByteForByte) {
    // Checked twice, once into a new file and once over the same file, because writing over an
    // existing file keeps what Write does not write.
    const std::string full = ReadBytes(Fixtures / "full.ini");
    EXPECT_EQ(WrittenAfterRead(Fixtures / "full.ini"), full) << "into a new file";
    CopyFixture("full.ini");
    TSettingsData data;
    TStores stores;
    data.Read(FileName(), stores.Lists());
    data.Write(FileName(), stores.Lists());
    EXPECT_EQ(ReadBytes(FileName()), full) << "over itself";
}

TEST_F(AppDataFile, KeepsWhatItDoesNotWriteUntouched) {
    // Unknown sections and keys, a comment, a repeated section, and the history entries of a
    // run that saved them (history saving is now off).
    CopyFixture("unknown_sections.ini");
    TStores stores;
    // A default object writes over the copied file, so everything that remains is what Write never
    // touches.
    TSettingsData{}.Write(FileName(), stores.Lists());
    EXPECT_EQ(ReadBytes(FileName()), ReadBytes(Fixtures / "unknown_sections_written.ini"));
}

TEST_F(AppDataFile, ReadingAndWritingKeepTheDocumentedFormsAndSettings) {
    CopyFixture("legacy.ini");
    const std::string rewritten = WrittenAfterRead(FileName());
    TSettingsData data;
    TStores stores;
    data.Read(Folder() / "written.ini", stores.Lists());
    EXPECT_EQ(rewritten, WrittenAfterRead(Folder() / "written.ini")) << "a second pass is stable";
    EXPECT_EQ(Text(stores.History[0].BcdValue), Third64);
    // Number 1 is X1, the second variable read.
    EXPECT_EQ(Text(stores.Variables.GetBcdValueItems(1)), Negative64);
    // Written lines end in CRLF, and the small and large doubles take the forms 1.5E-7 and 1E15.
    EXPECT_NE(rewritten.find("\r\nAns=1.5E-7\r\n"), std::string::npos);
    EXPECT_NE(rewritten.find("\r\nM=1E15\r\n"), std::string::npos);
}

TEST_F(AppDataFile, HistoryEntryKeepsItsStoredFieldsOnly) {
    TExpressionHistory entry;
    entry.ExpressionText = u"  SQRT(2)";
    entry.Ans = 0.1 + 0.2;
    entry.PreAns = -1E-5;
    entry.Value = 1.4142135623730951;
    entry.VarM = 123456789012345678.0;
    // VarGT is given a value only to show that it is not stored.
    entry.VarGT = 7;
    entry.BcdAns = Bcd(u"0.30000000000000004");
    entry.BcdPreAns = Bcd(u"-0.00001");
    entry.BcdValue = Bcd(u"1.414213562373095048801688724209698078569671875376948073176679737");
    entry.BcdVarM = Bcd(u"123456789012345678");
    entry.BcdVarGT = Bcd(u"7");
    entry.AngleMode = atGrad;
    entry.ViewMode = vtFix;
    entry.DigitNumber = 3;
    entry.IsGroupingSeparator = true;
    TSettingsData data;
    data.C.IsHistoryRecord = true;
    TStores stores;
    stores.History = {entry};
    data.Write(FileName(), stores.Lists());
    // Reading into the same stores replaces the single entry instead of adding another.
    data.Read(FileName(), stores.Lists());

    ASSERT_EQ(stores.History.size(), 1u);
    const TExpressionHistory& back = stores.History[0];
    EXPECT_EQ(back.ExpressionText, u"SQRT(2)") << "leading blanks are lost";
    EXPECT_EQ(back.Ans, entry.Ans) << "doubles come back whole";
    EXPECT_EQ(back.PreAns, -1E-5);
    EXPECT_EQ(back.Value, entry.Value);
    EXPECT_EQ(back.VarM, entry.VarM);
    EXPECT_EQ(Text(back.BcdAns), u"0.30000000000000004") << "decimals are exact";
    EXPECT_EQ(Text(back.BcdPreAns), u"-0.00001");
    EXPECT_EQ(Text(back.BcdValue), Text(entry.BcdValue));
    EXPECT_EQ(Text(back.BcdVarM), u"123456789012345678");
    EXPECT_EQ(back.AngleMode, atGrad);
    EXPECT_EQ(back.ViewMode, vtFix);
    EXPECT_EQ(back.VarGT, 0) << "not stored";
    EXPECT_EQ(Text(back.BcdVarGT), u"0");
    // What the history row shows the value with comes back too.
    EXPECT_EQ(back.DigitNumber, 3);
    EXPECT_TRUE(back.IsGroupingSeparator);
}

// The row's digits and grouping are extra keys: a file without them reads as before, and a
// digit count no command could set is reported and taken as 0.
TEST_F(AppDataFile, HistoryRowDigitsOfOlderAndDamagedFiles) {
    // Only the 12 in the second entry is reported; the keys missing from the first entry are not
    // counted as unread values.
    std::ofstream(FileName(), std::ios::binary)
        << "[Expression]\r\nHistory=1\r\nRecordCount=2\r\n"
           "[Expression0]\r\nExpression=1/3\r\nValue=0.333333333333333\r\nViewMode=1\r\n"
           "[Expression1]\r\nExpression=2/3\r\nViewMode=1\r\nDigitNumber=12\r\n";
    TSettingsData data;
    TStores stores;
    const TSettingsReadReport report = data.Read(FileName(), stores.Lists());
    ASSERT_EQ(stores.History.size(), 2u);
    EXPECT_EQ(stores.History[0].Value, 0.333333333333333);
    EXPECT_EQ(stores.History[0].DigitNumber, 0);
    EXPECT_FALSE(stores.History[0].IsGroupingSeparator);
    EXPECT_EQ(stores.History[1].DigitNumber, 0);
    EXPECT_EQ(report.UnreadValueCount, 1u);
}

TEST_F(AppDataFile, DisplayDigitsAndEngineeringShiftAreStored) {
    TSettingsData data;
    data.C.ViewMode = vtEng;
    data.C.RoundDecimal = 6;
    data.C.Eng = -3;
    // No stores are given, so only the settings are written and read.
    data.Write(FileName(), {});
    TSettingsData back;
    back.Read(FileName(), {});
    EXPECT_EQ(back.C.ViewMode, vtEng);
    EXPECT_EQ(back.C.RoundDecimal, 6);
    EXPECT_EQ(back.C.Eng, -3);
}

TEST_F(AppDataFile, HistorySavingOffEmptiesTheListAndLeavesOldEntriesInTheFile) {
    TSettingsData data;
    data.C.IsHistoryRecord = true;
    TStores stores;
    stores.History = {Entry(u"1", 1), Entry(u"2", 2)};
    data.Write(FileName(), stores.Lists());

    // With history saving off, Write leaves the old count and entries in the file instead of
    // writing the new list.
    data.C.IsHistoryRecord = false;
    stores.History = {Entry(u"3", 3)};
    data.Write(FileName(), stores.Lists());
    const TIniFile file = TIniFile::LoadFromFile(FileName());
    EXPECT_EQ(file.ReadInteger(u"Expression", u"RecordCount", 0), 2);
    EXPECT_EQ(file.ReadString(u"Expression1", u"Expression", u""), u"2");

    // With saving off, Read empties the list even though the file still holds entries.
    data.Read(FileName(), stores.Lists());
    EXPECT_TRUE(stores.History.empty());
}

TEST_F(AppDataFile, VariableSavingOffEmptiesTheDictionaryAndKeepsTheMemory) {
    TSettingsData data;
    data.C.VarM = 4;
    data.C.BcdVarM = Bcd(u"4");
    TStores stores;
    stores.Variables.AddOrSetValue(u"A", 1, Bcd(u"1"));
    data.Write(FileName(), stores.Lists());

    // With variable saving off, Write keeps the old count, old sections and old memory value in
    // the file.
    data.C.IsVariableRecord = false;
    data.C.VarM = 9;
    data.C.BcdVarM = Bcd(u"9");
    stores.Variables.AddOrSetValue(u"B", 2, Bcd(u"2"));
    data.Write(FileName(), stores.Lists());
    const TIniFile file = TIniFile::LoadFromFile(FileName());
    EXPECT_EQ(file.ReadInteger(u"Variable", u"Count", 0), 1) << "old keys stay";
    EXPECT_EQ(file.ReadFloat(u"Variable", u"M", 0), 4);
    EXPECT_FALSE(file.SectionExists(u"Variable1"));

    data.Read(FileName(), stores.Lists());
    EXPECT_EQ(stores.Variables.Count(), 0);
    EXPECT_EQ(data.C.VarM, 9) << "the memory is not read";
    EXPECT_EQ(Text(data.C.BcdVarM), u"9");
}

TEST_F(AppDataFile, ShorterListsLeaveOldEntriesThatTheCountsIgnore) {
    TSettingsData data;
    data.C.IsHistoryRecord = true;
    TStores stores;
    for (int i = 0; i < 5; ++i) {
        stores.History.push_back(Entry(u"E" + std::u16string(1, char16_t(u'0' + i)), i));
        stores.Records.push_back(u"R");
    }
    data.Write(FileName(), stores.Lists());
    stores.History.resize(2);
    stores.Records.resize(2);
    // The shorter second write lowers the counts but leaves the sections and record keys for
    // entries 2 to 4; reading stops at the counts.
    data.Write(FileName(), stores.Lists());

    const TIniFile file = TIniFile::LoadFromFile(FileName());
    EXPECT_EQ(file.ReadInteger(u"Expression", u"RecordCount", 0), 2);
    EXPECT_TRUE(file.SectionExists(u"Expression4"));
    EXPECT_TRUE(file.ValueExists(u"ExpressionRecord", u"Expression4"));
    data.Read(FileName(), stores.Lists());
    EXPECT_EQ(stores.History.size(), 2u);
    EXPECT_EQ(stores.History[1].ExpressionText, u"E1");
    EXPECT_EQ(stores.Records.size(), 2u);
}

TEST_F(AppDataFile, CountsReadNoMoreThanTheFileHolds) {
    struct TCase {
        std::string_view Count;
        std::size_t Expected;
    };
    // Entries 0, 1 and 3 exist; a gap reads as an entry of defaults.
    const TCase cases[] = {{"0", 0}, {"-1", 0}, {"-2147483648", 0}, {"2", 2}, {"3", 2},
                           {"4", 4}, {"5", 4},  {"2147483647", 4},  {"x", 0}};
    for (const TCase& test : cases) {
        const std::string count(test.Count);
        WriteBytes(FileName(), "[Expression]\nHistory=1\nRecordCount=" + count +
                                   "\n[Expression0]\nExpression=a\n[Expression1]\n"
                                   "[Expression3]\nExpression=d\n"
                                   "[Variable]\nCount=" +
                                   count +
                                   "\n[Variable0]\nName=A\n[Variable1]\nName=B\n"
                                   "[ExpressionRecord]\nCount=" +
                                   count + "\nExpression0=x\nExpression1=y\nExpression3=z\n");
        TSettingsData data;
        TStores stores;
        data.Read(FileName(), stores.Lists());
        EXPECT_EQ(stores.History.size(), test.Expected) << test.Count;
        EXPECT_EQ(stores.Records.size(), test.Expected) << test.Count;
        // Only variable sections 0 and 1 exist, so at most 2 variables come back whatever the
        // count.
        EXPECT_EQ(stores.Variables.Count(), std::min<int>(2, int(test.Expected))) << test.Count;
        if (test.Expected == 4) {
            EXPECT_EQ(stores.History[2].ExpressionText, u"");
            EXPECT_EQ(stores.History[3].ExpressionText, u"d");
            EXPECT_EQ(stores.Records[2], u"");
            EXPECT_EQ(stores.Records[3], u"z");
        }
    }
}

TEST_F(AppDataFile, UnreadableValuesTakeTheirDefaultsAndReadingGoesOn) {
    WriteBytes(FileName(), "[Position]\nLeft=abc\nTop=12\n"
                           "[Display]\nSignificantDigits=\n"
                           "[Expression]\nHistory=1\nRecordCount=1\n"
                           "[Expression0]\nExpression=1+1\nValue=2,0\nBcdValue=\nBcdAns=1.2.3\n"
                           "BcdM=5\nAngleMode=3\nViewMode=256\n"
                           "[Variable]\nM=abc\nBcdM=--5\nCount=2\nAns=7\nBcdAns=x\n"
                           "[Variable0]\nName=A\nValue=1\nBcdValue=one\nOverride=maybe\n"
                           "[Variable1]\nValue=2\n"
                           "[Mode]\nView=8\nAngle=-1\nTopMost=1\n"
                           "[Panel]\nWindowScaleNumber=4\n");
    TSettingsData data;
    TStores stores;
    data.Read(FileName(), stores.Lists());
    // Left falls back to its default of -1 while Top in the same section is still read.
    EXPECT_EQ(data.W.Left, -1);
    EXPECT_EQ(data.W.Top, 12);
    EXPECT_EQ(data.C.SignificantDigits, 10);
    ASSERT_EQ(stores.History.size(), 1u);
    EXPECT_EQ(stores.History[0].ExpressionText, u"1+1");
    // Value=2,0 is not read, because the comma is not taken as a decimal point.
    EXPECT_EQ(stores.History[0].Value, 0);
    EXPECT_EQ(Text(stores.History[0].BcdValue), u"0");
    EXPECT_EQ(Text(stores.History[0].BcdAns), u"0");
    // The decimal memory key is read even when other keys of the entry fail.
    EXPECT_EQ(Text(stores.History[0].BcdVarM), u"5");
    EXPECT_EQ(stores.History[0].AngleMode, atDeg) << "out of range";
    EXPECT_EQ(stores.History[0].ViewMode, vtNormal) << "out of range";
    EXPECT_EQ(data.C.VarM, 0);
    EXPECT_EQ(Text(data.C.BcdVarM), u"0");
    EXPECT_EQ(stores.Variables.NameList(), std::vector<std::u16string>{u"A"})
        << "a section without a name is no variable";
    EXPECT_EQ(Text(stores.Variables.GetBcdValueItems(0)), u"0");
    // An unreadable Override leaves the entry overwritable, the default.
    EXPECT_TRUE(stores.Variables.GetStatusItems(u"A").IsOverwrite);
    // Ans=7 is read although BcdAns=x is not: each key falls back on its own.
    EXPECT_EQ(data.C.Ans, 7);
    EXPECT_EQ(Text(data.C.BcdAns), u"0");
    EXPECT_EQ(data.C.ViewMode, vtNormal);
    EXPECT_EQ(data.C.AngleMode, atDeg);
    EXPECT_TRUE(data.W.IsTopMost);
    EXPECT_EQ(data.W.WindowScaleNumber, 4);
}

TEST_F(AppDataFile, WriteCreatesTheFolder) {
    const fs::path nested = Folder() / "Orvelle" / "Kalvio" / "Kalvio.ini";
    // Write creates the two missing parent folders.
    TSettingsData{}.Write(nested, {});
    EXPECT_TRUE(fs::is_regular_file(nested));
}

TEST_F(AppDataFile, ADamagedFileIsKeptAsBackupBeforeItIsReplaced) {
    // The file has a key line with no '=' and raw high bytes in a value; it is treated as damaged,
    // yet View=2 is still read.
    const std::string damaged =
        "[Mode]\nView=2\nRoundDecimal=3\nTheme\n[Variable]\nComment=\x93\xfa\x96\x7b\n";
    WriteBytes(FileName(), damaged);
    TSettingsData data;
    data.Read(FileName(), {});
    EXPECT_EQ(data.C.ViewMode, vtSci) << "what can be read is read";
    // Replacing the damaged file first copies it to .bak.
    data.Write(FileName(), {});

    fs::path backup = FileName();
    backup += ".bak";
    EXPECT_EQ(ReadBytes(backup), damaged);
    EXPECT_FALSE(TIniFile::LoadFromFile(FileName()).IsDamaged());
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 2)
        << "no temporary file is left";

    fs::remove(backup);
    data.Write(FileName(), {});
    EXPECT_FALSE(fs::exists(backup)) << "a sound file needs no backup";
}

TEST_F(AppDataFile, AFileNoSettingsFileCouldBeIsReportedKeptAndThenReplaced) {
    WriteBytes(FileName(), "[Mode]\nView=2\n[Expression]\nText=");
    // resize_file makes the file one byte larger than MaxFileSize, so none of it is read and
    // ViewMode keeps its default.
    fs::resize_file(FileName(), TIniFile::MaxFileSize + 1); // sparse
    TSettingsData data;
    const TSettingsReadReport report = data.Read(FileName(), {});
    EXPECT_FALSE(report.FileProblem.empty());
    // The backup takes the plain .bak name because none exists yet.
    EXPECT_EQ(report.Backup, BackupName(""));
    EXPECT_EQ(data.C.ViewMode, vtNormal);
    data.C.ViewMode = vtHex;
    data.Write(FileName(), {});

    // The whole oversized file is kept as the backup, not a shortened copy.
    EXPECT_EQ(fs::file_size(BackupName("")), TIniFile::MaxFileSize + 1);
    TSettingsData reread;
    // The file that Write made reads back with an empty report.
    EXPECT_TRUE(reread.Read(FileName(), {}).IsEmpty());
    EXPECT_EQ(reread.C.ViewMode, vtHex);
}

TEST_F(AppDataFile, AFileLargerThanReadingOnceAllowedReadsBackWhole) {
    TStores stores;
    // Enough entries to push the written file past 16 MiB, which the assertion below checks; it
    // must still read back whole, with nothing reported and no backup.
    for (int i = 0; i < 120000; ++i) {
        stores.History.push_back(Entry(u"1+" + Text(DoubleToBcd(i)), i / 8.0));
    }
    for (int i = 0; i < 1000; ++i) {
        stores.Variables.AddOrSetValue(u"V" + Text(DoubleToBcd(i)), i, DoubleToBcd(i));
    }
    TSettingsData data;
    data.C.IsHistoryRecord = true;
    data.C.HistoryCount = 120000;
    data.Write(FileName(), stores.Lists());
    ASSERT_GT(fs::file_size(FileName()), 16u << 20);

    TStores back;
    TSettingsData reread;
    EXPECT_TRUE(reread.Read(FileName(), back.Lists()).IsEmpty());
    ASSERT_EQ(back.History.size(), 120000u);
    EXPECT_EQ(back.History.back().Value, 119999 / 8.0);
    EXPECT_EQ(Text(back.History.back().BcdValue), Text(DoubleToBcd(119999 / 8.0)));
    EXPECT_EQ(back.Variables.Count(), 1000);
    EXPECT_FALSE(fs::exists(BackupName(""))) << "nothing was wrong";
}

TEST_F(AppDataFile, UnreadableValuesAreReportedAndTheFileIsKeptBeforeAnyChange) {
    // 2147483648 is one past the largest 32-bit int, 1,5 has a comma, 1E309 is beyond the double
    // range, and angle 7 is out of range: four unread values.
    const std::string original = "[Expression]\nHistory=1\nRecordCount=2147483648\n"
                                 "[Variable]\nM=1,5\nCount=1\n"
                                 "[Variable0]\nName=A\nValue=1E309\nBcdValue=2\n"
                                 "[Mode]\nAngle=7\n";
    WriteBytes(FileName(), original);
    TSettingsData data;
    TStores stores;
    const TSettingsReadReport report = data.Read(FileName(), stores.Lists());
    // Unread values are neither a file problem nor damaged lines; each is listed with its section,
    // key and raw text.
    EXPECT_EQ(report.File, FileName());
    EXPECT_TRUE(report.FileProblem.empty());
    EXPECT_FALSE(report.HasDamagedLines);
    using TUnread = TSettingsReadReport::TUnreadValue;
    const auto listed = [&](std::u16string section, std::u16string key, std::u16string text) {
        return std::any_of(
            report.UnreadValues.begin(), report.UnreadValues.end(), [&](const TUnread& value) {
                return value.Section == section && value.Key == key && value.Text == text;
            });
    };
    EXPECT_EQ(report.UnreadValueCount, 4u);
    EXPECT_TRUE(listed(u"Expression", u"RecordCount", u"2147483648"));
    EXPECT_TRUE(listed(u"Variable", u"M", u"1,5"));
    EXPECT_TRUE(listed(u"Variable0", u"Value", u"1E309"));
    EXPECT_TRUE(listed(u"Mode", u"Angle", u"7"));
    EXPECT_EQ(report.Backup, BackupName(""));
    EXPECT_EQ(ReadBytes(BackupName("")), original) << "kept when read, before any write";

    data.Write(FileName(), stores.Lists());
    EXPECT_EQ(ReadBytes(BackupName("")), original);
    EXPECT_FALSE(fs::exists(BackupName(".1"))) << "one backup per damage";
}

TEST_F(AppDataFile, ABackupNeverReplacesAnEarlierOne) {
    // Each round damages the file again; .bak is taken, so the backups go to .bak.1 and then
    // .bak.2, and no earlier backup is overwritten.
    for (const std::string name : {"", ".1", ".2"}) {
        const std::string bytes = "[Mode]\nAngle=x" + name + "\n";
        WriteBytes(FileName(), bytes);
        TSettingsData data;
        EXPECT_EQ(data.Read(FileName(), {}).Backup, BackupName(name));
        data.Write(FileName(), {});
        EXPECT_EQ(ReadBytes(BackupName(name)), bytes);
    }
    EXPECT_EQ(ReadBytes(BackupName("")), "[Mode]\nAngle=x\n");
}

TEST_F(AppDataFile, AReadOnlyFileIsNotReplaced) {
    const std::string original = "[Mode]\nView=2\n";
    WriteBytes(FileName(), original);
    // With the file read-only for everyone, Write returns WriteProtected instead of throwing and
    // leaves the file as it was.
    fs::permissions(FileName(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    TSettingsData data;
    data.Read(FileName(), {});
    data.C.ViewMode = vtHex;
    EXPECT_EQ(data.Write(FileName(), {}), TWriteResult::WriteProtected);
    EXPECT_EQ(ReadBytes(FileName()), original);
    // Once owner write permission is added back, the same write succeeds.
    fs::permissions(FileName(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(data.Write(FileName(), {}), TWriteResult::Written);
}

TEST_F(AppDataFile, FileErrorsChangeNothing) {
    fs::create_directory(FileName()); // exists, but cannot be read as a file
    TSettingsData data;
    data.W.Left = 5;
    TStores stores;
    stores.FillWithLeftovers();
    // Read reports the problem and that no backup could be made, and it leaves settings and stores
    // as they were, unlike a missing file, which resets them.
    const TSettingsReadReport report = data.Read(FileName(), stores.Lists());
    EXPECT_FALSE(report.FileProblem.empty());
    EXPECT_TRUE(report.Backup.empty());
    EXPECT_FALSE(report.BackupProblem.empty());
    EXPECT_EQ(data.W.Left, 5);
    EXPECT_EQ(stores.History.size(), 3u);
    EXPECT_EQ(stores.Variables.Count(), 1);
    // Write reports this failure by throwing EIniFileError, not through its result.
    EXPECT_THROW(data.Write(FileName(), stores.Lists()), EIniFileError);

    const fs::path blocker = Folder() / "file";
    WriteBytes(blocker, "x");
    EXPECT_THROW(data.Write(blocker / "Kalvio.ini", {}), EIniFileError) << "no folder possible";
}

TEST_F(AppDataFile, ListsThatAreNotGivenAreNeitherReadNorWritten) {
    CopyFixture("legacy.ini");
    TSettingsData data;
    TStores stores;
    stores.FillWithLeftovers();
    // The stores are not passed, so they keep their three leftover entries.
    data.Read(FileName(), {});
    EXPECT_EQ(stores.History.size(), 3u);
    EXPECT_EQ(data.C.InputExpressionText, u"") << "the history header goes with the history";
    EXPECT_EQ(data.C.VarM, 2.5) << "the memory does not need the dictionary";

    // Writing with no lists leaves the history, variables and records in the file as they were.
    data.Write(FileName(), {});
    TSettingsData back;
    back.Read(FileName(), stores.Lists());
    EXPECT_EQ(stores.History.size(), 2u) << "the entries in the file are untouched";
    EXPECT_EQ(stores.Variables.Count(), 2);
    EXPECT_EQ(stores.Records.size(), 2u);
}

TEST_F(AppDataFile, ClearDeletesTheFileAndResetsEverything) {
    CopyFixture("legacy.ini");
    TSettingsData data;
    TStores stores;
    data.Read(FileName(), stores.Lists());
    // Clear deletes the file and resets the settings and every store given, as a first start
    // would.
    data.Clear(FileName(), stores.Lists());
    EXPECT_FALSE(fs::exists(FileName()));
    EXPECT_EQ(data.W.Left, -1);
    EXPECT_EQ(data.C.InputExpressionText, u"");
    EXPECT_EQ(data.C.VarM, 0);
    EXPECT_EQ(data.C.CustomBtnTitle, u"");
    EXPECT_TRUE(stores.History.empty());
    EXPECT_EQ(stores.Variables.Count(), 0);
    EXPECT_TRUE(stores.Records.empty());
}

} // namespace
} // namespace kalvio
