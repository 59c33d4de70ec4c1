<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AlarmNotice</name>
    <message>
        <source>Timer %1</source>
        <translation>タイマー %1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>The hour the alarm rang, as a QDateTime format.</extracomment>
        <translation>H:mm</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <translation>%1：時間です</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2 on %3</source>
        <translation>%1に設定、%3 %2に鳴りました</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <extracomment>The day the alarm rang, a day or more ago, as a QDateTime format.</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>Set for %1, rang at %2</source>
        <translation>%1に設定、%2に鳴りました</translation>
    </message>
    <message>
        <source>%1 while Tarnbell was closed</source>
        <comment>the sentence before, then these words</comment>
        <translation>%1（Tarnbell の終了中）</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再スタート</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1分</translation>
    </message>
    <message>
        <source>%1: round %2 ended</source>
        <extracomment>The summary of the notice at the end of a repeating timer&apos;s round; %1 names the timer (&quot;Tea&quot;, &quot;Timer 2&quot;), %2 is the number of the round that ended.</extracomment>
        <translation>%1：%2回目が終了</translation>
    </message>
    <message>
        <source>Set for %1, round %2 began at %3</source>
        <extracomment>%1 is the set time (&quot;3 min&quot;), %2 the number of the round that counts now, %3 the hour it began.</extracomment>
        <translation>%1に設定、%3に%2回目が開始</translation>
    </message>
    <message>
        <source>%1, round %2: time is up, %3 starts</source>
        <extracomment>The summary of the notice at the end of a step of a repeating sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 is the sequence&apos;s round, %3 names the timer that starts now.</extracomment>
        <translation>%1（%2回目）：時間です、%3を開始</translation>
    </message>
    <message>
        <source>%1: time is up, %2 starts</source>
        <extracomment>The summary of the notice at the end of a step of a sequence of timers; %1 names the timer that ran out (&quot;Work&quot;, &quot;Timer 1&quot;), %2 the one that starts now.</extracomment>
        <translation>%1：時間です、%2を開始</translation>
    </message>
    <message>
        <source>Set for %1, %2 began at %3</source>
        <extracomment>%1 is the set time of the timer that ran out (&quot;25 min&quot;), %2 names the timer that starts now (&quot;Break&quot;), %3 the hour it began.</extracomment>
        <translation>%1に設定、%3に%2が開始</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Written by the Tarnbell developers</source>
        <translation>Tarnbell 開発者一同</translation>
    </message>
    <message>
        <source>Released 15 December 2026</source>
        <translation>2026年12月15日リリース</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>バージョン 1.1</translation>
    </message>
    <message>
        <source>More small tools from the makers</source>
        <translation>作者の小さなツールをもっと</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <translation>残り %1、一時停止中</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>鳴っています</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>%1 で停止</translation>
    </message>
    <message>
        <source>it does not hold 0 or 1</source>
        <translation>0 でも 1 でもありません</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>%1 です</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>The panel setting in %1 could not be read (%2); the panel icon is off.</source>
        <translation>%1 のパネル設定を読み込めませんでした（%2）。パネルアイコンはオフです。</translation>
    </message>
    <message>
        <source>%1 left, round %2</source>
        <translation>残り %1、%2回目</translation>
    </message>
    <message>
        <source>%1 left, paused, round %2</source>
        <translation>残り %1、一時停止中、%2回目</translation>
    </message>
    <message>
        <source>stopped at %1, round %2</source>
        <translation>%1 で停止、%2回目</translation>
    </message>
