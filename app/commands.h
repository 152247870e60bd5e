// Doing what the user asked for.
#pragma once

#include "app/bindings.h"

void RunCommand(Command Does);
