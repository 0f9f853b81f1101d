#pragma once

#include "grid.h"

#include <fstream>
#include <string>
#include <vector>

// A spread of the puzzles of a list of bench/data: at most `count`, evenly over it.
namespace puzzle_sample {

inline std::vector<std::string> taken(const std::string &name, std::size_t count)
{
    std::ifstream file(std::string(SOLVER_DATA_DIR) + "/" + name);
    std::vector<std::string> all;
    for (std::string line; std::getline(file, line);) {
        if (line.size() >= std::size_t(solver::CellCount) && line[0] != '#')
            all.push_back(line.substr(0, solver::CellCount));
    }
    const std::size_t stride = (all.size() + count - 1) / count;
    std::vector<std::string> sample;
    for (std::size_t i = 0; i < all.size() && sample.size() < count; i += stride)
        sample.push_back(all[i]);
    return sample;
}

} // namespace puzzle_sample
