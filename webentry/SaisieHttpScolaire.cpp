/*
 * Writes a pupil's year appraisals by resolving the class's level once, then each service's
 * meta-subject, and handing both to the inherited TraiterAppreciationAnnuelle.
 */
#include "webentry/SaisieHttpScolaire.h"

#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpScolaire::TraiterAppreciations(const TypeParametresHttpSaisie& P) {
  const TNoeudXml& Racine = P.NoeudParametres;
  const Cardinal Classe = NumeroVerifie(*FXmlDonnee->FClasse, Racine, u"Classe", true);
  const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, Racine, u"Eleve", true);
  // The level comes from the stored class, not from the request, and serves all the Periode
  // elements.
  const Cardinal Niveau = FBaseXi->Table<TXiClasse>()->Lire(Classe).NumeroNiveau;
  const TXiService& Services = *FBaseXi->Table<TXiService>();
  for (const TNoeudXml& X : ElementsVerifies(Racine, u"Periode")) {
    const Cardinal Service = NumeroVerifie(*FXmlDonnee->FService, X, u"Service");
    TraiterAppreciationAnnuelle(P, X, Eleve, Services.GetNumeroMetaMatiere(Service), Niveau, Service, true);
  }
}

}  // namespace qv
