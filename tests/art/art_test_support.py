"""What the art tests share: the repository's paths and the content build's Context."""
from __future__ import annotations

import importlib.util
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools" / "art"))
sys.dont_write_bytecode = True


def load_build_content():
    """tools/content/build_content.py, whose Context the steps are given."""
    path = REPO / "tools" / "content" / "build_content.py"
    spec = importlib.util.spec_from_file_location("build_content", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module
