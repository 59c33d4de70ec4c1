<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>The hour the alarm rang, as a QDateTime format.</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <translation>%1: Die Zeit ist um</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2 on %3</source>
        <translation>Gestellt auf %1, klingelte um %2 Uhr am %3</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>The day the alarm rang, a day or more ago, as a QDateTime format.</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2</source>
        <translation>Gestellt auf %1, klingelte um %2 Uhr</translation>
    </message>
    <message>
        <source>%1 while Tarnbell was closed</source>
        <comment>the sentence before, then these words</comment>
        <translation>%1, während Tarnbell geschlossen war</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 Min.</translation>
    </message>
    <message>
        <source>%1: round %2 ended</source>
        <extracomment>The summary of the notice at the end of a repeating timer&apos;s round; %1 names the timer (&quot;Tea&quot;, &quot;Timer 2&quot;), %2 is the number of the round that ended.</extracomment>
        <translation>%1: Runde %2 beendet</translation>
    </message>
    <message>
        <source>Set for %1, round %2 began at %3</source>
        <extracomment>%1 is the set time (&quot;3 min&quot;), %2 the number of the round that counts now, %3 the hour it began.</extracomment>
        <translation>Gestellt auf %1, Runde %2 begann um %3 Uhr</translation>
    </message>
    <message>
        <source>%1, round %2: time is up, %3 starts</source>
        <extracomment>The summary of the notice at the end of a step of a repeating sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 is the sequence&apos;s round, %3 names the timer that starts now.</extracomment>
        <translation>%1, Runde %2: Die Zeit ist um, %3 beginnt</translation>
    </message>
    <message>
        <source>%1: time is up, %2 starts</source>
        <extracomment>The summary of the notice at the end of a step of a sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 the one that starts now.</extracomment>
        <translation>%1: Die Zeit ist um, %2 beginnt</translation>
    </message>
    <message>
        <source>Set for %1, %2 began at %3</source>
        <extracomment>%1 is the set time of the timer that ran out (&quot;25 min&quot;), %2 names the timer that starts now (&quot;Break&quot;), %3 the hour it began.</extracomment>
        <translation>Gestellt auf %1, %2 begann um %3 Uhr</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Written by the Tarnbell developers</source>
        <translation>Geschrieben von den Tarnbell-Entwicklern</translation>
    </message>
    <message>
        <source>Released 15 December 2026</source>
        <translation>Erschienen am 15. Dezember 2026</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>More small tools from the makers</source>
        <translation>Mehr kleine Werkzeuge der Macher</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>noch %1, angehalten</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>klingelt</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>steht auf %1</translation>
    </message>
    <message>
        <source>it does not hold 0 or 1</source>
        <translation>sie enthält weder 0 noch 1</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>sie ist %1</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>The panel setting in %1 could not be read (%2); the panel icon is off.</source>
        <translation>Die Einstellung für die Leiste in %1 konnte nicht gelesen werden (%2); das Symbol in der Leiste ist aus.</translation>
    </message>
    <message>
        <source>%1 left, round %2</source>
        <translation>noch %1, Runde %2</translation>
    </message>
    <message>
        <source>%1 left, paused, round %2</source>
        <translation>noch %1, angehalten, Runde %2</translation>
    </message>
    <message>
        <source>stopped at %1, round %2</source>
        <translation>steht auf %1, Runde %2</translation>
    </message>
