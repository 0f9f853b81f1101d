/*
 * Checks a written chain or forcing step against only the position's digits and marks. problemsOf
 * splits the text at " => " into body and verdict. chainProblems then checks each chain link by
 * link. forcingProblems instead replays each branch in a BranchState of marks known true, marks
 * known false and grouped nodes with a true mark, through readBranch and followRun, before judging
 * contradiction and coverage. Each check returns an empty string on success, else the first
 * problem found.
 */
#include "explain/notation_reader.h"

#include "explain/notation_links.h"

namespace notation_reader {
namespace {

    using namespace links;

    // Only such a node can be turned into a plain mark by markOf.
    bool single(const Node &node)
    {
        return node.cells.size() == 1 && node.digits.size() == 1;
    }

    Mark markOf(const Node &node)
    {
        return { node.cells[0], node.digits[0] };
    }

    // Both nodes must lie on live marks before the link is judged. '=' is tested by strong on the
    // position, any other character by weak on the nodes alone.
    std::string checkLink(const Position &position, const Node &a, char link, const Node &b)
    {
        if (!onMarks(position, a) || !onMarks(position, b))
            return "a node off the marks";
        if (link == '=' ? !strong(position, a, b) : !weak(a, b))
            return std::string(link == '=' ? "a strong" : "a weak") + " link that does not hold";
        return {};
    }

    // An AIC or a loop: strong links first and every other, what it strikes seen as it says.
    std::string oneChain(const Position &position, const Run &run, const Verdict &verdict)
    {
        // A loop repeats its first node at the end, so it needs at least three nodes.
        const bool loop = run.nodes.size() > 2 && run.nodes.front() == run.nodes.back();
        // An open chain needs an odd count so it starts and ends strong (=-= is three). A loop
        // needs an even count so strong and weak alternate all the way round.
        if (run.links.empty() || run.links.size() % 2 != (loop ? 0u : 1u))
            return "links in a number that proves nothing";
        for (std::size_t i = 0; i < run.links.size(); ++i) {
            if (i % 2 == 0 && run.links[i] != '=')
                return "a weak link where a strong one must be";
            if (std::string wrong
                = checkLink(position, run.nodes[i], run.links[i], run.nodes[i + 1]);
                !wrong.empty())
                return wrong;
            // A link at an odd place may be written '=', but it must still be weak, since the
            // chain uses it as weak.
            if (i % 2 == 1 && !weak(run.nodes[i], run.nodes[i + 1]))
                return "a link read as weak that is not";
        }
        // A chain proves only eliminations, so a verdict that places a digit is refused.
        if (verdict.placed)
            return "a chain that places a digit";
        for (const auto &[cell, digit] : verdict.struck) {
            const Node gone { { cell }, { digit } };
            // A struck mark must see both ends. In a loop, the two nodes of any one link are
            // enough, as the next loop adds.
            bool seen = weak(gone, run.nodes.front()) && weak(gone, run.nodes.back());
            for (std::size_t i = 0; loop && i + 1 < run.nodes.size(); ++i)
                seen |= weak(gone, run.nodes[i]) && weak(gone, run.nodes[i + 1]);
            // The struck mark must also be live, or the chain strikes nothing.
            if (!seen || !onMarks(position, gone))
                return "a mark struck that the chain does not strike";
        }
        return {};
    }

    std::string chainProblems(
        const Position &position, const std::string &body, const Verdict &verdict)
    {
        // Chains apart by "; " are each checked against the same verdict, and the first failing
        // one is named.
        for (const std::string &chain : splitTopLevel(body, "; "))
            if (std::string wrong = oneChain(position, readRun(chain), verdict); !wrong.empty())
                return wrong + ": " + chain;
        return {};
    }

    // What a branch knows: marks true and false, and nodes of several marks (a digit's
    // places locked in a few cells of a group) of which at least one is true.
    struct BranchState
    {
        Marks truth, falsehood;
        std::vector<Node> someTrue;
    };

