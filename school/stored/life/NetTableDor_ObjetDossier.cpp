#include "school/stored/life/NetTableDor_ObjetDossier.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/life/ArticlesPredefinisDossiers.h"
#include "school/stored/life/ConversionsDiscipline.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/parameters/OrigineCreation.h"

namespace qv {

namespace {

template <class TLayout, class TNet>
void ConvertirObjetAncien(TLayout&, const TNet& N, TypeObjetDossier& X, TRef<IErreur>& E, Integer AFlag) {
  X.Ident = N.Ident;
  if (AFlag == cGenreSuppression) return;
  X.GenreCategorieDossier =
      EnumerationStockee<TypeGenreCategorieDossier>(static_cast<Byte>(N.GenreCategorieDossier), E);
  X.Libelle = TexteCourtControle(N.Libelle, E);
  X.DossierObligatoire = N.DossierObligatoire;
  X.Couleur = N.Couleur;
  X.OrigineCreation = OrigineObjetDossierDeLibelle(X.GenreCategorieDossier, X.Libelle);
}

}  // namespace

QV_CONVERSIONS_ObjetDossier

void TNetObjetDossier::ConvertirNetEnXi(const TypeNetObjetDossier& N, TypeObjetDossier& X, TRef<IErreur>& E,
                                        Integer AFlag) {
  X.Ident = N.Ident;
  if (AFlag == cGenreSuppression) return;
  CopierChampsNetEnXi(*this, N, X, E);
  X.OrigineCreation = EnumerationOctetBas<TypeOrigineCreationObjetDossier>(N.OrigineCreation, E);
  X.GenreCategorieDossier = EnumerationOctetBas<TypeGenreCategorieDossier>(N.GenreCategorieDossier, E);
}

void TNetObjetDossier::ConvertirXiEnNet(const TypeObjetDossier& X, TypeNetObjetDossier& N, TRef<IErreur>& E, Cardinal,
                                        Integer AFlag) {
  N.Ident = X.Ident;
  if (AFlag == cGenreSuppression) return;
  CopierChampsXiEnNet(*this, X, N, E);
  N.OrigineCreation = static_cast<Cardinal>(X.OrigineCreation);
  N.GenreCategorieDossier = static_cast<Cardinal>(X.GenreCategorieDossier);
}

Cardinal TGestionnaireArticlesInitiauxObjetDossier::AssurerObjet(const TypeObjetDossierPredefini& ALigne,
                                                                bool ALectureSeule, bool ARenommer) const {
  TXiObjetDossier& Table = *BaseXiDor().Table<TXiObjetDossier>();
  const String Libelle = Texte(ALigne.Libelle);
  const char16_t* const cLieu = u"TGestionnaireArticlesInitiauxObjetDossier";
  // The label and the category of the row written back to an existing subject.
  const auto Reecrire = [&](Cardinal ANumero) {
    CreerParServices(cLieu, [&](IServicesConversionNet& S, TBaseXi* B) {
      TypeObjetDossier Objet = Table.Lire(ANumero);
      Objet.Libelle = Libelle;
      Objet.GenreCategorieDossier = ALigne.Categorie;
      S.ModifierObjetDossier(B, ANumero, Objet);
      return ANumero;
    });
  };
  if (const Cardinal Existant = ArticleDOrigine(Table, Table.FIndexOrigine, ALigne.Origine)) {
    const TypeObjetDossier Objet = Table.Lire(Existant);
    if (ARenommer && !ALectureSeule && (Objet.Libelle != Libelle || Objet.GenreCategorieDossier != ALigne.Categorie))
      Reecrire(Existant);
    return Existant;
  }
  TypeObjetDossier Cle{};
  Cle.GenreCategorieDossier = ALigne.Categorie;
  Cle.Libelle = Libelle;
  Cardinal ParLibelle = 0;
  for (const Cardinal N : Table.ListeNumerosDeCle(Table.FIndexCategorieLibelle, Cle))
    if (Table.Lire(N).Libelle == Libelle) ParLibelle = N;
  if (ALectureSeule) return ParLibelle;
  if (ParLibelle != 0) {
    Reecrire(ParLibelle);
    return ParLibelle;
  }
  return CreerParServices(cLieu, [&](IServicesConversionNet& S, TBaseXi* B) {
    TypeObjetDossier Objet;
    Table.InitialiserContenu(Objet);
    Objet.OrigineCreation = ALigne.Origine;
    Objet.GenreCategorieDossier = ALigne.Categorie;
    Objet.Libelle = Libelle;
    Objet.DossierObligatoire = ALigne.DossierObligatoire;
    Objet.Couleur = ALigne.Couleur;
    return S.CreerObjetDossier(B, Objet);
  });
}

void TGestionnaireArticlesInitiauxObjetDossier::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiObjetDossier* Table = BaseXiDor().Table<TXiObjetDossier>();
  if (!Table) return;
  Table->SetNumeroEnvoiCourrier(AssurerObjet(cObjetEnvoiCourrier, ALectureSeule, FBaseAvant11));
}

void TGestionnaireArticlesInitiauxObjetDossier::CompleterArticlesInitiaux(Integer ANombreAvant) {
  if (ANombreAvant != 0 || !BaseXiDor().Table<TXiObjetDossier>()) return;
  for (const auto& Ligne : cObjetsDossierPredefinis) AssurerObjet(Ligne, false, false);
}

TNetXi* TInstanciateurObjetDossier::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiObjetDossier::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxObjetDossier>(
                                                Base, VersionInferieure(ANetBase->GetVersion(), CreerVersion({11})))
                                                .get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(OBJETDOSSIER, &TInstanciateurObjetDossier::Instancier)

}  // namespace qv
