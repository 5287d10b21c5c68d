<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Tumultor: кто с кем воюет, по битвам отчёта хода.
Файлы пишутся в $TUMULT1_HOME; иначе в папку программы, если в неё можно
писать; иначе в $XDG_DATA_HOME/tumult1/ (~/.local/share/tumult1/).</source>
        <translation>Tumultor: who is at war with whom, from the battles of a turn report.
The files go to $TUMULT1_HOME; else the executable&apos;s folder when it can
be written; else $XDG_DATA_HOME/tumult1/ (~/.local/share/tumult1/).</translation>
    </message>
    <message>
        <source>Отчёт, который обработать, когда окно откроется.</source>
        <translation>A report to process once the window is up.</translation>
    </message>
    <message>
        <source>Файл, в который записать копию таблицы.</source>
        <translation>A file that receives a copy of the table.</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>ход %1</source>
        <translation>turn %1</translation>
    </message>
    <message>
        <source>%1, идёт и сейчас</source>
        <translation>%1, still going on</translation>
    </message>
    <message>
        <source>ход %1 не сохранён</source>
        <translation>turn %1 not saved</translation>
    </message>
    <message>
        <source>ход %1: отчёт хода не записан в журнал</source>
        <translation>turn %1: the turn&apos;s report is not in the log</translation>
    </message>
    <message numerus="yes">
        <source>ходы %1-%2 (%n сохранённый ход)</source>
        <translation>
            <numerusform>turns %1-%2 (%n saved turn)</numerusform>
            <numerusform>turns %1-%2 (%n saved turns)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ход %1: %n строка отчёта</source>
        <translation>
            <numerusform>turn %1: %n report line</numerusform>
            <numerusform>turn %1: %n report lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HoverTexts</name>
    <message numerus="yes">
        <source>%n строка</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message>
        <source>с %1</source>
        <translation>since %1</translation>
    </message>
    <message>
        <source>огня нет</source>
        <translation>no fire</translation>
    </message>
    <message>
        <source>Только из таблицы: отчёт этого хода здесь не читался.</source>
        <translation>From the table only: no report of this turn was read here.</translation>
    </message>
    <message>
        <source>полный отчёт</source>
        <translation>full report</translation>
    </message>
    <message>
        <source>отчёт игрока %1</source>
        <translation>report of player %1</translation>
    </message>
    <message>
        <source>бой</source>
        <translation>battle</translation>
    </message>
    <message>
        <source>бой (не засчитан)</source>
        <translation>battle (not counted)</translation>
    </message>
    <message>
        <source>бомбардировка</source>
        <translation>bombing</translation>
    </message>
    <message>
        <source>бомбардировка (не засчитана)</source>
        <translation>bombing (not counted)</translation>
    </message>
    <message>
        <source>своим</source>
        <translation>its own</translation>
    </message>
    <message>
        <source>раса %1: в известных ходах войн нет</source>
        <translation>%1: no wars in the known turns</translation>
    </message>
    <message>
        <source>раса %1: стреляла по %2</source>
        <translation>%1: fired on %2</translation>
    </message>
    <message>
        <source>раса %1: по ней стреляли %2</source>
        <translation>%1: fired on by %2</translation>
    </message>
    <message>
        <source>раса %1: стреляла по %2; по ней стреляли %3</source>
        <translation>%1: fired on %2; fired on by %3</translation>
    </message>
</context>
<context>
    <name>ImportNotice</name>
    <message numerus="yes">
        <source>%1, ход %2, %n таблица (%3 записано, %4 без изменений)</source>
        <translation>
            <numerusform>%1, turn %2, %n table (%3 written, %4 unchanged)</numerusform>
            <numerusform>%1, turn %2, %n tables (%3 written, %4 unchanged)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, ходы %2-%3, %n таблица (%4 записано, %5 без изменений)</source>
        <translation>
            <numerusform>%1, turns %2-%3, %n table (%4 written, %5 unchanged)</numerusform>
            <numerusform>%1, turns %2-%3, %n tables (%4 written, %5 unchanged)</numerusform>
        </translation>
    </message>
    <message>
        <source>Отчетов не найдено</source>
        <translation>No reports found</translation>
    </message>
    <message>
        <source>Импортировано: %1</source>
        <translation>Imported: %1</translation>
    </message>
    <message>
        <source>пропущено %1</source>
        <translation>%1 passed over</translation>
    </message>
    <message>
        <source>импорт прерван (Esc)</source>
        <translation>import stopped (Esc)</translation>
    </message>
