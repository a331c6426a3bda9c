/*
 * Converts the records of the teachers' bases both ways between the stored layout and memory. The
 * fields are copied one by one, so a new field has to be added in both directions. The teacher
 * reference changes form on the way: stored as an ident, it is held in memory as a number looked
 * up through the table.
 */
#include "school/stored/people/NetTableDor_BasesProfesseurs.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

namespace {

// ATable is a parameter because the ident lookup is a member of the table, which this free
// function could not otherwise reach.
template <class TNet, class TTable>
void ConvertirBasesProfesseurs(const TTable& ATable, const TNet& ANet, TypeBasesProfesseurs& AXi, TRef<IErreur>& AErreur,
                               Integer = 0) {
  AXi.Ident = ANet.Ident;
  AXi.NumeroProfesseur =
      ATable.template IdentVersNumero<TXiProfesseur>(ANet.IdentProfesseur, true, AErreur, u"IdentProfesseur", ANet.Ident);
  AXi.NoGeneration = ANet.NoGeneration;
  // The stored value is narrowed to a byte, then checked against the enumeration; writing assigns
  // it directly.
  AXi.Vecteur = EnumerationStockee<TypeVecteurBaseProfesseur>(static_cast<Byte>(ANet.Vecteur), AErreur);
  for (const TypeGenreImportExport G : {ImportBaseProfesseur, ExportBaseProfesseur}) {
    const auto& N = ANet.InfosRecuperees[G];
    // X is a reference, so the assignments below land in AXi itself.
    TypeNbInfosRecuperees& X = AXi.InfosRecuperees[G];
    X.NbDevoirs = N.NbDevoirs;
    X.NbNotes = N.NbNotes;
    X.NbAppreciations = N.NbAppreciations;
    X.NbOrientationsEleve = N.NbOrientationsEleve;
    X.Date = N.Date;
    ChampNetEnXi(N.NomExecuteur, X.NomExecuteur);
  }
}

}  // namespace

void TNetBasesProfesseurs::ConvertirNetEnXi(const TypeNetBasesProfesseurs& ANet, TypeBasesProfesseurs& AXi,
                                            TRef<IErreur>& AErreur, Integer) {
  ConvertirBasesProfesseurs(*this, ANet, AXi, AErreur);
}

void TNetBasesProfesseurs::ConvertirXiEnNet(const TypeBasesProfesseurs& AXi, TypeNetBasesProfesseurs& ANet,
                                            TRef<IErreur>& AErreur, Cardinal, Integer) {
  ANet.Ident = AXi.Ident;
  // The inverse of the lookup made on reading, with the same table type TXiProfesseur, so a
  // reference written here is resolved against the same table when read back.
  ANet.IdentProfesseur = NumeroVersIdent<TXiProfesseur>(AXi.NumeroProfesseur, true, AErreur);
  ANet.NoGeneration = AXi.NoGeneration;
  ANet.Vecteur = AXi.Vecteur;
  for (const TypeGenreImportExport G : {ImportBaseProfesseur, ExportBaseProfesseur}) {
    const TypeNbInfosRecuperees& X = AXi.InfosRecuperees[G];
    TypeNetNbInfosRecuperees& N = ANet.InfosRecuperees[G];
    N.NbDevoirs = X.NbDevoirs;
    N.NbNotes = X.NbNotes;
    N.NbAppreciations = X.NbAppreciations;
    N.NbOrientationsEleve = X.NbOrientationsEleve;
    N.Date = X.Date;
    N.NomExecuteur = X.NomExecuteur;
  }
}

QV_CONVERSIONS_BasesProfesseurs

QV_INSTANCIATEUR_NET_DOR(BASESPROFESSEURS, &TInstanciateurBasesProfesseurs::Instancier)

}  // namespace qv
