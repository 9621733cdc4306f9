"""The hero's pieces and his rig: the miner of parts.svg (lamp helmet, red scarf, cream shirt,
blue overalls, brown boots, pickaxe), taken apart at the joints. Piece coordinates are those of
parts.svg moved so that each piece's joint is its origin."""

import math

from character import piece
from rig import Skeleton
from svgout import INK, add, rotate, limb, circle, ellipse, path, use, group, num, pt, down

SKIN = "#f4c9a0"
SHIRT = "#e9dcc0"
SHIRT_BACK = "#d5c6a4"
DENIM = "#3a6cc0"
DENIM_BACK = "#2f5aa6"
BOOT = "#6b4226"
BOOT_BACK = "#5e3a22"
SCARF = "#d8423a"
HELMET = "#f2c230"
BRIM = "#dba21f"
HAIR = "#6b4226"
STEEL = "#a7b3ba"
WOOD = "#a9743f"

SKELETON = Skeleton(
    torso=23, head=(1, -10),
    roots={"sh_b": (-8, -15), "sh_f": (9, -16), "hip_b": (-5, -1), "hip_f": (6, -1)},
    limbs={"arm_b": ("sh_b", 7, 7), "arm_f": ("sh_f", 7, 7),
           "leg_b": ("hip_b", 9, 9), "leg_f": ("hip_f", 9, 9)},
    sole_points={"leg_b": [(-6, 6), (13, 6)], "leg_f": [(-6, 6), (13, 6)]})

# Seen from behind (on a ladder): the same lengths, shoulders and hips to both sides.
BACK = Skeleton(
    torso=23, head=(0, -10),
    roots={"sh_l": (-11, -16), "sh_r": (11, -16), "hip_l": (-5, -1), "hip_r": (5, -1)},
    limbs={"arm_l": ("sh_l", 7.5, 7.5), "arm_r": ("sh_r", 7.5, 7.5),
           "leg_l": ("hip_l", 9, 9), "leg_r": ("hip_r", 9, 9)},
    sole_points={"leg_l": [(-5, 5), (5, 5)], "leg_r": [(-5, 5), (5, 5)]})


def _pick_path(d, grip=(45, 56), lean=30.96):
    """A parts.svg path of the pick turned so that its handle points straight up from the grip."""
    nums = [float(v) for v in __import__("re").findall(r"-?\d+\.?\d*", d)]
    letters = [c for c in d if c.isalpha()]
    pairs = [(nums[i] - grip[0], nums[i + 1] - grip[1]) for i in range(0, len(nums), 2)]
    pairs = [rotate(p, -lean) for p in pairs]
    out, k = [], 0
    counts = {"M": 1, "L": 1, "Q": 2, "Z": 0}
    for letter in letters:
        out.append(letter + " ".join(pt(pairs[k + n]) for n in range(counts[letter])))
        k += counts[letter]
    return " ".join(out)


