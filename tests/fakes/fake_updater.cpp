// Stand-in for the maker's updater program: records how it was started.
#include "tests/fakes/fake_run.h"

int main(int argc, char** argv) { return fakes::RecordAndExit("fake_updater", argc, argv); }
