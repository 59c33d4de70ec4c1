<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Timer %1</source>
        <translation>Minuteur %1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>The hour the alarm rang, as a QDateTime format.</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <translation>%1&#xa0;: le temps est écoulé</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2 on %3</source>
        <translation>Réglé sur %1, a sonné à %2 le %3</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>The day the alarm rang, a day or more ago, as a QDateTime format.</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2</source>
        <translation>Réglé sur %1, a sonné à %2</translation>
    </message>
    <message>
        <source>%1 while Tarnbell was closed</source>
        <comment>the sentence before, then these words</comment>
        <translation>%1 pendant que Tarnbell était fermé</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>%1: round %2 ended</source>
        <extracomment>The summary of the notice at the end of a repeating timer&apos;s round; %1 names the timer (&quot;Tea&quot;, &quot;Timer 2&quot;), %2 is the number of the round that ended.</extracomment>
        <translation>%1&#xa0;: tour %2 terminé</translation>
    </message>
    <message>
        <source>Set for %1, round %2 began at %3</source>
        <extracomment>%1 is the set time (&quot;3 min&quot;), %2 the number of the round that counts now, %3 the hour it began.</extracomment>
        <translation>Réglé sur %1, tour %2 commencé à %3</translation>
    </message>
    <message>
        <source>%1, round %2: time is up, %3 starts</source>
        <extracomment>The summary of the notice at the end of a step of a repeating sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 is the sequence&apos;s round, %3 names the timer that starts now.</extracomment>
        <translation>%1, tour %2&#xa0;: le temps est écoulé, %3 commence</translation>
    </message>
    <message>
        <source>%1: time is up, %2 starts</source>
        <extracomment>The summary of the notice at the end of a step of a sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 the one that starts now.</extracomment>
        <translation>%1&#xa0;: le temps est écoulé, %2 commence</translation>
    </message>
    <message>
        <source>Set for %1, %2 began at %3</source>
        <extracomment>%1 is the set time of the timer that ran out (&quot;25 min&quot;), %2 names the timer that starts now (&quot;Break&quot;), %3 the hour it began.</extracomment>
        <translation>Réglé sur %1, %2 a commencé à %3</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Written by the Tarnbell developers</source>
        <translation>Écrit par les développeurs de Tarnbell</translation>
    </message>
    <message>
        <source>Released 15 December 2026</source>
        <translation>Publié le 15 décembre 2026</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>More small tools from the makers</source>
        <translation>D’autres petits outils des auteurs</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>reste %1, en pause</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>sonne</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>arrêté à %1</translation>
    </message>
    <message>
        <source>it does not hold 0 or 1</source>
        <translation>il ne contient ni 0 ni 1</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>c’est %1</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>il est trop grand</translation>
    </message>
    <message>
        <source>The panel setting in %1 could not be read (%2); the panel icon is off.</source>
        <translation>Le réglage du tableau de bord dans %1 n’a pas pu être lu (%2)&#xa0;; l’icône du tableau de bord est désactivée.</translation>
    </message>
    <message>
        <source>%1 left, round %2</source>
        <translation>reste %1, tour %2</translation>
    </message>
    <message>
        <source>%1 left, paused, round %2</source>
        <translation>reste %1, en pause, tour %2</translation>
    </message>
    <message>
        <source>stopped at %1, round %2</source>
        <translation>arrêté à %1, tour %2</translation>
    </message>
