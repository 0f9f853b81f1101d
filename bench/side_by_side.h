#pragma once

#include "peer_solver.h"
#include "puzzle_sets.h"

// Our solution count and the peer's on the same puzzles, in one process,
// each puzzle timed by turns, the median of five runs each.
struct SideBySide
{
    Spread ours;
    Spread peer; // zero when the peer is not at hand
    bool agree; // the same count on every puzzle (or no peer to ask)
};

inline double medianOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline SideBySide timeSideBySide(const std::vector<solver::Grid> &set)
{
    std::vector<double> ours, peer;
    bool agree = true;
    for (const solver::Grid &puzzle : set) {
        const std::string text = peerText(puzzle);
        std::vector<double> ourRuns, peerRuns;
        solver::SolutionCount count {};
        int peerSolutions = 0;
        for (int run = 0; run < 5; ++run) {
            ourRuns.push_back(nsOf([&] { count = solver::countSolutions(puzzle); }));
            if (peerAtHand())
                peerRuns.push_back(nsOf([&] { peerSolutions = peerCount(text); }));
        }
        ours.push_back(medianOf(ourRuns));
        if (peerAtHand()) {
            peer.push_back(medianOf(peerRuns));
            agree &= int(count) == peerSolutions; // None, One, Many are 0, 1, 2
        }
    }
    return { spreadOf(ours), peer.empty() ? Spread { 0, 0 } : spreadOf(peer), agree };
}
