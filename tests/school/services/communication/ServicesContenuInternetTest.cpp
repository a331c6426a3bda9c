// The web content's services on a school base: the deletions that take their dependants along
// (a category with its news items, their publics, documents' links, answers and picture; an
// answer list; a meal and a dish with their links; an event; an establishment document), the
// category's picture and the documents kept as external files, the checks of a news item's
// creation, a document link replaced whole, the array deletions' options, a cascade that fails
// leaving everything as it was, the publications' weeks and the settings tree's setters.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <tuple>

#include "core/base/Chaines.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/communication/ServiceInternetAliment.service.h"
#include "school/services/communication/ServiceInternetCategorie.h"
#include "school/services/communication/ServiceInternetEnumere.service.h"
#include "school/services/communication/ServiceInternetEvenement.service.h"
#include "school/services/communication/ServiceInternetInfosDiverses.service.h"
#include "school/services/communication/ServiceInternetListeReponse.service.h"
#include "school/services/communication/ServiceInternetRelationActualiteDocJointEtablissement.service.h"
#include "school/services/communication/ServiceInternetRelationEvenementDocJointEtablissement.service.h"
#include "school/services/communication/ServiceInternetRelationRepasAliment.service.h"
#include "school/services/communication/ServiceInternetRepas.service.h"
#include "school/services/communication/ServiceInternetReponseQuest.service.h"
#include "school/services/communication/ServiceDocJointEtablissement.h"
#include "school/services/communication/ServicePublication.service.h"
#include "school/services/communication/ServicePublicationSurInternet.service.h"
#include "school/services/communication/ServicesInternetRelationsPublics.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/communication/TableDor_Publication.h"
#include "school/tables/communication/TableDor_InternetAliment.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEnumere.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetListeReponse.h"
#include "school/tables/communication/TableDor_InternetRelationActualiteDocJointEtablissement.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementDocJointEtablissement.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/communication/TableDor_InternetRepas.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/communication/TableDor_DocJointEtablissement.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "tables/XiObj.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/tables/core/AideConfigurationFichiersExternes.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

// The categories' pictures (genre 6) and the establishment's documents (7) below the test's root.
class TConfigurationImages : public TConfigurationFichierExterne {
 public:
  // The folder names given here are spelled again in CheminImage and in the document tests, so a
  // change to one must be made in the others. ARacine is the test's own temporary folder, which
  // keeps the stored files apart from one test to the next.
  explicit TConfigurationImages(const String& ARacine) {
    FRepertoireRacinePrincipal = ARacine;
    AjouterGenre(6, u"categories");
    AjouterGenre(7, u"documents");
  }
};

// Common ground of the tests: a temporary folder for external files, a school base, and the
// services created over them in one list. Tests act through the services taken from Liste() and
// then read the tables directly through Table<T>(), so a result is checked against what was stored
// and not against what a service reports. The short helpers below wrap the creation calls with
// their many neutral arguments.
class ContenuInternet : public testing::Test {
 protected:
  ContenuInternet() {
    // The file configuration goes onto the external file table before any service is created or
    // picture stored, as the pictures' and documents' places on disk come from it.
    TInstanciateurConfigurationEssai::Installer<TConfigurationImages>(*FBase->Table<TXiFichierExterne>(),
                                                                      FDossier.Texte("racine"));
    TListeProxiesServicesInvocables* L = &FEnvironnement.FListe;
    TBaseXi* B = FBase.get();
    // The services go into one shared list, from which the tests fetch them again. A cascade
    // reaches the other services the same way, which is what lets UneCascadeEnEchecLaisseTout put
    // its own answers' service in place.
    Creer<TServiceCPFichierExterne>(L, nullptr, B);
    Creer<TServiceInternetAliment>(L, B);
    Creer<TServiceInternetCategorie>(L, B);
    Creer<TServiceInternetEnumere>(L, B);
    Creer<TServiceInternetEvenement>(L, B);
    Creer<TServiceInternetInfosDiverses>(L, B);
    Creer<TServiceInternetListeReponse>(L, B);
    Creer<TServiceInternetRelationActualiteDocJointEtablissement>(L, B);
    Creer<TServiceInternetRelationActualitePublic>(L, B);
    Creer<TServiceInternetRelationEvenementDocJointEtablissement>(L, B);
    Creer<TServiceInternetRelationEvenementPublic>(L, B);
    Creer<TServiceInternetRelationRepasAliment>(L, B);
    Creer<TServiceInternetRepas>(L, B);
    Creer<TServiceInternetReponseQuest>(L, B);
    Creer<TServiceDocJointEtablissement>(L, B);
    Creer<TServicePublication>(L, B);
    Creer<TServicePublicationSurInternet>(L, B);
    // These three records are written straight to their tables, without a service, as they are
    // only targets for links and answers.
    FClasse = ArticleEssai<TXiClasse>(*FBase, FIdent, [](TypeClasse& C) { C.Nom = u"6A"; });
    FEleve = ArticleEssai<TXiEleve>(*FBase, FIdent, [](TypeEleve& E) { E.Nom = u"Martin"; });
    // A document of nature DJ_URL with no external file set here, so it can be linked and kept
    // without anything on disk. Several tests check that it outlives the links made to it.
    FDocument = ArticleEssai<TXiDocJointEtablissement>(*FBase, FIdent, [](TypeDocJointEtablissement& D) {
      D.LienExterne.NatureDocument = DJ_URL;
      D.LienExterne.LibellePublie = u"Règlement";
    });
  }

