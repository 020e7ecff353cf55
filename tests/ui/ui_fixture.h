// Every toolkit test starts from a blank colour screen with the start state
// of the toolkit, as the program has it after its start-up calls.
#pragma once

#include <gtest/gtest.h>

#include "harness/console.h"
#include "harness/toolkit_start.h"
#include "platform/cell_buffer.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/speaker.h"
#include "ui/boxes.h"
#include "ui/colours.h"
#include "ui/frames.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"
#include "ui/text_output.h"
#include "ui/window_table.h"

namespace tiporax::testing {

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override { StartToolkit(); }
};

}  // namespace tiporax::testing
