// What a later start sends on the one-instance channel, taken as the running copy takes it:
// the words decoded, then read as the command line after the program's name, and answered
// as the command line is. Any bytes are a command or a refusal: never a crash, a hang or a
// field out of its range. The reply that comes back is read the same way by the caller.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/commandline.h"
#include "desktop/singleinstance.h"

namespace {

void Expect(bool holds) {
    if (!holds)
        std::abort();
}

bool OnOneLine(const std::string& text) {
    return OneLine(text) == text;
}

void CheckCommand(const TCommandLine& command) {
    switch (command.Action) {
    case caRefuse:
        Expect(!command.Error.empty() && OnOneLine(command.Error));
        break;
    case caStart: {
        const int64_t seconds =
            3600 * int64_t(command.Hours) + 60 * int64_t(command.Minutes) + command.Seconds;
        Expect(command.Minutes >= 0 && command.Minutes < 60 && command.Seconds >= 0 &&
               command.Seconds < 60 && seconds > 0 && command.Hours <= 99);
        Expect(OnOneLine(command.Note));
        break;
    }
    case caPause:
    case caResume:
    case caReset:
    case caRestart:
    case caAddMinute:
        Expect(command.Timer >= 1 && command.Timer <= 5);
        break;
    case caRun:
    case caHelp:
    case caVersion:
    case caList:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto words = DecodeRequest(bytes)) {
        Expect(EncodeRequest(*words) == bytes);
        std::vector<std::string> line{"tarnbell"};
        line.insert(line.end(), words->begin(), words->end());
        const TCommandLine command = ReadCommandLine(line);
        CheckCommand(command);
        std::ostringstream out;
        std::ostringstream err;
        const int status = AnswerCommandLine(command, out, err);
        Expect(status == (command.Action == caRefuse ? kBadUsageStatus : 0));
    } else {
        Expect(size > kLongestRequest || bytes.back() != '\0');
    }
    if (const auto reply = DecodeReply(bytes))
        Expect(DecodeReply(EncodeReply(*reply)) == reply);
    return 0;
}
