// The small timetable queries: a group's contract kind, partial availabilities, the resource whose
// availabilities apply, and a teaching's next lesson.
#include "AideCalendrier.h"
#include "AideRelationsCours.h"

#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/timetable/Requetes_Contrat.h"
#include "school/tables/timetable/Requetes_Disponibilite.h"
#include "school/tables/timetable/Requetes_EmploiDuTempsVT.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/Type_EtatPunition.h"

namespace qv {
namespace {

// Each test works on its own school base, whose year the constructor prepares and whose weeks 1 to
// 52 it shares between the two fortnights: odd weeks under QZ1, even weeks under QZ2. The tests
// then write rows straight into the tables and question the query objects obtained from the same
// base, so rows must exist before a query that depends on them is made.
class PetitesRequetes : public TAideRelationsCours {
 protected:
  PetitesRequetes() {
    PreparerAnnee(*FBase);
    TypeDomaine LImpaires, LPaires;
    // Both operands are lvalues of one type, so the conditional yields a reference and Inclure
    // changes the set itself: week 1 goes into LImpaires, week 2 into LPaires.
    for (Integer S = 1; S <= 52; ++S) (S % 2 ? LImpaires : LPaires).Inclure(S);
    FBase->Parametres<TParametresAnnee>()->SetDomaineFrequence(QZ1, LImpaires);
    FBase->Parametres<TParametresAnnee>()->SetDomaineFrequence(QZ2, LPaires);
  }
  // Both bounds are included: (1, 12) gives weeks 1, 3, 5, 7, 9 and 11. The domain stays empty
  // when APremiere is after ADerniere.
  TypeDomaine Impaires(Integer APremiere, Integer ADerniere) {
    TypeDomaine D;
    for (Integer S = APremiere; S <= ADerniere; ++S)
      if (S % 2) D.Inclure(S);
    return D;
  }
};

// The contract kind a group's classes share through their national divisions, against the
// group's own: the kind of code "3" stands for classes of mixed contracts.
TEST_F(PetitesRequetes, ContratDeGroupeCoherent) {
  auto& Contrats = *FBase->Table<TXiContrat>();
  const auto Contrat = [&](Cardinal AIdent, const char16_t* ACode) {
    return Article(Contrats, AIdent, [&](TypeContrat& C) { C.Code = ACode; });
  };
  const Cardinal D = Contrat(1, u""), C1 = Contrat(2, u"1"), C2 = Contrat(3, u"2"), C3 = Contrat(4, u"3");
  // The contract of empty code becomes the default. The query hands it back when it can name no
  // common kind: a class without division, two kinds, or no class at all.
  Contrats.SetNumeroContratParDefaut(D);
  // Two values of AContrat are special: 0 leaves the class without division, 999 gives it a
  // division number for which no row is created. Any other value first creates a division of that
  // contract, with the same ident as the class.
  const auto ClasseDe = [&](Cardinal AIdent, Cardinal AContrat) {
    Cardinal LDivision = AContrat == 0 ? 0 : 999;  // a division that does not exist
    if (AContrat != 0 && AContrat != 999)
      LDivision = Article(*FBase->Table<TXiDivisionGEP>(), AIdent, [&](TypeDivisionGEP& L) {
        L.Nom = u"D" + IntToStr(AIdent);
        L.NumeroContrat = AContrat;
      });
    return Article(FClasses, AIdent, [&](TypeClasse& L) {
      L.Nom = u"K" + IntToStr(AIdent);
      L.NumeroDivisionGEP = LDivision;
    });
  };
  const Cardinal K1 = ClasseDe(11, C1), K1b = ClasseDe(12, C1), K2 = ClasseDe(13, C2), K3 = ClasseDe(14, C3),
                 K0 = ClasseDe(15, 0), KPerdue = ClasseDe(16, 999);
  // The part belongs to K1b and not to K1, so the first case must go from the part to its class,
  // then to that class's division, to find C1 a second time.
  const Cardinal PartieK1b = Article(*FBase->Table<TXiPartieDeClasse>(), 21, [&](TypePartieDeClasse& L) {
    L.Nom = u"P";
    L.NumeroClasse = K1b;
  });
  Cardinal LIdent = 100;
  // Every call takes a fresh ident, starting at 101. The lambda hides the fixture's method of the
  // same name, hence the qualified call inside it.
  const auto GroupeDe = [&](Cardinal AContrat, std::initializer_list<TypeGenreRessourceEtNumero> AComposantes) {
    return TAideRelationsCours::GroupeDe(++LIdent, AComposantes, AContrat);
  };
  const auto K = [](Cardinal N) { return GenreRessourceEtNumero(TypeGenreRessource::Classe, N); };
  // The groups are created while this array is initialised, so they are all in the base before the
  // loop asks about them. In the last case the group has C1 and its class C3: coherent all the
  // same, and the contract handed back is C3, not the group's.
  const struct {
    const char* Cas;
    Cardinal NumeroGroupe;
    bool Coherent;
    Cardinal Contrat;
  } Cas[] = {
      {"a class and another's part, one kind, the group's", GroupeDe(C1, {K(K1), GenreRessourceEtNumero(PartieDivision, PartieK1b)}),
       true, C1},
      {"a division that does not exist is passed over", GroupeDe(C1, {K(KPerdue), K(K1)}), true, C1},
      {"one kind, not the group's", GroupeDe(C2, {K(K1)}), false, C1},
      {"a class without division", GroupeDe(C1, {K(K1), K(K0)}), false, D},
      {"two kinds", GroupeDe(C1, {K(K1), K(K2)}), false, D},
      {"the group of the built-in kind", GroupeDe(D, {K(K1)}), false, C1},
      {"no class", GroupeDe(C1, {}), false, D},
      {"classes of the kind of code 3", GroupeDe(C1, {K(K3)}), true, C3},
  };
  const auto& Requetes = *FBase->Requetes<TRequetesContrat>();
  for (const auto& C : Cas) {
    // The marker 77 must be overwritten in every case, refusals included: a C2 group whose only
    // class is of kind C1 answers false and still gives C1.
    Cardinal LContrat = 77;
    EXPECT_EQ(Requetes.EstContratDeGroupeCoherent(C.NumeroGroupe, LContrat), C.Coherent) << C.Cas;
    EXPECT_EQ(LContrat, C.Contrat) << C.Cas;
  }
  Cardinal LContrat = 77;
  // LIdent is 108 after the eight groups, so 158 names none. Unlike the refusals above, an unknown
  // group leaves the output as it was.
  EXPECT_FALSE(Requetes.EstContratDeGroupeCoherent(LIdent + 50, LContrat));
  EXPECT_EQ(LContrat, 77u);
}

TEST_F(PetitesRequetes, DisponibilitesPartiellesEtRessourcePorteuse) {
  auto& Disponibilites = *FBase->Table<TXiDisponibilite>();
  const Cardinal P = UnProfesseur(5, u"DUPONT");
  const auto Dispo = [&](TypeGenreArticleDispo AGenre, TypeDomaine ADomaine) {
    TypeDisponibilite D{};
    D.Ident = 100 + Disponibilites.NombreArticles();
    D.GenreArticle = AGenre;
    // Only the course case creates a course; the other rows all belong to teacher P, which is why
    // the lists asked for further down contain them.
    D.NumeroArticle = AGenre == GA_Cours ? Cours(1, 2) : P;
    D.DomaineDisponibilite = ADomaine;
    return Disponibilites.CreerArticleSansControle(D);
  };
  // The calendar's single period covers weeks 1 to 12, and this decides the last case: the odd
  // weeks 1 to 11 are less than a whole fortnight of the year, but all the odd weeks of the
  // period.
  const Cardinal Periode = CreerPeriode(*FBase, u"T1", Semaines(1, 12));
  const Cardinal Calendrier = CreerCalendrier(*FBase, u"Cal", FVide, {Periode});
  const auto& Requetes = *FBase->Requetes<TRequetesDisponibilite>();
  const struct {
    const char* Cas;
    TypeGenreArticleDispo Genre;
    TypeDomaine Domaine;
    bool SansCalendrier, AvecCalendrier;
  } Cas[] = {
      {"a course's", GA_Cours, Semaines(1, 3), false, false},
      {"the first fortnight whole", GA_Professeur, Impaires(1, 52), false, false},
      {"every week", GA_Professeur, DomaineAnneeComplete, false, false},
      {"three weeks, widened to the period", GA_Professeur, Semaines(1, 3), true, true},
      {"the period's odd weeks, widened to themselves", GA_Professeur, Impaires(1, 12), true, false},
  };
  // Collects the teacher's rows found partial without a calendar, in creation order: weeks 1 to 3,
  // then the odd weeks up to 11.
  TCardinalDynArray Partielles;
  for (const auto& C : Cas) {
    const Cardinal N = Dispo(C.Genre, C.Domaine);
    EXPECT_EQ(Requetes.EstDisponibilitePartielle(N, 0), C.SansCalendrier) << C.Cas;
    EXPECT_EQ(Requetes.EstDisponibilitePartielle(N, Calendrier), C.AvecCalendrier) << C.Cas;
    if (C.Genre == GA_Professeur && C.SansCalendrier) Partielles.push_back(N);
  }
  EXPECT_FALSE(Requetes.EstDisponibilitePartielle(Disponibilites.NombreArticles() + 5, 0));
  TCardinalDynArray L;
  Requetes.DisponibilitesPartielles(GA_Professeur, P, true, {}, 0, L);
  EXPECT_EQ(L, Partielles);
  // Week 2 lies in the domain 1 to 3 but not among the odd weeks, so one row remains. L still held
  // two rows before the call, so the query must replace its content and not add to it.
  Requetes.DisponibilitesPartielles(GA_Professeur, P, false, Semaines(2, 2), 0, L);
  EXPECT_EQ(L, TCardinalDynArray{Partielles.front()});

  // The resource whose availabilities apply.
  auto& Salles = *FBase->Table<TXiSalle>();
  const Cardinal S = Article(Salles, 1, [](TypeSalle& L) { L.Nom = u"S1"; });
  const Cardinal Membre = Article(Salles, 2, [](TypeSalle& L) { L.Nom = u"S2"; });
  const Cardinal Groupe = Article(Salles, 3, [](TypeSalle& L) { L.Nom = u"Labos"; });
  FBase->Table<TXiRelationSalles>()->CreerArticleSansControle(TypeRelationSalles{0, Groupe, Membre, 0});
  const Cardinal K = UneClasse(7, u"6A");
  const Cardinal Partie = Article(*FBase->Table<TXiPartieDeClasse>(), 8, [&](TypePartieDeClasse& L) {
    L.Nom = u"6A1";
    L.NumeroClasse = K;
  });
  // A room outside any group carries its own availabilities, a member room defers to its group and
  // a class part to its class; a teacher stays itself.
  EXPECT_EQ(Requetes.RessourcePorteuseDeDisponibilites(Salle, S), S);
  EXPECT_EQ(Requetes.RessourcePorteuseDeDisponibilites(Salle, Membre), Groupe);
  EXPECT_EQ(Requetes.RessourcePorteuseDeDisponibilites(PartieDivision, Partie), K);
  EXPECT_EQ(Requetes.RessourcePorteuseDeDisponibilites(Professeur, P), P);
  // Pins the numeric value: an enumerator inserted ahead of this one would shift it and fail here.
  EXPECT_EQ(static_cast<int>(EP_NonEffectuee), 2);
}

// 20 places a day from Monday; week 2 starts on Monday 7 September 2026.
TEST_F(PetitesRequetes, ProchainCoursDeLaMemeClasseEtMatiere) {
  const Cardinal P = UnProfesseur(5, u"DUPONT"), K6A = UneClasse(6, u"6A"), K6B = UneClasse(7, u"6B");
  auto& Salles = *FBase->Table<TXiSalle>();
  const Cardinal S1 = Article(Salles, 1, [](TypeSalle& L) { L.Nom = u"S1"; });
  const Cardinal S2 = Article(Salles, 2, [](TypeSalle& L) { L.Nom = u"S2"; });
  const auto CoursDe = [&](Cardinal APlace, Cardinal AClasse, Cardinal ASalle) {
    const Cardinal C = Cours(APlace, 2);
    Relier(C, Professeur, P);
    Relier(C, Classe, AClasse);
    Relier(C, Salle, ASalle);
    return C;
  };
  const Cardinal Reference = CoursDe(20, K6A, S1);  // Tuesday
  CoursDe(30, K6B, S1);                               // Tuesday afternoon, another class
  const Cardinal Mercredi = CoursDe(40, K6A, S2);     // Wednesday, another room
  CoursDe(0, K6A, S1);                                // Monday: next week only
  const auto& Requetes = *FBase->Requetes<TRequetesEmploiDuTempsVT>();
  // Neither start value is a possible answer here, so the checks show that both outputs were
  // written.
  Integer Semaine = -1;
  Cardinal Trouve = 99;
  // From the reference at place 20, place 30 comes first but is another class's, and place 0 is
  // already past in that week. Place 40 is left, and its different room does not rule it out.
  const TDateTime D = Requetes.ProchainCours(P, 2, Semaine, Trouve, false, false, Reference);
  EXPECT_EQ(Trouve, Mercredi);
  EXPECT_EQ(Semaine, 2);
  // The conversion drops the time of day and compares whole days: Monday the 7th plus two days is
  // Wednesday the 9th.
  EXPECT_EQ(static_cast<Integer>(D), static_cast<Integer>(Date(2026, 9, 9)));
  EXPECT_EQ(Requetes.DateProchainCours(P, 2, false, false, Reference), D);

  // Beyond the last week of the year nothing is found: the date is 0 and both outputs are reset to
  // 0, though they held week 2 and a course from the previous search.
  const Integer Derniere = FBase->Parametres<TParametresAnnee>()->GetDomaineAnnee().DerniereSemaine();
  EXPECT_EQ(Requetes.ProchainCours(P, Derniere + 1, Semaine, Trouve, false, false, Reference), 0);
  EXPECT_EQ(Semaine, 0);
  EXPECT_EQ(Trouve, 0u);
}

}  // namespace
}  // namespace qv
