// What the hero step publishes for the monsters every sub-step: the position every monster hunts
// (the hero's, or the first decoy's while one stands), and whether the hero is dead, walking out
// or has not acted yet.
#pragma once

extern double g_HeroX;          // the centre line
extern double g_HeroY;          // the top of the body
extern int g_HeroCol;           // trunc(x * 0.025)
extern int g_HeroRow;           // the body row, trunc((feet - 20) * 0.025)
extern int g_HeroDead;
extern int g_HeroExiting;
extern int g_DecoyActive;
extern int g_HeroNotMoved;      // no action since the level start: the chasing monsters hold still
