#!/usr/bin/env python3
"""The include check on a small tree of its own: it passes a tree that keeps the order and names
the file, the line and the include of every arrow against it, every outside library out of its
folder, JSON in a game header and every header without its opening note."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-includes"

GOOD = {
    "engine/core/object.h": "// The object base.\n#pragma once\n",
    "engine/backend/sdl_gl/window.cpp": "#include <SDL2/SDL.h>\n#include <GL/glcorearb.h>\n",
    "engine/physics/world.cpp": "#include <btBulletDynamicsCommon.h>\n",
    "engine/platform/crypto.cpp": "#include <openssl/evp.h>\n",
    "game/common/names.h": "// Names.\n#pragma once\n#include \"engine/core/object.h\"\n",
    "game/state/core.cpp": "#include \"game/common/names.h\"\n#include <nlohmann/json.hpp>\n",
    "game/garage/ui.cpp": "#include \"game/ads/ads.h\"\n#include \"game/state/core.h\"\n",
    "game/ads/ads.h": "// The adverts.\n#pragma once\n#include \"game/state/core.h\"\n",
    "content/scene.cpp": "#include \"game/garage/ui.h\"\n#include \"engine/core/object.h\"\n",
    "app/main.cpp": "#include \"content/scene.h\"\n",
}

# Each planted fault: file, text, what the report must name.
PLANTED = [
    ("game/state/back.cpp", '#include "game/garage/ui.h"\n', 'game/state/back.cpp:1: #include "game/garage/ui.h"'),
    ("game/garage/side.cpp", '\n#include "game/location/run.h"\n', 'game/garage/side.cpp:2: #include "game/location/run.h"'),
    ("game/ads/up.cpp", '#include "game/scene_flow/loader.h"\n', "game/scene_flow/ sits above game/ads/"),
    ("engine/core/up.cpp", '#include "game/state/core.h"\n', "game/ sits above engine/"),
    ("game/common/up.cpp", '#include "content/scene.h"\n', "content/ sits above game/"),
    ("game/newfolder/x.cpp", '#include "game/state/core.h"\n', "game/newfolder/ has no place in the order"),
    ("engine/vehicle/sdl.cpp", "#include <SDL2/SDL.h>\n", "SDL belongs to engine/backend/sdl_gl/ alone"),
    ("game/state/gl.cpp", "#include <GL/gl.h>\n", "OpenGL belongs to engine/backend/sdl_gl/ alone"),
    ("content/bullet.cpp", "#include <btBulletCollisionCommon.h>\n", "Bullet belongs to engine/physics/ alone"),
    ("app/crypto.cpp", "#include <openssl/rand.h>\n", "OpenSSL belongs to engine/platform/ alone"),
    ("game/state/dump.h", "// A dump.\n#include <nlohmann/json.hpp>\n", "game headers hold no JSON library types"),
    ("engine/core/bare.h", "#pragma once\n", "engine/core/bare.h:1: the header does not open with a // line"),
    ("app/empty_note.h", "//\n#pragma once\n", "app/empty_note.h:1: the header does not open with a // line"),
]


def write(root, files):
    for rel, text in files.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def run(root):
    return subprocess.run([sys.executable, str(CHECK), "--root", str(root)], capture_output=True, text=True)


def main():
    failures = []
    with tempfile.TemporaryDirectory(prefix="check-includes-") as tmp:
        root = pathlib.Path(tmp)
        write(root, GOOD)
        clean = run(root)
        if clean.returncode != 0:
            failures.append(f"a tree in order fails:\n{clean.stdout}")
        for rel, text, expected in PLANTED:
            write(root, {rel: text})
            result = run(root)
            if result.returncode == 0 or expected not in result.stdout:
                failures.append(f"{rel}: expected '{expected}' in:\n{result.stdout}")
            (root / rel).unlink()
    for f in failures:
        print(f)
    total = len(PLANTED) + 1
    print(f"check_includes_test: {total - len(failures)} of {total} cases hold")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
