<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>FillingTexts</name>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot; to window.</source>
        <translation>正在将“%1”发送到窗口。</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>正在将“%1”发送到“%2”。</translation>
    </message>
    <message>
        <source>Failed to get handle of window.</source>
        <translation>无法获取窗口句柄。</translation>
    </message>
    <message>
        <source>Nothing was typed: the window under the pointer did not take the keyboard focus.</source>
        <translation>未输入任何内容：指针下的窗口没有获得键盘焦点。</translation>
    </message>
    <message>
        <source>Nothing was typed: keys or mouse buttons were still held down.</source>
        <translation>未输入任何内容：仍有按键或鼠标按钮处于按下状态。</translation>
    </message>
    <message>
        <source>Typing into native Wayland windows is not supported yet; nothing was typed.</source>
        <translation>尚不支持向原生 Wayland 窗口输入，未输入任何内容。</translation>
    </message>
    <message>
        <source>Typing into &quot;%1&quot;...</source>
        <translation>正在向“%1”输入...</translation>
    </message>
    <message>
        <source>Nothing was typed: the previous window is gone.</source>
        <translation>未输入任何内容：之前的窗口已不存在。</translation>
    </message>
    <message>
        <source>Nothing was typed: &quot;%1&quot; did not take the keyboard focus.</source>
        <translation>未输入任何内容：“%1”没有获得键盘焦点。</translation>
    </message>
    <message>
        <source>Typing into the previous window is not supported on this desktop; nothing was typed.</source>
        <translation>此桌面环境不支持向之前的窗口输入，未输入任何内容。</translation>
    </message>
    <message>
        <source>Nothing was typed: no window of another program was active before this one.</source>
        <translation>未输入任何内容：在此窗口之前没有其他程序的窗口处于活动状态。</translation>
    </message>
    <message>
        <source>Nothing was typed: this Wayland desktop offers programs no way to type into other windows; the help page Wayland and X11 says what it needs.</source>
        <translation>未输入任何内容：此 Wayland 桌面环境不允许程序向其他窗口输入；帮助页面“Wayland and X11”说明了所需条件。</translation>
    </message>
    <message>
        <source>An input method is composing in the target; switch it to direct input and drop again.</source>
        <translation>目标中的输入法正在组字；请将其切换为直接输入，然后重新拖放。</translation>
    </message>
    <message>
        <source>Typing was stopped.</source>
        <translation>输入已停止。</translation>
    </message>
    <message>
        <source>The drag was cancelled; nothing was typed.</source>
        <translation>拖动已取消，未输入任何内容。</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>Finding...</source>
        <translation>正在查找...</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 个匹配项</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n 个匹配项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IBusTextEngine</name>
    <message>
        <source>IBus could not be reached: %1</source>
        <translation>无法连接 IBus：%1</translation>
    </message>
    <message>
        <source>IBus did not start the typing engine</source>
        <translation>IBus 未启动输入引擎</translation>
    </message>
    <message>
        <source>IBus went away: %1</source>
        <translation>IBus 已断开：%1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>没有响应</translation>
    </message>
    <message>
        <source>the typing engine is no longer active</source>
        <translation>输入引擎已不再处于活动状态</translation>
    </message>
    <message>
        <source>the field has no input method</source>
        <translation>该输入框没有输入法</translation>
    </message>
    <message>
        <source>typing was stopped</source>
        <translation>输入已停止</translation>
    </message>
    <message>
        <source>the field did not take the text from the input method</source>
        <translation>该输入框没有接受来自输入法的文本</translation>
    </message>
