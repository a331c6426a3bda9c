// The default dates of a class's orientation entry over the school year from Tuesday 1 September
// 2026 to Wednesday 30 June 2027, Monday to Friday open: the official periods' end dates, and the
// first worked day after a council entry date when the class has one.
#include "../timetable/AideCalendrier.h"
#include "../timetable/AideRelationsCours.h"
#include "AidePeriodesNotation.h"

#include "school/tables/teaching/Requetes_Classe.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {
namespace {

class RequetesClasse : public TAideRelationsCours {
 protected:
  RequetesClasse() {
    FPredefinies = EnregistrerPeriodesPredefinies(*FBase->Table<TXiPeriodeNotation>());
    PreparerAnnee(*FBase);
    TParametresAnnee& A = *FBase->Parametres<TParametresAnnee>();
    A.SetDateFinPeriodeNotationOfficielle(PremierTrimestre, Date(2026, 11, 30));
    A.SetDateFinPeriodeNotationOfficielle(SecondTrimestre, Date(2027, 2, 28));
    A.SetDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, Date(2027, 6, 30));
    A.SetDateFinPeriodeNotationOfficielle(PremierSemestre, Date(2027, 1, 31));
    A.SetDateFinPeriodeNotationOfficielle(SecondSemestre, Date(2027, 6, 30));
  }
  Cardinal ClasseDe(TypeGenreNotation AGenre) {
    const Cardinal Ident = 20 + FClasses.NombreArticles();
    return Article(FClasses, Ident, [&](TypeClasse& K) {
      K.Nom = u"C" + IntToStr(Ident);
      K.GenreNotation = AGenre;
    });
  }
  void Conseil(Cardinal AClasse, TypeGenrePeriodeNotation APeriode, TDateTime ADate) {
    TXiRelationPeriodeNotationClasse& T = *FBase->Table<TXiRelationPeriodeNotationClasse>();
    Article(T, 600 + T.NombreArticles(), [&](TypeRelationPeriodeNotationClasse& R) {
      R.NumeroClasse = AClasse;
      R.NumeroPeriodeNotation = FPredefinies[APeriode];
      R.DateConseilSaisie = ADate;
    });
  }
  std::array<Cardinal, 6> FPredefinies{};
};

// The decision and opinion dates with and without a council entry date, by rhythm; a council on
// a Friday gives the Monday, one on the year's last date the day after it.
TEST_F(RequetesClasse, DatesSaisieOrientationParDefaut) {
  const Cardinal Vendredi = ClasseDe(Trimestrielle), SansConseil = ClasseDe(Trimestrielle),
                 DernierJour = ClasseDe(Trimestrielle), Semestres = ClasseDe(Semestrielle),
                 Annee = ClasseDe(Annuelle), AnneeConseil = ClasseDe(Annuelle), Aucune = ClasseDe(Aucun);
  Conseil(Vendredi, pnTrimestre3, Date(2027, 6, 11));
  Conseil(Vendredi, pnTrimestre2, 0);
  Conseil(DernierJour, pnTrimestre3, Date(2027, 6, 30));
  Conseil(Semestres, pnSemestre2, Date(2027, 6, 15));
  Conseil(AnneeConseil, pnAnnuelle, Date(2027, 5, 28));
  const TRequetesClasse& R = *FBase->Requetes<TRequetesClasse>();
  struct {
    Cardinal Classe;
    TypeDateSaisieOrientation Etape;
    TDateTime Attendue;
  } const Cas[] = {
      {Vendredi, DSO_Decision, Date(2027, 6, 14)},
      {Vendredi, DSO_Avis, Date(2027, 2, 28)},
      {SansConseil, DSO_Decision, Date(2027, 6, 30)},
      {SansConseil, DSO_Debut1iereDemandeFamille, Date(2026, 11, 30)},
      {DernierJour, DSO_Decision, Date(2027, 7, 1)},
      {Semestres, DSO_Decision, Date(2027, 6, 16)},
      {Semestres, DSO_Avis, Date(2027, 1, 30)},
      {Semestres, DSO_Debut1iereDemandeFamille, Date(2026, 9, 1)},
      {Annee, DSO_Decision, Date(2027, 6, 30)},
      {AnneeConseil, DSO_Decision, Date(2027, 5, 31)},
      {Annee, DSO_Debut2iemeDemandeFamille, Date(2026, 9, 1)},
      {Annee, DSO_Avis, 0},
      {Aucune, DSO_Decision, Date(2026, 9, 1)},
      {9999, DSO_Decision, Date(2026, 9, 1)},
  };
  for (const auto& C : Cas)
    EXPECT_EQ(R.GetDateSaisieOrientationParDefaut(C.Classe, C.Etape), C.Attendue)
        << "classe " << C.Classe << ", étape " << Integer(C.Etape);

  TDateTime D = Date(2026, 8, 1);
  R.AjusterAuJourTravaille(D);
  EXPECT_EQ(D, Date(2027, 7, 1));
  D = Date(2027, 6, 26);  // a Saturday
  R.AjusterAuJourTravaille(D);
  EXPECT_EQ(D, Date(2027, 6, 28));
}

}  // namespace
}  // namespace qv
