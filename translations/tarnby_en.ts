<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_TW">
<context>
    <name>AnswersFile</name>
    <message>
        <source>無法開啟這個檔案。</source>
        <translation>This file cannot be opened.</translation>
    </message>
    <message>
        <source>這不是一般的檔案（是資料夾、裝置或管道），不是答案檔。</source>
        <translation>This is not an ordinary file (a folder, device or pipe), so it is not an answers file.</translation>
    </message>
    <message>
        <source>這個檔案太大，不是答案檔。</source>
        <translation>This file is too big to be an answers file.</translation>
    </message>
    <message>
        <source>這個檔案不是文字檔，不是答案檔。</source>
        <translation>This file is not a text file, so it is not an answers file.</translation>
    </message>
    <message>
        <source>這個檔案沒有算式。</source>
        <translation>This file has no sums in it.</translation>
    </message>
    <message>
        <source>答案檔最多 %1 題。</source>
        <translation>An answers file holds at most %1 questions.</translation>
    </message>
    <message>
        <source>第 </source>
        <translation>Line(s) </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source> 行不是算式和答案（應寫成「58+67=125」或「702-258=444」，每個數一至五位，答案最多 %1 位；沒有作答就寫「58+67=」）。</source>
        <translation> are not a question with an answer (write &quot;58+67=125&quot; or &quot;702-258=444&quot;: each number 1 to 5 digits, the answer at most %1 digits; no answer: &quot;58+67=&quot;).</translation>
    </message>
    <message>
        <source> 行的減數大過被減數。</source>
        <translation>: the number to subtract is larger than the number subtracted from.</translation>
    </message>
</context>
<context>
    <name>CarryHint</name>
    <message>
        <source>個位</source>
        <translation>ones</translation>
    </message>
    <message>
        <source>十位</source>
        <translation>tens</translation>
    </message>
    <message>
        <source>百位</source>
        <translation>hundreds</translation>
    </message>
    <message>
        <source>千位</source>
        <translation>thousands</translation>
    </message>
    <message>
        <source>萬位</source>
        <translation>ten thousands</translation>
    </message>
    <message>
        <source>十萬位</source>
        <translation>hundred thousands</translation>
    </message>
    <message>
        <source>百萬位</source>
        <translation>millions</translation>
    </message>
    <message>
        <source>千萬位</source>
        <translation>ten millions</translation>
    </message>
    <message>
        <source>億位</source>
        <translation>hundred millions</translation>
    </message>
    <message>
        <source>不用進位</source>
        <translation>No carrying</translation>
    </message>
    <message>
        <source>%1進位</source>
        <translation>Carry from the %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>不用退位</source>
        <translation>No borrowing</translation>
    </message>
    <message>
        <source>%1退位</source>
        <translation>Borrow in the %1</translation>
    </message>
    <message>
        <source>乘數是兩位數（11 至 99）</source>
        <translation>By a 2-digit number (11 to 99)</translation>
    </message>
</context>
<context>
    <name>ErrorCatalogue</name>
    <message>
        <source>正確</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>忘記加進位</source>
        <translation>Forgot to add the carry</translation>
    </message>
    <message>
        <source>每位寫出整個和</source>
        <translation>Wrote each column&apos;s whole sum</translation>
    </message>
    <message>
        <source>每位都加進位</source>
        <translation>Added a carry in every column</translation>
    </message>
    <message>
        <source>進位寫反</source>
        <translation>Carry written the wrong way round</translation>
    </message>
    <message>
        <source>數位沒有對齊</source>
        <translation>Place values not lined up</translation>
    </message>
    <message>
        <source>這裏忘了加上進位 1</source>
        <translation>Forgot to add the carried 1 here</translation>
    </message>
    <message>
        <source>這裏把整個和 %1 寫了下來，沒有進位</source>
        <translation>Wrote the whole sum %1 here, with no carry</translation>
    </message>
    <message>
        <source>這裏沒有進位，卻加上了 1</source>
        <translation>No carry here, but 1 was added</translation>
    </message>
    <message>
        <source>這裏的和是 %1，卻寫下十位 %2，把個位 %3 進位了</source>
        <translation>The sum here is %1, but the tens digit %2 was written and the ones digit %3 carried</translation>
    </message>
    <message>
        <source>這裏加上了寫反的進位 %1</source>
        <translation>The reversed carry %1 was added here</translation>
    </message>
    <message>
        <source>這裏加的數字沒有對齊：較短的加數靠左寫了</source>
        <translation>The digits added here are not lined up: the shorter addend was written to the left</translation>
    </message>
    <message>
        <source>大數減小數</source>
        <translation>Smaller digit taken from the larger</translation>
    </message>
    <message>
        <source>借位後沒有減 1</source>
        <translation>Borrowed without taking 1 from the left</translation>
    </message>
    <message>
        <source>向 0 借位後沒有再向前借</source>
        <translation>Borrowed from a 0 but no further</translation>
    </message>
    <message>
        <source>0 減一個數寫成那個數</source>
        <translation>0 minus a digit written as the digit</translation>
    </message>
    <message>
        <source>，這個 0 沒有變成 9</source>
        <translation>: this 0 was not made 9</translation>
    </message>
    <message>
        <source>，這一位的 %1 沒有減 1</source>
        <translation>: this %1 was not made 1 less</translation>
    </message>
    <message>
        <source>右邊一位借了 1</source>
        <translation>A borrow to the right</translation>
    </message>
    <message>
        <source>右邊一位 0 減一個數時沒有借位</source>
        <translation>No borrow for the 0 to the right</translation>
    </message>
    <message>
        <source>%1 減 %2 不夠減，卻用大數減小數，沒有借位</source>
        <translation>%1 − %2 needs a borrow; %2 − %1 was done instead</translation>
    </message>
    <message>
        <source>右邊一位沒有借位</source>
        <translation>No borrow to the right</translation>
    </message>
    <message>
        <source>0 減 %1 寫成了 %1，沒有借位</source>
        <translation>0 − %1 written as %1, with no borrow</translation>
    </message>
