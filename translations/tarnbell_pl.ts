<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Timer %1</source>
        <translation>Minutnik %1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>The hour the alarm rang, as a QDateTime format.</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <translation>%1: czas minął</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2 on %3</source>
        <translation>Ustawiono na %1, zadzwonił o %2 dnia %3</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>The day the alarm rang, a day or more ago, as a QDateTime format.</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2</source>
        <translation>Ustawiono na %1, zadzwonił o %2</translation>
    </message>
    <message>
        <source>%1 while Tarnbell was closed</source>
        <comment>the sentence before, then these words</comment>
        <translation>%1, gdy Tarnbell był zamknięty</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>%1: round %2 ended</source>
        <extracomment>The summary of the notice at the end of a repeating timer&apos;s round; %1 names the timer (&quot;Tea&quot;, &quot;Timer 2&quot;), %2 is the number of the round that ended.</extracomment>
        <translation>%1: runda %2 zakończona</translation>
    </message>
    <message>
        <source>Set for %1, round %2 began at %3</source>
        <extracomment>%1 is the set time (&quot;3 min&quot;), %2 the number of the round that counts now, %3 the hour it began.</extracomment>
        <translation>Ustawiono na %1, runda %2 zaczęła się o %3</translation>
    </message>
    <message>
        <source>%1, round %2: time is up, %3 starts</source>
        <extracomment>The summary of the notice at the end of a step of a repeating sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 is the sequence&apos;s round, %3 names the timer that starts now.</extracomment>
        <translation>%1, runda %2: czas minął, zaczyna się %3</translation>
    </message>
    <message>
        <source>%1: time is up, %2 starts</source>
        <extracomment>The summary of the notice at the end of a step of a sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 the one that starts now.</extracomment>
        <translation>%1: czas minął, zaczyna się %2</translation>
    </message>
    <message>
        <source>Set for %1, %2 began at %3</source>
        <extracomment>%1 is the set time of the timer that ran out (&quot;25 min&quot;), %2 names the timer that starts now (&quot;Break&quot;), %3 the hour it began.</extracomment>
        <translation>Ustawiono na %1, %2 – start o %3</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Written by the Tarnbell developers</source>
        <translation>Napisali twórcy Tarnbella</translation>
    </message>
    <message>
        <source>Released 15 December 2026</source>
        <translation>Wydano 15 grudnia 2026</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Wersja 1.1</translation>
    </message>
    <message>
        <source>More small tools from the makers</source>
        <translation>Więcej małych narzędzi twórców</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>%1 left</source>
        <translation>pozostało %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>pozostało %1, wstrzymany</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>dzwoni</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>zatrzymany na %1</translation>
    </message>
    <message>
        <source>it does not hold 0 or 1</source>
        <translation>nie zawiera 0 ani 1</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>jest za duży</translation>
    </message>
    <message>
        <source>The panel setting in %1 could not be read (%2); the panel icon is off.</source>
        <translation>Nie udało się odczytać ustawienia panelu z %1 (%2); ikona w panelu jest wyłączona.</translation>
    </message>
    <message>
        <source>%1 left, round %2</source>
        <translation>pozostało %1, runda %2</translation>
    </message>
    <message>
        <source>%1 left, paused, round %2</source>
        <translation>pozostało %1, wstrzymany, runda %2</translation>
    </message>
    <message>
        <source>stopped at %1, round %2</source>
        <translation>zatrzymany na %1, runda %2</translation>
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
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>a directory</source>
        <translation>katalog</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>kolejka FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie zwykły plik</translation>
    </message>
    <message>
        <source>too many refused files of that name lie beside it</source>
        <translation>obok leży zbyt wiele odrzuconych plików o tej nazwie</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>%1, not a file, and is left as it is</source>
        <translation>%1, nie plik, i zostaje bez zmian</translation>
    </message>
    <message>
        <source>another user&apos;s file, and is left as it is</source>
        <translation>plik innego użytkownika, i zostaje bez zmian</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>it is another user&apos;s symbolic link, and is left as it is</source>
        <translation>to dowiązanie symboliczne innego użytkownika, i zostaje bez zmian</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist; no file is made for it</source>
        <translation>to dowiązanie symboliczne do %1, które nie istnieje; nie powstaje dla niego żaden plik</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which cannot be followed: %2</source>
        <translation>to dowiązanie symboliczne do %1, za którym nie da się podążyć: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1: %2</source>
        <translation>to dowiązanie symboliczne do %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, %2</source>
        <translation>to dowiązanie symboliczne do %1, %2</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>został zastąpiony podczas zapisywania</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Nie można zapisać pliku ustawień %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>it is %1, not a file</source>
        <translation>to %1, nie plik</translation>
    </message>
    <message>
        <source>it is far too large for a settings file</source>
        <translation>jest o wiele za duży jak na plik ustawień</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>zawiera dane binarne, nie tekst</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2.</source>
        <translation>Nie można odczytać pliku ustawień %1: %2.</translation>
    </message>
