"""Station rows of the four levels, in line order:
(volume key, by tag, kind, placeholder, yaw, name, middle board, hidden, switch prompt, last,
allowance, allowance with the child event)."""

PURPLE_ROUTE = ["Ashvarn", "Brellow", "Corrin", "Dunvasse", "Elmarch", "FNRoad", "Glenvarro",
                "Harth", "Ivorsend", "Junivale", "Veldmark", "Kestrow", "Larkvane", "Millvarn",
                "Northelm", "Oakvessen", "Pellmarch"]
GREEN_ROUTE = ["Islavern", "HWTown", "Hollinbeck", "Gannetside", "FernhalTown",
               "SouthEndCircle", "Elderholt", "NationalCollege", "ZTMarket", "Drumvan",
               "JunivaleGreen", "CalderbyRoad", "Bexmoor", "AlderwyRoad", "Zennortown",
               "Yarrowby", "WexleyFactory", "Vantholm", "VTHIndustry", "Tavistrand",
               "TavistrandIndustry", "Saltmere", "Rosswick", "Quenvale"]


def row(key, tag, kind, ph, yaw, name, hidden=(), switch=False, last=False, a=60, b=None,
        middle=None):
    return dict(key=key, byTag=tag, kind=kind, placeholder=ph, yaw=yaw, name=name,
                middle=middle or name, hidden=list(hidden), switch=switch, last=last,
                allowance=a, allowanceEvent=b if b is not None else a)


L1 = [
    row("Brellow", True, "C", "Brellow", None, "Brellow Vale", ["PA0"], a=60, b=80),
    row("Corrin", True, "A", "Corrindeltown", 268.17, "Corrindel Town", a=100, b=120),
    row("Dunvasse", True, "A", "Dunvasse", 223.55, "Dunvasse", ["PA1"], True, a=60, b=80),
    row("Elmarch", True, "A", "Elmarch", 283.14, "Elmarch", ["PA2"], a=70, b=90),
    row("FNRoad", True, "A", "FNRoad", -75.27, "F.N. Road", ["PA3"], True, a=65),
    row("Glenvarro", True, "D", "", None, "Glenvarro Park", ["PA4"], a=55),
    row("HarthHollow", True, "B", "HarthHollow", -128.2155, "Harth Hollow", a=55),
    row("Ivorsend", True, "B", "Ivorsend", 244.9015, "Ivorsende Square", ["PA5"], a=55),
    row("JunivalePurple", True, "B", "JunivalePurple", 275.1835, "Junivale Cross", ["PA6"], a=55),
    row("VeldmarkCity", True, "B", "VeldmarkCity", 268.6825, "Veldmark Central", a=65, b=85),
    row("KestrowRoad", True, "A", "KestrowRoad", 267.25, "Kestrow Road", ["PA7"], a=75, b=95),
    row("NexLarkvaneTr", False, "A", "Larkvane", 269.29, "Larkvane", ["PA8"], a=65, b=85),
    row("NextMillvarnTownTr", False, "A", "MillvarnTown", 199.55, "Millvarn Town", ["PA9"], a=60, b=80),
    row("NextNorthelmTr", False, "A", "Northelm", 200.5, "Northelm", ["PA10"], a=65, b=85),
    row("NextOakvessenTownTr", False, "A", "OakvessenTown", 165.6, "Oakvessen Town", ["PA11"], a=65, b=85),
    row("NextPellmarchRoadTr", False, "A", "PellmarchRoad", 239.5296, "Pellmarch Road", ["PA12", "PA13"], last=True, a=80, b=100),
]

