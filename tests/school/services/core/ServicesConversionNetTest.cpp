// The services the older students' layouts call, as the services layer publishes them: a
// student read from an older base gets login records made by the base's login-record service
// (a taken login generated again), addresses and history students by the base's services when
// it has them, the others coming from the stand-ins; the course links by the
// base's course-resource links' service; an older homework-book entry's lesson content on the
// tables.
#include "school/services/core/ServicesConversionNetServices.h"

#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "school/services/people/ServiceAuthentifiant.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/services/teaching/ServicesCoursVlt.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/people/NetTableDor_Eleve.h"
#include "school/stored/lists/NetTableDor_RegimeSortie.h"
#include "school/stored/life/NetTableDor_TypeDeStage.h"
#include "school/services/life/ServicesSessionsStage.h"
#include "school/services/people/ServicesEtablissements.h"
#include "school/services/people/ServiceProfesseur.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/school/stored/people/ServicesConversionEssai.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

class ServicesConversionNet : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
    FBase.Charger(PQV_VELTRAC, {15});
    TSetupBaseXi::SetServices(&FBase.Xi(), &FListe);
    CreerServicesPersonnes(&FListe, &FBase.Net(), &FBase.Xi());
    PublierServicesConversionNet(TRef<IServicesConversionNet>(FAutres));
  }
  void TearDown() override {
    RetirerServicesConversionNet();
    TSetupBaseXi::SetServices(&FBase.Xi(), nullptr);
    FListe.Vider();
  }

  TBaseDorEssai FBase;
  TListeProxiesServicesInvocables FListe;
  TRef<TServicesConversionEssai> FAutres{Construire<TServicesConversionEssai>()};
};

TEST_F(ServicesConversionNet, LesLoginsDesElevesLusSontCreesParLeServiceDesAuthentifiants) {
  // Two students of a kind-3 base holding the same own login: the second gets a generated one.
  for (Cardinal Ident : {62u, 63u}) {
    TypeNetEleveVLTAvantDorvan Present;
    Present.Ident = Ident;
    Present.Nom = Ident == 62 ? u"Bernard" : u"Blanc";
    Present.Prenom = u"Anne";
    Present.Login.SetValeur(u"abernard");
    Present.MotDePasse.SetValeur(u"secret");
    TRef<IErreur> Erreur;
    ASSERT_NE(LireEleve(FBase, OctetsChampParChamp(Present), Erreur), 0u);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  }
  auto* Eleves = test::TableEleves(FBase.Xi());
  auto* Logins = FBase.Xi().Table<TXiAuthentifiant>();
  const TypeEleve Premier = Eleves->Lire(Eleves->NumeroDeIdent(62));
  const TypeEleve Second = Eleves->Lire(Eleves->NumeroDeIdent(63));
  EXPECT_EQ(Logins->Lire(Premier.NumeroAuthentifiant).Login.GetValeur(), u"ABERNARD");
  EXPECT_EQ(Logins->Lire(Premier.NumeroAuthentifiant).MotDePasse.GetValeur(), u"secret");
  EXPECT_EQ(Logins->Lire(Second.NumeroAuthentifiant).Login.GetValeur(), u"ABLANC");
  EXPECT_NE(Premier.NumeroAuthentifiantENT, 0u);
  // None went through the stand-ins.
  EXPECT_TRUE(FAutres->FAuthentifiants.empty());
  EXPECT_EQ(Logins->NombreArticles(), 4u);

  // Deleting one goes through the service too, with its cascade: the student gets a new one.
  GetServicesConversionNet()->SupprimerAuthentifiant(&FBase.Xi(), Second.NumeroAuthentifiantENT);
  EXPECT_FALSE(Logins->ArticleExiste(Second.NumeroAuthentifiantENT));
  EXPECT_NE(Eleves->Lire(Eleves->NumeroDeIdent(63)).NumeroAuthentifiantENT, 0u);
  EXPECT_TRUE(FAutres->FSuppressions.empty());
}

