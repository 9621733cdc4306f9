"""The mummy, the chasing monster of the sandstone quarry (world 1): a lanky figure in pale
linen bandages with glowing amber eyes and a gold and turquoise collar, arms stretched ahead;
it comes out of a sandstone sarcophagus that rises from the floor and falls apart."""

import math

from character import piece, frame, FOOT_LINE
from chasers import Kit, View, skeletons, rig_limb, cycle, TAU
from common_parts import puff, chip, glint
from svgout import INK, add, sub, scale, rotate, down, limb, circle, ellipse, path, use, group, num, pt, lerp, ease

LINEN = "#e8ddbf"
LINEN_BACK = "#cbbd97"
SHADE = "#c2b186"
BAND = "#9c875e"
SOCKET = "#3a2a1a"
EYE = "#ffcf3a"
GOLD = "#e0b040"
TURQUOISE = "#2fa8a0"
STONE = "#d8bb8a"
STONE_SHADE = "#b99a68"
STONE_LIGHT = "#ecd6aa"

SIDE, BACK = skeletons(
    torso=27, arm=11.5, leg=13,
    side=View(head=(2, -11.5), shoulders=[(-5, -23), (7, -23)], hips=[(-4, -1), (4, -1)], soles=[(-5, 4), (10, 4)]),
    back=View(head=(0, -11.5), shoulders=[(-9, -23), (9, -23)], hips=[(-4, -1), (4, -1)], soles=[(-4, 4), (4, 4)]))


def _defs():
    d = {}
    band = {"stroke": BAND, "stroke_width": 1.3, "fill": "none"}
    d.update([piece("mummy-head", [
        circle((0, 0), 10.5, LINEN),
        path("M-9.5 -4.5 Q0 -9 9.8 -4", **band), path("M-10.3 3 Q0 -1 10.4 3.6", **band),
        path("M-6.5 8.2 Q1 5 7.5 8", **band),
        path("M-1 -3.8 Q5 -5.4 10.3 -3.4 L10.6 2.4 Q5 1.2 -1 2.6 Z", fill=SOCKET, stroke_width=1.2),
    ])])
    eyes = {
        "open": [circle((7, -0.6), 3.8, EYE, stroke="none", opacity=0.35), circle((7, -0.6), 1.7, EYE, stroke="none"),
                 circle((1.8, -0.3), 1.2, EYE, stroke="none")],
        "blink": [path("M5 -0.4 H9 M0.8 -0.2 H2.8", stroke=EYE, stroke_width=1.1)],
        "dark": [circle((7, -0.6), 1.5, "#6a5a3a", stroke="none"), circle((1.8, -0.3), 1.1, "#6a5a3a", stroke="none")],
        "angry": [circle((7, -0.3), 3.8, "#ff8a2a", stroke="none", opacity=0.4),
                  path("M5 -2 L9.2 0 L5 1 Z", fill=EYE, stroke="none"), path("M0.8 -1.2 L2.8 0 L0.8 0.8 Z", fill=EYE, stroke="none")],
        "scared": [circle((7, -0.6), 2.4, EYE, stroke="none"), circle((7, -0.6), 0.9, SOCKET, stroke="none"),
                   circle((1.8, -0.3), 1.5, EYE, stroke="none")],
        "daze": [path("M5.5 -2.2 L8.5 1 M8.5 -2.2 L5.5 1", stroke=EYE, stroke_width=1.1)],
    }
    for face, parts in eyes.items():
        d.update([piece("mummy-eyes-" + face, parts)])
    d.update([piece("mummy-head-back", [
        circle((0, 0), 10.5, LINEN),
        path("M-10 -4 Q0 -8 10 -4", **band), path("M-10.3 2 Q0 -2 10.3 2", **band),
        path("M-8 7 Q0 3.5 8 7", **band), path("M-3 -10 Q-5 0 -2 10", **band),
    ])])
    d.update([piece("mummy-torso", [
        path("M-9 -22 Q-10 -27 -4 -27 H5 Q11 -27 10.5 -22 L9.5 -2 Q9.5 2 5.5 2 H-5.5 Q-9.5 2 -9.5 -2 Z", fill=LINEN),
        path("M-8 -20 L-8.2 -1.5 Q-8 0.8 -5.5 0.8 H-3 V-21 Z", fill=SHADE, stroke="none"),
        path("M-9.2 -15 L10.2 -19 M-9.4 -8 L9.9 -12.5 M-9.5 -1 L9.6 -5.5", **band),
        path("M-8.5 -25 Q1 -15.5 11 -25 L12 -20.5 Q1 -10.5 -9.5 -20.5 Z", fill=GOLD, stroke_width=1.3),
        path("M-9 -22.6 Q1 -13 11.5 -22.6", stroke=TURQUOISE, stroke_width=1.8, fill="none"),
    ])])
    d.update([piece("mummy-torso-back", [
        path("M-10 -22 Q-11 -27 -5 -27 H5 Q11 -27 10 -22 L9.5 -2 Q9.5 2 5.5 2 H-5.5 Q-9.5 2 -9.5 -2 Z", fill=LINEN),
        path("M-9.5 -16 L10 -12 M-9.5 -9 L9.7 -5 M-9.5 -21 L10 -19", **band),
        path("M-10 -25 Q0 -21 10 -25 L11 -22 Q0 -17.5 -11 -22 Z", fill=GOLD, stroke_width=1.3),
    ])])
    d.update([piece("mummy-foot", [path("M-5 -3 H3 Q10 -3 10 1 V4 H-5 Z", fill=LINEN),
                                   path("M0 -3 V4", **band)])])
    d.update([piece("mummy-foot-back", [path("M-4 -3 H4 Q5 -3 5 0 V4 H-5 V0 Q-5 -3 -4 -3 Z", fill=LINEN),
                                        path("M-5 1 H5", **band)])])
    d.update([piece("mummy-hand", [circle((0, 0), 3.6, LINEN), path("M-2.5 -2 L2.5 2", **band)])])
    d.update([piece("mummy-hand-back", [circle((0, 0), 3.6, LINEN_BACK)])])
    d.update(_sarcophagus_defs())
    return d


