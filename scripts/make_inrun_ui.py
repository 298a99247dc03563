#!/usr/bin/env python3
"""Writes the prefabs of the in-run screens (level-up choice, HUD, pause, win and lose, the
vignette and the tutorial overlay) under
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


def button(name, label, amin, amax, pos, size, extra=(), label_size=44, pivot=(0.5, 0.5)):
    return obj(name, [rect(amin, amax, pos, size, pivot),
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


HELD_SLOTS = 6  # at least the skills one run can hold: the weapon and a skill per level-up


def held_row(root, y):
    """The row of skills held in this run: one slot per skill, its content shown when held."""
    slots = []
    for i in range(HELD_SLOTS):
        name = f"Held {i}"
        path = f"{root}/Held/{name}"
        slots.append(obj(name, [
            rect((0.5, 0.5), (0.5, 0.5), ((i - (HELD_SLOTS - 1) / 2) * 172, 0), (160, 112)),
            {"$type": "Implementations.GameplayUI.MiniatureCardContainer, Game", "_autoRelease": False,
             "_content": ref(f"{path}/Content"), "_titleText": ref(f"{path}/Content/Title"),
             "_levelText": ref(f"{path}/Content/Level")},
        ], [
            obj("Content", [rect((0, 0), (1, 1)), image((1, 1, 1, 1), "Sprites/UI/Card.png", sliced=12)], [
                obj("Title", [rect((0, 1), (1, 1), (0, -8), (-12, 64), (0.5, 1)),
                              {**text("Skill", 22, (0.12, 0.14, 0.2, 1)), "_wrapping": True}]),
                obj("Level", [rect((0, 0), (1, 0), (0, 8), (-12, 34), (0.5, 0)),
                              text("LVL 1", 26, (0.85, 0.45, 0.05, 1))]),
            ]),
        ]))
    return obj("Held", [rect((0, 0.5), (1, 0.5), (0, y), (0, 112))], slots)


def held_refs(root):
    return {"$values": [ref(f"{root}/Held/Held {i}") for i in range(HELD_SLOTS)]}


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
         "_miniatureSkills": held_refs(root), "_levelText": ref(f"{root}/Level Text")},
    ], [
        obj("Level Text", [rect((0, 0.5), (1, 0.5), (0, 420), (0, 140)), text("LVL 2", 96, (1, 0.85, 0.2, 1))]),
        obj("Hint", [rect((0, 0.5), (1, 0.5), (0, -330), (0, 80)), text("Tap a card", 48, (0.9, 0.9, 0.95, 1))]),
        obj("Cards", [rect((0, 0.5), (1, 0.5), (0, 0), (0, 460))], cards),
        held_row(root, -480),
    ])


def hud():
    root = "Gameplay Screen"
    top_left = ((0, 1), (0, 1))
    top_right = ((1, 1), (1, 1))
    bottom = ((0.5, 0), (0.5, 0))
    return obj(root, [
        rect((0, 0), (1, 1)),
        {"$type": "Implementations.GameplayUI.GameplayScreen, Game",
         "_healthBarFill": ref(f"{root}/Health Bar/Fill"), "_expBarFill": ref(f"{root}/Experience Bar/Fill"),
         "_bossHealthBarFill": ref(f"{root}/Boss Health Bar/Fill"), "_killsText": ref(f"{root}/Kills Text"),
         "_wavesText": ref(f"{root}/Waves Text"), "_timerText": ref(f"{root}/Timer Text"),
         "_levelText": ref(f"{root}/Experience Bar/Level Text"),
         "_speedUpText": ref(f"{root}/Speed Up Button/Label"), "_pauseButton": ref(f"{root}/Pause Button"),
         "_timeScaleButton": ref(f"{root}/Speed Up Button"), "_bossComingImage": ref(f"{root}/Boss Coming"),
         "_bossHealthBar": ref(f"{root}/Boss Health Bar"), "_bossComingScaleFrequency": 0.6,
         "_autoAimButton": ref(f"{root}/Auto Aim Button"), "_autoAimText": ref(f"{root}/Auto Aim Button/Label"),
         "_autoAimSequence": "Auto Aim Tutorial", "_speedUpSequence": "Speed Up Tutorial",
         "_levelupButton": ref(f"{root}/Debug/Level Up Button"),
         "_timeScaleButtonTEMP": ref(f"{root}/Debug/Debug Speed Button"), "_slider": ref(f"{root}/Debug/Spawn Slider"),
         "_spawnRateText": ref(f"{root}/Debug/Spawn Rate Text"), "_dpsText": ref(f"{root}/Debug/Dps Text"),
         "_debugWidgets": {"$values": [ref(f"{root}/Debug")]}},
    ], [
        obj("Waves Text", [rect(*top_left, (30, -20), (420, 80), (0, 1)), text("0/0", 60, alignment=3)]),
        obj("Kills Text", [rect(*top_left, (30, -100), (420, 60), (0, 1)), text("0", 44, (1, 0.8, 0.8, 1), alignment=3)]),
        obj("Timer Text", [rect(*top_right, (-30, -20), (300, 80), (1, 1)), text("00:00", 60, alignment=5)]),
        button("Pause Button", "II", *top_right, (-30, -110), (120, 120), label_size=52, pivot=(1, 1)),
        button("Speed Up Button", "x1", *top_right, (-30, -250), (120, 120), label_size=40, pivot=(1, 1)),
        bar("Health Bar", *bottom, (60, 110), (840, 48), (0.9, 0.15, 0.15, 1)),
        bar("Experience Bar", *bottom, (60, 40), (840, 40), (0.25, 0.75, 1.0, 1), children=[
            obj("Level Text", [rect((0, 0.5), (0, 0.5), (-20, 0), (120, 60), (1, 0.5)),
                               text("1", 52, (0.6, 0.9, 1, 1), alignment=5)])]),
        {**obj("Boss Coming", [rect((0.5, 0.5), (0.5, 0.5), (0, 520), (600, 140)),
                               text("BOSS!", 110, (1, 0.2, 0.15, 1))]), "active": False},
        {**bar("Boss Health Bar", (0.5, 1), (0.5, 1), (0, -200), (640, 40), (0.75, 0.1, 0.6, 1)), "active": False},
        button("Auto Aim Button", "TAP", *top_right, (-30, -390), (120, 120), label_size=34, pivot=(1, 1)),
        debug_widgets(),
    ])


def debug_widgets():
    # The developer tools of a Debug build, at the left edge clear of the bars and the texts;
    # a Release build hides the whole group.
    corner = ((0, 1), (0, 1))
    return obj("Debug", [rect((0, 0.3), (0, 0.3), (20, 0), (300, 520), (0, 0.5))], [
        button("Level Up Button", "LV+", *corner, (0, -40), (100, 100), label_size=30, pivot=(0, 1)),
        button("Debug Speed Button", "x5", *corner, (120, -40), (100, 100), label_size=30, pivot=(0, 1)),
        obj("Spawn Slider", [rect(*corner, (0, -160), (220, 40), (0, 1)), image((1, 1, 1, 0.5), raycast=True),
                             {"$type": "Engine.Slider, Engine", "_minValue": 0.1, "_maxValue": 3.0, "_value": 1.0}]),
        obj("Spawn Rate Text", [rect(*corner, (230, -160), (80, 40), (0, 1)), text("1.00", 26, alignment=0)]),
        obj("Dps Text", [rect(*corner, (0, -220), (300, 300), (0, 1)), text("", 20, alignment=0)]),
    ])


def vignette_screen():
    # A soft dark rim: three faint nested bands per edge, below the HUD and taking no touch.
    bands = []
    for name, amin, amax, horizontal in (("Top", (0, 1), (1, 1), True), ("Bottom", (0, 0), (1, 0), True),
                                         ("Left", (0, 0), (0, 1), False), ("Right", (1, 0), (1, 1), False)):
        pivot = (0.5, amin[1]) if horizontal else (amin[0], 0.5)
        for i, depth in enumerate((60, 40, 20)):
            bands.append(obj(f"{name} {i + 1}", [rect(amin, amax, (0, 0), (0, depth) if horizontal else (depth, 0), pivot),
                                                 image((0.02, 0.02, 0.06, 0.08))]))
    return obj("Vignette Screen", [rect((0, 0), (1, 1)), {"$type": "Implementations.GameplayUI.VignetteScreen, Game"}], bands)


def tutorial_screen():
    # The overlay lets taps through; its copies of the HUD's auto-aim and speed-up buttons are
    # placed over the real ones by the lessons (pivot at the top right, as the HUD's).
    root = "Tutorial Screen"
    def copy(name, label):
        b = button(name, label, (0.5, 0.5), (0.5, 0.5), (0, 0), (120, 120), label_size=34, pivot=(1, 1))
        b["components"]["$values"][1] = image((1, 0.85, 0.2, 1), "Sprites/UI/Button.png", sliced=9)
        return {**b, "active": False}
    return obj(root, [rect((0, 0), (1, 1)),
                      {"$type": "Implementations.GameplayUI.TutorialScreen, Game",
                       "_autoAimButton": ref(f"{root}/Auto Aim Copy"), "_speedUpButton": ref(f"{root}/Speed Up Copy")}],
               [copy("Auto Aim Copy", "AUTO"), copy("Speed Up Copy", "x1.5")])


def dialog_root(name, component, title, title_color):
    return name, [rect((0, 0), (1, 1)), image((0.02, 0.03, 0.08, 0.8), raycast=True), component], \
        obj("Title", [rect((0, 0.5), (1, 0.5), (0, 480), (0, 140)), text(title, 100, title_color)])


def pause_screen():
    root = "Pause Screen"
    component = {"$type": "Implementations.GameplayUI.PauseScreen, Game",
                 "_resumeButton": ref(f"{root}/Resume Button"), "_homeButton": ref(f"{root}/Home Button"),
                 "_cancelButton": ref(f"{root}/Warning/Cancel Button"), "_quitButton": ref(f"{root}/Warning/Quit Button"),
                 "_warninngScreen": ref(f"{root}/Warning"), "_miniatureSkills": held_refs(root)}
    name, components, title = dialog_root(root, component, "Paused", (1, 1, 1, 1))
    center = ((0.5, 0.5), (0.5, 0.5))
    warning = {**obj("Warning", [rect(*center, (0, -40), (860, 560)),
                                 image((1, 1, 1, 1), "Sprites/UI/Panel.png", raycast=True, sliced=12)], [
        obj("Question", [rect((0, 1), (1, 1), (0, -60), (-40, 160), (0.5, 1)),
                         {**text("Quit the game?", 60, (1, 1, 1, 1)), "_wrapping": True}]),
        button("Quit Button", "Quit", *center, (-200, -120), (340, 120)),
        button("Cancel Button", "Stay", *center, (200, -120), (340, 120)),
    ]), "active": False}
    return obj(name, components, [title,
                                  button("Resume Button", "Resume", *center, (0, 80), (520, 140)),
                                  button("Home Button", "Quit", *center, (0, -120), (520, 140)),
                                  held_row(root, -400),
                                  warning])


def blood_screen():
    # Four red bands along the edges, fading inwards through a second, fainter band; nothing
    # in it takes a touch, so the HUD's buttons still work while it shows.
    red, faint = (0.75, 0.02, 0.02, 0.7), (0.75, 0.02, 0.02, 0.22)
    def band(name, amin, amax, size, colour):
        return obj(name, [rect(amin, amax, (0, 0), size, (amin[0] if amin[0] == amax[0] else 0.5,
                                                          amin[1] if amin[1] == amax[1] else 0.5)),
                          image(colour)])
    bands = []
    for depth, colour, tag in ((28, red, ""), (64, faint, " Glow")):
        bands += [band("Top" + tag, (0, 1), (1, 1), (0, depth), colour),
                  band("Bottom" + tag, (0, 0), (1, 0), (0, depth), colour),
                  band("Left" + tag, (0, 0), (0, 1), (depth, 0), colour),
                  band("Right" + tag, (1, 0), (1, 1), (depth, 0), colour)]
    return obj("Blood Screen", [rect((0, 0), (1, 1)), {"$type": "Implementations.GameplayUI.BloodScreen, Game"}], bands)


def end_screen(kind, title, title_color, claim_label):
    root = f"{kind} Screen"
    holders = [f"Reward {i}" for i in range(3)]
    component = {"$type": f"Implementations.GameplayUI.{kind}Screen, Game",
                 "_claimButton": ref(f"{root}/Claim Button"), "_quitButton": ref(f"{root}/Quit Button"),
                 "_containers": {"$values": [ref(f"{root}/Rewards/{h}") for h in holders]},
                 "_rewardTexts": {"$values": [ref(f"{root}/Rewards/{h}/Label") for h in holders]}}
    name, components, title_obj = dialog_root(root, component, title, title_color)
    center = ((0.5, 0.5), (0.5, 0.5))
    rows = [obj(h, [rect((0.5, 1), (0.5, 1), (0, -110 - 130 * i), (760, 110), (0.5, 1)),
                    image((1, 1, 1, 1), "Sprites/UI/Row.png", sliced=10)],
                [obj("Label", [rect((0, 0), (1, 1), (0, 0), (-40, 0)), text("Reward", 48, (1, 1, 1, 1))])])
            for i, h in enumerate(holders)]
    rewards = obj("Rewards", [rect(*center, (0, 80), (860, 560)),
                              image((1, 1, 1, 1), "Sprites/UI/Panel.png", sliced=12)],
                  [obj("Heading", [rect((0, 1), (1, 1), (0, -20), (0, 80), (0.5, 1)),
                                   text("Rewards", 52, (1, 0.85, 0.2, 1))]), *rows])
    return obj(name, components, [title_obj, rewards,
                                  button("Claim Button", claim_label, *center, (-200, -340), (360, 130)),
                                  button("Quit Button", "Quit", *center, (200, -340), (360, 130))])


if __name__ == "__main__":
    write("LevelupScreen", levelup_screen())
    write("GameplayScreen", hud())
    write("PauseScreen", pause_screen())
    write("BloodScreen", blood_screen())
    write("VignetteScreen", vignette_screen())
    write("TutorialScreen", tutorial_screen())
    write("WinScreen", end_screen("Win", "Victory!", (1, 0.85, 0.2, 1), "Play on"))
    write("LoseScreen", end_screen("Lose", "Defeat", (1, 0.35, 0.3, 1), "Try again"))
