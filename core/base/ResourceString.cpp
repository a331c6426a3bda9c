#include "core/base/ResourceString.h"

#include <atomic>

#include "core/base/GenerationTraductions.h"

namespace qv {

namespace {
std::atomic<TTraducteurRessources> GTraducteur{nullptr};
std::atomic<Cardinal> GGeneration{0};
}  // namespace

void DefinirTraducteurRessources(TTraducteurRessources ATraducteur) {
  // The translator already installed, installed again, answers as before: the texts kept under
  // the current generation stay good.
  if (GTraducteur.exchange(ATraducteur) != ATraducteur) SignalerChangementTraductions();
}

TTraducteurRessources TraducteurRessources() { return GTraducteur.load(); }

Cardinal GenerationTraductions() { return GGeneration.load(); }

void SignalerChangementTraductions() { GGeneration.fetch_add(1); }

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
