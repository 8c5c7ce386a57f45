<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FillingTexts</name>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot; to window.</source>
        <translation>Envoi de «&#xa0;%1&#xa0;» à la fenêtre.</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Envoi de «&#xa0;%1&#xa0;» à «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Failed to get handle of window.</source>
        <translation>Impossible d&apos;obtenir le handle de la fenêtre.</translation>
    </message>
    <message>
        <source>Nothing was typed: the window under the pointer did not take the keyboard focus.</source>
        <translation>Rien n&apos;a été saisi&#xa0;: la fenêtre sous le pointeur n&apos;a pas pris le focus clavier.</translation>
    </message>
    <message>
        <source>Nothing was typed: keys or mouse buttons were still held down.</source>
        <translation>Rien n&apos;a été saisi&#xa0;: des touches ou des boutons de la souris étaient encore enfoncés.</translation>
    </message>
    <message>
        <source>Typing into native Wayland windows is not supported yet; nothing was typed.</source>
        <translation>La saisie dans les fenêtres Wayland natives n&apos;est pas encore prise en charge&#xa0;; rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Typing into &quot;%1&quot;...</source>
        <translation>Saisie dans «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <source>Nothing was typed: the previous window is gone.</source>
        <translation>Rien n&apos;a été saisi&#xa0;: la fenêtre précédente n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Nothing was typed: &quot;%1&quot; did not take the keyboard focus.</source>
        <translation>Rien n&apos;a été saisi&#xa0;: «&#xa0;%1&#xa0;» n&apos;a pas pris le focus clavier.</translation>
    </message>
    <message>
        <source>Typing into the previous window is not supported on this desktop; nothing was typed.</source>
        <translation>La saisie dans la fenêtre précédente n&apos;est pas prise en charge sur ce bureau&#xa0;; rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Nothing was typed: no window of another program was active before this one.</source>
        <translation>Rien n&apos;a été saisi&#xa0;: aucune fenêtre d&apos;un autre programme n&apos;était active avant celle-ci.</translation>
    </message>
    <message>
        <source>Nothing was typed: this Wayland desktop offers programs no way to type into other windows; the help page Wayland and X11 says what it needs.</source>
        <translation>Rien n&apos;a été saisi&#xa0;: ce bureau Wayland n&apos;offre aux programmes aucun moyen de saisir dans d&apos;autres fenêtres&#xa0;; la page d&apos;aide «&#xa0;Wayland and X11&#xa0;» indique ce qu&apos;il lui faut.</translation>
    </message>
    <message>
        <source>An input method is composing in the target; switch it to direct input and drop again.</source>
        <translation>Une méthode de saisie est en cours de composition dans la cible&#xa0;; passez-la en saisie directe et déposez à nouveau.</translation>
    </message>
    <message>
        <source>Typing was stopped.</source>
        <translation>La saisie a été arrêtée.</translation>
    </message>
    <message>
        <source>The drag was cancelled; nothing was typed.</source>
        <translation>Le glisser a été annulé&#xa0;; rien n&apos;a été saisi.</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>Finding...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 résultat</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IBusTextEngine</name>
    <message>
        <source>IBus could not be reached: %1</source>
        <translation>IBus est injoignable&#xa0;: %1</translation>
    </message>
    <message>
        <source>IBus did not start the typing engine</source>
        <translation>IBus n&apos;a pas démarré le moteur de saisie</translation>
    </message>
    <message>
        <source>IBus went away: %1</source>
        <translation>IBus a disparu&#xa0;: %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>the typing engine is no longer active</source>
        <translation>le moteur de saisie n&apos;est plus actif</translation>
    </message>
    <message>
        <source>the field has no input method</source>
        <translation>le champ n&apos;a pas de méthode de saisie</translation>
    </message>
    <message>
        <source>typing was stopped</source>
        <translation>la saisie a été arrêtée</translation>
    </message>
    <message>
        <source>the field did not take the text from the input method</source>
        <translation>le champ n&apos;a pas accepté le texte de la méthode de saisie</translation>
    </message>
