#pragma once
// The languages the user asked the system for, as the web view reports them to the page
// (navigator.languages), so that the interface can start in the user's language.

#include <string>
#include <vector>

#include "deployment.h"

namespace dravolin {

// Language tags ("fr-FR", "de"), most preferred first, without repeats, from the first of
// LANGUAGE (a ":"-separated list), LC_ALL, LC_MESSAGES and LANG that names a language: each
// locale name loses its codeset and modifier ("fr_FR.UTF-8@euro" gives "fr-FR"), and "C" and
// "POSIX" name none. Empty when nothing does.
std::vector<std::string> system_languages(const EnvLookup& env);

}  // namespace dravolin
