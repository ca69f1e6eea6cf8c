#!/usr/bin/env python3
"""Builds the content root the game reads: the repository's content/ folder, plus everything
made from sources at build time (pictures rendered from their SVG drawings, templates made from
the design and its layout sheet).

Every step writes only what changed, so a build after a small edit is quick, and returns the
files it owns; files of the output that no step owns any more are removed.

Usage: build_content.py --source REPO_ROOT --out BUILD_CONTENT_DIR
"""
import argparse
import filecmp
import importlib.util
import os
import shutil
import sys
from pathlib import Path


class Context:
    """What a step gets: the repository, the output root and a way to write files."""

    def __init__(self, repo: Path, out: Path):
        self.repo = repo
        self.out = out
        self.owned: set[Path] = set()
        self.written = 0

    def own(self, relative: str | Path) -> Path:
        """Claims an output file (relative to the content root) and returns its full path."""
        path = self.out / relative
        self.owned.add(path.resolve())
        return path

    def write_bytes(self, relative: str | Path, data: bytes) -> None:
        """Writes the file only when its bytes differ from what is there."""
        path = self.own(relative)
        if path.is_file() and path.read_bytes() == data:
            return
        path.parent.mkdir(parents=True, exist_ok=True)
        tmp = path.with_name(path.name + ".tmp")
        tmp.write_bytes(data)
        os.replace(tmp, path)
        self.written += 1

    def write_text(self, relative: str | Path, text: str) -> None:
        self.write_bytes(relative, text.encode("utf-8"))

    def copy(self, source: Path, relative: str | Path) -> None:
        path = self.own(relative)
        if path.is_file() and filecmp.cmp(source, path, shallow=False):
            return
        path.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, path)
        self.written += 1


def copy_sources(ctx: Context) -> None:
    """content/ as it stands in the repository."""
    source = ctx.repo / "content"
    for path in sorted(source.rglob("*")):
        if path.is_file() and not path.is_symlink():
            ctx.copy(path, path.relative_to(source))


def load_step(path: Path):
    spec = importlib.util.spec_from_file_location(path.stem, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.run


# The steps, in order. Each is a module of the repository with a run(ctx) function; a later step
# may overwrite what an earlier one wrote.
STEP_MODULES = [
    "tools/art/build_art.py",
    "tools/content/make_templates.py",
    "tools/content/make_gimmick_templates.py",
]


def remove_unowned(ctx: Context) -> int:
    removed = 0
    for path in sorted(ctx.out.rglob("*"), reverse=True):
        if path.is_file() and path.resolve() not in ctx.owned:
            path.unlink()
            removed += 1
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()
    return removed


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, type=Path)
    parser.add_argument("--out", required=True, type=Path)
    args = parser.parse_args()
    ctx = Context(args.source.resolve(), args.out.resolve())
    ctx.out.mkdir(parents=True, exist_ok=True)
    copy_sources(ctx)
    for relative in STEP_MODULES:
        module = ctx.repo / relative
        if module.is_file():
            load_step(module)(ctx)
    removed = remove_unowned(ctx)
    if ctx.written or removed:
        print(f"content: {ctx.written} file(s) written, {removed} removed in {ctx.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
