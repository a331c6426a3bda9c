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

Boolean TGestionnaireJournauxHttp::Ecoute() const {
  for (const auto& J : FJournaux) {
    try {
      if (J->GetActif()) return true;
    } catch (...) {  // NOLINT: a journal that cannot say is taken as listening
      return true;
    }
  }
  return false;
}

}  // namespace qv
