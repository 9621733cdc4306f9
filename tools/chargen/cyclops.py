"""The cyclops, the chasing monster of the ice cavern (world 2): a stocky lavender giant with
one big blue eye, an ivory horn, tusks, a mantle and loincloth of white fur and long arms; it
breaks out of a block of ice that grows from the floor."""

import math

from character import piece, frame, FOOT_LINE
from chasers import Kit, View, skeletons, rig_limb, TAU
from common_parts import puff, glint, tint
from svgout import INK, add, rotate, circle, ellipse, path, use, group, num, pt, lerp, ease

SKIN = "#a18ad2"
SKIN_BACK = "#8069b4"
SHADE = "#7c65ae"
FUR = "#eef4fa"
FUR_SHADE = "#bdd0de"
HORN = "#f2e6c4"
IRIS = "#2f9fe6"
MOUTH = "#5a2a3a"
ICE = "#c8ecfa"
ICE_LIGHT = "#f4fcff"
ICE_DARK = "#7fb8d8"

SIDE, BACK = skeletons(
    torso=22, arm=12, leg=10,
    side=View(head=(3, -13), shoulders=[(-7, -19), (9, -19)], hips=[(-6, -1), (6, -1)], soles=[(-6, 4), (12, 4)]),
    back=View(head=(0, -13), shoulders=[(-12, -19), (12, -19)], hips=[(-6, -1), (6, -1)], soles=[(-5, 4), (5, 4)]))


def _defs():
    d = {}
    d.update([piece("cyclops-head", [
        path("M-11 -7 L-20 -12 L-14 -1 Z", fill=SKIN_BACK),
        path("M-2 -12 Q-1 -24 9 -28 Q4 -20 6 -11 Z", fill=HORN),
        path("M1 -20 Q4 -24 7 -25.5", stroke="#fffaf0", stroke_width=1.4, fill="none"),
        circle((0, 0), 15, SKIN),
        path("M-13 6 Q-8 14 2 15 Q-9 9 -11 -3 Z", fill=SHADE, stroke="none"),
        path("M-1 9 Q6 15 14 6 Q8 8 -1 9 Z", fill=MOUTH, stroke_width=1.6),
        path("M2 10.2 L3 6.8 L4.6 10.8 Z M9.5 9.6 L10.8 6.2 L11.8 9.2 Z", fill="#fffaf0", stroke_width=1),
    ])])
    eye = ellipse((6.5, -2.5), 7, 7.5, "#ffffff", stroke_width=1.8)
    faces = {
        "open": [eye, circle((8.6, -2.2), 3.9, IRIS, stroke="none"), circle((9, -2.2), 1.9, INK, stroke="none"),
                 circle((7.6, -3.6), 1.1, "#fff", stroke="none"),
                 path("M-1 -10 Q6 -14 14 -9", stroke="#5a468a", stroke_width=2.2, fill="none")],
        "blink": [path("M-0.5 -2 Q6.5 3 13.5 -2", stroke_width=1.8, fill="none"),
                  path("M-1 -8 Q6 -12 14 -7", stroke="#5a468a", stroke_width=2.2, fill="none")],
        "dark": [path("M-0.5 -2 Q6.5 3 13.5 -2", stroke_width=1.8, fill="none"),
                 path("M-1 -8 Q6 -12 14 -7", stroke="#5a468a", stroke_width=2.2, fill="none")],
        "angry": [eye, circle((8.6, -1.6), 3.9, IRIS, stroke="none"), circle((9, -1.6), 1.9, INK, stroke="none"),
                  path("M-1 -11 L14 -5 L14 -9 L-1 -13 Z", fill="#5a468a", stroke_width=1.2)],
        "scared": [ellipse((6.5, -3), 7.5, 8.5, "#ffffff", stroke_width=1.8), circle((7, -3), 2.2, IRIS, stroke="none"),
                   circle((7, -3), 1, INK, stroke="none"),
                   path("M-1 -13 Q6 -17 14 -12", stroke="#5a468a", stroke_width=2.2, fill="none")],
        "daze": [eye, path("M6.5 -2.5 m-4 0 a4 4 0 1 0 4 -4 a2.5 2.5 0 1 0 2.5 2.5", stroke=IRIS, stroke_width=1.5, fill="none")],
    }
    for face, parts in faces.items():
        d.update([piece("cyclops-face-" + face, parts)])
    d.update([piece("cyclops-head-back", [
        path("M-11 -7 L-20 -12 L-14 -1 Z", fill=SKIN_BACK), path("M11 -7 L20 -12 L14 -1 Z", fill=SKIN_BACK),
        path("M-2 -12 Q-1 -24 6 -28 Q4 -20 5 -11 Z", fill=HORN),
        circle((0, 0), 15, SKIN),
        path("M-10 8 Q0 13 10 8", stroke=SHADE, stroke_width=2, fill="none"),
    ])])
    mantle = ("M-12 -20 Q-8 -27 2 -26 Q11 -26 13 -19 L10.5 -15.5 L8.5 -18.5 L5.5 -14.5 L2.5 -18.5 L-0.5 -14.5"
              " L-3.5 -18.5 L-6.5 -14.5 L-9.5 -18 L-11.5 -15.5 Z")
    loin = "M-11.5 -6 H12.5 L13.5 3 L10.5 0 L8 4 L5 0 L2 4 L-1 0 L-4 4 L-7 0 L-10 3.5 L-12.5 0 Z"
    d.update([piece("cyclops-torso", [
        path("M-11 -17 Q-12 -25 -2 -25 H4 Q13 -25 13 -15 L12 -3 Q11 2 5 2 H-6 Q-11 2 -11 -3 Z", fill=SKIN),
        path("M-9 -14 Q-10 -4 -6 0 H-3 Q-7 -6 -6 -15 Z", fill=SHADE, stroke="none"),
        path("M5 -14 Q9 -12 9 -8", stroke="#c6b6ea", stroke_width=2, fill="none"),
        path(loin, fill=FUR, stroke_width=1.6), path(mantle, fill=FUR, stroke_width=1.6),
        path("M-8 -22 Q0 -25 8 -22", stroke=FUR_SHADE, stroke_width=1.4, fill="none"),
    ])])
    d.update([piece("cyclops-torso-back", [
        path("M-12 -17 Q-12 -25 -3 -25 H3 Q12 -25 12 -17 L11.5 -3 Q11 2 6 2 H-6 Q-11 2 -11.5 -3 Z", fill=SKIN),
        path("M0 -16 V-7", stroke=SHADE, stroke_width=1.6),
        path(loin, fill=FUR, stroke_width=1.6),
        path("M-13 -20 Q-8 -27 0 -26 Q8 -27 13 -20 L11 -13 L8 -17 L5 -12 L2 -16 L-1 -12 L-4 -16 L-7 -12"
             " L-10 -16 L-12 -13 Z", fill=FUR, stroke_width=1.6),
    ])])
    d.update([piece("cyclops-foot", [path("M-6 -4 H3 Q12 -4 12 1 V4 H-6 Z", fill=SKIN),
                                     path("M6 -1 V4 M9 0 V4", stroke=SHADE, stroke_width=1.1)])])
    d.update([piece("cyclops-foot-b", [path("M-6 -4 H3 Q12 -4 12 1 V4 H-6 Z", fill=SKIN_BACK)])])
    d.update([piece("cyclops-foot-back", [path("M-5 -4 H5 Q6 -4 6 0 V4 H-6 V0 Q-6 -4 -5 -4 Z", fill=SKIN)])])
    d.update([piece("cyclops-hand", [circle((0, 0), 5, SKIN), path("M1 -3 Q3.5 0 1 3", stroke=SHADE, stroke_width=1.1,
                                                                   fill="none")])])
    d.update([piece("cyclops-hand-b", [circle((0, 0), 5, SKIN_BACK)])])
    d.update(_ice_defs())
    return d


