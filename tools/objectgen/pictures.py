"""The objects' lines of content/art/pictures.list: the groups whose headings start with
"# objects:", rewritten in place (the other helpers' groups are left as they are)."""
import os

from common import ROOT

LIST = os.path.join(ROOT, 'content', 'art', 'pictures.list')
HEADING = '# objects: '
COMP = 'dxt5'   # every sheet: the flat drawings keep well in blocks of 4 x 4


def groups():
    out = []

    def group(title, entries):
        out.append((title, entries))

    group('the items, their level pictures and held-item icons (Item.ini)', [
        ('objects/items.svg#key-w1', 'Data/Game/Items/Key.dds'),
        ('objects/items.svg#key-w2', 'Data/Game/Items/Key2.dds'),
        ('objects/items.svg#key-w3', 'Data/Game/Items/Key3.dds'),
        ('objects/items.svg#decoy-item', 'Data/Game/Items/FakeHero.dds'),
        ('objects/items.svg#trap-item', 'Data/Game/Items/Trap.dds'),
        ('objects/items.svg#bomb-item', 'Data/Game/Items/Bomb.dds')])
    group('the decoy, trap and bomb set down by the hero (FakeHero.ini, Trap.ini, Bomb.ini)', [
        ('objects/items.svg#decoy-stand', 'Data/Game/Items/FakeHero_Stand.dds'),
        ('objects/items-once.svg#decoy-appear', 'Data/Game/Items/FakeHero_Appear.dds'),
        ('objects/items-once.svg#decoy-disappear', 'Data/Game/Items/FakeHero_Disappear.dds'),
        ('objects/items.svg#trap-stand', 'Data/Game/Items/Trap_Stand.dds'),
        ('objects/items-once.svg#trap-appear', 'Data/Game/Items/Trap_Appear.dds'),
        ('objects/items-once.svg#trap-catch', 'Data/Game/Items/Trap_Catch.dds'),
        ('objects/items.svg#bomb-stand', 'Data/Game/Items/Bomb_Stand.dds'),
        ('objects/items-once.svg#bomb-appear', 'Data/Game/Items/Bomb_Appear.dds')])
    group('the bonuses (Bonus.ini): the life and the score bonuses of the three worlds',
          [('objects/bonuses.svg#life', 'Data/Game/Bonuses/Life.dds')] +
          [('objects/bonuses.svg#score%d' % n, 'Data/Game/Bonuses/Score%d.dds' % n) for n in range(1, 10)])
    for w in (1, 2, 3):
        folder = 'Data/Game/Worlds/%d/' % w
        group('world %d: exit, pointers, teleports and gems' % w, [
            ('objects/exit-once.svg#appear-w%d' % w, folder + 'Blocks/Exit_Appear.dds'),
            ('objects/exit.svg#stand-w%d' % w, folder + 'Blocks/Exit_Stand.dds'),
            ('objects/exit.svg#closed-w%d' % w, folder + 'Blocks/Exit_Closed.dds'),
            ('objects/exit-once.svg#open-w%d' % w, folder + 'Blocks/Exit_Closed_Open.dds'),
            ('objects/pointer.svg#stand-w%d' % w, folder + 'Objects/Pointer.dds'),
            ('objects/pointer.svg#death-w%d' % w, folder + 'Objects/Pointer_Death.dds'),
            ('objects/teleport.svg#in-stand-w%d' % w, folder + 'Objects/Teleport_in_stand.dds'),
            ('objects/teleport.svg#in-work-w%d' % w, folder + 'Objects/Teleport_in_work.dds'),
            ('objects/teleport.svg#out-stand-w%d' % w, folder + 'Objects/Teleport_out_stand.dds'),
            ('objects/teleport.svg#out-work-w%d' % w, folder + 'Objects/Teleport_out_work.dds')] +
            [('objects/gems.svg#gem%d-w%d' % (k, w), folder + 'Gems/Gem%d.dds' % k) for k in range(1, 7)])
    group('the exit\'s glow, one for every world (Exit.ini)', [
        ('objects/exit-glow.svg#glow', 'Data/Game/Effects/Exit_Glow.dds')])
    return out


def block():
    lines = []
    for title, entries in groups():
        if lines:
            lines.append('')
        lines.append(HEADING + title)
        width = max(len(a) for a, b in entries) + 2
        lines += [a.ljust(width) + b + '  ' + COMP for a, b in entries]
    return lines


def main():
    with open(LIST) as fh:
        old = fh.read().split('\n')
    if old and old[-1] == '':
        old.pop()
    kept, at, i = [], None, 0
    while i < len(old):
        if old[i].startswith(HEADING):
            if at is None:
                at = len(kept)
            while i < len(old) and old[i].strip():
                i += 1
            while i < len(old) and not old[i].strip():   # the blank lines after the group
                i += 1
            continue
        kept.append(old[i])
        i += 1
    if at is None:
        while kept and not kept[-1].strip():
            kept.pop()
        at = len(kept)
        kept.append('')
    new = kept[:at] + block() + ([''] if at < len(kept) else []) + kept[at:]
    with open(LIST, 'w', newline='\n') as fh:
        fh.write('\n'.join(new) + '\n')
