#include "school/stored/timetable/NetTableDor_JourFerie.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/timetable/Requetes_Domaines.h"

namespace qv {

namespace {

// This product's older holidays: nothing from a deletion's record.
template <class TLayout, class TNet>
void ConvertirJourFerieVLT(TLayout& T, const TNet& N, TypeJourFerie& X, TRef<IErreur>& E, Integer AFlag) {
  E.Vider();
  if (AFlag == 2) return;
  CopierChampsNetEnXi(T, N, X, E);
}

}  // namespace

QV_CONVERSIONS_JourFerie

void OublierSemainesFermees(TBaseXi* ABase) {
  auto* Base = dynamic_cast<TBaseXiDor*>(ABase);
  if (auto* Domaines = Base ? Base->Requetes<TRequetesDomaines>() : nullptr) Domaines->InvaliderSemainesFermees();
}

QV_INSTANCIATEUR_NET_DOR(JOURFERIE, &TInstanciateurJourFerie::Instancier)

}  // namespace qv
