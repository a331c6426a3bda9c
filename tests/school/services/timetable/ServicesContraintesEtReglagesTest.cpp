// The subject constraints, optimisation preferences, room-group priorities and relaxations: the
// replacement table and the symmetric directions, AUniquementSiPossible, the value messages, a
// record sent that a constraint contradicts, the rebuilt ranks of a room group, a preference
// written over keeping its number, the empty relaxation refused, and a teacher deleted with his
// preference and priorities.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <map>
#include <set>
#include <vector>

#include "school/services/timetable/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "school/tables/timetable/TableDor_PrefsOptim.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "services/ExceptionsServices.h"

namespace qv {
namespace test {
namespace {

using TI = TypeIncompatibiliteMatiereClasse;

// Runs the timetable services against real tables and checks the stored rows. The constructor
// writes two classes, two subjects and two teachers straight into their tables, and the tests use
// the numbers those writes return as keys. A test sets up its starting state with direct table
// writes, calls a service, then reads the tables again, so what is observed comes from the service
// alone. The constraint helpers keep the two paths apart: Existante writes one row without the
// service, CreerContrainte goes through it. PrioritesGroupeDeSalles builds on the same data and
// adds a room group with its courses.
class ContraintesEtReglages : public ServicesEleves {
 protected:
  ContraintesEtReglages() {
    F6A = NouvelleClasse(800, u"6A");
    F5B = NouvelleClasse(801, u"5B");
    FMaths = NouvelleMatiere(810, u"MATHS");
    FAnglais = NouvelleMatiere(811, u"ANGLAIS");
    FDupont = NouveauProfesseur(820, u"DUPONT");
    FMartin = NouveauProfesseur(821, u"MARTIN");
  }
  // Written without the class service, so a new class starts with no constraint of its own; the
  // initialisation test relies on this when it adds a class later.
  Cardinal NouvelleClasse(Cardinal AIdent, const char16_t* ANom) {
    TypeClasse C{};
    C.Ident = AIdent;
    C.Nom = ANom;
    return Table<TXiClasse>().CreerArticleSansControle(C);
  }
  Cardinal NouvelleMatiere(Cardinal AIdent, const char16_t* ALibelle) {
    TypeMatiere M{};
    M.Ident = AIdent;
    M.Libelle = ALibelle;
    return Table<TXiMatiere>().CreerArticleSansControle(M);
  }
  Cardinal NouveauProfesseur(Cardinal AIdent, const char16_t* ANom) {
    TypeProfesseur P{};
    P.Ident = AIdent;
    P.Nom = ANom;
    return Table<TXiProfesseur>().CreerArticleSansControle(P);
  }
  TRef<IServiceContrainteMatiereClasse> Contraintes() { return GetServiceContrainteMatiereClasse(Liste()); }
  TXiContrainteMatiereClasse& TableContraintes() { return Table<TXiContrainteMatiereClasse>(); }
  // A constraint written on the table alone, one direction.
  Cardinal Existante(Cardinal C, Cardinal M1, Cardinal M2, TI T, Cardinal H = 0) {
    // Fills the kind and the hours with no check and adds no reverse row. A test that needs both
    // directions must call this twice with the subjects swapped.
    return CreerArticleVide(&TableContraintes(), [&](TypeContrainteMatiereClasse& X) {
      X.NumeroClasse = C;
      X.NumeroMatiere1 = M1;
      X.NumeroMatiere2 = M2;
      X.Incompatibilite = T;
      X.MaxHeures = H;
    });
  }
  // The flags come before the hours and the succession here, but after them in the service call.
  // For example (F6A, FMaths, FAnglais, MemeJournee, true, false, 3) reaches Creer as MemeJournee,
  // 3, gsiAucune, true, false. Replacement is asked for by default.
  Cardinal CreerContrainte(Cardinal C, Cardinal M1, Cardinal M2, TI T, bool ASupprimer = true, bool AUniquement = false,
                           Cardinal H = 0, TypeGenreSuccessionImposee G = gsiAucune) {
    Cardinal N = 0;
    Contraintes()->Creer(C, M1, M2, T, H, G, ASupprimer, AUniquement, N);
    return N;
  }
  bool Existe(Cardinal C, Cardinal M1, Cardinal M2, TI T) { return TableContraintes().Existe(C, M1, M2, T); }
  void ViderContraintes() {
    for (const Cardinal N : NumerosArticlesTels(TableContraintes(), [](const auto&) { return true; }))
      TableContraintes().Supprimer(N);
  }
  // The message of the argument refusal that AAppel raises.
  template <class F>
  String Refus(F&& AAppel) {
    // Only EArgumentInvalide is turned into a message. Another exception type passes through and
    // fails the test, so a refusal of the wrong type is not mistaken for the expected one.
    try {
      AAppel();
    } catch (const EArgumentInvalide& E) {
      return E.Message();
    }
    // A marker no expected message equals: comparing with EXPECT_NE against it proves that a
    // refusal took place without fixing its text.
    return u"(aucun refus)";
  }

