#include "school/services/followup/ServiceViolationProvisoire.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_RelationViolationCours.h"
#include "school/tables/assessment/TableDor_Violation.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceViolationProvisoire, TServiceEnregistreur)

TServiceViolationProvisoire::TServiceViolationProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceSuppressionProvisoire(AListeProxies, ABase, TXiViolation::Classe()) {}

void TServiceViolationProvisoire::Supprimer(Cardinal ANumeroArticle) {
  Enregistrer(u"Supprimer", {double(ANumeroArticle)});
  TXiRelationViolationCours* Liens = TableDeBase<TXiRelationViolationCours>(BaseXi());
  SupprimerArticleAvecCascade(this, TableDeBase<TXiViolation>(BaseXi()), ANumeroArticle, false, [&] {
    for (const Cardinal L : Liens->GetListeRelationsDeViolation(ANumeroArticle)) SupprimerArticleVerifie(Liens, L);
  });
}

QV_SERVICE_LOCAL(TServiceViolationProvisoire)

}  // namespace qv
