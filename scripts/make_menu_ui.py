#!/usr/bin/env python3
# Writes the menu's screen templates (Content/Prefabs/UI: the main menu, the navigation bar,
# the reward and case-opening screens, the reward card) and the case model's animator
# (Content/Animation/CasePreview.controller.json). Positions are on the 1080 x 1920 reference
# screen, anchored at its centre unless said otherwise; the scripted menu tests tap them.
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_supports_ui import supports_panel  # the supports cards along the bottom of the main menu
import menu_tutorial_ui as lesson  # the menu lessons' hints and step anchors
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'Content')
FONT = "Fonts/DejaVuSans-Bold.ttf"

def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"$type": "Engine.RectTransform, Engine", "_anchorMin": list(amin), "_anchorMax": list(amax),
            "_pivot": list(pivot), "_anchoredPosition": list(pos), "_sizeDelta": list(size)}
def full():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))
def image(sprite=None, color=(1, 1, 1, 1), raycast=False, sliced=False, fill=None):
    c = {"$type": "Engine.Image, Engine", "_color": list(color), "_raycastTarget": raycast}
    if sprite: c["_sprite"] = sprite
    if sliced: c["_type"] = 1; c["_border"] = [9, 9, 9, 9]
    if fill is not None: c["_type"] = 2; c["_fillMethod"] = 0; c["_fillAmount"] = fill
    return c
def text(t, size=44, color=(1, 1, 1, 1), align=4):
    return {"$type": "Engine.Text, Engine", "_color": list(color), "_raycastTarget": False, "_text": t,
            "_fontSize": size, "_alignment": align, "_font": FONT}
def obj(name, comps, children=None, active=None):
    o = {"$type": "Engine.GameObject, Engine", "name": name, "components": {"$values": comps}}
    if active is not None: o["active"] = active
    if children: o["children"] = {"$values": children}
    return o
def label(t, size=44, color=(0.22, 0.12, 0.02, 1)):
    return obj("Label", [rect((0, 0), (-24, -16), (0, 0), (1, 1)), text(t, size, color)])
def button(name, pos, size, caption, extra=None, size_font=44, sprite_keys=True):
    comps = [rect(pos, size), image("Sprites/UI/Button.png", raycast=True, sliced=True),
             {"$type": "Engine.Button, Engine"},
             {"$type": "Engine.SpriteSwap, Engine", "_normalSprite": "Sprites/UI/Button.png",
              "_pressedSprite": "Sprites/UI/ButtonPressed.png", "_disabledSprite": "Sprites/UI/ButtonDisabled.png"}]
    if extra: comps += extra
    return obj(name, comps, [label(caption, size_font)])
def ref(path): return {"$ref": path}
def prefab(root): return {"$type": "Engine.Prefab, Engine", "root": root}
def write(path, data):
    with open(os.path.join(ROOT, path), 'w') as f:
        json.dump(data, f, indent=1)
        f.write('\n')

# ---- Main menu screen (layer 7). Centre-anchored layout on the 1080 x 1920 reference screen.
M = "Main Menu Screen"
P = M + "/Reward Panel"
def box(i, x):
    name = "Box %d" % i
    path = P + "/Content/" + name
    return obj(name, [rect((x, -50), (200, 200)), image("Sprites/UI/BoxClosed.png", raycast=True),
                      {"$type": "Engine.Button, Engine"},
                      {"$type": "Implementations.Menus.RewardBox, Game", "_autoRelease": False, "_index": i,
                       "_button": ref(path), "_image": ref(path), "_openSprite": "Sprites/UI/BoxOpen.png",
                       "_closedSprite": "Sprites/UI/BoxClosed.png", "_light": ref(P + "/Content/Light %d" % i),
                       "_amountToOpen": [0.45, 0.95][i]}],
               [obj("Caption", [rect((0, -120), (240, 50)), text(["Half way", "All waves"][i], 34, (1, 1, 1, 0.9))])])
def light(i, x):
    return obj("Light %d" % i, [rect((x, -50), (245, 245)), image("Sprites/UI/Card.png", (1, 0.85, 0.25, 0.8), sliced=True)],
               active=False)