</context>
<context>
    <name>ImportFileError</name>
    <message>
        <source>the quote opened on this line is never closed</source>
        <translation>le guillemet ouvert sur cette ligne n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>text after the closing quote: &quot;%1&quot;</source>
        <translation>texte après le guillemet fermant&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a quote inside a field that doesn&apos;t begin with one: &quot;%1&quot;</source>
        <translation>guillemet dans un champ qui ne commence pas par un guillemet&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>text longer than the store&apos;s limit of %n bytes</source>
        <translation>
            <numerusform>texte plus long que la limite de %n octet du stockage</numerusform>
            <numerusform>texte plus long que la limite de %n octets du stockage</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>invalid UTF-8 text</source>
        <translation>texte UTF-8 non valide</translation>
    </message>
    <message>
        <source>invalid UTF-16 text</source>
        <translation>texte UTF-16 non valide</translation>
    </message>
    <message>
        <source>the file ends in the middle of a UTF-16 character</source>
        <translation>le fichier se termine au milieu d&apos;un caractère UTF-16</translation>
    </message>
    <message numerus="yes">
        <source>value longer than the store&apos;s limit of %n bytes</source>
        <translation>
            <numerusform>valeur plus longue que la limite de %n octet du stockage</numerusform>
            <numerusform>valeur plus longue que la limite de %n octets du stockage</numerusform>
        </translation>
    </message>
    <message>
        <source>NUL character in the text</source>
        <translation>caractère NUL dans le texte</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>texte inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>text after the closing &quot;]&quot; of the key</source>
        <translation>texte après le «&#xa0;]&#xa0;» fermant de la clé</translation>
    </message>
    <message>
        <source>key name without closing &quot;]&quot;</source>
        <translation>nom de clé sans «&#xa0;]&#xa0;» fermant</translation>
    </message>
    <message>
        <source>unknown hive &quot;%1&quot; (only HKEY_CURRENT_USER can be imported)</source>
        <translation>ruche inconnue «&#xa0;%1&#xa0;» (seule HKEY_CURRENT_USER peut être importée)</translation>
    </message>
    <message>
        <source>key name with a carriage return, which a .reg file can&apos;t carry</source>
        <translation>nom de clé contenant un retour chariot, qu&apos;un fichier .reg ne peut pas contenir</translation>
    </message>
    <message numerus="yes">
        <source>key path deeper than %n levels</source>
        <translation>
            <numerusform>chemin de clé de plus de %n niveau</numerusform>
            <numerusform>chemin de clé de plus de %n niveaux</numerusform>
        </translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself can&apos;t be deleted</source>
        <translation>HKEY_CURRENT_USER elle-même ne peut pas être supprimée</translation>
    </message>
    <message>
        <source>bad escape &quot;\%1&quot; in value name</source>
        <translation>séquence d&apos;échappement «&#xa0;\%1&#xa0;» incorrecte dans le nom de valeur</translation>
    </message>
    <message>
        <source>bad escape &quot;\%1&quot; in string</source>
        <translation>séquence d&apos;échappement «&#xa0;\%1&#xa0;» incorrecte dans la chaîne</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>nom de valeur non terminé</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>chaîne non terminée</translation>
    </message>
    <message>
        <source>value before any key</source>
        <translation>valeur avant toute clé</translation>
    </message>
    <message>
        <source>value name with a carriage return, which a .reg file can&apos;t carry</source>
        <translation>nom de valeur contenant un retour chariot, qu&apos;un fichier .reg ne peut pas contenir</translation>
    </message>
    <message>
        <source>missing &quot;=&quot; after the value name</source>
        <translation>«&#xa0;=&#xa0;» manquant après le nom de valeur</translation>
    </message>
    <message>
        <source>text after &quot;-&quot;: &quot;%1&quot;</source>
        <translation>texte après «&#xa0;-&#xa0;»&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>bad dword value &quot;%1&quot;</source>
        <translation>valeur dword incorrecte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>bad value type &quot;%1&quot;</source>
        <translation>type de valeur incorrect «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown value type &quot;%1&quot;</source>
        <translation>type de valeur inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>octet hexadécimal incorrect «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;\&quot; continues the value past the end of the file</source>
        <translation>«&#xa0;\&#xa0;» prolonge la valeur au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>hex(1) data has an odd number of bytes</source>
        <translation>les données hex(1) ont un nombre impair d&apos;octets</translation>
    </message>
    <message>
        <source>hex(1) data is not valid UTF-16</source>
        <translation>les données hex(1) ne sont pas de l&apos;UTF-16 valide</translation>
    </message>
    <message>
        <source>missing header line &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>ligne d&apos;en-tête «&#xa0;%1&#xa0;» ou «&#xa0;%2&#xa0;» manquante</translation>
    </message>
    <message>
        <source>bad YAML: %1</source>
        <translation>YAML incorrect&#xa0;: %1</translation>
    </message>
    <message>
        <source>no &quot;matches:&quot; list, as a match file has</source>
        <translation>pas de liste «&#xa0;matches:&#xa0;» comme en contient un fichier d&apos;extraits</translation>
    </message>
    <message>
        <source>&quot;matches:&quot; is not a list</source>
        <translation>«&#xa0;matches:&#xa0;» n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>an entry of &quot;matches:&quot; is not a map</source>
        <translation>une entrée de «&#xa0;matches:&#xa0;» n&apos;est pas un dictionnaire</translation>
    </message>
    <message>
        <source>&quot;replace:&quot; holds no text</source>
        <translation>«&#xa0;replace:&#xa0;» ne contient aucun texte</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read: %2</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» est illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a folder of this user&apos;s own</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;appartient pas à cet utilisateur</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not private (mode %2)</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;est pas privé (mode %2)</translation>
    </message>
    <message>
        <source>Cannot open the lock &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le verrou «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>a delivery of this program is using it</source>
        <translation>une saisie de ce programme l&apos;utilise</translation>
    </message>
    <message>
        <source>a delivery that is still running holds it</source>
        <translation>une saisie encore en cours le détient</translation>
    </message>
    <message>
        <source>its lock cannot be taken: %1</source>
        <translation>son verrou ne peut pas être pris&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PortalBackend</name>
    <message>
        <source>%1 Typing stopped at a separator; the next drop asks for the permission again.</source>
        <translation>%1 La saisie s&apos;est arrêtée à un séparateur&#xa0;; le prochain dépôt redemandera l&apos;autorisation.</translation>
    </message>
    <message>
        <source>%1 Typing stopped before “%2”; the next drop asks for the permission again.</source>
        <translation>%1 La saisie s&apos;est arrêtée avant «&#xa0;%2&#xa0;»&#xa0;; le prochain dépôt redemandera l&apos;autorisation.</translation>
    </message>
    <message>
        <source>Typing stopped at a separator: %1.</source>
        <translation>La saisie s&apos;est arrêtée à un séparateur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Typing stopped before “%1”: %2.</source>
        <translation>La saisie s&apos;est arrêtée avant «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the field does not take text from the input method</source>
        <translation>le champ n&apos;accepte pas le texte de la méthode de saisie</translation>
    </message>
    <message>
        <source>%1 Nothing was typed; the next drop asks for the permission again.</source>
        <translation>%1 Rien n&apos;a été saisi&#xa0;; le prochain dépôt redemandera l&apos;autorisation.</translation>
    </message>
    <message>
        <source>Nothing was typed: these characters cannot be typed on this desktop: %1.</source>
        <translation>Rien n&apos;a été saisi&#xa0;: ces caractères ne peuvent pas être saisis sur ce bureau&#xa0;: %1.</translation>
    </message>
    <message>
        <source>this desktop&apos;s remote keyboard mixes up capitals and symbols</source>
        <translation>le clavier distant de ce bureau confond majuscules et symboles</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard layout could not be read</source>
        <translation>la disposition du clavier du bureau n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>the desktop does not tell which of its keyboard layouts is in use</source>
        <translation>le bureau n&apos;indique pas laquelle de ses dispositions de clavier est utilisée</translation>
    </message>
    <message>
        <source>the desktop types from its first keyboard layout only and did not switch to it</source>
        <translation>le bureau ne saisit qu&apos;avec sa première disposition de clavier et n&apos;est pas passé à celle-ci</translation>
    </message>
    <message>
        <source>the keyboard layout has no key for %1</source>
        <translation>la disposition du clavier n&apos;a pas de touche pour %1</translation>
    </message>
    <message>
        <source>the desktop&apos;s first keyboard layout, the one it types with, has no key for %1</source>
        <translation>la première disposition de clavier du bureau, celle avec laquelle il saisit, n&apos;a pas de touche pour %1</translation>
    </message>
    <message>
        <source>Nothing was typed: %1, and %2.</source>
        <translation>Rien n&apos;a été saisi&#xa0;: %1, et %2.</translation>
    </message>
    <message>
        <source>Start IBus and drop again.</source>
        <translation>Démarrez IBus et déposez à nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>no input method runs</source>
        <translation>aucune méthode de saisie n&apos;est active</translation>
    </message>
