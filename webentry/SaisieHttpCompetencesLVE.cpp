/*
 * Attaches a pupil's language pillar link to his diploma record, in a single pass: read the
 * service and pupil, check the user's rights on them, find the link and the record, then write
 * through one guarded call. The stage and the pillar come from the tables, not from the request.
 */
#include "webentry/SaisieHttpCompetencesLVE.h"

#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpCompetencesLVE::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  const TNoeudXml& Racine = P.NoeudParametres;
  const Cardinal Service = NumeroVerifie(*FXmlDonnee->FService, Racine, u"Service", true);
  const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, Racine, u"Eleve", true);
  if (P.GenreUtilisateur == HttpRessource_Personnel)
    VerifierPersonnelDeLEleve(P, Eleve);
  else
    VerifierProfesseurDuService(P, Service);
  const Cardinal Palier = FBaseXi->Table<TXiPalier>()->GetNumeroPalierP3();
  const Cardinal Lien = FBaseXi->Table<TXiRelationElevePilierDeCompetence>()->GetNumeroRelation(
      Eleve, FBaseXi->Table<TXiPilierDeCompetence>()->GetPilierLVEA2(), Palier, Service);
  const Cardinal Fiche = FBaseXi->Table<TXiInfosBrevetEleve>()->GetNumeroInfosBrevetPalierP3(Eleve);
  AppelGarde(&GetServiceInfosBrevetEleve, [&](IServiceInfosBrevetEleve& S) {
    // A record number of 0 means the pupil has none yet, so one is created already carrying the
    // link; an existing record has only its link replaced.
    if (Fiche != 0) {
      S.ModifierRelationElevePilier(Fiche, Lien);
    } else {
      Cardinal Cree = 0;
      S.Creer(Eleve, Palier, Lien, Cree);
    }
  });
}

}  // namespace qv