  template <class T>
  T& Table() {
    return *FBase->Table<T>();
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  static TFluxSerialisable Flux(const std::string& AContenu) {
    TFluxSerialisable F;
    // Writing moves the stream's position forward, so it is put back to 0 for the service to read
    // the content from its first byte.
    F.Write(AContenu.data(), static_cast<Int64>(AContenu.size()));
    F.SetPosition(0);
    return F;
  }
  // The picture's file is named after the category's ident, not after its record number. The ident
  // is read from the stored record, so this must be called while the category exists; a test that
  // deletes the category has to keep the path beforehand.
  fs::path CheminImage(Cardinal ACategorie) {
    return fs::path(FDossier.Texte("racine")) / "categories" /
           StringVersUtf8(IntToStr(Integer(Table<TXiInternetCategorie>().Lire(ACategorie).Ident)) + u".jpg");
  }

  // Returns the number of the new category. With an empty AImage no picture is created and the
  // category's NumeroFichierExterne stays 0.
  Cardinal Categorie(const String& ANom, const std::string& AImage = {}) {
    Cardinal N = 0;
    GetServiceInternetCategorie(Liste())->Creer(ANom, true, true, N);
    if (!AImage.empty()) {
      TFluxSerialisable F = Flux(AImage);
      GetServiceInternetCategorie(Liste())->CreerImage(N, &F);
    }
    return N;
  }
  Cardinal Enumere(const String& ANom) {
    Cardinal N = 0;
    GetServiceInternetEnumere(Liste())->Creer(ANom, false, N);
    return N;
  }
  // AEnumere is the answer list's number, 0 meaning no list. An exception from the service goes
  // through to the caller, which the tests of refused creations rely on.
  Cardinal Actualite(Cardinal ACategorie, const String& ATitre, Cardinal AEnumere = 0) {
    Cardinal N = 0;
    GetServiceInternetInfosDiverses(Liste())->Creer(ACategorie, AEnumere, ATitre, u"", u"", {}, 0, 0, 0, true, u"", 0,
                                                   tGI_Administratif, 0, N);
    return N;
  }
  // A news item with a public, a document's link and an answer: the numbers of the three.
  std::array<Cardinal, 3> Dependants(Cardinal AActualite) {
    Cardinal P = 0, D = 0, R = 0;
    // Each call links the same class, document and pupil, whatever the news item. A deletion that
    // chose its rows by one of these, and not by the news item, would therefore also take the rows
    // of the item meant to stay, and the tests would show it.
    GetServiceInternetRelationActualitePublic(Liste())->AjouterPublicAActualite(InternetPublic_Classe, FClasse, AActualite, P);
    GetServiceInternetRelationActualiteDocJointEtablissement(Liste())->Creer(FDocument, AActualite, D);
    GetServiceInternetReponseQuest(Liste())->Creer(AActualite, FEleve, 0, {}, u"Oui", true, R);
    return {P, D, R};
  }
  Cardinal Evenement(const String& ATitre) {
    Cardinal N = 0;
    GetServiceInternetEvenement(Liste())->Creer(ATitre, 0, 0, 0, 0, true, 0, u"", {}, true, GIE_Autres, 0,
                                               tGI_Administratif, 0, false, N);
    return N;
  }

  // The order of these members matters: the environment holds a pointer to the base, and the
  // base's files lie in the folder. Members are destroyed in reverse order, so the environment
  // goes first and the folder last.
  DossierTemporaire FDossier;
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FIdent = 100, FClasse = 0, FEleve = 0, FDocument = 0;
};

// Two categories are filled alike and one is deleted; the second serves as a control, so that a
// cascade reaching too far fails as surely as one stopping too early.
TEST_F(ContenuInternet, UneCategorieSupprimeeEmporteSesActualitesLeursDependantsEtSonImage) {
  const Cardinal C = Categorie(u"Sorties", "JPEG1"), Autre = Categorie(u"Sports", "JPEG2");
  const Cardinal A1 = Actualite(C, u"Musée"), A2 = Actualite(C, u"Théâtre"), Gardee = Actualite(Autre, u"Match");
  Dependants(A1);
  Dependants(A2);
  const auto DependantsGardes = Dependants(Gardee);
  // The file's number, and the path below, are read before the deletion, since both come from the
  // category's record, which is then gone.
  const Cardinal Fichier = Table<TXiInternetCategorie>().Lire(C).NumeroFichierExterne;
  // Without this the later checks would prove nothing: a category that never had a file number
  // would also pass as having lost its file.
  ASSERT_NE(Fichier, 0u);
  ASSERT_TRUE(fs::exists(CheminImage(C)));
  const fs::path Image = CheminImage(C);
  GetServiceInternetCategorie(Liste())->Supprimer(C);
  EXPECT_FALSE(Table<TXiInternetCategorie>().ArticleExiste(C));
  // Comparing the whole list checks two things at once: the items of the deleted category are
  // gone, and the other category's item is still there. The three dependants' tables below are
  // checked in the same way.
  EXPECT_EQ(Table<TXiInternetInfosDiverses>().ListeNumerosParIdent(), TCardinalDynArray{Gardee});
  EXPECT_EQ(Table<TXiInternetRelationActualitePublic>().ListeNumerosParIdent(), TCardinalDynArray{DependantsGardes[0]});
  EXPECT_EQ(Table<TXiInternetRelationActualiteDocJointEtablissement>().ListeNumerosParIdent(),
            TCardinalDynArray{DependantsGardes[1]});
  EXPECT_EQ(Table<TXiInternetReponseQuest>().ListeNumerosParIdent(), TCardinalDynArray{DependantsGardes[2]});
  EXPECT_FALSE(Table<TXiFichierExterne>().ArticleExiste(Fichier));
  EXPECT_FALSE(fs::exists(Image));
  EXPECT_TRUE(fs::exists(CheminImage(Autre)));
  // The cascade removes the link to a document, not the document, which other news items or events
  // may share.
  EXPECT_TRUE(Table<TXiDocJointEtablissement>().ArticleExiste(FDocument));
  // Deleting the same number again is an error, not a silent success, unlike SupprimerImage on an
  // unknown category.
  EXPECT_THROW(GetServiceInternetCategorie(Liste())->Supprimer(C), EExceptionArticleInexistant);
}

// The answers' service refusing every deletion.
class TReponsesRefusees : public TServiceInternetReponseQuest {
 public:
  using TServiceInternetReponseQuest::TServiceInternetReponseQuest;
  // The inherited constructors let this class be created with the same arguments as the real
  // service, and everything but the deletion still works as in the parent.
  void Supprimer(Cardinal) override { throw Exception(u"Refus"); }
};

// A cascade refused at its last step: the whole deletion undone, the picture kept.
TEST_F(ContenuInternet, UneCascadeEnEchecLaisseTout) {
  const Cardinal C = Categorie(u"Sorties", "JPEG1");
  const Cardinal A = Actualite(C, u"Musée");
  Dependants(A);
  // Created after the fixture's own answers' service, so that the cascade meets this one instead.
  // The cast gives the argument the same pointer type as B in the fixture, since FBase holds the
  // derived class.
  Creer<TReponsesRefusees>(Liste(), static_cast<TBaseXi*>(FBase.get()));
  EXPECT_THROW(GetServiceInternetCategorie(Liste())->Supprimer(C), Exception);
  EXPECT_TRUE(Table<TXiInternetCategorie>().ArticleExiste(C));
  EXPECT_TRUE(Table<TXiInternetInfosDiverses>().ArticleExiste(A));
  // One row in each table is what Dependants made for the single news item, so rows removed by
  // earlier steps of the cascade must be back.
  EXPECT_EQ(Table<TXiInternetRelationActualitePublic>().NombreArticles(), 1u);
  EXPECT_EQ(Table<TXiInternetRelationActualiteDocJointEtablissement>().NombreArticles(), 1u);
  EXPECT_EQ(Table<TXiInternetReponseQuest>().NombreArticles(), 1u);
  // The file on disk is checked apart from the records, because undoing record changes does not by
  // itself bring back an erased file.
  EXPECT_TRUE(fs::exists(CheminImage(C)));
}

// Unlike a category, an answer list does not take its news items along: they stay and their
// NumeroEnumere returns to 0, while the list's own answers are deleted. The list Autre, with its
// answer and its news item, must come through unchanged.
TEST_F(ContenuInternet, UneListeDeReponsesSupprimeeLaisseSesActualitesSansListe) {
  const Cardinal C = Categorie(u"Sondages"), L = Enumere(u"Oui ou non"), Autre = Enumere(u"Couleurs");
  Cardinal R1 = 0, R2 = 0, Gardee = 0;
  GetServiceInternetListeReponse(Liste())->Creer(L, 1, u"Oui", R1);
  GetServiceInternetListeReponse(Liste())->Creer(L, 2, u"Non", R2);
  GetServiceInternetListeReponse(Liste())->Creer(Autre, 1, u"Rouge", Gardee);
  const Cardinal A = Actualite(C, u"Sortie ?", L), B = Actualite(C, u"Couleur ?", Autre);
  GetServiceInternetEnumere(Liste())->Supprimer(L);
  EXPECT_FALSE(Table<TXiInternetEnumere>().ArticleExiste(L));
  EXPECT_EQ(Table<TXiInternetInfosDiverses>().Lire(A).NumeroEnumere, 0u);
  EXPECT_EQ(Table<TXiInternetInfosDiverses>().Lire(B).NumeroEnumere, Autre);
  EXPECT_EQ(Table<TXiInternetListeReponse>().ListeNumerosParIdent(), TCardinalDynArray{Gardee});
  // An answer names an existing list.
  Cardinal N = 0;
  // L was a valid number until the deletion above, so this also checks that the list is looked up
  // at the time of the call.
  EXPECT_THROW(GetServiceInternetListeReponse(Liste())->Creer(L, 1, u"Peut-être", N), EExceptionArticleInexistant);
  // For an answer 0 is refused, because it must belong to a list; for a news item 0 is accepted
  // and means no list.
  EXPECT_THROW(GetServiceInternetListeReponse(Liste())->ModifierInternetEnumere(Gardee, 0), EExceptionArticleInexistant);
}

// The flag decides about the file on disk alone. In both cases the category loses its file number
// and the external file's record is deleted, so with false a file remains that no record
// describes.
TEST_F(ContenuInternet, SupprimerImageGardeOuSupprimeLeFichier) {
  for (const bool SuppressionFichier : {false, true}) {
    SCOPED_TRACE(SuppressionFichier);
    const Cardinal C = Categorie(SuppressionFichier ? u"Avec" : u"Sans", "JPEG");
    // Read before the call, which sets the category's number to 0.
    const Cardinal Fichier = Table<TXiInternetCategorie>().Lire(C).NumeroFichierExterne;
    const fs::path Image = CheminImage(C);
    GetServiceInternetCategorie(Liste())->SupprimerImage(C, SuppressionFichier);
    EXPECT_EQ(Table<TXiInternetCategorie>().Lire(C).NumeroFichierExterne, 0u);
    EXPECT_FALSE(Table<TXiFichierExterne>().ArticleExiste(Fichier));
    // With false the file must still exist, with true it must be gone, hence the negation.
    EXPECT_EQ(fs::exists(Image), !SuppressionFichier);
  }
  // Without a picture, or without a category, nothing happens.
  const Cardinal SansImage = Categorie(u"Vide");
  // The count is taken after the loop, so it holds whatever the two cases left behind and compares
  // the two calls below alone.
  const auto Avant = Table<TXiFichierExterne>().NombreArticles();
  GetServiceInternetCategorie(Liste())->SupprimerImage(SansImage, true);
  // An unknown category is passed over without an exception here, where Supprimer would throw.
  GetServiceInternetCategorie(Liste())->SupprimerImage(9999, true);
  EXPECT_EQ(Table<TXiFichierExterne>().NombreArticles(), Avant);
  EXPECT_EQ(Table<TXiInternetCategorie>().Lire(SansImage).NumeroFichierExterne, 0u);
}

TEST_F(ContenuInternet, ImageModifieeRelueEtToutesImagesInchangees) {
  const Cardinal C = Categorie(u"Sorties", "ANCIENNE");
  TFluxSerialisable Nouvelle = Flux("NOUVELLE");
  GetServiceInternetCategorie(Liste())->ModifierImage(C, &Nouvelle);
  // The stream already holds text so that the reading is seen to replace the content: appending
  // would give \"resteNOUVELLE\".
  TFluxSerialisable Lue = Flux("reste");
  EXPECT_EQ(GetServiceInternetCategorieServeur(Liste())->LireImage(C, &Lue), nullptr);
  EXPECT_EQ(std::string(Lue.Octets().begin(), Lue.Octets().end()), "NOUVELLE");
  // The stream comes back at its start, so the caller can read the picture at once without moving
  // it.
  EXPECT_EQ(Lue.GetPosition(), 0);
  TFluxSerialisable Toutes = Flux("abc");
  // Position 1 is neither the start nor the end of the three bytes, so a call that rewound the
  // stream or read it through would be noticed. The category has a picture at this point, and
  // still nothing is added.
  Toutes.SetPosition(1);
  GetServiceInternetCategorie(Liste())->LireToutesImages(&Toutes);
  EXPECT_EQ(std::string(Toutes.Octets().begin(), Toutes.Octets().end()), "abc");
  EXPECT_EQ(Toutes.GetPosition(), 1);
}

// The category is required both at creation and on a later change, whereas the answer list may be
// left out but must exist when given.
TEST_F(ContenuInternet, UneActualiteDemandeSaCategorieEtUneListeExistanteOuAucune) {
  const Cardinal C = Categorie(u"Sorties");
  EXPECT_NE(Actualite(C, u"Sans liste", 0), 0u);
  EXPECT_THROW(Actualite(0, u"Sans catégorie"), EExceptionArticleInexistant);
  EXPECT_THROW(Actualite(C, u"Liste inconnue", 9999), EExceptionArticleInexistant);
  const Cardinal A = Actualite(C, u"Musée");
  EXPECT_THROW(GetServiceInternetInfosDiverses(Liste())->ModifierCategorieActualite(A, 0), EExceptionArticleInexistant);
  // A change of the person's kind is accepted with the number 0, so the number is not required to
  // name an existing person.
  GetServiceInternetInfosDiverses(Liste())->ModifierNumeroIndividu(A, tGI_Professeur, 0);
  EXPECT_EQ(Table<TXiInternetInfosDiverses>().Lire(A).GenreIndividu, tGI_Professeur);
  // The two items are \"Sans liste\" and \"Musée\"; the refused creations in between have left no
  // record.
  EXPECT_EQ(Table<TXiInternetInfosDiverses>().NombreArticles(), 2u);
}

TEST_F(ContenuInternet, UnLienDeDocumentModifieGardeSonIdent) {
  const Cardinal A = Actualite(Categorie(u"Sorties"), u"Musée"), B = Actualite(Categorie(u"Sports"), u"Match");
  Cardinal L = 0;
  GetServiceInternetRelationActualiteDocJointEtablissement(Liste())->Creer(FDocument, A, L);
  const Cardinal Ident = Table<TXiInternetRelationActualiteDocJointEtablissement>().Lire(L).Ident;
  TypeInternetRelationActualiteDocJointEtablissement R{};
  // A deliberately different ident: if Modifier copied the record as given, the stored ident would
  // become Ident + 77 and the check below would fail. The other fields are taken from R, as the
  // move from item A to item B shows.
  R.Ident = Ident + 77;
  R.NumeroDocJointEtablissement = FDocument;
  R.NumeroInternetActualite = B;
  GetServiceInternetRelationActualiteDocJointEtablissement(Liste())->Modifier(L, R);
  EXPECT_EQ(Table<TXiInternetRelationActualiteDocJointEtablissement>().Lire(L).Ident, Ident);
  EXPECT_EQ(Table<TXiInternetRelationActualiteDocJointEtablissement>().Lire(L).NumeroInternetActualite, B);
  EXPECT_THROW(GetServiceInternetRelationActualiteDocJointEtablissement(Liste())->Modifier(9999, R),
               EExceptionArticleInexistant);
}

// Each event with its publics' and documents' links; the array deletion under each option.
TEST_F(ContenuInternet, EvenementsSupprimesParTableauSelonLOption) {
  struct TCas {
    TypeOptionOperationTableau Option;
    bool Leve;
    size_t Restants;  // of the two events
  };
  // With OOT_AnnulerSiErreur the unknown number makes the call throw and both events stay. With
  // the two other options the call returns, both events are deleted and the failure is found in
  // the result.
  for (const TCas Cas : {TCas{OOT_AnnulerSiErreur, true, 2}, TCas{OOT_ContinuerSiErreur, false, 0},
                         TCas{OOT_ContinuerSiErreurRetourSucces, false, 0}}) {
    SCOPED_TRACE(int(Cas.Option));
    // One event carries the public's link and the other the document's link, so each link table
    // holds one row when nothing is deleted and none when both events are.
    const Cardinal E1 = Evenement(u"Kermesse"), E2 = Evenement(u"Concert");
    Cardinal P = 0, D = 0;
    GetServiceInternetRelationEvenementPublic(Liste())->AjouterPublicAEvenement(InternetPublic_Classe, FClasse, E1, P);
    GetServiceInternetRelationEvenementDocJointEtablissement(Liste())->Creer(FDocument, E2, D);
    // Declared outside the lambda so that the result can still be examined after the call.
    TRef<IResultat> R;
    const auto Appel = [&] {
      // The unknown number stands between two valid ones: E1 shows whether work done before the
      // failure is undone, E2 whether the work goes on after it.
      R = GetServiceInternetEvenement(Liste())->SupprimerTableau({E1, 9999, E2}, Cas.Option);
    };
    if (Cas.Leve) {
      EXPECT_THROW(Appel(), Exception);
    } else {
      Appel();
      const auto Partiel = Supports<IResultatOperationTableau>(R);
      // The result is used through this interface just below, so the test stops here if it is not
      // offered.
      ASSERT_TRUE(Partiel);
      TCardinalDynArray Echecs;
      Partiel->GetNumerosEnErreur(Echecs);
      EXPECT_EQ(Echecs, TCardinalDynArray{9999});
      EXPECT_EQ(Partiel->NbSucces(), 2);
    }
    EXPECT_EQ(Table<TXiInternetEvenement>().NombreArticles(), Cas.Restants);
    EXPECT_EQ(Table<TXiInternetRelationEvenementPublic>().NombreArticles(), Cas.Restants ? 1u : 0u);
    EXPECT_EQ(Table<TXiInternetRelationEvenementDocJointEtablissement>().NombreArticles(), Cas.Restants ? 1u : 0u);
    // The cases share one base. Where the events were kept they are deleted now, so that the
    // counts of the next case start again from zero.
    if (Cas.Restants) GetServiceInternetEvenement(Liste())->SupprimerTableau({E1, E2}, OOT_AnnulerSiErreur);
  }
}

// A meal's dishes: added by array (an unknown dish reported), then a dish and a meal deleted
// with their links.
TEST_F(ContenuInternet, RepasEtPlatsSupprimesAvecLeursLiens) {
  Cardinal Repas = 0, AutreRepas = 0, Soupe = 0, Tarte = 0;
  GetServiceInternetRepas(Liste())->Creer(46000, u"Lundi", true, Repas);
  GetServiceInternetRepas(Liste())->Creer(46001, u"Mardi", true, AutreRepas);
  GetServiceInternetAliment(Liste())->Creer(u"Soupe", Entree, Soupe);
  GetServiceInternetAliment(Liste())->Creer(u"Tarte", Dessert, Tarte);
  // Soupe and Tarte are linked to Repas and 9999 is counted as one error, which gives two links.
  // The single addition of Tarte to AutreRepas below brings them to three.
  const TRef<IResultat> R = GetServiceInternetRelationRepasAliment(Liste())->AjouterTableauRelationAlimentAuRepas(
      {Soupe, 9999, Tarte}, Repas, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Supports<IResultatOperationTableau>(R));
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbErreurs(), 1);
  Cardinal L = 0;
  GetServiceInternetRelationRepasAliment(Liste())->AjouterRelationAlimentAuRepas(Tarte, AutreRepas, L);
  EXPECT_EQ(Table<TXiInternetRelationRepasAliment>().NombreArticles(), 3u);
  // L is passed again as the number to fill in, and the last list check still uses it for the link
  // of AutreRepas, so it relies on a refused call leaving L unchanged.
  EXPECT_THROW(GetServiceInternetRelationRepasAliment(Liste())->AjouterRelationAlimentAuRepas(Soupe, 9999, L),
               EExceptionArticleInexistant);
  // Deleting Soupe removes one link of the three. Deleting Repas then removes its link to Tarte,
  // which leaves L, the link of Tarte to the other meal.
  GetServiceInternetAliment(Liste())->Supprimer(Soupe);
  EXPECT_EQ(Table<TXiInternetRelationRepasAliment>().NombreArticles(), 2u);
  GetServiceInternetRepas(Liste())->Supprimer(Repas);
  EXPECT_FALSE(Table<TXiInternetRepas>().ArticleExiste(Repas));
  EXPECT_EQ(Table<TXiInternetRelationRepasAliment>().ListeNumerosParIdent(), TCardinalDynArray{L});
  EXPECT_TRUE(Table<TXiInternetAliment>().ArticleExiste(Tarte));
}

