// The families: the kinds a family accepts, the links' checks, the bulk update of elements'
// sub-families, the deletion undone whole, the generic families; and the staged national-file
// teaching services' references and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/base/Exception.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/teaching/ServiceServiceGEP.h"
#include "school/services/assessment/ServicesFamilles.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/assessment/ServicesAppreciationsTextes.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "services/ResultatsServices.h"
#include "tests/support/core/systeme/OutilsEssai.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

namespace qv {
namespace test {
namespace {

// The family links' service refusing its Nième array deletion.
class TRelationFamilleRefusante : public TServiceRelationFamille {
 public:
  using TServiceRelationFamille::TServiceRelationFamille;
  // Counts down at each array deletion and refuses when it reaches 0. With 1 the first call is
  // refused, with 2 the second. Starting from 0 it goes to -1 and below, so nothing is refused.
  int Refus = 0;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    // Thrown before the parent is called, so the refused call itself deletes nothing. What a
    // rollback has to restore comes from the calls before it.
    if (--Refus == 0) throw Exception(u"Refus du service");
    return TServiceRelationFamille::SupprimerTableau(ATableau, AOption);
  }
};

// The generic appraisals' service deleting what it is given (each call's numbers, then its
// option, noted), then refusing.
class TAppreciationsGeneriquesRefusantes : public TServiceAppreciationGenerique {
 public:
  using TServiceAppreciationGenerique::TServiceAppreciationGenerique;
  // One row for each call. Numbers and option are both stored as double so that a single
  // comparison covers the whole call.
  std::vector<std::vector<double>> Appels;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    Appels.emplace_back(ATableau.begin(), ATableau.end());
    Appels.back().push_back(double(AOption));
    // The real deletion runs before the exception, unlike in TRelationFamilleRefusante. The caller
    // therefore has deleted records to bring back, which is what the rollback test needs.
    TServiceAppreciationGenerique::SupprimerTableau(ATableau, AOption);
    throw Exception(u"Refus du service");
  }
};

// As the base is built again for each test, some tests can compare whole table counts with 0. The
// helpers go through the services for families, students and links, but write sub-families
// straight into their table.
class Familles : public ::testing::Test {
 protected:
  Familles() {
    PreparerEleves(*FBase);
    PreparerProfesseurs(*FBase);
    // The main held establishment was loaded with ident 1, so the counter is brought to that value
    // before a test creates others.
    Table<TXiEtablissementBase>().SetCompteurIdent(1);
    // The default print header a new held establishment takes.
    Table<TXiEntete>().SetNumeroEntetePrincipal(CreerArticleVide(&Table<TXiEntete>(), [](TypeEnteteCP&) {}));
    // The rights profile a new teacher takes.
    CreerArticleVide(&Table<TXiAutorisationProfesseur>(),
                     [](TypeAutorisationProfesseur& P) { P.OrigineCreation = OCAPr_Pre_Profil1; });
    CreerServicesPersonnes(Liste(), nullptr, FBase.get());
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *TableDeBase<T>(FBase.get()); }
  TRef<IServiceFamille> Service() { return GetServiceFamille(Liste()); }
  TRef<IServiceRelationFamille> Liens() { return GetServiceRelationFamille(Liste()); }
  // The set of kinds may be empty: the creation accepts it, and the family then refuses links
  // until a kind is added.
  Cardinal Famille(const String& ANom, TypeGenresFamille AGenres) {
    Cardinal N = 0;
    Service()->Creer(ANom, AGenres, N);
    return N;
  }
  // Writes the record directly, so the tests on families and links do not depend on the
  // sub-families' service, which has its own test at the end.
  Cardinal SousFamille(Cardinal AFamille, const String& ANom) {
    return CreerArticleVide(&Table<TXiSousFamille>(), [&](TypeSousFamille& S) {
      S.NumeroFamille = AFamille;
      S.Nom = ANom;
    });
  }
  Cardinal Eleve(const String& ANom) {
    Cardinal N = 0;
    GetServiceEleve(Liste())->Creer(ANom, u"Marie", 40000, N);
    return N;
  }
  // The caller names the sub-family and the student, not the family: the service fills the link's
  // family number from the sub-family.
  Cardinal Lien(Cardinal ASousFamille, Cardinal AEleve) {
    Cardinal N = 0;
    Liens()->Creer(ASousFamille, FAM_Eleve, AEleve, N);
    return N;
  }
  // The sub-families a student sits in, in link order.
  TCardinalDynArray SousFamillesDEleve(Cardinal AEleve) {
    TCardinalDynArray R;
    for (const Cardinal L : Table<TXiRelationFamille>().RelationsDElement(AEleve, FAM_Eleve))
      R.push_back(Table<TXiRelationFamille>().Lire(L).NumeroSousFamille);
    // Sorted by number, whatever order the links were read in, so an expected list must be written
    // in ascending order. {S1, S2} works because S1 was created first.
    std::sort(R.begin(), R.end());
    return R;
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
};

// A family's kinds are checked when a link is made, not afterwards: the same link is refused while
// the set is empty, accepted once FAM_Eleve is added, and left alone when the set changes to
// another kind.
TEST_F(Familles, LesGenresDUneFamilleDecidentDeSesLiens) {
  const Cardinal F = Famille(u"Sans genre", {});
  const Cardinal S = SousFamille(F, u"A");
  const Cardinal Alice = Eleve(u"ALICE");
  EXPECT_TRUE(Table<TXiFamille>().Lire(F).GenresFamille.EstVide());
  EXPECT_EQ(essai::MessageDe<EResultat>([&] { Lien(S, Alice); }), u"Modification impossible");
  // An empty set can be given at creation but not by a later change.
  EXPECT_EQ(essai::MessageDe<EResultat>([&] { Service()->ModifierGenres(F, {}); }), u"Modification impossible");
  EXPECT_EQ(Table<TXiRelationFamille>().NombreArticles(), 0u);

  Service()->AjouterGenre(F, FAM_Eleve);
  // Adding the same kind twice is accepted and changes nothing, since the kinds form a set.
  Service()->AjouterGenre(F, FAM_Eleve);
  EXPECT_EQ(Table<TXiFamille>().Lire(F).GenresFamille, TypeGenresFamille({FAM_Eleve}));
  const Cardinal L = Lien(S, Alice);
  EXPECT_EQ(Table<TXiRelationFamille>().Lire(L).NumeroFamille, F);
  EXPECT_THROW(Lien(S, Alice), Exception);                           // twice
  // The tests add 50 to the last number made to get one that no record has.
  EXPECT_THROW(Lien(S + 50, Alice), EExceptionArticleInexistant);    // no such sub-family
  EXPECT_THROW(Service()->AjouterGenre(F + 50, FAM_Eleve), EExceptionArticleInexistant);
  // The links of a kind left out stay.
  Service()->ModifierGenres(F, {FAM_Classe});
  EXPECT_TRUE(Table<TXiRelationFamille>().ArticleExiste(L));
}

TEST_F(Familles, LaMiseAJourDesSousFamillesGardeLesEtapesAvantLEchec) {
  const Cardinal F = Famille(u"Options", {FAM_Eleve});
  // The second family shows that the update is not confined to one: S2, which Bruno keeps, is
  // outside the family of S0 and S1.
  const Cardinal Autre = Famille(u"Clubs", {FAM_Eleve});
  const Cardinal S0 = SousFamille(F, u"Ancienne");
  const Cardinal S1 = SousFamille(F, u"Nouvelle");
  const Cardinal S2 = SousFamille(Autre, u"Gardée");
  const Cardinal Alice = Eleve(u"ALICE");
  const Cardinal Bruno = Eleve(u"BRUNO");
  Lien(S0, Alice);
  Lien(S0, Bruno);
  Lien(S2, Bruno);

  // Bruno already sits in S2, kept and given again: his creation there fails after his link to
  // S0 is gone and his link to S1 made; Alice is updated whole.
  const TRef<IResultat> R =
      Liens()->MettreAJourSousFamillesElements(FAM_Eleve, {Alice, Bruno}, {S1, S2}, {S2}, OOT_ContinuerSiErreur);
  // Under OOT_ContinuerSiErreur Bruno's failure is not thrown, and the call still returns a
  // result.
  EXPECT_TRUE(R.get() != nullptr);
  // Alice started with S0 alone. It is not in the kept list, so it goes, and S1 and S2 are
  // created.
  EXPECT_EQ(SousFamillesDEleve(Alice), (TCardinalDynArray{S1, S2}));
  // Bruno ends with the same list as Alice by another path: his S2 is the link he had from the
  // start, since only its second creation failed.
  EXPECT_EQ(SousFamillesDEleve(Bruno), (TCardinalDynArray{S1, S2}));

  // Under OOT_AnnulerSiErreur the same failure undoes everything.
  EXPECT_THROW(Liens()->MettreAJourSousFamillesElements(FAM_Eleve, {Alice, Bruno}, {S0, S2}, {S2}, OOT_AnnulerSiErreur),
               Exception);
  // Alice now sits in S2 as well, so giving it again fails for her too. Finding S1 and not S0
  // shows that both the removal and the creation made before the failure were undone.
  EXPECT_EQ(SousFamillesDEleve(Alice), (TCardinalDynArray{S1, S2}));

  // Nothing to keep and nothing new: every link of the students, in every family, goes.
  Liens()->MettreAJourSousFamillesElements(FAM_Eleve, {Alice, Bruno}, {}, {}, OOT_AnnulerSiErreur);
  EXPECT_TRUE(SousFamillesDEleve(Alice).empty());
  EXPECT_TRUE(SousFamillesDEleve(Bruno).empty());
}

// A family's deletion empties its sub-families one after the other, and the whole of it stands or
// falls together.
TEST_F(Familles, LaSuppressionEstAnnuleeEntiereAuPremierRefus) {
  const Cardinal F = Famille(u"Options", {FAM_Eleve});
  const Cardinal S1 = SousFamille(F, u"Un");
  const Cardinal S2 = SousFamille(F, u"Deux");
  const Cardinal L1 = Lien(S1, Eleve(u"ALICE"));
  const Cardinal L2 = Lien(S2, Eleve(u"BRUNO"));
  // The second sub-family's links are refused: the first one and its link come back.
  const TRef<TRelationFamilleRefusante> Refusante = Creer<TRelationFamilleRefusante>(Liste(), nullptr, FBase.get());
  // The first sub-family's links are deleted normally and the second's array deletion throws, so
  // the refusal comes with part of the work already done.
  Refusante->Refus = 2;
  EXPECT_THROW(Service()->Supprimer(F), Exception);
  for (const Cardinal S : {S1, S2}) EXPECT_TRUE(Table<TXiSousFamille>().ArticleExiste(S));
  for (const Cardinal L : {L1, L2}) EXPECT_TRUE(Table<TXiRelationFamille>().ArticleExiste(L));
  EXPECT_TRUE(Table<TXiFamille>().ArticleExiste(F));

  // The count already stands at 0 after the refusal. Writing it makes clear that the next deletion
  // must meet no refusal.
  Refusante->Refus = 0;
  Service()->Supprimer(F);
  EXPECT_FALSE(Table<TXiFamille>().ArticleExiste(F));
  EXPECT_EQ(Table<TXiSousFamille>().NombreArticles(), 0u);
  EXPECT_EQ(Table<TXiRelationFamille>().NombreArticles(), 0u);
  // Number 0 is reported as a missing family, not accepted as a deletion with nothing to do.
  EXPECT_THROW(Service()->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(Familles, UneFamilleGeneriqueEstPartageeOuAUnProfesseurExistant) {
  const TRef<IServiceFamilleGenerique> Generiques = GetServiceFamilleGenerique(Liste());
  Cardinal Partagee = 0;
  // Owner 0 means the family is shared, and it is stored as 0.
  Generiques->Creer(Comportement, u"Attitude", 0, Partagee);
  EXPECT_EQ(Table<TXiFamilleGenerique>().Lire(Partagee).NumeroProfesseur, 0u);
  Cardinal Prof = 0;
  GetServiceProfesseur(Liste())->Creer(u"MARTIN", u"Paul", Prof);
  Cardinal Sienne = 0;
  // Same kind and same name as the shared family: the creation is accepted because the owner
  // differs.
  Generiques->Creer(Comportement, u"Attitude", Prof, Sienne);
  EXPECT_EQ(Table<TXiFamilleGenerique>().Lire(Sienne).NumeroProfesseur, Prof);
  const Cardinal Avant = Table<TXiFamilleGenerique>().NombreArticles();
  Cardinal Refusee = 0;
  // An owner other than 0 must exist. The count below shows that the refused creation left no
  // record behind.
  EXPECT_THROW(Generiques->Creer(Progression, u"Travail", Prof + 50, Refusee), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiFamilleGenerique>().NombreArticles(), Avant);
  Generiques->Supprimer(Sienne);
  EXPECT_FALSE(Table<TXiFamilleGenerique>().ArticleExiste(Sienne));
  EXPECT_THROW(Generiques->Supprimer(Sienne), EExceptionArticleInexistant);
}

TEST_F(Familles, UneFamilleGeneriqueSupprimeeEmporteSesAppreciationsOuRienAuRefus) {
  const TRef<IServiceFamilleGenerique> Generiques = GetServiceFamilleGenerique(Liste());
  // These locals hide the fixture's Famille helper, which makes ordinary families and not generic
  // ones.
  Cardinal Famille = 0, Autre = 0;
  Generiques->Creer(Comportement, u"Attitude", 0, Famille);
  Generiques->Creer(Progression, u"Travail", 0, Autre);
  const auto Appreciation = [&](Cardinal AFamille, const String& ALibelle) {
    return CreerArticleVide(&Table<TXiAppreciationGenerique>(), [&](TypeAppreciationGenerique& A) {
      A.NumeroFamilleGenerique = AFamille;
      A.Libelle = ALibelle;
    });
  };
  const Cardinal A1 = Appreciation(Famille, u"Assidu");  // the family's texts come by owner, then text
  const Cardinal A2 = Appreciation(Famille, u"Bavard");
  // Belongs to the other generic family, so it must survive both the refused deletion and the
  // successful one.
  const Cardinal Gardee = Appreciation(Autre, u"En progrès");

  // The appraisals' service deletes the family's appraisals, then refuses: they come back.
  const TRef<TAppreciationsGeneriquesRefusantes> Refusante =
      Creer<TAppreciationsGeneriquesRefusantes>(Liste(), FBase.get());
  EXPECT_THROW(Generiques->Supprimer(Famille), Exception);
  EXPECT_TRUE(Table<TXiFamilleGenerique>().ArticleExiste(Famille));
  for (const Cardinal A : {A1, A2, Gardee}) EXPECT_TRUE(Table<TXiAppreciationGenerique>().ArticleExiste(A));
  // Stops before the row is read, because indexing an empty vector is undefined behaviour.
  ASSERT_EQ(Refusante->Appels.size(), 1u);
  // The order comes from the texts: both appraisals lack an owner and Assidu sorts before Bavard,
  // so renaming one can swap the numbers. The last value shows that the family's deletion asks for
  // all or nothing.
  EXPECT_EQ(Refusante->Appels[0], (std::vector<double>{double(A1), double(A2), double(OOT_AnnulerSiErreur)}));

  // An ordinary service takes the place of the refusing one in the list, so the same deletion can
  // now go through.
  Creer<TServiceAppreciationGenerique>(Liste(), FBase.get());
  Generiques->Supprimer(Famille);
  EXPECT_FALSE(Table<TXiFamilleGenerique>().ArticleExiste(Famille));
  EXPECT_FALSE(Table<TXiAppreciationGenerique>().ArticleExiste(A1));
  EXPECT_FALSE(Table<TXiAppreciationGenerique>().ArticleExiste(A2));
  EXPECT_TRUE(Table<TXiAppreciationGenerique>().ArticleExiste(Gardee));
}

TEST_F(Familles, LesServicesGEPVerifientLeursReferencesEtLeursCles) {
  const Cardinal Contrat = CreerArticleVide(&Table<TXiContrat>(), [](TypeContrat&) {});
  Cardinal B1 = 0, B2 = 0;
  // Both have an empty national number, which matches no existing establishment, so B1 and B2 are
  // separate.
  GetServiceEtablissementBase(Liste())->Creer(Et_Secondaire, u"Un", u"", B1);
  GetServiceEtablissementBase(Liste())->Creer(Et_Secondaire, u"Deux", u"", B2);
  const Cardinal Matiere = CreerArticleVide(&Table<TXiMatiereGEP>(), [&](TypeMatiereGEP& M) {
    M.Code = u"MATH";
    M.NumeroEtablissementBase = B1;
  });
  const Cardinal Modalite = CreerArticleVide(&Table<TXiModaliteGEP>(), [](TypeModaliteGEP& M) { M.Code = u"CG"; });
  const Cardinal Groupe = CreerArticleVide(&Table<TXiGroupeGEP>(), [&](TypeGroupeGEP& G) {
    G.Nom = u"G";
    G.NumeroContrat = Contrat;
    G.NumeroEtablissementBase = B1;
  });
  const Cardinal Discipline = CreerArticleVide(&Table<TXiDisciplineGEP>(), [](TypeDisciplineGEP& D) { D.Nom = u"L0100"; });
  const TRef<IServiceServiceGEP> Service = GetServiceServiceGEP(Liste());
  // Subject, modality and group are the same in every staged service. Two of them made for
  // different establishments therefore have the same key apart from the establishment, and only
  // the national identifier can be varied.
  const auto Stage = [&](Cardinal ABase, const String& AMatricule) {
    TypeServiceGEP S{};
    S.GenreGroupe = EstUnGroupeGEP;
    S.Matricule = AMatricule;
    S.NumeroMatiere = Matiere;
    S.NumeroModalite = Modalite;
    S.NumeroGroupe = Groupe;
    S.NumeroEtablissement = ABase;
    Cardinal N = 0;
    Service->CreerSurModele(S, N);
    return N;
  };
  const Cardinal X = Stage(B1, u"M1");
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
    bool Accepte;
  };
  // Teacher and discipline are optional: 0 is accepted and clears them, while a number no record
  // has is refused. Subject and establishment are required, so 0 is refused as a missing record.
  // The order counts: the valid discipline comes after 0 and before the absent one, so the check
  // after the loop can tell which was stored last.
  for (const Cas& C : {Cas{"professeur 0", [&] { Service->ModifierProfesseurGEP(X, 0); }, true},
                       Cas{"professeur absent", [&] { Service->ModifierProfesseurGEP(X, 999); }, false},
                       Cas{"discipline 0", [&] { Service->ModifierDisciplineGEP(X, 0); }, true},
                       Cas{"discipline", [&] { Service->ModifierDisciplineGEP(X, Discipline); }, true},
                       Cas{"discipline absente", [&] { Service->ModifierDisciplineGEP(X, Discipline + 50); }, false},
                       Cas{"matière 0", [&] { Service->ModifierMatiereGEP(X, 0); }, false},
                       Cas{"établissement 0", [&] { Service->ModifierEtablissement(X, 0); }, false},
                       Cas{"service absent", [&] { Service->ModifierTraite(X + 50, true); }, false}}) {
    SCOPED_TRACE(C.Nom);
    if (C.Accepte)
      C.Appel();
    else
      EXPECT_THROW(C.Appel(), EExceptionArticleInexistant);
  }
  // The refused calls changed nothing: the discipline is the last one accepted, and the subject is
  // still the one given at creation.
  EXPECT_EQ(Table<TXiServiceGEP>().Lire(X).NumeroDiscipline, Discipline);
  EXPECT_EQ(Table<TXiServiceGEP>().Lire(X).NumeroMatiere, Matiere);

  // Moved to B2, X would clash with the staged service of the same key there, then with the one
  // of the same national identifier.
  const Cardinal MemeCle = Stage(B2, u"AUTRE");
  EXPECT_THROW(Service->ModifierEtablissement(X, B2), Exception);
  // Removed so that the next refusal cannot be put down to the key again.
  Service->Supprimer(MemeCle);
  // Marked before the second attempt, so that the final check shows a refused move leaves this
  // field as it was.
  Service->ModifierTraite(X, true);
  // Another key, the same national identifier.
  const Cardinal MemeMatricule = Stage(B2, u"M1");
  // Stage gives this service the same key as X, so its election modality is changed straight in
  // the table. Only the identifier M1 is then left to clash.
  ModifierArticleExistant(&Table<TXiServiceGEP>(), MemeMatricule,
                          [](TypeServiceGEP& S) { S.ModaliteDElection = Obligatoire; });
  EXPECT_THROW(Service->ModifierEtablissement(X, B2), Exception);
  EXPECT_EQ(Table<TXiServiceGEP>().Lire(X).NumeroEtablissement, B1);
  EXPECT_TRUE(Table<TXiServiceGEP>().Lire(X).Traite);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

// A sub-family's deletion takes its three links; an array deletion counts no success; family 0
// and a missing sub-family are refused; a refused link leaves the sub-family whole.
TEST_F(Familles, UneSousFamilleSupprimeeEmporteSesLiens) {
  const TRef<IServiceSousFamille> SousFamilles = GetServiceSousFamille(Liste());
  const Cardinal F = Famille(u"Options", {FAM_Eleve});
  Cardinal S = 0, A = 0, B = 0;
  SousFamilles->Creer(u"Latin", F, S);
  SousFamilles->ModifierNom(S, u"Latin renforcé");
  EXPECT_EQ(Table<TXiSousFamille>().Lire(S).Nom, u"Latin renforcé");
  // A link in another sub-family of the same family: the deletion must go by sub-family and leave
  // this one alone.
  const Cardinal Gardee = Lien(SousFamille(F, u"Grec"), Eleve(u"ZOE"));
  std::vector<Cardinal> Liens3;
  for (const char16_t* Nom : {u"ALICE", u"BRUNO", u"CHLOE"}) Liens3.push_back(Lien(S, Eleve(Nom)));
  SousFamilles->Supprimer(S);
  EXPECT_FALSE(Table<TXiSousFamille>().ArticleExiste(S));
  for (const Cardinal L : Liens3) EXPECT_FALSE(Table<TXiRelationFamille>().ArticleExiste(L));
  EXPECT_TRUE(Table<TXiRelationFamille>().ArticleExiste(Gardee));
  EXPECT_THROW(SousFamilles->Supprimer(S), EExceptionArticleInexistant);

  SousFamilles->Creer(u"Un", F, A);
  SousFamilles->Creer(u"Deux", F, B);
  Lien(B, Eleve(u"DAVID"));
  // A has no link and B has one, so the array covers both an empty sub-family and one with
  // something to take along.
  const TRef<IResultat> R = SousFamilles->SupprimerTableau({A, B}, OOT_ContinuerSiErreurRetourSucces);
  const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R);
  // Supports gives an empty reference when the result lacks the interface, and the next line would
  // then use it.
  ASSERT_TRUE(Partiel);
  // The count stays at 0 although both sub-families are deleted, so it cannot tell a caller how
  // many went. EstErreur and the table show the outcome.
  EXPECT_EQ(Partiel->NbSucces(), 0);
  EXPECT_FALSE(R->EstErreur());
  for (const Cardinal X : {A, B}) EXPECT_FALSE(Table<TXiSousFamille>().ArticleExiste(X));

  const Cardinal Avant = Table<TXiSousFamille>().NombreArticles();
  Cardinal Refusee = 0;
  EXPECT_ANY_THROW(SousFamilles->Creer(u"Sans famille", 0, Refusee));
  // Grec was stored by the helper without this service, and its name is still found: the check
  // looks at what the table holds.
  EXPECT_ANY_THROW(SousFamilles->Creer(u"Grec", F, Refusee));  // the name is taken in the family
  EXPECT_EQ(Table<TXiSousFamille>().NombreArticles(), Avant);

  const Cardinal Entiere = SousFamille(F, u"Entière");
  const Cardinal L = Lien(Entiere, Eleve(u"EMMA"));
  const TRef<TRelationFamilleRefusante> Refusante = Creer<TRelationFamilleRefusante>(Liste(), nullptr, FBase.get());
  // The first array deletion of links is refused, and with it the whole deletion of the
  // sub-family, before its own record can go.
  Refusante->Refus = 1;
  EXPECT_THROW(SousFamilles->Supprimer(Entiere), Exception);
  EXPECT_TRUE(Table<TXiSousFamille>().ArticleExiste(Entiere));
  EXPECT_TRUE(Table<TXiRelationFamille>().ArticleExiste(L));
}

}  // namespace
}  // namespace test
}  // namespace qv
