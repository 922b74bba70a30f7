// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/IniFile.h"

#include "state/TemporaryFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

#ifdef _WIN32
#include <fstream>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kalvio {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

TEST(IniFile, ReadsWithOrWithoutByteOrderMarkAndEitherLineEnd) {
    // The four inputs pair a present or absent byte order mark with LF or CRLF endings, and one
    // input has no final line end.
    for (const std::string_view bytes : {"[A]\nKey=1\n", "\xEF\xBB\xBF[A]\r\nKey=1\r\n",
                                         "[A]\r\nKey=1", "\xEF\xBB\xBF[A]\nKey=1\r\n"}) {
        const TIniFile file = TIniFile::Parse(bytes);
        EXPECT_EQ(file.ReadString(u"A", u"Key", u"-"), u"1") << bytes;
        EXPECT_FALSE(file.IsDamaged()) << bytes;
    }
}

TEST(IniFile, ALoneCarriageReturnEndsALine) {
    // A lone CR, a CRLF and a CR after an empty line each end a line, so "b=2" becomes its own key
    // instead of part of Key's value.
    const TIniFile file = TIniFile::Parse("[A]\rKey=a\rb=2\r\n\rOther=3\r");
    EXPECT_EQ(file.ReadString(u"A", u"Key", u""), u"a");
    EXPECT_EQ(file.ReadInteger(u"A", u"b", 0), 2);
    EXPECT_EQ(file.ReadInteger(u"A", u"Other", 0), 3);
    EXPECT_FALSE(file.IsDamaged());
}

TEST(IniFile, LooksUpSectionsAndKeysIgnoringCaseAndBlanks) {
    // Blanks around brackets, names and "=" are trimmed, and section and key names match
    // regardless of case.
    const TIniFile file = TIniFile::Parse("  [ Mode ]  \n"
                                          "  tOpMoSt \t=  1  \n"
                                          "Text=a=b\n"
                                          "; Calc=1\n"
                                          "Empty=\n");
    EXPECT_EQ(file.ReadString(u"MODE", u"TopMost", u""), u"1");
    EXPECT_EQ(file.ReadString(u"mode", u"TEXT", u""), u"a=b") << "the value follows the first =";
    EXPECT_FALSE(file.ValueExists(u"Mode", u"Calc")) << "a comment line is no key";
    EXPECT_FALSE(file.ValueExists(u"Mode", u"; Calc"));
    // A present but empty value reads as an empty string, but ReadInteger treats it as unreadable
    // and gives its default, 7.
    EXPECT_EQ(file.ReadString(u"Mode", u"Empty", u"default"), u"");
    EXPECT_EQ(file.ReadInteger(u"Mode", u"Empty", 7), 7);
    EXPECT_EQ(file.ReadString(u"Mode", u"Missing", u"default"), u"default");
    EXPECT_EQ(file.ReadString(u"Missing", u"TopMost", u"default"), u"default");
}

TEST(IniFile, FirstOfTwoEqualSectionsOrKeysWins) {
    // [MODE] repeats [Mode] regardless of case. Its keys are not merged, so View stays 1 and
    // Angle, found only in the later section, is not found.
    const TIniFile file = TIniFile::Parse("[Mode]\nView=1\nView=2\n"
                                          "[Other]\nX=1\n"
                                          "[MODE]\nView=3\nAngle=2\n");
    EXPECT_EQ(file.ReadInteger(u"Mode", u"View", 0), 1);
    EXPECT_FALSE(file.ValueExists(u"Mode", u"Angle"));
}

TEST(IniFile, ReadsIntegers) {
    struct TCase {
        std::string_view Text;
        std::int32_t Expected;
    };
    // Accepted forms are an optional sign, decimal digits, hex with 0x or $, and leading zeros.
    // Hex wraps to 32 bits, so $FFFFFFFF gives -1. Values outside int32, text with junk, and
    // non-ASCII digits give the default.
    const TCase cases[] = {
        {"12", 12},
        {"-7", -7},
        {"+3", 3},
        {"0x1F", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"007", 7},
        // Unreadable: the default 99.
        {"2147483648", 99},
        {"-2147483649", 99},
        {"99999999999999999999999", 99},
        {"$100000000", 99},
        {"1.5", 99},
        {"12abc", 99},
        {"abc", 99},
        {"0x", 99},
        {"$", 99},
        {"-", 99},
        {"--1", 99},
        {"1 2", 99},
        {"\xEF\xBC\x91", 99}, // full-width digit one
    };
    for (const TCase& test : cases) {
        // Each case is wrapped in a one-key file, so only the parsing of the value differs.
        const TIniFile file = TIniFile::Parse("[S]\nK=" + std::string(test.Text) + "\n");
        EXPECT_EQ(file.ReadInteger(u"S", u"K", 99), test.Expected) << test.Text;
    }
}

