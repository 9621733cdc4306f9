"""Where everything of the menu stands (800 x 600 screen pixels), and the two INI files that say so.

Report notes for the code that reads these values:
- Buttons are placed by their caption's centre; MenuButtons.ini also holds the 21 key-binding rows
  (top-left corner of a 256-pixel key picture; the game takes clicks in x 20..235, y 105..135 of it
  and centres the binding's name on (128, 130), so the cap is drawn round that name, at y
  KEY_CAP), "SpeedApear" and the glow speed.
- [Regulator] MaxX - MinX is 300, a multiple of 100, so a volume reads back exactly.
- The players page: the list origin is PlayerWindow (X, Y - 33); names stand at origin + (17,
  128 + 22 i), picks hit origin + (10..240, 115..203), the selection bar's stripe lies at image y
  117..139 and the scroll knob's grab box at knob + (5..29, 6..23), travelling 24 pixels.
- The level preview (400 x 300, 40 x 30 cells of 10 pixels) stands at LevPos, which the in-game
  level map shares: it draws the preview 107 pixels left and 23 up inside the preview frame, which
  it centres on (393, 268), and writes "press any key" centred on y 443 and its caption on y 85.
  LevPos puts a whole 40 x 30 level in the middle of that frame, clear of both texts. The locked
  mark at LevPos + (-56, 80) is 512 wide, so its middle is the preview's.
"""

PANEL_SMALL = (420, 300)
PANEL_MEDIUM = (560, 480)
PANEL_BIG = (760, 560)

BUTTONS = [
    ('MainPlay', 400, 270), ('MainHighscore', 400, 315), ('MainOptions', 400, 360), ('MainHelp', 400, 405),
    ('MainExit', 400, 450),
    ('ExitYes', 330, 405), ('ExitNo', 470, 405),
    ('OptionOk', 310, 480), ('OptionCancel', 490, 480), ('AdvancedOptions', 400, 420),
    ('AdvancedOptionOk', 596, 536), ('ChangeDepth1', 312, 304), ('ChangeDepth2', 488, 304),
    ('AdvancedOptionCancel', 712, 536), ('ResetToDefault', 652, 490),
    ('HighscoreOk', 400, 480), ('PrevGame', 220, 140), ('NextGame', 580, 140), ('ScoreBoard', 300, 425),
    ('SendScore', 500, 425),
    ('HelpOk', 400, 480), ('HelpPrevious', 230, 480), ('HelpNext', 570, 480),
    ('PlayStart', 160, 430), ('PlayCancel', 160, 490), ('PlayPackPrevious', 125, 360), ('PlayPackNext', 195, 360),
    ('LevelUp', 600, 516), ('LevelDown', 414, 516),
    ('ChangePlayer', 400, 395),
    ('ChangeNew', 280, 400), ('ChangeDelete', 520, 400), ('ChangeOk', 400, 480), ('DeleteYes', 330, 340),
    ('DeleteNo', 470, 340), ('NewPlayerOk', 400, 340), ('AlreadyOk', 400, 340), ('ScrollDown', 540, 291),
    ('ScrollUp', 540, 225),
    ('EasyGame', 400, 245), ('NormalGame', 400, 290),
    # The in-game panels' buttons: the Esc panel's rows where its keyboard selection puts the
    # cursor (y 220 + 30 k), the help panel's OK where the cursor stands when it opens.
    ('GameContinue', 400, 220), ('GameRestart', 400, 250), ('GameLevelMap', 400, 280), ('GameHelp', 400, 310),
    ('GameMainMenu', 400, 340), ('GameHelpOk', 400, 450),
]

# The key-binding rows: three columns, rows 54 pixels apart, a label in the gap above each key cap.
# The cap lies at image y KEY_CAP of the key picture, round the binding's name at y 130.
ROW_COLUMNS = (20, 272, 524)
ROW_PITCH = 54
ROW_TOP = 27
KEY_CAP = (115, 145)
KEY_SHADOW = 3


def row_pos(column, k):
    return ROW_COLUMNS[column], ROW_TOP + ROW_PITCH * k


LABELS_TOP = 76  # the label pictures' top: column headers at y 96


def label_middle(k):
    """The label of row k in the middle of the gap between the cap above (with its shadow) and its own
    cap, in the label pictures' y."""
    above = ROW_TOP + ROW_PITCH * (k - 1) + KEY_CAP[1] + KEY_SHADOW
    below = ROW_TOP + ROW_PITCH * k + KEY_CAP[0]
    return (above + below) / 2 - LABELS_TOP
BINDING_ROWS = (
    [(s, 0, k) for k, s in enumerate(['CBMoveUp', 'CBMoveDown', 'CBMoveLeft', 'CBMoveRight', 'CBDigLeft',
                                      'CBDigRight', 'CBUseItem', 'CBMap'])] +
    [(s, 1, k) for k, s in enumerate(['CBAltMoveUp', 'CBAltMoveDown', 'CBAltMoveLeft', 'CBAltMoveRight',
                                      'CBAltDigLeft', 'CBAltDigRight', 'CBAltUseItem', 'CBAltMap'])] +
    [(s, 2, k) for k, s in enumerate(['JoyDigLeft', 'JoyDigRight', 'JoyUseItem', 'JoyMap', 'JoyESC'])])
