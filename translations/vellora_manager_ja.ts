<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>FillingTexts</name>
    <message>
        <source>Initializing...</source>
        <translation>初期化しています...</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot; to window.</source>
        <translation>「%1」をウィンドウに送信しています。</translation>
    </message>
    <message>
        <source>Sending &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>「%1」を「%2」に送信しています。</translation>
    </message>
    <message>
        <source>Failed to get handle of window.</source>
        <translation>ウィンドウのハンドルを取得できませんでした。</translation>
    </message>
    <message>
        <source>Nothing was typed: the window under the pointer did not take the keyboard focus.</source>
        <translation>何も入力しませんでした: ポインターの下のウィンドウがキーボード フォーカスを受け取りませんでした。</translation>
    </message>
    <message>
        <source>Nothing was typed: keys or mouse buttons were still held down.</source>
        <translation>何も入力しませんでした: キーまたはマウス ボタンが押されたままでした。</translation>
    </message>
    <message>
        <source>Typing into native Wayland windows is not supported yet; nothing was typed.</source>
        <translation>ネイティブの Wayland ウィンドウへの入力にはまだ対応していないため、何も入力しませんでした。</translation>
    </message>
    <message>
        <source>Typing into &quot;%1&quot;...</source>
        <translation>「%1」に入力しています...</translation>
    </message>
    <message>
        <source>Nothing was typed: the previous window is gone.</source>
        <translation>何も入力しませんでした: 前のウィンドウはもうありません。</translation>
    </message>
    <message>
        <source>Nothing was typed: &quot;%1&quot; did not take the keyboard focus.</source>
        <translation>何も入力しませんでした: 「%1」がキーボード フォーカスを受け取りませんでした。</translation>
    </message>
    <message>
        <source>Typing into the previous window is not supported on this desktop; nothing was typed.</source>
        <translation>このデスクトップでは前のウィンドウへの入力に対応していないため、何も入力しませんでした。</translation>
    </message>
    <message>
        <source>Nothing was typed: no window of another program was active before this one.</source>
        <translation>何も入力しませんでした: このウィンドウの前にアクティブだった別のプログラムのウィンドウがありません。</translation>
    </message>
    <message>
        <source>Nothing was typed: this Wayland desktop offers programs no way to type into other windows; the help page Wayland and X11 says what it needs.</source>
        <translation>何も入力しませんでした: この Wayland デスクトップには、プログラムが別のウィンドウに入力する手段がありません。必要なものはヘルプの「Wayland and X11」のページに書かれています。</translation>
    </message>
    <message>
        <source>An input method is composing in the target; switch it to direct input and drop again.</source>
        <translation>対象で入力メソッドが変換中です。直接入力に切り替えてから、もう一度ドロップしてください。</translation>
    </message>
    <message>
        <source>Typing was stopped.</source>
        <translation>入力を中止しました。</translation>
    </message>
    <message>
        <source>The drag was cancelled; nothing was typed.</source>
        <translation>ドラッグが取り消されたため、何も入力しませんでした。</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>Finding...</source>
        <translation>検索中...</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 件一致</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n 件一致</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IBusTextEngine</name>
    <message>
        <source>IBus could not be reached: %1</source>
        <translation>IBus に接続できませんでした: %1</translation>
    </message>
    <message>
        <source>IBus did not start the typing engine</source>
        <translation>IBus が入力エンジンを起動しませんでした</translation>
    </message>
    <message>
        <source>IBus went away: %1</source>
        <translation>IBus との接続が切れました: %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>応答がありません</translation>
    </message>
    <message>
        <source>the typing engine is no longer active</source>
        <translation>入力エンジンが有効ではなくなりました</translation>
    </message>
    <message>
        <source>the field has no input method</source>
        <translation>入力欄に入力メソッドがありません</translation>
    </message>
    <message>
        <source>typing was stopped</source>
        <translation>入力を中止しました</translation>
    </message>
    <message>
        <source>the field did not take the text from the input method</source>
        <translation>入力欄が入力メソッドからのテキストを受け付けませんでした</translation>
    </message>
