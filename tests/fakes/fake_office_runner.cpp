// Stand-in for the office application that runs the report macro: records how
// it was started.
#include "tests/fakes/fake_run.h"

int main(int argc, char** argv) { return fakes::RecordAndExit("fake_office_runner", argc, argv); }
