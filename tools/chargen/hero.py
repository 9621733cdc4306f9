"""The hero's eighteen sheets (Data/Game/Hero) and Hero.ini.

The game draws the hero centred 20 pixels above his feet (Height 20), mirrored when he faces
left, so every frame faces right with the feet on the frame's foot line. Frames that are
advanced both by the move and by the drawing (Run, ClimbSide, ClimbUp, ClimbDown, Scramble)
run at twice their AnimSpeed while he moves."""

import math

import common_parts
from character import Character, frame, RIG_SCALE, FOOT_LINE, description_lines, value_lines
from common_parts import glint, puff, chip, white
from hero_parts import DEFS as HERO_DEFS, draw_side, draw_back, head_side, pick_at, PICK_TIP
from sheets import Sheet
from svgout import keyed, lerp, add, sub, rotate, path, use, group, circle, INK

TAU = 2 * math.pi
# The rig point that sits on the frame's centre when a frame turns or stretches the body.
BODY_CENTRE = (0.0, -20 / RIG_SCALE)
# The hand bar: his hands grip 35 pixels above the foot line (5 below the cell's top).
BAR_Y = -35 / RIG_SCALE
# The brick he digs: the side cell below, its near edge 20 pixels ahead of his centre.
DIG_TARGET = (24 / RIG_SCALE, 1.0)

HERO_SPEEDS = {
    "vx_run_ground": 1.5,   # a cell in 27 time units (a third of a second)
    "vx_run_ice": 2.1,
    "vy_climbup": 1.2,
    "vy_climbdown": 1.5,
    "vy_maxfall": 8.0,
    "vy_fall": 0.25,
    "vy_startfall": 1.0,
}


def _cycle(n):
    return [i / n for i in range(n)]


# ---------------------------------------------------------------------------------------------
# on the ground

# One leg through a running stride, from the moment its heel strikes: (hip, knee, boot).
RUN_LEG = [
    (0.0, (30, -8, -12)), (0.125, (16, -28, 0)), (0.25, (0, -12, 0)), (0.375, (-24, -8, 14)),
    (0.5, (-38, -22, 34)), (0.625, (-16, -82, 30)), (0.75, (20, -86, 18)), (0.875, (38, -40, 0)),
]
RUN_LIFT = [0, 0, 1, 2.5, 0, 0, 1, 2.5]


def run():
    frames = []
    for i, p in enumerate(_cycle(8)):
        near, far = keyed(RUN_LEG, p), keyed(RUN_LEG, p + 0.5)
        c = math.cos(TAU * p)
        pose = {
            "lean": 11, "tilt": -4,
            "leg_f": {"a": near[0], "b": near[1], "foot": near[2]},
            "leg_b": {"a": far[0], "b": far[1], "foot": far[2]},
            "arm_b": {"a": 38 * c, "b": 55 + 15 * c},
            "arm_f": {"a": 18 - 14 * c, "b": 72},
            "pick": 40 - 8 * c,
            "scarf": -30 + 12 * math.sin(2 * TAU * p),
            "lift": RUN_LIFT[i],
        }
        frames.append(frame(draw_side(pose)))
    return frames


def stand_pose(breath=0.0, face="open"):
    """Standing at ease, pick in the front hand; breath 0..1 lifts the chest a little."""
    return {
        "lean": 1 + 2 * breath, "tilt": -2 * breath,
        "leg_b": {"a": -6, "b": 0}, "leg_f": {"a": 8, "b": -2},
        "arm_b": {"a": -12 - 4 * breath, "b": 25},
        "arm_f": {"a": 18 + 3 * breath, "b": 55},
        "pick": 31 - 2 * breath, "scarf": 10 + 4 * breath, "face": face,
    }


def stand_frame(breath=0.0, face="open", **kw):
    return frame(draw_side(stand_pose(breath, face)), sy=1 + 0.012 * breath, **kw)


def stand_ground():
    frames = []
    for i, p in enumerate(_cycle(8)):
        breath = 0.5 - 0.5 * math.cos(TAU * p)
        frames.append(stand_frame(breath, "blink" if i == 5 else "open"))
    return frames


