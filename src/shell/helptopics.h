#pragma once

#include "core/helptopic.h"

#include <span>
#include <string_view>

// The program's help: one page per topic, each a short page of simple HTML, with the words under which the
// index lists it.
namespace shell {

struct HelpPage {
    core::HelpTopic topic;
    const char* link; // what the pages' links name it by: <a href="topic:link">
    const char* title;
    const char* keywords; // index entries, separated by ';'
    const char* body; // HTML
};

// In the order of the contents page.
std::span<const HelpPage> helpPages();
// The page of a topic, or null.
const HelpPage* helpPage(core::HelpTopic topic);
// The page a link names, or null.
const HelpPage* linkedPage(std::string_view link);

}
