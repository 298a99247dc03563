#!/usr/bin/env python3
"""Writes the prefabs of the menu's inventory screen, its rows and its sell popup under
Content/Prefabs/UI/. Run from the repository root after changing a layout here; the written
JSON is the content the game reads."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_inrun_ui import button, image, obj, rect, ref, text, write  # noqa: E402

CENTER = ((0.5, 0.5), (0.5, 0.5))
DARK = (0.12, 0.14, 0.2, 1)


def panel(name, amin, amax, pos, size, children=(), extra=(), pivot=(0.5, 0.5)):
    return obj(name, [rect(amin, amax, pos, size, pivot), image((1, 1, 1, 1), "Sprites/UI/Panel.png", sliced=12),
                      *extra], children)


def grid(cell, spacing, columns, padding=20):
    return {"$type": "Engine.GridLayoutGroup, Engine", "_cellSize": list(cell), "_spacing": list(spacing),
            "_constraint": 1, "_constraintCount": columns, "_padding": [padding, padding, padding, padding],
            "_childAlignment": 0}


def kind_name(name, path, rect_, text_):
    """A label with the name of the bound item's kind: the object converts the bound item to
    its item data, its "Label" child shows that data's name."""
    return obj(name, [rect_,
                      {"$type": "Implementations.UI.ConvertorView, Game", "_autoRelease": False,
                       "_expectedType": "Implementations.Items.ItemData, Game",
                       "_views": {"$values": [ref(f"{path}/Label")]}}],
               [obj("Label", [rect((0, 0), (1, 1)), text_,
                              {"$type": "Implementations.UI.AttributableNameView, Game", "_autoRelease": False,
                               "_nameText": ref(f"{path}/Label")}])])


def item_card(root, views_owner_path):
    """The children and views of a card that shows one owned equipment item."""
    children = [
        kind_name("Name", f"{views_owner_path}/Name", rect((0, 1), (1, 1), (0, -12), (-16, 120), (0.5, 1)),
                  {**text("Item", 26, DARK), "_wrapping": True}),
        obj("Level", [rect((0, 0), (1, 0), (0, 12), (-16, 50), (0.5, 0)), text("1", 34, (0.85, 0.45, 0.05, 1)),
                      {"$type": "Implementations.UI.AttributableLevelItemView, Game", "_autoRelease": False,
                       "_levelText": ref(f"{views_owner_path}/Level")}]),
    ]
    views = {"$values": [ref(f"{views_owner_path}/Name"), ref(f"{views_owner_path}/Level")]}
    return children, views


def inventory_item_row():
    root = "Inventory Item Row"
    children, views = item_card(root, root)
    return obj(root, [rect(CENTER[0], CENTER[1], (0, 0), (230, 230)),
                      image((1, 1, 1, 1), "Sprites/UI/Card.png", raycast=True, sliced=12),
                      {"$type": "Engine.Button, Engine"},
                      {"$type": "Implementations.InventoryUI.InventoryItemContainer, Game", "_views": views,
                       "_equipButton": ref(root)}],
               children)


def scroll_row():
    root = "Scroll Row"
    return obj(root, [rect(CENTER[0], CENTER[1], (0, 0), (230, 110)),
                      image((1, 1, 1, 1), "Sprites/UI/Row.png", sliced=10),
                      {"$type": "Implementations.InventoryUI.ScrollItemContainer, Game",
                       "_views": {"$values": [ref(f"{root}/Name"), ref(f"{root}/Amount")]},
                       "_amountText": ref(f"{root}/Amount"), "_iconImage": ref(f"{root}/Icon")}], [
        obj("Icon", [rect((0, 0.5), (0, 0.5), (12, 0), (60, 60), (0, 0.5)),
                     image((1, 1, 1, 1), "Sprites/UI/Coin.png")]),
        kind_name("Name", f"{root}/Name", rect((0, 1), (1, 1), (40, -6), (-90, 56), (0.5, 1)),
                  {**text("Scroll", 26, (1, 1, 1, 1)), "_wrapping": True}),
        obj("Amount", [rect((0, 0), (1, 0), (40, 6), (-90, 44), (0.5, 0)), text("0", 34, (1, 0.85, 0.2, 1)),
                       {"$type": "Implementations.UI.AttributableAmountView, Game", "_autoRelease": False,
                        "_amountLabel": ref(f"{root}/Amount"), "_prefix": "", "_suffix": "",
                        "_hideSingleItem": False}]),
    ])


