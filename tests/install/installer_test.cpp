// The installer driven by keys on the scripted console.
#include "harness/console.h"
#include "install/installer.h"
#include "install_fixture.h"
#include "platform/process.h"
#include "platform/speaker.h"

namespace {

using namespace tiporax;
using namespace tiporax::testing;

class Installer : public InstallFixture {
 protected:
  // Runs the installer until it ends; its exit code, or -1 when it waited for a key.
  int Run(const std::string& keys) {
    QueueKeys(keys);
    try {
      install::RunInstaller();
    } catch (const platform::ProgramExit& exit) {
      return exit.code;
    } catch (...) {
      return -1;
    }
  }
};

TEST_F(Installer, EnterOnTheProposalInstallsAndTheSuccessBoxEnds) {
  // The banner's three seconds and the keys typed meanwhile are gone by the box.
  QueueTypedAhead("x");
  EXPECT_EQ(Run(kEnter + kEsc), 0);
  EXPECT_TRUE(HostFileExists(OnC("TIPORAX/TIPORAX.exe")));
  EXPECT_EQ(Lines(ReadHostFile(OnC("TIPORAX/Wettkron.ini")))[3], "C:\\TIPORAX");
  EXPECT_TRUE(HostFileExists(OnC("TIPORAX.bat")));
  // After Esc on the success box the screen is cleared.
  EXPECT_EQ(FindRow("erfolgreich"), 0);
}

TEST_F(Installer, ScreensAsTheUserSeesThem) {
  EXPECT_EQ(Run(""), -1);  // waiting in the directory box
  EXPECT_EQ(FindOnRow(5, "Installation TIPORAX"), 30);
  EXPECT_EQ(FindOnRow(8, "In welchem Verzeichnis soll TIPORAX Installiert werden ?"), 11);
  EXPECT_EQ(FindOnRow(10, "[C:\\TIPORAX"), 11);
  EXPECT_EQ(FindOnRow(13, "0%          25%          50%          75%          100%"), 13);
  EXPECT_EQ(AttrAt(8, 5), 127);
  EXPECT_EQ(AttrAt(72, 18), 127);

  StartToolkit();
  EXPECT_EQ(Run(kEnter), -1);  // waiting in the success box
  EXPECT_EQ(FindOnRow(9, "TIPORAX wurde erfolgreich installiert, Sie können"), 13);
  EXPECT_EQ(FindOnRow(10, "TIPORAX von Laufwerk C:  mit der Eingabe TIPORAX"), 13);
  EXPECT_EQ(FindOnRow(14, "Beenden mit Esc"), 52);
  EXPECT_EQ(FindOnRow(5, "Installation TIPORAX"), 30);
}

TEST_F(Installer, ATargetWithoutDriveAndBackslashIsRefusedAndEditingGoesOn) {
  const int bells = platform::BellCount();
  // Ctrl-Y empties the field; "TIPORAX" alone is refused, then a proper target.
  EXPECT_EQ(Run(Ctrl('y') + "TIPORAX" + kEnter + Ctrl('y') + Text("C:\\SPIELE") + kEnter + kEsc), 0);
  EXPECT_EQ(platform::BellCount(), bells + 1);
  EXPECT_FALSE(HostFileExists(OnC("TIPORAX")));
  EXPECT_TRUE(HostFileExists(OnC("SPIELE/TIPORAX.exe")));
  EXPECT_EQ(Lines(ReadHostFile(OnC("TIPORAX.bat")))[2], "@CD\\SPIELE");
}

TEST_F(Installer, EscInTheDirectoryBoxEndsWithoutInstalling) {
  EXPECT_EQ(Run(kEsc), 0);
  EXPECT_FALSE(HostFileExists(OnC("TIPORAX")));
  EXPECT_FALSE(HostFileExists(OnC("TIPORAX.bat")));
  EXPECT_NE(FindRow("In welchem Verzeichnis"), 0);  // the screen stays
}

TEST_F(Installer, NoDriveWithSpaceWarnsAndEscEnds) {
  platform::MapDrive('C', "");
  EXPECT_EQ(Run(kEsc), 0);
  EXPECT_EQ(FindRow("ACHTUNG"), 0);  // cleared on the way out
  StartToolkit();
  platform::MapDrive('C', "");
  EXPECT_EQ(Run(""), -1);
  EXPECT_EQ(FindOnRow(7, "ACHTUNG"), 36);
  EXPECT_EQ(FindOnRow(9, "Auf Ihrem System ist zuwenig Speicherplatz um TIPORAX"), 13);
  EXPECT_EQ(FindOnRow(12, "Speicherplatz von mindestens 8 MB erforderlich!!!"), 13);
}

TEST_F(Installer, AfterTheWarningAnyKeyGoesOnWithAnEmptyProposal) {
  platform::MapDrive('C', "");
  EXPECT_EQ(Run("x"), -1);
  EXPECT_EQ(FindRow("ACHTUNG"), 0);
  EXPECT_EQ(FindOnRow(10, "[                                               ]"), 11);
  // A target on a drive that does not exist fails at its first copy.
  StartToolkit();
  platform::MapDrive('C', "");
  EXPECT_EQ(Run("x" + Text("E:\\TIPORAX") + kEnter), platform::kDosPathNotFound);
}

TEST_F(Installer, AMissingMediumFileEndsWithItsErrorAndNoSettings) {
  fs::remove(OnMedium("Totoerg.vgl"));
  EXPECT_EQ(Run(kEnter + kEsc), platform::kDosFileNotFound);
  EXPECT_TRUE(HostFileExists(OnC("TIPORAX/RST/Test1.4_4")));
  EXPECT_FALSE(HostFileExists(OnC("TIPORAX/Wettkron.ini")));
  EXPECT_FALSE(HostFileExists(OnC("TIPORAX.bat")));
}

}  // namespace
