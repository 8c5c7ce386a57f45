<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>FillingTexts</name>
    <message>
        <source>Initializing...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot; to window.</source>
        <translation>Enviando «%1» a la ventana.</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Enviando «%1» a «%2».</translation>
    </message>
    <message>
        <source>Failed to get handle of window.</source>
        <translation>No se pudo obtener el identificador de la ventana.</translation>
    </message>
    <message>
        <source>Nothing was typed: the window under the pointer did not take the keyboard focus.</source>
        <translation>No se escribió nada: la ventana bajo el puntero no tomó el foco del teclado.</translation>
    </message>
    <message>
        <source>Nothing was typed: keys or mouse buttons were still held down.</source>
        <translation>No se escribió nada: aún había teclas o botones del ratón pulsados.</translation>
    </message>
    <message>
        <source>Typing into native Wayland windows is not supported yet; nothing was typed.</source>
        <translation>Todavía no se puede escribir en ventanas nativas de Wayland; no se escribió nada.</translation>
    </message>
    <message>
        <source>Typing into &quot;%1&quot;...</source>
        <translation>Escribiendo en «%1»...</translation>
    </message>
    <message>
        <source>Nothing was typed: the previous window is gone.</source>
        <translation>No se escribió nada: la ventana anterior ya no existe.</translation>
    </message>
    <message>
        <source>Nothing was typed: &quot;%1&quot; did not take the keyboard focus.</source>
        <translation>No se escribió nada: «%1» no tomó el foco del teclado.</translation>
    </message>
    <message>
        <source>Typing into the previous window is not supported on this desktop; nothing was typed.</source>
        <translation>En este escritorio no se puede escribir en la ventana anterior; no se escribió nada.</translation>
    </message>
    <message>
        <source>Nothing was typed: no window of another program was active before this one.</source>
        <translation>No se escribió nada: antes de esta no había ninguna ventana de otro programa activa.</translation>
    </message>
    <message>
        <source>Nothing was typed: this Wayland desktop offers programs no way to type into other windows; the help page Wayland and X11 says what it needs.</source>
        <translation>No se escribió nada: este escritorio Wayland no ofrece a los programas ninguna forma de escribir en otras ventanas; la página de ayuda «Wayland and X11» explica qué necesita.</translation>
    </message>
    <message>
        <source>An input method is composing in the target; switch it to direct input and drop again.</source>
        <translation>Un método de entrada está componiendo texto en el destino; cámbielo a entrada directa y vuelva a soltar.</translation>
    </message>
    <message>
        <source>Typing was stopped.</source>
        <translation>Se detuvo la escritura.</translation>
    </message>
    <message>
        <source>The drag was cancelled; nothing was typed.</source>
        <translation>Se canceló el arrastre; no se escribió nada.</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>Finding...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 coincidencia</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n coincidencia</numerusform>
            <numerusform>%n coincidencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IBusTextEngine</name>
    <message>
        <source>IBus could not be reached: %1</source>
        <translation>No se pudo contactar con IBus: %1</translation>
    </message>
    <message>
        <source>IBus did not start the typing engine</source>
        <translation>IBus no inició el motor de escritura</translation>
    </message>
    <message>
        <source>IBus went away: %1</source>
        <translation>IBus dejó de estar disponible: %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>the typing engine is no longer active</source>
        <translation>el motor de escritura ya no está activo</translation>
    </message>
    <message>
        <source>the field has no input method</source>
        <translation>el campo no tiene método de entrada</translation>
    </message>
    <message>
        <source>typing was stopped</source>
        <translation>se detuvo la escritura</translation>
    </message>
    <message>
        <source>the field did not take the text from the input method</source>
        <translation>el campo no aceptó el texto del método de entrada</translation>
    </message>
