/*
 * Names a unit for the text of a step. Unit indices run rows first, then columns, then boxes,
 * BoardSize of each. The number shown is the index within its kind plus one, filled into the
 * pattern that the unit's kind and UnitForm choose.
 */
#include "units.h"

#include "translation.h"

namespace solver {
namespace {

    using translation::translate;

    std::string rowPattern(UnitForm form)
    {
        switch (form) {
        case UnitForm::Subject:
            return translate("Unit", "row %1", "as a subject");
        case UnitForm::AfterOf:
            return translate("Unit", "row %1", "after of");
        case UnitForm::WithIn:
            // WithIn leaves the switch and takes the pattern below it, as any value outside the
            // three forms would.
            break;
        }
        return translate("Unit", "in row %1");
    }

    std::string columnPattern(UnitForm form)
    {
        switch (form) {
        case UnitForm::Subject:
            return translate("Unit", "column %1", "as a subject");
        case UnitForm::AfterOf:
            return translate("Unit", "column %1", "after of");
        case UnitForm::WithIn:
            break;
        }
        return translate("Unit", "in column %1");
    }

    std::string boxPattern(UnitForm form)
    {
        switch (form) {
        case UnitForm::Subject:
            return translate("Unit", "box %1", "as a subject");
        case UnitForm::AfterOf:
            return translate("Unit", "box %1", "after of");
        case UnitForm::WithIn:
            break;
        }
        return translate("Unit", "in box %1");
    }

} // namespace

std::string unitName(int unit, UnitForm form)
{
    const int kind = unit / BoardSize;
    const std::string pattern = kind == 0 ? rowPattern(form)
        : kind == 1                       ? columnPattern(form)
                                          : boxPattern(form);
    // With BoardSize 9, unit 12 is kind 12 / 9 = 1, a column, numbered 12 % 9 + 1 = 4; any kind
    // past 1 takes the box pattern.
    return translation::fill(pattern, { std::to_string(unit % BoardSize + 1) });
}

} // namespace solver
