// The infirmary's acts and symptoms: their deletions clear the visits that name them first.
#include "school/services/life/ServicesMedicaux.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ServicePassageInfirmerie.interface.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/life/TableDor_ActeMedical.h"
#include "school/tables/lists/TableDor_SymptomeMedical.h"

namespace qv {

namespace {

// Each visit of APassages loses its reference through AEffacer(visit, 0) on the visits' service;
// a visit that cannot be changed rolls the whole deletion back.
void EffacerDesPassages(const TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& APassages,
                        void (IServicePassageInfirmerie::*AEffacer)(Cardinal, Cardinal)) {
  if (APassages.empty()) return;
  const TRef<IServicePassageInfirmerie> Passages = GetServicePassageInfirmerie(AListe);
  for (const Cardinal P : APassages) ((*Passages).*AEffacer)(P, 0);
}

}  // namespace

void TServiceActeMedical::Supprimer(Cardinal ANumeroActeMedical) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroActeMedical, false, [&] {
    EffacerDesPassages(ListeProxies(),
                       TableDeBase<TXiPassageInfirmerie>(BaseXi())->NumerosPassagesDActe(ANumeroActeMedical),
                       &IServicePassageInfirmerie::ModifierActeMedical);
  });
}

// The built-in symptoms are refused by the deletable check, before anything changes.
void TServiceSymptomeMedical::Supprimer(Cardinal ANumeroSymptomeMedical) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroSymptomeMedical, true, [&] {
    EffacerDesPassages(ListeProxies(),
                       TableDeBase<TXiPassageInfirmerie>(BaseXi())->NumerosPassagesDeSymptome(ANumeroSymptomeMedical),
                       &IServicePassageInfirmerie::ModifierSymptomeMedical);
  });
}

QV_SERVICE_LOCAL(TServiceActeMedical)
QV_SERVICE_LOCAL(TServiceSymptomeMedical)

}  // namespace qv
