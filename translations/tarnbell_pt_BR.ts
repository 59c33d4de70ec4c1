<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>%1: o tempo acabou</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2 on %3</source>
        <translation>Definido para %1, tocou às %2 em %3</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>The day the alarm rang, a day or more ago, as a QDateTime format.</extracomment>
        <translation>d &apos;de&apos; MMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2</source>
        <translation>Definido para %1, tocou às %2</translation>
    </message>
    <message>
        <source>%1 while Tarnbell was closed</source>
        <comment>the sentence before, then these words</comment>
        <translation>%1 enquanto o Tarnbell estava fechado</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>%1: round %2 ended</source>
        <extracomment>The summary of the notice at the end of a repeating timer&apos;s round; %1 names the timer (&quot;Tea&quot;, &quot;Timer 2&quot;), %2 is the number of the round that ended.</extracomment>
        <translation>%1: rodada %2 terminou</translation>
    </message>
    <message>
        <source>Set for %1, round %2 began at %3</source>
        <extracomment>%1 is the set time (&quot;3 min&quot;), %2 the number of the round that counts now, %3 the hour it began.</extracomment>
        <translation>Definido para %1, a rodada %2 começou às %3</translation>
    </message>
    <message>
        <source>%1, round %2: time is up, %3 starts</source>
        <extracomment>The summary of the notice at the end of a step of a repeating sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 is the sequence&apos;s round, %3 names the timer that starts now.</extracomment>
        <translation>%1, rodada %2: o tempo acabou, começa %3</translation>
    </message>
    <message>
        <source>%1: time is up, %2 starts</source>
        <extracomment>The summary of the notice at the end of a step of a sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 the one that starts now.</extracomment>
        <translation>%1: o tempo acabou, começa %2</translation>
    </message>
    <message>
        <source>Set for %1, %2 began at %3</source>
        <extracomment>%1 is the set time of the timer that ran out (&quot;25 min&quot;), %2 names the timer that starts now (&quot;Break&quot;), %3 the hour it began.</extracomment>
        <translation>Definido para %1, %2 começou às %3</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Written by the Tarnbell developers</source>
        <translation>Escrito pelos desenvolvedores do Tarnbell</translation>
    </message>
    <message>
        <source>Released 15 December 2026</source>
        <translation>Lançado em 15 de dezembro de 2026</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Versão 1.1</translation>
    </message>
    <message>
        <source>More small tools from the makers</source>
        <translation>Mais ferramentas dos autores</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>%1 left</source>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>faltam %1, pausado</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>tocando</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>parado em %1</translation>
    </message>
    <message>
        <source>it does not hold 0 or 1</source>
        <translation>ele não contém 0 nem 1</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>ele é %1</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>ele é grande demais</translation>
    </message>
    <message>
        <source>The panel setting in %1 could not be read (%2); the panel icon is off.</source>
        <translation>Não foi possível ler a configuração do painel em %1 (%2); o ícone do painel está desligado.</translation>
    </message>
    <message>
        <source>%1 left, round %2</source>
        <translation>faltam %1, rodada %2</translation>
    </message>
    <message>
        <source>%1 left, paused, round %2</source>
        <translation>faltam %1, pausado, rodada %2</translation>
    </message>
    <message>
        <source>stopped at %1, round %2</source>
        <translation>parado em %1, rodada %2</translation>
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
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostrar a janela</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>a directory</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>uma FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não um arquivo comum</translation>
    </message>
    <message>
        <source>too many refused files of that name lie beside it</source>
        <translation>há arquivos recusados demais com esse nome ao lado</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>%1, not a file, and is left as it is</source>
        <translation>%1, não um arquivo, e fica como está</translation>
    </message>
    <message>
        <source>another user&apos;s file, and is left as it is</source>
        <translation>um arquivo de outro usuário, e fica como está</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>ele é %1</translation>
    </message>
    <message>
        <source>it is another user&apos;s symbolic link, and is left as it is</source>
        <translation>ele é um link simbólico de outro usuário, e fica como está</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist; no file is made for it</source>
        <translation>ele é um link simbólico para %1, que não existe; nenhum arquivo é criado para ele</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which cannot be followed: %2</source>
        <translation>ele é um link simbólico para %1, que não pode ser seguido: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1: %2</source>
        <translation>ele é um link simbólico para %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, %2</source>
        <translation>ele é um link simbólico para %1, %2</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>ele foi substituído enquanto era salvo</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <translation>Não é possível gravar o arquivo de configurações %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>it is %1, not a file</source>
        <translation>ele é %1, não um arquivo</translation>
    </message>
    <message>
        <source>it is far too large for a settings file</source>
        <translation>ele é grande demais para um arquivo de configurações</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ele está vazio</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>ele contém dados binários, não texto</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2.</source>
        <translation>Não é possível ler o arquivo de configurações %1: %2.</translation>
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
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>ringing, %1 over</source>
        <translation>tocando, %1 além do tempo</translation>
    </message>
    <message>
        <source>%1 left, counting</source>
        <translation>tempo restante: %1, contando</translation>
    </message>
    <message>
        <source>paused, %1 left</source>
        <translation>pausado, tempo restante: %1</translation>
    </message>
    <message>
        <source>stopped, %1 set</source>
        <translation>parado, definido para %1</translation>
    </message>
    <message>
        <source>stopped, nothing set</source>
        <translation>parado, nada definido</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 1&quot; or &quot;Timer 1: Tea&quot;</extracomment>
        <translation>%1: o tempo acabou</translation>
    </message>
    <message>
        <source>Timer %1: %2</source>
        <translation>Timer %1: %2</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>tocando</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 além do tempo</translation>
    </message>
    <message>
        <source>Pause timer %1</source>
        <translation>Pausar o timer %1</translation>
    </message>
    <message>
        <source>Pause timer %1: %2</source>
        <translation>Pausar o timer %1: %2</translation>
    </message>
    <message>
        <source>Reset timer %1</source>
        <translation>Redefinir o timer %1</translation>
    </message>
    <message>
        <source>Reset timer %1: %2</source>
        <translation>Redefinir o timer %1: %2</translation>
    </message>
    <message>
        <source>Run timer %1</source>
        <translation>Iniciar o timer %1</translation>
    </message>
    <message>
        <source>Run timer %1: %2</source>
        <translation>Iniciar o timer %1: %2</translation>
    </message>
    <message>
        <source>Note of timer %1</source>
        <translation>Nota do timer %1</translation>
    </message>
    <message>
        <source>Note of timer %1: %2</source>
        <translation>Nota do timer %1: %2</translation>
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
        <translation>%1, repetindo, rodada %2</translation>
    </message>
    <message>
        <source>%1, alarm sound %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 5 minutes set, alarm sound alarm03&quot;; %2 is the file name of the timer&apos;s own alarm sound.</extracomment>
        <translation>%1, som de alarme %2</translation>
    </message>
    <message>
        <source>%1, repeating, round %2 of %3</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;4 min 10 s left, counting, repeating, round 3 of 4&quot;; the rounds may be those of the sequence the timer is in.</extracomment>
        <translation>%1, repetindo, rodada %2 de %3</translation>
    </message>
    <message>
        <source>%1, followed by timer %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 25 minutes set, followed by timer 2&quot;.</extracomment>
        <translation>%1, seguido pelo timer %2</translation>
    </message>
