<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>FillingTexts</name>
    <message>
        <source>Initializing...</source>
        <translation>Подготовка...</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot; to window.</source>
        <translation>Отправка «%1» в окно.</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Отправка «%1» в «%2».</translation>
    </message>
    <message>
        <source>Failed to get handle of window.</source>
        <translation>Не удалось получить дескриптор окна.</translation>
    </message>
    <message>
        <source>Nothing was typed: the window under the pointer did not take the keyboard focus.</source>
        <translation>Ничего не набрано: окно под указателем не получило фокус клавиатуры.</translation>
    </message>
    <message>
        <source>Nothing was typed: keys or mouse buttons were still held down.</source>
        <translation>Ничего не набрано: клавиши или кнопки мыши ещё были нажаты.</translation>
    </message>
    <message>
        <source>Typing into native Wayland windows is not supported yet; nothing was typed.</source>
        <translation>Набор в собственные окна Wayland пока не поддерживается; ничего не набрано.</translation>
    </message>
    <message>
        <source>Typing into &quot;%1&quot;...</source>
        <translation>Набор в «%1»...</translation>
    </message>
    <message>
        <source>Nothing was typed: the previous window is gone.</source>
        <translation>Ничего не набрано: предыдущего окна больше нет.</translation>
    </message>
    <message>
        <source>Nothing was typed: &quot;%1&quot; did not take the keyboard focus.</source>
        <translation>Ничего не набрано: окно «%1» не получило фокус клавиатуры.</translation>
    </message>
    <message>
        <source>Typing into the previous window is not supported on this desktop; nothing was typed.</source>
        <translation>Набор в предыдущее окно на этом рабочем столе не поддерживается; ничего не набрано.</translation>
    </message>
    <message>
        <source>Nothing was typed: no window of another program was active before this one.</source>
        <translation>Ничего не набрано: до этого окна не было активно ни одно окно другой программы.</translation>
    </message>
    <message>
        <source>Nothing was typed: this Wayland desktop offers programs no way to type into other windows; the help page Wayland and X11 says what it needs.</source>
        <translation>Ничего не набрано: этот рабочий стол Wayland не даёт программам набирать текст в другие окна; что для этого нужно, описано на странице справки «Wayland and X11».</translation>
    </message>
    <message>
        <source>An input method is composing in the target; switch it to direct input and drop again.</source>
        <translation>В целевом окне метод ввода составляет текст; переключите его на прямой ввод и отпустите данные снова.</translation>
    </message>
    <message>
        <source>Typing was stopped.</source>
        <translation>Набор остановлен.</translation>
    </message>
    <message>
        <source>The drag was cancelled; nothing was typed.</source>
        <translation>Перетаскивание отменено; ничего не набрано.</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>Finding...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 совпадение</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n совпадение</numerusform>
            <numerusform>%n совпадения</numerusform>
            <numerusform>%n совпадений</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IBusTextEngine</name>
    <message>
        <source>IBus could not be reached: %1</source>
        <translation>Не удалось связаться с IBus: %1</translation>
    </message>
    <message>
        <source>IBus did not start the typing engine</source>
        <translation>IBus не запустил модуль набора</translation>
    </message>
    <message>
        <source>IBus went away: %1</source>
        <translation>IBus отключился: %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source>the typing engine is no longer active</source>
        <translation>модуль набора больше не активен</translation>
    </message>
    <message>
        <source>the field has no input method</source>
        <translation>у поля нет метода ввода</translation>
    </message>
    <message>
        <source>typing was stopped</source>
        <translation>набор остановлен</translation>
    </message>
    <message>
        <source>the field did not take the text from the input method</source>
        <translation>поле не приняло текст от метода ввода</translation>
    </message>