</context>
<context>
    <name>ImportFileError</name>
    <message>
        <source>the quote opened on this line is never closed</source>
        <translation>この行で開いた引用符が閉じられていません</translation>
    </message>
    <message>
        <source>text after the closing quote: &quot;%1&quot;</source>
        <translation>閉じ引用符の後に文字列があります: 「%1」</translation>
    </message>
    <message>
        <source>a quote inside a field that doesn&apos;t begin with one: &quot;%1&quot;</source>
        <translation>引用符で始まらないフィールドの中に引用符があります: 「%1」</translation>
    </message>
    <message numerus="yes">
        <source>text longer than the store&apos;s limit of %n bytes</source>
        <translation>
            <numerusform>テキストがストアの上限 %n バイトを超えています</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>invalid UTF-8 text</source>
        <translation>無効な UTF-8 テキスト</translation>
    </message>
    <message>
        <source>invalid UTF-16 text</source>
        <translation>無効な UTF-16 テキスト</translation>
    </message>
    <message>
        <source>the file ends in the middle of a UTF-16 character</source>
        <translation>ファイルが UTF-16 文字の途中で終わっています</translation>
    </message>
    <message numerus="yes">
        <source>value longer than the store&apos;s limit of %n bytes</source>
        <translation>
            <numerusform>値がストアの上限 %n バイトを超えています</numerusform>
        </translation>
    </message>
    <message>
        <source>NUL character in the text</source>
        <translation>テキストに NUL 文字があります</translation>
    </message>
    <message>
        <source>unexpected text &quot;%1&quot;</source>
        <translation>予期しない文字列「%1」</translation>
    </message>
    <message>
        <source>text after the closing &quot;]&quot; of the key</source>
        <translation>キー名を閉じる「]」の後に文字列があります</translation>
    </message>
    <message>
        <source>key name without closing &quot;]&quot;</source>
        <translation>キー名を閉じる「]」がありません</translation>
    </message>
    <message>
        <source>unknown hive &quot;%1&quot; (only HKEY_CURRENT_USER can be imported)</source>
        <translation>不明なルート キー「%1」(インポートできるのは HKEY_CURRENT_USER だけです)</translation>
    </message>
    <message>
        <source>key name with a carriage return, which a .reg file can&apos;t carry</source>
        <translation>キー名に .reg ファイルでは扱えない復帰文字 (CR) があります</translation>
    </message>
    <message numerus="yes">
        <source>key path deeper than %n levels</source>
        <translation>
            <numerusform>キーのパスが %n 階層を超えています</numerusform>
        </translation>
    </message>
    <message>
        <source>HKEY_CURRENT_USER itself can&apos;t be deleted</source>
        <translation>HKEY_CURRENT_USER そのものは削除できません</translation>
    </message>
    <message>
        <source>bad escape &quot;\%1&quot; in value name</source>
        <translation>値の名前に無効なエスケープ「\%1」があります</translation>
    </message>
    <message>
        <source>bad escape &quot;\%1&quot; in string</source>
        <translation>文字列に無効なエスケープ「\%1」があります</translation>
    </message>
    <message>
        <source>unterminated value name</source>
        <translation>値の名前が閉じられていません</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>文字列が閉じられていません</translation>
    </message>
    <message>
        <source>value before any key</source>
        <translation>キーより前に値があります</translation>
    </message>
    <message>
        <source>value name with a carriage return, which a .reg file can&apos;t carry</source>
        <translation>値の名前に .reg ファイルでは扱えない復帰文字 (CR) があります</translation>
    </message>
    <message>
        <source>missing &quot;=&quot; after the value name</source>
        <translation>値の名前の後に「=」がありません</translation>
    </message>
    <message>
        <source>text after &quot;-&quot;: &quot;%1&quot;</source>
        <translation>「-」の後に文字列があります: 「%1」</translation>
    </message>
    <message>
        <source>bad dword value &quot;%1&quot;</source>
        <translation>無効な dword 値「%1」</translation>
    </message>
    <message>
        <source>bad value type &quot;%1&quot;</source>
        <translation>無効な値の種類「%1」</translation>
    </message>
    <message>
        <source>unknown value type &quot;%1&quot;</source>
        <translation>不明な値の種類「%1」</translation>
    </message>
    <message>
        <source>bad hex byte &quot;%1&quot;</source>
        <translation>無効な 16 進バイト「%1」</translation>
    </message>
    <message>
        <source>&quot;\&quot; continues the value past the end of the file</source>
        <translation>「\」で値がファイルの終わりを越えて続いています</translation>
    </message>
    <message>
        <source>hex(1) data has an odd number of bytes</source>
        <translation>hex(1) データのバイト数が奇数です</translation>
    </message>
    <message>
        <source>hex(1) data is not valid UTF-16</source>
        <translation>hex(1) データが有効な UTF-16 ではありません</translation>
    </message>
    <message>
        <source>missing header line &quot;%1&quot; or &quot;%2&quot;</source>
        <translation>ヘッダー行「%1」または「%2」がありません</translation>
    </message>
    <message>
        <source>bad YAML: %1</source>
        <translation>YAML の誤り: %1</translation>
    </message>
    <message>
        <source>no &quot;matches:&quot; list, as a match file has</source>
        <translation>スニペット ファイルにあるはずの「matches:」リストがありません</translation>
    </message>
    <message>
        <source>&quot;matches:&quot; is not a list</source>
        <translation>「matches:」がリストではありません</translation>
    </message>
    <message>
        <source>an entry of &quot;matches:&quot; is not a map</source>
        <translation>「matches:」の項目がマップではありません</translation>
    </message>
    <message>
        <source>&quot;replace:&quot; holds no text</source>
        <translation>「replace:」にテキストがありません</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <translation>フォルダー「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read: %2</source>
        <translation>フォルダー「%1」を読み取れません: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not a folder of this user&apos;s own</source>
        <translation>フォルダー「%1」はこのユーザー自身のフォルダーではありません</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is not private (mode %2)</source>
        <translation>フォルダー「%1」は非公開ではありません (モード %2)</translation>
    </message>
    <message>
        <source>Cannot open the lock &quot;%1&quot;: %2</source>
        <translation>ロック ファイル「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>a delivery of this program is using it</source>
        <translation>このプログラムの入力処理が使用中です</translation>
    </message>
    <message>
        <source>a delivery that is still running holds it</source>
        <translation>実行中の入力処理が保持しています</translation>
    </message>
    <message>
        <source>its lock cannot be taken: %1</source>
        <translation>ロックを取得できません: %1</translation>
    </message>
</context>
<context>
    <name>PortalBackend</name>
    <message>
        <source>%1 Typing stopped at a separator; the next drop asks for the permission again.</source>
        <translation>%1 区切り文字のところで入力を中止しました。次にドロップしたときに、もう一度許可を求めます。</translation>
    </message>
    <message>
        <source>%1 Typing stopped before “%2”; the next drop asks for the permission again.</source>
        <translation>%1 「%2」の手前で入力を中止しました。次にドロップしたときに、もう一度許可を求めます。</translation>
    </message>
    <message>
        <source>Typing stopped at a separator: %1.</source>
        <translation>区切り文字のところで入力を中止しました: %1。</translation>
    </message>
    <message>
        <source>Typing stopped before “%1”: %2.</source>
        <translation>「%1」の手前で入力を中止しました: %2。</translation>
    </message>
    <message>
        <source>the field does not take text from the input method</source>
        <translation>入力欄が入力メソッドからのテキストを受け付けません</translation>
    </message>
    <message>
        <source>%1 Nothing was typed; the next drop asks for the permission again.</source>
        <translation>%1 何も入力しませんでした。次にドロップしたときに、もう一度許可を求めます。</translation>
    </message>
    <message>
        <source>Nothing was typed: these characters cannot be typed on this desktop: %1.</source>
        <translation>何も入力しませんでした: 次の文字はこのデスクトップでは入力できません: %1。</translation>
    </message>
    <message>
        <source>this desktop&apos;s remote keyboard mixes up capitals and symbols</source>
        <translation>このデスクトップのリモート キーボードは大文字と記号を取り違えます</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard layout could not be read</source>
        <translation>デスクトップのキーボード配列を読み取れませんでした</translation>
    </message>
    <message>
        <source>the desktop does not tell which of its keyboard layouts is in use</source>
        <translation>デスクトップが、どのキーボード配列を使っているかを知らせません</translation>
    </message>
    <message>
        <source>the desktop types from its first keyboard layout only and did not switch to it</source>
        <translation>デスクトップは最初のキーボード配列でしか入力せず、その配列に切り替わりませんでした</translation>
    </message>
    <message>
        <source>the keyboard layout has no key for %1</source>
        <translation>キーボード配列に %1 のキーがありません</translation>
    </message>
    <message>
        <source>the desktop&apos;s first keyboard layout, the one it types with, has no key for %1</source>
        <translation>デスクトップが入力に使う最初のキーボード配列に %1 のキーがありません</translation>
    </message>
    <message>
        <source>Nothing was typed: %1, and %2.</source>
        <translation>何も入力しませんでした: %1。また、%2。</translation>
    </message>
    <message>
        <source>Start IBus and drop again.</source>
        <translation>IBus を起動してから、もう一度ドロップしてください。</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 文字</numerusform>
        </translation>
    </message>
    <message>
        <source>no input method runs</source>
        <translation>入力メソッドが動作していません</translation>
    </message>