</context>
<context>
    <name>PanelIcon</name>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>a directory</source>
        <translation>ein Verzeichnis</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>eine FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>too many refused files of that name lie beside it</source>
        <translation>daneben liegen zu viele abgelehnte Dateien dieses Namens</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>%1, not a file, and is left as it is</source>
        <translation>%1, keine Datei, und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>another user&apos;s file, and is left as it is</source>
        <translation>die Datei eines anderen Benutzers und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>sie ist %1</translation>
    </message>
    <message>
        <source>it is another user&apos;s symbolic link, and is left as it is</source>
        <translation>sie ist ein symbolischer Link eines anderen Benutzers und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist; no file is made for it</source>
        <translation>sie ist ein symbolischer Link auf %1, das es nicht gibt; dafür wird keine Datei angelegt</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which cannot be followed: %2</source>
        <translation>sie ist ein symbolischer Link auf %1, dem nicht gefolgt werden kann: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1: %2</source>
        <translation>sie ist ein symbolischer Link auf %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, %2</source>
        <translation>sie ist ein symbolischer Link auf %1, %2</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>sie wurde ersetzt, während sie gespeichert wurde</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>it is %1, not a file</source>
        <translation>sie ist %1, keine Datei</translation>
    </message>
    <message>
        <source>it is far too large for a settings file</source>
        <translation>sie ist viel zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>sie enthält Binärdaten, keinen Text</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>SlotAccess</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>ringing, %1 over</source>
        <translation>klingelt, %1 über der Zeit</translation>
    </message>
    <message>
        <source>%1 left, counting</source>
        <translation>noch %1, läuft</translation>
    </message>
    <message>
        <source>paused, %1 left</source>
        <translation>angehalten, noch %1</translation>
    </message>
    <message>
        <source>stopped, %1 set</source>
        <translation>gestoppt, %1 eingestellt</translation>
    </message>
    <message>
        <source>stopped, nothing set</source>
        <translation>gestoppt, nichts eingestellt</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 1&quot; or &quot;Timer 1: Tea&quot;</extracomment>
        <translation>%1: Die Zeit ist um</translation>
    </message>
    <message>
        <source>Timer %1: %2</source>
        <translation>Timer %1: %2</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>klingelt</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 über der Zeit</translation>
    </message>
    <message>
        <source>Pause timer %1</source>
        <translation>Timer %1 anhalten</translation>
    </message>
    <message>
        <source>Pause timer %1: %2</source>
        <translation>Timer %1 (%2) anhalten</translation>
    </message>
    <message>
        <source>Reset timer %1</source>
        <translation>Timer %1 zurücksetzen</translation>
    </message>
    <message>
        <source>Reset timer %1: %2</source>
        <translation>Timer %1 (%2) zurücksetzen</translation>
    </message>
    <message>
        <source>Run timer %1</source>
        <translation>Timer %1 starten</translation>
    </message>
    <message>
        <source>Run timer %1: %2</source>
        <translation>Timer %1 (%2) starten</translation>
    </message>
    <message>
        <source>Note of timer %1</source>
        <translation>Notiz von Timer %1</translation>
    </message>
    <message>
        <source>Note of timer %1: %2</source>
        <translation>Notiz von Timer %1: %2</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>%1, repeating, round %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;4 min 10 s left, counting, repeating, round 3&quot;.</extracomment>
        <translation>%1, wiederholt, Runde %2</translation>
    </message>
    <message>
        <source>%1, alarm sound %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 5 minutes set, alarm sound alarm03&quot;; %2 is the file name of the timer&apos;s own alarm sound.</extracomment>
        <translation>%1, Alarmton %2</translation>
    </message>
    <message>
        <source>%1, repeating, round %2 of %3</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;4 min 10 s left, counting, repeating, round 3 of 4&quot;; the rounds may be those of the sequence the timer is in.</extracomment>
        <translation>%1, wiederholt, Runde %2 von %3</translation>
    </message>
    <message>
        <source>%1, followed by timer %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 25 minutes set, followed by timer 2&quot;.</extracomment>
        <translation>%1, danach Timer %2</translation>
    </message>
</context>
<context>
    <name>SlotActions</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 Min.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>&amp;Neu starten</translation>
    </message>
    <message>
        <source>+&amp;1 min</source>
        <translation>+&amp;1 Min.</translation>
    </message>
    <message>
        <source>&amp;Set Time…</source>
        <translation>Zei&amp;t stellen…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Note…</source>
        <translation>N&amp;otiz…</translation>
    </message>
    <message>
        <source>Rep&amp;eat</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>T&amp;hen start timer %1</source>
        <extracomment>A check item of a timer&apos;s context menu: when it runs out, the timer numbered %1, the next one to its right, starts.</extracomment>
        <translation>&amp;Danach Timer %1 starten</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Rounds that timer %1 repeats, then rings for good (0: no end):</source>
        <extracomment>The rounds box&apos;s question; %1 is the timer&apos;s number.</extracomment>
        <translation>Runden, die Timer %1 wiederholt, bevor er endgültig klingelt (0: ohne Ende):</translation>
    </message>
    <message>
        <source>R&amp;ounds…</source>
        <translation>R&amp;unden…</translation>
    </message>