def sold_item_row():
    root = "Sold Item Row"
    card = f"{root}/Card"
    children, views = item_card(root, card)
    return obj(root, [rect(CENTER[0], CENTER[1], (0, 0), (200, 260)),
                      {"$type": "Implementations.InventoryUI.SoldItemContainer, Game",
                       "_inventoryItemContainer": ref(card), "_amounText": ref(f"{root}/Count")}], [
        obj("Card", [rect((0, 1), (1, 1), (0, 0), (0, 200), (0.5, 1)),
                     image((1, 1, 1, 1), "Sprites/UI/Card.png", sliced=12),
                     {"$type": "Implementations.InventoryUI.InventoryItemContainer, Game", "_autoRelease": False,
                      "_views": views}], children),
        obj("Count", [rect((0, 0), (1, 0), (0, 0), (0, 56), (0.5, 0)), text("x1", 40, (1, 1, 1, 1))]),
    ])


SLOTS = [("Weapon", "WeaponTypeAttribute"), ("Armor", "ArmorTypeAttribute"), ("Hat", "HatTypeAttribute"),
         ("Bag", "BagTypeAttribute")]


def equipment_slot(root, label, kind, x):
    path = f"{root}/Slots/{label} Slot"
    children, views = item_card(root, f"{path}/Full")
    return obj(f"{label} Slot", [
        rect((0.5, 0.5), (0.5, 0.5), (x, 0), (230, 230)),
        image((1, 0.93, 0.75, 1), "Sprites/UI/Card.png", raycast=True, sliced=12),
        {"$type": "Engine.Button, Engine"},
        {"$type": "Implementations.InventoryUI.EquipmentSlotContainer, Game", "_autoRelease": False,
         "_views": views, "_equipmentType": {"$type": f"Implementations.Items.{kind}, Game"},
         "_upgradeButton": ref(path),
         "_emptyContainer": ref(f"{path}/Empty"), "_fullContainer": ref(f"{path}/Full"),
         "_levelupIcon": ref(f"{path}/Level Up")},
    ], [
        obj("Empty", [rect((0, 0), (1, 1)), text(label, 36, (0.45, 0.45, 0.5, 1))]),
        {**obj("Full", [rect((0, 0), (1, 1))], children), "active": False},
        {**obj("Level Up", [rect((1, 1), (1, 1), (-8, -8), (60, 60), (1, 1)), image((0.3, 0.8, 0.2, 1)),
                            ], [obj("Label", [rect((0, 0), (1, 1)), text("UP", 24, (1, 1, 1, 1))])]),
         "active": False},
    ])


def inventory_screen():
    root = "Inventory Screen"
    return obj(root, [
        rect((0, 0), (1, 1)),
        image((0.05, 0.07, 0.12, 0.97), raycast=True),
        {"$type": "Implementations.InventoryUI.InventoryScreen, Game", "_autoRelease": False,
         "_sellDuplicatesButton": ref(f"{root}/Sell Duplicates Button"), "_sortingButton": ref(f"{root}/Sort Button"),
         "_equipBestButton": ref(f"{root}/Equip Best Button"),
         "_sortingButtonText": ref(f"{root}/Sort Button/Label"), "_itemsContainer": ref(f"{root}/Items"),
         "_combatPowerText": ref(f"{root}/Power/Value"), "_healthPointsText": ref(f"{root}/Health/Value"),
         "_slotContainers": {"$values": [ref(f"{root}/Slots/{label} Slot") for label, _ in SLOTS]},
         "_scrollsContainer": ref(f"{root}/Scrolls"), "_sortingType": 0},
    ], [
        obj("Title", [rect((0, 1), (1, 1), (40, -30), (-80, 100), (0.5, 1)), text("Inventory", 76, (1, 0.85, 0.2, 1), alignment=3)]),
        obj("Health", [rect((0, 1), (0.5, 1), (0, -140), (0, 70), (0.5, 1))], [
            obj("Caption", [rect((0, 0), (0.5, 1)), text("HP", 44, (1, 0.55, 0.55, 1), alignment=5)]),
            obj("Value", [rect((0.5, 0), (1, 1), (10, 0), (-20, 0)), text("0", 48, (1, 1, 1, 1), alignment=3)])]),
        obj("Power", [rect((0.5, 1), (1, 1), (0, -140), (0, 70), (0.5, 1))], [
            obj("Caption", [rect((0, 0), (0.5, 1)), text("Power", 44, (0.6, 0.85, 1, 1), alignment=5)]),
            obj("Value", [rect((0.5, 0), (1, 1), (10, 0), (-20, 0)), text("0", 48, (1, 1, 1, 1), alignment=3)])]),
        obj("Slots", [rect((0, 1), (1, 1), (0, -230), (0, 230), (0.5, 1))],
            [equipment_slot(root, label, kind, x) for (label, kind), x in zip(SLOTS, (-375, -125, 125, 375))]),
        panel("Items", (0.5, 1), (0.5, 1), (0, -500), (1020, 760), extra=[grid((230, 230), (20, 20), 4)],
              pivot=(0.5, 1)),
        obj("Scrolls Heading", [rect((0, 1), (1, 1), (0, -1270), (0, 60), (0.5, 1)),
                                text("Scrolls", 44, (0.9, 0.9, 0.95, 1))]),
        panel("Scrolls", (0.5, 1), (0.5, 1), (0, -1335), (1020, 150), extra=[grid((230, 110), (20, 20), 4)],
              pivot=(0.5, 1)),
        button("Sort Button", "QUALITY", *CENTER, (-340, -640), (320, 130), label_size=40),
        button("Equip Best Button", "Equip best", *CENTER, (0, -640), (320, 130), label_size=38),
        button("Sell Duplicates Button", "Sell extra", *CENTER, (340, -640), (320, 130), label_size=38),
    ])


