// Calendars by rank and model, the defaults of the timetable constraints read from the grid,
// and the (kind, number) pairs of resources.
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "school/tables/parameters/Type_JoursSemaine.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

Cardinal Calendrier(TXiCalendrier& ATable, const char16_t* ALibelle, TypeModeleCalendrier AModele, Cardinal ARang) {
  TypeCalendrier C{};
  C.Libelle = ALibelle;
  C.ModeleCalendrier = AModele;
  C.Rang = ARang;
  return ATable.Creer(C);
}

TEST(Calendrier, ParRangEtParModele) {
  TXiCalendrier LTable;
  EXPECT_FALSE(LTable.EstNonVide());
  EXPECT_EQ(LTable.PremierCalendrier(), 0u);
  EXPECT_EQ(LTable.CalendrierDeRang(1), 0u);
  const Cardinal LSemestres = Calendrier(LTable, u"Semestres", Semestriel, 7);
  EXPECT_EQ(LTable.PremierCalendrierAutreQue(LSemestres), 0u);  // the only one
  const Cardinal LTrimestres = Calendrier(LTable, u"Trimestres", Trimestriel, 3);
  const Cardinal LAutres = Calendrier(LTable, u"Autres semestres", Semestriel, 9);
  EXPECT_ANY_THROW(Calendrier(LTable, u"Même rang", Hebdomadaire, 3));
  EXPECT_TRUE(LTable.EstNonVide());
  struct TCas {
    Cardinal FPosition;
    Cardinal FAttendu;
  };
  for (const TCas& C : {TCas{0, 0}, TCas{1, LTrimestres}, TCas{2, LSemestres}, TCas{3, LAutres}, TCas{4, 0},
                        TCas{0xFFFFFFFFu, 0}})
    EXPECT_EQ(LTable.CalendrierDeRang(C.FPosition), C.FAttendu) << C.FPosition;
  EXPECT_EQ(LTable.PremierCalendrier(), LTrimestres);
  EXPECT_EQ(LTable.PremierCalendrierAutreQue(LTrimestres), LSemestres);
  EXPECT_EQ(LTable.PremierCalendrierAutreQue(LSemestres), LTrimestres);
  EXPECT_EQ(LTable.RangDeCalendrier(LAutres), 9u);
  EXPECT_EQ(LTable.RangDeCalendrier(99), 0u);
  EXPECT_EQ(LTable.CalendrierUniqueDeModele(Trimestriel), LTrimestres);
  EXPECT_EQ(LTable.CalendrierUniqueDeModele(Semestriel), 0u);  // two share it
  EXPECT_EQ(LTable.CalendrierUniqueDeModele(Personnalise), 0u);
}

// Five worked days, half-board on each, three places a sequence.
class Contraintes : public testing::Test {
 protected:
  Contraintes() : FClasses(&FGrille), FProfesseurs(&FGrille) {
    FGrille.InitialiserValeurs();
    FGrille.SetJoursOuvres({true, true, true, true, true, false, false});
    for (Cardinal J = 0; J < 7; ++J) FGrille.SetJourConcerneDemiPension(J, true);
    FGrille.SetPlacesParSequence(3);
  }
  TParametresGrille FGrille;
  TXiContraintesClasse FClasses;
  TXiContraintesProfesseur FProfesseurs;
};

template <class T>
void VerifierDefautsContraintes(const T& A) {
  EXPECT_EQ(A.NombreHeuresEcourteesAuPlusTot, 3u);
  EXPECT_EQ(A.NombreHeuresEcourteesAuPlusTard, 3u);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(A.JoursConcernesDemiPension), 0x1Fu);  // bits 0 to 4
  EXPECT_EQ(A.MaxMatinsTravailles, 8u);
  EXPECT_EQ(A.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(A.MaxHeuresParJour, 0u);
  EXPECT_FALSE(A.TravailEnDemiJournee);
}

TEST_F(Contraintes, UnNouvelEnregistrementPrendLaGrille) {
  ASSERT_EQ(FGrille.NombreJoursOuvres(), 5);
  TypeContraintesProfesseur P{};
  P.JoursLibresGarantis = 4;
  FProfesseurs.InitialiserContenu(P);
  VerifierDefautsContraintes(P);
  EXPECT_EQ(P.JoursLibresGarantis, 0u);
  TypeContraintesClasse C{};
  FClasses.InitialiserContenu(C);
  VerifierDefautsContraintes(C);
}

TEST(JoursSemaine, SeptBitsDansLesDeuxSens) {
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(TMethodesJoursSemaine::CardinalEnEnsemble(0xFFu)), 0x7Fu);
  const TypeJoursSemaine L = TMethodesJoursSemaine::CardinalEnEnsemble(0x41u);
  EXPECT_TRUE(L.Contient(TypeJourSemaine{0}));
  EXPECT_TRUE(L.Contient(TypeJourSemaine{6}));
  EXPECT_FALSE(L.Contient(TypeJourSemaine{1}));
}

TEST(GenreRessource, EgalitesEtOrdre) {
  const TypeGenreRessourceEtNumero A = GenreRessourceEtNumero(Groupe, 5);
  EXPECT_TRUE(GenreRessourceEtNumeroEgaux(A, GenreRessourceEtNumero(Groupe, 5)));
  EXPECT_FALSE(GenreRessourceEtNumeroEgaux(A, GenreRessourceEtNumero(Classe, 5)));
  EXPECT_TRUE(GenreRessourceEtNumeroInferieur(GenreRessourceEtNumero(Professeur, 9), A));  // kind first
  EXPECT_TRUE(GenreRessourceEtNumeroInferieur(A, GenreRessourceEtNumero(Groupe, 6)));
  EXPECT_FALSE(GenreRessourceEtNumeroInferieur(A, A));
  EXPECT_EQ(InfoTypeDe(static_cast<TypeGenreRessourceEtNumeroPacked*>(nullptr))->FTailleStockee, 5);
}

}  // namespace
}  // namespace qv