</context>
<context>
    <name>SlotActions</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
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
        <translation>Reini&amp;ciar</translation>
    </message>
    <message>
        <source>+&amp;1 min</source>
        <translation>+&amp;1 min</translation>
    </message>
    <message>
        <source>&amp;Set Time…</source>
        <translation>Definir &amp;tempo…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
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
        <translation>&amp;Depois iniciar o timer %1</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Rounds that timer %1 repeats, then rings for good (0: no end):</source>
        <extracomment>The rounds box&apos;s question; %1 is the timer&apos;s number.</extracomment>
        <translation>Rodadas que o timer %1 repete antes de tocar de vez (0: sem fim):</translation>
    </message>
    <message>
        <source>R&amp;ounds…</source>
        <translation>R&amp;odadas…</translation>
    </message>
</context>
<context>
    <name>SlotSound</name>
    <message>
        <source>%1 rings with the window&apos;s alarm sound: its own, %2, cannot be played any more.</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 2&quot; or &quot;Timer 2: Tea&quot;; %2 the file name of its own alarm sound, which was deleted or broken.</extracomment>
        <translation>%1 toca com o som de alarme da janela: o próprio, %2, não pode mais ser reproduzido.</translation>
    </message>
    <message>
        <source>Alar&amp;m sound</source>
        <translation>&amp;Som do alarme</translation>
    </message>
    <message>
        <source>As the &amp;window&apos;s</source>
        <translation>Como a &amp;janela</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Tarnbell starts with the default settings and leaves it as it is.</source>
        <translation>O Tarnbell começa com as configurações padrão e deixa o arquivo como está.</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings; the file is kept as %1.</source>
        <translation>O Tarnbell começa com as configurações padrão; o arquivo é guardado como %1.</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings, and the file could not be set aside (%1), so settings are not kept in this run.</source>
        <translation>O Tarnbell começa com as configurações padrão, e não foi possível separar o arquivo (%1), então as configurações não são salvas nesta execução.</translation>
    </message>
