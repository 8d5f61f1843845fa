// The garage fixture is shared with the garage's component tests; this program builds it too.
#include "../../game/garage/garage_fixture.cpp"  // NOLINT(bugprone-suspicious-include)
