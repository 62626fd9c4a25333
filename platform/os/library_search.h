#pragma once

namespace platform {

// Makes the process load the libraries it (or the system on its behalf) loads by name only from
// the system's own folder, never from the program's folder or the current one, where anyone
// could have put a library of that name (a program run from a Downloads folder). Call it first
// thing in main. Does nothing where the system has no such search.
void restrictLibrarySearch();

}  // namespace platform
