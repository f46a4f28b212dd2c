<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>ArchiveConversion</name>
    <message>
        <source>Save the converted database as</source>
        <translation>Konvertierte Datenbank speichern unter</translation>
    </message>
    <message>
        <source>Rollkeeper database (*.rkdb)</source>
        <translation>Rollkeeper-Datenbank (*.rkdb)</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot;</source>
        <translation>„%1“ wird gelesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Convert Access archive</source>
        <translation>Access-Archiv konvertieren</translation>
    </message>
    <message>
        <source>Reading %1 (%2 of %3)</source>
        <translation>%1 wird gelesen (%2 von %3)</translation>
    </message>
    <message>
        <source>Writing %1 of %2 rows</source>
        <translation>%1 von %2 Zeilen werden geschrieben</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert &quot;%1&quot;: </source>
        <translation>„%1“ konnte nicht konvertiert werden: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Rollkeeper, the companion of the Nikon F100.</source>
        <translation>Rollkeeper, der Begleiter der Nikon F100.</translation>
    </message>
    <message>
        <source>Settings file to use instead of Rollkeeper.ini.</source>
        <translation>Zu verwendende Einstellungsdatei anstelle von Rollkeeper.ini.</translation>
    </message>
    <message>
        <source>Use the simulated camera and open the demo database.</source>
        <translation>Die simulierte Kamera verwenden und die Demo-Datenbank öffnen.</translation>
    </message>
    <message>
        <source>A database file (.rkdb) to open.</source>
        <translation>Eine zu öffnende Datenbankdatei (.rkdb).</translation>
    </message>
    <message>
        <source>Give at most one database file.</source>
        <translation>Höchstens eine Datenbankdatei angeben.</translation>
    </message>
</context>
<context>
    <name>ConvertSummaryFrm</name>
    <message>
        <source>Convert Access archive</source>
        <translation>Access-Archiv konvertieren</translation>
    </message>
    <message>
        <source>%1 of the %2 rolls and %3 of the %4 frames in &quot;%5&quot; break the rules of a Rollkeeper database and cannot be converted:</source>
        <translation>%1 der %2 Filme und %3 der %4 Bilder in „%5“ verstoßen gegen die Regeln einer Rollkeeper-Datenbank und können nicht konvertiert werden:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: %2 of its %3 rolls and %4 of its %5 frames could not be read or break the rules of a Rollkeeper database, and cannot be converted:</source>
        <translation>„%1“ ist beschädigt: %2 seiner %3 Filme und %4 seiner %5 Bilder konnten nicht gelesen werden oder verstoßen gegen die Regeln einer Rollkeeper-Datenbank und können nicht konvertiert werden:</translation>
    </message>
    <message>
        <source>Rows that cannot be converted</source>
        <translation>Zeilen, die nicht konvertiert werden können</translation>
    </message>
    <message>
        <source>Convert the other rows, or nothing?</source>
        <translation>Die übrigen Zeilen konvertieren oder nichts?</translation>
    </message>
    <message>
        <source>Convert the rest</source>
        <translation>Übrige konvertieren</translation>
    </message>
    <message>
        <source>Convert nothing</source>
        <translation>Nichts konvertieren</translation>
    </message>
</context>
<context>
    <name>DemoSession</name>
    <message>
        <source>Couldn&apos;t create the folder %1</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t create &quot;%1&quot;: </source>
        <translation>„%1“ konnte nicht angelegt werden: </translation>
    </message>
</context>
<context>
    <name>DesignerDataTree</name>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data sets</source>
        <translation>Datenmengen</translation>
    </message>
    <message>
        <source>Queries</source>
        <translation>Abfragen</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>The number of the page</source>
        <translation>Die Nummer der Seite</translation>
    </message>
    <message>
        <source>The number of pages (in a report prepared twice)</source>
        <translation>Die Anzahl der Seiten (in einem zweimal vorbereiteten Bericht)</translation>
    </message>
    <message>
        <source>The number of the row in its data band</source>
        <translation>Die Nummer der Zeile in ihrem Datenband</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>SUM(&lt;X&gt;, &lt;Band&gt;)/The sum of X over the rows of a data band</source>
        <translation>SUM(&lt;X&gt;, &lt;Band&gt;)/Die Summe von X über die Zeilen eines Datenbands</translation>
    </message>
    <message>
        <source>COUNT(&lt;Band&gt;)/The number of rows of a data band</source>
        <translation>COUNT(&lt;Band&gt;)/Die Anzahl der Zeilen eines Datenbands</translation>
    </message>
    <message>
        <source>AVG(&lt;X&gt;, &lt;Band&gt;)/The average of X over the rows of a data band</source>
        <translation>AVG(&lt;X&gt;, &lt;Band&gt;)/Der Mittelwert von X über die Zeilen eines Datenbands</translation>
    </message>
    <message>
        <source>MIN(&lt;X&gt;, &lt;Band&gt;)/The smallest X in the rows of a data band</source>
        <translation>MIN(&lt;X&gt;, &lt;Band&gt;)/Das kleinste X in den Zeilen eines Datenbands</translation>
    </message>
    <message>
        <source>MAX(&lt;X&gt;, &lt;Band&gt;)/The largest X in the rows of a data band</source>
        <translation>MAX(&lt;X&gt;, &lt;Band&gt;)/Das größte X in den Zeilen eines Datenbands</translation>
    </message>
</context>
<context>
    <name>DesignerPage</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>%1 einfügen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Band height</source>
        <translation>Bandhöhe</translation>
    </message>
    <message>
        <source>Add a band from the Bands menu.</source>
        <translation>Fügen Sie ein Band über das Menü „Bänder“ hinzu.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>DesignerPageSetup</name>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Size of its own</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Paper width</source>
        <translation>Papierbreite</translation>
    </message>
    <message>
        <source>Paper height</source>
        <translation>Papierhöhe</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Gap between columns</source>
        <translation>Spaltenabstand</translation>
    </message>
    <message>
        <source>Down, then across</source>
        <translation>Erst nach unten, dann quer</translation>
    </message>
    <message>
        <source>Across, then down</source>
        <translation>Erst quer, dann nach unten</translation>
    </message>
    <message>
        <source>Order of columns</source>
        <translation>Spaltenfolge</translation>
    </message>
</context>
<context>
    <name>DesignerProperties</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message numerus="yes">
        <source>%n objects</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>A name may not be empty.</source>
        <translation>Ein Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already used.</source>
        <translation>Der Name „%1“ wird bereits verwendet.</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Prepare twice (for the total of pages)</source>
        <translation>Zweimal vorbereiten (für die Gesamtseitenzahl)</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Add variable</source>
        <translation>Variable hinzufügen</translation>
    </message>
    <message>
        <source>Remove variable</source>
        <translation>Variable entfernen</translation>
    </message>
    <message>
        <source>Queries</source>
        <translation>Abfragen</translation>
    </message>
    <message>
        <source>SQL</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>Add query</source>
        <translation>Abfrage hinzufügen</translation>
    </message>
    <message>
        <source>Remove query</source>
        <translation>Abfrage entfernen</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Band %1</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour. Give one as #rrggbb, as #aarrggbb with its opacity first, or by its name.</source>
        <translation>„%1“ ist keine Farbe. Geben Sie sie als #rrggbb, als #aarrggbb mit der Deckkraft vorneweg oder mit ihrem Namen an.</translation>
    </message>
</context>
<context>
    <name>DownloadAnimation</name>
    <message>
        <source>Downloading shooting data</source>
        <translation>Aufnahmedaten werden heruntergeladen</translation>
    </message>
</context>
<context>
    <name>ExpressionEditor</name>
    <message>
        <source>Text of %1</source>
        <translation>Text für %1</translation>
    </message>
    <message>
        <source>Expression of %1</source>
        <translation>Ausdruck für %1</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>The expression is correct.</source>
        <translation>Der Ausdruck ist korrekt.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help page &quot;%1&quot; is not installed.</source>
        <translation>Die Hilfeseite „%1“ ist nicht installiert.</translation>
    </message>
    <message>
        <source>No web browser could be started to show &quot;%1&quot;.</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um „%1“ anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Zum übergeordneten Ordner wechseln</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Einen neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>In die Listenansicht wechseln</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>In die Detailansicht wechseln</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste der Orte und Lesezeichen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateien des Typs:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Ordner suchen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Zuletzt besucht</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Der Ordner konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ ist schreibgeschützt.
Möchten Sie es trotzdem löschen?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Die Datei wurde nicht gefunden.
Bitte prüfen Sie, ob der Dateiname richtig ist.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Der Ordner wurde nicht gefunden.
Bitte prüfen Sie, ob der Ordnername richtig ist.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Schließen ohne Speichern</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardeinstellungen</translation>
    </message>
</context>
<context>
    <name>ReportFormats</name>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>PDF/A document for archiving</source>
        <translation>PDF/A-Dokument zur Archivierung</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>Excel workbook</source>
        <translation>Excel-Arbeitsmappe</translation>
    </message>
    <message>
        <source>HTML page</source>
        <translation>HTML-Seite</translation>
    </message>
    <message>
        <source>Rich text document</source>
        <translation>RTF-Dokument</translation>
    </message>
    <message>
        <source>OpenDocument text</source>
        <translation>OpenDocument-Text</translation>
    </message>