L2 = [
    row("C (2)", False, "C", "", None, "H.W Town", ["PA0"], a=60, b=80),
    row("NextHollinbeckTr", False, "A", "Hollinbeck", 6.117, "Hollinbeck", a=70, b=90),
    row("NextGannetsideTr", False, "A", "Gannetside", -0.17, "GS Road", ["PA1"], a=80, b=100),
    row("NextFernhalTownTr", False, "A", "FernhalTown", 0.35, "Fernhal Town", switch=True, a=65, b=85),
    row("NextSouthEndCircleTr", False, "A", "SouthEndCircle", -0.48, "South End Circle", ["PA2"], a=80, b=100),
    row("NextElderholtTr", False, "A", "Elderholt", 0.15, "Elderholt", switch=True, a=70, b=90),
    row("NextNationalCollegeTr", False, "A", "NationalCollege", -0.4, "National College", ["PA3"], a=70, b=90),
    row("NextZTMarketTr", False, "D", "", None, "Z T Market", a=55),
    row("NextDrumvanTr", False, "B", "Drumvan", 343.75, "Drumvane", ["PA4"], a=50),
    row("NextJunivaleGreenTr", False, "B", "JunivaleGreen", -7.35199, "Junivale Cross", ["PA5"], a=80, b=100),
    row("NextCalderbyRoadTr", False, "A", "CalderbyRoad", 325.3033, "Calderby Road", a=70, b=90),
    row("NextBexmoorTr", False, "A", "Bexmoor", 276.5, "Bexmoor", a=60, b=80),
    row("NextAlderwyRoadTr", False, "A", "AlderwyRoad", 286.78, "Alderwyn Road", ["PA6"], a=65, b=85),
    row("NextZennortownTr", False, "A", "Zennortown", 351.2609, "Zennor Town", a=60, b=80),
    row("NextYarrowbyTr", False, "A", "Yarrowby", 10.5, "Yarrowby", ["PA7"], a=75, b=95),
    row("NextWexleyFactoryTr", False, "A", "WexleyFactory", 345.99, "Wexley Factory", a=70, b=90),
    row("NextVantholmTr", False, "A", "Vantholm", 298.87, "Vantholm", a=60, b=80),
    row("NextVTHIndustryTr", False, "A", "VTHIndustry", 300.5133, "Umbervale", ["PA8"], a=60, b=80),
    row("NextTavistrandTr", False, "A", "Tavistrand", 302.7241, "Tavistrand", a=60, b=80),
    row("NextTavistrandIndustryTr", False, "A", "TavistrandIndustry", 299.2367, "Tavistrand Industry", ["PA9"], a=60, b=80),
    row("NextSaltmereTr", False, "A", "Saltmere", 299.65, "Saltmere", ["PA10"], a=60, b=80, middle="Saltmerey"),
    row("NextRosswickTr", False, "A", "Rosswick", 285.6157, "Rosswick", ["PA11"], a=55, b=75),
    row("NextQuenvaleTr", False, "A", "Quenvale", 291.0179, "Quenvale", ["PA12", "PA13"], last=True, a=65, b=85),
]

