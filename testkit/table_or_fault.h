#pragma once
// What the tests and the fuzz targets share, which neither may take from the
// other (scripts/check-layers): a table compared whole, as its rows' texts
// or as the fault that ended it.

#include <string>

#include "calc/capacity.h"
#include "calc/errors.h"

namespace windrake::testkit {

// The rows' texts as the lists show them, one a line, or "fault: " and the
// message of the EMathError that ended the table. Table is called once and
// returns the rows.
template <typename Table>
std::string TableOrFault(Table table) {
    try {
        std::string text;
        for (const CapacityRow& row : table()) text += RowText(row) + "\n";
        return text;
    } catch (const EMathError& fault) {
        return std::string("fault: ") + fault.what();
    }
}

}  // namespace windrake::testkit
