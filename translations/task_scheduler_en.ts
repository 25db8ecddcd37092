<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AnswerCheckCommand</name>
    <message>
        <location filename="../ui/journal/answer_check_command.cpp" line="19"/>
        <source>Проверить ответ…</source>
        <translation>Check an answer…</translation>
    </message>
    <message>
        <location filename="../ui/journal/answer_check_command.cpp" line="20"/>
        <source>Сверить ответ ученика (строки «такт задача») с загруженным упражнением</source>
        <translation>Check a student&apos;s answer (lines &quot;tick task&quot;) against the loaded exercise</translation>
    </message>
    <message>
        <location filename="../ui/journal/answer_check_command.cpp" line="21"/>
        <source>Проверка ответа</source>
        <translation>Answer check</translation>
    </message>
    <message>
        <location filename="../ui/journal/answer_check_command.cpp" line="22"/>
        <source>Ответ сверяется с упражнением: сначала откройте его (Ctrl+O) или сделайте случайное.</source>
        <translation>An answer is checked against an exercise: open one first (Ctrl+O) or make a random one.</translation>
    </message>
    <message>
        <location filename="../ui/journal/answer_check_command.cpp" line="24"/>
        <source>Не удалось прочитать ответ «%1».</source>
        <translation>Could not read the answer &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../ui/journal/answer_check_command.cpp" line="25"/>
        <source>Ответы (*.txt *.csv);;Все файлы (*)</source>
        <translation>Answers (*.txt *.csv);;All files (*)</translation>
    </message>
</context>
<context>
    <name>ComparisonStrips</name>
    <message>
        <location filename="../ui/comparison/comparison_strips.cpp" line="50"/>
        <source>Полосы выполнения по политикам</source>
        <translation>Runs by policy, as strips</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_strips.cpp" line="69"/>
        <source>По полосе на политику (%1), по клетке на такт: в клетке — метка задачи, которая выполнялась в этом такте, серая клетка — простой. Тактов: %2. Подсказка над клеткой называет задачу; Ctrl+плюс и Ctrl+минус меняют масштаб.</source>
        <translation>A strip per policy (%1), a cell per tick: a cell holds the label of the task that ran in that tick, a grey cell is idle. Ticks: %2. The tool tip over a cell names the task; Ctrl+plus and Ctrl+minus zoom.</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_strips.cpp" line="262"/>
        <source>без действия</source>
        <translation>idle</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_strips.cpp" line="263"/>
        <source>выполняется «%1»</source>
        <translation>&quot;%1&quot; runs</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_strips.cpp" line="266"/>
        <source>Такт %1, %2: %3</source>
        <translation>Tick %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>ComparisonView</name>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="57"/>
        <source>Текущие задачи</source>
        <translation>Current tasks</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="58"/>
        <source>Что сравнивать</source>
        <translation>What to compare</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="60"/>
        <source>Упражнение с начала, с событиями</source>
        <translation>The exercise from its start, with its events</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="65"/>
        <source>Текущие задачи — задачи списка с их нынешними значениями, без событий.
Упражнение — задачи загруженного упражнения с начала и все его события.</source>
        <translation>Current tasks: the tasks of the list with their present values, without events.
The exercise: the loaded exercise&apos;s tasks from its start, and all its events.</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="71"/>
        <source>Такты программы</source>
        <translation>Program ticks</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="72"/>
        <source>Такты учебника</source>
        <translation>Textbook ticks</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="74"/>
        <source>Такты программы: задача снимается на такте после последнего действия.
Такты учебника: задача уходит в такте последнего действия, время от 0.</source>
        <translation>Program ticks: a task is removed at the tick after its last action.
Textbook ticks: a task leaves in the tick of its last action, time from 0.</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="76"/>
        <source>Счёт тактов</source>
        <translation>Tick counting</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="78"/>
        <source>Сравнить</source>
        <translation>Compare</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="81"/>
        <source>Выполнить текущие задачи при каждой отмеченной политике</source>
        <translation>Run the current tasks under every checked policy</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="86"/>
        <source>%v из %m политик</source>
        <translation>%v of %m policies</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="109"/>
        <source>Таблица сравнения политик</source>
        <translation>Comparison of the policies</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="152"/>
        <source>Упражнение не загружено — сравниваются текущие задачи. </source>
        <translation>No exercise is loaded: the current tasks are compared. </translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="181"/>
        <source>Не хватило памяти: сравнение не выполнено.</source>
        <translation>Out of memory: the comparison was not made.</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="249"/>
        <source>Нечего сравнивать: не отмечена ни одна политика</source>
        <translation>Nothing to compare: no policy is checked</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="251"/>
        <source>Нечего сравнивать: в списке нет задач — добавьте задачи или откройте упражнение</source>
        <translation>Nothing to compare: the list has no task; add tasks or open an exercise</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="255"/>
        <source>По задачам — время завершения (от 0)</source>
        <translation>Per task: the completion time (from 0)</translation>
    </message>
    <message>
        <location filename="../ui/comparison/comparison_view.cpp" line="256"/>
        <source>По задачам — такт, на котором задача снята</source>
        <translation>Per task: the tick at which the task was removed</translation>
    </message>
