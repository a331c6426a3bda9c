// The teaching team of a resource over weeks (principal teachers, course teachers, service
// teachers), each teacher's time in it counted once per course, and a student's team over the
// weeks of each of his memberships.
#include <algorithm>

#include "../timetable/AideCalendrier.h"
#include "../timetable/AideRelationsCours.h"

#include "school/tables/assessment/Requetes_EquipePedagogique.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/teaching/Requetes_Cours.h"
#include "school/tables/timetable/Requetes_CoursDeRessource.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/tables/timetable/Type_MatiereDuree.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

class EquipePedagogique : public TAideRelationsCours {
 protected:
  EquipePedagogique() {
    PreparerAnnee(*FBase);
    FPrincipal = UnProfesseur(10, u"PRINCIPAL");
    FDupont = UnProfesseur(11, u"DUPONT");
    FMartin = UnProfesseur(12, u"MARTIN");
    FDurand = UnProfesseur(13, u"DURAND");
    FLeroy = UnProfesseur(14, u"LEROY");
    FPetit = UnProfesseur(15, u"PETIT");
    FServiceClasse = UnProfesseur(16, u"SCLASSE");
    FServiceGroupe = UnProfesseur(17, u"SGROUPE");
    FServiceGroupeEnClasse = UnProfesseur(18, u"SGROUPECLASSE");
    FVide = UnProfesseur(19, u"");
    FProfesseurs.SetNumeroProfesseurVide(FVide);
    F6A = Article(FClasses, 21, [&](TypeClasse& C) {
      C.Nom = u"6A";
      C.NumeroProfPrincipal2 = FPrincipal;  // the first slot empty: only the second counts
    });
    F6B = UneClasse(22, u"6B");
    FP1 = Article(FParties, 31, [&](TypePartieDeClasse& P) {
      P.Nom = u"P1";
      P.NumeroClasse = F6A;
    });
    FLatin = Article(FGroupes, 41, [](TypeGroupe& G) { G.NomVELTRAC = G.NomKRT = u"LATIN"; });
    TypeRelationGroupeComposante C{};
    C.Ident = 141;
    C.NumeroGroupe = FLatin;
    C.GenreComposante = PartieDivision;
    C.NumeroComposante = FP1;
    EXPECT_NE(FComposantes.CreerArticleSansControle(C), 0u);

    // 6A: Dupont and Martin in weeks 1 to 10 (Martin only weeks 1 to 5), a built-in teacher
    // beside them; a cancelled course; a father course and its child.
    FCours6A = UnCours(10, 2, Semaines(1, 10));
    Lier(FCours6A, TypeGenreRessource::Classe, F6A);
    Lier(FCours6A, Professeur, FDupont);
    Relier(FCours6A, Professeur, FMartin, Semaines(1, 5));
    Lier(FCours6A, Professeur, FVide);
    const Cardinal LAnnule = UnCours(20, 2, DomaineAnneeComplete, EnseignementAnnule);
    Lier(LAnnule, TypeGenreRessource::Classe, F6A);
    Lier(LAnnule, Professeur, FPetit);
    const Cardinal LPere = UnCours(30, 2, DomaineAnneeComplete, EnseignementNormal, CoursPere);
    Lier(LPere, TypeGenreRessource::Classe, F6A);
    Lier(LPere, Professeur, FPetit);
    const Cardinal LFils = UnCours(30, 2, DomaineAnneeComplete, EnseignementNormal, CoursFils);
    Lier(LFils, TypeGenreRessource::Classe, F6A);
    Lier(LFils, Professeur, FDurand);
    // P1 alone with Leroy; 6A and P1 together with Dupont (reached twice through 6A's parts).
    const Cardinal LCoursP1 = UnCours(40, 2);
    Lier(LCoursP1, PartieDivision, FP1);
    Lier(LCoursP1, Professeur, FLeroy);
    FCoursPartage = UnCours(50, 4, Semaines(1, 20));
    Lier(FCoursPartage, TypeGenreRessource::Classe, F6A);
    Lier(FCoursPartage, PartieDivision, FP1);
    Lier(FCoursPartage, Professeur, FDupont);

    Service(F6A, 0, FServiceClasse);
    Service(0, FLatin, FServiceGroupe);
    Service(F6A, FLatin, FServiceGroupeEnClasse);
  }
  // A course whose potential weeks are its weeks, as a placed course's are.
  Cardinal UnCours(Cardinal APlace, Cardinal ADuree, TypeDomaine ADomaine = DomaineAnneeComplete,
                   TypeStatutCours AStatut = EnseignementNormal, TypeParenteCours AParente = CoursSimple) {
    const Cardinal N = Cours(APlace, ADuree, ADomaine, AStatut, AParente);
    TypeCours L;
    EXPECT_TRUE(FCours.LireArticle(N, L));
    L.DomainePotentiel = ADomaine;
    FCours.ModifierArticleSansControle(N, L);
    return N;
  }
  // A link over the course's weeks.
  void Lier(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeCours L;
    EXPECT_TRUE(FCours.LireArticle(ACours, L));
    Relier(ACours, AGenre, ARessource, L.DomaineCours);
  }
  void Service(Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur) {
    TypeService S;
    FServices.InitialiserContenu(S);
    S.GenreService = GS_Matiere;
    S.NumeroMatiere = FMaths;
    S.NumeroProfesseur = AProfesseur;
    S.NumeroClasse = AClasse;
    S.NumeroGroupe = AGroupe;
    FServices.Creer(S);
  }
  void Membre(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve L{};
    L.Ident = ++FIdentMembre;
    L.NumeroEleve = AEleve;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.DateDebut = ADebut;
    L.DateFin = AFin;
    EXPECT_NE(FMembres.CreerArticleSansControle(L), 0u);
  }

