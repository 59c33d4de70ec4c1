#include "app/settingsfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>

#include "layout/ladder.h"

namespace {

struct TKeyName {
    TSettingsKey key;
    std::string_view text;
};

// Tried in this order.
constexpr TKeyName kKeys[] = {
    {TSettingsKey::SoundTurn, "SoundTurn="},
    {TSettingsKey::AlarmWav, "AlarmWav="},
    {TSettingsKey::SizeIndex, "SizeIndex="},
};

std::string Reason() {
    return errno != 0 ? std::strerror(errno) : "unknown error";
}

} // namespace

std::vector<TSettingsLine> ParseSettings(std::istream& in) {
    std::vector<TSettingsLine> lines;
    std::string line;
    while (std::getline(in, line)) {
        for (const TKeyName& k : kKeys) {
            if (line.starts_with(k.text)) {
                const std::string_view value =
                    TrimSettingsValue(std::string_view(line).substr(k.text.size()));
                lines.push_back({k.key, std::string(value)});
                break;
            }
        }
    }
    return lines;
}

std::optional<std::vector<TSettingsLine>> ReadSettingsFile(const std::string& path) {
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (errno == ENOENT)
            return std::nullopt;
        throw TSettingsError("Cannot read the settings file " + path + ": " + Reason());
    }
    std::vector<TSettingsLine> lines = ParseSettings(file);
    if (file.bad())
        throw TSettingsError("Cannot read the settings file " + path + ": " + Reason());
    return lines;
}

void WriteSettingsFile(const std::string& path, const TSettingsValues& values) {
    const std::string text = std::string("SoundTurn=") + (values.Muted ? "0" : "1") + "\r\n" +
                             "AlarmWav=" + values.AlarmWav + "\r\n" +
                             "SizeIndex=" + std::to_string(values.SizeIndex) + "\r\n";
    const QString name = QString::fromStdString(path);
    QSaveFile file(name);
    // The temporary file needs a writable directory. Where only settings.dat itself may be
    // written, it is written in place: the file is kept, if not its old text on a failure.
    const QFileInfo info(name);
    file.setDirectWriteFallback(!QFileInfo(info.absolutePath()).isWritable() && info.isWritable());
    auto fail = [&] {
        // A short write leaves Qt's error unset; errno then holds the system's reason.
        const std::string reason =
            file.error() != QFileDevice::NoError ? file.errorString().toStdString() : Reason();
        throw TSettingsError("Cannot write the settings file " + path + ": " + reason);
    };
    errno = 0;
    // Unbuffered: a buffered QSaveFile takes a short write (a full disk) for success and
    // commits a truncated file, while an unbuffered write answers how much it wrote.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail();
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        fail(); // the temporary file is dropped; settings.dat stays as it was
    if (!file.commit())
        fail();
}

bool IsBareSoundName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}
