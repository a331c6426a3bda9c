/*
 * Reads the timetabling product's older forecast needs into the current record and registers the
 * table's instantiator.
 */
#include "school/stored/people/NetTableDor_ProfesseurPrevisionnel.h"

#include "school/stored/core/DisciplinesKRT.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"

namespace qv {

void TNetProfesseurPrevisionnelKRTAvant1600::ConvertirNetEnXi(const TypeNetProfesseurPrevisionnelKRTAvant1600& ANet,
                                                              TypeProfesseurPrevisionnel& AXi, TRef<IErreur>& AErreur,
                                                              Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The older discipline ident goes through its own translation; false marks it optional, so a
  // need may have none.
  AXi.NumeroDiscipline = DisciplineKRTAvant1600(*this, ANet.IdentDiscipline, false, AErreur, ANet.Ident);
}

QV_INSTANCIATEUR_NET_DOR(PROFESSEURPREVISIONNEL, &TInstanciateurProfesseurPrevisionnel::Instancier)

}  // namespace qv