</context>
<context>
    <name>ImportFileError</name>
    <message>
        <source>the quote opened on this line is never closed</source>
        <translation>此行开始的引号始终没有闭合</translation>
    </message>
    <message>
        <source>text after the closing quote: &quot;%1&quot;</source>
        <translation>右引号之后还有文本：“%1”</translation>
    </message>
    <message>
        <source>a quote inside a field that doesn&apos;t begin with one: &quot;%1&quot;</source>
        <translation>字段中有引号，但该字段并非以引号开头：“%1”</translation>
    </message>
    <message numerus="yes">
        <source>text longer than the store&apos;s limit of %n bytes</source>
        <translation>
            <numerusform>文本超出存储的 %n 字节上限</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>invalid UTF-8 text</source>
        <translation>无效的 UTF-8 文本</translation>
    </message>
    <message>
        <source>invalid UTF-16 text</source>
        <translation>无效的 UTF-16 文本</translation>
    </message>
    <message>
        <source>the file ends in the middle of a UTF-16 character</source>
        <translation>文件在一个 UTF-16 字符中间结束</translation>
    </message>
    <message numerus="yes">
        <source>value longer than the store&apos;s limit of %n bytes</source>
        <translation>
            <numerusform>值超出存储的 %n 字节上限</numerusform>
        </translation>
    </message>
    <message>
        <source>NUL character in the text</source>
        <translation>文本中有 NUL 字符</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>意外的文本“%1”</translation>
    </message>
    <message>
        <source>text after the closing &quot;]&quot; of the key</source>
        <translation>键名的右括号“]”之后还有文本</translation>
    </message>
    <message>
        <source>key name without closing &quot;]&quot;</source>
        <translation>键名缺少右括号“]”</translation>
    </message>
    <message>
        <source>unknown hive &quot;%1&quot; (only HKEY_CURRENT_USER can be imported)</source>
        <translation>未知的根键“%1”（只能导入 HKEY_CURRENT_USER）</translation>
    </message>
    <message>
        <source>key name with a carriage return, which a .reg file can&apos;t carry</source>
        <translation>键名含有回车符，.reg 文件无法容纳</translation>
    </message>
    <message numerus="yes">
        <source>key path deeper than %n levels</source>
        <translation>
            <numerusform>键路径超过 %n 层</numerusform>
        </translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself can&apos;t be deleted</source>
        <translation>不能删除 HKEY_CURRENT_USER 本身</translation>
    </message>
    <message>
        <source>bad escape &quot;\%1&quot; in value name</source>
        <translation>值名称中有无效的转义“\%1”</translation>
    </message>
    <message>
        <source>bad escape &quot;\%1&quot; in string</source>
        <translation>字符串中有无效的转义“\%1”</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>值名称未结束</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>字符串未结束</translation>
    </message>
    <message>
        <source>value before any key</source>
        <translation>在任何键之前出现了值</translation>
    </message>
    <message>
        <source>value name with a carriage return, which a .reg file can&apos;t carry</source>
        <translation>值名称含有回车符，.reg 文件无法容纳</translation>
    </message>
    <message>
        <source>missing &quot;=&quot; after the value name</source>
        <translation>值名称后缺少“=”</translation>
    </message>
    <message>
        <source>text after &quot;-&quot;: &quot;%1&quot;</source>
        <translation>“-”之后还有文本：“%1”</translation>
    </message>
    <message>
        <source>bad dword value &quot;%1&quot;</source>
        <translation>无效的 dword 值“%1”</translation>
    </message>
    <message>
        <source>bad value type &quot;%1&quot;</source>
        <translation>无效的值类型“%1”</translation>
    </message>
    <message>
        <source>unknown value type &quot;%1&quot;</source>
        <translation>未知的值类型“%1”</translation>
    </message>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>无效的十六进制字节“%1”</translation>
    </message>
    <message>
        <source>&quot;\&quot; continues the value past the end of the file</source>
        <translation>“\”使值延续到了文件末尾之后</translation>
    </message>
    <message>
        <source>hex(1) data has an odd number of bytes</source>
        <translation>hex(1) 数据的字节数为奇数</translation>
    </message>
    <message>
        <source>hex(1) data is not valid UTF-16</source>
        <translation>hex(1) 数据不是有效的 UTF-16</translation>
    </message>
    <message>
        <source>missing header line &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>缺少标题行“%1”或“%2”</translation>
    </message>
    <message>
        <source>bad YAML: %1</source>
        <translation>YAML 有误：%1</translation>
    </message>
    <message>
        <source>no &quot;matches:&quot; list, as a match file has</source>
        <translation>没有文本片段文件应有的“matches:”列表</translation>
    </message>
    <message>
        <source>&quot;matches:&quot; is not a list</source>
        <translation>“matches:”不是列表</translation>
    </message>
    <message>
        <source>an entry of &quot;matches:&quot; is not a map</source>
        <translation>“matches:”中的某一项不是映射</translation>
    </message>
    <message>
        <source>&quot;replace:&quot; holds no text</source>
        <translation>“replace:”中没有文本</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <translation>无法创建文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a folder of this user&apos;s own</source>
        <translation>文件夹“%1”不是此用户自己的文件夹</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not private (mode %2)</source>
        <translation>文件夹“%1”不是私有的（模式 %2）</translation>
    </message>
    <message>
        <source>Cannot open the lock &quot;%1&quot;: %2</source>
        <translation>无法打开锁文件“%1”：%2</translation>
    </message>
    <message>
        <source>a delivery of this program is using it</source>
        <translation>本程序的一次输入正在使用它</translation>
    </message>
    <message>
        <source>a delivery that is still running holds it</source>
        <translation>一次仍在进行的输入占用着它</translation>
    </message>
    <message>
        <source>its lock cannot be taken: %1</source>
        <translation>无法获取其锁：%1</translation>
    </message>
</context>
<context>
    <name>PortalBackend</name>
    <message>
        <source>%1 Typing stopped at a separator; the next drop asks for the permission again.</source>
        <translation>%1 输入在一个分隔符处停止；下次拖放时会再次请求权限。</translation>
    </message>
    <message>
        <source>%1 Typing stopped before “%2”; the next drop asks for the permission again.</source>
        <translation>%1 输入在“%2”之前停止；下次拖放时会再次请求权限。</translation>
    </message>
    <message>
        <source>Typing stopped at a separator: %1.</source>
        <translation>输入在一个分隔符处停止：%1。</translation>
    </message>
    <message>
        <source>Typing stopped before “%1”: %2.</source>
        <translation>输入在“%1”之前停止：%2。</translation>
    </message>
    <message>
        <source>the field does not take text from the input method</source>
        <translation>该输入框不接受来自输入法的文本</translation>
    </message>
    <message>
        <source>%1 Nothing was typed; the next drop asks for the permission again.</source>
        <translation>%1 未输入任何内容；下次拖放时会再次请求权限。</translation>
    </message>
    <message>
        <source>Nothing was typed: these characters cannot be typed on this desktop: %1.</source>
        <translation>未输入任何内容：在此桌面环境中无法输入这些字符：%1。</translation>
    </message>
    <message>
        <source>this desktop&apos;s remote keyboard mixes up capitals and symbols</source>
        <translation>此桌面环境的远程键盘会混淆大写字母和符号</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard layout could not be read</source>
        <translation>无法读取桌面环境的键盘布局</translation>
    </message>
    <message>
        <source>the desktop does not tell which of its keyboard layouts is in use</source>
        <translation>桌面环境没有告知正在使用哪一个键盘布局</translation>
    </message>
    <message>
        <source>the desktop types from its first keyboard layout only and did not switch to it</source>
        <translation>桌面环境只用第一个键盘布局输入，且未切换到该布局</translation>
    </message>
    <message>
        <source>the keyboard layout has no key for %1</source>
        <translation>键盘布局中没有 %1 对应的键</translation>
    </message>
    <message>
        <source>the desktop&apos;s first keyboard layout, the one it types with, has no key for %1</source>
        <translation>桌面环境用于输入的第一个键盘布局中没有 %1 对应的键</translation>
    </message>
    <message>
        <source>Nothing was typed: %1, and %2.</source>
        <translation>未输入任何内容：%1，而且%2。</translation>
    </message>
    <message>
        <source>Start IBus and drop again.</source>
        <translation>请启动 IBus，然后重新拖放。</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 以及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>no input method runs</source>
        <translation>没有正在运行的输入法</translation>
    </message>
