#include <gtest/gtest.h>

#include "calc/capacity.h"

TEST(Smoke, StartUpRow) {
    const auto rows = windrake::BuildMainRows(0.4, 100);
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(windrake::RowText(rows[7]), "0.40\t100");
}