</context>
<context>
    <name>PortalGlobalShortcut</name>
    <message>
        <source>The desktop cannot be asked for that key.</source>
        <translation>Cette touche ne peut pas être demandée au bureau.</translation>
    </message>
    <message>
        <source>There is no session bus to ask the desktop for a shortcut on.</source>
        <translation>Aucun bus de session ne permet de demander un raccourci au bureau.</translation>
    </message>
    <message>
        <source>The desktop offers no global shortcuts (%1).</source>
        <translation>Le bureau ne propose pas de raccourcis globaux (%1).</translation>
    </message>
    <message>
        <source>The shortcut was refused on the desktop.</source>
        <translation>Le raccourci a été refusé sur le bureau.</translation>
    </message>
    <message>
        <source>The desktop made no session for a shortcut.</source>
        <translation>Le bureau n&apos;a ouvert aucune session pour un raccourci.</translation>
    </message>
    <message>
        <source>The desktop did not bind the shortcut.</source>
        <translation>Le bureau n&apos;a pas associé le raccourci.</translation>
    </message>
    <message>
        <source>The desktop bound no keys to the picker.</source>
        <translation>Le bureau n&apos;a associé aucune touche au sélecteur.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal did not bind the shortcut (%1).</source>
        <translation>Le portail du bureau n&apos;a pas associé le raccourci (%1).</translation>
    </message>
    <message>
        <source>The desktop ended the shortcut.</source>
        <translation>Le bureau a mis fin au raccourci.</translation>
    </message>
    <message>
        <source>Open the Vellora Manager picker</source>
        <translation>Ouvrir le sélecteur de Vellora Manager</translation>
    </message>
</context>
<context>
    <name>PortalSession</name>
    <message>
        <source>The permission to type was refused on the desktop; nothing was typed. The next drop asks again.</source>
        <translation>L&apos;autorisation de saisir a été refusée sur le bureau&#xa0;; rien n&apos;a été saisi. Le prochain dépôt redemandera l&apos;autorisation.</translation>
    </message>
    <message>
        <source>The desktop did not grant the permission to type; nothing was typed. The next drop asks again.</source>
        <translation>Le bureau n&apos;a pas accordé l&apos;autorisation de saisir&#xa0;; rien n&apos;a été saisi. Le prochain dépôt redemandera l&apos;autorisation.</translation>
    </message>
    <message>
        <source>The desktop offers no remote input portal (%1); nothing was typed.</source>
        <translation>Le bureau n&apos;offre aucun portail de saisie à distance (%1)&#xa0;; rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>The desktop allowed no keyboard and pointer input; nothing was typed. The next drop asks again.</source>
        <translation>Le bureau n&apos;a autorisé ni le clavier ni le pointeur&#xa0;; rien n&apos;a été saisi. Le prochain dépôt redemandera l&apos;autorisation.</translation>
    </message>
    <message>
        <source>The desktop ended the permission to type.</source>
        <translation>Le bureau a mis fin à l&apos;autorisation de saisir.</translation>
    </message>
    <message>
        <source>The desktop portal went away.</source>
        <translation>Le portail du bureau a disparu.</translation>
    </message>
    <message>
        <source>Typing is allowed now; nothing was typed, as the pointer has moved since: drop again.</source>
        <translation>La saisie est maintenant autorisée&#xa0;; rien n&apos;a été saisi, car le pointeur a bougé depuis&#xa0;: déposez à nouveau.</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to type; nothing was typed.</source>
        <translation>Le bureau n&apos;a pas répondu à la demande de saisie&#xa0;; rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>pas de bus de session</translation>
    </message>
    <message>
        <source>%1 Nothing was typed; the next drop asks again.</source>
        <translation>%1 Rien n&apos;a été saisi&#xa0;; le prochain dépôt redemandera l&apos;autorisation.</translation>
    </message>
</context>
<context>
    <name>ShownGroup</name>
    <message>
        <source>&quot;%1&quot; is read-only (%2): it did not load whole. Refresh reloads it.</source>
        <translation>«&#xa0;%1&#xa0;» est en lecture seule (%2)&#xa0;: il n&apos;a pas été chargé en entier. «&#xa0;Actualiser le groupe&#xa0;» le recharge.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not load whole: %2

Edit it anyway? The items that can be read are kept; the values that can&apos;t be read are removed from the group when it is next saved.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été chargé en entier&#xa0;: %2

Le modifier quand même&#xa0;? Les éléments lisibles sont conservés&#xa0;; les valeurs illisibles seront retirées du groupe lors de son prochain enregistrement.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be edited; the values that could not be read go at its next save.</source>
        <translation>«&#xa0;%1&#xa0;» peut être modifié&#xa0;; les valeurs illisibles disparaîtront à son prochain enregistrement.</translation>
    </message>
    <message>
        <source>Nothing was moved: &quot;%1&quot; did not load whole (%2).</source>
        <translation>Rien n&apos;a été déplacé&#xa0;: «&#xa0;%1&#xa0;» n&apos;a pas été chargé en entier (%2).</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; in the store since it was shown here, and the list holds changes of yours that are not saved yet.

Keep mine: the list stays as it is, and replaces the other program&apos;s version when it is saved.
Take theirs: the list shows the group as the other program left it, and your changes are dropped.</source>
        <translation>Un autre programme a modifié «&#xa0;%1&#xa0;» dans le stockage depuis son affichage ici, et la liste contient des modifications de votre part pas encore enregistrées.

Garder les miennes&#xa0;: la liste reste telle quelle et remplace la version de l&apos;autre programme à l&apos;enregistrement.
Prendre les leurs&#xa0;: la liste affiche le groupe tel que l&apos;autre programme l&apos;a laissé, et vos modifications sont abandonnées.</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Garder les miennes</translation>
    </message>
    <message>
        <source>Take theirs</source>
        <translation>Prendre les leurs</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was reloaded: another program changed it.</source>
        <translation>«&#xa0;%1&#xa0;» a été rechargé&#xa0;: un autre programme l&apos;a modifié.</translation>
    </message>