</context>
<context>
    <name>ExportJob</name>
    <message>
        <source>MP4 影片 (*.mp4)</source>
        <translation>MP4 video (*.mp4)</translation>
    </message>
    <message>
        <source>WebM 影片 (*.webm)</source>
        <translation>WebM video (*.webm)</translation>
    </message>
    <message>
        <source>GIF 動畫 (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>PNG 畫格，存入新資料夾 (*)</source>
        <translation>PNG frames in a new folder (*)</translation>
    </message>
    <message>
        <source>PNG 圖片：完成的算式 (*.png)</source>
        <translation>PNG picture: the finished sum (*.png)</translation>
    </message>
    <message>
        <source>整個視窗</source>
        <translation>Whole window</translation>
    </message>
    <message>
        <source>只有方格（如「只看方格」）</source>
        <translation>Grid only (as in &quot;grid only&quot; view)</translation>
    </message>
    <message>
        <source>無法啟動匯出程式 %1</source>
        <translation>Cannot start the export program %1</translation>
    </message>
    <message>
        <source>匯出時出了問題（%1）</source>
        <translation>Something went wrong while exporting (%1)</translation>
    </message>
    <message>
        <source>匯出程式意外結束</source>
        <translation>The export program stopped unexpectedly</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>這個名稱不是一般的檔案（是資料夾、裝置、管道或連結），不會取代它。</source>
        <translation>This name is not an ordinary file (a folder, device, pipe or link); it will not be replaced.</translation>
    </message>
    <message>
        <source>磁碟已滿。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>沒有權限寫入這個位置。</source>
        <translation>No permission to write here.</translation>
    </message>
    <message>
        <source>找不到這個資料夾。</source>
        <translation>This folder cannot be found.</translation>
    </message>
    <message>
        <source>無法寫入這個位置。</source>
        <translation>Cannot write here.</translation>
    </message>
    <message>
        <source>無法寫入這個位置（%1）。</source>
        <translation>Cannot write here (%1).</translation>
    </message>
</context>
<context>
    <name>HelpCard</name>
    <message>
        <source>遙控器與鍵盤</source>
        <translation>Remote control and keyboard</translation>
    </message>
    <message>
        <source>向左滑</source>
        <translation>swipe left</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>向右滑</source>
        <translation>swipe right</translation>
    </message>
    <message>
        <source>這一步的開頭；連按：上一步、上一題</source>
        <translation>Start of this step; again: step back, question before</translation>
    </message>
    <message>
        <source>同一題從頭再示範；連按：上一題</source>
        <translation>Show the same question again; again: question before</translation>
    </message>
    <message>
        <source>暫停／繼續</source>
        <translation>Pause / continue</translation>
    </message>
    <message>
        <source>逐步模式（每步停下，按下一步繼續）</source>
        <translation>Step by step (stops after each step; Next goes on)</translation>
    </message>
    <message>
        <source>黑畫面（按任何鍵返回）</source>
        <translation>Black screen (any key to return)</translation>
    </message>
    <message>
        <source>白畫面（按任何鍵返回）</source>
        <translation>White screen (any key to return)</translation>
    </message>
    <message>
        <source>一位數至五位數</source>
        <translation>1 digit to 5 digits</translation>
    </message>
    <message>
        <source>全螢幕（F11、Ctrl+F：開／關）</source>
        <translation>Full screen (F11, Ctrl+F: on / off)</translation>
    </message>
    <message>
        <source>按兩下方格</source>
        <translation>double-click the grid</translation>
    </message>
    <message>
        <source>只看方格</source>
        <translation>Grid only</translation>
    </message>
    <message>
        <source>按一下進度條</source>
        <translation>click the progress bar</translation>
    </message>
    <message>
        <source>跳到那一步</source>
        <translation>Jump to that step</translation>
    </message>
    <message>
        <source>自訂題目</source>
        <translation>My question</translation>
    </message>
    <message>
        <source>匯出這一題</source>
        <translation>Export this question</translation>
    </message>
    <message>
        <source>批改學生的答案</source>
        <translation>Mark a pupil&apos;s answers</translation>
    </message>
    <message>
        <source>按「學生練習」</source>
        <translation>press &quot;Pupils&apos; turn&quot;</translation>
    </message>
    <message>
        <source>學生練習：開始／結束</source>
        <translation>Pupils&apos; turn: start / end</translation>
    </message>
    <message>
        <source>關閉此卡／離開只看方格／離開全螢幕</source>
        <translation>Close this card / leave grid only / leave full screen</translation>
    </message>
    <message>
        <source>此說明（按任何鍵關閉）</source>
        <translation>This help (any key to close)</translation>
    </message>
    <message>
        <source>空白鍵</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>播放鍵</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>  或</source>
        <translation>  or </translation>
    </message>
    <message>
        <source>0 至 9</source>
        <translation>0 to 9</translation>
    </message>
    <message>
        <source>寫答案（由個位向左寫）</source>
        <translation>Write the answer (from the ones, leftwards)</translation>
    </message>
    <message>
        <source>按「擦去」</source>
        <translation>press &quot;Rub out&quot;</translation>
    </message>
    <message>
        <source>擦去最後寫的數字</source>
        <translation>Rub out the last digit written</translation>
    </message>
    <message>
        <source>按「對答案」</source>
        <translation>press &quot;Check&quot;</translation>
    </message>
    <message>
        <source>對答案；答對後：下一題</source>
        <translation>Check; when right: next question</translation>
    </message>
    <message>
        <source>按進位的小格</source>
        <translation>tap a carry box</translation>
    </message>
    <message>
        <source>寫上／擦去進位記號「1」</source>
        <translation>Write / rub out the carry mark &quot;1&quot;</translation>
    </message>
    <message>
        <source>按「提示」</source>
        <translation>press &quot;Hint&quot;</translation>
    </message>
    <message>
        <source>提示：示範要再想想的那一位</source>
        <translation>Hint: show the column to think about again</translation>
    </message>
    <message>
        <source>下一題（未答的算略過）</source>
        <translation>Next question (unanswered counts as skipped)</translation>
    </message>
    <message>
        <source>關閉此卡／離開只看方格／結束練習</source>
        <translation>Close this card / leave grid only / end practice</translation>
    </message>
    <message>
        <source>逐步模式（提示和完整示範照樣一直播完）</source>
        <translation>Step by step (hints and the whole working still play through)</translation>
    </message>
    <message>
        <source>／</source>
        <translation> / </translation>
    </message>
</context>
<context>
    <name>LessonExporter</name>
    <message>
        <source>匯出這一課</source>
        <translation>Export this lesson</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>檔名：</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>類型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>儲存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>畫面：</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <source>匯出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>把這一題的示範存成影片、動畫或圖片 (Ctrl+S)</source>
        <translation>Save this question&apos;s demonstration as a video, animation or picture (Ctrl+S)</translation>
    </message>
    <message>
        <source>請先按一個進位模式，出一道題目，再匯出。</source>
        <translation>Choose a carry pattern to set a question first, then export.</translation>
    </message>
    <message>
        <source>無法匯出：%1</source>
        <translation>Cannot export: %1</translation>
    </message>
    <message>
        <source>正在匯出 %1 …</source>
        <translation>Exporting %1 …</translation>
    </message>
    <message>
        <source>已匯出：%1</source>
        <translation>Exported: %1</translation>
    </message>
    <message>
        <source>打開資料夾</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>匯出失敗，沒有留下檔案：%1</source>
        <translation>Export failed, no file was left: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>一位數</source>
        <translation>1&#xa0;digit</translation>
    </message>
    <message>
        <source>一位數加法</source>
        <translation>1-digit addition</translation>
    </message>
    <message>
        <source>二位數</source>
        <translation>2&#xa0;digits</translation>
    </message>
    <message>
        <source>二位數加法</source>
        <translation>2-digit addition</translation>
    </message>
    <message>
        <source>三位數</source>
        <translation>3&#xa0;digits</translation>
    </message>
    <message>
        <source>三位數加法</source>
        <translation>3-digit addition</translation>
    </message>
    <message>
        <source>四位數</source>
        <translation>4&#xa0;digits</translation>
    </message>
    <message>
        <source>四位數加法</source>
        <translation>4-digit addition</translation>
    </message>
    <message>
        <source>五位數</source>
        <translation>5&#xa0;digits</translation>
    </message>
    <message>
        <source>五位數加法</source>
        <translation>5-digit addition</translation>
    </message>
    <message>
        <source>按此進入晨光教室</source>
        <translation>Click to visit Morning Light Classroom</translation>
    </message>
    <message>
        <source>晨光教室</source>
        <translation>Morning Light Classroom</translation>
    </message>
    <message>
        <source>展示計算過程</source>
        <translation>Show working</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>此程式僅供香港小學數學科老師<byte value="xd"/>作示範之用，<byte value="xd"/><byte value="xd"/>不可作商業用途。</source>
        <translation>For demonstration by<byte value="xd"/>Hong Kong primary school<byte value="xd"/>mathematics teachers only.<byte value="xd"/><byte value="xd"/>Not for commercial use.</translation>
    </message>
    <message>
        <source>一位數減法</source>
        <translation>1-digit subtraction</translation>
    </message>
    <message>
        <source>二位數減法</source>
        <translation>2-digit subtraction</translation>
    </message>
    <message>
        <source>三位數減法</source>
        <translation>3-digit subtraction</translation>
    </message>
    <message>
        <source>四位數減法</source>
        <translation>4-digit subtraction</translation>
    </message>
    <message>
        <source>五位數減法</source>
        <translation>5-digit subtraction</translation>
    </message>
    <message>
        <source>一位數乘法</source>
        <translation>1-digit multiplication</translation>
    </message>
    <message>
        <source>二位數乘法</source>
        <translation>2-digit multiplication</translation>
    </message>
    <message>
        <source>三位數乘法</source>
        <translation>3-digit multiplication</translation>
    </message>
    <message>
        <source>四位數乘法</source>
        <translation>4-digit multiplication</translation>
    </message>
    <message>
        <source>五位數乘法</source>
        <translation>5-digit multiplication</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>題目：題組視窗的 %1 題</source>
        <translation>Questions: the %1 in the question set window</translation>
    </message>
</context>
<context>
    <name>MarkingDialog</name>
    <message>
        <source>題組或答案 (*.txt);;所有檔案 (*)</source>
        <translation>Question sets or answers (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>從這一位起，答案不對了</source>
        <translation>From this column on, the answer goes wrong</translation>
    </message>
    <message>
        <source>批改</source>
        <translation>Marking</translation>
    </message>
    <message>
        <source>先開啟題組或答案檔，或出一份診斷測驗。</source>
        <translation>First open a question set or answers file, or make a diagnostic test.</translation>
    </message>
    <message>
        <source>開啟題組或答案…</source>
        <translation>Open set or answers…</translation>
    </message>
    <message>
        <source>診斷測驗：</source>
        <translation>Diagnostic test:</translation>
    </message>
    <message>
        <source> 位數</source>
        <translation> digits</translation>
    </message>
    <message>
        <source>出題</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>學生（姓名或學號）：</source>
        <translation>Pupil (name or class number):</translation>
    </message>
    <message>
        <source>題目</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>學生的答案</source>
        <translation>Pupil&apos;s answer</translation>
    </message>
    <message>
        <source>對錯</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>做法</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>在課堂上示範這一題</source>
        <translation>Show this question to the class</translation>
    </message>
    <message>
        <source>在方格上播放這一題，停在學生開始出錯的那一位（Ctrl+M 回到批改）</source>
        <translation>Plays this question on the grid and stops at the column where the pupil went wrong (Ctrl+M returns to marking)</translation>
    </message>
    <message>
        <source>清除答案</source>
        <translation>Clear answers</translation>
    </message>
    <message>
        <source>加入全班表</source>
        <translation>Add to class list</translation>
    </message>
    <message>
        <source>學生</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>診斷</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>答對</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>作答</source>
        <translation>Answered</translation>
    </message>
    <message>
        <source>儲存全班表…</source>
        <translation>Save class list…</translation>
    </message>
    <message>
        <source>清除全班表</source>
        <translation>Clear class list</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>題目：</source>
        <translation>Questions:</translation>
    </message>
    <message>
        <source>這次出不到診斷測驗，請再按一次「出題」。</source>
        <translation>No diagnostic test could be made this time; press &quot;Make&quot; again.</translation>
    </message>
    <message>
        <source>診斷測驗：%1 位數，%2 題（種子 %3；tarnby-worksheet --diagnostic --digits %1 --seed %3 印出同一份）</source>
        <translation>Diagnostic test: %1 digits, %2 questions (seed %3; tarnby-worksheet --diagnostic --digits %1 --seed %3 prints the same one)</translation>
    </message>
    <message>
        <source>對</source>
        <translation>✓</translation>
    </message>
    <message>
        <source>錯</source>
        <translation>✗</translation>
    </message>
    <message>
        <source>不是表中的做法</source>
        <translation>Not a method in the list</translation>
    </message>
    <message>
        <source>看不懂</source>
        <translation>Cannot read</translation>
    </message>
    <message>
        <source>輸入學生的答案，就會逐題批改。</source>
        <translation>Type the pupil&apos;s answers and each one is marked.</translation>
    </message>
    <message>
        <source>診斷：未能確定（已作答 %1 題，答對 %2 題；沒有一個做法解釋超過一半的答案）。可以出一份診斷測驗再看。</source>
        <translation>Diagnosis: unclear (%1 answered, %2 right; no method explains more than half of the answers). A diagnostic test may tell more.</translation>
    </message>
    <message>
        <source>診斷：做法正確（已作答 %1 題，答對 %2 題）。</source>
        <translation>Diagnosis: correct method (%1 answered, %2 right).</translation>
    </message>
    <message>
        <source>診斷：%1（已作答 %2 題，這個做法解釋了其中 %3 題；見第 %4 題）。</source>
        <translation>Diagnosis: %1 (%2 answered; this method explains %3 of them; see question(s) %4).</translation>
    </message>
    <message>
        <source>這位學生還沒有答案。</source>
        <translation>This pupil has no answers yet.</translation>
    </message>
    <message>
        <source>已加入全班表：</source>
        <translation>Added to the class list:</translation>
    </message>
    <message>
        <source>（沒有名字）</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>無法儲存全班表，原有的檔案不變：</source>
        <translation>Cannot save the class list; the old file is unchanged:</translation>
    </message>
    <message>
        <source>已儲存全班表：</source>
        <translation>Class list saved:</translation>
    </message>
    <message>
        <source>開啟題組或答案</source>
        <translation>Open question set or answers</translation>
    </message>
    <message>
        <source>全班表還是空的。</source>
        <translation>The class list is still empty.</translation>
    </message>
    <message>
        <source>儲存全班表</source>
        <translation>Save class list</translation>
    </message>
    <message>
        <source>全班表.csv</source>
        <translation>class-list.csv</translation>
    </message>
    <message>
        <source>減法診斷測驗：%1 位數，%2 題（種子 %3；tarnby-worksheet --diagnostic --operation subtraction --digits %1 --seed %3 印出同一份）</source>
        <translation>Subtraction diagnostic test: %1 digits, %2 questions (seed %3; tarnby-worksheet --diagnostic --operation subtraction --digits %1 --seed %3 prints the same one)</translation>
    </message>
    <message>
        <source>【%1】</source>
        <translation>[%1] </translation>
    </message>
    <message>
        <source>無法儲存全班表，沒有寫入任何檔案：</source>
        <translation>Cannot save the class list; no file was written:</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>加法</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>加法計算示例</source>
        <translation>Column Addition</translation>
    </message>
    <message>
        <source>進位</source>
        <translation>Carries</translation>
    </message>
    <message>
        <source>第一個加數</source>
        <translation>The first addend</translation>
    </message>
    <message>
        <source>第二個加數</source>
        <translation>The second addend</translation>
    </message>
    <message>
        <source>減法</source>
        <translation>Subtraction</translation>
    </message>
    <message>
        <source>減法計算示例</source>
        <translation>Column Subtraction</translation>
    </message>
    <message>
        <source>退位</source>
        <translation>Borrows</translation>
    </message>
    <message>
        <source>被減數</source>
        <translation>The number subtracted from</translation>
    </message>
    <message>
        <source>減數</source>
        <translation>The number to subtract</translation>
    </message>
    <message>
        <source>乘法</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>乘法計算示例</source>
        <translation>Column Multiplication</translation>
    </message>
    <message>
        <source>被乘數</source>
        <translation>The number multiplied</translation>
    </message>
    <message>
        <source>乘數</source>
        <translation>The multiplier</translation>
    </message>
</context>
<context>
    <name>OwnQuestion</name>
    <message>
        <source>請輸入</source>
        <translation>Missing: </translation>
    </message>
    <message>
        <source>只可以有數字</source>
        <translation>: digits only</translation>
    </message>
    <message>
        <source>最多五位</source>
        <translation>: at most 5 digits</translation>
    </message>
    <message>
        <source>不可以 0 開頭</source>
        <translation>: cannot start with 0</translation>
    </message>
    <message>
        <source>請輸入兩個加數</source>
        <translation>Please enter two addends</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>請輸入被減數和減數</source>
        <translation>Please enter the two numbers</translation>
    </message>
    <message>
        <source>減數不可以大過被減數</source>
        <translation>The number to subtract cannot be larger than the number subtracted from</translation>
    </message>
    <message>
        <source>請寫成「4573+2869」或「702-258」</source>
        <translation>Write it as &quot;4573+2869&quot; or &quot;702-258&quot;</translation>
    </message>
    <message>
        <source>請輸入被乘數和乘數</source>
        <translation>Please enter the two numbers</translation>
    </message>
    <message>
        <source>最多%1位</source>
        <translation>: at most %1 digits</translation>
    </message>
</context>
<context>
    <name>OwnQuestions</name>
    <message>
        <source>自訂題目</source>
        <translation>My question</translation>
    </message>
    <message>
        <source>題組</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>輸入自己的題目（Ctrl+N）</source>
        <translation>Type a question of your own (Ctrl+N)</translation>
    </message>
    <message>
        <source>一組題目：輸入、由進位或退位造出、開啟、儲存、工作紙</source>
        <translation>A set of questions: type, make from carries or borrows, open, save, worksheet</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>學生練習</source>
        <translation>Pupils&apos; turn</translation>
    </message>
    <message>
        <source>結束練習</source>
        <translation>End practice</translation>
    </message>
    <message>
        <source>答對了！</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>做得好！</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>真棒！</source>
        <translation>Great!</translation>
    </message>
    <message>
        <source>好厲害！</source>
        <translation>Excellent!</translation>
    </message>
    <message>
        <source>這一位再想想，也可以按「提示」。</source>
        <translation>Think again about this column, or press &quot;Hint&quot;.</translation>
    </message>
    <message>
        <source>先寫答案，由個位寫起。</source>
        <translation>Write the answer first, starting from the ones.</translation>
    </message>
    <message>
        <source>看清楚了嗎？到你寫了。</source>
        <translation>Did you see? Your turn to write.</translation>
    </message>
    <message>
        <source>練習答案.txt</source>
        <translation>practice-answers.txt</translation>
    </message>
    <message>
        <source>學生在方格上寫答案（Ctrl+L）</source>
        <translation>Pupils write the answers on the grid (Ctrl+L)</translation>
    </message>
    <message>
        <source>儲存練習答案</source>
        <translation>Save practice answers</translation>
    </message>
    <message>
        <source>答案檔 (*.txt);;所有檔案 (*)</source>
        <translation>Answers files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>練習完成</source>
        <translation>Practice finished</translation>
    </message>
    <message>
        <source>第一次就答對：%1 題</source>
        <translation>Right first time: %1</translation>
    </message>
    <message>
        <source>再試或看提示後答對：%1 題</source>
        <translation>Right after another try or a hint: %1</translation>
    </message>
    <message>
        <source>答錯：%1 題</source>
        <translation>Wrong: %1</translation>
    </message>
    <message>
        <source>略過：%1 題</source>
        <translation>Skipped: %1</translation>
    </message>
    <message>
        <source>答案像是：%1</source>
        <translation>The answers look like: %1</translation>
    </message>
    <message>
        <source>答案未能儲存：%1</source>
        <translation>The answers could not be saved: %1</translation>
    </message>
    <message>
        <source>每一位都寫上答案，才對答案。</source>
        <translation>Write a digit in every column, then check.</translation>
    </message>
    <message>
        <source>答對了！答案前面的 0 不用寫。</source>
        <translation>Right! No need to write the 0s in front.</translation>
    </message>
    <message>
        <source>已儲存答案：%1</source>
        <translation>The answers are saved: %1</translation>
    </message>
</context>
<context>
    <name>PracticeChoice</name>
    <message>
        <source>學生練習</source>
        <translation>Pupils&apos; turn</translation>
    </message>
    <message>
        <source>進位模式</source>
        <translation>Carry pattern</translation>
    </message>
    <message>
        <source> 題</source>
        <translation> questions</translation>
    </message>
    <message>
        <source>診斷測驗</source>
        <translation>Diagnostic test</translation>
    </message>
    <message>
        <source> 位數</source>
        <translation> digits</translation>
    </message>
    <message>
        <source>%1 題，看出學生的算法</source>
        <translation>%1 questions that show the pupils&apos; method</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>練習甚麼？學生在方格上寫答案，錯了可以看提示。</source>
        <translation>What to practise? Pupils write the answers on the grid and can see a hint when wrong.</translation>
    </message>
    <message>
        <source>題組視窗的 %1 題</source>
        <translation>The %1 questions in the question set window</translation>
    </message>
    <message>
        <source>題組視窗的題目（未有題組）</source>
        <translation>The question set window&apos;s questions (no set yet)</translation>
    </message>
    <message>
        <source>退位模式</source>
        <translation>Borrow pattern</translation>
    </message>
</context>
<context>
    <name>PracticePad</name>
    <message>
        <source>對答案</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>下一題</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>儲存答案…</source>
        <translation>Save answers…</translation>
    </message>
    <message>
        <source>擦去</source>
        <translation>Rub out</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>PracticeRun</name>
    <message>
        <source>再試：</source>
        <translation>tried again: </translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>課堂進度</source>
        <translation>Lesson progress</translation>
    </message>
</context>
<context>
    <name>QuestionEntryDialog</name>
    <message>
        <source>自訂題目</source>
        <translation>My question</translation>
    </message>
    <message>
        <source>輸入兩個加數（每個一至五位）：</source>
        <translation>Type the two addends (1 to 5 digits each):</translation>
    </message>
    <message>
        <source>出題</source>
        <translation>Set question</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>   </translation>
    </message>
    <message>
        <source>輸入被減數和減數（每個一至五位）：</source>
        <translation>Enter the number to subtract from and the number to subtract (1 to 5 digits each):</translation>
    </message>
    <message>
        <source>輸入被乘數（一至五位）和乘數（一至兩位）：</source>
        <translation>Enter the number to multiply (1 to 5 digits) and the multiplier (1 or 2 digits):</translation>
    </message>
</context>
<context>
    <name>QuestionSet</name>
    <message>
        <source>無法開啟這個檔案。</source>
        <translation>This file cannot be opened.</translation>
    </message>
    <message>
        <source>這不是一般的檔案（是資料夾、裝置或管道），不是題組。</source>
        <translation>This is not an ordinary file (a folder, device or pipe), so it is not a question set.</translation>
    </message>
    <message>
        <source>這個檔案太大，不是題組。</source>
        <translation>This file is too big to be a question set.</translation>
    </message>
    <message>
        <source>這個檔案不是文字檔，不是題組。</source>
        <translation>This file is not a text file, so it is not a question set.</translation>
    </message>
    <message>
        <source>第 </source>
        <translation>Line(s) </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>這個檔案沒有算式。</source>
        <translation>This file has no sums in it.</translation>
    </message>
    <message>
        <source>題組最多 %1 題。</source>
        <translation>A question set holds at most %1 questions.</translation>
    </message>
    <message>
        <source> 行不是算式（應寫成「4573+2869」或「702-258」，每個數一至五位）。</source>
        <translation> are not questions (write &quot;4573+2869&quot; or &quot;702-258&quot;, each number 1 to 5 digits).</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>由%1 造出，種子 %2</source>
        <translation>Made from %1, seed %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>; </translation>
    </message>
    <message>
        <source> 行的減數大過被減數。</source>
        <translation>: the subtrahend is larger than the minuend.</translation>
    </message>
</context>
<context>
    <name>QuestionSetDialog</name>
    <message>
        <source>題組 (*.txt);;所有檔案 (*)</source>
        <translation>Question sets (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>題組</source>
        <translation>Question set</translation>
    </message>
    <message>
        <source>每行一題，例如「4573+2869」；「#」之後是備註。</source>
        <translation>One question a line, e.g. &quot;4573+2869&quot;; after &quot;#&quot; is a note.</translation>
    </message>
    <message>
        <source>進位：</source>
        <translation>Carries:</translation>
    </message>
    <message>
        <source>題數：</source>
        <translation>Questions:</translation>
    </message>
    <message>
        <source>種子：</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>新種子</source>
        <translation>New seed</translation>
    </message>
    <message>
        <source>造出題組</source>
        <translation>Make set</translation>
    </message>
    <message>
        <source>開啟…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>儲存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>工作紙 PDF…</source>
        <translation>Worksheet PDF…</translation>
    </message>
    <message>
        <source>列印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>批改…</source>
        <translation>Mark…</translation>
    </message>
    <message>
        <source>學生練習</source>
        <translation>Pupils&apos; turn</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>開啟題組</source>
        <translation>Open question set</translation>
    </message>
    <message>
        <source>輸入的題目還沒有儲存，開啟檔案會取代它們。要取代嗎？</source>
        <translation>The questions typed have not been saved; opening a file replaces them. Replace them?</translation>
    </message>
    <message>
        <source>取代</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>現在：第 %1 題&#x3000;%2</source>
        <translation>Now: question %1   %2</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>   </translation>
    </message>
    <message>
        <source>下一題：</source>
        <translation>Next: </translation>
    </message>
    <message>
        <source>&#x3000;這是最後一題</source>
        <translation>   This is the last one</translation>
    </message>
    <message>
        <source>共 %1 題。</source>
        <translation>%1 questions.</translation>
    </message>
    <message>
        <source>進位要寫成「011, 110」：每個一至五位，只有 0 和 1。</source>
        <translation>Write carries as &quot;011, 110&quot;: each 1 to 5 digits, only 0 and 1.</translation>
    </message>
    <message>
        <source>種子要是 0 至 4294967295 的整數。</source>
        <translation>The seed must be a whole number from 0 to 4294967295.</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>（未載入，原有題目保留。）</source>
        <translation>(Not loaded; the questions before are kept.)</translation>
    </message>
    <message>
        <source>沒有開啟檔案，輸入的題目保留。</source>
        <translation>No file opened; the questions typed are kept.</translation>
    </message>
    <message>
        <source>沒有開啟檔案。</source>
        <translation>No file opened.</translation>
    </message>
    <message>
        <source>無法儲存，原有的檔案不變：</source>
        <translation>Cannot save; the old file is unchanged:</translation>
    </message>
    <message>
        <source>已儲存 %1 題：</source>
        <translation>%1 questions saved:</translation>
    </message>
    <message>
        <source>無法儲存工作紙：</source>
        <translation>Cannot save the worksheet:</translation>
    </message>
    <message>
        <source>已儲存工作紙：</source>
        <translation>Worksheet saved:</translation>
    </message>
    <message>
        <source>儲存題組</source>
        <translation>Save question set</translation>
    </message>
    <message>
        <source>題組.txt</source>
        <translation>question-set.txt</translation>
    </message>
    <message>
        <source>儲存工作紙</source>
        <translation>Save worksheet</translation>
    </message>
    <message>
        <source>工作紙.pdf</source>
        <translation>worksheet.pdf</translation>
    </message>
    <message>
        <source>列印工作紙</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>已送出列印。</source>
        <translation>Sent to the printer.</translation>
    </message>
    <message>
        <source>無法列印。</source>
        <translation>Cannot print.</translation>
    </message>
    <message>
        <source>無法儲存，沒有寫入任何檔案：</source>
        <translation>Cannot save; no file was written:</translation>
    </message>
    <message>
        <source>退位：</source>
        <translation>Borrows:</translation>
    </message>
    <message>
        <source>請輸入題目，或由進位、退位造出，或開啟題組檔。</source>
        <translation>Type questions, make them from carries or borrows, or open a set file.</translation>
    </message>
    <message>
        <source>退位要寫成「001, 011」：每個一至五位，只有 0 和 1，最高一位是 0。</source>
        <translation>Write borrows as &quot;001, 011&quot;: each 1 to 5 digits, only 0 and 1, the first 0.</translation>
    </message>
    <message>
        <source>請寫下進位或退位，例如「011, 110」。</source>
        <translation>Write carries or borrows, such as &quot;011, 110&quot;.</translation>
    </message>
</context>
<context>
    <name>SetInProgress</name>
    <message>
        <source>題組完成</source>
        <translation>Set finished</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>班別：</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>學號：</source>
        <translation>No.:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>加法練習</source>
        <translation>Addition practice</translation>
    </message>
    <message>
        <source>計算練習</source>
        <translation>Calculation practice</translation>
    </message>
    <message>
        <source>減法練習</source>
        <translation>Subtraction practice</translation>
    </message>
    <message>
        <source>%1&#x3000;答案</source>
        <translation>%1   Answers</translation>
    </message>
    <message>
        <source>乘法練習</source>
        <translation>Multiplication practice</translation>
    </message>
</context>
<context>
    <name>PatternButton</name>
    <message>
        <source>乘兩位數</source>
        <translation>× 2 digits</translation>
    </message>
</context>
</TS>