</context>
<context>
    <name>ReportPageView</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>ReportProperties</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Report title</source>
        <translation>Berichtstitel</translation>
    </message>
    <message>
        <source>Report summary</source>
        <translation>Berichtszusammenfassung</translation>
    </message>
    <message>
        <source>Page header</source>
        <translation>Seitenkopf</translation>
    </message>
    <message>
        <source>Page footer</source>
        <translation>Seitenfuß</translation>
    </message>
    <message>
        <source>Master header</source>
        <translation>Masterkopf</translation>
    </message>
    <message>
        <source>Master data</source>
        <translation>Masterdaten</translation>
    </message>
    <message>
        <source>Master footer</source>
        <translation>Masterfuß</translation>
    </message>
    <message>
        <source>Detail header</source>
        <translation>Detailkopf</translation>
    </message>
    <message>
        <source>Detail data</source>
        <translation>Detaildaten</translation>
    </message>
    <message>
        <source>Detail footer</source>
        <translation>Detailfuß</translation>
    </message>
    <message>
        <source>Group header</source>
        <translation>Gruppenkopf</translation>
    </message>
    <message>
        <source>Group footer</source>
        <translation>Gruppenfuß</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Unterband</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>As it is</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Line left</source>
        <translation>Linie links</translation>
    </message>
    <message>
        <source>Line at the top</source>
        <translation>Linie oben</translation>
    </message>
    <message>
        <source>Line right</source>
        <translation>Linie rechts</translation>
    </message>
    <message>
        <source>Line at the bottom</source>
        <translation>Linie unten</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format pattern</source>
        <translation>Formatmuster</translation>
    </message>
    <message>
        <source>Keep together</source>
        <translation>Zusammenhalten</translation>
    </message>
    <message>
        <source>Start a new page</source>
        <translation>Neue Seite beginnen</translation>
    </message>
    <message>
        <source>Print on the first page</source>
        <translation>Auf der ersten Seite drucken</translation>
    </message>
    <message>
        <source>Print on the last page</source>
        <translation>Auf der letzten Seite drucken</translation>
    </message>
    <message>
        <source>Repeat the header on every page</source>
        <translation>Kopf auf jeder Seite wiederholen</translation>
    </message>
    <message>
        <source>Hide when there are no rows</source>
        <translation>Ohne Zeilen ausblenden</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Shrink to fit</source>
        <translation>Verkleinern bis passend</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Vertikale Ausrichtung</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Data set</source>
        <translation>Datenmenge</translation>
    </message>
    <message>
        <source>Group condition</source>
        <translation>Gruppieren nach</translation>
    </message>
    <message>
        <source>Child band</source>
        <translation>Unterband</translation>
    </message>
</context>
<context>
    <name>Rollkeeper</name>
    <message>
        <source>Could not open port</source>
        <translation>Die Schnittstelle konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Camera did not return expected data or no camera attached</source>
        <translation>Die Kamera hat nicht die erwarteten Daten geliefert, oder es ist keine Kamera angeschlossen</translation>
    </message>
    <message>
        <source>Camera reported an error</source>
        <translation>Die Kamera hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>Data settings not stored in camera. Possible cause: film present in camera</source>
        <translation>Die Aufnahmedaten-Einstellungen wurden nicht in der Kamera gespeichert. Mögliche Ursache: Es ist ein Film eingelegt</translation>
    </message>
    <message>
        <source>Shooting data present, can&apos;t write data settings</source>
        <translation>Aufnahmedaten vorhanden, die Aufnahmedaten-Einstellungen können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>No shooting data present</source>
        <translation>Keine Aufnahmedaten vorhanden</translation>
    </message>
    <message>
        <source>Delete Shooting Data failed, possible cause: film present in camera</source>
        <translation>Löschen der Aufnahmedaten fehlgeschlagen, mögliche Ursache: Es ist ein Film eingelegt</translation>
    </message>
    <message>
        <source>Unknown error occured</source>
        <translation>Ein unbekannter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Unbekannter Fehlercode</translation>
    </message>
    <message>
        <source>No camera port is set</source>
        <translation>Es ist keine Schnittstelle für die Kamera eingestellt</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>No reply to %1 within one second</source>
        <translation>Keine Antwort auf %1 innerhalb einer Sekunde</translation>
    </message>
    <message>
        <source>The reply to %1 stopped after %2 of %3 bytes</source>
        <translation>Die Antwort auf %1 brach nach %2 von %3 Bytes ab</translation>
    </message>
    <message>
        <source>The camera answered %1 with its error status</source>
        <translation>Die Kamera hat %1 mit ihrem Fehlerstatus beantwortet</translation>
    </message>
    <message>
        <source>The camera did not acknowledge %1</source>
        <translation>Die Kamera hat %1 nicht bestätigt</translation>
    </message>
    <message>
        <source>The settings read back after %1 differ from those sent</source>
        <translation>Die nach %1 zurückgelesenen Einstellungen weichen von den gesendeten ab</translation>
    </message>
    <message>
        <source>The camera holds shooting data; delete it before changing the data settings</source>
        <translation>Die Kamera enthält Aufnahmedaten; löschen Sie diese, bevor Sie die Aufnahmedaten-Einstellungen ändern</translation>
    </message>
    <message>
        <source>The camera still holds shooting data after the erase</source>
        <translation>Die Kamera enthält nach dem Löschen noch Aufnahmedaten</translation>
    </message>
    <message>
        <source>The shooting data could not be decoded: %1</source>
        <translation>Die Aufnahmedaten konnten nicht entschlüsselt werden: %1</translation>
    </message>
    <message>
        <source>Shooting data not present</source>
        <translation>Keine Aufnahmedaten vorhanden</translation>
    </message>
    <message>
        <source>Shooting data present</source>
        <translation>Aufnahmedaten vorhanden</translation>
    </message>
    <message>
        <source> (no frames recorded)</source>
        <translation> (keine Bilder aufgezeichnet)</translation>
    </message>
    <message>
        <source> (%u roll, %u frame)</source>
        <translation> (%u Film, %u Bild)</translation>
    </message>
    <message>
        <source> (%u roll, %u frames)</source>
        <translation> (%u Film, %u Bilder)</translation>
    </message>
    <message>
        <source> (%u rolls, %u frame)</source>
        <translation> (%u Filme, %u Bild)</translation>
    </message>
    <message>
        <source> (%u rolls, %u frames)</source>
        <translation> (%u Filme, %u Bilder)</translation>
    </message>
    <message>
        <source>Adding rolls to database</source>
        <translation>Filme werden zur Datenbank hinzugefügt</translation>
    </message>
    <message>
        <source>Adding frames to database</source>
        <translation>Bilder werden zur Datenbank hinzugefügt</translation>
    </message>
    <message>
        <source>There doesn&apos;t appear to be any new rolls/frames to add.</source>
        <translation>Es scheint keine neuen Filme oder Bilder zum Hinzufügen zu geben.</translation>
    </message>
    <message>
        <source>This appears to be shooting data from a different camera.
Please create a new database to store this shooting data in.</source>
        <translation>Dies scheinen Aufnahmedaten einer anderen Kamera zu sein.
Bitte legen Sie für diese Aufnahmedaten eine neue Datenbank an.</translation>
    </message>
    <message>
        <source>Adding failed: </source>
        <translation>Hinzufügen fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Roll insertion failed: </source>
        <translation>Einfügen des Films fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Frame insertion failed: </source>
        <translation>Einfügen des Bildes fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Adding stopped.</source>
        <translation>Hinzufügen abgebrochen.</translation>
    </message>
    <message>
        <source>None of the rolls and frames were stored.</source>
        <translation>Keiner der Filme und keines der Bilder wurde gespeichert.</translation>
    </message>
    <message>
        <source>The rows added just before were not stored: </source>
        <translation>Die unmittelbar zuvor hinzugefügten Zeilen wurden nicht gespeichert: </translation>
    </message>
    <message>
        <source>Can&apos;t add two rollsets at once</source>
        <translation>Es können nicht zwei Filmsätze gleichzeitig hinzugefügt werden</translation>
    </message>
    <message>
        <source>Failed to create thread for adding rollset: </source>
        <translation>Der Thread zum Hinzufügen des Filmsatzes konnte nicht erstellt werden: </translation>
    </message>
    <message>
        <source>Error while opening database connection: </source>
        <translation>Fehler beim Öffnen der Datenbankverbindung: </translation>
    </message>
    <message>
        <source>Error while opening roll table: </source>
        <translation>Fehler beim Öffnen der Filmtabelle: </translation>
    </message>
    <message>
        <source>Error while opening frame table: </source>
        <translation>Fehler beim Öffnen der Bildtabelle: </translation>
    </message>
    <message>
        <source>The database file is read-only</source>
        <translation>Die Datenbankdatei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>Die Datenbank ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>The database file is damaged (run `sqlite3 %1 &apos;pragma integrity_check&apos;`)</source>
        <translation>Die Datenbankdatei ist beschädigt (prüfen Sie sie mit `sqlite3 %1 &apos;pragma integrity_check&apos;`)</translation>
    </message>
    <message>
        <source>SQLite %1 or later and a working SQLite engine are not available.
Please download and install them from
</source>
        <translation>SQLite %1 oder neuer und eine funktionierende SQLite-Engine sind nicht verfügbar.
Bitte laden Sie sie herunter und installieren Sie sie von
</translation>
    </message>
    <message>
        <source>SQLite %1 or later not available, please download and
install it from </source>
        <translation>SQLite %1 oder neuer ist nicht verfügbar, bitte laden Sie es herunter und
installieren Sie es von </translation>
    </message>
    <message>
        <source>The SQLite engine can&apos;t create a database, please download and
install SQLite from </source>
        <translation>Die SQLite-Engine kann keine Datenbank anlegen, bitte laden Sie SQLite herunter und