main = obj(M, [full(), image(None, (0.05, 0.08, 0.16, 0.55)),
               {"$type": "Implementations.Menus.MainMenuScreen, Game", "_playButton": ref(M + "/Play Button"),
                "_leftArrowButton": ref(M + "/Left Arrow"), "_rightArrowButton": ref(M + "/Right Arrow"),
                "_levelText": ref(M + "/Level Title"), "_waveText": ref(M + "/Waves Text"),
                "_mainMenuRewardPanel": ref(P)}],
           [# Dragging across the strip under the reward panel turns the player's figure behind it.
            obj("Preview Rotator", [rect((0, -50), (1080, 150)), image(None, (0, 0, 0, 0), raycast=True),
                                    {"$type": "Implementations.Menus.InteractableRotator, Game", "_autoRelease": False,
                                     "_previewTransformKey": "Player Preview"}]),
            obj("Level Title", [rect((0, 660), (720, 110)), text("1. Level", 72, (1, 0.92, 0.55, 1))]),
            obj("Waves Text", [rect((0, 560), (800, 70)), text("WAVES Completed: 0/0", 42)]),
            obj("Left Arrow", [rect((-430, 620), (150, 150)), image("Sprites/UI/ArrowLeft.png", raycast=True),
                               {"$type": "Engine.Button, Engine"}]),
            obj("Right Arrow", [rect((430, 620), (150, 150)), image("Sprites/UI/ArrowRight.png", raycast=True),
                                {"$type": "Engine.Button, Engine"}]),
            obj("Reward Panel", [rect((0, 230), (940, 400)),
                                 {"$type": "Implementations.Menus.MainMenuRewardPanel, Game", "_content": ref(P + "/Content"),
                                  "_fillProgressImage": ref(P + "/Content/Progress/Fill"),
                                  "_levelProgressText": ref(P + "/Content/Level Progress"),
                                  "_rewardBoxes": {"$values": [ref(P + "/Content/Box 0"), ref(P + "/Content/Box 1")]}}],
                [obj("Content", [full(), image("Sprites/UI/Panel.png", (1, 1, 1, 0.92), sliced=True)],
                     [obj("Heading", [rect((0, 160), (800, 60)), text("Level rewards", 40, (1, 0.92, 0.55, 1))]),
                      obj("Level Progress", [rect((-330, 100), (200, 56)), text("LVL 1", 40, (1, 1, 1, 1))]),
                      obj("Progress", [rect((90, 100), (600, 44)), image("Sprites/UI/ProgressBack.png", sliced=True)],
                          [obj("Fill", [rect((0, 0), (-8, -8), (0, 0), (1, 1)),
                                        image("Sprites/UI/ProgressFill.png", fill=0.0)])]),
                      light(0, -200), light(1, 200), box(0, -200), box(1, 200)])]),
            obj("Case Shop Button", [rect((-265, -250), (470, 150)), image("Sprites/UI/Button.png", raycast=True, sliced=True),
                                     {"$type": "Engine.Button, Engine"},
                                     {"$type": "Engine.SpriteSwap, Engine", "_normalSprite": "Sprites/UI/Button.png",
                                      "_pressedSprite": "Sprites/UI/ButtonPressed.png",
                                      "_disabledSprite": "Sprites/UI/ButtonDisabled.png"},
                                     {"$type": "Implementations.Menus.CaseShopButtonContainer, Game", "_autoRelease": False,
                                      "_button": ref(M + "/Case Shop Button"),
                                      "_offerId": "6f1c2a0e-4b7d-4c1e-9a53-2d8e7b1f0c41"}],
                [label("Case  100", 46)]),
            obj("Armor Offer", [rect((265, -250), (470, 250)), image("Sprites/UI/Card.png", sliced=True),
                                {"$type": "Implementations.Menus.ShopOfferContainer, Game", "_autoRelease": False,
                                 "_container": ref(M + "/Armor Offer"), "_offerId": "b3e9d5a2-7c14-4f0b-8e6d-91a4c2f7e035",
                                 "_confirmButton": ref(M + "/Armor Offer/Buy Button"),
                                 "_rewardView": ref(M + "/Armor Offer/Parts")}],
                [obj("Parts", [rect((0, 55), (440, 110)),
                               {"$type": "Implementations.Menus.ComplexRewardContainer, Game", "_autoRelease": False,
                                "_views": {"$values": [ref(M + "/Armor Offer/Parts/Item %d" % i) for i in range(2)]}}],
                     [obj("Item %d" % i, [rect((0, 27 - 54 * i), (440, 52)), text("", 36, (0.22, 0.12, 0.02, 1)),
                                          {"$type": "Implementations.Menus.ItemRewardLabel, Game", "_autoRelease": False,
                                           "_text": ref(M + "/Armor Offer/Parts/Item %d" % i)}]) for i in range(2)]),
                 button("Buy Button", (0, -65), (300, 100), "Buy  150", size_font=40)]),
            button("Play Button", (0, -520), (560, 180), "PLAY", size_font=72),
            supports_panel(M),
            lesson.hint(), lesson.finger("Box Finger", (-200, 170)), lesson.finger("Card Finger", (-340, -640)),
            lesson.finger("Inventory Finger", (200, -860)),
            lesson.steps(M, [
                ("TutorialStepAnchor", "Case Open Box", "Waves you clear fill the reward boxes:\ntap a ready box to open a case.", ["Box Finger"]),
                ("TutorialStepTapAnchor", "Support Card", "You have cards to spare!\nTap the support's card, then LVL UP.", ["Card Finger"]),
                ("TutorialStepTapAnchor", "Weapon Upgrade", "Scrolls make weapons stronger:\nopen the inventory, tap your weapon, then LVL UP.", ["Inventory Finger"]),
                ("TutorialStepTapAnchor", "Hat Equip", "You found a cap!\nOpen the inventory, tap the cap and equip it.", ["Inventory Finger"])])])