def _wraps(a, b, width):
    """Two bandage turns across the limb segment from a to b."""
    out = []
    seg = sub(b, a)
    n = math.hypot(*seg) or 1.0
    across = (-seg[1] / n * (width / 2 + 0.6), seg[0] / n * (width / 2 + 0.6))
    for t in (0.35, 0.72):
        c = add(a, scale(seg, t))
        out.append(path("M%s L%s" % (pt(sub(add(c, across), scale(seg, 0.06))), pt(add(sub(c, across), scale(seg, 0.06)))),
                        stroke=BAND, stroke_width=1.2))
    return out


def _strip(start, direction, length, phase, width=2.4):
    """A loose bandage end trailing from `start` toward `direction` (degrees like svgout.down),
    waving with the phase."""
    pts = [start]
    for k in range(1, 5):
        t = k / 4
        wave = 3.5 * math.sin(phase * 2 * math.pi + t * 3.4) * t
        base = add(start, scale(down(direction), length * t))
        pts.append(add(base, scale(down(direction + 90), wave)))
    return limb(pts, width, LINEN, rim=1.1, smooth=True)


def _limb(j, name, colour, width, hand=None, foot=None):
    root, mid, end = j[name]
    wraps = _wraps(root, mid, width) + _wraps(mid, end, width)
    return rig_limb(j, name, colour, width, hand or foot, ".lower" if hand else ".foot", rim=1.6, between=wraps)


def draw_side(pose):
    j = SIDE.solve(pose)
    lean, phase = j["lean"], pose.get("phase", 0.0)
    trail = pose.get("trail", -100.0)
    head_angle = lean + j["tilt"]
    out = [_strip(add(j["head"], rotate((-8, -3), head_angle)), pose.get("head_trail", -55.0), 13, phase)]
    out += _limb(j, "arm_b", LINEN_BACK, 5, hand="mummy-hand-back")
    out.append(_strip(j["arm_b"][2], trail, 9, phase + 0.3, 2))
    out += _limb(j, "leg_b", LINEN_BACK, 6.5, foot="mummy-foot")
    out.append(use("mummy-torso", j["pelvis"], lean))
    out += _limb(j, "leg_f", LINEN, 6.5, foot="mummy-foot")
    out.append(_strip(add(j["pelvis"], rotate((-8, -2), lean)), trail + 30, 11, phase + 0.6))
    out.append(group([use("mummy-head"), use("mummy-eyes-" + pose.get("face", "open"))], j["head"], head_angle))
    out += _limb(j, "arm_f", LINEN, 5, hand="mummy-hand")
    out.append(_strip(j["arm_f"][2], trail, 9, phase + 0.5, 2))
    return out


