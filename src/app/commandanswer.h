// Carrying out the timers' commands that come from outside the window - a later start's
// command line, through the one-instance channel - with the timer commands, and saying the
// outcome as a command-line tool would: text for standard output and standard error, and
// an exit status (0 done, 1 refused by the timers, 2 a line that cannot be taken).
//
// --list prints one line per timer in use, its fields separated by tabs:
//   NUMBER  STATE  LEFT  SET  NOTE  ROUND
// NUMBER from 1 as the window counts them; STATE stopped, running, paused or ringing; LEFT
// the time left as H:MM:SS, with "-" before the time since the alarm; SET the set time as
// H:MM:SS; NOTE the note under the face; ROUND the round a repeating timer counts, "-" for
// one that does not repeat (last, so that scripts reading the first five read on as before).
#pragma once

#include <string>
#include <vector>

#include "app/commandline.h"
#include "app/timercommands.h"
#include "desktop/singleinstance.h"
#include "desktop/timerservice.h"

// Exit status of a command the timers refuse, and of one that finds no running copy.
inline constexpr int kRefusedStatus = 1;

// The line --list prints for one timer, ending in a line break.
std::string ListLine(const TTimerRecord& timer);

// Carries out command, a timer command (IsTimerCommand); answers any other action as
// AnswerCommandLine does.
TInstanceReply CarryOut(const TCommandLine& command);

// The running copy's answer to the words a later start sent: read as its command line.
TInstanceReply AnswerWords(const std::vector<std::string>& words);

// The timers as the session bus reaches them, through the same timer commands.
class TAppTimerService final : public TTimerService {
  public:
    TServiceAnswer Start(const std::string& time, const std::string& note, int32_t& number,
                         bool repeats) override;
    TServiceAnswer Pause(int32_t number) override;
    TServiceAnswer Resume(int32_t number) override;
    TServiceAnswer Reset(int32_t number) override;
    TServiceAnswer Restart(int32_t number) override;
    TServiceAnswer AddMinute(int32_t number) override;
    std::vector<TServiceTimer> List() override;
};
