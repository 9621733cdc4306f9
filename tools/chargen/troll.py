"""The troll, the chasing monster of the lava forge (world 3): a hunched mossy-green brute with a
big nose, long ears, tusks, glowing amber eyes, a smith's leather apron and iron cuffs, its long
arms hanging to its knees; it rises from a bubbling pool of lava that crusts and bursts."""

import math

from character import piece, frame, FOOT_LINE
from chasers import Kit, View, skeletons, rig_limb, TAU
from common_parts import puff, glint, tint
from svgout import INK, add, rotate, circle, ellipse, path, use, group, num, pt, lerp, ease

SKIN = "#84a85a"
SKIN_BACK = "#66873f"
SHADE = "#5f7d42"
APRON = "#6b4328"
APRON_LIGHT = "#8a5a36"
IRON = "#8a8f96"
HAIR = "#3a2a20"
EYE = "#ffb43a"
TUSK = "#fff2d0"
LAVA = "#ff7a1a"
LAVA_HOT = "#ffd24a"
CRUST = "#3a2c30"

SIDE, BACK = skeletons(
    torso=21, arm=13, leg=9.5,
    side=View(head=(7, -8), shoulders=[(-5, -18), (8, -19)], hips=[(-5, -1), (5, -1)], soles=[(-6, 4), (12, 4)]),
    back=View(head=(0, -9), shoulders=[(-13, -18), (13, -18)], hips=[(-6, -1), (6, -1)], soles=[(-5, 4), (5, 4)]))