</context>
<context>
    <name>ImportFileError</name>
    <message>
        <source>the quote opened on this line is never closed</source>
        <translation>кавычка, открытая в этой строке, нигде не закрыта</translation>
    </message>
    <message>
        <source>text after the closing quote: &quot;%1&quot;</source>
        <translation>текст после закрывающей кавычки: «%1»</translation>
    </message>
    <message>
        <source>a quote inside a field that doesn&apos;t begin with one: &quot;%1&quot;</source>
        <translation>кавычка внутри поля, которое не начинается с кавычки: «%1»</translation>
    </message>
    <message numerus="yes">
        <source>text longer than the store&apos;s limit of %n bytes</source>
        <translation>
            <numerusform>текст длиннее предела хранилища в %n байт</numerusform>
            <numerusform>текст длиннее предела хранилища в %n байта</numerusform>
            <numerusform>текст длиннее предела хранилища в %n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>invalid UTF-8 text</source>
        <translation>недопустимый текст UTF-8</translation>
    </message>
    <message>
        <source>invalid UTF-16 text</source>
        <translation>недопустимый текст UTF-16</translation>
    </message>
    <message>
        <source>the file ends in the middle of a UTF-16 character</source>
        <translation>файл обрывается посреди символа UTF-16</translation>
    </message>
    <message numerus="yes">
        <source>value longer than the store&apos;s limit of %n bytes</source>
        <translation>
            <numerusform>значение длиннее предела хранилища в %n байт</numerusform>
            <numerusform>значение длиннее предела хранилища в %n байта</numerusform>
            <numerusform>значение длиннее предела хранилища в %n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>NUL character in the text</source>
        <translation>символ NUL в тексте</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>неожиданный текст «%1»</translation>
    </message>
    <message>
        <source>text after the closing &quot;]&quot; of the key</source>
        <translation>текст после закрывающей скобки «]» раздела</translation>
    </message>
    <message>
        <source>key name without closing &quot;]&quot;</source>
        <translation>имя раздела без закрывающей скобки «]»</translation>
    </message>
    <message>
        <source>unknown hive &quot;%1&quot; (only HKEY_CURRENT_USER can be imported)</source>
        <translation>неизвестный корневой раздел «%1» (импортировать можно только HKEY_CURRENT_USER)</translation>
    </message>
    <message>
        <source>key name with a carriage return, which a .reg file can&apos;t carry</source>
        <translation>имя раздела с символом возврата каретки, который не может храниться в файле .reg</translation>
    </message>
    <message numerus="yes">
        <source>key path deeper than %n levels</source>
        <translation>
            <numerusform>путь раздела глубже %n уровня</numerusform>
            <numerusform>путь раздела глубже %n уровней</numerusform>
            <numerusform>путь раздела глубже %n уровней</numerusform>
        </translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself can&apos;t be deleted</source>
        <translation>сам раздел HKEY_CURRENT_USER удалить нельзя</translation>
    </message>
    <message>
        <source>bad escape &quot;\%1&quot; in value name</source>
        <translation>недопустимая escape-последовательность «\%1» в имени параметра</translation>
    </message>
    <message>
        <source>bad escape &quot;\%1&quot; in string</source>
        <translation>недопустимая escape-последовательность «\%1» в строковом значении</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>незавершённое имя параметра</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>незавершённое строковое значение</translation>
    </message>
    <message>
        <source>value before any key</source>
        <translation>параметр до первого раздела</translation>
    </message>
    <message>
        <source>value name with a carriage return, which a .reg file can&apos;t carry</source>
        <translation>имя параметра с символом возврата каретки, который не может храниться в файле .reg</translation>
    </message>
    <message>
        <source>missing &quot;=&quot; after the value name</source>
        <translation>нет «=» после имени параметра</translation>
    </message>
    <message>
        <source>text after &quot;-&quot;: &quot;%1&quot;</source>
        <translation>текст после «-»: «%1»</translation>
    </message>
    <message>
        <source>bad dword value &quot;%1&quot;</source>
        <translation>недопустимое значение dword «%1»</translation>
    </message>
    <message>
        <source>bad value type &quot;%1&quot;</source>
        <translation>недопустимый тип параметра «%1»</translation>
    </message>
    <message>
        <source>unknown value type &quot;%1&quot;</source>
        <translation>неизвестный тип параметра «%1»</translation>
    </message>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>недопустимый шестнадцатеричный байт «%1»</translation>
    </message>
    <message>
        <source>&quot;\&quot; continues the value past the end of the file</source>
        <translation>«\» продолжает значение за концом файла</translation>
    </message>
    <message>
        <source>hex(1) data has an odd number of bytes</source>
        <translation>в данных hex(1) нечётное число байтов</translation>
    </message>
    <message>
        <source>hex(1) data is not valid UTF-16</source>
        <translation>данные hex(1) не являются допустимым UTF-16</translation>
    </message>
    <message>
        <source>missing header line &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>нет строки заголовка «%1» или «%2»</translation>
    </message>
    <message>
        <source>bad YAML: %1</source>
        <translation>ошибка YAML: %1</translation>
    </message>
    <message>
        <source>no &quot;matches:&quot; list, as a match file has</source>
        <translation>нет списка «matches:», который есть в файле фрагментов</translation>
    </message>
    <message>
        <source>&quot;matches:&quot; is not a list</source>
        <translation>«matches:» — не список</translation>
    </message>
    <message>
        <source>an entry of &quot;matches:&quot; is not a map</source>
        <translation>элемент «matches:» — не словарь</translation>
    </message>
    <message>
        <source>&quot;replace:&quot; holds no text</source>
        <translation>в «replace:» нет текста</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать папку «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read: %2</source>
        <translation>Не удаётся прочитать папку «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a folder of this user&apos;s own</source>
        <translation>Папка «%1» не является собственной папкой этого пользователя</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not private (mode %2)</source>
        <translation>Папка «%1» не личная (режим %2)</translation>
    </message>
    <message>
        <source>Cannot open the lock &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть файл блокировки «%1»: %2</translation>
    </message>
    <message>
        <source>a delivery of this program is using it</source>
        <translation>его использует набор этой программы</translation>
    </message>
    <message>
        <source>a delivery that is still running holds it</source>
        <translation>его удерживает ещё не завершённый набор</translation>
    </message>
    <message>
        <source>its lock cannot be taken: %1</source>
        <translation>не удаётся захватить его блокировку: %1</translation>
    </message>
</context>
<context>
    <name>PortalBackend</name>
    <message>
        <source>%1 Typing stopped at a separator; the next drop asks for the permission again.</source>
        <translation>%1 Набор остановлен на разделителе; при следующем перетаскивании разрешение будет запрошено снова.</translation>
    </message>
    <message>
        <source>%1 Typing stopped before “%2”; the next drop asks for the permission again.</source>
        <translation>%1 Набор остановлен перед «%2»; при следующем перетаскивании разрешение будет запрошено снова.</translation>
    </message>
    <message>
        <source>Typing stopped at a separator: %1.</source>
        <translation>Набор остановлен на разделителе: %1.</translation>
    </message>
    <message>
        <source>Typing stopped before “%1”: %2.</source>
        <translation>Набор остановлен перед «%1»: %2.</translation>
    </message>
    <message>
        <source>the field does not take text from the input method</source>
        <translation>поле не принимает текст от метода ввода</translation>
    </message>
    <message>
        <source>%1 Nothing was typed; the next drop asks for the permission again.</source>
        <translation>%1 Ничего не набрано; при следующем перетаскивании разрешение будет запрошено снова.</translation>
    </message>
    <message>
        <source>Nothing was typed: these characters cannot be typed on this desktop: %1.</source>
        <translation>Ничего не набрано: эти символы нельзя набрать на этом рабочем столе: %1.</translation>
    </message>
    <message>
        <source>this desktop&apos;s remote keyboard mixes up capitals and symbols</source>
        <translation>удалённая клавиатура этого рабочего стола путает заглавные буквы и символы</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard layout could not be read</source>
        <translation>не удалось прочитать раскладку клавиатуры рабочего стола</translation>
    </message>
    <message>
        <source>the desktop does not tell which of its keyboard layouts is in use</source>
        <translation>рабочий стол не сообщает, какая из его раскладок клавиатуры используется</translation>
    </message>
    <message>
        <source>the desktop types from its first keyboard layout only and did not switch to it</source>
        <translation>рабочий стол набирает только в первой раскладке клавиатуры и не переключился на неё</translation>
    </message>
    <message>
        <source>the keyboard layout has no key for %1</source>
        <translation>в раскладке клавиатуры нет клавиши для %1</translation>
    </message>
    <message>
        <source>the desktop&apos;s first keyboard layout, the one it types with, has no key for %1</source>
        <translation>в первой раскладке клавиатуры рабочего стола, в которой он набирает, нет клавиши для %1</translation>
    </message>
    <message>
        <source>Nothing was typed: %1, and %2.</source>
        <translation>Ничего не набрано: %1; кроме того, %2.</translation>
    </message>
    <message>
        <source>Start IBus and drop again.</source>
        <translation>Запустите IBus и отпустите данные снова.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>no input method runs</source>
        <translation>не запущен ни один метод ввода</translation>
    </message>
