// Writing a small file whole: the old file stays as it was unless the new text is all on
// disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Writes text to path through a temporary file renamed over it. Where only the file
// itself may be written, not its directory, it is written in place, which keeps the file
// if not its old text on a failure. Answers the system's reason for a failure, nothing
// on success.
std::optional<std::string> SaveWholeFile(const std::string& path, std::string_view text);