def draw_back(pose):
    j = BACK.solve(pose)
    lean = j["lean"]
    out = []
    for leg in ("leg_l", "leg_r"):
        out += _limb(j, leg, LINEN_BACK if leg == "leg_l" else LINEN, 6.5, foot="mummy-foot-back")
    out.append(use("mummy-torso-back", j["pelvis"], lean))
    out.append(_strip(add(j["head"], rotate((4, 6), lean)), 10, 12, pose.get("phase", 0.0)))
    out.append(group([use("mummy-head-back")], j["head"], lean + j["tilt"]))
    for arm in ("arm_l", "arm_r"):
        out += _limb(j, arm, LINEN, 5, hand="mummy-hand")
    return out


# -- the sarcophagus of Appear2 (frame pixels) -----------------------------------------------

def _sarcophagus_defs():
    outline = "M23 52 L21 30 Q20 17 26 14.5 Q32 12 38 14.5 Q44 17 43 30 L41 52 Z"
    body = [
        path(outline, fill=STONE, stroke=INK, stroke_width=1.6),
        path("M25 50 L23.2 31 Q22.8 20 26.5 17.2 L28 17 Q25 22 25.6 31 L27 50 Z", fill=STONE_LIGHT, stroke="none"),
        path("M39 50 L40.8 31 Q41 20 38 17 Q40.5 23 39.8 31 L38 50 Z", fill=STONE_SHADE, stroke="none"),
        path("M26 19 Q32 15.5 38 19 L38.6 29 Q32 33 25.4 29 Z", fill="#c9a877", stroke=INK, stroke_width=1.2),
        ellipse((32, 24), 4.2, 5.2, "#e3c896", stroke=INK, stroke_width=1),
        path("M29.6 23 H31 M33 23 H34.4", stroke=INK, stroke_width=1.1),
        path("M31 27.5 H33", stroke=INK, stroke_width=0.9),
        path("M26 22 L24.5 30 M38 22 L39.5 30", stroke="#9a7a4a", stroke_width=1.1),
        path("M28.5 35 H35.5 M28 39 H36 M28.5 43 H31.5 M33 43 H35.5 M28 47 H36", stroke="#9a7a4a", stroke_width=1.2),
        path("M32 33 V51", stroke="#9a7a4a", stroke_width=0.9),
    ]
    return dict([
        piece("sarcophagus", body, stroke_linejoin="round", stroke_linecap="round"),
        ("half-left", '<clipPath id="half-left"><rect x="0" y="0" width="32" height="64"/></clipPath>'),
        ("half-right", '<clipPath id="half-right"><rect x="32" y="0" width="32" height="64"/></clipPath>'),
        ("above-floor", '<clipPath id="above-floor"><rect x="0" y="0" width="64" height="%d"/></clipPath>' % FOOT_LINE),
    ])


def _rising(k):
    """Frames 0..6: the sarcophagus rises out of the floor."""
    t = ease(k / 6)
    sink = (1 - t) * 40
    out = ['<g clip-path="url(#above-floor)"><use xlink:href="#sarcophagus" transform="translate(0 %s)"/></g>' % num(sink)]
    if k < 6:
        for side in (-1, 1):
            out.append(puff((32 + side * (13 + 2 * k), 50 - 0.5 * k), 0.6 + 0.08 * k, 0.9))
        out.append(chip((32 + 9 * math.sin(k * 2.1), 50 - 3 * k % 7), k * 50, 0.8))
    return out