TEST_F(ContenuInternet, UneReponseDemandeSonActualiteEtSonEleve) {
  const Cardinal A = Actualite(Categorie(u"Sondages"), u"Sortie ?");
  Cardinal N = 0;
  // Each call has one valid reference and one that is not, so the news item and the pupil are
  // shown to be checked separately. The pupil's number 0 is refused like an unknown one.
  EXPECT_THROW(GetServiceInternetReponseQuest(Liste())->Creer(A, 0, 0, {}, u"", true, N), EExceptionArticleInexistant);
  EXPECT_THROW(GetServiceInternetReponseQuest(Liste())->Creer(9999, FEleve, 0, {}, u"", true, N),
               EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiInternetReponseQuest>().NombreArticles(), 0u);
}

TEST_F(ContenuInternet, UnDocumentEtSonFichierSousSonLibelle) {
  struct TCas {
    const char16_t* Adresse;
    const char16_t* Libelle;
    const char16_t* AdresseAttendue;
  };
  // With an empty address the label is stored as the physical address; a given address is stored
  // as it is. In both cases the file on disk takes its name from the label, so the second is found
  // as menu.pdf and not under its full path.
  for (const TCas& C : {TCas{u"", u"reglement.pdf", u"reglement.pdf"}, TCas{u"C:\\docs\\menu.pdf", u"menu.pdf", u"C:\\docs\\menu.pdf"}}) {
    TFluxSerialisable F = Flux("%PDF");
    Cardinal N = 0;
    GetServiceDocJointEtablissement(Liste())->CreerPieceJointe(C.Adresse, C.Libelle, &F, N);
    const TypeDocJointEtablissement D = Table<TXiDocJointEtablissement>().Lire(N);
    EXPECT_EQ(D.LienExterne.NatureDocument, DJ_Fichier);
    EXPECT_EQ(D.LienExterne.LibellePublie, C.Libelle);
    EXPECT_EQ(D.LienExterne.AdressePhysique, C.AdresseAttendue);
    EXPECT_TRUE(fs::exists(fs::path(FDossier.Texte("racine/documents")) / StringVersUtf8(C.Libelle)));
  }
}

