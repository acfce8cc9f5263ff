#include <gtest/gtest.h>

#include "calc/extended.h"

int main(int argc, char** argv) {
    windrake::StartFloatingPointEnvironment();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
