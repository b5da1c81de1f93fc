<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CoreTexts</name>
    <message>
        <source>&quot;Proxy Password:&quot; on the Settings page</source>
        <translation>&quot;Proxy-Passwort:&quot; auf der Seite Einstellungen</translation>
    </message>
    <message>
        <source>&quot;SMTP Password:&quot; on the Security page</source>
        <translation>&quot;SMTP-Passwort:&quot; auf der Seite Sicherheit</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds the character &quot;%3&quot; (0xB1), which separates the fields of a site list: it cannot be used there.</source>
        <translation>%1 &quot;%2&quot; enthält das Zeichen &quot;%3&quot; (0xB1), das die Felder einer Site-Liste trennt: dort kann es nicht verwendet werden.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 posted, %2 failed, %3 skipped</source>
        <translation>%1 gesendet, %2 gescheitert, %3 übersprungen</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 site, %3 new</source>
        <translation>%1: %2 Site, %3 neu</translation>
    </message>
    <message>
        <source>%1: %2 sites, %3 new</source>
        <translation>%1: %2 Sites, %3 neu</translation>
    </message>
    <message>
        <source>%1: the Primary Category (category 1) is not set.</source>
        <translation>%1: die Hauptkategorie (Kategorie 1) ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>%1: the Primary and the Secondary Category (categories 1 and 2) are not set.</source>
        <translation>%1: die Haupt- und die Nebenkategorie (Kategorien 1 und 2) sind nicht gesetzt.</translation>
    </message>
    <message>
        <source>%1: the Secondary Category (category 2) is not set.</source>
        <translation>%1: die Nebenkategorie (Kategorie 2) ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>%1: the failed sites cannot be retried.</source>
        <translation>%1: die gescheiterten Sites können nicht erneut gesendet werden.</translation>
    </message>
    <message>
        <source>%1; nothing was changed.</source>
        <translation>%1; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>(Connecting to BHS Server)</source>
        <translation>(Verbindung zum BHS-Server wird hergestellt)</translation>
    </message>
    <message>
        <source>(Connection Error)</source>
        <translation>(Verbindungsfehler)</translation>
    </message>
    <message>
        <source>(Parsing Data From BHS)</source>
        <translation>(Daten von BHS werden gelesen)</translation>
    </message>
    <message>
        <source>A stored password (proxy or mail) is damaged. Please enter it again.</source>
        <translation>Ein gespeichertes Passwort (Proxy oder Mail) ist beschädigt. Bitte geben Sie es neu ein.</translation>
    </message>
    <message>
        <source>A stored password (proxy or mail) is kept in the desktop&apos;s keyring, which does not answer here. Enter it again, or give it to this run in its environment variable.</source>
        <translation>Ein gespeichertes Passwort (Proxy oder Mail) liegt im Schlüsselbund des Desktops, der hier nicht antwortet. Geben Sie es neu ein oder übergeben Sie es diesem Lauf in seiner Umgebungsvariablen.</translation>
    </message>
    <message>
        <source>A stored password (proxy or mail) was protected with another key and cannot be read. Please enter it again.</source>
        <translation>Ein gespeichertes Passwort (Proxy oder Mail) wurde mit einem anderen Schlüssel geschützt und kann nicht gelesen werden. Bitte geben Sie es neu ein.</translation>
    </message>
    <message>
        <source>APP NAME DUPLICATE</source>
        <translation>ANWENDUNGSNAME DOPPELT</translation>
    </message>
    <message>
        <source>Added/Changed Engine Info</source>
        <translation>die neuen/geänderten Engine-Angaben</translation>
    </message>
    <message>
        <source>Are you currently connected to the Internet?</source>
        <translation>Sind Sie gerade mit dem Internet verbunden?</translation>
    </message>
    <message>
        <source>Are you sure you want to set all to No Post except FTP sites?</source>
        <translation>Wirklich alle außer den FTP-Sites auf &quot;Nicht senden&quot; setzen?</translation>
    </message>
    <message>
        <source>Bytes Transfered: %1</source>
        <translation>Übertragene Bytes: %1</translation>
    </message>
    <message>
        <source>COMPANY NAME DUPLICATE</source>
        <translation>FIRMENNAME DOPPELT</translation>
    </message>
    <message>
        <source>Cannot change post to yes. Applications &quot;Platform&quot; or &quot;Status&quot; is not compatable with engines settings!</source>
        <translation>Senden kann nicht auf Ja gesetzt werden. &quot;Plattform&quot; oder &quot;Status&quot; der Anwendung passt nicht zu den Einstellungen der Engine!</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; in the web browser.</source>
        <translation>&quot;%1&quot; kann nicht im Webbrowser geöffnet werden.</translation>
    </message>
    <message>
        <source>Category1</source>
        <translation>Kategorie1</translation>
    </message>
    <message>
        <source>Category2</source>
        <translation>Kategorie2</translation>
    </message>
    <message>
        <source>Changed Company Info</source>
        <translation>die geänderten Firmenangaben</translation>
    </message>
    <message>
        <source>Checking All Engines. Please Wait...</source>
        <translation>Alle Engines werden geprüft. Bitte warten...</translation>
    </message>
    <message>
        <source>Cleaning UpDate Directory...</source>
        <translation>Aktualisierungsordner wird aufgeräumt...</translation>
    </message>
    <message>
        <source>Closing connection</source>
        <translation>Verbindung wird geschlossen</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Verbindung zu %1</translation>
    </message>
    <message>
        <source>Connecting to Halvenor Server</source>
        <translation>Verbindung zum Halvenor-Server</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Copy Data Files...</source>
        <translation>Datendateien werden kopiert...</translation>
    </message>
    <message>
        <source>Could not assign BHS account at this time!</source>
        <translation>Ein BHS-Konto kann zurzeit nicht vergeben werden!</translation>
    </message>
    <message>
        <source>Could not connect to BHS!</source>
        <translation>Keine Verbindung zu BHS!</translation>
    </message>
    <message>
        <source>Could not reach %1: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>Data File Update Complete</source>
        <translation>Aktualisierung der Datendateien abgeschlossen</translation>
    </message>
    <message>
        <source>Data File Update Incomplete: %1 file of the update could not be installed, so none was; the data files are as they were.</source>
        <translation>Aktualisierung der Datendateien unvollständig: %1 Datei der Aktualisierung konnte nicht installiert werden, daher wurde keine installiert; die Datendateien sind unverändert.</translation>
    </message>
    <message>
        <source>Data File Update Incomplete: %1 files of the update could not be installed, so none was; the data files are as they were.</source>
        <translation>Aktualisierung der Datendateien unvollständig: %1 Dateien der Aktualisierung konnten nicht installiert werden, daher wurde keine installiert; die Datendateien sind unverändert.</translation>
    </message>
    <message>
        <source>Data Update Cancelled</source>
        <translation>Aktualisierung abgebrochen</translation>
    </message>
    <message>
        <source>Data Update Complete</source>
        <translation>Aktualisierung abgeschlossen</translation>
    </message>
    <message>
        <source>Data Update Incomplete</source>
        <translation>Aktualisierung unvollständig</translation>
    </message>
    <message>
        <source>Default Script File Not Found!</source>
        <translation>Standardskript-Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Default Script:</source>
        <translation>Standardskript:</translation>
    </message>
    <message>
        <source>Delete This Application ?</source>
        <translation>Diese Anwendung löschen?</translation>
    </message>
    <message>
        <source>Delete This Company ?</source>
        <translation>Diese Firma löschen?</translation>
    </message>
    <message>
        <source>Delete This Site ?</source>
        <translation>Diese Site löschen?</translation>
    </message>
    <message>
        <source>Delete all reports for selected site?</source>
        <translation>Alle Berichte für die gewählte Site löschen?</translation>
    </message>
    <message>
        <source>Delete the selected report?</source>
        <translation>Den gewählten Bericht löschen?</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>ERROR -&gt; Submission Could Not Be Sent!</source>
        <translation>FEHLER -&gt; Die Einreichung konnte nicht gesendet werden!</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>FTP Error</source>
        <translation>FTP-Fehler</translation>
    </message>
    <message>
        <source>Getting Directory Info</source>
        <translation>Verzeichnis wird gelesen</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>HTTP Posting: %1</source>
        <translation>HTTP-Senden: %1</translation>
    </message>
    <message>
        <source>IMPORTANT NOTE:  Simtel does not have a Windows NT archive.  Do not attempt to upload Windows NT specific software to Simtel.</source>
        <translation>WICHTIGER HINWEIS:  Simtel hat kein Windows-NT-Archiv.  Laden Sie keine Windows-NT-spezifische Software zu Simtel hoch.</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Import the application %1 from the PAD file?</source>
        <translation>Die Anwendung %1 aus der PAD-Datei importieren?</translation>
    </message>
    <message>
        <source>Keep the changes made here for them? (No takes the other program&apos;s.)</source>
        <translation>Die hier gemachten Änderungen für sie behalten? (Nein übernimmt die des anderen Programms.)</translation>
    </message>
    <message>
        <source>Last Post</source>
        <translation>Letzte Einreichung</translation>
    </message>
    <message>
        <source>Mail Send Error</source>
        <translation>Fehler beim Mailversand</translation>
    </message>
    <message>
        <source>Mass Change Done!</source>
        <translation>Massenänderung fertig!</translation>
    </message>
    <message>
        <source>Message sent successfully to server</source>
        <translation>Nachricht erfolgreich an den Server gesendet</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Application Name</source>
        <translation>Name der neuen Anwendung</translation>
    </message>
    <message>
        <source>New Company Name</source>
        <translation>Name der neuen Firma</translation>
    </message>
    <message>
        <source>New Site Name:</source>
        <translation>Name der neuen Site:</translation>
    </message>
    <message>
        <source>No Errors found! :)</source>
        <translation>Keine Fehler gefunden! :)</translation>
    </message>
    <message>
        <source>No Reports Found</source>
        <translation>Keine Berichte gefunden</translation>
    </message>
    <message>
        <source>No URL defined for this site!</source>
        <translation>Für diese Site ist keine Adresse angegeben!</translation>
    </message>
    <message>
        <source>Nothing to retry: the last run of %1 (%2) has had its failed and skipped sites posted since.</source>
        <translation>Nichts erneut zu senden: die gescheiterten und übersprungenen Sites des letzten Laufs von %1 (%2) wurden seither gesendet.</translation>
    </message>
    <message>
        <source>Nothing to retry: the last run of %1 (%2) posted every site it reached.</source>
        <translation>Nichts erneut zu senden: der letzte Lauf von %1 (%2) hat an jede erreichte Site gesendet.</translation>
    </message>
    <message>
        <source>Opening connection</source>
        <translation>Verbindung wird geöffnet</translation>
    </message>
    <message>
        <source>Operation has been canceled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Please click OK to continue...</source>
        <translation>Bitte klicken Sie auf OK, um fortzufahren...</translation>
    </message>
    <message>
        <source>Posted on %1</source>
        <translation>Gesendet an %1</translation>
    </message>
    <message>
        <source>Preparing Email</source>
        <translation>E-Mail wird vorbereitet</translation>
    </message>
    <message>
        <source>Preparing Mail</source>
        <translation>Mail wird vorbereitet</translation>
    </message>
    <message>
        <source>Preparing Mail Copy To: %1</source>
        <translation>Mail-Kopie an %1 wird vorbereitet</translation>
    </message>
    <message>
        <source>Preparing message</source>
        <translation>Nachricht wird vorbereitet</translation>
    </message>
    <message>
        <source>Preparing to Post to %1</source>
        <translation>Senden an %1 wird vorbereitet</translation>
    </message>
    <message>
        <source>Preparing to mail to: %1</source>
        <translation>Mail an %1 wird vorbereitet</translation>
    </message>
    <message>
        <source>Preview done: nothing was sent. View the preview report?</source>
        <translation>Vorschau fertig: es wurde nichts gesendet. Den Vorschaubericht ansehen?</translation>
    </message>
    <message>
        <source>Preview: %1 would be posted, %2 failed, %3 skipped - nothing was sent</source>
        <translation>Vorschau: %1 würden gesendet, %2 gescheitert, %3 übersprungen - es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>Proxy authentication failed: the proxy %1 answered 407 (check the proxy user name and password in Settings)</source>
        <translation>Anmeldung am Proxy gescheitert: der Proxy %1 antwortete 407 (prüfen Sie Benutzername und Passwort des Proxys in den Einstellungen)</translation>
    </message>
    <message>
        <source>Replacing. Please Wait...</source>
        <translation>Ersetzen läuft. Bitte warten...</translation>
    </message>
    <message>
        <source>Retrying the %1 site that failed or were skipped in the last run (%2), whatever their marks</source>
        <translation>Die %1 Site, die im letzten Lauf (%2) gescheitert ist oder übersprungen wurde, wird erneut gesendet, unabhängig von ihrer Markierung</translation>
    </message>
    <message>
        <source>Retrying the %1 site that failed or were skipped in the last run (%2), whatever their marks; %3 booked since are left out</source>
        <translation>Die %1 Site, die im letzten Lauf (%2) gescheitert ist oder übersprungen wurde, wird erneut gesendet, unabhängig von ihrer Markierung; %3 seither gebuchte bleiben außen vor</translation>
    </message>
    <message>
        <source>Retrying the %1 sites that failed or were skipped in the last run (%2), whatever their marks</source>
        <translation>Die %1 Sites, die im letzten Lauf (%2) gescheitert sind oder übersprungen wurden, werden erneut gesendet, unabhängig von ihrer Markierung</translation>
    </message>
    <message>
        <source>Retrying the %1 sites that failed or were skipped in the last run (%2), whatever their marks; %3 booked since are left out</source>
        <translation>Die %1 Sites, die im letzten Lauf (%2) gescheitert sind oder übersprungen wurden, werden erneut gesendet, unabhängig von ihrer Markierung; %3 seither gebuchte bleiben außen vor</translation>
    </message>
    <message>
        <source>SITE NAME DUPLICATE</source>
        <translation>SITE-NAME DOPPELT</translation>
    </message>
    <message>
        <source>Sending Mail Copy...</source>
        <translation>Mail-Kopie wird gesendet...</translation>
    </message>
    <message>
        <source>Sending Mail...</source>
        <translation>Mail wird gesendet...</translation>
    </message>
    <message>
        <source>Sending message</source>
        <translation>Nachricht wird gesendet</translation>
    </message>
    <message>
        <source>Set Last Post Date To NOW</source>
        <translation>Datum der letzten Einreichung auf HEUTE setzen</translation>
    </message>
    <message>
        <source>Set Last Post Date To Unknown</source>
        <translation>Datum der letzten Einreichung auf Unbekannt setzen</translation>
    </message>
    <message>
        <source>Set Post To NO</source>
        <translation>Senden auf NEIN setzen</translation>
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
        <source>Set as Post UPDATE</source>
        <translation>Als AKTUALISIERUNG einreichen</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Starting Transfer</source>
        <translation>Übertragung beginnt</translation>
    </message>
    <message>
        <source>Submission Process Done. View Report?</source>
        <translation>Einreichung abgeschlossen. Bericht ansehen?</translation>
    </message>
    <message>
        <source>Submission Sent. Thank You!</source>
        <translation>Einreichung gesendet. Vielen Dank!</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Einreichen</translation>
    </message>
    <message>
        <source>Sure you want to cancel all posts?</source>
        <translation>Wirklich alle Einreichungen abbrechen?</translation>
    </message>
    <message>
        <source>Sure you want to change all to &quot;New&quot;?</source>
        <translation>Wirklich alle auf &quot;Neu&quot; setzen?</translation>
    </message>
    <message>
        <source>Sure you want to change all to &quot;No Post&quot;?</source>
        <translation>Wirklich alle auf &quot;Nicht senden&quot; setzen?</translation>
    </message>
    <message>
        <source>Sure you want to change all to &quot;Post&quot;?</source>
        <translation>Wirklich alle auf &quot;Senden&quot; setzen?</translation>
    </message>
    <message>
        <source>Sure you want to change all to &quot;Update&quot;?</source>
        <translation>Wirklich alle auf &quot;Aktualisieren&quot; setzen?</translation>
    </message>
    <message>
        <source>Sure you want to do this?</source>
        <translation>Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Tab switching not allowed while posting.</source>
        <translation>Während des Sendens kann die Seite nicht gewechselt werden.</translation>
    </message>
    <message>
        <source>Tavrisk does not support submission of MS-DOS software.  You will need to manually submit MS-DOS software to Simtel.</source>
        <translation>Tavrisk unterstützt keine Einreichung von MS-DOS-Software.  MS-DOS-Software müssen Sie selbst bei Simtel einreichen.</translation>
    </message>
    <message>
        <source>The %1 name</source>
        <translation>Der Name (%1)</translation>
    </message>
    <message>
        <source>The %1 name cannot be used as a file name: it may not hold \, /, :, &quot;..&quot; or control characters.</source>
        <translation>Der Name (%1) kann nicht als Dateiname dienen: er darf weder \, /, :, &quot;..&quot; noch Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The %1 name is taken by one of the program&apos;s own files. Please choose another name.</source>
        <translation>Der Name (%1) ist von einer der eigenen Dateien des Programms belegt. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The %1 name is too long: a name may hold at most %2 characters.</source>
        <translation>Der Name (%1) ist zu lang: ein Name darf höchstens %2 Zeichen haben.</translation>
    </message>
    <message>
        <source>The 8 Character Filename for this app is blank.</source>
        <translation>Der 8-Zeichen-Dateiname dieser Anwendung ist leer.</translation>
    </message>
    <message>
        <source>The App name you entered is already on the list!</source>
        <translation>Der eingegebene Anwendungsname steht schon auf der Liste!</translation>
    </message>
    <message>
        <source>The application %1 is already on the list. Delete or rename it before importing its PAD file.</source>
        <translation>Die Anwendung %1 steht schon auf der Liste. Löschen oder benennen Sie sie um, bevor Sie ihre PAD-Datei importieren.</translation>
    </message>
    <message>
        <source>The application is not saved until its files can be read.</source>
        <translation>Die Anwendung wird erst gespeichert, wenn ihre Dateien gelesen werden können.</translation>
    </message>
    <message>
        <source>The category</source>
        <translation>Die Kategorie</translation>
    </message>
    <message>
        <source>The company &quot;%1&quot; is not on the list of companies, so it cannot be deleted from it.</source>
        <translation>Die Firma &quot;%1&quot; steht nicht auf der Firmenliste und kann daher nicht aus ihr gelöscht werden.</translation>
    </message>
    <message>
        <source>The company %1 is new and will be created.</source>
        <translation>Die Firma %1 ist neu und wird angelegt.</translation>
    </message>
    <message>
        <source>The company %1 is on the list already; its profile is kept as stored.</source>
        <translation>Die Firma %1 steht schon auf der Liste; ihr Profil bleibt wie gespeichert.</translation>
    </message>
    <message>
        <source>The company is not saved until its file can be read.</source>
        <translation>Die Firma wird erst gespeichert, wenn ihre Datei gelesen werden kann.</translation>
    </message>
    <message>
        <source>The company name you entered is already on the list!</source>
        <translation>Der eingegebene Firmenname steht schon auf der Liste!</translation>
    </message>
    <message>
        <source>The data files were not changed.</source>
        <translation>Die Datendateien wurden nicht geändert.</translation>
    </message>
    <message>
        <source>The data home is in use by %1 (pid %2, since %3).</source>
        <translation>Das Datenverzeichnis wird gerade verwendet von %1 (PID %2, seit %3).</translation>
    </message>
    <message>
        <source>The data home is in use by another Tavrisk process.</source>
        <translation>Das Datenverzeichnis wird von einem anderen Tavrisk-Prozess verwendet.</translation>
    </message>
    <message>
        <source>The file %1 is too large to read.</source>
        <translation>Die Datei %1 ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>The file names no company: the application gets none.</source>
        <translation>Die Datei nennt keine Firma: die Anwendung erhält keine.</translation>
    </message>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The key file %1 can be read by other users, so it was not used. Make it private (chmod 600) or delete it and enter the proxy and mail passwords again.</source>
        <translation>Die Schlüsseldatei %1 ist für andere Benutzer lesbar und wurde daher nicht verwendet. Machen Sie sie privat (chmod 600) oder löschen Sie sie und geben Sie die Proxy- und Mail-Passwörter neu ein.</translation>
    </message>
    <message>
        <source>The key file %1 is damaged, so it was not used. Delete it and enter the proxy and mail passwords again.</source>
        <translation>Die Schlüsseldatei %1 ist beschädigt und wurde daher nicht verwendet. Löschen Sie sie und geben Sie die Proxy- und Mail-Passwörter neu ein.</translation>
    </message>
    <message>
        <source>The key of the stored passwords (%1) is not on this account. Please enter the proxy and mail passwords again.</source>
        <translation>Der Schlüssel der gespeicherten Passwörter (%1) ist nicht in diesem Benutzerkonto. Bitte geben Sie die Proxy- und Mail-Passwörter neu ein.</translation>
    </message>
    <message>
        <source>The lists of companies and applications are not changed until the file can be read.</source>
        <translation>Die Listen der Firmen und Anwendungen werden erst geändert, wenn die Datei gelesen werden kann.</translation>
    </message>
    <message>
        <source>The name you selected does not exactly match the name in your Tavrisk company field. Do you still want to use the selected BHS company for the ID?</source>
        <translation>Der gewählte Name stimmt nicht genau mit dem Namen im Firmenfeld von Tavrisk überein. Möchten Sie die gewählte BHS-Firma trotzdem für die ID verwenden?</translation>
    </message>
    <message>
        <source>The per-user settings folder %1 cannot be written (%2). The one-time conversion of older application lists and the protected proxy password are not available; everything else works.</source>
        <translation>Der benutzereigene Einstellungsordner %1 kann nicht beschrieben werden (%2). Die einmalige Umwandlung älterer Anwendungslisten und das geschützte Proxy-Passwort sind nicht verfügbar; alles andere funktioniert.</translation>
    </message>
    <message>
        <source>The proxy port &quot;%1&quot; is not a number from 0 to 65535.</source>
        <translation>Der Proxy-Port &quot;%1&quot; ist keine Zahl von 0 bis 65535.</translation>
    </message>
    <message>
        <source>The run did not start: %1 could not be written (%2); nothing was posted</source>
        <translation>Der Lauf hat nicht begonnen: %1 konnte nicht geschrieben werden (%2); es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>The run stopped: %1 could not be written (%2)</source>
        <translation>Der Lauf wurde angehalten: %1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>The run stopped: %1 could not be written (%2); %3 site was posted but not booked: %4</source>
        <translation>Der Lauf wurde angehalten: %1 konnte nicht geschrieben werden (%2); an %3 Site wurde gesendet, aber nicht gebucht: %4</translation>
    </message>
    <message>
        <source>The run stopped: %1 could not be written (%2); %3 sites were posted but not booked: %4</source>
        <translation>Der Lauf wurde angehalten: %1 konnte nicht geschrieben werden (%2); an %3 Sites wurde gesendet, aber nicht gebucht: %4</translation>
    </message>
    <message>
        <source>The sender&apos;s name (NAME) cannot hold a control character (byte %1).</source>
        <translation>Der Name des Absenders (NAME) darf kein Steuerzeichen enthalten (Byte %1).</translation>
    </message>
    <message>
        <source>The server answered %1 for %2; nothing was changed.</source>
        <translation>Der Server antwortete %1 für %2; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The settings are not saved until the file can be read.</source>
        <translation>Die Einstellungen werden erst gespeichert, wenn die Datei gelesen werden kann.</translation>
    </message>
    <message>
        <source>The site is not saved until its files can be read.</source>
        <translation>Die Site wird erst gespeichert, wenn ihre Dateien gelesen werden können.</translation>
    </message>
    <message>
        <source>The site list is not shown and the saved one is left as it is until the file can be read.</source>
        <translation>Die Site-Liste wird nicht gezeigt, und die gespeicherte bleibt unverändert, bis die Datei gelesen werden kann.</translation>
    </message>
    <message>
        <source>The site list of %1 was changed by another program since it was loaded, and %2 of its sites were changed here too (%3).</source>
        <translation>Die Site-Liste von %1 wurde seit dem Laden von einem anderen Programm geändert, und %2 ihrer Sites wurden auch hier geändert (%3).</translation>
    </message>
    <message>
        <source>The site name</source>
        <translation>Der Site-Name</translation>
    </message>
    <message>
        <source>The site name you entered is already on the list!</source>
        <translation>Der eingegebene Site-Name steht schon auf der Liste!</translation>
    </message>
    <message>
        <source>The stored %1 password (%2) cannot be read on this account: it was saved with another key, or the key is missing or damaged. Enter it again in Settings (%3) and save; the run does not start until then.</source>
        <translation>Das gespeicherte Passwort für %1 (%2) kann in diesem Benutzerkonto nicht gelesen werden: es wurde mit einem anderen Schlüssel gespeichert, oder der Schlüssel fehlt oder ist beschädigt. Geben Sie es in den Einstellungen neu ein (%3) und speichern Sie; bis dahin beginnt der Lauf nicht.</translation>
    </message>
    <message>
        <source>The update archive is larger than %1 bytes; nothing was changed.</source>
        <translation>Das Aktualisierungsarchiv ist größer als %1 Bytes; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>There is no application to export.</source>
        <translation>Es gibt keine Anwendung zum Exportieren.</translation>
    </message>
    <message>
        <source>There is no run of %1 in the run history: there is nothing to retry.</source>
        <translation>Der Laufverlauf hat keinen Lauf von %1: es gibt nichts erneut zu senden.</translation>
    </message>
    <message>
        <source>This field should contain your FULL NAME.  You have entered an invalid character.</source>
        <translation>Dieses Feld sollte Ihren VOLLSTÄNDIGEN NAMEN enthalten.  Sie haben ein ungültiges Zeichen eingegeben.</translation>
    </message>
    <message>
        <source>Transfer in Progress.  Click Cancel button first.</source>
        <translation>Übertragung läuft.  Klicken Sie zuerst auf Abbrechen.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Unable to create the folder %1 for the key of the stored passwords.</source>
        <translation>Der Ordner %1 für den Schlüssel der gespeicherten Passwörter kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Unable to delete the file %1</source>
        <translation>Die Datei %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Unable to initialize Tavrisk!</source>
        <translation>Tavrisk kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Unable to read the default script file %1</source>
        <translation>Die Standardskript-Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to read the file %1</source>
        <translation>Die Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to read the file %1: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Unable to start the password protection.</source>
        <translation>Der Passwortschutz kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Unable to write the file %1</source>
        <translation>Die Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to write the file %1: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unable to write the key file %1.</source>
        <translation>Die Schlüsseldatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unzipping Data Files...</source>
        <translation>Datendateien werden entpackt...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>What does not fit the profile:</source>
        <translation>Was nicht zum Profil passt:</translation>
    </message>
    <message>
        <source>Would you like to save %1?</source>
        <translation>Möchten Sie %1 speichern?</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>You can only have alpha-numeric values in this field.</source>
        <translation>Dieses Feld darf nur Buchstaben und Ziffern enthalten.</translation>
    </message>
    <message>
        <source>You did not check the Author checkbox.  If you are not the author or the author&apos;s authorized agent, you cannot upload to Simtel.</source>
        <translation>Sie haben das Kästchen Autor nicht angekreuzt.  Wenn Sie nicht der Autor oder sein bevollmächtigter Vertreter sind, können Sie nicht zu Simtel hochladen.</translation>
    </message>
    <message>
        <source>You do not have a log to print.</source>
        <translation>Es gibt kein Protokoll zum Drucken.</translation>
    </message>
    <message>
        <source>You do not have any sites set to post!</source>
        <translation>Es sind keine Sites zum Senden markiert!</translation>
    </message>
    <message>
        <source>You do not have any sites set to post! The last run set every posted site back to &quot;N&quot; (Reset to No Post in Settings): mark the sites to post again on the Sites tab to preview them.</source>
        <translation>Es sind keine Sites zum Senden markiert! Der letzte Lauf hat jede beschickte Site auf &quot;N&quot; zurückgesetzt (Zurücksetzen in den Einstellungen): markieren Sie die Sites auf der Seite Sites erneut zum Senden, um sie in der Vorschau zu sehen.</translation>
    </message>
    <message>
        <source>You do not have your company contact info filled in. Please do so now!</source>
        <translation>Die Kontaktangaben Ihrer Firma fehlen. Bitte tragen Sie sie jetzt ein!</translation>
    </message>
    <message>
        <source>You first need to define a company name!</source>
        <translation>Sie müssen zuerst einen Firmennamen angeben!</translation>
    </message>
    <message>
        <source>You have a site set to post against that needs a category set. Please set before posting!</source>
        <translation>Eine zum Senden markierte Site braucht eine Kategorie. Bitte setzen Sie sie vor dem Senden!</translation>
    </message>
    <message>
        <source>You have not entered or selected an application yet. Please do so now!</source>
        <translation>Sie haben noch keine Anwendung eingegeben oder gewählt. Bitte tun Sie das jetzt!</translation>
    </message>
    <message>
        <source>You have not entered your company info. Please do so now!</source>
        <translation>Sie haben Ihre Firmenangaben nicht eingegeben. Bitte tun Sie das jetzt!</translation>
    </message>
    <message>
        <source>You have not selected a company name for the app to submit.</source>
        <translation>Sie haben keinen Firmennamen für die einzureichende Anwendung gewählt.</translation>
    </message>
    <message>
        <source>You have not selected an app to submit.</source>
        <translation>Sie haben keine Anwendung zum Einreichen gewählt.</translation>
    </message>
    <message>
        <source>You have not selected the distribution for this application</source>
        <translation>Sie haben die Vertriebsart dieser Anwendung nicht gewählt</translation>
    </message>
    <message>
        <source>You have not selected the platform for this application</source>
        <translation>Sie haben die Plattform dieser Anwendung nicht gewählt</translation>
    </message>
    <message>
        <source>You have not selected the status for this application</source>
        <translation>Sie haben den Status dieser Anwendung nicht gewählt</translation>
    </message>
    <message>
        <source>You have selected an invalid local path for this application&apos;s file.</source>
        <translation>Sie haben einen ungültigen lokalen Pfad für die Datei dieser Anwendung gewählt.</translation>
    </message>
    <message>
        <source>You have selected an invalid path for the &quot;Other&quot; file.</source>
        <translation>Sie haben einen ungültigen Pfad für die Datei &quot;Sonstiges&quot; gewählt.</translation>
    </message>
    <message>
        <source>You have selected an invalid path for the Gif file.</source>
        <translation>Sie haben einen ungültigen Pfad für die GIF-Datei gewählt.</translation>
    </message>
    <message>
        <source>You have selected an invalid path for the Ico file.</source>
        <translation>Sie haben einen ungültigen Pfad für die ICO-Datei gewählt.</translation>
    </message>
    <message>
        <source>You have selected an invalid path for the Screen Shot file.</source>
        <translation>Sie haben einen ungültigen Pfad für die Bildschirmfoto-Datei gewählt.</translation>
    </message>
    <message>
        <source>You must enter valid information in all fields.  If any of your information is not valid, Simtel will reject your request.</source>
        <translation>Sie müssen in allen Feldern gültige Angaben machen.  Ist eine Ihrer Angaben ungültig, lehnt Simtel Ihre Anfrage ab.</translation>
    </message>
    <message>
        <source>You must fill in all fields!</source>
        <translation>Sie müssen alle Felder ausfüllen!</translation>
    </message>
    <message>
        <source>Your BHS ID# is: %1</source>
        <translation>Ihre BHS-ID lautet: %1</translation>
    </message>
    <message>
        <source>Your own sites (User_Sites.dat) were kept; %1 site(s) of the update were added to them.</source>
        <translation>Ihre eigenen Sites (User_Sites.dat) wurden behalten; %1 Site(s) der Aktualisierung wurden ihnen hinzugefügt.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>gescheitert</translation>
    </message>
    <message>
        <source>failed  %1: %2</source>
        <translation>gescheitert  %1: %2</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>sie ist ein Link auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>logging on to %1</source>
        <translation>Anmeldung bei %1</translation>
    </message>
    <message>
        <source>mail server (SMTP)</source>
        <translation>den Mailserver (SMTP)</translation>
    </message>
    <message>
        <source>no site engine of that name in the catalogue</source>
        <translation>keine Site-Engine dieses Namens im Katalog</translation>
    </message>
    <message>
        <source>posted</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>posted  %1</source>
        <translation>gesendet  %1</translation>
    </message>
    <message>
        <source>proxy</source>
        <translation>den Proxy</translation>
    </message>
    <message>
        <source>site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>skipped  %1: %2</source>
        <translation>übersprungen  %1: %2</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>der Bericht</translation>
    </message>
    <message>
        <source>the site does not take this application (its platform, status or type)</source>
        <translation>die Site nimmt diese Anwendung nicht an (ihre Plattform, ihren Status oder Typ)</translation>
    </message>
    <message>
        <source>the site list</source>
        <translation>die Site-Liste</translation>
    </message>
    <message>
        <source>the site list of %1</source>
        <translation>die Site-Liste von %1</translation>
    </message>
    <message>
        <source>would post  %1</source>
        <translation>würde senden  %1</translation>
    </message>
    <message>
        <source>The PAD file names no program: Program_Info/Program_Name is missing or empty.</source>
        <translation>Die PAD-Datei nennt kein Programm: Program_Info/Program_Name fehlt oder ist leer.</translation>
    </message>
    <message>
        <source>The editor is empty. Do you want to replace %1 with an empty script?</source>
        <translation>Der Editor ist leer. Möchten Sie %1 durch ein leeres Skript ersetzen?</translation>
    </message>
    <message>
        <source>The file is %1 KB; a PAD file is at most %2 KB.</source>
        <translation>Die Datei hat %1 KB; eine PAD-Datei hat höchstens %2 KB.</translation>
    </message>
    <message>
        <source>The file is in the encoding %1, which cannot be read; save it as UTF-8 and try again.</source>
        <translation>Die Datei ist in der Kodierung %1, die nicht gelesen werden kann; speichern Sie sie als UTF-8 und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The file is not a PAD file: its root element is &lt;%1&gt;, not &lt;%2&gt;.</source>
        <translation>Die Datei ist keine PAD-Datei: ihr Wurzelelement ist &lt;%1&gt;, nicht &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 is a link or lies on another file system than the data home: an update replaces it whole, which it can only do inside the data home. Make it a folder of the data home to update it.</source>
        <translation>Der Ordner %1 ist ein Link oder liegt auf einem anderen Dateisystem als das Datenverzeichnis: eine Aktualisierung ersetzt ihn ganz, was nur innerhalb des Datenverzeichnisses geht. Machen Sie ihn zu einem Ordner des Datenverzeichnisses, um ihn zu aktualisieren.</translation>
    </message>
    <message>
        <source>The run history %1 could not be opened: %2</source>
        <translation>Der Laufverlauf %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The run history %1 could not be written: %2</source>
        <translation>Der Laufverlauf %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The run history %1 was written by a newer version of the program (schema %2, this one knows %3); it is left as it is</source>
        <translation>Der Laufverlauf %1 wurde von einer neueren Version des Programms geschrieben (Schema %2, diese kennt %3); er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>The site answered HTTP %1</source>
        <translation>Die Site antwortete HTTP %1</translation>
    </message>
    <message>
        <source>The site engine&apos;s HTTP_FAIL_TEXT could not be expanded</source>
        <translation>HTTP_FAIL_TEXT der Site-Engine konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>The site engine&apos;s HTTP_OK_TEXT could not be expanded</source>
        <translation>HTTP_OK_TEXT der Site-Engine konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>The site list of %1 was not saved: another program changed it meanwhile.</source>
        <translation>Die Site-Liste von %1 wurde nicht gespeichert: ein anderes Programm hat sie inzwischen geändert.</translation>
    </message>
    <message>
        <source>The site&apos;s reply does not say it took the submission</source>
        <translation>Die Antwort der Site sagt nicht, dass sie die Einreichung angenommen hat</translation>
    </message>
    <message>
        <source>The site&apos;s reply says &quot;%1&quot;</source>
        <translation>Die Antwort der Site sagt &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unable to lock the data home with the file %1: %2</source>
        <translation>Das Datenverzeichnis kann mit der Datei %1 nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Unable to read the file %1.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to unpack the archive %1: %2</source>
        <translation>Das Archiv %1 kann nicht entpackt werden: %2</translation>
    </message>
    <message>
        <source>Unable to write the zip archive %1: %2</source>
        <translation>Das ZIP-Archiv %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the added text file %1 could not be made: %2</source>
        <translation>die zusätzliche Textdatei %1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>the added text file name %1 cannot be used</source>
        <translation>der Name %1 der zusätzlichen Textdatei kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>the site engine has no LISTING_URL</source>
        <translation>die Site-Engine hat keine LISTING_URL</translation>
    </message>
    <message>
        <source>%1: %2 (%3, %4)</source>
        <translation>%1: %2 (%3, %4)</translation>
    </message>
    <message>
        <source>%1: not checked, %2</source>
        <translation>%1: nicht geprüft, %2</translation>
    </message>
    <message>
        <source>Address1:</source>
        <translation>Adresse 1:</translation>
    </message>
    <message>
        <source>Address2:</source>
        <translation>Adresse 2:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Company Name:</source>
        <translation>Firmenname:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>FTP Site:</source>
        <translation>FTP-Site:</translation>
    </message>
    <message>
        <source>Phone#:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>State/Country:</source>
        <translation>Bundesland/Staat:</translation>
    </message>
    <message>
        <source>The site&apos;s FTP password (LOGIN_PASSWORD) is left out of the attached settings file.</source>
        <translation>Das FTP-Passwort der Site (LOGIN_PASSWORD) bleibt aus der angehängten Einstellungsdatei heraus.</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Postleitzahl:</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>gelistet</translation>
    </message>
    <message>
        <source>not listed</source>
        <translation>nicht gelistet</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>nicht erreichbar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>16 Bit Application Download URL #1</source>
        <translation>Download-Adresse der 16-Bit-Anwendung Nr. 1</translation>
    </message>
    <message>
        <source>16 Bit Application Download URL #2</source>
        <translation>Download-Adresse der 16-Bit-Anwendung Nr. 2</translation>
    </message>
    <message>
        <source>16 Bit Application Download URL #3</source>
        <translation>Download-Adresse der 16-Bit-Anwendung Nr. 3</translation>
    </message>
    <message>
        <source>16 Bit Application Download URL #4</source>
        <translation>Download-Adresse der 16-Bit-Anwendung Nr. 4</translation>
    </message>
    <message>
        <source>16 Bit Application File Size</source>
        <translation>Dateigröße der 16-Bit-Anwendung</translation>
    </message>
    <message>
        <source>16 Bit Application Installed Size</source>
        <translation>Installierte Größe der 16-Bit-Anwendung</translation>
    </message>
    <message>
        <source>32 Bit Application Download URL #1</source>
        <translation>Download-Adresse der 32-Bit-Anwendung Nr. 1</translation>
    </message>
    <message>
        <source>32 Bit Application Download URL #2</source>
        <translation>Download-Adresse der 32-Bit-Anwendung Nr. 2</translation>
    </message>
    <message>
        <source>32 Bit Application Download URL #3</source>
        <translation>Download-Adresse der 32-Bit-Anwendung Nr. 3</translation>
    </message>
    <message>
        <source>32 Bit Application Download URL #4</source>
        <translation>Download-Adresse der 32-Bit-Anwendung Nr. 4</translation>
    </message>
    <message>
        <source>32 Bit Application File Size</source>
        <translation>Dateigröße der 32-Bit-Anwendung</translation>
    </message>
    <message>
        <source>32 Bit Application Installed Size</source>
        <translation>Installierte Größe der 32-Bit-Anwendung</translation>
    </message>
    <message>
        <source>8 Character File Name (No Extension)</source>
        <translation>Dateiname aus 8 Zeichen (ohne Endung)</translation>
    </message>
    <message>
        <source>8X3 File Name (.Zip) with Short Description</source>
        <translation>8+3-Dateiname (.Zip) mit Kurzbeschreibung</translation>
    </message>
    <message>
        <source>Application Archive File Name</source>
        <translation>Dateiname des Anwendungsarchivs</translation>
    </message>
    <message>
        <source>Application Distribution Status</source>
        <translation>Vertriebsstatus der Anwendung</translation>
    </message>
    <message>
        <source>Application Information Page URL</source>
        <translation>Adresse der Infoseite der Anwendung</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Name der Anwendung</translation>
    </message>
    <message>
        <source>Application Platform</source>
        <translation>Plattform der Anwendung</translation>
    </message>
    <message>
        <source>Application Price</source>
        <translation>Preis der Anwendung</translation>
    </message>
    <message>
        <source>Application Release Day</source>
        <translation>Tag der Veröffentlichung</translation>
    </message>
    <message>
        <source>Application Release Month</source>
        <translation>Monat der Veröffentlichung</translation>
    </message>
    <message>
        <source>Application Release Year</source>
        <translation>Jahr der Veröffentlichung</translation>
    </message>
    <message>
        <source>Application Version</source>
        <translation>Version der Anwendung</translation>
    </message>
    <message>
        <source>Company E-Mail Address</source>
        <translation>E-Mail-Adresse der Firma</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Company Web Site URL</source>
        <translation>Adresse der Firmen-Website</translation>
    </message>
    <message>
        <source>Contact City</source>
        <translation>Ort des Ansprechpartners</translation>
    </message>
    <message>
        <source>Contact Country</source>
        <translation>Land des Ansprechpartners</translation>
    </message>
    <message>
        <source>Contact E-Mail Address</source>
        <translation>E-Mail-Adresse des Ansprechpartners</translation>
    </message>
    <message>
        <source>Contact Fax</source>
        <translation>Fax des Ansprechpartners</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Name des Ansprechpartners</translation>
    </message>
    <message>
        <source>Contact State</source>
        <translation>Bundesland des Ansprechpartners</translation>
    </message>
    <message>
        <source>Contact Street Address</source>
        <translation>Straße des Ansprechpartners</translation>
    </message>
    <message>
        <source>Contact Title</source>
        <translation>Titel des Ansprechpartners</translation>
    </message>
    <message>
        <source>Contact Zip/Postal Code</source>
        <translation>Postleitzahl des Ansprechpartners</translation>
    </message>
    <message>
        <source>Contect Telephone</source>
        <translation>Telefon des Ansprechpartners</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Aktuelles Datum</translation>
    </message>
    <message>
        <source>Current Day of the Month</source>
        <translation>Aktueller Tag des Monats</translation>
    </message>
    <message>
        <source>Current Hours(2400)</source>
        <translation>Aktuelle Stunde (0-24)</translation>
    </message>
    <message>
        <source>Current Minutes</source>
        <translation>Aktuelle Minuten</translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation>Aktueller Monat</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
    <message>
        <source>Current Year</source>
        <translation>Aktuelles Jahr</translation>
    </message>
    <message>
        <source>Data for Site category #1</source>
        <translation>Angabe für Site-Kategorie Nr. 1</translation>
    </message>
    <message>
        <source>Data for Site category #2</source>
        <translation>Angabe für Site-Kategorie Nr. 2</translation>
    </message>
    <message>
        <source>Evaluation Period</source>
        <translation>Testzeitraum</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Expires After</source>
        <translation>Läuft ab nach</translation>
    </message>
    <message>
        <source>Full Local Path of the Archive</source>
        <translation>Vollständiger lokaler Pfad des Archivs</translation>
    </message>
    <message>
        <source>GIF Icon URL</source>
        <translation>Adresse des GIF-Symbols</translation>
    </message>
    <message>
        <source>ICO Icon URL</source>
        <translation>Adresse des ICO-Symbols</translation>
    </message>
    <message>
        <source>ID# For Beverly Hills Software</source>
        <translation>ID für Beverly Hills Software</translation>
    </message>
    <message>
        <source>Install/Uninstall Support</source>
        <translation>Unterstützung für Installation/Deinstallation</translation>
    </message>
    <message>
        <source>Long Description</source>
        <translation>Ausführliche Beschreibung</translation>
    </message>
    <message>
        <source>Name of site submitting to.</source>
        <translation>Name der Site, bei der eingereicht wird.</translation>
    </message>
    <message>
        <source>Notes to the Reviewer</source>
        <translation>Hinweise für den Prüfer</translation>
    </message>
    <message>
        <source>Screen Shot URL</source>
        <translation>Adresse des Bildschirmfotos</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Kurzbeschreibung</translation>
    </message>
    <message>
        <source>Special Requirements</source>
        <translation>Besondere Voraussetzungen</translation>
    </message>
    <message>
        <source>Submitted By (Author, Distributor...)</source>
        <translation>Eingereicht von (Autor, Vertreiber...)</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>%1 wird kopiert</translation>
    </message>
    <message>
        <source>Copying Sites.Dat...</source>
        <translation>Sites.Dat wird kopiert...</translation>
    </message>
    <message>
        <source>Installing Data Files...</source>
        <translation>Datendateien werden installiert...</translation>
    </message>
    <message>
        <source>Keeping Your Other Data Files...</source>
        <translation>Ihre übrigen Datendateien werden behalten...</translation>
    </message>
    <message>
        <source>Received %1K of %2K</source>
        <translation>%1K von %2K empfangen</translation>
    </message>
    <message>
        <source>%1 asks for the text in a picture</source>
        <translation>%1 fragt nach dem Text in einem Bild</translation>
    </message>
    <message>
        <source>%1 needs a person: it asks for the text in a picture</source>
        <translation>%1 braucht einen Menschen: die Site fragt nach dem Text in einem Bild</translation>
    </message>
    <message>
        <source>A password cannot hold a line break or a control character</source>
        <translation>Ein Passwort darf keinen Zeilenumbruch und kein Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>No account set for %1 (Site Builder, Your account at this site)</source>
        <translation>Kein Konto für %1 angegeben (Site Builder, Ihr Konto bei dieser Site)</translation>
    </message>
    <message>
        <source>Passwords cannot be stored here: the password store is off</source>
        <translation>Passwörter können hier nicht gespeichert werden: der Passwortspeicher ist aus</translation>
    </message>
    <message>
        <source>The %1 answered HTTP %2</source>
        <translation>%1 antwortete mit HTTP %2</translation>
    </message>
    <message>
        <source>The %1 could not be fetched: %2</source>
        <translation>%1 konnte nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>The account at %1 needs a user name on one line</source>
        <translation>Das Konto bei %1 braucht einen Benutzernamen in einer Zeile</translation>
    </message>
    <message>
        <source>The accounts at the sites cannot be read: %1</source>
        <translation>Die Konten bei den Sites können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The form page has no picture &quot;%1&quot;</source>
        <translation>Die Formularseite hat kein Bild &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The log-in could not be sent: %1</source>
        <translation>Die Anmeldung konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>The log-in form posts to another address: %1</source>
        <translation>Das Anmeldeformular sendet an eine andere Adresse: %1</translation>
    </message>
    <message>
        <source>The log-in page has no form</source>
        <translation>Die Anmeldeseite hat kein Formular</translation>
    </message>
    <message>
        <source>The log-in script could not be expanded</source>
        <translation>Das Anmeldeskript konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>The log-in script could not be expanded (the log-in page has no field %1)</source>
        <translation>Das Anmeldeskript konnte nicht aufgelöst werden (die Anmeldeseite hat kein Feld %1)</translation>
    </message>
    <message>
        <source>The site answered the log-in with HTTP %1</source>
        <translation>Die Site beantwortete die Anmeldung mit HTTP %1</translation>
    </message>
    <message>
        <source>The site did not take the log-in of %1: its reply asks for the password again</source>
        <translation>Die Site hat die Anmeldung von %1 nicht angenommen: ihre Antwort fragt erneut nach dem Passwort</translation>
    </message>
    <message>
        <source>The site engine has no log-in script (%1 HTTP_LOGIN.scp)</source>
        <translation>Die Site-Engine hat kein Anmeldeskript (%1 HTTP_LOGIN.scp)</translation>
    </message>
    <message>
        <source>The site engine&apos;s HTTP_LOGIN_URL could not be expanded</source>
        <translation>HTTP_LOGIN_URL der Site-Engine konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>form page</source>
        <translation>Die Formularseite</translation>
    </message>
    <message>
        <source>log-in page</source>
        <translation>Die Anmeldeseite</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Das Bild</translation>
    </message>
</context>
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
    <message>
        <source>No site marked to post or posted to has a listing page (LISTING_URL on the Site Builder&apos;s Site page).</source>
        <translation>Keine zum Senden markierte oder schon beschickte Site hat eine Listenseite (LISTING_URL auf der Seite Site des Site Builders).</translation>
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