def draw_side(pose):
    j = SIDE.solve(pose)
    lean = j["lean"]
    out = rig_limb(j, "arm_b", SKIN_BACK, 7, "cyclops-hand-b")
    out += rig_limb(j, "leg_b", SKIN_BACK, 8, "cyclops-foot-b", ".foot")
    out.append(use("cyclops-torso", j["pelvis"], lean, 1.12, 1.04))
    out += rig_limb(j, "leg_f", SKIN, 8, "cyclops-foot", ".foot")
    face = pose.get("face", "open")
    out.append(group([use("cyclops-head"), use("cyclops-face-" + face)], j["head"], lean + j["tilt"]))
    out += rig_limb(j, "arm_f", SKIN, 8, "cyclops-hand")
    return out


def draw_back(pose):
    j = BACK.solve(pose)
    out = []
    for leg in ("leg_l", "leg_r"):
        out += rig_limb(j, leg, SKIN_BACK if leg == "leg_l" else SKIN, 8, "cyclops-foot-back", ".foot")
    out.append(use("cyclops-torso-back", j["pelvis"], j["lean"]))
    out.append(group([use("cyclops-head-back")], j["head"], j["lean"] + j["tilt"]))
    for arm in ("arm_l", "arm_r"):
        out += rig_limb(j, arm, SKIN, 7, "cyclops-hand")
    return out


# -- the ice block of Appear2 (frame pixels) -------------------------------------------------

def _ice_defs():
    block = [
        path("M17 52 L16 18 L22 12 L43 11 L48 17 L47 52 Z", fill=ICE, opacity=0.92),
        path("M22 18 L24 14 L40 13.5 L42 17 Z", fill=ICE_LIGHT, stroke="none"),
        path("M40 20 L44 19 L43.5 50 L40 50 Z", fill=ICE_DARK, stroke="none", opacity=0.7),
        path("M25 40 Q32 30 30 20 M35 46 L38 36", stroke="#ffffff", stroke_width=1.6, fill="none"),
        ellipse((31, 33), 7, 12, "#7c65ae", stroke="none", opacity=0.35),
        path("M17 52 L16 18 L22 12 L43 11 L48 17 L47 52 Z", fill="none", stroke="#2a4060", stroke_width=1.6),
    ]
    shard = path("M-3 -5 L4 -2 L1 5 L-4 2 Z", fill=ICE, stroke="#2a4060", stroke_width=1)
    return dict([
        piece("ice-block", block, stroke_linejoin="round", stroke_linecap="round"),
        piece("ice-shard", [shard], stroke_linejoin="round"),
        ("ice-floor", '<clipPath id="ice-floor"><rect x="0" y="0" width="64" height="%d"/></clipPath>' % FOOT_LINE),
    ])


