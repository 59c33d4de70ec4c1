// A save in place cut short: the file as it stands after the first cut bytes of one of the
// plan's writes (all of them with SIZE_MAX).
#pragma once

#include <algorithm>
#include <string>

#include "platform/savefile.h"

inline std::string Patched(std::string file, const TFilePatch& write, size_t cut) {
    cut = std::min(cut, write.Bytes.size());
    file.resize(std::max(file.size(), size_t(write.Offset) + cut), '\0');
    file.replace(size_t(write.Offset), cut, write.Bytes.substr(0, cut));
    return file;
}
