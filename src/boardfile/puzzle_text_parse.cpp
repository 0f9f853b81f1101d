#include "puzzle_text.h"

#include "translation.h"

#include <array>
#include <cstddef>
#include <cstdio>

// One pass over the text keeps what both readings need: the first 81 cell
// characters for the 81-cell form, and the first nine rows of nine tokens
// for the grid. Once neither can fit any more the pass stops, so a huge
// text costs no memory and is refused as soon as that is clear.

namespace {

using translation::fill;
using translation::translate;

constexpr int CellCount = BoardSize * BoardSize;

// What a puzzle is, then what this text has instead.
std::string refusal(const std::string &found)
{
    return fill(translate("PuzzleText",
                    "The text is not a puzzle: expected 81 cells (digits 1-9, with 0 or . for an "
                    "empty cell), or a pencil-mark grid of 9 rows of 9 cells; %1"),
        { found });
}

bool isCellChar(char c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isSkipped(char c)
{
    return isBlank(c) || c == '|' || c == '-' || c == '+';
}

// A frame line as HoDoKu draws it (".----+----." or "'----'----'"): no digit,
// a run of dashes, corners of '.', ':' or '\''. It holds no cells.
bool isFrameLine(std::string_view line)
{
    for (char c : line) {
        if (!isSkipped(c) && c != '.' && c != ':' && c != '\'')
            return false;
    }
    return line.find("--") != std::string_view::npos;
}

bool isComment(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '#';
}

// The next line from pos; a line ends at LF, CR LF or a lone CR.
std::string_view nextLine(std::string_view text, std::size_t &pos)
{
    const std::size_t end = text.find_first_of("\r\n", pos);
    const std::string_view line
        = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (end == std::string_view::npos)
        pos = text.size();
    else
        pos = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    return line;
}

// "found the character 'x' on line 2." for a printable one, else "found the byte 0x01 on line 2."
std::string foundByte(char c, int lineNumber)
{
    const std::string line = std::to_string(lineNumber);
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7F)
        return fill(translate("PuzzleText", "found the character '%1' on line %2."),
            { std::string(1, c), line });
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", unsigned(byte));
    return fill(translate("PuzzleText", "found the byte %1 on line %2."), { hex, line });
}

// Two or more different digits 1..9, after an optional '.'; the flags they name go on.
bool readCandidates(std::string_view token, TCandidates &candidates)
{
    if (token.front() == '.')
        token.remove_prefix(1);
    for (char c : token) {
        if (c < '1' || c > '9' || candidates[c - '0'] != 0)
            return false;
        candidates[c - '0'] = 1;
    }
    return true;
}

bool readGridCell(std::string_view token, TCell &cell)
{
    if (token.size() > 1)
        return readCandidates(token, cell.Candidates);
    cell.Value = token[0] >= '1' && token[0] <= '9' ? std::uint16_t(token[0] - '0') : 0;
    return true;
}

bool isCandidates(std::string_view token)
{
    TCandidates scratch {};
    return token.size() > 1 && readCandidates(token, scratch);
}

std::string countText(std::size_t count, std::size_t limit)
{
    return count > limit ? fill(translate("PuzzleText", "more than %1"), { std::to_string(limit) })
                         : std::to_string(count);
}

class TextScan
{
public:
    void scan(std::string_view text);
    std::optional<TBoard> board(std::string *error) const;

private:
    bool scanLine(std::string_view line);
    void startToken(std::size_t start);
    void endToken(std::string_view line, std::size_t end);
    void markBadRow();
    bool impossible() const { return cellCount_ > CellCount && !gridShaped_; }
    std::optional<TBoard> gridBoard(std::string *error) const;
    TBoard cellsBoard() const;
    std::string shapeProblem() const;

