// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/policies/feedback_queue_policy.h"

#include "core/text/translatable.h"
#include "core/text/words.h"

#include <algorithm>
#include <utility>

// The feedback queue's own words: its title and its reasons.
namespace {

// Keeps ready tasks in one linked queue per level, picks the head of the highest non-empty one,
// and words the reason for each pick. Task events move ids between queues_ and blocked_. On a
// tick, mustChooseAgain either lets the running task go on and counts the tick through ran, or
// returns true and leaves the counting to choose, so a tick is never counted twice. cause_ carries
// the reason from the first to the second. A boost relinks the queues and raises boosts_ instead
// of visiting tasks, so levels and used ticks must be read through levelOfPlace and usedOf.
std::string reasonWords(const char* source, std::initializer_list<std::string_view> arguments) {
    return text::say("Reasons", source, arguments);
}

std::string levelNumber(std::uint32_t level) {
    return std::to_string(level);
}

} // namespace

std::string reason::HeadOfLevel::text(const ReasonNames& names) const {
    if (names.tookOver())
        return reasonWords(
            QT_TRANSLATE_NOOP("Reasons", "вытеснила %1 (уровень %2, первая в очереди)"),
            {names.tookOverFrom, levelNumber(level)});
    return reasonWords(QT_TRANSLATE_NOOP("Reasons", "выбрана (уровень %1, первая в очереди)"),
                       {levelNumber(level)});
}

// Without a task that was taken over from there is no second level to compare with, so the wording
// falls back to that of a plain head of level.
std::string reason::HigherLevel::text(const ReasonNames& names) const {
    if (!names.tookOver())
        return HeadOfLevel{level}.text(names);
    return reasonWords(QT_TRANSLATE_NOOP("Reasons", "вытеснила %1 (уровень %2 выше уровня %3)"),
                       {names.tookOverFrom, levelNumber(level), levelNumber(other)});
}

std::string reason::LevelQuantumUsed::text(const ReasonNames& names) const {
    if (!names.tookOver()) {
        // Equal levels mean that the task still had allotment left or was on the lowest level
        // already; one number then says it all.
        if (from == to)
            return reasonWords(
                QT_TRANSLATE_NOOP("Reasons", "выбрана снова: уровень %1: квант уровня исчерпан"),
                {levelNumber(from)});
        return reasonWords(
            QT_TRANSLATE_NOOP("Reasons", "выбрана снова: уровень %1 → %2: квант уровня исчерпан"),
            {levelNumber(from), levelNumber(to)});
    }
    if (from == to)
        return reasonWords(QT_TRANSLATE_NOOP("Reasons", "сменила %1: уровень %2: квант уровня "
                                                        "исчерпан (выбрана с уровня %3)"),
                           {names.tookOverFrom, levelNumber(from), levelNumber(level)});
    return reasonWords(
        QT_TRANSLATE_NOOP("Reasons", "сменила %1: уровень %2 → %3: квант уровня "
                                     "исчерпан (выбрана с уровня %4)"),
        {names.tookOverFrom, levelNumber(from), levelNumber(to), levelNumber(level)});
}

std::string reason::LevelsBoosted::text(const ReasonNames& names) const {
    if (names.tookOver())
        return reasonWords(
            QT_TRANSLATE_NOOP("Reasons", "сменила %1: подъём всех задач на верхний уровень"),
            {names.tookOverFrom});
    return reasonWords(
        QT_TRANSLATE_NOOP("Reasons", "выбрана снова: подъём всех задач на верхний уровень"), {});
}

// The allotment and boost clauses appear only when they differ from the defaults: quanta 1, 2, 4
// with allotment 1 and no boost give just the list "1, 2, 4".
std::string FeedbackQueuePolicy::title(const FeedbackQueueParameters& parameters) {
    std::string quanta;
    for (const std::uint64_t quantum : parameters.quanta) {
        if (!quanta.empty())
            quanta += ", ";
        quanta += std::to_string(quantum);
    }
    std::string title = text::say("Report",
                                  QT_TRANSLATE_NOOP("Report", "многоуровневая с обратной связью, "
                                                              "кванты уровней в тактах: %1"),
                                  {quanta});
    if (parameters.allotment != 1)
        title += text::say("Report", QT_TRANSLATE_NOOP("Report", "; на уровень квантов: %1"),
                           {std::to_string(parameters.allotment)});
    if (parameters.boostEvery != 0)
        title += text::say("Report", QT_TRANSLATE_NOOP("Report", "; подъём всех каждые %1"),
                           {words::tickCount(parameters.boostEvery)});
    return title;
}