</context>
<context>
    <name>ImportFileError</name>
    <message>
        <source>the quote opened on this line is never closed</source>
        <translation>las comillas abiertas en esta línea no se cierran nunca</translation>
    </message>
    <message>
        <source>text after the closing quote: &quot;%1&quot;</source>
        <translation>texto después de las comillas de cierre: «%1»</translation>
    </message>
    <message>
        <source>a quote inside a field that doesn&apos;t begin with one: &quot;%1&quot;</source>
        <translation>comillas dentro de un campo que no empieza con ellas: «%1»</translation>
    </message>
    <message numerus="yes">
        <source>text longer than the store&apos;s limit of %n bytes</source>
        <translation>
            <numerusform>texto más largo que el límite de %n byte del almacén</numerusform>
            <numerusform>texto más largo que el límite de %n bytes del almacén</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>invalid UTF-8 text</source>
        <translation>texto UTF-8 no válido</translation>
    </message>
    <message>
        <source>invalid UTF-16 text</source>
        <translation>texto UTF-16 no válido</translation>
    </message>
    <message>
        <source>the file ends in the middle of a UTF-16 character</source>
        <translation>el archivo termina en mitad de un carácter UTF-16</translation>
    </message>
    <message numerus="yes">
        <source>value longer than the store&apos;s limit of %n bytes</source>
        <translation>
            <numerusform>valor más largo que el límite de %n byte del almacén</numerusform>
            <numerusform>valor más largo que el límite de %n bytes del almacén</numerusform>
        </translation>
    </message>
    <message>
        <source>NUL character in the text</source>
        <translation>carácter NUL en el texto</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>texto inesperado «%1»</translation>
    </message>
    <message>
        <source>text after the closing &quot;]&quot; of the key</source>
        <translation>texto después del «]» de cierre de la clave</translation>
    </message>
    <message>
        <source>key name without closing &quot;]&quot;</source>
        <translation>nombre de clave sin «]» de cierre</translation>
    </message>
    <message>
        <source>unknown hive &quot;%1&quot; (only HKEY_CURRENT_USER can be imported)</source>
        <translation>subárbol desconocido «%1» (solo se puede importar HKEY_CURRENT_USER)</translation>
    </message>
    <message>
        <source>key name with a carriage return, which a .reg file can&apos;t carry</source>
        <translation>nombre de clave con un retorno de carro, que un archivo .reg no puede contener</translation>
    </message>
    <message numerus="yes">
        <source>key path deeper than %n levels</source>
        <translation>
            <numerusform>ruta de clave de más de %n nivel</numerusform>
            <numerusform>ruta de clave de más de %n niveles</numerusform>
        </translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself can&apos;t be deleted</source>
        <translation>no se puede eliminar HKEY_CURRENT_USER en sí</translation>
    </message>
    <message>
        <source>bad escape &quot;\%1&quot; in value name</source>
        <translation>secuencia de escape «\%1» incorrecta en el nombre de valor</translation>
    </message>
    <message>
        <source>bad escape &quot;\%1&quot; in string</source>
        <translation>secuencia de escape «\%1» incorrecta en la cadena</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>nombre de valor sin terminar</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>cadena sin terminar</translation>
    </message>
    <message>
        <source>value before any key</source>
        <translation>valor antes de cualquier clave</translation>
    </message>
    <message>
        <source>value name with a carriage return, which a .reg file can&apos;t carry</source>
        <translation>nombre de valor con un retorno de carro, que un archivo .reg no puede contener</translation>
    </message>
    <message>
        <source>missing &quot;=&quot; after the value name</source>
        <translation>falta «=» después del nombre de valor</translation>
    </message>
    <message>
        <source>text after &quot;-&quot;: &quot;%1&quot;</source>
        <translation>texto después de «-»: «%1»</translation>
    </message>
    <message>
        <source>bad dword value &quot;%1&quot;</source>
        <translation>valor dword incorrecto «%1»</translation>
    </message>
    <message>
        <source>bad value type &quot;%1&quot;</source>
        <translation>tipo de valor incorrecto «%1»</translation>
    </message>
    <message>
        <source>unknown value type &quot;%1&quot;</source>
        <translation>tipo de valor desconocido «%1»</translation>
    </message>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>byte hexadecimal incorrecto «%1»</translation>
    </message>
    <message>
        <source>&quot;\&quot; continues the value past the end of the file</source>
        <translation>«\» continúa el valor más allá del final del archivo</translation>
    </message>
    <message>
        <source>hex(1) data has an odd number of bytes</source>
        <translation>los datos hex(1) tienen un número impar de bytes</translation>
    </message>
    <message>
        <source>hex(1) data is not valid UTF-16</source>
        <translation>los datos hex(1) no son UTF-16 válido</translation>
    </message>
    <message>
        <source>missing header line &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>falta la línea de encabezado «%1» o «%2»</translation>
    </message>
    <message>
        <source>bad YAML: %1</source>
        <translation>YAML incorrecto: %1</translation>
    </message>
    <message>
        <source>no &quot;matches:&quot; list, as a match file has</source>
        <translation>no hay lista «matches:», como la que tiene un archivo de fragmentos</translation>
    </message>
    <message>
        <source>&quot;matches:&quot; is not a list</source>
        <translation>«matches:» no es una lista</translation>
    </message>
    <message>
        <source>an entry of &quot;matches:&quot; is not a map</source>
        <translation>una entrada de «matches:» no es un mapa</translation>
    </message>
    <message>
        <source>&quot;replace:&quot; holds no text</source>
        <translation>«replace:» no contiene texto</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <translation>No se puede crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a folder of this user&apos;s own</source>
        <translation>La carpeta «%1» no es una carpeta propia de este usuario</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not private (mode %2)</source>
        <translation>La carpeta «%1» no es privada (modo %2)</translation>
    </message>
    <message>
        <source>Cannot open the lock &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el bloqueo «%1»: %2</translation>
    </message>
    <message>
        <source>a delivery of this program is using it</source>
        <translation>una escritura de este programa lo está usando</translation>
    </message>
    <message>
        <source>a delivery that is still running holds it</source>
        <translation>una escritura que aún está en curso lo retiene</translation>
    </message>
    <message>
        <source>its lock cannot be taken: %1</source>
        <translation>no se puede tomar su bloqueo: %1</translation>
    </message>
</context>
<context>
    <name>PortalBackend</name>
    <message>
        <source>%1 Typing stopped at a separator; the next drop asks for the permission again.</source>
        <translation>%1 La escritura se detuvo en un separador; la próxima vez que suelte se volverá a pedir el permiso.</translation>
    </message>
    <message>
        <source>%1 Typing stopped before “%2”; the next drop asks for the permission again.</source>
        <translation>%1 La escritura se detuvo antes de «%2»; la próxima vez que suelte se volverá a pedir el permiso.</translation>
    </message>
    <message>
        <source>Typing stopped at a separator: %1.</source>
        <translation>La escritura se detuvo en un separador: %1.</translation>
    </message>
    <message>
        <source>Typing stopped before “%1”: %2.</source>
        <translation>La escritura se detuvo antes de «%1»: %2.</translation>
    </message>
    <message>
        <source>the field does not take text from the input method</source>
        <translation>el campo no acepta texto del método de entrada</translation>
    </message>
    <message>
        <source>%1 Nothing was typed; the next drop asks for the permission again.</source>
        <translation>%1 No se escribió nada; la próxima vez que suelte se volverá a pedir el permiso.</translation>
    </message>
    <message>
        <source>Nothing was typed: these characters cannot be typed on this desktop: %1.</source>
        <translation>No se escribió nada: estos caracteres no se pueden escribir en este escritorio: %1.</translation>
    </message>
    <message>
        <source>this desktop&apos;s remote keyboard mixes up capitals and symbols</source>
        <translation>el teclado remoto de este escritorio confunde mayúsculas y símbolos</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard layout could not be read</source>
        <translation>no se pudo leer la distribución del teclado del escritorio</translation>
    </message>
    <message>
        <source>the desktop does not tell which of its keyboard layouts is in use</source>
        <translation>el escritorio no indica cuál de sus distribuciones de teclado está en uso</translation>
    </message>
    <message>
        <source>the desktop types from its first keyboard layout only and did not switch to it</source>
        <translation>el escritorio solo escribe con su primera distribución de teclado y no cambió a ella</translation>
    </message>
    <message>
        <source>the keyboard layout has no key for %1</source>
        <translation>la distribución del teclado no tiene ninguna tecla para %1</translation>
    </message>
    <message>
        <source>the desktop&apos;s first keyboard layout, the one it types with, has no key for %1</source>
        <translation>la primera distribución de teclado del escritorio, con la que escribe, no tiene ninguna tecla para %1</translation>
    </message>
    <message>
        <source>Nothing was typed: %1, and %2.</source>
        <translation>No se escribió nada: %1 y %2.</translation>
    </message>
    <message>
        <source>Start IBus and drop again.</source>
        <translation>Inicie IBus y vuelva a soltar.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>no input method runs</source>
        <translation>no hay ningún método de entrada en ejecución</translation>
    </message>
