// What the tests of the averages, the statistics and the repair of tests share: a current school
// base with its year (1 September 2023 to 28 June 2024, three trimesters and two semesters), its
// six built-in periods, one level, classes, students, teachers, subjects and the makers of
// services' period settings, tests, links and marks.
#pragma once

#include <array>

#include "school/services/assessment/VltPeriodeNotation.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/assessment/AidePeriodesNotation.h"

namespace qv {
namespace test {

// Whole points (and hundredths) as a mark.
constexpr TypeNote Points(Integer A, Integer ACentiemes = 0) { return static_cast<TypeNote>((A << 8) + ACentiemes); }

class BaseNotation : public BaseCourante {
 public:
  using BaseCourante::Eleve;
  using BaseCourante::Membre;
  using BaseCourante::Service;
  using BaseCourante::FBase;

  // The year; the first trimester ends on cFinT1, the second on cFinT2, the first semester on
  // cFinS1.
  static constexpr TDateTime cDebut = 45170, cFin = 45471, cFinT1 = 45260, cFinT2 = 45360, cFinS1 = 45320;

  void SetUp() override {
    BaseCourante::SetUp();
    TParametresAnnee& A = *FBase->Parametres<TParametresAnnee>();
    A.SetPremiereEtDerniereDate(true, cFin, cDebut);
    A.SetDateFinPeriodeNotationOfficielle(PremierTrimestre, cFinT1);
    A.SetDateFinPeriodeNotationOfficielle(SecondTrimestre, cFinT2);
    A.SetDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, cFin);
    A.SetDateFinPeriodeNotationOfficielle(PremierSemestre, cFinS1);
    A.SetDateFinPeriodeNotationOfficielle(SecondSemestre, cFin);
    A.SetDateFinPeriodeNotationOfficielle(PeriodeContinue, cFin);
    FBase->Parametres<TParametresNotation>()->SetBaremeServiceNotation(Points(20));
    FP = EnregistrerPeriodesPredefinies(*FBase->Table<TXiPeriodeNotation>());
    FNiveau = Article<TXiNiveau>(TypeNiveau{});
  }

  template <class T, class R>
  Cardinal Article(R AArticle) {
    AArticle.Ident = 2000 + 100 * FBase->Table<T>()->NombreArticles() + FIdent++;
    return FBase->Table<T>()->CreerArticleSansControle(AArticle);
  }
  Cardinal Classe(const String& ANom, TypeGenreNotation AGenre = Trimestrielle) {
    TypeClasse K{};
    K.Nom = ANom;
    K.GenreNotation = AGenre;
    K.NumeroNiveau = FNiveau;
    return Article<TXiClasse>(K);
  }
  Cardinal Professeur(const String& ANom) {
    TypeProfesseur P{};
    P.Nom = ANom;
    return Article<TXiProfesseur>(P);
  }
  Cardinal MetaMatiere(const String& ALibelle) {
    TypeMetaMatiere M{};
    M.Libelle = ALibelle;
    return Article<TXiMetaMatiere>(M);
  }
  Cardinal Matiere(const String& ALibelle, Cardinal AMetaMatiere = 0) {
    TypeMatiere M;
    FBase->Table<TXiMatiere>()->InitialiserContenu(M);
    M.Libelle = ALibelle;
    M.NumeroMetaMatiere = AMetaMatiere;
    return Article<TXiMatiere>(M);
  }
  // A student in the class over the whole year.
  Cardinal EleveDe(const String& ANom, Cardinal AClasse) {
    const Cardinal E = Eleve(ANom);
    Membre(E, TypeGenreRessource::Classe, AClasse, cDebut, cFin);
    return E;
  }
  // The (period, service) settings, made with the table's defaults and changed by AChanger.
  template <class F>
  Cardinal Reglages(Cardinal APeriode, Cardinal AService, F&& AChanger) {
    TXiRelationPeriodeNotationService& T = *FBase->Table<TXiRelationPeriodeNotationService>();
    TypeRelationPeriodeNotationService R;
    T.InitialiserContenu(R);
    R.NumeroPeriodeNotation = APeriode;
    R.NumeroService = AService;
    AChanger(R);
    return Article<TXiRelationPeriodeNotationService>(R);
  }
  // A test of the service on that date (coefficient 1, scale 20 unless told), linked to it in the
  // period.
  Cardinal Devoir(Cardinal AService, TDateTime ADate, Cardinal APeriode, Word ACoefficient = 256,
                  bool AFacultatif = false, bool ABonus = false) {
    TypeDevoir D;
    FBase->Table<TXiDevoir>()->InitialiserContenu(D);
    D.NumeroService = AService;
    D.DateDevoir = ADate;
    D.Coefficient = ACoefficient;
    D.Bareme = 20 << 8;
    D.Facultatif = AFacultatif;
    D.Bonus = ABonus;
    const Cardinal N = Article<TXiDevoir>(D);
    if (AService) Lier(N, AService, APeriode);
    return N;
  }
  Cardinal Lier(Cardinal ADevoir, Cardinal AService, Cardinal APeriode) {
    TypeRelationDevoirService R{};
    R.NumeroDevoir = ADevoir;
    R.NumeroService = AService;
    R.NumeroPeriodeNotationPrincipale = APeriode;
    return Article<TXiRelationDevoirService>(R);
  }
  // The student's mark, whole points.
  Cardinal Note(Cardinal ADevoir, Cardinal AEleve, Integer APoints) {
    TypeNoteDEleve N{};
    N.NumeroDevoir = ADevoir;
    N.NumeroEleve = AEleve;
    N.Note = static_cast<TypeNote>(APoints << 8);
    return Article<TXiNoteDEleve>(N);
  }
  // The averages of the period (its criteria and current period), the rest of the state kept.
  void Criteres(Cardinal APeriode, TypeChoixNotation AChoix = NotationParDefaut) {
    TypeEtatNotation E = EtatNotationCourant();
    E.ChoixNotationCourant = AChoix;
    E.NumeroPeriodeNotationCourante = APeriode;
    RemplirCriteresPeriodeNotation(AChoix, APeriode, E.CriteresPeriodeNotation, 0, 0);
    ContexteNotation()->SetEtat(E);
  }
  template <class T>
  T& Table() {
    return *FBase->Table<T>();
  }
  template <class T>
  void Courant(Cardinal ANumero) {
    ASSERT_TRUE(FBase->Table<T>()->Courant().Acceder(ANumero));
  }

  std::array<Cardinal, 6> FP{};
  Cardinal FNiveau = 0;
  Cardinal FIdent = 0;
};

}  // namespace test
}  // namespace qv