  TXiPartieDeClasse& FParties = *FBase->Table<TXiPartieDeClasse>();
  TXiRelationGroupeComposante& FComposantes = *FBase->Table<TXiRelationGroupeComposante>();
  TXiService& FServices = *FBase->Table<TXiService>();
  TXiRelationRessourceEleve& FMembres = *FBase->Table<TXiRelationRessourceEleve>();
  TRequetesEquipePedagogique& FRequetes = *FBase->Requetes<TRequetesEquipePedagogique>();
  Cardinal FPrincipal = 0, FDupont = 0, FMartin = 0, FDurand = 0, FLeroy = 0, FPetit = 0, FServiceClasse = 0,
           FServiceGroupe = 0, FServiceGroupeEnClasse = 0, FVide = 0, F6A = 0, F6B = 0, FP1 = 0, FLatin = 0,
           FCours6A = 0, FCoursPartage = 0, FIdentMembre = 0;
};

TEST_F(EquipePedagogique, EquipeParRessourceDrapeauxEtSemaines) {
  const auto C = TypeGenreRessource::Classe;
  struct Cas {
    TypeGenreRessource Genre;
    Cardinal Numero;
    bool Principaux, Parents, Composantes;
    TypeDomaine Semaines;
    TCardinalDynArray Attendu;
    const char* Quoi;
  };
  const Cas LCas[] = {
      {C, F6A, true, false, false, DomaineAnneeComplete,
       {FPrincipal, FDupont, FMartin, FDurand, FServiceClasse},
       "principal, courses (no cancelled, no father, the child's), the class's own services"},
      {C, F6A, false, false, false, DomaineAnneeComplete, {FDupont, FMartin, FDurand, FServiceClasse}, "no principal"},
      {C, F6A, false, false, false, Semaines(6, 10), {FDupont, FDurand, FServiceClasse}, "Martin's weeks not met"},
      {C, F6A, true, false, false, DomaineVide, {FPrincipal, FServiceClasse}, "empty weeks: no course teacher"},
      {C, F6A, false, false, true, DomaineAnneeComplete,
       {FDupont, FMartin, FDurand, FLeroy, FServiceClasse, FServiceGroupeEnClasse},
       "with components: the parts' courses and the class's group services"},
      {PartieDivision, FP1, true, false, false, DomaineAnneeComplete,
       {FPrincipal, FDupont, FLeroy, FServiceGroupe}, "a part: its class's principal, its group's services"},
      {PartieDivision, FP1, false, true, false, Semaines(11, 20),
       {FDupont, FDurand, FLeroy, FServiceGroupe}, "a part with parents: its class's courses, no class service"},
      {Groupe, FLatin, true, true, true, DomaineAnneeComplete, {FServiceGroupe}, "a group: no principal"},
      {Professeur, FDupont, true, true, true, Semaines(1, 3), {FDupont, FMartin}, "a teacher and his co-teachers"},
      {Salle, 1, true, true, true, DomaineAnneeComplete, {}, "a missing room"},
      {C, 999, true, true, true, DomaineAnneeComplete, {}, "a missing class"},
  };
  for (const Cas& X : LCas) {
    EXPECT_EQ(FRequetes.EquipePedagogique(X.Genre, X.Numero, X.Semaines, X.Principaux, X.Parents, X.Composantes,
                                          false, nullptr),
              X.Attendu)
        << X.Quoi;
    // Durations asked without a list: the same teachers.
    EXPECT_EQ(FRequetes.EquipePedagogique(X.Genre, X.Numero, X.Semaines, X.Principaux, X.Parents, X.Composantes,
                                          true, nullptr),
              X.Attendu)
        << X.Quoi;
  }
}

