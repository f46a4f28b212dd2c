<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>Rollkeeper</name>
    <message>
        <source>a report file</source>
        <translation>eine Berichtsdatei</translation>
    </message>
    <message>
        <source>a prepared report</source>
        <translation>ein vorbereiteter Bericht</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>%1: line %2, column %3: not a report file (%4)</source>
        <translation>%1: Zeile %2, Spalte %3: keine Berichtsdatei (%4)</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>der Bericht</translation>
    </message>
    <message>
        <source>band &quot;%1&quot;</source>
        <translation>Band &quot;%1&quot;</translation>
    </message>
    <message>
        <source>band %1</source>
        <translation>Band %1</translation>
    </message>
    <message>
        <source>object &quot;%1&quot;</source>
        <translation>Objekt &quot;%1&quot;</translation>
    </message>
    <message>
        <source>object %1</source>
        <translation>Objekt %1</translation>
    </message>
    <message>
        <source>query %1</source>
        <translation>Abfrage %1</translation>
    </message>
    <message>
        <source>variable %1</source>
        <translation>Variable %1</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>property &quot;%1&quot;</source>
        <translation>Eigenschaft &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not a report file of this program (&quot;format&quot; is not &quot;%1&quot;)</source>
        <translation>keine Berichtsdatei dieses Programms (&quot;format&quot; ist nicht &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>written by a newer version of the program (file version %1, this program reads up to %2)</source>
        <translation>von einer neueren Version des Programms geschrieben (Dateiversion %1, dieses Programm liest bis %2)</translation>
    </message>
    <message>
        <source>expected an object in {...}</source>
        <translation>erwartet wurde ein Objekt in {...}</translation>
    </message>
    <message>
        <source>expected a list in [...]</source>
        <translation>erwartet wurde eine Liste in [...]</translation>
    </message>
    <message>
        <source>expected a number</source>
        <translation>erwartet wurde eine Zahl</translation>
    </message>
    <message>
        <source>expected a text in quotes</source>
        <translation>erwartet wurde ein Text in Anführungszeichen</translation>
    </message>
    <message>
        <source>expected true or false</source>
        <translation>erwartet wurde true oder false</translation>
    </message>
    <message>
        <source>expected a colour such as &quot;#1a2b3c&quot;, &quot;#801a2b3c&quot; or &quot;none&quot;</source>
        <translation>erwartet wurde eine Farbe wie &quot;#1a2b3c&quot;, &quot;#801a2b3c&quot; oder &quot;none&quot;</translation>
    </message>
    <message>
        <source>expected four numbers: left, top, right, bottom</source>
        <translation>erwartet wurden vier Zahlen: links, oben, rechts, unten</translation>
    </message>
    <message>
        <source>expected the numbers of lines of the text, from 0</source>
        <translation>erwartet wurden die Nummern von Zeilen des Textes, ab 0</translation>
    </message>
    <message>
        <source>expected Base64 data</source>
        <translation>erwartet wurden Base64-Daten</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>unknown property</source>
        <translation>unbekannte Eigenschaft</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of %2</source>
        <translation>&quot;%1&quot; ist keiner der Werte %2</translation>
    </message>
    <message>
        <source>%1 is not from %2 to %3</source>
        <translation>%1 liegt nicht zwischen %2 und %3</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is used twice</source>
        <translation>der Name &quot;%1&quot; ist doppelt vergeben</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>there is no band &quot;%1&quot;</source>
        <translation>es gibt kein Band &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the child band &quot;%1&quot; leads back to this band</source>
        <translation>das Unterband &quot;%1&quot; führt zu diesem Band zurück</translation>
    </message>
    <message>
        <source>%1, column %2: %3</source>
        <translation>%1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, Zeile %2, Spalte %3: %4</translation>
    </message>
    <message>
        <source>expected %1</source>
        <translation>erwartet wurde %1</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>unerwartetes &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the expression ends too early</source>
        <translation>der Ausdruck endet zu früh</translation>
    </message>
    <message>
        <source>the text in quotes is not closed</source>
        <translation>der Text in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>&quot;[&quot; is not closed by &quot;]&quot;</source>
        <translation>&quot;[&quot; wird nicht durch &quot;]&quot; geschlossen</translation>
    </message>
    <message>
        <source>a field name</source>
        <translation>ein Feldname</translation>
    </message>
    <message>
        <source>the name of a data band</source>
        <translation>der Name eines Datenbands</translation>
    </message>
    <message>
        <source>empty expression</source>
        <translation>leerer Ausdruck</translation>
    </message>
    <message>
        <source>unknown name %1</source>
        <translation>unbekannter Name %1</translation>
    </message>
    <message>
        <source>unknown function %1</source>
        <translation>unbekannte Funktion %1</translation>
    </message>
    <message>
        <source>%1 takes %2 arguments</source>
        <translation>%1 erwartet %2 Argumente</translation>
    </message>
    <message>
        <source>%1 is counted only while a report is prepared</source>
        <translation>%1 wird nur gezählt, während ein Bericht vorbereitet wird</translation>
    </message>
    <message>
        <source>texts can only be joined with +</source>
        <translation>Texte lassen sich nur mit + verbinden</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>the date would lie outside the years 1 to 9999</source>
        <translation>das Datum läge außerhalb der Jahre 1 bis 9999</translation>
    </message>
    <message>
        <source>the whole number would lie outside -9223372036854775808 to 9223372036854775807</source>
        <translation>die ganze Zahl läge außerhalb von -9223372036854775808 bis 9223372036854775807</translation>
    </message>
    <message>
        <source>DIV and MOD take whole numbers of at most 19 digits</source>
        <translation>DIV und MOD nehmen ganze Zahlen mit höchstens 19 Stellen</translation>
    </message>
    <message>
        <source>the expression is nested too deeply</source>
        <translation>der Ausdruck ist zu tief verschachtelt</translation>
    </message>
    <message>
        <source>The report&apos;s query &quot;%1&quot; failed: </source>
        <translation>Die Abfrage &quot;%1&quot; des Berichts ist fehlgeschlagen: </translation>
    </message>
    <message>
        <source>a report may only read the database; this query would change it or its connection (%1)</source>
        <translation>ein Bericht darf die Datenbank nur lesen; diese Abfrage würde sie oder ihre Verbindung ändern (%1)</translation>
    </message>
    <message>
        <source>a report&apos;s query is one SELECT statement; more follows at character %1</source>
        <translation>die Abfrage eines Berichts ist eine einzige SELECT-Anweisung; ab Zeichen %1 folgt mehr</translation>
    </message>
    <message>
        <source>it gives more than %1 rows, more than a report&apos;s query may give</source>
        <translation>sie liefert mehr als %1 Zeilen, mehr als die Abfrage eines Berichts liefern darf</translation>
    </message>
    <message>
        <source>it needs more than %1 MB of memory, more than a report&apos;s query may take</source>
        <translation>sie braucht mehr als %1 MB Speicher, mehr als die Abfrage eines Berichts nehmen darf</translation>
    </message>
    <message>
        <source>one of its values is larger than %1 MB, more than a report&apos;s query may take</source>
        <translation>einer ihrer Werte ist größer als %1 MB, mehr als die Abfrage eines Berichts nehmen darf</translation>
    </message>
    <message>
        <source>it has not ended after %1 million steps, more than a report&apos;s query may take</source>
        <translation>sie ist nach %1 Millionen Schritten nicht zu Ende, mehr als die Abfrage eines Berichts machen darf</translation>
    </message>
    <message>
        <source>the report was cancelled</source>
        <translation>der Bericht wurde abgebrochen</translation>
    </message>
    <message>
        <source>there is no database &quot;%1&quot; (a report&apos;s queries run on &quot;%2&quot;)</source>
        <translation>es gibt keine Datenbank &quot;%1&quot; (die Abfragen eines Berichts laufen auf &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>band &quot;%1&quot;: there is no data set &quot;%2&quot;</source>
        <translation>Band &quot;%1&quot;: es gibt keine Datenmenge &quot;%2&quot;</translation>
    </message>
    <message>
        <source>variable %1: its value depends on itself</source>
        <translation>Variable %1: ihr Wert hängt von sich selbst ab</translation>
    </message>
    <message>
        <source>the margins %3 mm leave nothing to print on of the %1 × %2 mm sheet</source>
        <translation>die Ränder %3 mm lassen vom Blatt %1 × %2 mm nichts zum Drucken übrig</translation>
    </message>
    <message>
        <source>a page %1 mm long is larger than the largest a PDF holds, %2 mm (200 inches)</source>
        <translation>eine Seite von %1 mm Länge ist größer als die größte, die ein PDF fasst, %2 mm (200 Zoll)</translation>
    </message>
    <message>
        <source>the texts of &quot;%1&quot; and &quot;%2&quot; print over each other</source>
        <translation>die Texte von „%1“ und „%2“ werden übereinander gedruckt</translation>
    </message>
    <message>
        <source>the text of &quot;%1&quot; has more lines than its object is tall</source>
        <translation>der Text von „%1“ hat mehr Zeilen, als sein Objekt hoch ist</translation>
    </message>
    <message>
        <source>a line of &quot;%1&quot; is wider than its object</source>
        <translation>eine Zeile von „%1“ ist breiter als ihr Objekt</translation>
    </message>
    <message>
        <source>the text of &quot;%1&quot; leaves the printable area of the page</source>
        <translation>der Text von „%1“ ragt aus dem bedruckbaren Bereich der Seite</translation>
    </message>
    <message>
        <source>the row of &quot;%1&quot; goes on on the next page although it would fit on one page</source>
        <translation>die Zeile von „%1“ geht auf der nächsten Seite weiter, obwohl sie auf eine Seite passte</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Zeit</translation>
    </message>
    <message>
        <source>Interpreter</source>
        <translation>Interpreter</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Aggregates</source>
        <translation>Aggregate</translation>
    </message>
    <message>
        <source>The picture %1 does not exist; its frame stays empty</source>
        <translation>Das Bild %1 gibt es nicht; sein Rahmen bleibt leer</translation>
    </message>
    <message>
        <source>The picture %1 is not a file; its frame stays empty</source>
        <translation>Das Bild %1 ist keine Datei; sein Rahmen bleibt leer</translation>
    </message>
    <message>
        <source>The picture %1 could not be read (%2); its frame stays empty</source>
        <translation>Das Bild %1 konnte nicht gelesen werden (%2); sein Rahmen bleibt leer</translation>
    </message>
</context>
</TS>
