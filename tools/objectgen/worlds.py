"""Each world's palette for the objects that stand in its levels: arch and pad stone, its
accents (moss, frost, lava), the door and the light of an open exit, the pointer's arrow."""
WORLDS = {
    1: dict(name='the quarry', ol='#2a1c12',
            stone='#d8bb8a', stone_dark='#c7a878', stone_line='#7a5c3a', stone_hi='#ecd6aa',
            moss='#7cc04a', moss_dark='#4f8f2f', moss_hi='#b7ea7c',
            door='#8a5a32', door_hi='#a9743f', door_dark='#5e3a22', band='#5b5f66',
            light=('#ffffff', '#fff4b8', '#ffc850'), arrow='#f2c230', arrow_hi='#fff1a6', arrow_dark='#c9901c'),
    2: dict(name='the ice cavern', ol='#163a5e',
            stone='#bfe9ff', stone_dark='#8fd0f2', stone_line='#2a5a85', stone_hi='#ffffff',
            moss='#9ff3ff', moss_dark='#4da3d8', moss_hi='#e6fbff',
            door='#7fb6dc', door_hi='#c8e8fa', door_dark='#3b6f9f', band='#dfe8ee',
            light=('#ffffff', '#e6fbff', '#8fe6ff'), arrow='#9ff3ff', arrow_hi='#ffffff', arrow_dark='#4da3d8'),
    3: dict(name='the lava forge', ol='#1c1214',
            stone='#76646c', stone_dark='#54424a', stone_line='#2a1e22', stone_hi='#a59ba4',
            moss='#ff8a2a', moss_dark='#c2410c', moss_hi='#ffd24a',
            door='#4a4048', door_hi='#6f6570', door_dark='#2a1e22', band='#8a7f86',
            light=('#ffffff', '#fff2a8', '#ff9a2e'), arrow='#ff9a2e', arrow_hi='#ffd24a', arrow_dark='#c2410c'),
}
