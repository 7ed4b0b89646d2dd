/*
 * Hands the command line to the Qt front end and returns its exit code.
 */
#include "qt/qt_front.h"

int main(int argc, char** argv) { return mv::RunQtProgram(argc, argv); }
