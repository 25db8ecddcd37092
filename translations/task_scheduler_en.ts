<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ComparisonView</name>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" />
        <source>Политики:</source>
        <translation>Policies:</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" />
        <source>Политики для сравнения</source>
        <translation>Policies to compare</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" />
        <source>Политики через запятую, с параметрами: %1</source>
        <translation>Policies separated by commas, with their parameters: %1</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <location filename="../core/text/words.cpp" line="104" />
        <source>Задача</source>
        <translation>Task</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="106" />
        <source>Поступление</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="108" />
        <source>Первый запуск</source>
        <translation>First run</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="110" />
        <source>Окончание</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="112" />
        <source>Завершение</source>
        <translation>Completion</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="114" />
        <source>Исход</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="116" />
        <source>Действия</source>
        <translation>Actions</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="118" />
        <source>В очереди</source>
        <translation>Queued</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="120" />
        <source>Время ожидания</source>
        <translation>Waiting time</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="122" />
        <source>Блокировка</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="124" />
        <source>Оборот</source>
        <translation>Turnaround</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="126" />
        <source>Отклик</source>
        <translation>Response</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="128" />
        <source>Вытеснения</source>
        <translation>Preemptions</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="130" />
        <source>Тактов</source>
        <translation>Ticks</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="132" />
        <source>Тактов с действием</source>
        <translation>Ticks with an action</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="134" />
        <source>Простоев</source>
        <translation>Idle ticks</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="136" />
        <source>Тактов снятия</source>
        <translation>Removal ticks</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="138" />
        <source>Загрузка процессора, %</source>
        <translation>CPU utilisation, %</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="140" />
        <source>Длительность</source>
        <translation>Length</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="142" />
        <source>Переключения контекста</source>
        <translation>Context switches</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="144" />
        <source>Завершено задач</source>
        <translation>Tasks completed</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="146" />
        <source>Среднее в очереди</source>
        <translation>Average queued</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="148" />
        <source>Среднее время ожидания</source>
        <translation>Average waiting time</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="150" />
        <source>Средний оборот</source>
        <translation>Average turnaround</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="152" />
        <source>Средний отклик</source>
        <translation>Average response</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="154" />
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="161" />
        <source>в списке</source>
        <translation>listed</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="164" />
        <source>завершена</source>
        <translation>completed</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="166" />
        <source>действий нет</source>
        <translation>no actions</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="168" />
        <source>приоритет 0</source>
        <translation>priority 0</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="170" />
        <source>снята пользователем</source>
        <translation>removed by the user</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="181" />
        <source>остановка по сценарию перед тактом %1</source>
        <translation>stopped by the exercise before tick %1</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="184" />
        <source>предел в %1 тактов</source>
        <translation>limit of %1 ticks</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="187" />
        <source>задач и событий сценария не осталось</source>
        <translation>no tasks or exercise events left</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <location filename="../core/text/journal_words.cpp" line="28" />
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="32" />
        <source>Такт %1: %2</source>
        <translation>Tick %1: %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="36" />
        <source>Перед тактом %1: %2</source>
        <translation>Before tick %1: %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="40" />
        <source>%1 (по сценарию)</source>
        <translation>%1 (by the exercise)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="44" />
        <source>Конец: задач и событий сценария не осталось</source>
        <translation>End: no tasks or exercise events left</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="48" />
        <source>выполняется %1, осталось действий: %2</source>
        <translation>%1 runs, actions left: %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="53" />
        <source>выполняется %1 — %2</source>
        <translation>%1 runs — %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="57" />
        <source>все задачи заблокированы — разблокирована %1</source>
        <translation>every task is blocked — %1 unblocked</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="62" />
        <source>%1 завершена и снята</source>
        <translation>%1 completed and removed</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="66" />
        <source>%1 снята: приоритет %2</source>
        <translation>%1 removed: priority %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="71" />
        <source>все задачи заблокированы — разблокирована %1, снята при выборе: %2</source>
        <translation>every task is blocked — %1 unblocked, removed when chosen: %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="74" />
        <source>%1 снята при выборе: %2</source>
        <translation>%1 removed when chosen: %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="78" />
        <source>приоритет %1</source>
        <translation>priority %1</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="82" />
        <source>действий нет</source>
        <translation>no actions</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="86" />
        <source>пусто — задач нет</source>
        <translation>idle — no tasks</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="90" />
        <source>без действия — %1 прервана</source>
        <translation>no action — %1 interrupted</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="94" />
        <source>без действия — выполнявшаяся %1 снята</source>
        <translation>no action — %1, which was running, removed</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="98" />
        <source>добавлена %1 (действий %2, приоритет %3)</source>
        <translation>%1 added (actions %2, priority %3)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="103" />
        <source>прервана %1</source>
        <translation>%1 interrupted</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="108" />
        <source>изменена %1: без изменений</source>
        <translation>%1 edited: no changes</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="109" />
        <source>изменена %1: %2</source>
        <translation>%1 edited: %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="115" />
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="119" />
        <source>имя %1 → %2</source>
        <translation>name %1 → %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="123" />
        <source>приоритет %1 → %2</source>
        <translation>priority %1 → %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="127" />
        <source>действий %1 → %2</source>
        <translation>actions %1 → %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="132" />
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="133" />
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="135" />
        <source>заблокирована: %1 → %2</source>
        <translation>blocked: %1 → %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="140" />
        <source>снята %1</source>
        <translation>%1 removed</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="144" />
        <source>снять %1 — такой задачи нет</source>
        <translation>remove %1 — no such task</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="148" />
        <source>изменить %1 — такой задачи нет</source>
        <translation>edit %1 — no such task</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="152" />
        <source>прервать нечего — ни одна задача не выполняется</source>
        <translation>nothing to interrupt — no task runs</translation>
    </message>