def fall():
    frames = []
    for p in _cycle(4):
        s, c = math.sin(TAU * p), math.cos(TAU * p)
        pose = {
            "pelvis": (0, -30), "lean": -4 + 3 * s, "tilt": -8,
            "arm_b": {"a": -125 + 18 * s, "b": -20},
            "arm_f": {"a": 118 - 18 * s, "b": 25},
            "leg_f": {"a": 25 + 20 * s, "b": -45 - 25 * c, "foot": 20},
            "leg_b": {"a": -10 - 20 * s, "b": -50 + 25 * c, "foot": 25},
            "pick": 10 - 10 * s, "scarf": -120 + 15 * c, "face": "strain",
        }
        frames.append(frame(draw_side(pose)))
    return frames


def _two_hands(pose, angle, back_offset=9.0):
    """Puts the back hand on the handle, `back_offset` below the front hand's grip."""
    grip = pose["arm_f"]["to"]
    pose["arm_b"] = {"to": add(grip, rotate((0, back_offset), angle)), "bend": -1}
    return pose


def _grip_for(target, angle):
    """Where the front hand holds the pick so that its blade tip strikes `target`."""
    return sub(target, rotate(PICK_TIP, angle))


def dig_ground():
    keys = [
        # lean, tilt, grip, pick angle, knees, face
        (2, -2, (12, -32), 40, 0, "open"),
        (-8, -8, (-2, -58), -55, 6, "strain"),
        (6, -2, (14, -56), 35, 10, "strain"),
        (20, 6, None, 96, 16, "strain"),
        (22, 8, None, 100, 18, "strain"),
        (14, 2, (18, -32), 84, 12, "open"),
        (6, -2, (16, -34), 62, 6, "open"),
        (2, -2, (12, -32), 40, 0, "open"),
    ]
    frames = []
    for i, (lean, tilt, grip, angle, knees, face) in enumerate(keys):
        if grip is None:
            grip = _grip_for(DIG_TARGET, angle)
        pose = {
            "lean": lean, "tilt": tilt, "face": face, "pick": angle,
            "arm_f": {"to": grip, "bend": 1},
            "leg_b": {"a": -12 - knees * 0.3, "b": -knees}, "leg_f": {"a": 14 + knees * 0.6, "b": -knees * 1.2},
            "scarf": -10 + lean,
        }
        _two_hands(pose, angle)
        over = []
        if i in (3, 4):
            over = _dig_chips(i - 3)
        frames.append(frame(draw_side(pose), over=over))
    return frames


def _dig_chips(k, at=None):
    """Chips of brick flying from the strike point (k = 0 at the strike, 1 a moment later)."""
    x0 = 32 + (at[0] if at else 24)
    y0 = FOOT_LINE + (at[1] if at else 0)
    spread = 4 + 6 * k
    out = [puff((x0 + 1, y0 - 2 - 3 * k), 0.7 + 0.3 * k, 0.9 - 0.3 * k)]
    for n, (dx, dy, r) in enumerate([(-1, -1.2, 20), (0.4, -1.6, 70), (1.2, -0.8, 130)]):
        out.append(chip((x0 + dx * spread, y0 - 2 + dy * spread), r + 40 * k, 1.0 - 0.2 * n))
    return out


def exit_():
    frames = [stand_frame(0.0)]
    jump = [  # lift, knees, arm raise, face
        (0, 24, 30, "happy"), (11, 30, 140, "happy"), (13, 10, 150, "happy"), (4, 18, 130, "happy"),
        (0, 20, 100, "happy"), (0, 0, 60, "happy"),
    ]
    for lift, knees, arm, face in jump:
        pose = {
            "lean": 2, "tilt": -10 if arm > 100 else -4, "face": face, "lift": lift,
            "leg_b": {"a": -10 - knees * 0.4, "b": -knees * 1.6, "foot": knees * 0.3 if lift else 0},
            "leg_f": {"a": 12 + knees * 0.8, "b": -knees * 1.8, "foot": knees * 0.3 if lift else 0},
            "arm_f": {"a": arm, "b": 20}, "arm_b": {"a": -arm * 0.7, "b": 30},
            "pick": 60 if arm > 90 else 30, "scarf": -40 if lift else 0,
        }
        frames.append(frame(draw_side(pose)))
    # Turned round, he walks into the light of the exit, smaller and fainter with every step.
    steps = 9
    for k in range(steps):
        t = k / (steps - 1)
        if k == steps - 1:
            frames.append(frame())
            continue
        s = math.sin(TAU * k / 4)
        pose = {
            "arm_l": {"a": -8 - 12 * s, "b": -15}, "arm_r": {"a": 8 - 12 * s, "b": 15},
            "leg_l": {"to": (-5, -6 * max(0.0, s)), "bend": 1},
            "leg_r": {"to": (5, -6 * max(0.0, -s)), "bend": -1},
        }
        size = lerp(1.0, 0.5, t)
        over = [glint((32 + 12 * math.cos(k * 1.7), 30 - 10 * math.sin(k * 2.3)), 0.5 + 0.3 * (k % 2), 1 - t)] if k else []
        frames.append(frame(draw_back(pose), sx=size, sy=size, at=(0, -10 * t), opacity=1.0 - t * t,
                            filt=white(0.8 * t), over=over))
    return frames


