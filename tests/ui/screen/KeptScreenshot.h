// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <cstdlib>

namespace kalvio {

// The whole screen as shown, kept as `name`.png in $KALVIO_SCREENSHOT_DIR when that is set, so
// that a person can look at what a test saw.
inline QImage KeptScreenshot(const QString& name) {
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (const char* folder = std::getenv("KALVIO_SCREENSHOT_DIR")) {
        shot.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + ".png");
    }
    return shot;
}

} // namespace kalvio