// Splits at the first slash: "1,2,4/allot=2/boost=10" gives the quanta "1,2,4" and the options
// "/allot=2/boost=10". Any part that doesn't fit rejects the whole text; no partial result is
// returned.
std::optional<FeedbackQueueParameters> FeedbackQueuePolicy::parse(ParameterText text) {
    if (!text)
        return std::nullopt;
    std::string_view rest = *text;
    const std::size_t slash = rest.find('/');
    std::string_view quanta = rest.substr(0, slash);
    // The slash stays at the front of rest, because the option loop strips one character before it
    // reads each option.
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    FeedbackQueueParameters parameters;
    while (true) {
        const std::size_t comma = quanta.find(',');
        const std::optional<std::uint64_t> quantum = countOf(quanta.substr(0, comma));
        // The size is tested before the push, so sixteen quanta pass and a seventeenth is refused.
        if (!quantum || parameters.quanta.size() == maxFeedbackLevels)
            return std::nullopt;
        parameters.quanta.push_back(*quantum);
        if (comma == std::string_view::npos)
            break;
        quanta.remove_prefix(comma + 1);
    }
    bool allotGiven = false;
    bool boostGiven = false;
    while (!rest.empty()) {
        // rest starts with '/'.
        rest.remove_prefix(1);
        // A trailing slash leaves an empty option, which matches neither prefix and is refused
        // below.
        const std::size_t next = rest.find('/');
        const std::string_view option = rest.substr(0, next);
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
        // The flag is part of the condition, so a second "allot=" falls through to the refusal
        // instead of overwriting the first. The 6 is the length of the prefix, for "boost=" as
        // well.
        if (option.starts_with("allot=") && !allotGiven) {
            const std::optional<std::uint64_t> allotment = countOf(option.substr(6));
            if (!allotment)
                return std::nullopt;
            parameters.allotment = *allotment;
            allotGiven = true;
        } else if (option.starts_with("boost=") && !boostGiven) {
            const std::string_view every = option.substr(6);
            // Zero is accepted here by itself, since it means no boost and is not a count that
            // countOf has to pass.
            const std::optional<std::uint64_t> boost = every == "0" ? 0 : countOf(every);
            if (!boost)
                return std::nullopt;
            parameters.boostEvery = *boost;
            boostGiven = true;
        } else {
            return std::nullopt;
        }
    }
    return parameters;
}

// Parameters may come from elsewhere than parse, so the least usable values are enforced here.
// Quanta are divisors in quantumUsedUp and elsewhere and must not be 0, and at least one level
// must exist because new tasks go to queues_[0].
FeedbackQueuePolicy::FeedbackQueuePolicy(FeedbackQueueParameters parameters)
    : parameters_(std::move(parameters)) {
    if (parameters_.quanta.empty())
        parameters_.quanta.push_back(1);
    for (std::uint64_t& quantum : parameters_.quanta)
        quantum = std::max<std::uint64_t>(quantum, 1);
    parameters_.allotment = std::max<std::uint64_t>(parameters_.allotment, 1);
    queues_.resize(parameters_.quanta.size());
}

// Empties the queues but keeps their number, which is the number of levels. causeFrom_ and
// causeTo_ may keep old values, as they are read only under Cause::QuantumUsed.
void FeedbackQueuePolicy::clear() {
    queues_.assign(queues_.size(), Queue{});
    places_.clear();
    blocked_.clear();
    boosts_ = 0;
    nextBoost_ = 0;
    boostedAt_ = 0;
    cause_ = Cause::None;
}

// May grow places_ and so invalidate references into it. A caller that holds a Place& can still
// call pushBack or unlink for the same task, because its slot exists by then.
FeedbackQueuePolicy::Place& FeedbackQueuePolicy::placeOf(std::uint64_t taskId) {
    if (taskId >= places_.size())
        places_.resize(taskId + 1);
    return places_[taskId];
}

// A stamp older than boosts_ means a boost has come since: with boosts_ at 3, a place stamped 2 on
// level 2 reads as level 0.
std::uint32_t FeedbackQueuePolicy::levelOfPlace(const Place& place) const noexcept {
    return place.boosts == boosts_ ? place.level : 0;
}

std::uint64_t FeedbackQueuePolicy::usedOf(const Place& place) const noexcept {
    return place.boosts == boosts_ ? place.used : 0;
}