  Cardinal F6A = 0, F5B = 0, FMaths = 0, FAnglais = 0, FDupont = 0, FMartin = 0;
};

// For each new kind and each existing kind of the same class and subjects, whether the new one
// replaces it.
TEST_F(ContraintesEtReglages, TableDesRemplacements) {
  // The key is the kind being created, the set holds the existing kinds it removes. Apart from
  // Rien, the relation runs both ways: if one kind replaces another, the reverse holds too. Rien
  // gives way to six kinds and replaces none, while OrdreHebdo stands beside all the others.
  // SuccessionImposee is left out because it needs a single subject, whereas the loop uses two.
  const std::map<TI, std::set<TI>> Remplace = {
      {MemeDemiJournee, {MemeJournee, DeuxJours, SuccessionInterdite, MaxHDemiJournee, Rien}},
      {MemeJournee, {MemeDemiJournee, DeuxJours, SuccessionInterdite, MaxHDemiJournee, MaxHJournee, Rien}},
      {DeuxJours, {MemeDemiJournee, MemeJournee, SuccessionInterdite, MaxHDemiJournee, MaxHJournee, Rien}},
      {SuccessionInterdite, {MemeDemiJournee, MemeJournee, DeuxJours, Rien}},
      {MaxHDemiJournee, {MemeDemiJournee, MemeJournee, DeuxJours, Rien}},
      {MaxHJournee, {MemeJournee, DeuxJours, Rien}},
      {OrdreHebdo, {}},
      {Rien, {}}};
  for (const auto& [Nouvelle, Remplacees] : Remplace)
    for (const TI Ancienne : {MemeDemiJournee, MemeJournee, DeuxJours, SuccessionInterdite, MaxHDemiJournee,
                              MaxHJournee, OrdreHebdo, Rien}) {
      // A kind created over itself is not a replacement; that case is covered by the test of
      // existing constraints. The loops therefore try 8 x 7 = 56 pairs.
      if (Ancienne == Nouvelle) continue;
      SCOPED_TRACE(testing::Message() << int(Nouvelle) << " sur " << int(Ancienne));
      // Needed on each pass: a creation can also write the reverse direction, and rows left from
      // the previous pair would change the outcome of the next one.
      ViderContraintes();
      Existante(F6A, FMaths, FAnglais, Ancienne);
      CreerContrainte(F6A, FMaths, FAnglais, Nouvelle);
      // count gives 0 or 1, so the old row must survive exactly when its kind is not in the set.
      // MaxHJournee over MemeDemiJournee is not listed: both rows stay. MaxHJournee over
      // MemeJournee is listed: the old row goes.
      EXPECT_EQ(Existe(F6A, FMaths, FAnglais, Ancienne), !Remplacees.count(Ancienne));
      EXPECT_TRUE(Existe(F6A, FMaths, FAnglais, Nouvelle));
    }
  // A succession imposed on one subject replaces its days apart; its days apart replace it.
  ViderContraintes();
  // The same subject is given twice because an imposed succession is refused between two different
  // subjects.
  Existante(F6A, FMaths, FMaths, DeuxJours);
  CreerContrainte(F6A, FMaths, FMaths, SuccessionImposee);
  EXPECT_FALSE(Existe(F6A, FMaths, FMaths, DeuxJours));
  // Starts from the imposed succession left by the previous creation, so the table must not be
  // emptied between the two steps.
  CreerContrainte(F6A, FMaths, FMaths, DeuxJours);
  EXPECT_FALSE(Existe(F6A, FMaths, FMaths, SuccessionImposee));
}

TEST_F(ContraintesEtReglages, SymetriesEtContraintesExistantes) {
  // Both directions of a day's maximum replaced, both directions of the same day created.
  Existante(F6A, FMaths, FAnglais, MaxHJournee, 3);
  // The reverse row is written by hand, as Existante writes one direction; the single creation
  // below has to remove both.
  Existante(F6A, FAnglais, FMaths, MaxHJournee, 3);
  EXPECT_NE(CreerContrainte(F6A, FMaths, FAnglais, MemeJournee), 0u);
  EXPECT_FALSE(Existe(F6A, FMaths, FAnglais, MaxHJournee));
  EXPECT_FALSE(Existe(F6A, FAnglais, FMaths, MaxHJournee));
  EXPECT_TRUE(Existe(F6A, FAnglais, FMaths, MemeJournee));
  // An existing constraint: nothing created, 0, the missing reverse direction created.
  ViderContraintes();
  Existante(F6A, FMaths, FAnglais, DeuxJours);
  // A result of 0 means that the requested direction was already there, not that the table is
  // unchanged: the same call adds the reverse row checked next.
  EXPECT_EQ(CreerContrainte(F6A, FMaths, FAnglais, DeuxJours), 0u);
  EXPECT_TRUE(Existe(F6A, FAnglais, FMaths, DeuxJours));
  // A weekly order replaces the reverse order and has no reverse direction.
  ViderContraintes();
  Existante(F6A, FAnglais, FMaths, OrdreHebdo);
  EXPECT_NE(CreerContrainte(F6A, FMaths, FAnglais, OrdreHebdo), 0u);
  EXPECT_FALSE(Existe(F6A, FAnglais, FMaths, OrdreHebdo));
  // One row left proves two things at once: the former reverse order is gone and no reverse was
  // written for the new one.
  EXPECT_EQ(TableContraintes().NombreArticles(), 1);
  // Where a forbidden succession exists, AUniquementSiPossible changes nothing.
  ViderContraintes();
  Existante(F6A, FMaths, FAnglais, SuccessionInterdite);
  // Both flags are true, and the second one wins: the replacement table shows that MemeJournee
  // would otherwise remove SuccessionInterdite. The count of 1 below also rules out a reverse row
  // created on its own.
  EXPECT_EQ(CreerContrainte(F6A, FMaths, FAnglais, MemeJournee, true, true), 0u);
  EXPECT_TRUE(Existe(F6A, FMaths, FAnglais, SuccessionInterdite));
  EXPECT_EQ(TableContraintes().NombreArticles(), 1);
  // Deleting one direction with its symmetric one takes both and the violations of both.
  ViderContraintes();
  CreerContrainte(F6A, FMaths, FAnglais, MemeJournee);
  Cardinal Un = 0, Autre = 0;
  TableContraintes().Chercher(F6A, FMaths, FAnglais, MemeJournee, Un);
  TableContraintes().Chercher(F6A, FAnglais, FMaths, MemeJournee, Autre);
  // Ties a violation to a constraint by its number alone, which is the link the deletion has to
  // follow.
  const auto Violation = [&](Cardinal AIdent, Cardinal AContrainte) {
    TypeViolation V{};
    V.Ident = AIdent;
    V.FIdentite.FNumeroContrainteMatiere = AContrainte;
    return Table<TXiViolation>().CreerArticleSansControle(V);
  };
  const Cardinal V1 = Violation(870, Un), V2 = Violation(871, Autre);
  // Only the number of the first direction is given; the second argument asks for the symmetric
  // row, which the service has to find itself.
  Contraintes()->Supprimer(Un, true);
  EXPECT_EQ(TableContraintes().NombreArticles(), 0);
  EXPECT_FALSE(Table<TXiViolation>().ArticleExiste(V1));
  EXPECT_FALSE(Table<TXiViolation>().ArticleExiste(V2));
}

TEST_F(ContraintesEtReglages, ValeursEtMatieresRefuseesAvecLeurMessage) {
  const String Valeur = u"Valeur de la contrainte incompatible avec le type de contrainte";
  EXPECT_EQ(Refus([&] { CreerContrainte(F6A, FMaths, FAnglais, MemeJournee, true, false, 3); }), Valeur);
  // The succession is what is refused here, not the 0 hours: the replacement test creates
  // MaxHJournee with 0 hours and gsiAucune without a refusal.
  EXPECT_EQ(Refus([&] { CreerContrainte(F6A, FMaths, FAnglais, MaxHJournee, true, false, 0, gsiJplus1); }), Valeur);
  EXPECT_EQ(Refus([&] { CreerContrainte(F6A, FMaths, FMaths, OrdreHebdo); }),
            u"OrdreHebdo ne peut s'appliquer qu'à deux matières distinctes");
  EXPECT_EQ(Refus([&] { CreerContrainte(F6A, FMaths, FAnglais, SuccessionImposee); }),
            u"SuccessionImposee s'applique nécessairement à des matières identiques");
  EXPECT_EQ(TableContraintes().NombreArticles(), 0);
  // The setters do not check the value against the kind, and set both directions.
  CreerContrainte(F6A, FMaths, FAnglais, MemeJournee);
  Cardinal Un = 0, Autre = 0;
  TableContraintes().Chercher(F6A, FMaths, FAnglais, MemeJournee, Un);
  TableContraintes().Chercher(F6A, FAnglais, FMaths, MemeJournee, Autre);
  // Creer refuses 3 hours on this same kind, as checked above, but the setter accepts them. The
  // value is read back on the other direction to show that both rows follow.
  Contraintes()->ModifierMaxHeures(Un, 3);
  EXPECT_EQ(TableContraintes().Lire(Autre).MaxHeures, 3u);
  // A record sent: its value and subjects checked, refused where a constraint it would replace
  // exists, its symmetric direction created with it.
  TypeContrainteMatiereClasse M{};
  M.NumeroClasse = F5B;
  M.NumeroMatiere1 = FMaths;
  M.NumeroMatiere2 = FAnglais;
  M.Incompatibilite = MemeJournee;
  M.MaxHeures = 2;
  Cardinal N = 0;
  EXPECT_EQ(Refus([&] { Contraintes()->CreerSurModele(M, N); }), Valeur);
  // The value is made valid first, so that the next refusal can only come from the existing
  // constraint.
  M.MaxHeures = 0;
  Existante(F5B, FMaths, FAnglais, MaxHJournee);
  // Unlike Creer with ASupprimer, this form does not replace: MemeJournee would remove the
  // MaxHJournee row, so the record is refused.
  EXPECT_NE(Refus([&] { Contraintes()->CreerSurModele(M, N); }), u"(aucun refus)");
  EXPECT_FALSE(Existe(F5B, FMaths, FAnglais, MemeJournee));
  // MemeDemiJournee does not replace MaxHJournee in the table of replacements, so the same record
  // now passes although that row is still there.
  M.Incompatibilite = MemeDemiJournee;
  Contraintes()->CreerSurModele(M, N);
  EXPECT_EQ(TableContraintes().Lire(N).Incompatibilite, MemeDemiJournee);
  EXPECT_TRUE(Existe(F5B, FAnglais, FMaths, MemeDemiJournee));
}

TEST_F(ContraintesEtReglages, InitialisationsDesClassesEtDesMatieres) {
  Table<TXiMatiere>().SetNumeroMatiereVide(NouvelleMatiere(812, u""));
  Table<TXiClasse>().SetNumeroClasseVide(NouvelleClasse(802, u""));
  const Cardinal Vide = Table<TXiMatiere>().NumeroMatiereVide();
  // With the default subject on both sides the call is accepted but writes nothing, whereas the
  // default class is refused with an exception below.
  Contraintes()->Initialiser(Vide, Vide, MemeJournee);
  EXPECT_EQ(TableContraintes().NombreArticles(), 0);
  EXPECT_ANY_THROW(Contraintes()->InitialiserDeLaClasse(Table<TXiClasse>().NumeroClasseVide()));
  // A subject's general constraint and one per class but the default one.
  Contraintes()->Initialiser(FMaths, FMaths, MemeJournee);
  // Class number 0 marks the general constraint. The total of 3 is this row plus those of 6A and
  // 5B: the default class gets none, and a subject paired with itself needs no reverse row.
  EXPECT_TRUE(Existe(0, FMaths, FMaths, MemeJournee));
  EXPECT_TRUE(Existe(F6A, FMaths, FMaths, MemeJournee));
  EXPECT_TRUE(Existe(F5B, FMaths, FMaths, MemeJournee));
  EXPECT_EQ(TableContraintes().NombreArticles(), 3);
  // A new class takes the general constraints.
  const Cardinal F4C = NouvelleClasse(803, u"4C");
  Contraintes()->InitialiserDeLaClasse(F4C);
  EXPECT_TRUE(Existe(F4C, FMaths, FMaths, MemeJournee));
}

TEST_F(ContraintesEtReglages, PreferenceEcriteSurCelleDeLaRessource) {
  const TRef<IServicePrefsOptim> Prefs = GetServicePrefsOptim(Liste());
  TypePrefsOptim P;
  Table<TXiPrefsOptim>().InitialiserContenu(P);
  P.GenreRessource = TypeGenreRessource::Professeur;
  P.NumeroRessource = FDupont;
  P.Preference = paoMatin;
  Cardinal N = 0;
  Prefs->Creer(P, N);
  // The same resource cannot receive a second preference through Creer; CreerOuModifier is the
  // call that accepts an existing one.
  EXPECT_ANY_THROW(Prefs->Creer(P, N));
  P.Preference = paoCondenser;
  P.NbTrous = 5;
  Prefs->CreerOuModifier(P);
  EXPECT_EQ(Table<TXiPrefsOptim>().NombreArticles(), 1);
  // Read through the number obtained at creation, which shows that the row was changed in place
  // rather than deleted and created again.
  EXPECT_EQ(Table<TXiPrefsOptim>().Lire(N).Preference, paoCondenser);
  EXPECT_EQ(Table<TXiPrefsOptim>().Lire(N).NbTrous, 5);
  P.NumeroRessource = FMartin;
  Prefs->CreerOuModifier(P);
  EXPECT_EQ(Table<TXiPrefsOptim>().NombreArticles(), 2);
}

TEST_F(ContraintesEtReglages, AssouplissementVideRefuse) {
  auto& T = Table<TXiRelationAssouplissementMatiereRessource>();
  TypeRelationAssouplissementMatiereRessource R;
  T.InitialiserContenu(R);
  R.OrigineCreation = OCRAMR_Vide;
  // The row must be registered as the table's empty relaxation, since the refusal below is tested
  // on that number.
  T.SetNumeroAssouplissementVide(T.CreerArticleSansControle(R));
  const TRef<IServiceRelationAssouplissementMatiereRessource> S = GetServiceRelationAssouplissementMatiereRessource(Liste());
  EXPECT_ANY_THROW(S->Supprimer(T.NumeroAssouplissementVide()));
  EXPECT_TRUE(T.ArticleExiste(T.NumeroAssouplissementVide()));
  Cardinal N = 0;
  S->Creer(DiagVoeuCours, FDupont, TypeGenreRessource::Professeur, FMaths, N);
  // Creer takes no origin as argument: the service sets it to the user's, and such a relaxation
  // can be deleted, unlike the empty one.
  EXPECT_EQ(T.Lire(N).OrigineCreation, OCRAMR_Utilisateur);
  S->SupprimerTableau({N}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(T.ArticleExiste(N));
}

// A room group whose courses hold the teachers and classes of its ranks keeps them; a class newly
// placed in one of its courses rebuilds them, the former order kept and the newcomer last. A
// teacher's deletion takes his preference and his ranks.
class PrioritesGroupeDeSalles : public ContraintesEtReglages {
 protected:
  // The base constructor has already run, so the classes and teachers exist. The first course
  // joins the group with Dupont and 6A, the second with 5B; Martin is in neither.
  PrioritesGroupeDeSalles() {
    TypeSalle S{};
    S.Ident = 830;
    S.Nom = u"B12";
    FGroupe = Table<TXiSalle>().CreerArticleSansControle(S);
    FCours1 = Cours(840);
    FCours2 = Cours(841);
    Lier(FCours1, TypeGenreRessource::Salle, FGroupe);
    Lier(FCours1, TypeGenreRessource::Professeur, FDupont);
    Lier(FCours1, TypeGenreRessource::Classe, F6A);
    Lier(FCours2, TypeGenreRessource::Salle, FGroupe);
    Lier(FCours2, TypeGenreRessource::Classe, F5B);
  }
  Cardinal Cours(Cardinal AIdent) {
    TypeCours C{};
    C.Ident = AIdent;
    C.StatutCours = EnseignementNormal;
    C.Duree = 2;
    C.DomaineCours = DomaineAnneeComplete;
    return Table<TXiCours>().CreerArticleSansControle(C);
  }
  void Lier(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeRelationCoursRessource L{};
    // The counter gives each link its own Ident: 850 to 854 for the constructor's five, then 855
    // for the one a test adds.
    L.Ident = 850 + FLiens++;
    L.NumeroCours = ACours;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.DomaineRelation = DomaineAnneeComplete;
    Table<TXiRelationCoursRessource>().CreerArticleSansControle(L);
  }
  TRef<IServicePrioriteRessourceGroupeDeSalles> Priorites() { return GetServicePrioriteRessourceGroupeDeSalles(Liste()); }
  // The group's ranks: (genre, resource, rank) in the group's order, with their numbers.
  std::vector<std::tuple<TypeGenreRessource, Cardinal, Cardinal>> Rangs(TCardinalDynArray* ANumeros = nullptr) {
    std::vector<std::tuple<TypeGenreRessource, Cardinal, Cardinal>> R;
    auto& T = Table<TXiPrioriteRessourceGroupeDeSalles>();
    for (const Cardinal N : T.PrioritesDeGroupeDeSalles(FGroupe)) {
      const auto P = T.Lire(N);
      R.emplace_back(P.GenreRessource, P.NumeroRessource, P.PrioriteRessource);
      // Numbers are appended, never cleared, so the caller must pass an empty array to compare it
      // with another reading.
      if (ANumeros) ANumeros->push_back(N);
    }
    return R;
  }
  Cardinal FGroupe = 0, FCours1 = 0, FCours2 = 0, FLiens = 0;
};

TEST_F(PrioritesGroupeDeSalles, MiseAJourGardeLOrdreEtAjouteLesNouveaux) {
  Cardinal N = 0;
  Priorites()->Creer(FGroupe, FDupont, TypeGenreRessource::Professeur, 1, N);
  // Ranks are counted separately for each genre, so Dupont and 5B both hold 1. 5B is placed before
  // 6A, the opposite of the order in which the courses were linked, so a rebuild that followed the
  // links would be noticed.
  Priorites()->Creer(FGroupe, F5B, TypeGenreRessource::Classe, 1, N);
  Priorites()->Creer(FGroupe, F6A, TypeGenreRessource::Classe, 2, N);
  TCardinalDynArray Avant, Apres;
  const auto Initiaux = Rangs(&Avant);
  Priorites()->MiseAJourDeGroupeDeSalles(FGroupe);
  EXPECT_EQ(Rangs(&Apres), Initiaux);
  // Equal numbers, and not just equal contents, show that an up-to-date group keeps its rows
  // instead of having them written again.
  EXPECT_EQ(Apres, Avant);
  // A new class in the group's second course: rebuilt, 5B and 6A keep their order, 4C third.
  const Cardinal F4C = NouvelleClasse(803, u"4C");
  Lier(FCours2, TypeGenreRessource::Classe, F4C);
  Priorites()->MiseAJourDeGroupeDeSalles(FGroupe);
  // Only the contents are compared this time: the row numbers are not expected to survive a
  // rebuild.
  EXPECT_EQ(Rangs(), (std::vector<std::tuple<TypeGenreRessource, Cardinal, Cardinal>>{
                         {TypeGenreRessource::Professeur, FDupont, 1},
                         {TypeGenreRessource::Classe, F5B, 1},
                         {TypeGenreRessource::Classe, F6A, 2},
                         {TypeGenreRessource::Classe, F4C, 3}}));
}

TEST_F(PrioritesGroupeDeSalles, ProfesseurSupprimeAvecSaPreferenceEtSesRangs) {
  Cardinal N = 0;
  // Martin ranks first although no course links him to the group: Creer accepts that, and no
  // update of the group is called here that would rebuild the ranks.
  Priorites()->Creer(FGroupe, FMartin, TypeGenreRessource::Professeur, 1, N);
  Priorites()->Creer(FGroupe, FDupont, TypeGenreRessource::Professeur, 2, N);
  TypePrefsOptim P;
  Table<TXiPrefsOptim>().InitialiserContenu(P);
  P.GenreRessource = TypeGenreRessource::Professeur;
  P.NumeroRessource = FMartin;
  GetServicePrefsOptim(Liste())->Creer(P, N);
  GetServiceProfesseur(Liste())->Supprimer(FMartin);
  EXPECT_FALSE(Table<TXiProfesseur>().ArticleExiste(FMartin));
  EXPECT_EQ(Table<TXiPrefsOptim>().NombreArticles(), 0);
  // Dupont keeps rank 2 once rank 1 is gone: deleting a teacher removes his rows but does not
  // renumber the others.
  EXPECT_EQ(Rangs(), (std::vector<std::tuple<TypeGenreRessource, Cardinal, Cardinal>>{{TypeGenreRessource::Professeur, FDupont, 2}}));
}

}  // namespace
}  // namespace test
}  // namespace qv