</context>
<context>
    <name>PortalGlobalShortcut</name>
    <message>
        <source>The desktop cannot be asked for that key.</source>
        <translation>无法向桌面环境申请该按键。</translation>
    </message>
    <message>
        <source>There is no session bus to ask the desktop for a shortcut on.</source>
        <translation>没有会话总线，无法向桌面环境申请快捷键。</translation>
    </message>
    <message>
        <source>The desktop offers no global shortcuts (%1).</source>
        <translation>桌面环境不提供全局快捷键（%1）。</translation>
    </message>
    <message>
        <source>The shortcut was refused on the desktop.</source>
        <translation>快捷键在桌面环境中被拒绝。</translation>
    </message>
    <message>
        <source>The desktop made no session for a shortcut.</source>
        <translation>桌面环境没有为快捷键创建会话。</translation>
    </message>
    <message>
        <source>The desktop did not bind the shortcut.</source>
        <translation>桌面环境没有绑定该快捷键。</translation>
    </message>
    <message>
        <source>The desktop bound no keys to the picker.</source>
        <translation>桌面环境没有为选取器绑定任何按键。</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal did not bind the shortcut (%1).</source>
        <translation>桌面环境的门户没有绑定该快捷键（%1）。</translation>
    </message>
    <message>
        <source>The desktop ended the shortcut.</source>
        <translation>桌面环境取消了该快捷键。</translation>
    </message>
    <message>
        <source>Open the Vellora Manager picker</source>
        <translation>打开 Vellora Manager 选取器</translation>
    </message>
</context>
<context>
    <name>PortalSession</name>
    <message>
        <source>The permission to type was refused on the desktop; nothing was typed. The next drop asks again.</source>
        <translation>桌面环境拒绝了输入权限，未输入任何内容。下次拖放时会再次询问。</translation>
    </message>
    <message>
        <source>The desktop did not grant the permission to type; nothing was typed. The next drop asks again.</source>
        <translation>桌面环境未授予输入权限，未输入任何内容。下次拖放时会再次询问。</translation>
    </message>
    <message>
        <source>The desktop offers no remote input portal (%1); nothing was typed.</source>
        <translation>桌面环境没有提供远程输入门户（%1），未输入任何内容。</translation>
    </message>
    <message>
        <source>The desktop allowed no keyboard and pointer input; nothing was typed. The next drop asks again.</source>
        <translation>桌面环境未允许键盘和指针输入，未输入任何内容。下次拖放时会再次询问。</translation>
    </message>
    <message>
        <source>The desktop ended the permission to type.</source>
        <translation>桌面环境终止了输入权限。</translation>
    </message>
    <message>
        <source>The desktop portal went away.</source>
        <translation>桌面门户已断开。</translation>
    </message>
    <message>
        <source>Typing is allowed now; nothing was typed, as the pointer has moved since: drop again.</source>
        <translation>现在已允许输入；由于指针在此期间移动过，未输入任何内容：请重新拖放。</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to type; nothing was typed.</source>
        <translation>桌面环境没有响应输入请求，未输入任何内容。</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>没有会话总线</translation>
    </message>
    <message>
        <source>%1 Nothing was typed; the next drop asks again.</source>
        <translation>%1 未输入任何内容。下次拖放时会再次询问。</translation>
    </message>
</context>
<context>
    <name>ShownGroup</name>
    <message>
        <source>&quot;%1&quot; is read-only (%2): it did not load whole. Refresh reloads it.</source>
        <translation>“%1”为只读（%2）：它没有完整载入。“刷新分组”会重新载入它。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not load whole: %2

Edit it anyway? The items that can be read are kept; the values that can&apos;t be read are removed from the group when it is next saved.</source>
        <translation>“%1”没有完整载入：%2

仍要编辑吗？可读取的项目会保留；无法读取的值将在下次保存时从分组中移除。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be edited; the values that could not be read go at its next save.</source>
        <translation>“%1”可以编辑；无法读取的值将在下次保存时移除。</translation>
    </message>
    <message>
        <source>Nothing was moved: &quot;%1&quot; did not load whole (%2).</source>
        <translation>未移动任何内容：“%1”没有完整载入（%2）。</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; in the store since it was shown here, and the list holds changes of yours that are not saved yet.

Keep mine: the list stays as it is, and replaces the other program&apos;s version when it is saved.
Take theirs: the list shows the group as the other program left it, and your changes are dropped.</source>
        <translation>自“%1”在此显示以来，另一个程序在存储中更改了它，而列表中有您尚未保存的更改。

保留我的：列表保持不变，保存时替换另一个程序的版本。
采用对方的：列表显示另一个程序留下的分组，您的更改将被丢弃。</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>保留我的</translation>
    </message>
    <message>
        <source>Take theirs</source>
        <translation>采用对方的</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was reloaded: another program changed it.</source>
        <translation>已重新载入“%1”：另一个程序更改了它。</translation>
    </message>
