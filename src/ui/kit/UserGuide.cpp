// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/UserGuide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kalvio {

// A locale with no language, such as the C locale, counts as Japanese along with Japanese itself;
// every other language gets "en".
QString UserGuideLanguage(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Japanese:
    case QLocale::C:
    case QLocale::AnyLanguage:
        return QStringLiteral("ja");
    default:
        return QStringLiteral("en");
    }
}

QString UserGuidePage(const QString& programFolder, const QString& language) {
    const QString name = QStringLiteral("/guide.%1.html").arg(language);
    // KALVIO_GUIDE_FROM_BIN is the installed guide folder relative to the installed programs.
    const QString installed =
        QDir::cleanPath(programFolder + QStringLiteral("/" KALVIO_GUIDE_FROM_BIN) + name);
    const QString built = QDir::cleanPath(programFolder + QStringLiteral("/guide") + name);
    // The built page wins only when the installed one is missing and the built one exists;
    // otherwise the installed path is returned, whether or not it exists.
    if (!QFileInfo::exists(installed) && QFileInfo::exists(built)) {
        return built;
    }
    return installed;
}

QString InstalledUserGuidePage() {
    return UserGuidePage(QCoreApplication::applicationDirPath(), UserGuideLanguage(QLocale()));
}

} // namespace kalvio
