// The application's data folder: where the program keeps the files it writes for itself (the
// event journal among them).
//
// By default it is the maker's folder "Quorvale" under the user's application-data folder
// (TDirectory::SpecialFolder(CSIDL_APPDATA): $XDG_DATA_HOME or ~/.local/share), holding one
// folder per application, version and application class once the application has named them
// with DefinirApplicationDonnees; the program's own folder when the environment gives no
// application-data folder. A folder set with DefinirRepertoireDonneesApplication takes the
// place of the default (a setting; the tests set a temporary folder).
#pragma once

#include "core/base/Types.h"

namespace qv {

// The folder, with its final delimiter, created with its missing parents when it does not
// exist (a folder that cannot be created is still answered: its users then fail on it).
String RepertoireDonneesApplication();

// Sets the folder used in place of the default; an empty one restores the default. Answers the
// one it replaces.
String DefinirRepertoireDonneesApplication(const String& ARepertoire);

// Names the sub-folders of the default folder: application (Serveur), version (21.0) and
// application class; empty parts are left out.
void DefinirApplicationDonnees(const String& AApplication, const String& AVersion, const String& AClasse);

}  // namespace qv
