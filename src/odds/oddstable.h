#pragma once

#include <string>
#include <vector>

// The odds of winning each game as the odds windows show them. They are fixed texts, written out here line by
// line with every blank, and never computed: the columns line up by counted blanks, and where a text differs
// from the exact odds (Keno, PowerBall) the text still stands, since it is the figure players read and quote and a
// computed one would contradict it.
namespace odds {

struct OddsSheet {
    int key; // the game code (GameChoice), or for Keno the number of spots
    std::string caption;
    int width; // twips, inside the frame
    int height;
    std::vector<std::string> lines; // top to bottom; an empty text is an empty line
};

// The Keno window opens at this size, and is placed by it, before it takes the size of its spots.
inline constexpr int kKenoOpeningWidth = 2745;
inline constexpr int kKenoOpeningHeight = 540;
inline constexpr int kFewestKenoSpots = 1;
inline constexpr int kMostKenoSpots = 10;

// The sheet of a game code; null for Keno (its sheet goes by its spots), Custom and unknown codes.
const OddsSheet* oddsOfGame(int code);
// Keno's sheet for 1 to 10 spots; null for any other count.
const OddsSheet* kenoOdds(int spots);

}
