<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>FillingTexts</name>
    <message>
        <source>Initializing...</source>
        <translation>Wird vorbereitet...</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot; to window.</source>
        <translation>„%1“ wird an das Fenster gesendet.</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>„%1“ wird an „%2“ gesendet.</translation>
    </message>
    <message>
        <source>Failed to get handle of window.</source>
        <translation>Das Fenster konnte nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Nothing was typed: the window under the pointer did not take the keyboard focus.</source>
        <translation>Es wurde nichts eingegeben: Das Fenster unter dem Mauszeiger hat den Tastaturfokus nicht übernommen.</translation>
    </message>
    <message>
        <source>Nothing was typed: keys or mouse buttons were still held down.</source>
        <translation>Es wurde nichts eingegeben: Tasten oder Maustasten waren noch gedrückt.</translation>
    </message>
    <message>
        <source>Typing into native Wayland windows is not supported yet; nothing was typed.</source>
        <translation>Die Eingabe in native Wayland-Fenster wird noch nicht unterstützt; es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Typing into &quot;%1&quot;...</source>
        <translation>Eingabe in „%1“...</translation>
    </message>
    <message>
        <source>Nothing was typed: the previous window is gone.</source>
        <translation>Es wurde nichts eingegeben: Das vorherige Fenster gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>Nothing was typed: &quot;%1&quot; did not take the keyboard focus.</source>
        <translation>Es wurde nichts eingegeben: „%1“ hat den Tastaturfokus nicht übernommen.</translation>
    </message>
    <message>
        <source>Typing into the previous window is not supported on this desktop; nothing was typed.</source>
        <translation>Die Eingabe in das vorherige Fenster wird in dieser Arbeitsumgebung nicht unterstützt; es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Nothing was typed: no window of another program was active before this one.</source>
        <translation>Es wurde nichts eingegeben: Vor diesem Fenster war kein Fenster eines anderen Programms aktiv.</translation>
    </message>
    <message>
        <source>Nothing was typed: this Wayland desktop offers programs no way to type into other windows; the help page Wayland and X11 says what it needs.</source>
        <translation>Es wurde nichts eingegeben: Diese Wayland-Arbeitsumgebung bietet Programmen keine Möglichkeit, in andere Fenster einzugeben; die Hilfeseite „Wayland and X11“ erklärt, was sie dafür braucht.</translation>
    </message>
    <message>
        <source>An input method is composing in the target; switch it to direct input and drop again.</source>
        <translation>Im Ziel setzt eine Eingabemethode gerade Zeichen zusammen; schalten Sie sie auf direkte Eingabe um und legen Sie erneut ab.</translation>
    </message>
    <message>
        <source>Typing was stopped.</source>
        <translation>Die Eingabe wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The drag was cancelled; nothing was typed.</source>
        <translation>Das Ziehen wurde abgebrochen; es wurde nichts eingegeben.</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>Finding...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IBusTextEngine</name>
    <message>
        <source>IBus could not be reached: %1</source>
        <translation>IBus ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>IBus did not start the typing engine</source>
        <translation>IBus hat die Eingabe-Engine nicht gestartet</translation>
    </message>
    <message>
        <source>IBus went away: %1</source>
        <translation>IBus ist nicht mehr erreichbar: %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>the typing engine is no longer active</source>
        <translation>die Eingabe-Engine ist nicht mehr aktiv</translation>
    </message>
    <message>
        <source>the field has no input method</source>
        <translation>das Feld hat keine Eingabemethode</translation>
    </message>
    <message>
        <source>typing was stopped</source>
        <translation>die Eingabe wurde abgebrochen</translation>
    </message>
    <message>
        <source>the field did not take the text from the input method</source>
        <translation>das Feld hat den Text von der Eingabemethode nicht angenommen</translation>
    </message>