L3 = [
    row("NextOakvessenTownTr3", False, "C", "", None, "Oakvessen Town", ["PA0"], a=70, b=90),
    row("NextNorthelmTr3", False, "A", "Northelm3", 20.63, "Northelm", ["PA1"], a=80, b=100),
    row("NextMillvarnTownTr3", False, "A", "MillvarnTown3", 19.55, "Millvarn Town", switch=True, a=60, b=80),
    row("NexLarkvaneTr3", False, "A", "Larkvane3", 89.29, "Larkvane", ["PA2"], a=70, b=90),
    row("NexKestrowRoadTr3", False, "A", "KestrowRoad3", 87.25, "Kestrow Road", a=65, b=85),
    row("NextVeldmarkCityTr3", False, "D", "", None, "Veldmark Central", ["PA3"], a=50),
    row("NextJunivalePurpleTr3", False, "B", "JunivalePurple3", 95.1835, "Junivale Cross", ["PA4"], a=65),
    row("NextIvorsendTr3", False, "B", "Ivorsend3", 64.9015, "Ivorsende Square", a=55),
    row("NextHarthTr3", False, "B", "HarthHollow3", 51.80153, "Harth Hollow", ["PA5"], a=60),
    row("NextGlenvarroParkTr3", False, "B", "GlenvarroPark3", 99.8245, "Glenvarro Park", a=70, b=90),
    row("NextFNRoadTr3", False, "A", "FNRoad3", 104.73, "FN Road", ["PA6"], a=55, b=75),
    row("NextElmarchTr3", False, "A", "Elmarch3", 103.14, "Elmarch", ["PA7"], a=55, b=75),
    row("NextDunvasseTr3", False, "A", "Dunvasse3", 44.08913, "Dunvasse", ["PA8"], a=65, b=85),
    row("NextCorrindelTr3", False, "A", "Corrindeltown3", 88.198, "Corrindel Town", ["PA9"], a=65, b=85),
    row("NextBrellowTr3", False, "A", "Brellow3", 66.85, "Brellow Vale", ["PA10", "PA11"], a=55, b=75),
    row("NextAshvarnTr3", False, "A", "Ashvarn3", 73.8456, "Ashvarnel", ["PA12", "PA13"], last=True, a=80, b=100),
]

L4 = [
    row("NextRosswickTr4", False, "C", "", None, "Rosswick", a=80, b=100),
    row("NextSaltmereTr4", False, "A", "Saltmere4", 119.65, "Saltmere", ["PA0"], a=55, b=75),
    row("NextTavistrandIndustryTr4", False, "A", "TavistrandIndustry4", 119.2367, "Tavistrand Industry", ["PA1"], a=60, b=80),
    row("NextTavistrandTr4", False, "A", "Tavistrand4", 122.7241, "Tavistrand", a=65, b=85),
    row("NextVTHIndustryTr4", False, "A", "VTHIndustry4", 120.5133, "Umbervale", ["PA2"], a=80, b=100),
    row("NextVantholmTr4", False, "A", "Vantholm4", 118.87, "Vantholm", ["PA3"], True, a=65, b=85),
    row("NextWexleyFactoryTr4", False, "A", "WexleyFactory4", 164.75, "Wexley Factory", ["PA4"], a=65, b=85),
    row("NextYarrowbyTr4", False, "A", "Yarrowby4", -169.5, "Yarrowby", a=60, b=80),
    row("NextZennortownTr4", False, "A", "Zennortown4", 171.2609, "Zennor Town", ["PA5"], a=70, b=90),
    row("NextAlderwyRoadTr4", False, "A", "AlderwyRoad4", 106.78, "Alderwyn Road", a=55, b=75),
    row("NextBexmoorTr4", False, "A", "Bexmoor4", 96.5, "Bexmoor", ["PA6"], a=65, b=85),
    row("NextCalderbyRoadTr4", False, "A", "CalderbyRoad4", 145.3033, "Calderby Road", a=75, b=95),
    row("NextJunivaleGreenTr4", False, "D", "JunivaleGreen4", None, "Junivale Cross", ["PA7"], a=55),
    row("NextDrumvanTr4", False, "B", "Drumvan4", 163.75, "Drumvane", a=55),
    row("NextZTMarketTr4", False, "B", "ZTMarket4", -179.451, "ZT Market", ["PA8"], a=70, b=90),
    row("NextNationalCollegeTr4", False, "A", "NationalCollege4", 179.5097, "National College", a=70, b=90),
    row("NextElderholtTr4", False, "A", "Elderholt4", -179.85, "Elderholt", ["PA9"], a=60, b=80),
    row("NextSouthEndCircleTr4", False, "A", "SouthEndCircle4", 179.52, "SouthEnd Circle", a=60, b=80),
    row("NextFernhalTownTr4", False, "A", "FernhalTown4", 180.35, "Fernhal Town", ["PA10"], a=60, b=80),
    row("NextGannetsideTr4", False, "A", "Gannetside4", 179.83, "GS Road", ["PA11"], a=70, b=90, middle="GS Roada"),
    row("NextHollinbeckTr4", False, "A", "Hollinbeck4", 186.21, "Hollinbeck", ["PA12"], a=60, b=80),
    row("NextHWTownTr4", False, "A", "HWTown4", 177.63, "HW Town", a=65, b=85),
    row("NextIslavernTr4", False, "A", "Islavern4", 222.55, "Islavern", ["PA13"], last=True, a=80, b=100),
]