</context>
<context>
    <name>PanelIcon</name>
    <message>
        <source>Run</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>ReadFile</name>
    <message>
        <source>a directory</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>too many refused files of that name lie beside it</source>
        <translation>同じ名前の拒否されたファイルが隣に多すぎます</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>%1, not a file, and is left as it is</source>
        <translation>%1でファイルではないため、そのままにします</translation>
    </message>
    <message>
        <source>another user&apos;s file, and is left as it is</source>
        <translation>別のユーザーのファイルのため、そのままにします</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>it is another user&apos;s symbolic link, and is left as it is</source>
        <translation>別のユーザーのシンボリックリンクのため、そのままにします</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist; no file is made for it</source>
        <translation>存在しない %1 へのシンボリックリンクです。ファイルは作成しません</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which cannot be followed: %2</source>
        <translation>%1 へのシンボリックリンクですが、たどれません：%2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1: %2</source>
        <translation>%1 へのシンボリックリンクです：%2</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, %2</source>
        <translation>%1 へのシンボリックリンクです。%2</translation>
    </message>
    <message>
        <source>it was replaced while it was being saved</source>
        <translation>保存中に置き換えられました</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Cannot write the settings file %1: %2</source>
        <translation>設定ファイル %1 を書き込めません：%2</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>it is %1, not a file</source>
        <translation>%1であり、ファイルではありません</translation>
    </message>
    <message>
        <source>it is far too large for a settings file</source>
        <translation>設定ファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>テキストではなくバイナリデータです</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2.</source>
        <translation>設定ファイル %1 を読み込めません：%2。</translation>
    </message>
</context>
<context>
    <name>SlotAccess</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>タイマー %1</translation>
    </message>
    <message>
        <source>ringing, %1 over</source>
        <translation>鳴っています、%1超過</translation>
    </message>
    <message>
        <source>%1 left, counting</source>
        <translation>残り %1、カウント中</translation>
    </message>
    <message>
        <source>paused, %1 left</source>
        <translation>一時停止中、残り %1</translation>
    </message>
    <message>
        <source>stopped, %1 set</source>
        <translation>停止中、%1に設定</translation>
    </message>
    <message>
        <source>stopped, nothing set</source>
        <translation>停止中、未設定</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 1&quot; or &quot;Timer 1: Tea&quot;</extracomment>
        <translation>%1：時間です</translation>
    </message>
    <message>
        <source>Timer %1: %2</source>
        <translation>タイマー %1：%2</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>鳴っています</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1超過</translation>
    </message>
    <message>
        <source>Pause timer %1</source>
        <translation>タイマー %1 を一時停止</translation>
    </message>
    <message>
        <source>Pause timer %1: %2</source>
        <translation>タイマー %1（%2）を一時停止</translation>
    </message>
    <message>
        <source>Reset timer %1</source>
        <translation>タイマー %1 をリセット</translation>
    </message>
    <message>
        <source>Reset timer %1: %2</source>
        <translation>タイマー %1（%2）をリセット</translation>
    </message>
    <message>
        <source>Run timer %1</source>
        <translation>タイマー %1 を開始</translation>
    </message>
    <message>
        <source>Run timer %1: %2</source>
        <translation>タイマー %1（%2）を開始</translation>
    </message>
    <message>
        <source>Note of timer %1</source>
        <translation>タイマー %1 のメモ</translation>
    </message>
    <message>
        <source>Note of timer %1: %2</source>
        <translation>タイマー %1 のメモ：%2</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>%1, repeating, round %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;4 min 10 s left, counting, repeating, round 3&quot;.</extracomment>
        <translation>%1、繰り返し、%2回目</translation>
    </message>
    <message>
        <source>%1, alarm sound %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 5 minutes set, alarm sound alarm03&quot;; %2 is the file name of the timer&apos;s own alarm sound.</extracomment>
        <translation>%1、アラーム音 %2</translation>
    </message>
    <message>
        <source>%1, repeating, round %2 of %3</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;4 min 10 s left, counting, repeating, round 3 of 4&quot;; the rounds may be those of the sequence the timer is in.</extracomment>
        <translation>%1、繰り返し、%3回中%2回目</translation>
    </message>
    <message>
        <source>%1, followed by timer %2</source>
        <extracomment>Told after the timer&apos;s state, as in &quot;stopped, 25 minutes set, followed by timer 2&quot;.</extracomment>
        <translation>%1、次はタイマー %2</translation>
    </message>