TEST(IniFile, ReadsBooleansAsIntegers) {
    struct TCase {
        std::string_view Text;
        bool DefaultValue;
        bool Expected;
    };
    // ReadBool reads the value as an integer: any nonzero gives true, and 0 or 0x0 gives false.
    // Unreadable text such as "true", "yes" or "" gives the default, so "true" with default false
    // reads false.
    const TCase cases[] = {
        {"1", false, true},     {"0", true, false},   {"-1", false, true}, {"2", false, true},
        {"true", false, false}, {"true", true, true}, {"yes", true, true}, {"", true, true},
        {"", false, false},     {"0x0", true, false},
    };
    for (const TCase& test : cases) {
        const TIniFile file = TIniFile::Parse("[S]\nK=" + std::string(test.Text) + "\n");
        EXPECT_EQ(file.ReadBool(u"S", u"K", test.DefaultValue), test.Expected) << test.Text;
    }
}

TEST(IniFile, ReadsDoublesWithPointOnly) {
    struct TCase {
        std::string_view Text;
        double Expected;
    };
    // Only a point counts as the decimal separator. An exponent needs digits. Hex, trailing junk,
    // the overflowing 1E400 and the spelled-out "infinity" give 42, while INF and -INF are read.
    const TCase cases[] = {
        {"1.5E-7", 1.5E-7},
        {"1.5e-7", 1.5E-7},
        {"1E15", 1E15},
        {"-2", -2},
        {"+2.5", 2.5},
        {".5", 0.5},
        {"5.", 5},
        {"0.3", 0.3},
        {"999999999999999", 999999999999999.0},
        {"1.7976931348623157E308", std::numeric_limits<double>::max()},
        {"INF", std::numeric_limits<double>::infinity()},
        {"-INF", -std::numeric_limits<double>::infinity()},
        // Unreadable: the default 42.
        {"1,5", 42},
        {"1E", 42},
        {"E5", 42},
        {".", 42},
        {"abc", 42},
        {"", 42},
        {"0x10", 42},
        {"1.5E-7x", 42},
        {"1E400", 42},
        {"infinity", 42},
    };
    for (const TCase& test : cases) {
        const TIniFile file = TIniFile::Parse("[S]\nK=" + std::string(test.Text) + "\n");
        EXPECT_EQ(file.ReadFloat(u"S", u"K", 42), test.Expected) << test.Text;
    }
    // NaN is checked on its own because NaN never compares equal, so EXPECT_EQ could not match it.
    const TIniFile nan = TIniFile::Parse("[S]\nK=NAN\n");
    EXPECT_TRUE(std::isnan(nan.ReadFloat(u"S", u"K", 42)));
}

TEST(IniFile, WritesNumbersInTheirFileForms) {
    // Saved text is UTF-8 with a byte order mark and CRLF line ends, and a blank line closes each
    // section.
    TIniFile file;
    // -2147483647 - 1 spells the int32 minimum without an out-of-range literal.
    file.WriteInteger(u"S", u"Negative", -2147483647 - 1);
    file.WriteBool(u"S", u"True", true);
    file.WriteBool(u"S", u"False", false);
    // A double is written with every digit it needs to read back as itself.
    file.WriteFloat(u"S", u"Sum", 0.1 + 0.2);
    file.WriteFloat(u"S", u"Third", 1.0 / 3);
    file.WriteFloat(u"S", u"Small", 1.5E-7);
    // The expected text shows 1E15 and 1.5E-7 with a capital-E exponent, while 999999999999999 and
    // 0.0001 stay plain.
    file.WriteFloat(u"S", u"Large", 1E15);
    file.WriteFloat(u"S", u"Plain", 999999999999999.0);
    file.WriteFloat(u"S", u"Threshold", 0.0001);
    EXPECT_EQ(file.ToBytes(), "\xEF\xBB\xBF[S]\r\n"
                              "Negative=-2147483648\r\n"
                              "True=1\r\n"
                              "False=0\r\n"
                              "Sum=0.30000000000000004\r\n"
                              "Third=0.3333333333333333\r\n"
                              "Small=1.5E-7\r\n"
                              "Large=1E15\r\n"
                              "Plain=999999999999999\r\n"
                              "Threshold=0.0001\r\n"
                              "\r\n");
}

