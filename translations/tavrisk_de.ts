<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>HostKey</name>
    <message>
        <source>Unknown Host Key</source>
        <translation>Unbekannter Hostschlüssel</translation>
    </message>
    <message>
        <source>The SFTP server %1 of the site %2 shows a host key this program has not seen before:

%3
%4

Trust it only if it is the server&apos;s own key (compare the fingerprint the site publishes). Trust this key and keep it in known_hosts?</source>
        <translation>Der SFTP-Server %1 der Site %2 zeigt einen Hostschlüssel, den dieses Programm noch nicht kennt:

%3
%4

Vertrauen Sie ihm nur, wenn es der eigene Schlüssel des Servers ist (vergleichen Sie den Fingerabdruck, den die Site veröffentlicht). Diesem Schlüssel vertrauen und ihn in known_hosts aufbewahren?</translation>
    </message>
</context>
<context>
    <name>PictureQuestion</name>
    <message>
        <source>Picture to read</source>
        <translation>Bild zum Lesen</translation>
    </message>
    <message>
        <source>%1 asks for the text in this picture</source>
        <translation>%1 fragt nach dem Text in diesem Bild</translation>
    </message>
    <message>
        <source>(the picture cannot be shown)</source>
        <translation>(das Bild kann nicht gezeigt werden)</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>Das Bild</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::GuardedApplication</name>
    <message>
        <source>an unknown error</source>
        <translation>ein unbekannter Fehler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The command could not be completed: %1</source>
        <translation>Der Befehl konnte nicht ausgeführt werden: %1</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::LengthCounter</name>
    <message>
        <source>At most %1 characters</source>
        <translation>Höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Cut to %1 characters</source>
        <translation>Auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::QtPrompter</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::RunLamp</name>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>blinking</source>
        <translation>blinkt</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>%1 lamp: %2</source>
        <translation>Lampe %1: %2</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::SingleInstance</name>
    <message>
        <source>Tavrisk is already running on the data home %1: its window was brought to the front.</source>
        <translation>Tavrisk läuft bereits mit dem Datenordner %1: sein Fenster wurde nach vorn geholt.</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::SiteBuilderTab</name>
    <message>
        <source>Site Name:</source>
        <translation>Name der Site:</translation>
    </message>
    <message>
        <source>Site&apos;s Web Page:</source>
        <translation>Webseite der Site:</translation>
    </message>
    <message>
        <source>Site Accepts:</source>
        <translation>Die Site nimmt an:</translation>
    </message>
    <message>
        <source>Freeware Only</source>
        <translation>Nur Freeware</translation>
    </message>
    <message>
        <source>Freeware &amp;&amp; Shareware</source>
        <translation>Freeware &amp;&amp; Shareware</translation>
    </message>
    <message>
        <source>Site Accepts Operating Systems of:</source>
        <translation>Die Site nimmt Betriebssysteme an:</translation>
    </message>
    <message>
        <source>32 Bit Only</source>
        <translation>Nur 32 Bit</translation>
    </message>
    <message>
        <source>16 Bit Only</source>
        <translation>Nur 16 Bit</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Use Primary Category Selections</source>
        <translation>Hauptkategorien verwenden</translation>
    </message>
    <message>
        <source>Primary categories</source>
        <translation>Hauptkategorien</translation>
    </message>
    <message>
        <source>Use Secondary Category Selections</source>
        <translation>Nebenkategorien verwenden</translation>
    </message>
    <message>
        <source>Secondary categories</source>
        <translation>Nebenkategorien</translation>
    </message>
    <message>
        <source>Site Uses HTTP</source>
        <translation>Site verwendet HTTP</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>New Script:</source>
        <translation>Skript für Neueintrag:</translation>
    </message>
    <message>
        <source>Update Script:</source>
        <translation>Skript für Aktualisierung:</translation>
    </message>
    <message>
        <source>Post URL:</source>
        <translation>Post-URL:</translation>
    </message>
    <message>
        <source>Test Script</source>
        <translation>Skript testen</translation>
    </message>
    <message>
        <source>Field Translations</source>
        <translation>Feldzuordnungen</translation>
    </message>
    <message>
        <source>Site Uses FTP Uploads</source>
        <translation>Site verwendet FTP-Uploads</translation>
    </message>
    <message>
        <source>Site requires ZIP file</source>
        <translation>Site verlangt ZIP-Datei</translation>
    </message>
    <message>
        <source>Site Requires 8 + 3 Filename</source>
        <translation>Site verlangt 8+3-Dateinamen</translation>
    </message>
    <message>
        <source>FTP over TLS (AUTH TLS)</source>
        <translation>FTP über TLS (AUTH TLS)</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>FTP-Server:</translation>
    </message>
    <message>
        <source>Remote Path:</source>
        <translation>Entfernter Pfad:</translation>
    </message>
    <message>
        <source>Login name:</source>
        <translation>Anmeldename:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Login Password:</source>
        <translation>Anmeldepasswort:</translation>
    </message>
    <message>
        <source>Added Text File:</source>
        <translation>Beigefügte Textdatei:</translation>
    </message>
    <message>
        <source>Add to Upload</source>
        <translation>Zum Upload hinzufügen</translation>
    </message>
    <message>
        <source>Include in Zip</source>
        <translation>In Zip aufnehmen</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Added text file script</source>
        <translation>Skript der beigefügten Textdatei</translation>
    </message>
    <message>
        <source>Default Script</source>
        <translation>Standardskript</translation>
    </message>
    <message>
        <source>Use E-Mail Submission</source>
        <translation>Per E-Mail einreichen</translation>
    </message>
    <message>
        <source>Send Copy To Company Contact</source>
        <translation>Kopie an Firmenkontakt senden</translation>
    </message>
    <message>
        <source>Send Script As Attachment</source>
        <translation>Skript als Anhang senden</translation>
    </message>
    <message>
        <source>Attach .Gif</source>
        <translation>.Gif anhängen</translation>
    </message>
    <message>
        <source>Attach .Ico</source>
        <translation>.Ico anhängen</translation>
    </message>
    <message>
        <source>Attach Screen Shot</source>
        <translation>Bildschirmfoto anhängen</translation>
    </message>
    <message>
        <source>Attach Application</source>
        <translation>Anwendung anhängen</translation>
    </message>
    <message>
        <source>Attach Other File</source>
        <translation>Andere Datei anhängen</translation>
    </message>
    <message>
        <source>E-Mail New Submissions to:</source>
        <translation>Neueinträge per E-Mail an:</translation>
    </message>
    <message>
        <source>New submission mail</source>
        <translation>E-Mail für Neueintrag</translation>
    </message>
    <message>
        <source>E-Mail Updates to:</source>
        <translation>Aktualisierungen per E-Mail an:</translation>
    </message>
    <message>
        <source>Update mail</source>
        <translation>E-Mail für Aktualisierung</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Byte Format</source>
        <translation>Byte-Format</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Kbytes</source>
        <translation>KBytes</translation>
    </message>
    <message>
        <source>Mbytes</source>
        <translation>MBytes</translation>
    </message>
    <message>
        <source>Contribute!</source>
        <translation>Beitragen!</translation>
    </message>
    <message>
        <source>Click to contribute this site to Halvenor&apos;s Tavrisk sites.</source>
        <translation>Klicken, um diese Site zu Halvenors Tavrisk-Sites beizutragen.</translation>
    </message>
    <message>
        <source>New Site</source>
        <translation>Neue Site</translation>
    </message>
    <message>
        <source>Delete Site</source>
        <translation>Site löschen</translation>
    </message>
    <message>
        <source>Save Site</source>
        <translation>Site speichern</translation>
    </message>
    <message>
        <source>Contribute Site To Halvenor</source>
        <translation>Site an Halvenor übermitteln</translation>
    </message>
    <message>
        <source>Variable List</source>
        <translation>Variablenliste</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>HTTP Post</source>
        <translation>HTTP-Post</translation>
    </message>
    <message>
        <source>FTP Upload</source>
        <translation>FTP-Upload</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Post with files</source>
        <translation>Senden mit Dateien</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Form page URL:</source>
        <translation>Adresse der Formularseite:</translation>
    </message>
    <message>
        <source>A reply that took it says:</source>
        <translation>Eine Antwort, die sie angenommen hat, sagt:</translation>
    </message>
    <message>
        <source>A reply that refused it says:</source>
        <translation>Eine Antwort, die sie abgelehnt hat, sagt:</translation>
    </message>
    <message>
        <source>Follow the redirect after the post</source>
        <translation>Der Weiterleitung nach dem Senden folgen</translation>
    </message>
    <message>
        <source>Any reply status is a success</source>
        <translation>Jeder Antwortstatus ist ein Erfolg</translation>
    </message>
    <message>
        <source>SFTP Key File:</source>
        <translation>SFTP-Schlüsseldatei:</translation>
    </message>
    <message>
        <source>For a server given as sftp://host[:port]: the private key file to log on with; empty: the password</source>
        <translation>Für einen als sftp://host[:port] angegebenen Server: die private Schlüsseldatei für die Anmeldung; leer: das Passwort</translation>
    </message>
    <message>
        <source>Listing page URL:</source>
        <translation>URL der Eintragsseite:</translation>
    </message>
    <message>
        <source>A listing page shows:</source>
        <translation>Eine Eintragsseite zeigt:</translation>
    </message>
    <message>
        <source>the site %1</source>
        <translation>die Site %1</translation>
    </message>
    <message>
        <source>Picture to read (id, name or class):</source>
        <translation>Bild zum Lesen (id, name oder class):</translation>
    </message>
    <message>
        <source>The form page&apos;s picture whose text a person types in: its text is %CAPTCHA%</source>
        <translation>Das Bild der Formularseite, dessen Text ein Mensch eintippt: sein Text ist %CAPTCHA%</translation>
    </message>
    <message>
        <source>Log-in page URL:</source>
        <translation>URL der Anmeldeseite:</translation>
    </message>
    <message>
        <source>Log-in Script:</source>
        <translation>Anmeldeskript:</translation>
    </message>
    <message>
        <source>The log-in form&apos;s fields, e.g. user=%SITEUSER%&amp;password=%SITEPASSWORD%; its hidden fields are %FORM:name%</source>
        <translation>Die Felder des Anmeldeformulars, z. B. user=%SITEUSER%&amp;password=%SITEPASSWORD%; seine versteckten Felder sind %FORM:name%</translation>
    </message>
    <message>
        <source>Your account at this site</source>
        <translation>Ihr Konto bei dieser Site</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Save Account</source>
        <translation>Konto speichern</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Konto entfernen</translation>
    </message>
    <message>
        <source>(cannot be read)</source>
        <translation>(kann nicht gelesen werden)</translation>
    </message>
    <message>
        <source>(set; type to change)</source>
        <translation>(gesetzt; zum Ändern eintippen)</translation>
    </message>
    <message>
        <source>your account at %1</source>
        <translation>Ihr Konto bei %1</translation>
    </message>
    <message>
        <source>Remove your account at %1?</source>
        <translation>Ihr Konto bei %1 entfernen?</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::SiteGridModel</name>
    <message>
        <source>What the site accepts: freeware only (Free) or all, and 32-bit, 16-bit or both</source>
        <translation>Was die Site annimmt: nur Freeware (Free) oder alles, und 32 Bit, 16 Bit oder beides</translation>
    </message>
    <message>
        <source>H: the site takes an HTTP post</source>
        <translation>H: die Site nimmt einen HTTP-Post an</translation>
    </message>
    <message>
        <source>F: the site takes an FTP upload</source>
        <translation>F: die Site nimmt einen FTP-Upload an</translation>
    </message>
    <message>
        <source>Z: the upload is zipped</source>
        <translation>Z: der Upload wird gezippt</translation>
    </message>
    <message>
        <source>E: the site takes e-mail</source>
        <translation>E: die Site nimmt E-Mail an</translation>
    </message>
    <message>
        <source>P: post to this site in the next run</source>
        <translation>P: beim nächsten Lauf an diese Site senden</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>How the last runs that reached the site went (previews left out)</source>
        <translation>Wie die letzten Läufe zu dieser Site ausgingen (ohne Vorschauen)</translation>
    </message>
    <message>
        <source>When the application was last seen on the site&apos;s listing page (Tools &gt; Check Listings)</source>
        <translation>Wann die Anwendung zuletzt auf der Eintragsseite der Site gesehen wurde (Extras &gt; Einträge prüfen)</translation>
    </message>
    <message>
        <source>Listed</source>
        <translation>Gelistet</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::SitesTab</name>
    <message>
        <source>Site list</source>
        <translation>Site-Liste</translation>
    </message>
    <message>
        <source>Submit to this software site as</source>
        <translation>An diese Software-Site einreichen als</translation>
    </message>
    <message>
        <source>a NEW first time submission</source>
        <translation>NEUER Ersteintrag</translation>
    </message>
    <message>
        <source>an UPDATE to an Existing Listing</source>
        <translation>AKTUALISIERUNG eines bestehenden Eintrags</translation>
    </message>
    <message>
        <source>Primary Category:</source>
        <translation>Hauptkategorie:</translation>
    </message>
    <message>
        <source>Secondary Category:</source>
        <translation>Nebenkategorie:</translation>
    </message>
    <message>
        <source>Select the previous site (the last after the first)</source>
        <translation>Vorherige Site wählen (nach der ersten die letzte)</translation>
    </message>
    <message>
        <source>Previous site</source>
        <translation>Vorherige Site</translation>
    </message>
    <message>
        <source>Select the next site (the first after the last)</source>
        <translation>Nächste Site wählen (nach der letzten die erste)</translation>
    </message>
    <message>
        <source>Next site</source>
        <translation>Nächste Site</translation>
    </message>
    <message>
        <source>All &quot;New&quot;</source>
        <translation>Alle &quot;Neu&quot;</translation>
    </message>
    <message>
        <source>All &quot;Update&quot;</source>
        <translation>Alle &quot;Aktualisieren&quot;</translation>
    </message>
    <message>
        <source>All &quot;Post&quot;</source>
        <translation>Alle &quot;Senden&quot;</translation>
    </message>
    <message>
        <source>All &quot;No Post&quot;</source>
        <translation>Alle &quot;Nicht senden&quot;</translation>
    </message>
    <message>
        <source>FTP Only</source>
        <translation>Nur FTP</translation>
    </message>
    <message>
        <source>Current Available Sites:</source>
        <translation>Verfügbare Sites:</translation>
    </message>
    <message>
        <source>Total To Post::</source>
        <translation>Zu senden gesamt:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Use Grid Lines</source>
        <translation>Gitternetzlinien</translation>
    </message>
    <message>
        <source>Site name contains</source>
        <translation>Name der Site enthält</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <source>Filter sites by name</source>
        <translation>Sites nach Namen filtern</translation>
    </message>
    <message>
        <source>Shows only the sites whose name contains this text, letter case aside (Ctrl+F)</source>
        <translation>Zeigt nur die Sites, deren Name diesen Text enthält, ohne Rücksicht auf Groß- und Kleinschreibung (Strg+F)</translation>
    </message>
    <message>
        <source>Fi&amp;lter:</source>
        <translation>Fi&amp;lter:</translation>
    </message>
    <message>
        <source>only marked</source>
        <translation>nur markierte</translation>
    </message>
    <message>
        <source>Show only the sites marked to post</source>
        <translation>Nur die zum Senden markierten Sites zeigen</translation>
    </message>
    <message>
        <source>Shows only the sites marked to post (P is Y)</source>
        <translation>Zeigt nur die zum Senden markierten Sites (P ist Y)</translation>
    </message>
    <message>
        <source>category not set</source>
        <translation>Kategorie nicht gesetzt</translation>
    </message>
    <message>
        <source>Show only the sites with a category not set</source>
        <translation>Nur die Sites mit nicht gesetzter Kategorie zeigen</translation>
    </message>
    <message>
        <source>Shows only the sites with a category still to choose (&quot;NOT SET!&quot;)</source>
        <translation>Zeigt nur die Sites, deren Kategorie noch zu wählen ist (&quot;NOT SET!&quot;)</translation>
    </message>
    <message>
        <source>Sites shown</source>
        <translation>Angezeigte Sites</translation>
    </message>
    <message>
        <source>Result of the last change of the selected rows</source>
        <translation>Ergebnis der letzten Änderung der gewählten Zeilen</translation>
    </message>
    <message>
        <source>Mark to &amp;Post</source>
        <translation>Zum &amp;Senden markieren</translation>
    </message>
    <message>
        <source>Mark &amp;Not to Post</source>
        <translation>&amp;Nicht senden</translation>
    </message>
    <message>
        <source>Submit as &amp;New</source>
        <translation>Als &amp;Neueintrag einreichen</translation>
    </message>
    <message>
        <source>Submit as &amp;Update</source>
        <translation>Als &amp;Aktualisierung einreichen</translation>
    </message>
    <message>
        <source>Set Primary Category...</source>
        <translation>Hauptkategorie setzen...</translation>
    </message>
    <message>
        <source>Set Secondary Category...</source>
        <translation>Nebenkategorie setzen...</translation>
    </message>
    <message>
        <source>Selected Rows</source>
        <translation>Gewählte Zeilen</translation>
    </message>
    <message>
        <source>Change the selected rows</source>
        <translation>Die gewählten Zeilen ändern</translation>
    </message>
    <message>
        <source>One change for every selected row: post or not, new or update, a category. Select rows with Shift or Ctrl and a click, or all shown with Ctrl+A.</source>
        <translation>Eine Änderung für jede gewählte Zeile: senden oder nicht, neu oder Aktualisierung, eine Kategorie. Zeilen mit Umschalt oder Strg und Klick wählen, alle angezeigten mit Strg+A.</translation>
    </message>
    <message>
        <source>Set Post To YES</source>
        <translation>Senden auf JA setzen</translation>
    </message>
    <message>
        <source>Set as Post NEW</source>
        <translation>Als NEU einreichen</translation>
    </message>
    <message>
        <source>Set Last Post Date To NOW</source>
        <translation>Datum der letzten Einreichung auf HEUTE setzen</translation>
    </message>
    <message>
        <source>View in Site Builder</source>
        <translation>Im Site Builder zeigen</translation>
    </message>
    <message>
        <source>Go To Sites URL</source>
        <translation>Zur Adresse der Site</translation>
    </message>
    <message>
        <source>%L1 of %L2 shown</source>
        <translation>%L1 von %L2 angezeigt</translation>
    </message>
    <message>
        <source>None of the selected sites has a primary category.</source>
        <translation>Keine der gewählten Sites hat eine Hauptkategorie.</translation>
    </message>
    <message>
        <source>None of the selected sites has a secondary category.</source>
        <translation>Keine der gewählten Sites hat eine Nebenkategorie.</translation>
    </message>
    <message>
        <source>%1 (%L2 of %L3 rows)</source>
        <translation>%1 (%L2 von %L3 Zeilen)</translation>
    </message>
    <message>
        <source>Primary Category</source>
        <translation>Hauptkategorie</translation>
    </message>
    <message>
        <source>Secondary Category</source>
        <translation>Nebenkategorie</translation>
    </message>
    <message>
        <source>Primary category for the %L1 selected rows:</source>
        <translation>Hauptkategorie für die %L1 gewählten Zeilen:</translation>
    </message>
    <message>
        <source>Secondary category for the %L1 selected rows:</source>
        <translation>Nebenkategorie für die %L1 gewählten Zeilen:</translation>
    </message>
    <message>
        <source>No rows selected.</source>
        <translation>Keine Zeilen gewählt.</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%L1 rows</source>
        <translation>%L1 Zeilen</translation>
    </message>
    <message>
        <source>Marked to post: %1</source>
        <translation>Zum Senden markiert: %1</translation>
    </message>
    <message>
        <source>Marked not to post: %1</source>
        <translation>Nicht zu senden: %1</translation>
    </message>
    <message>
        <source>Set to New: %1</source>
        <translation>Auf Neu gesetzt: %1</translation>
    </message>
    <message>
        <source>Set to Update: %1</source>
        <translation>Auf Aktualisierung gesetzt: %1</translation>
    </message>
    <message>
        <source>Category set on %1</source>
        <translation>Kategorie gesetzt bei %1</translation>
    </message>
    <message>
        <source>cannot be posted to</source>
        <translation>kann nicht beschickt werden</translation>
    </message>
    <message>
        <source>does not take it</source>
        <translation>nimmt sie nicht an</translation>
    </message>
    <message>
        <source>do not take it</source>
        <translation>nehmen sie nicht an</translation>
    </message>
    <message>
        <source>; %1 %2</source>
        <translation>; %1 %2</translation>
    </message>
    <message>
        <source>failing</source>
        <translation>scheitert</translation>
    </message>
    <message>
        <source>Show only the sites that keep failing</source>
        <translation>Nur die Sites zeigen, die immer wieder scheitern</translation>
    </message>
    <message>
        <source>Shows only the sites whose last three runs (any application, previews left out) failed</source>
        <translation>Zeigt nur die Sites, bei denen die letzten drei Läufe (jede Anwendung, ohne Vorschauen) scheiterten</translation>
    </message>
    <message>
        <source>the site list of %1</source>
        <translation>die Site-Liste von %1</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::SubmitTab</name>
    <message>
        <source>The sites being posted at once; Skip skips the one chosen (else the oldest).</source>
        <translation>Die gerade beschickten Sites; Überspringen überspringt die gewählte (sonst die älteste).</translation>
    </message>
    <message>
        <source>Sites in progress</source>
        <translation>Laufende Sites</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Aktuell:</translation>
    </message>
    <message>
        <source>HTTP Status:</source>
        <translation>HTTP-Status:</translation>
    </message>
    <message>
        <source>FTP Status:</source>
        <translation>FTP-Status:</translation>
    </message>
    <message>
        <source>Mail Status:</source>
        <translation>Mail-Status:</translation>
    </message>
    <message>
        <source>HTTP Bytes:</source>
        <translation>HTTP-Bytes:</translation>
    </message>
    <message>
        <source>FTP:</source>
        <translation>FTP:</translation>
    </message>
    <message>
        <source>HTTP:</source>
        <translation>HTTP:</translation>
    </message>
    <message>
        <source>EMAIL:</source>
        <translation>E-MAIL:</translation>
    </message>
    <message>
        <source>Total To Post:</source>
        <translation>Zu senden gesamt:</translation>
    </message>
    <message>
        <source>Total Processed:</source>
        <translation>Bearbeitet gesamt:</translation>
    </message>
    <message>
        <source>Total Progress:</source>
        <translation>Gesamtfortschritt:</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Letzter Lauf</translation>
    </message>
    <message>
        <source>Result of the last run</source>
        <translation>Ergebnis des letzten Laufs</translation>
    </message>
    <message>
        <source>Open &amp;Report</source>
        <translation>&amp;Bericht öffnen</translation>
    </message>
    <message>
        <source>Open the report of the last run</source>
        <translation>Den Bericht des letzten Laufs öffnen</translation>
    </message>
    <message>
        <source>Sites not posted in the last run</source>
        <translation>Im letzten Lauf nicht beschickte Sites</translation>
    </message>
    <message>
        <source>The sites the last run did not post, and why</source>
        <translation>Die Sites, die der letzte Lauf nicht beschickt hat, und warum</translation>
    </message>
    <message>
        <source>Save/Submit</source>
        <translation>Speichern/Einreichen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Go through the run and write what would be sent into a report, without sending anything</source>
        <translation>Den Lauf durchgehen und in einen Bericht schreiben, was gesendet würde, ohne etwas zu senden</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>View Reports</source>
        <translation>Berichte ansehen</translation>
    </message>
    <message>
        <source>Print Log</source>
        <translation>Protokoll drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>, %1 bytes</source>
        <translation>, %1 Bytes</translation>
    </message>
    <message>
        <source>Total Progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>Mail progress</source>
        <translation>Fortschritt der Mail</translation>
    </message>
    <message>
        <source>Total To Post: %1</source>
        <translation>Zu senden: %1</translation>
    </message>
    <message>
        <source>Total Processed: %1</source>
        <translation>Bearbeitet: %1</translation>
    </message>
    <message>
        <source>Submission run cancelled</source>
        <translation>Übermittlung abgebrochen</translation>
    </message>
    <message>
        <source>Submission run stopped</source>
        <translation>Übermittlung angehalten</translation>
    </message>
    <message>
        <source>Preview done</source>
        <translation>Vorschau fertig</translation>
    </message>
    <message>
        <source>Retry &amp;Failed Sites</source>
        <translation>&amp;Fehlgeschlagene erneut senden</translation>
    </message>
    <message>
        <source>Post again only the sites the last run did not post, whatever their marks</source>
        <translation>Nur die Sites erneut senden, die der letzte Lauf nicht gesendet hat, unabhängig von ihren Markierungen</translation>
    </message>
    <message>
        <source>Submission run done</source>
        <translation>Übermittlung fertig</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TAboutBox</name>
    <message>
        <source>About Tavrisk</source>
        <translation>Über Tavrisk</translation>
    </message>
    <message>
        <source>Copyright Halvenor. All rights reserved.</source>
        <translation>Copyright Halvenor. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Datenordner: %1</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>Where your profiles, site lists and reports are kept; File, Open Data Folder opens it</source>
        <translation>Hier liegen Ihre Profile, Site-Listen und Berichte; Datei, Datenordner öffnen öffnet ihn</translation>
    </message>
    <message>
        <source>Halvenor Web</source>
        <translation>Halvenor im Web</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TBHSFrm</name>
    <message>
        <source>Beverly Hills Software ID</source>
        <translation>Beverly-Hills-Software-ID</translation>
    </message>
    <message>
        <source>If you already have an account set up with Beverly Hills Software, click the Browse button. If you need a new account set up with them, simply click the &quot;Get New Account&quot; button.</source>
        <translation>Wenn Sie bereits ein Konto bei Beverly Hills Software haben, klicken Sie auf &quot;Konten durchsuchen&quot;. Wenn Sie dort ein neues Konto brauchen, klicken Sie einfach auf &quot;Neues Konto anlegen&quot;.</translation>
    </message>
    <message>
        <source>BHS accounts</source>
        <translation>BHS-Konten</translation>
    </message>
    <message>
        <source>Getting BHS Accounts. Please wait...</source>
        <translation>BHS-Konten werden abgerufen. Bitte warten...</translation>
    </message>
    <message>
        <source>(Connecting to BHS Server)</source>
        <translation>(Verbindung zum BHS-Server)</translation>
    </message>
    <message>
        <source>Browse Accounts</source>
        <translation>Konten durchsuchen</translation>
    </message>
    <message>
        <source>Get New Account</source>
        <translation>Neues Konto anlegen</translation>
    </message>
    <message>
        <source>Use Selected</source>
        <translation>Auswahl verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TBHSNewAccountFrm</name>
    <message>
        <source>Get New BHS Account:</source>
        <translation>Neues BHS-Konto anlegen:</translation>
    </message>
    <message>
        <source>  Please make any changes as needed then click on the &quot;Request Account&quot; button to request your new account!</source>
        <translation>  Bitte nehmen Sie die nötigen Änderungen vor und klicken Sie dann auf &quot;Konto anfordern&quot;, um Ihr neues Konto anzufordern!</translation>
    </message>
    <message>
        <source>Requesting BHS Account.   Please Wait...</source>
        <translation>BHS-Konto wird angefordert.   Bitte warten...</translation>
    </message>
    <message>
        <source>Request Account</source>
        <translation>Konto anfordern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TContributeFrm</name>
    <message>
        <source>Contribute Engine to Halvenor:</source>
        <translation>Engine an Halvenor übermitteln:</translation>
    </message>
    <message>
        <source>  If the current site was added directly by you as a new site and you would like to contribute the site and its engine data to Halvenor for addition into future updates then we welcome your submission.</source>
        <translation>  Wenn Sie die aktuelle Site selbst als neue Site angelegt haben und die Site und ihre Engine-Daten an Halvenor übermitteln möchten, damit sie in künftige Aktualisierungen aufgenommen wird, freuen wir uns über Ihre Einsendung.</translation>
    </message>
    <message>
        <source>  Click the &quot;Submit&quot; button below to submit your new added site. The data files for the added site will be sent via email to Halvenor.</source>
        <translation>  Klicken Sie unten auf &quot;Senden&quot;, um Ihre neu angelegte Site einzureichen. Die Datendateien der Site werden per E-Mail an Halvenor gesendet.</translation>
    </message>
    <message>
        <source>Sending Submission. Please Wait...</source>
        <translation>Einsendung wird gesendet. Bitte warten...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TDefaultScriptFrm</name>
    <message>
        <source>Default script</source>
        <translation>Standardskript</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Skript speichern</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TEngineCheckFrm</name>
    <message>
        <source>Engine Checker</source>
        <translation>Engine-Prüfung</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Errors found</source>
        <translation>Gefundene Fehler</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Script File</source>
        <translation>Skriptdatei</translation>
    </message>
    <message>
        <source>Script file</source>
        <translation>Skriptdatei</translation>
    </message>
    <message>
        <source>Begin Checking</source>
        <translation>Prüfung starten</translation>
    </message>
    <message>
        <source>Load Selected Script</source>
        <translation>Gewähltes Skript laden</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Skript speichern</translation>
    </message>
    <message>
        <source>Mass Change</source>
        <translation>Massenänderung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TErrorForm</name>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TMainFrm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Send &amp;Test Mail...</source>
        <translation>&amp;Test-Mail senden...</translation>
    </message>
    <message>
        <source>Open &amp;Data Folder</source>
        <translation>Daten&amp;ordner öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>&amp;Hilfe	F1</translation>
    </message>
    <message>
        <source>&amp;Getting Started</source>
        <translation>&amp;Erste Schritte</translation>
    </message>
    <message>
        <source>The &amp;Preview</source>
        <translation>Die &amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Security Settings</source>
        <translation>&amp;Sicherheitseinstellungen</translation>
    </message>
    <message>
        <source>The &amp;Columns of the Site List</source>
        <translation>Die &amp;Spalten der Site-Liste</translation>
    </message>
    <message>
        <source>Main pages</source>
        <translation>Hauptseiten</translation>
    </message>
    <message>
        <source>Application pages</source>
        <translation>Anwendungsseiten</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Company Information</source>
        <translation>Firmenangaben</translation>
    </message>
    <message>
        <source>App Info</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Einreichen</translation>
    </message>
    <message>
        <source>Site Builder pages</source>
        <translation>Site-Builder-Seiten</translation>
    </message>
    <message>
        <source>Site Builder</source>
        <translation>Site Builder</translation>
    </message>
    <message>
        <source>Save Application</source>
        <translation>Anwendung speichern</translation>
    </message>
    <message>
        <source>New Application</source>
        <translation>Neue Anwendung</translation>
    </message>
    <message>
        <source>Delete Application</source>
        <translation>Anwendung löschen</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Name der Anwendung:</translation>
    </message>
    <message>
        <source>Application Archive Filename:</source>
        <translation>Dateiname des Archivs:</translation>
    </message>
    <message>
        <source>8 Character Name:</source>
        <translation>Name mit 8 Zeichen:</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Release Month:</source>
        <translation>Monat der Veröffentlichung:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Release Date:</source>
        <translation>Veröffentlichungsdatum:</translation>
    </message>
    <message>
        <source>Platform(s)</source>
        <translation>Plattform(en)</translation>
    </message>
    <message>
        <source>Submitted By:</source>
        <translation>Eingereicht von:</translation>
    </message>
    <message>
        <source>32 Bit File Size</source>
        <translation>Dateigröße 32 Bit</translation>
    </message>
    <message>
        <source>32 Bit Installed Size</source>
        <translation>Installierte Größe 32 Bit</translation>
    </message>
    <message>
        <source>16 Bit File Size</source>
        <translation>Dateigröße 16 Bit</translation>
    </message>
    <message>
        <source>16 Bit Installed Size</source>
        <translation>Installierte Größe 16 Bit</translation>
    </message>
    <message>
        <source>Price: $</source>
        <translation>Preis: $</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Evaluation Period</source>
        <translation>Testzeitraum</translation>
    </message>
    <message>
        <source>Expiration Date (day-month-year):</source>
        <translation>Ablaufdatum (Tag-Monat-Jahr):</translation>
    </message>
    <message>
        <source>Expires After: (Days)</source>
        <translation>Läuft ab nach: (Tagen)</translation>
    </message>
    <message>
        <source>Install/Uninstall</source>
        <translation>Installation/Deinstallation</translation>
    </message>
    <message>
        <source>Special Requirements:</source>
        <translation>Besondere Voraussetzungen:</translation>
    </message>
    <message>
        <source>Application Info URL</source>
        <translation>Info-Adresse der Anwendung</translation>
    </message>
    <message>
        <source>32 Bit Download URL 1</source>
        <translation>32-Bit-Download-Adresse 1</translation>
    </message>
    <message>
        <source>32 Bit Download URL 2</source>
        <translation>32-Bit-Download-Adresse 2</translation>
    </message>
    <message>
        <source>32 Bit Download URL 3</source>
        <translation>32-Bit-Download-Adresse 3</translation>
    </message>
    <message>
        <source>32 Bit Download URL 4</source>
        <translation>32-Bit-Download-Adresse 4</translation>
    </message>
    <message>
        <source>16 Bit Download URL 1</source>
        <translation>16-Bit-Download-Adresse 1</translation>
    </message>
    <message>
        <source>16 Bit Download URL 2</source>
        <translation>16-Bit-Download-Adresse 2</translation>
    </message>
    <message>
        <source>16 Bit Download URL 3</source>
        <translation>16-Bit-Download-Adresse 3</translation>
    </message>
    <message>
        <source>16 Bit Download URL 4</source>
        <translation>16-Bit-Download-Adresse 4</translation>
    </message>
    <message>
        <source>URL Location of ScreenShot</source>
        <translation>Adresse des Bildschirmfotos</translation>
    </message>
    <message>
        <source>URL Location of .GIF Icon</source>
        <translation>Adresse des .GIF-Symbols</translation>
    </message>
    <message>
        <source>URL Location of .ICO Icon</source>
        <translation>Adresse des .ICO-Symbols</translation>
    </message>
    <message>
        <source>Full Local Path to File Archive</source>
        <translation>Vollständiger lokaler Pfad zum Archiv</translation>
    </message>
    <message>
        <source>Programs (*.ZIP *.EXE *.zip *.exe)</source>
        <translation>Programme (*.ZIP *.EXE *.zip *.exe)</translation>
    </message>
    <message>
        <source>Select your program</source>
        <translation>Ihr Programm wählen</translation>
    </message>
    <message>
        <source>.Ico Icon:</source>
        <translation>.Ico-Symbol:</translation>
    </message>
    <message>
        <source>Icons (*.ICO *.ico)</source>
        <translation>Symbole (*.ICO *.ico)</translation>
    </message>
    <message>
        <source>Select Icon File</source>
        <translation>Symboldatei wählen</translation>
    </message>
    <message>
        <source>Gif Icon:</source>
        <translation>Gif-Symbol:</translation>
    </message>
    <message>
        <source>Gifs (*.GIF *.gif)</source>
        <translation>Gifs (*.GIF *.gif)</translation>
    </message>
    <message>
        <source>Select Gif File</source>
        <translation>Gif-Datei wählen</translation>
    </message>
    <message>
        <source>Screen Shot:</source>
        <translation>Bildschirmfoto:</translation>
    </message>
    <message>
        <source>ScreenShots (*)</source>
        <translation>Bildschirmfotos (*)</translation>
    </message>
    <message>
        <source>Other File:</source>
        <translation>Andere Datei:</translation>
    </message>
    <message>
        <source>Files (*)</source>
        <translation>Dateien (*)</translation>
    </message>
    <message>
        <source>Short Description:</source>
        <translation>Kurzbeschreibung:</translation>
    </message>
    <message>
        <source>Long Description</source>
        <translation>Ausführliche Beschreibung</translation>
    </message>
    <message>
        <source>Notes to the Reviewer</source>
        <translation>Hinweise für den Prüfer</translation>
    </message>
    <message>
        <source>Company Name:</source>
        <translation>Firmenname:</translation>
    </message>
    <message>
        <source>Contact Name:</source>
        <translation>Ansprechpartner:</translation>
    </message>
    <message>
        <source>Contact Title:</source>
        <translation>Position des Ansprechpartners:</translation>
    </message>
    <message>
        <source>Contact E-Mail:</source>
        <translation>E-Mail des Ansprechpartners:</translation>
    </message>
    <message>
        <source>Contact Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Contact Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Contact Address:</source>
        <translation>Anschrift:</translation>
    </message>
    <message>
        <source>Contact City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Contact State/Province:</source>
        <translation>Bundesland/Provinz:</translation>
    </message>
    <message>
        <source>Postal (Zip):</source>
        <translation>Postleitzahl:</translation>
    </message>
    <message>
        <source>Contact Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Company Home Page:</source>
        <translation>Homepage der Firma:</translation>
    </message>
    <message>
        <source>Company E-Mail:</source>
        <translation>E-Mail der Firma:</translation>
    </message>
    <message>
        <source>Save Company</source>
        <translation>Firma speichern</translation>
    </message>
    <message>
        <source>New Company</source>
        <translation>Neue Firma</translation>
    </message>
    <message>
        <source>Delete Company</source>
        <translation>Firma löschen</translation>
    </message>
    <message>
        <source>PAD Files (*.xml);;All Files (*)</source>
        <translation>PAD-Dateien (*.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Import PAD File...</source>
        <translation>PAD-Datei &amp;importieren...</translation>
    </message>
    <message>
        <source>Ex&amp;port PAD File...</source>
        <translation>PAD-Datei e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Import PAD File</source>
        <translation>PAD-Datei importieren</translation>
    </message>
    <message>
        <source>Export PAD File</source>
        <translation>PAD-Datei exportieren</translation>
    </message>
    <message>
        <source>&amp;Update Data Files</source>
        <translation>Daten&amp;dateien aktualisieren</translation>
    </message>
    <message>
        <source>BHS ID#</source>
        <translation>BHS-ID#</translation>
    </message>
    <message>
        <source>Click to browse/create a Beverly Hills Software account.  This is required for all submissions to the Beverly Hills Software 32 bit download center.</source>
        <translation>Klicken, um ein Beverly-Hills-Software-Konto zu suchen oder anzulegen.  Es ist für alle Einreichungen beim 32-Bit-Download-Center von Beverly Hills Software nötig.</translation>
    </message>
    <message>
        <source>&amp;View Reports</source>
        <translation>Berichte &amp;ansehen</translation>
    </message>
    <message>
        <source>Default FTP Script</source>
        <translation>Standard-FTP-Skript</translation>
    </message>
    <message>
        <source>Default Email Scripts</source>
        <translation>Standard-E-Mail-Skripte</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Engine Checker...</source>
        <translation>Engine-Prüfung...</translation>
    </message>
    <message>
        <source>Tavrisk Home Page</source>
        <translation>Tavrisk-Homepage</translation>
    </message>
    <message>
        <source>Halvenor Home Page</source>
        <translation>Halvenor-Homepage</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Kontexthilfe</translation>
    </message>
    <message>
        <source>View Submission reports with your default web browser.</source>
        <translation>Einreichungsberichte im Standard-Webbrowser ansehen.</translation>
    </message>
    <message>
        <source>Print the current log to your printer.</source>
        <translation>Das aktuelle Protokoll drucken.</translation>
    </message>
    <message>
        <source>Run log</source>
        <translation>Laufprotokoll</translation>
    </message>
    <message>
        <source>Transfer log</source>
        <translation>Übertragungsprotokoll</translation>
    </message>
    <message>
        <source>FTP upload</source>
        <translation>FTP-Upload</translation>
    </message>
    <message>
        <source>HTTP post</source>
        <translation>HTTP-Post</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>%1: blinks while the step runs for the site being posted, then stays lit</source>
        <translation>%1: blinkt, während der Schritt für die beschickte Site läuft, und leuchtet danach</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Check Listings</source>
        <translation>Einträge prüfen</translation>
    </message>
    <message>
        <source>Check Listings...</source>
        <translation>Einträge prüfen...</translation>
    </message>
    <message>
        <source>Look at each marked or posted site&apos;s listing page for this application</source>
        <translation>Die Eintragsseite jeder markierten oder beschickten Site für diese Anwendung ansehen</translation>
    </message>
    <message>
        <source>Checking where %1 is listed (%2 sites)…</source>
        <translation>Prüfe, wo %1 gelistet ist (%2 Sites)…</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TMassChangeFrm</name>
    <message>
        <source>Mass Change In All Scripts</source>
        <translation>Massenänderung in allen Skripten</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change Any Vars Found of:</source>
        <translation>Alle gefundenen Variablen ändern von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TMatchUpFrm</name>
    <message>
        <source>Field Translations</source>
        <translation>Feldzuordnungen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TReportsListFrm</name>
    <message>
        <source>Submission Reports</source>
        <translation>Einreichungsberichte</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>ÖFFNEN</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>HOCH</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>  (%1 posted, %2 failed, %3 skipped)</source>
        <translation>  (%1 gesendet, %2 gescheitert, %3 übersprungen)</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TSMTPForm</name>
    <message>
        <source>Send Mail</source>
        <translation>Mail senden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Attach</source>
        <translation>&amp;Anhängen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TScriptCheckFrm</name>
    <message>
        <source>Script Check</source>
        <translation>Skriptprüfung</translation>
    </message>
    <message>
        <source>Expanded script</source>
        <translation>Ausgefülltes Skript</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TSettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
    <message>
        <source>Email Settings:</source>
        <translation>E-Mail-Einstellungen:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP-Server:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>HTTP Proxy Server Info (If any):</source>
        <translation>HTTP-Proxy (falls vorhanden):</translation>
    </message>
    <message>
        <source>Proxy Server:</source>
        <translation>Proxy-Server:</translation>
    </message>
    <message>
        <source>Proxy UserName:</source>
        <translation>Proxy-Benutzername:</translation>
    </message>
    <message>
        <source>Proxy Password:</source>
        <translation>Proxy-Passwort:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Proxy-Port:</translation>
    </message>
    <message>
        <source>FTP Settings:</source>
        <translation>FTP-Einstellungen:</translation>
    </message>
    <message>
        <source>Passive Mode (Firewalls)</source>
        <translation>Passiver Modus (Firewalls)</translation>
    </message>
    <message>
        <source>Maximum retries:</source>
        <translation>Höchstzahl der Wiederholungen:</translation>
    </message>
    <message>
        <source>HTTP Settings:</source>
        <translation>HTTP-Einstellungen:</translation>
    </message>
    <message>
        <source>Time out Seconds:</source>
        <translation>Zeitlimit in Sekunden:</translation>
    </message>
    <message>
        <source>How many sites a submission posts at once (at most one at a time per FTP server).</source>
        <translation>Wie viele Sites eine Einreichung gleichzeitig beschickt (je FTP-Server höchstens eine).</translation>
    </message>
    <message>
        <source>Sites at once:</source>
        <translation>Sites gleichzeitig:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>The longest one transfer (a post, an upload, a mail) may take, however steadily its bytes come; raise it for large uploads over a slow line.</source>
        <translation>Die längste Dauer einer Übertragung (Post, Upload, Mail), wie stetig ihre Bytes auch kommen; für große Uploads über eine langsame Leitung erhöhen.</translation>
    </message>
    <message>
        <source>Longest transfer:</source>
        <translation>Längste Übertragung:</translation>
    </message>
    <message>
        <source>Misc. Settings:</source>
        <translation>Sonstiges:</translation>
    </message>
    <message>
        <source>Show Hints</source>
        <translation>Tipps anzeigen</translation>
    </message>
    <message>
        <source>Reset post to &apos;N&apos; in site list for successfull submissions</source>
        <translation>Senden in der Site-Liste nach erfolgreicher Einreichung auf &apos;N&apos; zurücksetzen</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Sicherheit:</translation>
    </message>
    <message>
        <source>Allow HTTPS post URLs</source>
        <translation>HTTPS-Post-Adressen erlauben</translation>
    </message>
    <message>
        <source>Send mail over STARTTLS</source>
        <translation>Mail über STARTTLS senden</translation>
    </message>
    <message>
        <source>SMTP User Name:</source>
        <translation>SMTP-Benutzername:</translation>
    </message>
    <message>
        <source>SMTP Password:</source>
        <translation>SMTP-Passwort:</translation>
    </message>
    <message>
        <source>CA File (PEM):</source>
        <translation>CA-Datei (PEM):</translation>
    </message>
    <message>
        <source>The mail server log-on is sent only over TLS: STARTTLS, or a server given as smtps:// or on port 465.</source>
        <translation>Die Anmeldung am Mailserver wird nur über TLS gesendet: STARTTLS oder ein Server, der als smtps:// oder mit Port 465 angegeben ist.</translation>
    </message>
    <message>
        <source>Authorities to trust for servers with a private certificate; empty: the system&apos;s.</source>
        <translation>Zertifizierungsstellen für Server mit eigenem Zertifikat; leer: die des Systems.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Update Data Files from:</source>
        <translation>Datendateien aktualisieren von:</translation>
    </message>
    <message>
        <source>The address of the maker&apos;s archive of site engines.</source>
        <translation>Die Adresse des Archivs der Site-Engines des Herstellers.</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TSetupDlg</name>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP-Server</translation>
    </message>
    <message>
        <source>EMail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Log file</source>
        <translation>Protokolldatei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TSiteEntryFrm</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TSplashFrm</name>
    <message>
        <source>Submitting your software to the download sites...</source>
        <translation>Ihre Software wird bei den Download-Sites eingereicht...</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TSubmissionVerifyFrm</name>
    <message>
        <source>Submission Preview:</source>
        <translation>Vorschau der Einreichung:</translation>
    </message>
    <message>
        <source>Submission Verification:</source>
        <translation>Prüfung der Einreichung:</translation>
    </message>
    <message>
        <source>Submission Preview - nothing will be sent</source>
        <translation>Vorschau der Einreichung - es wird nichts gesendet</translation>
    </message>
    <message>
        <source>Submission Verification</source>
        <translation>Prüfung der Einreichung</translation>
    </message>
    <message>
        <source>  Tavrisk will submit using the settings you have chosen on the &quot;Sites&quot; tab page.</source>
        <translation>  Tavrisk reicht mit den Einstellungen ein, die Sie auf der Seite &quot;Sites&quot; gewählt haben.</translation>
    </message>
    <message>
        <source>Application:</source>
        <translation>Anwendung:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Post Stats:</source>
        <translation>Statistik:</translation>
    </message>
    <message>
        <source>Total Sites:</source>
        <translation>Sites gesamt:</translation>
    </message>
    <message>
        <source>New:</source>
        <translation>Neu:</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Aktualisierung:</translation>
    </message>
    <message>
        <source>HTTP:</source>
        <translation>HTTP:</translation>
    </message>
    <message>
        <source>FTP:</source>
        <translation>FTP:</translation>
    </message>
    <message>
        <source>FTP w/Zips:</source>
        <translation>FTP mit Zip:</translation>
    </message>
    <message>
        <source>EMAIL:</source>
        <translation>E-MAIL:</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Vorschau starten</translation>
    </message>
    <message>
        <source>Start Submission</source>
        <translation>Einreichung starten</translation>
    </message>
    <message>
        <source>Cancel </source>
        <translation>Abbrechen </translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::TVarsForm</name>
    <message>
        <source>SiteBuilder Variables</source>
        <translation>Site-Builder-Variablen</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Use Selected</source>
        <translation>Auswahl verwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::Tgeteng</name>
    <message>
        <source>Update Data Files</source>
        <translation>Datendateien aktualisieren</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>% Complete</source>
        <translation>% erledigt</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Aktualisierung starten</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Von: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavrisk::gui::Tsimtellpassfrm</name>
    <message>
        <source>Simtel Password - PLEASE READ!</source>
        <translation>Simtel-Passwort - BITTE LESEN!</translation>
    </message>
    <message>
        <source>You have chosen to post your application to Simtel.  For legal reasons, Simtel requires that you first send them an e-mail and read their submission rules in order to gain the upload password for their site.</source>
        <translation>Sie möchten Ihre Anwendung bei Simtel einreichen.  Aus rechtlichen Gründen verlangt Simtel, dass Sie zuerst eine E-Mail senden und die Einreichungsregeln lesen, um das Upload-Passwort für die Site zu erhalten.</translation>
    </message>
    <message>
        <source>In cooperation with Simtel, we have taken measures to simplify the process.  Please enter your e-mail information below and click on the Send button.  A response by Simtel will arrive in your e-mail.  Please read it in full and note the FTP Password. </source>
        <translation>Gemeinsam mit Simtel haben wir den Ablauf vereinfacht.  Bitte geben Sie unten Ihre E-Mail-Angaben ein und klicken Sie auf Senden.  Simtels Antwort kommt per E-Mail.  Bitte lesen Sie sie vollständig und notieren Sie das FTP-Passwort. </translation>
    </message>
    <message>
        <source>Once you have the FTP password, you can enter it below and Tavrisk will automatically post and upload to Simtel from that point forward.</source>
        <translation>Sobald Sie das FTP-Passwort haben, können Sie es unten eingeben; von da an sendet und lädt Tavrisk automatisch zu Simtel hoch.</translation>
    </message>
    <message>
        <source>Full name of the person who will be uploading
(Not a company Name)</source>
        <translation>Vollständiger Name der Person, die hochlädt
(kein Firmenname)</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP-Server:</translation>
    </message>
    <message>
        <source>E-Mail Reply-To Address:</source>
        <translation>E-Mail-Antwortadresse:</translation>
    </message>
    <message>
        <source>My home page URL on the web (if any):</source>
        <translation>Adresse meiner Homepage (falls vorhanden):</translation>
    </message>
    <message>
        <source>Name of Application you will be uploading:</source>
        <translation>Name der hochzuladenden Anwendung:</translation>
    </message>
    <message>
        <source>Brief Description of file you will be uploading (IN ENGLISH):</source>
        <translation>Kurze Beschreibung der hochzuladenden Datei (AUF ENGLISCH):</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Have you uploaded to Simtel in the past?</source>
        <translation>Haben Sie schon früher zu Simtel hochgeladen?</translation>
    </message>
    <message>
        <source>Win95/98</source>
        <translation>Win95/98</translation>
    </message>
    <message>
        <source>Win 3.1</source>
        <translation>Win 3.1</translation>
    </message>
    <message>
        <source>MS-DOS</source>
        <translation>MS-DOS</translation>
    </message>
    <message>
        <source>Win NT</source>
        <translation>Win NT</translation>
    </message>
    <message>
        <source>Platform for the software you will upload:</source>
        <translation>Plattform der hochzuladenden Software:</translation>
    </message>
    <message>
        <source>Shareware</source>
        <translation>Shareware</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Public Domain</source>
        <translation>Public Domain</translation>
    </message>
    <message>
        <source>Status of the software you will upload:</source>
        <translation>Status der hochzuladenden Software:</translation>
    </message>
    <message>
        <source>I am the author of this software or the author&apos;s authorized agent</source>
        <translation>Ich bin der Autor dieser Software oder sein bevollmächtigter Vertreter</translation>
    </message>
    <message>
        <source>Send Request to Simtel</source>
        <translation>Anfrage an Simtel senden</translation>
    </message>
    <message>
        <source>Click here if you have received the Simtel password and agree to all terms.</source>
        <translation>Hier klicken, wenn Sie das Simtel-Passwort erhalten haben und allen Bedingungen zustimmen.</translation>
    </message>
    <message>
        <source>Enter the password below ONLY after you have received the agreement in your e-mail with the current Simtel password:</source>
        <translation>Geben Sie das Passwort unten ERST ein, wenn Sie die Vereinbarung mit dem aktuellen Simtel-Passwort per E-Mail erhalten haben:</translation>
    </message>
    <message>
        <source>Simtel password</source>
        <translation>Simtel-Passwort</translation>
    </message>
    <message>
        <source>If you enter an incorrect password in this section, all uploads to Simtel will fail.</source>
        <translation>Wenn Sie hier ein falsches Passwort eingeben, schlagen alle Uploads zu Simtel fehl.</translation>
    </message>
    <message>
        <source>Accept Password</source>
        <translation>Passwort übernehmen</translation>
    </message>
</context>
</TS>
