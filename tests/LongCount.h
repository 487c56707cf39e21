// Wheelwright - lottery wheeling
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A question whose prize tiers take some seconds to count, for the tests of what a window shows
// while it counts.
#pragma once

#include "core/Play.h"

#include <bit>
#include <cstdint>

// Seven of fifty and a bonus ball, on 900 tickets spread at random over 40 numbers, which leave
// few draws alike; the nine tiers of such a game, all shared.
inline OddsQuestion longTierCount()
{
    OddsQuestion q;
    q.lottery = {50, 7, 1, 0, 0};
    q.wheel.numbers = 40;
    std::uint64_t state = 7;
    while (q.wheel.lines.size() < 900) {
        std::uint64_t line = 0;
        while (std::popcount(line) < 7) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            line |= std::uint64_t{1} << ((state >> 33) % 40);
        }
        q.wheel.lines.push_back(line);
    }
    q.label = QStringLiteral("random");
    const auto shared = [](const char *name, int main, int supplementary) {
        TierRule t;
        t.name = QLatin1String(name);
        t.main = main;
        t.supplementary = supplementary;
        t.prize = TierRule::Prize::Shared;
        return t;
    };
    q.tiers = {shared("7 matches", 7, 0), shared("6 + bonus", 6, 1), shared("6 matches", 6, 0),
               shared("5 + bonus", 5, 1), shared("5 matches", 5, 0), shared("4 + bonus", 4, 1),
               shared("4 matches", 4, 0), shared("3 + bonus", 3, 1), shared("3 matches", 3, 0)};
    return q;
}
