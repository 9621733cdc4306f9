"""The walking monsters: stonemen, blocks of living stone on stubby legs. The first world's is
quarry sandstone under a cap of moss with emerald eyes (Monster_Stoneman.ini); the other two
worlds share a basalt one grown with glowing crystals (Monster_Stoneman2.ini).

The game mirrors Run for a walker facing left but draws Turn unmirrored, its frame running from
its frame count (facing left) down to 0 (facing right) and back; so Turn's frame 0 is Run's
frame 0 and its last frame is Run's frame 0 mirrored, with the walker turning through a front
view in between."""

import math

import common_parts
from character import Character, frame, piece, RIG_SCALE, CENTRE_X, description_lines, value_lines
from common_parts import puff, chip
from rig import Skeleton
from sheets import Sheet
from svgout import INK, add, rotate, limb, circle, ellipse, path, use, group, num, pt, lerp, keyed, ease

TAU = 2 * math.pi
BODY_CENTRE = (0.0, -20 / RIG_SCALE)
WALK_SPEED = 0.8
TURN_FRAMES = 8

# One leg through a stomping stride, from the moment its foot lands: (hip, knee, foot).
STOMP_LEG = [
    (0.0, (22, -6, -6)), (0.25, (4, -4, 0)), (0.5, (-20, -6, 10)), (0.75, (8, -50, 6)),
]


def skeleton(facing):
    """The walker's rig: profile (facing 1) to front view (facing 0); shoulders and hips move
    from front and back of the block to its sides as it turns."""
    side = 1 - abs(facing)
    return Skeleton(
        torso=34, head=(0, -14),
        roots={"sh_b": (lerp(-4, -19, side), -26), "sh_f": (lerp(5, 19, side), -26),
               "hip_b": (lerp(-4, -8, side), -1), "hip_f": (lerp(4, 8, side), -1)},
        limbs={"arm_b": ("sh_b", 8, 8), "arm_f": ("sh_f", 8, 8),
               "leg_b": ("hip_b", 7.5, 7.5), "leg_f": ("hip_f", 7.5, 7.5)},
        sole_points={"leg_b": [(-6, 4), (8, 4)], "leg_f": [(-6, 4), (8, 4)]})


class Look:
    """The colours and pieces of one stoneman."""

    def __init__(self, key, stone, light, shade, limb_colour, limb_back, eye, extras_back, extras_top, seams):
        self.key = key
        self.stone, self.light, self.shade = stone, light, shade
        self.limb, self.limb_back = limb_colour, limb_back
        self.eye = eye
        self.extras_back = extras_back   # drawn behind the block (crystals)
        self.extras_top = extras_top     # drawn over the block's top (moss)
        self.seams = seams

    def defs(self):
        k = self.key
        block = "M-19 -48 Q-19 -55 -12 -55 H12 Q19 -55 19 -48 V-7 Q19 -1 13 -1 H-13 Q-19 -1 -19 -7 Z"
        d = {}
        d.update([piece(k + "-block", [
            path(block, fill=self.stone),
            path("M-16 -46 Q-16 -52 -10 -52 H2 Q-12 -50 -13 -38 V-10 Q-16 -12 -16 -16 Z", fill=self.light, stroke="none"),
            path("M13 -50 Q16 -48 16 -44 V-8 Q16 -4 12 -4 H6 Q13 -8 13 -16 Z", fill=self.shade, stroke="none"),
            path(self.seams, stroke=self.shade, stroke_width=1.8, fill="none"),
            path(block, fill="none", stroke_width=2.6),
        ])])
        d.update([piece(k + "-fist", ['<rect x="-5" y="-5" width="10" height="10" rx="2.5" fill="%s"/>' % self.limb,
                                      path("M-2 -3 V3 M1.5 -3 V3", stroke=self.shade, stroke_width=1.1)])])
        d.update([piece(k + "-fist-b", ['<rect x="-5" y="-5" width="10" height="10" rx="2.5" fill="%s"/>' % self.limb_back])])
        d.update([piece(k + "-foot", [path("M-6 -4 H4 Q8 -4 8 0 V4 H-6 Z", fill=self.limb)])])
        d.update([piece(k + "-foot-b", [path("M-6 -4 H4 Q8 -4 8 0 V4 H-6 Z", fill=self.limb_back)])])
        return d

    def face(self, facing, expression="open"):
        """Eyes and mouth on the block's upper part; facing 1 puts them at the right edge,
        0 in the middle."""
        x = 8 * facing
        spread = lerp(6.5, 2.5, abs(facing))
        out = [path("M%s -44 H%s" % (num(x - spread - 4), num(x + spread + 4 + 3 * abs(facing))), stroke_width=2.8)]
        for n, dx in enumerate((-spread, spread)):
            if abs(facing) > 0.75 and n == 0:
                continue  # in profile the far eye is hidden
            c = (x + dx + 2 * facing, -39)
            if expression == "daze":
                out.append(path("M%s L%s M%s L%s" % (pt(add(c, (-2, -2))), pt(add(c, (2, 2))), pt(add(c, (2, -2))),
                                                     pt(add(c, (-2, 2)))), stroke=self.eye, stroke_width=1.6))
                continue
            out.append(ellipse(c, 3.2, 2.6, "#1c1214", stroke="none"))
            out.append(circle(c, 3.6, self.eye, stroke="none", opacity=0.35))
            out.append(circle(c, 1.7, self.eye, stroke="none"))
        out.append(path("M%s -29 L%s -31 L%s -28.5 L%s -30" % (num(x - 6), num(x - 2), num(x + 2), num(x + 6)),
                        stroke="#2a1c12", stroke_width=1.6, fill="none"))
        return out


