<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>Rollkeeper</name>
    <message>
        <source>a report file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a prepared report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: line %2, column %3: not a report file (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>band &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>band %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>query %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>property &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a report file of this program (&quot;format&quot; is not &quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written by a newer version of the program (file version %1, this program reads up to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected an object in {...}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a list in [...]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a text in quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a colour such as &quot;#1a2b3c&quot;, &quot;#801a2b3c&quot; or &quot;none&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected four numbers: left, top, right, bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected the numbers of lines of the text, from 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected Base64 data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is used twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no band &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the child band &quot;%1&quot; leads back to this band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2, column %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the expression ends too early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text in quotes is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;[&quot; is not closed by &quot;]&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a field name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of a data band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown function %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2 arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is counted only while a report is prepared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texts can only be joined with +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the expression is nested too deeply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report&apos;s query &quot;%1&quot; failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a report may only read the database; this query would change it or its connection (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a report&apos;s query is one SELECT statement; more follows at character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no database &quot;%1&quot; (a report&apos;s queries run on &quot;%2&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>band &quot;%1&quot;: there is no data set &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variable %1: its value depends on itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpreter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggregates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
