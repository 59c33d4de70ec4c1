<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Timer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set for %1, rang at %2 on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set for %1, rang at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 while Tarnbell was closed</source>
        <comment>the sentence before, then these words</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Written by the Tarnbell developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Released 15 December 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More small tools from the makers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ringing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not hold 0 or 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The panel setting in %1 could not be read (%2); the panel icon is off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelIcon</name>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotAccess</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a timer&apos;s name and its note</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ringing, %1 over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left, counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused, %1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped, %1 set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped, nothing set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotActions</name>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+&amp;1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set Time…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_About</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Comment</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Main</name>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Time…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Larger Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Smaller Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The panel setting could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer is counting. Close it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_TimeEntry</name>
    <message>
        <source>Set Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>Type a time, such as 25, 1:30 or 1h30m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too long for a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A time cannot be negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most 99:59:59</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a time: try 25, 1:30 or 1h30m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes go up to 59</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds go up to 59</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours come first, then minutes, then seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h hr hrs hour hours</source>
        <comment>the unit words read as hours</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m min mins minute minutes</source>
        <comment>the unit words read as minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s sec secs second seconds</source>
        <comment>the unit words read as seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hr</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sec</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerCommands</name>
    <message>
        <source>There is no such timer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer has no time set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer is not running!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer is not paused!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer has not been started!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer is counting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most 99:59:59, with minutes and seconds up to 59!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>There can be only %n timers!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The last timer stays!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the last timer can be removed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer has not finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most 99:59:59 can be left!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerSlot</name>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hr</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sec</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was set for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
