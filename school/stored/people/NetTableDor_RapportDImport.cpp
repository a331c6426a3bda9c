/*
 * Converts import reports between their stored and in-memory records, and declares their table to
 * the base. Both conversions run through one field list, whose direction argument says which
 * record is written, so a field added there is read and written alike.
 */
#include "school/stored/people/NetTableDor_RapportDImport.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/contacts/TableDor_RapportDImport.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetRapportDImport, TNetXiDor)

namespace {

void TransfererRapportDImport(const TSensConversionNet& S, TypeNetRapportDImport& N, TypeRapportDImport& X) {
  S.Champ(N.Ident, X.Ident);
  S.Champ(N.Libelle, X.Libelle);
  S.Champ(N.Date, X.Date);
  S.Champ(N.Createur, X.Createur);
  // When reading, X.Ident is filled by the first transfer above, which must therefore stay ahead
  // of this one.
  S.Reference<TXiFichierExterne>(N.IdentFichierExterne, X.NumeroFichierExterne, true, u"IdentFichierExterne", X.Ident);
  S.Champ(N.ProduitsUtilisateurs, X.ProduitsUtilisateurs);
}

}  // namespace

void TNetRapportDImport::ConvertirNetEnXi(const TypeNetRapportDImport& ANet, TypeRapportDImport& AXi,
                                          TRef<IErreur>& AErreur, Integer) {
  // The shared function takes both records as non-const; with true, ANet is only the source.
  TransfererRapportDImport({true, this, &AErreur}, const_cast<TypeNetRapportDImport&>(ANet), AXi);
}

void TNetRapportDImport::ConvertirXiEnNet(const TypeRapportDImport& AXi, TypeNetRapportDImport& ANet,
                                          TRef<IErreur>& AErreur, Cardinal, Integer) {
  TransfererRapportDImport({false, this, &AErreur}, ANet, const_cast<TypeRapportDImport&>(AXi));
}

TNetXi* TInstanciateurRapportDImport::Instancier(TNetBaseDor* ANetBase) {
  std::vector<Byte> Apparition;
  switch (ANetBase->GetProduitOrigine()) {
    case PQV_DORVAN:
    case PQV_KRT:
    case PQV_VELTRAC: Apparition = {20, 0, 0, 0}; break;
    case PQV_ZQ: Apparition = {10, 0, 0, 0}; break;
    default: break;
  }
  return ANetBase->DeclarerTableNet(&FabriqueNetXi<TNetRapportDImport>, TXiRapportDImport::Classe(), Apparition,
                                    u".RAI", u"RAPPORTDIMPORT");
}

QV_INSTANCIATEUR_NET_DOR(RAPPORTDIMPORT, &TInstanciateurRapportDImport::Instancier)

}  // namespace qv
