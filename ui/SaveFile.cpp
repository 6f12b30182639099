/*
 * Writes through QSaveFile, so the target is replaced only on commit. Each of the three points
 * that can fail (opening, the caller's write, the commit) shows one information message naming the
 * path and returns false. The byte overload wraps the data in a write function that fails on a
 * short write.
 */
#include "ui/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include "ui/Modal.h"

namespace taldor::ui {

// The path is shown with the platform's separators.
QString SaveFailedMessage(const QString& path, const QString& reason) {
    return QCoreApplication::translate("SaveFile", "The file %1 could not be saved: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool SaveFile(QWidget* parent, const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Information(parent, SaveFailedMessage(path, file.errorString()));
        return false;
    }
    if (!write(file)) {
        // The write function may give up without a device error; the generic reason covers that
        // case.
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QCoreApplication::translate("SaveFile", "writing failed");
        // Discards the temporary file and skips commit, so an existing file at that path stays as
        // it was.
        file.cancelWriting();
        Information(parent, SaveFailedMessage(path, reason));
        return false;
    }
    if (!file.commit()) {
        Information(parent, SaveFailedMessage(path, file.errorString()));
        return false;
    }
    return true;
}

bool SaveFile(QWidget* parent, const QString& path, const QByteArray& bytes) {
    return SaveFile(parent, path,
                    [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

}  // namespace taldor::ui
