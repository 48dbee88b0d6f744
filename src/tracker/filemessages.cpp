/*
 * Builds the texts the Tracker shows about its file: notices after a load that could not read it
 * or left winners out, refusals and failures of a save, and the question asked before replacing a
 * changed file. Each function switches on an outcome from the tracker file code and joins shared
 * phrases, so the same advice reads alike in every message. Outcomes that need no message give an
 * empty string.
 */
#include "tracker/filemessages.h"

#include <filesystem>
#include <system_error>

using core::kMaxEntries;

namespace tracker {

namespace {

    // The folder the file is in, from the root down, so that the user can find it.
    std::string folderShown(const std::string& file)
    {
        std::error_code failed;
        // Uses the non-throwing overload. When the path cannot be made absolute, the message shows
        // "." instead.
        const std::filesystem::path whole = std::filesystem::absolute(file, failed);
        return failed ? std::string(".") : whole.parent_path().string();
    }

    // Built from kMaxEntries, so every count in the messages follows the list size.
    const std::string kMost = std::to_string(kMaxEntries);

    std::string quoted(const std::string& file) { return "\"" + file + "\""; }

    const std::string kNotSaved = "The winners were not saved: ";
    const std::string kLeft = " The file was left as it was.";
    // The file is oldest first and the list keeps its first winners: only deleting from the top keeps the newest
    // draws.
    const std::string kDeleteOldest
        = "delete its oldest winners, at the top of the file, until at most " + kMost + " are left, then click ";
    // Ends without a full stop: loadNotice closes the sentence itself, and saveRefusal appends "
    // to load it again." instead.
    const std::string kCutOldest = " To save to it again, " + kDeleteOldest + "\"Restore All\"";

    // Names the folder too: the user is to edit the file by hand.
    std::string holdsMoreText(const std::string& file)
    {
        return quoted(file) + " in the folder " + quoted(folderShown(file))
            + " holds more winners than the Tracker keeps (" + kMost + ").";
    }
    const std::string kCloseWithoutSaving = "to close it without saving, answer No when asked to save the changes.";

}

std::string couldNotReadText(const std::string& file, const std::string& error)
{
    return "The past winners in " + quoted(file) + " could not be read (" + error + ").";
}

std::string loadNotice(const TrackerRead& read, const std::string& file)
{
    // Read, Created and NotCreated left nothing out, so they fall through to the empty notice.
    switch (read.outcome) {
    case LoadOutcome::Unreadable:
        return couldNotReadText(file, read.error)
            + " The Tracker starts with an empty list, and Save will leave that file as it is.";
    case LoadOutcome::Overfull:
        return holdsMoreText(file) + " The oldest " + kMost
            + " are shown and the newest are not, so Save will leave that file as it is, and winners added now "
              "cannot be saved to it."
            + kCutOldest + ".";
    case LoadOutcome::Read:
    case LoadOutcome::Created:
    case LoadOutcome::NotCreated:
        break;
    }
    return {};
}

std::string statisticsNotice(const TrackerRead& read, const std::string& file)
{
    switch (read.outcome) {
    case LoadOutcome::Unreadable:
        return couldNotReadText(file, read.error);
    case LoadOutcome::Overfull:
        // Unlike loadNotice, this speaks of what is counted rather than saved, and sends the user
        // back to "Statistics".
        return holdsMoreText(file) + " The statistics count the oldest " + kMost
            + " and not the newest. To have the newest counted, " + kDeleteOldest + "\"Statistics\" again.";
    case LoadOutcome::Read:
    case LoadOutcome::Created:
    case LoadOutcome::NotCreated:
        break;
    }
    return {};
}

std::string saveRefusal(LoadOutcome outcome, const std::string& file, FileNow now)
{
    // Any outcome other than Unreadable is worded as an overfull load.
    if (outcome == LoadOutcome::Unreadable)
        return kNotSaved + quoted(file)
            + " could not be read when the Tracker loaded it, and saving would replace the winners stored in it."
            + kLeft + " Once it can be read, click \"Restore All\" to load it again.";
    // Told as it was at the load: the file may have been cut since, and the list may have been cleared.
    return kNotSaved + quoted(file) + " held more winners than the Tracker keeps (" + kMost
        + ") when the Tracker loaded it, so the list shown lacks the file's newest winners, and saving would replace "
          "all the file holds with that list."
        + kLeft
        + (now == FileNow::Changed ? " It now holds at most " + kMost
                    + " winners, so all that is left to do is to click \"Restore All\" to load it again."
                                   : kCutOldest + " to load it again.");
}

std::string saveFailure(const TrackerSave& save, const std::string& file)
{
    // Shared opening for the two cases where the file's bytes no longer match the known digest.
    const std::string changed = kNotSaved + quoted(file) + " has changed since the Tracker read or saved it and ";
    switch (save.found.now) {
    case FileNow::Unreadable:
        return changed + "could not be read (" + save.found.error
            + "), and saving would replace the winners stored in it." + kLeft;
    case FileNow::Overfull:
        return changed + "now holds more winners than the Tracker keeps (" + kMost
            + "), and saving would replace them all with the list shown." + kLeft;
    // AsKnown and Changed fall through, because the save then failed at the lock or at the write.
    case FileNow::AsKnown:
    case FileNow::Changed:
        break;
    }
    // locked is set only when taking the lock failed because another holder has it, so a plain
    // write error never gets this wording.
    if (save.locked)
        return kNotSaved + "another copy of the program is saving " + quoted(file) + " (" + save.error + ")." + kLeft
            + " Save again in a moment, and you will be asked before what it saved is replaced.";
    // When the file is missing after the failure, kLeft is left out, since there is no file to
    // have been left as it was.
    return "The winners could not be saved to " + quoted(file) + " (" + save.error + ")." + (save.missing ? "" : kLeft);
}

// Starts with a blank so it can follow another message's full stop directly.
std::string staysOpenText() { return " The Tracker stays open so that nothing is lost; " + kCloseWithoutSaving; }

// An empty linkedTo means the path is not a link. closing adds the advice on leaving without
// saving.
std::string changedFileQuestion(const std::string& file, const std::string& linkedTo, bool closing)
{
    // Through a link the save writes another file, which the user may know by that name alone.
    return quoted(file) + " has changed since the Tracker read or saved it"
        + (linkedTo.empty() ? ". Saving replaces all it holds now"
                            : ", and it is a link to " + quoted(linkedTo) + ": saving replaces all that file holds now")
        + " with the list shown. Do you want to save anyway?"
        + (closing ? " If not, the Tracker stays open; " + kCloseWithoutSaving : std::string());
}

}