SANDSTONE = Look(
    "sand", "#d8bb8a", "#ecd6aa", "#b5955f", "#c9a877", "#a88a5c", "#35d07f",
    extras_back=[],
    extras_top=[path("M-18 -50 Q-19 -58 -10 -58 Q-4 -62 2 -58 Q10 -61 15 -57 Q20 -55 19 -49 Q16 -46 14 -50"
                     " Q11 -45 8 -49 Q4 -44 0 -49 Q-4 -45 -7 -49 Q-11 -44 -13 -49 Q-16 -45 -18 -50 Z",
                     fill="#7cc04a", stroke="#4f8f2f", stroke_width=1.8),
                path("M-12 -56 Q-6 -59 0 -57", stroke="#b7ea7c", stroke_width=1.8, fill="none"),
                circle((9, -60), 1.8, "#ffd84a", stroke="#2a1c12", stroke_width=0.8)],
    seams="M-19 -26 H19 M-4 -26 V-1 M7 -55 V-26")

CRYSTAL = "#b9a6ff"
BASALT = Look(
    "basalt", "#8d879a", "#aba5b8", "#6a6478", "#7f798c", "#666074", "#7fe8ff",
    extras_back=[path("M-14 -50 L-20 -68 L-8 -53 Z", fill=CRYSTAL, stroke_width=1.6),
                 path("M-4 -53 L-2 -74 L5 -54 Z", fill="#9fe3ff", stroke_width=1.6),
                 path("M7 -53 L16 -66 L14 -50 Z", fill=CRYSTAL, stroke_width=1.6),
                 path("M-3 -58 L-2 -70", stroke="#ffffff", stroke_width=1.3),
                 path("M-16 -56 L-18 -63", stroke="#ffffff", stroke_width=1.2)],
    extras_top=[path("M-19 -40 L-13 -36 L-15 -30 M12 -18 L17 -14 L19 -15", stroke="#4a4456", stroke_width=1.5, fill="none"),
                path("M-19 -40 L-13 -36", stroke="#9fe3ff", stroke_width=0.9, opacity=0.8)],
    seams="M-19 -24 H4 L9 -20 H19 M-6 -24 V-1 M8 -55 L6 -40")


def draw(look, pose, facing=1.0, expression="open"):
    """The walker facing right (facing 1) or turned toward the viewer (facing 0 .. 1)."""
    j = skeleton(facing).solve(pose)
    k = look.key
    lean = j["lean"]
    front_view = abs(facing) < 0.5
    out = []
    for name, colour, fist in (("arm_b", look.limb_back, k + "-fist-b"),):
        root, mid, end = j[name]
        out.append(limb([root, mid, end], 7, colour, rim=1.8))
        out.append(use(fist, end, lean))
    root, mid, end = j["leg_b"]
    out.append(limb([root, mid, end], 8.5, look.limb_back if not front_view else look.limb, rim=1.8))
    out.append(use(k + "-foot-b" if not front_view else k + "-foot", end, j["leg_b.foot"], -1 if front_view else 1))
    body = [group(look.extras_back, (0, 0), 0, lerp(0.6, 1.0, abs(facing)) * (1 if facing >= 0 else -1), 1)]
    body.append(use(k + "-block"))
    body += look.face(facing, expression)
    body.append(group(look.extras_top, (0, 0), 0, 1 if facing >= 0 else -1, 1))
    out.append(group(body, j["pelvis"], lean))
    root, mid, end = j["leg_f"]
    out.append(limb([root, mid, end], 8.5, look.limb, rim=1.8))
    out.append(use(k + "-foot", end, j["leg_f.foot"]))
    root, mid, end = j["arm_f"]
    out.append(limb([root, mid, end], 7, look.limb, rim=1.8))
    out.append(use(k + "-fist", end, lean))
    return out


def walk_pose(p):
    near, far = keyed(STOMP_LEG, p), keyed(STOMP_LEG, p + 0.5)
    c = math.cos(TAU * p)
    return {"lean": 3 + 2 * abs(math.sin(TAU * p)), "tilt": 0,
            "leg_f": {"a": near[0], "b": near[1], "foot": near[2]},
            "leg_b": {"a": far[0], "b": far[1], "foot": far[2]},
            "arm_b": {"a": 30 * c, "b": 30}, "arm_f": {"a": -30 * c, "b": 30},
            "lift": 1.5 * abs(math.sin(TAU * p))}