TEST_F(EquipePedagogique, LeTempsDUnProfesseurDansUnCoursEstCompteUneFois) {
  // Through 6A and its part P1, Dupont's shared course counts as through 6A alone.
  TListeMatiereDureeParRessource LSeule, LAvecParties;
  FRequetes.EquipePedagogique(TypeGenreRessource::Classe, F6A, DomaineAnneeComplete, false, false, false, true, &LSeule);
  FRequetes.EquipePedagogique(TypeGenreRessource::Classe, F6A, DomaineAnneeComplete, false, false, true, true,
                              &LAvecParties);
  const TypeDuree LDupont = LSeule.DureePourLaRessource(FDupont);
  EXPECT_GT(LDupont.FValeur, 0.0);
  EXPECT_EQ(LAvecParties.DureePourLaRessource(FDupont).FValeur, LDupont.FValeur);
  EXPECT_GT(LAvecParties.DureePourLaRessource(FLeroy).FValeur, 0.0);
  // Neither services nor principal teachers bring time; the built-in teacher none at all.
  EXPECT_TRUE(LAvecParties.NumerosMatieresDeRessource(FServiceClasse).empty());
  EXPECT_TRUE(LAvecParties.NumerosMatieresDeRessource(FVide).empty());
  // The list is filled, never emptied: a second call adds the same times again.
  FRequetes.EquipePedagogique(TypeGenreRessource::Classe, F6A, DomaineAnneeComplete, false, false, false, true, &LSeule);
  EXPECT_DOUBLE_EQ(LSeule.DureePourLaRessource(FDupont).FValeur, 2 * LDupont.FValeur);
}

TEST_F(EquipePedagogique, ListeDesSemainesDejaComptees) {
  TListeCoursProfDomaine L;
  EXPECT_TRUE(L.DomainePourLeProfesseurEtLeCours(1, FDupont).EstVide());
  L.AjouterUnDomaineAuProfPourLeCours(1, FDupont, Semaines(1, 3));
  L.AjouterUnDomaineAuProfPourLeCours(1, FDupont, Semaines(3, 6));
  EXPECT_EQ(L.DomainePourLeProfesseurEtLeCours(1, FDupont), Semaines(1, 6));
  EXPECT_TRUE(L.DomainePourLeProfesseurEtLeCours(1, FMartin).EstVide());
  EXPECT_TRUE(L.DomainePourLeProfesseurEtLeCours(2, FDupont).EstVide());
  L.Vider();
  EXPECT_TRUE(L.DomainePourLeProfesseurEtLeCours(1, FDupont).EstVide());
}