def _defs():
    d = {}
    d.update([piece("troll-head", [
        path("M-6 -6 L-22 -12 L-9 2 Z", fill=SKIN_BACK),
        path("M-9 -9 L-7 -16 L-3 -11 L0 -18 L3 -11 L7 -15 L7 -8 Z", fill=HAIR),
        circle((0, 0), 11.5, SKIN),
        path("M-10 4 Q-6 11 2 11.5 Q-7 7 -8 -2 Z", fill=SHADE, stroke="none"),
        path("M1 -6 Q7 -10 13 -5", stroke=HAIR, stroke_width=2.6, fill="none"),
        ellipse((13, 2), 6.5, 5.5, "#94b866"),
        path("M11 -1 Q13 -2 15 -0.5", stroke="#c2dc94", stroke_width=1.4, fill="none"),
        path("M1 8 Q7 11 12 8", stroke_width=1.6, fill="none"),
        path("M3 8.6 L3.6 4.8 L5.4 9.4 Z M9.2 9.2 L10.4 5.6 L11.4 8.8 Z", fill=TUSK, stroke_width=1),
    ])])
    faces = {
        "open": [circle((6, -2.5), 3.4, EYE, stroke="none", opacity=0.35), circle((6, -2.5), 1.8, EYE, stroke_width=1)],
        "blink": [path("M4 -2.2 H8", stroke_width=1.4)],
        "dark": [path("M4 -2.2 H8", stroke_width=1.4)],
        "angry": [circle((6, -2), 3.6, "#ff6a1a", stroke="none", opacity=0.4),
                  path("M3.8 -3.8 L8.6 -1.4 L4.2 -0.4 Z", fill=EYE, stroke_width=0.9)],
        "scared": [circle((6, -3), 2.6, EYE, stroke_width=1), circle((6, -3), 0.9, INK, stroke="none")],
        "daze": [path("M4.2 -4.4 L7.8 -0.6 M7.8 -4.4 L4.2 -0.6", stroke_width=1.3)],
    }
    for face, parts in faces.items():
        d.update([piece("troll-face-" + face, parts)])
    d.update([piece("troll-head-back", [
        path("M-6 -4 L-21 -10 L-9 3 Z", fill=SKIN_BACK), path("M6 -4 L21 -10 L9 3 Z", fill=SKIN_BACK),
        circle((0, 0), 11.5, SKIN),
        path("M-8 -7 L-6 -15 L-2 -9 L0 -16 L2 -9 L6 -15 L8 -7 Q0 -3 -8 -7 Z", fill=HAIR),
        path("M-7 7 Q0 11 7 7", stroke=SHADE, stroke_width=2, fill="none"),
    ])])
    d.update([piece("troll-torso", [
        path("M-10 -16 Q-11 -23 -2 -24 H5 Q14 -22 14 -12 Q15 -2 8 2 H-6 Q-11 2 -11 -4 Z", fill=SKIN),
        path("M-9 -13 Q-10 -3 -6 0 H-3 Q-7 -5 -6 -14 Z", fill=SHADE, stroke="none"),
        path("M2 -21 Q12 -20 13 -10 Q14 0 9 5 L13 9 H3 Q0 0 1 -10 Z", fill=APRON, stroke_width=1.6),
        path("M4 -18 Q10 -16 11 -9", stroke=APRON_LIGHT, stroke_width=1.6, fill="none"),
        path("M-10 -6 Q2 -4 14 -7", stroke="#3d2a1a", stroke_width=2.6, fill="none"),
        '<rect x="8" y="-9" width="4" height="4" rx="0.8" fill="#c9a23a" stroke-width="1"/>',
        path("M2 -21 Q-3 -22 -7 -19", stroke="#3d2a1a", stroke_width=1.8, fill="none"),
    ])])
    d.update([piece("troll-torso-back", [
        path("M-12 -16 Q-12 -24 -3 -24 H3 Q12 -24 12 -16 L11.5 -3 Q11 2 6 2 H-6 Q-11 2 -11.5 -3 Z", fill=SKIN),
        path("M-9 -21 L9 -6 M9 -21 L-9 -6", stroke="#3d2a1a", stroke_width=2.2),
        path("M-11.5 -5 Q0 -3 11.5 -5", stroke="#3d2a1a", stroke_width=2.6, fill="none"),
        path("M-3 -20 Q0 -16 3 -20", stroke=SHADE, stroke_width=1.6, fill="none"),
    ])])
    d.update([piece("troll-foot", [path("M-6 -4 H3 Q12 -4 12 1 V4 H-6 Z", fill=SKIN),
                                   path("M6 -1 V4 M9 0 V4", stroke=SHADE, stroke_width=1.1)])])
    d.update([piece("troll-foot-b", [path("M-6 -4 H3 Q12 -4 12 1 V4 H-6 Z", fill=SKIN_BACK)])])
    d.update([piece("troll-foot-back", [path("M-5 -4 H5 Q6 -4 6 0 V4 H-6 V0 Q-6 -4 -5 -4 Z", fill=SKIN)])])
    d.update([piece("troll-hand", [circle((0, 0), 6, SKIN),
                                   path("M1 -3.5 Q4 0 1 3.5", stroke=SHADE, stroke_width=1.1, fill="none")])])
    d.update([piece("troll-hand-b", [circle((0, 0), 5.6, SKIN_BACK)])])
    d.update(_lava_defs())
    return d


def _cuff(j, name):
    """An iron cuff round the forearm, near the wrist."""
    _, mid, tip = j[name]
    at = (mid[0] + (tip[0] - mid[0]) * 0.62, mid[1] + (tip[1] - mid[1]) * 0.62)
    return use("troll-cuff", at, -j[name + ".lower"])


def _limb(j, name, colour, width, end=None, angle_key=".lower", cuff=False):
    return rig_limb(j, name, colour, width, end, angle_key, between=[_cuff(j, name)] if cuff else [])


def draw_side(pose):
    j = SIDE.solve(pose)
    lean = j["lean"]
    out = _limb(j, "arm_b", SKIN_BACK, 8.5, "troll-hand-b", cuff=True)
    out += _limb(j, "leg_b", SKIN_BACK, 8, "troll-foot-b", ".foot")
    out.append(use("troll-torso", j["pelvis"], lean, 1.12, 1.05))
    out += _limb(j, "leg_f", SKIN, 8, "troll-foot", ".foot")
    out.append(group([use("troll-head"), use("troll-face-" + pose.get("face", "open"))], j["head"], lean + j["tilt"]))
    out += _limb(j, "arm_f", SKIN, 8.5, "troll-hand", cuff=True)
    return out


