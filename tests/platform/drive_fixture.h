// A fixture that gives each test a fresh temporary directory as drive C:
// and puts the drive map and the current directory back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/temporary_drive.h"
#include "platform/dospath.h"

namespace tiporax::testing {

class DriveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_ = MakeTemporaryDrive();
    root_ = drive_.root;
  }

  void TearDown() override {
    RemoveTemporaryDrive(drive_);
  }

  // Host-side helpers; `relative` is below the drive's directory, UTF-8.
  std::string Host(const std::string& relative) const {
    return relative.empty() ? root_ : root_ + "/" + relative;
  }
  void MakeHostFile(const std::string& relative, const std::string& bytes = "x") const {
    const std::filesystem::path path = Host(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void MakeHostDirectory(const std::string& relative) const {
    std::filesystem::create_directories(Host(relative));
  }
  std::string HostBytes(const std::string& relative) const {
    std::ifstream in(Host(relative), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // The names in a host directory, sorted.
  std::vector<std::string> HostNames(const std::string& relative) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Host(relative)))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string root_;

 private:
  TemporaryDrive drive_;
};

}  // namespace tiporax::testing
