<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>%1: tempo scaduto</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2 on %3</source>
        <translation>Impostato su %1, ha suonato alle %2 del %3</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>The day the alarm rang, a day or more ago, as a QDateTime format.</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2</source>
        <translation>Impostato su %1, ha suonato alle %2</translation>
    </message>
    <message>
        <source>%1 while Tarnbell was closed</source>
        <comment>the sentence before, then these words</comment>
        <translation>%1 mentre Tarnbell era chiuso</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>%1: round %2 ended</source>
        <extracomment>The summary of the notice at the end of a repeating timer&apos;s round; %1 names the timer (&quot;Tea&quot;, &quot;Timer 2&quot;), %2 is the number of the round that ended.</extracomment>
        <translation>%1: giro %2 finito</translation>
    </message>
    <message>
        <source>Set for %1, round %2 began at %3</source>
        <extracomment>%1 is the set time (&quot;3 min&quot;), %2 the number of the round that counts now, %3 the hour it began.</extracomment>
        <translation>Impostato su %1, il giro %2 è iniziato alle %3</translation>
    </message>
    <message>
        <source>%1, round %2: time is up, %3 starts</source>
        <extracomment>The summary of the notice at the end of a step of a repeating sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 is the sequence&apos;s round, %3 names the timer that starts now.</extracomment>
        <translation>%1, giro %2: tempo scaduto, inizia %3</translation>
    </message>
    <message>
        <source>%1: time is up, %2 starts</source>
        <extracomment>The summary of the notice at the end of a step of a sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 the one that starts now.</extracomment>
        <translation>%1: tempo scaduto, inizia %2</translation>
    </message>
    <message>
        <source>Set for %1, %2 began at %3</source>
        <extracomment>%1 is the set time of the timer that ran out (&quot;25 min&quot;), %2 names the timer that starts now (&quot;Break&quot;), %3 the hour it began.</extracomment>
        <translation>Impostato su %1, %2 dalle %3</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Written by the Tarnbell developers</source>
        <translation>Scritto dagli sviluppatori di Tarnbell</translation>
    </message>
    <message>
        <source>Released 15 December 2026</source>
        <translation>Pubblicato il 15 dicembre 2026</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Versione 1.1</translation>
    </message>
    <message>
        <source>More small tools from the makers</source>
        <translation>Altri piccoli strumenti degli autori</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>%1 left</source>
        <translation>ancora %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>ancora %1, in pausa</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>suona</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>fermo a %1</translation>
    </message>
    <message>
        <source>it does not hold 0 or 1</source>
        <translation>non contiene né 0 né 1</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>è %1</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>è troppo grande</translation>
    </message>
    <message>
        <source>The panel setting in %1 could not be read (%2); the panel icon is off.</source>
        <translation>Non è stato possibile leggere l’impostazione del pannello in %1 (%2); l’icona nel pannello è disattivata.</translation>
    </message>
    <message>
        <source>%1 left, round %2</source>
        <translation>ancora %1, giro %2</translation>
    </message>
    <message>
        <source>%1 left, paused, round %2</source>
        <translation>ancora %1, in pausa, giro %2</translation>
    </message>
    <message>
        <source>stopped at %1, round %2</source>
        <translation>fermo a %1, giro %2</translation>
    </message>
