// How every resource string of the program reaches the translation dictionary, and how the
// program's language module is loaded at start-up.
//
// Texte() (core/base/ResourceString.h) asks the installed translator for a string's text, and
// InitialiserHooksTraduction installs TraduireChaineRessource as that translator: the text is
// the dictionary's translation of the string's key, and the string's own French text stands in
// for a key the dictionary lacks, as well as on other threads before the dictionary exists and
// while it is being created. There is thus no loader to redirect and no code to patch: the
// resource-string layer itself goes through the dictionary, and each string carries its French
// text where a program's compiled string listing (its DRC text) would otherwise supply it.
#pragma once

#include "core/systeme/ModulesRessources.h"
#include "core/base/ResourceString.h"
#include "core/systeme/Trace.h"

namespace qv {

// The translator: false (the French text) when no dictionary can be had, when it has no text
// for the key, or when the dictionary cannot be created (its error is the start-up check's to
// report: VerifierModuleDeRessources).
bool TraduireChaineRessource(const TResourceString& ARessource, String& ATraduction);

// Installs the translator; run by the core layer's initialisation.
void InitialiserHooksTraduction();

// Loads the language module of Config.lng's "Defaut" entry and attaches it to every loaded
// module, then answers the resource module of the loaded module whose file name is ANomModule
// exactly. The program calls it for its own file (NomFichierModule(HInstancePrincipal)) at
// start-up, before its initialisation checks the module (VerifierModuleDeRessources). Never
// raises: 0 when no module is attached to that one or anything fails, the failure being traced
// when a tracer is given.
THandleModule LoadResourceModuleModifiee(const String& ANomModule, TCustomTraceur* ATraceur = nullptr);

}  // namespace qv
