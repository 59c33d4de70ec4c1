<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Timer %1</source>
        <translation>Temporizador %1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>The hour the alarm rang, as a QDateTime format.</extracomment>
        <translation>H:mm</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <translation>%1: se acabó el tiempo</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2 on %3</source>
        <translation>Puesto para %1, sonó a las %2 el %3</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>The day the alarm rang, a day or more ago, as a QDateTime format.</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2</source>
        <translation>Puesto para %1, sonó a las %2</translation>
    </message>
    <message>
        <source>%1 while Tarnbell was closed</source>
        <comment>the sentence before, then these words</comment>
        <translation>%1 mientras Tarnbell estaba cerrado</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Volver a empezar</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>%1: round %2 ended</source>
        <extracomment>The summary of the notice at the end of a repeating timer&apos;s round; %1 names the timer (&quot;Tea&quot;, &quot;Timer 2&quot;), %2 is the number of the round that ended.</extracomment>
        <translation>%1: ronda %2 terminada</translation>
    </message>
    <message>
        <source>Set for %1, round %2 began at %3</source>
        <extracomment>%1 is the set time (&quot;3 min&quot;), %2 the number of the round that counts now, %3 the hour it began.</extracomment>
        <translation>Puesto para %1, la ronda %2 empezó a las %3</translation>
    </message>
    <message>
        <source>%1, round %2: time is up, %3 starts</source>
        <extracomment>The summary of the notice at the end of a step of a repeating sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 is the sequence&apos;s round, %3 names the timer that starts now.</extracomment>
        <translation>%1, ronda %2: se acabó el tiempo, empieza %3</translation>
    </message>
    <message>
        <source>%1: time is up, %2 starts</source>
        <extracomment>The summary of the notice at the end of a step of a sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 the one that starts now.</extracomment>
        <translation>%1: se acabó el tiempo, empieza %2</translation>
    </message>
    <message>
        <source>Set for %1, %2 began at %3</source>
        <extracomment>%1 is the set time of the timer that ran out (&quot;25 min&quot;), %2 names the timer that starts now (&quot;Break&quot;), %3 the hour it began.</extracomment>
        <translation>Puesto para %1, %2 empezó a las %3</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Written by the Tarnbell developers</source>
        <translation>Escrito por los desarrolladores de Tarnbell</translation>
    </message>
    <message>
        <source>Released 15 December 2026</source>
        <translation>Publicado el 15 de diciembre de 2026</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Versión 1.1</translation>
    </message>
    <message>
        <source>More small tools from the makers</source>
        <translation>Más herramientas de los autores</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>quedan %1, en pausa</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>sonando</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>parado en %1</translation>
    </message>
    <message>
        <source>it does not hold 0 or 1</source>
        <translation>no contiene 0 ni 1</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>es %1</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>The panel setting in %1 could not be read (%2); the panel icon is off.</source>
        <translation>No se pudo leer el ajuste del panel en %1 (%2); el icono del panel está desactivado.</translation>
    </message>
    <message>
        <source>%1 left, round %2</source>
        <translation>quedan %1, ronda %2</translation>
    </message>
    <message>
        <source>%1 left, paused, round %2</source>
        <translation>quedan %1, en pausa, ronda %2</translation>
    </message>
    <message>
        <source>stopped at %1, round %2</source>
        <translation>parado en %1, ronda %2</translation>
    </message>
</context>
<context>
    <name>PanelIcon</name>
    <message>
        <source>Run</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostrar la ventana</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>a directory</source>
        <translation>una carpeta</translation>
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
        <translation>no un archivo normal</translation>
    </message>
    <message>
        <source>too many refused files of that name lie beside it</source>
        <translation>hay demasiados archivos rechazados con ese nombre a su lado</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>%1, not a file, and is left as it is</source>
        <translation>%1, no un archivo, y se deja como está</translation>
    </message>
    <message>
        <source>another user&apos;s file, and is left as it is</source>
        <translation>un archivo de otro usuario, y se deja como está</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>es %1</translation>
    </message>
    <message>
        <source>it is another user&apos;s symbolic link, and is left as it is</source>
        <translation>es un enlace simbólico de otro usuario, y se deja como está</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist; no file is made for it</source>
        <translation>es un enlace simbólico a %1, que no existe; no se crea ningún archivo para él</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which cannot be followed: %2</source>
        <translation>es un enlace simbólico a %1, que no se puede seguir: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1: %2</source>
        <translation>es un enlace simbólico a %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, %2</source>
        <translation>es un enlace simbólico a %1, %2</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>fue sustituido mientras se guardaba</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <translation>No se puede escribir el archivo de ajustes %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>it is %1, not a file</source>
        <translation>es %1, no un archivo</translation>
    </message>
    <message>
        <source>it is far too large for a settings file</source>
        <translation>es demasiado grande para un archivo de ajustes</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>contiene datos binarios, no texto</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2.</source>
        <translation>No se puede leer el archivo de ajustes %1: %2.</translation>
    </message>
