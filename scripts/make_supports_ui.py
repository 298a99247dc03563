#!/usr/bin/env python3
"""Writes the support upgrade popup under Content/Prefabs/UI/ and gives the main menu's
script the supports panel (`supports_panel`). Run from the repository root after changing a
layout here; the written JSON is the content the game reads."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_inrun_ui import button, image, obj, rect, ref, text, write  # noqa: E402
from make_inventory_ui import kind_name, panel  # noqa: E402

CENTER = ((0.5, 0.5), (0.5, 0.5))
SUPPORTS = ["Baseball Support Item", "Cheerleader Support Item", "Football Girl Support Item", "Mascot Support Item"]
CAN_UPGRADE = [0.3, 0.8, 0.2, 1]
CAN_NOT_UPGRADE = [0.25, 0.55, 0.95, 1]


def support_card(path, name, rect_, clickable=True, support=""):
    """A card of one support item: its name, shards and progress, the upgrade arrow."""
    content = f"{path}/Content"
    components = [rect_, image((1, 1, 1, 1), "Sprites/UI/Card.png", raycast=clickable, sliced=12)]
    if clickable:
        components.append({"$type": "Engine.Button, Engine"})
    components.append({"$type": "Implementations.SupportsUI.SupportCard, Game", "_autoRelease": False,
                       "_supportItemId": support,
                       "_views": {"$values": [ref(f"{content}/Name")]},
                       "_button": ref(path) if clickable else None, "_content": ref(content),
                       "_emptyBG": ref(f"{path}/Empty"), "_upgradeArrow": ref(f"{content}/Arrow"),
                       "_shardsText": ref(f"{content}/Progress/Shards"),
                       "_progressImage": ref(f"{content}/Progress/Fill"),
                       "_canUpgrdeColor": CAN_UPGRADE, "_canNotUpgrdeColor": CAN_NOT_UPGRADE})
    if not clickable:
        del components[-1]["_button"]
    return obj(name, components, [
        {**obj("Content", [rect((0, 0), (1, 1))], [
            kind_name("Name", f"{content}/Name", rect((0, 1), (1, 1), (0, -8), (-12, 80), (0.5, 1)),
                      {**text("Support", 24, (0.12, 0.14, 0.2, 1)), "_wrapping": True}),
            obj("Progress", [rect((0, 0), (1, 0), (0, 12), (-24, 44), (0.5, 0)), image((0.1, 0.1, 0.12, 0.85))], [
                obj("Fill", [rect((0, 0), (1, 1), (0, 0), (-6, -6)), image(CAN_NOT_UPGRADE, fill=0.0)]),
                obj("Shards", [rect((0, 0), (1, 1)), text("0/0", 28, (1, 1, 1, 1))])]),
            {**obj("Arrow", [rect((1, 1), (1, 1), (-6, -6), (50, 50), (1, 1)), image(CAN_UPGRADE)],
                   [obj("Label", [rect((0, 0), (1, 1)), text("UP", 20, (1, 1, 1, 1))])]), "active": False},
        ]), "active": False},
        obj("Empty", [rect((0, 0), (1, 1)), text("?", 60, (0.45, 0.45, 0.5, 1))]),
    ])


def supports_panel(screen_root):
    """The main menu's supports panel: one card per support along the bottom."""
    root = f"{screen_root}/Supports Panel"
    names = [f"{s.replace(' Support Item', '')} Card" for s in SUPPORTS]
    return obj("Supports Panel", [
        rect((0.5, 0), (0.5, 0), (0, 190), (1000, 150), (0.5, 0)),
        {"$type": "Implementations.SupportsUI.MainMenuSupportsPanel, Game",
         "_supportCardsViews": {"$values": [ref(f"{root}/{name}") for name in names]}},
    ], [support_card(f"{root}/{name}", name, rect(CENTER[0], CENTER[1], (x, 0), (230, 150)), support=support)
        for name, x, support in zip(names, (-375, -125, 125, 375), SUPPORTS)])