    // An empty node counts as all false, since no mark of it escapes.
    bool allFalse(const BranchState &state, const Node &node)
    {
        for (const Mark &mark : node.marks())
            if (!state.falsehood.count(mark))
                return false;
        return true;
    }

    bool contradicted(const Position &position, const BranchState &state)
    {
        // A grouped node known to hold a true mark cannot have all its marks false.
        for (const Node &node : state.someTrue)
            if (allFalse(state, node))
                return true;
        for (const Mark &mark : state.truth) {
            if (state.falsehood.count(mark))
                return true;
            // Two different true marks clash if they share a cell, or share a digit in cells that
            // see each other.
            for (const Mark &other : state.truth)
                if (mark != other
                    && (mark.first == other.first
                        || (mark.second == other.second && sees(mark.first, other.first))))
                    return true;
        }
        for (int cell = 0; cell < 81; ++cell) {
            // Starting from emptiness skips a cell with no live marks, which would otherwise count
            // as emptied.
            bool allFalse = !position.live[cell].empty();
            for (int digit : position.live[cell])
                allFalse &= state.falsehood.count({ cell, digit }) > 0;
            if (allFalse)
                return true;
        }
        for (int group = 0; group < 27; ++group)
            for (int digit = 1; digit <= 9; ++digit) {
                int places = 0, gone = 0;
                for (int cell : groupCells(group)) {
                    if (position.digits[cell] == digit)
                        places = -100;
                    if (position.live[cell].count(digit)) {
                        ++places;
                        gone += state.falsehood.count({ cell, digit }) > 0;
                    }
                }
                // For example, if 7 lives only in r1c1 and r1c2 of row 1 and both are false,
                // places and gone are both 2: no place is left.
                if (places > 0 && gone == places)
                    return true;
            }
        return false;
    }

    // True when the node is known true, false when known false.
    std::optional<bool> known(const BranchState &state, const Node &node)
    {
        // Only a plain mark in truth or an exact grouped node in someTrue is known true. Part of a
        // grouped node is not, so (7)r1c12 after (7)r1c123 is refused.
        if (single(node) && state.truth.count(markOf(node)))
            return true;
        if (std::find(state.someTrue.begin(), state.someTrue.end(), node) != state.someTrue.end())
            return true;
        // Known false only when every mark is false, otherwise unknown.
        if (!allFalse(state, node))
            return std::nullopt;
        return false;
    }

    std::string followRun(const Position &position, const Run &run, BranchState &state)
    {
        // Each run must start from a node this branch already knows.
        std::optional<bool> truth = known(state, run.nodes.front());
        if (!truth)
            return "a run from a node not known";
        for (std::size_t i = 0; i < run.links.size(); ++i) {
            const Node &next = run.nodes[i + 1];
            if (std::string wrong = checkLink(position, run.nodes[i], run.links[i], next);
                !wrong.empty())
                return wrong;
            // A weak link follows only from a true node and a strong one only from a false node.
            // Truth flips at each link.
            if ((run.links[i] == '-') != *truth)
                return "a link that follows from nothing";
            // True across weak makes every mark of the next node false. False across strong makes
            // the next node true, as a mark or as a grouped node with a true mark.
            if (*truth)
                state.falsehood.merge(next.marks());
            else if (single(next))
                state.truth.insert(markOf(next));
            else
                state.someTrue.push_back(next);
            truth = !*truth;
        }
        return {};
    }

    struct BranchRead
    {
        std::string problem;
        Mark assumption;
        bool contradicted = false;
    };

