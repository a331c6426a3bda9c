#include "school/services/timetable/ServicesEmploiDuTempsProvisoires.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_EMPLOI_DU_TEMPS_ENREGISTRES_)

QV_DEFINIR_CLASSE(TServiceDisponibiliteProvisoire, TServiceEnregistreur)

TServiceDisponibiliteProvisoire::TServiceDisponibiliteProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                 TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceDisponibilite>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TServiceDisponibiliteProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                  TypeOptionOperationTableau AOption) {
  return SupprimerTableauEnregistre(TableDeBase<TXiDisponibilite>(BaseXi()), ATableauArticles, AOption);
}

TRef<IResultat> TServiceDisponibiliteProvisoire::CopierArticle(TypeGenreArticleDispo AGenreArticle,
                                                               Cardinal ANumeroArticleSrc, Cardinal ANumeroArticleDest,
                                                               TypeOptionOperationTableau AOption) {
  Enregistrer(u"CopierArticle", {double(AGenreArticle), double(ANumeroArticleSrc), double(ANumeroArticleDest),
                                 double(AOption)});
  return TRef<IResultat>();  // recorded only, as the other recording stand-ins answer
}

QV_SERVICE_LOCAL(TServiceDisponibiliteProvisoire)

}  // namespace qv