def _defs():
    d = {}
    d.update([piece("hero-head", [
        circle((-8, 2), 3.5, SKIN),
        path("M-13 -1 Q-15 5 -11 8", stroke=HAIR, stroke_width=3),
        circle((0, 0), 13, SKIN),
        circle((8, 5.5), 2.6, "#f29a8a", stroke="none", opacity=0.7),
    ])])
    d.update([piece("hero-face", [
        ellipse((5.5, -0.5), 2, 3, INK, stroke="none"),
        circle((6.2, -1.6), 0.8, "#fff", stroke="none"),
        path("M3 -4.5 Q5.5 -6 8 -5", stroke=HAIR, stroke_width=1.6),
        path("M2.5 7 Q6.5 10 10 6.5", stroke_width=1.8),
    ])])
    d.update([piece("hero-face-blink", [
        path("M3.5 0 Q5.5 1.5 7.5 0", stroke_width=1.6),
        path("M3 -4 Q5.5 -5.5 8 -4.5", stroke=HAIR, stroke_width=1.6),
        path("M2.5 7 Q6.5 10 10 6.5", stroke_width=1.8),
    ])])
    d.update([piece("hero-face-strain", [
        path("M3.5 -2 L7.5 0 L3.5 1.5", stroke_width=1.6),
        path("M2.5 -5.5 Q5.5 -4 8.5 -6", stroke=HAIR, stroke_width=1.6),
        path("M3 7.5 H9.5", stroke_width=1.8),
    ])])
    d.update([piece("hero-face-happy", [
        path("M3.5 0 Q5.5 -2.5 7.5 0", stroke_width=1.6),
        path("M3 -5 Q5.5 -6.5 8 -5.5", stroke=HAIR, stroke_width=1.6),
        path("M2.5 6 Q6.5 12 10.5 5.5 Z", fill="#8a2a22", stroke_width=1.6),
    ])])
    d.update([piece("hero-face-daze", [
        path("M3.5 -3 L7.5 1.5 M7.5 -3 L3.5 1.5", stroke_width=1.5),
        path("M3 8 Q5 6.5 7 8 Q9 9.5 10.5 7.5", stroke_width=1.6),
    ])])
    d.update([piece("hero-hat", [
        circle((12.5, 2), 3, "#f0b08c"),
        path("M-14 -7 Q-14 -21 0 -21 Q14 -21 15 -9 Z", fill=HELMET),
        path("M-9 -17 Q-4 -19.5 1 -19", stroke="#fff1a6", stroke_width=2),
        '<rect x="-17" y="-10.5" width="36" height="5" rx="2.5" fill="%s"/>' % BRIM,
        circle((12, -15.5), 4.6, "#fff4a8"),
        circle((11.1, -16.5), 1.5, "#fff", stroke="none"),
    ])])
    d.update([piece("hero-hat-off", [  # the lamp gone dark (the tombstone's helmet)
        path("M-14 -7 Q-14 -21 0 -21 Q14 -21 15 -9 Z", fill=HELMET),
        path("M-9 -17 Q-4 -19.5 1 -19", stroke="#fff1a6", stroke_width=2),
        '<rect x="-17" y="-10.5" width="36" height="5" rx="2.5" fill="%s"/>' % BRIM,
        circle((12, -15.5), 4.6, "#b9a66a"),
    ])])
    d.update([piece("hero-head-back", [
        circle((-13, 1), 3.5, SKIN),
        circle((13, 1), 3.5, SKIN),
        circle((0, 0), 13, SKIN),
        path("M-12.8 -3 Q-12 5 -6 9 Q0 11 6 9 Q12 5 12.8 -3 Z", fill=HAIR, stroke="none"),
        path("M-9 4 Q-8 8 -5 9 M0 5 V10 M9 4 Q8 8 5 9", stroke="#4e2f1a", stroke_width=1.2),
        path("M-14 -7 Q-14 -21 0 -21 Q14 -21 14 -7 Z", fill=HELMET),
        path("M-8 -17 Q-3 -19.5 2 -19", stroke="#fff1a6", stroke_width=2),
        '<rect x="-17.5" y="-10.5" width="35" height="5" rx="2.5" fill="%s"/>' % BRIM,
        path("M-14 -4 Q0 -1 14 -4", stroke="#7a5a2a", stroke_width=1.8),
    ])])
    d.update([piece("hero-torso", [
        path("M-14 -14 Q-14 -24 -4 -24 H6 Q15 -24 15 -14 V0 Q15 4 11 4 H-10 Q-14 4 -14 0 Z", fill=SHIRT),
        path("M-11 -12 H12 V0 Q12 4 8 4 H-7 Q-11 4 -11 0 Z", fill=DENIM),
        path("M-9.5 -10.5 V-0.5 Q-9.5 2.5 -6.5 2.5 H-3 V-10.5 Z", fill=DENIM_BACK, stroke="none"),
        '<rect x="-6" y="-18" width="13" height="8" rx="1.5" fill="%s"/>' % DENIM,
        circle((-3.5, -15), 1.2, HELMET, stroke="none"),
        circle((4.5, -15), 1.2, HELMET, stroke="none"),
        path("M-11 -23 Q1 -17 13 -23 V-18 Q1 -12 -11 -18 Z", fill=SCARF),
    ])])
    d.update([piece("hero-torso-back", [
        path("M-14 -14 Q-14 -24 -4 -24 H4 Q14 -24 14 -14 V0 Q14 4 10 4 H-10 Q-14 4 -14 0 Z", fill=SHIRT),
        path("M-9 -12 L7 -23 M9 -12 L-7 -23", stroke=DENIM, stroke_width=3.2),
        path("M-12 -12 H12 V0 Q12 4 8 4 H-8 Q-12 4 -12 0 Z", fill=DENIM),
        path("M-10.5 -10.5 V-0.5 Q-10.5 2.5 -7.5 2.5 H-4 V-10.5 Z", fill=DENIM_BACK, stroke="none"),
        '<rect x="-8" y="-8" width="6" height="6" rx="1" fill="%s" stroke-width="1.5"/>' % DENIM_BACK,
        path("M-11 -23 Q0 -19 11 -23 V-19 Q0 -15 -11 -19 Z", fill=SCARF),
        path("M-1 -19 Q-4 -12 -2 -7 Q1 -11 1 -18 Z", fill=SCARF),
    ])])
    d.update([piece("hero-boot", [path("M-6 -3 H5 Q12 -3 13 2 V6 H-6 Z", fill=BOOT)])])
    d.update([piece("hero-boot-b", [path("M-6 -3 H5 Q12 -3 13 2 V6 H-6 Z", fill=BOOT_BACK)])])
    d.update([piece("hero-boot-back", [
        path("M-5 -3 H5 Q6 -3 6 0 V5 H-6 V0 Q-6 -3 -5 -3 Z", fill=BOOT),
        path("M-6 3.5 H6", stroke="#3d2616", stroke_width=1.6)])])
    d.update([piece("hero-hand", [circle((0, 0), 4.2, SKIN)])])
    d.update([piece("hero-scarf", [
        path("M0 0 Q-11 1 -17 9 Q-9 11 -3 6 Q-9 14 -7 17 Q-1 11 3 4 Z", fill=SCARF)])])
    handle = "M36 66 L60 26"
    d.update([piece("hero-pick", [
        path(_pick_path(handle), stroke_width=7),
        path(_pick_path(handle), stroke=WOOD, stroke_width=3.5),
        path(_pick_path("M43 12 Q64 15 76 39 Q64 25 45 19 Z"), fill=STEEL),
        path(_pick_path("M48 15 Q60 18 67 26"), stroke="#e4edf1", stroke_width=1.6),
    ])])
    return d