</context>
<context>
    <name>PanelIcon</name>
    <message>
        <source>Run</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostra la finestra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>a directory</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non un file normale</translation>
    </message>
    <message>
        <source>too many refused files of that name lie beside it</source>
        <translation>accanto ci sono troppi file rifiutati con quel nome</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>%1, not a file, and is left as it is</source>
        <translation>%1, non un file, e resta com’è</translation>
    </message>
    <message>
        <source>another user&apos;s file, and is left as it is</source>
        <translation>il file di un altro utente, e resta com’è</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>è %1</translation>
    </message>
    <message>
        <source>it is another user&apos;s symbolic link, and is left as it is</source>
        <translation>è il collegamento simbolico di un altro utente, e resta com’è</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist; no file is made for it</source>
        <translation>è un collegamento simbolico a %1, che non esiste; non viene creato alcun file</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which cannot be followed: %2</source>
        <translation>è un collegamento simbolico a %1, che non si può seguire: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1: %2</source>
        <translation>è un collegamento simbolico a %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, %2</source>
        <translation>è un collegamento simbolico a %1, %2</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>è stato sostituito mentre veniva salvato</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Impossibile scrivere il file delle impostazioni %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>it is %1, not a file</source>
        <translation>è %1, non un file</translation>
    </message>
    <message>
        <source>it is far too large for a settings file</source>
        <translation>è troppo grande per un file delle impostazioni</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>contiene dati binari, non testo</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2.</source>
        <translation>Impossibile leggere il file delle impostazioni %1: %2.</translation>
    </message>
</context>
<context>
    <name>SlotAccess</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>ringing, %1 over</source>
        <translation>suona, %1 oltre</translation>
    </message>
    <message>
        <source>%1 left, counting</source>
        <translation>ancora %1, in corso</translation>
    </message>
    <message>
        <source>paused, %1 left</source>
        <translation>in pausa, ancora %1</translation>
    </message>
    <message>
        <source>stopped, %1 set</source>
        <translation>fermo, impostato su %1</translation>
    </message>
    <message>
        <source>stopped, nothing set</source>
        <translation>fermo, niente impostato</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 1&quot; or &quot;Timer 1: Tea&quot;</extracomment>
        <translation>%1: tempo scaduto</translation>
    </message>
    <message>
        <source>Timer %1: %2</source>
        <translation>Timer %1: %2</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>suona</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 oltre</translation>
    </message>
    <message>
        <source>Pause timer %1</source>
        <translation>Metti in pausa il timer %1</translation>
    </message>
    <message>
        <source>Pause timer %1: %2</source>
        <translation>Metti in pausa il timer %1: %2</translation>
    </message>
    <message>
        <source>Reset timer %1</source>
        <translation>Reimposta il timer %1</translation>
    </message>
    <message>
        <source>Reset timer %1: %2</source>
        <translation>Reimposta il timer %1: %2</translation>
    </message>
    <message>
        <source>Run timer %1</source>
        <translation>Avvia il timer %1</translation>
    </message>
    <message>
        <source>Run timer %1: %2</source>
        <translation>Avvia il timer %1: %2</translation>
    </message>
    <message>
        <source>Note of timer %1</source>
        <translation>Nota del timer %1</translation>
    </message>
    <message>
        <source>Note of timer %1: %2</source>
        <translation>Nota del timer %1: %2</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>%1, repeating, round %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;4 min 10 s left, counting, repeating, round 3&quot;.</extracomment>
        <translation>%1, in ripetizione, giro %2</translation>
    </message>
    <message>
        <source>%1, alarm sound %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 5 minutes set, alarm sound alarm03&quot;; %2 is the file name of the timer&apos;s own alarm sound.</extracomment>
        <translation>%1, suono d’allarme %2</translation>
    </message>
    <message>
        <source>%1, repeating, round %2 of %3</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;4 min 10 s left, counting, repeating, round 3 of 4&quot;; the rounds may be those of the sequence the timer is in.</extracomment>
        <translation>%1, in ripetizione, giro %2 di %3</translation>
    </message>
    <message>
        <source>%1, followed by timer %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 25 minutes set, followed by timer 2&quot;.</extracomment>
        <translation>%1, seguito dal timer %2</translation>
    </message>
