// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/ProgramEntry.h"

#include "state/SettingsPath.h"
#include "ui/kit/UiFont.h"
#include "ui/main/ApplicationIdentity.h"
#include "ui/main/MainWin.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

namespace kalvio {

namespace {

constexpr int UsageError = 2;

// --settings FILE, or else the user's settings file.
std::optional<std::filesystem::path> SettingsFileOf(const QCommandLineParser& parser) {
    std::optional<std::filesystem::path> overrideFile;
    if (parser.isSet(QStringLiteral("settings"))) {
        overrideFile =
            std::filesystem::path(parser.value(QStringLiteral("settings")).toStdU16String());
    }
    try {
        return SettingsPath(overrideFile);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kalvio: %s\n", error.what());
        return std::nullopt;
    }
}

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Kalvio, a scientific calculator."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("settings"),
                      QStringLiteral("Uses FILE instead of the user's settings file."),
                      QStringLiteral("FILE")});
}

// Writes the answer to --help or --version; a failed write (a full disk, a closed output) is
// reported with status 1 rather than lost.
int WriteAnswer(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0) {
        return 0;
    }
    std::fprintf(stderr, "kalvio: cannot write standard output: %s\n",
                 errno != 0 ? std::strerror(errno) : "input/output error");
    return 1;
}

// The status after answering --help or --version; nothing when neither was asked for.
std::optional<int> AnswerHelpOrVersion(const QCommandLineParser& parser) {
    if (parser.isSet(QStringLiteral("help"))) {
        return WriteAnswer(parser.helpText());
    }
    if (parser.isSet(QStringLiteral("version"))) {
        return WriteAnswer(QCoreApplication::applicationName() + u' ' +
                           QCoreApplication::applicationVersion() + u'\n');
    }
    return std::nullopt;
}

// --help and --version are answered before Qt connects to a display, so they work without one
// (over ssh, in a package check). Qt's own options are unknown here; those go the full way.
std::optional<int> AnswerWithoutDisplay(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(arguments) ||
        !(parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")))) {
        return std::nullopt;
    }
    const QCoreApplication application(argc, argv); // names the program in the usage line
    return AnswerHelpOrVersion(parser);
}

} // namespace

int RunProgram(int argc, char* argv[], const std::function<void(TMainForm&)>& onShown) {
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KALVIO_VERSION_STRING));
    if (const std::optional<int> status = AnswerWithoutDisplay(argc, argv)) {
        return *status;
    }
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(DesktopFileName());
    QApplication::setFont(UiFont(12));

    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(QApplication::arguments())) {
        std::fprintf(stderr, "kalvio: %s\n", qPrintable(parser.errorText()));
        return UsageError;
    }
    if (const std::optional<int> status = AnswerHelpOrVersion(parser)) {
        return *status;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "kalvio: unexpected argument %s\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return UsageError;
    }
    const std::optional<std::filesystem::path> settingsFile = SettingsFileOf(parser);
    if (!settingsFile) {
        return UsageError;
    }

    TMainForm mainForm(*settingsFile);
    SetApplicationIconAfterFirstPaint(mainForm);
    mainForm.FormShow();
    mainForm.show();
    if (onShown) {
        onShown(mainForm);
    }
    return QApplication::exec();
}

} // namespace kalvio