# Per level: track-change pairs (switch name, its target, its pose, then the volumes after it
# in order: (name, kind, pose, yaw) with kind "reset" or "checkpoint").
SWITCHES = {
    1: [("AAAAAA (2) trackChange", "TrackEndDangerL1", "", []),
        ("BBBBB (0) TrackChange", "TrackEndDanger", "", [("BBBBB (8) TrackEndDangerReset2", "TrackEndDangerPos", -57.09613)]),
        ("BBBBBBB (2) TrackChange2", "TrackEndDanger", "TrackEndDangerPos", [("BBBBBBBB (0) TrackEndDangerReset3", "TrackEndDangerPos2", -103.8917)]),
        ("BBBBBBBBBB (3) TrackChange3", "TrackEndDanger", "TrackEndDangerPos2", [("BBBBBBBBBB (6) TrackEndDangerReset4", "TrackEndDangerPos3", -159.7796)]),
        ("BBBBBBBBBBBB (9) TrackChange4", "TrackEndDanger", "TrackEndDangerPos3", [("BBBBBBBBBBBBB (2) TrackEndDangerReset5", "TrackEndDangerPos4", 180)]),
        ("BBBBBBBBBBBBBBB (3) TrackChange5", "TrackEndDanger", "TrackEndDangerPos4", [("BBBBBBBBBBBBBBB (6) away", "", 0)])],
    2: [("DDDDDDDDDDD (4) TrackChange1", "TrackEndDanger", "", [("DDDDDDDDDDD (9) TrackChangeReset1", "TrackEndDangerPos", 263.3551)]),
        ("DDDDDDDDDDDDDDD (6) TrackChange2", "TrackEndDanger", "TrackEndDangerPos", [("DDDDDDDDDDDDDDDD (1) TrackChangeReset2", "TrackEndDangerPos2", 14.38972)]),
        ("DDDDDDDDDDDDDDDDDDD (3) TrackChange3", "TrackEndDanger", "TrackEndDangerPos2", [("DDDDDDDDDDDDDDDDDDD (7) TrackChangeReset3", "TrackEndDangerPos3", 66.57828)]),
        ("DDDDDDDDDDDDDDDDDDDD (6) TrackChange4", "TrackEndDanger", "TrackEndDangerPos3", [("DDDDDDDDDDDDDDDDDDDDD (2) TrackChangeReset4", "TrackEndDangerPos4", 356.6855)]),
        ("DDDDDDDDDDDDDDDDDDDDDD (9) TrackChange5", "TrackEndDanger", "TrackEndDangerPos4", [("DDDDDDDDDDDDDDDDDDDDDDD (2)", "", 0)])],
    3: [("BBBBBBBBBBBBBB (2) changetrackL3", "TrackEndDanger", "", [("BBBBBBBBBBBBBB (5) TrackChangeReset1L3", "TrackEndDangerPos", 54.0383)]),
        ("BBBBBBBBBBBBBBBB (0) changetrack2L3", "TrackEndDanger", "TrackEndDangerPos", [("BBBBBBBBBBBBBBBB (2) TrackChangeReset2L3", "TrackEndDangerPos2", 352.9619)]),
        ("BBBBBBBBBBBBBBBBBBBB (0) trackchange3L3", "TrackEndDanger", "TrackEndDangerPos2", [("BBBBBBBBBBBBBBBBBBBB (2) TrackChangeReset3L3", "TrackEndDangerPos3", 379.2016), ("BBBBBBBBBBBBBBBBBBBBBB (9) reset4L3", "", 0)])],
    4: [("DDDDDDDDDDDDDDD (2) TrackChange1L4", "TrackEndDanger", "", [("DDDDDDDDDDDDDDD (5) ResetTC1", "TrackEndDangerPos", 121.3831)]),
        ("DDDDDDDDDDDDDDDD (7) TrackChange2L4", "TrackEndDanger", "TrackEndDangerPos", [("DDDDDDDDDDDDDDDDD (0) ResetTC2", "TrackEndDangerPos2", 185.8691)]),
        ("EEE (5) TrackChange3L4", "TrackEndDanger", "TrackEndDangerPos2", [("EEE (8) ResetTC3", "TrackEndDangerPos3", -112.594)]),
        ("EEEEE (2) TrackChange4L4", "TrackEndDanger", "TrackEndDangerPos3", [("EEEEE (4) ResetTC4", "TrackEndDangerPos4", 170.2933)]),
        ("EEEEEEEEE (3) TrackChange5L4", "TrackEndDanger", "TrackEndDangerPos4", [("EEEEEEEEE (6) resetc5", "", 0)])],
}