def equip_item_popup():
    root = "Equip Item Popup"
    def side(name, x, stat_name):
        path = f"{root}/Panel/{name}"
        children, views = item_card(root, path)
        return [obj(name, [rect(*CENTER, (x, 60), (300, 300)),
                           image((1, 1, 1, 1), "Sprites/UI/Card.png", sliced=12),
                           {"$type": "Implementations.UI.BaseDataContainer, Game", "_autoRelease": False,
                            "_views": views}], children),
                obj(stat_name, [rect(*CENTER, (x, -150), (300, 80)), text("0", 56, (1, 0.85, 0.2, 1))])]
    return obj(root, [
        rect((0, 0), (1, 1)),
        image((0.02, 0.03, 0.08, 0.8), raycast=True),
        {"$type": "Implementations.InventoryUI.EquipItemPopup, Game", "_autoRelease": False,
         "_closeButton": ref(f"{root}/Panel/Close Button"), "_equipButton": ref(f"{root}/Panel/Equip Button"),
         "_currentItemContainer": ref(f"{root}/Panel/Worn"), "_newItemContainer": ref(f"{root}/Panel/Offered"),
         "_statValueText": ref(f"{root}/Panel/Worn Stat"), "_newStatValueText": ref(f"{root}/Panel/Offered Stat")},
    ], [
        panel("Panel", *CENTER, (0, 0), (1000, 1000), [
            obj("Question", [rect((0, 1), (1, 1), (0, -30), (-40, 100), (0.5, 1)), text("Equip?", 64, (1, 1, 1, 1))]),
            *side("Worn", -230, "Worn Stat"),
            obj("Arrow", [rect(*CENTER, (0, 60), (120, 100)), text(">", 80, (1, 1, 1, 1))]),
            *side("Offered", 230, "Offered Stat"),
            button("Equip Button", "Equip", *CENTER, (-200, -380), (360, 130)),
            button("Close Button", "Close", *CENTER, (200, -380), (360, 130)),
        ]),
    ])


def sell_item_popup():
    root = "Sell Item Popup"
    warning = f"{root}/Warning"
    result = f"{root}/Result"
    return obj(root, [
        rect((0, 0), (1, 1)),
        image((0.02, 0.03, 0.08, 0.8), raycast=True),
        {"$type": "Implementations.InventoryUI.SellItemPopup, Game", "_autoRelease": False,
         "_claimButton": ref(f"{result}/Claim Button"), "_sellButton": ref(f"{warning}/Sell Button"),
         "_canselButton": ref(f"{warning}/Cancel Button"), "_rewardText": ref(f"{result}/Reward"),
         "_scrollsContainer": ref(f"{result}/Scrolls"), "_popupContainer": ref(result),
         "_warningContainer": ref(warning), "_soldItemsParent": ref(f"{warning}/Sold Items")},
    ], [
        panel("Warning", *CENTER, (0, 0), (1000, 900), [
            obj("Question", [rect((0, 1), (1, 1), (0, -30), (-40, 100), (0.5, 1)),
                             text("Sell these items?", 56, (1, 1, 1, 1))]),
            obj("Sold Items", [rect((0, 1), (0, 1), (0, -150), (960, 560), (0.5, 1)),
                               grid((200, 260), (20, 20), 4)]),
            button("Sell Button", "Sell", *CENTER, (-220, -340), (380, 130)),
            button("Cancel Button", "Cancel", *CENTER, (220, -340), (380, 130)),
        ]),
        {**panel("Result", *CENTER, (0, 0), (1000, 800), [
            obj("Heading", [rect((0, 1), (1, 1), (0, -30), (-40, 100), (0.5, 1)),
                            text("Sold! Bucks back:", 56, (1, 1, 1, 1))]),
            obj("Reward", [rect((0, 1), (1, 1), (0, -150), (0, 120), (0.5, 1)), text("0", 96, (1, 0.85, 0.2, 1))]),
            obj("Scrolls", [rect((0, 1), (1, 1), (0, -300), (-40, 250), (0.5, 1)), grid((230, 110), (20, 20), 4)]),
            button("Claim Button", "Claim", *CENTER, (0, -300), (420, 130)),
        ]), "active": False},
    ])


