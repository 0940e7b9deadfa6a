#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace mensora::testing {

// Runs a Qt Test object as QTEST_MAIN does, on the offscreen platform unless
// QT_QPA_PLATFORM names another, with the program's fonts installed first,
// so that every window test measures text in the same faces.
int runUiTest(int argc, char* argv[], const std::function<std::unique_ptr<QObject>()>& makeTest);

} // namespace mensora::testing

#define MENSORA_UI_TEST_MAIN(TestObject)                                                         \
    int main(int argc, char* argv[])                                                              \
    {                                                                                             \
        return mensora::testing::runUiTest(argc, argv, [] { return std::make_unique<TestObject>(); }); \
    }