# Work stretch per level: second-train starts, resets (name, re-arms), switch prompt before it.
WORK = {
    1: (["AAAAA (9)", "AAAAAAAAAA (4)"], [("AAAAAA (9) Limit15End", True), ("AAAAAAAAAA (9) ResetWIP", False)], None),
    2: (["CCCCCCCCC (9)", "CCCCCCCCCCCCC (7)"], [("CCCCCCCCCC (5) Limit60E", True), ("CCCCCCCCCCCCCC (6)", False)], None),
    3: (["AAAAAAA (0) L3"], [("AAAAAAA (9) L3", False)], None),
    4: (["CC (9) L4", "CCCCCCCCC (8) L4"], [("CCC (6) L4", True), ("CCCCCCCCCC (7) 60end L4", False)], "CC (7) STL4"),
}

LICENCE = {1: "A (4) Limit60", 2: "C (7)", 3: "A (9)", 4: "C (8) 60End"}

LEVEL_END = {1: ("Level1End", True), 2: ("EEEEEEEEEE (3) Level2End", False),
             3: ("BBBBBBBBBBBBBBBBBBBBBBB (8) Level3 Completed", False),
             4: ("EEEEEEEEEEE (5) L4 Completed", False)}

UNDERGROUND_MODEL = {1: "UnderGroundStation", 2: "undergroundStation",
                     3: "UnderGroundStationCityRailwayStation",
                     4: "UnderGroundStationJunivaleGreen4"}

# Camera poses in the rig's space.
CAMERAS = [
    ("orignalCamPos", [0, 2.6, 9], [0, 0, 0]),
    ("campos", [-9, 3.5, 4], [12, 110, 0]),
    ("camposUnder", [-9, 3.4, 4], [12, 110, 0]),
    ("camposNew", [0, 2.6, 9], [0, 0, 0]),
    ("camposNew1", [0, 2.6, 9], [0, 0, 0]),
    ("tCamPos4", [0, 2.6, 9], [0, 0, 0]),
    ("CamPos3", [0, 2.6, 9], [0, 0, 0]),
    ("XplodeCam", [0, 8, 22], [21, 180, 0]),
    ("UXplodeCam", [3, 3, 16], [0, 307, 0]),
    ("camAnim1", [-10, 4, -14], [18.83859, 23.33159, 0]),
    ("camAnim2", [12, 5, -12], [19.86993, 329.1871, 0]),
    # Ahead of the nose: the glide back to the cab enters through the front, behind the camera.
    ("camAnim3", [6, 4, 16], [17.97919, 343.2819, 0]),
    ("camOrignalPos", [0, 2.6, 9], [0, 0, 0]),
]
