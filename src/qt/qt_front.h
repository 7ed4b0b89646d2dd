#pragma once

namespace mv {
// Starts the program with the Qt front end; returns the exit code.
int RunQtProgram(int argc, char** argv);
}  // namespace mv