</context>
<context>
    <name>SlotSound</name>
    <message>
        <source>%1 rings with the window&apos;s alarm sound: its own, %2, cannot be played any more.</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 2&quot; or &quot;Timer 2: Tea&quot;; %2 the file name of its own alarm sound, which was deleted or broken.</extracomment>
        <translation>%1 klingelt mit dem Alarmton des Fensters: sein eigener, %2, lässt sich nicht mehr abspielen.</translation>
    </message>
    <message>
        <source>Alar&amp;m sound</source>
        <translation>&amp;Alarmton</translation>
    </message>
    <message>
        <source>As the &amp;window&apos;s</source>
        <translation>Wie im &amp;Fenster</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Tarnbell starts with the default settings and leaves it as it is.</source>
        <translation>Tarnbell startet mit den Standardeinstellungen und lässt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings; the file is kept as %1.</source>
        <translation>Tarnbell startet mit den Standardeinstellungen; die Datei wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings, and the file could not be set aside (%1), so settings are not kept in this run.</source>
        <translation>Tarnbell startet mit den Standardeinstellungen, und die Datei konnte nicht beiseitegelegt werden (%1), daher werden Einstellungen in diesem Lauf nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>TF_About</name>
    <message>
        <source>About</source>
        <translation>Über Tarnbell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TF_Comment</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TF_Main</name>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Timer</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Set &amp;Time…</source>
        <translation>&amp;Zeit stellen…</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Über Tarnbell</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Stumm</translation>
    </message>
    <message>
        <source>&amp;Larger Size</source>
        <translation>&amp;Größer</translation>
    </message>
    <message>
        <source>&amp;Smaller Size</source>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>In der &amp;Leiste zeigen</translation>
    </message>
    <message>
        <source>The panel setting could not be saved: %1</source>
        <translation>Die Einstellung für die Leiste konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The timer is counting. Close it anyway?</source>
        <translation>Der Timer läuft. Trotzdem schließen?</translation>
    </message>
</context>
<context>
    <name>TF_TimeEntry</name>
    <message>
        <source>Set Time</source>
        <translation>Zeit stellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Time for %1</source>
        <translation>Zeit für %1</translation>
    </message>
    <message>
        <source>Recent times and presets:</source>
        <translation>Letzte Zeiten und Vorgaben:</translation>
    </message>
