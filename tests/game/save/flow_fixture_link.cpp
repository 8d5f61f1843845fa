// The whole-game fixture is shared with the scene-flow tests; this program builds it too.
#include "../scene_flow/flow_fixture.cpp"  // NOLINT(bugprone-suspicious-include)
