#include "app/alarmlist.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The names of the normal, not hidden .wav files of directory, extension in any case.
std::vector<std::string> WaveFiles(const std::string& directory) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        if (name.starts_with('.') || !it->is_regular_file(kind))
            continue; // hidden files and anything but a normal file are not offered
        if (Lower(it->path().extension().string()) == ".wav")
            files.push_back(name);
    }
    return files;
}

} // namespace

std::vector<std::string> FindAlarmSounds(const std::string& directory) {
    return FindAlarmSounds(std::vector<std::string>{directory});
}

std::vector<std::string> FindAlarmSounds(const std::vector<std::string>& directories) {
    std::vector<std::string> files;
    std::set<std::string> earlier; // the base names of the directories before, in lower case
    for (const std::string& directory : directories) {
        std::set<std::string> here;
        for (std::string& file : WaveFiles(directory)) {
            const std::string base = Lower(file.substr(0, file.size() - 4));
            if (earlier.contains(base))
                continue; // shadowed
            here.insert(base);
            files.push_back(std::move(file));
        }
        earlier.merge(here);
    }
    // The file list is sorted by name without regard to case, then the alarms picked out.
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        const std::string la = Lower(a), lb = Lower(b);
        return la != lb ? la < lb : a < b;
    });
    std::vector<std::string> alarms;
    for (const std::string& file : files)
        if (file.size() >= 5 && Lower(file.substr(0, 5)) == "alarm")
            alarms.push_back(file.substr(0, file.size() - 4));
    return alarms;
}
