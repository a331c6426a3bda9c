// How every resource string of the program reaches the translation dictionary.
//
// Texte() (core/ResourceString.h) asks the installed translator for a string's text, and
// InitialiserHooksTraduction installs TraduireChaineRessource as that translator: the text is
// the dictionary's translation of the string's key, and the string's own French text stands in
// for a key the dictionary lacks, as well as on other threads before the dictionary exists and
// while it is being created. There is thus no loader to redirect: the resource-string layer
// itself goes through the dictionary.
#pragma once

#include "core/ResourceString.h"

namespace qv {

// The translator: false (the French text) when no dictionary can be had, when it has no text
// for the key, or when the dictionary cannot be created (its error is the start-up check's to
// report: VerifierModuleDeRessources).
bool TraduireChaineRessource(const TResourceString& ARessource, String& ATraduction);

// Installs the translator; run by the core layer's initialisation.
void InitialiserHooksTraduction();

}  // namespace qv