</context>
<context>
    <name>PanelIcon</name>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>a directory</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>une FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>too many refused files of that name lie beside it</source>
        <translation>trop de fichiers refusés de ce nom se trouvent à côté</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>%1, not a file, and is left as it is</source>
        <translation>%1, pas un fichier, et reste tel quel</translation>
    </message>
    <message>
        <source>another user&apos;s file, and is left as it is</source>
        <translation>le fichier d’un autre utilisateur, et reste tel quel</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>c’est %1</translation>
    </message>
    <message>
        <source>it is another user&apos;s symbolic link, and is left as it is</source>
        <translation>c’est le lien symbolique d’un autre utilisateur, et il reste tel quel</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist; no file is made for it</source>
        <translation>c’est un lien symbolique vers %1, qui n’existe pas&#xa0;; aucun fichier n’est créé pour lui</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which cannot be followed: %2</source>
        <translation>c’est un lien symbolique vers %1, qui ne peut pas être suivi&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1: %2</source>
        <translation>c’est un lien symbolique vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, %2</source>
        <translation>c’est un lien symbolique vers %1, %2</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>il a été remplacé pendant son enregistrement</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Impossible d’écrire le fichier de réglages %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>it is %1, not a file</source>
        <translation>c’est %1, pas un fichier</translation>
    </message>
    <message>
        <source>it is far too large for a settings file</source>
        <translation>il est bien trop grand pour un fichier de réglages</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>il contient des données binaires, pas du texte</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2.</source>
        <translation>Impossible de lire le fichier de réglages %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SlotAccess</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Minuteur %1</translation>
    </message>
    <message>
        <source>ringing, %1 over</source>
        <translation>sonne, dépassé de %1</translation>
    </message>
    <message>
        <source>%1 left, counting</source>
        <translation>reste %1, en cours</translation>
    </message>
    <message>
        <source>paused, %1 left</source>
        <translation>en pause, reste %1</translation>
    </message>
    <message>
        <source>stopped, %1 set</source>
        <translation>arrêté, réglé sur %1</translation>
    </message>
    <message>
        <source>stopped, nothing set</source>
        <translation>arrêté, rien de réglé</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 1&quot; or &quot;Timer 1: Tea&quot;</extracomment>
        <translation>%1&#xa0;: le temps est écoulé</translation>
    </message>
    <message>
        <source>Timer %1: %2</source>
        <translation>Minuteur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>sonne</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>dépassé de %1</translation>
    </message>
    <message>
        <source>Pause timer %1</source>
        <translation>Mettre en pause le minuteur %1</translation>
    </message>
    <message>
        <source>Pause timer %1: %2</source>
        <translation>Mettre en pause le minuteur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reset timer %1</source>
        <translation>Réinitialiser le minuteur %1</translation>
    </message>
    <message>
        <source>Reset timer %1: %2</source>
        <translation>Réinitialiser le minuteur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Run timer %1</source>
        <translation>Lancer le minuteur %1</translation>
    </message>
    <message>
        <source>Run timer %1: %2</source>
        <translation>Lancer le minuteur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Note of timer %1</source>
        <translation>Note du minuteur %1</translation>
    </message>
    <message>
        <source>Note of timer %1: %2</source>
        <translation>Note du minuteur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>%1, repeating, round %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;4 min 10 s left, counting, repeating, round 3&quot;.</extracomment>
        <translation>%1, en boucle, tour %2</translation>
    </message>
    <message>
        <source>%1, alarm sound %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 5 minutes set, alarm sound alarm03&quot;; %2 is the file name of the timer&apos;s own alarm sound.</extracomment>
        <translation>%1, son d’alarme %2</translation>
    </message>
    <message>
        <source>%1, repeating, round %2 of %3</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;4 min 10 s left, counting, repeating, round 3 of 4&quot;; the rounds may be those of the sequence the timer is in.</extracomment>
        <translation>%1, en boucle, tour %2 sur %3</translation>
    </message>
    <message>
        <source>%1, followed by timer %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 25 minutes set, followed by timer 2&quot;.</extracomment>
        <translation>%1, suivi du minuteur %2</translation>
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
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>Rel&amp;ancer</translation>
    </message>
    <message>
        <source>+&amp;1 min</source>
        <translation>+&amp;1 min</translation>
    </message>
    <message>
        <source>&amp;Set Time…</source>
        <translation>Régler la &amp;durée…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Note…</source>
        <translation>&amp;Note…</translation>
    </message>
    <message>
        <source>Rep&amp;eat</source>
        <translation>Répé&amp;ter</translation>
    </message>
    <message>
        <source>T&amp;hen start timer %1</source>
        <extracomment>A check item of a timer&apos;s context menu: when it runs out, the timer numbered %1, the next one to its right, starts.</extracomment>
        <translation>Ensuite, lancer le &amp;minuteur %1</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Rounds that timer %1 repeats, then rings for good (0: no end):</source>
        <extracomment>The rounds box&apos;s question; %1 is the timer&apos;s number.</extracomment>
        <translation>Tours que le minuteur %1 répète avant de sonner pour de bon (0 : sans fin) :</translation>
    </message>
    <message>
        <source>R&amp;ounds…</source>
        <translation>T&amp;ours…</translation>
    </message>
</context>
<context>
    <name>SlotSound</name>
    <message>
        <source>%1 rings with the window&apos;s alarm sound: its own, %2, cannot be played any more.</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 2&quot; or &quot;Timer 2: Tea&quot;; %2 the file name of its own alarm sound, which was deleted or broken.</extracomment>
        <translation>%1 sonne avec le son d’alarme de la fenêtre&#xa0;: le sien, %2, ne peut plus être joué.</translation>
    </message>
    <message>
        <source>Alar&amp;m sound</source>
        <translation>&amp;Son de l’alarme</translation>
    </message>
    <message>
        <source>As the &amp;window&apos;s</source>
        <translation>Comme la &amp;fenêtre</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Tarnbell starts with the default settings and leaves it as it is.</source>
        <translation>Tarnbell démarre avec les réglages par défaut et le laisse tel quel.</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings; the file is kept as %1.</source>
        <translation>Tarnbell démarre avec les réglages par défaut&#xa0;; le fichier est conservé sous %1.</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings, and the file could not be set aside (%1), so settings are not kept in this run.</source>
        <translation>Tarnbell démarre avec les réglages par défaut, et le fichier n’a pas pu être mis de côté (%1)&#xa0;: les réglages ne sont pas conservés cette fois.</translation>
    </message>