write("Prefabs/UI/MainMenuScreen.prefab.json", prefab(main))

# ---- Navigation bar (layer 8): the tabs along the bottom, bright when selected, dimmed otherwise.
N = "Navigation Screen"
def look(path, colour):
    return {"$type": "Implementations.UI.ButtonStateBehaviour, Game",
            "_defaultStateBehaviours": {"$values": [{"$type": "Implementations.UI.SetImagesColorBehaviour, Game",
                                                     "_imagesColor": {"$values": [{"Key": ref(path), "Value": colour}]}}]},
            "_pressedStateBehaviours": {"$values": []}}
def tab(name, x, caption, width=320, extra=()):
    path = N + "/Bar/" + name
    return obj(name, [rect((x, 0), (width, 130)), image("Sprites/UI/Button.png", raycast=True, sliced=True),
                      {"$type": "Implementations.UI.Button, Game", "_autoRelease": False},
                      {"$type": "Implementations.Menus.ButtonStateController, Game", "_button": ref(path),
                       "_buttonStates": {"$values": [{"Key": 0, "Value": look(path, [1, 1, 1, 1])},
                                                     {"Key": 3, "Value": look(path, [0.5, 0.55, 0.7, 1])}]}}],
               [label(caption, 46)] + list(extra))
# The upgrade mark on the inventory tab: lit while an equipped item can be upgraded.
mark = obj("Upgrade Mark", [rect((-10, -10), (56, 56), (1, 1), (1, 1), (1, 1)), image("Sprites/UI/Panel.png", (0.95, 0.2, 0.15, 1), sliced=True)],
           [obj("Label", [full(), text("!", 44)])], active=False)
