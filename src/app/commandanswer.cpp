/*
 * Puts the timer commands at the service of two kinds of callers: command lines, answered with an
 * exit status and text, and the bus service, answered with TServiceAnswer. Both end in the same
 * functions, such as StartFreeTimer and PauseTimer, and differ in how a TCommandAnswer is
 * reported. Callers count timers from 1 and the commands from 0, so numbers are shifted on the way
 * in and back on the way out.
 */
#include "app/commandanswer.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/timetext.h"

namespace {

std::string Clock(int32_t seconds) {
    // The sign is written apart and the fields come from the absolute value: dividing -65 directly
    // would put a minus into both minutes and seconds and none into the hours. -65 gives
    // "-0:01:05".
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

TServiceAnswer OnBusTimer(int32_t number, TCommandAnswer answer) {
    switch (answer) {
    case TCommandAnswer::Taken:
        return {};
    case TCommandAnswer::NoSuchTimer:
        return {TServiceAnswer::InvalidArgs,
                "There is no timer " + std::to_string(number) + " in use."};
    // Only a wrong number counts as a bad argument here; other failures go back as Refused, in the
    // words the command line uses too.
    default:
        return {TServiceAnswer::Refused, AnswerText(answer)};
    }
}

} // namespace

std::string ListLine(const TTimerRecord& timer) {
    // A running timer with Index 0, 299 seconds left of 5 minutes, the note "Tea" and no repeat
    // gives the fields 1, running, 0:04:59, 0:05:00, Tea and -.
    return std::to_string(timer.Index + 1) + "\t" + StateName(timer.State) + "\t" +
           Clock(timer.Remaining) + "\t" +
           Clock(timer.SetHours * 3600 + timer.SetMinutes * 60 + timer.SetSeconds) + "\t" +
           timer.Note + "\t" + (timer.Repeats ? std::to_string(timer.Round) : "-") + "\n";
}

TInstanceReply CarryOut(const TCommandLine& command) {
    const int32_t index = command.Timer - 1;
    switch (command.Action) {
    case caStart: {
        int32_t started = 0;
        const TCommandAnswer answer = StartFreeTimer(
            command.Hours, command.Minutes, command.Seconds, command.Note, started, command.Repeat);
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
    case caRestart:
        return OnTimer(command, RestartTimer(index));
    case caAddMinute:
        return OnTimer(command, AddMinute(index));
    case caRun:
    case caHelp:
    case caVersion:
    case caRefuse:
        break;
    }
    // AnswerCommandLine writes to streams, so its output is caught in strings and travels back in
    // the reply instead of going to this process's own output.
    std::ostringstream out;
    std::ostringstream err;
    const int status = AnswerCommandLine(command, out, err);
    return {status, out.str(), err.str()};
}

TInstanceReply AnswerWords(const std::vector<std::string>& words) {
    // ReadCommandLine is given a whole line, so a program name takes the first place and the sent
    // words follow it.
    std::vector<std::string> line{"tarnbell"};
    line.insert(line.end(), words.begin(), words.end());
    return CarryOut(ReadCommandLine(line));
}

TServiceAnswer TAppTimerService::Start(const std::string& time, const std::string& note,
                                       int32_t& number, bool repeats) {
    const TTimeReading reading = ReadTypedTime(time);
    // The text is cut to kLongestTypedTime before it is quoted, so a huge argument does not come
    // back whole in the error.
    if (!reading.Time)
        return {TServiceAnswer::InvalidArgs, "Cannot read the time '" +
                                                 OneLine(time.substr(0, kLongestTypedTime)) +
                                                 "': " + reading.Words};
    int32_t index = 0;
    const TCommandAnswer answer =
        StartFreeTimer(reading.Time->Hours, reading.Time->Minutes, reading.Time->Seconds,
                       OneLine(note), index, repeats);
    if (answer == TCommandAnswer::NothingToRun)
        return {TServiceAnswer::InvalidArgs, "A timer cannot start at 0:00."};
    if (answer == TCommandAnswer::Full)
        return {TServiceAnswer::Refused,
                "No timer is free: all five are in use and none is stopped at 0:00."};
    // Unlike in OnBusTimer, the remaining failures count as bad arguments. number is set only past
    // this point, so a failed start leaves it untouched.
    if (answer != TCommandAnswer::Taken)
        return {TServiceAnswer::InvalidArgs, AnswerText(answer)};
    number = index + 1;
    return {};
}

TServiceAnswer TAppTimerService::Pause(int32_t number) {
    return OnBusTimer(number, PauseTimer(number - 1));
}

TServiceAnswer TAppTimerService::Resume(int32_t number) {
    return OnBusTimer(number, ResumeTimer(number - 1));
}

TServiceAnswer TAppTimerService::Reset(int32_t number) {
    return OnBusTimer(number, ResetTimer(number - 1));
}

TServiceAnswer TAppTimerService::Restart(int32_t number) {
    return OnBusTimer(number, RestartTimer(number - 1));
}

TServiceAnswer TAppTimerService::AddMinute(int32_t number) {
    // The leading :: is needed: inside the class the plain name finds this member, whose
    // TServiceAnswer OnBusTimer does not take.
    return OnBusTimer(number, ::AddMinute(number - 1));
}

std::vector<TServiceTimer> TAppTimerService::List() {
    std::vector<TServiceTimer> timers;
    // Times go out as plain seconds, so a set time of 1:30:00 becomes 5400; the state words are
    // those of ListLine.
    for (const TTimerRecord& timer : ListTimers())
        timers.push_back({timer.Index + 1, StateName(timer.State), timer.Remaining,
                          timer.SetHours * 3600 + timer.SetMinutes * 60 + timer.SetSeconds,
                          timer.Note});
    return timers;
}