// A label leaving the documents' folder: refused, nothing made or renamed.
TEST_F(ContenuInternet, UnLibelleHorsDuDossierEstRefuse) {
  // Documents and external files are counted together, since a refusal coming after one of the two
  // records was made would leave it behind.
  const auto Avant = std::pair(Table<TXiDocJointEtablissement>().NombreArticles(), Table<TXiFichierExterne>().NombreArticles());
  // The third label starts inside the folder and leaves it only once resolved: a, back to the
  // documents' folder, then one level above. A check of the label's first characters alone would
  // let it pass.
  for (const char16_t* Libelle : {u"../dehors.pdf", u"/tmp/absolu.pdf", u"a/../../b.pdf"}) {
    TFluxSerialisable F = Flux("%PDF");
    Cardinal N = 0;
    // Written as a try block, not EXPECT_THROW, because the message is checked too. ADD_FAILURE is
    // reached when nothing was thrown.
    try {
      GetServiceDocJointEtablissement(Liste())->CreerPieceJointe(u"", Libelle, &F, N);
      ADD_FAILURE() << StringVersUtf8(Libelle);
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Contexte d'appel incorrect");
    }
  }
  EXPECT_EQ(std::pair(Table<TXiDocJointEtablissement>().NombreArticles(), Table<TXiFichierExterne>().NombreArticles()), Avant);
  TFluxSerialisable F = Flux("%PDF");
  Cardinal N = 0;
  GetServiceDocJointEtablissement(Liste())->CreerPieceJointe(u"", u"plan.pdf", &F, N);
  // Renaming is held to the same rule as creation. The document must keep its label and its file
  // its place.
  EXPECT_THROW(GetServiceDocJointEtablissement(Liste())->ModifierLibellePublie(N, u"../plan.pdf"), Exception);
  EXPECT_EQ(Table<TXiDocJointEtablissement>().Lire(N).LienExterne.LibellePublie, u"plan.pdf");
  EXPECT_TRUE(fs::exists(fs::path(FDossier.Texte("racine/documents")) / "plan.pdf"));
  // This is where ../plan.pdf would have led from the documents' folder.
  EXPECT_FALSE(fs::exists(fs::path(FDossier.Texte("racine")) / "plan.pdf"));
}

