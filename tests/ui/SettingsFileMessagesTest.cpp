// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale.h>

namespace kalvio {
namespace {

namespace fs = std::filesystem;

class SettingsFileMessages : public MainWindowTest {
protected:
    QString FilePath() const { return QString::fromStdU16String(SettingsFile().u16string()); }
    // Reads the file as raw bytes to its end; a file that cannot be opened gives an empty string.
    std::string FileBytes() const {
        std::ifstream in(SettingsFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Binary, so the bytes land exactly as given with no newline translation.
    void WriteFile(const std::string& bytes) const {
        std::ofstream(SettingsFile(), std::ios::binary) << bytes;
    }
    // A variable made in this run, to find in the file.
    void MakeVariable() {
        // The assignment is entered with Return, so the state saved later holds a variable found
        // in the file as "Name=NEU".
        Type(QStringLiteral("NEU = 5"));
        Key(Qt::Key_Return);
    }
};

TEST_F(SettingsFileMessages, WhatCouldNotBeReadIsShownAtStartWithFileAndBackup) {
    // The callback writes the file before the restarted window reads it. "M=1,5" and "Ans=1E309"
    // (beyond the range of a double) must each be named in the single message, along with the file
    // and its ".bak" copy.
    Restart([this] { WriteFile("[Variable]\nM=1,5\nAns=1E309\n[Mode]\nView=2\n"); });
    ASSERT_EQ(SettingsMessages.size(), 1);
    const QString message = SettingsMessages.front();
    EXPECT_TRUE(message.contains(FilePath())) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("[Variable] M=1,5"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("[Variable] Ans=1E309"))) << message.toStdString();
    EXPECT_TRUE(message.contains(FilePath() + QStringLiteral(".bak"))) << message.toStdString();
    EXPECT_TRUE(fs::exists(fs::path(SettingsFile()) += ".bak"));

    // The window saves at exit over the bad file, so the next start must read it without any
    // message.
    SettingsMessages.clear();
    Restart();
    EXPECT_TRUE(SettingsMessages.isEmpty()) << "the file saved at exit reads whole";
}

TEST_F(SettingsFileMessages, AFailedSaveGivesTheReasonAndCanBeTriedAgain) {
    MakeVariable();
    // A directory now stands at the file's path.
    fs::create_directory(SettingsFile()); // in the way of the rename
    // The answer clears the obstacle and returns true, so the save is tried again and this time
    // writes the file.
    SaveFailedAnswer = [this] {
        fs::remove(SettingsFile());
        return true;
    };
    Window().close();
    ASSERT_EQ(SettingsMessages.size(), 1);
    // In Japanese where the C library has the words (a Japanese locale and its messages are
    // installed), else in its own words in brackets.
    locale_t japanese = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "ja_JP.UTF-8", locale_t{});
    const QString reason = japanese != locale_t{}
                               ? QStringLiteral(" を読み込めません：ディレクトリです")
                               : QStringLiteral(" を読み込めません（Is a directory）");
    // Only a handle that was actually made is freed.
    if (japanese != locale_t{}) {
        freelocale(japanese);
    }
    EXPECT_TRUE(SettingsMessages.front().contains(FilePath() + reason))
        << SettingsMessages.front().toStdString();
    EXPECT_NE(FileBytes().find("Name=NEU"), std::string::npos) << "saved on the second try";
}

// SaveFailedAnswer stays as the fixture leaves it, which per the message here closes without
// saving.
TEST_F(SettingsFileMessages, AFailedSaveCanBeLeftWithoutSaving) {
    MakeVariable();
    fs::create_directory(SettingsFile());
    Window().close();
    EXPECT_EQ(SettingsMessages.size(), 1) << "asked once, answered: close without saving";
    EXPECT_TRUE(fs::is_directory(SettingsFile()));
    // The directory is removed by hand, since nothing was saved over it.
    fs::remove(SettingsFile());
}

TEST_F(SettingsFileMessages, AReadOnlyFileIsNotReplacedAndTheUserIsToldOnce) {
    Restart([this] {
        WriteFile("[Mode]\nView=0\n");
        // Owner and group may only read, so the save cannot replace the file.
        fs::permissions(SettingsFile(), fs::perms::owner_read | fs::perms::group_read);
    });
    MakeVariable();
    Window().close();
    // A second save after close must not bring a second message, and the file keeps its original
    // bytes.
    Window().SaveState();
    ASSERT_EQ(SettingsMessages.size(), 1);
    EXPECT_TRUE(SettingsMessages.front().contains(FilePath()));
    EXPECT_EQ(FileBytes(), "[Mode]\nView=0\n");
}

} // namespace
} // namespace kalvio
