"""A small two-dimensional rig: a pelvis, a torso that leans about it, a head on the neck and
two-bone limbs (arms and legs) rooted on the torso. Limbs are posed by their joint angles
(forward kinematics) or by the point their end must reach (two-bone inverse kinematics).

Rig units are the units of the drawings (the hero of parts.svg is 84 units tall); y points
down and the ground line is y = 0. A pose is a dict:
    pelvis  (x, y) of the pelvis, or (x, None) to stand the lowest sole on the ground
    lift    raises the whole figure by this much after it has been stood on the ground
    lean    torso angle in degrees, positive leaning forward (toward +x)
    tilt    head angle relative to the torso
    <limb>  {"a": upper angle, "b": lower angle relative to the upper}    (angles as
            svgout.down: 0 straight down, positive swung toward +x)
            or {"to": (x, y), "bend": +1 or -1}   (the end reaches the point, the middle
            joint bends to the given side of the line from root to end)
            legs may add "foot": the boot's rotation in degrees (0 flat)
    reach   stretches the arms by this factor (hanging and climbing reach above the big head)
Anything else in the pose is passed through to the drawing code untouched."""

import math

from svgout import add, sub, scale, length, rotate, down, angle_of


def two_bone(root, target, a, b, bend):
    """The middle joint of a two-bone chain from root toward target (clamped to its reach)."""
    d_vec = sub(target, root)
    d = length(d_vec)
    d = max(abs(a - b) + 1e-3, min(a + b - 1e-3, d))
    if length(d_vec) < 1e-6:
        d_vec = (0.0, 1.0)
    unit = scale(d_vec, 1.0 / length(d_vec))
    cos_t = (a * a + d * d - b * b) / (2 * a * d)
    theta = math.degrees(math.acos(max(-1.0, min(1.0, cos_t))))
    return add(root, scale(rotate(unit, theta * bend), a))


class Skeleton:
    def __init__(self, torso, head, roots, limbs, boots=None, sole_points=None):
        """torso: pelvis-to-neck length; head: offset of the head centre from the neck (torso
        frame); roots: name -> offset from the pelvis in the torso frame; limbs: name ->
        (root name, upper length, lower length); sole_points: leg name -> points of the boot in
        its own frame (origin at the ankle) that may touch the ground."""
        self.torso = torso
        self.head = head
        self.roots = roots
        self.limbs = limbs
        self.sole_points = sole_points or {}

    def _solve(self, pose, pelvis):
        lean = pose.get("lean", 0.0)
        tilt = pose.get("tilt", 0.0)
        j = {"pelvis": pelvis, "lean": lean, "tilt": tilt}
        j["neck"] = add(pelvis, rotate((0, -self.torso), lean))
        j["head"] = add(j["neck"], rotate(self.head, lean + tilt))
        for name, offset in self.roots.items():
            j[name] = add(pelvis, rotate(offset, lean))
        for name, (root_name, a, b) in self.limbs.items():
            spec = pose.get(name, {"a": 0.0, "b": 0.0})
            if name.startswith("arm"):
                a, b = a * pose.get("reach", 1.0), b * pose.get("reach", 1.0)
            root = j[root_name]
            if "to" in spec:
                target = spec["to"]
                mid = two_bone(root, target, a, b, spec.get("bend", 1))
                end = add(mid, scale(_unit(sub(target, mid)), b))
            else:
                upper = spec.get("a", 0.0)
                mid = add(root, scale(down(upper), a))
                end = add(mid, scale(down(upper + spec.get("b", 0.0)), b))
            j[name] = (root, mid, end)
            j[name + ".upper"] = angle_of(sub(mid, root))
            j[name + ".lower"] = angle_of(sub(end, mid))
            j[name + ".foot"] = spec.get("foot", 0.0)
        return j

    def solve(self, pose):
        x, y = pose.get("pelvis", (0.0, None))
        if y is not None:
            return self._solve(pose, (x, y))
        j = self._solve(pose, (x, 0.0))
        lowest = None
        for leg, points in self.sole_points.items():
            ankle = j[leg][2]
            for p in points:
                q = add(ankle, rotate(p, j[leg + ".foot"]))
                lowest = q[1] if lowest is None else max(lowest, q[1])
        shift = -(lowest or 0.0) - pose.get("lift", 0.0)
        return self._solve(pose, (x, shift))


def _unit(v):
    n = length(v)
    return (0.0, 1.0) if n < 1e-9 else scale(v, 1.0 / n)