// Changes no links. A queued task must be unlinked before its level changes, or unlink would later
// adjust the head, tail and size of the wrong queue.
void FeedbackQueuePolicy::setLevel(Place& place, std::uint32_t level, std::uint64_t used) noexcept {
    place.level = level;
    place.used = used;
    place.boosts = boosts_;
}

std::uint32_t FeedbackQueuePolicy::levelOf(std::uint64_t taskId) const noexcept {
    return taskId < places_.size() ? levelOfPlace(places_[taskId]) : 0;
}

// The level must be set already, as it selects the queue. Id 0 marks the end of a list, so it
// can't be a task's id here.
void FeedbackQueuePolicy::pushBack(std::uint64_t taskId) {
    Place& place = placeOf(taskId);
    Queue& queue = queues_[levelOfPlace(place)];
    place.previous = queue.tail;
    place.next = 0;
    place.queued = true;
    if (queue.tail != 0)
        places_[queue.tail].next = taskId;
    else
        queue.head = taskId;
    queue.tail = taskId;
    ++queue.size;
}

// Does nothing for a task that isn't queued, so callers needn't know whether it was blocked or
// already taken out.
void FeedbackQueuePolicy::unlink(std::uint64_t taskId) {
    Place& place = placeOf(taskId);
    if (!place.queued)
        return;
    Queue& queue = queues_[levelOfPlace(place)];
    if (place.previous != 0)
        places_[place.previous].next = place.next;
    else
        queue.head = place.next;
    if (place.next != 0)
        places_[place.next].previous = place.previous;
    else
        queue.tail = place.previous;
    --queue.size;
    place.previous = place.next = 0;
    place.queued = false;
}

std::uint32_t FeedbackQueuePolicy::highestLevel() const noexcept {
    std::uint32_t level = 0;
    while (level < levels() && queues_[level].size == 0)
        ++level;
    return level;
}

void FeedbackQueuePolicy::boostIfDue(std::uint64_t tick) {
    const std::uint64_t every = parameters_.boostEvery;
    if (every == 0)
        return;
    // The first boost falls one full period after tick 1: with a period of 10, at tick 11, then 21
    // and so on.
    if (nextBoost_ == 0)
        nextBoost_ = every + 1;
    if (tick < nextBoost_)
        return;
    // Skips periods that have passed, so a late call boosts once: at tick 35 with 11 due, the next
    // becomes 41. It also makes the second call within a tick, from choose, do nothing.
    while (nextBoost_ <= tick)
        nextBoost_ += every;
    // Each level's queue joins the end of the one above, in order: the order of the tasks
    // from the top is kept, and a task's level reads 0 from now on.
    Queue& top = queues_[0];
    for (std::uint32_t level = 1; level < levels(); ++level) {
        Queue& queue = queues_[level];
        if (queue.size == 0)
            continue;
        // Only the two ends are joined, whatever the queue's length. If the top is empty, the
        // moved head already has 0 as its previous.
        if (top.tail != 0) {
            places_[top.tail].next = queue.head;
            places_[queue.head].previous = top.tail;
        } else {
            top.head = queue.head;
        }
        top.tail = queue.tail;
        top.size += queue.size;
        queue = Queue{};
    }
    // This one step makes the level and used ticks of all places read as 0, which matches the
    // queue they are now linked in.
    ++boosts_;
    boostedAt_ = tick;
}

void FeedbackQueuePolicy::taskAdded(const TTask& task) {
    Place& place = placeOf(task.id);
    // Wipes links and counts that an earlier task with the same id may have left behind.
    place = Place{};
    setLevel(place, 0, 0);
    if (task.blocked)
        blocked_.insert(task.id);
    else
        pushBack(task.id);
}

void FeedbackQueuePolicy::taskChanged(const TTask& task, const TaskKeys& before) {
    if (before.blocked == task.blocked)
        return;
    if (task.blocked) {
        Place& place = placeOf(task.id);
        // Blocked as its quantum ran out: the quantum counts as used up at its level.
        const std::uint32_t level = levelOfPlace(place);
        // mustChooseAgain would have moved this task down at its next check, but a blocked task
        // leaves its queue before that. With quantum 4 and allotment 2, blocking after 8 ticks
        // moves it down, while after 4 or 7 it keeps its level and its count.
        if (quantumUsedUp(place) &&
            usedOf(place) / parameters_.quanta[level] >= parameters_.allotment &&
            level + 1 < levels()) {
            // Comes before setLevel because unlink finds the queue by the old level; the unlink
            // below then has nothing left to do.
            unlink(task.id);
            setLevel(place, level + 1, 0);
        }
        unlink(task.id);
        blocked_.insert(task.id);
        return;
    }
    blocked_.erase(task.id);
    pushBack(task.id);
}