installieren Sie es von </translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>Verschlusszeit</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>Focal</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Max Aperture</source>
        <translation>Lichtstärke</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Belichtungssteuerung</translation>
    </message>
    <message>
        <source>Meter mode</source>
        <translation>Belichtungsmessung</translation>
    </message>
    <message>
        <source>Exposure value diff.</source>
        <translation>Belichtungsabw.</translation>
    </message>
    <message>
        <source>Exposure comp.</source>
        <translation>Belichtungskorr.</translation>
    </message>
    <message>
        <source>Flash type</source>
        <translation>Blitztyp</translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation>Blitzmodus</translation>
    </message>
    <message>
        <source>Flash comp.</source>
        <translation>Blitzkorr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Fotograf</translation>
    </message>
    <message>
        <source>Camera type</source>
        <translation>Kameratyp</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>1/3 steps</source>
        <translation>1/3-LW-Schritte</translation>
    </message>
    <message>
        <source>1/2 steps</source>
        <translation>1/2-LW-Schritte</translation>
    </message>
    <message>
        <source>1 steps</source>
        <translation>1-LW-Schritte</translation>
    </message>
    <message>
        <source>Centre, down, up</source>
        <translation>Mitte, Minus, Plus</translation>
    </message>
    <message>
        <source>Negative value to positive value</source>
        <translation>Von Minus nach Plus</translation>
    </message>
    <message>
        <source>When film is loaded</source>
        <translation>Beim Einlegen des Films</translation>
    </message>
    <message>
        <source>When power switch is on</source>
        <translation>Beim Einschalten der Kamera</translation>
    </message>
    <message>
        <source>AS: Both AE/Flash bracketing</source>
        <translation>AS: Belichtungs- und Blitzbelichtungsreihe</translation>
    </message>
    <message>
        <source>AE: Only AE bracketing</source>
        <translation>AE: Nur Belichtungsreihe</translation>
    </message>
    <message>
        <source>SB: Only flash bracketing</source>
        <translation>SB: Nur Blitzbelichtungsreihe</translation>
    </message>
    <message>
        <source>Single frame shooting</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <source>Continuous shooting</source>
        <translation>Serienaufnahme</translation>
    </message>
    <message>
        <source>4 seconds</source>
        <translation>4 Sekunden</translation>
    </message>
    <message>
        <source>6 seconds</source>
        <translation>6 Sekunden</translation>
    </message>
    <message>
        <source>8 seconds</source>
        <translation>8 Sekunden</translation>
    </message>
    <message>
        <source>16 seconds</source>
        <translation>16 Sekunden</translation>
    </message>
    <message>
        <source>2 seconds</source>
        <translation>2 Sekunden</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 Sekunden</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 Sekunden</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 Sekunden</translation>
    </message>
    <message>
        <source>Aperture value remains</source>
        <translation>Blendenwert bleibt erhalten</translation>
    </message>
    <message>
        <source>Aperture step from lens maximum remains unchanged</source>
        <translation>Blendenstufen ab Offenblende bleiben erhalten</translation>
    </message>
    <message>
        <source>Simultaneous AE/AF lock</source>
        <translation>Belichtungs- und Fokusspeicher gemeinsam</translation>
    </message>
    <message>
        <source>AE lock only</source>
        <translation>Nur Belichtungsspeicher</translation>
    </message>
    <message>
        <source>AF lock only</source>
        <translation>Nur Fokusspeicher</translation>
    </message>
    <message>
        <source>AE lock remains after removing finger from button</source>
        <translation>Belichtungsspeicher bleibt nach Loslassen der Taste aktiv</translation>
    </message>
    <message>
        <source>Delete old data</source>
        <translation>Alte Daten löschen</translation>
    </message>
    <message>
        <source>Stop shooting</source>
        <translation>Auslösung sperren</translation>
    </message>
    <message>
        <source>Simple mode</source>
        <translation>Einfacher Modus</translation>
    </message>
    <message>
        <source>Detailed mode</source>
        <translation>Ausführlicher Modus</translation>
    </message>
    <message>
        <source>It is a directory</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The folder of the database file is read-only</source>
        <translation>Der Ordner der Datenbankdatei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The file exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>Unknown database type</source>
        <translation>Unbekannter Datenbanktyp</translation>
    </message>
    <message>
        <source>No free name for a temporary file</source>
        <translation>Kein freier Name für eine temporäre Datei</translation>
    </message>
    <message>
        <source>The file %1 does not exist</source>
        <translation>Die Datei %1 existiert nicht</translation>
    </message>
    <message>
        <source>The write-ahead log of %1 could not be folded in</source>
        <translation>Das Write-Ahead-Log von %1 konnte nicht eingearbeitet werden</translation>
    </message>
    <message>
        <source>It is not a Rollkeeper database</source>
        <translation>Es ist keine Rollkeeper-Datenbank</translation>
    </message>
    <message>
        <source>It is not a Rollkeeper database: table %1 is missing</source>
        <translation>Es ist keine Rollkeeper-Datenbank: Die Tabelle %1 fehlt</translation>
    </message>
    <message>
        <source>It is not a Rollkeeper database: the columns of table %1 differ</source>
        <translation>Es ist keine Rollkeeper-Datenbank: Die Spalten der Tabelle %1 weichen ab</translation>
    </message>
    <message>
        <source>It was made by a newer version of Rollkeeper (schema version %1)</source>
        <translation>Sie wurde von einer neueren Version von Rollkeeper angelegt (Schemaversion %1)</translation>
    </message>
    <message>
        <source>It was made by an older version of Rollkeeper and must be opened for writing once to be upgraded</source>
        <translation>Sie wurde von einer älteren Version von Rollkeeper angelegt und muss einmal zum Schreiben geöffnet werden, um aktualisiert zu werden</translation>
    </message>
    <message>
        <source>%1.%2: &quot;%3&quot; is not a 32-bit whole number</source>
        <translation>%1.%2: „%3“ ist keine ganze 32-Bit-Zahl</translation>
    </message>
    <message>
        <source>%1.%2: &quot;%3&quot; is not a day YYYY-MM-DD</source>
        <translation>%1.%2: „%3“ ist kein Tag der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>The row of %1 was changed or removed by another program; refresh the table and edit it again</source>
        <translation>Die Zeile von %1 wurde von einem anderen Programm geändert oder entfernt; aktualisieren Sie die Tabelle und bearbeiten Sie sie erneut</translation>
    </message>
    <message>
        <source>Rows of another table still refer to the row of %1 with %2 (%3)</source>
        <translation>Zeilen einer anderen Tabelle verweisen noch auf die Zeile von %1 mit %2 (%3)</translation>
    </message>
    <message>
        <source>%1 already holds a row with %2</source>
        <translation>%1 enthält bereits eine Zeile mit %2</translation>
    </message>
    <message>
        <source>The row of %1 with %2 refers to a row that does not exist (%3)</source>
        <translation>Die Zeile von %1 mit %2 verweist auf eine Zeile, die nicht existiert (%3)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Nothing was stored</source>
        <translation>Es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>roll %1 was added</source>
        <translation>Film %1 wurde hinzugefügt</translation>
    </message>
    <message>
        <source>rolls %1 were added</source>
        <translation>Filme %1 wurden hinzugefügt</translation>
    </message>
    <message>
        <source>roll %1 was added without its frames</source>
        <translation>Film %1 wurde ohne seine Bilder hinzugefügt</translation>
    </message>
    <message>
        <source>rolls %1 were added without their frames</source>
        <translation>Filme %1 wurden ohne ihre Bilder hinzugefügt</translation>
    </message>
    <message>
        <source>roll %1 was added with %2 of its %3 frames</source>
        <translation>Film %1 wurde mit %2 seiner %3 Bilder hinzugefügt</translation>
    </message>
    <message>
        <source>nothing of roll %1 was stored</source>
        <translation>von Film %1 wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>nothing of rolls %1 was stored</source>
        <translation>von den Filmen %1 wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, Zeile %1</translation>
    </message>
    <message>
        <source>, field &quot;%1&quot;</source>
        <translation>, Feld „%1“</translation>
    </message>
    <message>
        <source>more than %1 frames; a roll holds at most %1</source>
        <translation>mehr als %1 Bilder; ein Film fasst höchstens %1</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the file ends inside its header (byte %1)</source>
        <translation>die Datei endet innerhalb ihres Kopfes (Byte %1)</translation>
    </message>
    <message>
        <source>the line has no value for this column</source>
        <translation>die Zeile hat keinen Wert für diese Spalte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frame number from 0 to %2</source>
        <translation>„%1“ ist keine Bildnummer von 0 bis %2</translation>
    </message>
    <message>
        <source>frame %1 is already on line %2</source>
        <translation>Bild %1 steht bereits in Zeile %2</translation>
    </message>
    <message>
        <source>No roll to export; nothing was exported</source>
        <translation>Kein Film zum Exportieren; es wurde nichts exportiert</translation>
    </message>
    <message>
        <source>Roll %1 is not in the database; nothing was exported</source>
        <translation>Film %1 ist nicht in der Datenbank; es wurde nichts exportiert</translation>
    </message>
    <message>
        <source>Rolls %1 are not in the database; nothing was exported</source>
        <translation>Die Filme %1 sind nicht in der Datenbank; es wurde nichts exportiert</translation>
    </message>
    <message>
        <source>names a directory, not a file</source>
        <translation>bezeichnet einen Ordner, keine Datei</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>is a pipe (FIFO), not a file</source>
        <translation>ist eine Pipe (FIFO), keine Datei</translation>
    </message>
    <message>
        <source>is a device, not a file</source>
        <translation>ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>is a socket, not a file</source>
        <translation>ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is the same file as the database %1; nothing was written</source>
        <translation>ist dieselbe Datei wie die Datenbank %1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>is a file SQLite keeps beside the database %1; nothing was written</source>
        <translation>ist eine Datei, die SQLite neben der Datenbank %1 führt; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>is the same file as the input %1; nothing was written</source>
        <translation>ist dieselbe Datei wie die Eingabe %1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>is larger than %1, too large for %2</source>
        <translation>ist größer als %1, zu groß für %2</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>no free temporary name</source>
        <translation>kein freier temporärer Name</translation>
    </message>
    <message>
        <source>an exchange file</source>
        <translation>eine Austauschdatei</translation>
    </message>
    <message>
        <source>a settings file</source>
        <translation>eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>Couldn&apos;t write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>couldn&apos;t create the directory</source>
        <translation>der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>is UTF-16 text that is cut short or broken</source>
        <translation>ist UTF-16-Text, der abgeschnitten oder beschädigt ist</translation>
    </message>
    <message>
        <source>holds NUL characters, so it is not a text file (save it as UTF-8)</source>
        <translation>enthält NUL-Zeichen und ist daher keine Textdatei (speichern Sie sie als UTF-8)</translation>
    </message>
    <message>
        <source>The settings text %1</source>
        <translation>Der Einstellungstext %1</translation>
    </message>
    <message>
        <source>The Photographer setting in %1 is longer than %2 characters</source>
        <translation>Die Einstellung „Photographer“ in %1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the image has %1 bytes, fewer than 6</source>
        <translation>das Speicherabbild hat %1 Bytes, weniger als 6</translation>
    </message>
    <message>
        <source>the image does not begin with 0x61 but with 0x%1</source>
        <translation>das Speicherabbild beginnt nicht mit 0x61, sondern mit 0x%1</translation>
    </message>
    <message>
        <source>unknown recording mode 0x%1</source>
        <translation>unbekannter Aufzeichnungsmodus 0x%1</translation>
    </message>
    <message>
        <source>film speed at byte %1 before any roll header</source>
        <translation>Filmempfindlichkeit bei Byte %1 vor dem ersten Filmkopf</translation>
    </message>
    <message>
        <source>roll header at byte %1 cut short</source>
        <translation>Filmkopf bei Byte %1 abgeschnitten</translation>
    </message>
    <message>
        <source>a single byte left at the end (byte %1)</source>
        <translation>ein einzelnes Byte am Ende übrig (Byte %1)</translation>
    </message>
    <message>
        <source>frame record at byte %1 cut short</source>
        <translation>Bilddatensatz bei Byte %1 abgeschnitten</translation>
    </message>
    <message>
        <source>It is not a Rollkeeper database: trigger %1 is missing</source>
        <translation>Es ist keine Rollkeeper-Datenbank: Der Trigger %1 fehlt</translation>
    </message>
    <message>
        <source>%1 is not an Access 97, 2000 or 2002 database, or it is damaged.</source>
        <translation>%1 ist keine Datenbank von Access 97, 2000 oder 2002 oder ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 is protected by a password. Remove the password in Access, then convert the copy.</source>
        <translation>%1 ist durch ein Kennwort geschützt. Entfernen Sie das Kennwort in Access und konvertieren Sie dann die Kopie.</translation>
    </message>
    <message>
        <source>%1 is damaged: its table &quot;%2&quot; cannot be read.</source>
        <translation>%1 ist beschädigt: Die Tabelle „%2“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 has no table &quot;%2&quot;, so it is not an archive of rolls and frames.</source>
        <translation>%1 hat keine Tabelle „%2“ und ist daher kein Archiv von Filmen und Bildern.</translation>
    </message>
    <message>
        <source>%1: the table &quot;%2&quot; has no column &quot;%3&quot;.</source>
        <translation>%1: Die Tabelle „%2“ hat keine Spalte „%3“.</translation>
    </message>
    <message>
        <source>%1: the column &quot;%3&quot; of the table &quot;%2&quot; holds values of a type Rollkeeper cannot store there.</source>
        <translation>%1: Die Spalte „%3“ der Tabelle „%2“ enthält Werte eines Typs, den Rollkeeper dort nicht speichern kann.</translation>
    </message>
    <message>
        <source>Unknown code page &quot;%1&quot;.</source>
        <translation>Unbekannte Codepage „%1“.</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>Die Konvertierung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1, row %2 (roll %3): &quot;%5&quot; is longer than 255 characters</source>
        <translation>%1, Zeile %2 (Film %3): „%5“ ist länger als 255 Zeichen</translation>
    </message>
    <message>
        <source>%1, row %2 (roll %3, frame %4): &quot;%5&quot; is longer than 255 characters</source>
        <translation>%1, Zeile %2 (Film %3, Bild %4): „%5“ ist länger als 255 Zeichen</translation>
    </message>
    <message>
        <source>%1, row %2: the roll number is empty</source>
        <translation>%1, Zeile %2: Die Filmnummer ist leer</translation>
    </message>
    <message>
        <source>%1, row %2: the roll or frame number is empty</source>
        <translation>%1, Zeile %2: Die Film- oder Bildnummer ist leer</translation>
    </message>
    <message>
        <source>%1, row %2: roll %3 comes twice</source>
        <translation>%1, Zeile %2: Film %3 kommt doppelt vor</translation>
    </message>
    <message>
        <source>%1, row %2: frame %4 of roll %3 comes twice</source>
        <translation>%1, Zeile %2: Bild %4 von Film %3 kommt doppelt vor</translation>
    </message>
    <message>
        <source>%1, row %2 (roll %3, frame %4): the file holds no roll %3</source>
        <translation>%1, Zeile %2 (Film %3, Bild %4): Die Datei enthält keinen Film %3</translation>
    </message>
    <message>
        <source>%1, row %2 (roll %3, frame %4): its roll %3 is refused</source>
        <translation>%1, Zeile %2 (Film %3, Bild %4): Sein Film %3 wird abgelehnt</translation>
    </message>
    <message>
        <source>%1, row %2 (roll %3, frame %4): roll %3 is not among the rolls that could be read</source>
        <translation>%1, Zeile %2 (Film %3, Bild %4): Film %3 ist nicht unter den Filmen, die gelesen werden konnten</translation>
    </message>
    <message>
        <source>%1, row %2 (roll %3): &quot;%5&quot; is not a valid date</source>
        <translation>%1, Zeile %2 (Film %3): „%5“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>%1, row %2 (roll %3, frame %4): &quot;%5&quot; is not a valid date</source>
        <translation>%1, Zeile %2 (Film %3, Bild %4): „%5“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>%1: %2 rows could not be read</source>
        <translation>%1: %2 Zeilen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: page %2 of the file, one of its data pages, is damaged or missing</source>
        <translation>%1: Seite %2 der Datei, eine ihrer Datenseiten, ist beschädigt oder fehlt</translation>
    </message>
    <message>
        <source>%1: libmdb reports &quot;%2&quot;</source>
        <translation>%1: libmdb meldet „%2“</translation>
    </message>
    <message>
        <source>libmdb reports &quot;%1&quot;</source>
        <translation>libmdb meldet „%1“</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>Converted %1 rolls and %2 frames into %3</source>
        <translation>%1 Filme und %2 Bilder in %3 konvertiert</translation>
    </message>
    <message>
        <source>Left out %1 rolls and %2 frames that break the database&apos;s rules:</source>
        <translation>%1 Filme und %2 Bilder ausgelassen, die gegen die Regeln der Datenbank verstoßen:</translation>
    </message>
    <message>
        <source>Left out %1 rolls and %2 frames that could not be read or break the database&apos;s rules:</source>
        <translation>%1 Filme und %2 Bilder ausgelassen, die nicht gelesen werden konnten oder gegen die Regeln der Datenbank verstoßen:</translation>
    </message>
    <message>
        <source>The new file holds %3 rows of %1 where %2 were read; nothing was converted.</source>
        <translation>Die neue Datei enthält %3 Zeilen von %1, gelesen wurden aber %2; es wurde nichts konvertiert.</translation>
    </message>
    <message>
        <source>Picture does not exist</source>
        <translation>Das Bild existiert nicht</translation>
    </message>
    <message>
        <source>Not a picture that shooting data can be written into (JPEG, TIFF, PNG, WebP or DNG)</source>
        <translation>Kein Bild, in das Aufnahmedaten geschrieben werden können (JPEG, TIFF, PNG, WebP oder DNG)</translation>
    </message>
    <message>
        <source>Not a picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>The file cannot be written</source>
        <translation>Die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t write a copy beside %1: %2</source>
        <translation>Neben %1 konnte keine Kopie geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The written copy did not read back as the picture with its shooting data</source>
        <translation>Die geschriebene Kopie ließ sich nicht als das Bild mit seinen Aufnahmedaten zurücklesen</translation>
    </message>
    <message>
        <source>Couldn&apos;t replace the file: %1</source>
        <translation>Die Datei konnte nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>Metadata error: %1</source>
        <translation>Metadatenfehler: %1</translation>
    </message>
    <message>
        <source>The picture is damaged and was left as it is: %1</source>
        <translation>Das Bild ist beschädigt und blieb, wie es ist: %1</translation>
    </message>
    <message>
        <source>its data ends early (the file was cut short)</source>
        <translation>seine Daten enden zu früh (die Datei wurde abgeschnitten)</translation>
    </message>
    <message>
        <source>it holds no image data</source>
        <translation>es enthält keine Bilddaten</translation>
    </message>
    <message>
        <source>its structure cannot be read</source>
        <translation>sein Aufbau lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>its %1 chunk fails its checksum</source>
        <translation>sein %1-Block besteht die Prüfsumme nicht</translation>
    </message>
    <message>
        <source>its image data does not decode: %1</source>
        <translation>seine Bilddaten lassen sich nicht dekodieren: %1</translation>
    </message>
    <message>
        <source>The file has %1 hard links and was left as it is: writing it would part them (write sidecars instead)</source>
        <translation>Die Datei hat %1 harte Links und blieb, wie sie ist: Das Schreiben würde sie trennen (schreiben Sie stattdessen Filialdateien)</translation>
    </message>
    <message>
        <source>Couldn&apos;t give the copy the file&apos;s owner, group and permissions: %1</source>
        <translation>Die Kopie konnte nicht Eigentümer, Gruppe und Rechte der Datei erhalten: %1</translation>
    </message>
    <message>
        <source>%1 would be the sidecar of %2 as well; name the sidecars NAME.EXT.xmp</source>
        <translation>%1 wäre auch die Filialdatei von %2; benennen Sie die Filialdateien NAME.EXT.xmp</translation>
    </message>
    <message>
        <source>You may not use %1: serial ports are open to the members of the group &quot;%2&quot; only. Join it with &quot;sudo usermod -aG %2 $USER&quot;, then log out and in again.</source>
        <translation>Sie dürfen %1 nicht verwenden: Serielle Schnittstellen stehen nur den Mitgliedern der Gruppe „%2“ offen. Treten Sie ihr mit „sudo usermod -aG %2 $USER“ bei, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Rolls per year</source>
        <translation>Filme pro Jahr</translation>
    </message>
    <message>
        <source>Frames per year</source>
        <translation>Bilder pro Jahr</translation>
    </message>
    <message>
        <source>Rolls per month</source>
        <translation>Filme pro Monat</translation>
    </message>
    <message>
        <source>Frames per month</source>
        <translation>Bilder pro Monat</translation>
    </message>
    <message>
        <source>Focal lengths</source>
        <translation>Brennweiten</translation>
    </message>
    <message>
        <source>Apertures</source>
        <translation>Blenden</translation>
    </message>
    <message>
        <source>Shutter speeds</source>
        <translation>Verschlusszeiten</translation>
    </message>
    <message>
        <source>Film speeds</source>
        <translation>Filmempfindlichkeiten</translation>
    </message>
    <message>
        <source>Exposure modes</source>
        <translation>Belichtungssteuerung</translation>
    </message>
    <message>
        <source>Metering modes</source>
        <translation>Belichtungsmessung</translation>
    </message>
    <message>
        <source>Flash types</source>
        <translation>Blitztypen</translation>
    </message>
    <message>
        <source>Flash modes</source>
        <translation>Blitzmodi</translation>
    </message>
    <message>
        <source>Exposure compensation</source>
        <translation>Belichtungskorrektur</translation>
    </message>
    <message>
        <source>Flash compensation</source>
        <translation>Blitzbelichtungskorrektur</translation>
    </message>
    <message>
        <source>Frames per lens</source>
        <translation>Bilder pro Objektiv</translation>
    </message>
    <message>
        <source>Most used focal length and aperture</source>
        <translation>Häufigste Brennweite und Blende</translation>
    </message>
    <message>
        <source>Lenses used wide open</source>
        <translation>Objektive bei Offenblende</translation>
    </message>
    <message>
        <source>Frames per roll</source>
        <translation>Bilder pro Film</translation>
    </message>
    <message>
        <source>Frames with the lens</source>
        <translation>Bilder mit dem Objektiv</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine Angabe)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(ohne Datum)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>Rolls</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>SaneScanner</name>
    <message>
        <source>All images (*.bmp;*.png;*.gif;*.jpg;*.tif)</source>
        <translation>Alle Bilder (*.bmp;*.png;*.gif;*.jpg;*.tif)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Portable network graphic images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>GIF images (*.gif)</source>
        <translation>GIF-Bilder (*.gif)</translation>
    </message>
    <message>
        <source>JPG images (*.jpg)</source>
        <translation>JPG-Bilder (*.jpg)</translation>
    </message>
    <message>
        <source>TIF images (*.tif)</source>
        <translation>TIF-Bilder (*.tif)</translation>
    </message>
    <message>
        <source>Unknown file format: </source>
        <translation>Unbekanntes Dateiformat: </translation>
    </message>
    <message>
        <source>TIFF files</source>
        <translation>TIFF-Dateien</translation>
    </message>
    <message>
        <source>PNG files</source>
        <translation>PNG-Dateien</translation>
    </message>
    <message>
        <source>BMP files</source>
        <translation>BMP-Dateien</translation>
    </message>
    <message>
        <source>Couldn&apos;t save &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>this program cannot write %1 pictures</source>
        <translation>dieses Programm kann keine %1-Bilder schreiben</translation>
    </message>
    <message>
        <source>The scanner does not support this operation.</source>
        <translation>Der Scanner unterstützt diesen Vorgang nicht.</translation>
    </message>
    <message>
        <source>The scanner is busy.</source>
        <translation>Der Scanner ist beschäftigt.</translation>
    </message>
    <message>
        <source>The scanner refused the scan settings.</source>
        <translation>Der Scanner hat die Scaneinstellungen abgelehnt.</translation>
    </message>
    <message>
        <source>The scanner delivered no picture.</source>
        <translation>Der Scanner hat kein Bild geliefert.</translation>
    </message>
    <message>
        <source>The document feeder is jammed.</source>
        <translation>Im Vorlageneinzug ist ein Papierstau.</translation>
    </message>
    <message>
        <source>There is no document in the scanner.</source>
        <translation>Im Scanner liegt keine Vorlage.</translation>
    </message>
    <message>
        <source>The scanner cover is open.</source>
        <translation>Der Scannerdeckel ist offen.</translation>
    </message>
    <message>
        <source>The scanner does not answer (input/output error). Is it still connected and switched on?</source>
        <translation>Der Scanner antwortet nicht (Ein-/Ausgabefehler). Ist er noch angeschlossen und eingeschaltet?</translation>
    </message>
    <message>
        <source>The scanner ran out of memory.</source>
        <translation>Der Scanner hat keinen Speicher mehr.</translation>
    </message>
    <message>
        <source>Access to the scanner was denied.</source>
        <translation>Der Zugriff auf den Scanner wurde verweigert.</translation>
    </message>
    <message>
        <source>The scanner reported an error (%1).</source>
        <translation>Der Scanner hat einen Fehler gemeldet (%1).</translation>
    </message>
    <message>
        <source>Scanners cannot be used: SANE does not start.</source>
        <translation>Scanner können nicht verwendet werden: SANE startet nicht.</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; cannot be found. Is it still connected and switched on?</source>
        <translation>Der Scanner „%1“ wurde nicht gefunden. Ist er noch angeschlossen und eingeschaltet?</translation>
    </message>
    <message>
        <source>The scanner &quot;%1&quot; cannot be opened: </source>
        <translation>Der Scanner „%1“ kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>The scanner sent a picture in a form this program cannot read.</source>
        <translation>Der Scanner hat ein Bild in einer Form gesendet, die dieses Programm nicht lesen kann.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Couldn&apos;t start the simulated camera: </source>
        <translation>Die simulierte Kamera konnte nicht gestartet werden: </translation>
    </message>
    <message>
        <source>The settings could not be saved: </source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: </translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Rollkeeper</source>
        <translation>Über Rollkeeper</translation>
    </message>
    <message>
        <source>Rollkeeper</source>
        <translation>Rollkeeper</translation>
    </message>
    <message>
        <source>Visit us on the web</source>
        <translation>Besuchen Sie uns im Web</translation>
    </message>
    <message>
        <source>Send us an e-mail</source>
        <translation>Schreiben Sie uns eine E-Mail</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License,
