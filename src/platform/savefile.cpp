#include "platform/savefile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>

std::optional<std::string> SaveWholeFile(const std::string& path, std::string_view text) {
    const QString name = QString::fromStdString(path);
    QSaveFile file(name);
    // The temporary file needs a writable directory.
    const QFileInfo info(name);
    file.setDirectWriteFallback(!QFileInfo(info.absolutePath()).isWritable() && info.isWritable());
    const auto reason = [&]() -> std::string {
        // A short write leaves Qt's error unset; errno then holds the system's reason.
        if (file.error() != QFileDevice::NoError)
            return file.errorString().toStdString();
        return errno != 0 ? std::strerror(errno) : "unknown error";
    };
    errno = 0;
    // Unbuffered: a buffered QSaveFile takes a short write (a full disk) for success and
    // commits a truncated file, while an unbuffered write answers how much it wrote.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reason();
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        return reason(); // the temporary file is dropped; the old file stays as it was
    if (!file.commit())
        return reason();
    return std::nullopt;
}
