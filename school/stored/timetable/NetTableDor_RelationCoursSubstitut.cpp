#include "school/stored/timetable/NetTableDor_RelationCoursSubstitut.h"

#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"

namespace qv {

void TNetRelationCoursSubstitut::ConvertirNetEnXi(const TypeNetRelationCoursSubstitut& ANet,
                                                  TypeRelationCoursSubstitut& AXi, TRef<IErreur>& AErreur,
                                                  Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

void TNetRelationCoursSubstitut::ConvertirXiEnNet(const TypeRelationCoursSubstitut& AXi,
                                                  TypeNetRelationCoursSubstitut& ANet, TRef<IErreur>& AErreur,
                                                  Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
}

void TNetRelationCoursSubstitutVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetRelationCoursSubstitutVLTAvant11_0_0& ANet,
                                                                TypeRelationCoursSubstitut& AXi, TRef<IErreur>& AErreur,
                                                                Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.Domaine = TypeDomaine(ANet.Domaine);  // the eighth byte 0
}

QV_INSTANCIATEUR_NET_DOR(RELATIONCOURSSUBSTITUT, &TInstanciateurRelationCoursSubstitut::Instancier)

}  // namespace qv
