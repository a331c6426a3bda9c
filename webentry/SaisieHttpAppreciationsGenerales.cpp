/*
 * Passes each pupil's single appraisal to the inherited TraiterAppreciation, with service 0 and
 * the period and class read once for the request.
 */
#include "webentry/SaisieHttpAppreciationsGenerales.h"

#include "school/tables/core/BaseXiVlt.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpAppreciationsGenerales::TraiterAppreciations(const TypeParametresHttpSaisie& P) {
  const TNoeudXml& Racine = P.NoeudParametres;
  const Cardinal Periode = NumeroVerifie(*FXmlDonnee->FPeriodeNotation, Racine, u"Periode");
  const Cardinal Classe = NumeroVerifie(*FXmlDonnee->FClasse, Racine, u"Classe");
  TNoeudXml A;
  for (const TNoeudXml& E : ElementsVerifies(Racine, u"Eleve")) {
    const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, E, u"", true);
    // A pupil without the child element is passed over, and A, reused across the loop, is read
    // only when it has just been filled.
    if (FXmlDonnee->FUtilitaire->GetNoeud(A, E, u"Appreciation")) TraiterAppreciation(P, A, Eleve, Periode, 0, Classe);
  }
}

}  // namespace qv