def unlock_slot(path, name, y):
    return obj(name, [rect((0.5, 0.5), (0.5, 0.5), (0, y), (860, 90)), image((1, 1, 1, 1), "Sprites/UI/Row.png", sliced=10),
                      {"$type": "Implementations.SupportsUI.UpgradeSupportSlot, Game",
                       "_descriptionText": ref(f"{path}/Description"), "_levelText": ref(f"{path}/Level"),
                       "_lockIcon": ref(f"{path}/Lock"), "_lockedOverlay": ref(f"{path}/Overlay")}], [
        obj("Level", [rect((0, 0), (0, 1), (20, 0), (160, 0), (0, 0.5)), text("LVL 1", 32, (1, 0.85, 0.2, 1), alignment=3)]),
        obj("Description", [rect((0, 0), (1, 1), (90, 0), (-360, 0)),
                            {**text("", 26, (1, 1, 1, 1), alignment=3), "_wrapping": True}]),
        obj("Overlay", [rect((0, 0), (1, 1)), image((0, 0, 0, 0.45))]),
        obj("Lock", [rect((1, 0.5), (1, 0.5), (-20, 0), (120, 60), (1, 0.5)), text("LOCK", 28, (1, 0.4, 0.35, 1))]),
    ])


def upgrade_supports_popup():
    root = "Upgrade Supports Popup"
    p = f"{root}/Panel"
    return obj(root, [
        rect((0, 0), (1, 1)),
        image((0.02, 0.03, 0.08, 0.8), raycast=True),
        {"$type": "Implementations.SupportsUI.UpgradeSupportsPopup, Game", "_autoRelease": False,
         "_closeButton": ref(f"{p}/Close Button"), "_levelUpButton": ref(f"{p}/Level Up Button"),
         "_supportCard": ref(f"{p}/Card"), "_statText": ref(f"{p}/Power/Value"),
         "_modifiedStatText": ref(f"{p}/Power/Gain"), "_plusText": ref(f"{p}/Power/Plus"),
         "_priceText": ref(f"{p}/Level Up Button/Price/Amount"), "_priceContainer": ref(f"{p}/Level Up Button/Price"),
         "_levelUpText": ref(f"{p}/Level Up Button/Label"),
         "_upgradeSupportSlots": {"$values": [ref(f"{p}/Unlocks/Unlock {i}") for i in range(2)]}},
    ], [
        panel("Panel", *CENTER, (0, 0), (1000, 1200), [
            obj("Title", [rect((0, 1), (1, 1), (0, -30), (-40, 90), (0.5, 1)), text("Support", 60, (1, 1, 1, 1))]),
            support_card(f"{p}/Card", "Card", rect(CENTER[0], CENTER[1], (0, 340), (260, 180)), clickable=False),
            obj("Power", [rect(*CENTER, (0, 170), (800, 90))], [
                obj("Caption", [rect((0, 0), (0.4, 1)), text("Power", 44, (0.6, 0.85, 1, 1), alignment=5)]),
                obj("Value", [rect((0.4, 0), (0.7, 1), (10, 0), (-20, 0)), text("0", 52, (1, 1, 1, 1), alignment=3)]),
                obj("Plus", [rect((0.7, 0), (0.78, 1)), text("+", 52, (0.3, 0.8, 0.2, 1))]),
                obj("Gain", [rect((0.78, 0), (1, 1)), text("0", 52, (0.3, 0.8, 0.2, 1), alignment=3)])]),
            obj("Unlocks", [rect(*CENTER, (0, -10), (900, 220))],
                [unlock_slot(f"{p}/Unlocks/Unlock {i}", f"Unlock {i}", y) for i, y in enumerate((50, -50))]),
            obj("Level Up Button", [rect(*CENTER, (-200, -420), (380, 160)),
                                    image((1, 1, 1, 1), "Sprites/UI/Button.png", raycast=True, sliced=9),
                                    {"$type": "Engine.Button, Engine"},
                                    {"$type": "Engine.SpriteSwap, Engine", "_normalSprite": "Sprites/UI/Button.png",
                                     "_pressedSprite": "Sprites/UI/ButtonPressed.png",
                                     "_disabledSprite": "Sprites/UI/ButtonDisabled.png"}], [
                obj("Label", [rect((0, 0.45), (1, 1), (0, 0), (-24, -10)), text("LVL UP", 44, (0.22, 0.12, 0.02, 1))]),
                obj("Price", [rect((0, 0), (1, 0.45), (0, 6), (-24, -6))], [
                    obj("Coin", [rect((0.5, 0.5), (0.5, 0.5), (-60, 0), (44, 44)), image((1, 1, 1, 1), "Sprites/UI/Coin.png")]),
                    obj("Amount", [rect((0.5, 0), (1, 1), (-30, 0), (0, 0), (0.5, 0.5)),
                                   text("0", 36, (0.22, 0.12, 0.02, 1), alignment=3)])])]),
            button("Close Button", "Close", *CENTER, (200, -420), (380, 160)),
        ]),
    ])


if __name__ == "__main__":
    write("UpgradeSupportsPopup", upgrade_supports_popup())