</context>
<context>
    <name>PortalGlobalShortcut</name>
    <message>
        <source>The desktop cannot be asked for that key.</source>
        <translation>そのキーはデスクトップに要求できません。</translation>
    </message>
    <message>
        <source>There is no session bus to ask the desktop for a shortcut on.</source>
        <translation>デスクトップにショートカットを要求するためのセッション バスがありません。</translation>
    </message>
    <message>
        <source>The desktop offers no global shortcuts (%1).</source>
        <translation>デスクトップはグローバル ショートカットを提供していません (%1)。</translation>
    </message>
    <message>
        <source>The shortcut was refused on the desktop.</source>
        <translation>ショートカットはデスクトップで拒否されました。</translation>
    </message>
    <message>
        <source>The desktop made no session for a shortcut.</source>
        <translation>デスクトップはショートカット用のセッションを作成しませんでした。</translation>
    </message>
    <message>
        <source>The desktop did not bind the shortcut.</source>
        <translation>デスクトップはショートカットを割り当てませんでした。</translation>
    </message>
    <message>
        <source>The desktop bound no keys to the picker.</source>
        <translation>デスクトップはピッカーにキーを割り当てませんでした。</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal did not bind the shortcut (%1).</source>
        <translation>デスクトップのポータルはショートカットを割り当てませんでした (%1)。</translation>
    </message>
    <message>
        <source>The desktop ended the shortcut.</source>
        <translation>デスクトップはショートカットを解除しました。</translation>
    </message>
    <message>
        <source>Open the Vellora Manager picker</source>
        <translation>Vellora Manager のピッカーを開く</translation>
    </message>
</context>
<context>
    <name>PortalSession</name>
    <message>
        <source>The permission to type was refused on the desktop; nothing was typed. The next drop asks again.</source>
        <translation>デスクトップで入力の許可が拒否されたため、何も入力しませんでした。次にドロップしたときに、もう一度確認します。</translation>
    </message>
    <message>
        <source>The desktop did not grant the permission to type; nothing was typed. The next drop asks again.</source>
        <translation>デスクトップが入力を許可しなかったため、何も入力しませんでした。次にドロップしたときに、もう一度確認します。</translation>
    </message>
    <message>
        <source>The desktop offers no remote input portal (%1); nothing was typed.</source>
        <translation>デスクトップにリモート入力のポータルがありません (%1)。何も入力しませんでした。</translation>
    </message>
    <message>
        <source>The desktop allowed no keyboard and pointer input; nothing was typed. The next drop asks again.</source>
        <translation>デスクトップがキーボードとポインターの入力を許可しなかったため、何も入力しませんでした。次にドロップしたときに、もう一度確認します。</translation>
    </message>
    <message>
        <source>The desktop ended the permission to type.</source>
        <translation>デスクトップが入力の許可を終了しました。</translation>
    </message>
    <message>
        <source>The desktop portal went away.</source>
        <translation>デスクトップ ポータルとの接続が切れました。</translation>
    </message>
    <message>
        <source>Typing is allowed now; nothing was typed, as the pointer has moved since: drop again.</source>
        <translation>入力が許可されました。その間にポインターが動いたため、何も入力していません。もう一度ドロップしてください。</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to type; nothing was typed.</source>
        <translation>デスクトップが入力の要求に応答しなかったため、何も入力しませんでした。</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>セッション バスがありません</translation>
    </message>
    <message>
        <source>%1 Nothing was typed; the next drop asks again.</source>
        <translation>%1 何も入力しませんでした。次にドロップしたときに、もう一度確認します。</translation>
    </message>
</context>
<context>
    <name>ShownGroup</name>
    <message>
        <source>&quot;%1&quot; is read-only (%2): it did not load whole. Refresh reloads it.</source>
        <translation>「%1」は読み取り専用です (%2): すべては読み込めませんでした。「グループの再読み込み」で読み込み直せます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not load whole: %2

Edit it anyway? The items that can be read are kept; the values that can&apos;t be read are removed from the group when it is next saved.</source>
        <translation>「%1」をすべては読み込めませんでした: %2

それでも編集しますか? 読み込めた項目は残り、読み込めなかった値は次に保存するときにグループから削除されます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be edited; the values that could not be read go at its next save.</source>
        <translation>「%1」は編集できます。読み込めなかった値は次に保存するときに削除されます。</translation>
    </message>
    <message>
        <source>Nothing was moved: &quot;%1&quot; did not load whole (%2).</source>
        <translation>何も移動しませんでした: 「%1」をすべては読み込めませんでした (%2)。</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; in the store since it was shown here, and the list holds changes of yours that are not saved yet.

Keep mine: the list stays as it is, and replaces the other program&apos;s version when it is saved.
Take theirs: the list shows the group as the other program left it, and your changes are dropped.</source>
        <translation>ここに表示してから、別のプログラムがストア内の「%1」を変更しました。一覧には、まだ保存していない変更があります。