TEST_F(EquipePedagogique, EquipeDUnEleveQuiChangeDeClasse) {
  // 6A in weeks 1 to 5, then 6B from week 6 on; in LATIN all year.
  const Cardinal LEleve = Article(*test::TableEleves(*FBase), 61);
  Membre(LEleve, TypeGenreRessource::Classe, F6A, Date(2026, 9, 1), Date(2026, 10, 4));
  Membre(LEleve, TypeGenreRessource::Classe, F6B, Date(2026, 10, 5), DateSansFin);
  Membre(LEleve, Groupe, FLatin, Date(2026, 9, 1), DateSansFin);
  const Cardinal LCours6BDebut = UnCours(60, 2, Semaines(1, 3));
  Lier(LCours6BDebut, TypeGenreRessource::Classe, F6B);
  Lier(LCours6BDebut, Professeur, FPetit);
  const Cardinal LCours6B = UnCours(70, 2, Semaines(10, 20));
  Lier(LCours6B, TypeGenreRessource::Classe, F6B);
  Lier(LCours6B, Professeur, FLeroy);
  const Cardinal LCoursLatin = UnCours(80, 2, Semaines(1, 30));
  Lier(LCoursLatin, Groupe, FLatin);
  Lier(LCoursLatin, Professeur, FMartin);

  TRequetesEleveVlt& LEleves = *FBase->Requetes<TRequetesEleveVlt>();
  TDateTime D1 = 0, D2 = 0;
  FBase->Parametres<TParametresAnnee>()->DatesDeDomaine(DomaineAnneeComplete, D1, D2);
  EXPECT_EQ(LEleves.DomaineDEleveDansRessource(LEleve, TypeGenreRessource::Classe, 0, true, D1, D2, F6A),
            Semaines(1, 5));
  EXPECT_EQ(LEleves.DomaineDEleveDansRessource(LEleve, TypeGenreRessource::Classe, 0, true, D1, D2, F6B),
            Semaines(6, 44));
  EXPECT_EQ(LEleves.RessourcesDEleveDeGenre(TypeGenreRessource::Classe, LEleve, 0, D1, D2).GetTableau(),
            (TCardinalDynArray{F6A, F6B}));

  // 6A's courses of weeks 1 to 5 (Dupont, Martin, Durand), 6B's from week 6 (Leroy, not Petit),
  // LATIN's (Martin, its group service), 6A's principal; no part, so no part course.
  EXPECT_EQ(FRequetes.EquipePedagogiqueDEleve(LEleve, DomaineAnneeComplete, nullptr, 0, false, true).GetTableau(),
            (TCardinalDynArray{FPrincipal, FDupont, FMartin, FDurand, FLeroy, FServiceClasse, FServiceGroupe}));
  // Over weeks 10 to 20 he is in 6B only: no 6A teacher.
  EXPECT_EQ(FRequetes.EquipePedagogiqueDEleve(LEleve, Semaines(10, 20), nullptr, 0, false, true).GetTableau(),
            (TCardinalDynArray{FMartin, FLeroy, FServiceGroupe}));
  // The durations of all his resources gather in the one list.
  TListeMatiereDureeParRessource L;
  FRequetes.EquipePedagogiqueDEleve(LEleve, DomaineAnneeComplete, &L, 0, true, false);
  for (const Cardinal P : {FDupont, FMartin, FLeroy}) EXPECT_GT(L.DureePourLaRessource(P).FValeur, 0.0) << P;
  EXPECT_EQ(L.DureePourLaRessource(FPetit).FValeur, 0.0);
}

