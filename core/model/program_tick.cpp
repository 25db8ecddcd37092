// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own tick (tick_model.h): choose if the turn is over or the policy says so,
// write the table, then either one action or the end of the turn, which costs the tick.

#include "core/model/tick_rules.h"

namespace {

class ProgramTick final : public TickRules {
public:
    void run(TaskScheduler::TickSteps& tick) const override {
        const bool selecting = !tick.turnInProgress() || tick.mustChooseAgain();
        if (selecting)
            tick.select();
        tick.writeRows();
        const TurnEnd end = tick.turnEnd();
        if (end == TurnEnd::None) {
            tick.act();
            return;
        }
        const bool left = tick.endTurn(end, selecting);
        tick.idle(end, left);
    }
};

} // namespace

const TickRules& programTickRules() noexcept {
    static const ProgramTick rules;
    return rules;
}