</context>
<context>
    <name>SlotAccess</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Minutnik %1</translation>
    </message>
    <message>
        <source>ringing, %1 over</source>
        <translation>dzwoni, po czasie o %1</translation>
    </message>
    <message>
        <source>%1 left, counting</source>
        <translation>pozostały czas: %1, odlicza</translation>
    </message>
    <message>
        <source>paused, %1 left</source>
        <translation>wstrzymany, pozostały czas: %1</translation>
    </message>
    <message>
        <source>stopped, %1 set</source>
        <translation>zatrzymany, ustawiono %1</translation>
    </message>
    <message>
        <source>stopped, nothing set</source>
        <translation>zatrzymany, nic nie ustawiono</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 1&quot; or &quot;Timer 1: Tea&quot;</extracomment>
        <translation>%1: czas minął</translation>
    </message>
    <message>
        <source>Timer %1: %2</source>
        <translation>Minutnik %1: %2</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>dzwoni</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>po czasie o %1</translation>
    </message>
    <message>
        <source>Pause timer %1</source>
        <translation>Wstrzymaj minutnik %1</translation>
    </message>
    <message>
        <source>Pause timer %1: %2</source>
        <translation>Wstrzymaj minutnik %1: %2</translation>
    </message>
    <message>
        <source>Reset timer %1</source>
        <translation>Resetuj minutnik %1</translation>
    </message>
    <message>
        <source>Reset timer %1: %2</source>
        <translation>Resetuj minutnik %1: %2</translation>
    </message>
    <message>
        <source>Run timer %1</source>
        <translation>Uruchom minutnik %1</translation>
    </message>
    <message>
        <source>Run timer %1: %2</source>
        <translation>Uruchom minutnik %1: %2</translation>
    </message>
    <message>
        <source>Note of timer %1</source>
        <translation>Notatka minutnika %1</translation>
    </message>
    <message>
        <source>Note of timer %1: %2</source>
        <translation>Notatka minutnika %1: %2</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godziny</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>%1, repeating, round %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;4 min 10 s left, counting, repeating, round 3&quot;.</extracomment>
        <translation>%1, powtarzany, runda %2</translation>
    </message>
    <message>
        <source>%1, alarm sound %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 5 minutes set, alarm sound alarm03&quot;; %2 is the file name of the timer&apos;s own alarm sound.</extracomment>
        <translation>%1, dźwięk alarmu %2</translation>
    </message>
    <message>
        <source>%1, repeating, round %2 of %3</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;4 min 10 s left, counting, repeating, round 3 of 4&quot;; the rounds may be those of the sequence the timer is in.</extracomment>
        <translation>%1, powtarzany, runda %2 z %3</translation>
    </message>
    <message>
        <source>%1, followed by timer %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 25 minutes set, followed by timer 2&quot;.</extracomment>
        <translation>%1, potem minutnik %2</translation>
    </message>
