/*
 * Enters a pupil's yearly appraisals for the diploma sheet by giving each discipline to the shared
 * TraiterAppreciationAnnuelle, with the level and service it belongs to.
 */
#include "webentry/SaisieHttpFicheBrevet.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpFicheBrevet::TraiterAppreciations(const TypeParametresHttpSaisie& P) {
  const TNoeudXml& Racine = P.NoeudParametres;
  // The class must be present, but its number is not kept: the pupil alone decides the service.
  NumeroVerifie(*FXmlDonnee->FClasse, Racine, u"Classe", true);
  const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, Racine, u"Eleve", true);
  const Cardinal Niveau = FBaseXi->Table<TXiNiveau>()->Niveau3eme();
  for (const TNoeudXml& D : ElementsVerifies(Racine, u"Discipline")) {
    const Cardinal MetaMatiere = NumeroVerifie(*FXmlDonnee->FMetaMatiere, D, u"", true);
    TraiterAppreciationAnnuelle(P, D, Eleve, MetaMatiere, Niveau, PremierServiceEleveMetaMatiere(Eleve, MetaMatiere), false);
  }
}

}  // namespace qv
