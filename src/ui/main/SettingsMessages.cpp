// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/SettingsMessages.h"

#include "state/IniFileError.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>

#ifndef _WIN32
#include <cstring>
#include <locale.h>
#endif

namespace kalvio {
namespace {

// Goes through UTF-16, so the QString gets the path's characters without passing through a narrow
// local encoding.
QString PathText(const std::filesystem::path& file) {
    return QString::fromStdU16String(file.u16string());
}

// What could not be done, in Japanese, with %1 for the file.
QString ActionText(std::string_view action) {
    // Nine actions, each paired with a sentence that has %1 where the file goes. The action is
    // compared by its text, and the first pair whose English name equals it wins.
    static constexpr std::array<std::pair<std::string_view, const char16_t*>, 9> Texts = {{
        {FileAction::Read, u"%1 を読み込めません"},
        {FileAction::Open, u"%1 を開けません"},
        {FileAction::Create, u"%1 を作成できません"},
        {FileAction::CreateFolder, u"フォルダー %1 を作成できません"},
        {FileAction::Write, u"%1 に書き込めません"},
        {FileAction::Replace, u"%1 を置き換えられません"},
        {FileAction::FollowLink, u"リンク %1 をたどれません"},
        {FileAction::KeepBackup, u"%1 のバックアップを作れません"},
        {FileAction::Delete, u"%1 を削除できません"},
    }};
    for (const auto& [english, japanese] : Texts) {
        if (english == action) {
            return QString::fromUtf16(japanese);
        }
    }
    // An action missing from the table still gets a sentence with %1, so the caller's arg() for
    // the file always has a place to go.
    return QStringLiteral("%1 を扱えません");
}

// The C library's Japanese words for a system error, where it has them (its Japanese messages
// and a Japanese locale are installed).
std::optional<QString> JapaneseSystemReason(const std::error_code& code) {
#ifdef _WIN32
    (void)code;
    // On Windows no Japanese reason is sought, so FileErrorText falls back to the error's own
    // Reason text.
    return std::nullopt;
#else
    // Both categories carry the C library's error numbers here.
    if (!code ||
        (code.category() != std::generic_category() && code.category() != std::system_category())) {
        // A zero code (no error) gives nothing, and so does a code of any other category, whose
        // value need not be a C error number.
        return std::nullopt;
    }
    // Frees each locale on every return; newlocale with an empty base builds a fresh locale rather
    // than changing one.
    struct TLocaleFree {
        void operator()(locale_t locale) const { freelocale(locale); }
    };
    const std::unique_ptr<std::remove_pointer_t<locale_t>, TLocaleFree> japanese(
        newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "ja_JP.UTF-8", locale_t{}));
    const std::unique_ptr<std::remove_pointer_t<locale_t>, TLocaleFree> plain(
        newlocale(LC_ALL_MASK, "C", locale_t{}));
    // Either locale can fail, for example when ja_JP.UTF-8 is not installed; then there is no
    // Japanese reason.
    if (!japanese || !plain) {
        return std::nullopt;
    }
    // The Japanese locale also sets LC_CTYPE to UTF-8, so the returned bytes are UTF-8 and are
    // read as such.
    const QString text = QString::fromUtf8(strerror_l(code.value(), japanese.get()));
    // Without a translation the C library answers in its own words.
    if (text == QString::fromUtf8(strerror_l(code.value(), plain.get()))) {
        return std::nullopt;
    }
    return text;
#endif
}

} // namespace

// Starts with one of two openings. A non-empty FileProblem means nothing was read and every
// setting starts from its default; otherwise only parts were lost. Notes on damaged lines, unread
// values and the backup follow in that order.
QString ReadReportMessage(const TSettingsReadReport& report) {
    QString text;
    if (!report.FileProblem.empty()) {
        text =
            QStringLiteral("設定ファイルを読み込めませんでした。すべての設定を既定値で始めます。\n"
                           "ファイル: %1\n理由: %2\n")
                .arg(PathText(report.File), QString::fromStdString(report.FileProblem));
    } else {
        text = QStringLiteral("設定ファイルの一部を読み込めませんでした。\nファイル: %1\n")
                   .arg(PathText(report.File));
    }
    if (report.HasDamagedLines) {
        text += QStringLiteral("設定として読めない行、または UTF-8 でない文字があります。\n");
    }
    // UnreadValues may hold fewer entries than UnreadValueCount. For example, with a count of 12
    // and 10 entries listed, the 10 are shown and then "ほか 2 件".
    if (report.UnreadValueCount > 0) {
        text += QStringLiteral("読み込めなかった値（既定値を使います）:\n");
        for (const TSettingsReadReport::TUnreadValue& value : report.UnreadValues) {
            text += QStringLiteral("  [%1] %2=%3\n")
                        .arg(QString::fromStdU16String(value.Section),
                             QString::fromStdU16String(value.Key),
                             QString::fromStdU16String(value.Text));
        }
        if (report.UnreadValueCount > report.UnreadValues.size()) {
            text += QStringLiteral("  ほか %1 件\n")
                        .arg(report.UnreadValueCount - report.UnreadValues.size());
        }
    }
    // A kept backup is reported in preference to a backup problem. With neither, nothing is added,
    // and this last line gets no trailing newline.
    if (!report.Backup.empty()) {
        text +=
            QStringLiteral("元のファイルは %1 として保存しました。").arg(PathText(report.Backup));
    } else if (!report.BackupProblem.empty()) {
        text += QStringLiteral("元のファイルのバックアップを作れませんでした: %1")
                    .arg(QString::fromStdString(report.BackupProblem));
    }
    return text;
}

QString SaveFailedMessage(const std::filesystem::path& file, const QString& reason) {
    return QStringLiteral("設定を保存できませんでした。\nファイル: %1\n理由: %2\n\n"
                          "保存せずに閉じると、この実行での変更（変数、履歴、設定）は失われます。")
        .arg(PathText(file), reason);
}

// Any exception other than EIniFileError is shown as an unexpected error carrying its what() text,
// read as UTF-8.
QString FileErrorText(const std::exception& error) {
    const auto* fileError = dynamic_cast<const EIniFileError*>(&error);
    if (fileError == nullptr) {
        return QStringLiteral("予期しないエラー（%1）").arg(QString::fromUtf8(error.what()));
    }
    // The action's sentence gets the file's path in place of %1.
    const QString sentence = ActionText(fileError->Action()).arg(PathText(fileError->File()));
    // The Japanese reason follows the sentence after a full-width colon.
    if (const std::optional<QString> reason = JapaneseSystemReason(fileError->Code())) {
        return sentence + QStringLiteral("：") + *reason;
    }
    // Without a Japanese reason, the error's own Reason goes in full-width brackets, and an empty
    // reason leaves the sentence alone.
    const std::string& reason = fileError->Reason();
    return reason.empty() ? sentence
                          : sentence + QStringLiteral("（%1）").arg(QString::fromStdString(reason));
}

QString NotSavedMessage(const std::filesystem::path& file) {
    return QStringLiteral(
               "設定ファイルが読み取り専用のため、この実行での変更は保存されませんでした。\n"
               "ファイル: %1")
        .arg(PathText(file));
}

} // namespace kalvio