// Each teacher's time per subject in a resource's courses as the general queries give it, one
// course and one teacher at a time: each course of the resource over the weeks, its teachers over
// the resource's weeks there (a teacher's co-teachers for a teacher), each with his subject and
// share of the course over those weeks.
TListeMatiereDureeParRessource DureesUnCoursEtUnProfesseurALaFois(TBaseXiVlt& ABase, TypeGenreRessource AGenre,
                                                                  Cardinal ANumero, TypeDomaine ADomaine) {
  const TXiRelationCoursRessource& LLiens = *ABase.Table<TXiRelationCoursRessource>();
  const TXiProfesseur& LProfesseurs = *ABase.Table<TXiProfesseur>();
  const TRequetesCoursDeRessource& LRequetes = *ABase.Requetes<TRequetesCoursDeRessource>();
  const TRequetesCours& LCours = *ABase.Requetes<TRequetesCours>();
  TListeMatiereDureeParRessource R;
  for (const Cardinal K : LLiens.CoursDeRessourceFiltres(AGenre, ANumero, TypeStatutsCours{EnseignementNormal},
                                                         ADomaine, TypeParentesCours{CoursPere}, false)) {
    const TypeDomaine LSemaines = ADomaine * LLiens.DomaineDeRessourceDansCours(K, AGenre, ANumero, ADomaine);
    TCardinalDynArray LProfs;
    if (AGenre == Professeur) {
      TypeEnsemblesCardinalParGenre E;
      LRequetes.RessourcesDuCoursPourRessource(K, Professeur, ANumero, AGenre, {}, ADomaine, false, false, E);
      LProfs = E[Professeur].GetTableau();
    } else {
      LProfs = LLiens.RessourcesDeCoursSurDomaine(K, Professeur, LSemaines);
    }
    for (const Cardinal P : LProfs) {
      if (!LProfesseurs.EstProfesseurUtilisateur(P) || LSemaines.EstVide()) continue;
      R.AjouterUneMatiereAUneRessource(
          P, LRequetes.MatiereDeRessourceDansCours(K, Professeur, P, LSemaines),
          LRequetes.DureeDeRessourceDansCours(K, Professeur, P, -1, LSemaines, ADomaine, LCours.DureeDeCours(K)));
    }
  }
  return R;
}