</context>
<context>
    <name>ImportFileError</name>
    <message>
        <source>the quote opened on this line is never closed</source>
        <translation>Das in dieser Zeile geöffnete Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>text after the closing quote: &quot;%1&quot;</source>
        <translation>Text nach dem schließenden Anführungszeichen: „%1“</translation>
    </message>
    <message>
        <source>a quote inside a field that doesn&apos;t begin with one: &quot;%1&quot;</source>
        <translation>Anführungszeichen in einem Feld, das nicht mit einem beginnt: „%1“</translation>
    </message>
    <message numerus="yes">
        <source>text longer than the store&apos;s limit of %n bytes</source>
        <translation>
            <numerusform>Text länger als die Grenze des Speichers von %n Byte</numerusform>
            <numerusform>Text länger als die Grenze des Speichers von %n Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>invalid UTF-8 text</source>
        <translation>ungültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>invalid UTF-16 text</source>
        <translation>ungültiger UTF-16-Text</translation>
    </message>
    <message>
        <source>the file ends in the middle of a UTF-16 character</source>
        <translation>Die Datei endet mitten in einem UTF-16-Zeichen</translation>
    </message>
    <message numerus="yes">
        <source>value longer than the store&apos;s limit of %n bytes</source>
        <translation>
            <numerusform>Wert länger als die Grenze des Speichers von %n Byte</numerusform>
            <numerusform>Wert länger als die Grenze des Speichers von %n Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>NUL character in the text</source>
        <translation>NUL-Zeichen im Text</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>unerwarteter Text „%1“</translation>
    </message>
    <message>
        <source>text after the closing &quot;]&quot; of the key</source>
        <translation>Text nach der schließenden Klammer „]“ des Schlüssels</translation>
    </message>
    <message>
        <source>key name without closing &quot;]&quot;</source>
        <translation>Schlüsselname ohne schließende Klammer „]“</translation>
    </message>
    <message>
        <source>unknown hive &quot;%1&quot; (only HKEY_CURRENT_USER can be imported)</source>
        <translation>unbekannter Stammschlüssel „%1“ (nur HKEY_CURRENT_USER kann importiert werden)</translation>
    </message>
    <message>
        <source>key name with a carriage return, which a .reg file can&apos;t carry</source>
        <translation>Schlüsselname mit einem Wagenrücklauf, den eine .reg-Datei nicht aufnehmen kann</translation>
    </message>
    <message numerus="yes">
        <source>key path deeper than %n levels</source>
        <translation>
            <numerusform>Schlüsselpfad tiefer als %n Ebene</numerusform>
            <numerusform>Schlüsselpfad tiefer als %n Ebenen</numerusform>
        </translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself can&apos;t be deleted</source>
        <translation>HKEY_CURRENT_USER selbst kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>bad escape &quot;\%1&quot; in value name</source>
        <translation>ungültige Escape-Sequenz „\%1“ im Wertnamen</translation>
    </message>
    <message>
        <source>bad escape &quot;\%1&quot; in string</source>
        <translation>ungültige Escape-Sequenz „\%1“ in der Zeichenfolge</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>nicht abgeschlossener Wertname</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>nicht abgeschlossene Zeichenfolge</translation>
    </message>
    <message>
        <source>value before any key</source>
        <translation>Wert vor dem ersten Schlüssel</translation>
    </message>
    <message>
        <source>value name with a carriage return, which a .reg file can&apos;t carry</source>
        <translation>Wertname mit einem Wagenrücklauf, den eine .reg-Datei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>missing &quot;=&quot; after the value name</source>
        <translation>fehlendes „=“ nach dem Wertnamen</translation>
    </message>
    <message>
        <source>text after &quot;-&quot;: &quot;%1&quot;</source>
        <translation>Text nach „-“: „%1“</translation>
    </message>
    <message>
        <source>bad dword value &quot;%1&quot;</source>
        <translation>ungültiger DWORD-Wert „%1“</translation>
    </message>
    <message>
        <source>bad value type &quot;%1&quot;</source>
        <translation>ungültiger Werttyp „%1“</translation>
    </message>
    <message>
        <source>unknown value type &quot;%1&quot;</source>
        <translation>unbekannter Werttyp „%1“</translation>
    </message>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>ungültiges Hex-Byte „%1“</translation>
    </message>
    <message>
        <source>&quot;\&quot; continues the value past the end of the file</source>
        <translation>„\“ setzt den Wert über das Dateiende hinaus fort</translation>
    </message>
    <message>
        <source>hex(1) data has an odd number of bytes</source>
        <translation>hex(1)-Daten haben eine ungerade Anzahl von Bytes</translation>
    </message>
    <message>
        <source>hex(1) data is not valid UTF-16</source>
        <translation>hex(1)-Daten sind kein gültiges UTF-16</translation>
    </message>
    <message>
        <source>missing header line &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>Kopfzeile „%1“ oder „%2“ fehlt</translation>
    </message>
    <message>
        <source>bad YAML: %1</source>
        <translation>ungültiges YAML: %1</translation>
    </message>
    <message>
        <source>no &quot;matches:&quot; list, as a match file has</source>
        <translation>keine Liste „matches:“, wie sie eine Textbaustein-Datei hat</translation>
    </message>
    <message>
        <source>&quot;matches:&quot; is not a list</source>
        <translation>„matches:“ ist keine Liste</translation>
    </message>
    <message>
        <source>an entry of &quot;matches:&quot; is not a map</source>
        <translation>Ein Eintrag von „matches:“ ist keine Zuordnung</translation>
    </message>
    <message>
        <source>&quot;replace:&quot; holds no text</source>
        <translation>„replace:“ enthält keinen Text</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read: %2</source>
        <translation>Der Ordner „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a folder of this user&apos;s own</source>
        <translation>Der Ordner „%1“ ist kein eigener Ordner dieses Benutzers</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not private (mode %2)</source>
        <translation>Der Ordner „%1“ ist nicht privat (Modus %2)</translation>
    </message>
    <message>
        <source>Cannot open the lock &quot;%1&quot;: %2</source>
        <translation>Die Sperrdatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>a delivery of this program is using it</source>
        <translation>eine Eingabe dieses Programms verwendet sie</translation>
    </message>
    <message>
        <source>a delivery that is still running holds it</source>
        <translation>eine noch laufende Eingabe hält sie</translation>
    </message>
    <message>
        <source>its lock cannot be taken: %1</source>
        <translation>die Sperre kann nicht gesetzt werden: %1</translation>
    </message>
</context>
<context>
    <name>PortalBackend</name>
    <message>
        <source>%1 Typing stopped at a separator; the next drop asks for the permission again.</source>
        <translation>%1 Die Eingabe wurde an einem Trennzeichen abgebrochen; beim nächsten Ablegen wird erneut um die Erlaubnis gebeten.</translation>
    </message>
    <message>
        <source>%1 Typing stopped before “%2”; the next drop asks for the permission again.</source>
        <translation>%1 Die Eingabe wurde vor „%2“ abgebrochen; beim nächsten Ablegen wird erneut um die Erlaubnis gebeten.</translation>
    </message>
    <message>
        <source>Typing stopped at a separator: %1.</source>
        <translation>Die Eingabe wurde an einem Trennzeichen abgebrochen: %1.</translation>
    </message>
    <message>
        <source>Typing stopped before “%1”: %2.</source>
        <translation>Die Eingabe wurde vor „%1“ abgebrochen: %2.</translation>
    </message>
    <message>
        <source>the field does not take text from the input method</source>
        <translation>das Feld nimmt keinen Text von der Eingabemethode an</translation>
    </message>
    <message>
        <source>%1 Nothing was typed; the next drop asks for the permission again.</source>
        <translation>%1 Es wurde nichts eingegeben; beim nächsten Ablegen wird erneut um die Erlaubnis gebeten.</translation>
    </message>
    <message>
        <source>Nothing was typed: these characters cannot be typed on this desktop: %1.</source>
        <translation>Es wurde nichts eingegeben: Diese Zeichen können in dieser Arbeitsumgebung nicht eingegeben werden: %1.</translation>
    </message>
    <message>
        <source>this desktop&apos;s remote keyboard mixes up capitals and symbols</source>
        <translation>Die Fernsteuerungstastatur dieser Arbeitsumgebung verwechselt Großbuchstaben und Symbole</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard layout could not be read</source>
        <translation>Die Tastaturbelegung der Arbeitsumgebung konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the desktop does not tell which of its keyboard layouts is in use</source>
        <translation>Die Arbeitsumgebung gibt nicht an, welche ihrer Tastaturbelegungen verwendet wird</translation>
    </message>
    <message>
        <source>the desktop types from its first keyboard layout only and did not switch to it</source>
        <translation>Die Arbeitsumgebung gibt nur mit ihrer ersten Tastaturbelegung ein und hat nicht zu ihr gewechselt</translation>
    </message>
    <message>
        <source>the keyboard layout has no key for %1</source>
        <translation>Die Tastaturbelegung hat keine Taste für %1</translation>
    </message>
    <message>
        <source>the desktop&apos;s first keyboard layout, the one it types with, has no key for %1</source>
        <translation>Die erste Tastaturbelegung der Arbeitsumgebung, mit der sie eingibt, hat keine Taste für %1</translation>
    </message>
    <message>
        <source>Nothing was typed: %1, and %2.</source>
        <translation>Es wurde nichts eingegeben: %1, und %2.</translation>
    </message>
    <message>
        <source>Start IBus and drop again.</source>
        <translation>Starten Sie IBus und legen Sie erneut ab.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>no input method runs</source>
        <translation>es läuft keine Eingabemethode</translation>
    </message>
