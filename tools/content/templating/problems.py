"""The problems one build of the templates finds, each naming the file, the screen and the node."""

DESIGN_FILE = "docs/content/DESIGN.md"
LAYOUT_FILE = "docs/content/LAYOUT.md"


class Problems:
    def __init__(self):
        self.lines: list[str] = []

    def add(self, file: str, screen: str, node: str | None, text: str) -> None:
        where = f"{screen} / {node}" if node else screen
        self.lines.append(f"{file}: {where}: {text}")

    def __bool__(self) -> bool:
        return bool(self.lines)