</context>
<context>
    <name>SlotActions</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>Ria&amp;vvia</translation>
    </message>
    <message>
        <source>+&amp;1 min</source>
        <translation>+&amp;1 min</translation>
    </message>
    <message>
        <source>&amp;Set Time…</source>
        <translation>Imposta &amp;tempo…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>&amp;Note…</source>
        <translation>&amp;Nota…</translation>
    </message>
    <message>
        <source>Rep&amp;eat</source>
        <translation>Rip&amp;eti</translation>
    </message>
    <message>
        <source>T&amp;hen start timer %1</source>
        <extracomment>A check item of a timer&apos;s context menu: when it runs out, the timer numbered %1, the next one to its right, starts.</extracomment>
        <translation>Poi avvia il ti&amp;mer %1</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Rounds that timer %1 repeats, then rings for good (0: no end):</source>
        <extracomment>The rounds box&apos;s question; %1 is the timer&apos;s number.</extracomment>
        <translation>Giri che il timer %1 ripete prima di suonare per sempre (0: senza fine):</translation>
    </message>
    <message>
        <source>R&amp;ounds…</source>
        <translation>&amp;Giri…</translation>
    </message>
</context>
<context>
    <name>SlotSound</name>
    <message>
        <source>%1 rings with the window&apos;s alarm sound: its own, %2, cannot be played any more.</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 2&quot; or &quot;Timer 2: Tea&quot;; %2 the file name of its own alarm sound, which was deleted or broken.</extracomment>
        <translation>%1 suona con il suono d’allarme della finestra: il suo, %2, non si può più riprodurre.</translation>
    </message>
    <message>
        <source>Alar&amp;m sound</source>
        <translation>&amp;Suono dell’allarme</translation>
    </message>
    <message>
        <source>As the &amp;window&apos;s</source>
        <translation>Come la &amp;finestra</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Tarnbell starts with the default settings and leaves it as it is.</source>
        <translation>Tarnbell parte con le impostazioni predefinite e lo lascia com’è.</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings; the file is kept as %1.</source>
        <translation>Tarnbell parte con le impostazioni predefinite; il file è conservato come %1.</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings, and the file could not be set aside (%1), so settings are not kept in this run.</source>
        <translation>Tarnbell parte con le impostazioni predefinite e non è stato possibile mettere da parte il file (%1), quindi le impostazioni non vengono salvate in questa sessione.</translation>
    </message>
</context>
<context>
    <name>TF_About</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TF_Main</name>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Timer</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Set &amp;Time…</source>
        <translation>Imposta &amp;tempo…</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Muto</translation>
    </message>
    <message>
        <source>&amp;Larger Size</source>
        <translation>Più &amp;grande</translation>
    </message>
    <message>
        <source>&amp;Smaller Size</source>
        <translation>Più &amp;piccolo</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>Mostra nel pa&amp;nnello</translation>
    </message>
    <message>
        <source>The panel setting could not be saved: %1</source>
        <translation>Non è stato possibile salvare l’impostazione del pannello: %1</translation>
    </message>
    <message>
        <source>The timer is counting. Close it anyway?</source>
        <translation>Il timer è in corso. Chiudere comunque?</translation>
    </message>
</context>
<context>
    <name>TF_TimeEntry</name>
    <message>
        <source>Set Time</source>
        <translation>Imposta tempo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Time for %1</source>
        <translation>Tempo per %1</translation>
    </message>
    <message>
        <source>Recent times and presets:</source>
        <translation>Tempi recenti e predefiniti:</translation>
    </message>
