#!/usr/bin/env python3
"""Writes scenes/lines/L1.json ... L4.json.

Each route (Purple, Green) is one double-tracked chain of straights and curves; the up level
runs one track, the down level the other one the opposite way. Every station stands in the
middle of a straight along its heading. The straight filler between two stations, the 30 km/h
zones and the 15 km/h work stretch are sized so that a driver keeping every limit finishes
each timed leg with about a quarter of its allowance left (the leg-margin test checks the
result with the game's own throttle model)."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import tables as T  # noqa: E402

DT = 1.0 / 60
MPS = 100.0 / 3.6          # metres per path second at full throttle
STATION_STRAIGHT = 120.0   # platform straight, the stop marker in its middle
RADIUS = 120.0             # curve radius of the route centre line
HALF_GAP = 2.0             # each track lies this far right of its own direction
RIG_HALF = 10.0            # half the rig's volume length
VOL_HALF = 1.0             # half the along-track size of a plain volume
OPENING = 17.5             # the throttle comes alive this long after the scene starts
DOOR_BUTTONS = 5.0
DOORS = 4.0
BOARD_FROM, BOARD_TRIGGER = 8.0, 2.0
DEPTH = 8.0                # the underground section lies this far down
SIDE_CLEARANCE = 9.0       # a dead end keeps this far from the main track
SIDE_LENGTH = 100.0        # a side track's length, from the switch point to its dead end
TARGET = 0.75              # aimed share of the allowance used
# Leg layout, in rig positions before the rig's stop position at the next station.
STATION_VOLUME_BACK = 60.0
LIMIT5_BACK = 6.0
CHECK_BACK = 4.0
FREE_FROM = 20.0           # after the departure
FREE_TO = 70.0             # before the stop
END_RUN = 50.0             # the line ends at its last platform: the rig meets the end volume
                           # this far past the last stop marker, leaving the platform
BUFFER_RUN = 70.0          # and the track stops at a buffer stop this far past that


def wrap(a):
    a = math.fmod(a, 360.0)
    return a + 360.0 if a < 0 else a


def turn_between(h0, h1):
    d = math.fmod(h1 - h0, 360.0)
    if d > 180:
        d -= 360
    if d <= -180:
        d += 360
    return d


# ---- driving ---------------------------------------------------------------------------
def boarding_time():
    d, t = BOARD_FROM, 0.0
    while d > BOARD_TRIGGER:
        d -= d * 0.15 * DT
        t += DT
    return t


DWELL = DOOR_BUTTONS + DOORS + boarding_time() + 3 * DT


def drive(length, zones, creep):
    """Seconds for the fastest lawful run from rest over `length` metres (rig positions 0 ..
    length). zones: (from, to, cap) in rig positions; creep: the last LIMIT5_BACK metres are
    the 5 km/h approach."""
    zs = list(zones)
    if creep:
        zs.append((length - LIMIT5_BACK, length + 1, 0.05))
    x = v = last = new_slider = 0.0
    t = 0.0
    while x < length:
        cap = 1.0
        for a, b, c in zs:
            if a <= x < b:
                cap = min(cap, c)
        vmax = cap
        for a, b, c in zs:
            if a > x:
                vmax = min(vmax, c + 0.9 * (a - x) / MPS * 0.9 - 0.004)
        if v > vmax + 1e-9 and v > 0:
            slider, rate = 0.0, 0.9
        else:
            # Coming off the brake the first frame blends at the coasting rate.
            rate = 0.05 if last <= new_slider else 0.5
            slider = 1.0 if v + (1 - v) * rate * DT <= vmax else max(0.0, min(cap, vmax))
            if rate == 0.5 and slider <= 0.05:
                slider = 0.04
        new_slider = slider
        v = last + (new_slider - last) * min(1.0, DT * rate)
        last = v
        x += DT * v * MPS
        t += DT
        if t > 2000:
            raise RuntimeError("leg never ends")
    return t


# ---- geometry --------------------------------------------------------------------------
class Chain:
    """Segments (kind, length along the centre line, turn) from a start pose."""

    def __init__(self, pos, yaw):
        self.pos, self.yaw, self.segs = pos, yaw, []


def seg_len(seg, offset):
    kind, length, turn = seg
    if kind == "straight":
        return length
    r = length / math.radians(abs(turn))
    r -= offset if turn > 0 else -offset
    return r * math.radians(abs(turn))


def walk(pos, yaw, segs, c):
    """Pose after chainage c along segs (already for the track itself)."""
    x, z = pos[0], pos[2]
    h = yaw
    left = c
    for kind, length, turn in segs:
        step = min(left, length)
        if kind == "straight":
            x += math.sin(math.radians(h)) * step
            z += math.cos(math.radians(h)) * step
        else:
            r = length / math.radians(abs(turn))
            s = 1 if turn > 0 else -1
            rx, rz = math.cos(math.radians(h)), -math.sin(math.radians(h))
            cx, cz = x + s * rx * r, z + s * rz * r
            h2 = h + s * math.degrees(step / r)
            rx2, rz2 = math.cos(math.radians(h2)), -math.sin(math.radians(h2))
            x, z = cx - s * rx2 * r, cz - s * rz2 * r
            h = h2
        left -= step
        if left <= 1e-9:
            break
    return [x, pos[1], z], wrap(h)


def right_of(yaw):
    return math.cos(math.radians(yaw)), -math.sin(math.radians(yaw))


# ---- the plan ---------------------------------------------------------------------------
def headings(route, up_rows, down_rows):
    h = {}
    up_map = dict(zip(route[1:len(up_rows) + 1], up_rows))
    down_map = dict(zip(list(reversed(route))[1:len(down_rows) + 1], down_rows))
    for sid in route:
        vals = []
        if sid in up_map and up_map[sid]["yaw"] is not None:
            vals.append(up_map[sid]["yaw"])
        if sid in down_map and down_map[sid]["yaw"] is not None:
            vals.append(down_map[sid]["yaw"] - 180)
        base = vals[0]
        mean = base + sum(turn_between(base, v) for v in vals) / len(vals)
        h[sid] = wrap(mean)
    return h, up_map, down_map


def leg_time(length, zones, creep=True, first=False):
    t = drive(length, zones, creep)
    if creep:
        t += DWELL
    if first:
        t += OPENING
    return t


def solve(f, lo, hi, target, iters=22):
    """Smallest x in [lo, hi] with f(x) >= target for increasing f (hi if none)."""
    if f(lo) >= target:
        return lo
    if f(hi) < target:
        return hi
    for _ in range(iters):
        mid = (lo + hi) / 2
        if f(mid) >= target:
            hi = mid
        else:
            lo = mid
    return hi


def zone_mid(length, z):
    a, b = FREE_FROM, length - FREE_TO
    m = (a + b) / 2
    return max(a, m - z / 2), min(b, m + z / 2)


def features(length, slow_kind, z, sixty):
    zs = []
    if sixty:
        a, b = FREE_FROM, length - FREE_TO
        zs.append((a + 0.05 * (b - a), a + 0.45 * (b - a), 0.60))
    if z > 0:
        a, b = zone_mid(length, z)
        zs.append((a, b, 0.30 if slow_kind == 30 else 0.15))
    return zs


def plan_route(route, up_rows, down_rows, up_level, down_level):
    head, up_map, down_map = headings(route, up_rows, down_rows)
    n = len(route)
    # Gaps between route stops i and i+1: legs up (i -> i+1, allowance of row i) and down
    # (i+1 -> i, allowance of row i+1 in the down table).
    gaps = []
    for i in range(n - 1):
        a, b = route[i], route[i + 1]
        curve = RADIUS * math.radians(abs(turn_between(head[a], head[b])))
        g = dict(i=i, a=a, b=b, curve=curve, turn=turn_between(head[a], head[b]))
        g["up"] = up_map[a]["allowance"] if a in up_map and b in up_map else None
        g["down"] = down_map[b]["allowance"] if a in down_map and b in down_map else None
        gaps.append(g)
    return head, up_map, down_map, gaps


def track_curve_len(g, up):
    turn = g["turn"] if up else -g["turn"]
    return seg_len(("curve", g["curve"], turn), HALF_GAP) if abs(turn) > 1e-6 else 0.0


def choose_work_gap(gaps, up):
    best, score = None, -1e9
    for g in gaps:
        if g["up"] is None or g["down"] is None:
            continue
        mine, other = (g["up"], g["down"]) if up else (g["down"], g["up"])
        if mine - other > score:
            best, score = g["i"], mine - other
    return best


def sixty_gap(g, up):
    return (g["i"] % 4 == 1) if up else (g["i"] % 4 == 3)


def size_gaps(gaps):
    work_up, work_down = choose_work_gap(gaps, True), choose_work_gap(gaps, False)
    for g in gaps:
        g["slowUp"] = 15 if g["i"] == work_up else 30
        g["slowDown"] = 15 if g["i"] == work_down else 30
        min_up = 60.0 if g["slowUp"] == 15 else 0.0
        min_down = 60.0 if g["slowDown"] == 15 else 0.0
        cu, cd = track_curve_len(g, True), track_curve_len(g, False)
        base = STATION_STRAIGHT

        def ratio(fill, up, z):
            length = base + (cu if up else cd) + fill
            allow = g["up"] if up else g["down"]
            kind = g["slowUp"] if up else g["slowDown"]
            return leg_time(length, features(length, kind, z, sixty_gap(g, up))) / allow

        legs = [d for d in (True, False) if (g["up"] if d else g["down"]) is not None]
        mins = {True: min_up, False: min_down}
        if not legs:
            g["fill"] = 300.0
            g["zUp"] = g["zDown"] = 0.0
            continue
        fmin = FREE_FROM + FREE_TO + max(mins.values()) + 20 - base
        fmin = max(0.0, fmin - min(cu, cd))
        fill = solve(lambda f: max(ratio(f, d, mins[d]) for d in legs), fmin, 4000, TARGET)
        g["fill"] = fill
        for d in (True, False):
            key = "zUp" if d else "zDown"
            g[key] = mins[d]
            if d not in legs:
                continue
            length = base + (cu if d else cd) + fill
            room = length - FREE_FROM - FREE_TO
            if ratio(fill, d, mins[d]) < TARGET - 0.02:
                g[key] = solve(lambda z: ratio(fill, d, z), max(mins[d], 10.0), room, TARGET)
    return work_up, work_down


def first_leg_length(extra_zone_to):
    def r(length):
        return leg_time(length, [(0, min(extra_zone_to(length), length), 0.60)], first=True) / 90

    return solve(r, 60, 3000, TARGET)


def end_leg_length(allow):
    return solve(lambda length: leg_time(length, [], creep=False) / allow, 40, 5000, TARGET)


def build_centre(route, head, gaps, lead, tail):
    """Centre-line segments and the centre chainage of every stop marker."""
    segs = [("straight", lead, 0.0), ("straight", STATION_STRAIGHT / 2, 0.0)]
    stops = {route[0]: lead + STATION_STRAIGHT / 2}
    c = stops[route[0]]
    for g in gaps:
        pieces = [("straight", STATION_STRAIGHT / 2, 0.0)]
        if abs(g["turn"]) > 1e-6:
            pieces.append(("curve", g["curve"], g["turn"]))
        pieces += [("straight", g["fill"], 0.0), ("straight", STATION_STRAIGHT / 2, 0.0)]
        segs += pieces
        c += sum(p[1] for p in pieces)
        stops[g["b"]] = c
    segs += [("straight", STATION_STRAIGHT / 2, 0.0), ("straight", tail, 0.0)]
    return segs, stops


def merge(segs):
    out = []
    for s in segs:
        if s[1] <= 1e-6:
            continue
        if out and s[0] == "straight" and out[-1][0] == "straight":
            out[-1] = ("straight", out[-1][1] + s[1], 0.0)
        else:
            out.append(s)
    return out


def track_of(segs, up):
    """The track's own segments (in its direction, curves at its own radius) and a map from
    centre chainage to track chainage."""
    src = segs if up else [(k, length, -turn) for k, length, turn in reversed(segs)]
    own = [(k, seg_len((k, length, t), HALF_GAP) if k == "curve" else length, t)
           for k, length, t in src]
    total_c = sum(s[1] for s in segs)
    cum_c, cum_t = [0.0], [0.0]
    for (k, lc, _), (_, lt, _) in zip(src, own):
        cum_c.append(cum_c[-1] + lc)
        cum_t.append(cum_t[-1] + lt)

    def to_track(cc):
        cc = cc if up else total_c - cc
        for j in range(len(src)):
            if cc <= cum_c[j + 1] + 1e-9:
                f = (cc - cum_c[j]) / max(1e-9, src[j][1])
                return cum_t[j] + f * own[j][1]
        return cum_t[-1]

    return own, to_track


def clip(segs, a, b):
    out, c = [], 0.0
    for k, length, t in segs:
        s0, s1 = max(a, c), min(b, c + length)
        if s1 > s0 + 1e-9:
            if k == "straight":
                out.append(("straight", s1 - s0, 0.0))
            else:
                out.append(("curve", s1 - s0, t * (s1 - s0) / length))
        c += length
    return out


def r3(v):
    return round(v, 3)


def pose(p, yaw):
    return {"position": [r3(p[0]), r3(p[1]), r3(p[2])], "yaw": r3(wrap(yaw))}


def make_line(level, rows, route_name, down, gaps, centre, stops, head, start_pos, start_yaw,
              work_gap, total_centre):
    up = not down
    own, to_track = track_of(centre, up)
    full_pos, full_yaw = start_pos, start_yaw
    if down:
        full_pos, full_yaw = walk(start_pos, start_yaw, centre, total_centre)
        full_yaw = wrap(full_yaw + 180)
    rx, rz = right_of(full_yaw)
    full_pos = [full_pos[0] + rx * HALF_GAP, 0.0, full_pos[2] + rz * HALF_GAP]

    route = T.PURPLE_ROUTE if route_name == "purple" else T.GREEN_ROUTE
    order = route[1:len(rows) + 1] if up else list(reversed(route))[1:len(rows) + 1]
    stop_track = [to_track(stops[sid]) for sid in order]   # marker centres on the full track
    rig_stop = [s - RIG_HALF - VOL_HALF for s in stop_track]

    # First leg (the 60 check holds for its first half) and level end.
    d1 = first_leg_length(lambda length: length * 0.5)
    prev_stop = order[0]
    idx = route.index(prev_stop)
    gap_room = abs(stops[prev_stop] - stops[route[idx - 1 if up else idx + 1]]) - 30
    d1 = min(d1, gap_room)
    start_c = rig_stop[0] - d1
    end_rig = rig_stop[-1] + END_RUN
    track_to = end_rig + BUFFER_RUN
    # Rounded as written, so that every pose below lies exactly on the written track.
    segs = [(k, r3(length), r3(t)) for k, length, t in merge(clip(own, start_c, track_to))]
    spos, syaw = walk(full_pos, full_yaw, own, start_c)
    spos, syaw = [r3(spos[0]), 0.0, r3(spos[2])], r3(syaw)
    off = start_c

    def centre_of(rig_x, half=VOL_HALF):
        return rig_x + RIG_HALF + half

    lower = []  # tunnel from, to, ramp once known

    def track_pose(c, side=0.0):
        p, h = walk(spos, syaw, segs, c)
        rxx, rzz = right_of(h)
        y = 0.0
        if lower and lower[0] < c < lower[1]:
            y = -DEPTH * min(1.0, (c - lower[0]) / lower[2], (lower[1] - c) / lower[2])
        return [p[0] + rxx * side, y, p[2] + rzz * side], h

    def clearance(p, around):
        """Distance from p to the main track near chainage `around`."""
        best, c = 1e9, max(0.0, around - 100)
        while c < around + 400:
            q, _ = track_pose(c)
            best = min(best, math.hypot(q[0] - p[0], q[2] - p[2]))
            c += 2.0
        return best

    line = {"id": "L%d" % level, "level": level, "route": route_name, "down": down,
            "undergroundModel": T.UNDERGROUND_MODEL[level], "firstLeg": 90,
            "boarding": {"distance": BOARD_FROM, "trigger": BOARD_TRIGGER}}
    # Legs of this line: (rig departure, rig arrival, gap) in line chainage.
    legs = []
    for k in range(len(rows) - 1):
        a_id, b_id = order[k], order[k + 1]
        i = min(route.index(a_id), route.index(b_id))
        legs.append((rig_stop[k] - off, rig_stop[k + 1] - off, gaps[i]))

    # Tunnel: entry before the first underground station, exit before the next overground.
    kinds = [rw["kind"] for rw in rows]
    first_u = kinds.index("D")
    last_u = max(k for k, kd in enumerate(kinds) if kd in ("B", "D"))
    x0, x1, _ = legs[first_u - 1]
    under_start = x1 - STATION_VOLUME_BACK - 20
    y0, y1, _ = legs[last_u]
    under_end = y1 - STATION_VOLUME_BACK - 20
    line["tunnel"] = {"start": r3(centre_of(under_start)), "end": r3(centre_of(under_end))}
    half = STATION_STRAIGHT / 2
    t_from = x0 + RIG_HALF + VOL_HALF + half
    t_to = y1 + RIG_HALF + VOL_HALF - half
    ramp = min(80.0, (x1 + RIG_HALF + VOL_HALF - half) - t_from,
               t_to - (y0 + RIG_HALF + VOL_HALF + half))
    lower[:] = [t_from, t_to, ramp]

    stations = []
    for k, rw in enumerate(rows):
        stop_c = stop_track[k] - off
        st = {"name": rw["name"]}
        if rw["middle"] != rw["name"]:
            st["middleName"] = rw["middle"]
        st["tag" if rw["byTag"] else "volumeName"] = rw["key"]
        st["kind"] = rw["kind"]
        under = rw["kind"] in ("B", "D")
        st["underground"] = under
        if rw["kind"] == "A":
            st["model"] = "Station"
        elif rw["kind"] == "B":
            st["model"] = T.UNDERGROUND_MODEL[level]
        if rw["placeholder"]:
            st["placeholder"] = rw["placeholder"]
        p, h = track_pose(stop_c)
        yaw = rw["yaw"] if rw["yaw"] is not None else h
        st["yaw"] = r3(yaw)
        st["pose"] = pose(p, yaw)
        rs = rig_stop[k] - off
        st["volume"] = r3(centre_of(rs - STATION_VOLUME_BACK))
        st["limit5"] = r3(centre_of(rs - LIMIT5_BACK))
        st["check"] = r3(centre_of(rs - CHECK_BACK))
        st["stop"] = r3(stop_c)
        st["allowance"] = [rw["allowance"], rw["allowanceEvent"]]
        if rw["hidden"]:
            st["hidden"] = rw["hidden"]
        if rw["switch"]:
            st["switchTrack"] = True
        if rw["last"]:
            st["last"] = True
        stations.append(st)
    line["stations"] = stations

    zones, checkpoints, switches, resets, signals, prompts = [], [], [], [], [], []
    first_len = rig_stop[0] - off
    sixty_to = first_len * 0.5
    zones.append({"limit": 60, "from": -1, "to": r3(centre_of(sixty_to))})
    checkpoints.append({"name": T.LICENCE[level], "chainage": r3(centre_of(sixty_to + 5))})
    work = None
    sw_plan = list(T.SWITCHES[level])
    candidates = [j for j, (x0, x1, g) in enumerate(legs)
                  if g["i"] != work_gap and (x1 - x0) - FREE_FROM - FREE_TO >= 90]
    step = max(1, len(candidates) // max(1, len(sw_plan)))
    sw_legs = candidates[::step][:len(sw_plan)]
    if len(sw_legs) < len(sw_plan):
        raise RuntimeError("L%d: not enough room for switch points" % level)
    danger = {"load": None, "l1": None, "poses": {}}
    for j, (x0, x1, g) in enumerate(legs):
        length = x1 - x0
        kind = g["slowUp"] if up else g["slowDown"]
        z = g["zUp"] if up else g["zDown"]
        for a, b, cap in features(length, kind, z, sixty_gap(g, up)):
            lim = int(round(cap * 100))
            if lim == 15:
                za, zb = x0 + a, x0 + b
                zones.append({"limit": 15, "from": r3(centre_of(za)), "to": r3(centre_of(zb))})
                starts, wresets, prompt = T.WORK[level]
                L = zb - za
                wp, wh = track_pose(za + 0.5 * L + RIG_HALF)
                sp, sh = track_pose(za + 0.35 * L, 5.0)
                vp, vh = track_pose(za + 0.2 * L, -9.0)
                t0, th = track_pose(zb + 40, -2 * HALF_GAP)
                t1, t1h = track_pose(za + 0.5 * L, -2 * HALF_GAP)
                work = {"wipCam": r3(centre_of(za + 0.08 * L)),
                        "animTrigger": r3(centre_of(za + 0.2 * L)),
                        "workSite": r3(centre_of(za + 0.5 * L, 3.0)),
                        "animTriggerR": r3(centre_of(za + 0.8 * L)),
                        "resets": [{"name": n, "chainage": r3(centre_of(zb + 15 + 15 * q)),
                                    "rearms": rr} for q, (n, rr) in enumerate(wresets)],
                        "sign": pose(sp, sh), "view": pose([vp[0], vp[1] + 6, vp[2]], vh + 40),
                        "secondTrainStart": pose(t0, th + 180),
                        "secondTrainTarget": pose(t1, t1h + 180)}
                for q, n in enumerate(starts):
                    checkpoints.append({"name": n, "chainage": r3(centre_of(za + 0.08 * L + 3 + 2 * q))})
                if prompt:
                    prompts.append({"name": prompt, "chainage": r3(centre_of(za - 12))})
            else:
                zones.append({"limit": lim, "from": r3(centre_of(x0 + a)), "to": r3(centre_of(x0 + b))})
        if j in sw_legs:
            name, target, tpose, after = sw_plan[sw_legs.index(j)]
            fa, fb = x0 + FREE_FROM, x1 - FREE_TO
            sc = fa + 0.15 * (fb - fa)
            # Side tracks leave to the right, away from the route's other track, turning
            # more sharply where the main track itself curves right.
            side = 1
            p0, h0 = track_pose(sc + RIG_HALF + VOL_HALF)
            for bend in (8.0, 15.0, 25.0, 35.0, 50.0):
                sseg = [("curve", 40.0, side * bend), ("straight", SIDE_LENGTH - 40.0, 0.0)]
                dp, dh = walk(p0, h0, sseg, SIDE_LENGTH)
                dp[1] = p0[1]
                if clearance(dp, sc) >= SIDE_CLEARANCE:
                    break
            else:
                raise RuntimeError("L%d: %s: no clear side track" % (level, name))
            switches.append({"name": name, "chainage": r3(centre_of(sc)), "target": target,
                             "pose": tpose,
                             "side": {"id": "side%d" % (len(switches) + 1),
                                      "from": r3(sc + RIG_HALF + VOL_HALF), "side": side,
                                      "segments": [seg_json(s) for s in sseg],
                                      "deadEnd": pose(dp, dh)}})
            if target == "TrackEndDangerL1":
                danger["l1"] = pose(dp, dh)
            elif tpose == "":
                danger["load"] = pose(dp, dh)
            else:
                danger["poses"][tpose] = dp
            # A missed switch sends the train straight at its dead end, across the main track's
            # volumes near the switch: what follows the switch lies beyond that slide, so that
            # it neither moves the target away nor pays for a track change that was missed.
            for q, (n, rpose, ryaw) in enumerate(after):
                rc = r3(centre_of(sc + RIG_HALF + VOL_HALF + SIDE_LENGTH + 2 * RIG_HALF + 20 * q))
                if rpose:
                    resets.append({"name": n, "chainage": rc, "pose": rpose, "yaw": ryaw})
                    danger["poses"].setdefault(rpose + "@", (rpose, ryaw))
                else:
                    checkpoints.append({"name": n, "chainage": rc})
        if j == 1:
            signals.append({"name": "SignalTrigger", "chainage": r3(centre_of(x0 + 15)),
                            "lamp": pose(track_pose(x0 + 25, 3.0)[0], track_pose(x0 + 25)[1] + 180)})
    # Danger poses: each at the dead end of the switch it serves, with the reset's angle; one
    # that serves no switch stands beside the track after its reset.
    poses = []
    for pn in ["TrackEndDangerPos", "TrackEndDangerPos2", "TrackEndDangerPos3", "TrackEndDangerPos4"]:
        yaw = next((r["yaw"] for r in resets if r["pose"] == pn), 0.0)
        if pn in danger["poses"]:
            poses.append(pose(danger["poses"][pn], yaw))
        else:
            rc = next((r["chainage"] for r in resets if r["pose"] == pn), None)
            rc = rc if rc is not None else segs_len(segs) - 50
            p, _ = track_pose(rc + 20, 12.0)
            poses.append(pose(p, yaw))
    if danger["l1"] is None:
        p, h = track_pose(40, 15.0)
        danger["l1"] = pose(p, h)
    line["danger"] = {"load": danger["load"], "l1": danger["l1"], "poses": poses}

    uleg = legs[first_u + 1]
    signals.append({"name": "SignalTriggerUnder", "chainage": r3(centre_of(uleg[0] + 15)),
                    "lamp": pose(track_pose(uleg[0] + 25, 3.0)[0], track_pose(uleg[0] + 25)[1] + 180)})

    line["track"] = {"start": pose(spos, syaw), "segments": [seg_json(s) for s in segs],
                     "tunnel": {"from": r3(t_from), "to": r3(t_to), "depth": DEPTH, "ramp": r3(ramp)},
                     "markerSpacing": 25.0}
    zones.sort(key=lambda zz: zz["from"])
    line["zones"] = zones
    line["switches"] = switches
    line["resets"] = resets
    line["checkpoints"] = sorted(checkpoints, key=lambda cc: cc["chainage"])
    if work:
        line["work"] = work
    line["prompts"] = prompts
    line["signals"] = sorted(signals, key=lambda s: s["chainage"])
    end_name, end_tag = T.LEVEL_END[level]
    line["end"] = {("tag" if end_tag else "volumeName"): end_name,
                   "chainage": r3(centre_of(end_rig - off))}
    line["cameras"] = [{"name": n, "position": p, "euler": e} for n, p, e in T.CAMERAS]
    return line


def segs_len(segs):
    return sum(s[1] for s in segs)


def seg_json(s):
    if s[0] == "straight":
        return {"straight": r3(s[1])}
    return {"curve": r3(s[1]), "turn": r3(s[2])}


def build(route_name, up_rows, down_rows, up_level, down_level, origin, out_dir):
    route = T.PURPLE_ROUTE if route_name == "purple" else T.GREEN_ROUTE
    head, up_map, down_map, gaps = plan_route(route, up_rows, down_rows, up_level, down_level)
    work_up, work_down = size_gaps(gaps)
    lead = end_leg_length(down_rows[-1]["allowance"]) + 400
    tail = end_leg_length(up_rows[-1]["allowance"]) + 400
    # A level that starts in the route's first or last gap needs room before its first stop.
    centre, stops = build_centre(route, head, gaps, lead, tail)
    centre = merge(centre)
    start_yaw = head[route[0]]
    total = sum(s[1] for s in centre)
    for level, rows, down, wg in ((up_level, up_rows, False, work_up),
                                  (down_level, down_rows, True, work_down)):
        line = make_line(level, rows, route_name, down, gaps, centre, stops, head, origin,
                         start_yaw, wg, total)
        with open(os.path.join(out_dir, "L%d.json" % level), "w") as f:
            json.dump(line, f, indent=1)
            f.write("\n")


def main():
    out_dir = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
    build("purple", T.L1, T.L3, 1, 3, [0.0, 0.0, 0.0], out_dir)
    build("green", T.L2, T.L4, 2, 4, [0.0, 0.0, 0.0], out_dir)


if __name__ == "__main__":
    main()
