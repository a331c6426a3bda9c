/*
 * Reads the two older layouts of the streams and makes sure the built-in streams exist. Each old
 * conversion first turns its own kind of label into strings, then shares one helper that deduces
 * the origin from the short label. The manager walks the built-in origins and finds or creates a
 * stream for each. Instancier declares the table and registers that manager.
 */
#include "school/stored/people/NetTableDor_Filiere.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Filiere.h"

namespace qv {

namespace {

// The fields both older layouts hold, the labels already turned into strings. A built-in origin
// that a stream already read holds (two genres of one label) leaves the second a user's stream,
// which the origins' unique index would otherwise refuse, losing it.
template <class TNet>
void ConvertirFiliereAncienne(const TNet& ANet, TypeFiliere& AXi, TRef<IErreur>& AErreur, const TXiFiliere* ATable) {
  AXi.Ident = ANet.Ident;
  AXi.Genre = EnumerationStockee<TypeGenreFiliere>(static_cast<Cardinal>(ANet.Genre), AErreur);
  AXi.Visible = ANet.Visible;
  // Needs AXi.LibelleCourt already filled in, which is why both callers convert the labels before
  // calling.
  AXi.OrigineCreation = OrigineFiliereDeLibelle(AXi.LibelleCourt);
  if (!ATable || AXi.OrigineCreation == OCF_Utilisateur) return;
  const Cardinal Existant = ATable->NumeroDOrigine(AXi.OrigineCreation);
  // Comparing idents lets a stream be read again without losing its origin: if ident 12 holds it,
  // a new read of 12 keeps it, while ident 15 with the same label becomes a user's stream.
  if (Existant != 0 && ATable->IdentDeNumero(Existant) != AXi.Ident) AXi.OrigineCreation = OCF_Utilisateur;
}

}  // namespace

void TNetFiliereVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetFiliereVLTAvant11_0_0& ANet, TypeFiliere& AXi,
                                                TRef<IErreur>& AErreur, Integer) {
  ChampNetEnXi(ANet.LibelleCourt, AXi.LibelleCourt);
  ChampNetEnXi(ANet.LibelleLong, AXi.LibelleLong);
  // The cast gives null when the table is not a TXiFiliere; the origin is then kept without
  // looking for another holder.
  ConvertirFiliereAncienne(ANet, AXi, AErreur, dynamic_cast<const TXiFiliere*>(GetTable()));
}

void TNetFiliereVLTAvantDorvan::ConvertirNetEnXi(const TypeNetFiliereVLTAvantDorvan& ANet, TypeFiliere& AXi,
                                                TRef<IErreur>& AErreur, Integer) {
  ChampNetEnXi(ANet.LibelleCourt, AXi.LibelleCourt);
  ChampNetEnXi(ANet.LibelleLong, AXi.LibelleLong);
  ConvertirFiliereAncienne(ANet, AXi, AErreur, dynamic_cast<const TXiFiliere*>(GetTable()));
}

void TGestionnaireArticlesInitiauxFiliere::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiFiliere* Table = BaseXiDor().Table<TXiFiliere>();
  if (!Table) return;
  // Both bounds are included, and the loop relies on the origins between them being consecutive
  // values.
  for (Integer I = OCF_Pre_College_6eme; I <= OCF_Pre_Pro_AutresPro; ++I) {
    const auto Origine = static_cast<TypeOrigineCreationFiliere>(I);
    TypeFiliere Cle{};
    Cle.Genre = GenreFiliereDeOrigine(Origine);
    Cle.LibelleCourt = LibelleFiliereDeOrigine(Origine);
    // The helper gets a search by origin, a search by genre and short label, and a creation with
    // that same key, so a stream created here can be found again by its key.
    TrouverOuCreer(
        *Table, Origine, [&] { return Table->NumeroDOrigine(Origine); },
        [&] { return Table->NumeroDeCle(Table->FIndexGenreLibelle, Cle); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerFiliere(B, Cle.Genre, Cle.LibelleCourt, String()); },
        true, ALectureSeule, u"TGestionnaireArticlesInitiauxFiliere");
  }
}

TNetXi* TInstanciateurFiliere::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiFiliere::Classe(), TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxFiliere>(Base).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(FILIERE, &TInstanciateurFiliere::Instancier)

}  // namespace qv