</context>
<context>
    <name>ExerciseActions</name>
    <message>
        <location filename="../ui/exercise/exercise_actions.cpp" line="23"/>
        <source>Упражнения (*.toml);;Все файлы (*)</source>
        <translation>Exercises (*.toml);;All files (*)</translation>
    </message>
    <message>
        <location filename="../ui/exercise/exercise_actions.cpp" line="34"/>
        <source>Открыть упражнение…</source>
        <translation>Open an exercise…</translation>
    </message>
    <message>
        <location filename="../ui/exercise/exercise_actions.cpp" line="37"/>
        <source>Сохранить упражнение…</source>
        <translation>Save the exercise…</translation>
    </message>
    <message>
        <location filename="../ui/exercise/exercise_actions.cpp" line="40"/>
        <source>Случайное упражнение…</source>
        <translation>Random exercise…</translation>
    </message>
    <message>
        <location filename="../ui/exercise/exercise_actions.cpp" line="43"/>
        <source>Новое упражнение из зерна: то же зерно — то же упражнение</source>
        <translation>A new exercise from a seed: the same seed gives the same exercise</translation>
    </message>
    <message>
        <location filename="../ui/exercise/exercise_actions.cpp" line="66"/>
        <location filename="../ui/exercise/exercise_actions.cpp" line="110"/>
        <source>Открыть упражнение</source>
        <translation>Open an exercise</translation>
    </message>
    <message>
        <location filename="../ui/exercise/exercise_actions.cpp" line="78"/>
        <location filename="../ui/exercise/exercise_actions.cpp" line="153"/>
        <source>Сохранить упражнение</source>
        <translation>Save the exercise</translation>
    </message>
    <message>
        <location filename="../ui/exercise/exercise_actions.cpp" line="111"/>
        <source>Заменить задачи списка задачами упражнения «%1»?</source>
        <translation>Replace the tasks of the list with those of the exercise &quot;%1&quot;?</translation>
    </message>
    <message>
        <location filename="../ui/exercise/exercise_actions.cpp" line="120"/>
        <source>Не удалось открыть упражнение «%1».</source>
        <translation>Could not open the exercise &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../ui/exercise/exercise_actions.cpp" line="125"/>
        <location filename="../ui/exercise/exercise_actions.cpp" line="136"/>
        <source>не хватило памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <location filename="../ui/exercise/exercise_actions.cpp" line="148"/>
        <source>Не удалось сохранить упражнение в «%1».</source>
        <translation>Could not save the exercise to &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../ui/exercise/exercise_actions.cpp" line="154"/>
        <source>Упражнение сохранено без событий сценария, которым уже не найти свою задачу: %1.</source>
        <translation>The exercise was saved without the scenario&apos;s events that can no longer find their task: %1.</translation>
    </message>
    <message>
        <location filename="../ui/exercise/exercise_actions.cpp" line="169"/>
        <source>Планировщик заданий</source>
        <translation>Task Scheduler</translation>
    </message>
    <message>
        <location filename="../ui/exercise/exercise_file.cpp" line="26"/>
        <source>упражнение заняло бы %1 байт, а открыть можно файл не больше 16 МиБ</source>
        <translation>the exercise would take %1 bytes, and no file over 16 MiB can be opened</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <location filename="../core/text/words.cpp" line="104"/>
        <source>Задача</source>
        <translation>Task</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="106"/>
        <source>Поступление</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="108"/>
        <source>Первый запуск</source>
        <translation>First run</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="110"/>
        <source>Окончание</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="112"/>
        <source>Завершение</source>
        <translation>Completion</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="114"/>
        <source>Исход</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="116"/>
        <source>Действия</source>
        <translation>Actions</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="118"/>
        <source>В очереди</source>
        <translation>Queued</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="120"/>
        <source>Время ожидания</source>
        <translation>Waiting time</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="122"/>
        <source>Блокировка</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="124"/>
        <source>Оборот</source>
        <translation>Turnaround</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="126"/>
        <source>Отклик</source>
        <translation>Response</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="128"/>
        <source>Вытеснения</source>
        <translation>Preemptions</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="130"/>
        <source>Тактов</source>
        <translation>Ticks</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="132"/>
        <source>Тактов с действием</source>
        <translation>Ticks with an action</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="134"/>
        <source>Простоев</source>
        <translation>Idle ticks</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="136"/>
        <source>Тактов снятия</source>
        <translation>Removal ticks</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="138"/>
        <source>Загрузка процессора, %</source>
        <translation>CPU utilisation, %</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="140"/>
        <source>Длительность</source>
        <translation>Length</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="142"/>
        <source>Переключения контекста</source>
        <translation>Context switches</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="144"/>
        <source>Завершено задач</source>
        <translation>Tasks completed</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="146"/>
        <source>Среднее в очереди</source>
        <translation>Average queued</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="148"/>
        <source>Среднее время ожидания</source>
        <translation>Average waiting time</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="150"/>
        <source>Средний оборот</source>
        <translation>Average turnaround</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="152"/>
        <source>Средний отклик</source>
        <translation>Average response</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="154"/>
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="161"/>
        <source>в списке</source>
        <translation>listed</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="164"/>
        <source>завершена</source>
        <translation>completed</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="166"/>
        <source>действий нет</source>
        <translation>no actions</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="168"/>
        <source>приоритет 0</source>
        <translation>priority 0</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="170"/>
        <source>снята пользователем</source>
        <translation>removed by the user</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="181"/>
        <source>остановка по сценарию перед тактом %1</source>
        <translation>stopped by the exercise before tick %1</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="184"/>
        <source>предел в %1 тактов</source>
        <translation>limit of %1 ticks</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="187"/>
        <source>задач и событий сценария не осталось</source>
        <translation>no tasks or exercise events left</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <location filename="../core/text/journal_words.cpp" line="28"/>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="32"/>
        <source>Такт %1: %2</source>
        <translation>Tick %1: %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="36"/>
        <source>Перед тактом %1: %2</source>
        <translation>Before tick %1: %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="40"/>
        <source>%1 (по сценарию)</source>
        <translation>%1 (by the exercise)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="44"/>
        <source>Конец: задач и событий сценария не осталось</source>
        <translation>End: no tasks or exercise events left</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="48"/>
        <source>выполняется %1, осталось действий: %2</source>
        <translation>%1 runs, actions left: %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="53"/>
        <source>выполняется %1 — %2</source>
        <translation>%1 runs — %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="57"/>
        <source>все задачи заблокированы — разблокирована %1</source>
        <translation>every task is blocked — %1 unblocked</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="62"/>
        <source>%1 завершена и снята</source>
        <translation>%1 completed and removed</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="66"/>
        <source>%1 снята: приоритет %2</source>
        <translation>%1 removed: priority %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="71"/>
        <source>все задачи заблокированы — разблокирована %1, снята при выборе: %2</source>
        <translation>every task is blocked — %1 unblocked, removed when chosen: %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="74"/>
        <source>%1 снята при выборе: %2</source>
        <translation>%1 removed when chosen: %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="78"/>
        <source>приоритет %1</source>
        <translation>priority %1</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="82"/>
        <source>действий нет</source>
        <translation>no actions</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="86"/>
        <source>пусто — задач нет</source>
        <translation>idle — no tasks</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="90"/>
        <source>без действия — %1 прервана</source>
        <translation>no action — %1 interrupted</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="94"/>
        <source>без действия — выполнявшаяся %1 снята</source>
        <translation>no action — %1, which was running, removed</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="98"/>
        <source>добавлена %1 (действий %2, приоритет %3)</source>
        <translation>%1 added (actions %2, priority %3)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="103"/>
        <source>прервана %1</source>
        <translation>%1 interrupted</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="108"/>
        <source>изменена %1: без изменений</source>
        <translation>%1 edited: no changes</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="109"/>
        <source>изменена %1: %2</source>
        <translation>%1 edited: %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="115"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="119"/>
        <source>имя %1 → %2</source>
        <translation>name %1 → %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="123"/>
        <source>приоритет %1 → %2</source>
        <translation>priority %1 → %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="127"/>
        <source>действий %1 → %2</source>
        <translation>actions %1 → %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="132"/>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="133"/>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="135"/>
        <source>заблокирована: %1 → %2</source>
        <translation>blocked: %1 → %2</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="140"/>
        <source>снята %1</source>
        <translation>%1 removed</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="144"/>
        <source>снять %1 — такой задачи нет</source>
        <translation>remove %1 — no such task</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="148"/>
        <source>изменить %1 — такой задачи нет</source>
        <translation>edit %1 — no such task</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="152"/>
        <source>прервать нечего — ни одна задача не выполняется</source>
        <translation>nothing to interrupt — no task runs</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="31"/>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="32"/>
        <source>&amp;Моделирование</source>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="33"/>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="34"/>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="35"/>
        <source>&amp;Экспорт</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="36"/>
        <source>&amp;Выход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="37"/>
        <source>К последнему такту</source>
        <translation>To the last tick</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="38"/>
        <source>Выбрать последний такт; диаграмма снова следует за новыми тактами (End на диаграмме)</source>
        <translation>Select the last tick; the timeline follows the new ticks again (End on the timeline)</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="40"/>
        <source>&amp;Вкладка</source>
        <translation>&amp;Tab</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="41"/>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="42"/>
        <source>Язык окон и вывода; действует со следующего запуска</source>
        <translation>The language of the windows and the output; takes effect at the next start</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="43"/>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="45"/>
        <source>Отчёт…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="46"/>
        <source>Сохранить выполнение: текстом, как его выводит task-scheduler --run, или документом для печати (PDF, SVG, HTML, PNG) с задачами и диаграммой</source>
        <translation>Save the run: as text, as task-scheduler --run prints it, or as a document to print (PDF, SVG, HTML, PNG) with the tasks and the timeline</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="48"/>
        <source>Сохранить отчёт</source>
        <translation>Save a report</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="49"/>
        <source>отчёт.txt</source>
        <translation>report.txt</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="50"/>
        <source>Текст (*.txt);;Документ PDF (*.pdf);;Рисунок SVG (*.svg);;Страница HTML (*.html);;Изображение PNG (*.png)</source>
        <translation>Text (*.txt);;PDF document (*.pdf);;SVG drawing (*.svg);;HTML page (*.html);;PNG image (*.png)</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_menus.cpp" line="52"/>
        <location filename="../ui/journal/journal_window.cpp" line="95"/>
        <source>Не удалось сохранить файл «%1».</source>
        <translation>Could not save the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="94"/>
        <location filename="../ui/journal/timeline_export.cpp" line="92"/>
        <source>Журнал выполнения</source>
        <translation>Run journal</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="159"/>
        <source>Описание упражнения</source>
        <translation>Exercise description</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="178"/>
        <source>Причины по тактам</source>
        <translation>Reasons by tick</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="183"/>
        <source>Статистика задач</source>
        <translation>Task statistics</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="184"/>
        <source>Итоги прогона</source>
        <translation>Run summary</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="198"/>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="199"/>
        <source>Статистика в буфер обмена, столбцы через табуляцию</source>
        <translation>The statistics to the clipboard, columns separated by tabs</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="201"/>
        <source>Сохранить CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="202"/>
        <source>Сохранить статистику в файл CSV</source>
        <translation>Save the statistics to a CSV file</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="214"/>
        <source>Причины</source>
        <translation>Reasons</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="215"/>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="220"/>
        <source>Сравнение</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="262"/>
        <source>Моделирование</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="269"/>
        <source>Запуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="270"/>
        <source>Запуск моделирования</source>
        <translation>Start the simulation</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="274"/>
        <source>Остановка</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="275"/>
        <source>Остановка моделирования</source>
        <translation>Stop the simulation</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="278"/>
        <source>Медленнее</source>
        <translation>Slower</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="279"/>
        <source>Длительность действия: следующее большее значение</source>
        <translation>Action duration: the next longer value</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="289"/>
        <source>Быстрее</source>
        <translation>Faster</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="290"/>
        <source>Длительность действия: следующее меньшее значение</source>
        <translation>Action duration: the next shorter value</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="297"/>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="300"/>
        <source>Мельче</source>
        <translation>Narrower</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="301"/>
        <source>Уже столбцы тактов (Ctrl+−, Ctrl+колесо)</source>
        <translation>Narrower tick columns (Ctrl+−, Ctrl+wheel)</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="304"/>
        <source>Крупнее</source>
        <translation>Wider</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="305"/>
        <source>Шире столбцы тактов (Ctrl++, Ctrl+колесо)</source>
        <translation>Wider tick columns (Ctrl++, Ctrl+wheel)</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="309"/>
        <source>Вместить весь прогон</source>
        <translation>Fit the whole run</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="310"/>
        <source>Столбцы тактов такой ширины, чтобы весь прогон был виден сразу; диаграмма вмещает его и дальше, пока масштаб не изменён вручную</source>
        <translation>Tick columns as wide as shows the whole run at once; the timeline keeps fitting it until zoomed by hand</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="317"/>
        <source>Сохранить диаграмму как изображение PNG</source>
        <translation>Save the timeline as a PNG image</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="321"/>
        <source>Сохранить диаграмму как рисунок SVG</source>
        <translation>Save the timeline as an SVG drawing</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="326"/>
        <source>Упражнение</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="402"/>
        <source>идёт моделирование</source>
        <translation>simulation running</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="403"/>
        <source>моделирование остановлено</source>
        <translation>simulation stopped</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="407"/>
        <source>Журнал выполнения — %1%2, такт %3</source>
        <translation>Run journal — %1%2, tick %3</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="423"/>
        <source>%1 мс</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="424"/>
        <source>Длительность действия, мс</source>
        <translation>Action duration, ms</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="440"/>
        <source>Прогон длиннее %1 тактов: ранние такты отброшены, показаны такты с %2.</source>
        <translation>The run is longer than %1 ticks: the early ticks were dropped; ticks from %2 on are shown.</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="504"/>
        <source>журнал-такт-%1.%2</source>
        <translation>journal-tick-%1.%2</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="507"/>
        <source>%1-такт-%2.%3</source>
        <translation>%1-tick-%2.%3</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="512"/>
        <source>Сохранить диаграмму</source>
        <translation>Save the timeline</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="514"/>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="514"/>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="525"/>
        <source>Сохранить статистику</source>
        <translation>Save the statistics</translation>
    </message>
    <message>
        <location filename="../ui/journal/journal_window.cpp" line="527"/>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <location filename="../ui/journal/timeline_export.cpp" line="93"/>
        <source>Временная диаграмма выполнения задач по тактам</source>
        <translation>Timeline of the tasks&apos; run, tick by tick</translation>
    </message>