</context>
<context>
    <name>StoreDatabase</name>
    <message>
        <source>Cannot use the store &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;utiliser le stockage «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot save to the store &quot;%1&quot;: the file is damaged; it was left as it is</source>
        <translation>Impossible d&apos;enregistrer dans le stockage «&#xa0;%1&#xa0;»&#xa0;: le fichier est endommagé&#xa0;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>Cannot open the store &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le stockage «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read the store &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le stockage «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to save changes to the store &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer les modifications dans le stockage «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is damaged (%1); it was left as it is</source>
        <translation>le fichier est endommagé (%1)&#xa0;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>it can&apos;t be written (%1)</source>
        <translation>il n&apos;est pas accessible en écriture (%1)</translation>
    </message>
    <message>
        <source>another program holds it locked</source>
        <translation>un autre programme le verrouille</translation>
    </message>
    <message>
        <source>Cannot use the store &quot;%1&quot;: the file is damaged (%2); it was left as it is</source>
        <translation>Impossible d&apos;utiliser le stockage «&#xa0;%1&#xa0;»&#xa0;: le fichier est endommagé (%2)&#xa0;; il a été laissé tel quel</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for the store: %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;» du stockage&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open the folder &quot;%1&quot; of the store: %2</source>
        <translation>Impossible d&apos;ouvrir le dossier «&#xa0;%1&#xa0;» du stockage&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot; of the store private (mode 0700): %2</source>
        <translation>Impossible de rendre privé le dossier «&#xa0;%1&#xa0;» du stockage (mode 0700)&#xa0;: %2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which can&apos;t be used (%3); no store was made there</source>
        <translation>Le stockage «&#xa0;%1&#xa0;» est un lien vers «&#xa0;%2&#xa0;», inutilisable (%3)&#xa0;; aucun stockage n&apos;y a été créé</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which is not a regular file</source>
        <translation>Le stockage «&#xa0;%1&#xa0;» est un lien vers «&#xa0;%2&#xa0;», qui n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which belongs to another user</source>
        <translation>Le stockage «&#xa0;%1&#xa0;» est un lien vers «&#xa0;%2&#xa0;», qui appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>Cannot open the store &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le stockage «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create the store &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le stockage «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is not a regular file</source>
        <translation>Le stockage «&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot make the store &quot;%1&quot; private (mode 0600): %2</source>
        <translation>Impossible de rendre privé le stockage «&#xa0;%1&#xa0;» (mode 0600)&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>Glossaire : data = données (un texte : élément) ; group = groupe ; subgroup = sous-groupe ; groups tree = arborescence des groupes ; library/collection = bibliothèque ; separator = séparateur ; custom character = caractère personnalisé ; type (into a window) = saisir ; drop = déposer ; store = stockage ; tray = zone de notification ; toolbar = barre d&apos;outils ; status bar = barre d&apos;état ; refresh = actualiser ; read-only = en lecture seule. Guillemets « … » avec espaces insécables ; espace insécable avant « : ; ? ».</translatorcomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Picker Shortcut</source>
        <translation>Raccourci du sélecteur</translation>
    </message>
    <message>
        <source>Press the keys that open the picker from any program; Backspace for none.</source>
        <translation>Appuyez sur les touches qui ouvrent le sélecteur depuis n&apos;importe quel programme&#xa0;; Retour arrière pour n&apos;en définir aucun.</translation>
    </message>
    <message>
        <source>The first row names the columns: no item for it</source>
        <translation>La première ligne contient les noms des colonnes&#xa0;: elle ne donne aucun élément</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n columns. Each row gives one item, from the column:</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» a %n colonne. Chaque ligne donne un élément, tiré de la colonne&#xa0;:</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» a %n colonnes. Chaque ligne donne un élément, tiré de la colonne&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <source>Find data and groups</source>
        <translation>Rechercher des données et des groupes</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Closes the find bar (Escape)</source>
        <translation>Ferme la barre de recherche (Échap)</translation>
    </message>
    <message>
        <source>Closes the find bar and shows the group again.</source>
        <translation>Ferme la barre de recherche et réaffiche le groupe.</translation>
    </message>
</context>
<context>
    <name>TFindMatchesModel</name>
    <message>
        <source>A group whose name matches</source>
        <translation>Un groupe dont le nom correspond</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
</context>
<context>
    <name>TFloatingToolbarFrame</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>THyperLink</name>
    <message>
        <source>Copy URL to Clipboard</source>
        <translation>Copier l&apos;adresse dans le presse-papiers</translation>
    </message>
    <message>
        <source>Could not write to clipboard</source>
        <translation>Impossible d&apos;écrire dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>TLongTextDialog</name>
    <message>
        <source>Edit Data</source>
        <translation>Modifier les données</translation>
    </message>
    <message>
        <source>Takes the text (Ctrl+Return)</source>
        <translation>Valide le texte (Ctrl+Entrée)</translation>
    </message>