    std::array<char, CellCount> cells_ {};
    std::size_t cellCount_ = 0; // all cell characters seen
    std::array<std::string_view, CellCount> tokens_ {};
    int rows_ = 0; // lines that hold cells
    int rowTokens_ = 0; // tokens so far in the line being read
    std::size_t tokenStart_ = std::string_view::npos;
    bool gridShaped_ = true; // every row so far has 9 tokens, and at most 9 rows
    bool candidatesToken_ = false; // some token that reads as candidates ("1389")
    bool severalTokens_ = false; // some row of two or more tokens
    int badRow_ = 0; // the first row without 9 tokens, from 1
    int badRowTokens_ = 0; // its tokens, or 10 for more than 9
    std::optional<char> stray_; // a character of neither form
    std::string refusal_; // set on a stray character
};

void TextScan::scan(std::string_view text)
{
    std::size_t pos = 0;
    for (int lineNumber = 1; pos < text.size(); ++lineNumber) {
        const std::string_view line = nextLine(text, pos);
        if (isComment(line) || isFrameLine(line))
            continue;
        if (!scanLine(line)) {
            if (stray_)
                refusal_ = refusal(foundByte(*stray_, lineNumber));
            return;
        }
    }
}

// False when the scan has to stop: a stray character, or too many cells for either form.
bool TextScan::scanLine(std::string_view line)
{
    rowTokens_ = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (isCellChar(c)) {
            if (tokenStart_ == std::string_view::npos)
                startToken(i);
            if (cellCount_ < CellCount)
                cells_[cellCount_] = c;
            ++cellCount_;
        } else if (isSkipped(c)) {
            endToken(line, i);
        } else {
            stray_ = c;
            return false;
        }
        if (impossible())
            return false;
    }
    endToken(line, line.size());
    if (rowTokens_ > 0 && rowTokens_ < BoardSize)
        markBadRow();
    return !impossible();
}

void TextScan::startToken(std::size_t start)
{
    tokenStart_ = start;
    if (++rowTokens_ == 1 && ++rows_ > BoardSize)
        gridShaped_ = false;
    if (rowTokens_ == 2)
        severalTokens_ = true;
    if (rowTokens_ == BoardSize + 1)
        markBadRow();
}

void TextScan::endToken(std::string_view line, std::size_t end)
{
    if (tokenStart_ == std::string_view::npos)
        return;
    const std::string_view token = line.substr(tokenStart_, end - tokenStart_);
    tokenStart_ = std::string_view::npos;
    if (gridShaped_ && rowTokens_ <= BoardSize)
        tokens_[(rows_ - 1) * BoardSize + rowTokens_ - 1] = token;
    if (!candidatesToken_ && isCandidates(token))
        candidatesToken_ = true;
}

void TextScan::markBadRow()
{
    if (badRow_ == 0 && rows_ <= BoardSize) {
        badRow_ = rows_;
        badRowTokens_ = rowTokens_;
    }
    gridShaped_ = false;
}

std::optional<TBoard> TextScan::board(std::string *error) const
{
    if (refusal_.empty() && gridShaped_ && rows_ == BoardSize)
        return gridBoard(error);
    if (refusal_.empty() && cellCount_ == CellCount)
        return cellsBoard();
    if (error)
        *error = refusal_.empty() ? refusal(shapeProblem()) : refusal_;
    return std::nullopt;
}

std::optional<TBoard> TextScan::gridBoard(std::string *error) const
{
    TBoard board {};
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            if (readGridCell(tokens_[row * BoardSize + col], board[col][row]))
                continue;
            if (error)
                *error = fill(translate("PuzzleText",
                                  "The text is not a puzzle: in a pencil-mark grid a cell is a "
                                  "digit 1-9, its candidates as different digits 1-9, or 0 or . "
                                  "when empty; row %1, cell %2 is not."),
                    { std::to_string(row + 1), std::to_string(col + 1) });
            return std::nullopt;
        }
    }
    return board;
}

TBoard TextScan::cellsBoard() const
{
    TBoard board {};
    for (int i = 0; i < CellCount; ++i) {
        const char c = cells_[i];
        board[i % BoardSize][i / BoardSize].Value
            = c >= '1' && c <= '9' ? std::uint16_t(c - '0') : 0;
    }
    return board;
}

// Laid out as a grid, the rows are what is wrong; otherwise the count of cells.
std::string TextScan::shapeProblem() const
{
    if (candidatesToken_ && severalTokens_) {
        if (badRow_ > 0)
            return fill(translate("PuzzleText", "row %1 has %2 cells."),
                { std::to_string(badRow_), countText(std::size_t(badRowTokens_), BoardSize) });
        return fill(translate("PuzzleText", "found %1 rows of cells."),
            { countText(std::size_t(rows_), BoardSize) });
    }
    return fill(translate("PuzzleText", "found %1 cells."), { countText(cellCount_, CellCount) });
}

} // namespace

std::optional<TBoard> parsePuzzleText(std::string_view text, std::string *error)
{
    TextScan scan;
    scan.scan(text);
    return scan.board(error);
}