</context>
<context>
    <name>ProgramHelp</name>
    <message>
        <location filename="../ui/help/program_help.cpp" line="24"/>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../ui/help/program_help.cpp" line="25"/>
        <source>Справка — Планировщик заданий</source>
        <translation>Help — Task Scheduler</translation>
    </message>
    <message>
        <location filename="../ui/help/program_help.cpp" line="26"/>
        <source>Сочетания клавиш</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <location filename="../ui/help/program_help.cpp" line="27"/>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../ui/help/program_help.cpp" line="28"/>
        <source>Команда</source>
        <translation>Command</translation>
    </message>
    <message>
        <location filename="../ui/help/program_help.cpp" line="29"/>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <location filename="../ui/help/program_help.cpp" line="30"/>
        <source>Планировщик заданий %1

Учебная модель вытесняющего планирования задач по приоритетам.

Лицензия: GNU General Public License версии 3 или любой более поздней (GPL-3.0-or-later). Программа поставляется без каких-либо гарантий.

Настройки (место и размер журнала) хранятся в файле:
%2</source>
        <translation>Task Scheduler %1

A teaching model of preemptive priority scheduling.

Licence: GNU General Public License version 3 or any later version (GPL-3.0-or-later). The program comes with no warranty of any kind.

The settings (the journal&apos;s place and size, the language) are kept in the file:
%2</translation>
    </message>