TEST(IniFile, DecimalsSurviveExactlyAndMalformedOnesGiveTheDefault) {
    // A signed decimal of 64 digits, 31 before the point and 33 after, must come back character
    // for character, which a double could not hold.
    const std::u16string digits64 =
        u"-1234567890123456789012345678901.234567890123456789012345678901234";
    TIniFile written;
    written.WriteBcd(u"S", u"K", StrToBcd(digits64));
    const TIniFile file = TIniFile::Parse(written.ToBytes());
    EXPECT_EQ(BcdToStr(file.ReadBcd(u"S", u"K", TBcd{})), digits64);

    const TBcd fallback = StrToBcd(u"7");
    // An empty value, two points, letters, a comma and trailing junk each give the fallback, 7.
    for (const std::string_view text : {"", "1.2.3", "abc", "1,5", "12x"}) {
        const TIniFile malformed = TIniFile::Parse("[S]\nK=" + std::string(text) + "\n");
        EXPECT_EQ(BcdToStr(malformed.ReadBcd(u"S", u"K", fallback)), u"7") << text;
    }
}

TEST(IniFile, UpdatesInPlaceAndAppendsWhatIsNew) {
    // The input mixes a hand-written comment, a comment and a blank line inside a section, spaced
    // "Foo = bar ", and a second [mode] section.
    TIniFile file = TIniFile::Parse("; written by hand\n"
                                    "[Mode]\nView=1\n; keep me\nAngle=2\n\n"
                                    "[Unknown]\nFoo = bar \n"
                                    "[mode]\nView=9\n");
    // Writes find section and key regardless of case but keep the file's spelling, and the value
    // replaces the old one on its own line.
    file.WriteInteger(u"MODE", u"view", 5);
    // A new key goes after the section's last key, before its blank line. A new section goes at
    // the end. The later [mode] keeps View=9 because only the first section is written.
    file.WriteInteger(u"Mode", u"Calc", 1);
    file.WriteString(u"Panel", u"Name", u"x");
    EXPECT_EQ(file.ToBytes(), "\xEF\xBB\xBF; written by hand\r\n"
                              "[Mode]\r\nView=5\r\n; keep me\r\nAngle=2\r\nCalc=1\r\n\r\n"
                              "[Unknown]\r\nFoo=bar\r\n\r\n"
                              "[mode]\r\nView=9\r\n\r\n"
                              "[Panel]\r\nName=x\r\n\r\n");
}

TEST(IniFile, LineBreaksInAValueCannotAddLines) {
    TIniFile file;
    // The sv literal keeps the embedded NUL, which would otherwise end the string early.
    file.WriteString(u"S", u"Comment", u"a\r\n[Mode]\nView=3\0b"sv);
    const TIniFile reread = TIniFile::Parse(file.ToBytes());
    // Each CR, LF and NUL becomes one space, so "\r\n" gives two spaces and the text stays a
    // single value.
    EXPECT_EQ(reread.ReadString(u"S", u"Comment", u""), u"a  [Mode] View=3 b");
    EXPECT_FALSE(reread.SectionExists(u"Mode"));
}

TEST(IniFile, TextRoundTripsThroughUtf8) {
    // The emoji lies outside the 16-bit range, so it needs a surrogate pair in UTF-16 and four
    // bytes in UTF-8.
    const std::u16string text = u"計算式 ｱｲｳ \U0001F600 x";
    TIniFile file;
    file.WriteString(u"セクション", u"キー", text);
    const std::string bytes = file.ToBytes();
    const TIniFile reread = TIniFile::Parse(bytes);
    EXPECT_EQ(reread.ReadString(u"セクション", u"キー", u""), text);
    EXPECT_FALSE(reread.IsDamaged());

    TIniFile loneSurrogate;
    // A lone surrogate has no UTF-8 form and comes back as U+FFFD.
    loneSurrogate.WriteString(u"S", u"K", std::u16string(1, char16_t(0xD800)));
    EXPECT_EQ(TIniFile::Parse(loneSurrogate.ToBytes()).ReadString(u"S", u"K", u""), u"\uFFFD");
}

