#!/usr/bin/env python3
"""Writes the engine gallery scene, tests/fixtures/gallery/Scenes/Gallery.json: one example of
each thing the renderer draws. Run it again after changing the layout here."""
import json
from pathlib import Path

nodes = []
def sprite(name, ref, pos, scale=1.0, rot=0, color=None, order=0, material=None, children=None):
    c = {"type": "SpriteRenderer", "sprite": "Sprite/gallery#" + ref, "sortingOrder": order}
    if color: c["color"] = color
    if material: c["material"] = material
    n = {"name": name, "position": [pos[0], pos[1], 0], "components": [c]}
    if scale != 1.0:
        sx, sy = scale if isinstance(scale, list) else (scale, scale)
        n["scale"] = [sx, sy, 1]
    if rot: n["rotation"] = rot
    if children: n["children"] = children
    return n
def label(name, pos, ja, en, size=28, width=700, align="Center", color="#e8eef8", order=5, spacing=1.0):
    return {"name": name, "position": [pos[0], pos[1], 0], "components": [
        {"type": "TextLabel", "fontSize": size, "worldWidth": width, "alignment": align, "color": color, "sortingOrder": order, "lineSpacing": spacing},
        {"type": "LocalizedText", "japanese": ja, "english": en}]}

nodes.append({"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "clearScreen": True, "backgroundColor": "#000000"}]})
nodes.append(sprite("Background", "background", (0, 0), order=-100))
nodes.append(label("Title", (0, 6.15), "エンジン ギャラリー", "Engine gallery", size=54))
nodes.append(label("Subtitle", (0, 5.6), "絵・文字・効果の見本", "Sprites, text and effects", size=26, color="#9fb4d4"))
nodes.append(sprite("Swatch", "swatch", (3.4, 6.3), scale=0.5, color="#00ff00"))
# Pictures from SVG and PNG files.
row1 = 3.85
nodes += [sprite("Door", "door", (-2.55, row1)), sprite("Key", "key", (-0.55, row1)),
          sprite("Lamp", "lamp", (1.15, row1)), sprite("Tile", "tile", (2.75, row1 + 0.55)), sprite("Gem", "gem", (2.75, row1 - 0.65))]
nodes += [label("DoorCaption", (-2.55, 2.5), "扉 (SVG)", "Door (SVG)", size=24, width=200),
          label("KeyCaption", (-0.55, 2.5), "鍵 (SVG)", "Key (SVG)", size=24, width=200),
          label("LampCaption", (1.15, 2.5), "ランプ (SVG)", "Lamp (SVG)", size=24, width=200),
          label("PngCaption", (2.75, 2.5), "PNG", "PNG", size=24, width=160)]
# Alpha.
row2 = 1.55
nodes += [sprite("KeyOpaque", "key", (-2.6, row2)), sprite("KeyHalf", "key", (-0.85, row2), color=[1, 1, 1, 0.5]),
          sprite("KeyFaint", "key", (0.9, row2), color=[1, 1, 1, 0.2]), sprite("GemOverKey", "gem", (2.6, row2), scale=0.9, color=[1, 1, 1, 0.7])]
nodes.append(label("AlphaCaption", (0, 0.8), "透明度 1.0 ・ 0.5 ・ 0.2 ・ 0.7", "Alpha 1.0 · 0.5 · 0.2 · 0.7", size=24))
# Rotation, scale, tint and brightness.
row3 = -0.3
nodes += [sprite("LampUpright", "lamp", (-2.9, row3), scale=0.6), sprite("LampTilted", "lamp", (-1.95, row3), scale=0.6, rot=30),
          sprite("LampSideways", "lamp", (-0.9, row3), scale=0.6, rot=-90), sprite("KeyFlipped", "key", (0.55, row3), scale=[-0.7, 0.7], rot=15),
          sprite("DoorTinted", "door", (1.95, row3), scale=0.55, color="#ff9a9a"),
          sprite("DoorDimmed", "door", (3.05, row3), scale=0.55, material={"floats": {"_Brightness": 0.4}})]
nodes.append(label("TransformCaption", (0, -1.2), "回転・拡大縮小・色・明るさ", "Rotation, scale, tint, brightness", size=24))
# A wrapped paragraph inside a frame.
nodes.append(sprite("ParagraphFrame", "panel", (0, -2.38), order=1))
nodes.append(label("Paragraph", (0, -2.38),
    "「病院の扉は、どれも固く閉ざされていた。」彼女は小さな鍵を握りしめ、暗い廊下の奥へと進んだ。ちょっと待って！ライトはどこ？ーーその問いに答える者はいなかった。窓の外では、雨がしとしとと降り続いている。",
    "\"Every door of the hospital was shut tight.\" She gripped the small key and walked on down the dark corridor. Wait! Where is the light? Nobody answered. Outside, the rain kept falling.",
    size=28, width=640, align="Left", order=6, spacing=1.2))
# Alignment and line feeds.
row5 = -3.73
nodes += [label("AlignLeft", (-2.4, row5), "左寄せ\n二行目", "Left\nsecond line", size=26, width=220, align="Left"),
          label("AlignCenter", (0, row5), "中央\n二行目", "Centre\nsecond line", size=26, width=220, align="Center"),
          label("AlignRight", (2.4, row5), "右寄せ\n二行目", "Right\nsecond line", size=26, width=220, align="Right")]
# Particles and the curtain clip.
row6 = -5.85
def emitter(name, pos, ref, **fields):
    c = {"type": "ParticleEmitter", "sprite": "Sprite/gallery#" + ref}
    c.update(fields)
    return {"name": name, "position": [pos[0], pos[1], 0], "components": [c]}
nodes.append(emitter("TapEffect", (-2.6, row6), "ring", lifetime=1.0, startSize=0.2, endSize=1.1,
                     startColor=[1, 1, 1, 1], endColor=[1, 1, 1, 0], emitOnStart=1))
nodes.append(emitter("NewItemBurst", (2.6, row6), "spark", particlesPerEmit=14, lifetime=1.0, speedMin=0.8, speedMax=1.4,
                     startSize=0.9, endSize=0.3, startColor="#fff2a0", endColor=[1, 0.8, 0.3, 0], spinMin=-180, spinMax=180, emitOnStart=1))
curtain = {"name": "Curtain", "position": [0, row6, 0], "components": [{"type": "Animator", "clips": ["Animations/CurtainOpen", "Animations/CurtainClosure"], "playOnStart": "CurtainClosure"}],
           "scale": [0.8, 0.8, 1], "children": [sprite("Window", "window", (0, 0), order=1),
                        sprite("Left", "swatch", (-0.95, 0), scale=[0.16, 1.5], color="#8c2f39", order=2),
                        sprite("Right", "swatch", (0.95, 0), scale=[0.16, 1.5], color="#8c2f39", order=2)]}
nodes.append(curtain)
nodes += [label("TapCaption", (-2.6, -6.45), "タップ効果", "Tap effect", size=22, width=220),
          label("CurtainCaption", (0, -6.45), "幕 CurtainClosure", "Curtain: CurtainClosure", size=22, width=300),
          label("BurstCaption", (2.6, -6.45), "新アイテム", "New item", size=22, width=220)]

# The interface: a canvas with a scroll view of item icons and a button that sets off the burst.
def rect(anchor, pos, size, pivot=(0.5, 0.5), raycast=False):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "raycastTarget": raycast}
def ui_label(name, ja, en, size, anchor_min=(0, 0), anchor_max=(1, 1), color="#ffffff", align="MiddleCenter"):
    return {"name": name, "components": [
        {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "sizeDelta": [0, 0]},
        {"type": "TextLabel", "fontSize": size, "alignment": align, "color": color},
        {"type": "LocalizedText", "japanese": ja, "english": en}]}
icons = ["door", "key", "lamp", "gem", "tile", "spark", "key", "door", "lamp", "gem"]
cells = [{"name": "Cell%d" % i, "components": [
            {"type": "RectTransform", "sizeDelta": [80, 80]},
            {"type": "UiImage", "sprite": "Sprite/gallery#panel", "color": "#2c4063"}],
          "children": [{"name": "Icon", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-14, -14]},
            {"type": "UiImage", "sprite": "Sprite/gallery#" + icon, "preserveAspect": True}]}]}
         for i, icon in enumerate(icons)]
