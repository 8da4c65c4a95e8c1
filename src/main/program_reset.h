#pragma once

// Puts the program back as a fresh process has it: neither window exists and
// both modules' state is zero. Tests, replays, the soak and the benchmarks
// call it before each program they run and after the last.
void ResetProgram();