TEST_F(ServicesConversionNet, AdressesEtAnciensElevesParLesServicesDeLaBaseSinonParLesSubstituts) {
  TypeCoordonnees Adresse{};
  Adresse.Adresse1 = u"2 rue Neuve";
  const Cardinal N = GetServicesConversionNet()->CreerCoordonnees(&FBase.Xi(), Adresse);
  EXPECT_EQ(FBase.Xi().Table<TXiCoordonnees>()->Lire(N).Adresse1, u"2 rue Neuve");
  const Cardinal H = GetServicesConversionNet()->CreerEleveHistorique(&FBase.Xi(), u"Roy", u"Eve", 40000, u"N7");
  EXPECT_EQ(FBase.Xi().Table<TXiEleveHistorique>()->Lire(H).NumeroNational, u"N7");
  GetServicesConversionNet()->SupprimerCoordonnees(&FBase.Xi(), N);
  EXPECT_FALSE(FBase.Xi().Table<TXiCoordonnees>()->ArticleExiste(N));
  EXPECT_TRUE(FAutres->FCoordonnees.empty());
  EXPECT_TRUE(FAutres->FHistoriques.empty());
  // A list without those services: the stand-ins.
  FListe.Vider();
  GetServicesConversionNet()->CreerCoordonnees(&FBase.Xi(), Adresse);
  GetServicesConversionNet()->CreerEleveHistorique(&FBase.Xi(), u"Roy", u"Eve", 40001, u"N8");
  EXPECT_EQ(FAutres->FCoordonnees.size(), 1u);
  EXPECT_EQ(FAutres->FHistoriques.size(), 1u);
}

TEST_F(ServicesConversionNet, SansServiceDesAuthentifiantsLaCreationEstRefusee) {
  FListe.Vider();
  TypeAuthentifiant A;
  FBase.Xi().Table<TXiAuthentifiant>()->InitialiserContenu(A);
  EXPECT_THROW(GetServicesConversionNet()->CreerAuthentifiant(&FBase.Xi(), A), Exception);
  // A service the list lacks raises too when no stand-in is given.
  PublierServicesConversionNet();
  EXPECT_THROW(GetServicesConversionNet()->CreerVille(&FBase.Xi(), TypeVille{}), Exception);
  EXPECT_EQ(FBase.Xi().Table<TXiAuthentifiant>()->NombreArticles(), 0u);
}

// The exit regimes' service counting its creations.
class TServiceRegimeSortieCompte : public TServiceRegimeSortie {
 public:
  using TServiceRegimeSortie::TServiceRegimeSortie;
  void Creer(const String& ACode, const String& ADescription, Cardinal& ANumeroCree) override {
    ++FCreations;
    TServiceRegimeSortie::Creer(ACode, ADescription, ANumeroCree);
  }
  int FCreations = 0;
};

TEST_F(ServicesConversionNet, LesListesDeReferenceSontCreeesParLeursServices) {
  // The departements' service normalises the code; the table alone keeps it as given.
  const Cardinal D = GetServicesConversionNet()->CreerDepartement(&FBase.Xi(), u"7", u"Ardeche");
  EXPECT_EQ(FBase.Xi().Table<TXiDepartement>()->Lire(D).Code, u"007");
  // The default exit regime, missing, is made again by the exit regimes' service.
  const auto Service = qv::Creer<TServiceRegimeSortieCompte>(&FListe, &FBase.Xi());
  auto* Regimes = FBase.Xi().Table<TXiRegimeSortie>();
  if (const Cardinal Ancien = Regimes->NumeroDeChamp(Regimes->FIndexCode, &TypeRegimeSortie::Code, String())) {
    TypeRegimeSortie R = Regimes->Lire(Ancien);
    R.Code = u"ANCIEN";
    Regimes->ModifierArticleSansControle(Ancien, R);
  }
  TGestionnaireArticlesInitiauxRegimeSortie(&FBase.Xi()).InitialiserArticlesSysteme(false);
  EXPECT_EQ(Service->FCreations, 1);
  const Cardinal Defaut = Regimes->NumeroRegimeSortieParDefaut();
  ASSERT_NE(Defaut, 0u);
  EXPECT_EQ(Regimes->Lire(Defaut).Code, u"");
  FListe.Vider();
  const Cardinal D2 = GetServicesConversionNet()->CreerDepartement(&FBase.Xi(), u"8", u"Ardennes");
  EXPECT_EQ(FBase.Xi().Table<TXiDepartement>()->Lire(D2).Code, u"8");
}