version 3 or any later version (GPL-3.0-or-later)</source>
        <translation>Freie Software unter der GNU General Public License,
Version 3 oder jede spätere Version (GPL-3.0-or-later)</translation>
    </message>
</context>
<context>
    <name>TBaseView</name>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (schreibgeschützt)</translation>
    </message>
    <message>
        <source>Read-only: the file or its folder cannot be written</source>
        <translation>Schreibgeschützt: Die Datei oder ihr Ordner kann nicht beschrieben werden</translation>
    </message>
    <message>
        <source>Can&apos;t read shooting data while adding rolls to database</source>
        <translation>Während Filme zur Datenbank hinzugefügt werden, können keine Aufnahmedaten gelesen werden</translation>
    </message>
    <message>
        <source>Reading shooting data...</source>
        <translation>Aufnahmedaten werden gelesen...</translation>
    </message>
    <message>
        <source> - Downloading shooting data, please wait...</source>
        <translation> - Aufnahmedaten werden heruntergeladen, bitte warten...</translation>
    </message>
    <message>
        <source>The download was not compared with the database; nothing was added.</source>
        <translation>Die heruntergeladenen Daten wurden nicht mit der Datenbank abgeglichen; es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Delete roll %1?</source>
        <translation>Film %1 löschen?</translation>
    </message>
    <message>
        <source>Delete roll %1 and its frame?</source>
        <translation>Film %1 und sein Bild löschen?</translation>
    </message>
    <message>
        <source>Delete roll %1 and its %2 frames?</source>
        <translation>Film %1 und seine %2 Bilder löschen?</translation>
    </message>
    <message>
        <source>Roll %1 was not deleted; nothing was changed.</source>
        <translation>Film %1 wurde nicht gelöscht; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Delete frame %1 of roll %2?</source>
        <translation>Bild %1 von Film %2 löschen?</translation>
    </message>
    <message>
        <source>Frame %1 of roll %2 was not deleted; nothing was changed.</source>
        <translation>Bild %1 von Film %2 wurde nicht gelöscht; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Please wait until current operation is complete</source>
        <translation>Bitte warten Sie, bis der aktuelle Vorgang abgeschlossen ist</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Fotograf</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Verschlusszeit</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>Focal</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Max Aperture</source>
        <translation>Lichtstärke</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Belichtungssteuerung</translation>
    </message>
    <message>
        <source>Meter Mode</source>
        <translation>Belichtungsmessung</translation>
    </message>
    <message>
        <source>Exposure Value Diff</source>
        <translation>Belichtungsabweichung</translation>
    </message>
    <message>
        <source>Exposure Comp</source>
        <translation>Belichtungskorrektur</translation>
    </message>
    <message>
        <source>Flash Type</source>
        <translation>Blitztyp</translation>
    </message>
    <message>
        <source>Flash Mode</source>
        <translation>Blitzmodus</translation>
    </message>
    <message>
        <source>Flash Comp</source>
        <translation>Blitzbelichtungskorrektur</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Error opening picture</source>
        <translation>Fehler beim Öffnen des Bildes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Filter rolls</source>
        <translation>Filme filtern</translation>
    </message>
    <message>
        <source>Rolls</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details einblenden</translation>
    </message>
    <message>
        <source>Delete roll</source>
        <translation>Film löschen</translation>
    </message>
    <message>
        <source>Delete frame</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>Choose file...</source>
        <translation>Datei auswählen...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Filter: roll, photographer, comment, camera, year</source>
        <translation>Filter: Film, Fotograf, Kommentar, Kamera, Jahr</translation>
    </message>
    <message>
        <source>Frame data has changed. Save?</source>
        <translation>Die Bilddaten wurden geändert. Speichern?</translation>
    </message>
    <message>
        <source>Roll data has changed. Save?</source>
        <translation>Die Filmdaten wurden geändert. Speichern?</translation>
    </message>
    <message>
        <source>Do you want to set the dates of all the frames in this roll to %1?</source>
        <translation>Möchten Sie das Datum aller Bilder dieses Films auf %1 setzen?</translation>
    </message>
    <message>
        <source>Do you want to set the dates of the remaining frames in this roll to %1?</source>
        <translation>Möchten Sie das Datum der übrigen Bilder dieses Films auf %1 setzen?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Please select the directory containing the pictures to add</source>
        <translation>Bitte wählen Sie den Ordner mit den hinzuzufügenden Bildern aus</translation>
    </message>
    <message>
        <source>Picture does not exist</source>
        <translation>Das Bild existiert nicht</translation>
    </message>
    <message>
        <source>Remove link to image?</source>
        <translation>Verknüpfung zum Bild entfernen?</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>Alle Bilder (%1)</translation>
    </message>
    <message>
        <source>%1 files (%2)</source>
        <translation>%1-Dateien (%2)</translation>
    </message>
    <message>
        <source>Could not open picture: </source>
        <translation>Das Bild konnte nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Invalid Graphic: </source>
        <translation>Ungültige Grafik: </translation>
    </message>
    <message>
        <source>Exception: </source>
        <translation>Ausnahme: </translation>
    </message>
    <message>
        <source> Error: </source>
        <translation> Fehler: </translation>
    </message>
    <message>
        <source>Discard the changes and close the window?
