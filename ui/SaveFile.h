#pragma once
// Writing a file so that nothing is lost: the new content goes to a temporary file beside the
// target, which replaces the target only once everything was written. A file of that name from
// before stays untouched when the writing fails.

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;
class QWidget;

namespace taldor::ui {

// `write` fills the device and returns whether it succeeded. A failure (the folder cannot be
// written, the disk is full, `write` gave up) is said in an information box naming the file.
// Returns whether the file was written.
bool SaveFile(QWidget* parent, const QString& path, const std::function<bool(QIODevice&)>& write);
// The same for bytes ready in memory.
bool SaveFile(QWidget* parent, const QString& path, const QByteArray& bytes);

// The message of a failed save.
QString SaveFailedMessage(const QString& path, const QString& reason);

}  // namespace taldor::ui
