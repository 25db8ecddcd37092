<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AnswerCheckCommand</name>
    <message>
        <source>Проверить ответ…</source>
        <translation>Check an answer…</translation>
    </message>
    <message>
        <source>Сверить ответ ученика (строки «такт задача») с загруженным упражнением</source>
        <translation>Check a student&apos;s answer (lines “tick task”) against the loaded exercise</translation>
    </message>
    <message>
        <source>Проверка ответа</source>
        <translation>Answer check</translation>
    </message>
    <message>
        <source>Ответ сверяется с упражнением: сначала откройте его (Ctrl+O) или сделайте случайное.</source>
        <translation>An answer is checked against an exercise: open one first (Ctrl+O) or make a random one.</translation>
    </message>
    <message>
        <source>Не удалось прочитать ответ «%1».</source>
        <translation>Could not read the answer “%1”.</translation>
    </message>
    <message>
        <source>Ответы (*.txt *.csv);;Все файлы (*)</source>
        <translation>Answers (*.txt *.csv);;All files (*)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Справка: task-scheduler --help</source>
        <translation>Help: task-scheduler --help</translation>
    </message>
    <message>
        <source>--policy, --compare и --tick-model нужны только вместе с --run</source>
        <translation>--policy, --compare and --tick-model go with --run only</translation>
    </message>
    <message>
        <source>--seed, --tasks, --actions, --priorities, --arrivals, --interrupts и --output нужны только вместе с --generate</source>
        <translation>--seed, --tasks, --actions, --priorities, --arrivals, --interrupts and --output go with --generate only</translation>
    </message>
    <message>
        <source>--ticks, --format и --report нужны только вместе с --run</source>
        <translation>--ticks, --format and --report go with --run only</translation>
    </message>
    <message>
        <source>--journal открывает окно, а с --run окна нет</source>
        <translation>--journal opens a window, and --run has none</translation>
    </message>
    <message>
        <source>%1: параметры окна Qt, а с --run, --generate, --problem и --check окна нет</source>
        <translation>%1: Qt’s window options, and --run, --generate, --problem and --check have no window</translation>
    </message>
    <message>
        <source>с %1 файл указывают только после %1: %2</source>
        <translation>with %1 the file goes right after %1: %2</translation>
    </message>
    <message>
        <source>--run: выполняется только одно упражнение за раз</source>
        <translation>--run: one exercise runs at a time</translation>
    </message>
    <message>
        <source>%1: пустое имя файла</source>
        <translation>%1: empty file name</translation>
    </message>
    <message>
        <source>--ticks: нужно целое число тактов от 0, а не «%1»</source>
        <translation>--ticks: a whole number of ticks from 0 is needed, not “%1”</translation>
    </message>
    <message>
        <source>--format: text или csv, а не «%1»</source>
        <translation>--format: text or csv, not “%1”</translation>
    </message>
    <message>
        <source>--tick-model: program или textbook, а не «%1»</source>
        <translation>--tick-model: program or textbook, not “%1”</translation>
    </message>
    <message>
        <source>--language: ru или en, а не «%1»</source>
        <translation>--language: ru or en, not “%1”</translation>
    </message>
    <message>
        <source>--policy: нет политики «%1»; есть %2</source>
        <translation>--policy: no policy “%1”; there are %2</translation>
    </message>
    <message>
        <source>--policy: без --compare — одна политика</source>
        <translation>--policy: one policy without --compare</translation>
    </message>
    <message>
        <source>--policy: здесь — одна политика</source>
        <translation>--policy: one policy here</translation>
    </message>
    <message>
        <source>--policy: с --generate — одна политика</source>
        <translation>--policy: one policy with --generate</translation>
    </message>
    <message>
        <source>--report: файл .pdf, .svg, .html или .png, а не «%1»</source>
        <translation>--report: a .pdf, .svg, .html or .png file, not “%1”</translation>
    </message>
    <message>
        <source>в окне открывается только один файл упражнения</source>
        <translation>the window opens one exercise file only</translation>
    </message>
    <message>
        <source>--check ФАЙЛ ОТВЕТ: нужен один файл ответа</source>
        <translation>--check FILE ANSWER: one answer file is needed</translation>
    </message>
    <message>
        <source>ответ больше 64 МиБ</source>
        <translation>the answer is larger than 64 MiB</translation>
    </message>
    <message>
        <source>--generate не читает файлов: %1</source>
        <translation>--generate reads no files: %1</translation>
    </message>
    <message>
        <source>%1: нужно целое число от 0, а не «%2»</source>
        <translation>%1: a whole number from 0 is needed, not “%2”</translation>
    </message>
    <message>
        <source>%1: нужны два целых числа через дефис (МИН-МАКС), а не «%2»</source>
        <translation>%1: two whole numbers joined by a hyphen (MIN-MAX) are needed, not “%2”</translation>
    </message>
    <message>
        <source>не удалось вывести справку: %1</source>
        <translation>could not write the help: %1</translation>
    </message>
    <message>
        <source>не удалось вывести версию: %1</source>
        <translation>could not write the version: %1</translation>
    </message>
    <message>
        <source>не удалось вывести журнал: %1</source>
        <translation>could not write the journal: %1</translation>
    </message>
    <message>
        <source>не удалось вывести таблицу сравнения: %1</source>
        <translation>could not write the comparison table: %1</translation>
    </message>
    <message>
        <source>не удалось вывести условие: %1</source>
        <translation>could not write the problem: %1</translation>
    </message>
    <message>
        <source>не удалось вывести проверку: %1</source>
        <translation>could not write the check: %1</translation>
    </message>
    <message>
        <source>не удалось вывести упражнение: %1</source>
        <translation>could not write the exercise: %1</translation>
    </message>
    <message>
        <source>не удалось запустить окно программы %1: %2</source>
        <translation>could not start the program’s window %1: %2</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>out of memory</translation>
    </message>
</context>
<context>
    <name>ComparisonStrips</name>
    <message>
        <source>По полосе на политику (%1), по клетке на такт: в клетке — метка задачи, которая выполнялась в этом такте, серая клетка — простой. Тактов: %2. Стрелки и щелчок выбирают такт; подсказка над клеткой называет задачу; Ctrl+плюс и Ctrl+минус меняют масштаб.</source>
        <translation>A strip per policy (%1), a cell per tick: a cell holds the label of the task that ran in that tick, a grey cell is idle. Ticks: %2. The arrow keys and a click choose a tick; the tooltip over a cell names the task; Ctrl+plus and Ctrl+minus zoom.</translation>
    </message>
    <message>
        <source>%1 — «%2»</source>
        <translation>%1 — “%2”</translation>
    </message>
    <message>
        <source>Такт %1: %2</source>
        <translation>Tick %1: %2</translation>
    </message>
    <message>
        <source>Полосы выполнения по политикам</source>
        <translation>Runs by policy, as strips</translation>
    </message>
    <message>
        <source>без действия</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>выполняется «%1»</source>
        <translation>“%1” runs</translation>
    </message>
    <message>
        <source>Такт %1, %2: %3</source>
        <translation>Tick %1, %2: %3</translation>
    </message>
    <message>
        <source> Клетка с лиловой полосой — простой, пока задачи на вводе-выводе.</source>
        <translation> A cell with a purple band is idle while tasks are away on I/O.</translation>
    </message>
    <message>
        <source> Клетка с оранжевой полосой — простой после прерывания.</source>
        <translation> A cell with an orange band is idle after an interrupt.</translation>
    </message>
    <message>
        <source>простой</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>простой: ввод-вывод</source>
        <translation>idle: I/O</translation>
    </message>
    <message>
        <source>простой: прерывание</source>
        <translation>idle: interrupt</translation>
    </message>
    <message>
        <source>уровень %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>без действия: задачи на вводе-выводе</source>
        <translation>idle: tasks away on I/O</translation>
    </message>
    <message>
        <source>без действия: задача прервана</source>
        <translation>idle: the task was interrupted</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>ComparisonView</name>
    <message>
        <source>Политики:</source>
        <translation>Policies:</translation>
    </message>
    <message>
        <source>Политики для сравнения</source>
        <translation>Policies to compare</translation>
    </message>
    <message>
        <source>Политики через запятую, с параметрами: %1</source>
        <translation>Policies separated by commas, with their parameters: %1</translation>
    </message>
    <message>
        <source>Текущие задачи</source>
        <translation>Current tasks</translation>
    </message>
    <message>
        <source>Что сравнивать</source>
        <translation>What to compare</translation>
    </message>
    <message>
        <source>Упражнение с начала, с событиями</source>
        <translation>The exercise from its start, with its events</translation>
    </message>
    <message>
        <source>Текущие задачи — задачи списка с их нынешними значениями, без событий.
Упражнение — задачи загруженного упражнения с начала и все его события.</source>
        <translation>Current tasks: the tasks of the list with their present values, without events.
The exercise: the loaded exercise&apos;s tasks from its start, and all its events.</translation>
    </message>
    <message>
        <source>Такты программы</source>
        <translation>Program ticks</translation>
    </message>
    <message>
        <source>Такты учебника</source>
        <translation>Textbook ticks</translation>
    </message>
    <message>
        <source>Такты программы: задача снимается на такте после последнего действия.