No keeps the window open with the changes, so that you can correct them.</source>
        <translation>Die Änderungen verwerfen und das Fenster schließen?
Mit Nein bleibt das Fenster mit den Änderungen offen, sodass Sie sie korrigieren können.</translation>
    </message>
    <message>
        <source>The added rolls and frames are stored; they are listed once the changes are saved.
Discard the changes and list them now?
No keeps the changes, so that you can correct them.</source>
        <translation>Die hinzugefügten Filme und Bilder sind gespeichert; sie werden angezeigt, sobald die Änderungen gespeichert sind.
Die Änderungen verwerfen und sie jetzt anzeigen?
Mit Nein bleiben die Änderungen erhalten, sodass Sie sie korrigieren können.</translation>
    </message>
    <message>
        <source>The changes to the frame could not be saved:</source>
        <translation>Die Änderungen am Bild konnten nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>The changes to the roll could not be saved:</source>
        <translation>Die Änderungen am Film konnten nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>The next download from the camera will not bring it back. Frames shot on roll %1 afterwards will still be added.</source>
        <translation>Das nächste Herunterladen von der Kamera bringt den Film nicht zurück. Später auf Film %1 aufgenommene Bilder werden weiterhin hinzugefügt.</translation>
    </message>
    <message>
        <source>The next download from the camera will not bring it back.</source>
        <translation>Das nächste Herunterladen von der Kamera bringt das Bild nicht zurück.</translation>
    </message>
    <message>
        <source>Write shooting data to pictures...</source>
        <translation>Aufnahmedaten in Bilder schreiben...</translation>
    </message>
    <message>
        <source>Scan...</source>
        <translation>Scannen...</translation>
    </message>
    <message>
        <source>Acquire...</source>
        <translation>Erfassen...</translation>
    </message>
    <message>
        <source>Scanners cannot be used: SANE does not start.</source>
        <translation>Scanner können nicht verwendet werden: SANE startet nicht.</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistik...</translation>
    </message>
    <message>
        <source>Show all rolls and frames</source>
        <translation>Alle Filme und Bilder zeigen</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle zeigen</translation>
    </message>