def _breaking(k):
    """Frames 7..13: the lid cracks, the halves fall outward and crumble to dust."""
    out = []
    step = k - 7
    angle = [0, 5, 18, 40, 62, 74, 80][step]
    spread = [0, 1.5, 3, 5, 7, 9, 10][step]
    fade = [1, 1, 1, 0.9, 0.6, 0.3, 0.0][step]
    if step in (1, 2):
        out.append(path("M32 16 V51", stroke="#ffd84a", stroke_width=2 + 2 * step, opacity=0.8 - 0.25 * step,
                        stroke_linecap="round"))
    for side, clip, pivot in ((-1, "half-left", (21, 52)), (1, "half-right", (43, 52))):
        if fade <= 0:
            continue
        t = "translate(%s) rotate(%s) translate(%s)" % (pt((pivot[0] + side * spread, pivot[1])), num(side * angle),
                                                      pt((-pivot[0], -pivot[1])))
        out.append('<g transform="%s" opacity="%s"><g clip-path="url(#%s)"><use xlink:href="#sarcophagus"/></g></g>'
                   % (t, num(fade), clip))
    if step == 0:
        out.append(path("M32 15 L31 22 L33 27 L31.5 34 L32.5 41", stroke=INK, stroke_width=1.2))
    if step >= 3:
        for n in range(6):
            x = 32 + (n - 2.5) * (5 + 2.5 * step)
            y = 50 - 8 * math.sin(n * 1.3 + step) * (1.0 if step < 5 else 0.2)
            out.append(chip((x, y), n * 70 + step * 30, 0.9 if step < 6 else 0.7))
        out.append(puff((32 - 12 - 2 * step, 48), 0.8 + 0.1 * step, 1.2 - 0.15 * step))
        out.append(puff((32 + 12 + 2 * step, 48), 0.8 + 0.1 * step, 1.2 - 0.15 * step))
    return out


class MummyKit(Kit):
    title = "The mummy"
    folder = "characters/mummy"
    pictures = "Data/Game/Monsters/Mummy"
    ini_file = "Monster_Mummy.ini"
    section = "Mummy"
    defs = _defs()
    vx_run_ground = 1.15
    vx_run_ice = 1.55
    hang_pelvis = -19.0
    hand_spread = 14.0
    bar_spread = 6.0
    ladder_pelvis = -30.0

    side, back = staticmethod(draw_side), staticmethod(draw_back)

    def stand(self, breath=0.0, face="open"):
        pose = Kit.stand(self, breath, face)
        pose.update({"lean": 3 + 2 * breath, "trail": -150 + 10 * breath, "phase": breath * 0.3,
                     "arm_b": {"a": 62 + 6 * breath, "b": 14}, "arm_f": {"a": 58 + 6 * breath, "b": 18}})
        return pose

    def run(self, p):
        pose = Kit.run(self, p)
        c = math.cos(TAU * p)
        for leg in ("leg_b", "leg_f"):
            pose[leg]["b"] *= 0.55
            pose[leg]["a"] *= 0.8
        pose.update({"lean": 5, "tilt": 2, "trail": -95, "head_trail": -95, "lift": pose["lift"] * 0.5,
                     "arm_b": {"a": 84 + 6 * c, "b": 6}, "arm_f": {"a": 80 - 6 * c, "b": 8}})
        return pose

    def death(self, k):
        pose = Kit.death(self, k)
        pose["phase"] = k / 8
        return pose

    def appear2(self):
        return [_rising(k) for k in range(7)] + [_breaking(k) for k in range(7, 14)]

    def appear(self):
        """Standing stiff with crossed arms, the mummy wakes: its eyes light up and its arms
        come up to reach for the hero."""
        out = []
        for k in range(10):
            t = ease(max(0.0, (k - 4) / 5))
            pose = self.stand(0.0, "dark" if k < 3 else ("blink" if k == 3 else "open"))
            folded = {"a": 12, "b": 98}
            reach_b, reach_f = pose["arm_b"], pose["arm_f"]
            pose["arm_b"] = {"a": lerp(folded["a"], reach_b["a"], t), "b": lerp(folded["b"], reach_b["b"], t)}
            pose["arm_f"] = {"a": lerp(folded["a"] + 4, reach_f["a"], t), "b": lerp(folded["b"], reach_f["b"], t)}
            pose["lean"] = lerp(0, pose["lean"], t)
            over = [puff((32 + 10 * math.sin(k * 1.9), 30 + 2 * k), 0.5, max(0.0, 0.8 - 0.1 * k))] if k < 8 else []
            out.append(self.frame(draw_side(pose), over=over))
        return out