</context>
<context>
    <name>PortalGlobalShortcut</name>
    <message>
        <source>The desktop cannot be asked for that key.</source>
        <translation>Diese Taste kann bei der Arbeitsumgebung nicht angefragt werden.</translation>
    </message>
    <message>
        <source>There is no session bus to ask the desktop for a shortcut on.</source>
        <translation>Es gibt keinen Sitzungsbus, über den die Arbeitsumgebung nach einem Tastenkürzel gefragt werden kann.</translation>
    </message>
    <message>
        <source>The desktop offers no global shortcuts (%1).</source>
        <translation>Die Arbeitsumgebung bietet keine globalen Tastenkürzel an (%1).</translation>
    </message>
    <message>
        <source>The shortcut was refused on the desktop.</source>
        <translation>Das Tastenkürzel wurde in der Arbeitsumgebung abgelehnt.</translation>
    </message>
    <message>
        <source>The desktop made no session for a shortcut.</source>
        <translation>Die Arbeitsumgebung hat keine Sitzung für ein Tastenkürzel angelegt.</translation>
    </message>
    <message>
        <source>The desktop did not bind the shortcut.</source>
        <translation>Die Arbeitsumgebung hat das Tastenkürzel nicht zugewiesen.</translation>
    </message>
    <message>
        <source>The desktop bound no keys to the picker.</source>
        <translation>Die Arbeitsumgebung hat der Schnellauswahl keine Tasten zugewiesen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal did not bind the shortcut (%1).</source>
        <translation>Das Portal der Arbeitsumgebung hat das Tastenkürzel nicht zugewiesen (%1).</translation>
    </message>
    <message>
        <source>The desktop ended the shortcut.</source>
        <translation>Die Arbeitsumgebung hat das Tastenkürzel aufgehoben.</translation>
    </message>
    <message>
        <source>Open the Vellora Manager picker</source>
        <translation>Die Schnellauswahl von Vellora Manager öffnen</translation>
    </message>
</context>
<context>
    <name>PortalSession</name>
    <message>
        <source>The permission to type was refused on the desktop; nothing was typed. The next drop asks again.</source>
        <translation>Die Erlaubnis zur Eingabe wurde in der Arbeitsumgebung verweigert; es wurde nichts eingegeben. Beim nächsten Ablegen wird erneut gefragt.</translation>
    </message>
    <message>
        <source>The desktop did not grant the permission to type; nothing was typed. The next drop asks again.</source>
        <translation>Die Arbeitsumgebung hat die Erlaubnis zur Eingabe nicht erteilt; es wurde nichts eingegeben. Beim nächsten Ablegen wird erneut gefragt.</translation>
    </message>
    <message>
        <source>The desktop offers no remote input portal (%1); nothing was typed.</source>
        <translation>Die Arbeitsumgebung bietet kein Portal für Ferneingaben (%1); es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>The desktop allowed no keyboard and pointer input; nothing was typed. The next drop asks again.</source>
        <translation>Die Arbeitsumgebung hat keine Tastatur- und Zeigereingabe erlaubt; es wurde nichts eingegeben. Beim nächsten Ablegen wird erneut gefragt.</translation>
    </message>
    <message>
        <source>The desktop ended the permission to type.</source>
        <translation>Die Arbeitsumgebung hat die Erlaubnis zur Eingabe beendet.</translation>
    </message>
    <message>
        <source>The desktop portal went away.</source>
        <translation>Das Desktop-Portal ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Typing is allowed now; nothing was typed, as the pointer has moved since: drop again.</source>
        <translation>Die Eingabe ist jetzt erlaubt; es wurde nichts eingegeben, da sich der Mauszeiger inzwischen bewegt hat: Legen Sie erneut ab.</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to type; nothing was typed.</source>
        <translation>Die Arbeitsumgebung hat auf die Anfrage zur Eingabe nicht geantwortet; es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>%1 Nothing was typed; the next drop asks again.</source>
        <translation>%1 Es wurde nichts eingegeben; beim nächsten Ablegen wird erneut gefragt.</translation>
    </message>
</context>
<context>
    <name>ShownGroup</name>
    <message>
        <source>&quot;%1&quot; is read-only (%2): it did not load whole. Refresh reloads it.</source>
        <translation>„%1“ ist schreibgeschützt (%2): Die Gruppe wurde nicht vollständig geladen. „Gruppe neu laden“ lädt sie erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not load whole: %2

Edit it anyway? The items that can be read are kept; the values that can&apos;t be read are removed from the group when it is next saved.</source>
        <translation>„%1“ wurde nicht vollständig geladen: %2

Trotzdem bearbeiten? Die lesbaren Einträge bleiben erhalten; die Werte, die nicht gelesen werden können, werden beim nächsten Speichern aus der Gruppe entfernt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be edited; the values that could not be read go at its next save.</source>
        <translation>„%1“ kann bearbeitet werden; die nicht lesbaren Werte entfallen beim nächsten Speichern.</translation>
    </message>
    <message>
        <source>Nothing was moved: &quot;%1&quot; did not load whole (%2).</source>
        <translation>Es wurde nichts verschoben: „%1“ wurde nicht vollständig geladen (%2).</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; in the store since it was shown here, and the list holds changes of yours that are not saved yet.

Keep mine: the list stays as it is, and replaces the other program&apos;s version when it is saved.
Take theirs: the list shows the group as the other program left it, and your changes are dropped.</source>
        <translation>Ein anderes Programm hat „%1“ im Speicher geändert, seit die Gruppe hier angezeigt wird, und die Liste enthält noch nicht gespeicherte Änderungen von Ihnen.

Meine behalten: Die Liste bleibt, wie sie ist, und ersetzt beim Speichern die Fassung des anderen Programms.
Deren übernehmen: Die Liste zeigt die Gruppe so, wie das andere Programm sie hinterlassen hat, und Ihre Änderungen werden verworfen.</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>Take theirs</source>
        <translation>Deren übernehmen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was reloaded: another program changed it.</source>
        <translation>„%1“ wurde neu geladen: Ein anderes Programm hat die Gruppe geändert.</translation>
    </message>
