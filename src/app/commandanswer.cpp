#include "app/commandanswer.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

std::string Clock(int32_t seconds) {
    char text[16];
    std::snprintf(text, sizeof(text), "%s%d:%02d:%02d", seconds < 0 ? "-" : "",
                  std::abs(seconds) / 3600, std::abs(seconds) / 60 % 60, std::abs(seconds) % 60);
    return text;
}

const char* StateName(TTimerState state) {
    switch (state) {
    case TTimerState::Stopped:
        return "stopped";
    case TTimerState::Running:
        return "running";
    case TTimerState::Paused:
        return "paused";
    case TTimerState::Ringing:
        return "ringing";
    }
    return "stopped";
}

TInstanceReply Refusal(const TCommandLine& command, const std::string& why) {
    return {kRefusedStatus, "", command.Program + ": " + why + "\n"};
}

TInstanceReply OnTimer(const TCommandLine& command, TCommandAnswer answer) {
    if (answer == TCommandAnswer::Taken)
        return {};
    return Refusal(command, "timer " + std::to_string(command.Timer) + ": " +
                                (answer == TCommandAnswer::NoSuchTimer
                                     ? std::string("there is no such timer in use")
                                     : AnswerText(answer)));
}

} // namespace

std::string ListLine(const TTimerRecord& timer) {
    return std::to_string(timer.Index + 1) + "\t" + StateName(timer.State) + "\t" +
           Clock(timer.Remaining) + "\t" +
           Clock(timer.SetHours * 3600 + timer.SetMinutes * 60 + timer.SetSeconds) + "\t" +
           timer.Note + "\n";
}

TInstanceReply CarryOut(const TCommandLine& command) {
    const int32_t index = command.Timer - 1;
    switch (command.Action) {
    case caStart: {
        int32_t started = 0;
        const TCommandAnswer answer =
            StartFreeTimer(command.Hours, command.Minutes, command.Seconds, command.Note, started);
        if (answer == TCommandAnswer::Full)
            return Refusal(command, "no timer is free: all five are in use and none is "
                                    "stopped at 0:00");
        if (answer != TCommandAnswer::Taken)
            return Refusal(command, AnswerText(answer));
        return {};
    }
    case caList: {
        TInstanceReply reply;
        for (const TTimerRecord& timer : ListTimers())
            reply.Out += ListLine(timer);
        return reply;
    }
    case caPause:
        return OnTimer(command, PauseTimer(index));
    case caResume:
        return OnTimer(command, ResumeTimer(index));
    case caReset:
        return OnTimer(command, ResetTimer(index));
    case caRun:
    case caHelp:
    case caVersion:
    case caRefuse:
        break;
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = AnswerCommandLine(command, out, err);
    return {status, out.str(), err.str()};
}

TInstanceReply AnswerWords(const std::vector<std::string>& words) {
    std::vector<std::string> line{"tarnbell"};
    line.insert(line.end(), words.begin(), words.end());
    return CarryOut(ReadCommandLine(line));
}