def teleport():
    """Frame 0 is the hero, frame 15 nothing: played forward at the entrance, backward from
    frame 15 at the exit."""
    frames = []
    for k in range(16):
        glints = [glint((32 + 14 * math.sin(k * 1.3 + n * 2.1), 32 - 18 * math.cos(k * 0.9 + n * 1.7)),
                        0.4 + 0.25 * ((k + n) % 3), max(0.0, 1 - abs(k - 9) / 7)) for n in range(3)] if 1 <= k <= 14 else []
        if k == 15:
            frames.append(frame())
            continue
        if k <= 10:
            t = k / 10
            sx = lerp(1.0, 0.05, t ** 1.4)
            sy = lerp(1.0, 1.35, t)
            frames.append(frame(draw_side(stand_pose(0.0, "blink" if k > 2 else "open")), anchor=BODY_CENTRE,
                                sx=sx, sy=sy, filt=white(min(1.0, k / 6)), opacity=1.0 if k < 8 else 1.1 - (k - 7) * 0.2,
                                over=glints))
        else:
            frames.append(frame(over=glints))
    return frames


def appear():
    frames = []
    n = 12
    for k in range(n):
        glints = [glint((32 + 15 * math.cos(k * 0.8 + m * 2.1), 32 + 16 * math.sin(k * 0.8 + m * 2.1)),
                        0.35 + 0.2 * ((k + m) % 3), 1 - k / (n - 1)) for m in range(3)] if k < n - 1 else []
        if k == n - 1:
            frames.append(stand_frame(0.0))
        elif k == 0:
            frames.append(frame(over=[glint((32, 32), 1.2)] + glints))
        else:
            grow = min(1.0, k / 4)
            sx = lerp(0.3, 1.0, grow) * (1.04 if k == 4 else 1.0)
            sy = lerp(1.2, 1.0, grow) * (0.97 if k == 4 else 1.0)
            fade = max(0.0, (k - 4) / (n - 5))
            frames.append(frame(draw_side(stand_pose(0.0, "blink" if k < 6 else "open")), anchor=BODY_CENTRE,
                                sx=sx, sy=sy, opacity=min(1.0, 0.25 + k * 0.25), filt=white(1.0 - fade), over=glints))
    return frames


# ---------------------------------------------------------------------------------------------
# ladders (seen from behind)

def stand_ladder():
    frames = []
    for p in _cycle(4):
        b = 0.5 - 0.5 * math.cos(TAU * p)
        pose = {
            "pelvis": (0, -27 - b), "lean": 0.8 * math.sin(TAU * p), "reach": 1.25,
            "arm_l": {"to": (-16, -72 - b * 0.4), "bend": -1},
            "arm_r": {"to": (16, -64 - b * 0.4), "bend": 1},
            "leg_l": {"to": (-7, -9), "bend": 1, "foot": 0},
            "leg_r": {"to": (7, -2), "bend": -1, "foot": 0},
        }
        frames.append(frame(draw_back(pose)))
    return frames


# A hand (or foot) on the ladder through a climbing cycle: it holds a rung while the body rises
# past it, then lets go and reaches for the next one.
CLIMB_HAND = [(0.0, -80), (0.5, -58), (0.68, -62), (0.85, -76)]
CLIMB_FOOT = [(0.0, 0), (0.5, -14), (0.68, -16), (0.85, -6)]


