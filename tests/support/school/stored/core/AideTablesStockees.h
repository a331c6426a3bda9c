// What the tests of one stored table's layouts share: the layout each base gets, its stored table
// in a test base, one article read from hand-built bytes and written back, the bytes of the older
// short texts, and the external files' folders of a test base.
//
//   TNetXi& T = StockeeDe(Base, u"GRADE");
//   LireArticles(T, Octets, 1, Erreur);
//   EXPECT_EQ(EcrireArticle(T, Numero), Octets);
//
// A whole base file holding one article of each of a file kind's tables, written and opened again:
//
//   VerifierAllerRetourFichier(Nom, {{u"GRADE", Octets}}, Configurer, Remplir, [](TBaseDorEssai& R) {...});
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/store/OctetsBloc.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/objets/Version.h"
#include "core/systeme/QVPath.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"

namespace qv {
namespace test {

// A staff or teacher login record of that kind, its login generated from the names.
inline Cardinal CreerLoginPersonnelEssai(TBaseXi* ABase, const String& ANom, const String& APrenom,
                                         TypeGenreAuthentifiant AGenre) {
  auto& Logins = *ABase->ChercherTable<TXiAuthentifiant>();
  TypeAuthentifiant A;
  Logins.InitialiserContenu(A);
  A.GenreAuthentifiant = AGenre;
  A.GenreConnexion = GConnex_PersonnelProfs;
  A.Login = GenererLoginSelonGenre(Logins, ANom, APrenom, AGenre, GConnex_PersonnelProfs);
  return Logins.Creer(A);
}

// A staff member of that ident with the two login records a stored staff member requires (a
// direct and a digital-workspace one, their logins generated from "PERSONNEL" and the ident).
inline Cardinal PersonnelAvecLogins(TBaseXiDor& AXi, Cardinal AIdent) {
  const String Prenom = IntToStr(static_cast<Integer>(AIdent));
  TypePersonnel P{};
  P.Ident = AIdent;
  P.NumeroAuthentifiant = CreerLoginPersonnelEssai(&AXi, u"PERSONNEL", Prenom, GAut_Dorvan);
  P.NumeroAuthentifiantENT = CreerLoginPersonnelEssai(&AXi, u"PERSONNEL", Prenom, GAut_ENT);
  return AXi.Table<TXiPersonnel>()->CreerArticleSansControle(P);
}

// The student of ident 40, "Durand", with the login records (idents 41, 42) and exit regime
// (ident 43) a stored student needs. Defined apart, so that this header leaves out the students'
// table.
Cardinal EleveStockeEssai(TBaseXiVlt& X);

// The base establishment of ident AIdent and rank ARang, with its establishment (ident AIdent +
// 100) and its default header (ident AIdent + 200), which it needs.
inline Cardinal EtablissementBaseEssai(TBaseXiVlt& X, Cardinal AIdent, TypeRangEtablissement ARang = Et_Principal) {
  TypeEtablissement Etablissement{};
  Etablissement.Ident = AIdent + 100;
  Etablissement.Nom = u"Collège " + IntToStr(static_cast<Integer>(AIdent));
  TypeEnteteCP Entete{};
  Entete.Ident = AIdent + 200;
  Entete.Libelle = u"En-tête " + IntToStr(static_cast<Integer>(AIdent));  // the labels are unique
  TypeEtablissementBase E{};
  E.Ident = AIdent;
  E.Rang = ARang;
  E.NumeroEtablissement = X.Table<TXiEtablissement>()->CreerArticleSansControle(Etablissement);
  E.NumeroEnteteParDefaut = X.Table<TXiEntete>()->CreerArticleSansControle(Entete);
  return X.Table<TXiEtablissementBase>()->CreerArticleSansControle(E);
}

inline TNetXi& StockeeDe(TBaseDorEssai& ABase, const String& ANom) {
  TNetXi* Table = ABase.Net().TrouverNetXi(ANom);
  if (!Table) throw Exception(u"no stored table " + ANom);
  return *Table;
}

// The record of the article of that ident in the base's table; the empty record, and a failure,
// when none has it.
template <class TTable>
typename TTable::TEnregistrement LuParIdent(TBaseDorEssai& ABase, Cardinal AIdent) {
  auto& T = *ABase.Xi().Table<TTable>();
  const Cardinal N = T.NumeroDeIdent(AIdent);
  EXPECT_NE(N, 0u) << AIdent;
  return N ? T.Lire(N) : typename TTable::TEnregistrement{};
}
// An article of that ident in the base's table, outside the checks, its other fields zero or set
// by AFixer; EExceptionCreationImpossible when the table refuses it (a unique index already
// holding its key).
template <class TTable, class TFixer>
Cardinal ArticleEssai(TBaseDorEssai& ABase, Cardinal AIdent, TFixer AFixer) {
  typename TTable::TEnregistrement L{};
  L.Ident = AIdent;
  AFixer(L);
  return ABase.Xi().Table<TTable>()->CreerArticleSansControle(L);
}
template <class TTable>
Cardinal ArticleEssai(TBaseDorEssai& ABase, Cardinal AIdent) {
  return ArticleEssai<TTable>(ABase, AIdent, [](auto&) {});
}
// The messages of an error, empty without one.
inline String MessagesDe(const TRef<IErreur>& AErreur) { return AErreur ? MessagesErreur(AErreur.get()) : String(); }

// Reads ANombre articles from AOctets through the table's read loop; the errors gathered.
inline void LireArticles(TNetXi& ATable, const TBytes& AOctets, Integer ANombre, TRef<IErreur>& AErreur) {
  const auto Lecteur = essai::Lecteur(AOctets);
  ATable.SetNombreArticlesLus(ANombre);
  ATable.DeserialiserContenu(Lecteur.get(), AErreur);
}

// ANombre articles of the base's stored table ATable read from AOctets, without an error.
inline void LireSansErreur(TBaseDorEssai& ABase, const char16_t* ATable, const TBytes& AOctets, Integer ANombre = 1) {
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(ABase, ATable), AOctets, ANombre, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(ATable) << " " << StringVersUtf8(MessagesDe(Erreur));
}
// The number of the article of that ident in the base's table; 0 when none.
template <class TTable>
Cardinal NumeroDeIdentEssai(TBaseDorEssai& ABase, Cardinal AIdent) {
  return ABase.Xi().Table<TTable>()->NumeroDeIdent(AIdent);
}

// The bytes the table writes for article ANumero.
inline TBytes EcrireArticle(TNetXi& ATable, Cardinal ANumero) {
  struct TNetXiEcriture : TNetXi {
    using TNetXi::EcrireArticle;
  };
  auto Ecrivain = essai::Ecrivain();
  TRef<IErreur> Erreur;
  (ATable.*&TNetXiEcriture::EcrireArticle)(Ecrivain.get(), ANumero, Erreur);
  if (Erreur) throw Exception(u"écriture : " + MessagesErreur(Erreur.get()));
  return essai::Ecrits(*Ecrivain);
}

// One article as its table's current layout writes it: the marker, the ident, the fields.
struct TArticleStocke {
  const char16_t* Table;
  TBytes Octets;
};

// The ident an article's bytes hold after the marker.
inline Cardinal IdentArticle(const TBytes& AOctets) {
  Cardinal Ident = 0;
  for (size_t I = 8; I > 4; --I) Ident = Ident << 8 | AOctets.at(I - 1);
  return Ident;
}

// Each article read into its table without error (when ALire; else the base holds it already,
// read from its file), then written back by its table byte for byte.
inline void VerifierArticlesReecrits(TBaseDorEssai& ABase, const std::vector<TArticleStocke>& AArticles,
                                     bool ALire = true) {
  for (const TArticleStocke& A : AArticles) {
    SCOPED_TRACE(StringVersUtf8(A.Table));
    TNetXi& Stockee = StockeeDe(ABase, A.Table);
    if (ALire) {
      TRef<IErreur> Erreur;
      LireArticles(Stockee, A.Octets, 1, Erreur);
      ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    }
    const Cardinal Numero = Stockee.GetTable()->NumeroDeIdent(IdentArticle(A.Octets));
    ASSERT_NE(Numero, 0u);
    EXPECT_EQ(EcrireArticle(Stockee, Numero), A.Octets);
  }
}

// A new base file (AConfigurer called before its creation, ARemplir after it, making what the
// articles refer to) reads the articles, in their order, and is written whole; a fresh base,
// configured alike, opens it read only, holds every table's articles as many as the first did,
// writes each article back byte for byte, and ARelue checks its fields.
inline void VerifierAllerRetourFichier(const String& ANom, const std::vector<TArticleStocke>& AArticles,
                                       const std::function<void(TBaseDorEssai&)>& AConfigurer,
                                       const std::function<void(TBaseDorEssai&)>& ARemplir,
                                       const std::function<void(TBaseDorEssai&)>& ARelue) {
  std::vector<Cardinal> Nombres;
  {
    TBaseDorEssai Base;
    AConfigurer(Base);
    Base.Creer(ANom);
    ARemplir(Base);
    VerifierArticlesReecrits(Base, AArticles);
    for (const TArticleStocke& A : AArticles) Nombres.push_back(StockeeDe(Base, A.Table).GetTable()->NombreArticles());
    Base.Enregistrer();
  }
  TBaseDorEssai Relue;
  AConfigurer(Relue);
  Relue.Ouvrir(ANom);
  for (size_t I = 0; I < AArticles.size(); ++I)
    EXPECT_EQ(StockeeDe(Relue, AArticles[I].Table).GetTable()->NombreArticles(), Nombres[I])
        << StringVersUtf8(AArticles[I].Table);
  VerifierArticlesReecrits(Relue, AArticles, false);
  ARelue(Relue);
}

// A record's first bytes: the article's marker when the base's articles carry one.
inline TOctetsBloc EnregistrementEssai(TBaseDorEssai& ABase) {
  TOctetsBloc O;
  if (AvecCanaris(ABase)) O.C(CanariArticle);
  return O;
}

// A TypeChaineCourte<N>: the length in a Word, then N UTF-16 units.
template <size_t N>
TOctetsBloc& ChaineCourte(TOctetsBloc& AOctets, const String& ATexte) {
  AOctets.W(static_cast<Word>(ATexte.size()));
  for (size_t I = 0; I < N; ++I) AOctets.W(I < ATexte.size() ? static_cast<Word>(ATexte[I]) : 0);
  return AOctets;
}
// A TypeChaineCourteAnsi<N> of a Latin-1 text: the length byte, then N bytes.
template <size_t N>
TOctetsBloc& ChaineCourteAnsi(TOctetsBloc& AOctets, const String& ATexte) {
  AOctets.Octet(static_cast<Byte>(ATexte.size()));
  for (size_t I = 0; I < N; ++I) AOctets.Octet(I < ATexte.size() ? static_cast<Byte>(ATexte[I]) : 0);
  return AOctets;
}

// One base's expected layout for a stored table: its class name, empty when the base's version
// comes before the table; its stored record's size when given; a teacher-edition base when told.
struct TCasLayout {
  const char16_t* Table;
  TypeProduitQuorvale Produit;
  std::initializer_list<Byte> Version;
  const char16_t* Layout;
  Integer Taille = 0;
  bool Dastrel = false;
};
// Each case's table in a base of its product and version has the expected layout. The cases
// share one school base (making its tables took most of a case's time), each with a stored base
// of its own over it.
inline void VerifierLayouts(std::initializer_list<TCasLayout> ACas) {
  TBaseDorEssai Base;
  for (const TCasLayout& C : ACas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    TNetXi* Table = Base.Net().TrouverNetXi(C.Table);
    const std::string Cas = StringVersUtf8(C.Table) + " " + std::to_string(static_cast<int>(C.Produit)) + " " +
                            StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) + (C.Dastrel ? " edition" : "");
    EXPECT_EQ(Table ? Table->ClasseObjet().NomClasse() : String(), String(C.Layout)) << Cas;
    if (Table && C.Taille != 0) {
      EXPECT_EQ(Table->TailleEnregistrementNet(), C.Taille) << Cas;
    }
  }
}

// The old families' converter ("ResponsablesAvantDorvan") of a base's converter dictionary, where
// an older base below 11 registers it; registered when the dictionary has none.
inline TResponsablesAvantDorvan& FamillesAnciennesEssai(TDictionnaireConvertisseurs& ADictionnaire) {
  if (auto* Familles = ConvertisseurAvantDorvan<TResponsablesAvantDorvan>(&ADictionnaire, CNomResponsablesAvantDorvan))
    return *Familles;
  auto Familles = qv::Creer<TResponsablesAvantDorvan>();
  ADictionnaire.AjouterTranslateur(CNomResponsablesAvantDorvan, TRef<IInterface>(Familles.get()));
  return *Familles;  // held by the dictionary
}

// The converter of the students gone to the history that the stored table ATable of the base
// consults ("SeparationEleveHistoriqueVLT"), registered in its converter dictionary when it has
// none: the base must be of a version other than the program's.
inline TConvertisseurEleveHistorique& SeparationElevesEssai(TBaseDorEssai& ABase, const char16_t* ATable) {
  TDictionnaireConvertisseurs* D = StockeeDe(ABase, ATable).GetConvertisseurs();
  if (!D) throw Exception(u"no converters for " + String(ATable));
  if (auto* S = ConvertisseurAvantDorvan<TConvertisseurEleveHistorique>(D, CNomConvertisseurEleveHistorique)) return *S;
  auto Propre = qv::Creer<TConvertisseurEleveHistorique>();
  D->AjouterTranslateur(CNomConvertisseurEleveHistorique, TRef<IInterface>(Propre.get()));
  return *Propre;
}

// Gives the base's external files, before it is loaded, the root folder of each genre (each made
// when missing), so that the older records' files are registered under the test's folder.
inline void ConfigurerGenresFichiersExternes(TBaseDorEssai& ABase,
                                             std::initializer_list<std::pair<Cardinal, std::filesystem::path>> AGenres) {
  class TInstanciateurConfigurationEssai : public TInstanciateurConfigurationFichierExterne {
   public:
    explicit TInstanciateurConfigurationEssai(TRef<IConfigurationFichierExterne> AConfiguration)
        : TInstanciateurConfigurationFichierExterne(nullptr), FConfiguration(std::move(AConfiguration)) {}

   protected:
    TRef<IConfigurationFichierExterne> InstancierConfiguration() override { return FConfiguration; }

   private:
    TRef<IConfigurationFichierExterne> FConfiguration;
  };
  auto Configuration = Creer<TConfigurationFichierExterne>();
  for (const auto& [Genre, Dossier] : AGenres) {
    std::filesystem::create_directories(Dossier);
    Configuration->AjouterGenre(Genre, detail::DepuisCheminSysteme(Dossier));
  }
  ABase.Xi().Table<TXiFichierExterne>()->SetInstanciateurConfiguration(TRef<IInstanciateurConfigurationFichierExterne>(
      Creer<TInstanciateurConfigurationEssai>(TRef<IConfigurationFichierExterne>(Configuration.get())).get()));
}

}  // namespace test
}  // namespace qv
