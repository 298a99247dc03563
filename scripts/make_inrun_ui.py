#!/usr/bin/env python3
"""Writes the prefabs of the in-run screens (level-up choice, HUD, pause, win and lose) under
Content/Prefabs/UI/. Run from the repository root after changing a layout here; the written
JSON is the content the game reads."""
import json
import os

FONT = "Fonts/DejaVuSans-Bold.ttf"


def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"$type": "Engine.RectTransform, Engine", "_anchorMin": list(amin), "_anchorMax": list(amax),
            "_pivot": list(pivot), "_anchoredPosition": list(pos), "_sizeDelta": list(size)}


def image(color, sprite=None, raycast=False, sliced=None, fill=None):
    c = {"$type": "Engine.Image, Engine", "_color": list(color), "_raycastTarget": raycast}
    if sprite:
        c["_sprite"] = sprite
    if sliced:
        c["_type"] = 1
        c["_border"] = [sliced] * 4
    if fill is not None:
        c["_type"] = 2
        c["_fillMethod"] = 0
        c["_fillAmount"] = fill
    return c


def text(value, size, color=(1, 1, 1, 1), alignment=4):
    return {"$type": "Engine.Text, Engine", "_color": list(color), "_raycastTarget": False, "_text": value,
            "_fontSize": size, "_alignment": alignment, "_font": FONT}


def obj(name, components, children=()):
    o = {"$type": "Engine.GameObject, Engine", "name": name, "components": {"$values": list(components)}}
    if children:
        o["children"] = {"$values": list(children)}
    return o


def button(name, label, amin, amax, pos, size, extra=(), label_size=44):
    return obj(name, [rect(amin, amax, pos, size),
                      image((1, 1, 1, 1), "Sprites/UI/Button.png", raycast=True, sliced=9),
                      {"$type": "Engine.Button, Engine"},
                      {"$type": "Engine.SpriteSwap, Engine", "_normalSprite": "Sprites/UI/Button.png",
                       "_pressedSprite": "Sprites/UI/ButtonPressed.png",
                       "_disabledSprite": "Sprites/UI/ButtonDisabled.png"}, *extra],
               [obj("Label", [rect((0, 0), (1, 1), (0, 0), (-24, -16)),
                              text(label, label_size, (0.22, 0.12, 0.02, 1))])])


def bar(name, amin, amax, pos, size, fill_color, back=(0.1, 0.1, 0.12, 0.85), children=()):
    return obj(name, [rect(amin, amax, pos, size), image(back)],
               [obj("Fill", [rect((0, 0), (1, 1), (0, 0), (-8, -8)), image(fill_color, fill=1.0)]), *children])


def ref(path):
    return {"$ref": path}


def write(name, root):
    path = os.path.join("Content", "Prefabs", "UI", name + ".prefab.json")
    with open(path, "w") as f:
        json.dump({"$type": "Engine.Prefab, Engine", "root": root}, f, indent=1)
        f.write("\n")


def levelup_screen():
    root = "Levelup Screen"
    cards = []
    for i, x in enumerate((-350, 0, 350)):
        name = f"Card {i}"
        path = f"{root}/Cards/{name}"
        cards.append(obj(name, [
            rect((0.5, 0.5), (0.5, 0.5), (x, 0), (320, 460)),
            image((1, 1, 1, 1), "Sprites/UI/Card.png", raycast=True, sliced=12),
            {"$type": "Engine.Button, Engine"},
            {"$type": "Implementations.GameplayUI.SkillCard, Game", "_autoRelease": False,
             "_applyButton": ref(path), "_titleText": ref(f"{path}/Title"), "_levelText": ref(f"{path}/Level")},
        ], [
            obj("Title", [rect((0, 1), (1, 1), (0, -24), (-24, 150), (0.5, 1)),
                          {**text("Skill", 34, (0.12, 0.14, 0.2, 1)), "_wrapping": True}]),
            obj("Level", [rect((0, 0), (1, 0), (0, 30), (-24, 70), (0.5, 0)),
                          text("NEW", 40, (0.85, 0.45, 0.05, 1))]),
        ]))
    return obj(root, [
        rect((0, 0), (1, 1)),
        image((0.02, 0.03, 0.08, 0.78), raycast=True),
        {"$type": "Implementations.GameplayUI.LevelupScreen, Game",
         "_cards": {"$values": [ref(f"{root}/Cards/Card {i}") for i in range(3)]},
         "_levelText": ref(f"{root}/Level Text")},
    ], [
        obj("Level Text", [rect((0, 0.5), (1, 0.5), (0, 420), (0, 140)), text("LVL 2", 96, (1, 0.85, 0.2, 1))]),
        obj("Hint", [rect((0, 0.5), (1, 0.5), (0, -330), (0, 80)), text("Tap a card", 48, (0.9, 0.9, 0.95, 1))]),
        obj("Cards", [rect((0, 0.5), (1, 0.5), (0, 0), (0, 460))], cards),
    ])


if __name__ == "__main__":
    write("LevelupScreen", levelup_screen())
