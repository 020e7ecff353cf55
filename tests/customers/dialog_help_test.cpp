// F1 in each stop of the dialogs opens its own help topic, and the dialog
// goes on where it was when the help is left.
#include <gtest/gtest.h>

#include <fstream>

#include "customers/choose_customer.h"
#include "customers/choose_game.h"
#include "customers/rename_customer.h"
#include "customers_fixture.h"
#include "help/help_context.h"

namespace {

using namespace tiporax::testing;
using namespace tiporax::customers;
namespace help = tiporax::help;

std::string Topic(const std::string& key) {
  return "#" + key + "\r\n10 3 70 12\r\n " + key + " \r\nHilfe zu " + key + "\r\n#end\r\n";
}

class DialogHelpTest : public CustomersTest {
 protected:
  void SetUp() override {
    CustomersTest::SetUp();
    std::ofstream(root_ + "/TIPORAX/TIPORAX.hlp", std::ios::binary)
        << Topic("Kunde1") + Topic(Cp("Kundenübersicht1")) + Topic("Kunde2") + Topic("Spielen") +
               Topic("Eingabe") + Topic("kunderen1") + Topic("kunderen2");
    help::InitHelp();
    MakeRegister(Lines({"ANNA", "BERT"}), "\1\1");
    WriteKunden("1.Ksp", Lines({"ERSTES", "ZWEITES"}));
  }
  std::string name_;
  tiporax::shell::DialogResult result_ = tiporax::shell::DialogResult::kAccepted;
  std::uint8_t number_ = 0;
};

TEST_F(DialogHelpTest, EachStopOpensItsTopic) {
  const struct {
    const char* dialog;
    std::string keys;
    std::string topic;
  } cases[] = {
      {"customer", F(1), "Kunde1"},
      {"customer", kTab + F(1), "Kundenübersicht1"},
      {"customer", kTab + kTab + F(1), "Kunde2"},
      {"customer", kShiftTab + F(1), "Kunde1"},
      {"game", F(1), "Spielen"},
      {"game", kTab + F(1), "Spielen"},
      {"game", kTab + kTab + F(1), "Eingabe"},
      {"rename", F(1), "kunderen1"},
      {"rename", kTab + F(1), "kunderen2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.topic);
    StartScreen(true);
    help::InitHelp();
    QueueKeys(c.keys);
    const std::string dialog = c.dialog;
    // The keys run out while the help is shown.
    EXPECT_EQ(ExitCodeOf([&] {
                if (dialog == "customer") ChooseCustomer(name_, kProgramDirectory, result_);
                if (dialog == "game") ChooseGame(name_, "1", kProgramDirectory, result_, number_);
                if (dialog == "rename") RenameCustomer(name_, kProgramDirectory);
              }),
              -1);
    EXPECT_NE(FindRow("Hilfe zu " + c.topic), 0) << ScreenUtf8();
    tiporax::platform::ChangeDirectory(kProgramDirectory);
  }
}

TEST_F(DialogHelpTest, DialogGoesOnAfterTheHelp) {
  name_ = "";
  RunWithKeys(F(1) + kEsc + kTab + F(1) + kEsc + kDown + kEnter,
              [&] { ChooseCustomer(name_, kProgramDirectory, result_); });
  EXPECT_EQ(name_, "BERT");
  EXPECT_EQ(result_, tiporax::shell::DialogResult::kAccepted);
}

}  // namespace
