// Without the monospaced font nothing is rendered: the layout would not
// hold in a stand-in face.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "harness/temporary_drive.h"
#include "platform/pdf_render.h"
#include "print/print_output.h"

namespace tiporax::print {
namespace {

using namespace tiporax::testing;

// In a fresh process (the font lookup is made once per run) whose font
// configuration knows no fonts.
void RenderWithoutFonts(const std::string& directory) {
  const std::string config = directory + "/fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  platform::PdfDocument pdf;
  const int error = platform::BeginPdf(pdf, directory + "/out.pdf", platform::PaperSize::A4);
  const bool noFile = !std::ifstream(directory + "/out.pdf").good();
  std::exit(error == platform::kPdfFontMissing && noFile ? 0 : 1);
}

TEST(PdfFont, AMissingFontIsAnErrorAndMakesNoFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const TemporaryDrive drive = MakeTemporaryDrive();
  EXPECT_EXIT(RenderWithoutFonts(drive.root), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(PdfErrorText(platform::kPdfFontMissing),
            "Schrift DejaVu Sans Mono fehlt - kein Druck m\x94glich");
  RemoveTemporaryDrive(drive);
}

}  // namespace
}  // namespace tiporax::print
