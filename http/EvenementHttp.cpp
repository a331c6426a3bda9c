#include "http/EvenementHttp.h"

namespace qv {

void TGestionnaireJournauxHttp::EnregistrerPuisLibererEvenement(std::unique_ptr<TEvenementHttp> AEvenement) {
  for (const auto& J : FJournaux) {
    try {
      if (J->GetActif() && J->EstConcernePar(*AEvenement)) J->Enregistrer(*AEvenement);
    } catch (...) {  // NOLINT: a failing journal must not stop the others nor the server
    }
  }
}

}  // namespace qv