nav = obj(N, [full(), {"$type": "Implementations.Menus.NavigationScreen, Game",
                       "_indicatorIcon": ref(N + "/Bar/Inventory Tab/Upgrade Mark"),
                       "_tabs": {"$values": [{"_button": ref(N + "/Bar/Menu Tab"),
                                               "_screen": "Implementations.Menus.MainMenuScreen, Game", "_layer": 7},
                                              {"_button": ref(N + "/Bar/Inventory Tab"),
                                               "_screen": "Implementations.InventoryUI.InventoryScreen, Game",
                                               "_layer": 7},
                                              {"_button": ref(N + "/Bar/Tasks Tab"),
                                               "_screen": "Implementations.Menus.TaskScreen, Game", "_layer": 7}]}}],
          [obj("Bar", [rect((0, 0), (0, 170), (0, 0), (1, 0), (0.5, 0)), image("Sprites/UI/Panel.png", (0.2, 0.25, 0.4, 1), sliced=True)],
               [tab("Menu Tab", -335, "Menu", 330), tab("Inventory Tab", 40, "Inventory", 360, extra=[mark]), tab("Tasks Tab", 380, "Tasks", 260)])])
write("Prefabs/UI/NavigationScreen.prefab.json", prefab(nav))

# ---- Reward card: one item reward, laid out by the case screen's steps.
card = obj("Reward Card", [rect((0, 0), (300, 150)), image("Sprites/UI/Card.png", sliced=True),
                           {"$type": "Engine.LayoutElement, Engine", "_preferredWidth": 300, "_preferredHeight": 150},
                           {"$type": "Implementations.UI.BaseDataContainer, Game",
                            "_views": {"$values": [ref("Reward Card/Label")]}}],
           [obj("Label", [rect((0, 0), (-20, -20), (0, 0), (1, 1)), text("", 38, (0.22, 0.12, 0.02, 1)),
                          {"$type": "Implementations.Menus.ItemRewardLabel, Game", "_autoRelease": False,
                           "_text": ref("Reward Card/Label")}])])
write("Prefabs/UI/RewardCard.prefab.json", prefab(card))

# ---- Reward screen of the level boxes (layer 10).
R = "Open Reward Screen"
def reward_view(i):
    p = R + "/Rewards/Reward %d" % i
    return obj("Reward %d" % i, [rect((-320 + 320 * i, 0), (300, 150)), image("Sprites/UI/Card.png", sliced=True),
                                 {"$type": "Implementations.UI.BaseDataContainer, Game", "_autoRelease": False,
                                  "_views": {"$values": [ref(p + "/Label")]}}],
               [obj("Label", [rect((0, 0), (-20, -20), (0, 0), (1, 1)), text("", 38, (0.22, 0.12, 0.02, 1)),
                              {"$type": "Implementations.Menus.ItemRewardLabel, Game", "_autoRelease": False,
                               "_text": ref(p + "/Label")}])])
reward = obj(R, [full(), image(None, (0.02, 0.03, 0.08, 0.85), raycast=True),
                 {"$type": "Implementations.Menus.OpenRewardScreen, Game", "_openButton": ref(R + "/Open Button"),
                  "_closeButton": ref(R + "/Close Button"), "_caseImage": ref(R + "/Case"),
                  "_caseSprites": {"$values": ["Sprites/UI/BoxClosed.png", "Sprites/UI/BoxOpen.png"]},
                  "_rewardViews": {"$values": [ref(R + "/Rewards/Reward %d" % i) for i in range(3)]}}],
             [obj("Title", [rect((0, 620), (900, 120)), text("Level rewards", 80, (1, 0.85, 0.2, 1))]),
              obj("Case", [rect((0, 300), (420, 420)), image("Sprites/UI/BoxClosed.png")]),
              button("Open Button", (0, -100), (440, 150), "OPEN", size_font=60),
              obj("Rewards", [rect((0, -320), (1000, 170))], [reward_view(i) for i in range(3)]),
              button("Close Button", (0, -600), (440, 150), "TAKE", size_font=60),
              lesson.hint(0.92),
              lesson.steps(R, [("TutorialStepTapAnchor", "Case Take Rewards", "Open the case and take your rewards.", [])])])
write("Prefabs/UI/OpenRewardScreen.prefab.json", prefab(reward))