TEST_F(ContenuInternet, UnDocumentModifieRenommePuisSupprimeAvecSesLiens) {
  TFluxSerialisable F = Flux("%PDF-1");
  Cardinal N = 0;
  GetServiceDocJointEtablissement(Liste())->CreerPieceJointe(u"C:\\plan.pdf", u"plan.pdf", &F, N);
  TFluxSerialisable G = Flux("%PDF-2");
  // An empty address makes the physical address fall back to the label, so C:\\plan.pdf becomes
  // plan.pdf; the content is replaced as well, as the reading further down confirms.
  GetServiceDocJointEtablissement(Liste())->Modifier(N, u"", &G);
  EXPECT_EQ(Table<TXiDocJointEtablissement>().Lire(N).LienExterne.AdressePhysique, u"plan.pdf");
  // A new label also renames the file on disk, since the file is stored under its label.
  GetServiceDocJointEtablissement(Liste())->ModifierLibellePublie(N, u"plan2.pdf");
  const fs::path Fichier = fs::path(FDossier.Texte("racine/documents")) / "plan2.pdf";
  EXPECT_TRUE(fs::exists(Fichier));
  TFluxSerialisable Lu;
  EXPECT_EQ(GetServiceDocJointEtablissementServeur(Liste())->RecupererSurLeClient(N, &Lu), nullptr);
  EXPECT_EQ(std::string(Lu.Octets().begin(), Lu.Octets().end()), "%PDF-2");
  const Cardinal A = Actualite(Categorie(u"Sorties"), u"Musée"), E = Evenement(u"Kermesse");
  Cardinal L1 = 0, L2 = 0, Garde = 0;
  GetServiceInternetRelationActualiteDocJointEtablissement(Liste())->Creer(N, A, L1);
  GetServiceInternetRelationEvenementDocJointEtablissement(Liste())->Creer(N, E, L2);
  // The same news item now has two document links. Deleting document N must remove L1 and leave
  // this one, so links are chosen by document and not by news item.
  GetServiceInternetRelationActualiteDocJointEtablissement(Liste())->Creer(FDocument, A, Garde);
  // Read before the deletion, as the number is held by the document's own record.
  const Cardinal NumeroFichier = Table<TXiDocJointEtablissement>().Lire(N).LienExterne.NumeroFichierExterne;
  GetServiceDocJointEtablissement(Liste())->Supprimer(N);
  EXPECT_FALSE(Table<TXiDocJointEtablissement>().ArticleExiste(N));
  EXPECT_EQ(Table<TXiInternetRelationActualiteDocJointEtablissement>().ListeNumerosParIdent(), TCardinalDynArray{Garde});
  EXPECT_EQ(Table<TXiInternetRelationEvenementDocJointEtablissement>().NombreArticles(), 0u);
  EXPECT_FALSE(Table<TXiFichierExterne>().ArticleExiste(NumeroFichier));
  EXPECT_FALSE(fs::exists(Fichier));
  EXPECT_TRUE(Table<TXiDocJointEtablissement>().ArticleExiste(FDocument));
}

