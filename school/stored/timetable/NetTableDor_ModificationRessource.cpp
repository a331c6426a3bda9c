#include "school/stored/timetable/NetTableDor_ModificationRessource.h"

#include "school/stored/core/RessourcesEtenduesDor.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"

namespace qv {

namespace {

template <class TNet>
void LireModification(TNetXiDor& ATable, const TNet& ANet, Byte AGenre, TypeModificationRessource& AXi,
                      TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  LireRessourceEtendue(ATable, AGenre, ANet.IdentRessource, AXi.GenreRessourceEx, AXi.NumeroRessource, AErreur);
  AXi.GenreModification = ANet.GenreModification;
}

}  // namespace

void TNetModificationRessource::ConvertirNetEnXi(const TypeNetModificationRessource& ANet,
                                                 TypeModificationRessource& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  LireModification(*this, ANet, ANet.GenreRessourceEx, AXi, AErreur);
}

void TNetModificationRessource::ConvertirXiEnNet(const TypeModificationRessource& AXi,
                                                 TypeNetModificationRessource& ANet, TRef<IErreur>& AErreur, Cardinal,
                                                 Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreRessourceEx = static_cast<Byte>(AXi.GenreRessourceEx);
  ANet.IdentRessource = IdentRessourceEtendue(*this, AXi.GenreRessourceEx, AXi.NumeroRessource, AErreur);
  ANet.GenreModification = AXi.GenreModification;
}

void TNetModificationRessourceKRTAvantDorvan::ConvertirNetEnXi(const TypeNetModificationRessourceKRTAvantDorvan& ANet,
                                                               TypeModificationRessource& AXi, TRef<IErreur>& AErreur,
                                                               Integer AFlag) {
  if (AFlag == 2) return;
  LireModification(*this, ANet, GenreRessourceExKRTAvantDorvan(ANet.GenreRessourceEx), AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(MODIFICATIONRESSOURCE, &TInstanciateurModificationRessource::Instancier)

}  // namespace qv
