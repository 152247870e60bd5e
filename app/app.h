// What the executables, the tests and the benchmarks reach of the application; its own files
// include the headers of their concerns instead, each of a layer below their own.
#pragma once

#include "app/bindings.h"
#include "app/calibrate.h"
#include "app/clock.h"
#include "app/commands.h"
#include "app/display.h"
#include "app/edit.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/pointer.h"
#include "app/program.h"
#include "app/screens.h"
#include "app/state.h"
#include "app/targets.h"
#include "app/texts.h"
