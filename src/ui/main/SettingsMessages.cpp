// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/SettingsMessages.h"

namespace kalvio {
namespace {

QString PathText(const std::filesystem::path& file) {
    return QString::fromStdU16String(file.u16string());
}

} // namespace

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

QString NotSavedMessage(const std::filesystem::path& file) {
    return QStringLiteral(
               "設定ファイルが読み取り専用のため、この実行での変更は保存されませんでした。\n"
               "ファイル: %1")
        .arg(PathText(file));
}

} // namespace kalvio
