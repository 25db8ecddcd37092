// SPDX-License-Identifier: GPL-3.0-or-later
// The tick of the textbook model (tick_model.h): the same choices as the program's tick, but
// no tick is spent on a task leaving or on a turn the user ended.

#include "core/model/tick_rules.h"

namespace {

class TextbookTick final : public TickRules {
public:
    void run(TaskScheduler::TickSteps& tick) const override {
        // The user ended the turn since the last tick, or left the task nothing to do.
        if (tick.turnInProgress() && tick.turnEnd() != TurnEnd::None)
            tick.endTurn(tick.turnEnd(), false);

        bool selecting = !tick.turnInProgress() || tick.mustChooseAgain();
        while (selecting) {
            tick.select();
            const TurnEnd end = tick.turnEnd();
            if (end == TurnEnd::None || end == TurnEnd::NoTask)
                break;
            // Chosen with nothing to do: it leaves, and the same tick chooses again.
            tick.endTurn(end, true);
        }

        tick.writeRows();
        if (tick.turnEnd() == TurnEnd::NoTask) {
            tick.endTurn(TurnEnd::NoTask, false);
            tick.idle(TurnEnd::NoTask, false);
            return;
        }
        tick.act();
        // A finished task leaves in the tick of its last action.
        if (tick.turnEnd() == TurnEnd::NoActions)
            tick.endTurn(TurnEnd::NoActions, false);
    }
};

} // namespace

const TickRules& textbookTickRules() noexcept {
    static const TextbookTick rules;
    return rules;
}
