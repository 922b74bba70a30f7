// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kalvio {

// How a dialog shows an error message: a message box with a single OK button by default; tests
// put a hook of their own in its place, so that no message box ever blocks them.
using TErrorMessageHook = std::function<void(QWidget* parent, const QString& message)>;

void ShowErrorMessageBox(QWidget* parent, const QString& message);
// A warning with a single OK button: something went wrong, and the program goes on.
void ShowWarningMessageBox(QWidget* parent, const QString& message);

// How the window asks whether to try a failed action again: true for another try. A message box
// with "再試行" and "保存せずに閉じる" by default; tests answer in its place.
using TRetryQuestionHook = std::function<bool(QWidget* parent, const QString& message)>;

bool AskRetryOrCloseWithoutSaving(QWidget* parent, const QString& message);

} // namespace kalvio