</context>
<context>
    <name>PortalGlobalShortcut</name>
    <message>
        <source>The desktop cannot be asked for that key.</source>
        <translation>Эту клавишу нельзя запросить у рабочего стола.</translation>
    </message>
    <message>
        <source>There is no session bus to ask the desktop for a shortcut on.</source>
        <translation>Нет сеансовой шины, через которую можно запросить у рабочего стола сочетание клавиш.</translation>
    </message>
    <message>
        <source>The desktop offers no global shortcuts (%1).</source>
        <translation>Рабочий стол не поддерживает глобальные сочетания клавиш (%1).</translation>
    </message>
    <message>
        <source>The shortcut was refused on the desktop.</source>
        <translation>Сочетание клавиш было отклонено на рабочем столе.</translation>
    </message>
    <message>
        <source>The desktop made no session for a shortcut.</source>
        <translation>Рабочий стол не создал сеанс для сочетания клавиш.</translation>
    </message>
    <message>
        <source>The desktop did not bind the shortcut.</source>
        <translation>Рабочий стол не назначил сочетание клавиш.</translation>
    </message>
    <message>
        <source>The desktop bound no keys to the picker.</source>
        <translation>Рабочий стол не назначил быстрому выбору ни одной клавиши.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal did not bind the shortcut (%1).</source>
        <translation>Портал рабочего стола не назначил сочетание клавиш (%1).</translation>
    </message>
    <message>
        <source>The desktop ended the shortcut.</source>
        <translation>Рабочий стол отменил сочетание клавиш.</translation>
    </message>
    <message>
        <source>Open the Vellora Manager picker</source>
        <translation>Открыть окно быстрого выбора Vellora Manager</translation>
    </message>
</context>
<context>
    <name>PortalSession</name>
    <message>
        <source>The permission to type was refused on the desktop; nothing was typed. The next drop asks again.</source>
        <translation>Разрешение на набор отклонено на рабочем столе; ничего не набрано. При следующем перетаскивании разрешение будет запрошено снова.</translation>
    </message>
    <message>
        <source>The desktop did not grant the permission to type; nothing was typed. The next drop asks again.</source>
        <translation>Рабочий стол не выдал разрешение на набор; ничего не набрано. При следующем перетаскивании разрешение будет запрошено снова.</translation>
    </message>
    <message>
        <source>The desktop offers no remote input portal (%1); nothing was typed.</source>
        <translation>Рабочий стол не предоставляет портал удалённого ввода (%1); ничего не набрано.</translation>
    </message>
    <message>
        <source>The desktop allowed no keyboard and pointer input; nothing was typed. The next drop asks again.</source>
        <translation>Рабочий стол не разрешил ввод с клавиатуры и указателя; ничего не набрано. При следующем перетаскивании разрешение будет запрошено снова.</translation>
    </message>
    <message>
        <source>The desktop ended the permission to type.</source>
        <translation>Рабочий стол отозвал разрешение на набор.</translation>
    </message>
    <message>
        <source>The desktop portal went away.</source>
        <translation>Портал рабочего стола отключился.</translation>
    </message>
    <message>
        <source>Typing is allowed now; nothing was typed, as the pointer has moved since: drop again.</source>
        <translation>Набор теперь разрешён; ничего не набрано, так как указатель с тех пор сдвинулся: отпустите данные снова.</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to type; nothing was typed.</source>
        <translation>Рабочий стол не ответил на запрос набора; ничего не набрано.</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>нет сеансовой шины</translation>
    </message>
    <message>
        <source>%1 Nothing was typed; the next drop asks again.</source>
        <translation>%1 Ничего не набрано; при следующем перетаскивании разрешение будет запрошено снова.</translation>
    </message>
</context>
<context>
    <name>ShownGroup</name>
    <message>
        <source>&quot;%1&quot; is read-only (%2): it did not load whole. Refresh reloads it.</source>
        <translation>«%1» доступна только для чтения (%2): она загрузилась не полностью. «Обновить группу» загрузит её заново.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not load whole: %2

Edit it anyway? The items that can be read are kept; the values that can&apos;t be read are removed from the group when it is next saved.</source>
        <translation>«%1» загрузилась не полностью: %2

Всё равно изменить? Читаемые элементы сохранятся; нечитаемые значения будут удалены из группы при следующем сохранении.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be edited; the values that could not be read go at its next save.</source>
        <translation>«%1» можно изменять; нечитаемые значения пропадут при следующем сохранении.</translation>
    </message>
    <message>
        <source>Nothing was moved: &quot;%1&quot; did not load whole (%2).</source>
        <translation>Ничего не перемещено: «%1» загрузилась не полностью (%2).</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; in the store since it was shown here, and the list holds changes of yours that are not saved yet.

Keep mine: the list stays as it is, and replaces the other program&apos;s version when it is saved.
Take theirs: the list shows the group as the other program left it, and your changes are dropped.</source>
        <translation>Другая программа изменила «%1» в хранилище после того, как группа была показана здесь, а в списке есть ваши несохранённые изменения.

Оставить мои: список остаётся как есть и при сохранении заменяет версию другой программы.
Взять их: список показывает группу такой, какой её оставила другая программа, а ваши изменения отбрасываются.</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Оставить мои</translation>
    </message>
    <message>
        <source>Take theirs</source>
        <translation>Взять их</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was reloaded: another program changed it.</source>
        <translation>«%1» загружена заново: её изменила другая программа.</translation>
    </message>