TEST(IniFile, MarksContentItCannotUnderstandAsDamaged) {
    // The inputs are a line without "=", an unclosed section header, several kinds of invalid
    // UTF-8, a NUL byte, and UTF-16 text.
    for (const std::string_view bytes : {
             "[A]\nKey=1\nno equals sign\n"sv, "[A\nKey=1\n"sv,
             "[A]\nKey=\x93\xfa\x96\x7b\n"sv, // Shift_JIS, not UTF-8
             "[A]\nKey=\xC0\xAF\n"sv,         // overlong "/"
             "[A]\nKey=\xED\xA0\x80\n"sv,     // encoded surrogate
             "[A]\nKey=1\0\n"sv,
             "\xFF\xFE[\0A\0]\0"sv, // UTF-16
         }) {
        EXPECT_TRUE(TIniFile::Parse(bytes).IsDamaged()) << bytes;
    }
    const TIniFile file = TIniFile::Parse("[A]\nbroken line\nKey=1\n[B\nOther=2\n[C]\nKey=3\n");
    EXPECT_EQ(file.ReadInteger(u"A", u"Key", 0), 1) << "the rest is still read";
    // Lines after the broken "[B" header are dropped rather than joining section A.
    EXPECT_FALSE(file.ValueExists(u"A", u"Other")) << "no section takes a broken one's lines";
    EXPECT_EQ(file.ReadInteger(u"C", u"Key", 0), 3);
    // The saved form leaves out the broken line, the "[B" header and its Other=2.
    EXPECT_EQ(file.ToBytes(), "\xEF\xBB\xBF[A]\r\nKey=1\r\n\r\n[C]\r\nKey=3\r\n\r\n");
}

TEST(IniFile, SavedFormOfADamagedFileIsClean) {
    // The NULs sit inside a comment, a key and a section name.
    for (const std::string_view bytes : {
             "; comment\0with a NUL\n[A]\nKey=1\n"sv,
             "[A]\n; \xFF\0\nK\0ey=1\n[B\0]\nX=2\n"sv,
         }) {
        const std::string saved = TIniFile::Parse(bytes).ToBytes();
        // The saved form holds no NUL, parses without damage, and saves again to the same bytes.
        EXPECT_EQ(saved.find('\0'), std::string::npos) << saved;
        EXPECT_FALSE(TIniFile::Parse(saved).IsDamaged()) << saved;
        EXPECT_EQ(TIniFile::Parse(saved).ToBytes(), saved);
    }
}

TEST(IniFile, BoundsForNumberedEntriesCountWhatTheFileHolds) {
    // SectionCount counts the empty [B] and the later [a], even though lookups never reach [a].
    // KeyCount for A counts only X and Y, and an absent section gives 0.
    const TIniFile file = TIniFile::Parse("[A]\nX=1\nY=2\n[B]\n[a]\nZ=3\n");
    EXPECT_EQ(file.SectionCount(), 3u);
    EXPECT_EQ(file.KeyCount(u"A"), 2u);
    EXPECT_EQ(file.KeyCount(u"C"), 0u);
}

class IniFileOnDisk : public TemporaryFolderTest {};

TEST_F(IniFileOnDisk, MissingFileIsEmptyAndUnreadableOneFails) {
    // A missing file loads as an empty, undamaged file.
    const TIniFile missing = TIniFile::LoadFromFile(Folder() / "missing.ini");
    EXPECT_FALSE(missing.SectionExists(u"Position"));
    EXPECT_FALSE(missing.IsDamaged());
    // A folder cannot be read as a file, so loading it throws.
    EXPECT_THROW(TIniFile::LoadFromFile(Folder()), EIniFileError);
}

TEST_F(IniFileOnDisk, AFileNoSettingsFileCouldBeIsRefused) {
    const fs::path fileName = Folder() / "huge.ini";
    WriteBytes(fileName, "[A]\nKey=1\n");
    // A size one byte past MaxFileSize is refused at load.
    fs::resize_file(fileName, TIniFile::MaxFileSize + 1); // sparse: no disk space taken
    EXPECT_THROW(TIniFile::LoadFromFile(fileName), EIniFileError);
}

