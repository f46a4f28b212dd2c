<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
    <context>
        <name>Help</name>
        <message>
            <source>The help page "%1" is not installed.</source>
            <translation>Die Hilfeseite „%1“ ist nicht installiert.</translation>
        </message>
        <message>
            <source>No web browser could be started to show "%1".</source>
            <translation>Es konnte kein Webbrowser gestartet werden, um „%1“ anzuzeigen.</translation>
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
            <source>Don't open any files</source>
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