</context>
<context>
    <name>TPulseSoundPlayer</name>
    <message>
        <source>no sound: cannot reach the sound server</source>
        <translation>nessun suono: impossibile raggiungere il server audio</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>Type a time, such as 25, 1:30 or 1h30m</source>
        <translation>Scrivi un tempo, come 25, 1:30 o 1h30m</translation>
    </message>
    <message>
        <source>Too long for a time</source>
        <translation>Troppo lungo per un tempo</translation>
    </message>
    <message>
        <source>A time cannot be negative</source>
        <translation>Un tempo non può essere negativo</translation>
    </message>
    <message>
        <source>At most 99:59:59</source>
        <translation>Al massimo 99:59:59</translation>
    </message>
    <message>
        <source>Not a time: try 25, 1:30 or 1h30m</source>
        <translation>Non è un tempo: prova 25, 1:30 o 1h30m</translation>
    </message>
    <message>
        <source>Minutes go up to 59</source>
        <translation>I minuti arrivano fino a 59</translation>
    </message>
    <message>
        <source>Seconds go up to 59</source>
        <translation>I secondi arrivano fino a 59</translation>
    </message>
    <message>
        <source>Hours come first, then minutes, then seconds</source>
        <translation>Prima le ore, poi i minuti, poi i secondi</translation>
    </message>
    <message>
        <source>Hours given twice</source>
        <translation>Ore indicate due volte</translation>
    </message>
    <message>
        <source>Minutes given twice</source>
        <translation>Minuti indicati due volte</translation>
    </message>
    <message>
        <source>Seconds given twice</source>
        <translation>Secondi indicati due volte</translation>
    </message>
    <message>
        <source>h hr hrs hour hours</source>
        <comment>the unit words read as hours</comment>
        <translation>ora ore</translation>
    </message>
    <message>
        <source>m min mins minute minutes</source>
        <comment>the unit words read as minutes</comment>
        <translation>minuto minuti</translation>
    </message>
    <message>
        <source>s sec secs second seconds</source>
        <comment>the unit words read as seconds</comment>
        <translation>secondo secondi</translation>
    </message>
    <message numerus="yes">
        <source>%n hr</source>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sec</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerCommands</name>
    <message>
        <source>The timer is counting!</source>
        <translation>Il timer è in corso!</translation>
    </message>
    <message numerus="yes">
        <source>There can be only %n timers!</source>
        <translation>
            <numerusform>Può esserci solo %n timer!</numerusform>
            <numerusform>Possono esserci solo %n timer!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerKeeper</name>
    <message>
        <source>The timers kept in %1 could not be restored: %2.</source>
        <translation>Non è stato possibile ripristinare i timer salvati in %1: %2.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer; the file is kept as %1.</source>
        <translation>Tarnbell parte con un timer vuoto; il file è conservato come %1.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer, and the file could not be set aside (%1), so timers are not kept in this run.</source>
        <translation>Tarnbell parte con un timer vuoto e non è stato possibile mettere da parte il file (%1), quindi i timer non vengono salvati in questa sessione.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer and leaves it as it is; timers are not kept while it is there.</source>
        <translation>Tarnbell parte con un timer vuoto e lo lascia com’è; finché resta lì, i timer non vengono salvati.</translation>
    </message>
    <message>
        <source>The timers could not be kept in %1: %2</source>
        <translation>Non è stato possibile salvare i timer in %1: %2</translation>
    </message>
</context>
<context>
    <name>TimerSlot</name>
    <message>
        <source>Pause</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>Reimposta</translation>
    </message>
    <message numerus="yes">
        <source>%n hr</source>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sec</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>%1 was set for</source>
        <extracomment>The line under the Run button, above the timer&apos;s note; %1 is the set time, such as &quot;25 min&quot; or &quot;01:30:00&quot;. About twenty letters fit.</extracomment>
        <translation>%1 per</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>%1 · round %2</source>
        <extracomment>The line under the Run button of a repeating timer; %1 is the set time, such as &quot;25 min&quot;, %2 the round it counts now. About twenty letters fit.</extracomment>
        <translation>%1 · giro %2</translation>
    </message>
    <message>
        <source>%1 · round %2/%3</source>
        <extracomment>The line under the Run button of a timer that repeats a number of rounds, alone or in a sequence; %1 is the set time, such as &quot;25 min&quot;, %2 the round it counts now, %3 the rounds it counts in all. About twenty letters fit.</extracomment>
        <translation>%1 · giro %2/%3</translation>
    </message>
