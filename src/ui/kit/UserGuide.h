// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

namespace kalvio {

// The user guide's HTML pages, guide.ja.html and guide.en.html. An installation keeps them in
// share/kalvio/guide beside the programs' bin/, a build tree in guide/ beside the programs.

// "ja" or "en": the window speaks Japanese, so only a locale that names another language gets
// the English guide.
QString UserGuideLanguage(const QLocale& locale);

// The page in `language` for programs in `programFolder`: the installed one, else the built one;
// when neither exists, where the installed one belongs, so that a message can name it.
QString UserGuidePage(const QString& programFolder, const QString& language);

// The page for the running program and the user's locale.
QString InstalledUserGuidePage();

} // namespace kalvio