def draw_back(pose):
    j = BACK.solve(pose)
    out = []
    for leg in ("leg_l", "leg_r"):
        out += _limb(j, leg, SKIN_BACK if leg == "leg_l" else SKIN, 8, "troll-foot-back", ".foot")
    out.append(use("troll-torso-back", j["pelvis"], j["lean"]))
    out.append(group([use("troll-head-back")], j["head"], j["lean"] + j["tilt"]))
    for arm in ("arm_l", "arm_r"):
        out += _limb(j, arm, SKIN, 7.5, "troll-hand", cuff=True)
    return out


# -- the lava of Appear2 (frame pixels) ------------------------------------------------------

def _lava_defs():
    cuff = '<g id="troll-cuff"><rect x="-5.2" y="-2.2" width="10.4" height="4.4" rx="1.2" fill="%s" stroke-width="1.3"/></g>' % IRON
    pillar = "M18 52 Q17 36 22 26 Q24 16 32 13 Q40 16 42 26 Q47 36 46 52 Z"
    return {
        "troll-cuff": cuff,
        "lava-pillar": ('<g id="lava-pillar" stroke-linejoin="round">'
                        '<path d="%s" fill="%s" stroke="#c2410c" stroke-width="1.6"/>'
                        '<path d="M24 50 Q23 36 27 26 Q29 20 32 18 Q30 26 29 36 Q28 44 29 50 Z" fill="%s" stroke="none"/>'
                        '<path d="M36 24 Q40 30 40 40" stroke="#fff2a8" stroke-width="1.8" fill="none"/></g>'
                        % (pillar, LAVA, LAVA_HOT)),
        "lava-crust": ('<g id="lava-crust" stroke-linejoin="round">'
                       '<path d="%s" fill="%s" stroke="#1c1214" stroke-width="1.6"/>'
                       '<path d="M24 50 L26 40 L23 32 L28 24 L31 16 M33 18 L36 28 L41 34 L39 44 L42 51 M26 40 L33 38 L39 44'
                       ' M23 32 L30 30 L36 28" stroke="%s" stroke-width="1.8" fill="none"/></g>' % (pillar, CRUST, LAVA)),
        "lava-glow": ('<radialGradient id="lava-glow"><stop offset="0" stop-color="#ffb43a" stop-opacity="0.7"/>'
                      '<stop offset="1" stop-color="#ff7a1a" stop-opacity="0"/></radialGradient>'),
        "lava-floor": '<clipPath id="lava-floor"><rect x="0" y="0" width="64" height="%d"/></clipPath>' % FOOT_LINE,
        "ember": '<g id="ember"><circle r="1.6" fill="%s"/><circle r="0.7" fill="#fff2a8"/></g>' % LAVA_HOT,
        "rock": ('<g id="rock"><path d="M-3.5 -2.5 L2 -3.5 L4 1 L0.5 3.5 L-3.5 1.5 Z" fill="%s" stroke="#1c1214"'
                 ' stroke-width="1" stroke-linejoin="round"/><path d="M-1.5 -1 L1.5 0.5" stroke="%s" stroke-width="0.9"/></g>'
                 % (CRUST, LAVA)),
    }


def _pool(width, height):
    return ellipse((32, FOOT_LINE), width, height, LAVA, stroke="#c2410c", stroke_width=1.4)


def _lava_rising(k):
    """A pool of lava wells up and rises into a glowing pillar."""
    t = ease(k / 6)
    out = [ellipse((32, 44), 22, 14, "url(#lava-glow)", stroke="none"), _pool(10 + 8 * t, 2.2 + 0.8 * t)]
    out.append('<g clip-path="url(#lava-floor)"><use xlink:href="#lava-pillar" transform="translate(32 %s) scale(%s 1)'
               ' translate(-32 0)"/></g>' % (num((1 - t) * 40), num(0.5 + 0.5 * t)))
    for n in range(2):
        x = 32 + (n * 2 - 1) * (6 + 3 * ((k + n) % 3))
        out.append(use("ember", (x, 48 - 6 * ((k + 2 * n) % 4)), 0, 1, 1))
    return out