</context>
<context>
    <name>TCustomSettings</name>
    <message>
        <source>Custom settings</source>
        <translation>Individualfunktionen</translation>
    </message>
    <message>
        <source>Custom settings pages</source>
        <translation>Seiten der Individualfunktionen</translation>
    </message>
    <message>
        <source>Custom Settings Part 1</source>
        <translation>Individualfunktionen Teil 1</translation>
    </message>
    <message>
        <source>CSM01   Automatic film rewind at end of film roll</source>
        <translation>CSM01   Automatische Filmrückspulung am Filmende</translation>
    </message>
    <message>
        <source>CSM02   Exposure value steps</source>
        <translation>CSM02   Belichtungswertstufen</translation>
    </message>
    <message>
        <source>CSM03   Bracketing order</source>
        <translation>CSM03   Reihenfolge der Belichtungsreihe</translation>
    </message>
    <message>
        <source>CSM04   Autofocus activated with shutter release button</source>
        <translation>CSM04   Autofokus-Aktivierung mit dem Auslöser</translation>
    </message>
    <message>
        <source>CSM05   Warning indications with non-DX coded film</source>
        <translation>CSM05   Warnanzeige bei Filmen ohne DX-Codierung</translation>
    </message>
    <message>
        <source>CSM06   Focus area selection changed to continuously in same direction</source>
        <translation>CSM06   Messfeldwahl fortlaufend in gleicher Richtung</translation>
    </message>
    <message>
        <source>CSM07   Auto Exposure lock when shutter release pressed</source>
        <translation>CSM07   Belichtungsspeicherung beim Drücken des Auslösers</translation>
    </message>
    <message>
        <source>CSM08   Film advance with closing the camera back</source>
        <translation>CSM08   Filmtransport beim Schließen der Rückwand</translation>
    </message>
    <message>
        <source>CSM09   Dynamic AF mode with closest subject priority in Single Servo AF</source>
        <translation>CSM09   Dynamischer AF mit Nächstpriorität bei Einzelautofokus</translation>
    </message>
    <message>
        <source>CSM10   Dynamic AF mode with closest subject priority in Continuous Servo AF</source>
        <translation>CSM10   Dynamischer AF mit Nächstpriorität bei kontinuierlichem Autofokus</translation>
    </message>
    <message>
        <source>CSM11   Auto exposure/flash exposure bracketing options</source>
        <translation>CSM11   Optionen für Belichtungs- und Blitzbelichtungsreihen</translation>
    </message>
    <message>
        <source>Custom Settings Part 2</source>
        <translation>Individualfunktionen Teil 2</translation>
    </message>
    <message>
        <source>CSM12   Switching Command Dial operations</source>
        <translation>CSM12   Funktionen der Einstellräder vertauschen</translation>
    </message>
    <message>
        <source>CSM13   Easy Exposure Compensation</source>
        <translation>CSM13   Einfache Belichtungskorrektur</translation>
    </message>
    <message>
        <source>CSM14   Film advance in multiple exposure</source>
        <translation>CSM14   Filmtransport bei Mehrfachbelichtung</translation>
    </message>
    <message>
        <source>CSM15   Delay time for meter auto switch-off</source>
        <translation>CSM15   Ausschaltverzögerung des Belichtungsmessers</translation>
    </message>
    <message>
        <source>CSM16   Delay time for self-timer</source>
        <translation>CSM16   Vorlaufzeit des Selbstauslösers</translation>
    </message>
    <message>
        <source>CSM17   LCD illuminator activated by pressing any button</source>
        <translation>CSM17   LCD-Beleuchtung beim Drücken einer beliebigen Taste</translation>
    </message>
    <message>
        <source>CSM18   Data imprint on frame #0</source>
        <translation>CSM18   Dateneinbelichtung auf Bild Nr. 0</translation>
    </message>
    <message>
        <source>CSM19   Aperture control</source>
        <translation>CSM19   Blendensteuerung</translation>
    </message>
    <message>
        <source>CSM20   Shutter release confirmation with self-timer LED</source>
        <translation>CSM20   Auslösebestätigung mit der Selbstauslöser-LED</translation>
    </message>
    <message>
        <source>CSM21   AE-L / AF-L button options</source>
        <translation>CSM21   Optionen der AE-L/AF-L-Taste</translation>
    </message>
    <message>
        <source>CSM22   Aperture setting with lens aperture ring</source>
        <translation>CSM22   Blendeneinstellung mit dem Blendenring des Objektivs</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Voreinstellungen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Über&amp;nehmen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Custom settings stored in camera</source>
        <translation>Individualfunktionen in der Kamera gespeichert</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add new custom settings preset</source>
        <translation>Neue Voreinstellung der Individualfunktionen</translation>
    </message>
    <message>
        <source>Please name the preset:</source>
        <translation>Bitte geben Sie der Voreinstellung einen Namen:</translation>
    </message>
    <message>
        <source>The preset cannot be saved: %1</source>
        <translation>Die Voreinstellung kann nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>TDataSettings</name>
    <message>
        <source>Shooting data settings</source>
        <translation>Aufnahmedaten-Einstellungen</translation>
    </message>
    <message>
        <source>Action when memory is full</source>
        <translation>Verhalten bei vollem Speicher</translation>
    </message>
    <message>
        <source>Record shooting data</source>
        <translation>Aufnahmedaten aufzeichnen</translation>
    </message>
    <message>
        <source>Recording mode</source>
        <translation>Aufzeichnungsmodus</translation>
    </message>
    <message>
        <source>Delete data</source>
        <translation>Daten löschen</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Über&amp;nehmen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Do you REALLY want to delete shooting data?</source>
        <translation>Wollen Sie die Aufnahmedaten WIRKLICH löschen?</translation>
    </message>
    <message>
        <source>Do you REALLY REALLY want to delete shooting data?</source>
        <translation>Wollen Sie die Aufnahmedaten WIRKLICH, WIRKLICH löschen?</translation>
    </message>
    <message>
        <source>Shooting data deleted</source>
        <translation>Aufnahmedaten gelöscht</translation>
    </message>
    <message>
        <source>Data settings stored in camera</source>
        <translation>Aufnahmedaten-Einstellungen in der Kamera gespeichert</translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Rolls</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Roll number</source>
        <translation>Filmnummer</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the export file</source>
        <translation>Die Exportdatei auswählen</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Nikon PhotoSecretary Files (*.txt)</source>
        <translation>Nikon-PhotoSecretary-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>SoftTALK files (*.sdf)</source>
        <translation>SoftTALK-Dateien (*.sdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Unknown file type</source>
        <translation>Unbekannter Dateityp</translation>
    </message>
    <message>
        <source>Data exported successfully</source>
        <translation>Die Daten wurden erfolgreich exportiert</translation>
    </message>
</context>
<context>
    <name>TImportEditForm</name>
    <message>
        <source>ImportEditForm</source>
        <translation>Import bearbeiten</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Roll number in file</source>
        <translation>Filmnummer in der Datei</translation>
    </message>
    <message>
        <source>Existing rolls</source>
        <translation>Vorhandene Filme</translation>
    </message>
    <message>
        <source>Import file as roll number</source>
        <translation>Datei importieren als Filmnummer</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TImportForm</name>
    <message>
        <source>Import files</source>
        <translation>Dateien importieren</translation>
    </message>
    <message>
        <source>Files to import</source>
        <translation>Zu importierende Dateien</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Roll number</source>
        <translation>Filmnummer</translation>
    </message>
    <message>
        <source>Existing rolls</source>
        <translation>Vorhandene Filme</translation>
    </message>
    <message>
        <source>&amp;Add files to list</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add files to list</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add rolls</source>
        <translation>Filme hinzufügen</translation>
    </message>
    <message>
        <source>Rolls to add</source>
        <translation>Hinzuzufügende Filme</translation>
    </message>
    <message>
        <source>Rolls</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Roll number %1, %2 frames</source>
        <translation>Filmnummer %1, %2 Bilder</translation>
    </message>
    <message>
        <source>All known file types</source>
        <translation>Alle bekannten Dateitypen</translation>
    </message>
    <message>
        <source>Nikon PhotoSecretary Files (*.txt)</source>
        <translation>Nikon-PhotoSecretary-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>SoftTALK files (*.sdf)</source>
        <translation>SoftTALK-Dateien (*.sdf)</translation>
    </message>
    <message>
        <source>Nikon F90 files (*.nkn)</source>
        <translation>Nikon-F90-Dateien (*.nkn)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Rollkeeper database (*.rkdb)</source>
        <translation>Rollkeeper-Datenbank (*.rkdb)</translation>
    </message>
    <message>
        <source>NonFatal: Closing child window failed: </source>
        <translation>Nicht schwerwiegend: Das Fenster konnte nicht geschlossen werden: </translation>
    </message>
    <message>
        <source>File &quot;%1&quot; does not exist</source>
        <translation>Die Datei „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>Failed to open file %1: </source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Do you want to overwrite &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ überschreiben?</translation>
    </message>
    <message>
        <source>Couldn&apos;t create &quot;%1&quot;: </source>
        <translation>„%1“ konnte nicht angelegt werden: </translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Seiten&amp;ansicht...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Custom settings</source>
        <translation>&amp;Individualfunktionen</translation>
    </message>
    <message>
        <source>&amp;Shooting data settings</source>
        <translation>&amp;Aufnahmedaten-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Download shooting data</source>
        <translation>Aufnahmedaten &amp;herunterladen</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Design...</source>
        <translation>Entwerfen...</translation>
    </message>
    <message>
        <source>Roll details</source>
        <translation>Filmdetails</translation>
    </message>
    <message>
        <source>Frame details</source>
        <translation>Bilddetails</translation>
    </message>
    <message>
        <source>From file...</source>
        <translation>Aus Datei...</translation>
    </message>
    <message>
        <source>Batch add...</source>
        <translation>Stapelweise hinzufügen...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Rollkeeper Help</source>
        <translation>Rollkeeper-Hilfe</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Create new database (Ctrl+N)</source>
        <translation>Neue Datenbank anlegen (Strg+N)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open existing database (Ctrl+O)</source>
        <translation>Vorhandene Datenbank öffnen (Strg+O)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Custom Settings</source>
        <translation>Individualfunktionen</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Individualfunktionen</translation>
    </message>
    <message>
        <source>Shooting Data Settings</source>
        <translation>Aufnahmedaten-Einstellungen</translation>
    </message>
    <message>
        <source>Shooting data settings</source>
        <translation>Aufnahmedaten-Einstellungen</translation>
    </message>
    <message>
        <source>Shooting Data Download</source>
        <translation>Aufnahmedaten herunterladen</translation>
    </message>
    <message>
        <source>Download shooting data</source>
        <translation>Aufnahmedaten herunterladen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Camera</source>
        <translation>&amp;Kamera</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Berichte</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>F100</source>
        <translation>F100</translation>
    </message>
    <message>
        <source>Delete roll</source>
        <translation>Film löschen</translation>
    </message>
    <message>
        <source>Delete frame</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bea&amp;rbeiten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is open in the window &quot;%2&quot;. Close that window first to create a new database in its place.</source>
        <translation>„%1“ ist im Fenster „%2“ geöffnet. Schließen Sie zuerst dieses Fenster, um an seiner Stelle eine neue Datenbank anzulegen.</translation>
    </message>
    <message>
        <source>The file to open at start-up, &quot;%1&quot;, is stored without its folder. Choose it again in the program settings.</source>
        <translation>Die beim Start zu öffnende Datei „%1“ ist ohne ihren Ordner gespeichert. Wählen Sie sie in den Programmeinstellungen erneut aus.</translation>
    </message>
    <message>
        <source>Rollkeeper report (*.frf)</source>
        <translation>Rollkeeper-Bericht (*.frf)</translation>
    </message>
    <message>
        <source>Failed to prepare the report: </source>
        <translation>Der Bericht konnte nicht vorbereitet werden: </translation>
    </message>
    <message>
        <source>Access archive of the older program (*.mdb)</source>
        <translation>Access-Archiv des älteren Programms (*.mdb)</translation>
    </message>
    <message>
        <source>Scan...</source>
        <translation>Scannen...</translation>
    </message>
    <message>
        <source>Acquire...</source>
        <translation>Erfassen...</translation>
    </message>
    <message>
        <source>Acquire a picture from a scanner at its own settings</source>
        <translation>Ein Bild mit den eigenen Einstellungen des Scanners erfassen</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistik...</translation>
    </message>
</context>
<context>
    <name>TMetadataWriteForm</name>
    <message>
        <source>Written</source>
        <translation>Geschrieben</translation>
    </message>
    <message>
        <source>Would be written</source>
        <translation>Würde geschrieben werden</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>Bereits aktuell</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Ausgelassen: %1</translation>
    </message>
    <message>
        <source>Write shooting data to pictures</source>
        <translation>Aufnahmedaten in Bilder schreiben</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stopping after the picture being written...</source>
        <translation>Wird nach dem Bild angehalten, das gerade geschrieben wird...</translation>
    </message>
    <message>
        <source>Writing the shooting data of picture %1 of %2</source>
        <translation>Die Aufnahmedaten von Bild %1 von %2 werden geschrieben</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>No frame of these rolls has a picture linked.</source>
        <translation>Mit keinem Bild dieser Filme ist eine Bilddatei verknüpft.</translation>
    </message>
    <message>
        <source>%1 written, %2 skipped, %3 failed.</source>
        <translation>%1 geschrieben, %2 übersprungen, %3 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 written, %2 already up to date, %3 skipped, %4 failed.</source>
        <translation>%1 geschrieben, %2 bereits aktuell, %3 übersprungen, %4 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>1 sidecar is named NAME.EXT.xmp, since another picture of its folder shares its NAME.</source>
        <translation>1 Filialdatei heißt NAME.EXT.xmp, da ein anderes Bild ihres Ordners denselben NAMEN trägt.</translation>
    </message>
    <message>
        <source>%1 sidecars are named NAME.EXT.xmp, since other pictures of their folders share their NAMEs.</source>
        <translation>%1 Filialdateien heißen NAME.EXT.xmp, da andere Bilder ihrer Ordner dieselben NAMEN tragen.</translation>
    </message>
    <message>
        <source>Cancelled: 1 picture was not written.</source>
        <translation>Abgebrochen: 1 Bild wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Cancelled: %1 pictures were not written.</source>
        <translation>Abgebrochen: %1 Bilder wurden nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>TProgramSettingsForm</name>
    <message>
        <source>Program settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Startup options</source>
        <translation>Starteinstellungen</translation>
    </message>
    <message>
        <source>Startup action</source>
        <translation>Aktion beim Start</translation>
    </message>
    <message>
        <source>Don&apos;t open any files</source>
        <translation>Keine Dateien öffnen</translation>
    </message>
    <message>
        <source>Open the last active file</source>
        <translation>Die zuletzt aktive Datei öffnen</translation>
    </message>
    <message>
        <source>Open a specific file</source>
        <translation>Eine bestimmte Datei öffnen</translation>
    </message>
    <message>
        <source>File to open</source>
        <translation>Zu öffnende Datei</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the file to open</source>
        <translation>Die zu öffnende Datei auswählen</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Bestätigungen</translation>
    </message>
    <message>
        <source>Ask for confirmation when:</source>
        <translation>Nachfragen, wenn:</translation>
    </message>
    <message>
        <source>Roll data has changed</source>
        <translation>Filmdaten geändert wurden</translation>
    </message>
    <message>
        <source>Frame data has changed</source>
        <translation>Bilddaten geändert wurden</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Show splash screen</source>
        <translation>Startbild anzeigen</translation>
    </message>
    <message>
        <source>Show roll details</source>
        <translation>Filmdetails anzeigen</translation>
    </message>
    <message>
        <source>Save window positions</source>
        <translation>Fensterpositionen speichern</translation>
    </message>
    <message>
        <source>Show frame details</source>
        <translation>Bilddetails anzeigen</translation>
    </message>
    <message>
        <source>Show tooltips</source>
        <translation>Kurzinfos anzeigen</translation>
    </message>
    <message>
        <source>Enable editing of all fields</source>
        <translation>Bearbeiten aller Felder erlauben</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Fotograf</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>The port the camera cable is connected to. A port that is not listed (a USB serial adapter under another name) can be typed as a device path.</source>
        <translation>Die Schnittstelle, an der das Kamerakabel angeschlossen ist. Eine nicht aufgeführte Schnittstelle (ein USB-Seriell-Adapter unter anderem Namen) kann als Gerätepfad eingegeben werden.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The simulated camera of this run; not stored</source>
        <translation>Die simulierte Kamera dieses Programmlaufs; wird nicht gespeichert</translation>
    </message>
    <message>
        <source>Failed to detect serial ports!</source>
        <translation>Es wurden keine seriellen Schnittstellen gefunden!</translation>
    </message>
    <message>
        <source>Your name here..</source>
        <translation>Ihr Name hier..</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Roll database (*.rkdb)</source>
        <translation>Filmdatenbank (*.rkdb)</translation>
    </message>
    <message>
        <source>Failed to save the settings: </source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: </translation>
    </message>
</context>
<context>
    <name>TReportDesignerForm</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Page set&amp;up...</source>
        <translation>Seite &amp;einrichten...</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bea&amp;rbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>&amp;Bands</source>
        <translation>&amp;Bänder</translation>
    </message>
    <message>
        <source>&amp;Add band</source>
        <translation>Band &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add band</source>
        <translation>Band hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>&amp;Ausrichten</translation>
    </message>
    <message>
        <source>Left edges</source>
        <translation>Linke Kanten</translation>
    </message>
    <message>
        <source>Horizontal centres</source>
        <translation>Horizontale Mitten</translation>
    </message>
    <message>
        <source>Right edges</source>
        <translation>Rechte Kanten</translation>
    </message>
    <message>
        <source>Top edges</source>
        <translation>Obere Kanten</translation>
    </message>
    <message>
        <source>Vertical centres</source>
        <translation>Vertikale Mitten</translation>
    </message>
    <message>
        <source>Bottom edges</source>
        <translation>Untere Kanten</translation>
    </message>
    <message>
        <source>Align %1</source>
        <translation>%1 ausrichten</translation>
    </message>
    <message>
        <source>Same width</source>
        <translation>Gleiche Breite</translation>
    </message>
    <message>
        <source>Same height</source>
        <translation>Gleiche Höhe</translation>
    </message>
    <message>
        <source>Same size</source>
        <translation>Gleiche Größe</translation>
    </message>
    <message>
        <source>&amp;Snap to grid</source>
        <translation>Am &amp;Raster einrasten</translation>
    </message>
    <message>
        <source>Report designer - %1</source>
        <translation>Berichtsdesigner - %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t create &quot;%1&quot;: </source>
        <translation>„%1“ konnte nicht angelegt werden: </translation>
    </message>
    <message>
        <source>Save report as</source>
        <translation>Bericht speichern unter</translation>
    </message>
    <message>
        <source>Rollkeeper report (*.frf)</source>
        <translation>Rollkeeper-Bericht (*.frf)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; has been changed.
Save the changes?</source>
        <translation>Der Bericht „%1“ wurde geändert.
Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>TReportPreviewForm</name>
    <message>
        <source>Rollkeeper prepared report (*.frp)</source>
        <translation>Vorbereiteter Rollkeeper-Bericht (*.frp)</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Seite einrichten...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Vorschau - %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> von %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Couldn&apos;t create &quot;%1&quot;: </source>
        <translation>„%1“ konnte nicht angelegt werden: </translation>
    </message>
    <message>
        <source>Failed to open file %1: </source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Design...</source>
        <translation>Entwerfen...</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Failed to prepare the report: </source>
        <translation>Der Bericht konnte nicht vorbereitet werden: </translation>
    </message>
    <message>
        <source>Counting the pages: %1</source>
        <translation>Die Seiten werden gezählt: %1</translation>
    </message>
    <message>
        <source>Preparing page %1 of %2</source>
        <translation>Seite %1 von %2 wird vorbereitet</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Seite %1 von %2 wird gedruckt</translation>
    </message>
    <message>
        <source>Preparing page %1</source>
        <translation>Seite %1 wird vorbereitet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in .%2, but the chosen type is %3.
Save it as %4?</source>
        <translation>&quot;%1&quot; endet auf .%2, gewählt ist aber der Typ %3.
Als %4 speichern?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not end in .%2.
Save it as %3 under this name?</source>
        <translation>&quot;%1&quot; endet nicht auf .%2.
Unter diesem Namen als %3 speichern?</translation>
    </message>
</context>
<context>
    <name>TScanForm</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Looking for scanners...</source>
        <translation>Scanner werden gesucht...</translation>
    </message>
    <message>
        <source>Scanners cannot be used: SANE does not start.</source>
        <translation>Scanner können nicht verwendet werden: SANE startet nicht.</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Wird gescannt...</translation>
    </message>
    <message>
        <source>Scanning failed: </source>
        <translation>Scannen fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Drag out the part to scan; a click chooses the whole area.</source>
        <translation>Ziehen Sie den zu scannenden Bereich auf; ein Klick wählt die ganze Fläche.</translation>
    </message>
    <message>
        <source>Scanned picture</source>
        <translation>Gescanntes Bild</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>No scanner selected</source>
        <translation>Kein Scanner ausgewählt</translation>
    </message>
    <message>
        <source>No scanner was found.</source>
        <translation>Es wurde kein Scanner gefunden.</translation>
    </message>
    <message>
        <source>Reading the scanner&apos;s settings...</source>
        <translation>Die Einstellungen des Scanners werden gelesen...</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vorschau...</translation>
    </message>
    <message>
        <source>The preview failed: </source>
        <translation>Die Vorschau ist fehlgeschlagen: </translation>
    </message>
</context>
<context>
    <name>TWriteShootingDataDialog</name>
    <message>
        <source>Write shooting data to pictures</source>
        <translation>Aufnahmedaten in Bilder schreiben</translation>
    </message>
    <message>
        <source>The exposure data of each frame is written into the picture linked to it (Exif and XMP). Each picture is written to a copy first, checked, and only then replaces the original.</source>
        <translation>Die Belichtungsdaten jedes Bildes werden in die damit verknüpfte Bilddatei geschrieben (Exif und XMP). Jede Bilddatei wird zuerst in eine Kopie geschrieben, geprüft und ersetzt erst dann das Original.</translation>
    </message>
    <message>
        <source>Current roll (%1)</source>
        <translation>Aktueller Film (%1)</translation>
    </message>
    <message>
        <source>Current roll</source>
        <translation>Aktueller Film</translation>
    </message>
    <message>
        <source>Every roll</source>
        <translation>Alle Filme</translation>
    </message>
    <message>
        <source>Write XMP sidecar files beside the pictures instead (the pictures stay unchanged)</source>
        <translation>Stattdessen XMP-Filialdateien neben die Bilder schreiben (die Bilder bleiben unverändert)</translation>
    </message>
    <message>
        <source>Sidecar names:</source>
        <translation>Namen der Filialdateien:</translation>
    </message>
    <message>
        <source>Sidecar names</source>
        <translation>Namen der Filialdateien</translation>
    </message>
    <message>
        <source>NAME.xmp, or NAME.EXT.xmp where another picture of the folder shares the NAME</source>
        <translation>NAME.xmp, oder NAME.EXT.xmp, wo ein anderes Bild des Ordners denselben NAMEN trägt</translation>
    </message>
    <message>
        <source>NAME.xmp for every picture</source>
        <translation>NAME.xmp für jedes Bild</translation>
    </message>
    <message>
        <source>NAME.EXT.xmp for every picture</source>
        <translation>NAME.EXT.xmp für jedes Bild</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StatsChart</name>
    <message>
        <source>Wide open</source>
        <translation>Offenblende</translation>
    </message>
    <message>
        <source>No value (unknown or empty)</source>
        <translation>Kein Wert (unbekannt oder leer)</translation>
    </message>
    <message>
        <source>Nothing to count</source>
        <translation>Nichts zu zählen</translation>
    </message>
</context>
<context>
    <name>StatsTableModel</name>
    <message>
        <source>No value: the text stored instead of one</source>
        <translation>Kein Wert: der Text, der statt eines Werts gespeichert ist</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Wide open</source>
        <translation>Offenblende</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Share wide open</source>
        <translation>Anteil bei Offenblende</translation>
    </message>
</context>
<context>
    <name>StatsFrm</name>
    <message>
        <source>Statistics - %1</source>
        <translation>Statistik - %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Datum von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Datum bis</translation>
    </message>
    <message>
        <source>&amp;Rolls</source>
        <translation>&amp;Filme</translation>
    </message>
    <message>
        <source>First roll</source>
        <translation>Erster Film</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Last roll</source>
        <translation>Letzter Film</translation>
    </message>
    <message>
        <source>any</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>&amp;Camera</source>
        <translation>&amp;Kamera</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>&amp;Photographer</source>
        <translation>F&amp;otograf</translation>
    </message>
    <message>
        <source>Photographer</source>
        <translation>Fotograf</translation>
    </message>
    <message>
        <source>&amp;Lens</source>
        <translation>&amp;Objektiv</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>The values of the chart are in the table beside it</source>
        <translation>Die Werte des Diagramms stehen in der Tabelle daneben</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Show in the lists</source>
        <translation>In den Listen zeigen</translation>
    </message>
    <message>
        <source>Show only the rolls and frames of the chosen value in the database window</source>
        <translation>Im Datenbankfenster nur die Filme und Bilder des gewählten Werts zeigen</translation>
    </message>
    <message>
        <source>Show all in the lists</source>
        <translation>Alle in den Listen zeigen</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Diagramm speichern...</translation>
    </message>
    <message>
        <source>Save table...</source>
        <translation>Tabelle speichern...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The statistics could not be read again: %1</source>
        <translation>Die Statistik konnte nicht neu gelesen werden: %1</translation>
    </message>
    <message>
        <source>(any)</source>
        <translation>(alle)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>photographer %1</source>
        <translation>Fotograf %1</translation>
    </message>
    <message>
        <source>lens %1</source>
        <translation>Objektiv %1</translation>
    </message>
    <message>
        <source>rolls %1 to %2</source>
        <translation>Filme %1 bis %2</translation>
    </message>
    <message>
        <source>rolls from %1</source>
        <translation>Filme ab %1</translation>
    </message>
    <message>
        <source>rolls up to %1</source>
        <translation>Filme bis %1</translation>
    </message>
    <message>
        <source>Nothing to count: no rolls or frames pass the filter.</source>
        <translation>Nichts zu zählen: Kein Film und kein Bild passt zum Filter.</translation>
    </message>
    <message>
        <source>%1 counted: %2, of them %3 without a value.</source>
        <translation>%1 gezählt: %2, davon %3 ohne Wert.</translation>
    </message>
    <message>
        <source>%1 counted: %2.</source>
        <translation>%1 gezählt: %2.</translation>
    </message>
    <message>
        <source>%1: %2 (%3 rolls, %4 frames)</source>
        <translation>%1: %2 (%3 Filme, %4 Bilder)</translation>
    </message>
    <message>
        <source>The chart could not be made into a picture.</source>
        <translation>Aus dem Diagramm konnte kein Bild erzeugt werden.</translation>
    </message>
    <message>
        <source>Can't write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
</context>
</TS>