def climb_frames(n=6):
    frames = []
    for p in _cycle(n):
        s = math.sin(TAU * p)
        hl, hr = keyed(CLIMB_HAND, p), keyed(CLIMB_HAND, p + 0.5)
        fl, fr = keyed(CLIMB_FOOT, p + 0.5), keyed(CLIMB_FOOT, p)
        pose = {
            "pelvis": (1.5 * s, -28 + 1.2 * abs(s)), "lean": 3 * s, "tilt": -2 * s, "reach": 1.25,
            "arm_l": {"to": (-16 - (2 if hl < -68 else 0), hl), "bend": -1},
            "arm_r": {"to": (16 + (2 if hr < -68 else 0), hr), "bend": 1},
            "leg_l": {"to": (-7, fl), "bend": 1, "foot": 0},
            "leg_r": {"to": (7, fr), "bend": -1, "foot": 0},
        }
        frames.append(frame(draw_back(pose)))
    return frames


def climb_up():
    return climb_frames()


def climb_down():
    frames = climb_frames()
    return [frames[0]] + frames[:0:-1]


def climb_side():
    """Stepping sideways off the ladder, to his right."""
    frames = []
    for p in _cycle(6):
        s = math.sin(TAU * p)
        reach = max(0.0, s)
        follow = max(0.0, -s)
        pose = {
            "pelvis": (2 * s, -28), "lean": 4 * s, "reach": 1.25,
            "arm_r": {"to": (16 + 10 * reach, -66 - 6 * reach), "bend": 1},
            "arm_l": {"to": (-16 + 8 * follow, -64 - 5 * follow), "bend": -1},
            "leg_r": {"to": (7 + 6 * reach, -4 - 6 * reach), "bend": -1, "foot": 0},
            "leg_l": {"to": (-7 + 5 * follow, -6 - 5 * follow), "bend": 1, "foot": 0},
        }
        frames.append(frame(draw_back(pose)))
    return frames


def dig_ladder():
    """Holding the ladder with his left hand, he swings the pick down to his right."""
    keys = [  # lean, hand, pick angle
        (0, (14, -44), 20), (-6, (12, -74), -35), (4, (22, -66), 30), (14, None, 96),
        (15, None, 100), (10, (20, -36), 80), (4, (20, -40), 55), (0, (14, -44), 20),
    ]
    frames = []
    for i, (lean, hand, angle) in enumerate(keys):
        if hand is None:
            hand = _grip_for(DIG_TARGET, angle)
        pose = {
            "pelvis": (0, -27), "lean": lean, "reach": 1.15,
            "arm_l": {"to": (-16, -70), "bend": -1},
            "arm_r": {"to": hand, "bend": 1},
            "leg_l": {"to": (-7, -9), "bend": 1, "foot": 0},
            "leg_r": {"to": (7, -2), "bend": -1, "foot": 0},
            "pick_hand": angle,
        }
        frames.append(frame(draw_back(pose), over=_dig_chips(i - 3) if i in (3, 4) else []))
    return frames


# ---------------------------------------------------------------------------------------------
# hand bars (seen from the side, pick across his back)

def hang_pose(sway=0.0, hands=((-22, BAR_Y), (21, BAR_Y))):
    return {
        "pelvis": (sway * 2, -33), "lean": 3 * sway, "tilt": -6, "reach": 1.4,
        "arm_b": {"to": hands[0], "bend": -1}, "arm_f": {"to": hands[1], "bend": -1},
        "leg_b": {"a": -6 - 6 * sway, "b": -14, "foot": 20},
        "leg_f": {"a": 8 - 8 * sway, "b": -20, "foot": 25},
        "pick_back": True, "scarf": 40 + 10 * sway,
    }


def stand_hbar():
    frames = []
    for p in _cycle(6):
        pose = hang_pose(math.sin(TAU * p))
        if p == 0.5:
            pose["face"] = "blink"
        frames.append(frame(draw_side(pose)))
    return frames


# A hand on the bar through the scramble: it holds while the body swings forward past it, then
# lets go and reaches ahead.
SCRAMBLE_HAND = [(0.0, (22, BAR_Y)), (0.5, (-22, BAR_Y)), (0.75, (0, BAR_Y + 5))]


def scramble():
    frames = []
    for p in _cycle(6):
        s = math.sin(TAU * p)
        a, b = keyed(SCRAMBLE_HAND, p), keyed(SCRAMBLE_HAND, p + 0.5)
        pose = hang_pose(0.4 * s, (b, a))
        pose["leg_b"] = {"a": -10 + 22 * s, "b": -20 - 10 * s, "foot": 20}
        pose["leg_f"] = {"a": 10 - 22 * s, "b": -20 + 10 * s, "foot": 25}
        frames.append(frame(draw_side(pose)))
    return frames


