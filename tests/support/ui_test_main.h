#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace mensora::testing {

// Runs a Qt Test object as QTEST_MAIN does, on the offscreen platform unless
// QT_QPA_PLATFORM names another, with the program's fonts installed first,
// so that every window test measures text in the same faces. The offscreen
// platform has one screen of 800 x 800 unless `screens` names a file that
// describes others (the plugin's JSON: {"screens": [{"name", "x", "y",
// "width", "height", "logicalDpi"}]}, the primary screen first).
int runUiTest(int argc, char* argv[], const std::function<std::unique_ptr<QObject>()>& makeTest,
              const char* screens = nullptr);

} // namespace mensora::testing

#define MENSORA_UI_TEST_MAIN(TestObject) MENSORA_UI_TEST_MAIN_ON_SCREENS(TestObject, nullptr)

// The same on the offscreen screens described in the file `screens`, for
// tests that depend on the window's place.
#define MENSORA_UI_TEST_MAIN_ON_SCREENS(TestObject, screens)                                                 \
    int main(int argc, char* argv[])                                                                        \
    {                                                                                                       \
        return mensora::testing::runUiTest(argc, argv, [] { return std::make_unique<TestObject>(); }, screens); \
    }
