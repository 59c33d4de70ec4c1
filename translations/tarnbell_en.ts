<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>SlotAccess</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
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
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimeText</name>
    <message numerus="yes">
        <source>%n hr</source>
        <translation>
            <numerusform>%n hr</numerusform>
            <numerusform>%n hr</numerusform>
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
            <numerusform>%n sec</numerusform>
            <numerusform>%n sec</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerCommands</name>
    <message numerus="yes">
        <source>There can be only %n timers!</source>
        <translation>
            <numerusform>There can be only %n timer!</numerusform>
            <numerusform>There can be only %n timers!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerSlot</name>
    <message numerus="yes">
        <source>%n hr</source>
        <translation>
            <numerusform>%n hr</numerusform>
            <numerusform>%n hr</numerusform>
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
            <numerusform>%n sec</numerusform>
            <numerusform>%n sec</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimersFile</name>
    <message numerus="yes">
        <source>it holds %n timer lines for a count of %1</source>
        <translation>
            <numerusform>it holds %n timer lines for a count of %1</numerusform>
            <numerusform>it holds %n timer lines for a count of %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>alarmmenu</name>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
</context>
</TS>