</context>
<context>
    <name>StoreDatabase</name>
    <message>
        <source>Cannot use the store &quot;%1&quot;: %2</source>
        <translation>Не удаётся использовать хранилище «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save to the store &quot;%1&quot;: the file is damaged; it was left as it is</source>
        <translation>Не удаётся сохранить в хранилище «%1»: файл повреждён; он оставлен как есть</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>Cannot open the store &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть хранилище «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read the store &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать хранилище «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to save changes to the store &quot;%1&quot;: %2</source>
        <translation>Не удалось сохранить изменения в хранилище «%1»: %2</translation>
    </message>
    <message>
        <source>the file is damaged (%1); it was left as it is</source>
        <translation>файл повреждён (%1); он оставлен как есть</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>it can&apos;t be written (%1)</source>
        <translation>запись в него невозможна (%1)</translation>
    </message>
    <message>
        <source>another program holds it locked</source>
        <translation>его заблокировала другая программа</translation>
    </message>
    <message>
        <source>Cannot use the store &quot;%1&quot;: the file is damaged (%2); it was left as it is</source>
        <translation>Не удаётся использовать хранилище «%1»: файл повреждён (%2); он оставлен как есть</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for the store: %2</source>
        <translation>Не удаётся создать папку «%1» для хранилища: %2</translation>
    </message>
    <message>
        <source>Cannot open the folder &quot;%1&quot; of the store: %2</source>
        <translation>Не удаётся открыть папку хранилища «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot; of the store private (mode 0700): %2</source>
        <translation>Не удаётся сделать папку хранилища «%1» личной (режим 0700): %2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which can&apos;t be used (%3); no store was made there</source>
        <translation>Хранилище «%1» — ссылка на «%2», которую нельзя использовать (%3); хранилище там не создано</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which is not a regular file</source>
        <translation>Хранилище «%1» — ссылка на «%2», который не является обычным файлом</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which belongs to another user</source>
        <translation>Хранилище «%1» — ссылка на «%2», который принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>Cannot open the store &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть хранилище «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the store &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать хранилище «%1»: %2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is not a regular file</source>
        <translation>Хранилище «%1» не является обычным файлом</translation>
    </message>
    <message>
        <source>Cannot make the store &quot;%1&quot; private (mode 0600): %2</source>
        <translation>Не удаётся сделать хранилище «%1» личным (режим 0600): %2</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>Глоссарий: data = данные (один текст: элемент); group = группа; subgroup = подгруппа; groups tree = дерево групп; library/collection = библиотека; separator = разделитель; custom character = свой символ; type (into a window) = набирать; drop = отпустить (перетаскивание); store = хранилище; tray = системный трей; toolbar = панель инструментов; status bar = строка состояния; refresh = обновить; read-only = только для чтения. Кавычки «…»; группа — женский род.</translatorcomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Picker Shortcut</source>
        <translation>Сочетание клавиш быстрого выбора</translation>
    </message>
    <message>
        <source>Press the keys that open the picker from any program; Backspace for none.</source>
        <translation>Нажмите сочетание клавиш, которое откроет быстрый выбор из любой программы; Backspace — без сочетания.</translation>
    </message>
    <message>
        <source>The first row names the columns: no item for it</source>
        <translation>Первая строка содержит названия столбцов: элемент из неё не создаётся</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n columns. Each row gives one item, from the column:</source>
        <translation>
            <numerusform>В «%1» %n столбец. Каждая строка даёт один элемент из столбца:</numerusform>
            <numerusform>В «%1» %n столбца. Каждая строка даёт один элемент из столбца:</numerusform>
            <numerusform>В «%1» %n столбцов. Каждая строка даёт один элемент из столбца:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <source>Find data and groups</source>
        <translation>Поиск данных и групп</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Closes the find bar (Escape)</source>
        <translation>Закрывает панель поиска (Esc)</translation>
    </message>
    <message>
        <source>Closes the find bar and shows the group again.</source>
        <translation>Закрывает панель поиска и снова показывает группу.</translation>
    </message>
</context>
<context>
    <name>TFindMatchesModel</name>
    <message>
        <source>A group whose name matches</source>
        <translation>Группа с подходящим именем</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
</context>
<context>
    <name>TFloatingToolbarFrame</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>THyperLink</name>
    <message>
        <source>Copy URL to Clipboard</source>
        <translation>Копировать адрес в буфер обмена</translation>
    </message>
    <message>
        <source>Could not write to clipboard</source>
        <translation>Не удалось записать в буфер обмена</translation>
    </message>
</context>
<context>
    <name>TLongTextDialog</name>
    <message>
        <source>Edit Data</source>
        <translation>Изменить данные</translation>
    </message>
    <message>
        <source>Takes the text (Ctrl+Return)</source>
        <translation>Принимает текст (Ctrl+Enter)</translation>
    </message>