</context>
<context>
    <name>PortalGlobalShortcut</name>
    <message>
        <source>The desktop cannot be asked for that key.</source>
        <translation>No se puede pedir esa tecla al escritorio.</translation>
    </message>
    <message>
        <source>There is no session bus to ask the desktop for a shortcut on.</source>
        <translation>No hay bus de sesión por el que pedir un atajo al escritorio.</translation>
    </message>
    <message>
        <source>The desktop offers no global shortcuts (%1).</source>
        <translation>El escritorio no ofrece atajos globales (%1).</translation>
    </message>
    <message>
        <source>The shortcut was refused on the desktop.</source>
        <translation>El atajo se rechazó en el escritorio.</translation>
    </message>
    <message>
        <source>The desktop made no session for a shortcut.</source>
        <translation>El escritorio no creó ninguna sesión para un atajo.</translation>
    </message>
    <message>
        <source>The desktop did not bind the shortcut.</source>
        <translation>El escritorio no asignó el atajo.</translation>
    </message>
    <message>
        <source>The desktop bound no keys to the picker.</source>
        <translation>El escritorio no asignó ninguna tecla al selector.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal did not bind the shortcut (%1).</source>
        <translation>El portal del escritorio no asignó el atajo (%1).</translation>
    </message>
    <message>
        <source>The desktop ended the shortcut.</source>
        <translation>El escritorio anuló el atajo.</translation>
    </message>
    <message>
        <source>Open the Vellora Manager picker</source>
        <translation>Abrir el selector de Vellora Manager</translation>
    </message>
</context>
<context>
    <name>PortalSession</name>
    <message>
        <source>The permission to type was refused on the desktop; nothing was typed. The next drop asks again.</source>
        <translation>Se denegó en el escritorio el permiso para escribir; no se escribió nada. La próxima vez que suelte se volverá a preguntar.</translation>
    </message>
    <message>
        <source>The desktop did not grant the permission to type; nothing was typed. The next drop asks again.</source>
        <translation>El escritorio no concedió el permiso para escribir; no se escribió nada. La próxima vez que suelte se volverá a preguntar.</translation>
    </message>
    <message>
        <source>The desktop offers no remote input portal (%1); nothing was typed.</source>
        <translation>El escritorio no ofrece ningún portal de entrada remota (%1); no se escribió nada.</translation>
    </message>
    <message>
        <source>The desktop allowed no keyboard and pointer input; nothing was typed. The next drop asks again.</source>
        <translation>El escritorio no permitió la entrada de teclado y puntero; no se escribió nada. La próxima vez que suelte se volverá a preguntar.</translation>
    </message>
    <message>
        <source>The desktop ended the permission to type.</source>
        <translation>El escritorio retiró el permiso para escribir.</translation>
    </message>
    <message>
        <source>The desktop portal went away.</source>
        <translation>El portal del escritorio dejó de estar disponible.</translation>
    </message>
    <message>
        <source>Typing is allowed now; nothing was typed, as the pointer has moved since: drop again.</source>
        <translation>Ahora se permite escribir; no se escribió nada porque el puntero se ha movido desde entonces: vuelva a soltar.</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to type; nothing was typed.</source>
        <translation>El escritorio no respondió a la solicitud para escribir; no se escribió nada.</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>%1 Nothing was typed; the next drop asks again.</source>
        <translation>%1 No se escribió nada; la próxima vez que suelte se volverá a preguntar.</translation>
    </message>
</context>
<context>
    <name>ShownGroup</name>
    <message>
        <source>&quot;%1&quot; is read-only (%2): it did not load whole. Refresh reloads it.</source>
        <translation>«%1» es de solo lectura (%2): no se cargó completo. «Actualizar grupo» lo vuelve a cargar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not load whole: %2

Edit it anyway? The items that can be read are kept; the values that can&apos;t be read are removed from the group when it is next saved.</source>
        <translation>«%1» no se cargó completo: %2

¿Editarlo de todos modos? Los elementos legibles se conservan; los valores ilegibles se quitarán del grupo la próxima vez que se guarde.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be edited; the values that could not be read go at its next save.</source>
        <translation>«%1» se puede editar; los valores ilegibles desaparecerán la próxima vez que se guarde.</translation>
    </message>
    <message>
        <source>Nothing was moved: &quot;%1&quot; did not load whole (%2).</source>
        <translation>No se movió nada: «%1» no se cargó completo (%2).</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; in the store since it was shown here, and the list holds changes of yours that are not saved yet.

Keep mine: the list stays as it is, and replaces the other program&apos;s version when it is saved.
Take theirs: the list shows the group as the other program left it, and your changes are dropped.</source>
        <translation>Otro programa cambió «%1» en el almacén desde que se mostró aquí, y la lista contiene cambios suyos que aún no se han guardado.

Conservar los míos: la lista se queda como está y, al guardarse, sustituye a la versión del otro programa.
Tomar los suyos: la lista muestra el grupo tal como lo dejó el otro programa, y sus cambios se descartan.</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Conservar los míos</translation>
    </message>
    <message>
        <source>Take theirs</source>
        <translation>Tomar los suyos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was reloaded: another program changed it.</source>
        <translation>«%1» se volvió a cargar: otro programa lo cambió.</translation>
    </message>
