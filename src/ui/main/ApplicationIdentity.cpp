// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/ApplicationIdentity.h"

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>

namespace kalvio {

QString DesktopFileName() {
    return QStringLiteral(KALVIO_APP_ID);
}

QIcon ApplicationIcon() {
    // Each size is its own bitmap in the resources; 32 gives ":/icons/<id>-32.png", with <id> the
    // desktop file name. Each is registered at its size, so the icon can pick the nearest one.
    static const std::array sizes{16, 32, 48, 64, 128, 256};
    QIcon icon;
    for (const int size : sizes) {
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(DesktopFileName()).arg(size),
                     QSize(size, size));
    }
    return icon;
}

namespace {

// Gives the application its icon once the watched window has painted, then goes.
class TIconAfterFirstPaint : public QObject {
public:
    // Parented to the window, so it is freed with the window if that is destroyed before any
    // paint.
    explicit TIconAfterFirstPaint(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has finished, not inside it.
            QTimer::singleShot(0, [] { QApplication::setWindowIcon(ApplicationIcon()); });
            // Deleted later rather than now, since the object is still inside its own filter call;
            // returning false lets the paint go on.
            deleteLater();
        }
        return false;
    }
};

} // namespace

void SetApplicationIconAfterFirstPaint(QWidget& window) {
    new TIconAfterFirstPaint(window);
}

QString VersionCaption(QStringView version) {
    const QList<QStringView> parts = version.split(u'.');
    // The first part always leads, a second is added after a dot, and any further parts are
    // dropped: "3" gives "Ver.3", and "3.0.1" gives "Ver.3.0".
    QString caption = QStringLiteral("Ver.") + parts.value(0).toString();
    if (parts.size() > 1) {
        caption += u'.' + parts[1].toString();
    }
    return caption;
}

QString VersionCaption() {
    return VersionCaption(QStringLiteral(KALVIO_VERSION_STRING));
}

} // namespace kalvio
