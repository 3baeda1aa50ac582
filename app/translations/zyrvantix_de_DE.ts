<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME QUIETRA</source>
        <translation>Quietra 3.32</translation>
    </message>
</context>
</TS>