canvas = {"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 0}], "children": [
    {"name": "ScrollCaption", "components": [rect((0, 0), (200, 246), (380, 30)),
        {"type": "TextLabel", "fontSize": 22, "alignment": "MiddleCenter", "color": "#9fb4d4"},
        {"type": "LocalizedText", "japanese": "スクロールビュー (ドラッグ)", "english": "Scroll view (drag it)"}]},
    {"name": "ScrollView", "components": [rect((0, 0), (200, 182), (380, 96), raycast=True),
        {"type": "UiImage", "sprite": "Sprite/gallery#panel", "color": "#ffffff"},
        {"type": "RectClip"},
        {"type": "ScrollView", "content": "./Content", "horizontal": True, "vertical": False}],
     "children": [{"name": "Content", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [8, 0], "sizeDelta": [880, 80]},
        {"type": "GridLayout", "cellSize": [80, 80], "spacing": [8, 0], "columns": 0, "fitContent": True}],
        "children": cells}]},
    {"name": "BurstButton", "components": [rect((1, 0), (-185, 182), (300, 96), raycast=True),
        {"type": "UiImage", "sprite": "Sprite/gallery#button"},
        {"type": "Button", "onClick": "Emit", "target": "/NewItemBurst"}],
     "children": [ui_label("Label", "ボタン: きらめき", "Button: sparkle", 28, color="#1b2a41")]},
]}
nodes.append(canvas)
out = Path(__file__).resolve().parents[2] / "tests/fixtures/gallery/Scenes/Gallery.json"
with open(out, "w") as f:
    json.dump({"nodes": nodes}, f, ensure_ascii=False, indent=1)
