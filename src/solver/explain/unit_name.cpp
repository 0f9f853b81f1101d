/*
 * Turns a unit index into its name in the user's language: the index divided by BoardSize picks
 * row, column or box, and the remainder plus one is the number.
 */
#include "explain/unit_name.h"

#include "grid.h"

#include "translation.h"

namespace solver {
namespace {

    using translation::translate;

    // Each form of each kind spelled out, so that lupdate finds every text.
    std::string pattern(int kind, UnitForm form)
    {
        // Only Subject and AfterOf return inside the switch; WithIn breaks out to the patterns
        // that hold "in".
        switch (form) {
        case UnitForm::Subject:
            return kind == 0 ? translate("Unit", "row %1", "as a subject")
                : kind == 1  ? translate("Unit", "column %1", "as a subject")
                             : translate("Unit", "box %1", "as a subject");
        case UnitForm::AfterOf:
            return kind == 0 ? translate("Unit", "row %1", "after of")
                : kind == 1  ? translate("Unit", "column %1", "after of")
                             : translate("Unit", "box %1", "after of");
        case UnitForm::WithIn:
            break;
        }
        return kind == 0 ? translate("Unit", "in row %1")
            : kind == 1  ? translate("Unit", "in column %1")
                         : translate("Unit", "in box %1");
    }

} // namespace

std::string unitName(int unit, UnitForm form)
{
    // Unit 12 gives 12 / 9 = 1, a column, and 12 % 9 + 1 = 4, so "column 4".
    return translation::fill(
        pattern(unit / BoardSize, form), { std::to_string(unit % BoardSize + 1) });
}

} // namespace solver