</context>
<context>
    <name>StoreDatabase</name>
    <message>
        <source>Cannot use the store &quot;%1&quot;: %2</source>
        <translation>No se puede usar el almacén «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save to the store &quot;%1&quot;: the file is damaged; it was left as it is</source>
        <translation>No se puede guardar en el almacén «%1»: el archivo está dañado; se dejó tal como estaba</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>Cannot open the store &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el almacén «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read the store &quot;%1&quot;: %2</source>
        <translation>No se puede leer el almacén «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to save changes to the store &quot;%1&quot;: %2</source>
        <translation>No se pudieron guardar los cambios en el almacén «%1»: %2</translation>
    </message>
    <message>
        <source>the file is damaged (%1); it was left as it is</source>
        <translation>el archivo está dañado (%1); se dejó tal como estaba</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>it can&apos;t be written (%1)</source>
        <translation>no se puede escribir en él (%1)</translation>
    </message>
    <message>
        <source>another program holds it locked</source>
        <translation>otro programa lo tiene bloqueado</translation>
    </message>
    <message>
        <source>Cannot use the store &quot;%1&quot;: the file is damaged (%2); it was left as it is</source>
        <translation>No se puede usar el almacén «%1»: el archivo está dañado (%2); se dejó tal como estaba</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for the store: %2</source>
        <translation>No se puede crear la carpeta «%1» del almacén: %2</translation>
    </message>
    <message>
        <source>Cannot open the folder &quot;%1&quot; of the store: %2</source>
        <translation>No se puede abrir la carpeta «%1» del almacén: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot; of the store private (mode 0700): %2</source>
        <translation>No se puede hacer privada la carpeta «%1» del almacén (modo 0700): %2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which can&apos;t be used (%3); no store was made there</source>
        <translation>El almacén «%1» es un enlace a «%2», que no se puede usar (%3); no se creó ningún almacén allí</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which is not a regular file</source>
        <translation>El almacén «%1» es un enlace a «%2», que no es un archivo normal</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which belongs to another user</source>
        <translation>El almacén «%1» es un enlace a «%2», que pertenece a otro usuario</translation>
    </message>
    <message>
        <source>Cannot open the store &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el almacén «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the store &quot;%1&quot;: %2</source>
        <translation>No se puede crear el almacén «%1»: %2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is not a regular file</source>
        <translation>El almacén «%1» no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot make the store &quot;%1&quot; private (mode 0600): %2</source>
        <translation>No se puede hacer privado el almacén «%1» (modo 0600): %2</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>Glosario: data = datos (un texto: elemento); group = grupo; subgroup = subgrupo; groups tree = árbol de grupos; library/collection = biblioteca; separator = separador; custom character = carácter personalizado; type (into a window) = escribir; drop = soltar; store = almacén; tray = bandeja del sistema; toolbar = barra de herramientas; status bar = barra de estado; refresh = actualizar; read-only = de solo lectura. Trato de «usted»; comillas «…».</translatorcomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Picker Shortcut</source>
        <translation>Atajo del selector</translation>
    </message>
    <message>
        <source>Press the keys that open the picker from any program; Backspace for none.</source>
        <translation>Pulse las teclas que abren el selector desde cualquier programa; Retroceso para quitar el atajo.</translation>
    </message>
    <message>
        <source>The first row names the columns: no item for it</source>
        <translation>La primera fila contiene los nombres de las columnas: no da ningún elemento</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n columns. Each row gives one item, from the column:</source>
        <translation>
            <numerusform>«%1» tiene %n columna. Cada fila da un elemento, tomado de la columna:</numerusform>
            <numerusform>«%1» tiene %n columnas. Cada fila da un elemento, tomado de la columna:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <source>Find data and groups</source>
        <translation>Buscar datos y grupos</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Closes the find bar (Escape)</source>
        <translation>Cierra la barra de búsqueda (Esc)</translation>
    </message>
    <message>
        <source>Closes the find bar and shows the group again.</source>
        <translation>Cierra la barra de búsqueda y vuelve a mostrar el grupo.</translation>
    </message>
</context>
<context>
    <name>TFindMatchesModel</name>
    <message>
        <source>A group whose name matches</source>
        <translation>Un grupo cuyo nombre coincide</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
</context>
<context>
    <name>TFloatingToolbarFrame</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>THyperLink</name>
    <message>
        <source>Copy URL to Clipboard</source>
        <translation>Copiar la dirección al portapapeles</translation>
    </message>
    <message>
        <source>Could not write to clipboard</source>
        <translation>No se pudo escribir en el portapapeles</translation>
    </message>
</context>
<context>
    <name>TLongTextDialog</name>
    <message>
        <source>Edit Data</source>
        <translation>Editar datos</translation>
    </message>
    <message>
        <source>Takes the text (Ctrl+Return)</source>
        <translation>Acepta el texto (Ctrl+Intro)</translation>
    </message>