</context>
<context>
    <name>LockFolder</name>
    <message>
        <source>%1: это не папка</source>
        <translation>%1 is no folder</translation>
    </message>
    <message>
        <source>%1: папка другого пользователя</source>
        <translation>%1 belongs to another user</translation>
    </message>
    <message>
        <source>%1: в эту папку могут писать другие пользователи</source>
        <translation>%1 can be written by other users</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR не годится, а HOME не задана</source>
        <translation>XDG_RUNTIME_DIR cannot be used, and HOME is not set</translation>
    </message>
</context>
<context>
    <name>NewFireAlert</name>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Новый огонь по вашей расе «%1»: %2</source>
        <translation>New fire on your race «%1»: %2</translation>
    </message>
    <message>
        <source>Новый огонь по вашей расе «%1»</source>
        <translation>New fire on your race «%1»</translation>
    </message>
    <message>
        <source>%1, ход %2: %3</source>
        <translation>%1, turn %2: %3</translation>
    </message>
</context>
<context>
    <name>RaceTip</name>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>раса «%1»
стреляет по: %2
по ней стреляют: %3</source>
        <translation>race «%1»
fires on: %2
fired on by: %3</translation>
    </message>
</context>
<context>
    <name>TableHover</name>
    <message>
        <source>столбец %1: %2</source>
        <translation>column %1: %2</translation>
    </message>
</context>
<context>
    <name>TableMarks</name>
    <message>
        <source>%1 новая  %2 идёт  %3 взаимная  %4 окончена</source>
        <translation>%1 new  %2 going on  %3 mutual  %4 ended</translation>
    </message>
</context>
<context>
    <name>tumult::GraphCanvas</name>
    <message>
        <source>Загрузка…</source>
        <translation>Loading…</translation>
    </message>
</context>
<context>
    <name>tumult::GraphPage</name>
    <message>
        <source>Сохранить граф как SVG</source>
        <translation>Save the graph as SVG</translation>
    </message>
    <message>
        <source>Сохранить граф как PNG</source>
        <translation>Save the graph as PNG</translation>
    </message>
    <message>
        <source>Экспорт...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Вписать</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Нет таблицы</source>
        <translation>No table</translation>
    </message>
    <message>
        <source>Рас: %1, линий: %2; наведите указатель на расу</source>
        <translation>Races: %1, lines: %2; point at a race</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Вписать граф в страницу или показать в натуральную величину</source>
        <translation>Fit the graph to the page or show it at natural size</translation>
    </message>
    <message>
        <source>Сохранить таблицу как веб-страницу, CSV, JSON или Markdown</source>
        <translation>Save the table as a web page, CSV, JSON or Markdown</translation>
    </message>
</context>
<context>
    <name>tumult::HistoryPage</name>
    <message>
        <source>Нет сохранённых ходов этой игры</source>
        <translation>No saved turns of this game</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Loading…</translation>
    </message>
    <message numerus="yes">
        <source>%n война</source>
        <translation>
            <numerusform>%n war</numerusform>
            <numerusform>%n wars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n известный ход</source>
        <translation>
            <numerusform>%n known turn</numerusform>
            <numerusform>%n known turns</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3 (%4-%5); ▶ — идёт и сейчас</source>
        <translation>%1: %2, %3 (%4-%5); ▶ still going on</translation>
    </message>
</context>
<context>
    <name>tumult::HistoryTimeline</name>
    <message>
        <source>ход</source>
        <translation>turn</translation>
    </message>
</context>
<context>
    <name>tumult::NewsPage</name>
    <message>
        <source>Новостей нет: до этого хода не сохранено ни одной таблицы этой игры.</source>
        <translation>No news: no table of this game was saved before this turn.</translation>
    </message>
    <message>
        <source>Блоки выведены из боёв (кто по кому стреляет), это не договоры.</source>
        <translation>Blocs are inferred from battles (who fires on whom), not from treaties.</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Loading…</translation>
    </message>
