/*
 * Registers the disciplines' layouts; where a code is stored, it copies the common fields, reads
 * the code into Nom and sets the imported discipline to 0, meaning none.
 */
#include "school/stored/lists/NetTableDor_Discipline.h"

namespace qv {

namespace {

template <class TNet>
void ConvertirDisciplineVlt(const TNetXiDor& ATable, const TNet& ANet, TypeDiscipline& AXi, TRef<IErreur>& AErreur,
                            Integer) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  ChampNetEnXi(ANet.Code, AXi.Nom);
  AXi.NumeroDisciplineGEP = 0;
}

}  // namespace

QV_CONVERSIONS_Discipline

QV_INSTANCIATEUR_NET_DOR(DISCIPLINE, &TInstanciateurDiscipline::Instancier)

}  // namespace qv
