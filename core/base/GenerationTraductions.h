// Whether Texte() may answer differently than before: a number that changes whenever another
// translator is installed (DefinirTraducteurRessources) or the translations it reads change
// (whoever changes them calls SignalerChangementTraductions). Texts computed under one value may
// be kept while it holds; the translator installed is given to put it back.
#pragma once

#include "core/base/ResourceString.h"

namespace qv {

Cardinal GenerationTraductions();
void SignalerChangementTraductions();
// The translator installed (nullptr when none).
TTraducteurRessources TraducteurRessources();

}  // namespace qv