</context>
<context>
    <name>SlotAccess</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Temporizador %1</translation>
    </message>
    <message>
        <source>ringing, %1 over</source>
        <translation>sonando, excedido en %1</translation>
    </message>
    <message>
        <source>%1 left, counting</source>
        <translation>tiempo restante: %1, en marcha</translation>
    </message>
    <message>
        <source>paused, %1 left</source>
        <translation>en pausa, tiempo restante: %1</translation>
    </message>
    <message>
        <source>stopped, %1 set</source>
        <translation>parado, puesto en %1</translation>
    </message>
    <message>
        <source>stopped, nothing set</source>
        <translation>parado, sin tiempo puesto</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 1&quot; or &quot;Timer 1: Tea&quot;</extracomment>
        <translation>%1: se acabó el tiempo</translation>
    </message>
    <message>
        <source>Timer %1: %2</source>
        <translation>Temporizador %1: %2</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>sonando</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>excedido en %1</translation>
    </message>
    <message>
        <source>Pause timer %1</source>
        <translation>Pausar el temporizador %1</translation>
    </message>
    <message>
        <source>Pause timer %1: %2</source>
        <translation>Pausar el temporizador %1: %2</translation>
    </message>
    <message>
        <source>Reset timer %1</source>
        <translation>Restablecer el temporizador %1</translation>
    </message>
    <message>
        <source>Reset timer %1: %2</source>
        <translation>Restablecer el temporizador %1: %2</translation>
    </message>
    <message>
        <source>Run timer %1</source>
        <translation>Iniciar el temporizador %1</translation>
    </message>
    <message>
        <source>Run timer %1: %2</source>
        <translation>Iniciar el temporizador %1: %2</translation>
    </message>
    <message>
        <source>Note of timer %1</source>
        <translation>Nota del temporizador %1</translation>
    </message>
    <message>
        <source>Note of timer %1: %2</source>
        <translation>Nota del temporizador %1: %2</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>%1, repeating, round %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;4 min 10 s left, counting, repeating, round 3&quot;.</extracomment>
        <translation>%1, repitiendo, ronda %2</translation>
    </message>
    <message>
        <source>%1, alarm sound %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 5 minutes set, alarm sound alarm03&quot;; %2 is the file name of the timer&apos;s own alarm sound.</extracomment>
        <translation>%1, sonido de alarma %2</translation>
    </message>
    <message>
        <source>%1, repeating, round %2 of %3</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;4 min 10 s left, counting, repeating, round 3 of 4&quot;; the rounds may be those of the sequence the timer is in.</extracomment>
        <translation>%1, repitiendo, ronda %2 de %3</translation>
    </message>
    <message>
        <source>%1, followed by timer %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 25 minutes set, followed by timer 2&quot;.</extracomment>
        <translation>%1, seguido del temporizador %2</translation>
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
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>&amp;Volver a empezar</translation>
    </message>
    <message>
        <source>+&amp;1 min</source>
        <translation>+&amp;1 min</translation>
    </message>
    <message>
        <source>&amp;Set Time…</source>
        <translation>&amp;Poner tiempo…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Note…</source>
        <translation>&amp;Nota…</translation>
    </message>
    <message>
        <source>Rep&amp;eat</source>
        <translation>Rep&amp;etir</translation>
    </message>
    <message>
        <source>T&amp;hen start timer %1</source>
        <extracomment>A check item of a timer&apos;s context menu: when it runs out, the timer numbered %1, the next one to its right, starts.</extracomment>
        <translation>&amp;Después iniciar el temporizador %1</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Rounds that timer %1 repeats, then rings for good (0: no end):</source>
        <extracomment>The rounds box&apos;s question; %1 is the timer&apos;s number.</extracomment>
        <translation>Rondas que repite el temporizador %1 antes de sonar del todo (0: sin fin):</translation>
    </message>
    <message>
        <source>R&amp;ounds…</source>
        <translation>R&amp;ondas…</translation>
    </message>
</context>
<context>
    <name>SlotSound</name>
    <message>
        <source>%1 rings with the window&apos;s alarm sound: its own, %2, cannot be played any more.</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 2&quot; or &quot;Timer 2: Tea&quot;; %2 the file name of its own alarm sound, which was deleted or broken.</extracomment>
        <translation>%1 suena con el sonido de alarma de la ventana: el suyo, %2, ya no se puede reproducir.</translation>
    </message>
    <message>
        <source>Alar&amp;m sound</source>
        <translation>&amp;Sonido de la alarma</translation>
    </message>
    <message>
        <source>As the &amp;window&apos;s</source>
        <translation>Como la &amp;ventana</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Tarnbell starts with the default settings and leaves it as it is.</source>
        <translation>Tarnbell empieza con los ajustes predeterminados y lo deja como está.</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings; the file is kept as %1.</source>
        <translation>Tarnbell empieza con los ajustes predeterminados; el archivo se guarda como %1.</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings, and the file could not be set aside (%1), so settings are not kept in this run.</source>
        <translation>Tarnbell empieza con los ajustes predeterminados y no se pudo apartar el archivo (%1), así que esta vez no se guardan los ajustes.</translation>
    </message>
