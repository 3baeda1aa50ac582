// The program's start and shut-down.
#pragma once

class IMainWindowFactory;
class IOpenClSetup;

// Runs the program: the installer step (-InitializeAndExit), the hand-over to a running
// instance, or a normal start with the event loop. Returns the process exit code.
int RunQuietra(int argc, char** argv, IMainWindowFactory& factory, IOpenClSetup& openCl);
