/*
 * Reads the class, period, pupil and both element lists before testing the closure, so that a
 * malformed request is refused even for a closed period, then applies the appraisals under each
 * service and last those without one.
 */
#include "webentry/SaisieHttpAppreciationsReleve.h"

#include "school/tables/core/BaseXiVlt.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpAppreciationsReleve::TraiterAppreciations(const TypeParametresHttpSaisie& P) {
  const TNoeudXml& Racine = P.NoeudParametres;
  const Cardinal Classe = NumeroVerifie(*FXmlDonnee->FClasse, Racine, u"Classe", true);
  const Cardinal Periode = NumeroVerifie(*FXmlDonnee->FPeriodeNotation, Racine, u"Periode", true);
  const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, Racine, u"Eleve", true);
  const std::vector<TNoeudXml> Services = ElementsVerifies(Racine, u"Service");
  const std::vector<TNoeudXml> SansService = ElementsVerifies(Racine, u"Appreciation");
  if (EstCloture(Classe, Periode)) return;
  for (const TNoeudXml& S : Services) {
    const Cardinal Service = NumeroVerifie(*FXmlDonnee->FService, S, u"");
    // TraiterECTS makes no rights check of its own, so the credits below depend on this one;
    // appraisals under service 0 are checked in TraiterAppreciation.
    if (Service != 0) VerifierProfesseurDuService(P, Service);
    for (const TNoeudXml& A : ElementsVerifies(S, u"Appreciation"))
      TraiterAppreciation(P, A, Eleve, Periode, Service, Classe);
    if (AvecECTS() && Service != 0) TraiterECTS(S, Eleve, Service, Periode);
  }
  for (const TNoeudXml& A : SansService) TraiterAppreciation(P, A, Eleve, Periode, 0, Classe);
}

}  // namespace qv
