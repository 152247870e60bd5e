// A test's own folder under the system's temporary folder: SetUp makes it empty, TearDown removes
// it with everything in it. A fixture that overrides either calls this one's too.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class TempFolder : public testing::Test {
  protected:
    void SetUp() override {
        std::string Template =
            (std::filesystem::temp_directory_path() / "brachistochrone-test.XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Dir = Template;
    }
    void TearDown() override {
        if (!Dir.empty()) std::filesystem::remove_all(Dir);
    }
    std::filesystem::path Dir;
};
