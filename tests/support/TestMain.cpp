#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs with a QApplication on the platform its environment names (offscreen
// in ctest), so fonts, pictures and widgets behave as in the program.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