    BranchRead readBranch(const Position &position, const std::string &text, BranchState &state)
    {
        const std::vector<std::string> items = splitTopLevel(text, ", ");
        // The first node of the first item is the assumption. It goes into truth before any run,
        // so that run can start from it.
        const Run first = readRun(items.front());
        if (!single(first.nodes.front()) || !onMarks(position, first.nodes.front()))
            return { "an assumption that is no mark", {} };
        BranchRead read { {}, markOf(first.nodes.front()) };
        state.truth.insert(read.assumption);
        for (const std::string &item : items) {
            if (item.front() == '{') {
                // A nested proof works on a copy, so its facts stay inside. Only its refuted
                // assumption comes out, as false.
                BranchState inner = state;
                const BranchRead proof
                    = readBranch(position, item.substr(1, item.size() - 2), inner);
                if (!proof.problem.empty() || !proof.contradicted)
                    return { "a nested proof that does not refute: " + proof.problem, {} };
                state.falsehood.insert(proof.assumption);
            } else if (std::string wrong = followRun(position, readRun(item), state);
                       !wrong.empty()) {
                return { wrong + ": " + item, {} };
            }
        }
        // Contradiction is judged once, on everything the branch gathered.
        read.contradicted = contradicted(position, state);
        return read;
    }

    // One refuted assumption, the marks of one cell, or the places of one digit in a group.
    bool covers(const Position &position, const std::vector<Mark> &cases)
    {
        std::set<int> cells, digits;
        for (const auto &[cell, digit] : cases) {
            cells.insert(cell);
            digits.insert(digit);
        }
        if (cells.size() == 1)
            return digits == position.live[*cells.begin()] && digits.size() == cases.size();
        // Otherwise one digit in distinct cells, which must be exactly its live places in one of
        // the 27 groups.
        if (digits.size() != 1 || cells.size() != cases.size())
            return false;
        for (int group = 0; group < 27; ++group) {
            std::set<int> places;
            for (int cell : groupCells(group))
                if (position.live[cell].count(*digits.begin()))
                    places.insert(cell);
            if (places == cells)
                return true;
        }
        return false;
    }

    std::string forcingProblems(
        const Position &position, const std::string &body, const Verdict &verdict)
    {
        std::vector<Mark> cases;
        bool allContradicted = true;
        for (const std::string &text : splitTopLevel(body, "; ")) {
            BranchState state;
            const BranchRead read = readBranch(position, text, state);
            if (!read.problem.empty())
                return read.problem;
            cases.push_back(read.assumption);
            allContradicted &= read.contradicted;
            // A branch without contradiction must show the verdict: the placed mark true, or every
            // struck mark among the falsehoods. std::includes relies on both sets being sorted.
            const bool shown = verdict.placed
                ? state.truth.count(*verdict.placed) > 0
                : std::includes(state.falsehood.begin(), state.falsehood.end(),
                    verdict.struck.begin(), verdict.struck.end());
            if (!read.contradicted && !shown)
                return "a branch that shows neither a contradiction nor the verdict: " + text;
        }
        // A single branch proves only by refuting itself: it must be contradicted, and the verdict
        // must strike exactly its assumption.
        if (cases.size() == 1)
            return allContradicted && !verdict.placed && verdict.struck == Marks { cases[0] }
                ? ""
                : "one assumption, not refuted as the verdict says";
        return covers(position, cases) ? "" : "assumptions that do not cover every case";
    }

} // namespace

std::string problemsOf(
    const std::string &text, Kind kind, const solver::Grid &digits, const solver::Candidates &marks)
{
    try {
        // The verdict starts four characters past the first " => "; the text before it is the
        // body.
        const std::size_t arrow = text.find(" => ");
        if (arrow == std::string::npos)
            return "no verdict";
        const Position position = positionOf(digits, marks);
        const Verdict verdict = readVerdict(text.substr(arrow + 4));
        const std::string body = text.substr(0, arrow);
        return kind == Kind::Chain ? chainProblems(position, body, verdict)
                                   : forcingProblems(position, body, verdict);
    } catch (const std::exception &wrong) {
        // Reading errors thrown as exceptions become the reported problem instead of escaping the
        // check.
        return wrong.what();
    }
}

} // namespace notation_reader