// The dates of the weeks of a set; weeks 53 to 55 change nothing; an unset date is now.
TEST_F(ContenuInternet, LesSemainesDUnePublication) {
  // Builds a set of weeks as bits, week S being bit S: {3, 4} gives 8 + 16 = 24. The 1 is widened
  // to 64 bits before the shift, because weeks from 32 on would not fit a 32-bit value.
  const auto Semaines = [](std::initializer_list<Integer> AListe) {
    TypeDomaine D;
    for (const Integer S : AListe) D.FValeur |= uint64_t(1) << S;
    return D;
  };
  // Lists the weeks that have a date, in rising order, with that date. A date of 0 means the week
  // has none and is left out.
  const auto Dates = [&](Cardinal N) {
    std::vector<std::pair<Integer, TDateTime>> R;
    const TypePublication P = Table<TXiPublication>().Lire(N);
    for (Integer S = 1; S <= 52; ++S)
      if (const TDateTime D = P.DatesPublication[TypeIntervalleDomaineHebdomadaire(S)]; D != 0) R.push_back({S, D});
    return R;
  };
  using TDates = std::vector<std::pair<Integer, TDateTime>>;
  Cardinal N = 0;
  GetServicePublication(Liste())->Creer(ClasseEx, FClasse, gpKrtHTML, 46000, Semaines({3, 4, 53, 54, 55}), 0, N);
  EXPECT_EQ(Dates(N), (TDates{{3, 46000}, {4, 46000}}));
  // Dates are added to those already there: weeks 3 and 4 keep 46000 while week 5 receives 46100.
  GetServicePublication(Liste())->ModifierDates(N, 46100, Semaines({5, 55}));
  EXPECT_EQ(Dates(N), (TDates{{3, 46000}, {4, 46000}, {5, 46100}}));
  // Infinity is how an unset date is passed. It must not be stored as such, since the current date
  // takes its place.
  GetServicePublication(Liste())->ModifierDates(N, std::numeric_limits<double>::infinity(), Semaines({6}));
  // The last pair is week 6, the highest week set so far.
  const TDateTime Maintenant = Dates(N).back().second;
  EXPECT_TRUE(std::isfinite(Maintenant));
  // The current time cannot be compared exactly, so a lower bound is used; the test needs a clock
  // whose date lies beyond 46000.
  EXPECT_GT(Maintenant, 46000);
  // The array forms record the failures alone.
  const TRef<IResultat> R = GetServicePublication(Liste())->ModifierDatesTableau({N, 9999}, 46200, Semaines({7}),
                                                                              OOT_ContinuerSiErreur);
  ASSERT_TRUE(Supports<IResultatOperationTableau>(R));
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 0);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbErreurs(), 1);
  const TRef<IResultat> S = GetServicePublication(Liste())->SupprimerTableau({9999, N}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Supports<IResultatOperationTableau>(S));
  // N was deleted, as the empty table below shows, yet it is not counted as a success. The events'
  // array deletion differs here, as it counts its two successes.
  EXPECT_EQ(Supports<IResultatOperationTableau>(S)->NbSucces(), 0);
  EXPECT_EQ(Supports<IResultatOperationTableau>(S)->NbErreurs(), 1);
  EXPECT_EQ(Table<TXiPublication>().NombreArticles(), 0u);
}

