"""The fifteen sheets of a chasing monster (Data/Game/Monsters/<name>) and its INI file, built
from a kit: the monster's rig drawings and the poses it strikes.

The game draws a chasing monster centred 20 pixels above its feet, mirrored when it faces left,
and Trapped (held by the hero's trap) centred where the trap is drawn: Height of Trap.ini (20)
above the floor line, so its feet stand where they always do. Run, ClimbSide, ClimbUp, ClimbDown and Scramble are advanced once a step
by the move; the others by the drawing."""

import math
from collections import namedtuple

from character import Character, frame, RIG_SCALE, FOOT_LINE, description_lines, value_lines
from common_parts import glint, puff, tint, white
from rig import Skeleton
from sheets import Sheet
from svgout import keyed, lerp, limb, path, circle, ellipse, use

TAU = 2 * math.pi
TRAP_FLOOR = FOOT_LINE           # the floor line in a Trapped frame (drawn Trap.ini's 20 above it)
TRAP_SCALE = 0.85                # the trap's size in its own sheets (a cell wide)
JUMP_FRAME = 2                   # the climb out of a hole moves once the Jump frame passes this

MONSTER_SPEEDS = {
    "vy_climbup": 1.0, "vy_climbdown": 1.3, "vy_maxfall": 8.0, "vy_fall": 0.25, "vy_startfall": 1.0,
}


def cycle(n):
    return [i / n for i in range(n)]


# How a chasing monster's rig looks from one side: the head's offset from the neck, the two
# shoulders and the two hips (behind and in front from the side, left and right from behind)
# and the points of each boot that may touch the ground.
View = namedtuple("View", "head shoulders hips soles")


def skeletons(torso, arm, leg, side, back):
    """The rig of a chasing monster seen from the side (limbs arm_b, arm_f, leg_b, leg_f) and
    from behind (arm_l, arm_r, leg_l, leg_r): one torso length, arm and leg bones of the given
    length, each view's joints as its View says."""
    def build(view, near_far):
        sh, hip = ["sh_" + k for k in near_far], ["hip_" + k for k in near_far]
        return Skeleton(
            torso=torso, head=view.head,
            roots=dict(zip(sh + hip, list(view.shoulders) + list(view.hips))),
            limbs=dict([("arm_" + k, (s, arm, arm)) for k, s in zip(near_far, sh)] +
                       [("leg_" + k, (h, leg, leg)) for k, h in zip(near_far, hip)]),
            sole_points={"leg_" + k: list(view.soles) for k in near_far})
    return build(side, "bf"), build(back, "lr")


def rig_limb(j, name, colour, width, end=None, angle_key=".lower", rim=1.8, between=()):
    """A solved limb of the rig drawn as a band, then `between` (pieces drawn over the band),
    then its hand or foot `end` turned by the angle under angle_key."""
    root, mid, tip = j[name]
    out = [limb([root, mid, tip], width, colour, rim=rim)] + list(between)
    if end:
        out.append(use(end, tip, j[name + angle_key]))
    return out