</context>
<context>
    <name>TPicker</name>
    <message>
        <source>Vellora Manager Picker</source>
        <translation>Selector de Vellora Manager</translation>
    </message>
    <message>
        <source>Find data or a group</source>
        <translation>Buscar datos o un grupo</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to open key %1</source>
        <translation>No se pudo abrir la clave %1</translation>
    </message>
    <message>
        <source>Failed to create the group &quot;%1&quot;</source>
        <translation>No se pudo crear el grupo «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; does not exist</source>
        <translation>La clave «%1» no existe</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; vanished during the export</source>
        <translation>La clave «%1» desapareció durante la exportación</translation>
    </message>
    <message>
        <source>A key below &quot;%1&quot; has a name with a line break or NUL, which a .reg file can&apos;t carry</source>
        <translation>Una clave bajo «%1» tiene un nombre con un salto de línea o NUL, que un archivo .reg no puede contener</translation>
    </message>
    <message>
        <source>A key below &quot;%1&quot; has a name that is empty or holds &quot;\&quot;, which no key path can carry</source>
        <translation>Una clave bajo «%1» tiene un nombre vacío o que contiene «\», que ninguna ruta de clave puede contener</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se pudo crear la clave %1</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>Se canceló la importación; no se cambió nada.</translation>
    </message>
    <message>
        <source>The name of a value in &quot;%1&quot; holds a line break or NUL, which a .reg file can&apos;t carry</source>
        <translation>El nombre de un valor en «%1» contiene un salto de línea o NUL, que un archivo .reg no puede contener</translation>
    </message>
    <message>
        <source>%1 in the store &quot;%2&quot;: %3</source>
        <translation>%1 (almacén «%2»): %3</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes are more than the store takes (%2)</source>
        <translation>
            <numerusform>%1: %n byte es más de lo que admite el almacén (%2)</numerusform>
            <numerusform>%1: %n bytes son más de lo que admite el almacén (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open the key of toolbar %1</source>
        <translation>No se pudo abrir la clave de la barra de herramientas %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Vellora Manager</source>
        <translation>Acerca de Vellora Manager</translation>
    </message>
    <message>
        <source>Program Author</source>
        <translation>Autor del programa</translation>
    </message>
    <message>
        <source>Version &amp; Release Date</source>
        <translation>Versión y fecha</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Special thanks to</source>
        <translation>Agradecimientos a</translation>
    </message>
</context>
<context>
    <name>TfrmCustom</name>
    <message>
        <source>Custom character</source>
        <translation>Carácter personalizado</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Tip: A semicolon (;) as a 
separator is especially useful 
when dropping multiple email 
addresses into a To-field in 
your email-client.</source>
        <extracomment>Five lines of a narrow box; keep the breaks, each line short.</extracomment>
        <translation>Consejo: un punto y coma (;) 
como separador es muy útil 
para soltar varias direcciones 
de correo en el campo Para 
de su programa de correo.</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Copied 1 item.</source>
        <translation>1 elemento copiado.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n items.</source>
        <translation>
            <numerusform>%n elemento copiado.</numerusform>
            <numerusform>%n elementos copiados.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text to paste.</source>
        <translation>El portapapeles no contiene texto para pegar.</translation>
    </message>
    <message>
        <source>Pasted 1 item.</source>
        <translation>1 elemento pegado.</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n items.</source>
        <translation>
            <numerusform>%n elemento pegado.</numerusform>
            <numerusform>%n elementos pegados.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;New Data&gt;</source>
        <translation>&lt;Nuevos datos&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all selected data?</source>
        <translation>¿Seguro que desea eliminar todos los datos seleccionados?</translation>
    </message>
    <message>
        <source>Still typing the last drop; nothing more was typed.</source>
        <translation>Todavía se están escribiendo los últimos datos soltados; no se escribió nada más.</translation>
    </message>
    <message>
        <source>Found in all groups</source>
        <translation>Encontrado en todos los grupos</translation>
    </message>
    <message>
        <source>Data in %1</source>
        <extracomment>The caption above the list: the data of the group %1.</extracomment>
        <translation>Datos de %1</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; is no longer in the tree.</source>
        <translation>El grupo «%1» ya no está en el árbol.</translation>
    </message>
    <message>
        <source>The data found is no longer in &quot;%1&quot;.</source>
        <translation>Los datos encontrados ya no están en «%1».</translation>
    </message>
    <message>
        <source>&amp;Rename &quot;%1&quot;...</source>
        <extracomment>%1 is the selected group&apos;s name, as in the two items below.</extracomment>
        <translation>&amp;Renombrar «%1»...</translation>
    </message>
    <message>
        <source>&amp;Delete &quot;%1&quot;</source>
        <translation>&amp;Eliminar «%1»</translation>
    </message>
    <message>
        <source>Refresh &quot;%1&quot;</source>
        <translation>Actualizar «%1»</translation>
    </message>
    <message>
        <source>A group needs a name.</source>
        <translation>Un grupo necesita un nombre.</translation>
    </message>
    <message>
        <source>A group name can&apos;t contain &quot;\&quot;.</source>
        <translation>El nombre de un grupo no puede contener «\».</translation>
    </message>
    <message>
        <source>There is already a group named &quot;%1&quot; here.</source>
        <translation>Ya hay aquí un grupo llamado «%1».</translation>
    </message>
    <message>
        <source>&lt;New Group&gt;</source>
        <translation>&lt;Nuevo grupo&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot; and all its subgroups?</source>
        <translation>¿Seguro que desea eliminar «%1» y todos sus subgrupos?</translation>
    </message>
    <message>
        <source>Registry files (*.reg);;All files (*)</source>
        <translation>Archivos de registro (*.reg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Exportar biblioteca</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Exportar grupo</translation>
    </message>
    <message>
        <source>Exported to &quot;%1&quot;.</source>
        <translation>Exportado a «%1».</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>Importando «%1»...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported, as line %2 is wrong: %3. Nothing was changed.</source>
        <translation>«%1» no se importó porque la línea %2 es incorrecta: %3. No se cambió nada.</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot;.</source>
        <translation>«%1» importado.</translation>
    </message>
    <message>
        <source>Could not execute default browser.
Error: %1</source>
        <translation>No se pudo abrir el navegador predeterminado.
Error: %1</translation>
    </message>
    <message>
        <source>Could not execute mail client.
Error: %1</source>
        <translation>No se pudo abrir el programa de correo.
Error: %1</translation>
    </message>
    <message>
        <source>Could not execute &quot;%1&quot;.
Error: %2</source>
        <translation>No se pudo ejecutar «%1».
Error: %2</translation>
    </message>
    <message>
        <source>Could not find the help book.
Looked for:
</source>
        <translation>No se encontró la ayuda.
Se buscó en:
</translation>
    </message>
    <message>
        <source>It has no changes since it was shown.</source>
        <translation>No tiene cambios desde que se mostró.</translation>
    </message>
    <message>
        <source>Its changes will be lost.</source>
        <translation>Sus cambios se perderán.</translation>
    </message>
    <message>
        <source>%1

The list of &quot;%2&quot; can&apos;t be saved. Quit without saving it? %3</source>
        <extracomment>%1 is the store&apos;s error, %2 the group&apos;s name, %3 whether changes are lost.</extracomment>
        <translation>%1

La lista de «%2» no se puede guardar. ¿Salir sin guardarla? %3</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; were not saved: the group is read-only, or another program changed it.</source>
        <translation>Los cambios en «%1» no se guardaron: el grupo es de solo lectura, o bien otro programa lo cambió.</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; were lost.</source>
        <translation>Los cambios en «%1» se perdieron.</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Closes Groups</source>
        <translation>Oculta los grupos</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Export Library...</source>
        <translation>&amp;Exportar biblioteca...</translation>
    </message>
    <message>
        <source>Writes every group and its data to a .reg file.</source>
        <translation>Guarda todos los grupos y sus datos en un archivo .reg.</translation>
    </message>
    <message>
        <source>Export &amp;Group...</source>
        <translation>Exportar &amp;grupo...</translation>
    </message>
    <message>
        <source>Writes the selected group, its subgroups and their data to a .reg file.</source>
        <translation>Guarda el grupo seleccionado, sus subgrupos y sus datos en un archivo .reg.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Closes the window.</source>
        <translation>Cierra la ventana.</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Grupo</translation>
    </message>
    <message>
        <source>&amp;New Group...</source>
        <translation>&amp;Nuevo grupo...</translation>
    </message>
    <message>
        <source>Adds a new group to collection.</source>
        <translation>Añade un grupo nuevo a la biblioteca.</translation>
    </message>
    <message>
        <source>New &amp;SubGroup...</source>
        <translation>Nuevo &amp;subgrupo...</translation>
    </message>
    <message>
        <source>Adds a new subgroup to collection.</source>
        <translation>Añade un subgrupo nuevo a la biblioteca.</translation>
    </message>
    <message>
        <source>&amp;Rename Group...</source>
        <translation>&amp;Renombrar grupo...</translation>
    </message>
    <message>
        <source>Renames group.</source>
        <translation>Cambia el nombre del grupo.</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Eliminar grupo</translation>
    </message>
    <message>
        <source>Removes group and all its data.</source>
        <translation>Elimina el grupo y todos sus datos.</translation>
    </message>
    <message>
        <source>Refresh Group</source>
        <translation>Actualizar grupo</translation>
    </message>
    <message>
        <source>Reloads all data for group.</source>
        <translation>Vuelve a cargar todos los datos del grupo.</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Datos</translation>
    </message>
    <message>
        <source>&amp;New Data...</source>
        <translation>&amp;Nuevos datos...</translation>
    </message>
    <message>
        <source>Adds new data to group.</source>
        <translation>Añade datos nuevos al grupo.</translation>
    </message>
    <message>
        <source>&amp;Edit Data...</source>
        <translation>&amp;Editar datos...</translation>
    </message>
    <message>
        <source>Edits selected data.</source>
        <translation>Edita los datos seleccionados.</translation>
    </message>
    <message>
        <source>&amp;Delete Data</source>
        <translation>E&amp;liminar datos</translation>
    </message>
    <message>
        <source>Deletes data from group.</source>
        <translation>Elimina datos del grupo.</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Selects all data in group.</source>
        <translation>Selecciona todos los datos del grupo.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copies the selected data to the clipboard.</source>
        <translation>Copia los datos seleccionados al portapapeles.</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Adds each line of the clipboard as new data.</source>
        <translation>Añade cada línea del portapapeles como datos nuevos.</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Finds data and groups in the whole collection.</source>
        <translation>Busca datos y grupos en toda la biblioteca.</translation>
    </message>
    <message>
        <source>&amp;Type into Previous Window</source>
        <translation>Escribir en la ventana &amp;anterior</translation>
    </message>
    <message>
        <source>Types the selected data into the window that was active before this one.</source>
        <translation>Escribe los datos seleccionados en la ventana que estaba activa antes de esta.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Groups Tree</source>
        <translation>Árbol de &amp;grupos</translation>
    </message>
    <message>
        <source>Shows Groups Tree.</source>
        <translation>Muestra el árbol de grupos.</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>&amp;Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>Minimizes window into the Traybar.</source>
        <translation>Minimiza la ventana a la bandeja del sistema.</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barras de herramientas</translation>
    </message>
    <message>
        <source>Shows or hides Toolbars.</source>
        <translation>Muestra u oculta las barras de herramientas.</translation>
    </message>
    <message>
        <source>Group Toolbar</source>
        <translation>Barra de grupos</translation>
    </message>
    <message>
        <source>Shows Group toolbar.</source>
        <translation>Muestra la barra de grupos.</translation>
    </message>
    <message>
        <source>Data Toolbar</source>
        <translation>Barra de datos</translation>
    </message>
    <message>
        <source>Shows Data toolbar.</source>
        <translation>Muestra la barra de datos.</translation>
    </message>
    <message>
        <source>Options Toolbar</source>
        <translation>Barra de opciones</translation>
    </message>
    <message>
        <source>Shows Options toolbar.</source>
        <translation>Muestra la barra de opciones.</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Shows Status Bar.</source>
        <translation>Muestra la barra de estado.</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Separator</source>
        <translation>&amp;Separador</translation>
    </message>
    <message>
        <source>Selects the separator between data.</source>
        <translation>Elige el separador entre los datos.</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Tabulador</translation>
    </message>
    <message>
        <source>Separates data with Tab.</source>
        <translation>Separa los datos con un tabulador.</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <extracomment>The Return key, typed between the texts.</extracomment>
        <translation>&amp;Intro</translation>
    </message>
    <message>
        <source>Separates data with Return.</source>
        <translation>Separa los datos con Intro.</translation>
    </message>
    <message>
        <source>&amp;Space</source>
        <translation>&amp;Espacio</translation>
    </message>
    <message>
        <source>Separates data with Space.</source>
        <translation>Separa los datos con un espacio.</translation>
    </message>
    <message>
        <source>Use &amp;Custom Char [ %1 ]</source>
        <extracomment>%1 is the custom character typed between the texts.</extracomment>
        <translation>Carácter &amp;personalizado [ %1 ]</translation>
    </message>
    <message>
        <source>Separates data with a Custom character.</source>
        <translation>Separa los datos con un carácter personalizado.</translation>
    </message>
    <message>
        <source>Select Custom Char...</source>
        <translation>Elegir carácter personalizado...</translation>
    </message>
    <message>
        <source>Selects custom character to use as separator.</source>
        <translation>Elige el carácter personalizado que se usa como separador.</translation>
    </message>
    <message>
        <source>Browse on &amp;URLs</source>
        <translation>Abrir las &amp;URL</translation>
    </message>
    <message>
        <source>Opens browser when DblClicked on Data with &apos;http://&apos; or &apos;https://&apos;.</source>
        <translation>Abre el navegador al hacer doble clic en datos que empiezan por «http://» o «https://».</translation>
    </message>
    <message>
        <source>&amp;Confirm Delete</source>
        <translation>&amp;Confirmar eliminación</translation>
    </message>
    <message>
        <source>Confirms a Group- or Data delete.</source>
        <translation>Pide confirmación antes de eliminar un grupo o datos.</translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation>Siempre &amp;encima</translation>
    </message>
    <message>
        <source>Keeps on top of other windows.</source>
        <translation>Mantiene la ventana encima de las demás.</translation>
    </message>
    <message>
        <source>Typing S&amp;peed</source>
        <translation>&amp;Velocidad de escritura</translation>
    </message>
    <message>
        <source>Selects how fast data are typed.</source>
        <translation>Elige a qué velocidad se escriben los datos.</translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation>&amp;Máxima</translation>
    </message>
    <message>
        <source>Types data as fast as the target takes them.</source>
        <translation>Escribe los datos tan rápido como el destino los admite.</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>Types about 60 characters a second, for remote desktops.</source>
        <translation>Escribe unos 60 caracteres por segundo, para escritorios remotos.</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>Muy l&amp;enta</translation>
    </message>
    <message>
        <source>Types about 20 characters a second, for slow virtual machines.</source>
        <translation>Escribe unos 20 caracteres por segundo, para máquinas virtuales lentas.</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>Navegador de Internet</translation>
    </message>
    <message>
        <source>Opens a copy of your default browser.</source>
        <translation>Abre su navegador predeterminado.</translation>
    </message>
    <message>
        <source>&amp;Notepad</source>
        <extracomment>The desktop&apos;s text editor, under the name of the original program&apos;s command.</extracomment>
        <translation>Bloc de &amp;notas</translation>
    </message>
    <message>
        <source>Opens a session of Notepad.</source>
        <translation>Abre el editor de texto.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Opens helpfile.</source>
        <translation>Abre la ayuda.</translation>
    </message>
    <message>
        <source>Visit home&amp;page</source>
        <translation>Visitar la &amp;página web</translation>
    </message>
    <message>
        <source>Visits the Vellora Manager homepage on the .net.</source>
        <translation>Visita la página web de Vellora Manager.</translation>
    </message>
    <message>
        <source>Send &amp;email</source>
        <translation>Enviar un correo &amp;electrónico</translation>
    </message>
    <message>
        <source>Sends an email to me.</source>
        <translation>Envía un correo electrónico al autor.</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Shows information about Vellora Manager</source>
        <translation>Muestra información sobre Vellora Manager</translation>
    </message>
    <message>
        <source>New SubGroup...</source>
        <translation>Nuevo subgrupo...</translation>
    </message>
    <message>
        <source>New Data</source>
        <translation>Nuevos datos</translation>
    </message>
    <message>
        <source>Edit Data</source>
        <translation>Editar datos</translation>
    </message>
    <message>
        <source>Delete Data</source>
        <translation>Eliminar datos</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Selects all data in Group.</source>
        <translation>Selecciona todos los datos del grupo.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Type into Previous Window</source>
        <translation>Escribir en la ventana anterior</translation>
    </message>
    <message>
        <source>Vellora Manager</source>
        <translation>Vellora Manager</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Add data</source>
        <translation>Añadir datos</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>Eliminar datos</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Editar datos</translation>
    </message>
    <message>
        <source>Find data</source>
        <translation>Buscar datos</translation>
    </message>
    <message>
        <source>untitled window</source>
        <translation>ventana sin título</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Importable files (*.reg *.csv *.yml *.yaml);;Registry files (*.reg);;CSV files (*.csv);;Snippet files (*.yml *.yaml);;All files (*)</source>
        <translation>Archivos importables (*.reg *.csv *.yml *.yaml);;Archivos de registro (*.reg);;Archivos CSV (*.csv);;Archivos de fragmentos (*.yml *.yaml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message>
        <source>Export Group as CSV</source>
        <translation>Exportar grupo como CSV</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into the group &quot;%2&quot;: %3.</source>
        <translation>«%1» importado en el grupo «%2»: %3.</translation>
    </message>
    <message>
        <source> 1 entry without a &quot;replace:&quot; text was left out.</source>
        <translation> Se omitió 1 entrada sin texto «replace:».</translation>
    </message>
    <message>
        <source>Merges the groups and data of a .reg file into the library, or makes a group of a CSV or snippet file.</source>
        <translation>Combina los grupos y datos de un archivo .reg con la biblioteca, o crea un grupo a partir de un archivo CSV o de fragmentos.</translation>
    </message>
    <message>
        <source>Export Group as &amp;CSV...</source>
        <translation>Exportar grupo como &amp;CSV...</translation>
    </message>
    <message>
        <source>Writes the data of the selected group to a CSV file, one item per row.</source>
        <translation>Guarda los datos del grupo seleccionado en un archivo CSV, un elemento por fila.</translation>
    </message>
    <message>
        <source>Pause &amp;Between Fields</source>
        <translation>&amp;Pausa entre campos</translation>
    </message>
    <message>
        <source>Selects how long to wait after each separator.</source>
        <translation>Elige cuánto esperar después de cada separador.</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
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
        <translation>Espera %1 s después de cada separador antes de los datos siguientes.</translation>
    </message>
    <message>
        <source>Types the next data right after the separator.</source>
        <translation>Escribe los datos siguientes justo después del separador.</translation>
    </message>
    <message>
        <source>Pic&amp;ker Shortcut...</source>
        <translation>&amp;Atajo del selector...</translation>
    </message>
    <message>
        <source>Selects the keys that open the picker from any program.</source>
        <translation>Elige las teclas que abren el selector desde cualquier programa.</translation>
    </message>
    <message>
        <source>Vellora Manager Picker</source>
        <translation>Selector de Vellora Manager</translation>
    </message>
    <message>
        <source>The picker was closed; nothing was typed.</source>
        <translation>Se cerró el selector; no se escribió nada.</translation>
    </message>
    <message>
        <source>Typed &quot;%1&quot;.</source>
        <translation>Se escribió «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no data; nothing was typed.</source>
        <translation>«%1» no contiene datos; no se escribió nada.</translation>
    </message>
    <message>
        <source>Nothing was typed: the keyboard focus came back to Vellora Manager, not to another program.</source>
        <translation>No se escribió nada: el foco del teclado volvió a Vellora Manager, no a otro programa.</translation>
    </message>
    <message>
        <source>Bind vellora-manager --pick to a shortcut in your desktop&apos;s keyboard settings.</source>
        <translation>Asigne vellora-manager --pick a un atajo en la configuración del teclado de su escritorio.</translation>
    </message>
    <message>
        <source>The picker&apos;s shortcut %1 could not be taken: %2 Choose another under Options &gt; Picker Shortcut...</source>
        <translation>No se pudo reservar el atajo %1 del selector: %2 Elija otro en Opciones &gt; Atajo del selector...</translation>
    </message>
    <message>
        <source>%1 can&apos;t be the picker&apos;s shortcut: %2</source>
        <translation>%1 no puede ser el atajo del selector: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n entries without a &quot;replace:&quot; text were left out.</source>
        <translation>
            <numerusform> Se omitió %n entrada sin texto «replace:».</numerusform>
            <numerusform> Se omitieron %n entradas sin texto «replace:».</numerusform>
        </translation>
    </message>
    <message>
        <source>The desktop gives the picker the shortcut %1; its keyboard settings change it.</source>
        <translation>El escritorio asigna al selector el atajo %1; se cambia en su configuración del teclado.</translation>
    </message>
    <message>
        <source>The desktop gave the picker no shortcut: %1 Bind vellora-manager --pick to a shortcut in its keyboard settings; the help says how.</source>
        <translation>El escritorio no asignó ningún atajo al selector: %1 Asigne vellora-manager --pick a un atajo en su configuración del teclado; la ayuda explica cómo.</translation>
    </message>
    <message>
        <source>This desktop gives Vellora Manager no shortcut of its own. Bind the command vellora-manager --pick to a shortcut in the desktop&apos;s keyboard settings; Help &gt; Contents says how.</source>
        <translation>Este escritorio no concede a Vellora Manager ningún atajo propio. Asigne la orden vellora-manager --pick a un atajo en la configuración del teclado del escritorio; Ayuda &gt; Contenido explica cómo.</translation>
    </message>
</context>
<context>
    <name>TypingDrag</name>
    <message>
        <source>Dropped on the program&apos;s own window; nothing was typed.</source>
        <translation>Se soltó sobre la propia ventana del programa; no se escribió nada.</translation>
    </message>
    <message>
        <source>Still typing the last drop; nothing more was typed.</source>
        <translation>Todavía se están escribiendo los últimos datos soltados; no se escribió nada más.</translation>
    </message>
</context>
<context>
    <name>WaylandBackend</name>
    <message>
        <source>The connection to the Wayland compositor was lost.</source>
        <translation>Se perdió la conexión con el compositor de Wayland.</translation>
    </message>
    <message>
        <source>Could not hand the keymap to the compositor.</source>
        <translation>No se pudo pasar el mapa de teclas al compositor.</translation>
    </message>
    <message>
        <source>Could not connect to the Wayland compositor.</source>
        <translation>No se pudo conectar con el compositor de Wayland.</translation>
    </message>
    <message>
        <source>No Wayland virtual input.</source>
        <translation>No hay entrada virtual de Wayland.</translation>
    </message>
</context>
<context>
    <name>X11Backend</name>
    <message>
        <source>The keymap could not be read.</source>
        <translation>No se pudo leer el mapa de teclas.</translation>
    </message>
    <message>
        <source>The keyboard has no free key to type &quot;%1&quot;.</source>
        <translation>El teclado no tiene ninguna tecla libre para escribir «%1».</translation>
    </message>
    <message>
        <source>Could not record the keys to be rebound in %1: %2.</source>
        <translation>No se pudieron anotar en %1 las teclas que se van a reasignar: %2.</translation>
    </message>
    <message>
        <source>Could not record the keys to be rebound in %1.</source>
        <translation>No se pudieron anotar en %1 las teclas que se van a reasignar.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>Se perdió la conexión con el servidor X.</translation>
    </message>
    <message>
        <source>The keyboard layout could not be read.</source>
        <translation>No se pudo leer la distribución del teclado.</translation>
    </message>
    <message>
        <source>Typing stopped: the keyboard focus left the window.</source>
        <translation>Escritura detenida: el foco del teclado salió de la ventana.</translation>
    </message>
    <message>
        <source>Could not open the X display &quot;%1&quot;.</source>
        <translation>No se pudo abrir la pantalla X «%1».</translation>
    </message>
    <message>
        <source>The X server has no XTEST extension.</source>
        <translation>El servidor X no tiene la extensión XTEST.</translation>
    </message>
    <message>
        <source>The X server has no usable XKEYBOARD extension.</source>
        <translation>El servidor X no tiene una extensión XKEYBOARD utilizable.</translation>
    </message>
    <message>
        <source>No X display.</source>
        <translation>No hay pantalla X.</translation>
    </message>
    <message>
        <source>The keyboard layout has no key for the separator.</source>
        <translation>La distribución del teclado no tiene ninguna tecla para el separador.</translation>
    </message>
    <message>
        <source>The keyboard state could not be read.</source>
        <translation>No se pudo leer el estado del teclado.</translation>
    </message>
</context>
<context>
    <name>X11Hotkey</name>
    <message>
        <source>There is no X display to take the shortcut on.</source>
        <translation>No hay ninguna pantalla X en la que reservar el atajo.</translation>
    </message>
    <message>
        <source>The keyboard has no such key.</source>
        <translation>El teclado no tiene esa tecla.</translation>
    </message>
    <message>
        <source>Another program holds that shortcut.</source>
        <translation>Otro programa tiene reservado ese atajo.</translation>
    </message>
</context>
</TS>