// ModifierValeur: (value given, changed flag) over an entry whose value, default and flag the
// case gives; what is stored then, and whether it was written.
TEST_F(ContenuInternet, LaValeurDUneEntreeDeLArbre) {
  struct TCas {
    const char16_t *Valeur, *Defaut;
    bool Modifie;
    const char16_t* Donnee;
    bool DonneeModifiee;
    const char16_t *ValeurAttendue, *DefautAttendu;
    bool ModifieAttendu;
  };
  // A value given as not modified becomes the default too and clears the flag; one given as
  // modified leaves the default alone and sets it. In the first case value and default already
  // equal the given one, so the stored flag stays true although false was passed. In the third the
  // value is equal but the default differs, so the entry is written.
  for (const TCas& C : {
           TCas{u"bleu", u"bleu", true, u"bleu", false, u"bleu", u"bleu", true},   // nothing written
           TCas{u"bleu", u"bleu", false, u"vert", true, u"vert", u"bleu", true},   // the default kept
           TCas{u"vert", u"bleu", true, u"vert", false, u"vert", u"vert", false},  // the default follows
           TCas{u"vert", u"bleu", true, u"rouge", false, u"rouge", u"rouge", false},
       }) {
    SCOPED_TRACE(StringVersUtf8(C.Donnee));
    Cardinal N = 0;
    // The running number makes each case's entry name different, as all four are created in the
    // same base.
    GetServicePublicationSurInternet(Liste())->Creer(0, u"Couleur" + IntToStr(Integer(FIdent++)), 0, TypeHttpString, C.Defaut,
                                                    1, true, N);
    TypePublicationSurInternet P = Table<TXiPublicationSurInternet>().Lire(N);
    // A new entry starts with its value, rank and published state equal to their defaults and with
    // the modified flag off.
    EXPECT_EQ(std::tuple(P.Valeur, P.ValeurParDefaut, P.ValeurModifie, P.Rang, P.RangParDefaut, P.Publie, P.PublieParDefaut),
              std::tuple(String(C.Defaut), String(C.Defaut), false, 1u, 1u, true, true));
    // The case's starting state is set through the whole-record Modifier, because ModifierValeur
    // is the method under test and could not produce every combination, such as a value equal to
    // its default with the flag on.
    P.Valeur = C.Valeur;
    P.ValeurModifie = C.Modifie;
    P.Ident += 1000;  // the stored ident stays
    GetServicePublicationSurInternet(Liste())->Modifier(N, P);
    const Cardinal Ident = Table<TXiPublicationSurInternet>().Lire(N).Ident;
    // P.Ident was raised by 1000 in the local copy alone, so this equality means that the stored
    // ident did not move.
    EXPECT_EQ(Ident + 1000, P.Ident);
    GetServicePublicationSurInternet(Liste())->ModifierValeur(N, C.Donnee, C.DonneeModifiee);
    const TypePublicationSurInternet Q = Table<TXiPublicationSurInternet>().Lire(N);
    EXPECT_EQ(std::tuple(Q.Valeur, Q.ValeurParDefaut, Q.ValeurModifie),
              std::tuple(String(C.ValeurAttendue), String(C.DefautAttendu), C.ModifieAttendu));
  }
  // The rank and the flag follow the same rule; the index is written only when it changes.
  Cardinal N = 0;
  GetServicePublicationSurInternet(Liste())->Creer(0, u"Rang", 2, TypeHttpCardinal, u"", 4, false, N);
  // Given as modified, the rank goes from 4 to 7 and its default stays 4. The published state
  // below is given as not modified, so its default turns from false to true along with it and its
  // flag stays off.
  GetServicePublicationSurInternet(Liste())->ModifierRang(N, 7, true);
  GetServicePublicationSurInternet(Liste())->ModifierPublie(N, true, false);
  GetServicePublicationSurInternet(Liste())->ModifierIndice(N, 3);
  const TypePublicationSurInternet P = Table<TXiPublicationSurInternet>().Lire(N);
  EXPECT_EQ(std::tuple(P.Rang, P.RangParDefaut, P.RangModifie, P.Publie, P.PublieParDefaut, P.PublieModifie, P.Indice),
            std::tuple(7u, 4u, true, true, true, false, 3u));
  EXPECT_THROW(GetServicePublicationSurInternet(Liste())->ModifierValeur(9999, u"x", false), Exception);
}

}  // namespace
}  // namespace test
}  // namespace qv
