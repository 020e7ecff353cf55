// A scratch machine for the installer: drive C: is a new temporary
// directory, and a copy of the installation medium is the current directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness/program_run.h"
#include "harness/temporary_drive.h"
#include "harness/toolkit_start.h"
#include "platform/dospath.h"
#include "platform/files.h"

namespace tiporax::testing {

namespace fs = std::filesystem;

class InstallFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    StartToolkit();
    drive = MakeTemporaryDrive();
    root = drive.root;
    driveC = drive.root;
    medium = root + "/MEDIUM";
    fs::copy(TIPORAX_MEDIUM_DIR, medium, fs::copy_options::recursive);
    platform::SetCurrentHostDirectory(medium);
  }
  void TearDown() override { RemoveTemporaryDrive(drive); }

  // A file below drive C:, written with forward slashes ("TIPORAX/Kunden/1.spi").
  std::string OnC(const std::string& relative) const { return driveC + "/" + relative; }
  std::string OnMedium(const std::string& name) const { return medium + "/" + name; }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) {
        lines.push_back(text.substr(start));
        break;
      }
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }

  TemporaryDrive drive;
  std::string root, driveC, medium;
};

}  // namespace tiporax::testing