</context>
<context>
    <name>PolicyList</name>
    <message>
        <location filename="../core/text/policy_list_words.cpp" />
        <source>пустое имя политики; есть %1</source>
        <translation>empty policy name; there are %1</translation>
    </message>
    <message>
        <location filename="../core/text/policy_list_words.cpp" />
        <source>нет политики «%1»; есть %2 (Q и K — целые от 1 до %3)</source>
        <translation>no policy “%1”; there are %2 (Q and K are whole numbers from 1 to %3)</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <location filename="../core/text/journal_words.cpp" line="156" />
        <source>выбрана (приоритет %1)</source>
        <translation>chosen (priority %1)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="160" />
        <source>вытеснила %1 (приоритет %2)</source>
        <translation>preempted %1 (priority %2)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="165" />
        <source>вытеснила %1 (приоритет %2 &gt; %3)</source>
        <translation>preempted %1 (priority %2 &gt; %3)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="171" />
        <source>выбрана снова (приоритет %1): заблокированная %2 (приоритет %3) заставила выбрать заново</source>
        <translation>chosen again (priority %1): blocking %2 (priority %3) made the scheduler choose afresh</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="178" />
        <source>вытеснила %1 (приоритет %2 = %2, выше в списке): заблокированная %3 (приоритет %4) заставила выбрать заново</source>
        <translation>preempted %1 (priority %2 = %2, higher in the list): blocking %3 (priority %4) made the scheduler choose afresh</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="185" />
        <source>разблокирована: все задачи заблокированы</source>
        <translation>unblocked: every task is blocked</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="189" />
        <source>выбрана (первая в очереди)</source>
        <translation>chosen (first in the queue)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="193" />
        <source>вытеснила %1 (первая в очереди)</source>
        <translation>preempted %1 (first in the queue)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="197" />
        <source>выбрана (меньше всех действий: %1)</source>
        <translation>chosen (fewest actions: %1)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="202" />
        <source>вытеснила %1 (меньше всех действий: %2)</source>
        <translation>preempted %1 (fewest actions: %2)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="207" />
        <source>вытеснила %1 (осталось действий %2 &lt; %3)</source>
        <translation>preempted %1 (actions left %2 &lt; %3)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="212" />
        <source>сменила %1: квант %2 истёк</source>
        <translation>replaced %1: its quantum of %2 ran out</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" />
        <source>выбрана (наименьший проход %1, шаг %2)</source>
        <translation>chosen (lowest pass %1, stride %2)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" />
        <source>сменила %1 (проход %2 &lt; %3, шаг %4)</source>
        <translation>replaced %1 (pass %2 &lt; %3, stride %4)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" />
        <source>выбрана жребием (билет %1 из %2, своих %3)</source>
        <translation>chosen by draw (ticket %1 of %2, holds %3)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" />
        <source>сменила %1 по жребию (билет %2 из %3, своих %4)</source>
        <translation>replaced %1 by draw (ticket %2 of %3, holds %4)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="217" />
        <source>приоритет %1</source>
        <translation>priority %1</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="218" />
        <source>приоритет %1 + %2 за ожидание</source>
        <translation>priority %1 + %2 for waiting</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="223" />
        <source>выбрана (%1)</source>
        <translation>chosen (%1)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="227" />
        <source>вытеснила %1 (%2)</source>
        <translation>preempted %1 (%2)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="232" />
        <source>вытеснила %1 (%2 &gt; %3)</source>
        <translation>preempted %1 (%2 &gt; %3)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../core/text/words.cpp" line="191" />
        <source>Упражнение: %1</source>
        <translation>Exercise: %1</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="195" />
        <source>Время     Запись</source>
        <translation>Time      Entry</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="199" />
        <source>Статистика по задачам</source>
        <translation>Statistics by task</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="204" />
        <source>Статистика по задачам (такты учебника: время от 0)</source>
        <translation>Statistics by task (textbook ticks: time from 0)</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="208" />
        <source>Итог</source>
        <translation>Summary</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="212" />
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="216" />
        <source>раздел</source>
        <translation>section</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="220" />
        <source>такт</source>
        <translation>tick</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="224" />
        <source>время</source>
        <translation>time</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="228" />
        <location filename="../core/text/words.cpp" line="256" />
        <source>задача</source>
        <translation>task</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="232" />
        <source>показатель</source>
        <translation>figure</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="236" />
        <source>значение</source>
        <translation>value</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="240" />
        <source>упражнение</source>
        <translation>exercise</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="244" />
        <source>название</source>
        <translation>title</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="248" />
        <source>журнал</source>
        <translation>journal</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="252" />
        <source>запись</source>
        <translation>entry</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="260" />
        <source>итог</source>
        <translation>summary</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="264" />
        <source>Показатель</source>
        <translation>Figure</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="268" />
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="275" />
        <source>приоритет с вытеснением — правило программы</source>
        <translation>preemptive priority — the program's rule</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="277" />
        <source>приоритет без вытеснения</source>
        <translation>priority without preemption</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="279" />
        <source>в порядке поступления</source>
        <translation>in order of arrival</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="281" />
        <source>кратчайшая первой, без вытеснения</source>
        <translation>shortest first, without preemption</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="283" />
        <source>наименьший остаток первым, с вытеснением</source>
        <translation>least remaining first, with preemption</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="285" />
        <source>круговая, квант %1</source>
        <translation>round robin, quantum %1</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" />
        <source>шаговая: доли по билетам, без случая</source>
        <translation>stride: shares by tickets, without chance</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" />
        <source>лотерея по билетам, зерно %1</source>
        <translation>lottery by tickets, seed %1</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="289" />
        <source>приоритет со старением: +1 за %1 ожидания</source>
        <translation>priority with aging: +1 for %1 of waiting</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="303" />
        <source>%1 такт</source>
        <translation>%1 tick</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="305" />
        <source>%1 такта</source>
        <translation>%1 ticks</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="306" />
        <source>%1 тактов</source>
        <translation>%1 ticks</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="310" />
        <source>Политика</source>
        <translation>Policy</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="314" />
        <source>Такты программы: задача снимается на такте после последнего действия; время в тактах с 1.