</context>
<context>
    <name>TPicker</name>
    <message>
        <source>Vellora Manager Picker</source>
        <translation>Sélecteur de Vellora Manager</translation>
    </message>
    <message>
        <source>Find data or a group</source>
        <translation>Rechercher des données ou un groupe</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to open key %1</source>
        <translation>Impossible d&apos;ouvrir la clé %1</translation>
    </message>
    <message>
        <source>Failed to create the group &quot;%1&quot;</source>
        <translation>Impossible de créer le groupe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; does not exist</source>
        <translation>La clé «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; vanished during the export</source>
        <translation>La clé «&#xa0;%1&#xa0;» a disparu pendant l&apos;exportation</translation>
    </message>
    <message>
        <source>A key below &quot;%1&quot; has a name with a line break or NUL, which a .reg file can&apos;t carry</source>
        <translation>Une clé sous «&#xa0;%1&#xa0;» a un nom contenant un saut de ligne ou un NUL, qu&apos;un fichier .reg ne peut pas contenir</translation>
    </message>
    <message>
        <source>A key below &quot;%1&quot; has a name that is empty or holds &quot;\&quot;, which no key path can carry</source>
        <translation>Une clé sous «&#xa0;%1&#xa0;» a un nom vide ou contenant «&#xa0;\&#xa0;», qu&apos;aucun chemin de clé ne peut contenir</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>L&apos;importation a été annulée&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The name of a value in &quot;%1&quot; holds a line break or NUL, which a .reg file can&apos;t carry</source>
        <translation>Le nom d&apos;une valeur dans «&#xa0;%1&#xa0;» contient un saut de ligne ou un NUL, qu&apos;un fichier .reg ne peut pas contenir</translation>
    </message>
    <message>
        <source>%1 in the store &quot;%2&quot;: %3</source>
        <translation>%1 (stockage «&#xa0;%2&#xa0;»)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d&apos;enregistrer les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes are more than the store takes (%2)</source>
        <translation>
            <numerusform>%1&#xa0;: %n octet, c&apos;est plus que ce que le stockage accepte (%2)</numerusform>
            <numerusform>%1&#xa0;: %n octets, c&apos;est plus que ce que le stockage accepte (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open the key of toolbar %1</source>
        <translation>Impossible d&apos;ouvrir la clé de la barre d&apos;outils %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Vellora Manager</source>
        <translation>À propos de Vellora Manager</translation>
    </message>
    <message>
        <source>Program Author</source>
        <translation>Auteur du programme</translation>
    </message>
    <message>
        <source>Version &amp; Release Date</source>
        <translation>Version et date</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Special thanks to</source>
        <translation>Remerciements à</translation>
    </message>
</context>
<context>
    <name>TfrmCustom</name>
    <message>
        <source>Custom character</source>
        <translation>Caractère personnalisé</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Tip: A semicolon (;) as a 
separator is especially useful 
when dropping multiple email 
addresses into a To-field in 
your email-client.</source>
        <extracomment>Five lines of a narrow box; keep the breaks, each line short.</extracomment>
        <translation>Astuce&#xa0;: un point-virgule (;) 
comme séparateur est utile 
pour déposer plusieurs 
adresses dans le champ À 
de votre logiciel de courriel.</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Copied 1 item.</source>
        <translation>1 élément copié.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n items.</source>
        <translation>
            <numerusform>%n élément copié.</numerusform>
            <numerusform>%n éléments copiés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text to paste.</source>
        <translation>Le presse-papiers ne contient aucun texte à coller.</translation>
    </message>
    <message>
        <source>Pasted 1 item.</source>
        <translation>1 élément collé.</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n items.</source>
        <translation>
            <numerusform>%n élément collé.</numerusform>
            <numerusform>%n éléments collés.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;New Data&gt;</source>
        <translation>&lt;Nouvelles données&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all selected data?</source>
        <translation>Voulez-vous vraiment supprimer toutes les données sélectionnées&#xa0;?</translation>
    </message>
    <message>
        <source>Still typing the last drop; nothing more was typed.</source>
        <translation>La saisie du dernier dépôt est en cours&#xa0;; rien de plus n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Found in all groups</source>
        <translation>Trouvé dans tous les groupes</translation>
    </message>
    <message>
        <source>Data in %1</source>
        <extracomment>The caption above the list: the data of the group %1.</extracomment>
        <translation>Données de %1</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; is no longer in the tree.</source>
        <translation>Le groupe «&#xa0;%1&#xa0;» n&apos;est plus dans l&apos;arborescence.</translation>
    </message>
    <message>
        <source>The data found is no longer in &quot;%1&quot;.</source>
        <translation>Les données trouvées ne sont plus dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&amp;Rename &quot;%1&quot;...</source>
        <extracomment>%1 is the selected group&apos;s name, as in the two items below.</extracomment>
        <translation>&amp;Renommer «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <source>&amp;Delete &quot;%1&quot;</source>
        <translation>&amp;Supprimer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Refresh &quot;%1&quot;</source>
        <translation>Actualiser «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>A group needs a name.</source>
        <translation>Un groupe doit avoir un nom.</translation>
    </message>
    <message>
        <source>A group name can&apos;t contain &quot;\&quot;.</source>
        <translation>Un nom de groupe ne peut pas contenir «&#xa0;\&#xa0;».</translation>
    </message>
    <message>
        <source>There is already a group named &quot;%1&quot; here.</source>
        <translation>Il existe déjà ici un groupe nommé «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&lt;New Group&gt;</source>
        <translation>&lt;Nouveau groupe&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot; and all its subgroups?</source>
        <translation>Voulez-vous vraiment supprimer «&#xa0;%1&#xa0;» et tous ses sous-groupes&#xa0;?</translation>
    </message>
    <message>
        <source>Registry files (*.reg);;All files (*)</source>
        <translation>Fichiers de registre (*.reg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Exporter la bibliothèque</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Exporter le groupe</translation>
    </message>
    <message>
        <source>Exported to &quot;%1&quot;.</source>
        <translation>Exporté vers «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>Importation de «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported, as line %2 is wrong: %3. Nothing was changed.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été importé, car la ligne %2 est incorrecte&#xa0;: %3. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» importé.</translation>
    </message>
    <message>
        <source>Could not execute default browser.
Error: %1</source>
        <translation>Impossible de lancer le navigateur par défaut.
Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not execute mail client.
Error: %1</source>
        <translation>Impossible de lancer le logiciel de courriel.
Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not execute &quot;%1&quot;.
Error: %2</source>
        <translation>Impossible de lancer «&#xa0;%1&#xa0;».
Erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not find the help book.
Looked for:
</source>
        <translation>L&apos;aide est introuvable.
Emplacements cherchés&#xa0;:
</translation>
    </message>
    <message>
        <source>It has no changes since it was shown.</source>
        <translation>Elle n&apos;a pas été modifiée depuis son affichage.</translation>
    </message>
    <message>
        <source>Its changes will be lost.</source>
        <translation>Ses modifications seront perdues.</translation>
    </message>
    <message>
        <source>%1

The list of &quot;%2&quot; can&apos;t be saved. Quit without saving it? %3</source>
        <extracomment>%1 is the store&apos;s error, %2 the group&apos;s name, %3 whether changes are lost.</extracomment>
        <translation>%1

La liste de «&#xa0;%2&#xa0;» ne peut pas être enregistrée. Quitter sans l&apos;enregistrer&#xa0;? %3</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; were not saved: the group is read-only, or another program changed it.</source>
        <translation>Les modifications de «&#xa0;%1&#xa0;» n&apos;ont pas été enregistrées&#xa0;: le groupe est en lecture seule, ou un autre programme l&apos;a modifié.</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; were lost.</source>
        <translation>Les modifications de «&#xa0;%1&#xa0;» ont été perdues.</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Closes Groups</source>
        <translation>Masque les groupes</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export Library...</source>
        <translation>&amp;Exporter la bibliothèque...</translation>
    </message>
    <message>
        <source>Writes every group and its data to a .reg file.</source>
        <translation>Enregistre tous les groupes et leurs données dans un fichier .reg.</translation>
    </message>
    <message>
        <source>Export &amp;Group...</source>
        <translation>Exporter le &amp;groupe...</translation>
    </message>
    <message>
        <source>Writes the selected group, its subgroups and their data to a .reg file.</source>
        <translation>Enregistre le groupe sélectionné, ses sous-groupes et leurs données dans un fichier .reg.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Closes the window.</source>
        <translation>Ferme la fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Groupe</translation>
    </message>
    <message>
        <source>&amp;New Group...</source>
        <translation>&amp;Nouveau groupe...</translation>
    </message>
    <message>
        <source>Adds a new group to collection.</source>
        <translation>Ajoute un nouveau groupe à la bibliothèque.</translation>
    </message>
    <message>
        <source>New &amp;SubGroup...</source>
        <translation>Nouveau so&amp;us-groupe...</translation>
    </message>
    <message>
        <source>Adds a new subgroup to collection.</source>
        <translation>Ajoute un nouveau sous-groupe à la bibliothèque.</translation>
    </message>
    <message>
        <source>&amp;Rename Group...</source>
        <translation>&amp;Renommer le groupe...</translation>
    </message>
    <message>
        <source>Renames group.</source>
        <translation>Renomme le groupe.</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Supprimer le groupe</translation>
    </message>
    <message>
        <source>Removes group and all its data.</source>
        <translation>Supprime le groupe et toutes ses données.</translation>
    </message>
    <message>
        <source>Refresh Group</source>
        <translation>Actualiser le groupe</translation>
    </message>
    <message>
        <source>Reloads all data for group.</source>
        <translation>Recharge toutes les données du groupe.</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Données</translation>
    </message>
    <message>
        <source>&amp;New Data...</source>
        <translation>&amp;Nouvelles données...</translation>
    </message>
    <message>
        <source>Adds new data to group.</source>
        <translation>Ajoute de nouvelles données au groupe.</translation>
    </message>
    <message>
        <source>&amp;Edit Data...</source>
        <translation>&amp;Modifier les données...</translation>
    </message>
    <message>
        <source>Edits selected data.</source>
        <translation>Modifie les données sélectionnées.</translation>
    </message>
    <message>
        <source>&amp;Delete Data</source>
        <translation>&amp;Supprimer les données</translation>
    </message>
    <message>
        <source>Deletes data from group.</source>
        <translation>Supprime des données du groupe.</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Selects all data in group.</source>
        <translation>Sélectionne toutes les données du groupe.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copies the selected data to the clipboard.</source>
        <translation>Copie les données sélectionnées dans le presse-papiers.</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Adds each line of the clipboard as new data.</source>
        <translation>Ajoute chaque ligne du presse-papiers comme nouvelles données.</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Finds data and groups in the whole collection.</source>
        <translation>Recherche des données et des groupes dans toute la bibliothèque.</translation>
    </message>
    <message>
        <source>&amp;Type into Previous Window</source>
        <translation>Saisir dans la fenêtre &amp;précédente</translation>
    </message>
    <message>
        <source>Types the selected data into the window that was active before this one.</source>
        <translation>Saisit les données sélectionnées dans la fenêtre active avant celle-ci.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Groups Tree</source>
        <translation>Arborescence des &amp;groupes</translation>
    </message>
    <message>
        <source>Shows Groups Tree.</source>
        <translation>Affiche l&apos;arborescence des groupes.</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>&amp;Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Minimizes window into the Traybar.</source>
        <translation>Réduit la fenêtre dans la zone de notification.</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barres d&apos;outils</translation>
    </message>
    <message>
        <source>Shows or hides Toolbars.</source>
        <translation>Affiche ou masque les barres d&apos;outils.</translation>
    </message>
    <message>
        <source>Group Toolbar</source>
        <translation>Barre d&apos;outils Groupe</translation>
    </message>
    <message>
        <source>Shows Group toolbar.</source>
        <translation>Affiche la barre d&apos;outils Groupe.</translation>
    </message>
    <message>
        <source>Data Toolbar</source>
        <translation>Barre d&apos;outils Données</translation>
    </message>
    <message>
        <source>Shows Data toolbar.</source>
        <translation>Affiche la barre d&apos;outils Données.</translation>
    </message>
    <message>
        <source>Options Toolbar</source>
        <translation>Barre d&apos;outils Options</translation>
    </message>
    <message>
        <source>Shows Options toolbar.</source>
        <translation>Affiche la barre d&apos;outils Options.</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Shows Status Bar.</source>
        <translation>Affiche la barre d&apos;état.</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Separator</source>
        <translation>&amp;Séparateur</translation>
    </message>
    <message>
        <source>Selects the separator between data.</source>
        <translation>Choisit le séparateur entre les données.</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Tabulation</translation>
    </message>
    <message>
        <source>Separates data with Tab.</source>
        <translation>Sépare les données par une tabulation.</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <extracomment>The Return key, typed between the texts.</extracomment>
        <translation>&amp;Entrée</translation>
    </message>
    <message>
        <source>Separates data with Return.</source>
        <translation>Sépare les données par la touche Entrée.</translation>
    </message>
    <message>
        <source>&amp;Space</source>
        <translation>Es&amp;pace</translation>
    </message>
    <message>
        <source>Separates data with Space.</source>
        <translation>Sépare les données par un espace.</translation>
    </message>
    <message>
        <source>Use &amp;Custom Char [ %1 ]</source>
        <extracomment>%1 is the custom character typed between the texts.</extracomment>
        <translation>&amp;Caractère personnalisé [ %1 ]</translation>
    </message>
    <message>
        <source>Separates data with a Custom character.</source>
        <translation>Sépare les données par un caractère personnalisé.</translation>
    </message>
    <message>
        <source>Select Custom Char...</source>
        <translation>Choisir le caractère personnalisé...</translation>
    </message>
    <message>
        <source>Selects custom character to use as separator.</source>
        <translation>Choisit le caractère personnalisé utilisé comme séparateur.</translation>
    </message>
    <message>
        <source>Browse on &amp;URLs</source>
        <translation>Ouvrir les &amp;URL</translation>
    </message>
    <message>
        <source>Opens browser when DblClicked on Data with &apos;http://&apos; or &apos;https://&apos;.</source>
        <translation>Ouvre le navigateur lors d&apos;un double-clic sur des données commençant par «&#xa0;http://&#xa0;» ou «&#xa0;https://&#xa0;».</translation>
    </message>
    <message>
        <source>&amp;Confirm Delete</source>
        <translation>&amp;Confirmer la suppression</translation>
    </message>
    <message>
        <source>Confirms a Group- or Data delete.</source>
        <translation>Demande confirmation avant de supprimer un groupe ou des données.</translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message>
        <source>Keeps on top of other windows.</source>
        <translation>Garde la fenêtre au-dessus des autres.</translation>
    </message>
    <message>
        <source>Typing S&amp;peed</source>
        <translation>&amp;Vitesse de saisie</translation>
    </message>
    <message>
        <source>Selects how fast data are typed.</source>
        <translation>Choisit la vitesse à laquelle les données sont saisies.</translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation>&amp;Maximale</translation>
    </message>
    <message>
        <source>Types data as fast as the target takes them.</source>
        <translation>Saisit les données aussi vite que la cible les accepte.</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>Types about 60 characters a second, for remote desktops.</source>
        <translation>Saisit environ 60 caractères par seconde, pour les bureaux à distance.</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>&amp;Très lente</translation>
    </message>
    <message>
        <source>Types about 20 characters a second, for slow virtual machines.</source>
        <translation>Saisit environ 20 caractères par seconde, pour les machines virtuelles lentes.</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>Navigateur Internet</translation>
    </message>
    <message>
        <source>Opens a copy of your default browser.</source>
        <translation>Ouvre votre navigateur par défaut.</translation>
    </message>
    <message>
        <source>&amp;Notepad</source>
        <extracomment>The desktop&apos;s text editor, under the name of the original program&apos;s command.</extracomment>
        <translation>Bloc-&amp;notes</translation>
    </message>
    <message>
        <source>Opens a session of Notepad.</source>
        <translation>Ouvre l&apos;éditeur de texte.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Opens helpfile.</source>
        <translation>Ouvre l&apos;aide.</translation>
    </message>
    <message>
        <source>Visit home&amp;page</source>
        <translation>Visiter la &amp;page d&apos;accueil</translation>
    </message>
    <message>
        <source>Visits the Vellora Manager homepage on the .net.</source>
        <translation>Visite la page d&apos;accueil de Vellora Manager sur le Web.</translation>
    </message>
    <message>
        <source>Send &amp;email</source>
        <translation>Envoyer un &amp;courriel</translation>
    </message>
    <message>
        <source>Sends an email to me.</source>
        <translation>Envoie un courriel à l&apos;auteur.</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À pr&amp;opos...</translation>
    </message>
    <message>
        <source>Shows information about Vellora Manager</source>
        <translation>Affiche des informations sur Vellora Manager</translation>
    </message>
    <message>
        <source>New SubGroup...</source>
        <translation>Nouveau sous-groupe...</translation>
    </message>
    <message>
        <source>New Data</source>
        <translation>Nouvelles données</translation>
    </message>
    <message>
        <source>Edit Data</source>
        <translation>Modifier les données</translation>
    </message>
    <message>
        <source>Delete Data</source>
        <translation>Supprimer les données</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Selects all data in Group.</source>
        <translation>Sélectionne toutes les données du groupe.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Type into Previous Window</source>
        <translation>Saisir dans la fenêtre précédente</translation>
    </message>
    <message>
        <source>Vellora Manager</source>
        <translation>Vellora Manager</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Add data</source>
        <translation>Ajouter des données</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>Supprimer des données</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Modifier les données</translation>
    </message>
    <message>
        <source>Find data</source>
        <translation>Rechercher des données</translation>
    </message>
    <message>
        <source>untitled window</source>
        <translation>fenêtre sans titre</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Importable files (*.reg *.csv *.yml *.yaml);;Registry files (*.reg);;CSV files (*.csv);;Snippet files (*.yml *.yaml);;All files (*)</source>
        <translation>Fichiers importables (*.reg *.csv *.yml *.yaml);;Fichiers de registre (*.reg);;Fichiers CSV (*.csv);;Fichiers d&apos;extraits (*.yml *.yaml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>Export Group as CSV</source>
        <translation>Exporter le groupe en CSV</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into the group &quot;%2&quot;: %3.</source>
        <translation>«&#xa0;%1&#xa0;» importé dans le groupe «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source> 1 entry without a &quot;replace:&quot; text was left out.</source>
        <translation> 1 entrée sans texte «&#xa0;replace:&#xa0;» a été ignorée.</translation>
    </message>
    <message>
        <source>Merges the groups and data of a .reg file into the library, or makes a group of a CSV or snippet file.</source>
        <translation>Fusionne les groupes et les données d&apos;un fichier .reg dans la bibliothèque, ou crée un groupe à partir d&apos;un fichier CSV ou d&apos;extraits.</translation>
    </message>
    <message>
        <source>Export Group as &amp;CSV...</source>
        <translation>Exporter le groupe en &amp;CSV...</translation>
    </message>
    <message>
        <source>Writes the data of the selected group to a CSV file, one item per row.</source>
        <translation>Enregistre les données du groupe sélectionné dans un fichier CSV, un élément par ligne.</translation>
    </message>
    <message>
        <source>Pause &amp;Between Fields</source>
        <translation>&amp;Pause entre les champs</translation>
    </message>
    <message>
        <source>Selects how long to wait after each separator.</source>
        <translation>Choisit la durée d&apos;attente après chaque séparateur.</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>&amp;0.1 s</source>
        <translation>&amp;0,1&#xa0;s</translation>
    </message>
    <message>
        <source>0.&amp;3 s</source>
        <translation>0,&amp;3&#xa0;s</translation>
    </message>
    <message>
        <source>&amp;1 s</source>
        <translation>&amp;1&#xa0;s</translation>
    </message>
    <message>
        <source>Waits %1 s after each separator before the next data.</source>
        <translation>Attend %1&#xa0;s après chaque séparateur avant les données suivantes.</translation>
    </message>
    <message>
        <source>Types the next data right after the separator.</source>
        <translation>Saisit les données suivantes juste après le séparateur.</translation>
    </message>
    <message>
        <source>Pic&amp;ker Shortcut...</source>
        <translation>&amp;Raccourci du sélecteur...</translation>
    </message>
    <message>
        <source>Selects the keys that open the picker from any program.</source>
        <translation>Choisit les touches qui ouvrent le sélecteur depuis n&apos;importe quel programme.</translation>
    </message>
    <message>
        <source>Vellora Manager Picker</source>
        <translation>Sélecteur de Vellora Manager</translation>
    </message>
    <message>
        <source>The picker was closed; nothing was typed.</source>
        <translation>Le sélecteur a été fermé&#xa0;; rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Typed &quot;%1&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» saisi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no data; nothing was typed.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucune donnée&#xa0;; rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Nothing was typed: the keyboard focus came back to Vellora Manager, not to another program.</source>
        <translation>Rien n&apos;a été saisi&#xa0;: le focus clavier est revenu à Vellora Manager, et non à un autre programme.</translation>
    </message>
    <message>
        <source>Bind vellora-manager --pick to a shortcut in your desktop&apos;s keyboard settings.</source>
        <translation>Associez vellora-manager --pick à un raccourci dans les paramètres du clavier de votre bureau.</translation>
    </message>
    <message>
        <source>The picker&apos;s shortcut %1 could not be taken: %2 Choose another under Options &gt; Picker Shortcut...</source>
        <translation>Le raccourci %1 du sélecteur n&apos;a pas pu être réservé&#xa0;: %2 Choisissez-en un autre dans Options &gt; Raccourci du sélecteur...</translation>
    </message>
    <message>
        <source>%1 can&apos;t be the picker&apos;s shortcut: %2</source>
        <translation>%1 ne peut pas servir de raccourci au sélecteur&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n entries without a &quot;replace:&quot; text were left out.</source>
        <translation>
            <numerusform> %n entrée sans texte «&#xa0;replace:&#xa0;» a été ignorée.</numerusform>
            <numerusform> %n entrées sans texte «&#xa0;replace:&#xa0;» ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The desktop gives the picker the shortcut %1; its keyboard settings change it.</source>
        <translation>Le bureau attribue au sélecteur le raccourci %1&#xa0;; ses paramètres du clavier permettent de le changer.</translation>
    </message>
    <message>
        <source>The desktop gave the picker no shortcut: %1 Bind vellora-manager --pick to a shortcut in its keyboard settings; the help says how.</source>
        <translation>Le bureau n&apos;a attribué aucun raccourci au sélecteur&#xa0;: %1 Associez vellora-manager --pick à un raccourci dans ses paramètres du clavier&#xa0;; l&apos;aide explique comment.</translation>
    </message>
    <message>
        <source>This desktop gives Vellora Manager no shortcut of its own. Bind the command vellora-manager --pick to a shortcut in the desktop&apos;s keyboard settings; Help &gt; Contents says how.</source>
        <translation>Ce bureau n&apos;accorde à Vellora Manager aucun raccourci propre. Associez la commande vellora-manager --pick à un raccourci dans les paramètres du clavier du bureau&#xa0;; Aide &gt; Sommaire explique comment.</translation>
    </message>
</context>
<context>
    <name>TypingDrag</name>
    <message>
        <source>Dropped on the program&apos;s own window; nothing was typed.</source>
        <translation>Déposé sur la fenêtre du programme lui-même&#xa0;; rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Still typing the last drop; nothing more was typed.</source>
        <translation>La saisie du dernier dépôt est en cours&#xa0;; rien de plus n&apos;a été saisi.</translation>
    </message>
</context>
<context>
    <name>WaylandBackend</name>
    <message>
        <source>The connection to the Wayland compositor was lost.</source>
        <translation>La connexion au compositeur Wayland a été perdue.</translation>
    </message>
    <message>
        <source>Could not hand the keymap to the compositor.</source>
        <translation>Impossible de transmettre la table des touches au compositeur.</translation>
    </message>
    <message>
        <source>Could not connect to the Wayland compositor.</source>
        <translation>Impossible de se connecter au compositeur Wayland.</translation>
    </message>
    <message>
        <source>No Wayland virtual input.</source>
        <translation>Pas de saisie virtuelle Wayland.</translation>
    </message>
</context>
<context>
    <name>X11Backend</name>
    <message>
        <source>The keymap could not be read.</source>
        <translation>Impossible de lire la table des touches.</translation>
    </message>
    <message>
        <source>The keyboard has no free key to type &quot;%1&quot;.</source>
        <translation>Le clavier n&apos;a aucune touche libre pour saisir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Could not record the keys to be rebound in %1: %2.</source>
        <translation>Impossible de noter dans %1 les touches à réaffecter&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not record the keys to be rebound in %1.</source>
        <translation>Impossible de noter dans %1 les touches à réaffecter.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>La connexion au serveur X a été perdue.</translation>
    </message>
    <message>
        <source>The keyboard layout could not be read.</source>
        <translation>Impossible de lire la disposition du clavier.</translation>
    </message>
    <message>
        <source>Typing stopped: the keyboard focus left the window.</source>
        <translation>Saisie arrêtée&#xa0;: le focus clavier a quitté la fenêtre.</translation>
    </message>
    <message>
        <source>Could not open the X display &quot;%1&quot;.</source>
        <translation>Impossible d&apos;ouvrir l&apos;affichage X «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The X server has no XTEST extension.</source>
        <translation>Le serveur X n&apos;a pas l&apos;extension XTEST.</translation>
    </message>
    <message>
        <source>The X server has no usable XKEYBOARD extension.</source>
        <translation>Le serveur X n&apos;a pas d&apos;extension XKEYBOARD utilisable.</translation>
    </message>
    <message>
        <source>No X display.</source>
        <translation>Pas d&apos;affichage X.</translation>
    </message>
    <message>
        <source>The keyboard layout has no key for the separator.</source>
        <translation>La disposition du clavier n&apos;a pas de touche pour le séparateur.</translation>
    </message>
    <message>
        <source>The keyboard state could not be read.</source>
        <translation>Impossible de lire l&apos;état du clavier.</translation>
    </message>
</context>
<context>
    <name>X11Hotkey</name>
    <message>
        <source>There is no X display to take the shortcut on.</source>
        <translation>Il n&apos;y a pas d&apos;affichage X sur lequel réserver le raccourci.</translation>
    </message>
    <message>
        <source>The keyboard has no such key.</source>
        <translation>Le clavier n&apos;a pas cette touche.</translation>
    </message>
    <message>
        <source>Another program holds that shortcut.</source>
        <translation>Un autre programme a déjà réservé ce raccourci.</translation>
    </message>
</context>
</TS>