</context>
<context>
    <name>TPulseSoundPlayer</name>
    <message>
        <source>no sound: cannot reach the sound server</source>
        <translation>kein Ton: der Soundserver ist nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>Type a time, such as 25, 1:30 or 1h30m</source>
        <translation>Zeit eingeben, etwa 25, 1:30 oder 1h30m</translation>
    </message>
    <message>
        <source>Too long for a time</source>
        <translation>Zu lang für eine Zeit</translation>
    </message>
    <message>
        <source>A time cannot be negative</source>
        <translation>Eine Zeit kann nicht negativ sein</translation>
    </message>
    <message>
        <source>At most 99:59:59</source>
        <translation>Höchstens 99:59:59</translation>
    </message>
    <message>
        <source>Not a time: try 25, 1:30 or 1h30m</source>
        <translation>Keine Zeit: etwa 25, 1:30 oder 1h30m</translation>
    </message>
    <message>
        <source>Minutes go up to 59</source>
        <translation>Minuten gehen bis 59</translation>
    </message>
    <message>
        <source>Seconds go up to 59</source>
        <translation>Sekunden gehen bis 59</translation>
    </message>
    <message>
        <source>Hours come first, then minutes, then seconds</source>
        <translation>Erst Stunden, dann Minuten, dann Sekunden</translation>
    </message>
    <message>
        <source>Hours given twice</source>
        <translation>Stunden doppelt angegeben</translation>
    </message>
    <message>
        <source>Minutes given twice</source>
        <translation>Minuten doppelt angegeben</translation>
    </message>
    <message>
        <source>Seconds given twice</source>
        <translation>Sekunden doppelt angegeben</translation>
    </message>
    <message>
        <source>h hr hrs hour hours</source>
        <comment>the unit words read as hours</comment>
        <translation>std std. stunde stunden</translation>
    </message>
    <message>
        <source>m min mins minute minutes</source>
        <comment>the unit words read as minutes</comment>
        <translation>min. minute minuten</translation>
    </message>
    <message>
        <source>s sec secs second seconds</source>
        <comment>the unit words read as seconds</comment>
        <translation>sek sek. sekunde sekunden</translation>
    </message>
    <message numerus="yes">
        <source>%n hr</source>
        <translation>
            <numerusform>%n Std.</numerusform>
            <numerusform>%n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sec</source>
        <translation>
            <numerusform>%n Sek.</numerusform>
            <numerusform>%n Sek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerCommands</name>
    <message>
        <source>The timer is counting!</source>
        <translation>Der Timer läuft!</translation>
    </message>
    <message numerus="yes">
        <source>There can be only %n timers!</source>
        <translation>
            <numerusform>Es kann nur %n Timer geben!</numerusform>
            <numerusform>Es kann nur %n Timer geben!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerKeeper</name>
    <message>
        <source>The timers kept in %1 could not be restored: %2.</source>
        <translation>Die in %1 gespeicherten Timer konnten nicht wiederhergestellt werden: %2.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer; the file is kept as %1.</source>
        <translation>Tarnbell startet mit einem leeren Timer; die Datei wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer, and the file could not be set aside (%1), so timers are not kept in this run.</source>
        <translation>Tarnbell startet mit einem leeren Timer, und die Datei konnte nicht beiseitegelegt werden (%1), daher werden Timer in diesem Lauf nicht gespeichert.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer and leaves it as it is; timers are not kept while it is there.</source>
        <translation>Tarnbell startet mit einem leeren Timer und lässt sie, wie sie ist; solange sie dort liegt, werden keine Timer gespeichert.</translation>
    </message>
    <message>
        <source>The timers could not be kept in %1: %2</source>
        <translation>Die Timer konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>TimerSlot</name>
    <message>
        <source>Pause</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>Reset</translation>
    </message>
    <message numerus="yes">
        <source>%n hr</source>
        <translation>
            <numerusform>%n Std.</numerusform>
            <numerusform>%n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sec</source>
        <translation>
            <numerusform>%n Sek.</numerusform>
            <numerusform>%n Sek.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1 was set for</source>
        <extracomment>The line under the Run button, above the timer&apos;s note; %1 is the set time, such as &quot;25 min&quot; or &quot;01:30:00&quot;. About twenty letters fit.</extracomment>
        <translation>%1 gestellt für</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1 · round %2</source>
        <extracomment>The line under the Run button of a repeating timer; %1 is the set time, such as &quot;25 min&quot;, %2 the round it counts now. About twenty letters fit.</extracomment>
        <translation>%1 · Runde %2</translation>
    </message>
    <message>
        <source>%1 · round %2/%3</source>
        <extracomment>The line under the Run button of a timer that repeats a number of rounds, alone or in a sequence; %1 is the set time, such as &quot;25 min&quot;, %2 the round it counts now, %3 the rounds it counts in all. About twenty letters fit.</extracomment>
        <translation>%1 · Runde %2/%3</translation>
    </message>