Такты учебника: задача уходит в такте последнего действия, время от 0.</source>
        <translation>Program ticks: a task is removed at the tick after its last action.
Textbook ticks: a task leaves in the tick of its last action, time from 0.</translation>
    </message>
    <message>
        <source>Счёт тактов</source>
        <translation>Tick counting</translation>
    </message>
    <message>
        <source>Сравнить</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Выполнить текущие задачи при каждой отмеченной политике</source>
        <translation>Run the current tasks under every checked policy</translation>
    </message>
    <message>
        <source>%v из %m политик</source>
        <translation>%v of %m policies</translation>
    </message>
    <message>
        <source>Таблица сравнения политик</source>
        <translation>Comparison of the policies</translation>
    </message>
    <message>
        <source>Упражнение не загружено — сравниваются текущие задачи. </source>
        <translation>No exercise is loaded: the current tasks are compared. </translation>
    </message>
    <message>
        <source>Не хватило памяти: сравнение не выполнено.</source>
        <translation>Out of memory: the comparison was not made.</translation>
    </message>
    <message>
        <source>Нечего сравнивать: не выбрана ни одна политика</source>
        <translation>Nothing to compare: no policy is chosen</translation>
    </message>
    <message>
        <source>Нечего сравнивать: в списке нет задач — добавьте задачи или откройте упражнение</source>
        <translation>Nothing to compare: the list has no task; add tasks or open an exercise</translation>
    </message>
    <message>
        <source>По задачам — время завершения (от 0)</source>
        <translation>Per task: the completion time (from 0)</translation>
    </message>
    <message>
        <source>По задачам — такт, на котором задача снята</source>
        <translation>Per task: the tick at which the task was removed</translation>
    </message>
</context>
<context>
    <name>ExerciseActions</name>
    <message>
        <source>Упражнения (*.toml);;Все файлы (*)</source>
        <translation>Exercises (*.toml);;All files (*)</translation>
    </message>
    <message>
        <source>Открыть упражнение…</source>
        <translation>Open an exercise…</translation>
    </message>
    <message>
        <source>Сохранить упражнение…</source>
        <translation>Save the exercise…</translation>
    </message>
    <message>
        <source>Случайное упражнение…</source>
        <translation>Random exercise…</translation>
    </message>
    <message>
        <source>Новое упражнение из зерна: то же зерно — то же упражнение</source>
        <translation>A new exercise from a seed: the same seed gives the same exercise</translation>
    </message>
    <message>
        <source>Открыть упражнение</source>
        <translation>Open an exercise</translation>
    </message>
    <message>
        <source>Сохранить упражнение</source>
        <translation>Save the exercise</translation>
    </message>
    <message>
        <source>Заменить задачи списка задачами упражнения «%1»?</source>
        <translation>Replace the tasks of the list with those of the exercise “%1”?</translation>
    </message>
    <message>
        <source>Не удалось открыть упражнение «%1».</source>
        <translation>Could not open the exercise “%1”.</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>Не удалось сохранить упражнение в «%1».</source>
        <translation>Could not save the exercise to “%1”.</translation>
    </message>
    <message>
        <source>Упражнение сохранено без событий сценария, которым уже не найти свою задачу: %1.</source>
        <translation>The exercise was saved without the scenario&apos;s events that can no longer find their task: %1.</translation>
    </message>
    <message>
        <source>Планировщик заданий</source>
        <translation>Task Scheduler</translation>
    </message>