// The internship kinds' service counting its creations.
class TServiceTypeDeStageCompte : public TServiceTypeDeStage {
 public:
  using TServiceTypeDeStage::TServiceTypeDeStage;
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override {
    ++FCreations;
    TServiceTypeDeStage::Creer(ALibelle, ANumeroCree);
  }
  int FCreations = 0;
};

// The built-in internship kinds a base lacks are made by the kinds' service, then given their
// built-in origins and protected; "En entreprise" is the default kind.
TEST_F(ServicesConversionNet, LesTypesDeStagePredefinisSontCreesParLeurService) {
  const auto Service = qv::Creer<TServiceTypeDeStageCompte>(&FListe, &FBase.Xi());
  auto& Types = *FBase.Xi().Table<TXiTypeDeStage>();
  Types.Vider();
  TGestionnaireArticlesInitiauxTypeDeStage(&FBase.Xi()).InitialiserArticlesSysteme(false);
  EXPECT_EQ(Service->FCreations, 3);
  ASSERT_EQ(Types.NombreArticles(), 3u);
  for (const Cardinal N : Types.ListeNumeros()) {
    EXPECT_EQ(Types.Lire(N).OrigineCreation, TXiTypeDeStage::OrigineDeLibelle(Types.Lire(N).Libelle));
    EXPECT_FALSE(Types.EstSupprimable(N));
  }
  EXPECT_EQ(Types.Lire(Types.NumeroTypeParDefaut()).OrigineCreation, OCTDS_Pre_EnEntreprise);
}

// An older base's course links are made by the base's course-resource links' service, with its
// checks: a kind it does not handle is refused, a room label names the room of that name, made
// once. Without that service in the list, nothing is written.
TEST_F(ServicesConversionNet, LesLiensDesCoursSontCreesParLeServiceDesLiens) {
  FListe.Vider();
  qv::Creer<TServiceRelationCoursRessource>(&FListe, &FBase.Net(), &FBase.Xi());
  // The built-in empty alternation and empty subject that every new link names...
  auto& Alternances = *FBase.Xi().Table<TXiAlternance>();
  TypeAlternance A;
  Alternances.InitialiserContenu(A);
  A.OrigineCreation = OCA_Vide;
  Alternances.SetNumeroParOrigine(OCA_Vide, Alternances.Creer(A));
  auto& Matieres = *FBase.Xi().Table<TXiMatiere>();
  TypeMatiere M;
  Matieres.InitialiserContenu(M);
  Matieres.SetNumeroMatiereVide(Matieres.Creer(M));
  // And the principal site a new room is on.
  auto& Sites = *FBase.Xi().Table<TXiSite>();
  TypeSite Site;
  Sites.InitialiserContenu(Site);
  Site.Nom = u"Principal";
  Sites.SetNumeroSitePrincipal(Sites.Creer(Site));
  TypeCours C;
  FBase.Xi().Table<TXiCours>()->InitialiserContenu(C);
  C.Ident = 71;
  const Cardinal Cours = FBase.Xi().Table<TXiCours>()->CreerArticleSansControle(C);
  TypeProfesseur P;
  FBase.Xi().Table<TXiProfesseur>()->InitialiserContenu(P);
  P.Ident = 72;
  P.Nom = u"MARTIN";
  const Cardinal Prof = FBase.Xi().Table<TXiProfesseur>()->CreerArticleSansControle(P);
  auto& Liens = *FBase.Xi().Table<TXiRelationCoursRessource>();
  auto& Salles = *FBase.Xi().Table<TXiSalle>();
  IServicesConversionNet& S = *GetServicesConversionNet();

  const Cardinal L = S.CreerRelationCoursRessource(&FBase.Xi(), Cours, Prof, Professeur);
  EXPECT_EQ(Liens.Lire(L).NumeroRessource, Prof);
  EXPECT_EQ(Liens.Lire(L).GenreRessource, Professeur);
  EXPECT_THROW(S.CreerRelationCoursRessource(&FBase.Xi(), Cours, Prof, PartieDivision), EArgumentInvalide);
  const Integer SallesAvant = Salles.NombreArticles();
  S.CreerRelationCoursPourLibelleSalle(&FBase.Xi(), Cours, u"B12");
  S.CreerRelationCoursPourLibelleSalle(&FBase.Xi(), Cours, u"B12");
  EXPECT_EQ(Salles.NombreArticles(), SallesAvant + 1);
  const Cardinal B12 = Salles.ChercherParNom(u"B12");
  EXPECT_EQ(Liens.NumerosRelationsDeCoursEtGenre(Cours, Salle).size(), 2u);
  for (Cardinal N : Liens.NumerosRelationsDeCoursEtGenre(Cours, Salle)) EXPECT_EQ(Liens.Lire(N).NumeroRessource, B12);

  FListe.Vider();
  const Integer LiensAvant = Liens.NombreArticles();
  EXPECT_THROW(S.CreerRelationCoursRessource(&FBase.Xi(), Cours, Prof, Professeur), Exception);
  EXPECT_THROW(S.CreerRelationCoursPourLibelleSalle(&FBase.Xi(), Cours, u"C3"), Exception);
  EXPECT_EQ(Liens.NombreArticles(), LiensAvant);
  EXPECT_EQ(Salles.ChercherParNom(u"C3"), 0u);
}

