/*
 * Decides where settings and sounds lie by testing the directory layout around the executable.
 * ProgramFiles feeds AppDir and the user's directories to ProgramFilesFor, and SettingsDirectory
 * takes its answer from there. Nothing is cached, so each call decides afresh, and AppDir must be
 * set before the first one.
 */
#include "app/programfiles.h"

#include <QStandardPaths>

#include <filesystem>
#include <system_error>

std::string AppDir;

namespace {

namespace fs = std::filesystem;

// The program's own folder below the user's configuration and data directories.
const char* const kFolder = "tarnbell";

std::string WithSlash(std::string path) {
    if (!path.ends_with('/'))
        path += '/';
    return path;
}

std::string UserDirectory(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location).toStdString();
}

} // namespace

bool IsInstalledProgram(const std::string& appDir) {
    const fs::path dir = fs::path(appDir).parent_path(); // without the trailing "/"
    // With an error code, a directory that is missing or cannot be examined gives false here
    // instead of an exception.
    std::error_code error;
    return dir.filename() == "bin" &&
           fs::is_directory(dir.parent_path() / "share" / kFolder, error);
}

TProgramFiles ProgramFilesFor(const std::string& appDir, const std::string& configHome,
                              const std::string& dataHome) {
    if (!IsInstalledProgram(appDir))
        return {appDir, {appDir}};
    // From /usr/bin/ the first parent_path only drops the slash, and the second gives /usr.
    const fs::path prefix = fs::path(appDir).parent_path().parent_path();
    return {WithSlash((fs::path(configHome) / kFolder).string()),
            {WithSlash((fs::path(dataHome) / kFolder / "sounds").string()), appDir,
             WithSlash((prefix / "share" / kFolder / "sounds").string())}};
}

TProgramFiles ProgramFiles() {
    return ProgramFilesFor(AppDir, UserDirectory(QStandardPaths::GenericConfigLocation),
                           UserDirectory(QStandardPaths::GenericDataLocation));
}

std::string SettingsDirectory() {
    return ProgramFiles().SettingsDirectory;
}
