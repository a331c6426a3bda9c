// The server's photo folders: published at start in the dictionary of extensions
// (ILocalisationPersistancePhoto, rooted at the program's data folder, which the server's account
// can write), with the people's "without photo" lists answered from the files present there
// (the school base's photo queries); both withdrawn at shutdown.
#pragma once

namespace qv {

void PublierPhotosServeur();
void RetirerPhotosServeur();

}  // namespace qv
