/*
 * Hands each listed pupil's element to the inherited year appraisal, for one meta-subject and the
 * level given by Niveau3eme.
 */
#include "webentry/SaisieHttpAppreciationsBrevet.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpAppreciationsBrevet::TraiterAppreciations(const TypeParametresHttpSaisie& P) {
  const TNoeudXml& Racine = P.NoeudParametres;
  // The result is dropped on purpose of the call alone: the class takes no part in what follows.
  NumeroVerifie(*FXmlDonnee->FClasse, Racine, u"Classe");
  const Cardinal MetaMatiere = NumeroVerifie(*FXmlDonnee->FMetaMatiere, Racine, u"MetaMatiere");
  const Cardinal Niveau = FBaseXi->Table<TXiNiveau>()->Niveau3eme();
  for (const TNoeudXml& E : ElementsVerifies(Racine, u"Eleve")) {
    const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, E, u"", true);
    // The service is looked up for each pupil, since pupils listed together may follow the
    // meta-subject in different services.
    TraiterAppreciationAnnuelle(P, E, Eleve, MetaMatiere, Niveau, PremierServiceEleveMetaMatiere(Eleve, MetaMatiere), false);
  }
}

}  // namespace qv
