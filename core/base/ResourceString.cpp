#include "core/base/ResourceString.h"

#include <atomic>

namespace qv {

namespace {
std::atomic<TTraducteurRessources> GTraducteur{nullptr};
}

void DefinirTraducteurRessources(TTraducteurRessources ATraducteur) { GTraducteur = ATraducteur; }

String Texte(const TResourceString& ARessource) {
  if (auto* T = GTraducteur.load()) {
    String Traduction;
    if (T(ARessource, Traduction)) return Traduction;
  }
  return ARessource.FTexte;
}

String Texte(const TResourceString& ARessource, std::initializer_list<TVarRec> AArguments) {
  return Format(Texte(ARessource), AArguments);
}

}  // namespace qv
