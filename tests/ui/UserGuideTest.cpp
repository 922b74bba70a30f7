// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/UserGuide.h"

#include "PanelsFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace kalvio {
namespace {

// A "C" locale gives Japanese, as "ja_JP" does; both "en_US" and "de_DE" give English.
TEST(UserGuide, JapaneseUnlessTheLocaleNamesAnotherLanguage) {
    const struct {
        const char* Locale;
        const char* Language;
    } cases[] = {{"ja_JP", "ja"}, {"C", "ja"}, {"en_US", "en"}, {"de_DE", "en"}};
    for (const auto& c : cases) {
        EXPECT_EQ(UserGuideLanguage(QLocale(QString::fromLatin1(c.Locale))),
                  QString::fromLatin1(c.Language))
            << c.Locale;
    }
}

// A tree with bin/ and, as asked, the installed page or the page of a build tree beside it.
class UserGuideTree : public ::testing::Test {
protected:
    QString Bin() const { return FRoot.filePath(QStringLiteral("bin")); }
    // The installed page lies under share/ beside bin/, not inside it.
    QString Installed(const char* language) const {
        return FRoot.filePath(QStringLiteral("share/kalvio/guide/guide.%1.html").arg(language));
    }
    // The build tree's page lies inside bin/, in guide/.
    QString Built(const char* language) const {
        return FRoot.filePath(QStringLiteral("bin/guide/guide.%1.html").arg(language));
    }
    // An ASSERT here ends only this helper, not the calling test. An empty file is enough, as only
    // its presence is checked.
    static void Make(const QString& page) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(page).path()));
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

private:
    // The whole tree is removed when the fixture is destroyed.
    QTemporaryDir FRoot;
};

// Each step adds one page. With none, the installed path is still named; with only the built page,
// that one is chosen; once both exist, the installed page wins. For "en" neither exists, so the
// installed place is named even though the Japanese pages are present.
TEST_F(UserGuideTree, PrefersTheInstalledPageThenTheBuiltOneAndElseNamesTheInstalledPlace) {
    ASSERT_TRUE(QDir().mkpath(Bin()));
    EXPECT_EQ(UserGuidePage(Bin(), QStringLiteral("ja")), Installed("ja"));
    Make(Built("ja"));
    EXPECT_EQ(UserGuidePage(Bin(), QStringLiteral("ja")), Built("ja"));
    Make(Installed("ja"));
    EXPECT_EQ(UserGuidePage(Bin(), QStringLiteral("ja")), Installed("ja"));
    EXPECT_EQ(UserGuidePage(Bin(), QStringLiteral("en")), Installed("en"));
}

// The home page action, with the browser replaced by a catcher.
class HomePage : public PanelsTest {
protected:
    HomePage() {
        // The lookup starts from the build directory, so the page the build itself produced is the
        // one expected.
        Window().DialogActions().FindUserGuide = [] {
            return UserGuidePage(QStringLiteral(KALVIO_BINARY_DIR), QStringLiteral("ja"));
        };
        // Each address is recorded, and IsBrowserThere is reported back as whether the browser
        // started.
        Window().DialogActions().OpenUrl = [this](const QUrl& address) {
            Opened << address;
            return IsBrowserThere;
        };
    }

    QList<QUrl> Opened;
    bool IsBrowserThere = true;
};

// The built page must be Japanese and mention the Shift+Ctrl+F12 shortcut, and opening it raises
// no message.
TEST_F(HomePage, OpensTheGuideMadeByTheBuildAsALocalFile) {
    Trigger("HomePageAction");
    ASSERT_EQ(Opened.size(), 1);
    ASSERT_TRUE(Opened.front().isLocalFile());
    QFile page(Opened.front().toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"ja\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("Shift+Ctrl+F12")));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

// The open is still attempted; its failure yields one message holding the page's path in native
// separators.
TEST_F(HomePage, WithoutABrowserSaysSoAndWhereTheGuideIs) {
    IsBrowserThere = false;
    Trigger("HomePageAction");
    ASSERT_EQ(Opened.size(), 1);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages.front().contains(QStringLiteral("ブラウザを起動できませんでした")));
    EXPECT_TRUE(Messages.front().contains(QDir::toNativeSeparators(Opened.front().toLocalFile())));
}

// With a guide that does not exist, OpenUrl is never called and the one message names the missing
// path.
TEST_F(HomePage, AMissingGuideIsNamedAndNoBrowserStarts) {
    const QString missing = QStringLiteral("/nonexistent/kalvio/guide/guide.ja.html");
    Window().DialogActions().FindUserGuide = [missing] { return missing; };
    Trigger("HomePageAction");
    EXPECT_TRUE(Opened.isEmpty());
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages.front().contains(QDir::toNativeSeparators(missing)));
}

} // namespace
} // namespace kalvio