</context>
<context>
    <name>TF_About</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_Main</name>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Timer</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Set &amp;Time…</source>
        <translation>Definir &amp;tempo…</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>&amp;Mudo</translation>
    </message>
    <message>
        <source>&amp;Larger Size</source>
        <translation>Ma&amp;ior</translation>
    </message>
    <message>
        <source>&amp;Smaller Size</source>
        <translation>Me&amp;nor</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>Mostrar no &amp;painel</translation>
    </message>
    <message>
        <source>The panel setting could not be saved: %1</source>
        <translation>Não foi possível salvar a configuração do painel: %1</translation>
    </message>
    <message>
        <source>The timer is counting. Close it anyway?</source>
        <translation>O timer está contando. Fechar mesmo assim?</translation>
    </message>
</context>
<context>
    <name>TF_TimeEntry</name>
    <message>
        <source>Set Time</source>
        <translation>Definir tempo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Time for %1</source>
        <translation>Tempo para %1</translation>
    </message>
    <message>
        <source>Recent times and presets:</source>
        <translation>Tempos recentes e predefinidos:</translation>
    </message>
</context>
<context>
    <name>TPulseSoundPlayer</name>
    <message>
        <source>no sound: cannot reach the sound server</source>
        <translation>sem som: não é possível acessar o servidor de som</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>Type a time, such as 25, 1:30 or 1h30m</source>
        <translation>Digite um tempo, como 25, 1:30 ou 1h30m</translation>
    </message>
    <message>
        <source>Too long for a time</source>
        <translation>Longo demais para um tempo</translation>
    </message>
    <message>
        <source>A time cannot be negative</source>
        <translation>Um tempo não pode ser negativo</translation>
    </message>
    <message>
        <source>At most 99:59:59</source>
        <translation>No máximo 99:59:59</translation>
    </message>
    <message>
        <source>Not a time: try 25, 1:30 or 1h30m</source>
        <translation>Não é um tempo: tente 25, 1:30 ou 1h30m</translation>
    </message>
    <message>
        <source>Minutes go up to 59</source>
        <translation>Os minutos vão até 59</translation>
    </message>
    <message>
        <source>Seconds go up to 59</source>
        <translation>Os segundos vão até 59</translation>
    </message>
    <message>
        <source>Hours come first, then minutes, then seconds</source>
        <translation>Primeiro as horas, depois os minutos, depois os segundos</translation>
    </message>
    <message>
        <source>Hours given twice</source>
        <translation>Horas informadas duas vezes</translation>
    </message>
    <message>
        <source>Minutes given twice</source>
        <translation>Minutos informados duas vezes</translation>
    </message>
    <message>
        <source>Seconds given twice</source>
        <translation>Segundos informados duas vezes</translation>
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
        <translation>O timer está contando!</translation>
    </message>
    <message numerus="yes">
        <source>There can be only %n timers!</source>
        <translation>
            <numerusform>Só pode haver %n timer!</numerusform>
            <numerusform>Só pode haver %n timers!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerKeeper</name>
    <message>
        <source>The timers kept in %1 could not be restored: %2.</source>
        <translation>Não foi possível restaurar os timers salvos em %1: %2.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer; the file is kept as %1.</source>
        <translation>O Tarnbell começa com um timer vazio; o arquivo é guardado como %1.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer, and the file could not be set aside (%1), so timers are not kept in this run.</source>
        <translation>O Tarnbell começa com um timer vazio, e não foi possível separar o arquivo (%1), então os timers não são salvos nesta execução.</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer and leaves it as it is; timers are not kept while it is there.</source>
        <translation>O Tarnbell começa com um timer vazio e deixa o arquivo como está; enquanto ele estiver lá, os timers não são salvos.</translation>
    </message>
    <message>
        <source>The timers could not be kept in %1: %2</source>
        <translation>Não foi possível salvar os timers em %1: %2</translation>
    </message>