class Kit:
    """A chasing monster's drawings and poses. Subclasses set the names, the defs, the drawing
    functions `side` (pose -> the rig facing right) and `back` (seen from behind) as static
    methods, and tune the poses."""
    title = folder = pictures = ini_file = section = None
    defs = {}
    vx_run_ground = 1.2
    vx_run_ice = 1.6
    hang_pelvis = -20.0               # low enough to hang below the bar with the arms straight up
    hand_spread = 20.0                # hands on the ladder, to both sides
    bar_spread = 6.0                  # hands on the hand bar, to both sides
    ladder_pelvis = -29.0
    size = 1.0                        # drawn this much larger than the hero's rig

    @property
    def scale(self):
        return RIG_SCALE * self.size

    @property
    def bar_y(self):
        """The hands' height on a hand bar, in rig units: 5 pixels below the cell's top."""
        return -35 / self.scale

    @property
    def body_centre(self):
        return (0.0, -20 / self.scale)

    def frame(self, rig=(), **kw):
        return frame(rig, scale=self.scale, **kw)

    side = back = None

    # -- poses ----------------------------------------------------------------------------
    def stand(self, breath=0.0, face="open"):
        return {"lean": 2 + 2 * breath, "tilt": -2 * breath, "face": face,
                "leg_b": {"a": -6, "b": 0}, "leg_f": {"a": 7, "b": -2},
                "arm_b": {"a": -8 - 4 * breath, "b": 20}, "arm_f": {"a": 10 + 4 * breath, "b": 25}}

    def run(self, p):
        near, far = keyed(RUN_LEG, p), keyed(RUN_LEG, p + 0.5)
        c = math.cos(TAU * p)
        return {"lean": 10, "tilt": -4, "phase": p,
                "leg_f": {"a": near[0], "b": near[1], "foot": near[2]},
                "leg_b": {"a": far[0], "b": far[1], "foot": far[2]},
                "arm_b": {"a": 40 * c, "b": 50}, "arm_f": {"a": -40 * c, "b": 50},
                "lift": RUN_LIFT[int(round(p * 8)) % 8]}

    def fall(self, p):
        s, c = math.sin(TAU * p), math.cos(TAU * p)
        return {"pelvis": (0, -31), "lean": -4 + 3 * s, "tilt": -8, "face": "scared",
                "arm_b": {"a": -128 + 15 * s, "b": -25}, "arm_f": {"a": 125 - 15 * s, "b": 25},
                "leg_f": {"a": 25 + 18 * s, "b": -45 - 25 * c, "foot": 20},
                "leg_b": {"a": -10 - 18 * s, "b": -50 + 25 * c, "foot": 25}}

    def hang(self, sway, hands):
        return {"pelvis": (2 * sway, self.hang_pelvis), "lean": 3 * sway, "tilt": -14, "reach": 1.15,
                "arm_b": {"to": hands[0], "bend": 1}, "arm_f": {"to": hands[1], "bend": 1},
                "leg_b": {"a": -6 - 6 * sway, "b": -14, "foot": 20},
                "leg_f": {"a": 8 - 8 * sway, "b": -20, "foot": 25}}

    def climb(self, hl, hr, fl, fr, sway):
        x = self.hand_spread
        return {"pelvis": (1.5 * sway, self.ladder_pelvis + 1.2 * abs(sway)), "lean": 3 * sway, "tilt": -2 * sway,
                "reach": 1.15,
                "arm_l": {"to": (-x, hl), "bend": -1}, "arm_r": {"to": (x, hr), "bend": 1},
                "leg_l": {"to": (-7, fl), "bend": 1}, "leg_r": {"to": (7, fr), "bend": -1}}

    def crouch(self, t):
        return {"lean": 12 * t, "tilt": -10 * t, "face": "open",
                "leg_b": {"a": -12 - 20 * t, "b": -50 * t}, "leg_f": {"a": 10 + 40 * t, "b": -70 * t},
                "arm_b": {"a": -20 - 20 * t, "b": 30}, "arm_f": {"a": -10 - 30 * t, "b": 30}}

    def death(self, k):
        s = math.sin(TAU * k / 8)
        return {"pelvis": (0, -27), "tilt": 10 * s, "face": "daze",
                "arm_b": {"a": -135 + 20 * s, "b": 20}, "arm_f": {"a": 125 - 20 * s, "b": -20},
                "leg_b": {"a": -35 - 10 * s, "b": -20, "foot": 10}, "leg_f": {"a": 35 + 10 * s, "b": -30, "foot": 20}}

    def trapped(self, p):
        s, c = math.sin(TAU * p), math.cos(TAU * p)
        return {"lean": -6 + 8 * s, "tilt": -10 * s, "face": "angry",
                "leg_b": {"a": -4, "b": -6}, "leg_f": {"a": 4, "b": -8},
                "arm_b": {"a": -150 + 25 * c, "b": -20 + 20 * s}, "arm_f": {"a": 140 - 25 * c, "b": 20 - 20 * s}}

    # -- the two appear sheets, different for every monster ---------------------------------
    def appear2(self):
        raise NotImplementedError

    def appear(self):
        raise NotImplementedError


# One leg through a running stride, from the moment its heel strikes: (hip, knee, foot).
RUN_LEG = [
    (0.0, (30, -8, -12)), (0.125, (16, -28, 0)), (0.25, (0, -12, 0)), (0.375, (-24, -8, 14)),
    (0.5, (-38, -22, 34)), (0.625, (-16, -82, 30)), (0.75, (20, -86, 18)), (0.875, (38, -40, 0)),
]
RUN_LIFT = [0, 0, 1, 2.5, 0, 0, 1, 2.5]