</context>
<context>
    <name>SlotActions</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1分</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <translation>再スタート(&amp;T)</translation>
    </message>
    <message>
        <source>+&amp;1 min</source>
        <translation>+1分(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;Set Time…</source>
        <translation>時間を設定(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>クリア(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Note…</source>
        <translation>メモ(&amp;N)…</translation>
    </message>
    <message>
        <source>Rep&amp;eat</source>
        <translation>繰り返す(&amp;E)</translation>
    </message>
    <message>
        <source>T&amp;hen start timer %1</source>
        <extracomment>A check item of a timer&apos;s context menu: when it runs out, the timer numbered %1, the next one to its right, starts.</extracomment>
        <translation>続けてタイマー %1 を開始(&amp;H)</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>Rounds that timer %1 repeats, then rings for good (0: no end):</source>
        <extracomment>The rounds box&apos;s question; %1 is the timer&apos;s number.</extracomment>
        <translation>タイマー %1 を繰り返す回数（その後は鳴り続けます。0: 無制限）:</translation>
    </message>
    <message>
        <source>R&amp;ounds…</source>
        <translation>回数(&amp;O)…</translation>
    </message>
</context>
<context>
    <name>SlotSound</name>
    <message>
        <source>%1 rings with the window&apos;s alarm sound: its own, %2, cannot be played any more.</source>
        <extracomment>%1 is the timer&apos;s name, &quot;Timer 2&quot; or &quot;Timer 2: Tea&quot;; %2 the file name of its own alarm sound, which was deleted or broken.</extracomment>
        <translation>%1 はウィンドウのアラーム音で鳴ります。専用の音 %2 はもう再生できません。</translation>
    </message>
    <message>
        <source>Alar&amp;m sound</source>
        <translation>アラーム音(&amp;M)</translation>
    </message>
    <message>
        <source>As the &amp;window&apos;s</source>
        <translation>ウィンドウと同じ(&amp;W)</translation>
    </message>
</context>
<context>
    <name>SoundSettings</name>
    <message>
        <source>Tarnbell starts with the default settings and leaves it as it is.</source>
        <translation>Tarnbell は既定の設定で起動し、ファイルはそのままにします。</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings; the file is kept as %1.</source>
        <translation>Tarnbell は既定の設定で起動します。ファイルは %1 として残します。</translation>
    </message>
    <message>
        <source>Tarnbell starts with the default settings, and the file could not be set aside (%1), so settings are not kept in this run.</source>
        <translation>Tarnbell は既定の設定で起動しますが、ファイルを退避できなかったため（%1）、今回は設定を保存しません。</translation>
    </message>
</context>
<context>
    <name>TF_About</name>
    <message>
        <source>About</source>
        <translation>Tarnbell について</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TF_Main</name>
    <message>
        <source>Mute</source>
        <translation>消音</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>タイマー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Set &amp;Time…</source>
        <translation>時間を設定(&amp;T)…</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Tarnbell について(&amp;B)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Mute</source>
        <translation>消音(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Larger Size</source>
        <translation>大きく(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Smaller Size</source>
        <translation>小さく(&amp;S)</translation>
    </message>
    <message>
        <source>Show in the &amp;panel</source>
        <translation>パネルに表示(&amp;P)</translation>
    </message>
    <message>
        <source>The panel setting could not be saved: %1</source>
        <translation>パネル設定を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>The timer is counting. Close it anyway?</source>
        <translation>タイマーがカウント中です。それでも閉じますか？</translation>
    </message>
</context>
<context>
    <name>TF_TimeEntry</name>
    <message>
        <source>Set Time</source>
        <translation>時間を設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Time for %1</source>
        <translation>%1 の時間</translation>
    </message>
    <message>
        <source>Recent times and presets:</source>
        <translation>最近の時間とプリセット：</translation>
    </message>
</context>
<context>
    <name>TPulseSoundPlayer</name>
    <message>
        <source>no sound: cannot reach the sound server</source>
        <translation>音が出ません: サウンドサーバーに接続できません</translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message>
        <source>Type a time, such as 25, 1:30 or 1h30m</source>
        <translation>時間を入力（例：25、1:30、1h30m）</translation>
    </message>
    <message>
        <source>Too long for a time</source>
        <translation>時間としては長すぎます</translation>
    </message>
    <message>
        <source>A time cannot be negative</source>
        <translation>時間は負にできません</translation>
    </message>
    <message>
        <source>At most 99:59:59</source>
        <translation>最大 99:59:59</translation>
    </message>
    <message>
        <source>Not a time: try 25, 1:30 or 1h30m</source>
        <translation>時間ではありません（例：25、1:30、1h30m）</translation>
    </message>
    <message>
        <source>Minutes go up to 59</source>
        <translation>分は 59 までです</translation>
    </message>
    <message>
        <source>Seconds go up to 59</source>
        <translation>秒は 59 までです</translation>
    </message>
    <message>
        <source>Hours come first, then minutes, then seconds</source>
        <translation>時間、分、秒の順に入力してください</translation>
    </message>
    <message>
        <source>Hours given twice</source>
        <translation>時間が二回あります</translation>
    </message>
    <message>
        <source>Minutes given twice</source>
        <translation>分が二回あります</translation>
    </message>
    <message>
        <source>Seconds given twice</source>
        <translation>秒が二回あります</translation>
    </message>
    <message>
        <source>h hr hrs hour hours</source>
        <comment>the unit words read as hours</comment>
        <translation>時間 時</translation>
    </message>
    <message>
        <source>m min mins minute minutes</source>
        <comment>the unit words read as minutes</comment>
        <translation>分</translation>
    </message>
    <message>
        <source>s sec secs second seconds</source>
        <comment>the unit words read as seconds</comment>
        <translation>秒</translation>
    </message>
    <message numerus="yes">
        <source>%n hr</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sec</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerCommands</name>
    <message>
        <source>The timer is counting!</source>
        <translation>タイマーはカウント中です！</translation>
    </message>
    <message numerus="yes">
        <source>There can be only %n timers!</source>
        <translation>
            <numerusform>タイマーは %n 個までです！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerKeeper</name>
    <message>
        <source>The timers kept in %1 could not be restored: %2.</source>
        <translation>%1 に保存されたタイマーを復元できませんでした：%2。</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer; the file is kept as %1.</source>
        <translation>Tarnbell は空のタイマー 1 つで起動します。ファイルは %1 として残します。</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer, and the file could not be set aside (%1), so timers are not kept in this run.</source>
        <translation>Tarnbell は空のタイマー 1 つで起動しますが、ファイルを退避できなかったため（%1）、今回はタイマーを保存しません。</translation>
    </message>
    <message>
        <source>Tarnbell starts with one empty timer and leaves it as it is; timers are not kept while it is there.</source>
        <translation>Tarnbell は空のタイマー 1 つで起動し、ファイルはそのままにします。それがある間はタイマーを保存しません。</translation>
    </message>
    <message>
        <source>The timers could not be kept in %1: %2</source>
        <translation>タイマーを %1 に保存できませんでした：%2</translation>
    </message>
</context>
<context>
    <name>TimerSlot</name>
    <message>
        <source>Pause</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>リセット</translation>
    </message>
    <message numerus="yes">
        <source>%n hr</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sec</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 was set for</source>
        <extracomment>The line under the Run button, above the timer&apos;s note; %1 is the set time, such as &quot;25 min&quot; or &quot;01:30:00&quot;. About twenty letters fit.</extracomment>
        <translation>%1に設定：</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The Run button&apos;s caption: about seven letters fit; a longer one is drawn smaller.</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>%1 · round %2</source>
        <extracomment>The line under the Run button of a repeating timer; %1 is the set time, such as &quot;25 min&quot;, %2 the round it counts now. About twenty letters fit.</extracomment>
        <translation>%1・%2回目</translation>
    </message>
    <message>
        <source>%1 · round %2/%3</source>
        <extracomment>The line under the Run button of a timer that repeats a number of rounds, alone or in a sequence; %1 is the set time, such as &quot;25 min&quot;, %2 the round it counts now, %3 the rounds it counts in all. About twenty letters fit.</extracomment>
        <translation>%1・%2/%3回目</translation>
    </message>
</context>
<context>
    <name>TimersFile</name>
    <message>
        <source>its line %1 makes no sense</source>
        <translation>%1 行目が正しくありません</translation>
    </message>
    <message>
        <source>it is not a timers file</source>
        <translation>タイマーのファイルではありません</translation>
    </message>
    <message>
        <source>it was written by a later version of Tarnbell</source>
        <translation>より新しいバージョンの Tarnbell で書かれています</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n timer lines for a count of %1</source>
        <translation>
            <numerusform>タイマー数 %1 に対してタイマーの行が %n 行あります</numerusform>
        </translation>
    </message>
    <message>
        <source>it is far too large for a timers file</source>
        <translation>タイマーのファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>%1であり、ファイルではありません</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>読み込めません：%1</translation>
    </message>
</context>
<context>
    <name>alarmmenu</name>
    <message>
        <source>The alarm settings could not be saved: %1</source>
        <translation>アラームの設定を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Alarm &amp;volume</source>
        <translation>アラームの音量(&amp;V)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Gradually louder</source>
        <translation>だんだん大きく(&amp;G)</translation>
    </message>
    <message>
        <source>Silence &amp;after</source>
        <translation>自動消音(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>しない(&amp;N)</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n分後</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the &amp;note</source>
        <translation>メモを読み上げる(&amp;N)</translation>
    </message>
</context>
<context>
    <name>alarmtuning</name>
    <message>
        <source>line %1 is not one of its settings</source>
        <translation>%1 行目は設定項目ではありません</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>%1 です</translation>
    </message>
    <message>
        <source>The alarm settings in %1 could not be read (%2); the alarm rings at full volume until Reset.</source>
        <translation>%1 のアラーム設定を読み込めませんでした（%2）。アラームは「リセット」まで最大音量で鳴ります。</translation>
    </message>
    <message>
        <source>it holds no text</source>
        <translation>テキストがありません</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>大きすぎます</translation>
    </message>
</context>
<context>
    <name>alarmvoice</name>
    <message>
        <source>The note cannot be spoken (%1); the alarm rings without a voice.</source>
        <translation>メモを読み上げられません（%1）。アラームは音声なしで鳴ります。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>One ringing timer&apos;s words as a sentence; %1 is &quot;Tea: time is up&quot;.</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>recenttimes</name>
    <message>
        <source>The recent times kept in %1 could not be read: %2. Tarnbell starts without them; the file is kept as %3.</source>
        <translation>%1 に保存された最近の時間を読み込めませんでした：%2。Tarnbell は最近の時間なしで起動します。ファイルは %3 として残します。</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. The file could not be set aside (%3), so recent times are not kept in this run.</source>
        <translation>%1 に保存された最近の時間を読み込めませんでした：%2。ファイルを退避できなかったため（%3）、今回は最近の時間を保存しません。</translation>
    </message>
    <message>
        <source>The recent times could not be kept in %1: %2</source>
        <translation>最近の時間を %1 に保存できませんでした：%2</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>%1であり、ファイルではありません</translation>
    </message>
    <message>
        <source>it is far too large for a file of recent times</source>
        <translation>最近の時間のファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>読み込めません：%1</translation>
    </message>
    <message>
        <source>The recent times kept in %1 could not be read: %2. Tarnbell leaves it as it is; recent times are not kept while it is there.</source>
        <translation>%1 に保存された最近の時間を読み込めませんでした：%2。Tarnbell はファイルをそのままにします。それがある間は最近の時間を保存しません。</translation>
    </message>
</context>
<context>
    <name>speaker</name>
    <message>
        <source>no speech engine is installed</source>
        <translation>音声合成エンジンがインストールされていません</translation>
    </message>
    <message>
        <source>the speech service could not be reached</source>
        <translation>音声サービスに接続できません</translation>
    </message>
    <message>
        <source>the speech module could not be loaded</source>
        <translation>音声モジュールを読み込めませんでした</translation>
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