def _lava_breaking(k):
    step = k - 7
    out = [ellipse((32, 44), 22 - 2 * step, 14 - step, "url(#lava-glow)", stroke="none", opacity=num(max(0.0, 1 - step / 6)))]
    if step <= 1:
        out.append('<use xlink:href="#lava-crust"/>' if step else '<use xlink:href="#lava-pillar"/>')
        if step == 0:
            out.append('<use xlink:href="#lava-crust" opacity="0.55"/>')
        return out
    spread = [0, 0, 5, 10, 16, 22, 27][step]
    fade = [1, 1, 1, 0.9, 0.6, 0.35, 0.1][step]
    for n in range(8):
        a = n * 45 + 20
        start = (32 + 8 * math.cos(math.radians(a)), 32 + 14 * math.sin(math.radians(a)))
        at = (start[0] + spread * math.cos(math.radians(a)), start[1] + spread * math.sin(math.radians(a)) + step * step * 0.5)
        out.append(use("rock", at, n * 55 + step * 40, 1.3, 1.3, opacity=num(fade)))
        out.append(use("ember", (at[0] * 0.9 + 3, at[1] - 4 - step), 0, 1, 1, opacity=num(fade)))
    for side in (-1, 1):
        out.append(use("puff", (32 + side * (8 + 2 * step), 40 - 2 * step), 0, 0.9 + 0.1 * step, 0.9 + 0.1 * step,
                       opacity=num(max(0.0, 0.9 - 0.13 * step)), filter="url(#soot)"))
    return out


SOOT = ('<filter id="soot" color-interpolation-filters="sRGB"><feColorMatrix type="matrix"'
        ' values="0.35 0 0 0 0.05  0 0.33 0 0 0.04  0 0 0.33 0 0.05  0 0 0 1 0"/></filter>')


class TrollKit(Kit):
    title = "The troll"
    folder = "characters/troll"
    pictures = "Data/Game/Monsters/Troll"
    ini_file = "Monster_Troll.ini"
    section = "TROLL"
    defs = dict(_defs(), soot=SOOT)
    vx_run_ground = 1.3
    vx_run_ice = 1.75
    hang_pelvis = -18.0
    hand_spread = 21.0
    bar_spread = 7.0
    ladder_pelvis = -26.0
    size = 1.22

    side, back = staticmethod(draw_side), staticmethod(draw_back)

    def stand(self, breath=0.0, face="open"):
        pose = Kit.stand(self, breath, face)
        pose.update({"lean": 16 + 3 * breath, "tilt": -12 - 2 * breath, "leg_b": {"a": -12, "b": -10},
                     "leg_f": {"a": 12, "b": -14},
                     "arm_b": {"a": 4 - 4 * breath, "b": 16}, "arm_f": {"a": 16 + 4 * breath, "b": 18}})
        return pose

    def run(self, p):
        pose = Kit.run(self, p)
        c = math.cos(TAU * p)
        for leg in ("leg_b", "leg_f"):
            pose[leg]["a"] *= 0.8
        pose.update({"lean": 22, "tilt": -16, "arm_b": {"a": 20 + 40 * c, "b": 25}, "arm_f": {"a": 20 - 40 * c, "b": 30}})
        return pose

    def crouch(self, t):
        pose = Kit.crouch(self, t)
        pose["lean"] += 12
        pose["tilt"] -= 10
        return pose

    def appear2(self):
        return [_lava_rising(k) for k in range(7)] + [_lava_breaking(k) for k in range(7, 14)]

    def appear(self):
        """Glowing hot from the lava, the troll straightens up and cools to its own colours."""
        out = []
        for k in range(10):
            heat = max(0.0, 1 - k / 8)
            rise = ease(min(1.0, k / 6))
            pose = self.crouch(1 - rise) if k < 7 else self.stand(0.0)
            pose["face"] = "angry" if 3 <= k < 8 else ("open" if k >= 8 else "dark")
            if 4 <= k <= 6:
                pose["arm_b"] = {"a": -150 + 10 * k, "b": -20}
                pose["arm_f"] = {"a": 140 - 10 * k, "b": 20}
            over = [use("ember", (32 + 12 * math.sin(k * 2.1), 40 - 4 * k), 0, 1, 1, opacity=num(heat))] if heat > 0.1 else []
            out.append(self.frame(draw_side(pose), filt=tint("heat", heat), over=over))
        return out

