#pragma once

namespace core {

// The topics of the program's help. Each number is the topic's help context: the windows hand it to the help
// engine when F1 is pressed, so a topic keeps its number for good; 14 and 19 belong to no topic.
enum class HelpTopic {
    AddingWinners = 1,
    Constants = 2,
    CustomGenerator = 3,
    CustomSetup = 4,
    KenoGenerator = 5,
    LuckyNumber = 6,
    Pick3Pick4Generator = 7,
    Pick5Pick6Generator = 8,
    PowerBallGenerator = 9,
    SelectionsWindow = 10,
    Statistics = 11,
    ChoosingAGame = 12,
    StatisticTracker = 13,
    Wheelers = 15,
    FindHighlight = 16,
    Odds = 17,
    Contents = 18,
    About = 20,
    QuestionsAndAnswers = 21,
};

}
