/*
 * Converts the links between a group and a division in both directions, then registers their
 * instantiator. Each field is assigned by hand, without the shared field copy, so a field added to
 * the record has to be added to both methods.
 */
#include "school/stored/teaching/NetTableDor_RelationGroupeDivisionGEP.h"

#include "school/tables/core/TableDor_DivisionGEP.h"
#include "school/tables/core/TableDor_GroupeGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"

namespace qv {

void TNetRelationGroupeDivisionGEP::ConvertirNetEnXi(const TypeNetRelationGroupeDivisionGEP& ANet,
                                                     TypeRelationGroupeDivisionGEP& AXi, TRef<IErreur>& AErreur,
                                                     Integer) {
  AXi.Ident = ANet.Ident;
  AXi.GenreRelationRessourceGEP = ANet.GenreRelationRessourceGEP;
  // The genre tells what the group field refers to: with tgr_GroupeComposante ident 7 is sought
  // among the GEP groups, with any other genre among the GEP divisions, so that the link then
  // joins two divisions.
  AXi.NumeroGroupe =
      ANet.GenreRelationRessourceGEP == tgr_GroupeComposante
          ? IdentVersNumero<TXiGroupeGEP>(ANet.IdentGroupe, true, AErreur, u"IdentGroupe", ANet.Ident)
          : IdentVersNumero<TXiDivisionGEP>(ANet.IdentGroupe, true, AErreur, u"IdentGroupe", ANet.Ident);
  AXi.NumeroDivision = IdentVersNumero<TXiDivisionGEP>(ANet.IdentDivision, true, AErreur, u"IdentDivision", ANet.Ident);
}

void TNetRelationGroupeDivisionGEP::ConvertirXiEnNet(const TypeRelationGroupeDivisionGEP& AXi,
                                                     TypeNetRelationGroupeDivisionGEP& ANet, TRef<IErreur>& AErreur,
                                                     Cardinal, Integer) {
  ANet.Ident = AXi.Ident;
  ANet.GenreRelationRessourceGEP = AXi.GenreRelationRessourceGEP;
  // Mirrors the choice made on reading; the two tests must change together, since the stored ident
  // does not say which table it came from.
  ANet.IdentGroupe = AXi.GenreRelationRessourceGEP == tgr_GroupeComposante
                         ? NumeroVersIdent<TXiGroupeGEP>(AXi.NumeroGroupe, true, AErreur)
                         : NumeroVersIdent<TXiDivisionGEP>(AXi.NumeroGroupe, true, AErreur);
  ANet.IdentDivision = NumeroVersIdent<TXiDivisionGEP>(AXi.NumeroDivision, true, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONGROUPEDIVISIONGEP, &TInstanciateurRelationGroupeDivisionGEP::Instancier)

}  // namespace qv