</context>
<context>
    <name>TimersFile</name>
    <message>
        <source>its line %1 makes no sense</source>
        <translation>ihre Zeile %1 ergibt keinen Sinn</translation>
    </message>
    <message>
        <source>it is not a timers file</source>
        <translation>sie ist keine Timer-Datei</translation>
    </message>
    <message>
        <source>it was written by a later version of Tarnbell</source>
        <translation>sie wurde von einer neueren Version von Tarnbell geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n timer lines for a count of %1</source>
        <translation>
            <numerusform>sie enthält %n Timer-Zeile bei einer Anzahl von %1</numerusform>
            <numerusform>sie enthält %n Timer-Zeilen bei einer Anzahl von %1</numerusform>
        </translation>
    </message>
    <message>
        <source>it is far too large for a timers file</source>
        <translation>sie ist viel zu groß für eine Timer-Datei</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>sie ist %1, keine Datei</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>alarmmenu</name>
    <message>
        <source>The alarm settings could not be saved: %1</source>
        <translation>Die Alarmeinstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Alarm &amp;volume</source>
        <translation>&amp;Alarmlautstärke</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Gradually louder</source>
        <translation>Allmählich lau&amp;ter</translation>
    </message>
    <message>
        <source>Silence &amp;after</source>
        <translation>Verstummen &amp;nach</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nie</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the &amp;note</source>
        <translation>Notiz &amp;vorlesen</translation>
    </message>
</context>
<context>
    <name>alarmtuning</name>
    <message>
        <source>line %1 is not one of its settings</source>
        <translation>Zeile %1 ist keine ihrer Einstellungen</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>sie ist %1</translation>
    </message>
    <message>
        <source>The alarm settings in %1 could not be read (%2); the alarm rings at full volume until Reset.</source>
        <translation>Die Alarmeinstellungen in %1 konnten nicht gelesen werden (%2); der Alarm klingelt in voller Lautstärke, bis „Reset“ gedrückt wird.</translation>
    </message>
    <message>
        <source>it holds no text</source>
        <translation>sie enthält keinen Text</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
</context>
<context>
    <name>alarmvoice</name>
    <message>
        <source>The note cannot be spoken (%1); the alarm rings without a voice.</source>
        <translation>Die Notiz kann nicht vorgelesen werden (%1); der Alarm klingelt ohne Stimme.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>One ringing timer&apos;s words as a sentence; %1 is &quot;Tea: time is up&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>recenttimes</name>
    <message>
        <source>The recent times kept in %1 could not be read: %2. Tarnbell starts without them; the file is kept as %3.</source>
        <translation>Die in %1 gespeicherten letzten Zeiten konnten nicht gelesen werden: %2. Tarnbell startet ohne sie; die Datei wird als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. The file could not be set aside (%3), so recent times are not kept in this run.</source>
        <translation>Die in %1 gespeicherten letzten Zeiten konnten nicht gelesen werden: %2. Die Datei konnte nicht beiseitegelegt werden (%3), daher werden letzte Zeiten in diesem Lauf nicht gespeichert.</translation>
    </message>
    <message>
        <source>The recent times could not be kept in %1: %2</source>
        <translation>Die letzten Zeiten konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>sie ist %1, keine Datei</translation>
    </message>
    <message>
        <source>it is far too large for a file of recent times</source>
        <translation>sie ist viel zu groß für eine Datei der letzten Zeiten</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. Tarnbell leaves it as it is; recent times are not kept while it is there.</source>
        <translation>Die in %1 gespeicherten letzten Zeiten konnten nicht gelesen werden: %2. Tarnbell lässt sie, wie sie ist; solange sie dort liegt, werden keine letzten Zeiten gespeichert.</translation>
    </message>
</context>
<context>
    <name>speaker</name>
    <message>
        <source>no speech engine is installed</source>
        <translation>keine Sprachausgabe ist installiert</translation>
    </message>
    <message>
        <source>the speech service could not be reached</source>
        <translation>der Sprachdienst ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the speech module could not be loaded</source>
        <translation>das Sprachmodul konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>timeentry</name>
    <message>
        <source>%1 – %2</source>
        <comment>a time and its note</comment>
        <translation>%1 – %2</translation>
    </message>
</context>
</TS>
