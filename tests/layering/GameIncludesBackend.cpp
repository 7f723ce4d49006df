// Must not compile: it stands for a game file that reaches past the engine into a backend.
#include "backends/shared/DiskFiles.h"