</context>
<context>
    <name>tumult::StrengthPage</name>
    <message>
        <source>Показатель расы из списка игроков</source>
        <translation>A race&apos;s figure from the players&apos; list</translation>
    </message>
    <message>
        <source>Как записано</source>
        <translation>As recorded</translation>
    </message>
    <message>
        <source>Изменение за ход</source>
        <translation>Change in a turn</translation>
    </message>
    <message>
        <source>Доля от суммы</source>
        <translation>Share of the total</translation>
    </message>
    <message>
        <source>Что показать по показателю</source>
        <translation>What to show of the figure</translation>
    </message>
    <message>
        <source>Сохранить диаграмму как SVG</source>
        <translation>Save the chart as SVG</translation>
    </message>
    <message>
        <source>Диаграмма показателей рас по ходам</source>
        <translation>Chart of the races&apos; figures by turn</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Нет записанных показателей рас этой игры</source>
        <translation>No races&apos; figures of this game recorded</translation>
    </message>
    <message>
        <source>В записанных списках игроков нет чисел</source>
        <translation>The recorded players&apos; lists hold no numbers</translation>
    </message>
    <message>
        <source>Рас: %1, ходы %2–%3; наведите указатель на линию</source>
        <translation>Races: %1, turns %2–%3; point at a line</translation>
    </message>
    <message>
        <source>раса «%1», ход %2: %3; врагов в этом ходу: %4</source>
        <translation>race «%1», turn %2: %3; enemies in this turn: %4</translation>
    </message>
</context>
<context>
    <name>tumult::TForm1</name>
    <message>
        <source>Не хватило памяти: команда остановлена. Что она не успела сохранить, потеряно.</source>
        <translation>Out of memory: the command stopped. What it had not saved yet is lost.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Копировать таблицу  (Ctrl+C)</source>
        <translation>Copy the table  (Ctrl+C)</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Copy the table</translation>
    </message>
    <message>
        <source>Открыть папку игры</source>
        <translation>Open the game folder</translation>
    </message>
    <message>
        <source>Нет обработанных отчетов</source>
        <translation>No processed reports</translation>
    </message>
    <message>
        <source>Подробнее</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Что импорт пропустил и почему</source>
        <translation>What the import passed over, and why</translation>
    </message>
    <message>
        <source>Пропущено при импорте:</source>
        <translation>Passed over by the import:</translation>
    </message>
    <message>
        <source>Импорт...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Импорт папки...</source>
        <translation>Import a folder...</translation>
    </message>
    <message>
        <source>Импорт папки</source>
        <translation>Import a folder</translation>
    </message>
    <message>
        <source>Импорт отчетов и почты</source>
        <translation>Import reports and mail</translation>
    </message>
    <message>
        <source>Обработайте отчет (Ctrl+O) или перетащите файлы в окно</source>
        <translation>Process a report (Ctrl+O) or drop files on the window</translation>
    </message>
    <message>
        <source>Сравнение с ходом %1: ход %2 не сохранён</source>
        <translation>Compared with turn %1: turn %2 not saved</translation>
    </message>
    <message>
        <source>Сравнение с ходом %1: ходы %2-%3 не сохранены</source>
        <translation>Compared with turn %1: turns %2-%3 not saved</translation>
    </message>
    <message>
        <source>Папка...</source>
        <translation>Folder...</translation>
    </message>
    <message>
        <source>Папка по умолчанию</source>
        <translation>Default folder</translation>
    </message>
    <message>
        <source>Папка отчетов для объединения</source>
        <translation>Folder of the reports to merge</translation>
    </message>
    <message>
        <source>Весь текст сообщения</source>
        <translation>The whole message</translation>
    </message>
    <message>
        <source>Против прошлого сохранённого хода: красная W — новая война, W — война идёт, жирная W — огонь в обе стороны, зачёркнутый «-» — война окончилась</source>
        <translation>Against the last saved turn: a red W a new war, W a war going on, a bold W fire both ways, a struck-out «-» a war ended</translation>
    </message>
    <message>
        <source>только воюющие</source>
        <translation>at war only</translation>
    </message>
    <message>
        <source>Скрыть строки рас, которые не стреляют и по которым не стреляют</source>
        <translation>Hide the rows of the races that fire on no one and that no one fires on</translation>
    </message>
</context>
<context>
    <name>tumult::TablePages</name>
    <message>
        <source>Граф</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Новости</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Такой файл здесь не пишется: %1</source>
        <translation>This kind of file is not written here: %1</translation>
    </message>
    <message>
        <source>Силы</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Веб-страница (*.html);;CSV (*.csv);;JSON (*.json);;Markdown для чата (*.md)</source>
        <translation>Web page (*.html);;CSV (*.csv);;JSON (*.json);;Markdown for chat (*.md)</translation>
    </message>
</context>
</TS>
