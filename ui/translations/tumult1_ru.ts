<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>HistoryPage</name>
    <message numerus="yes">
        <source>ходы %1-%2 (%n сохранённый ход)</source>
        <translation>
            <numerusform>ходы %1-%2 (%n сохранённый ход)</numerusform>
            <numerusform>ходы %1-%2 (%n сохранённых хода)</numerusform>
            <numerusform>ходы %1-%2 (%n сохранённых ходов)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ход %1: %n строка отчёта</source>
        <translation>
            <numerusform>ход %1: %n строка отчёта</numerusform>
            <numerusform>ход %1: %n строки отчёта</numerusform>
            <numerusform>ход %1: %n строк отчёта</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HoverTexts</name>
    <message numerus="yes">
        <source>%n строка</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportNotice</name>
    <message numerus="yes">
        <source>%1, ход %2, %n таблица (%3 записано, %4 без изменений)</source>
        <translation>
            <numerusform>%1, ход %2, %n таблица (%3 записано, %4 без изменений)</numerusform>
            <numerusform>%1, ход %2, %n таблицы (%3 записано, %4 без изменений)</numerusform>
            <numerusform>%1, ход %2, %n таблиц (%3 записано, %4 без изменений)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, ходы %2-%3, %n таблица (%4 записано, %5 без изменений)</source>
        <translation>
            <numerusform>%1, ходы %2-%3, %n таблица (%4 записано, %5 без изменений)</numerusform>
            <numerusform>%1, ходы %2-%3, %n таблицы (%4 записано, %5 без изменений)</numerusform>
            <numerusform>%1, ходы %2-%3, %n таблиц (%4 записано, %5 без изменений)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tumult::HistoryPage</name>
    <message numerus="yes">
        <source>%n война</source>
        <translation>
            <numerusform>%n война</numerusform>
            <numerusform>%n войны</numerusform>
            <numerusform>%n войн</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n известный ход</source>
        <translation>
            <numerusform>%n известный ход</numerusform>
            <numerusform>%n известных хода</numerusform>
            <numerusform>%n известных ходов</numerusform>
        </translation>
    </message>
</context>
</TS>
