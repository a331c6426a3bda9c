#include "school/stored/life/NetTableDor_LieuDossier.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/life/ArticlesPredefinisDossiers.h"
#include "school/stored/life/ConversionsDiscipline.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/parameters/OrigineCreation.h"

namespace qv {

namespace {

template <class TLayout, class TNet>
void ConvertirLieuAncien(TLayout&, const TNet& N, TypeLieuDossier& X, TRef<IErreur>& E, Integer AFlag) {
  X.Ident = N.Ident;
  if (AFlag == cGenreSuppression) return;
  X.GenreLieu = EnumerationStockee<TypeGenreLieuDossier>(static_cast<Byte>(N.GenreLieu), E);
  X.Nom = TexteCourtControle(N.Nom, E);
  X.OrigineCreation = OrigineLieuDossierDeNom(X.GenreLieu, X.Nom);
}

}  // namespace

QV_CONVERSIONS_LieuDossier

void TNetLieuDossier::ConvertirNetEnXi(const TypeNetLieuDossier& N, TypeLieuDossier& X, TRef<IErreur>& E,
                                       Integer AFlag) {
  X.Ident = N.Ident;
  if (AFlag == cGenreSuppression) return;
  CopierChampsNetEnXi(*this, N, X, E);
  X.OrigineCreation = EnumerationOctetBas<TypeOrigineCreationLieuDossier>(N.OrigineCreation, E);
  X.GenreLieu = EnumerationOctetBas<TypeGenreLieuDossier>(N.GenreLieu, E);
}

void TNetLieuDossier::ConvertirXiEnNet(const TypeLieuDossier& X, TypeNetLieuDossier& N, TRef<IErreur>& E, Cardinal,
                                       Integer AFlag) {
  N.Ident = X.Ident;
  if (AFlag == cGenreSuppression) return;
  CopierChampsXiEnNet(*this, X, N, E);
  N.OrigineCreation = static_cast<Cardinal>(X.OrigineCreation);
  N.GenreLieu = static_cast<Cardinal>(X.GenreLieu);
}

void TGestionnaireArticlesInitiauxLieuDossier::AssurerLieu(TypeOrigineCreationLieuDossier AOrigine,
                                                          bool ARenommer) const {
  TXiLieuDossier& Table = *BaseXiDor().Table<TXiLieuDossier>();
  const TypeLieuDossierPredefini* Ligne = nullptr;
  for (const auto& L : cLieuxDossierPredefinis)
    if (L.Origine == AOrigine) Ligne = &L;
  TypeLieuDossier Lieu;
  Table.InitialiserContenu(Lieu);
  Lieu.OrigineCreation = AOrigine;
  Lieu.GenreLieu = Ligne->Genre;
  Lieu.Nom = Texte(Ligne->Nom);
  const char16_t* const cLieu = u"TGestionnaireArticlesInitiauxLieuDossier";
  if (const Cardinal Existant = ArticleDOrigine(Table, Table.FIndexOrigine, AOrigine)) {
    if (ARenommer && Table.Lire(Existant).Nom != Lieu.Nom)
      CreerParServices(cLieu, [&](IServicesConversionNet& S, TBaseXi* B) {
        TypeLieuDossier Renomme = Table.Lire(Existant);
        Renomme.Nom = Lieu.Nom;
        S.ModifierLieuDossier(B, Existant, Renomme);
        return Existant;
      });
    return;
  }
  TypeLieuDossier Cle{};
  Cle.GenreLieu = Lieu.GenreLieu;
  Cle.Nom = Lieu.Nom;
  Cardinal ParNom = 0;
  for (const Cardinal N : Table.ListeNumerosDeCle(Table.FIndexGenreNom, Cle))
    if (Table.Lire(N).Nom == Lieu.Nom) ParNom = N;
  CreerParServices(cLieu, [&](IServicesConversionNet& S, TBaseXi* B) {
    if (ParNom == 0) return S.CreerLieuDossier(B, Lieu);
    S.ModifierLieuDossier(B, ParNom, Lieu);
    return ParNom;
  });
}

void TGestionnaireArticlesInitiauxLieuDossier::CompleterArticlesInitiaux(Integer ANombreAvant) {
  if (!BaseXiDor().Table<TXiLieuDossier>()) return;
  if (ANombreAvant == 0) {
    for (const auto& Ligne : cLieuxDossierPredefinis) AssurerLieu(Ligne.Origine, false);
  } else if (FBaseAvant11) {
    AssurerLieu(OCLD_Expl_Stage_Entreprise, true);
  }
}

TNetXi* TInstanciateurLieuDossier::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiLieuDossier::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxLieuDossier>(
                                                Base, VersionInferieure(ANetBase->GetVersion(), CreerVersion({11})))
                                                .get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(LIEUDOSSIER, &TInstanciateurLieuDossier::Instancier)

}  // namespace qv