ROW_LABELS = {
    0: ['Up', 'Down', 'Left', 'Right', 'Dig left', 'Dig right', 'Use item', 'Map'],
    1: ['Up', 'Down', 'Left', 'Right', 'Dig left', 'Dig right', 'Use item', 'Map'],
    2: ['Dig left', 'Dig right', 'Use item', 'Map', 'Pause menu'],
}

PLAYER_WINDOW = (180, 130)
SURFACES = {
    'PanelLevelPreview': (290, 131), 'Logo': (250, 62), 'Really': (250, 212), 'HelpPage': (150, 130),
    'Options': (150, 150), 'OptionsVolume1': (250, 172), 'OptionsVolume2': (250, 232), 'Video16': (340, 286),
    'VideoVsyncOn': (250, 338), 'PlayerWindow': PLAYER_WINDOW, 'DeletePlayer': (220, 180),
    'NewPlayer': (220, 180), 'AlreadyExist': (220, 180), 'ControlsPage': (20, LABELS_TOP),
    'ControlsPageJoystick': (524, LABELS_TOP), 'ControlsPageMouse': (524, 390), 'PacksPreview': (160, 260),
    'LevPos': (300, 141), 'Player': (400, 340), 'PlayerChange': (400, 165), 'BestPlayersPos': (200, 180),
    'BestScoresPos': (600, 180), 'LevelNumPos': (460, 516),
    'MainTitle': (400, 210), 'OptionsTitle': (400, 100), 'HighscoreTitle': (400, 100), 'HelpTitle': (400, 100),
    'ExitTitle': (400, 182), 'AditionalTitle': (400, 52), 'LevelPreviewTitle1': (400, 52),
    'LevelPreviewTitle2': (160, 150), 'ChangeNameTitle': (400, 100), 'SelectDifTitle': (400, 182),
}
REGULATOR = {'MinX': 250, 'MaxX': 550, 'rLeft': 0, 'rTop': 0, 'rRight': 24, 'rBottom': 40,
             'XposSound': 250, 'YposSound': 164, 'XposMusic': 250, 'YposMusic': 224}
KNOB = (24, 40)
VOLUME = (324, 24)


def write_ini(path, sections):
    with open(path, 'w', newline='') as out:
        for i, (name, comment, keys) in enumerate(sections):
            if i:
                out.write('\r\n')
            for line in comment:
                out.write('; ' + line + '\r\n')
            out.write('[%s]\r\n' % name)
            for key, value in keys:
                out.write('%s=%s\r\n' % (key, value))


def menu_buttons_ini(path):
    sections = [('SpeedApDis', ['How fast a panel button fades in (alpha x 0.67 per time unit).'],
                 [('SpeedApear', '15')]),
                ('Glow', ['How fast a button glows up under the pointer (of 255, per time unit).'],
                 [('Speed', '16')])]
    for name, x, y in BUTTONS:
        sections.append((name, [], [('Xpos', x), ('Ypos', y)]))
    for name, column, k in BINDING_ROWS:
        x, y = row_pos(column, k)
        sections.append((name, [], [('Xpos', x), ('Ypos', y)]))
    write_ini(path, sections)


def menu_surfaces_ini(path):
    sections = [
        ('Localization', ['The keyboard layout name entry asks for, and the code page of typed characters.'],
         [('Language', '00000409'), ('CodePage', '1252')]),
        ('Name', ['The start-up title picture is drawn centred here.'], [('Xpos', 400), ('Ypos', 300)]),
        ('CursorSpeed', [], [('Speed', '50.0')]),
        ('Panel', ['Pages fly in at twice this speed, in pixels per time unit.'], [('PanelSpeed', '40.0')]),
        ('HighscoreDiffNamePosY', [], [('Ypos', 140)]),
        ('Regulator', ['The volume knobs: the range of their x, their grab box, and their places.'],
         list(REGULATOR.items())),
        ('HEROAPPEAR', ['The level preview\'s hero start and exits: sheets of 16 x 16 frames, four to a row,',
                        'written by tools/genpreview.'],
         [('Appear_NumFrames', 15), ('Appear_FramesInLine', 4), ('Appear_Frame', 0), ('Appear_FrameWidth', 16),
          ('Appear_FrameHeight', 16), ('Appear_AnimSpeed', '0.25')]),
        ('EXITANIM', [], [('Exit_NumFrames', 15), ('Exit_FramesInLine', 4), ('Exit_Frame', 0), ('Exit_FrameWidth', 16),
                          ('Exit_FrameHeight', 16), ('Exit_AnimSpeed', '0.2')]),
    ]
    for name, (x, y) in SURFACES.items():
        sections.append((name, [], [('Xpos', x), ('Ypos', y)]))
    write_ini(path, sections)
