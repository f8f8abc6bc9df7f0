#pragma once

// Text needs the platform's font database, which a QGuiApplication opens; the
// offscreen platform serves when no other is chosen.  A test program that
// measures or draws text registers this environment once:
//
//   [[maybe_unused]] ::testing::Environment* const kGui =
//       ::testing::AddGlobalTestEnvironment(new vantaro::testing::GuiEnvironment);

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace vantaro::testing {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "vantaro_gui_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace vantaro::testing