</context>
<context>
    <name>SlotActions</name>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>Uruchom &amp;ponownie</translation>
    </message>
    <message>
        <source>+&amp;1 min</source>
        <translation>+&amp;1 min</translation>
    </message>
    <message>
        <source>&amp;Set Time…</source>
        <translation>Ustaw &amp;czas…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Wyc&amp;zyść</translation>
    </message>
    <message>
        <source>&amp;Note…</source>
        <translation>&amp;Notatka…</translation>
    </message>
    <message>
        <source>Rep&amp;eat</source>
        <translation>Powt&amp;arzaj</translation>
    </message>
    <message>
        <source>T&amp;hen start timer %1</source>
        <extracomment>A check item of a timer&apos;s context menu: when it runs out, the timer numbered %1, the next one to its right, starts.</extracomment>
        <translation>Potem uruchom &amp;minutnik %1</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Rounds that timer %1 repeats, then rings for good (0: no end):</source>
        <extracomment>The rounds box&apos;s question; %1 is the timer&apos;s number.</extracomment>
        <translation>Rundy, które powtarza minutnik %1, zanim zadzwoni na dobre (0: bez końca):</translation>
    </message>
    <message>
        <source>R&amp;ounds…</source>
        <translation>R&amp;undy…</translation>
    </message>
</context>
<context>
    <name>SlotSound</name>
    <message>
        <source>%1 rings with the window&apos;s alarm sound: its own, %2, cannot be played any more.</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 2&quot; or &quot;Timer 2: Tea&quot;; %2 the file name of its own alarm sound, which was deleted or broken.</extracomment>
        <translation>%1 dzwoni dźwiękiem alarmu okna: własnego dźwięku, %2, nie da się już odtworzyć.</translation>
    </message>
    <message>
        <source>Alar&amp;m sound</source>
        <translation>&amp;Dźwięk alarmu</translation>
    </message>
    <message>
        <source>As the &amp;window&apos;s</source>
        <translation>Jak &amp;okno</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Tarnbell starts with the default settings and leaves it as it is.</source>
        <translation>Tarnbell startuje z ustawieniami domyślnymi i zostawia plik bez zmian.</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings; the file is kept as %1.</source>
        <translation>Tarnbell startuje z ustawieniami domyślnymi; plik zostaje zachowany jako %1.</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings, and the file could not be set aside (%1), so settings are not kept in this run.</source>
        <translation>Tarnbell startuje z ustawieniami domyślnymi, a pliku nie udało się odłożyć (%1), więc w tym uruchomieniu ustawienia nie są zapisywane.</translation>
    </message>
</context>
<context>
    <name>TF_About</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TF_Main</name>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Minutnik</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Set &amp;Time…</source>
        <translation>Ustaw &amp;czas…</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Wycisz</translation>
    </message>
    <message>
        <source>&amp;Larger Size</source>
        <translation>Wię&amp;kszy</translation>
    </message>
    <message>
        <source>&amp;Smaller Size</source>
        <translation>&amp;Mniejszy</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>Pokaż w &amp;panelu</translation>
    </message>
    <message>
        <source>The panel setting could not be saved: %1</source>
        <translation>Nie udało się zapisać ustawienia panelu: %1</translation>
    </message>
    <message>
        <source>The timer is counting. Close it anyway?</source>
        <translation>Minutnik odlicza. Zamknąć mimo to?</translation>
    </message>
</context>
<context>
    <name>TF_TimeEntry</name>
    <message>
        <source>Set Time</source>
        <translation>Ustaw czas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Time for %1</source>
        <translation>Czas dla: %1</translation>
    </message>
    <message>
        <source>Recent times and presets:</source>
        <translation>Ostatnie i gotowe czasy:</translation>
    </message>
