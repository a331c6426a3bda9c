// Course cancellations, substitute courses and the weeks a course does not take place: the
// lookups by absence and by weeks, the causes of unavailability, how a substitute compares with
// the course it replaces and the kind that gives, the weeks a cancellation by absence removes.
#include "AideAnnulationsEtSubstituts.h"

#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"

namespace qv {
namespace {

class AnnulationsEtSubstituts : public TAideAnnulationsEtSubstituts {};

TEST_F(AnnulationsEtSubstituts, AnnulationsParAbsenceEtParSemaines) {
  const Cardinal C1 = Cours(0, 2), C2 = Cours(4, 2);
  const Cardinal LAbsence = Absence(FDupont, 560, 600);
  const Cardinal A1 = Annulation(C1, cacAbsence, LAbsence, Semaines(5, 6));
  const Cardinal A2 = Annulation(C2, cacAbsence, LAbsence, Semaines(5, 5));  // one absence, two courses
  EXPECT_ANY_THROW(Annulation(C1, cacAbsence, LAbsence, Semaines(7, 7)));
  const Cardinal LManuelle = Annulation(C1, cacManuelle, 0, Semaines(20, 21));
  EXPECT_EQ(FAnnulations.NumerosAnnulationsDAbsence(LAbsence), (TCardinalDynArray{A1, A2}));
  EXPECT_EQ(FAnnulations.NumerosAnnulationsDAbsenceParParcours(LAbsence), (TCardinalDynArray{A1, A2}));
  EXPECT_TRUE(FAnnulations.EstAnnulationParAbsence(A1));
  EXPECT_FALSE(FAnnulations.EstAnnulationParAbsence(LManuelle));
  EXPECT_TRUE(FAnnulations.DomaineDAnnulation(999).EstVide());
  // Kinds: bit 1 by absence only, bit 2 manual only.
  EXPECT_EQ(FAnnulations.DomaineAnnulationDeCours(C1, 1), Semaines(5, 6));
  EXPECT_EQ(FAnnulations.DomaineAnnulationDeCours(C1, 2), Semaines(20, 21));
  EXPECT_EQ(FAnnulations.DomaineAnnulationDeCours(C1, 3), Semaines(5, 6) + Semaines(20, 21));
  // Weeks that do not meet leave a cancellation out of every lookup by weeks.
  TypeDomaine LSemaines;
  EXPECT_EQ(FAnnulations.AbsencesAnnulantCours(C1, Semaines(6, 10), 1u << Professeur, LSemaines),
            TCardinalDynArray{LAbsence});
  EXPECT_EQ(LSemaines, Semaines(6, 6));
  EXPECT_TRUE(FAnnulations.AbsencesAnnulantCours(C1, Semaines(7, 10), 1u << Professeur, LSemaines).empty());
  EXPECT_TRUE(FAnnulations.AbsencesAnnulantCours(C1, Semaines(5, 6), 1u << Salle, LSemaines).empty());
  EXPECT_EQ(FAnnulations.AbsencesDeRessourceAnnulantCours(C1, Semaines(5, 6), FDupont, Professeur),
            TCardinalDynArray{LAbsence});
  EXPECT_TRUE(FAnnulations.AbsencesDeRessourceAnnulantCours(C1, Semaines(5, 6), FMartin, Professeur).empty());
  EXPECT_EQ(FAnnulations.AnnulationsParAbsencesDeRessource(Semaines(6, 6), Professeur, 0, FDupont),
            TCardinalDynArray{A1});
  EXPECT_EQ(FAnnulations.AnnulationsSurDomaine(Semaines(5, 20)), (TCardinalDynArray{A1, A2, LManuelle}));
  EXPECT_TRUE(FAnnulations.AnnulationsSurDomaine(Semaines(30, 40)).empty());
  // An absence's weeks; what a cancellation by absence really removes.
  EXPECT_EQ(FAbsences.DomaineDAbsence(LAbsence), Semaines(5, 5));
  EXPECT_EQ(FBase->Requetes<TRequetesAnnulationsCours>()->DomaineEffectifAnnulation(A1), Semaines(5, 5));
  EXPECT_EQ(FBase->Requetes<TRequetesAnnulationsCours>()->DomaineEffectifAnnulation(LManuelle), Semaines(20, 21));
  EXPECT_TRUE(FBase->Requetes<TRequetesAnnulationsCours>()->DomaineEffectifAnnulation(999).EstVide());
  EXPECT_TRUE(FAbsences.ToutesDeMemeMotif({LAbsence, Absence(FMartin, 0, 10)}));
  EXPECT_FALSE(FAbsences.ToutesDeMemeMotif({LAbsence, Absence(FMartin, 0, 10, MotifEssai(2))}));
  EXPECT_FALSE(FAbsences.ToutesDeMemeMotif({}));
}

TEST_F(AnnulationsEtSubstituts, SemainesDAbsenceBornees) {
  // A last place before the first, or past the 52nd week, reaches no week outside the year.
  EXPECT_TRUE(FAbsences.DomaineDAbsence(Absence(FDupont, 300, 200)).EstVide());
  EXPECT_EQ(FAbsences.DomaineDAbsence(Absence(FDupont, 140 * 51, 140 * 60)), Semaines(52, 52));
  EXPECT_TRUE(FAbsences.DomaineDAbsence(Absence(FDupont, 140 * 60, 140 * 61)).EstVide());
}

TEST_F(AnnulationsEtSubstituts, CausesDIndisponibilite) {
  const Cardinal LLundi = Cours(0, 2), LMercredi = Cours(40, 2);  // open day 2 is Wednesday
  Annulation(LLundi, cacManuelle, 0, Semaines(3, 4));
  struct Cas {
    Cardinal Cours;
    Integer Semaine;
    CausesIndisponibilite Causes;
    bool Indisponible;
  };
  TypeJourFerie F{};
  F.Ident = 1;
  F.DateDebut = F.DateFin = Date(2026, 9, 9);  // the Wednesday of week 2
  F.Libelle = u"FERIE";
  FBase->Table<TXiJourFerie>()->CreerArticleSansControle(F);
  const Cas LCas[] = {
      {LLundi, 3, 2, true},     {LLundi, 3, 255, true},      {LLundi, 3, 1, false},     {LLundi, 5, 255, false},
      {LMercredi, 2, 128, true}, {LMercredi, 3, 128, false}, {LLundi, 2, 128, false}, {LMercredi, 2, 127, false},
  };
  for (const Cas& X : LCas)
    EXPECT_EQ(FRequetes.EstCoursIndisponibleSurDomaine(X.Cours, Semaines(X.Semaine, X.Semaine), X.Causes),
              X.Indisponible)
        << X.Cours << " " << X.Semaine << " " << int(X.Causes);
  // A substitute takes its weeks out of the normal course (cause 16).
  const Cardinal LSubstitut = Cours(0, 2, DomaineAnneeComplete, EnseignementRemplacement);
  Substitut(LMercredi, LSubstitut, Semaines(10, 11));
  EXPECT_EQ(FRequetes.DomaineIndisponibiliteCours(LMercredi, DomaineAnneeComplete, CauseSubstitut), Semaines(10, 11));
  EXPECT_EQ(FRequetes.DomaineIndisponibiliteCours(LMercredi, Semaines(11, 20), ToutesCauses), Semaines(11, 11));
}

TEST_F(AnnulationsEtSubstituts, GenreSubstitutionDesDrapeaux) {
  const struct {
    TypeComparaisonSubstitut Drapeaux;
    Integer Genre;
  } LCas[] = {
      {128, 6},
      {128 | 512 | 16 | 8 | 2 | 1, 6},
      {512 | 16 | 8 | 2 | 1, 0},
      {512 | 16 | 8 | 2, 1},
      {512 | 16 | 4, 2},
      {512 | 16 | 8 | 4 | 1, 2},
      {512 | 16, 3},
      {16384 | 2048 | 256 | 8 | 4 | 2 | 1, 7},
      {2048 | 1, 4},
      {2048 | 256 | 8, 5},
      {512 | 8 | 4 | 2 | 1, 8},
      {0, 8},
  };
  for (const auto& X : LCas) EXPECT_EQ(GenreSubstitution(X.Drapeaux), X.Genre) << X.Drapeaux;
}

TEST_F(AnnulationsEtSubstituts, SubstitutCompareAuCoursQuIlRemplace) {
  const Cardinal LNormal = CoursDe(4, 2, FDupont);
  const Cardinal LIdentique = CoursDe(4, 2, FDupont, EnseignementRemplacement);
  const Cardinal LDeplace = CoursDe(44, 2, FDupont, EnseignementRemplacement);
  const Cardinal LAutreProf = CoursDe(4, 2, FMartin, EnseignementRemplacement);
  const Cardinal LOrphelin = CoursDe(8, 2, FDupont, EnseignementRemplacement);
  for (const Cardinal S : {LIdentique, LDeplace, LAutreProf}) Substitut(LNormal, S, Semaines(3, 3));
  const TypeDomaine W = Semaines(3, 3);
  EXPECT_EQ(GenreSubstitution(FRequetes.ComparaisonSubstitut(LIdentique, W)), 0);
  EXPECT_EQ(GenreSubstitution(FRequetes.ComparaisonSubstitut(LDeplace, W)), 2);
  EXPECT_EQ(FRequetes.ComparaisonSubstitut(LOrphelin, W), 128);
  EXPECT_EQ(GenreSubstitution(FRequetes.ComparaisonSubstitut(LOrphelin, W)), 6);
  // Another teacher in the same place: one teacher replaced by another (64), the same classes.
  const TypeComparaisonSubstitut F = FRequetes.ComparaisonSubstitut(LAutreProf, W);
  EXPECT_EQ(F & (64 | 32 | 16 | 256), 64 | 32);
  EXPECT_EQ(FRequetes.ProfesseursRemplaces(LAutreProf, W), TCardinalDynArray{FDupont});
  EXPECT_TRUE(FRequetes.ProfesseursRemplaces(LIdentique, W).empty());
  // Orphans; kept substitutes.
  EXPECT_TRUE(FSubstituts.EstSubstitutOrphelin(LOrphelin));
  EXPECT_FALSE(FSubstituts.EstSubstitutOrphelin(LIdentique));
  EXPECT_FALSE(FSubstituts.EstSubstitutOrphelin(LNormal));
  EXPECT_FALSE(FRequetes.EstSubstitutMaintenu(LIdentique, W));
  EXPECT_EQ(FRequetes.SubstitutsActifsDeCours(LNormal, W, 0), (TCardinalDynArray{LIdentique, LDeplace, LAutreProf}));
  EXPECT_TRUE(FRequetes.SubstitutsActifsDeCours(LNormal, Semaines(4, 4), 0).empty());
  EXPECT_EQ(FSubstituts.CoursNormalDeSubstitut(LDeplace), LNormal);
  EXPECT_ANY_THROW(Substitut(LNormal, LDeplace, Semaines(5, 5)));  // once per pair
}

TEST_F(AnnulationsEtSubstituts, SubstitutDUneClasseDesElevesDuGroupe) {
  // A group's course replaced by a course of a class: they share students only when the
  // group's students are in that class in the weeks replaced.
  const Cardinal LGroupe = Article(FGroupes, 31);
  const Cardinal LNormal = Cours(4, 2), LSubstitut = Cours(4, 2, DomaineAnneeComplete, EnseignementRemplacement);
  Relier(LNormal, Groupe, LGroupe);
  Relier(LNormal, Professeur, FDupont);
  Relier(LSubstitut, TypeGenreRessource::Classe, F6A);
  Relier(LSubstitut, Professeur, FDupont);
  Substitut(LNormal, LSubstitut, Semaines(3, 3));
  const TypeDomaine W = Semaines(3, 3);
  EXPECT_EQ(FRequetes.ComparaisonSubstitut(LSubstitut, W) & 32768, 0);
  TXiRelationRessourceEleve& LMembres = *FBase->Table<TXiRelationRessourceEleve>();
  Cardinal LIdent = 0;
  for (const auto& [G, R] : {std::pair{Groupe, LGroupe}, {TypeGenreRessource::Classe, F6A}}) {
    TypeRelationRessourceEleve L{};
    L.Ident = ++LIdent;
    L.GenreRessource = G;
    L.NumeroRessource = R;
    L.NumeroEleve = 7;
    L.DateDebut = Date(2026, 9, 1);
    L.DateFin = Date(2027, 6, 30);
    ASSERT_NE(LMembres.CreerArticleSansControle(L), 0u);
  }
  EXPECT_EQ(FRequetes.ComparaisonSubstitut(LSubstitut, W) & 32768, 32768);
}

}  // namespace
}  // namespace qv
