#include "school/stored/assessment/NetTableDor_BasesProfesseurs.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

template <class TNet, class TTable>
void ConvertirBasesProfesseurs(const TTable& ATable, const TNet& ANet, TypeBasesProfesseurs& AXi, TRef<IErreur>& AErreur,
                               Integer = 0) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
}

}  // namespace

void TNetBasesProfesseurs::ConvertirNetEnXi(const TypeNetBasesProfesseurs& ANet, TypeBasesProfesseurs& AXi,
                                            TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

void TNetBasesProfesseurs::ConvertirXiEnNet(const TypeBasesProfesseurs& AXi, TypeNetBasesProfesseurs& ANet,
                                            TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
}

QV_CONVERSIONS_BasesProfesseurs

QV_INSTANCIATEUR_NET_DOR(BASESPROFESSEURS, &TInstanciateurBasesProfesseurs::Instancier)

}  // namespace qv