</context>
<context>
    <name>TPulseSoundPlayer</name>
    <message>
        <source>no sound: cannot reach the sound server</source>
        <translation>brak dźwięku: nie można połączyć się z serwerem dźwięku</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>Type a time, such as 25, 1:30 or 1h30m</source>
        <translation>Wpisz czas, np. 25, 1:30 lub 1h30m</translation>
    </message>
    <message>
        <source>Too long for a time</source>
        <translation>Za długie jak na czas</translation>
    </message>
    <message>
        <source>A time cannot be negative</source>
        <translation>Czas nie może być ujemny</translation>
    </message>
    <message>
        <source>At most 99:59:59</source>
        <translation>Najwyżej 99:59:59</translation>
    </message>
    <message>
        <source>Not a time: try 25, 1:30 or 1h30m</source>
        <translation>To nie czas: spróbuj 25, 1:30 lub 1h30m</translation>
    </message>
    <message>
        <source>Minutes go up to 59</source>
        <translation>Minuty sięgają do 59</translation>
    </message>
    <message>
        <source>Seconds go up to 59</source>
        <translation>Sekundy sięgają do 59</translation>
    </message>
    <message>
        <source>Hours come first, then minutes, then seconds</source>
        <translation>Najpierw godziny, potem minuty, potem sekundy</translation>
    </message>
    <message>
        <source>Hours given twice</source>
        <translation>Godziny podane dwa razy</translation>
    </message>
    <message>
        <source>Minutes given twice</source>
        <translation>Minuty podane dwa razy</translation>
    </message>
    <message>
        <source>Seconds given twice</source>
        <translation>Sekundy podane dwa razy</translation>
    </message>
    <message>
        <source>h hr hrs hour hours</source>
        <comment>the unit words read as hours</comment>
        <translation>g godz godz. godzina godziny godzin</translation>
    </message>
    <message>
        <source>m min mins minute minutes</source>
        <comment>the unit words read as minutes</comment>
        <translation>min. minuta minuty minut</translation>
    </message>
    <message>
        <source>s sec secs second seconds</source>
        <comment>the unit words read as seconds</comment>
        <translation>sek sek. sekunda sekundy sekund</translation>
    </message>
    <message numerus="yes">
        <source>%n hr</source>
        <translation>
            <numerusform>%n godz.</numerusform>
            <numerusform>%n godz.</numerusform>
            <numerusform>%n godz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sec</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerCommands</name>
    <message>
        <source>The timer is counting!</source>
        <translation>Minutnik odlicza!</translation>
    </message>
    <message numerus="yes">
        <source>There can be only %n timers!</source>
        <translation>
            <numerusform>Może być tylko %n minutnik!</numerusform>
            <numerusform>Mogą być tylko %n minutniki!</numerusform>
            <numerusform>Może być tylko %n minutników!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerKeeper</name>
    <message>
        <source>The timers kept in %1 could not be restored: %2.</source>
        <translation>Nie udało się przywrócić minutników zapisanych w %1: %2.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer; the file is kept as %1.</source>
        <translation>Tarnbell startuje z jednym pustym minutnikiem; plik zostaje zachowany jako %1.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer, and the file could not be set aside (%1), so timers are not kept in this run.</source>
        <translation>Tarnbell startuje z jednym pustym minutnikiem, a pliku nie udało się odłożyć (%1), więc w tym uruchomieniu minutniki nie są zapisywane.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer and leaves it as it is; timers are not kept while it is there.</source>
        <translation>Tarnbell startuje z jednym pustym minutnikiem i zostawia plik bez zmian; dopóki tam jest, minutniki nie są zapisywane.</translation>
    </message>
    <message>
        <source>The timers could not be kept in %1: %2</source>
        <translation>Nie udało się zapisać minutników w %1: %2</translation>
    </message>
</context>
<context>
    <name>TimerSlot</name>
    <message>
        <source>Pause</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>Resetuj</translation>
    </message>
    <message numerus="yes">
        <source>%n hr</source>
        <translation>
            <numerusform>%n godz.</numerusform>
            <numerusform>%n godz.</numerusform>
            <numerusform>%n godz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sec</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>%1 was set for</source>
        <extracomment>The line under the Run button, above the timer&apos;s note; %1 is the set time, such as &quot;25 min&quot; or &quot;01:30:00&quot;. About twenty letters fit.</extracomment>
        <translation>ustawiono %1 dla</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1 · round %2</source>
        <extracomment>The line under the Run button of a repeating timer; %1 is the set time, such as &quot;25 min&quot;, %2 the round it counts now. About twenty letters fit.</extracomment>
        <translation>%1 · runda %2</translation>
    </message>
    <message>
        <source>%1 · round %2/%3</source>
        <extracomment>The line under the Run button of a timer that repeats a number of rounds, alone or in a sequence; %1 is the set time, such as &quot;25 min&quot;, %2 the round it counts now, %3 the rounds it counts in all. About twenty letters fit.</extracomment>
        <translation>%1 · runda %2/%3</translation>
    </message>