# A hand or foot on the ladder through a climbing cycle (as the hero's).
CLIMB_HAND = [(0.0, -80), (0.5, -58), (0.68, -62), (0.85, -76)]
CLIMB_FOOT = [(0.0, 0), (0.5, -14), (0.68, -16), (0.85, -6)]


# -- the builders ---------------------------------------------------------------------------

def run_frames(kit):
    return [kit.frame(kit.side(kit.run(p))) for p in cycle(8)]


def stand_frames(kit, n=6):
    out = []
    for i, p in enumerate(cycle(n)):
        breath = 0.5 - 0.5 * math.cos(TAU * p)
        out.append(kit.frame(kit.side(kit.stand(breath, "blink" if i == n - 2 else "open")), sy=1 + 0.015 * breath))
    return out


def fall_frames(kit):
    return [kit.frame(kit.side(kit.fall(p))) for p in cycle(4)]


def stand_hbar_frames(kit, n=4):
    x = kit.bar_spread
    return [kit.frame(kit.side(kit.hang(math.sin(TAU * p), ((-x, kit.bar_y), (x, kit.bar_y))))) for p in cycle(n)]


def scramble_frames(kit):
    x = kit.bar_spread + 6
    keys = [(0.0, (x, kit.bar_y)), (0.5, (-x, kit.bar_y)), (0.75, (0, kit.bar_y + 6))]
    out = []
    for p in cycle(6):
        s = math.sin(TAU * p)
        pose = kit.hang(0.4 * s, (keyed(keys, p + 0.5), keyed(keys, p)))
        pose["leg_b"] = {"a": -10 + 22 * s, "b": -20 - 10 * s, "foot": 20}
        pose["leg_f"] = {"a": 10 - 22 * s, "b": -20 + 10 * s, "foot": 25}
        out.append(kit.frame(kit.side(pose)))
    return out


def climb_cycle(kit):
    out = []
    for p in cycle(6):
        hl, hr = keyed(CLIMB_HAND, p), keyed(CLIMB_HAND, p + 0.5)
        fl, fr = keyed(CLIMB_FOOT, p + 0.5), keyed(CLIMB_FOOT, p)
        out.append(kit.frame(kit.back(kit.climb(hl, hr, fl, fr, math.sin(TAU * p)))))
    return out


def climb_down_frames(kit):
    frames = climb_cycle(kit)
    return [frames[0]] + frames[:0:-1]


def stand_ladder_frames(kit):
    out = []
    for p in cycle(4):
        b = 0.5 - 0.5 * math.cos(TAU * p)
        pose = kit.climb(-74 - b * 0.5, -66 - b * 0.5, -9, -2, 0.3 * math.sin(TAU * p))
        pose["pelvis"] = (0, kit.ladder_pelvis - b)
        out.append(kit.frame(kit.back(pose)))
    return out


def climb_side_frames(kit):
    out = []
    x = kit.hand_spread
    for p in cycle(6):
        s = math.sin(TAU * p)
        reach, follow = max(0.0, s), max(0.0, -s)
        pose = kit.climb(-66 - 5 * follow, -68 - 6 * reach, -6 - 5 * follow, -4 - 6 * reach, 0.6 * s)
        pose["arm_r"]["to"] = (x + 10 * reach, pose["arm_r"]["to"][1])
        pose["arm_l"]["to"] = (-x + 8 * follow, pose["arm_l"]["to"][1])
        pose["leg_r"]["to"] = (7 + 6 * reach, pose["leg_r"]["to"][1])
        pose["leg_l"]["to"] = (-7 + 5 * follow, pose["leg_l"]["to"][1])
        out.append(kit.frame(kit.back(pose)))
    return out


