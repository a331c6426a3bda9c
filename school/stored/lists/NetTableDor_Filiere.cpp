#include "school/stored/lists/NetTableDor_Filiere.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Filiere.h"

namespace qv {

namespace {

// The fields both older layouts hold, the labels turned into strings. A built-in origin
// that a stream already read holds (two genres of one label) leaves the second a user's stream,
// which the origins' unique index would otherwise refuse, losing it.
template <class TNet>
void ConvertirFiliereAncienne(const TNetXiDor& ALayout, const TNet& ANet, TypeFiliere& AXi, TRef<IErreur>& AErreur, Integer) {
  const auto* Table = dynamic_cast<const TXiFiliere*>(ALayout.GetTable());
  CopierChampsNetEnXi(ALayout, ANet, AXi, AErreur);
  AXi.OrigineCreation = OrigineFiliereDeLibelle(AXi.LibelleCourt);
  if (!Table || AXi.OrigineCreation == OCF_Utilisateur) return;
  const Cardinal Existant = Table->NumeroDOrigine(AXi.OrigineCreation);
  if (Existant != 0 && Table->IdentDeNumero(Existant) != AXi.Ident) AXi.OrigineCreation = OCF_Utilisateur;
}

}  // namespace

QV_CONVERSIONS_Filiere

// The forty built-in streams, in the order of their origins: each is the stream of its origin,
// else the stream of its genre and short label (whose origin is then set), else (not on a
// read-only base) a new one created through the streams' service; a failure is journalled and
// leaves that origin without stream until the next load.
void TGestionnaireArticlesInitiauxFiliere::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiFiliere* Table = BaseXiDor().Table<TXiFiliere>();
  if (!Table) return;
  for (Integer I = OCF_Pre_College_6eme; I <= OCF_Pre_Pro_AutresPro; ++I) {
    const auto Origine = static_cast<TypeOrigineCreationFiliere>(I);
    TypeFiliere Cle{};
    Cle.Genre = GenreFiliereDeOrigine(Origine);
    Cle.LibelleCourt = LibelleFiliereDeOrigine(Origine);
    TrouverOuCreer(
        *Table, Origine, [&] { return Table->NumeroDOrigine(Origine); },
        [&] { return Table->NumeroDeCle(Table->FIndexGenreLibelle, Cle); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerFiliere(B, Cle.Genre, Cle.LibelleCourt, String()); },
        true, ALectureSeule, u"TGestionnaireArticlesInitiauxFiliere");
  }
}

QV_INSTANCIATEUR_NET_DOR(FILIERE, &TInstanciateurFiliere::Instancier)

}  // namespace qv