def price_row(path, name, y, caption, owned_extra=()):
    return obj(name, [rect(*CENTER, (0, y), (800, 80))], [
        obj("Caption", [rect((0, 0), (0.45, 1)), text(caption, 40, (0.9, 0.9, 0.95, 1), alignment=5)]),
        obj("Owned", [rect((0.45, 0), (0.7, 1), (10, 0), (-10, 0)), text("0", 44, (1, 1, 1, 1), alignment=5),
                      *owned_extra]),
        obj("Slash", [rect((0.7, 0), (0.75, 1)), text("/", 44, (1, 1, 1, 1))]),
        obj("Price", [rect((0.75, 0), (1, 1)), text("0", 44, (1, 1, 1, 1), alignment=3)]),
    ])


def upgrade_item_popup():
    root = "Upgrade Item Popup"
    p = f"{root}/Panel"
    children, views = item_card(root, f"{p}/Card")
    return obj(root, [
        rect((0, 0), (1, 1)),
        image((0.02, 0.03, 0.08, 0.8), raycast=True),
        {"$type": "Implementations.InventoryUI.UpgradeItemPopup, Game", "_autoRelease": False,
         "_closeButton": ref(f"{p}/Close Button"), "_levelUpButton": ref(f"{p}/Level Up Button"),
         "_maxLevelButton": ref(f"{p}/Max Level Button"), "_currentContainer": ref(f"{p}/Card"),
         "_statValueText": ref(f"{p}/Stat/Value"), "_incrementValueText": ref(f"{p}/Stat/Gain"),
         "_scrollsValueText": ref(f"{p}/Scrolls/Price"), "_scrollsAmountText": ref(f"{p}/Scrolls/Owned"),
         "_softValueText": ref(f"{p}/Bucks/Price"), "_softAmountText": ref(f"{p}/Bucks/Owned"),
         "_scrollIcon": ref(f"{p}/Scrolls/Icon")},
    ], [
        panel("Panel", *CENTER, (0, 0), (1000, 1150), [
            obj("Title", [rect((0, 1), (1, 1), (0, -30), (-40, 90), (0.5, 1)), text("Upgrade", 60, (1, 1, 1, 1))]),
            obj("Card", [rect(*CENTER, (0, 300), (260, 260)), image((1, 1, 1, 1), "Sprites/UI/Card.png", sliced=12),
                         {"$type": "Implementations.UI.BaseDataContainer, Game", "_autoRelease": False,
                          "_views": views}], children),
            obj("Stat", [rect(*CENTER, (0, 110), (800, 90))], [
                obj("Caption", [rect((0, 0), (0.45, 1)), text("Stat", 44, (0.6, 0.85, 1, 1), alignment=5)]),
                obj("Value", [rect((0.45, 0), (0.7, 1), (10, 0), (-10, 0)), text("0", 52, (1, 1, 1, 1), alignment=3)]),
                obj("Plus", [rect((0.7, 0), (0.77, 1)), text("+", 52, (0.3, 0.8, 0.2, 1))]),
                obj("Gain", [rect((0.77, 0), (1, 1)), text("0", 52, (0.3, 0.8, 0.2, 1), alignment=3)])]),
            {**price_row(f"{p}/Scrolls", "Scrolls", -10, "Scrolls"),
             "children": {"$values": price_row(f"{p}/Scrolls", "Scrolls", -10, "Scrolls")["children"]["$values"] + [
                 obj("Icon", [rect((0, 0.5), (0, 0.5), (40, 0), (60, 60)), image((1, 1, 1, 1), "Sprites/UI/Coin.png")])]}},
            price_row(f"{p}/Bucks", "Bucks", -110, "Bucks", owned_extra=[
                {"$type": "Implementations.UI.ItemAmountDisplay, Game", "_autoRelease": False, "_itemId": "Bucks",
                 "_inventoryId": "Main", "_amountText": ref(f"{p}/Bucks/Owned")}]),
            button("Level Up Button", "LVL UP", *CENTER, (-300, -380), (280, 140), label_size=40),
            button("Max Level Button", "MAX", *CENTER, (0, -380), (280, 140), label_size=40),
            button("Close Button", "Close", *CENTER, (300, -380), (280, 140), label_size=40),
        ]),
    ])


if __name__ == "__main__":
    write("InventoryScreen", inventory_screen())
    write("InventoryItemRow", inventory_item_row())
    write("ScrollRow", scroll_row())
    write("SoldItemRow", sold_item_row())
    write("SellItemPopup", sell_item_popup())
    write("EquipItemPopup", equip_item_popup())
    write("UpgradeItemPopup", upgrade_item_popup())