自分の変更を残す: 一覧はそのままで、保存時に別のプログラムの版を置き換えます。
相手の変更を採用: 別のプログラムが残したとおりにグループを表示し、あなたの変更は破棄されます。</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>自分の変更を残す</translation>
    </message>
    <message>
        <source>Take theirs</source>
        <translation>相手の変更を採用</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was reloaded: another program changed it.</source>
        <translation>「%1」を読み込み直しました: 別のプログラムが変更しました。</translation>
    </message>
</context>
<context>
    <name>StoreDatabase</name>
    <message>
        <source>Cannot use the store &quot;%1&quot;: %2</source>
        <translation>ストア「%1」を使用できません: %2</translation>
    </message>
    <message>
        <source>Cannot save to the store &quot;%1&quot;: the file is damaged; it was left as it is</source>
        <translation>ストア「%1」に保存できません: ファイルが壊れています。ファイルはそのままにしてあります</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>Cannot open the store &quot;%1&quot;: %2</source>
        <translation>ストア「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot read the store &quot;%1&quot;: %2</source>
        <translation>ストア「%1」を読み取れません: %2</translation>
    </message>
    <message>
        <source>Failed to save changes to the store &quot;%1&quot;: %2</source>
        <translation>ストア「%1」に変更を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>the file is damaged (%1); it was left as it is</source>
        <translation>ファイルが壊れています (%1)。ファイルはそのままにしてあります</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>it can&apos;t be written (%1)</source>
        <translation>書き込めません (%1)</translation>
    </message>
    <message>
        <source>another program holds it locked</source>
        <translation>別のプログラムがロックしています</translation>
    </message>
    <message>
        <source>Cannot use the store &quot;%1&quot;: the file is damaged (%2); it was left as it is</source>
        <translation>ストア「%1」を使用できません: ファイルが壊れています (%2)。ファイルはそのままにしてあります</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot; for the store: %2</source>
        <translation>ストア用のフォルダー「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot open the folder &quot;%1&quot; of the store: %2</source>
        <translation>ストアのフォルダー「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot; of the store private (mode 0700): %2</source>
        <translation>ストアのフォルダー「%1」を非公開 (モード 0700) にできません: %2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which can&apos;t be used (%3); no store was made there</source>
        <translation>ストア「%1」は「%2」へのリンクですが、使用できません (%3)。そこにストアは作成していません</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which is not a regular file</source>
        <translation>ストア「%1」は「%2」へのリンクですが、リンク先は通常のファイルではありません</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is a link to &quot;%2&quot;, which belongs to another user</source>
        <translation>ストア「%1」は「%2」へのリンクですが、リンク先は別のユーザーのものです</translation>
    </message>
    <message>
        <source>Cannot open the store &quot;%1&quot;: %2</source>
        <translation>ストア「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot create the store &quot;%1&quot;: %2</source>
        <translation>ストア「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is not a regular file</source>
        <translation>ストア「%1」は通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot make the store &quot;%1&quot; private (mode 0600): %2</source>
        <translation>ストア「%1」を非公開 (モード 0600) にできません: %2</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>用語集: data = データ; group = グループ; subgroup = サブグループ; groups tree = グループ ツリー; library/collection = ライブラリ; separator = 区切り文字; custom character = カスタム文字; type (into a window) = 入力; drop = ドロップ; store = ストア; tray = システム トレイ; toolbar = ツールバー; status bar = ステータス バー; refresh = 再読み込み; read-only = 読み取り専用。アクセスキーは「ファイル(&amp;F)」の形、かぎかっこ「…」。</translatorcomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Picker Shortcut</source>
        <translation>ピッカーのショートカット</translation>
    </message>
    <message>
        <source>Press the keys that open the picker from any program; Backspace for none.</source>
        <translation>どのプログラムからでもピッカーを開くキーを押してください。Backspace キーでショートカットなしにします。</translation>
    </message>
    <message>
        <source>The first row names the columns: no item for it</source>
        <translation>1 行目は列名 (項目にしない)</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n columns. Each row gives one item, from the column:</source>
        <translation>
            <numerusform>「%1」には %n 列あります。各行の次の列が 1 件の項目になります:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <source>Find data and groups</source>
        <translation>データとグループを検索</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Closes the find bar (Escape)</source>
        <translation>検索バーを閉じます (Esc)</translation>
    </message>
    <message>
        <source>Closes the find bar and shows the group again.</source>
        <translation>検索バーを閉じて、グループを再び表示します。</translation>
    </message>
</context>
<context>
    <name>TFindMatchesModel</name>
    <message>
        <source>A group whose name matches</source>
        <translation>名前が一致するグループ</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
</context>
<context>
    <name>TFloatingToolbarFrame</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>THyperLink</name>
    <message>
        <source>Copy URL to Clipboard</source>
        <translation>URL をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Could not write to clipboard</source>
        <translation>クリップボードに書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>TLongTextDialog</name>
    <message>
        <source>Edit Data</source>
        <translation>データの編集</translation>
    </message>
    <message>
        <source>Takes the text (Ctrl+Return)</source>
        <translation>テキストを確定します (Ctrl+Return)</translation>
    </message>