def stand_pose():
    return {"lean": 0, "leg_b": {"a": -4, "b": 0}, "leg_f": {"a": 4, "b": 0},
            "arm_b": {"a": -10, "b": 15}, "arm_f": {"a": 10, "b": 15}}


def run_frames(look):
    return [frame(draw(look, walk_pose(p))) for p in [i / 8 for i in range(8)]]


def _mirrored(parts):
    return ['<g transform="translate(%d 0) scale(-1 1)">%s</g>' % (2 * CENTRE_X, "".join(parts))]


def turn_frames(look):
    """From Run's first frame facing right, through the front view, to the same frame facing left."""
    first = walk_pose(0.0)
    still = stand_pose()
    out = []
    for k in range(TURN_FRAMES):
        u = k / (TURN_FRAMES - 1)
        facing = math.cos(math.pi * u)
        t = math.sin(math.pi * u)
        pose = _blend(first, still, ease(min(1.0, t * 1.6)))
        picture = frame(draw(look, pose, abs(facing)))
        out.append(picture if facing >= 0 else _mirrored(picture))
    return out


def _blend(a, b, t):
    out = {}
    for key in set(a) | set(b):
        va, vb = a.get(key, b.get(key)), b.get(key, a.get(key))
        if isinstance(va, dict):
            out[key] = {n: lerp(va.get(n, 0.0), vb.get(n, 0.0), t) for n in set(va) | set(vb)}
        elif isinstance(va, (int, float)):
            out[key] = lerp(va, vb, t)
        else:
            out[key] = vb
    return out


def death_frames(look):
    out = []
    for k in range(8):
        s = math.sin(TAU * k / 8)
        pose = {"pelvis": (0, -22), "lean": 0,
                "arm_b": {"a": -120 + 20 * s, "b": 20}, "arm_f": {"a": 115 - 20 * s, "b": -20},
                "leg_b": {"a": -40, "b": -10, "foot": 10}, "leg_f": {"a": 40 + 10 * s, "b": -20, "foot": 20}}
        over = [chip((32 + 16 * math.cos(k * 0.8 + n * 2.1), 32 + 16 * math.sin(k * 0.8 + n * 2.1)), k * 40 + n * 90, 1.1)
                for n in range(3)]
        out.append(frame(draw(look, pose, 1.0, "daze"), anchor=BODY_CENTRE, rot=45 * k, over=over))
    return out


def character(look, title, folder, pictures, ini_file, section, header):
    speed = WALK_SPEED
    sheets = [
        Sheet("Run", run_frames(look), round(8 * speed / 30, 3), pictures + "/Run.dds",
              "a stride per 30 pixels; started at a random frame, mirrored when facing left"),
        Sheet("Turn", turn_frames(look), 0.25, pictures + "/Turn.dds",
              "never mirrored: frame 0 faces right (Run's frame 0), the last faces left"),
        Sheet("Death", death_frames(look), 0.3, pictures + "/Death.dds", "loops: the body flung away by a blast"),
    ]
    defs = dict(common_parts.DEFS)
    defs.update(look.defs())
    values = [("Height", 20), ("CollideRect_Width", 28), ("CollideRect_Height", 30),
              ("vx_run_ground", speed), ("vx_run_ice", 1.0)]
    lines = ["Sheets in %s, frames of 64 x 64, 4 to a row, the feet 20 pixels below the centre" % pictures,
             "(Height). Speeds are pixels and frames per time unit (1/85 s); a walker of kind 3 walks and",
             "animates 0.75 to 0.9 times as fast."]
    ini = (ini_file, [([header] + lines, section, description_lines(sheets) + value_lines(values))])
    return Character(title, folder, pictures, defs, sheets, ini)


def monster_death_ini():
    return ("Monster_Death.ini", [(["The body of a monster killed by a blast: fall rate and largest fall speed."],
                                   "MONSTERDEATH", value_lines([("vy_maxfall", 10.0), ("vy_fall", 0.3)]))])


def characters():
    first = character(SANDSTONE, "The stoneman of the quarry", "characters/stoneman", "Data/Game/Monsters/Stoneman",
                      "Monster_Stoneman.ini", "STONEMAN", "The walking monster of world 1, the sandstone quarry.")
    second = character(BASALT, "The crystal stoneman", "characters/stoneman2", "Data/Game/Monsters/Stoneman2",
                       "Monster_Stoneman2.ini", "Stoneman2", "The walking monster of worlds 2 and 3, the ice cavern and the forge.")
    # The bodies of killed monsters have no sheets of their own; their INI rides with the walkers.
    second.extra_ini = [monster_death_ini()]
    return [first, second]