TEST_F(IniFileOnDisk, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
    const fs::path fileName = Folder() / "settings.ini";
    WriteBytes(fileName, "[Old]\nKey=1\n");
    TIniFile file = TIniFile::LoadFromFile(fileName);
    file.WriteInteger(u"Old", u"Key", 2);
    file.SaveToFile(fileName);
    EXPECT_EQ(ReadBytes(fileName), "\xEF\xBB\xBF[Old]\r\nKey=2\r\n\r\n");
    // Only settings.ini remains in the folder, so no temporary file from the save is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
}

#ifndef _WIN32
// Saving through a symlink writes the target, keeps the link, and keeps the target's owner-only
// mode.
TEST_F(IniFileOnDisk, SaveKeepsALinkAndTheAccessRights) {
    const fs::path real = Folder() / "real.ini";
    const fs::path link = Folder() / "link.ini";
    WriteBytes(real, "[S]\nK=1\n");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(real, link);
    TIniFile file = TIniFile::LoadFromFile(link);
    file.WriteInteger(u"S", u"K", 2);
    file.SaveToFile(link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "\xEF\xBB\xBF[S]\r\nK=2\r\n\r\n");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}
#endif

TEST_F(IniFileOnDisk, FailedSaveLeavesNoTemporaryFileAndGivesTheSystemsReason) {
    const fs::path fileName = Folder() / "settings.ini";
    fs::create_directory(fileName); // a folder in the way: the rename must fail
    TIniFile file;
    file.WriteInteger(u"S", u"K", 1);
    EXPECT_THROW(file.SaveToFile(fileName), EIniFileError);
    // The folder that was in the way is left untouched.
    EXPECT_TRUE(fs::is_directory(fileName));
    // Only that folder remains, so the temporary file was removed after the failed rename.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
    try {
        file.SaveToFile(Folder() / "missing" / "settings.ini");
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const EIniFileError& error) {
        // The message carries the system's own wording for the missing folder.
        EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos)
            << error.what();
    }
}

TEST_F(IniFileOnDisk, ReadsBackEverythingItWritesHoweverLarge) {
    // Far more than 16 MiB, the limit reading once had.
    const fs::path fileName = Folder() / "settings.ini";
    TIniFile written;
    const std::u16string value(200, u'7');
    // 100000 sections, each holding a 200-character value, together pass the 20 MiB that the check
    // below requires.
    for (int i = 0; i < 100000; ++i) {
        const std::string section = "Entry" + std::to_string(i);
        written.WriteString(std::u16string(section.begin(), section.end()), u"Text", value);
    }
    written.WriteInteger(u"Last", u"Count", 100000);
    written.SaveToFile(fileName);
    // 20u << 20 is 20 MiB.
    ASSERT_GT(fs::file_size(fileName), 20u << 20);
    const TIniFile file = TIniFile::LoadFromFile(fileName);
    EXPECT_FALSE(file.IsDamaged());
    // 100001 is the 100000 entries plus [Last].
    EXPECT_EQ(file.SectionCount(), 100001u);
    EXPECT_EQ(file.ReadString(u"Entry99999", u"Text", u""), value);
    EXPECT_EQ(file.ReadInteger(u"Last", u"Count", 0), 100000);
    // Reading the file back and saving it gives identical bytes.
    EXPECT_EQ(file.ToBytes(), written.ToBytes());
}

TEST(IniFile, ValuesRewrittenLongerOrShorterKeepTheirPlace) {
    // Values grow, shrink and become empty, yet A, B and C keep their order and lines.
    TIniFile file = TIniFile::Parse("[S]\nA=12345\nB=1\nC=x\n");
    file.WriteString(u"S", u"A", u"1");
    file.WriteString(u"S", u"B", std::u16string(100000, u'b'));
    file.WriteString(u"S", u"C", u"");
    EXPECT_EQ(file.ToBytes(),
              "\xEF\xBB\xBF[S]\r\nA=1\r\nB=" + std::string(100000, 'b') + "\r\nC=\r\n\r\n");
}