</context>
<context>
    <name>TPicker</name>
    <message>
        <source>Vellora Manager Picker</source>
        <translation>Vellora Manager ピッカー</translation>
    </message>
    <message>
        <source>Find data or a group</source>
        <translation>データまたはグループを検索</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to open key %1</source>
        <translation>キー %1 を開けませんでした</translation>
    </message>
    <message>
        <source>Failed to create the group &quot;%1&quot;</source>
        <translation>グループ「%1」を作成できませんでした</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>「%1」のデータの種類が無効です</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; does not exist</source>
        <translation>キー「%1」は存在しません</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; vanished during the export</source>
        <translation>エクスポート中にキー「%1」がなくなりました</translation>
    </message>
    <message>
        <source>A key below &quot;%1&quot; has a name with a line break or NUL, which a .reg file can&apos;t carry</source>
        <translation>「%1」の下のキーの名前に、.reg ファイルでは扱えない改行または NUL があります</translation>
    </message>
    <message>
        <source>A key below &quot;%1&quot; has a name that is empty or holds &quot;\&quot;, which no key path can carry</source>
        <translation>「%1」の下のキーの名前が空か「\」を含んでいるため、キーのパスでは扱えません</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>キー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>インポートを取り消したため、何も変更されていません。</translation>
    </message>
    <message>
        <source>The name of a value in &quot;%1&quot; holds a line break or NUL, which a .reg file can&apos;t carry</source>
        <translation>「%1」の値の名前に、.reg ファイルでは扱えない改行または NUL があります</translation>
    </message>
    <message>
        <source>%1 in the store &quot;%2&quot;: %3</source>
        <translation>%1 (ストア「%2」): %3</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>「%1」のデータを設定できませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n bytes are more than the store takes (%2)</source>
        <translation>
            <numerusform>%1: %n バイトはストアの上限 (%2) を超えています</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to open the key of toolbar %1</source>
        <translation>ツールバー %1 のキーを開けませんでした</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Vellora Manager</source>
        <translation>Vellora Manager について</translation>
    </message>
    <message>
        <source>Program Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Version &amp; Release Date</source>
        <translation>バージョンとリリース日</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Special thanks to</source>
        <translation>謝辞</translation>
    </message>
</context>
<context>
    <name>TfrmCustom</name>
    <message>
        <source>Custom character</source>
        <translation>カスタム文字</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>区切り文字</translation>
    </message>
    <message>
        <source>Tip: A semicolon (;) as a 
separator is especially useful 
when dropping multiple email 
addresses into a To-field in 
your email-client.</source>
        <extracomment>Five lines of a narrow box; keep the breaks, each line short.</extracomment>
        <translation>ヒント: 区切り文字に
