<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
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
    <name>DownloadAnimation</name>
    <message>
        <source>Downloading shooting data</source>
        <translation>Aufnahmedaten werden heruntergeladen</translation>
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
        <source>TWAIN...</source>
        <translation>TWAIN...</translation>
    </message>
    <message>
        <source>WIA...</source>
        <translation>WIA...</translation>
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
        <source>&quot;%1&quot; is a Microsoft Access database of an older program. Such archives must be converted to a Rollkeeper database first, which this version cannot do yet.</source>
        <translation>„%1“ ist eine Microsoft-Access-Datenbank eines älteren Programms. Solche Archive müssen zuerst in eine Rollkeeper-Datenbank umgewandelt werden, was diese Version noch nicht kann.</translation>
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
        <translation>Dateien zur Liste &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add files to list</source>
        <translation>Dateien zur Liste hinzufügen</translation>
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
        <source>Reports are not built yet.</source>
        <translation>Berichte gibt es noch nicht.</translation>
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
        <source>TWAIN...</source>
        <translation>TWAIN...</translation>
    </message>
    <message>
        <source>WIA...</source>
        <translation>WIA...</translation>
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
        <source>Windows Image Acquisition</source>
        <translation>Windows Image Acquisition</translation>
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
</TS>