</context>
<context>
    <name>StoreDatabase</name>
    <message>
        <source>Cannot use the store &quot;%1&quot;: %2</source>
        <translation>无法使用存储“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot save to the store &quot;%1&quot;: the file is damaged; it was left as it is</source>
        <translation>无法保存到存储“%1”：文件已损坏，已保持原样</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Cannot open the store &quot;%1&quot;: %2</source>
        <translation>无法打开存储“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot read the store &quot;%1&quot;: %2</source>
        <translation>无法读取存储“%1”：%2</translation>
    </message>
    <message>
        <source>Failed to save changes to the store &quot;%1&quot;: %2</source>
        <translation>无法将更改保存到存储“%1”：%2</translation>
    </message>
    <message>
        <source>the file is damaged (%1); it was left as it is</source>
        <translation>文件已损坏（%1），已保持原样</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>it can&apos;t be written (%1)</source>
        <translation>无法写入（%1）</translation>
    </message>
    <message>
        <source>another program holds it locked</source>
        <translation>另一个程序锁定了它</translation>
    </message>
    <message>
        <source>Cannot use the store &quot;%1&quot;: the file is damaged (%2); it was left as it is</source>
        <translation>无法使用存储“%1”：文件已损坏（%2），已保持原样</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for the store: %2</source>
        <translation>无法为存储创建文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot open the folder &quot;%1&quot; of the store: %2</source>
        <translation>无法打开存储的文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot; of the store private (mode 0700): %2</source>
        <translation>无法将存储的文件夹“%1”设为私有（模式 0700）：%2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which can&apos;t be used (%3); no store was made there</source>
        <translation>存储“%1”是指向“%2”的链接，无法使用（%3）；未在该处创建存储</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which is not a regular file</source>
        <translation>存储“%1”是指向“%2”的链接，而后者不是普通文件</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which belongs to another user</source>
        <translation>存储“%1”是指向“%2”的链接，而后者属于其他用户</translation>
    </message>
    <message>
        <source>Cannot open the store &quot;%1&quot;: %2</source>
        <translation>无法打开存储“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot create the store &quot;%1&quot;: %2</source>
        <translation>无法创建存储“%1”：%2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is not a regular file</source>
        <translation>存储“%1”不是普通文件</translation>
    </message>
    <message>
        <source>Cannot make the store &quot;%1&quot; private (mode 0600): %2</source>
        <translation>无法将存储“%1”设为私有（模式 0600）：%2</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>术语表：data = 数据；group = 分组；subgroup = 子分组；groups tree = 分组树；library/collection = 资料库；separator = 分隔符；custom character = 自定义字符；type (into a window) = 输入；drop = 拖放；store = 存储；tray = 系统托盘；toolbar = 工具栏；status bar = 状态栏；refresh = 刷新；read-only = 只读。助记键写作“文件(&amp;F)”，引号用“…”。</translatorcomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Picker Shortcut</source>
        <translation>选取器快捷键</translation>
    </message>
    <message>
        <source>Press the keys that open the picker from any program; Backspace for none.</source>
        <translation>请按下在任何程序中打开选取器的按键；按 Backspace 则不设快捷键。</translation>
    </message>
    <message>
        <source>The first row names the columns: no item for it</source>
        <translation>第一行是列名：不为它生成项</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n columns. Each row gives one item, from the column:</source>
        <translation>
            <numerusform>“%1”有 %n 列。每一行生成一项，取自以下列：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <source>Find data and groups</source>
        <translation>查找数据和分组</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Closes the find bar (Escape)</source>
        <translation>关闭查找栏（Esc）</translation>
    </message>
    <message>
        <source>Closes the find bar and shows the group again.</source>
        <translation>关闭查找栏并重新显示分组。</translation>
    </message>
</context>
<context>
    <name>TFindMatchesModel</name>
    <message>
        <source>A group whose name matches</source>
        <translation>名称匹配的分组</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
</context>
<context>
    <name>TFloatingToolbarFrame</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>THyperLink</name>
    <message>
        <source>Copy URL to Clipboard</source>
        <translation>复制网址到剪贴板</translation>
    </message>
    <message>
        <source>Could not write to clipboard</source>
        <translation>无法写入剪贴板</translation>
    </message>
</context>
<context>
    <name>TLongTextDialog</name>
    <message>
        <source>Edit Data</source>
        <translation>编辑数据</translation>
    </message>
    <message>
        <source>Takes the text (Ctrl+Return)</source>
        <translation>采用此文本（Ctrl+Return）</translation>
    </message>
</context>
<context>
    <name>TPicker</name>
    <message>
        <source>Vellora Manager Picker</source>
        <translation>Vellora Manager 选取器</translation>
    </message>
    <message>
        <source>Find data or a group</source>
        <translation>查找数据或分组</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to open key %1</source>
        <translation>无法打开键 %1</translation>
    </message>
    <message>
        <source>Failed to create the group &quot;%1&quot;</source>
        <translation>无法创建分组“%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>“%1”的数据类型无效</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; does not exist</source>
        <translation>键“%1”不存在</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; vanished during the export</source>
        <translation>键“%1”在导出期间消失了</translation>
    </message>
    <message>
        <source>A key below &quot;%1&quot; has a name with a line break or NUL, which a .reg file can&apos;t carry</source>
        <translation>“%1”下某个键的名称含有换行符或 NUL，.reg 文件无法容纳</translation>
    </message>
    <message>
        <source>A key below &quot;%1&quot; has a name that is empty or holds &quot;\&quot;, which no key path can carry</source>
        <translation>“%1”下某个键的名称为空或含有“\”，任何键路径都无法容纳</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>无法创建键 %1</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>导入已取消，未做任何更改。</translation>
    </message>
    <message>
        <source>The name of a value in &quot;%1&quot; holds a line break or NUL, which a .reg file can&apos;t carry</source>
        <translation>“%1”中某个值的名称含有换行符或 NUL，.reg 文件无法容纳</translation>
    </message>
    <message>
        <source>%1 in the store &quot;%2&quot;: %3</source>
        <translation>%1（存储“%2”）：%3</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>无法设置“%1”的数据</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes are more than the store takes (%2)</source>
        <translation>
            <numerusform>%1：%n 字节超出了存储的容量（%2）</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open the key of toolbar %1</source>
        <translation>无法打开工具栏 %1 的键</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Vellora Manager</source>
        <translation>关于 Vellora Manager</translation>
    </message>
    <message>
        <source>Program Author</source>
        <translation>程序作者</translation>
    </message>
    <message>
        <source>Version &amp; Release Date</source>
        <translation>版本和发布日期</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Special thanks to</source>
        <translation>特别感谢</translation>
    </message>