</context>
<context>
    <name>TF_About</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TF_Comment</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_Main</name>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Temporizador</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Set &amp;Time…</source>
        <translation>&amp;Poner tiempo…</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Silencio</translation>
    </message>
    <message>
        <source>&amp;Larger Size</source>
        <translation>&amp;Más grande</translation>
    </message>
    <message>
        <source>&amp;Smaller Size</source>
        <translation>Más &amp;pequeño</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>Mostrar en el pa&amp;nel</translation>
    </message>
    <message>
        <source>The panel setting could not be saved: %1</source>
        <translation>No se pudo guardar el ajuste del panel: %1</translation>
    </message>
    <message>
        <source>The timer is counting. Close it anyway?</source>
        <translation>El temporizador está en marcha. ¿Cerrar de todos modos?</translation>
    </message>
</context>
<context>
    <name>TF_TimeEntry</name>
    <message>
        <source>Set Time</source>
        <translation>Poner tiempo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Time for %1</source>
        <translation>Tiempo para %1</translation>
    </message>
    <message>
        <source>Recent times and presets:</source>
        <translation>Tiempos recientes y predefinidos:</translation>
    </message>
</context>
<context>
    <name>TPulseSoundPlayer</name>
    <message>
        <source>no sound: cannot reach the sound server</source>
        <translation>sin sonido: no se puede contactar con el servidor de sonido</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>Type a time, such as 25, 1:30 or 1h30m</source>
        <translation>Escriba un tiempo, como 25, 1:30 o 1h30m</translation>
    </message>
    <message>
        <source>Too long for a time</source>
        <translation>Demasiado largo para un tiempo</translation>
    </message>
    <message>
        <source>A time cannot be negative</source>
        <translation>Un tiempo no puede ser negativo</translation>
    </message>
    <message>
        <source>At most 99:59:59</source>
        <translation>Como mucho 99:59:59</translation>
    </message>
    <message>
        <source>Not a time: try 25, 1:30 or 1h30m</source>
        <translation>No es un tiempo: pruebe 25, 1:30 o 1h30m</translation>
    </message>
    <message>
        <source>Minutes go up to 59</source>
        <translation>Los minutos llegan hasta 59</translation>
    </message>
    <message>
        <source>Seconds go up to 59</source>
        <translation>Los segundos llegan hasta 59</translation>
    </message>
    <message>
        <source>Hours come first, then minutes, then seconds</source>
        <translation>Primero las horas, luego los minutos y luego los segundos</translation>
    </message>
    <message>
        <source>Hours given twice</source>
        <translation>Horas indicadas dos veces</translation>
    </message>
    <message>
        <source>Minutes given twice</source>
        <translation>Minutos indicados dos veces</translation>
    </message>
    <message>
        <source>Seconds given twice</source>
        <translation>Segundos indicados dos veces</translation>
    </message>
    <message>
        <source>h hr hrs hour hours</source>
        <comment>the unit words read as hours</comment>
        <translation>hora horas</translation>
    </message>
    <message>
        <source>m min mins minute minutes</source>
        <comment>the unit words read as minutes</comment>
        <translation>minuto minutos</translation>
    </message>
    <message>
        <source>s sec secs second seconds</source>
        <comment>the unit words read as seconds</comment>
        <translation>seg segundo segundos</translation>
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
        <translation>¡El temporizador está en marcha!</translation>
    </message>
    <message numerus="yes">
        <source>There can be only %n timers!</source>
        <translation>
            <numerusform>¡Solo puede haber %n temporizador!</numerusform>
            <numerusform>¡Solo puede haber %n temporizadores!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerKeeper</name>
    <message>
        <source>The timers kept in %1 could not be restored: %2.</source>
        <translation>No se pudieron restaurar los temporizadores guardados en %1: %2.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer; the file is kept as %1.</source>
        <translation>Tarnbell empieza con un temporizador vacío; el archivo se guarda como %1.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer, and the file could not be set aside (%1), so timers are not kept in this run.</source>
        <translation>Tarnbell empieza con un temporizador vacío y no se pudo apartar el archivo (%1), así que esta vez no se guardan los temporizadores.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer and leaves it as it is; timers are not kept while it is there.</source>
        <translation>Tarnbell empieza con un temporizador vacío y lo deja como está; mientras siga ahí, no se guardan los temporizadores.</translation>
    </message>
    <message>
        <source>The timers could not be kept in %1: %2</source>
        <translation>No se pudieron guardar los temporizadores en %1: %2</translation>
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
        <translation>Reiniciar</translation>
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
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 was set for</source>
        <extracomment>The line under the Run button, above the timer&apos;s note; %1 is the set time, such as &quot;25 min&quot; or &quot;01:30:00&quot;. About twenty letters fit.</extracomment>
        <translation>%1 para</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>%1 · round %2</source>
        <extracomment>The line under the Run button of a repeating timer; %1 is the set time, such as &quot;25 min&quot;, %2 the round it counts now. About twenty letters fit.</extracomment>
        <translation>%1 · ronda %2</translation>
    </message>
    <message>
        <source>%1 · round %2/%3</source>
        <extracomment>The line under the Run button of a timer that repeats a number of rounds, alone or in a sequence; %1 is the set time, such as &quot;25 min&quot;, %2 the round it counts now, %3 the rounds it counts in all. About twenty letters fit.</extracomment>
        <translation>%1 · ronda %2/%3</translation>
    </message>