</context>
<context>
    <name>RandomExerciseDialog</name>
    <message>
        <location filename="../ui/exercise/random_exercise_dialog.cpp" line="42"/>
        <source>Случайное упражнение</source>
        <translation>Random exercise</translation>
    </message>
    <message>
        <location filename="../ui/exercise/random_exercise_dialog.cpp" line="49"/>
        <source>Другое</source>
        <translation>Another</translation>
    </message>
    <message>
        <location filename="../ui/exercise/random_exercise_dialog.cpp" line="76"/>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../ui/exercise/random_exercise_dialog.cpp" line="81"/>
        <source>Зерно:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <location filename="../ui/exercise/random_exercise_dialog.cpp" line="82"/>
        <source>Задач:</source>
        <translation>Tasks:</translation>
    </message>
    <message>
        <location filename="../ui/exercise/random_exercise_dialog.cpp" line="83"/>
        <source>Действий, от и до:</source>
        <translation>Actions, from and to:</translation>
    </message>
    <message>
        <location filename="../ui/exercise/random_exercise_dialog.cpp" line="84"/>
        <source>Приоритеты, от и до:</source>
        <translation>Priorities, from and to:</translation>
    </message>
    <message>
        <location filename="../ui/exercise/random_exercise_dialog.cpp" line="85"/>
        <source>Поступление до момента:</source>
        <translation>Arrivals up to time:</translation>
    </message>
    <message>
        <location filename="../ui/exercise/random_exercise_dialog.cpp" line="86"/>
        <source>Прерываний:</source>
        <translation>Interrupts:</translation>
    </message>
    <message>
        <location filename="../ui/exercise/random_exercise_dialog.cpp" line="92"/>
        <source>Зерно</source>
        <translation>Seed</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <location filename="../core/text/journal_words.cpp" line="156"/>
        <source>выбрана (приоритет %1)</source>
        <translation>chosen (priority %1)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="160"/>
        <source>вытеснила %1 (приоритет %2)</source>
        <translation>preempted %1 (priority %2)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="165"/>
        <source>вытеснила %1 (приоритет %2 &gt; %3)</source>
        <translation>preempted %1 (priority %2 &gt; %3)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="171"/>
        <source>выбрана снова (приоритет %1): заблокированная %2 (приоритет %3) заставила выбрать заново</source>
        <translation>chosen again (priority %1): blocking %2 (priority %3) made the scheduler choose afresh</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="178"/>
        <source>вытеснила %1 (приоритет %2 = %2, выше в списке): заблокированная %3 (приоритет %4) заставила выбрать заново</source>
        <translation>preempted %1 (priority %2 = %2, higher in the list): blocking %3 (priority %4) made the scheduler choose afresh</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="185"/>
        <source>разблокирована: все задачи заблокированы</source>
        <translation>unblocked: every task is blocked</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="189"/>
        <source>выбрана (первая в очереди)</source>
        <translation>chosen (first in the queue)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="193"/>
        <source>вытеснила %1 (первая в очереди)</source>
        <translation>preempted %1 (first in the queue)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="197"/>
        <source>выбрана (меньше всех действий: %1)</source>
        <translation>chosen (fewest actions: %1)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="202"/>
        <source>вытеснила %1 (меньше всех действий: %2)</source>
        <translation>preempted %1 (fewest actions: %2)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="207"/>
        <source>вытеснила %1 (осталось действий %2 &lt; %3)</source>
        <translation>preempted %1 (actions left %2 &lt; %3)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="212"/>
        <source>сменила %1: квант %2 истёк</source>
        <translation>replaced %1: its quantum of %2 ran out</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="216"/>
        <source>выбрана (наименьший проход %1, шаг %2)</source>
        <translation>chosen (lowest pass %1, stride %2)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="222"/>
        <source>сменила %1 (проход %2 &lt; %3, шаг %4)</source>
        <translation>replaced %1 (pass %2 &lt; %3, stride %4)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="227"/>
        <source>выбрана жребием (билет %1 из %2, своих %3)</source>
        <translation>chosen by draw (ticket %1 of %2, holds %3)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="233"/>
        <source>сменила %1 по жребию (билет %2 из %3, своих %4)</source>
        <translation>replaced %1 by draw (ticket %2 of %3, holds %4)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="239"/>
        <source>приоритет %1</source>
        <translation>priority %1</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="240"/>
        <source>приоритет %1 + %2 за ожидание</source>
        <translation>priority %1 + %2 for waiting</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="245"/>
        <source>выбрана (%1)</source>
        <translation>chosen (%1)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="249"/>
        <source>вытеснила %1 (%2)</source>
        <translation>preempted %1 (%2)</translation>
    </message>
    <message>
        <location filename="../core/text/journal_words.cpp" line="254"/>
        <source>вытеснила %1 (%2 &gt; %3)</source>
        <translation>preempted %1 (%2 &gt; %3)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../core/text/words.cpp" line="191"/>
        <source>Упражнение: %1</source>
        <translation>Exercise: %1</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="195"/>
        <source>Время     Запись</source>
        <translation>Time      Entry</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="199"/>
        <source>Статистика по задачам</source>
        <translation>Statistics by task</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="204"/>
        <source>Статистика по задачам (такты учебника: время от 0)</source>
        <translation>Statistics by task (textbook ticks: time from 0)</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="208"/>
        <source>Итог</source>
        <translation>Summary</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="212"/>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="216"/>
        <source>раздел</source>
        <translation>section</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="220"/>
        <source>такт</source>
        <translation>tick</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="224"/>
        <source>время</source>
        <translation>time</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="228"/>
        <location filename="../core/text/words.cpp" line="256"/>
        <source>задача</source>
        <translation>task</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="232"/>
        <source>показатель</source>
        <translation>figure</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="236"/>
        <source>значение</source>
        <translation>value</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="240"/>
        <source>упражнение</source>
        <translation>exercise</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="244"/>
        <source>название</source>
        <translation>title</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="248"/>
        <source>журнал</source>
        <translation>journal</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="252"/>
        <source>запись</source>
        <translation>entry</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="260"/>
        <source>итог</source>
        <translation>summary</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="264"/>
        <source>Показатель</source>
        <translation>Figure</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="268"/>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="275"/>
        <source>приоритет с вытеснением — правило программы</source>
        <translation>preemptive priority — the program&apos;s rule</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="277"/>
        <source>приоритет без вытеснения</source>
        <translation>priority without preemption</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="279"/>
        <source>в порядке поступления</source>
        <translation>in order of arrival</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="281"/>
        <source>кратчайшая первой, без вытеснения</source>
        <translation>shortest first, without preemption</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="283"/>
        <source>наименьший остаток первым, с вытеснением</source>
        <translation>least remaining first, with preemption</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="285"/>
        <source>круговая, квант %1</source>
        <translation>round robin, quantum %1</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="292"/>
        <source>шаговая: доли по билетам, без случая</source>
        <translation>stride: shares by tickets, without chance</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="294"/>
        <source>лотерея по билетам, зерно %1</source>
        <translation>lottery by tickets, seed %1</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="289"/>
        <source>приоритет со старением: +1 за %1 ожидания</source>
        <translation>priority with aging: +1 for %1 of waiting</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="308"/>
        <source>%1 такт</source>
        <translation>%1 tick</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="310"/>
        <source>%1 такта</source>
        <translation>%1 ticks</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="311"/>
        <source>%1 тактов</source>
        <translation>%1 ticks</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="315"/>
        <source>Политика</source>
        <translation>Policy</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="319"/>
        <source>Такты программы: задача снимается на такте после последнего действия; время в тактах с 1.
