"""The objects' INI files in content/files/Data/Config, every key the game reads, their
descriptions matching the sheets the other modules draw."""
import os

from common import ROOT

CFG = os.path.join(ROOT, 'content', 'files', 'Data', 'Config')


def anim(prefix, n, fw, fh, W, speed, frame='0.0'):
    """The six keys of an animation of n frames of fw x fh on a sheet W wide."""
    return ['%s_NumFrames=%d' % (prefix, n - 1),
            '%s_FramesInLine=%d' % (prefix, W // fw),
            '%s_Frame=%s' % (prefix, frame),
            '%s_FrameWidth=%d' % (prefix, fw),
            '%s_FrameHeight=%d' % (prefix, fh),
            '%s_AnimSpeed=%s' % (prefix, speed)]


def write(name, lines):
    with open(os.path.join(CFG, name), 'w', newline='\n') as fh:
        fh.write('\n'.join(lines) + '\n')


def gems():
    L = ['; The gems: six kinds in each world (Data\\Game\\Worlds\\N\\Gems\\Gem1..Gem6.dds), described as',
         '; GemK_N for kind K of world folder N. Every world has the same frames: twelve 32 x 32 frames,',
         '; four to a row, drawn centred on the cell; the game starts each gem at a random frame.',
         '; The collide box is centred on the gem: the hero takes it when the top of his body is inside.',
         '[GEMS]']
    for w in (1, 2, 3):
        for k in range(1, 7):
            L += anim('Gem%d_%d' % (k, w), 12, 32, 32, 128, '0.12')
    L += ['CollideRect_Width=28', 'CollideRect_Height=36']
    write('Gems.ini', L)


def items():
    A8 = lambda p, speed: anim(p, 8, 64, 64, 256, speed)
    A12 = lambda p, speed: anim(p, 12, 64, 64, 256, speed)

    write('Item.ini', [
     '; The items lying in a level (the key, the decoy, the trap and the bomb) and, for the ones the',
     '; hero holds, the icon of the status panel: one sheet each in Data\\Game\\Items (the key by the',
     '; world the game began in: Key, Key2, Key3). Eight 64 x 64 frames, four to a row, looping; each',
     '; item starts at a random frame. An item is drawn centred <Height> pixels above the floor of its',
     '; cell, its picture floating over the glow of its light field. Bomb_Height also places the bomb',
     '; the hero sets down. Items are taken by their cell; the collide box serves nothing else.',
     '[ITEM]',
     'CollideRect_Width=28',
     'CollideRect_Height=36',
     'Key_Height=20'] + A8('Key', '0.12') + ['FakeHero_Height=20'] + A8('FakeHero', '0.12') +
     ['Trap_Height=20'] + A8('Trap', '0.12') + ['Bomb_Height=20'] + A8('Bomb', '0.15'))

    write('FakeHero.ini', [
     '; The decoy the hero sets down: a straw dummy in the miner\'s clothes that the chasing monsters',
     '; run to instead of him, until its Life (time units of 1/85 s) is over or a walking monster bumps',
     '; into it. Drawn centred Height pixels above the floor of its cell (64 x 64 frames, four to a',
     '; row): Appear and Disappear play once, Stand loops. One section serves every key.',
     '[FakeHero]',
     'Height=20',
     'Life=600'] + A8('Stand', '0.12') + A12('Appear', '0.3') + A12('Disappear', '0.3'))

    write('Trap.ini', [
     '; The trap the hero sets down: it opens (Appear, once), lies open (Stand, loops) and catches a',
     '; chasing monster at once and the hero only after AppearDelay more time units (1/85 s). Catch,',
     '; the jaws snapping shut, is drawn over the caught hero or monster and holds shut. Drawn centred',
     '; Height pixels above the floor of its cell (64 x 64 frames, four to a row); the Catch frames',
    '; put the trap\'s floor where the hero\'s feet are in his frames (Height of Hero.ini).',
     '[Trap]',
     'Height=20',
     'AppearDelay=50'] + A8('Stand', '0.12') + A12('Appear', '0.35') + A12('Catch', '0.4'))

    write('Bomb.ini', [
     '; The bomb the hero sets down: it pops up with its fuse alight (Appear, once), then ticks (Stand,',
     '; loops) for ExplodeDelay time units (1/85 s) and blows up. The bomb stands Bomb_Height of',
     '; Item.ini above the floor of its cell; Height here is the same. 64 x 64 frames, four to a row.',
     '[Bomb]',
     'Height=20',
     'ExplodeDelay=150'] + A8('Stand', '0.15') + A12('Appear', '0.35'))


def bonuses():
    A8 = lambda p, speed: anim(p, 8, 64, 64, 256, speed)
    L = ['; The bonuses that fall where the level marks bonus points once the last gem is taken: the life',
         '; (Data\\Game\\Bonuses\\Life.dds) and the score bonuses Score1..Score9, of which each world uses',
         '; three (1-3, 4-6, 7-9). Life (the int) is how long a bonus lies before it fades, in time units of',
         '; 1/85 s; a rising bonus falls with vy_fall up to vy_maxfall. Each sheet is eight 64 x 64 frames,',
         '; four to a row, looping; a bonus is drawn centred <Height> pixels above the floor it lies on and',
         '; taken when the top of the hero\'s body is inside its collide box.',
         '[BONUS]',
         'Life=700',
         'CollideRect_Width=28',
         'CollideRect_Height=36',
         'vy_maxfall=6.0',
         'vy_fall=0.25'] + A8('Life', '0.15') + ['Life_Height=20']
    for n in range(1, 10):
        L += A8('Score%d' % n, '0.2' if n in (1, 4, 7) else '0.12') + ['Score%d_Height=20' % n]
    write('Bonus.ini', L)


def exits():
    E8 = lambda p, speed: anim(p, 8, 64, 72, 256, speed)
    E12 = lambda p, speed: anim(p, 12, 64, 72, 256, speed)
    write('Exit.ini', [
     '; The exit, one set of descriptions for the pictures of every world (Data\\Game\\Worlds\\N\\Blocks\\',
     '; Exit_Appear, Exit_Stand, Exit_Closed, Exit_Closed_Open) and the glow (Data\\Game\\Effects\\',
     '; Exit_Glow). Frames of 64 x 72, four to a row, three rows to the 256 x 256 tile; the arch stands',
     '; on the frame\'s bottom line, drawn centred Height1..Height3 (worlds 1 to 3) pixels above the',
     '; middle of its cell. Appear rises out of the ground when the last gem is taken (the glow comes',
     '; on after half of it and grows after two thirds); Closed is the locked exit, Open its unlocking,',
     '; Stand the open exit. Appear and Open play once, the others loop. The glow is white, 64 x 64,',
     '; drawn with the glow blend at up to twice its size.',
     '[EXIT]'] + E12('Appear', '0.25') + E8('Stand', '0.15') + E8('Closed', '0.1') + E12('Open', '0.2') +
     anim('Glow', 8, 64, 64, 256, '0.1') + ['Height1=16', 'Height2=16', 'Height3=16'])


def teleports_and_pointers():
    T8 = lambda p, speed: anim(p, 8, 64, 64, 256, speed)
    write('Teleport.ini', [
     '; The teleports, one set of descriptions for the pictures of every world (Data\\Game\\Worlds\\N\\',
     '; Objects\\Teleport_in_stand, _in_work, _out_stand, _out_work): eight 64 x 64 frames, four to a row.',
     '; Stand loops; Work plays once when someone steps in (the entrance) or comes out (the exit). The',
     '; pictures stand on the frame\'s bottom line, drawn centred Height1..Height3 (worlds 1 to 3) pixels',
     '; above the middle of the cell; keep the heights within -19..20 so the teleport keeps its cell.',
     '[TPortIn]'] + T8('Stand', '0.15') + T8('Work', '0.25') + ['Height1=12', 'Height2=12', 'Height3=12', '',
     '[TPortOut]'] + T8('Stand', '0.15') + T8('Work', '0.25') + ['Height1=12', 'Height2=12', 'Height3=12'])
    P8 = lambda p, speed: anim(p, 8, 32, 32, 128, speed)
    write('Pointer.ini', [
     '; The pointer over a gem hidden in a brick, one set of descriptions for the pictures of every',
     '; world (Data\\Game\\Worlds\\N\\Objects\\Pointer, Pointer_Death): eight 32 x 32 frames, four to a',
     '; row, drawn centred Height1..Height3 (worlds 1 to 3) pixels above the middle of the cell above',
     '; the gem. Stand loops; Death plays once when the brick is dug and the pointer goes at its end.',
     '[Pointer]'] + P8('Stand', '0.15') + P8('Death', '0.3') + ['Height1=0', 'Height2=0', 'Height3=0'])


def main():
    gems()
    items()
    bonuses()
    exits()
    teleports_and_pointers()