</context>
<context>
    <name>TimersFile</name>
    <message>
        <source>its line %1 makes no sense</source>
        <translation>jego wiersz %1 nie ma sensu</translation>
    </message>
    <message>
        <source>it is not a timers file</source>
        <translation>to nie jest plik minutników</translation>
    </message>
    <message>
        <source>it was written by a later version of Tarnbell</source>
        <translation>zapisała go nowsza wersja Tarnbella</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n timer lines for a count of %1</source>
        <translation>
            <numerusform>zawiera %n wiersz minutnika przy liczbie %1</numerusform>
            <numerusform>zawiera %n wiersze minutników przy liczbie %1</numerusform>
            <numerusform>zawiera %n wierszy minutników przy liczbie %1</numerusform>
        </translation>
    </message>
    <message>
        <source>it is far too large for a timers file</source>
        <translation>jest o wiele za duży jak na plik minutników</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>to %1, nie plik</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
</context>
<context>
    <name>alarmmenu</name>
    <message>
        <source>The alarm settings could not be saved: %1</source>
        <translation>Nie udało się zapisać ustawień alarmu: %1</translation>
    </message>
    <message>
        <source>Alarm &amp;volume</source>
        <translation>&amp;Głośność alarmu</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Gradually louder</source>
        <translation>&amp;Stopniowo głośniej</translation>
    </message>
    <message>
        <source>Silence &amp;after</source>
        <translation>&amp;Automatyczne wyciszenie</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nigdy</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>po %n min</numerusform>
            <numerusform>po %n min</numerusform>
            <numerusform>po %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the &amp;note</source>
        <translation>&amp;Czytaj notatkę na głos</translation>
    </message>
</context>
<context>
    <name>alarmtuning</name>
    <message>
        <source>line %1 is not one of its settings</source>
        <translation>wiersz %1 nie jest żadnym z jego ustawień</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>The alarm settings in %1 could not be read (%2); the alarm rings at full volume until Reset.</source>
        <translation>Nie udało się odczytać ustawień alarmu z %1 (%2); alarm dzwoni z pełną głośnością aż do „Resetuj”.</translation>
    </message>
    <message>
        <source>it holds no text</source>
        <translation>nie zawiera tekstu</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>jest za duży</translation>
    </message>
</context>
<context>
    <name>alarmvoice</name>
    <message>
        <source>The note cannot be spoken (%1); the alarm rings without a voice.</source>
        <translation>Nie można odczytać notatki na głos (%1); alarm dzwoni bez głosu.</translation>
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
        <translation>Nie udało się odczytać ostatnich czasów zapisanych w %1: %2. Tarnbell startuje bez nich; plik zostaje zachowany jako %3.</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. The file could not be set aside (%3), so recent times are not kept in this run.</source>
        <translation>Nie udało się odczytać ostatnich czasów zapisanych w %1: %2. Pliku nie udało się odłożyć (%3), więc w tym uruchomieniu ostatnie czasy nie są zapisywane.</translation>
    </message>
    <message>
        <source>The recent times could not be kept in %1: %2</source>
        <translation>Nie udało się zapisać ostatnich czasów w %1: %2</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>to %1, nie plik</translation>
    </message>
    <message>
        <source>it is far too large for a file of recent times</source>
        <translation>jest o wiele za duży jak na plik ostatnich czasów</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. Tarnbell leaves it as it is; recent times are not kept while it is there.</source>
        <translation>Nie udało się odczytać ostatnich czasów zapisanych w %1: %2. Tarnbell zostawia plik bez zmian; dopóki tam jest, ostatnie czasy nie są zapisywane.</translation>
    </message>
</context>
<context>
    <name>speaker</name>
    <message>
        <source>no speech engine is installed</source>
        <translation>nie zainstalowano syntezatora mowy</translation>
    </message>
    <message>
        <source>the speech service could not be reached</source>
        <translation>nie można połączyć się z usługą mowy</translation>
    </message>
    <message>
        <source>the speech module could not be loaded</source>
        <translation>nie udało się wczytać modułu mowy</translation>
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