</context>
<context>
    <name>StoreDatabase</name>
    <message>
        <source>Cannot use the store &quot;%1&quot;: %2</source>
        <translation>Der Speicher „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>Cannot save to the store &quot;%1&quot;: the file is damaged; it was left as it is</source>
        <translation>In den Speicher „%1“ kann nicht gespeichert werden: Die Datei ist beschädigt; sie wurde unverändert gelassen</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Cannot open the store &quot;%1&quot;: %2</source>
        <translation>Der Speicher „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the store &quot;%1&quot;: %2</source>
        <translation>Der Speicher „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Failed to save changes to the store &quot;%1&quot;: %2</source>
        <translation>Die Änderungen konnten nicht im Speicher „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the file is damaged (%1); it was left as it is</source>
        <translation>Die Datei ist beschädigt (%1); sie wurde unverändert gelassen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>it can&apos;t be written (%1)</source>
        <translation>Schreiben ist nicht möglich (%1)</translation>
    </message>
    <message>
        <source>another program holds it locked</source>
        <translation>Ein anderes Programm hält ihn gesperrt</translation>
    </message>
    <message>
        <source>Cannot use the store &quot;%1&quot;: the file is damaged (%2); it was left as it is</source>
        <translation>Der Speicher „%1“ kann nicht verwendet werden: Die Datei ist beschädigt (%2); sie wurde unverändert gelassen</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for the store: %2</source>
        <translation>Der Ordner „%1“ für den Speicher kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the folder &quot;%1&quot; of the store: %2</source>
        <translation>Der Ordner „%1“ des Speichers kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot; of the store private (mode 0700): %2</source>
        <translation>Der Ordner „%1“ des Speichers kann nicht privat gemacht werden (Modus 0700): %2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which can&apos;t be used (%3); no store was made there</source>
        <translation>Der Speicher „%1“ ist eine Verknüpfung auf „%2“, die nicht verwendet werden kann (%3); dort wurde kein Speicher angelegt</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which is not a regular file</source>
        <translation>Der Speicher „%1“ ist eine Verknüpfung auf „%2“, das keine normale Datei ist</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which belongs to another user</source>
        <translation>Der Speicher „%1“ ist eine Verknüpfung auf „%2“, das einem anderen Benutzer gehört</translation>
    </message>
    <message>
        <source>Cannot open the store &quot;%1&quot;: %2</source>
        <translation>Der Speicher „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the store &quot;%1&quot;: %2</source>
        <translation>Der Speicher „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is not a regular file</source>
        <translation>Der Speicher „%1“ ist keine normale Datei</translation>
    </message>
    <message>
        <source>Cannot make the store &quot;%1&quot; private (mode 0600): %2</source>
        <translation>Der Speicher „%1“ kann nicht privat gemacht werden (Modus 0600): %2</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>Glossar: data = Daten (ein einzelner Text: Eintrag); group = Gruppe; subgroup = Untergruppe; groups tree = Gruppenbaum; library/collection = Bibliothek; separator = Trennzeichen; custom character = eigenes Zeichen; type (into a window) = eingeben; drop = ablegen; store = Speicher; tray = Infobereich; toolbar = Werkzeugleiste; status bar = Statusleiste; refresh = neu laden; read-only = schreibgeschützt. Anführungszeichen „…“.</translatorcomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Picker Shortcut</source>
        <translation>Tastenkürzel der Schnellauswahl</translation>
    </message>
    <message>
        <source>Press the keys that open the picker from any program; Backspace for none.</source>
        <translation>Drücken Sie die Tasten, die die Schnellauswahl aus jedem Programm öffnen; die Rücktaste entfernt das Tastenkürzel.</translation>
    </message>
    <message>
        <source>The first row names the columns: no item for it</source>
        <translation>Die erste Zeile enthält die Spaltennamen und ergibt keinen Eintrag</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n columns. Each row gives one item, from the column:</source>
        <translation>
            <numerusform>„%1“ hat %n Spalte. Jede Zeile ergibt einen Eintrag aus der Spalte:</numerusform>
            <numerusform>„%1“ hat %n Spalten. Jede Zeile ergibt einen Eintrag aus der Spalte:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <source>Find data and groups</source>
        <translation>Daten und Gruppen suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Closes the find bar (Escape)</source>
        <translation>Schließt die Suchleiste (Esc)</translation>
    </message>
    <message>
        <source>Closes the find bar and shows the group again.</source>
        <translation>Schließt die Suchleiste und zeigt wieder die Gruppe.</translation>
    </message>
</context>
<context>
    <name>TFindMatchesModel</name>
    <message>
        <source>A group whose name matches</source>
        <translation>Eine Gruppe mit passendem Namen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>TFloatingToolbarFrame</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>THyperLink</name>
    <message>
        <source>Copy URL to Clipboard</source>
        <translation>Adresse in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Could not write to clipboard</source>
        <translation>Die Zwischenablage konnte nicht beschrieben werden</translation>
    </message>
</context>
<context>
    <name>TLongTextDialog</name>
    <message>
        <source>Edit Data</source>
        <translation>Daten bearbeiten</translation>
    </message>
    <message>
        <source>Takes the text (Ctrl+Return)</source>
        <translation>Übernimmt den Text (Strg+Eingabe)</translation>
    </message>
