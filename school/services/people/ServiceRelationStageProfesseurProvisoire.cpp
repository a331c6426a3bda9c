#include "school/services/people/ServiceRelationStageProfesseurProvisoire.h"

#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationStageProfesseurProvisoire, TServiceEnregistreur)

TServiceRelationStageProfesseurProvisoire::TServiceRelationStageProfesseurProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServiceRelationStageProfesseurNonConstruit(AListeProxies, ABase) {
  Recenser<IServiceRelationStageProfesseur>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TServiceRelationStageProfesseurProvisoire::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsStageProfesseur, TypeOptionOperationTableau AOption) {
  std::vector<double> Arguments(ATableauRelationsStageProfesseur.begin(), ATableauRelationsStageProfesseur.end());
  Arguments.push_back(double(AOption));
  Enregistrer(u"SupprimerTableau", std::move(Arguments));
  return {};
}

QV_SERVICE_LOCAL(TServiceRelationStageProfesseurProvisoire)

}  // namespace qv