// An older entry's lesson content without the contents' service: the content and its link to the
// entry after the entry's contents; a missing entry or category refused, nothing left.
TEST_F(ServicesConversionNet, LeContenuDUneAncienneEntreeEstLieASonEntree) {
  TypeCours C;
  FBase.Xi().Table<TXiCours>()->InitialiserContenu(C);
  C.Ident = 71;
  TypeCahierDeTexte Cahier{};
  Cahier.Ident = 73;
  Cahier.NumeroCours = FBase.Xi().Table<TXiCours>()->CreerArticleSansControle(C);
  const Cardinal Entree = FBase.Xi().Table<TXiCahierDeTexte>()->CreerArticleSansControle(Cahier);
  auto& Contenus = *FBase.Xi().Table<TXiContenuDeCours>();
  auto& Liens = *FBase.Xi().Table<TXiRelationCahierDeTexteElement>();
  IServicesConversionNet& S = *GetServicesConversionNet();

  const Cardinal Premier = S.CreerContenuDeCahierDeTexte(&FBase.Xi(), Entree, 0, u"Dictée", u"");
  const Cardinal Second = S.CreerContenuDeCahierDeTexte(&FBase.Xi(), Entree, 0, u"Suite", u"p. 12");
  EXPECT_EQ(Contenus.Lire(Second).Libelle, u"p. 12");
  EXPECT_EQ(Liens.ElementsDeCahierDeTexte(Entree, tGECDT_ContenuDeCours), (TCardinalDynArray{Premier, Second}));

  const Integer ContenusAvant = Contenus.NombreArticles();
  EXPECT_THROW(S.CreerContenuDeCahierDeTexte(&FBase.Xi(), Entree + 100, 0, u"Perdu", u""), Exception);
  EXPECT_THROW(S.CreerContenuDeCahierDeTexte(&FBase.Xi(), Entree, 999, u"Perdu", u""), Exception);
  EXPECT_EQ(Contenus.NombreArticles(), ContenusAvant);
  EXPECT_EQ(Liens.NombreElements(Entree), 2);
}

