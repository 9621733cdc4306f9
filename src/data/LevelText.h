// The readable form of a level pack, from which the packs of the data set are built and into
// which any pack can be turned back to be read, compared and edited.
//
// A pack is a text of levels in order. Each level starts with a line "world <0..2>" followed by 30
// rows, top row first. A row is 40 characters of the level layer, one space and 40 characters of
// the object layer, one character per cell (the legend is in LevelText.cpp and in
// content/levels/README.md). Outside the rows, empty lines and lines starting with ';' are
// ignored. Lines may end in LF or CR LF.
#pragma once

#include <string>

#include "data/LevelPack.h"

// Builds the pack. A level that cannot be right is refused: a row of the wrong width, a level
// that ends before its 30 rows, an unknown character, a world outside 0..2, no hero start or more
// than one, no exit, a teleport entrance without its exit, a level of another world than the
// pack's first; so is a text without levels. Then the answer is false and `error` says
// "<file name>:<line>:<column>: <what is wrong>".
bool CompileLevelText(const std::string& text, const std::string& fileName, LevelPack& pack, std::string& error);

// The cell codes of one character of the level layer and of the object layer; -1 for a character
// the legend does not have.
int LevelCellCode(char symbol);
int ObjectCellCode(char symbol);

// The text of a pack: "world" lines and rows only, the levels separated by an empty line; the
// reserved words of the records are not part of it. False, with the reason in `error`, for an
// empty pack and for a level whose world or one of whose cells has no place in the text.
bool LevelPackToText(const LevelPack& pack, std::string& text, std::string& error);
