// Reading the program's own small files whole, and moving a refused one out of the way.
//
// Only a regular file is read. Something else standing in a file's place - a FIFO, a device,
// a directory, a socket, through any symbolic links - is never read from: a FIFO would hold
// the start up until someone writes to it, and a device such as /dev/zero would feed it
// without end. The check is made on the opened descriptor, which is opened without waiting,
// and before opening as well, so that no device is even opened.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class TReadStatus {
    Read,     // Text holds the whole file
    Missing,  // nothing stands at the path
    NotAFile, // something other than a regular file stands there; Reason names it
    TooLarge, // the file holds more than the limit
    Failed,   // the system refused; Reason says why
};

struct TFileRead {
    TReadStatus Status = TReadStatus::Missing;
    std::string Text;
    std::string Reason; // "a FIFO", "a directory" ...; the system's reason for Failed
};

// The whole of the regular file at path when it holds at most maxBytes bytes.
TFileRead ReadSmallFile(const std::string& path, size_t maxBytes);

// The lines of a file's text without their line ends: LF, with a CR before it taken away.
// A last line end makes no empty line.
std::vector<std::string_view> TextLines(std::string_view text);

// What is not a regular file, in the words of a message: "a FIFO", "a directory" ...
std::string FileKindName(mode_t mode);

// Whether something other than a regular file stands at path, through any links.
bool IsNonRegularFile(const std::string& path);

// Moves a refused file out of the way, to path + ".bad", or ".bad.2", ".bad.3" ... when that
// is taken, so that no earlier refused file is overwritten. Answers the new path; throws
// std::runtime_error with the reason when it cannot be moved.
std::string SetAsideFile(const std::string& path);