def jump_frames(kit):
    """The jump out of a hole. The game moves the drawing up 40 and about 28 pixels sideways
    from the moment the frame passes JUMP_FRAME; the last frame stands on the floor above."""
    air = [
        {"lean": 14, "tilt": -14, "lift": 3, "arm_b": {"a": 150, "b": 10}, "arm_f": {"a": 160, "b": 10},
         "leg_b": {"a": -22, "b": -6, "foot": 30}, "leg_f": {"a": 4, "b": -10, "foot": 25}},
        {"lean": 10, "tilt": -10, "lift": 6, "arm_b": {"a": 140, "b": 0}, "arm_f": {"a": 150, "b": 0},
         "leg_b": {"a": -18, "b": -40, "foot": 30}, "leg_f": {"a": 10, "b": -30, "foot": 25}},
        {"lean": 8, "tilt": -6, "lift": 8, "arm_b": {"a": 110, "b": -20}, "arm_f": {"a": 115, "b": -20},
         "leg_b": {"a": 30, "b": -90, "foot": 20}, "leg_f": {"a": 45, "b": -95, "foot": 20}},
        {"lean": 22, "tilt": 4, "lift": 5, "arm_b": {"a": 70, "b": 10}, "arm_f": {"a": 60, "b": 10},
         "leg_b": {"a": 20, "b": -80, "foot": 20}, "leg_f": {"a": 40, "b": -85, "foot": 10}},
        {"lean": 14, "tilt": 0, "lift": 1, "arm_b": {"a": 30, "b": 30}, "arm_f": {"a": -20, "b": 40},
         "leg_b": {"a": -12, "b": -6, "foot": 0}, "leg_f": {"a": 38, "b": -62, "foot": 0}},
    ]
    poses = [kit.stand(0.0), kit.crouch(0.5), kit.crouch(1.0)] + air + [kit.crouch(0.45), kit.stand(0.0)]
    for pose in poses:
        pose.setdefault("face", "open")
    return [kit.frame(kit.side(pose)) for pose in poses]


def teleport_frames(kit):
    frames = []
    for k in range(16):
        glints = [glint((32 + 14 * math.sin(k * 1.3 + n * 2.1), 32 - 18 * math.cos(k * 0.9 + n * 1.7)),
                        0.4 + 0.25 * ((k + n) % 3), max(0.0, 1 - abs(k - 9) / 7)) for n in range(3)] if 1 <= k <= 14 else []
        if k <= 10:
            t = k / 10
            frames.append(kit.frame(kit.side(kit.stand(0.0)), anchor=kit.body_centre, sx=lerp(1.0, 0.05, t ** 1.4),
                                sy=lerp(1.0, 1.35, t), filt=white(min(1.0, k / 6)),
                                opacity=1.0 if k < 8 else 1.1 - (k - 7) * 0.2, over=glints))
        else:
            frames.append(kit.frame(over=glints))
    return frames


def death_frames(kit):
    return [kit.frame(kit.side(kit.death(k)), anchor=kit.body_centre, rot=45 * k) for k in range(8)]


def trapped_frames(kit):
    out = []
    for p in cycle(6):
        s = math.sin(TAU * p)
        out.append(kit.frame(kit.side(kit.trapped(p)), at=(0, TRAP_FLOOR - FOOT_LINE),
                         under=[trap_jaw("back", s)], over=[trap_jaw("front", s)]))
    return out


def trap_jaw(half, shake):
    """The shut jaws of the hero's trap (as its catch animation ends), rattling a little."""
    dx = 0.6 * shake
    return ('<use xlink:href="#trap-shut-%s" transform="translate(%s %d) scale(%s)"/>'
            % (half, round(32 + dx, 2), TRAP_FLOOR, TRAP_SCALE))


def _trap_defs():
    ink = 'stroke="#2a1c12" stroke-linejoin="round"'
    back = ('<g id="trap-shut-back" %s><ellipse cx="0" cy="-3" rx="20" ry="4" fill="#000000" opacity="0.18" stroke="none"/>'
            '<path d="M-16 -7 L-15.5 -11.5 L-11 -14.4 L-11.4 -19.6 L-6.3 -19.9 L-4.2 -24.4 L0 -21.8 L4.2 -24.4 L6.3 -19.9'
            ' L11.4 -19.6 L11 -14.4 L15.5 -11.5 L16 -7 L19.4 -7 Q19 -28.4 0 -28.4 Q-19 -28.4 -19.4 -7 Z"'
            ' fill="#aab5bc" stroke-width="1.8"/></g>') % ink
    front = ('<g id="trap-shut-front" %s>'
             '<path d="M-22 -9 Q-26 -6 -22 -3 M22 -9 Q26 -6 22 -3" fill="none" stroke="#7d8a94" stroke-width="3"/>'
             '<rect x="-24" y="-8" width="6" height="4" rx="1.5" fill="#7d8a94" stroke-width="2"/>'
             '<rect x="18" y="-8" width="6" height="4" rx="1.5" fill="#7d8a94" stroke-width="2"/>'
             '<path d="M-16 -7 L-15.5 -10 L-16.5 -14.8 L-11.4 -15.4 L-9.3 -20.3 L-4.2 -18.6 L0 -22.2 L4.2 -18.6 L9.3 -20.3'
             ' L11.4 -15.4 L16.5 -14.8 L15.5 -10 L16 -7 L12.6 -7 Q12.6 -15.6 0 -15.6 Q-12.6 -15.6 -12.6 -7 Z"'
             ' fill="#c9d2d8" stroke-width="1.8"/>'
             '<circle cx="-17" cy="-7" r="2.6" fill="#7d8a94" stroke-width="1.6"/>'
             '<circle cx="17" cy="-7" r="2.6" fill="#7d8a94" stroke-width="1.6"/></g>') % ink
    return {"trap-shut-back": back, "trap-shut-front": front}


