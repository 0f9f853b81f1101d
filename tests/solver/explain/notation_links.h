/*
 * Reads the chain notation back and checks it against a position. Text is a cursor over a string:
 * readRun parses nodes joined by '=' or '-', and readVerdict parses parts separated by ", ".
 * positionOf turns digits and candidate bits into the marks still live, and strong() and weak()
 * decide whether a link between two nodes holds on those marks. Cells run from 0 to 80 by rows.
 * Groups count rows as 0 to 8, columns as 9 to 17 and boxes as 18 to 26. Malformed text throws
 * std::runtime_error naming the offset.
 */
#pragma once

#include "grid.h"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The notation reader's parts: the text read into nodes, links and a
// verdict, and the rules of strong and weak links on the position's marks.
namespace notation_reader::links {

using Mark = std::pair<int, int>; // cell, digit
using Marks = std::set<Mark>;

// A node has several cells or several digits, but readNode rejects one that has both.
struct Node
{
    std::vector<int> cells;
    std::vector<int> digits;
    // Pairs every cell with every digit.
    Marks marks() const
    {
        Marks all;
        for (int cell : cells)
            for (int digit : digits)
                all.insert({ cell, digit });
        return all;
    }
    bool operator==(const Node &) const = default;
};

// The position as the reader sees it: a mark counts when on and allowed by the digits.
struct Position
{
    // digits holds 0 for an empty cell. live holds the marks that are on and that no placed digit
    // in a peer rules out.
    std::vector<int> digits;
    std::vector<std::set<int>> live;
};

inline int row(int cell)
{
    return cell / 9;
}
inline int col(int cell)
{
    return cell % 9;
}
inline int box(int cell)
{
    // For example, cell 40 has row 4 and column 4, which gives box 4/3*3 + 4/3 = 4, the centre box
    // counting from 0.
    return row(cell) / 3 * 3 + col(cell) / 3;
}
inline bool sees(int a, int b)
{
    // A cell never sees itself, so a node never links to itself through sees().
    return a != b && (row(a) == row(b) || col(a) == col(b) || box(a) == box(b));
}
// The 27 groups: rows, columns, boxes.
inline std::vector<int> groupCells(int group)
{
    // Scans all 81 cells in order, so the returned cells come out ascending.
    std::vector<int> cells;
    for (int cell = 0; cell < 81; ++cell) {
        const int of[3] = { row(cell), 9 + col(cell), 18 + box(cell) };
        if (std::find(std::begin(of), std::end(of), group) != std::end(of))
            cells.push_back(cell);
    }
    return cells;
}

inline Position positionOf(const solver::Grid &digits, const solver::Candidates &marks)
{
    // A filled cell gets an empty live set, because the digit loop only runs while the cell is
    // empty.
    Position position { std::vector<int>(digits.begin(), digits.end()), {} };
    for (int cell = 0; cell < 81; ++cell) {
        std::set<int> on;
        for (int digit = 1; digit <= 9 && digits[cell] == 0; ++digit) {
            bool placedInPeer = false;
            for (int other = 0; other < 81; ++other)
                placedInPeer |= sees(cell, other) && digits[other] == digit;
            // Reads the mark for a digit as bit number digit of the cell's mask.
            if ((marks[cell] >> digit & 1) && !placedInPeer)
                on.insert(digit);
        }
        position.live.push_back(on);
    }
    return position;
}

struct Text
{
    // Holds a reference, so a Text must not outlive the string it reads.
    const std::string &s;
    std::size_t at = 0;
    bool next(char c)
    {
        if (at < s.size() && s[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    int digit()
    {
        // Accepts only the characters '1' to '9'. A 0 or the end of the text throws.
        if (at >= s.size() || s[at] < '1' || s[at] > '9')
            throw std::runtime_error("a digit expected at " + std::to_string(at));
        return s[at++] - '0';
    }
    std::vector<int> digits()
    {
        // Reads at least one digit, then every digit that follows it.
        std::vector<int> list { digit() };
        while (at < s.size() && s[at] >= '1' && s[at] <= '9')
            list.push_back(digit());
        return list;
    }
    void expect(char c)
    {
        if (!next(c))
            throw std::runtime_error(std::string("'") + c + "' expected at " + std::to_string(at));
    }
};

// "r1c2", "r1c23", "r12c3", "r1c2|r3c1"
inline std::vector<int> readCells(Text &text)
{
    // "r12c3" gives rows {1, 2} and column {3}, which are cells 2 and 11. Parts joined by '|' add
    // their cells to the same list.
    std::vector<int> cells;
    do {
        text.expect('r');
        const std::vector<int> rows = text.digits();
        text.expect('c');
        const std::vector<int> cols = text.digits();
        if (rows.size() > 1 && cols.size() > 1)
            throw std::runtime_error("rows and columns both grouped");
        for (int r : rows)
            for (int c : cols)
                cells.push_back((r - 1) * 9 + c - 1);
    } while (text.next('|'));
    // Sorted, so that cells written in any order still compare equal in strong() and weak().
    std::sort(cells.begin(), cells.end());
    return cells;
}

inline Node readNode(Text &text)
{
    text.expect('(');
    Node node;
    node.digits = text.digits();
    text.expect(')');
    node.cells = readCells(text);
    if (node.cells.size() > 1 && node.digits.size() > 1)
        throw std::runtime_error("a node of several cells and several digits");
    return node;
}

inline bool onMarks(const Position &position, const Node &node)
{
    for (const auto &[cell, digit] : node.marks())
        if (!position.live[cell].count(digit))
            return false;
    return true;
}

inline bool disjoint(const Node &a, const Node &b)
{
    for (const Mark &mark : a.marks())
        if (b.marks().count(mark))
            return false;
    return true;
}

// At least one of them true: together all of a cell's marks, or all of a digit's places in a group.
inline bool strong(const Position &position, const Node &a, const Node &b)
{
    // Nodes that share a mark never form a link of either kind.
    if (!disjoint(a, b))
        return false;
    // Within a single cell, the link is strong only when the two nodes' digits together make
    // exactly the cell's live marks. If the cell has live {3, 7}, then (3)r1c1=(7)r1c1 holds.
    if (a.cells.size() == 1 && a.cells == b.cells) {
        std::set<int> both(a.digits.begin(), a.digits.end());
        both.insert(b.digits.begin(), b.digits.end());
        return both == position.live[a.cells[0]];
    }
    // Otherwise both nodes need the same single digit.
    if (a.digits.size() != 1 || a.digits != b.digits)
        return false;
    std::set<int> both(a.cells.begin(), a.cells.end());
    both.insert(b.cells.begin(), b.cells.end());
    // The link is strong when some group's live places for the digit are exactly the union of the
    // two nodes' cells. With 5 live in row 1 only at r1c2 and r1c7, (5)r1c2=(5)r1c7 holds.
    for (int group = 0; group < 27; ++group) {
        std::set<int> places;
        for (int cell : groupCells(group))
            if (position.live[cell].count(a.digits[0]))
                places.insert(cell);
        if (places == both)
            return true;
    }
    return false;
}

// At most one of them true: digits of one cell, or one digit in cells that all see each other.
inline bool weak(const Node &a, const Node &b)
{
    if (!disjoint(a, b))
        return false;
    // Two digits in one cell always exclude each other, so the marks are not consulted.
    if (a.cells.size() == 1 && a.cells == b.cells)
        return true;
    if (a.digits.size() != 1 || a.digits != b.digits)
        return false;
    // Every cell of one node must see every cell of the other.
    for (int x : a.cells)
        for (int y : b.cells)
            if (!sees(x, y))
                return false;
    return true;
}

inline std::vector<std::string> splitTopLevel(const std::string &text, const std::string &by)
{
    std::vector<std::string> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
        // Matches the separator only at depth 0, so separators inside braces are kept with their
        // part.
        if (depth == 0 && text.compare(i, by.size(), by) == 0) {
            parts.push_back(text.substr(start, i - start));
            start = i + by.size();
        }
    }
    // The last part is always added, so a text with no separator gives one part and an empty text
    // gives one empty part.
    parts.push_back(text.substr(start));
    return parts;
}

struct Run
{
    // After a successful read, there is one link fewer than there are nodes, and each link is '='
    // or '-'.
    std::vector<Node> nodes;
    std::vector<char> links;
};

inline Run readRun(const std::string &s)
{
    Text text { s };
    Run run { { readNode(text) }, {} };
    // Alternates a link and a node until the text ends. Anything else in a link's place throws.
    while (text.at < s.size()) {
        const char link = s[text.at++];
        if (link != '=' && link != '-')
            throw std::runtime_error("a link expected in " + s);
        run.links.push_back(link);
        run.nodes.push_back(readNode(text));
    }
    return run;
}

// What the verdict says: marks struck, or one digit placed.
struct Verdict
{
    Marks struck;
    std::optional<Mark> placed;
};

inline Verdict readVerdict(const std::string &s)
{
    Verdict verdict;
    for (const std::string &part : splitTopLevel(s, ", ")) {
        Text text { part };
        const std::vector<int> cells = readCells(text);
        // "=" marks a placement; otherwise "<>" must follow and the mark is struck.
        const bool placed = text.next('=');
        if (!placed) {
            text.expect('<');
            text.expect('>');
        }
        // Only the part's first cell is used. If there are several placed parts, the last one is
        // kept.
        const Mark mark { cells.at(0), text.digit() };
        if (placed)
            verdict.placed = mark;
        else
            verdict.struck.insert(mark);
    }
    return verdict;
}

} // namespace notation_reader::links