def dig_hbar():
    """Hanging by his back hand, he swings the pick down ahead of him."""
    keys = [  # lean, grip, pick angle
        (0, (10, -42), 20), (-6, (6, -60), -45), (8, (18, -56), 30), (22, None, 100),
        (23, None, 104), (16, (16, -38), 72), (6, (14, -40), 45), (0, (10, -42), 20),
    ]
    frames = []
    for i, (lean, grip, angle) in enumerate(keys):
        target = (22 / RIG_SCALE, -4)
        if grip is None:
            grip = _grip_for(target, angle)
        pose = hang_pose(0.0, ((-20, BAR_Y), grip))
        pose.update({"lean": lean, "pick_back": False, "pick": angle, "face": "strain" if 1 <= i <= 4 else "open"})
        pose["arm_f"] = {"to": grip, "bend": 1}
        frames.append(frame(draw_side(pose), over=_dig_chips(i - 3, (24, -2)) if i in (3, 4) else []))
    return frames


# ---------------------------------------------------------------------------------------------
# death: the body and the pick fly apart (both centred on the piece), the tombstone drops

def death():
    frames = []
    for k in range(8):
        s = math.sin(TAU * k / 8)
        pose = {
            "pelvis": (0, -26), "lean": 0, "tilt": 10 * s, "face": "daze", "no_pick": True,
            "arm_b": {"a": -140 + 20 * s, "b": 20}, "arm_f": {"a": 130 - 20 * s, "b": -20},
            "leg_b": {"a": -35 - 10 * s, "b": -20, "foot": 10}, "leg_f": {"a": 35 + 10 * s, "b": -30, "foot": 20},
            "scarf": -60,
        }
        frames.append(frame(draw_side(pose), anchor=BODY_CENTRE, rot=45 * k))
    return frames


def death_hammer():
    return [frame([use("hero-pick")], anchor=(0, -14), rot=-45 * k) for k in range(8)]


def rip():
    """The tombstone, centred 16 pixels above the brick it stands on: it lands, settles, and
    the miner's helmet drops onto it; its lamp flickers and goes out."""
    frames = []
    # squash on landing, helmet height above its seat, helmet tilt, lamp state
    keys = [
        (1.0, None, 0, None), (0.86, None, 0, None), (1.05, None, 0, None), (1.0, None, 0, None),
        (1.0, 18, -30, "on"), (1.0, 0, -16, "on"), (1.0, 3, -6, "on"), (1.0, 0, -10, "bright"),
        (1.0, 0, -10, "on"), (1.0, 0, -10, "off"),
    ]
    for k, (squash, drop, tilt, lamp) in enumerate(keys):
        out = []
        if k in (1, 2, 3):
            spread = 6 + 5 * k
            out += [puff((32 - spread, 46 - k), 0.8, 1 - 0.25 * k), puff((32 + spread, 46 - k), 0.8, 1 - 0.25 * k)]
        stone = _tombstone(squash)
        out = [stone] + out
        if drop is not None:
            out.append(_rip_helmet(drop, tilt, lamp))
        if k == len(keys) - 1:
            out.append(path("M21 48 Q20.5 44 19 41 M21 48 Q18 46 16.5 46.5 M21 48 Q23.5 45.5 25 46",
                            stroke="#4f8f2f", stroke_width=1.5, stroke_linecap="round"))
            for dx, dy in ((-1.6, 0), (1.6, 0), (0, -1.6), (0, 1.6)):
                out.append(circle((19 + dx, 40 + dy), 1.3, "#ffffff", stroke=INK, stroke_width=0.6))
            out.append(circle((19, 40), 1.1, "#ffd84a", stroke="none"))
        frames.append(out)
    return frames


def _tombstone(squash):
    sx = 1 + (1 - squash) * 0.6
    body = [
        path("M-14 0 H14 V-3 H-14 Z", fill="#7d7b76"),
        path("M-11 -3 V-20 Q-11 -29 0 -29 Q11 -29 11 -20 V-3 Z", fill="#a9a7a0"),
        path("M4 -27 Q10 -25 10 -20 V-4 H6 V-20 Q6 -24 4 -27 Z", fill="#8f8d86", stroke="none"),
        path("M-8 -20 Q-7 -25 -2 -26", stroke="#d6d4cc", stroke_width=1.6, fill="none"),
        path("M-7 -9 V-18 H-4.5 Q-2.5 -18 -2.5 -15.5 Q-2.5 -13 -4.5 -13 H-7 M-4.5 -13 L-2.5 -9"
             " M1 -18 V-9 M4.5 -9 V-18 H7 Q9 -18 9 -15.5 Q9 -13 7 -13 H4.5",
             stroke="#55534e", stroke_width=1.3, fill="none", stroke_linecap="round", stroke_linejoin="round"),
    ]
    return group(body, (32, 48), 0, sx, squash, stroke=INK, stroke_width=1.4, stroke_linejoin="round")