void FeedbackQueuePolicy::taskRemoved(const TTask& task) {
    unlink(task.id);
    blocked_.erase(task.id);
}

// Reads through the boost stamp and writes a fresh one, so the first tick after a boost is stored
// as level 0 with 1 used.
void FeedbackQueuePolicy::ran(std::uint64_t taskId) {
    Place& place = placeOf(taskId);
    setLevel(place, levelOfPlace(place), usedOf(place) + 1);
}

bool FeedbackQueuePolicy::quantumUsedUp(const Place& place) const noexcept {
    const std::uint64_t used = usedOf(place);
    // A count of 0 is also a multiple of the quantum, but the task hasn't run on this level yet.
    return used != 0 && used % parameters_.quanta[levelOfPlace(place)] == 0;
}

bool FeedbackQueuePolicy::mustChooseAgain(const Candidates& candidates) {
    boostIfDue(candidates.tick);
    const TTask* running = candidates.running();
    if (!running)
        return false;
    // The boost may have put other tasks level with the running one, so choose runs again and
    // gives the boost as the reason.
    if (boostedAt_ == candidates.tick)
        return true;
    Place& place = placeOf(running->id);
    const std::uint32_t level = levelOfPlace(place);
    // Goes to the back even when it keeps its level, which makes the round robin. With quantum 4
    // and allotment 2, the count 4 gives one quantum and it stays; 8 gives two and it goes down
    // with the count at 0.
    if (place.queued && quantumUsedUp(place)) {
        unlink(running->id);
        const std::uint64_t quanta = usedOf(place) / parameters_.quanta[level];
        if (quanta >= parameters_.allotment && level + 1 < levels())
            setLevel(place, level + 1, 0);
        pushBack(running->id);
        const std::uint32_t now = levelOfPlace(place);
        // If it kept its level and is still the head of the highest queue, it simply goes on and
        // no new choice is reported.
        if (now != level || queues_[highestLevel()].head != running->id) {
            cause_ = Cause::QuantumUsed;
            causeFrom_ = level;
            causeTo_ = now;
            return true;
        }
    } else if (highestLevel() < level) {
        cause_ = Cause::HigherLevel;
        return true;
    }
    ran(running->id);
    return false;
}

Choice FeedbackQueuePolicy::choose(const Candidates& candidates) {
    boostIfDue(candidates.tick);
    // Taken and reset at once, so that a return without a task can't leave an old cause for a
    // later choice.
    const Cause cause = std::exchange(cause_, Cause::None);
    const std::uint32_t level = highestLevel();
    if (level == levels()) {
        // Every listed task is blocked, or none is listed. While one is away on I/O the run
        // waits for it, and the time away is no time run at a level.
        if (blocked_.empty() || candidates.ioUnderWay)
            return {-1, reason::HeadOfLevel{}};
        // The set is ordered by id, so its first element is the task nearest the top of the list.
        const std::uint64_t chosenId = *blocked_.begin();
        ran(chosenId);
        return {candidates.list.positionOfId(chosenId), reason::HeadOfLevel{levelOf(chosenId) + 1}};
    }
    const std::uint64_t chosenId = queues_[level].head;
    ran(chosenId);
    const int position = candidates.list.positionOfId(chosenId);
    const TTask* running = candidates.running();
    // Tested before the cause, so a boost on this tick is the reason given whatever else happened.
    if (boostedAt_ == candidates.tick)
        return {position, reason::LevelsBoosted{}};
    switch (cause) {
    case Cause::QuantumUsed:
        // Levels count from 0 inside and from 1 in reasons. If the task on level 0 drops to 1 and
        // another on level 0 follows, this gives 1, 1, 2.
        return {position, reason::LevelQuantumUsed{level + 1, causeFrom_ + 1, causeTo_ + 1}};
    case Cause::HigherLevel:
        if (running && running->id != chosenId)
            return {position, reason::HigherLevel{level + 1, levelOf(running->id) + 1}};
        break;
    case Cause::None:
        break;
    }
    return {position, reason::HeadOfLevel{level + 1}};
}