</context>
<context>
    <name>TPicker</name>
    <message>
        <source>Vellora Manager Picker</source>
        <translation>Vellora Manager – Schnellauswahl</translation>
    </message>
    <message>
        <source>Find data or a group</source>
        <translation>Daten oder Gruppe suchen</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to open key %1</source>
        <translation>Schlüssel %1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to create the group &quot;%1&quot;</source>
        <translation>Die Gruppe „%1“ konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; does not exist</source>
        <translation>Der Schlüssel „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; vanished during the export</source>
        <translation>Der Schlüssel „%1“ ist während des Exports verschwunden</translation>
    </message>
    <message>
        <source>A key below &quot;%1&quot; has a name with a line break or NUL, which a .reg file can&apos;t carry</source>
        <translation>Ein Schlüssel unter „%1“ hat einen Namen mit einem Zeilenumbruch oder NUL, den eine .reg-Datei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>A key below &quot;%1&quot; has a name that is empty or holds &quot;\&quot;, which no key path can carry</source>
        <translation>Ein Schlüssel unter „%1“ hat einen leeren Namen oder einen mit „\“, den kein Schlüsselpfad aufnehmen kann</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Schlüssel %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>Der Import wurde abgebrochen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The name of a value in &quot;%1&quot; holds a line break or NUL, which a .reg file can&apos;t carry</source>
        <translation>Der Name eines Werts in „%1“ enthält einen Zeilenumbruch oder NUL, den eine .reg-Datei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>%1 in the store &quot;%2&quot;: %3</source>
        <translation>%1 (Speicher „%2“): %3</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gespeichert werden</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes are more than the store takes (%2)</source>
        <translation>
            <numerusform>%1: %n Byte ist mehr, als der Speicher aufnimmt (%2)</numerusform>
            <numerusform>%1: %n Byte sind mehr, als der Speicher aufnimmt (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open the key of toolbar %1</source>
        <translation>Der Schlüssel der Werkzeugleiste %1 konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Vellora Manager</source>
        <translation>Über Vellora Manager</translation>
    </message>
    <message>
        <source>Program Author</source>
        <translation>Autor des Programms</translation>
    </message>
    <message>
        <source>Version &amp; Release Date</source>
        <translation>Version und Datum</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Special thanks to</source>
        <translation>Besonderer Dank an</translation>
    </message>
</context>
<context>
    <name>TfrmCustom</name>
    <message>
        <source>Custom character</source>
        <translation>Eigenes Zeichen</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Tip: A semicolon (;) as a 
separator is especially useful 
when dropping multiple email 
addresses into a To-field in 
your email-client.</source>
        <extracomment>Five lines of a narrow box; keep the breaks, each line short.</extracomment>
        <translation>Tipp: Ein Semikolon (;) als 
Trennzeichen ist besonders 
nützlich, um mehrere E-Mail- 
Adressen in das An-Feld des 
E-Mail-Programms abzulegen.</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Copied 1 item.</source>
        <translation>1 Eintrag kopiert.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n items.</source>
        <translation>
            <numerusform>%n Eintrag kopiert.</numerusform>
            <numerusform>%n Einträge kopiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text to paste.</source>
        <translation>Die Zwischenablage enthält keinen Text zum Einfügen.</translation>
    </message>
    <message>
        <source>Pasted 1 item.</source>
        <translation>1 Eintrag eingefügt.</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n items.</source>
        <translation>
            <numerusform>%n Eintrag eingefügt.</numerusform>
            <numerusform>%n Einträge eingefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;New Data&gt;</source>
        <translation>&lt;Neue Daten&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all selected data?</source>
        <translation>Sollen wirklich alle ausgewählten Daten gelöscht werden?</translation>
    </message>
    <message>
        <source>Still typing the last drop; nothing more was typed.</source>
        <translation>Die letzten Daten werden noch eingegeben; es wurde nichts weiter eingegeben.</translation>
    </message>
    <message>
        <source>Found in all groups</source>
        <translation>Gefunden in allen Gruppen</translation>
    </message>
    <message>
        <source>Data in %1</source>
        <extracomment>The caption above the list: the data of the group %1.</extracomment>
        <translation>Daten in %1</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; is no longer in the tree.</source>
        <translation>Die Gruppe „%1“ ist nicht mehr im Baum.</translation>
    </message>
    <message>
        <source>The data found is no longer in &quot;%1&quot;.</source>
        <translation>Die gefundenen Daten sind nicht mehr in „%1“.</translation>
    </message>
    <message>
        <source>&amp;Rename &quot;%1&quot;...</source>
        <extracomment>%1 is the selected group&apos;s name, as in the two items below.</extracomment>
        <translation>„%1“ u&amp;mbenennen...</translation>
    </message>
    <message>
        <source>&amp;Delete &quot;%1&quot;</source>
        <translation>„%1“ &amp;löschen</translation>
    </message>
    <message>
        <source>Refresh &quot;%1&quot;</source>
        <translation>„%1“ neu laden</translation>
    </message>
    <message>
        <source>A group needs a name.</source>
        <translation>Eine Gruppe braucht einen Namen.</translation>
    </message>
    <message>
        <source>A group name can&apos;t contain &quot;\&quot;.</source>
        <translation>Ein Gruppenname darf kein „\“ enthalten.</translation>
    </message>
    <message>
        <source>There is already a group named &quot;%1&quot; here.</source>
        <translation>Hier gibt es schon eine Gruppe namens „%1“.</translation>
    </message>
    <message>
        <source>&lt;New Group&gt;</source>
        <translation>&lt;Neue Gruppe&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot; and all its subgroups?</source>
        <translation>Soll „%1“ mit allen Untergruppen wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Registry files (*.reg);;All files (*)</source>
        <translation>Registrierungsdateien (*.reg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Bibliothek exportieren</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Gruppe exportieren</translation>
    </message>
    <message>
        <source>Exported to &quot;%1&quot;.</source>
        <translation>Nach „%1“ exportiert.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>„%1“ wird importiert...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported, as line %2 is wrong: %3. Nothing was changed.</source>
        <translation>„%1“ wurde nicht importiert, da Zeile %2 fehlerhaft ist: %3. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot;.</source>
        <translation>„%1“ importiert.</translation>
    </message>
    <message>
        <source>Could not execute default browser.
Error: %1</source>
        <translation>Der Standardbrowser konnte nicht gestartet werden.
Fehler: %1</translation>
    </message>
    <message>
        <source>Could not execute mail client.
Error: %1</source>
        <translation>Das E-Mail-Programm konnte nicht gestartet werden.
Fehler: %1</translation>
    </message>
    <message>
        <source>Could not execute &quot;%1&quot;.
Error: %2</source>
        <translation>„%1“ konnte nicht gestartet werden.
Fehler: %2</translation>
    </message>
    <message>
        <source>Could not find the help book.
Looked for:
</source>
        <translation>Die Hilfe wurde nicht gefunden.
Gesucht wurde:
</translation>
    </message>
    <message>
        <source>It has no changes since it was shown.</source>
        <translation>Sie wurde seit dem Anzeigen nicht geändert.</translation>
    </message>
    <message>
        <source>Its changes will be lost.</source>
        <translation>Ihre Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>%1

The list of &quot;%2&quot; can&apos;t be saved. Quit without saving it? %3</source>
        <extracomment>%1 is the store&apos;s error, %2 the group&apos;s name, %3 whether changes are lost.</extracomment>
        <translation>%1

Die Liste von „%2“ kann nicht gespeichert werden. Ohne Speichern beenden? %3</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; were not saved: the group is read-only, or another program changed it.</source>
        <translation>Die Änderungen an „%1“ wurden nicht gespeichert: Die Gruppe ist schreibgeschützt, oder ein anderes Programm hat sie geändert.</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; were lost.</source>
        <translation>Die Änderungen an „%1“ sind verloren.</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Closes Groups</source>
        <translation>Blendet die Gruppen aus</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export Library...</source>
        <translation>Bibliothek &amp;exportieren...</translation>
    </message>
    <message>
        <source>Writes every group and its data to a .reg file.</source>
        <translation>Schreibt alle Gruppen mit ihren Daten in eine .reg-Datei.</translation>
    </message>
    <message>
        <source>Export &amp;Group...</source>
        <translation>&amp;Gruppe exportieren...</translation>
    </message>
    <message>
        <source>Writes the selected group, its subgroups and their data to a .reg file.</source>
        <translation>Schreibt die ausgewählte Gruppe, ihre Untergruppen und deren Daten in eine .reg-Datei.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Closes the window.</source>
        <translation>Schließt das Fenster.</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Gruppe</translation>
    </message>
    <message>
        <source>&amp;New Group...</source>
        <translation>&amp;Neue Gruppe...</translation>
    </message>
    <message>
        <source>Adds a new group to collection.</source>
        <translation>Fügt der Bibliothek eine neue Gruppe hinzu.</translation>
    </message>
    <message>
        <source>New &amp;SubGroup...</source>
        <translation>Neue &amp;Untergruppe...</translation>
    </message>
    <message>
        <source>Adds a new subgroup to collection.</source>
        <translation>Fügt der Bibliothek eine neue Untergruppe hinzu.</translation>
    </message>
    <message>
        <source>&amp;Rename Group...</source>
        <translation>Gruppe u&amp;mbenennen...</translation>
    </message>
    <message>
        <source>Renames group.</source>
        <translation>Benennt die Gruppe um.</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>Gruppe &amp;löschen</translation>
    </message>
    <message>
        <source>Removes group and all its data.</source>
        <translation>Entfernt die Gruppe mit allen ihren Daten.</translation>
    </message>
    <message>
        <source>Refresh Group</source>
        <translation>Gruppe neu laden</translation>
    </message>
    <message>
        <source>Reloads all data for group.</source>
        <translation>Lädt alle Daten der Gruppe neu.</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Da&amp;ten</translation>
    </message>
    <message>
        <source>&amp;New Data...</source>
        <translation>&amp;Neue Daten...</translation>
    </message>
    <message>
        <source>Adds new data to group.</source>
        <translation>Fügt der Gruppe neue Daten hinzu.</translation>
    </message>
    <message>
        <source>&amp;Edit Data...</source>
        <translation>Daten &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Edits selected data.</source>
        <translation>Bearbeitet die ausgewählten Daten.</translation>
    </message>
    <message>
        <source>&amp;Delete Data</source>
        <translation>Daten &amp;löschen</translation>
    </message>
    <message>
        <source>Deletes data from group.</source>
        <translation>Löscht Daten aus der Gruppe.</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>Selects all data in group.</source>
        <translation>Wählt alle Daten der Gruppe aus.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the selected data to the clipboard.</source>
        <translation>Kopiert die ausgewählten Daten in die Zwischenablage.</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Adds each line of the clipboard as new data.</source>
        <translation>Fügt jede Zeile der Zwischenablage als neue Daten hinzu.</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Finds data and groups in the whole collection.</source>
        <translation>Sucht Daten und Gruppen in der ganzen Bibliothek.</translation>
    </message>
    <message>
        <source>&amp;Type into Previous Window</source>
        <translation>In vorheriges Fenster &amp;eingeben</translation>
    </message>
    <message>
        <source>Types the selected data into the window that was active before this one.</source>
        <translation>Gibt die ausgewählten Daten in das Fenster ein, das vor diesem aktiv war.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Groups Tree</source>
        <translation>&amp;Gruppenbaum</translation>
    </message>
    <message>
        <source>Shows Groups Tree.</source>
        <translation>Zeigt den Gruppenbaum.</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>In den Infobereich &amp;minimieren</translation>
    </message>
    <message>
        <source>Minimizes window into the Traybar.</source>
        <translation>Minimiert das Fenster in den Infobereich der Kontrollleiste.</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Werkzeugleisten</translation>
    </message>
    <message>
        <source>Shows or hides Toolbars.</source>
        <translation>Zeigt oder verbirgt Werkzeugleisten.</translation>
    </message>
    <message>
        <source>Group Toolbar</source>
        <translation>Gruppen-Werkzeugleiste</translation>
    </message>
    <message>
        <source>Shows Group toolbar.</source>
        <translation>Zeigt die Gruppen-Werkzeugleiste.</translation>
    </message>
    <message>
        <source>Data Toolbar</source>
        <translation>Daten-Werkzeugleiste</translation>
    </message>
    <message>
        <source>Shows Data toolbar.</source>
        <translation>Zeigt die Daten-Werkzeugleiste.</translation>
    </message>
    <message>
        <source>Options Toolbar</source>
        <translation>Optionen-Werkzeugleiste</translation>
    </message>
    <message>
        <source>Shows Options toolbar.</source>
        <translation>Zeigt die Optionen-Werkzeugleiste.</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Shows Status Bar.</source>
        <translation>Zeigt die Statusleiste.</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Separator</source>
        <translation>&amp;Trennzeichen</translation>
    </message>
    <message>
        <source>Selects the separator between data.</source>
        <translation>Wählt das Trennzeichen zwischen den Daten.</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Tabulator</translation>
    </message>
    <message>
        <source>Separates data with Tab.</source>
        <translation>Trennt die Daten mit Tabulator.</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <extracomment>The Return key, typed between the texts.</extracomment>
        <translation>&amp;Eingabetaste</translation>
    </message>
    <message>
        <source>Separates data with Return.</source>
        <translation>Trennt die Daten mit der Eingabetaste.</translation>
    </message>
    <message>
        <source>&amp;Space</source>
        <translation>&amp;Leerzeichen</translation>
    </message>
    <message>
        <source>Separates data with Space.</source>
        <translation>Trennt die Daten mit Leerzeichen.</translation>
    </message>
    <message>
        <source>Use &amp;Custom Char [ %1 ]</source>
        <extracomment>%1 is the custom character typed between the texts.</extracomment>
        <translation>Eigenes &amp;Zeichen [ %1 ]</translation>
    </message>
    <message>
        <source>Separates data with a Custom character.</source>
        <translation>Trennt die Daten mit einem eigenen Zeichen.</translation>
    </message>
    <message>
        <source>Select Custom Char...</source>
        <translation>Eigenes Zeichen wählen...</translation>
    </message>
    <message>
        <source>Selects custom character to use as separator.</source>
        <translation>Wählt das eigene Zeichen, das als Trennzeichen dient.</translation>
    </message>
    <message>
        <source>Browse on &amp;URLs</source>
        <translation>&amp;URLs im Browser öffnen</translation>
    </message>
    <message>
        <source>Opens browser when DblClicked on Data with &apos;http://&apos; or &apos;https://&apos;.</source>
        <translation>Öffnet den Browser beim Doppelklick auf Daten, die mit „http://“ oder „https://“ beginnen.</translation>
    </message>
    <message>
        <source>&amp;Confirm Delete</source>
        <translation>&amp;Löschen bestätigen</translation>
    </message>
    <message>
        <source>Confirms a Group- or Data delete.</source>
        <translation>Fragt vor dem Löschen von Gruppen oder Daten nach.</translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Keeps on top of other windows.</source>
        <translation>Hält das Fenster über allen anderen.</translation>
    </message>
    <message>
        <source>Typing S&amp;peed</source>
        <translation>Eingabe&amp;geschwindigkeit</translation>
    </message>
    <message>
        <source>Selects how fast data are typed.</source>
        <translation>Wählt, wie schnell Daten eingegeben werden.</translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation>&amp;Schnellstmöglich</translation>
    </message>
    <message>
        <source>Types data as fast as the target takes them.</source>
        <translation>Gibt die Daten so schnell ein, wie das Ziel sie annimmt.</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>Types about 60 characters a second, for remote desktops.</source>
        <translation>Gibt etwa 60 Zeichen pro Sekunde ein, für entfernte Desktops.</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>Noch la&amp;ngsamer</translation>
    </message>
    <message>
        <source>Types about 20 characters a second, for slow virtual machines.</source>
        <translation>Gibt etwa 20 Zeichen pro Sekunde ein, für langsame virtuelle Maschinen.</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>Internet-Browser</translation>
    </message>
    <message>
        <source>Opens a copy of your default browser.</source>
        <translation>Öffnet Ihren Standardbrowser.</translation>
    </message>
    <message>
        <source>&amp;Notepad</source>
        <extracomment>The desktop&apos;s text editor, under the name of the original program&apos;s command.</extracomment>
        <translation>E&amp;ditor</translation>
    </message>
    <message>
        <source>Opens a session of Notepad.</source>
        <translation>Öffnet den Texteditor.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Opens helpfile.</source>
        <translation>Öffnet die Hilfe.</translation>
    </message>
    <message>
        <source>Visit home&amp;page</source>
        <translation>&amp;Homepage besuchen</translation>
    </message>
    <message>
        <source>Visits the Vellora Manager homepage on the .net.</source>
        <translation>Besucht die Homepage von Vellora Manager im Netz.</translation>
    </message>
    <message>
        <source>Send &amp;email</source>
        <translation>&amp;E-Mail senden</translation>
    </message>
    <message>
        <source>Sends an email to me.</source>
        <translation>Sendet dem Autor eine E-Mail.</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Shows information about Vellora Manager</source>
        <translation>Zeigt Informationen über Vellora Manager</translation>
    </message>
    <message>
        <source>New SubGroup...</source>
        <translation>Neue Untergruppe...</translation>
    </message>
    <message>
        <source>New Data</source>
        <translation>Neue Daten</translation>
    </message>
    <message>
        <source>Edit Data</source>
        <translation>Daten bearbeiten</translation>
    </message>
    <message>
        <source>Delete Data</source>
        <translation>Daten löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Selects all data in Group.</source>
        <translation>Wählt alle Daten der Gruppe aus.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Type into Previous Window</source>
        <translation>In vorheriges Fenster eingeben</translation>
    </message>
    <message>
        <source>Vellora Manager</source>
        <translation>Vellora Manager</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Werkzeugleisten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Add data</source>
        <translation>Daten hinzufügen</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>Daten entfernen</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Daten bearbeiten</translation>
    </message>
    <message>
        <source>Find data</source>
        <translation>Daten suchen</translation>
    </message>
    <message>
        <source>untitled window</source>
        <translation>Fenster ohne Titel</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Importable files (*.reg *.csv *.yml *.yaml);;Registry files (*.reg);;CSV files (*.csv);;Snippet files (*.yml *.yaml);;All files (*)</source>
        <translation>Importierbare Dateien (*.reg *.csv *.yml *.yaml);;Registrierungsdateien (*.reg);;CSV-Dateien (*.csv);;Textbaustein-Dateien (*.yml *.yaml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>Export Group as CSV</source>
        <translation>Gruppe als CSV exportieren</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into the group &quot;%2&quot;: %3.</source>
        <translation>„%1“ in die Gruppe „%2“ importiert: %3.</translation>
    </message>
    <message>
        <source> 1 entry without a &quot;replace:&quot; text was left out.</source>
        <translation> 1 Eintrag ohne „replace:“-Text wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Merges the groups and data of a .reg file into the library, or makes a group of a CSV or snippet file.</source>
        <translation>Übernimmt die Gruppen und Daten einer .reg-Datei in die Bibliothek oder macht aus einer CSV- oder Textbaustein-Datei eine Gruppe.</translation>
    </message>
    <message>
        <source>Export Group as &amp;CSV...</source>
        <translation>Gruppe als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Writes the data of the selected group to a CSV file, one item per row.</source>
        <translation>Schreibt die Daten der ausgewählten Gruppe in eine CSV-Datei, einen Eintrag pro Zeile.</translation>
    </message>
    <message>
        <source>Pause &amp;Between Fields</source>
        <translation>&amp;Pause zwischen Feldern</translation>
    </message>
    <message>
        <source>Selects how long to wait after each separator.</source>
        <translation>Wählt, wie lange nach jedem Trennzeichen gewartet wird.</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;0.1 s</source>
        <translation>&amp;0,1 s</translation>
    </message>
    <message>
        <source>0.&amp;3 s</source>
        <translation>0,&amp;3 s</translation>
    </message>
    <message>
        <source>&amp;1 s</source>
        <translation>&amp;1 s</translation>
    </message>
    <message>
        <source>Waits %1 s after each separator before the next data.</source>
        <translation>Wartet nach jedem Trennzeichen %1 s, bevor die nächsten Daten eingegeben werden.</translation>
    </message>
    <message>
        <source>Types the next data right after the separator.</source>
        <translation>Gibt die nächsten Daten direkt nach dem Trennzeichen ein.</translation>
    </message>
    <message>
        <source>Pic&amp;ker Shortcut...</source>
        <translation>Tastenkürzel der &amp;Schnellauswahl...</translation>
    </message>
    <message>
        <source>Selects the keys that open the picker from any program.</source>
        <translation>Wählt die Tasten, die die Schnellauswahl aus jedem Programm öffnen.</translation>
    </message>
    <message>
        <source>Vellora Manager Picker</source>
        <translation>Vellora Manager – Schnellauswahl</translation>
    </message>
    <message>
        <source>The picker was closed; nothing was typed.</source>
        <translation>Die Schnellauswahl wurde geschlossen; es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Typed &quot;%1&quot;.</source>
        <translation>„%1“ eingegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no data; nothing was typed.</source>
        <translation>„%1“ enthält keine Daten; es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Nothing was typed: the keyboard focus came back to Vellora Manager, not to another program.</source>
        <translation>Es wurde nichts eingegeben: Der Tastaturfokus kam zu Vellora Manager zurück, nicht zu einem anderen Programm.</translation>
    </message>
    <message>
        <source>Bind vellora-manager --pick to a shortcut in your desktop&apos;s keyboard settings.</source>
        <translation>Legen Sie in den Tastatureinstellungen Ihrer Arbeitsumgebung ein Tastenkürzel für vellora-manager --pick fest.</translation>
    </message>
    <message>
        <source>The picker&apos;s shortcut %1 could not be taken: %2 Choose another under Options &gt; Picker Shortcut...</source>
        <translation>Das Tastenkürzel %1 der Schnellauswahl konnte nicht belegt werden: %2 Wählen Sie unter Optionen &gt; Tastenkürzel der Schnellauswahl... ein anderes.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be the picker&apos;s shortcut: %2</source>
        <translation>%1 kann nicht das Tastenkürzel der Schnellauswahl sein: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n entries without a &quot;replace:&quot; text were left out.</source>
        <translation>
            <numerusform> %n Eintrag ohne „replace:“-Text wurde ausgelassen.</numerusform>
            <numerusform> %n Einträge ohne „replace:“-Text wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The desktop gives the picker the shortcut %1; its keyboard settings change it.</source>
        <translation>Die Arbeitsumgebung legt die Schnellauswahl auf das Tastenkürzel %1; ändern lässt es sich in ihren Tastatureinstellungen.</translation>
    </message>
    <message>
        <source>The desktop gave the picker no shortcut: %1 Bind vellora-manager --pick to a shortcut in its keyboard settings; the help says how.</source>
        <translation>Die Arbeitsumgebung hat der Schnellauswahl kein Tastenkürzel gegeben: %1 Legen Sie in ihren Tastatureinstellungen ein Tastenkürzel für vellora-manager --pick fest; die Hilfe beschreibt, wie.</translation>
    </message>
    <message>
        <source>This desktop gives Vellora Manager no shortcut of its own. Bind the command vellora-manager --pick to a shortcut in the desktop&apos;s keyboard settings; Help &gt; Contents says how.</source>
        <translation>Diese Arbeitsumgebung gibt Vellora Manager kein eigenes Tastenkürzel. Legen Sie in den Tastatureinstellungen der Arbeitsumgebung ein Tastenkürzel für den Befehl vellora-manager --pick fest; wie, steht unter Hilfe &gt; Inhalt.</translation>
    </message>
</context>
<context>
    <name>TypingDrag</name>
    <message>
        <source>Dropped on the program&apos;s own window; nothing was typed.</source>
        <translation>Auf dem eigenen Fenster des Programms abgelegt; es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>Still typing the last drop; nothing more was typed.</source>
        <translation>Die letzten Daten werden noch eingegeben; es wurde nichts weiter eingegeben.</translation>
    </message>
</context>
<context>
    <name>WaylandBackend</name>
    <message>
        <source>The connection to the Wayland compositor was lost.</source>
        <translation>Die Verbindung zum Wayland-Compositor ist abgebrochen.</translation>
    </message>
    <message>
        <source>Could not hand the keymap to the compositor.</source>
        <translation>Die Tastenzuordnung konnte nicht an den Compositor übergeben werden.</translation>
    </message>
    <message>
        <source>Could not connect to the Wayland compositor.</source>
        <translation>Keine Verbindung zum Wayland-Compositor möglich.</translation>
    </message>
    <message>
        <source>No Wayland virtual input.</source>
        <translation>Keine virtuelle Eingabe unter Wayland.</translation>
    </message>
</context>
<context>
    <name>X11Backend</name>
    <message>
        <source>The keymap could not be read.</source>
        <translation>Die Tastenzuordnung konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The keyboard has no free key to type &quot;%1&quot;.</source>
        <translation>Die Tastatur hat keine freie Taste, um „%1“ einzugeben.</translation>
    </message>
    <message>
        <source>Could not record the keys to be rebound in %1: %2.</source>
        <translation>Die umzubelegenden Tasten konnten nicht in %1 festgehalten werden: %2.</translation>
    </message>
    <message>
        <source>Could not record the keys to be rebound in %1.</source>
        <translation>Die umzubelegenden Tasten konnten nicht in %1 festgehalten werden.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>Die Verbindung zum X-Server ist abgebrochen.</translation>
    </message>
    <message>
        <source>The keyboard layout could not be read.</source>
        <translation>Die Tastaturbelegung konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Typing stopped: the keyboard focus left the window.</source>
        <translation>Eingabe abgebrochen: Der Tastaturfokus hat das Fenster verlassen.</translation>
    </message>
    <message>
        <source>Could not open the X display &quot;%1&quot;.</source>
        <translation>Die X-Anzeige „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The X server has no XTEST extension.</source>
        <translation>Der X-Server hat keine XTEST-Erweiterung.</translation>
    </message>
    <message>
        <source>The X server has no usable XKEYBOARD extension.</source>
        <translation>Der X-Server hat keine brauchbare XKEYBOARD-Erweiterung.</translation>
    </message>
    <message>
        <source>No X display.</source>
        <translation>Keine X-Anzeige.</translation>
    </message>
    <message>
        <source>The keyboard layout has no key for the separator.</source>
        <translation>Die Tastaturbelegung hat keine Taste für das Trennzeichen.</translation>
    </message>
    <message>
        <source>The keyboard state could not be read.</source>
        <translation>Der Tastaturzustand konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>X11Hotkey</name>
    <message>
        <source>There is no X display to take the shortcut on.</source>
        <translation>Es gibt keine X-Anzeige, auf der das Tastenkürzel belegt werden könnte.</translation>
    </message>
    <message>
        <source>The keyboard has no such key.</source>
        <translation>Die Tastatur hat keine solche Taste.</translation>
    </message>
    <message>
        <source>Another program holds that shortcut.</source>
        <translation>Ein anderes Programm belegt dieses Tastenkürzel.</translation>
    </message>
</context>
</TS>