</context>
<context>
    <name>TimerSlot</name>
    <message>
        <source>Pause</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>Redefinir</translation>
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
        <translation>%1 · rodada %2</translation>
    </message>
    <message>
        <source>%1 · round %2/%3</source>
        <extracomment>The line under the Run button of a timer that repeats a number of rounds, alone or in a sequence; %1 is the set time, such as &quot;25 min&quot;, %2 the round it counts now, %3 the rounds it counts in all. About twenty letters fit.</extracomment>
        <translation>%1 · rodada %2/%3</translation>
    </message>
</context>
<context>
    <name>TimersFile</name>
    <message>
        <source>its line %1 makes no sense</source>
        <translation>a linha %1 dele não faz sentido</translation>
    </message>
    <message>
        <source>it is not a timers file</source>
        <translation>ele não é um arquivo de timers</translation>
    </message>
    <message>
        <source>it was written by a later version of Tarnbell</source>
        <translation>ele foi gravado por uma versão mais nova do Tarnbell</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n timer lines for a count of %1</source>
        <translation>
            <numerusform>ele contém %n linha de timer para uma contagem de %1</numerusform>
            <numerusform>ele contém %n linhas de timer para uma contagem de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>it is far too large for a timers file</source>
        <translation>ele é grande demais para um arquivo de timers</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>ele é %1, não um arquivo</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>ele não pode ser lido: %1</translation>
    </message>
</context>
<context>
    <name>alarmmenu</name>
    <message>
        <source>The alarm settings could not be saved: %1</source>
        <translation>Não foi possível salvar as configurações do alarme: %1</translation>
    </message>
    <message>
        <source>Alarm &amp;volume</source>
        <translation>&amp;Volume do alarme</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Gradually louder</source>
        <translation>Aumentar &amp;gradualmente</translation>
    </message>
    <message>
        <source>Silence &amp;after</source>
        <translation>Silenciar &amp;após</translation>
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
        <translation>&amp;Falar a nota</translation>
    </message>
</context>
<context>
    <name>alarmtuning</name>
    <message>
        <source>line %1 is not one of its settings</source>
        <translation>a linha %1 não é uma das configurações dele</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>ele é %1</translation>
    </message>
    <message>
        <source>The alarm settings in %1 could not be read (%2); the alarm rings at full volume until Reset.</source>
        <translation>Não foi possível ler as configurações do alarme em %1 (%2); o alarme toca no volume máximo até “Redefinir”.</translation>
    </message>
    <message>
        <source>it holds no text</source>
        <translation>ele não contém texto</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>ele é grande demais</translation>
    </message>
</context>
<context>
    <name>alarmvoice</name>
    <message>
        <source>The note cannot be spoken (%1); the alarm rings without a voice.</source>
        <translation>A nota não pode ser falada (%1); o alarme toca sem voz.</translation>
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
        <translation>Não foi possível ler os tempos recentes salvos em %1: %2. O Tarnbell começa sem eles; o arquivo é guardado como %3.</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. The file could not be set aside (%3), so recent times are not kept in this run.</source>
        <translation>Não foi possível ler os tempos recentes salvos em %1: %2. Não foi possível separar o arquivo (%3), então os tempos recentes não são salvos nesta execução.</translation>
    </message>
    <message>
        <source>The recent times could not be kept in %1: %2</source>
        <translation>Não foi possível salvar os tempos recentes em %1: %2</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>ele é %1, não um arquivo</translation>
    </message>
    <message>
        <source>it is far too large for a file of recent times</source>
        <translation>ele é grande demais para um arquivo de tempos recentes</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>ele não pode ser lido: %1</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. Tarnbell leaves it as it is; recent times are not kept while it is there.</source>
        <translation>Não foi possível ler os tempos recentes salvos em %1: %2. O Tarnbell deixa o arquivo como está; enquanto ele estiver lá, os tempos recentes não são salvos.</translation>
    </message>
</context>
<context>
    <name>speaker</name>
    <message>
        <source>no speech engine is installed</source>
        <translation>nenhum mecanismo de voz está instalado</translation>
    </message>
    <message>
        <source>the speech service could not be reached</source>
        <translation>não foi possível contatar o serviço de voz</translation>
    </message>
    <message>
        <source>the speech module could not be loaded</source>
        <translation>não foi possível carregar o módulo de voz</translation>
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