По задачам — такт, на котором задача снята.</source>
        <translation>Program ticks: a task is removed at the tick after its last action; time in ticks from 1.
By task: the tick at which the task was removed.</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="320" />
        <source>Такты учебника: задача уходит в такте последнего действия; время от 0.
По задачам — время завершения.</source>
        <translation>Textbook ticks: a task leaves in the tick of its last action; time from 0.
By task: the completion time.</translation>
    </message>
</context>
<context>
    <name>States</name>
    <message>
        <location filename="../core/text/words.cpp" line="45" />
        <source>Нет в списке</source>
        <translation>Not listed</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="47" />
        <source>Готов</source>
        <translation>Ready</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="49" />
        <source>Ожидает</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="51" />
        <source>Выполняется</source>
        <translation>Running</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="53" />
        <source>Снимается без действия</source>
        <translation>Removed without an action</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="55" />
        <source>Снята</source>
        <translation>Removed</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="63" />
        <source>вытеснена</source>
        <translation>preempted</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="65" />
        <source>прервана</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="67" />
        <source>изменена</source>
        <translation>edited</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="69" />
        <source>разблокирована</source>
        <translation>unblocked</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="71" />
        <source>завершена</source>
        <translation>completed</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="73" />
        <source>снята: приоритет 0</source>
        <translation>removed: priority 0</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="75" />
        <source>снята: действий нет</source>
        <translation>removed: no actions</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="77" />
        <source>снята пользователем</source>
        <translation>removed by the user</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="83" />
        <source>конец задачи</source>
        <translation>end of the task</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="89" />
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="91" />
        <source>Приоритет</source>
        <translation>Priority</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="93" />
        <source>Статус</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="95" />
        <source>Время</source>
        <translation>Time</translation>
    </message>
</context>
</TS>