</context>
<context>
    <name>TfrmCustom</name>
    <message>
        <source>Custom character</source>
        <translation>自定义字符</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Tip: A semicolon (;) as a 
separator is especially useful 
when dropping multiple email 
addresses into a To-field in 
your email-client.</source>
        <extracomment>Five lines of a narrow box; keep the breaks, each line short.</extracomment>
        <translation>提示：把分号（;）用作
分隔符，特别适合把多个
电子邮件地址拖放到
邮件程序的“收件人”
栏中。</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>接受(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Copied 1 item.</source>
        <translation>已复制 1 项。</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n items.</source>
        <translation>
            <numerusform>已复制 %n 项。</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text to paste.</source>
        <translation>剪贴板中没有可粘贴的文本。</translation>
    </message>
    <message>
        <source>Pasted 1 item.</source>
        <translation>已粘贴 1 项。</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n items.</source>
        <translation>
            <numerusform>已粘贴 %n 项。</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;New Data&gt;</source>
        <translation>&lt;新数据&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all selected data?</source>
        <translation>确定要删除所有选中的数据吗？</translation>
    </message>
    <message>
        <source>Still typing the last drop; nothing more was typed.</source>
        <translation>仍在输入上一次拖放的数据，未再输入其他内容。</translation>
    </message>
    <message>
        <source>Found in all groups</source>
        <translation>在所有分组中找到</translation>
    </message>
    <message>
        <source>Data in %1</source>
        <extracomment>The caption above the list: the data of the group %1.</extracomment>
        <translation>%1 中的数据</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; is no longer in the tree.</source>
        <translation>分组“%1”已不在树中。</translation>
    </message>
    <message>
        <source>The data found is no longer in &quot;%1&quot;.</source>
        <translation>找到的数据已不在“%1”中。</translation>
    </message>
    <message>
        <source>&amp;Rename &quot;%1&quot;...</source>
        <extracomment>%1 is the selected group&apos;s name, as in the two items below.</extracomment>
        <translation>重命名“%1”(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Delete &quot;%1&quot;</source>
        <translation>删除“%1”(&amp;D)</translation>
    </message>
    <message>
        <source>Refresh &quot;%1&quot;</source>
        <translation>刷新“%1”</translation>
    </message>
    <message>
        <source>A group needs a name.</source>
        <translation>分组必须有名称。</translation>
    </message>
    <message>
        <source>A group name can&apos;t contain &quot;\&quot;.</source>
        <translation>分组名称不能包含“\”。</translation>
    </message>
    <message>
        <source>There is already a group named &quot;%1&quot; here.</source>
        <translation>此处已有名为“%1”的分组。</translation>
    </message>
    <message>
        <source>&lt;New Group&gt;</source>
        <translation>&lt;新分组&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot; and all its subgroups?</source>
        <translation>确定要删除“%1”及其所有子分组吗？</translation>
    </message>
    <message>
        <source>Registry files (*.reg);;All files (*)</source>
        <translation>注册表文件 (*.reg);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>导出资料库</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>导出分组</translation>
    </message>
    <message>
        <source>Exported to &quot;%1&quot;.</source>
        <translation>已导出到“%1”。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>正在导入“%1”...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported, as line %2 is wrong: %3. Nothing was changed.</source>
        <translation>“%1”未导入，因为第 %2 行有误：%3。未做任何更改。</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot;.</source>
        <translation>已导入“%1”。</translation>
    </message>
    <message>
        <source>Could not execute default browser.
Error: %1</source>
        <translation>无法启动默认浏览器。
错误：%1</translation>
    </message>
    <message>
        <source>Could not execute mail client.
Error: %1</source>
        <translation>无法启动邮件程序。
错误：%1</translation>
    </message>
    <message>
        <source>Could not execute &quot;%1&quot;.
Error: %2</source>
        <translation>无法启动“%1”。
错误：%2</translation>
    </message>
    <message>
        <source>Could not find the help book.
Looked for:
</source>
        <translation>找不到帮助手册。
查找过的位置：
</translation>
    </message>
    <message>
        <source>It has no changes since it was shown.</source>
        <translation>自显示以来它没有更改。</translation>
    </message>
    <message>
        <source>Its changes will be lost.</source>
        <translation>它的更改将会丢失。</translation>
    </message>
    <message>
        <source>%1

The list of &quot;%2&quot; can&apos;t be saved. Quit without saving it? %3</source>
        <extracomment>%1 is the store&apos;s error, %2 the group&apos;s name, %3 whether changes are lost.</extracomment>
        <translation>%1

无法保存“%2”的列表。不保存就退出吗？%3</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; were not saved: the group is read-only, or another program changed it.</source>
        <translation>对“%1”的更改未保存：该分组是只读的，或已被其他程序更改。</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; were lost.</source>
        <translation>对“%1”的更改已丢失。</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Closes Groups</source>
        <translation>隐藏分组</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export Library...</source>
        <translation>导出资料库(&amp;E)...</translation>
    </message>
    <message>
        <source>Writes every group and its data to a .reg file.</source>
        <translation>将所有分组及其数据写入 .reg 文件。</translation>
    </message>
    <message>
        <source>Export &amp;Group...</source>
        <translation>导出分组(&amp;G)...</translation>
    </message>
    <message>
        <source>Writes the selected group, its subgroups and their data to a .reg file.</source>
        <translation>将选中的分组、其子分组及其数据写入 .reg 文件。</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Closes the window.</source>
        <translation>关闭窗口。</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>分组(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Group...</source>
        <translation>新建分组(&amp;N)...</translation>
    </message>
    <message>
        <source>Adds a new group to collection.</source>
        <translation>向资料库添加新分组。</translation>
    </message>
    <message>
        <source>New &amp;SubGroup...</source>
        <translation>新建子分组(&amp;S)...</translation>
    </message>
    <message>
        <source>Adds a new subgroup to collection.</source>
        <translation>向资料库添加新子分组。</translation>
    </message>
    <message>
        <source>&amp;Rename Group...</source>
        <translation>重命名分组(&amp;R)...</translation>
    </message>
    <message>
        <source>Renames group.</source>
        <translation>重命名分组。</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>删除分组(&amp;D)</translation>
    </message>
    <message>
        <source>Removes group and all its data.</source>
        <translation>删除分组及其所有数据。</translation>
    </message>
    <message>
        <source>Refresh Group</source>
        <translation>刷新分组</translation>
    </message>
    <message>
        <source>Reloads all data for group.</source>
        <translation>重新载入分组的所有数据。</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>数据(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;New Data...</source>
        <translation>新建数据(&amp;N)...</translation>
    </message>
    <message>
        <source>Adds new data to group.</source>
        <translation>向分组添加新数据。</translation>
    </message>
    <message>
        <source>&amp;Edit Data...</source>
        <translation>编辑数据(&amp;E)...</translation>
    </message>
    <message>
        <source>Edits selected data.</source>
        <translation>编辑选中的数据。</translation>
    </message>
    <message>
        <source>&amp;Delete Data</source>
        <translation>删除数据(&amp;D)</translation>
    </message>
    <message>
        <source>Deletes data from group.</source>
        <translation>从分组中删除数据。</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Selects all data in group.</source>
        <translation>选中分组中的所有数据。</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copies the selected data to the clipboard.</source>
        <translation>将选中的数据复制到剪贴板。</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Adds each line of the clipboard as new data.</source>
        <translation>将剪贴板的每一行添加为新数据。</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message>
        <source>Finds data and groups in the whole collection.</source>
        <translation>在整个资料库中查找数据和分组。</translation>
    </message>
    <message>
        <source>&amp;Type into Previous Window</source>
        <translation>输入到上一个窗口(&amp;T)</translation>
    </message>
    <message>
        <source>Types the selected data into the window that was active before this one.</source>
        <translation>将选中的数据输入到在本窗口之前处于活动状态的窗口。</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Groups Tree</source>
        <translation>分组树(&amp;G)</translation>
    </message>
    <message>
        <source>Shows Groups Tree.</source>
        <translation>显示分组树。</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>最小化到托盘(&amp;M)</translation>
    </message>
    <message>
        <source>Minimizes window into the Traybar.</source>
        <translation>将窗口最小化到系统托盘。</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>Shows or hides Toolbars.</source>
        <translation>显示或隐藏工具栏。</translation>
    </message>
    <message>
        <source>Group Toolbar</source>
        <translation>分组工具栏</translation>
    </message>
    <message>
        <source>Shows Group toolbar.</source>
        <translation>显示分组工具栏。</translation>
    </message>
    <message>
        <source>Data Toolbar</source>
        <translation>数据工具栏</translation>
    </message>
    <message>
        <source>Shows Data toolbar.</source>
        <translation>显示数据工具栏。</translation>
    </message>
    <message>
        <source>Options Toolbar</source>
        <translation>选项工具栏</translation>
    </message>
    <message>
        <source>Shows Options toolbar.</source>
        <translation>显示选项工具栏。</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>Shows Status Bar.</source>
        <translation>显示状态栏。</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Separator</source>
        <translation>分隔符(&amp;S)</translation>
    </message>
    <message>
        <source>Selects the separator between data.</source>
        <translation>选择数据之间的分隔符。</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>制表符(&amp;T)</translation>
    </message>
    <message>
        <source>Separates data with Tab.</source>
        <translation>用制表符分隔数据。</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <extracomment>The Return key, typed between the texts.</extracomment>
        <translation>回车(&amp;R)</translation>
    </message>
    <message>
        <source>Separates data with Return.</source>
        <translation>用回车分隔数据。</translation>
    </message>
    <message>
        <source>&amp;Space</source>
        <translation>空格(&amp;S)</translation>
    </message>
    <message>
        <source>Separates data with Space.</source>
        <translation>用空格分隔数据。</translation>
    </message>
    <message>
        <source>Use &amp;Custom Char [ %1 ]</source>
        <extracomment>%1 is the custom character typed between the texts.</extracomment>
        <translation>自定义字符 [ %1 ](&amp;C)</translation>
    </message>
    <message>
        <source>Separates data with a Custom character.</source>
        <translation>用自定义字符分隔数据。</translation>
    </message>
    <message>
        <source>Select Custom Char...</source>
        <translation>选择自定义字符...</translation>
    </message>
    <message>
        <source>Selects custom character to use as separator.</source>
        <translation>选择用作分隔符的自定义字符。</translation>
    </message>
    <message>
        <source>Browse on &amp;URLs</source>
        <translation>打开网址(&amp;U)</translation>
    </message>
    <message>
        <source>Opens browser when DblClicked on Data with &apos;http://&apos; or &apos;https://&apos;.</source>
        <translation>双击以“http://”或“https://”开头的数据时打开浏览器。</translation>
    </message>
    <message>
        <source>&amp;Confirm Delete</source>
        <translation>删除前确认(&amp;C)</translation>
    </message>
    <message>
        <source>Confirms a Group- or Data delete.</source>
        <translation>删除分组或数据前先确认。</translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation>窗口置顶(&amp;T)</translation>
    </message>
    <message>
        <source>Keeps on top of other windows.</source>
        <translation>使窗口保持在其他窗口之上。</translation>
    </message>
    <message>
        <source>Typing S&amp;peed</source>
        <translation>输入速度(&amp;P)</translation>
    </message>
    <message>
        <source>Selects how fast data are typed.</source>
        <translation>选择输入数据的速度。</translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation>最快(&amp;F)</translation>
    </message>
    <message>
        <source>Types data as fast as the target takes them.</source>
        <translation>以目标能接受的最快速度输入数据。</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>慢(&amp;S)</translation>
    </message>
    <message>
        <source>Types about 60 characters a second, for remote desktops.</source>
        <translation>每秒约输入 60 个字符，适用于远程桌面。</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>更慢(&amp;L)</translation>
    </message>
    <message>
        <source>Types about 20 characters a second, for slow virtual machines.</source>
        <translation>每秒约输入 20 个字符，适用于较慢的虚拟机。</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>网页浏览器</translation>
    </message>
    <message>
        <source>Opens a copy of your default browser.</source>
        <translation>打开默认浏览器。</translation>
    </message>
    <message>
        <source>&amp;Notepad</source>
        <extracomment>The desktop&apos;s text editor, under the name of the original program&apos;s command.</extracomment>
        <translation>记事本(&amp;N)</translation>
    </message>
    <message>
        <source>Opens a session of Notepad.</source>
        <translation>打开文本编辑器。</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Opens helpfile.</source>
        <translation>打开帮助。</translation>
    </message>
    <message>
        <source>Visit home&amp;page</source>
        <translation>访问主页(&amp;P)</translation>
    </message>
    <message>
        <source>Visits the Vellora Manager homepage on the .net.</source>
        <translation>访问 Vellora Manager 的网上主页。</translation>
    </message>
    <message>
        <source>Send &amp;email</source>
        <translation>发送电子邮件(&amp;E)</translation>
    </message>
    <message>
        <source>Sends an email to me.</source>
        <translation>给作者发送电子邮件。</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Shows information about Vellora Manager</source>
        <translation>显示有关 Vellora Manager 的信息</translation>
    </message>
    <message>
        <source>New SubGroup...</source>
        <translation>新建子分组...</translation>
    </message>
    <message>
        <source>New Data</source>
        <translation>新建数据</translation>
    </message>
    <message>
        <source>Edit Data</source>
        <translation>编辑数据</translation>
    </message>
    <message>
        <source>Delete Data</source>
        <translation>删除数据</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Selects all data in Group.</source>
        <translation>选中分组中的所有数据。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>查找...</translation>
    </message>
    <message>
        <source>Type into Previous Window</source>
        <translation>输入到上一个窗口</translation>
    </message>
    <message>
        <source>Vellora Manager</source>
        <translation>Vellora Manager</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Add data</source>
        <translation>添加数据</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>删除数据</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>编辑数据</translation>
    </message>
    <message>
        <source>Find data</source>
        <translation>查找数据</translation>
    </message>
    <message>
        <source>untitled window</source>
        <translation>无标题窗口</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Importable files (*.reg *.csv *.yml *.yaml);;Registry files (*.reg);;CSV files (*.csv);;Snippet files (*.yml *.yaml);;All files (*)</source>
        <translation>可导入的文件 (*.reg *.csv *.yml *.yaml);;注册表文件 (*.reg);;CSV 文件 (*.csv);;文本片段文件 (*.yml *.yaml);;所有文件 (*)</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 项</translation>
    </message>
    <message>
        <source>Export Group as CSV</source>
        <translation>导出分组为 CSV</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into the group &quot;%2&quot;: %3.</source>
        <translation>已将“%1”导入分组“%2”：%3。</translation>
    </message>
    <message>
        <source> 1 entry without a &quot;replace:&quot; text was left out.</source>
        <translation>已跳过 1 个没有“replace:”文本的条目。</translation>
    </message>
    <message>
        <source>Merges the groups and data of a .reg file into the library, or makes a group of a CSV or snippet file.</source>
        <translation>将 .reg 文件中的分组和数据合并到资料库，或用 CSV 文件或文本片段文件创建分组。</translation>
    </message>
    <message>
        <source>Export Group as &amp;CSV...</source>
        <translation>导出分组为 CSV(&amp;C)...</translation>
    </message>
    <message>
        <source>Writes the data of the selected group to a CSV file, one item per row.</source>
        <translation>将选中分组的数据写入 CSV 文件，每行一项。</translation>
    </message>
    <message>
        <source>Pause &amp;Between Fields</source>
        <translation>字段间停顿(&amp;B)</translation>
    </message>
    <message>
        <source>Selects how long to wait after each separator.</source>
        <translation>选择每个分隔符之后等待多久。</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>无(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;0.1 s</source>
        <translation>0.1 秒(&amp;0)</translation>
    </message>
    <message>
        <source>0.&amp;3 s</source>
        <translation>0.3 秒(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;1 s</source>
        <translation>1 秒(&amp;1)</translation>
    </message>
    <message>
        <source>Waits %1 s after each separator before the next data.</source>
        <translation>每个分隔符之后等待 %1 秒，再输入下一项数据。</translation>
    </message>
    <message>
        <source>Types the next data right after the separator.</source>
        <translation>在分隔符之后立即输入下一项数据。</translation>
    </message>
    <message>
        <source>Pic&amp;ker Shortcut...</source>
        <translation>选取器快捷键(&amp;K)...</translation>
    </message>
    <message>
        <source>Selects the keys that open the picker from any program.</source>
        <translation>选择在任何程序中打开选取器的按键。</translation>
    </message>
    <message>
        <source>Vellora Manager Picker</source>
        <translation>Vellora Manager 选取器</translation>
    </message>
    <message>
        <source>The picker was closed; nothing was typed.</source>
        <translation>选取器已关闭，未输入任何内容。</translation>
    </message>
    <message>
        <source>Typed &quot;%1&quot;.</source>
        <translation>已输入“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no data; nothing was typed.</source>
        <translation>“%1”中没有数据，未输入任何内容。</translation>
    </message>
    <message>
        <source>Nothing was typed: the keyboard focus came back to Vellora Manager, not to another program.</source>
        <translation>未输入任何内容：键盘焦点回到了 Vellora Manager，而不是其他程序。</translation>
    </message>
    <message>
        <source>Bind vellora-manager --pick to a shortcut in your desktop&apos;s keyboard settings.</source>
        <translation>请在桌面环境的键盘设置中为 vellora-manager --pick 设置快捷键。</translation>
    </message>
    <message>
        <source>The picker&apos;s shortcut %1 could not be taken: %2 Choose another under Options &gt; Picker Shortcut...</source>
        <translation>无法占用选取器快捷键 %1：%2 请在“选项 &gt; 选取器快捷键...”中另选一个。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be the picker&apos;s shortcut: %2</source>
        <translation>%1 不能用作选取器快捷键：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n entries without a &quot;replace:&quot; text were left out.</source>
        <translation>
            <numerusform>已跳过 %n 个没有“replace:”文本的条目。</numerusform>
        </translation>
    </message>
    <message>
        <source>The desktop gives the picker the shortcut %1; its keyboard settings change it.</source>
        <translation>桌面环境为选取器指定的快捷键是 %1；可在其键盘设置中更改。</translation>
    </message>
    <message>
        <source>The desktop gave the picker no shortcut: %1 Bind vellora-manager --pick to a shortcut in its keyboard settings; the help says how.</source>
        <translation>桌面环境未给选取器分配快捷键：%1 请在其键盘设置中为 vellora-manager --pick 设置快捷键；帮助中有具体步骤。</translation>
    </message>
    <message>
        <source>This desktop gives Vellora Manager no shortcut of its own. Bind the command vellora-manager --pick to a shortcut in the desktop&apos;s keyboard settings; Help &gt; Contents says how.</source>
        <translation>此桌面环境不为 Vellora Manager 提供专属快捷键。请在桌面环境的键盘设置中为命令 vellora-manager --pick 设置快捷键；具体步骤见“帮助 &gt; 目录”。</translation>
    </message>
</context>
<context>
    <name>TypingDrag</name>
    <message>
        <source>Dropped on the program&apos;s own window; nothing was typed.</source>
        <translation>拖放到了本程序自己的窗口上，未输入任何内容。</translation>
    </message>
    <message>
        <source>Still typing the last drop; nothing more was typed.</source>
        <translation>仍在输入上一次拖放的数据，未再输入其他内容。</translation>
    </message>
</context>
<context>
    <name>WaylandBackend</name>
    <message>
        <source>The connection to the Wayland compositor was lost.</source>
        <translation>与 Wayland 合成器的连接已断开。</translation>
    </message>
    <message>
        <source>Could not hand the keymap to the compositor.</source>
        <translation>无法将键位映射交给合成器。</translation>
    </message>
    <message>
        <source>Could not connect to the Wayland compositor.</source>
        <translation>无法连接到 Wayland 合成器。</translation>
    </message>
    <message>
        <source>No Wayland virtual input.</source>
        <translation>没有 Wayland 虚拟输入。</translation>
    </message>
</context>
<context>
    <name>X11Backend</name>
    <message>
        <source>The keymap could not be read.</source>
        <translation>无法读取键位映射。</translation>
    </message>
    <message>
        <source>The keyboard has no free key to type &quot;%1&quot;.</source>
        <translation>键盘上没有可用于输入“%1”的空闲键。</translation>
    </message>
    <message>
        <source>Could not record the keys to be rebound in %1: %2.</source>
        <translation>无法在 %1 中记录要重新绑定的键：%2。</translation>
    </message>
    <message>
        <source>Could not record the keys to be rebound in %1.</source>
        <translation>无法在 %1 中记录要重新绑定的键。</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>与 X 服务器的连接已断开。</translation>
    </message>
    <message>
        <source>The keyboard layout could not be read.</source>
        <translation>无法读取键盘布局。</translation>
    </message>
    <message>
        <source>Typing stopped: the keyboard focus left the window.</source>
        <translation>输入已停止：键盘焦点离开了窗口。</translation>
    </message>
    <message>
        <source>Could not open the X display &quot;%1&quot;.</source>
        <translation>无法打开 X 显示“%1”。</translation>
    </message>
    <message>
        <source>The X server has no XTEST extension.</source>
        <translation>X 服务器没有 XTEST 扩展。</translation>
    </message>
    <message>
        <source>The X server has no usable XKEYBOARD extension.</source>
        <translation>X 服务器没有可用的 XKEYBOARD 扩展。</translation>
    </message>
    <message>
        <source>No X display.</source>
        <translation>没有 X 显示。</translation>
    </message>
    <message>
        <source>The keyboard layout has no key for the separator.</source>
        <translation>键盘布局中没有分隔符对应的键。</translation>
    </message>
    <message>
        <source>The keyboard state could not be read.</source>
        <translation>无法读取键盘状态。</translation>
    </message>
</context>
<context>
    <name>X11Hotkey</name>
    <message>
        <source>There is no X display to take the shortcut on.</source>
        <translation>没有可用于占用快捷键的 X 显示。</translation>
    </message>
    <message>
        <source>The keyboard has no such key.</source>
        <translation>键盘上没有这个键。</translation>
    </message>
    <message>
        <source>Another program holds that shortcut.</source>
        <translation>另一个程序已占用该快捷键。</translation>
    </message>
</context>
</TS>