def _mist(at, size, opacity):
    return use("puff", at, 0, size, size, opacity=num(opacity), filter="url(#frost75)")


def _ice_rising(k):
    t = ease(k / 6)
    out = ['<g clip-path="url(#ice-floor)"><use xlink:href="#ice-block" transform="translate(0 %s)"/></g>'
           % num((1 - t) * 42)]
    if k < 6:
        for side in (-1, 1):
            out.append(_mist((32 + side * (14 + 2 * k), 50), 0.6 + 0.08 * k, 0.9))
        out.append(glint((32 + 10 * math.sin(k * 2.3), 50 - 40 * t), 0.5, 0.9))
    return out


def _ice_breaking(k):
    step = k - 7
    out = []
    if step <= 1:
        out.append('<use xlink:href="#ice-block"/>')
        cracks = "M31 12 L29 22 L34 28 L30 38 L33 50" + (" M29 22 L21 27 M34 28 L44 24 M30 38 L22 44 M33 40 L43 46"
                                                           if step else "")
        out.append(path(cracks, stroke="#2a4060", stroke_width=1.2, fill="none"))
        out.append(glint((36, 24), 0.6 + 0.3 * step))
        return out
    spread = [0, 0, 4, 9, 15, 21, 27][step]
    fade = [1, 1, 1, 0.9, 0.65, 0.35, 0.1][step]
    for n in range(9):
        a = n * 40 + 15
        start = (32 + 9 * math.cos(math.radians(a)), 32 + 16 * math.sin(math.radians(a)))
        at = (start[0] + spread * math.cos(math.radians(a)), start[1] + spread * math.sin(math.radians(a)) + step * step * 0.4)
        out.append(use("ice-shard", at, n * 47 + step * 35, 1.2 - 0.05 * step, 1.2 - 0.05 * step, opacity=num(fade)))
    out.append(_mist((32 - 12, 48), 0.9 + 0.1 * step, max(0.0, 1.0 - 0.14 * step)))
    out.append(_mist((32 + 12, 48), 0.9 + 0.1 * step, max(0.0, 1.0 - 0.14 * step)))
    return out


class CyclopsKit(Kit):
    title = "The cyclops"
    folder = "characters/cyclops"
    pictures = "Data/Game/Monsters/Cyclop"
    ini_file = "Monster_Cyclop.ini"
    section = "CYCLOP"
    defs = _defs()
    vx_run_ground = 1.25
    vx_run_ice = 1.7
    hang_pelvis = -17.0
    hand_spread = 20.0
    bar_spread = 7.0
    ladder_pelvis = -27.0
    size = 1.08

    side, back = staticmethod(draw_side), staticmethod(draw_back)

    def stand(self, breath=0.0, face="open"):
        pose = Kit.stand(self, breath, face)
        pose.update({"lean": 5 + 2 * breath, "leg_b": {"a": -10, "b": -4}, "leg_f": {"a": 10, "b": -6},
                     "arm_b": {"a": -14 - 3 * breath, "b": 25}, "arm_f": {"a": 16 + 3 * breath, "b": 30}})
        return pose

    def run(self, p):
        pose = Kit.run(self, p)
        c = math.cos(TAU * p)
        for leg in ("leg_b", "leg_f"):
            pose[leg]["a"] *= 0.85
        pose.update({"lean": 12, "tilt": -6, "arm_b": {"a": 48 * c, "b": 45}, "arm_f": {"a": -48 * c, "b": 50}})
        return pose

    def appear2(self):
        return [_ice_rising(k) for k in range(7)] + [_ice_breaking(k) for k in range(7, 14)]

    def appear(self):
        """Out of the ice, white with frost, the cyclops shakes it off and opens its eye."""
        out = []
        for k in range(10):
            frost = max(0.0, 1 - k / 7)
            pose = self.stand(0.0, "dark" if k < 4 else ("blink" if k == 4 else "open"))
            shake = [0, 0, 0, 0, -6, 6, -4, 3, 0, 0][k]
            pose["lean"] += shake
            pose["arm_b"] = {"a": -20 - 2 * abs(shake), "b": 30}
            pose["arm_f"] = {"a": 20 + 2 * abs(shake), "b": 35}
            over = [glint((32 + 13 * math.sin(k * 1.7), 20 + 3 * k), 0.45, frost)] if frost > 0.1 else []
            out.append(self.frame(draw_side(pose), filt=tint("frost", frost), over=over))
        return out

