#include "school/stored/timetable/NetTableDor_RelationGroupeDivisionGEP.h"

#include "school/stored/teaching/NetTableDor_ServiceGEP.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"

namespace qv {

void TNetRelationGroupeDivisionGEP::ConvertirNetEnXi(const TypeNetRelationGroupeDivisionGEP& ANet,
                                                     TypeRelationGroupeDivisionGEP& AXi, TRef<IErreur>& AErreur,
                                                     Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.GenreRelationRessourceGEP = ANet.GenreRelationRessourceGEP;
  AXi.NumeroGroupe = NumeroGroupeOuDivisionGEP(*this, ANet.GenreRelationRessourceGEP == tgr_GroupeComposante,
                                               ANet.IdentGroupe, AErreur, ANet.Ident);
  AXi.NumeroDivision = IdentVersNumero<TXiDivisionGEP>(ANet.IdentDivision, true, AErreur, u"IdentDivision", ANet.Ident);
}

void TNetRelationGroupeDivisionGEP::ConvertirXiEnNet(const TypeRelationGroupeDivisionGEP& AXi,
                                                     TypeNetRelationGroupeDivisionGEP& ANet, TRef<IErreur>& AErreur,
                                                     Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreRelationRessourceGEP = AXi.GenreRelationRessourceGEP;
  ANet.IdentGroupe =
      IdentGroupeOuDivisionGEP(*this, AXi.GenreRelationRessourceGEP == tgr_GroupeComposante, AXi.NumeroGroupe, AErreur);
  ANet.IdentDivision = NumeroVersIdent<TXiDivisionGEP>(AXi.NumeroDivision, true, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONGROUPEDIVISIONGEP, &TInstanciateurRelationGroupeDivisionGEP::Instancier)

}  // namespace qv
