// Writing a small file whole, so that a kill at any instant leaves the last saved text
// readable.
//
// Where the file's directory may be written, the text goes to a temporary file
// "NAME.saving-XXXXXX" beside it, which is synced and renamed over the file. Where only the
// file itself may be written, it is written in place in three steps, each of which leaves a
// whole text in it (InPlacePlan): the new text is added after the old one behind a NUL,
// then written at the start followed by NULs up to that copy, then the file is cut to the
// new text. A reader of such a file takes the newest whole text among SavedTexts.
//
// A symbolic link is written through only when it is the user's own and ends at a regular
// file of the user's; the file it ends at is then saved in its own directory, and the link
// stays. Nothing else is ever replaced: not a device, FIFO, directory or socket, not another
// user's file, and a link to nothing gets no target made for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writes text to path as above. Answers the reason for a failure, nothing on success; on a
// failure the file holds its old text, or (in place, where the last step failed) both.
std::optional<std::string> SaveWholeFile(const std::string& path, std::string_view text);

// The texts a saved file's content may hold, the newest first: the content itself when it
// holds no NUL, else the pieces between runs of NULs from the last to the first, those
// after a NUL only when they end in a line end (as every text saved does), since the last
// may have been cut short. A finished save never holds a NUL; pieces are left only by a save
// in place that was cut short.
std::vector<std::string_view> SavedTexts(std::string_view content);

// One write of a save in place: bytes at an offset of the file.
struct TFilePatch {
    uint64_t Offset = 0;
    std::string Bytes;
};

struct TInPlacePlan {
    std::vector<TFilePatch> Writes; // in order, each synced before the next
    uint64_t FinalSize = 0;         // the file is then cut to this size
};

// How a file of oldSize bytes is written over with text in place.
TInPlacePlan InPlacePlan(uint64_t oldSize, std::string_view text);

// Removes the temporary files of saves of path that were killed before their rename: only
// regular files of the user's, named as SaveWholeFile names them, beside the file a save
// of path writes. Call it only while no other copy of the program can be saving.
void RemoveSaveLeftovers(const std::string& path);