セミコロン (;) を使うと、
複数のメールアドレスを
メールソフトの宛先欄に
ドロップするときに便利です。</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>決定(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Copied 1 item.</source>
        <translation>1 件コピーしました。</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n items.</source>
        <translation>
            <numerusform>%n 件コピーしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no text to paste.</source>
        <translation>クリップボードに貼り付けるテキストがありません。</translation>
    </message>
    <message>
        <source>Pasted 1 item.</source>
        <translation>1 件貼り付けました。</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n items.</source>
        <translation>
            <numerusform>%n 件貼り付けました。</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;New Data&gt;</source>
        <translation>&lt;新しいデータ&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all selected data?</source>
        <translation>選択したデータをすべて削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Still typing the last drop; nothing more was typed.</source>
        <translation>前回ドロップしたデータをまだ入力中のため、それ以上は入力しませんでした。</translation>
    </message>
    <message>
        <source>Found in all groups</source>
        <translation>すべてのグループでの検索結果</translation>
    </message>
    <message>
        <source>Data in %1</source>
        <extracomment>The caption above the list: the data of the group %1.</extracomment>
        <translation>%1 のデータ</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; is no longer in the tree.</source>
        <translation>グループ「%1」はもうツリーにありません。</translation>
    </message>
    <message>
        <source>The data found is no longer in &quot;%1&quot;.</source>
        <translation>見つかったデータはもう「%1」にありません。</translation>
    </message>
    <message>
        <source>&amp;Rename &quot;%1&quot;...</source>
        <extracomment>%1 is the selected group&apos;s name, as in the two items below.</extracomment>
        <translation>「%1」の名前を変更(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Delete &quot;%1&quot;</source>
        <translation>「%1」を削除(&amp;D)</translation>
    </message>
    <message>
        <source>Refresh &quot;%1&quot;</source>
        <translation>「%1」を再読み込み</translation>
    </message>
    <message>
        <source>A group needs a name.</source>
        <translation>グループには名前が必要です。</translation>
    </message>
    <message>
        <source>A group name can&apos;t contain &quot;\&quot;.</source>
        <translation>グループ名に「\」は使えません。</translation>
    </message>
    <message>
        <source>There is already a group named &quot;%1&quot; here.</source>
        <translation>ここには「%1」という名前のグループが既にあります。</translation>
    </message>
    <message>
        <source>&lt;New Group&gt;</source>
        <translation>&lt;新しいグループ&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot; and all its subgroups?</source>
        <translation>「%1」とそのサブグループをすべて削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Registry files (*.reg);;All files (*)</source>
        <translation>レジストリ ファイル (*.reg);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>ライブラリのエクスポート</translation>
    </message>
    <message>
        <source>Export Group</source>
        <translation>グループのエクスポート</translation>
    </message>
    <message>
        <source>Exported to &quot;%1&quot;.</source>
        <translation>「%1」にエクスポートしました。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>「%1」をインポート中...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported, as line %2 is wrong: %3. Nothing was changed.</source>
        <translation>%2 行目に誤りがあるため、「%1」はインポートされませんでした: %3。何も変更されていません。</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot;.</source>
        <translation>「%1」をインポートしました。</translation>
    </message>
    <message>
        <source>Could not execute default browser.
Error: %1</source>
        <translation>既定のブラウザーを起動できませんでした。
エラー: %1</translation>
    </message>
    <message>
        <source>Could not execute mail client.
Error: %1</source>
        <translation>メールソフトを起動できませんでした。
エラー: %1</translation>
    </message>
    <message>
        <source>Could not execute &quot;%1&quot;.
Error: %2</source>
        <translation>「%1」を起動できませんでした。
エラー: %2</translation>
    </message>
    <message>
        <source>Could not find the help book.
Looked for:
</source>
        <translation>ヘルプが見つかりませんでした。
探した場所:
</translation>
    </message>
    <message>
        <source>It has no changes since it was shown.</source>
        <translation>表示してから変更はありません。</translation>
    </message>
    <message>
        <source>Its changes will be lost.</source>
        <translation>変更内容は失われます。</translation>
    </message>
    <message>
        <source>%1

The list of &quot;%2&quot; can&apos;t be saved. Quit without saving it? %3</source>
        <extracomment>%1 is the store&apos;s error, %2 the group&apos;s name, %3 whether changes are lost.</extracomment>
        <translation>%1

「%2」の一覧を保存できません。保存せずに終了しますか? %3</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; were not saved: the group is read-only, or another program changed it.</source>
        <translation>「%1」への変更は保存されませんでした。グループが読み取り専用か、別のプログラムが変更しました。</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; were lost.</source>
        <translation>「%1」への変更は失われました。</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Closes Groups</source>
        <translation>グループを隠します</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export Library...</source>
        <translation>ライブラリのエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Writes every group and its data to a .reg file.</source>
        <translation>すべてのグループとそのデータを .reg ファイルに書き出します。</translation>
    </message>
    <message>
        <source>Export &amp;Group...</source>
        <translation>グループのエクスポート(&amp;G)...</translation>
    </message>
    <message>
        <source>Writes the selected group, its subgroups and their data to a .reg file.</source>
        <translation>選択したグループ、そのサブグループとデータを .reg ファイルに書き出します。</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Closes the window.</source>
        <translation>ウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>グループ(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Group...</source>
        <translation>新しいグループ(&amp;N)...</translation>
    </message>
    <message>
        <source>Adds a new group to collection.</source>
        <translation>ライブラリに新しいグループを追加します。</translation>
    </message>
    <message>
        <source>New &amp;SubGroup...</source>
        <translation>新しいサブグループ(&amp;S)...</translation>
    </message>
    <message>
        <source>Adds a new subgroup to collection.</source>
        <translation>ライブラリに新しいサブグループを追加します。</translation>
    </message>
    <message>
        <source>&amp;Rename Group...</source>
        <translation>グループ名の変更(&amp;R)...</translation>
    </message>
    <message>
        <source>Renames group.</source>
        <translation>グループの名前を変更します。</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>グループの削除(&amp;D)</translation>
    </message>
    <message>
        <source>Removes group and all its data.</source>
        <translation>グループとそのデータをすべて削除します。</translation>
    </message>
    <message>
        <source>Refresh Group</source>
        <translation>グループの再読み込み</translation>
    </message>
    <message>
        <source>Reloads all data for group.</source>
        <translation>グループのデータをすべて読み込み直します。</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>データ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;New Data...</source>
        <translation>新しいデータ(&amp;N)...</translation>
    </message>
    <message>
        <source>Adds new data to group.</source>
        <translation>グループに新しいデータを追加します。</translation>
    </message>
    <message>
        <source>&amp;Edit Data...</source>
        <translation>データの編集(&amp;E)...</translation>
    </message>
    <message>
        <source>Edits selected data.</source>
        <translation>選択したデータを編集します。</translation>
    </message>
    <message>
        <source>&amp;Delete Data</source>
        <translation>データの削除(&amp;D)</translation>
    </message>
    <message>
        <source>Deletes data from group.</source>
        <translation>グループからデータを削除します。</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Selects all data in group.</source>
        <translation>グループのデータをすべて選択します。</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copies the selected data to the clipboard.</source>
        <translation>選択したデータをクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Adds each line of the clipboard as new data.</source>
        <translation>クリップボードの各行を新しいデータとして追加します。</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>検索(&amp;F)...</translation>
    </message>
    <message>
        <source>Finds data and groups in the whole collection.</source>
        <translation>ライブラリ全体からデータとグループを検索します。</translation>
    </message>
    <message>
        <source>&amp;Type into Previous Window</source>
        <translation>前のウィンドウに入力(&amp;T)</translation>
    </message>
    <message>
        <source>Types the selected data into the window that was active before this one.</source>
        <translation>選択したデータを、このウィンドウの前にアクティブだったウィンドウに入力します。</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Groups Tree</source>
        <translation>グループ ツリー(&amp;G)</translation>
    </message>
    <message>
        <source>Shows Groups Tree.</source>
        <translation>グループ ツリーを表示します。</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>トレイに最小化(&amp;M)</translation>
    </message>
    <message>
        <source>Minimizes window into the Traybar.</source>
        <translation>ウィンドウをシステム トレイに最小化します。</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>Shows or hides Toolbars.</source>
        <translation>ツールバーの表示を切り替えます。</translation>
    </message>
    <message>
        <source>Group Toolbar</source>
        <translation>グループ ツールバー</translation>
    </message>
    <message>
        <source>Shows Group toolbar.</source>
        <translation>グループ ツールバーを表示します。</translation>
    </message>
    <message>
        <source>Data Toolbar</source>
        <translation>データ ツールバー</translation>
    </message>
    <message>
        <source>Shows Data toolbar.</source>
        <translation>データ ツールバーを表示します。</translation>
    </message>
    <message>
        <source>Options Toolbar</source>
        <translation>オプション ツールバー</translation>
    </message>
    <message>
        <source>Shows Options toolbar.</source>
        <translation>オプション ツールバーを表示します。</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータス バー(&amp;S)</translation>
    </message>
    <message>
        <source>Shows Status Bar.</source>
        <translation>ステータス バーを表示します。</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Separator</source>
        <translation>区切り文字(&amp;S)</translation>
    </message>
    <message>
        <source>Selects the separator between data.</source>
        <translation>データ間の区切り文字を選びます。</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>タブ(&amp;T)</translation>
    </message>
    <message>
        <source>Separates data with Tab.</source>
        <translation>データをタブで区切ります。</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <extracomment>The Return key, typed between the texts.</extracomment>
        <translation>改行(&amp;R)</translation>
    </message>
    <message>
        <source>Separates data with Return.</source>
        <translation>データを改行 (Return キー) で区切ります。</translation>
    </message>
    <message>
        <source>&amp;Space</source>
        <translation>スペース(&amp;S)</translation>
    </message>
    <message>
        <source>Separates data with Space.</source>
        <translation>データをスペースで区切ります。</translation>
    </message>
    <message>
        <source>Use &amp;Custom Char [ %1 ]</source>
        <extracomment>%1 is the custom character typed between the texts.</extracomment>
        <translation>カスタム文字 [ %1 ](&amp;C)</translation>
    </message>
    <message>
        <source>Separates data with a Custom character.</source>
        <translation>データをカスタム文字で区切ります。</translation>
    </message>
    <message>
        <source>Select Custom Char...</source>
        <translation>カスタム文字の選択...</translation>
    </message>
    <message>
        <source>Selects custom character to use as separator.</source>
        <translation>区切り文字として使うカスタム文字を選びます。</translation>
    </message>
    <message>
        <source>Browse on &amp;URLs</source>
        <translation>URL をブラウザーで開く(&amp;U)</translation>
    </message>
    <message>
        <source>Opens browser when DblClicked on Data with &apos;http://&apos; or &apos;https://&apos;.</source>
        <translation>「http://」または「https://」で始まるデータをダブルクリックしたときにブラウザーを開きます。</translation>
    </message>
    <message>
        <source>&amp;Confirm Delete</source>
        <translation>削除の確認(&amp;C)</translation>
    </message>
    <message>
        <source>Confirms a Group- or Data delete.</source>
        <translation>グループやデータを削除する前に確認します。</translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation>常に手前に表示(&amp;T)</translation>
    </message>
    <message>
        <source>Keeps on top of other windows.</source>
        <translation>ウィンドウを常に他のウィンドウより手前に表示します。</translation>
    </message>
    <message>
        <source>Typing S&amp;peed</source>
        <translation>入力速度(&amp;P)</translation>
    </message>
    <message>
        <source>Selects how fast data are typed.</source>
        <translation>データを入力する速さを選びます。</translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation>最速(&amp;F)</translation>
    </message>
    <message>
        <source>Types data as fast as the target takes them.</source>
        <translation>入力先が受け付けられる最速でデータを入力します。</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>遅い(&amp;S)</translation>
    </message>
    <message>
        <source>Types about 60 characters a second, for remote desktops.</source>
        <translation>毎秒約 60 文字で入力します (リモート デスクトップ向け)。</translation>
    </message>
    <message>
        <source>S&amp;lower</source>
        <translation>さらに遅い(&amp;L)</translation>
    </message>
    <message>
        <source>Types about 20 characters a second, for slow virtual machines.</source>
        <translation>毎秒約 20 文字で入力します (低速な仮想マシン向け)。</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>インターネット ブラウザー</translation>
    </message>
    <message>
        <source>Opens a copy of your default browser.</source>
        <translation>既定のブラウザーを開きます。</translation>
    </message>
    <message>
        <source>&amp;Notepad</source>
        <extracomment>The desktop&apos;s text editor, under the name of the original program&apos;s command.</extracomment>
        <translation>メモ帳(&amp;N)</translation>
    </message>
    <message>
        <source>Opens a session of Notepad.</source>
        <translation>テキスト エディターを開きます。</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>Opens helpfile.</source>
        <translation>ヘルプを開きます。</translation>
    </message>
    <message>
        <source>Visit home&amp;page</source>
        <translation>ホームページを開く(&amp;P)</translation>
    </message>
    <message>
        <source>Visits the Vellora Manager homepage on the .net.</source>
        <translation>Vellora Manager のホームページを開きます。</translation>
    </message>
    <message>
        <source>Send &amp;email</source>
        <translation>メールを送信(&amp;E)</translation>
    </message>
    <message>
        <source>Sends an email to me.</source>
        <translation>作者にメールを送ります。</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Shows information about Vellora Manager</source>
        <translation>Vellora Manager の情報を表示します</translation>
    </message>
    <message>
        <source>New SubGroup...</source>
        <translation>新しいサブグループ...</translation>
    </message>
    <message>
        <source>New Data</source>
        <translation>新しいデータ</translation>
    </message>
    <message>
        <source>Edit Data</source>
        <translation>データの編集</translation>
    </message>
    <message>
        <source>Delete Data</source>
        <translation>データの削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Selects all data in Group.</source>
        <translation>グループのデータをすべて選択します。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Type into Previous Window</source>
        <translation>前のウィンドウに入力</translation>
    </message>
    <message>
        <source>Vellora Manager</source>
        <translation>Vellora Manager</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Add data</source>
        <translation>データの追加</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>データの削除</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>データの編集</translation>
    </message>
    <message>
        <source>Find data</source>
        <translation>データの検索</translation>
    </message>
    <message>
        <source>untitled window</source>
        <translation>無題のウィンドウ</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV ファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Importable files (*.reg *.csv *.yml *.yaml);;Registry files (*.reg);;CSV files (*.csv);;Snippet files (*.yml *.yaml);;All files (*)</source>
        <translation>インポートできるファイル (*.reg *.csv *.yml *.yaml);;レジストリ ファイル (*.reg);;CSV ファイル (*.csv);;スニペット ファイル (*.yml *.yaml);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 件</translation>
    </message>
    <message>
        <source>Export Group as CSV</source>
        <translation>グループを CSV でエクスポート</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into the group &quot;%2&quot;: %3.</source>
        <translation>「%1」をグループ「%2」にインポートしました: %3。</translation>
    </message>
    <message>
        <source> 1 entry without a &quot;replace:&quot; text was left out.</source>
        <translation>「replace:」のテキストがないエントリ 1 件を除外しました。</translation>
    </message>
    <message>
        <source>Merges the groups and data of a .reg file into the library, or makes a group of a CSV or snippet file.</source>
        <translation>.reg ファイルのグループとデータをライブラリに取り込むか、CSV ファイルまたはスニペット ファイルからグループを作ります。</translation>
    </message>
    <message>
        <source>Export Group as &amp;CSV...</source>
        <translation>グループを CSV でエクスポート(&amp;C)...</translation>
    </message>
    <message>
        <source>Writes the data of the selected group to a CSV file, one item per row.</source>
        <translation>選択したグループのデータを CSV ファイルに書き出します (1 行に 1 件)。</translation>
    </message>
    <message>
        <source>Pause &amp;Between Fields</source>
        <translation>フィールド間の待機(&amp;B)</translation>
    </message>
    <message>
        <source>Selects how long to wait after each separator.</source>
        <translation>各区切り文字の後に待つ時間を選びます。</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>なし(&amp;N)</translation>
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
        <translation>各区切り文字の後、%1 秒待ってから次のデータを入力します。</translation>
    </message>
    <message>
        <source>Types the next data right after the separator.</source>
        <translation>区切り文字の直後に次のデータを入力します。</translation>
    </message>
    <message>
        <source>Pic&amp;ker Shortcut...</source>
        <translation>ピッカーのショートカット(&amp;K)...</translation>
    </message>
    <message>
        <source>Selects the keys that open the picker from any program.</source>
        <translation>どのプログラムからでもピッカーを開けるキーを選びます。</translation>
    </message>
    <message>
        <source>Vellora Manager Picker</source>
        <translation>Vellora Manager ピッカー</translation>
    </message>
    <message>
        <source>The picker was closed; nothing was typed.</source>
        <translation>ピッカーが閉じられたため、何も入力しませんでした。</translation>
    </message>
    <message>
        <source>Typed &quot;%1&quot;.</source>
        <translation>「%1」を入力しました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no data; nothing was typed.</source>
        <translation>「%1」にはデータがないため、何も入力しませんでした。</translation>
    </message>
    <message>
        <source>Nothing was typed: the keyboard focus came back to Vellora Manager, not to another program.</source>
        <translation>何も入力しませんでした: キーボード フォーカスが別のプログラムではなく Vellora Manager に戻りました。</translation>
    </message>
    <message>
        <source>Bind vellora-manager --pick to a shortcut in your desktop&apos;s keyboard settings.</source>
        <translation>デスクトップのキーボード設定で vellora-manager --pick にショートカットを割り当ててください。</translation>
    </message>
    <message>
        <source>The picker&apos;s shortcut %1 could not be taken: %2 Choose another under Options &gt; Picker Shortcut...</source>
        <translation>ピッカーのショートカット %1 を登録できませんでした: %2 「オプション」&gt;「ピッカーのショートカット...」で別のキーを選んでください。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be the picker&apos;s shortcut: %2</source>
        <translation>%1 はピッカーのショートカットにできません: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n entries without a &quot;replace:&quot; text were left out.</source>
        <translation>
            <numerusform>「replace:」のテキストがないエントリ %n 件を除外しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The desktop gives the picker the shortcut %1; its keyboard settings change it.</source>
        <translation>デスクトップはピッカーにショートカット %1 を割り当てています。変更はデスクトップのキーボード設定で行えます。</translation>
    </message>
    <message>
        <source>The desktop gave the picker no shortcut: %1 Bind vellora-manager --pick to a shortcut in its keyboard settings; the help says how.</source>
        <translation>デスクトップはピッカーにショートカットを割り当てませんでした: %1 デスクトップのキーボード設定で vellora-manager --pick にショートカットを割り当ててください。手順はヘルプにあります。</translation>
    </message>
    <message>
        <source>This desktop gives Vellora Manager no shortcut of its own. Bind the command vellora-manager --pick to a shortcut in the desktop&apos;s keyboard settings; Help &gt; Contents says how.</source>
        <translation>このデスクトップでは Vellora Manager が独自のショートカットを持てません。デスクトップのキーボード設定でコマンド vellora-manager --pick にショートカットを割り当ててください。手順は「ヘルプ」&gt;「目次」にあります。</translation>
    </message>
</context>
<context>
    <name>TypingDrag</name>
    <message>
        <source>Dropped on the program&apos;s own window; nothing was typed.</source>
        <translation>このプログラム自身のウィンドウにドロップされたため、何も入力しませんでした。</translation>
    </message>
    <message>
        <source>Still typing the last drop; nothing more was typed.</source>
        <translation>前回ドロップしたデータをまだ入力中のため、それ以上は入力しませんでした。</translation>
    </message>
</context>
<context>
    <name>WaylandBackend</name>
    <message>
        <source>The connection to the Wayland compositor was lost.</source>
        <translation>Wayland コンポジターとの接続が切れました。</translation>
    </message>
    <message>
        <source>Could not hand the keymap to the compositor.</source>
        <translation>キーマップをコンポジターに渡せませんでした。</translation>
    </message>
    <message>
        <source>Could not connect to the Wayland compositor.</source>
        <translation>Wayland コンポジターに接続できませんでした。</translation>
    </message>
    <message>
        <source>No Wayland virtual input.</source>
        <translation>Wayland の仮想入力がありません。</translation>
    </message>
</context>
<context>
    <name>X11Backend</name>
    <message>
        <source>The keymap could not be read.</source>
        <translation>キーマップを読み取れませんでした。</translation>
    </message>
    <message>
        <source>The keyboard has no free key to type &quot;%1&quot;.</source>
        <translation>「%1」を入力するための空きキーがキーボードにありません。</translation>
    </message>
    <message>
        <source>Could not record the keys to be rebound in %1: %2.</source>
        <translation>割り当て直すキーを %1 に記録できませんでした: %2。</translation>
    </message>
    <message>
        <source>Could not record the keys to be rebound in %1.</source>
        <translation>割り当て直すキーを %1 に記録できませんでした。</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>X サーバーとの接続が切れました。</translation>
    </message>
    <message>
        <source>The keyboard layout could not be read.</source>
        <translation>キーボード配列を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Typing stopped: the keyboard focus left the window.</source>
        <translation>入力を中止しました: キーボード フォーカスがウィンドウから離れました。</translation>
    </message>
    <message>
        <source>Could not open the X display &quot;%1&quot;.</source>
        <translation>X ディスプレイ「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>The X server has no XTEST extension.</source>
        <translation>X サーバーに XTEST 拡張がありません。</translation>
    </message>
    <message>
        <source>The X server has no usable XKEYBOARD extension.</source>
        <translation>X サーバーに使用できる XKEYBOARD 拡張がありません。</translation>
    </message>
    <message>
        <source>No X display.</source>
        <translation>X ディスプレイがありません。</translation>
    </message>
    <message>
        <source>The keyboard layout has no key for the separator.</source>
        <translation>キーボード配列に区切り文字のキーがありません。</translation>
    </message>
    <message>
        <source>The keyboard state could not be read.</source>
        <translation>キーボードの状態を読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>X11Hotkey</name>
    <message>
        <source>There is no X display to take the shortcut on.</source>
        <translation>ショートカットを登録する X ディスプレイがありません。</translation>
    </message>
    <message>
        <source>The keyboard has no such key.</source>
        <translation>キーボードにそのキーがありません。</translation>
    </message>
    <message>
        <source>Another program holds that shortcut.</source>
        <translation>そのショートカットは別のプログラムが使っています。</translation>
    </message>
</context>
</TS>