// A file a running save holds: locked on POSIX systems, open on Windows (where an open file
// cannot be removed).
class THeldFile {
public:
#ifdef _WIN32
    // On Windows the held file is simply kept open through an ifstream.
    explicit THeldFile(const fs::path& fileName) : FFile(fileName) {}

private:
    std::ifstream FFile;
#else
    // On POSIX an exclusive flock is taken on a read-only descriptor. The test expects a save to
    // leave a locked temporary file in place.
    explicit THeldFile(const fs::path& fileName) : FDescriptor(::open(fileName.c_str(), O_RDONLY)) {
        EXPECT_EQ(::flock(FDescriptor, LOCK_EX), 0);
    }
    ~THeldFile() {
        ::close(FDescriptor);
    }
    // Copies are deleted, since two copies would close the same descriptor twice.
    THeldFile(const THeldFile&) = delete;
    THeldFile& operator=(const THeldFile&) = delete;

private:
    int FDescriptor;
#endif
};

TEST_F(IniFileOnDisk, SaveRemovesTemporaryFilesOfKilledSavesOnly) {
    const fs::path fileName = Folder() / "settings.ini";
    // The stale names have the form settings.ini, then a hex suffix, then .tmp.
    const std::vector<fs::path> stale = {Folder() / "settings.ini.1f.tmp",
                                         Folder() / "settings.ini.0123456789abcdef.tmp"};
    for (const fs::path& name : stale) {
        WriteBytes(name, "half a file");
    }
    // The name "abc" is also hex but is held. other.ini's temporary file belongs to a different
    // file name.
    const fs::path running = Folder() / "settings.ini.abc.tmp";
    const fs::path other = Folder() / "other.ini.1f.tmp";
    WriteBytes(running, "a save still running");
    WriteBytes(other, "not ours");
    // The hold sits in an optional so it can be dropped with reset once the save is done.
    std::optional<THeldFile> held(std::in_place, running);

    TIniFile file;
    file.WriteInteger(u"S", u"K", 1);
    file.SaveToFile(fileName);
    held.reset();
    for (const fs::path& name : stale) {
        EXPECT_FALSE(fs::exists(name)) << name;
    }
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other));
}

#ifdef _WIN32
TEST_F(IniFileOnDisk, SaveKeepsTheFileAttributes) {
    const fs::path fileName = Folder() / "settings.ini";
    WriteBytes(fileName, "[S]\nK=1\n");
    // The hidden attribute must survive the file being replaced.
    ASSERT_TRUE(SetFileAttributesW(fileName.c_str(), FILE_ATTRIBUTE_HIDDEN));
    TIniFile file = TIniFile::LoadFromFile(fileName);
    file.WriteInteger(u"S", u"K", 2);
    file.SaveToFile(fileName);
    EXPECT_EQ(ReadBytes(fileName), "\xEF\xBB\xBF[S]\r\nK=2\r\n\r\n");
    EXPECT_NE(GetFileAttributesW(fileName.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}
#endif

#ifndef _WIN32
TEST_F(IniFileOnDisk, SaveWritesThroughADanglingLink) {
    const fs::path real = Folder() / "target" / "real.ini";
    const fs::path link = Folder() / "link.ini";
    fs::create_directory(real.parent_path());
    // The link is relative and its target does not exist yet, so the save must resolve the link
    // from the link's folder and create target/real.ini.
    fs::create_symlink(fs::path("target") / "real.ini", link); // relative, and dangling
    TIniFile file = TIniFile::LoadFromFile(link);
    file.WriteInteger(u"S", u"K", 2);
    file.SaveToFile(link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "\xEF\xBB\xBF[S]\r\nK=2\r\n\r\n");
}

TEST_F(IniFileOnDisk, SaveKeepsOwnerGroupAndModeOfAnotherUsersFile) {
    // Only root can give a file to another owner with chown.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can save another user's file";
    }
    const fs::path fileName = Folder() / "settings.ini";
    WriteBytes(fileName, "[S]\nK=1\n");
    // The owner, group and mode 0640 set here must be copied onto the replacement file by the
    // save.
    ASSERT_EQ(::chown(fileName.c_str(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(fileName.c_str(), 0640), 0);
    TIniFile file = TIniFile::LoadFromFile(fileName);
    file.WriteInteger(u"S", u"K", 2);
    file.SaveToFile(fileName);
    struct stat saved {};
    ASSERT_EQ(::stat(fileName.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, 4321u);
    EXPECT_EQ(saved.st_gid, 8765u);
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits.
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(fileName), "\xEF\xBB\xBF[S]\r\nK=2\r\n\r\n");
}
#endif

} // namespace
} // namespace kalvio