</context>
<context>
    <name>TimersFile</name>
    <message>
        <source>its line %1 makes no sense</source>
        <translation>su línea %1 no tiene sentido</translation>
    </message>
    <message>
        <source>it is not a timers file</source>
        <translation>no es un archivo de temporizadores</translation>
    </message>
    <message>
        <source>it was written by a later version of Tarnbell</source>
        <translation>lo escribió una versión más reciente de Tarnbell</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n timer lines for a count of %1</source>
        <translation>
            <numerusform>contiene %n línea de temporizador para un número de %1</numerusform>
            <numerusform>contiene %n líneas de temporizador para un número de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>it is far too large for a timers file</source>
        <translation>es demasiado grande para un archivo de temporizadores</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>es %1, no un archivo</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
</context>
<context>
    <name>alarmmenu</name>
    <message>
        <source>The alarm settings could not be saved: %1</source>
        <translation>No se pudieron guardar los ajustes de la alarma: %1</translation>
    </message>
    <message>
        <source>Alarm &amp;volume</source>
        <translation>&amp;Volumen de la alarma</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Gradually louder</source>
        <translation>Subir &amp;gradualmente</translation>
    </message>
    <message>
        <source>Silence &amp;after</source>
        <translation>Silenciar &amp;tras</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nunca</translation>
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
        <translation>&amp;Decir la nota</translation>
    </message>
</context>
<context>
    <name>alarmtuning</name>
    <message>
        <source>line %1 is not one of its settings</source>
        <translation>la línea %1 no es uno de sus ajustes</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>es %1</translation>
    </message>
    <message>
        <source>The alarm settings in %1 could not be read (%2); the alarm rings at full volume until Reset.</source>
        <translation>No se pudieron leer los ajustes de la alarma en %1 (%2); la alarma suena a todo volumen hasta que se pulse «Reiniciar».</translation>
    </message>
    <message>
        <source>it holds no text</source>
        <translation>no contiene texto</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
</context>
<context>
    <name>alarmvoice</name>
    <message>
        <source>The note cannot be spoken (%1); the alarm rings without a voice.</source>
        <translation>La nota no se puede decir en voz alta (%1); la alarma suena sin voz.</translation>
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
        <translation>No se pudieron leer los tiempos recientes guardados en %1: %2. Tarnbell empieza sin ellos; el archivo se guarda como %3.</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. The file could not be set aside (%3), so recent times are not kept in this run.</source>
        <translation>No se pudieron leer los tiempos recientes guardados en %1: %2. No se pudo apartar el archivo (%3), así que esta vez no se guardan los tiempos recientes.</translation>
    </message>
    <message>
        <source>The recent times could not be kept in %1: %2</source>
        <translation>No se pudieron guardar los tiempos recientes en %1: %2</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>es %1, no un archivo</translation>
    </message>
    <message>
        <source>it is far too large for a file of recent times</source>
        <translation>es demasiado grande para un archivo de tiempos recientes</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. Tarnbell leaves it as it is; recent times are not kept while it is there.</source>
        <translation>No se pudieron leer los tiempos recientes guardados en %1: %2. Tarnbell lo deja como está; mientras siga ahí, no se guardan los tiempos recientes.</translation>
    </message>
</context>
<context>
    <name>speaker</name>
    <message>
        <source>no speech engine is installed</source>
        <translation>no hay ningún motor de voz instalado</translation>
    </message>
    <message>
        <source>the speech service could not be reached</source>
        <translation>no se pudo contactar con el servicio de voz</translation>
    </message>
    <message>
        <source>the speech module could not be loaded</source>
        <translation>no se pudo cargar el módulo de voz</translation>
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