DEFS = _defs()
# The blade's tip in the pick's own frame (grip at the origin, handle straight up).
PICK_TIP = rotate((76 - 45, 39 - 56), -30.96)


def pick_at(hand, angle, flip=False):
    """The pick gripped at `hand`, its handle turned `angle` degrees clockwise from straight up
    (flip mirrors the blade to the other side of the handle)."""
    return use("hero-pick", hand, angle, sx=-1 if flip else 1)


def draw_side(pose):
    """The hero seen from his right side, facing right. Pose keys beyond the rig's: face
    (open, blink, strain, happy, daze), pick (angle in the front hand), pick_back (carried across
    the back), no_pick, scarf (the tail's rotation), hat (False: bare head)."""
    j = SKELETON.solve(pose)
    out = []
    lean = j["lean"]
    neck_back = add(j["neck"], rotate((-9, 4), lean))
    out.append(use("hero-scarf", neck_back, pose.get("scarf", 0.0) + lean))
    if pose.get("pick_back"):
        out.append(pick_at(add(j["pelvis"], rotate((-6, -6), lean)), lean - 35))
    root, mid, end = j["arm_b"]
    out.append(limb([root, mid, end], 4, SHIRT_BACK, rim=2.25))
    out.append(use("hero-hand", end))
    for leg, colour, boot in (("leg_b", DENIM_BACK, "hero-boot-b"),):
        root, mid, end = j[leg]
        out.append(limb([root, mid, end], 7.5, colour))
        out.append(use(boot, end, j[leg + ".foot"]))
    out.append(use("hero-torso", j["pelvis"], lean))
    root, mid, end = j["leg_f"]
    out.append(limb([root, mid, end], 7.5, DENIM))
    out.append(use("hero-boot", end, j["leg_f.foot"]))
    out.append(head_side(j["head"], lean + j["tilt"], pose.get("face", "open"), pose.get("hat", True)))
    root, mid, end = j["arm_f"]
    out.append(limb([root, mid, end], 4, SHIRT, rim=2.25))
    if not pose.get("pick_back") and not pose.get("no_pick"):
        out.append(pick_at(end, pose.get("pick", 30.0), pose.get("pick_flip", False)))
    out.append(use("hero-hand", end))
    return out


def head_side(at, angle, face="open", hat=True):
    parts = [use("hero-head"), use("hero-face" if face == "open" else "hero-face-" + face)]
    if hat:
        parts.append(use("hero-hat"))
    else:
        parts.append(circle((12.5, 2), 3, "#f0b08c"))
        parts.append(path("M-12 -6 Q-10 -14 0 -13.5 Q8 -13 11 -7 Q4 -10 -2 -9 Q-8 -8 -12 -6 Z", fill=HAIR))
    return group(parts, at, angle)


def draw_back(pose):
    """The hero seen from behind (climbing), the pick across his back, or in his right hand at
    the angle pick_hand."""
    j = BACK.solve(pose)
    out = []
    lean = j["lean"]
    if "pick_hand" not in pose:
        out.append(pick_at(add(j["pelvis"], rotate((8, -4), lean)), lean - 40))
    for leg in ("leg_l", "leg_r"):
        root, mid, end = j[leg]
        out.append(limb([root, mid, end], 7.5, DENIM_BACK if leg == "leg_l" else DENIM))
        out.append(use("hero-boot-back", end, j[leg + ".foot"]))
    out.append(use("hero-torso-back", j["pelvis"], lean))
    out.append(group([use("hero-head-back")], j["head"], lean + j["tilt"]))
    for arm in ("arm_l", "arm_r"):
        root, mid, end = j[arm]
        out.append(limb([root, mid, end], 4, SHIRT, rim=2.25))
        if arm == "arm_r" and "pick_hand" in pose:
            out.append(pick_at(end, pose["pick_hand"]))
        out.append(use("hero-hand", end))
    return out