</context>
<context>
    <name>TPicker</name>
    <message>
        <source>Vellora Manager Picker</source>
        <translation>Vellora Manager — быстрый выбор</translation>
    </message>
    <message>
        <source>Find data or a group</source>
        <translation>Поиск данных или группы</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to open key %1</source>
        <translation>Не удалось открыть раздел %1</translation>
    </message>
    <message>
        <source>Failed to create the group &quot;%1&quot;</source>
        <translation>Не удалось создать группу «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных для «%1»</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; does not exist</source>
        <translation>Раздел «%1» не существует</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; vanished during the export</source>
        <translation>Раздел «%1» исчез во время экспорта</translation>
    </message>
    <message>
        <source>A key below &quot;%1&quot; has a name with a line break or NUL, which a .reg file can&apos;t carry</source>
        <translation>Имя одного из разделов в «%1» содержит перевод строки или NUL, которые не могут храниться в файле .reg</translation>
    </message>
    <message>
        <source>A key below &quot;%1&quot; has a name that is empty or holds &quot;\&quot;, which no key path can carry</source>
        <translation>Имя одного из разделов в «%1» пустое или содержит «\», чего не допускает ни один путь раздела</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Не удалось создать раздел %1</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>Импорт отменён; ничего не изменено.</translation>
    </message>
    <message>
        <source>The name of a value in &quot;%1&quot; holds a line break or NUL, which a .reg file can&apos;t carry</source>
        <translation>Имя параметра в «%1» содержит перевод строки или NUL, которые не могут храниться в файле .reg</translation>
    </message>
    <message>
        <source>%1 in the store &quot;%2&quot;: %3</source>
        <translation>%1 (хранилище «%2»): %3</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось записать данные для «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes are more than the store takes (%2)</source>
        <translation>
            <numerusform>%1: %n байт — больше, чем вмещает хранилище (%2)</numerusform>
            <numerusform>%1: %n байта — больше, чем вмещает хранилище (%2)</numerusform>
            <numerusform>%1: %n байт — больше, чем вмещает хранилище (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open the key of toolbar %1</source>
        <translation>Не удалось открыть раздел панели инструментов %1</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Vellora Manager</source>
        <translation>О программе Vellora Manager</translation>
    </message>
    <message>
        <source>Program Author</source>
        <translation>Автор программы</translation>
    </message>
    <message>
        <source>Version &amp; Release Date</source>
        <translation>Версия и дата</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Special thanks to</source>
        <translation>Особая благодарность</translation>
    </message>
</context>
<context>
    <name>TfrmCustom</name>
    <message>
        <source>Custom character</source>
        <translation>Свой символ</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Tip: A semicolon (;) as a 
separator is especially useful 
when dropping multiple email 
addresses into a To-field in 
your email-client.</source>
        <extracomment>Five lines of a narrow box; keep the breaks, each line short.</extracomment>
        <translation>Совет: точка с запятой (;) 
в роли разделителя удобна, 
когда несколько адресов 
перетаскивают в поле «Кому» 
почтовой программы.</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Принять</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Copied 1 item.</source>
        <translation>Скопирован 1 элемент.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n items.</source>
        <translation>
            <numerusform>Скопирован %n элемент.</numerusform>
            <numerusform>Скопировано %n элемента.</numerusform>
            <numerusform>Скопировано %n элементов.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text to paste.</source>
        <translation>В буфере обмена нет текста для вставки.</translation>
    </message>
    <message>
        <source>Pasted 1 item.</source>
        <translation>Вставлен 1 элемент.</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n items.</source>
        <translation>
            <numerusform>Вставлен %n элемент.</numerusform>
            <numerusform>Вставлено %n элемента.</numerusform>
            <numerusform>Вставлено %n элементов.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;New Data&gt;</source>
        <translation>&lt;Новые данные&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all selected data?</source>
        <translation>Удалить все выделенные данные?</translation>
    </message>
    <message>
        <source>Still typing the last drop; nothing more was typed.</source>
        <translation>Предыдущие данные ещё набираются; больше ничего не набрано.</translation>
    </message>
    <message>
        <source>Found in all groups</source>
        <translation>Найдено во всех группах</translation>
    </message>
    <message>
        <source>Data in %1</source>
        <extracomment>The caption above the list: the data of the group %1.</extracomment>
        <translation>Данные группы %1</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; is no longer in the tree.</source>
        <translation>Группы «%1» больше нет в дереве.</translation>
    </message>
    <message>
        <source>The data found is no longer in &quot;%1&quot;.</source>
        <translation>Найденных данных больше нет в «%1».</translation>
    </message>
    <message>
        <source>&amp;Rename &quot;%1&quot;...</source>
        <extracomment>%1 is the selected group&apos;s name, as in the two items below.</extracomment>
        <translation>П&amp;ереименовать «%1»...</translation>
    </message>
    <message>
        <source>&amp;Delete &quot;%1&quot;</source>
        <translation>&amp;Удалить «%1»</translation>
    </message>
    <message>
        <source>Refresh &quot;%1&quot;</source>
        <translation>Обновить «%1»</translation>
    </message>
    <message>
        <source>A group needs a name.</source>
        <translation>У группы должно быть имя.</translation>
    </message>
    <message>
        <source>A group name can&apos;t contain &quot;\&quot;.</source>
        <translation>Имя группы не может содержать «\».</translation>
    </message>
    <message>
        <source>There is already a group named &quot;%1&quot; here.</source>
        <translation>Здесь уже есть группа с именем «%1».</translation>
    </message>
    <message>
        <source>&lt;New Group&gt;</source>
        <translation>&lt;Новая группа&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot; and all its subgroups?</source>
        <translation>Удалить «%1» вместе со всеми подгруппами?</translation>
    </message>
    <message>
        <source>Registry files (*.reg);;All files (*)</source>
        <translation>Файлы реестра (*.reg);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Экспорт библиотеки</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>Экспорт группы</translation>
    </message>
    <message>
        <source>Exported to &quot;%1&quot;.</source>
        <translation>Экспортировано в «%1».</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>Импорт «%1»...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported, as line %2 is wrong: %3. Nothing was changed.</source>
        <translation>«%1» не импортирован: ошибка в строке %2: %3. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot;.</source>
        <translation>«%1» импортирован.</translation>
    </message>
    <message>
        <source>Could not execute default browser.
Error: %1</source>
        <translation>Не удалось запустить браузер по умолчанию.
Ошибка: %1</translation>
    </message>
    <message>
        <source>Could not execute mail client.
Error: %1</source>
        <translation>Не удалось запустить почтовую программу.
Ошибка: %1</translation>
    </message>
    <message>
        <source>Could not execute &quot;%1&quot;.
Error: %2</source>
        <translation>Не удалось запустить «%1».
Ошибка: %2</translation>
    </message>
    <message>
        <source>Could not find the help book.
Looked for:
</source>
        <translation>Справка не найдена.
Искали здесь:
</translation>
    </message>
    <message>
        <source>It has no changes since it was shown.</source>
        <translation>С момента показа она не изменялась.</translation>
    </message>
    <message>
        <source>Its changes will be lost.</source>
        <translation>Её изменения будут потеряны.</translation>
    </message>
    <message>
        <source>%1

The list of &quot;%2&quot; can&apos;t be saved. Quit without saving it? %3</source>
        <extracomment>%1 is the store&apos;s error, %2 the group&apos;s name, %3 whether changes are lost.</extracomment>
        <translation>%1

Список «%2» не удаётся сохранить. Выйти без сохранения? %3</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; were not saved: the group is read-only, or another program changed it.</source>
        <translation>Изменения в «%1» не сохранены: группа доступна только для чтения или её изменила другая программа.</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; were lost.</source>
        <translation>Изменения в «%1» потеряны.</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Closes Groups</source>
        <translation>Скрывает группы</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>&amp;Export Library...</source>
        <translation>&amp;Экспорт библиотеки...</translation>
    </message>
    <message>
        <source>Writes every group and its data to a .reg file.</source>
        <translation>Записывает все группы и их данные в файл .reg.</translation>
    </message>
    <message>
        <source>Export &amp;Group...</source>
        <translation>Экспорт &amp;группы...</translation>
    </message>
    <message>
        <source>Writes the selected group, its subgroups and their data to a .reg file.</source>
        <translation>Записывает выбранную группу, её подгруппы и их данные в файл .reg.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Closes the window.</source>
        <translation>Закрывает окно.</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Группа</translation>
    </message>
    <message>
        <source>&amp;New Group...</source>
        <translation>&amp;Новая группа...</translation>
    </message>
    <message>
        <source>Adds a new group to collection.</source>
        <translation>Добавляет в библиотеку новую группу.</translation>
    </message>
    <message>
        <source>New &amp;SubGroup...</source>
        <translation>Новая &amp;подгруппа...</translation>
    </message>
    <message>
        <source>Adds a new subgroup to collection.</source>
        <translation>Добавляет в библиотеку новую подгруппу.</translation>
    </message>
    <message>
        <source>&amp;Rename Group...</source>
        <translation>П&amp;ереименовать группу...</translation>
    </message>
    <message>
        <source>Renames group.</source>
        <translation>Переименовывает группу.</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Удалить группу</translation>
    </message>
    <message>
        <source>Removes group and all its data.</source>
        <translation>Удаляет группу со всеми её данными.</translation>
    </message>
    <message>
        <source>Refresh Group</source>
        <translation>Обновить группу</translation>
    </message>
    <message>
        <source>Reloads all data for group.</source>
        <translation>Заново загружает все данные группы.</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Данные</translation>
    </message>
    <message>
        <source>&amp;New Data...</source>
        <translation>&amp;Новые данные...</translation>
    </message>
    <message>
        <source>Adds new data to group.</source>
        <translation>Добавляет в группу новые данные.</translation>
    </message>
    <message>
        <source>&amp;Edit Data...</source>
        <translation>&amp;Изменить данные...</translation>
    </message>
    <message>
        <source>Edits selected data.</source>
        <translation>Изменяет выделенные данные.</translation>
    </message>
    <message>
        <source>&amp;Delete Data</source>
        <translation>&amp;Удалить данные</translation>
    </message>
    <message>
        <source>Deletes data from group.</source>
        <translation>Удаляет данные из группы.</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>Selects all data in group.</source>
        <translation>Выделяет все данные группы.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copies the selected data to the clipboard.</source>
        <translation>Копирует выделенные данные в буфер обмена.</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Adds each line of the clipboard as new data.</source>
        <translation>Добавляет каждую строку буфера обмена как новые данные.</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>На&amp;йти...</translation>
    </message>
    <message>
        <source>Finds data and groups in the whole collection.</source>
        <translation>Ищет данные и группы во всей библиотеке.</translation>
    </message>
    <message>
        <source>&amp;Type into Previous Window</source>
        <translation>На&amp;брать в предыдущем окне</translation>
    </message>
    <message>
        <source>Types the selected data into the window that was active before this one.</source>
        <translation>Набирает выделенные данные в окне, которое было активным перед этим.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Groups Tree</source>
        <translation>&amp;Дерево групп</translation>
    </message>
    <message>
        <source>Shows Groups Tree.</source>
        <translation>Показывает дерево групп.</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>&amp;Свернуть в трей</translation>
    </message>
    <message>
        <source>Minimizes window into the Traybar.</source>
        <translation>Сворачивает окно в системный трей.</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Панели инструментов</translation>
    </message>
    <message>
        <source>Shows or hides Toolbars.</source>
        <translation>Показывает или скрывает панели инструментов.</translation>
    </message>
    <message>
        <source>Group Toolbar</source>
        <translation>Панель групп</translation>
    </message>
    <message>
        <source>Shows Group toolbar.</source>
        <translation>Показывает панель групп.</translation>
    </message>
    <message>
        <source>Data Toolbar</source>
        <translation>Панель данных</translation>
    </message>
    <message>
        <source>Shows Data toolbar.</source>
        <translation>Показывает панель данных.</translation>
    </message>
    <message>
        <source>Options Toolbar</source>
        <translation>Панель параметров</translation>
    </message>
    <message>
        <source>Shows Options toolbar.</source>
        <translation>Показывает панель параметров.</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Строка с&amp;остояния</translation>
    </message>
    <message>
        <source>Shows Status Bar.</source>
        <translation>Показывает строку состояния.</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Separator</source>
        <translation>&amp;Разделитель</translation>
    </message>
    <message>
        <source>Selects the separator between data.</source>
        <translation>Выбирает разделитель между данными.</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Табуляция</translation>
    </message>
    <message>
        <source>Separates data with Tab.</source>
        <translation>Разделяет данные табуляцией.</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <extracomment>The Return key, typed between the texts.</extracomment>
        <translation>&amp;Ввод</translation>
    </message>
    <message>
        <source>Separates data with Return.</source>
        <translation>Разделяет данные клавишей Enter.</translation>
    </message>
    <message>
        <source>&amp;Space</source>
        <translation>&amp;Пробел</translation>
    </message>
    <message>
        <source>Separates data with Space.</source>
        <translation>Разделяет данные пробелом.</translation>
    </message>
    <message>
        <source>Use &amp;Custom Char [ %1 ]</source>
        <extracomment>%1 is the custom character typed between the texts.</extracomment>
        <translation>&amp;Свой символ [ %1 ]</translation>
    </message>
    <message>
        <source>Separates data with a Custom character.</source>
        <translation>Разделяет данные своим символом.</translation>
    </message>
    <message>
        <source>Select Custom Char...</source>
        <translation>Выбрать свой символ...</translation>
    </message>
    <message>
        <source>Selects custom character to use as separator.</source>
        <translation>Выбирает свой символ для разделения данных.</translation>
    </message>
    <message>
        <source>Browse on &amp;URLs</source>
        <translation>&amp;Открывать ссылки</translation>
    </message>
    <message>
        <source>Opens browser when DblClicked on Data with &apos;http://&apos; or &apos;https://&apos;.</source>
        <translation>Открывает браузер по двойному щелчку на данных, начинающихся с «http://» или «https://».</translation>
    </message>
    <message>
        <source>&amp;Confirm Delete</source>
        <translation>По&amp;дтверждать удаление</translation>
    </message>
    <message>
        <source>Confirms a Group- or Data delete.</source>
        <translation>Запрашивает подтверждение перед удалением группы или данных.</translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation>Поверх &amp;всех окон</translation>
    </message>
    <message>
        <source>Keeps on top of other windows.</source>
        <translation>Держит окно поверх остальных.</translation>
    </message>
    <message>
        <source>Typing S&amp;peed</source>
        <translation>С&amp;корость набора</translation>
    </message>
    <message>
        <source>Selects how fast data are typed.</source>
        <translation>Выбирает скорость набора данных.</translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation>&amp;Максимальная</translation>
    </message>
    <message>
        <source>Types data as fast as the target takes them.</source>
        <translation>Набирает данные так быстро, как их принимает целевое окно.</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>Ме&amp;дленная</translation>
    </message>
    <message>
        <source>Types about 60 characters a second, for remote desktops.</source>
        <translation>Около 60 символов в секунду, для удалённых рабочих столов.</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>&amp;Очень медленная</translation>
    </message>
    <message>
        <source>Types about 20 characters a second, for slow virtual machines.</source>
        <translation>Около 20 символов в секунду, для медленных виртуальных машин.</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Серв&amp;ис</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>Интернет-браузер</translation>
    </message>
    <message>
        <source>Opens a copy of your default browser.</source>
        <translation>Открывает браузер по умолчанию.</translation>
    </message>
    <message>
        <source>&amp;Notepad</source>
        <extracomment>The desktop&apos;s text editor, under the name of the original program&apos;s command.</extracomment>
        <translation>&amp;Блокнот</translation>
    </message>
    <message>
        <source>Opens a session of Notepad.</source>
        <translation>Открывает текстовый редактор.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Opens helpfile.</source>
        <translation>Открывает справку.</translation>
    </message>
    <message>
        <source>Visit home&amp;page</source>
        <translation>Посетить &amp;домашнюю страницу</translation>
    </message>
    <message>
        <source>Visits the Vellora Manager homepage on the .net.</source>
        <translation>Открывает домашнюю страницу Vellora Manager в интернете.</translation>
    </message>
    <message>
        <source>Send &amp;email</source>
        <translation>Написать &amp;письмо</translation>
    </message>
    <message>
        <source>Sends an email to me.</source>
        <translation>Отправляет письмо автору.</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Shows information about Vellora Manager</source>
        <translation>Показывает сведения о Vellora Manager</translation>
    </message>
    <message>
        <source>New SubGroup...</source>
        <translation>Новая подгруппа...</translation>
    </message>
    <message>
        <source>New Data</source>
        <translation>Новые данные</translation>
    </message>
    <message>
        <source>Edit Data</source>
        <translation>Изменить данные</translation>
    </message>
    <message>
        <source>Delete Data</source>
        <translation>Удалить данные</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Selects all data in Group.</source>
        <translation>Выделяет все данные группы.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Найти...</translation>
    </message>
    <message>
        <source>Type into Previous Window</source>
        <translation>Набрать в предыдущем окне</translation>
    </message>
    <message>
        <source>Vellora Manager</source>
        <translation>Vellora Manager</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Панели инструментов</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Add data</source>
        <translation>Добавить данные</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>Удалить данные</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Изменить данные</translation>
    </message>
    <message>
        <source>Find data</source>
        <translation>Найти данные</translation>
    </message>
    <message>
        <source>untitled window</source>
        <translation>окно без заголовка</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Файлы CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Importable files (*.reg *.csv *.yml *.yaml);;Registry files (*.reg);;CSV files (*.csv);;Snippet files (*.yml *.yaml);;All files (*)</source>
        <translation>Файлы для импорта (*.reg *.csv *.yml *.yaml);;Файлы реестра (*.reg);;Файлы CSV (*.csv);;Файлы фрагментов (*.yml *.yaml);;Все файлы (*)</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 элемент</translation>
    </message>
    <message>
        <source>Export Group as CSV</source>
        <translation>Экспорт группы в CSV</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into the group &quot;%2&quot;: %3.</source>
        <translation>«%1» импортирован в группу «%2»: %3.</translation>
    </message>
    <message>
        <source> 1 entry without a &quot;replace:&quot; text was left out.</source>
        <translation> Пропущена 1 запись без текста «replace:».</translation>
    </message>
    <message>
        <source>Merges the groups and data of a .reg file into the library, or makes a group of a CSV or snippet file.</source>
        <translation>Добавляет в библиотеку группы и данные из файла .reg или создаёт группу из файла CSV или файла фрагментов.</translation>
    </message>
    <message>
        <source>Export Group as &amp;CSV...</source>
        <translation>Экс&amp;порт группы в CSV...</translation>
    </message>
    <message>
        <source>Writes the data of the selected group to a CSV file, one item per row.</source>
        <translation>Записывает данные выбранной группы в файл CSV, по одному элементу в строке.</translation>
    </message>
    <message>
        <source>Pause &amp;Between Fields</source>
        <translation>&amp;Пауза между полями</translation>
    </message>
    <message>
        <source>Selects how long to wait after each separator.</source>
        <translation>Выбирает, сколько ждать после каждого разделителя.</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Без паузы</translation>
    </message>
    <message>
        <source>&amp;0.1 s</source>
        <translation>&amp;0,1 с</translation>
    </message>
    <message>
        <source>0.&amp;3 s</source>
        <translation>0,&amp;3 с</translation>
    </message>
    <message>
        <source>&amp;1 s</source>
        <translation>&amp;1 с</translation>
    </message>
    <message>
        <source>Waits %1 s after each separator before the next data.</source>
        <translation>Ждёт %1 с после каждого разделителя, прежде чем набрать следующие данные.</translation>
    </message>
    <message>
        <source>Types the next data right after the separator.</source>
        <translation>Набирает следующие данные сразу после разделителя.</translation>
    </message>
    <message>
        <source>Pic&amp;ker Shortcut...</source>
        <translation>&amp;Сочетание клавиш быстрого выбора...</translation>
    </message>
    <message>
        <source>Selects the keys that open the picker from any program.</source>
        <translation>Выбирает сочетание клавиш, которое открывает быстрый выбор из любой программы.</translation>
    </message>
    <message>
        <source>Vellora Manager Picker</source>
        <translation>Vellora Manager — быстрый выбор</translation>
    </message>
    <message>
        <source>The picker was closed; nothing was typed.</source>
        <translation>Быстрый выбор закрыт; ничего не набрано.</translation>
    </message>
    <message>
        <source>Typed &quot;%1&quot;.</source>
        <translation>Набрано: «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no data; nothing was typed.</source>
        <translation>В «%1» нет данных; ничего не набрано.</translation>
    </message>
    <message>
        <source>Nothing was typed: the keyboard focus came back to Vellora Manager, not to another program.</source>
        <translation>Ничего не набрано: фокус клавиатуры вернулся в Vellora Manager, а не в другую программу.</translation>
    </message>
    <message>
        <source>Bind vellora-manager --pick to a shortcut in your desktop&apos;s keyboard settings.</source>
        <translation>Назначьте команде vellora-manager --pick сочетание клавиш в настройках клавиатуры вашего рабочего стола.</translation>
    </message>
    <message>
        <source>The picker&apos;s shortcut %1 could not be taken: %2 Choose another under Options &gt; Picker Shortcut...</source>
        <translation>Не удалось занять сочетание клавиш %1 для быстрого выбора: %2 Выберите другое в меню Параметры &gt; Сочетание клавиш быстрого выбора...</translation>
    </message>
    <message>
        <source>%1 can&apos;t be the picker&apos;s shortcut: %2</source>
        <translation>%1 не может быть сочетанием клавиш быстрого выбора: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n элемент</numerusform>
            <numerusform>%n элемента</numerusform>
            <numerusform>%n элементов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n entries without a &quot;replace:&quot; text were left out.</source>
        <translation>
            <numerusform> Пропущена %n запись без текста «replace:».</numerusform>
            <numerusform> Пропущены %n записи без текста «replace:».</numerusform>
            <numerusform> Пропущено %n записей без текста «replace:».</numerusform>
        </translation>
    </message>
    <message>
        <source>The desktop gives the picker the shortcut %1; its keyboard settings change it.</source>
        <translation>Рабочий стол назначил быстрому выбору сочетание клавиш %1; изменить его можно в настройках клавиатуры рабочего стола.</translation>
    </message>
    <message>
        <source>The desktop gave the picker no shortcut: %1 Bind vellora-manager --pick to a shortcut in its keyboard settings; the help says how.</source>
        <translation>Рабочий стол не назначил быстрому выбору сочетание клавиш: %1 Назначьте команде vellora-manager --pick сочетание клавиш в настройках клавиатуры рабочего стола; как это сделать, описано в справке.</translation>
    </message>
    <message>
        <source>This desktop gives Vellora Manager no shortcut of its own. Bind the command vellora-manager --pick to a shortcut in the desktop&apos;s keyboard settings; Help &gt; Contents says how.</source>
        <translation>Этот рабочий стол не даёт Vellora Manager собственного сочетания клавиш. Назначьте команде vellora-manager --pick сочетание клавиш в настройках клавиатуры рабочего стола; как это сделать, описано в разделе Справка &gt; Содержание.</translation>
    </message>
</context>
<context>
    <name>TypingDrag</name>
    <message>
        <source>Dropped on the program&apos;s own window; nothing was typed.</source>
        <translation>Данные отпущены над окном самой программы; ничего не набрано.</translation>
    </message>
    <message>
        <source>Still typing the last drop; nothing more was typed.</source>
        <translation>Предыдущие данные ещё набираются; больше ничего не набрано.</translation>
    </message>
</context>
<context>
    <name>WaylandBackend</name>
    <message>
        <source>The connection to the Wayland compositor was lost.</source>
        <translation>Соединение с композитором Wayland потеряно.</translation>
    </message>
    <message>
        <source>Could not hand the keymap to the compositor.</source>
        <translation>Не удалось передать таблицу клавиш композитору.</translation>
    </message>
    <message>
        <source>Could not connect to the Wayland compositor.</source>
        <translation>Не удалось подключиться к композитору Wayland.</translation>
    </message>
    <message>
        <source>No Wayland virtual input.</source>
        <translation>Нет виртуального ввода Wayland.</translation>
    </message>
</context>
<context>
    <name>X11Backend</name>
    <message>
        <source>The keymap could not be read.</source>
        <translation>Не удалось прочитать таблицу клавиш.</translation>
    </message>
    <message>
        <source>The keyboard has no free key to type &quot;%1&quot;.</source>
        <translation>На клавиатуре нет свободной клавиши, чтобы набрать «%1».</translation>
    </message>
    <message>
        <source>Could not record the keys to be rebound in %1: %2.</source>
        <translation>Не удалось записать в %1 клавиши, которые будут переназначены: %2.</translation>
    </message>
    <message>
        <source>Could not record the keys to be rebound in %1.</source>
        <translation>Не удалось записать в %1 клавиши, которые будут переназначены.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>Соединение с X-сервером потеряно.</translation>
    </message>
    <message>
        <source>The keyboard layout could not be read.</source>
        <translation>Не удалось прочитать раскладку клавиатуры.</translation>
    </message>
    <message>
        <source>Typing stopped: the keyboard focus left the window.</source>
        <translation>Набор остановлен: фокус клавиатуры покинул окно.</translation>
    </message>
    <message>
        <source>Could not open the X display &quot;%1&quot;.</source>
        <translation>Не удалось открыть дисплей X «%1».</translation>
    </message>
    <message>
        <source>The X server has no XTEST extension.</source>
        <translation>У X-сервера нет расширения XTEST.</translation>
    </message>
    <message>
        <source>The X server has no usable XKEYBOARD extension.</source>
        <translation>У X-сервера нет пригодного расширения XKEYBOARD.</translation>
    </message>
    <message>
        <source>No X display.</source>
        <translation>Нет дисплея X.</translation>
    </message>
    <message>
        <source>The keyboard layout has no key for the separator.</source>
        <translation>В раскладке клавиатуры нет клавиши для разделителя.</translation>
    </message>
    <message>
        <source>The keyboard state could not be read.</source>
        <translation>Не удалось прочитать состояние клавиатуры.</translation>
    </message>
</context>
<context>
    <name>X11Hotkey</name>
    <message>
        <source>There is no X display to take the shortcut on.</source>
        <translation>Нет дисплея X, на котором можно занять сочетание клавиш.</translation>
    </message>
    <message>
        <source>The keyboard has no such key.</source>
        <translation>На клавиатуре нет такой клавиши.</translation>
    </message>
    <message>
        <source>Another program holds that shortcut.</source>
        <translation>Это сочетание клавиш занято другой программой.</translation>
    </message>
</context>
</TS>