def _rip_helmet(drop, tilt, lamp):
    hat = "hero-hat" if lamp in ("on", "bright") else "hero-hat-off"
    parts = [use(hat)]
    if lamp == "bright":
        parts.append(circle((12, -15.5), 8, "#fff4a8", stroke="none", opacity=0.45))
    return group([group(parts, (0, 0), 0, RIG_SCALE, RIG_SCALE, stroke=INK, stroke_width=2.5)],
                 (33, 19.6 + 5.5 * RIG_SCALE - drop), tilt)


HERO_SHEETS = [
    ("Run", run, 0.15, "a stride per cell; advanced twice a step while he runs"),
    ("Stand_Ground", stand_ground, 0.06, "loops: breathing, one blink"),
    ("Stand_Ladder", stand_ladder, 0.05, "loops: breathing"),
    ("Stand_HBar", stand_hbar, 0.06, "loops: swinging a little"),
    ("Fall", fall, 0.2, "loops"),
    ("ClimbSide", climb_side, 0.15, "advanced twice a step"),
    ("ClimbUp", climb_up, 0.18, "a cycle per 20 pixels climbed; advanced twice a step"),
    ("ClimbDown", climb_down, 0.22, "ClimbUp backwards; advanced twice a step"),
    ("Scramble", scramble, 0.11, "hand over hand, a cycle per cell; advanced twice a step"),
    ("Dig_Ground", dig_ground, 0.3, "holds; the pick strikes at frame 3 (DigFrame)"),
    ("Dig_Ladder", dig_ladder, 0.3, "holds; the pick strikes at frame 3 (DigFrame)"),
    ("Dig_HBar", dig_hbar, 0.3, "holds; the pick strikes at frame 3 (DigFrame)"),
    ("Exit", exit_, 0.14, "holds; its end ends the level (the last frame is empty)"),
    ("Teleport", teleport, 0.3, "16 frames: forward at the entrance, backward from 15 at the exit"),
    ("Death", death, 0.3, "loops: the body flung away, centred on the piece"),
    ("DeathHammer", death_hammer, 0.35, "loops: the pick flung away, centred on the piece"),
    ("RIP", rip, 0.15, "holds; plays once the tombstone has landed"),
    ("Appear", appear, 0.2, "holds; its last frame is the standing hero"),
]
DIG_FRAME = 3


def character():
    sheets = []
    for name, make, speed, note in HERO_SHEETS:
        file_name = "Death_Hammer" if name == "DeathHammer" else name
        sheets.append(Sheet(name, make(), speed, "Data/Game/Hero/%s.dds" % file_name, note))
    defs = dict(common_parts.DEFS)
    defs.update(HERO_DEFS)
    values = [("DigFrame", DIG_FRAME), ("Height", 20), ("CollideRect_Width", 20), ("CollideRect_Height", 34)]
    values += list(HERO_SPEEDS.items())
    ini = ("Hero.ini", [
        (["The hero. Every sheet is Data/Game/Hero/<name>.dds (DeathHammer: Death_Hammer.dds), frames of",
          "64 x 64 facing right, 4 to a row, the feet 20 pixels below the centre (Height). Speeds are",
          "pixels and frames per time unit (1/85 s); the pick strikes at frame DigFrame of the digs."],
         "HERO", description_lines(sheets) + value_lines(values)),
        (["The two pieces of a hero killed by a monster or a blast: fall rate and largest fall speed."],
         "HERODEATH", value_lines([("vy_maxfall", 10.0), ("vy_fall", 0.3)])),
        (["The tombstone of a hero buried in a hole: it starts at 2.0 and falls 120 pixels onto the brick."],
         "RIP", value_lines([("vy_maxfall", 8.0), ("vy_fall", 0.2)])),
    ])
    return Character("The hero", "characters/hero", "Data/Game/Hero", defs, sheets, ini)
