// The verifiers of the council sessions and the students' orientations, each case seeded in a
// school base and run by the base's verifier with correction.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/VerificateurBaseVlt.h"
#include "verify/tables/VerificateurDor_ConvocationConseil.h"

namespace qv {
namespace test {
namespace {

class VerificateursConseils : public BaseCourante {
 protected:
  String Corriger() { return CorrigerBase(FBase); }
  Cardinal FIdent = 3000;
};

// A session whose grading period is gone takes the built-in annual one; a session of an
// existing period keeps it.
TEST_F(VerificateursConseils, SessionSansPeriodeSurLaPeriodeAnnuelle) {
  TXiPeriodeNotation& Periodes = *FBase->Table<TXiPeriodeNotation>();
  const Cardinal Annee =
      ArticleEssai<TXiPeriodeNotation>(*FBase, FIdent, [](TypePeriodeNotation& P) { P.Libelle = u"Année"; });
  Periodes.AjouterPeriodePredefinie(Annee);
  Periodes.SetNumeroPeriodePredefinie(Annee, pnAnnuelle);
  const Cardinal T1 = ArticleEssai<TXiPeriodeNotation>(*FBase, FIdent, [](TypePeriodeNotation& P) { P.Libelle = u"T1"; });
  const auto Session = [&](Cardinal APeriode) {
    return ArticleEssai<TXiSessionConseil>(*FBase, FIdent, [&](TypeSessionConseil& S) {
      S.Libelle = u"S" + IntToStr(FIdent);
      S.NumeroPeriodeNotation = APeriode;
    });
  };
  const Cardinal Perdue = Session(9999), Gardee = Session(T1);
  Corriger();
  const TXiSessionConseil& Sessions = *FBase->Table<TXiSessionConseil>();
  EXPECT_EQ(Sessions.Lire(Perdue).NumeroPeriodeNotation, Annee);
  EXPECT_EQ(Sessions.Lire(Gardee).NumeroPeriodeNotation, T1);
}

// An orientation's lost speciality, establishment, option and zone are cleared and it stays; a
// lost student or orientation deletes it.
TEST_F(VerificateursConseils, OrientationDEleve) {
  const Cardinal Eleve = ArticleEssai<TXiEleve>(*FBase, FIdent, [](TypeEleve& E) { E.Nom = u"Durand"; });
  const Cardinal Orientation =
      ArticleEssai<TXiOrientation>(*FBase, FIdent, [](TypeOrientation& O) { O.Libelle = u"Seconde"; });
  struct Cas {
    Cardinal Eleve, Orientation, Autres;
    bool Gardee;
  };
  const Cas cCas[] = {
      {Eleve, Orientation, 9999, true},
      {Eleve, Orientation, 0, true},
      {9999, Orientation, 0, false},
      {Eleve, 9999, 0, false},
  };
  std::vector<Cardinal> Numeros;
  for (const Cas& C : cCas)
    Numeros.push_back(ArticleEssai<TXiOrientationEleve>(*FBase, FIdent, [&](TypeOrientationEleve& O) {
      O.NumeroEleve = C.Eleve;
      O.NumeroOrientation = C.Orientation;
      O.Ordre = FIdent;
      O.NumeroSpecialite = O.NumeroEtablissement = O.NumeroOption = O.NumeroZone = C.Autres;
    }));
  Corriger();
  const TXiOrientationEleve& T = *FBase->Table<TXiOrientationEleve>();
  for (size_t I = 0; I < std::size(cCas); ++I) {
    ASSERT_EQ(T.ArticleExiste(Numeros[I]), cCas[I].Gardee) << I;
    if (!cCas[I].Gardee) continue;
    const TypeOrientationEleve O = T.Lire(Numeros[I]);
    EXPECT_EQ(O.NumeroSpecialite + O.NumeroEtablissement + O.NumeroOption + O.NumeroZone, 0u) << I;
  }
}

// The summons' own checks (the references pass would keep councils without their course from
// them): a genre above the last is faulty; a staff member summoned as other staff to a council
// where the same person is president is faulty, not in another council, not the president.
TEST_F(VerificateursConseils, ConvocationsDeConseil) {
  TXiConvocationConseil& T = *FBase->Table<TXiConvocationConseil>();
  const auto Convocation = [&](Integer AGenre, Cardinal AConvoque, Cardinal AConseil) {
    return ArticleEssai<TXiConvocationConseil>(*FBase, FIdent, [&](TypeConvocationConseil& C) {
      C.GenreConvoque = static_cast<TypeGenreConvocationConseil>(AGenre);
      C.NumeroConvoque = AConvoque;
      C.NumeroConseil = AConseil;
    });
  };
  const Cardinal President = Convocation(GCC_President, 5, 1);
  struct Cas {
    Cardinal Numero;
    bool FauteGenre, FautePersonnel;
  };
  const Cas cCas[] = {
      {President, false, false},
      {Convocation(GCC_AutrePersonnel, 5, 1), false, true},
      {Convocation(GCC_AutrePersonnel, 5, 2), false, false},
      {Convocation(GCC_AutrePersonnel, 6, 1), false, false},
      {Convocation(4, 5, 1), true, false},
  };
  TVerificateurGenreParticipantDeConvocationConseil Genre;
  TVerificateurConvocationDePersonnell Personnel;
  Genre.Init(FBase, &T);
  Personnel.Init(FBase, &T);
  TOptionsVerificationArticle Options(false, {OV_AvecMessage});
  for (const Cas& C : cCas) {
    TRef<IErreur> E;
    Genre.Tester(C.Numero, Options, E);
    EXPECT_EQ(TexteErreur(E), C.FauteGenre ? u"GenreConvoque incorrect pour le ConvocationConseil numéro " +
                                                 IntToStr(C.Numero) + u"\n"
                                           : String()) << C.Numero;
    Personnel.Tester(C.Numero, Options, E);
    EXPECT_EQ(TexteErreur(E),
              C.FautePersonnel ? u"Un personnel a ete ajoute dans le conseil en tant que president et en tant que autrepersonnel" +
                                     IntToStr(C.Numero) + u"\n"
                               : String()) << C.Numero;
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
