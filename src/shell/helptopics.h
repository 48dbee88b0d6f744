#pragma once

#include <span>

// The program's help: one topic per help context number, each a short page of simple HTML, with the words
// under which the index lists it.
namespace shell {

struct HelpTopic {
    int context;
    const char* title;
    const char* keywords; // index entries, separated by ';'
    const char* body; // HTML; links read "topic:<context>"
};

inline constexpr int kContentsTopic = 18;

// In the order of the contents page.
std::span<const HelpTopic> helpTopics();
// The topic of a context number, or null.
const HelpTopic* helpTopic(int context);

}
