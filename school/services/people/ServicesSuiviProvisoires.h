// The recording stand-ins of I_ServicesSuiviProvisoires.h: each operation records its name and
// its number, duration and date arguments (an array by its elements; texts, sets and records
// left out) and changes nothing.
#pragma once

#include <functional>
#include <type_traits>

#include "core/objets/Duree.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

QV_SERVICES_SUIVI_PROVISOIRES_(QV_SERVICE_ENREGISTREUR_)

// The students' absences' stand-in over their table (its row of the local service lists names
// it): the deletions and the teacher's clearing act on the table through its checks, each call
// recorded; the other operations are recorded only.
class TServiceAbsenceEleveProvisoire : public TIServiceAbsenceEleveProvisoire {
  QV_CLASSE(TServiceAbsenceEleveProvisoire)
 public:
  using TIServiceAbsenceEleveProvisoire::TIServiceAbsenceEleveProvisoire;
  // Each absence must exist.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
  // The absence must exist and be modifiable: its teacher cleared.
  void Modifier(Cardinal ANumeroArticle) override;
};

// The stand-ins, registered in AListe over ABase, each unless the list already has a service
// under its GUID.
void CreerServicesSuiviProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