TEST_F(EquipePedagogique, TempsParMatiereCommeUnCoursEtUnProfesseurALaFois) {
  const Cardinal LAnglais = Matiere(4, u"ANGL");
  // A weekly alternation of the school's one calendar, and a second one without a numerator.
  const auto Alternance = [&](const char16_t* ACode, Cardinal ANumerateur) {
    TypeAlternance L{};
    FAlternances.InitialiserContenu(L);
    L.Code = ACode;
    L.ChoixFrequence = TypeChoixFrequencePlace{H};
    L.DomaineAlternance = DomaineAnneeComplete;
    L.Numerateur = ANumerateur;
    return FAlternances.Creer(L);
  };
  const Cardinal LH = Alternance(u"H", 2), LQ = Alternance(u"Q", 0);
  const Cardinal LCalendrier =
      CreerCalendrier(*FBase, u"Annuel", LH, {CreerPeriode(*FBase, u"Année", DomaineAnneeComplete)});
  // The calendar's alternation over weeks 1 to 20 alone.
  {
    TypeAlternance L{};
    FAlternances.InitialiserContenu(L);
    L.Code = u"H20";
    L.ChoixFrequence = TypeChoixFrequencePlace{H};
    L.DomaineAlternance = Semaines(1, 20);
    L.Numerateur = 1;
    TypeRelationAlternancePeriodeCalendrierCalendrier R{};
    R.NumeroAlternance = FAlternances.Creer(L);
    R.NumeroPeriodeCalendrier = CreerPeriode(*FBase, u"S1", Semaines(1, 20));
    R.NumeroCalendrier = LCalendrier;
    EXPECT_NE(FBase->Table<TXiRelationAlternancePeriodeCalendrierCalendrier>()->Creer(R), 0u);
  }
  const auto LienAvec = [&](Cardinal ACours, Cardinal AProf, TypeDomaine ASemaines, Cardinal AMatiere,
                            Cardinal AAlternance) {
    TypeRelationCoursRessource L = Lien(ACours, Professeur, AProf, ASemaines);
    if (AMatiere != 0) L.NumeroMatiere = AMatiere;
    if (AAlternance != 0) L.NumeroAlternance = AAlternance;
    EXPECT_NE(FLiens.Creer(L), 0u);
  };

  // 6B, all year on the calendar: Dupont on the weekly alternation in maths; Martin a second
  // teacher over weeks 1 to 20 only; Leroy with two subjects and two alternations in two links.
  const Cardinal LAlterne = UnCours(10, 2);
  {
    TypeCours C;
    ASSERT_TRUE(FCours.LireArticle(LAlterne, C));
    C.NumeroCalendrier = LCalendrier;
    FCours.ModifierArticleSansControle(LAlterne, C);
  }
  Lier(LAlterne, TypeGenreRessource::Classe, F6B);
  LienAvec(LAlterne, FDupont, DomaineAnneeComplete, FMaths, LH);
  LienAvec(LAlterne, FMartin, Semaines(1, 20), 0, 0);
  LienAvec(LAlterne, FLeroy, Semaines(1, 10), FMaths, LH);
  LienAvec(LAlterne, FLeroy, Semaines(11, 44), LAnglais, LQ);
  // 6B there over weeks 1 to 20 only; the principal in maths over them, on the weekly
  // alternation over the others: his alternation in the course is read over the whole year.
  const Cardinal LPartiel = UnCours(50, 2);
  {
    TypeCours C;
    ASSERT_TRUE(FCours.LireArticle(LPartiel, C));
    C.NumeroCalendrier = LCalendrier;
    FCours.ModifierArticleSansControle(LPartiel, C);
  }
  Relier(LPartiel, TypeGenreRessource::Classe, F6B, Semaines(1, 20));
  LienAvec(LPartiel, FPrincipal, Semaines(1, 20), FMaths, 0);
  LienAvec(LPartiel, FPrincipal, Semaines(21, 44), 0, LH);
  // Weeks 10 to 12 of a course cancelled (its potential weeks keep them), Petit in it; a
  // cancelled course; a child course and its father.
  const Cardinal LAnnulations = UnCours(20, 4, Semaines(1, 30));
  {
    TypeCours C;
    ASSERT_TRUE(FCours.LireArticle(LAnnulations, C));
    C.DomaineCours = Semaines(1, 9) + Semaines(13, 30);
    FCours.ModifierArticleSansControle(LAnnulations, C);
  }
  Relier(LAnnulations, TypeGenreRessource::Classe, F6B, Semaines(1, 30));
  LienAvec(LAnnulations, FPetit, Semaines(1, 30), LAnglais, 0);
  LienAvec(LAnnulations, FDurand, Semaines(5, 25), 0, LQ);
  const Cardinal LAnnule = UnCours(30, 2, DomaineAnneeComplete, EnseignementAnnule);
  Lier(LAnnule, TypeGenreRessource::Classe, F6B);
  Lier(LAnnule, Professeur, FDurand);
  const Cardinal LPere = UnCours(40, 2, DomaineAnneeComplete, EnseignementNormal, CoursPere);
  Lier(LPere, TypeGenreRessource::Classe, F6B);
  const Cardinal LFils = UnCours(40, 2, DomaineAnneeComplete, EnseignementNormal, CoursFils);
  {
    TypeCours C;
    ASSERT_TRUE(FCours.LireArticle(LFils, C));
    C.NumeroCoursPere = LPere;
    FCours.ModifierArticleSansControle(LFils, C);
  }
  Lier(LFils, TypeGenreRessource::Classe, F6B);
  LienAvec(LFils, FMartin, Semaines(15, 44), FMaths, 0);

  const std::pair<TypeGenreRessource, Cardinal> LRessources[] = {
      {TypeGenreRessource::Classe, F6B}, {TypeGenreRessource::Classe, F6A}, {PartieDivision, FP1},
      {Professeur, FLeroy}, {Professeur, FDupont}};
  const TypeDomaine LDomaines[] = {DomaineAnneeComplete, Semaines(1, 15), Semaines(11, 40), Semaines(10, 12)};
  for (const auto& [G, N] : LRessources)
    for (const TypeDomaine D : LDomaines) {
      TListeMatiereDureeParRessource LEquipe;
      FRequetes.EquipePedagogique(G, N, D, false, false, false, true, &LEquipe);
      const TListeMatiereDureeParRessource LAttendu = DureesUnCoursEtUnProfesseurALaFois(*FBase, G, N, D);
      const auto Trie = [](TCardinalDynArray L) {
        std::sort(L.begin(), L.end());
        return L;
      };
      ASSERT_EQ(Trie(LEquipe.NumerosRessource()), Trie(LAttendu.NumerosRessource())) << N;
      for (const Cardinal P : LAttendu.NumerosRessource()) {
        ASSERT_EQ(Trie(LEquipe.NumerosMatieresDeRessource(P)), Trie(LAttendu.NumerosMatieresDeRessource(P))) << N << " " << P;
        for (const Cardinal M : LAttendu.NumerosMatieresDeRessource(P))
          EXPECT_EQ(LEquipe.DureePourLaRessourceEtLaMatiere(P, M).Valeur(),
                    LAttendu.DureePourLaRessourceEtLaMatiere(P, M).Valeur())
              << N << " " << P << " " << M;
      }
    }

  // Reckoned from the rules over the year in 6B: Dupont, on the calendar's weekly alternation
  // all year, takes the whole course in maths; Leroy's links carry two subjects, so he counts in
  // the course's own; Martin's single link names no subject.
  TListeMatiereDureeParRessource L;
  FRequetes.EquipePedagogique(TypeGenreRessource::Classe, F6B, DomaineAnneeComplete, false, false, false, true, &L);
  const TypeDuree LCours = FBase->Requetes<TRequetesCours>()->DureeDeCours(LAlterne);
  EXPECT_GT(LCours.Valeur(), 0.0);
  EXPECT_EQ(L.NumerosMatieresDeRessource(FDupont), TCardinalDynArray{FMaths});
  EXPECT_NEAR(L.DureePourLaRessourceEtLaMatiere(FDupont, FMaths).Valeur(), LCours.Valeur(), 1e-12);
  EXPECT_EQ(L.NumerosMatieresDeRessource(FLeroy), TCardinalDynArray{FFrancais});
  // The principal, weekly over the year, meets 6B over the weeks of the calendar's alternation of
  // weeks 1 to 20 (numerator 1 of 2): half the course.
  EXPECT_EQ(L.NumerosMatieresDeRessource(FPrincipal), TCardinalDynArray{FMaths});
  EXPECT_NEAR(L.DureePourLaRessourceEtLaMatiere(FPrincipal, FMaths).Valeur(),
              FBase->Requetes<TRequetesCours>()->DureeDeCours(LPartiel).Valeur() / 2, 1e-12);
  EXPECT_GT(L.DureePourLaRessource(FMartin).Valeur(), 0.0);
  const TCardinalDynArray LMartin = L.NumerosMatieresDeRessource(FMartin);
  EXPECT_NE(std::find(LMartin.begin(), LMartin.end(), FFrancais), LMartin.end());
}

}  // namespace
}  // namespace qv