</context>
<context>
    <name>TimersFile</name>
    <message>
        <source>its line %1 makes no sense</source>
        <translation>la sua riga %1 non ha senso</translation>
    </message>
    <message>
        <source>it is not a timers file</source>
        <translation>non è un file di timer</translation>
    </message>
    <message>
        <source>it was written by a later version of Tarnbell</source>
        <translation>è stato scritto da una versione più recente di Tarnbell</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n timer lines for a count of %1</source>
        <translation>
            <numerusform>contiene %n riga di timer per un numero di %1</numerusform>
            <numerusform>contiene %n righe di timer per un numero di %1</numerusform>
        </translation>
    </message>
    <message>
        <source>it is far too large for a timers file</source>
        <translation>è troppo grande per un file di timer</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>è %1, non un file</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>non si può leggere: %1</translation>
    </message>
</context>
<context>
    <name>alarmmenu</name>
    <message>
        <source>The alarm settings could not be saved: %1</source>
        <translation>Non è stato possibile salvare le impostazioni dell’allarme: %1</translation>
    </message>
    <message>
        <source>Alarm &amp;volume</source>
        <translation>&amp;Volume dell’allarme</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Gradually louder</source>
        <translation>Volume &amp;crescente</translation>
    </message>
    <message>
        <source>Silence &amp;after</source>
        <translation>Silenzio &amp;dopo</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Mai</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the &amp;note</source>
        <translation>&amp;Leggi la nota</translation>
    </message>
</context>
<context>
    <name>alarmtuning</name>
    <message>
        <source>line %1 is not one of its settings</source>
        <translation>la riga %1 non è una delle sue impostazioni</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>è %1</translation>
    </message>
    <message>
        <source>The alarm settings in %1 could not be read (%2); the alarm rings at full volume until Reset.</source>
        <translation>Non è stato possibile leggere le impostazioni dell’allarme in %1 (%2); l’allarme suona a pieno volume fino a «Reimposta».</translation>
    </message>
    <message>
        <source>it holds no text</source>
        <translation>non contiene testo</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>è troppo grande</translation>
    </message>
</context>
<context>
    <name>alarmvoice</name>
    <message>
        <source>The note cannot be spoken (%1); the alarm rings without a voice.</source>
        <translation>La nota non può essere letta (%1); l’allarme suona senza voce.</translation>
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
        <translation>Non è stato possibile leggere i tempi recenti salvati in %1: %2. Tarnbell parte senza di essi; il file è conservato come %3.</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. The file could not be set aside (%3), so recent times are not kept in this run.</source>
        <translation>Non è stato possibile leggere i tempi recenti salvati in %1: %2. Non è stato possibile mettere da parte il file (%3), quindi i tempi recenti non vengono salvati in questa sessione.</translation>
    </message>
    <message>
        <source>The recent times could not be kept in %1: %2</source>
        <translation>Non è stato possibile salvare i tempi recenti in %1: %2</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>è %1, non un file</translation>
    </message>
    <message>
        <source>it is far too large for a file of recent times</source>
        <translation>è troppo grande per un file di tempi recenti</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>non si può leggere: %1</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. Tarnbell leaves it as it is; recent times are not kept while it is there.</source>
        <translation>Non è stato possibile leggere i tempi recenti salvati in %1: %2. Tarnbell lo lascia com’è; finché resta lì, i tempi recenti non vengono salvati.</translation>
    </message>
</context>
<context>
    <name>speaker</name>
    <message>
        <source>no speech engine is installed</source>
        <translation>nessun motore vocale è installato</translation>
    </message>
    <message>
        <source>the speech service could not be reached</source>
        <translation>il servizio vocale non è raggiungibile</translation>
    </message>
    <message>
        <source>the speech module could not be loaded</source>
        <translation>impossibile caricare il modulo vocale</translation>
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