По задачам — такт, на котором задача снята.</source>
        <translation>Program ticks: a task is removed at the tick after its last action; time in ticks from 1.
By task: the tick at which the task was removed.</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="325"/>
        <source>Такты учебника: задача уходит в такте последнего действия; время от 0.
По задачам — время завершения.</source>
        <translation>Textbook ticks: a task leaves in the tick of its last action; time from 0.
By task: the completion time.</translation>
    </message>
</context>
<context>
    <name>RunDocument</name>
    <message>
        <location filename="../ui/report/run_document.cpp" line="22"/>
        <source>Задачи</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <location filename="../ui/report/run_document.cpp" line="23"/>
        <source>Диаграмма</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <location filename="../ui/report/run_document.cpp" line="24"/>
        <source>Причины</source>
        <translation>Reasons</translation>
    </message>
    <message>
        <location filename="../ui/report/run_document.cpp" line="25"/>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location filename="../ui/report/run_document.cpp" line="26"/>
        <source>Политика: </source>
        <translation>Policy: </translation>
    </message>
    <message>
        <location filename="../ui/report/run_document.cpp" line="27"/>
        <source>В — выполняется, · — готова, Б — заблокирована, С — такт снятия</source>
        <translation>R — running, · — ready, B — blocked, X — removal tick</translation>
    </message>
    <message>
        <location filename="../ui/report/run_document.cpp" line="29"/>
        <source>Задача</source>
        <translation>Task</translation>
    </message>
    <message>
        <location filename="../ui/report/run_document.cpp" line="30"/>
        <source>Действий</source>
        <translation>Actions</translation>
    </message>
    <message>
        <location filename="../ui/report/run_document.cpp" line="31"/>
        <source>Приоритет</source>
        <translation>Priority</translation>
    </message>
    <message>
        <location filename="../ui/report/run_document.cpp" line="46"/>
        <source>В</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../ui/report/run_document.cpp" line="51"/>
        <source>Б</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../ui/report/run_document.cpp" line="54"/>
        <source>С</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>States</name>
    <message>
        <location filename="../core/text/words.cpp" line="45"/>
        <source>Нет в списке</source>
        <translation>Not listed</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="47"/>
        <source>Готов</source>
        <translation>Ready</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="49"/>
        <source>Ожидает</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="51"/>
        <source>Выполняется</source>
        <translation>Running</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="53"/>
        <source>Снимается без действия</source>
        <translation>Removed without an action</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="55"/>
        <source>Снята</source>
        <translation>Removed</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="63"/>
        <source>вытеснена</source>
        <translation>preempted</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="65"/>
        <source>прервана</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="67"/>
        <source>изменена</source>
        <translation>edited</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="69"/>
        <source>разблокирована</source>
        <translation>unblocked</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="71"/>
        <source>завершена</source>
        <translation>completed</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="73"/>
        <source>снята: приоритет 0</source>
        <translation>removed: priority 0</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="75"/>
        <source>снята: действий нет</source>
        <translation>removed: no actions</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="77"/>
        <source>снята пользователем</source>
        <translation>removed by the user</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="83"/>
        <source>конец задачи</source>
        <translation>end of the task</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="89"/>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="91"/>
        <source>Приоритет</source>
        <translation>Priority</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="93"/>
        <source>Статус</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../core/text/words.cpp" line="95"/>
        <source>Время</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/main_window/failure_report.cpp" line="34"/>
        <source>Не хватило памяти: действие не выполнено.</source>
        <translation>Out of memory: the action was not done.</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="114"/>
        <source>%1: больше на 1</source>
        <translation>%1: up by 1</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="115"/>
        <source>%1: меньше на 1</source>
        <translation>%1: down by 1</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="154"/>
        <source>Планировщик заданий</source>
        <translation>Task Scheduler</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="183"/>
        <source>Запуск новой задачи:</source>
        <translation>Start a new task:</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="184"/>
        <location filename="../ui/main_window/form1.cpp" line="225"/>
        <source>Имя:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="188"/>
        <source>Число действий: </source>
        <translation>Actions: </translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="190"/>
        <source>Приоритет:</source>
        <translation>Priority:</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="192"/>
        <source>Добавить задачу</source>
        <translation>Add task</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="194"/>
        <source>Прервать задачу</source>
        <translation>Interrupt task</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="195"/>
        <source>Снять задачу</source>
        <translation>Remove task</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="196"/>
        <source>Запуск моделирования</source>
        <translation>Start simulation</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="198"/>
        <source>Остановка моделирования</source>
        <translation>Stop simulation</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="199"/>
        <source>Длительность действия, мс:</source>
        <translation>Action duration, ms:</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="203"/>
        <location filename="../ui/main_window/form1.cpp" line="274"/>
        <source>Список запущенных задач:</source>
        <translation>Running tasks:</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="215"/>
        <source>Процесс выполнения:</source>
        <translation>Execution:</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="216"/>
        <source>Выполняется:</source>
        <translation>Running:</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="220"/>
        <location filename="../ui/main_window/form1.cpp" line="228"/>
        <source>Приоритет: </source>
        <translation>Priority: </translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="222"/>
        <source>Осталось действий:</source>
        <translation>Actions left:</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="224"/>
        <source>Правка:</source>
        <translation>Edit:</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="230"/>
        <source>Число действий:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="233"/>
        <source>Заблокировано</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="238"/>
        <source>Сохранить изменения</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="258"/>
        <source>Приоритет от 0 до 1000: выполняется задача с большим приоритетом</source>
        <translation>Priority from 0 to 1000: the task of higher priority runs</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="265"/>
        <source>Имя новой задачи</source>
        <translation>Name of the new task</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="266"/>
        <source>Имя новой задачи; без имени задача не добавляется</source>
        <translation>Name of the new task; a task without a name is not added</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="267"/>
        <source>Число действий новой задачи</source>
        <translation>Actions of the new task</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="268"/>
        <source>Сколько действий у задачи: за один такт выполняется одно действие</source>
        <translation>How many actions the task has: one action is done per tick</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="269"/>
        <source>Приоритет новой задачи</source>
        <translation>Priority of the new task</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="270"/>
        <source>Приоритет от 0 до 1000: выполняется задача с большим приоритетом, а задача с приоритетом 0 снимается без выполнения</source>
        <translation>Priority from 0 to 1000: the task of higher priority runs, and a task of priority 0 is removed without running</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="272"/>
        <source>Длительность действия, мс</source>
        <translation>Action duration, ms</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="273"/>
        <source>Длительность одного действия (такта) в миллисекундах</source>
        <translation>The duration of one action (tick) in milliseconds</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="275"/>
        <source>Запущенные задачи; выберите задачу, чтобы изменить её или снять</source>
        <translation>The running tasks; choose a task to edit or remove it</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="276"/>
        <location filename="../ui/main_window/form1.cpp" line="277"/>
        <source>Приоритет выполняемой задачи</source>
        <translation>Priority of the running task</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="278"/>
        <source>Осталось действий выполняемой задаче</source>
        <translation>Actions left to the running task</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="279"/>
        <source>Сколько действий осталось выполняемой задаче</source>
        <translation>How many actions the running task has left</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="280"/>
        <location filename="../ui/main_window/form1.cpp" line="281"/>
        <source>Имя выбранной задачи</source>
        <translation>Name of the chosen task</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="282"/>
        <source>Приоритет выбранной задачи</source>
        <translation>Priority of the chosen task</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="283"/>
        <source>Число действий выбранной задачи</source>
        <translation>Actions of the chosen task</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="284"/>
        <source>Сколько действий осталось выбранной задаче</source>
        <translation>How many actions the chosen task has left</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="291"/>
        <source>Добавить задачу в конец списка. Задачи из файла упражнения — Ctrl+O, сохранить их в файл — Ctrl+S</source>
        <translation>Add the task at the end of the list. Tasks from an exercise file: Ctrl+O; save them to a file: Ctrl+S</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="293"/>
        <source>Такт за тактом по таймеру. Один такт, пока моделирование остановлено, — F10; журнал выполнения — F2</source>
        <translation>Tick after tick by the timer. One tick while the simulation is stopped: F10; the run journal: F2</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="295"/>
        <source>Остановить таймер; дальше по одному такту — F10</source>
        <translation>Stop the timer; then one tick at a time: F10</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="296"/>
        <source>Состояние задач</source>
        <translation>State of the tasks</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="298"/>
        <source>Статус: «Выполняется» — текущая задача, «Ожидает» — заблокированная, «Готов» — остальные; «Время» — время последнего такта</source>
        <translation>Status: &quot;Running&quot; is the current task, &quot;Waiting&quot; a blocked one, &quot;Ready&quot; the others; &quot;Time&quot; is the time of the last tick</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="301"/>
        <source>Заблокированная задача ждёт, пока есть незаблокированные задачи</source>
        <translation>A blocked task waits while there are unblocked tasks</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="324"/>
        <source>Журнал выполнения</source>
        <translation>Run journal</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="330"/>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <location filename="../ui/main_window/form1.cpp" line="333"/>
        <source>Один такт, пока моделирование остановлено</source>
        <translation>One tick while the simulation is stopped</translation>
    </message>
</context>
<context>
    <name>TimelineLegend</name>
    <message>
        <location filename="../ui/journal/timeline_legend.cpp" line="10"/>
        <source>Условные обозначения</source>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>TimelineWidget</name>
    <message>
        <location filename="../ui/journal/timeline_widget.cpp" line="93"/>
        <source>Временная диаграмма</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <location filename="../ui/journal/timeline_widget.cpp" line="191"/>
        <source>%1 — приоритет %2</source>
        <translation>%1 — priority %2</translation>
    </message>
    <message>
        <location filename="../ui/journal/timeline_widget.cpp" line="206"/>
        <source>Такт %1, «%2»: %3</source>
        <translation>Tick %1, &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location filename="../ui/journal/timeline_widget.cpp" line="211"/>
        <source>Отмечено: </source>
        <translation>Marked: </translation>
    </message>
    <message>
        <location filename="../ui/journal/timeline_widget.cpp" line="318"/>
        <source>Такт %1</source>
        <translation>Tick %1</translation>
    </message>
</context>
</TS>
