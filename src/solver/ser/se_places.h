#pragma once

#include "techniques/units.h"

#include <array>
#include <cstdint>

// Tables that spare SE's propagation its scans of groups: a cell's peers in
// the order SE's chains look at them, and each digit's places in each group
// as bits, so that a digit's last place in a group is one test.
namespace solver::se {

// The peers of a cell in SE's order: its box, then its row, then its column,
// each cell once.
inline constexpr auto SePeers = [] {
    std::array<std::array<std::uint8_t, PeerCount>, CellCount> peers {};
    for (int cell = 0; cell < CellCount; ++cell) {
        const int box = Units.ofCell[cell][2];
        int count = 0;
        for (int unit : { box, int(Units.ofCell[cell][0]), int(Units.ofCell[cell][1]) }) {
            for (int peer : Units.cells[unit]) {
                const bool inBox = Units.ofCell[peer][2] == box;
                if (peer != cell && (unit == box || !inBox))
                    peers[cell][count++] = std::uint8_t(peer);
            }
        }
    }
    return peers;
}();

// Where a cell stands in each of its groups (row, column, box): the bit of
// its place in a group's places.
inline constexpr auto PlaceInUnit = [] {
    std::array<std::array<std::uint8_t, 3>, CellCount> places {};
    for (int unit = 0; unit < UnitCount; ++unit) {
        for (int p = 0; p < BoardSize; ++p) {
            const int cell = Units.cells[unit][p];
            for (int k = 0; k < 3; ++k) {
                if (Units.ofCell[cell][k] == unit)
                    places[cell][k] = std::uint8_t(p);
            }
        }
    }
    return places;
}();

// Each digit's places (bit p: the group's p-th cell) in each group.
class PlaceTable
{
public:
    explicit PlaceTable(const Candidates &marks)
    {
        for (int cell = 0; cell < CellCount; ++cell) {
            forEachDigit(marks[cell], [&](int digit) {
                for (int k = 0; k < 3; ++k)
                    places_[Units.ofCell[cell][k]][digit] |= 1u << PlaceInUnit[cell][k];
            });
        }
    }
    unsigned of(int unit, int digit) const { return places_[unit][digit]; }
    // The digit struck from the cell: gone from the cell's three groups.
    void strike(int cell, int digit)
    {
        for (int k = 0; k < 3; ++k)
            places_[Units.ofCell[cell][k]][digit] &= ~(1u << PlaceInUnit[cell][k]);
    }

private:
    std::array<std::array<std::uint16_t, BoardSize + 1>, UnitCount> places_ {};
};

} // namespace solver::se