TRAP_DEFS = _trap_defs()


def sheets(kit):
    vx, up, down = kit.vx_run_ground, MONSTER_SPEEDS["vy_climbup"], MONSTER_SPEEDS["vy_climbdown"]
    table = [
        ("Appear", kit.appear, 0.2, "holds; drawn under Appear2's last seven frames, then alone"),
        ("Appear2", kit.appear2, 0.2, "holds; alone up to its frame count - 7, then over Appear"),
        ("Run", lambda: run_frames(kit), round(8 * vx / 40, 3), "a stride per cell, started at a random frame"),
        ("Stand_Ground", lambda: stand_frames(kit), 0.06, "loops: breathing"),
        ("Stand_Ladder", lambda: stand_ladder_frames(kit), 0.05, "loops"),
        ("Stand_HBar", lambda: stand_hbar_frames(kit), 0.06, "loops"),
        ("Fall", lambda: fall_frames(kit), 0.2, "loops"),
        ("ClimbSide", lambda: climb_side_frames(kit), round(6 * vx / 30, 3), "loops"),
        ("ClimbUp", lambda: climb_cycle(kit), round(6 * up / 20, 3), "a cycle per 20 pixels climbed"),
        ("ClimbDown", lambda: climb_down_frames(kit), round(6 * down / 20, 3), "ClimbUp backwards"),
        ("Scramble", lambda: scramble_frames(kit), round(6 * vx / 40, 3), "hand over hand, a cycle per cell"),
        ("Jump", lambda: jump_frames(kit), 0.25, "holds: the climb out of a hole, moving after jump_frame"),
        ("Teleport", lambda: teleport_frames(kit), 0.3, "16 frames: forward at the entrance, backward from 15"),
        ("Death", lambda: death_frames(kit), 0.3, "loops: the body flung away by a blast"),
        ("Trapped", lambda: trapped_frames(kit), 0.15, "loops: held in the shut trap, drawn where the trap is"),
    ]
    # The INI reader folds case, so the Jump description's start frame and the climb's jump_frame
    # are one key, "Jump_Frame". The climb out sets the Jump frame to 0 before it plays, so the
    # start frame is free to be the climb's.
    return [Sheet(name, make(), speed, "%s/%s.dds" % (kit.pictures, name), note,
                  start=float(JUMP_FRAME) if name == "Jump" else 0.0) for name, make, speed, note in table]


def character(kit, header):
    import common_parts
    defs = dict(common_parts.DEFS)
    defs.update(TRAP_DEFS)
    defs.update(kit.defs)
    s = sheets(kit)
    values = [("Height", 20), ("CollideRect_Width", 24), ("CollideRect_Height", 30),
              ("vx_run_ground", kit.vx_run_ground), ("vx_run_ice", kit.vx_run_ice)]
    values += list(MONSTER_SPEEDS.items()) + [("jump_speed", 2.0)]
    lines = ["Sheets in %s/<name>.dds, frames of 64 x 64 facing right, 4 to a row, the feet 20 pixels" % kit.pictures,
             "below the centre (Height). Speeds are pixels and frames per time unit (1/85 s); the climb",
             "out of a hole moves at jump_speed once the Jump frame passes jump_frame. Keys are read",
             "without regard to case, so jump_frame is Jump_Frame (%s)." % float(JUMP_FRAME)]
    ini = (kit.ini_file, [(header + lines, kit.section, description_lines(s) + value_lines(values))])
    return Character(kit.title, kit.folder, kit.pictures, defs, s, ini)
