// Doing what the user asked for.
#pragma once

#include "app/bindings.h"

void RunCommand(Command Does);
// The command of a key: the screen shown may do it in its own way.
void RunKeyCommand(Command Does);