TEST_F(ServicesConversionNet, LEtablissementDUneAncienneIdentiteEtSonAdresseParLeServiceDesEtablissements) {
  Creer<TServiceEtablissement>(&FListe, &FBase.Net(), &FBase.Xi());
  auto& Etablissements = *FBase.Xi().Table<TXiEtablissement>();
  TypeEtablissement E;
  Etablissements.InitialiserContenu(E);
  E.Nom = u"Lycée A";
  E.NumeroRNE = u"0690001A";
  const Cardinal N = GetServicesConversionNet()->CreerEtablissement(&FBase.Xi(), E);
  TypeCoordonneesEtablissement C{};
  C.Adresse1 = u"1 rue B";
  C.TelScolarite = u"0402";
  GetServicesConversionNet()->ModifierCoordonneesEtablissement(&FBase.Xi(), N, C);
  const TypeEtablissement Lu = Etablissements.Lire(N);
  EXPECT_EQ(Lu.Nom, u"Lycée A");
  ASSERT_NE(Lu.NumeroCoordonnees, 0u);
  EXPECT_EQ(FBase.Xi().Table<TXiCoordonnees>()->Lire(Lu.NumeroCoordonnees).Adresse1, u"1 rue B");
  // Without the services: the table's creation, and no address.
  FListe.Vider();
  E.NumeroRNE = u"0690002B";
  EXPECT_NE(GetServicesConversionNet()->CreerEtablissement(&FBase.Xi(), E), 0u);
  EXPECT_THROW(GetServicesConversionNet()->ModifierCoordonneesEtablissement(&FBase.Xi(), N, C), Exception);
}

// An older teacher's details through the base's teachers' service: the record, its address and
// its login rewritten (the login's date kept), or the record and login alone; without the
// service, refused.
TEST_F(ServicesConversionNet, UnProfesseurEstModifieParLeServiceDesProfesseurs) {
  Creer<TServiceProfesseur>(&FListe, &FBase.Xi());
  for (const TClasse* T : {&TXiAutorisationProfesseur::Classe(), &TXiStatut::Classe(), &TXiMatiere::Classe()})
    FBase.Xi().InitialiserArticlesInitiaux(T, false);
  auto& Professeurs = *FBase.Xi().Table<TXiProfesseur>();
  auto& Logins = *FBase.Xi().Table<TXiAuthentifiant>();
  TypeProfesseur P;
  Professeurs.InitialiserContenu(P);
  P.Nom = u"Curie";
  P.Prenom = u"Marie";
  const Cardinal N = GetServicesConversionNet()->CreerProfesseur(&FBase.Xi(), P);
  P = Professeurs.Lire(N);
  ASSERT_NE(P.NumeroAuthentifiant, 0u);
  TypeAuthentifiant A = Logins.Lire(P.NumeroAuthentifiant);
  const TDateTime Date = A.DateModifMDP;
  P.NomJeuneFille = u"Sklodowska";
  A.Login.SetValeur(u"MSKLODOWSKA");
  TypeCoordonnees C{};
  C.Adresse1 = u"5 rue Pierre";
  GetServicesConversionNet()->ModifierProfesseurSurModeleAvecCoordonneesEtAuthentifiant(&FBase.Xi(), N, P, C, A);
  TypeProfesseur Lu = Professeurs.Lire(N);
  EXPECT_EQ(Lu.NomJeuneFille, u"Sklodowska");
  ASSERT_NE(Lu.NumeroCoordonnees, 0u);
  EXPECT_EQ(FBase.Xi().Table<TXiCoordonnees>()->Lire(Lu.NumeroCoordonnees).Adresse1, u"5 rue Pierre");
  EXPECT_EQ(Logins.Lire(Lu.NumeroAuthentifiant).Login.GetValeur(), u"MSKLODOWSKA");
  EXPECT_EQ(Logins.Lire(Lu.NumeroAuthentifiant).DateModifMDP, Date);

  P = Lu;
  P.EchelonGrade = 8;
  A = Logins.Lire(P.NumeroAuthentifiant);
  A.Login.SetValeur(u"MCURIE");
  GetServicesConversionNet()->ModifierProfesseurSurModeleAvecAuthentifiant(&FBase.Xi(), N, P, A);
  Lu = Professeurs.Lire(N);
  EXPECT_EQ(Lu.EchelonGrade, 8u);
  EXPECT_EQ(Lu.NumeroCoordonnees, P.NumeroCoordonnees);
  EXPECT_EQ(Logins.Lire(Lu.NumeroAuthentifiant).Login.GetValeur(), u"MCURIE");

  FListe.Vider();
  EXPECT_THROW(GetServicesConversionNet()->ModifierProfesseurSurModeleAvecAuthentifiant(&FBase.Xi(), N, P, A), Exception);
}

}  // namespace
}  // namespace test
}  // namespace qv
