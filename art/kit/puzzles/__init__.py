"""The puzzle screens: where each screen's parts sit (`screens`), shared by the drawings of
art/gimmicks/ and the build step that makes the screens' templates, and the parts' drawings
(`parts`)."""