</context>
<context>
    <name>TF_About</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TF_Main</name>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Minuteur</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Set &amp;Time…</source>
        <translation>Régler la &amp;durée…</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Muet</translation>
    </message>
    <message>
        <source>&amp;Larger Size</source>
        <translation>&amp;Plus grand</translation>
    </message>
    <message>
        <source>&amp;Smaller Size</source>
        <translation>Plus p&amp;etit</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>Afficher dans le &amp;tableau de bord</translation>
    </message>
    <message>
        <source>The panel setting could not be saved: %1</source>
        <translation>Le réglage du tableau de bord n’a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The timer is counting. Close it anyway?</source>
        <translation>Le minuteur tourne. Fermer quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TF_TimeEntry</name>
    <message>
        <source>Set Time</source>
        <translation>Régler la durée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Time for %1</source>
        <translation>Durée pour %1</translation>
    </message>
    <message>
        <source>Recent times and presets:</source>
        <translation>Durées récentes et préréglages&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TPulseSoundPlayer</name>
    <message>
        <source>no sound: cannot reach the sound server</source>
        <translation>pas de son : impossible de joindre le serveur de son</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>Type a time, such as 25, 1:30 or 1h30m</source>
        <translation>Saisissez une durée, comme 25, 1:30 ou 1h30m</translation>
    </message>
    <message>
        <source>Too long for a time</source>
        <translation>Trop long pour une durée</translation>
    </message>
    <message>
        <source>A time cannot be negative</source>
        <translation>Une durée ne peut pas être négative</translation>
    </message>
    <message>
        <source>At most 99:59:59</source>
        <translation>99:59:59 au plus</translation>
    </message>
    <message>
        <source>Not a time: try 25, 1:30 or 1h30m</source>
        <translation>Pas une durée&#xa0;: essayez 25, 1:30 ou 1h30m</translation>
    </message>
    <message>
        <source>Minutes go up to 59</source>
        <translation>Les minutes vont jusqu’à 59</translation>
    </message>
    <message>
        <source>Seconds go up to 59</source>
        <translation>Les secondes vont jusqu’à 59</translation>
    </message>
    <message>
        <source>Hours come first, then minutes, then seconds</source>
        <translation>D’abord les heures, puis les minutes, puis les secondes</translation>
    </message>
    <message>
        <source>Hours given twice</source>
        <translation>Heures données deux fois</translation>
    </message>
    <message>
        <source>Minutes given twice</source>
        <translation>Minutes données deux fois</translation>
    </message>
    <message>
        <source>Seconds given twice</source>
        <translation>Secondes données deux fois</translation>
    </message>
    <message>
        <source>h hr hrs hour hours</source>
        <comment>the unit words read as hours</comment>
        <translation>heure heures</translation>
    </message>
    <message>
        <source>m min mins minute minutes</source>
        <comment>the unit words read as minutes</comment>
        <translation>mn</translation>
    </message>
    <message>
        <source>s sec secs second seconds</source>
        <comment>the unit words read as seconds</comment>
        <translation>seconde secondes</translation>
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
        <translation>Le minuteur tourne&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>There can be only %n timers!</source>
        <translation>
            <numerusform>Il ne peut y avoir que %n minuteur&#xa0;!</numerusform>
            <numerusform>Il ne peut y avoir que %n minuteurs&#xa0;!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerKeeper</name>
    <message>
        <source>The timers kept in %1 could not be restored: %2.</source>
        <translation>Les minuteurs conservés dans %1 n’ont pas pu être restaurés&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer; the file is kept as %1.</source>
        <translation>Tarnbell démarre avec un minuteur vide&#xa0;; le fichier est conservé sous %1.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer, and the file could not be set aside (%1), so timers are not kept in this run.</source>
        <translation>Tarnbell démarre avec un minuteur vide, et le fichier n’a pas pu être mis de côté (%1)&#xa0;: les minuteurs ne sont pas conservés cette fois.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer and leaves it as it is; timers are not kept while it is there.</source>
        <translation>Tarnbell démarre avec un minuteur vide et le laisse tel quel&#xa0;; les minuteurs ne sont pas conservés tant qu’il est là.</translation>
    </message>
    <message>
        <source>The timers could not be kept in %1: %2</source>
        <translation>Les minuteurs n’ont pas pu être conservés dans %1&#xa0;: %2</translation>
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
        <translation>Réinit.</translation>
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
        <translation>rien</translation>
    </message>
    <message>
        <source>%1 was set for</source>
        <extracomment>The line under the Run button, above the timer&apos;s note; %1 is the set time, such as &quot;25 min&quot; or &quot;01:30:00&quot;. About twenty letters fit.</extracomment>
        <translation>%1 réglé pour</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>%1 · round %2</source>
        <extracomment>The line under the Run button of a repeating timer; %1 is the set time, such as &quot;25 min&quot;, %2 the round it counts now. About twenty letters fit.</extracomment>
        <translation>%1 · tour %2</translation>
    </message>
    <message>
        <source>%1 · round %2/%3</source>
        <extracomment>The line under the Run button of a timer that repeats a number of rounds, alone or in a sequence; %1 is the set time, such as &quot;25 min&quot;, %2 the round it counts now, %3 the rounds it counts in all. About twenty letters fit.</extracomment>
        <translation>%1 · tour %2/%3</translation>
    </message>