# ---- Case-opening screen of a bought case (layer 9): the 3D case opens behind it, then the cards.
C = "Open Case Screen"
steps = [
    {"$type": "Implementations.UI.SetActiveBehaviour, Game", "_gameObject": ref(C + "/Close Button"), "_state": False},
    {"$type": "Implementations.Menus.OpenCaseBehaviour, Game"},
    {"$type": "Implementations.UI.ShowRewardsBehaviour, Game", "_cardViewContext": ref(C + "/Cards"),
     "_baseDataContainerContract": {"$type": "Services.Assets.ReferenceInstantiateContract`1[[Implementations.UI.BaseDataContainer, Game]], Game",
                                    "_assetReference": {"$asset": "RewardCard"}}},
    {"$type": "Implementations.UI.SetActiveBehaviour, Game", "_gameObject": ref(C + "/Close Button"), "_state": True},
]
case = obj(C, [full(), {"$type": "Implementations.Menus.OpenCaseScreen, Game",
                        "_behavioursController": ref(C), "_closeButton": ref(C + "/Close Button"),
                        "_hiddenLayers": {"$values": [7, 8]}},
               {"$type": "Implementations.UI.BehavioursController, Game", "_behaviours": {"$values": steps}}],
           [obj("Top", [rect((0, 0), (0, 380), (0, 1), (1, 1), (0.5, 1)), image(None, (0.02, 0.03, 0.08, 0.8))],
                [obj("Title", [rect((0, -40), (0, 0), (0, 0), (1, 1)), text("Case opening", 80, (1, 0.85, 0.2, 1))])]),
            obj("Cards", [rect((0, -330), (1040, 170)),
                          {"$type": "Engine.HorizontalLayoutGroup, Engine", "_spacing": 20, "_childAlignment": 4,
                           "_controlChildWidth": False, "_controlChildHeight": False,
                           "_childForceExpandWidth": False, "_childForceExpandHeight": False}]),
            obj("Close Button", [rect((0, -650), (440, 150)), image("Sprites/UI/Button.png", raycast=True, sliced=True),
                                 {"$type": "Engine.Button, Engine"},
                                 {"$type": "Engine.SpriteSwap, Engine", "_normalSprite": "Sprites/UI/Button.png",
                                  "_pressedSprite": "Sprites/UI/ButtonPressed.png",
                                  "_disabledSprite": "Sprites/UI/ButtonDisabled.png"}],
                [label("CLOSE", 60)], active=False)])
write("Prefabs/UI/OpenCaseScreen.prefab.json", prefab(case))

# ---- The case model's animator: closed until "Open", then the lid swings up and the clip's
# events report it spawned and opened.
controller = {
  "$type": "Engine.AnimatorController, Engine", "_name": "CasePreview",
  "_parameters": [{"_name": "Open", "_type": "Trigger"}],
  "_clips": [
    {"_name": "Closed", "_lengthSeconds": 1.0, "_loop": True,
     "_bones": [{"_bone": "Lid", "_keys": [{"_timeSeconds": 0.0, "_position": [0.0, 0.5, 0.45], "_rotation": [0.0, 0.0, 0.0]}]}]},
    {"_name": "Opening", "_lengthSeconds": 0.9,
     "_events": [{"_timeSeconds": 0.0, "_name": "ReceiveEvent", "_stringParameter": "CaseSpawned"},
                 {"_timeSeconds": 0.85, "_name": "ReceiveEvent", "_stringParameter": "CaseOpened"}],
     "_bones": [{"_bone": "Lid", "_keys": [{"_timeSeconds": 0.0, "_position": [0.0, 0.5, 0.45], "_rotation": [0.0, 0.0, 0.0]},
                                            {"_timeSeconds": 0.6, "_position": [0.0, 0.5, 0.45], "_rotation": [-115.0, 0.0, 0.0]},
                                            {"_timeSeconds": 0.9, "_position": [0.0, 0.5, 0.45], "_rotation": [-110.0, 0.0, 0.0]}]}]}
  ],
  "_layers": [{"_name": "Base Layer", "_defaultState": "Closed",
               "_states": [{"_name": "Closed", "_clip": "Closed"}, {"_name": "Opening", "_clip": "Opening"}],
               "_transitions": [{"_from": "Closed", "_to": "Opening", "_conditions": [{"_parameter": "Open", "_mode": "If"}]}]}]
}
write("Animation/CasePreview.controller.json", controller)