</context>
<context>
    <name>ExerciseErrors</name>
    <message>
        <source>таблица</source>
        <translation>a table</translation>
    </message>
    <message>
        <source>массив</source>
        <translation>an array</translation>
    </message>
    <message>
        <source>строка</source>
        <translation>a string</translation>
    </message>
    <message>
        <source>целое число</source>
        <translation>an integer</translation>
    </message>
    <message>
        <source>дробное число</source>
        <translation>a floating-point number</translation>
    </message>
    <message>
        <source>логическое значение</source>
        <translation>a boolean</translation>
    </message>
    <message>
        <source>дата или время</source>
        <translation>a date or time</translation>
    </message>
    <message>
        <source>пустое значение</source>
        <translation>an empty value</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>ключ «%1»: ожидается %2, а не %3</source>
        <translation>key “%1”: expected %2, not %3</translation>
    </message>
    <message>
        <source>ключ «%1»: ожидается список таблиц [[%1]], а не %2</source>
        <translation>key “%1”: expected a list of tables [[%1]], not %2</translation>
    </message>
    <message>
        <source>ключ «%1»: значение %2 вне диапазона %3–%4</source>
        <translation>key “%1”: value %2 is outside the range %3–%4</translation>
    </message>
    <message>
        <source>ключ «%1»: пустое имя задачи</source>
        <translation>key “%1”: the task name is empty</translation>
    </message>
    <message>
        <source>ключ «%1»: отрицательное время поступления %2</source>
        <translation>key “%1”: negative arrival time %2</translation>
    </message>
    <message>
        <source>ключ «%1»: отрицательный номер такта %2</source>
        <translation>key “%1”: negative tick number %2</translation>
    </message>
    <message>
        <source>ключ «arrival»: время поступления %1 позже последнего, %2</source>
        <translation>key “arrival”: arrival time %1 is after the last one, %2</translation>
    </message>
    <message>
        <source>ключ «tick»: такт %1 дальше последнего, %2</source>
        <translation>key “tick”: tick %1 is beyond the last one, %2</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»; допустимы: %2</source>
        <translation>unknown key “%1”; allowed: %2</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1» в [[%2]]; допустимы: %3</source>
        <translation>unknown key “%1” in [[%2]]; allowed: %3</translation>
    </message>
    <message>
        <source>в [[%1]] нет ключа «%2»</source>
        <translation>[[%1]] has no key “%2”</translation>
    </message>
    <message>
        <source>в [[event]] с действием «%1» нет ключа «name»</source>
        <translation>[[event]] with action “%1” has no key “name”</translation>
    </message>
    <message>
        <source>ключ «action»: неизвестное действие %1; допустимы: %2</source>
        <translation>key “action”: unknown action %1; allowed: %2</translation>
    </message>
    <message>
        <source>ключ «%1» не нужен действию «%2»; допустимы: %3</source>
        <translation>key “%1” is not used by action “%2”; allowed: %3</translation>
    </message>
    <message>
        <source>ключ «name»: нет задачи %1 ни в [[task]], ни в событиях add и edit</source>
        <translation>key “name”: no task %1 in [[task]] or in add and edit events</translation>
    </message>
    <message>
        <source>ключ «name»: имя %1 уже есть у задачи в строке %2, а событие в строке %3 ищет задачу по этому имени</source>
        <translation>key “name”: the name %1 is already a task’s on line %2, and the event on line %3 looks its task up by that name</translation>
    </message>
    <message>
        <source>файл больше 16 МиБ</source>
        <translation>the file is larger than 16 MiB</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>в паре «ключ = значение»</source>
        <translation>in a “key = value” pair</translation>
    </message>
    <message>
        <source>в заголовке [[…]]</source>
        <translation>in a [[…]] header</translation>
    </message>
    <message>
        <source>в заголовке таблицы</source>
        <translation>in a table header</translation>
    </message>
    <message>
        <source>во встроенной таблице</source>
        <translation>in an inline table</translation>
    </message>
    <message>
        <source>в файле</source>
        <translation>in the file</translation>
    </message>
    <message>
        <source>в массиве</source>
        <translation>in an array</translation>
    </message>
    <message>
        <source>в строке</source>
        <translation>in a string</translation>
    </message>
    <message>
        <source>в ключе</source>
        <translation>in a key</translation>
    </message>
    <message>
        <source>в целом числе</source>
        <translation>in an integer</translation>
    </message>
    <message>
        <source>в дробном числе</source>
        <translation>in a floating-point number</translation>
    </message>
    <message>
        <source>в логическом значении</source>
        <translation>in a boolean</translation>
    </message>
    <message>
        <source>в дате и времени</source>
        <translation>in a date and time</translation>
    </message>
    <message>
        <source>в дате</source>
        <translation>in a date</translation>
    </message>
    <message>
        <source>во времени</source>
        <translation>in a time</translation>
    </message>
    <message>
        <source>в значении</source>
        <translation>in a value</translation>
    </message>
    <message>
        <source>ключ, таблица, пробел или комментарий</source>
        <translation>a key, a table, whitespace or a comment</translation>
    </message>
    <message>
        <source>комментарий или пробел</source>
        <translation>a comment or whitespace</translation>
    </message>
    <message>
        <source>цифра или показатель степени</source>
        <translation>a digit or an exponent</translation>
    </message>
    <message>
        <source>цифра</source>
        <translation>a digit</translation>
    </message>
    <message>
        <source>значение</source>
        <translation>a value</translation>
    </message>
    <message>
        <source>«=»</source>
        <translation>“=”</translation>
    </message>
    <message>
        <source>конец строки</source>
        <translation>the end of the line</translation>
    </message>
    <message>
        <source>ожидается %1, а стоит %2</source>
        <translation>expected %1, found %2</translation>
    </message>
    <message>
        <source>файл кончается раньше времени</source>
        <translation>the file ends too early</translation>
    </message>
    <message>
        <source>ключ %1 уже задан</source>
        <translation>key %1 is already defined</translation>
    </message>
    <message>
        <source>число %1 не помещается в 64 бита</source>
        <translation>the number %1 does not fit in 64 bits</translation>
    </message>
    <message>
        <source>управляющий символ без экранирования (возможно, строка не закрыта кавычкой)</source>
        <translation>an unescaped control character (perhaps a string lacks its closing quote)</translation>
    </message>
    <message>
        <source>неизвестная экранирующая последовательность %1</source>
        <translation>unknown escape sequence %1</translation>
    </message>
    <message>
        <source>запись не по правилам (%1)</source>
        <translation>not valid TOML (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ошибка в записи TOML: %1</source>
        <translation>TOML syntax error: %1</translation>
    </message>
    <message>
        <source>строка %1, столбец %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>и ещё ошибок: %1</source>
        <translation>and %1 more errors</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл (канал или устройство)</source>
        <translation>this is not a regular file (a pipe or a device)</translation>
    </message>
    <message>
        <source>упражнение заняло бы %1 байт, а открыть можно файл не больше 16 МиБ</source>
        <translation>the exercise would take %1 bytes, and no file over 16 MiB can be opened</translation>
    </message>
    <message>
        <source>ключ «predict»: неизвестное значение %1; допустимы: %2</source>
        <translation>key “predict”: unknown value %1; allowed: %2</translation>
    </message>
    <message>
        <source>ключ «%1» без ключа «%2»: ввод-вывод задают оба</source>
        <translation>key «%1» without key «%2»: I/O takes both</translation>
    </message>
    <message>
        <source>ключ «%1»: у задачи без ввода-вывода (нет ключей io_every и io_ticks)</source>
        <translation>key «%1»: of a task that does no I/O (no io_every and io_ticks keys)</translation>
    </message>
    <message>
        <source>ключ «%1»: %2 больше %3, %4</source>
        <translation>key «%1»: %2 is more than %3, %4</translation>
    </message>
    <message>
        <source>ключ «%1»: %2 не меньше %3, %4</source>
        <translation>key «%1»: %2 is not below %3, %4</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>Задача</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Поступление</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Первый запуск</source>
        <translation>First run</translation>
    </message>
    <message>
        <source>Окончание</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Завершение</source>
        <translation>Completion</translation>
    </message>
    <message>
        <source>Исход</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Действия</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>В очереди</source>
        <translation>Queued</translation>
    </message>
    <message>
        <source>Время ожидания</source>
        <translation>Waiting time</translation>
    </message>
    <message>
        <source>Блокировка</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Оборот</source>
        <translation>Turnaround</translation>
    </message>
    <message>
        <source>Отклик</source>
        <translation>Response</translation>
    </message>
    <message>
        <source>Вытеснения</source>
        <translation>Preemptions</translation>
    </message>
    <message>
        <source>Тактов</source>
        <translation>Ticks</translation>
    </message>
    <message>
        <source>Тактов с действием</source>
        <translation>Ticks with an action</translation>
    </message>
    <message>
        <source>Простоев</source>
        <translation>Idle ticks</translation>
    </message>
    <message>
        <source>Тактов снятия</source>
        <translation>Removal ticks</translation>
    </message>
    <message>
        <source>Загрузка процессора, %</source>
        <translation>CPU utilisation, %</translation>
    </message>
    <message>
        <source>Длительность</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Переключения контекста</source>
        <translation>Context switches</translation>
    </message>
    <message>
        <source>Завершено задач</source>
        <translation>Tasks completed</translation>
    </message>
    <message>
        <source>Среднее в очереди</source>
        <translation>Average queued</translation>
    </message>
    <message>
        <source>Среднее время ожидания</source>
        <translation>Average waiting time</translation>
    </message>
    <message>
        <source>Средний оборот</source>
        <translation>Average turnaround</translation>
    </message>
    <message>
        <source>Средний отклик</source>
        <translation>Average response</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>в списке</source>
        <translation>listed</translation>
    </message>
    <message>
        <source>завершена</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>действий нет</source>
        <translation>no actions</translation>
    </message>
    <message>
        <source>приоритет 0</source>
        <translation>priority 0</translation>
    </message>
    <message>
        <source>снята пользователем</source>
        <translation>removed by the user</translation>
    </message>
    <message>
        <source>остановка по сценарию перед тактом %1</source>
        <translation>stopped by the exercise before tick %1</translation>
    </message>
    <message>
        <source>предел в %1 тактов</source>
        <translation>limit of %1 ticks</translation>
    </message>
    <message>
        <source>задач и событий сценария не осталось</source>
        <translation>no tasks or exercise events left</translation>
    </message>
    <message>
        <source>I/O, тактов</source>
        <translation>I/O, ticks</translation>
    </message>
    <message>
        <source>Простоев из-за I/O</source>
        <translation>Idle for I/O</translation>
    </message>
</context>
<context>
    <name>Guesses</name>
    <message>
        <source>задач нет</source>
        <translation>there are no tasks</translation>
    </message>
    <message>
        <source>у всех задач приоритет ниже 0</source>
        <translation>every task has a priority below 0</translation>
    </message>
    <message>
        <source>такт уходит на снятие задачи</source>
        <translation>the tick goes to removing a task</translation>
    </message>
    <message>
        <source>выполнявшаяся задача снята, и такт уходит на конец её очереди</source>
        <translation>the running task was removed, and the tick goes to ending its turn</translation>
    </message>
    <message>
        <source>выполнявшаяся задача прервана, и такт уходит на конец её очереди</source>
        <translation>the running task was interrupted, and the tick goes to ending its turn</translation>
    </message>
    <message>
        <source>%1 выполнила все действия: этот такт снимает её, без действия</source>
        <translation>%1 has done all its actions: this tick removes it, without an action</translation>
    </message>
    <message>
        <source>%1 выбрана без действий и снята на этом такте</source>
        <translation>%1 was chosen with no actions and removed at this tick</translation>
    </message>
    <message>
        <source>%1 выбрана с приоритетом 0 и снята на этом такте</source>
        <translation>%1 was chosen with priority 0 and removed at this tick</translation>
    </message>
    <message>
        <source>%1 уже снята</source>
        <translation>%1 has already been removed</translation>
    </message>
    <message>
        <source>никто</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Такт %1: верно — %2</source>
        <translation>Tick %1: right — %2</translation>
    </message>
    <message>
        <source>Такт %1: неверно — предсказано %2, а действие выполнила %3</source>
        <translation>Tick %1: wrong — predicted %2, but %3 did the action</translation>
    </message>
    <message>
        <source>такт не пустой: есть задача, которая может выполнить действие</source>
        <translation>the tick is not idle: a task can do an action</translation>
    </message>
    <message>
        <source>%1 ещё не поступила: она появится перед тактом %2</source>
        <translation>%1 has not arrived yet: it comes before tick %2</translation>
    </message>
    <message>
        <source>%1 заблокирована</source>
        <translation>%1 is blocked</translation>
    </message>
    <message>
        <source>у %1 приоритет %2, ниже 0: такую задачу не выбирают</source>
        <translation>%1 has priority %2, below 0: such a task is never chosen</translation>
    </message>
    <message>
        <source>на этом такте ни одна задача не выполняет действие: %1</source>
        <translation>no task does an action at this tick: %1</translation>
    </message>
    <message>
        <source>у %1 приоритет ниже: %2 &lt; %3</source>
        <translation>%1 has a lower priority: %2 &lt; %3</translation>
    </message>
    <message>
        <source>%1 равна выбранной задаче, но стоит ниже в списке</source>
        <translation>%1 ranks equal to the chosen task, but stands lower in the list</translation>
    </message>
    <message>
        <source>%1 дальше в очереди</source>
        <translation>%1 is further back in the queue</translation>
    </message>
    <message>
        <source>у %1 осталось больше действий: %2 &gt; %3</source>
        <translation>%1 has more actions left: %2 &gt; %3</translation>
    </message>
    <message>
        <source>у %1 истёк квант (%2)</source>
        <translation>the quantum of %1 ran out (%2)</translation>
    </message>
    <message>
        <source>приоритет %1 (%2) не выше, чем у выполняемой задачи (%3): вытесняет только более высокий</source>
        <translation>the priority of %1 (%2) is not above the running task&apos;s (%3): only a higher one preempts</translation>
    </message>
    <message>
        <source>выполняемая задача не вытесняется: %1 ждёт конца её очереди</source>
        <translation>the running task is not preempted: %1 waits for the end of its turn</translation>
    </message>
    <message>
        <source>квант выполняемой задачи ещё не истёк: %1 ждёт</source>
        <translation>the running task&apos;s quantum has not run out: %1 waits</translation>
    </message>
    <message>
        <source>у %1 осталось действий не меньше, чем у выполняемой задачи: %2 ≥ %3</source>
        <translation>%1 has no fewer actions left than the running task: %2 ≥ %3</translation>
    </message>
    <message>
        <source>политика выбрала другую задачу, не %1</source>
        <translation>the policy chose another task, not %1</translation>
    </message>
    <message>
        <source>Кто выполнит действие на такте %1? Выберите строку диаграммы (↑/↓ или первые буквы имени) или «никто»</source>
        <translation>Which task does the action of tick %1? Choose its row on the timeline (↑/↓ or the first letters of its name) or “none”</translation>
    </message>
    <message>
        <source>Такт %1: предсказано %2; шаг — F10 или Enter</source>
        <translation>Tick %1: predicted %2; step with F10 or Enter</translation>
    </message>
    <message>
        <source>Сначала предсказание: кто выполнит действие на такте %1?</source>
        <translation>Predict first: which task does the action of tick %1?</translation>
    </message>
    <message>
        <source>Предсказания: верно %1 из %2</source>
        <translation>Predictions: %1 of %2 right</translation>
    </message>
    <message>
        <source>Предсказания: верно %1 из %2; первая ошибка — такт %3</source>
        <translation>Predictions: %1 of %2 right; first wrong at tick %3</translation>
    </message>
    <message>
        <source>предсказание верно</source>
        <translation>prediction right</translation>
    </message>
    <message>
        <source>предсказание неверно</source>
        <translation>prediction wrong</translation>
    </message>
    <message>
        <source>выполнявшаяся задача ушла на ввод-вывод, и такт уходит на конец её очереди</source>
        <translation>the running task went away on I/O, and the tick goes on ending its turn</translation>
    </message>
    <message>
        <source>готовых задач нет: все ждут конца ввода-вывода или заблокированы</source>
        <translation>no task is ready: all wait for their I/O or are blocked</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Планировщик заданий: учебная модель вытесняющего планирования по приоритетам.
Без --run открывает окно и в нём файл упражнения, если он указан.</source>
        <translation>Task Scheduler: a teaching model of preemptive priority scheduling.
Without --run it opens the window, and in it the exercise file, if one is given.</translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Показать версию программы.</source>
        <translation>Show the program’s version.</translation>
    </message>
    <message>
        <source>Выполнить упражнение из файла без окна и вывести журнал и статистику.</source>
        <translation>Run the exercise of a file without a window and print the journal and the statistics.</translation>
    </message>
    <message>
        <source>Вывести условие упражнения без ответа: задачи, их поступление, события, политику и что найти (с --format csv — таблицей).</source>
        <translation>Print the exercise’s problem without its answer: the tasks, their arrivals, the events, the policy and what to find (with --format csv, as a table).</translation>
    </message>
    <message>
        <source>Проверить ответ ученика: --check ФАЙЛ ОТВЕТ, где в ответе строки «такт задача» (или «—») и, если нужно, показатели; подходит и вывод --run. Код выхода 0 — всё верно, 3 — есть ошибки, 1 — файл не прочесть.</source>
        <translation>Check a student’s answer: --check FILE ANSWER, where the answer has lines “tick task” (or “—”) and, if needed, figures; the output of --run will do too. Exit code 0: all right, 3: mistakes, 1: a file cannot be read.</translation>
    </message>
    <message>
        <source>С --run: записать один документ для печати — PDF (страницы A4), SVG, HTML или PNG по расширению файла: задачи, диаграмма, причины и статистика.</source>
        <translation>With --run: write one document for printing, PDF (A4 pages), SVG, HTML or PNG by the file’s extension: the tasks, the chart, the reasons and the statistics.</translation>
    </message>
    <message>
        <source>Выполнить не больше N тактов.</source>
        <translation>Run at most N ticks.</translation>
    </message>
    <message>
        <source>Вид вывода: text (столбцы, по умолчанию) или csv.</source>
        <translation>Output form: text (columns, the default) or csv.</translation>
    </message>
    <message>
        <source>Политика планирования: priority (правило программы, по умолчанию), priority-np, fcfs, sjf, srtf, rr:Q (квант Q тактов), aging:K (+1 к приоритету за K тактов ожидания), stride (доли по билетам = приоритету), lottery:SEED (жребий по билетам с зерном SEED), mlfq:Q1,Q2,…[/allot=A][/boost=S] (многоуровневая очередь: кванты уровней сверху вниз, A квантов на уровень, подъём всех наверх каждые S тактов). С --compare — список через запятую.</source>
        <translation>Scheduling policy: priority (the program’s rule, the default), priority-np, fcfs, sjf, srtf, rr:Q (a quantum of Q ticks), aging:K (+1 to the priority per K ticks of waiting), stride (shares by tickets = priority), lottery:SEED (a draw by tickets with the seed SEED), mlfq:Q1,Q2,…[/allot=A][/boost=S] (multilevel feedback queue: the levels&apos; quanta from the top, A quanta a level, every task raised to the top every S ticks). With --compare, a comma-separated list.</translation>
    </message>
    <message>
        <source>Выполнить упражнение при каждой политике (rr при квантах 1, 2, 4; aging при K = 5, stride, mlfq:1,2,4) и вывести одну таблицу сравнения.</source>
        <translation>Run the exercise under every policy (rr with quanta 1, 2, 4; aging with K = 5; stride; mlfq:1,2,4) and print one comparison table.</translation>
    </message>
    <message>
        <source>Счёт тактов: program (как в программе: такт снятия после последнего действия, по умолчанию) или textbook (как в учебниках: без такта снятия, время от 0).</source>
        <translation>Tick counting: program (as in the program: a removal tick after the last action, the default) or textbook (as in textbooks: no removal tick, time from 0).</translation>
    </message>
    <message>
        <source>Вывести случайное упражнение: то же зерно и те же параметры дают тот же файл. Параметры: --seed, --tasks, --actions, --priorities, --arrivals, --interrupts, --policy, --output.</source>
        <translation>Print a random exercise: the same seed and options give the same file. Options: --seed, --tasks, --actions, --priorities, --arrivals, --interrupts, --policy, --output.</translation>
    </message>
    <message>
        <source>С --generate: зерно случайной последовательности (по умолчанию новое, его видно в заголовке файла).</source>
        <translation>With --generate: the seed of the random sequence (a new one by default, shown in the file’s header).</translation>
    </message>
    <message>
        <source>С --generate: число задач (5).</source>
        <translation>With --generate: the number of tasks (5).</translation>
    </message>
    <message>
        <source>С --generate: число действий задачи, от и до (1-8).</source>
        <translation>With --generate: a task’s number of actions, from and to (1-8).</translation>
    </message>
    <message>
        <source>С --generate: приоритеты задач, от и до (1-10).</source>
        <translation>With --generate: the tasks’ priorities, from and to (1-10).</translation>
    </message>
    <message>
        <source>С --generate: задачи поступают в моменты от 0 до T (0: все сразу).</source>
        <translation>With --generate: tasks arrive at times from 0 to T (0: all at once).</translation>
    </message>
    <message>
        <source>С --generate: число прерываний выполняемой задачи (0).</source>
        <translation>With --generate: the number of interrupts of the running task (0).</translation>
    </message>
    <message>
        <source>С --generate: записать упражнение в файл, а не выводить.</source>
        <translation>With --generate: write the exercise to a file instead of printing it.</translation>
    </message>
    <message>
        <source>Язык программы: ru (по умолчанию) или en; без него окно говорит на языке, выбранном в журнале (Вид → Язык).</source>
        <translation>The program’s language: ru (the default) or en; without it the window speaks the language chosen in the journal (View → Language).</translation>
    </message>
    <message>
        <source>Открыть окно с журналом выполнения рядом с главным окном.</source>
        <translation>Open the window of the run’s journal beside the main window.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>имя[:число]</source>
        <translation>name[:number]</translation>
    </message>
    <message>
        <source>МИН-МАКС</source>
        <translation>MIN-MAX</translation>
    </message>
    <message>
        <source>Файл упражнения (.toml), открыть в окне.</source>
        <translation>An exercise file (.toml), to open in the window.</translation>
    </message>
    <message>
        <source>[файл]</source>
        <translation>[file]</translation>
    </message>
</context>
<context>
    <name>Homework</name>
    <message>
        <source>Упражнение для «Планировщика заданий».</source>
        <translation>An exercise for “Task Scheduler”.</translation>
    </message>
    <message>
        <source>Случайное упражнение, зерно </source>
        <translation>Random exercise, seed </translation>
    </message>
    <message>
        <source>Какая задача выполняется на каждом такте? Посчитайте и статистику.</source>
        <translation>Which task runs at each tick? Work out the statistics too.</translation>
    </message>
    <message>
        <source>Сделано командой (та же команда даёт тот же файл):</source>
        <translation>Made by the command (the same command gives the same file):</translation>
    </message>
    <message>
        <source>Ответ: task-scheduler --run ЭТОТ_ФАЙЛ</source>
        <translation>Answer: task-scheduler --run THIS_FILE</translation>
    </message>
    <message>
        <source>--tasks: число задач от 1 до </source>
        <translation>--tasks: a number of tasks from 1 to </translation>
    </message>
    <message>
        <source>--actions: действий от 1 до </source>
        <translation>--actions: actions from 1 to </translation>
    </message>
    <message>
        <source>--priorities: приоритеты от 0 до </source>
        <translation>--priorities: priorities from 0 to </translation>
    </message>
    <message>
        <source>--arrivals: время поступления от 0 до </source>
        <translation>--arrivals: arrival times from 0 to </translation>
    </message>
    <message>
        <source>--interrupts: прерываний от 0 до </source>
        <translation>--interrupts: interrupts from 0 to </translation>
    </message>
    <message>
        <source>, и меньшее не больше большего</source>
        <translation>, and the smaller no larger than the larger</translation>
    </message>
    <message>
        <source>Зерно: целое число от 0 до 18446744073709551615</source>
        <translation>Seed: a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>--interrupts: прерываний больше, чем тактов с действием, самое большее </source>
        <translation>--interrupts: more interrupts than ticks with an action, at most </translation>
    </message>
    <message>
        <source>строка </source>
        <translation>line </translation>
    </message>
    <message>
        <source>ответ на такт дан дважды: </source>
        <translation>a tick is answered twice: </translation>
    </message>
    <message>
        <source>не понять строку: нужно «такт задача», например «3 A» или «3 —», или показатель</source>
        <translation>cannot read the line: “tick task” is needed, for example “3 A” or “3 —”, or a figure</translation>
    </message>
    <message>
        <source>в ответе нет ни одного такта: нужны строки «такт задача», например «3 A» или «3 —»</source>
        <translation>the answer has no tick: lines “tick task” are needed, for example “3 A” or “3 —”</translation>
    </message>
    <message>
        <source>нет ответа</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>в ответе </source>
        <translation>answered </translation>
    </message>
    <message>
        <source>верно </source>
        <translation>right is </translation>
    </message>
    <message>
        <source>а выполнение кончилось на такте </source>
        <translation>but the run ended at tick </translation>
    </message>
    <message>
        <source>Верно тактов: </source>
        <translation>Ticks right: </translation>
    </message>
    <message>
        <source>Верно показателей: </source>
        <translation>Figures right: </translation>
    </message>
    <message>
        <source> из </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Всё верно.</source>
        <translation>All right.</translation>
    </message>
    <message>
        <source>Есть ошибки.</source>
        <translation>There are mistakes.</translation>
    </message>
    <message>
        <source>Упражнение: </source>
        <translation>Exercise: </translation>
    </message>
    <message>
        <source>Политика: </source>
        <translation>Policy: </translation>
    </message>
    <message>
        <source>Счёт тактов: </source>
        <translation>Tick counting: </translation>
    </message>
    <message>
        <source>Длительность действия, мс: </source>
        <translation>Duration of an action, ms: </translation>
    </message>
    <message>
        <source>такт снятия после последнего действия задачи</source>
        <translation>a removal tick after a task’s last action</translation>
    </message>
    <message>
        <source>без такта снятия, время от 0</source>
        <translation>no removal tick, time from 0</translation>
    </message>
    <message>
        <source>Задачи</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>События (перед тактом)</source>
        <translation>Events (before the tick)</translation>
    </message>
    <message>
        <source>Задача</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Поступление</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Действий</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Приоритет</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Заблокирована</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>Tick</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>добавить </source>
        <translation>add </translation>
    </message>
    <message>
        <source>прервать выполняемую задачу</source>
        <translation>interrupt the running task</translation>
    </message>
    <message>
        <source>снять </source>
        <translation>remove </translation>
    </message>
    <message>
        <source>изменить </source>
        <translation>edit </translation>
    </message>
    <message>
        <source>остановить моделирование</source>
        <translation>stop the simulation</translation>
    </message>
    <message>
        <source>действий </source>
        <translation>actions </translation>
    </message>
    <message>
        <source>приоритет </source>
        <translation>priority </translation>
    </message>
    <message>
        <source>имя </source>
        <translation>name </translation>
    </message>
    <message>
        <source>заблокирована</source>
        <translation>blocked</translation>
    </message>
    <message>
        <source>Найдите: какая задача выполняет действие на каждом такте (или «—», если ни одна), и показатели выполнения: среднее ожидание, средний оборот, средний отклик.</source>
        <translation>Find: which task performs an action at each tick (or “—” if none), and the run’s figures: average waiting, average turnaround, average response.</translation>
    </message>
    <message>
        <source>Ответ: строка на такт, «такт задача», например «1 A» или «4 —»; проверка: task-scheduler --check ФАЙЛ ОТВЕТ</source>
        <translation>Answer: a line per tick, “tick task”, for example “1 A” or “4 —”; to check: task-scheduler --check FILE ANSWER</translation>
    </message>
    <message>
        <source>раздел,1,2,3,4,5</source>
        <translation>section,1,2,3,4,5</translation>
    </message>
    <message>
        <source>упражнение</source>
        <translation>exercise</translation>
    </message>
    <message>
        <source>политика</source>
        <translation>policy</translation>
    </message>
    <message>
        <source>счёт тактов</source>
        <translation>tick counting</translation>
    </message>
    <message>
        <source>задача</source>
        <translation>task</translation>
    </message>
    <message>
        <source>событие</source>
        <translation>event</translation>
    </message>
    <message>
        <source>найти</source>
        <translation>find</translation>
    </message>
    <message>
        <source>Такт %1</source>
        <translation>Tick %1</translation>
    </message>
    <message>
        <source>Такты %1–%2</source>
        <translation>Ticks %1–%2</translation>
    </message>
    <message>
        <source>разблокировать </source>
        <translation>unblock </translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Такт %1: %2</source>
        <translation>Tick %1: %2</translation>
    </message>
    <message>
        <source>Перед тактом %1: %2</source>
        <translation>Before tick %1: %2</translation>
    </message>
    <message>
        <source>%1 (по сценарию)</source>
        <translation>%1 (by the exercise)</translation>
    </message>
    <message>
        <source>Конец: задач и событий сценария не осталось</source>
        <translation>End: no tasks or exercise events left</translation>
    </message>
    <message>
        <source>выполняется %1, осталось действий: %2</source>
        <translation>%1 runs, actions left: %2</translation>
    </message>
    <message>
        <source>выполняется %1 — %2</source>
        <translation>%1 runs — %2</translation>
    </message>
    <message>
        <source>все задачи заблокированы — разблокирована %1</source>
        <translation>every task is blocked — %1 unblocked</translation>
    </message>
    <message>
        <source>%1 завершена и снята</source>
        <translation>%1 completed and removed</translation>
    </message>
    <message>
        <source>%1 снята: приоритет %2</source>
        <translation>%1 removed: priority %2</translation>
    </message>
    <message>
        <source>все задачи заблокированы — разблокирована %1, снята при выборе: %2</source>
        <translation>every task is blocked — %1 unblocked, removed when chosen: %2</translation>
    </message>
    <message>
        <source>%1 снята при выборе: %2</source>
        <translation>%1 removed when chosen: %2</translation>
    </message>
    <message>
        <source>приоритет %1</source>
        <translation>priority %1</translation>
    </message>
    <message>
        <source>действий нет</source>
        <translation>no actions</translation>
    </message>
    <message>
        <source>пусто — задач нет</source>
        <translation>idle — no tasks</translation>
    </message>
    <message>
        <source>без действия — %1 прервана</source>
        <translation>no action — %1 interrupted</translation>
    </message>
    <message>
        <source>без действия — выполнявшаяся %1 снята</source>
        <translation>no action — %1, which was running, removed</translation>
    </message>
    <message>
        <source>добавлена %1 (действий %2, приоритет %3)</source>
        <translation>%1 added (actions %2, priority %3)</translation>
    </message>
    <message>
        <source>прервана %1</source>
        <translation>%1 interrupted</translation>
    </message>
    <message>
        <source>изменена %1: без изменений</source>
        <translation>%1 edited: no changes</translation>
    </message>
    <message>
        <source>изменена %1: %2</source>
        <translation>%1 edited: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>имя %1 → %2</source>
        <translation>name %1 → %2</translation>
    </message>
    <message>
        <source>приоритет %1 → %2</source>
        <translation>priority %1 → %2</translation>
    </message>
    <message>
        <source>действий %1 → %2</source>
        <translation>actions %1 → %2</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>заблокирована: %1 → %2</source>
        <translation>blocked: %1 → %2</translation>
    </message>
    <message>
        <source>снята %1</source>
        <translation>%1 removed</translation>
    </message>
    <message>
        <source>снять %1 — такой задачи нет</source>
        <translation>remove %1 — no such task</translation>
    </message>
    <message>
        <source>изменить %1 — такой задачи нет</source>
        <translation>edit %1 — no such task</translation>
    </message>
    <message>
        <source>прервать нечего — ни одна задача не выполняется</source>
        <translation>nothing to interrupt — no task runs</translation>
    </message>
    <message>
        <source>%1; уходит на ввод-вывод</source>
        <translation>%1; goes away on I/O</translation>
    </message>
    <message>
        <source>без действия — %1 ушла на ввод-вывод</source>
        <translation>no action — %1 went away on I/O</translation>
    </message>
    <message>
        <source>простой — готовых задач нет, идёт ввод-вывод</source>
        <translation>idle — no task is ready, I/O under way</translation>
    </message>
    <message>
        <source>%1 вернулась с ввода-вывода</source>
        <translation>%1 came back from I/O</translation>
    </message>
    <message>
        <source>разблокирована %1: ввод-вывод прерван</source>
        <translation>%1 unblocked: its I/O ended early</translation>
    </message>
    <message>
        <source>разблокирована %1: прерывание снято</source>
        <translation>%1 unblocked: its interrupt lifted</translation>
    </message>
    <message>
        <source>разблокировать %1 — такой задачи нет</source>
        <translation>unblock %1 — no such task</translation>
    </message>
    <message>
        <source>разблокировать %1 — она не заблокирована</source>
        <translation>unblock %1 — it is not blocked</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Моделирование</source>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Экспорт</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>К последнему такту</source>
        <translation>To the last tick</translation>
    </message>
    <message>
        <source>Выбрать последний такт; диаграмма снова следует за новыми тактами (End на диаграмме)</source>
        <translation>Select the last tick; the timeline follows the new ticks again (End on the timeline)</translation>
    </message>
    <message>
        <source>&amp;Вкладка</source>
        <translation>&amp;Tab</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Язык окон и вывода; действует со следующего запуска</source>
        <translation>The language of the windows and the output; takes effect at the next start</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Отчёт…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Сохранить выполнение: текстом, как его выводит task-scheduler --run, или документом для печати (PDF, SVG, HTML, PNG) с задачами и диаграммой</source>
        <translation>Save the run: as text, as task-scheduler --run prints it, or as a document to print (PDF, SVG, HTML, PNG) with the tasks and the timeline</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save a report</translation>
    </message>
    <message>
        <source>отчёт.txt</source>
        <translation>report.txt</translation>
    </message>
    <message>
        <source>Текст (*.txt);;Документ PDF (*.pdf);;Рисунок SVG (*.svg);;Страница HTML (*.html);;Изображение PNG (*.png)</source>
        <translation>Text (*.txt);;PDF document (*.pdf);;SVG drawing (*.svg);;HTML page (*.html);;PNG image (*.png)</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1».</source>
        <translation>Could not save the file “%1”.</translation>
    </message>
    <message>
        <source>Журнал выполнения</source>
        <translation>Run journal</translation>
    </message>
    <message>
        <source>Описание упражнения</source>
        <translation>Exercise description</translation>
    </message>
    <message>
        <source>Причины по тактам</source>
        <translation>Reasons by tick</translation>
    </message>
    <message>
        <source>Статистика задач</source>
        <translation>Task statistics</translation>
    </message>
    <message>
        <source>Итоги прогона</source>
        <translation>Run summary</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Статистика в буфер обмена, столбцы через табуляцию</source>
        <translation>The statistics to the clipboard, columns separated by tabs</translation>
    </message>
    <message>
        <source>Сохранить CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Сохранить статистику в файл CSV</source>
        <translation>Save the statistics to a CSV file</translation>
    </message>
    <message>
        <source>Причины</source>
        <translation>Reasons</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Сравнение</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Моделирование</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Запуск моделирования</source>
        <translation>Start the simulation</translation>
    </message>
    <message>
        <source>Остановка</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Остановка моделирования</source>
        <translation>Stop the simulation</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Длительность действия: следующее большее значение</source>
        <translation>Action duration: the next longer value</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Длительность действия: следующее меньшее значение</source>
        <translation>Action duration: the next shorter value</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Narrower</translation>
    </message>
    <message>
        <source>Уже столбцы тактов (Ctrl+−, Ctrl+колесо)</source>
        <translation>Narrower tick columns (Ctrl+−, Ctrl+wheel)</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Wider</translation>
    </message>
    <message>
        <source>Шире столбцы тактов (Ctrl++, Ctrl+колесо)</source>
        <translation>Wider tick columns (Ctrl++, Ctrl+wheel)</translation>
    </message>
    <message>
        <source>Вместить весь прогон</source>
        <translation>Fit the whole run</translation>
    </message>
    <message>
        <source>Столбцы тактов такой ширины, чтобы весь прогон был виден сразу; диаграмма вмещает его и дальше, пока масштаб не изменён вручную</source>
        <translation>Tick columns as wide as shows the whole run at once; the timeline keeps fitting it until zoomed by hand</translation>
    </message>
    <message>
        <source>Упражнение</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>идёт моделирование</source>
        <translation>simulation running</translation>
    </message>
    <message>
        <source>моделирование остановлено</source>
        <translation>simulation stopped</translation>
    </message>
    <message>
        <source>Журнал выполнения — %1%2, такт %3</source>
        <translation>Run journal — %1%2, tick %3</translation>
    </message>
    <message>
        <source>%1 мс</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Длительность действия, мс</source>
        <translation>Action duration, ms</translation>
    </message>
    <message>
        <source>Прогон длиннее %1 тактов: ранние такты отброшены, показаны такты с %2.</source>
        <translation>The run is longer than %1 ticks: the early ticks were dropped; ticks from %2 on are shown.</translation>
    </message>
    <message>
        <source>журнал-такт-%1.%2</source>
        <translation>journal-tick-%1.%2</translation>
    </message>
    <message>
        <source>%1-такт-%2.%3</source>
        <translation>%1-tick-%2.%3</translation>
    </message>
    <message>
        <source>Сохранить диаграмму</source>
        <translation>Save the timeline</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Сохранить статистику</source>
        <translation>Save the statistics</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Временная диаграмма выполнения задач по тактам</source>
        <translation>Timeline of the tasks&apos; run, tick by tick</translation>
    </message>
    <message>
        <source>Цвета уровней очереди</source>
        <translation>Queue level colours</translation>
    </message>
    <message>
        <source>Полосы сравнения — в цветах уровней очереди, на которых шли задачи (mlfq): верхний уровень тёмный, ниже светлее</source>
        <translation>The comparison strips in the colours of the queue levels the tasks ran on (mlfq): the top level dark, lower ones lighter</translation>
    </message>
    <message>
        <source>Сохранить диаграмму (на вкладке «Сравнение» — полосы сравнения) как изображение PNG</source>
        <translation>Save the timeline (on the Comparison tab, the comparison’s strips) as a PNG image</translation>
    </message>
    <message>
        <source>Сохранить диаграмму (на вкладке «Сравнение» — полосы сравнения) как рисунок SVG</source>
        <translation>Save the timeline (on the Comparison tab, the comparison’s strips) as an SVG drawing</translation>
    </message>
    <message>
        <source>сравнение.%1</source>
        <translation>comparison.%1</translation>
    </message>
    <message>
        <source>%1-сравнение.%2</source>
        <translation>%1-comparison.%2</translation>
    </message>
    <message>
        <source>Сохранить полосы сравнения</source>
        <translation>Save the comparison’s strips</translation>
    </message>
</context>
<context>
    <name>PolicyList</name>
    <message>
        <source>пустое имя политики; есть %1</source>
        <translation>empty policy name; there are %1</translation>
    </message>
    <message>
        <source>нет политики «%1»; есть %2 (Q, K и A — целые от 1 до %3, S — от 0 до %3, уровней не больше %4, SEED — целое от 0 до 18446744073709551615)</source>
        <translation>no policy “%1”; there are %2 (Q, K and A are whole numbers from 1 to %3, S from 0 to %3, at most %4 levels, SEED a whole number from 0 to 18446744073709551615)</translation>
    </message>
</context>
<context>
    <name>PredictionMode</name>
    <message>
        <source>Предсказание</source>
        <translation>Predict</translation>
    </message>
    <message>
        <source>Перед каждым шагом предсказать, какая задача выполнит действие на следующем такте, и узнать, верно ли и почему</source>
        <translation>Before each step, predict which task does the action of the next tick, and learn whether it was right and why</translation>
    </message>
    <message>
        <source>Требовать предсказание</source>
        <translation>Require a prediction</translation>
    </message>
    <message>
        <source>Шаг и запуск ждут предсказания следующего такта</source>
        <translation>Step and start wait for a prediction of the next tick</translation>
    </message>
    <message>
        <source>Никто</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Предсказать такт без действия: ни одна задача не выполнит его</source>
        <translation>Predict an idle tick: no task does an action</translation>
    </message>
</context>
<context>
    <name>ProgramHelp</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Справка — Планировщик заданий</source>
        <translation>Help — Task Scheduler</translation>
    </message>
    <message>
        <source>Сочетания клавиш</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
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
        <source>Случайное упражнение</source>
        <translation>Random exercise</translation>
    </message>
    <message>
        <source>Другое</source>
        <translation>Another</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Зерно:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Задач:</source>
        <translation>Tasks:</translation>
    </message>
    <message>
        <source>Действий, от и до:</source>
        <translation>Actions, from and to:</translation>
    </message>
    <message>
        <source>Приоритеты, от и до:</source>
        <translation>Priorities, from and to:</translation>
    </message>
    <message>
        <source>Поступление до момента:</source>
        <translation>Arrivals up to time:</translation>
    </message>
    <message>
        <source>Прерываний:</source>
        <translation>Interrupts:</translation>
    </message>
    <message>
        <source>Зерно</source>
        <translation>Seed</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>выбрана (приоритет %1)</source>
        <translation>chosen (priority %1)</translation>
    </message>
    <message>
        <source>вытеснила %1 (приоритет %2)</source>
        <translation>preempted %1 (priority %2)</translation>
    </message>
    <message>
        <source>вытеснила %1 (приоритет %2 &gt; %3)</source>
        <translation>preempted %1 (priority %2 &gt; %3)</translation>
    </message>
    <message>
        <source>выбрана снова (приоритет %1): заблокированная %2 (приоритет %3) заставила выбрать заново</source>
        <translation>chosen again (priority %1): blocking %2 (priority %3) made the scheduler choose afresh</translation>
    </message>
    <message>
        <source>вытеснила %1 (приоритет %2 = %2, выше в списке): заблокированная %3 (приоритет %4) заставила выбрать заново</source>
        <translation>preempted %1 (priority %2 = %2, higher in the list): blocking %3 (priority %4) made the scheduler choose afresh</translation>
    </message>
    <message>
        <source>выбрана снова (приоритет %1): ушедшая на ввод-вывод %2 (приоритет %3) заставила выбрать заново</source>
        <translation>chosen again (priority %1): %2 (priority %3), away on I/O, made the scheduler choose afresh</translation>
    </message>
    <message>
        <source>вытеснила %1 (приоритет %2 = %2, выше в списке): ушедшая на ввод-вывод %3 (приоритет %4) заставила выбрать заново</source>
        <translation>preempted %1 (priority %2 = %2, higher in the list): %3 (priority %4), away on I/O, made the scheduler choose afresh</translation>
    </message>
    <message>
        <source>разблокирована: все задачи заблокированы</source>
        <translation>unblocked: every task is blocked</translation>
    </message>
    <message>
        <source>выбрана (первая в очереди)</source>
        <translation>chosen (first in the queue)</translation>
    </message>
    <message>
        <source>вытеснила %1 (первая в очереди)</source>
        <translation>preempted %1 (first in the queue)</translation>
    </message>
    <message>
        <source>выбрана (меньше всех действий: %1)</source>
        <translation>chosen (fewest actions: %1)</translation>
    </message>
    <message>
        <source>вытеснила %1 (меньше всех действий: %2)</source>
        <translation>preempted %1 (fewest actions: %2)</translation>
    </message>
    <message>
        <source>вытеснила %1 (осталось действий %2 &lt; %3)</source>
        <translation>preempted %1 (actions left %2 &lt; %3)</translation>
    </message>
    <message>
        <source>сменила %1: квант %2 истёк</source>
        <translation>replaced %1: its quantum of %2 ran out</translation>
    </message>
    <message>
        <source>выбрана (наименьший проход %1, шаг %2)</source>
        <translation>chosen (lowest pass %1, stride %2)</translation>
    </message>
    <message>
        <source>сменила %1 (проход %2 &lt; %3, шаг %4)</source>
        <translation>replaced %1 (pass %2 &lt; %3, stride %4)</translation>
    </message>
    <message>
        <source>выбрана жребием (билет %1 из %2, своих %3)</source>
        <translation>chosen by draw (ticket %1 of %2, holds %3)</translation>
    </message>
    <message>
        <source>сменила %1 по жребию (билет %2 из %3, своих %4)</source>
        <translation>replaced %1 by draw (ticket %2 of %3, holds %4)</translation>
    </message>
    <message>
        <source>приоритет %1</source>
        <translation>priority %1</translation>
    </message>
    <message>
        <source>приоритет %1 + %2 за ожидание</source>
        <translation>priority %1 + %2 for waiting</translation>
    </message>
    <message>
        <source>выбрана (%1)</source>
        <translation>chosen (%1)</translation>
    </message>
    <message>
        <source>вытеснила %1 (%2)</source>
        <translation>preempted %1 (%2)</translation>
    </message>
    <message>
        <source>вытеснила %1 (%2 &gt; %3)</source>
        <translation>preempted %1 (%2 &gt; %3)</translation>
    </message>
    <message>
        <source>вытеснила %1 (уровень %2, первая в очереди)</source>
        <translation>preempted %1 (level %2, first in the queue)</translation>
    </message>
    <message>
        <source>выбрана (уровень %1, первая в очереди)</source>
        <translation>chosen (level %1, first in the queue)</translation>
    </message>
    <message>
        <source>вытеснила %1 (уровень %2 выше уровня %3)</source>
        <translation>preempted %1 (level %2 above level %3)</translation>
    </message>
    <message>
        <source>выбрана снова: уровень %1: квант уровня исчерпан</source>
        <translation>chosen again: level %1: the level&apos;s quantum used up</translation>
    </message>
    <message>
        <source>выбрана снова: уровень %1 → %2: квант уровня исчерпан</source>
        <translation>chosen again: level %1 → %2: the level&apos;s quantum used up</translation>
    </message>
    <message>
        <source>сменила %1: уровень %2: квант уровня исчерпан (выбрана с уровня %3)</source>
        <translation>replaced %1: level %2: the level&apos;s quantum used up (chosen from level %3)</translation>
    </message>
    <message>
        <source>сменила %1: уровень %2 → %3: квант уровня исчерпан (выбрана с уровня %4)</source>
        <translation>replaced %1: level %2 → %3: the level&apos;s quantum used up (chosen from level %4)</translation>
    </message>
    <message>
        <source>сменила %1: подъём всех задач на верхний уровень</source>
        <translation>replaced %1: every task raised to the top level</translation>
    </message>
    <message>
        <source>выбрана снова: подъём всех задач на верхний уровень</source>
        <translation>chosen again: every task raised to the top level</translation>
    </message>
    <message>
        <source>выбрана снова жребием (билет %1 из %2, своих %3)</source>
        <translation>chosen again by draw (ticket %1 of %2, holds %3)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Упражнение: %1</source>
        <translation>Exercise: %1</translation>
    </message>
    <message>
        <source>Время     Запись</source>
        <translation>Time      Entry</translation>
    </message>
    <message>
        <source>Статистика по задачам</source>
        <translation>Statistics by task</translation>
    </message>
    <message>
        <source>Статистика по задачам (такты учебника: время от 0)</source>
        <translation>Statistics by task (textbook ticks: time from 0)</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>раздел</source>
        <translation>section</translation>
    </message>
    <message>
        <source>такт</source>
        <translation>tick</translation>
    </message>
    <message>
        <source>время</source>
        <translation>time</translation>
    </message>
    <message>
        <source>задача</source>
        <translation>task</translation>
    </message>
    <message>
        <source>показатель</source>
        <translation>figure</translation>
    </message>
    <message>
        <source>значение</source>
        <translation>value</translation>
    </message>
    <message>
        <source>упражнение</source>
        <translation>exercise</translation>
    </message>
    <message>
        <source>название</source>
        <translation>title</translation>
    </message>
    <message>
        <source>журнал</source>
        <translation>journal</translation>
    </message>
    <message>
        <source>запись</source>
        <translation>entry</translation>
    </message>
    <message>
        <source>итог</source>
        <translation>summary</translation>
    </message>
    <message>
        <source>Показатель</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>приоритет с вытеснением — правило программы</source>
        <translation>preemptive priority — the program&apos;s rule</translation>
    </message>
    <message>
        <source>приоритет без вытеснения</source>
        <translation>priority without preemption</translation>
    </message>
    <message>
        <source>в порядке поступления</source>
        <translation>in order of arrival</translation>
    </message>
    <message>
        <source>кратчайшая первой, без вытеснения</source>
        <translation>shortest first, without preemption</translation>
    </message>
    <message>
        <source>наименьший остаток первым, с вытеснением</source>
        <translation>least remaining first, with preemption</translation>
    </message>
    <message>
        <source>круговая, квант %1</source>
        <translation>round robin, quantum %1</translation>
    </message>
    <message>
        <source>шаговая: доли по билетам, без случая</source>
        <translation>stride: shares by tickets, without chance</translation>
    </message>
    <message>
        <source>лотерея по билетам, зерно %1</source>
        <translation>lottery by tickets, seed %1</translation>
    </message>
    <message>
        <source>приоритет со старением: +1 за %1 ожидания</source>
        <translation>priority with aging: +1 for %1 of waiting</translation>
    </message>
    <message>
        <source>%1 такт</source>
        <translation>%1 tick</translation>
    </message>
    <message>
        <source>%1 такта</source>
        <translation>%1 ticks</translation>
    </message>
    <message>
        <source>%1 тактов</source>
        <translation>%1 ticks</translation>
    </message>
    <message>
        <source>Политика</source>
        <translation>Policy</translation>
    </message>
    <message>
        <source>Такты программы: задача снимается на такте после последнего действия; время в тактах с 1.
По задачам — такт, на котором задача снята.</source>
        <translation>Program ticks: a task is removed at the tick after its last action; time in ticks from 1.
By task: the tick at which the task was removed.</translation>
    </message>
    <message>
        <source>Такты учебника: задача уходит в такте последнего действия; время от 0.
По задачам — время завершения.</source>
        <translation>Textbook ticks: a task leaves in the tick of its last action; time from 0.
By task: the completion time.</translation>
    </message>
    <message>
        <source>многоуровневая с обратной связью, кванты уровней в тактах: %1</source>
        <translation>multilevel feedback queue, the levels&apos; quanta in ticks: %1</translation>
    </message>
    <message>
        <source>; на уровень квантов: %1</source>
        <translation>; quanta a level: %1</translation>
    </message>
    <message>
        <source>; подъём всех каждые %1</source>
        <translation>; every task raised every %1</translation>
    </message>
</context>
<context>
    <name>RunDocument</name>
    <message>
        <source>Задачи</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Диаграмма</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Причины</source>
        <translation>Reasons</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Сравнение политик</source>
        <translation>Comparison of the policies</translation>
    </message>
    <message>
        <source>Политика: </source>
        <translation>Policy: </translation>
    </message>
    <message>
        <source>Задача</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Действий</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Приоритет</source>
        <translation>Priority</translation>
    </message>
</context>
<context>
    <name>States</name>
    <message>
        <source>Нет в списке</source>
        <translation>Not listed</translation>
    </message>
    <message>
        <source>Готов</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Ожидает</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Выполняется</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Снимается без действия</source>
        <translation>Removed without an action</translation>
    </message>
    <message>
        <source>Снята</source>
        <translation>Removed</translation>
    </message>
    <message>
        <source>вытеснена</source>
        <translation>preempted</translation>
    </message>
    <message>
        <source>прервана</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>изменена</source>
        <translation>edited</translation>
    </message>
    <message>
        <source>разблокирована</source>
        <translation>unblocked</translation>
    </message>
    <message>
        <source>завершена</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>снята: приоритет 0</source>
        <translation>removed: priority 0</translation>
    </message>
    <message>
        <source>снята: действий нет</source>
        <translation>removed: no actions</translation>
    </message>
    <message>
        <source>снята пользователем</source>
        <translation>removed by the user</translation>
    </message>
    <message>
        <source>конец задачи</source>
        <translation>end of the task</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Приоритет</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ввод-вывод</source>
        <translation>I/O</translation>
    </message>
    <message>
        <source>ушла на ввод-вывод</source>
        <translation>went away on I/O</translation>
    </message>
    <message>
        <source>блокировка снята досрочно</source>
        <translation>block ended early</translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>нет такого файла или папки</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>на устройстве не осталось места</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>превышена квота диска</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>читающая сторона канала закрыта</source>
        <translation>the reading end of the pipe is closed</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>часть пути не папка</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>файловая система только для чтения</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>слишком много символических ссылок</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>файл не открыт</source>
        <translation>the file is not open</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Не хватило памяти: действие не выполнено.</source>
        <translation>Out of memory: the action was not done.</translation>
    </message>
    <message>
        <source>%1: больше на 1</source>
        <translation>%1: up by 1</translation>
    </message>
    <message>
        <source>%1: меньше на 1</source>
        <translation>%1: down by 1</translation>
    </message>
    <message>
        <source>Планировщик заданий</source>
        <translation>Task Scheduler</translation>
    </message>
    <message>
        <source>Запуск новой задачи:</source>
        <translation>Start a new task:</translation>
    </message>
    <message>
        <source>Имя:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Число действий: </source>
        <translation>Actions: </translation>
    </message>
    <message>
        <source>Приоритет:</source>
        <translation>Priority:</translation>
    </message>
    <message>
        <source>Добавить задачу</source>
        <translation>Add task</translation>
    </message>
    <message>
        <source>Прервать задачу</source>
        <translation>Interrupt task</translation>
    </message>
    <message>
        <source>Снять задачу</source>
        <translation>Remove task</translation>
    </message>
    <message>
        <source>Запуск моделирования</source>
        <translation>Start simulation</translation>
    </message>
    <message>
        <source>Остановка моделирования</source>
        <translation>Stop simulation</translation>
    </message>
    <message>
        <source>Длительность действия, мс:</source>
        <translation>Action duration, ms:</translation>
    </message>
    <message>
        <source>Список запущенных задач:</source>
        <translation>Running tasks:</translation>
    </message>
    <message>
        <source>Процесс выполнения:</source>
        <translation>Execution:</translation>
    </message>
    <message>
        <source>Выполняется:</source>
        <translation>Running:</translation>
    </message>
    <message>
        <source>Приоритет: </source>
        <translation>Priority: </translation>
    </message>
    <message>
        <source>Осталось действий:</source>
        <translation>Actions left:</translation>
    </message>
    <message>
        <source>Правка:</source>
        <translation>Edit:</translation>
    </message>
    <message>
        <source>Число действий:</source>
        <translation>Actions:</translation>
    </message>
    <message>
        <source>Заблокировано</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Приоритет от 0 до 1000: выполняется задача с большим приоритетом</source>
        <translation>Priority from 0 to 1000: the task of higher priority runs</translation>
    </message>
    <message>
        <source>Имя новой задачи</source>
        <translation>Name of the new task</translation>
    </message>
    <message>
        <source>Имя новой задачи; без имени задача не добавляется</source>
        <translation>Name of the new task; a task without a name is not added</translation>
    </message>
    <message>
        <source>Число действий новой задачи</source>
        <translation>Actions of the new task</translation>
    </message>
    <message>
        <source>Сколько действий у задачи: за один такт выполняется одно действие</source>
        <translation>How many actions the task has: one action is done per tick</translation>
    </message>
    <message>
        <source>Приоритет новой задачи</source>
        <translation>Priority of the new task</translation>
    </message>
    <message>
        <source>Приоритет от 0 до 1000: выполняется задача с большим приоритетом, а задача с приоритетом 0 снимается без выполнения</source>
        <translation>Priority from 0 to 1000: the task of higher priority runs, and a task of priority 0 is removed without running</translation>
    </message>
    <message>
        <source>Длительность действия, мс</source>
        <translation>Action duration, ms</translation>
    </message>
    <message>
        <source>Длительность одного действия (такта) в миллисекундах</source>
        <translation>The duration of one action (tick) in milliseconds</translation>
    </message>
    <message>
        <source>Запущенные задачи; выберите задачу, чтобы изменить её или снять</source>
        <translation>The running tasks; choose a task to edit or remove it</translation>
    </message>
    <message>
        <source>Приоритет выполняемой задачи</source>
        <translation>Priority of the running task</translation>
    </message>
    <message>
        <source>Осталось действий выполняемой задаче</source>
        <translation>Actions left to the running task</translation>
    </message>
    <message>
        <source>Сколько действий осталось выполняемой задаче</source>
        <translation>How many actions the running task has left</translation>
    </message>
    <message>
        <source>Имя выбранной задачи</source>
        <translation>Name of the chosen task</translation>
    </message>
    <message>
        <source>Приоритет выбранной задачи</source>
        <translation>Priority of the chosen task</translation>
    </message>
    <message>
        <source>Число действий выбранной задачи</source>
        <translation>Actions of the chosen task</translation>
    </message>
    <message>
        <source>Сколько действий осталось выбранной задаче</source>
        <translation>How many actions the chosen task has left</translation>
    </message>
    <message>
        <source>Добавить задачу в конец списка. Задачи из файла упражнения — Ctrl+O, сохранить их в файл — Ctrl+S</source>
        <translation>Add the task at the end of the list. Tasks from an exercise file: Ctrl+O; save them to a file: Ctrl+S</translation>
    </message>
    <message>
        <source>Такт за тактом по таймеру. Один такт, пока моделирование остановлено, — F10; журнал выполнения — F2</source>
        <translation>Tick after tick by the timer. One tick while the simulation is stopped: F10; the run journal: F2</translation>
    </message>
    <message>
        <source>Остановить таймер; дальше по одному такту — F10</source>
        <translation>Stop the timer; then one tick at a time: F10</translation>
    </message>
    <message>
        <source>Состояние задач</source>
        <translation>State of the tasks</translation>
    </message>
    <message>
        <source>Статус: «Выполняется» — текущая задача, «Ожидает» — заблокированная, «Готов» — остальные; «Время» — время последнего такта</source>
        <translation>Status: “Running” is the current task, “Waiting” a blocked one, “Ready” the others; “Time” is the time of the last tick</translation>
    </message>
    <message>
        <source>Заблокированная задача ждёт, пока есть незаблокированные задачи</source>
        <translation>A blocked task waits while there are unblocked tasks</translation>
    </message>
    <message>
        <source>Журнал выполнения</source>
        <translation>Run journal</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Один такт, пока моделирование остановлено</source>
        <translation>One tick while the simulation is stopped</translation>
    </message>
</context>
<context>
    <name>TimelineLegend</name>
    <message>
        <source>Условные обозначения</source>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>TimelineWidget</name>
    <message>
        <source>Временная диаграмма</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>%1 — приоритет %2</source>
        <translation>%1 — priority %2</translation>
    </message>
    <message>
        <source>Такт %1, «%2»: %3</source>
        <translation>Tick %1, “%2”: %3</translation>
    </message>
    <message>
        <source>Отмечено: </source>
        <translation>Marked: </translation>
    </message>
    <message>
        <source>Такт %1</source>
        <translation>Tick %1</translation>
    </message>
</context>
</TS>
