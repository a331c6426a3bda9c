#include "school/services/followup/ServicesSuiviElevesProvisoires.h"

#include "core/base/Exception.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/followup/ServicesRencontresProvisoires.h"
#include "school/tables/assessment/TableDor_DisponibiliteRencontre.h"
#include "school/tables/assessment/TableDor_RelationClasseSessionRencontre.h"
#include "school/tables/contacts/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/timetable/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_RelationAbsenceRessourceProf.h"
#include "tables/BaseXi.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_SUIVI_ELEVES_PROVISOIRES_)
QV_DEFINIR_CLASSE(TServiceAbsenceRessourceProvisoire, TIServiceAbsenceRessourceProvisoire)

TRef<IResultat> TServiceAbsenceRessourceProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                    TypeOptionOperationTableau AOption) {
  EnregistrerTableau(u"SupprimerTableau", ATableauArticles, AOption);
  auto* Absences = TableDeBase<TXiAbsenceRessource>(BaseXi());
  auto* Annulations = TableDeBase<TXiAnnulationCours>(BaseXi());
  auto* Liens = TableDeBase<TXiRelationAbsenceRessourceProf>(BaseXi());
  return SupprimerTableauArticles(this, Absences, ATableauArticles, AOption, [&](Cardinal N) {
    for (const Cardinal A : Annulations->NumerosAnnulationsDAbsence(N)) SupprimerArticleVerifie(Annulations, A);
    for (const Cardinal L : Liens->GetListeRelationsDAbsence(N)) SupprimerArticleVerifie(Liens, L);
    SupprimerArticleVerifie(Absences, N);
  });
}

QV_ENREGISTREUR_SUPPRESSION_TABLEAU_DEFINI_(IServiceDisponibiliteRencontre, TXiDisponibiliteRencontre)
QV_ENREGISTREUR_SUPPRESSION_TABLEAU_DEFINI_(IServiceRelationClasseSessionRencontre, TXiRelationClasseSessionRencontre)
QV_ENREGISTREUR_SUPPRESSION_TABLEAU_DEFINI_(IServiceRelationSessionDeStageRessource, TXiRelationSessionDeStageRessource)

void CreerServicesSuiviElevesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  CreerServicesRencontresProvisoires(AListe, ABase);
  QV_CREER_ENREGISTREURS_(QV_SERVICES_SUIVI_ELEVES_PROVISOIRES_)
}
QV_SERVICE_LOCAL(TServiceAbsenceRessourceProvisoire)

}  // namespace qv
