/*
 * Opens a play session at a fixed date and moves a bot through it one step at a time, handing the
 * host and the runner to the caller's callback between steps.
 */
#include "lab/chapter_one_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "lab/game_play_host.h"
#include "lab/options.h"
#include "lab/play.h"
#include "lab/play_runner.h"

namespace lab {

bool PlayChapterOne(const char* name, uint64_t seed,
                    const std::function<bool(GamePlayHost&, PlayRunner&)>& watch) {
    PlaySession session;
    std::string error;
    std::ostringstream out, err;
    int64_t date = 0;
    if (!ParseDate("2027-01-04T10:00", date) || !OpenPlaySession("", seed, date, "", session, error, err)) {
        ADD_FAILURE() << "the play did not open: " << error << err.str();
        return false;
    }
    GamePlayHost host;
    PlayRunner runner(host, session.environment, name, out, {});
    if (!runner.Begin(error)) {
        ADD_FAILURE() << error;
        return false;
    }
    while (!runner.IsShown(kChapterResultClose) && runner.Seconds() < kChapterSeconds) {
        if (!runner.BotStep(error)) {
            ADD_FAILURE() << error;
            return false;
        }
        // Stopping here is no failure, and the panel is looked up again below: a `watch` that
        // returns false on the very step that shows it still gets true.
        if (!watch(host, runner)) break;
    }
    return runner.IsShown(kChapterResultClose);
}

}  // namespace lab
