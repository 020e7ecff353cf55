#include "raster/raster_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dospath.h"
#include "platform/files.h"

namespace tiporax::raster {
namespace {

TEST(RasterStore, NamesThatStayInsideTheRasterDirectory) {
  struct Case { const char* name; bool safe; };
  const Case cases[] = {
      {"TEST1", true},   {"Test1234", true}, {"A", true},        {"", false},
      {"TEST12345", false}, {"..", false},   {"A\\B", false},     {"A/B", false},
      {"C:X", false},    {"T*", false},      {"T?", false},       {"A B", false},
      {"A\x07", false},  {"A.4_4", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeRasterName(c.name), c.safe) << c.name;
}

TEST(RasterStore, ExtensionGivesTheMatchCounts) {
  struct Case { const char* name; bool ok; int a; int b; };
  const Case cases[] = {
      {"TEST1.4_4", true, 4, 4}, {"X.A_2", true, 10, 2}, {"x.c_0", true, 12, 0},
      {"X.0_0", true, 0, 0},     {"X.C_1", false, 0, 0}, {"X.4-4", false, 0, 0},
      {"X.44", false, 0, 0},     {"X4_4", false, 0, 0},  {"X.D_0", false, 0, 0},
  };
  for (const Case& c : cases) {
    int a = -1, b = -1;
    ASSERT_EQ(ParseRasterExtension(c.name, a, b), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(a, c.a) << c.name;
      EXPECT_EQ(b, c.b) << c.name;
    }
  }
}

TEST(RasterStore, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
  const auto dir = std::filesystem::temp_directory_path() / "raster_store_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "RST");
  const std::string path = dir.string() + "/RST/T.1_1";
  ASSERT_EQ(WriteRasterFile(path, std::string("\x01\x01\x02\x03", 4)), 0);
  ASSERT_EQ(WriteRasterFile(path, std::string("\x02\x02", 2)), 0);
  std::string rows;
  ASSERT_EQ(ReadRasterFile(path, rows), 0);
  EXPECT_EQ(rows, std::string("\x02\x02", 2));
  EXPECT_FALSE(std::filesystem::exists(dir / "RST" / kRasterTempName));
  EXPECT_EQ(ReadRasterFile(dir.string() + "/RST/NONE.1_1", rows), 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tiporax::raster