</context>
<context>
    <name>TimersFile</name>
    <message>
        <source>its line %1 makes no sense</source>
        <translation>sa ligne %1 n’a pas de sens</translation>
    </message>
    <message>
        <source>it is not a timers file</source>
        <translation>ce n’est pas un fichier de minuteurs</translation>
    </message>
    <message>
        <source>it was written by a later version of Tarnbell</source>
        <translation>il a été écrit par une version plus récente de Tarnbell</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n timer lines for a count of %1</source>
        <translation>
            <numerusform>il contient %n ligne de minuteur pour un nombre de %1</numerusform>
            <numerusform>il contient %n lignes de minuteur pour un nombre de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>it is far too large for a timers file</source>
        <translation>il est bien trop grand pour un fichier de minuteurs</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>c’est %1, pas un fichier</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>alarmmenu</name>
    <message>
        <source>The alarm settings could not be saved: %1</source>
        <translation>Les réglages de l’alarme n’ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Alarm &amp;volume</source>
        <translation>&amp;Volume de l’alarme</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Gradually louder</source>
        <translation>Volume pro&amp;gressif</translation>
    </message>
    <message>
        <source>Silence &amp;after</source>
        <translation>Silence &amp;après</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Jamais</translation>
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
        <translation>&amp;Dire la note</translation>
    </message>
</context>
<context>
    <name>alarmtuning</name>
    <message>
        <source>line %1 is not one of its settings</source>
        <translation>la ligne %1 n’est pas l’un de ses réglages</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>c’est %1</translation>
    </message>
    <message>
        <source>The alarm settings in %1 could not be read (%2); the alarm rings at full volume until Reset.</source>
        <translation>Les réglages de l’alarme dans %1 n’ont pas pu être lus (%2)&#xa0;; l’alarme sonne à plein volume jusqu’à la réinitialisation.</translation>
    </message>
    <message>
        <source>it holds no text</source>
        <translation>il ne contient aucun texte</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>il est trop grand</translation>
    </message>
</context>
<context>
    <name>alarmvoice</name>
    <message>
        <source>The note cannot be spoken (%1); the alarm rings without a voice.</source>
        <translation>La note ne peut pas être dite (%1)&#xa0;; l’alarme sonne sans voix.</translation>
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
        <translation>Les durées récentes conservées dans %1 n’ont pas pu être lues&#xa0;: %2. Tarnbell démarre sans elles&#xa0;; le fichier est conservé sous %3.</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. The file could not be set aside (%3), so recent times are not kept in this run.</source>
        <translation>Les durées récentes conservées dans %1 n’ont pas pu être lues&#xa0;: %2. Le fichier n’a pas pu être mis de côté (%3)&#xa0;: les durées récentes ne sont pas conservées cette fois.</translation>
    </message>
    <message>
        <source>The recent times could not be kept in %1: %2</source>
        <translation>Les durées récentes n’ont pas pu être conservées dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>c’est %1, pas un fichier</translation>
    </message>
    <message>
        <source>it is far too large for a file of recent times</source>
        <translation>il est bien trop grand pour un fichier de durées récentes</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. Tarnbell leaves it as it is; recent times are not kept while it is there.</source>
        <translation>Les durées récentes conservées dans %1 n’ont pas pu être lues&#xa0;: %2. Tarnbell le laisse tel quel&#xa0;; les durées récentes ne sont pas conservées tant qu’il est là.</translation>
    </message>
</context>
<context>
    <name>speaker</name>
    <message>
        <source>no speech engine is installed</source>
        <translation>aucun moteur de synthèse vocale n’est installé</translation>
    </message>
    <message>
        <source>the speech service could not be reached</source>
        <translation>le service de synthèse vocale est injoignable</translation>
    </message>
    <message>
        <source>the speech module could not be loaded</source>
        <translation>le module de synthèse vocale n’a pas pu être chargé</translation>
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
