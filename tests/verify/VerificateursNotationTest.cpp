// The verifiers of the marks side: tests, marks, test links, coefficients, report-card layouts
// and grading-period relations, each case seeded in a school base and run by the base's
// verifier, without then with correction.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/core/TableCP_Entete.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "tests/school/helpers/AideBaseCourante.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "verify/VerificateurBaseVlt.h"

namespace qv {
namespace test {
namespace {

// The text holds ALigne as a whole line of a report (ended by CR LF or LF).
bool ALaLigneNotation(const String& ATexte, const String& ALigne) {
  for (size_t P = ATexte.find(ALigne); P != String::npos; P = ATexte.find(ALigne, P + 1)) {
    const size_t Fin = P + ALigne.size();
    const bool Debut = P == 0 || ATexte[P - 1] == u'\n' || ATexte[P - 1] == u' ';
    if (Debut && Fin < ATexte.size() && (ATexte[Fin] == u'\r' || ATexte[Fin] == u'\n')) return true;
  }
  return false;
}

class VerificateursNotation : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    TXiEnteteCP& T = *FBase->ChercherTable<TXiEnteteCP>();
    TypeEnteteCP E;
    T.InitialiserContenu(E);
    E.Ident = ++FIdent;
    E.OrigineCreation = OCE_Pre_Principal;
    E.Libelle = u"Principal";
    FEntete = T.CreerArticleSansControle(E);
    T.SetNumeroEntetePrincipal(FEntete);
    FClasse = ArticleEssai<TXiClasse>(*FBase, FIdent, [](TypeClasse& C) { C.Nom = u"6A"; });
    FMatiere = ArticleEssai<TXiMatiere>(*FBase, FIdent, [](TypeMatiere& M) { M.Code = u"MATH"; });
    FPeriode = ArticleEssai<TXiPeriodeNotation>(*FBase, FIdent, [](TypePeriodeNotation& P) { P.Libelle = u"T1"; });
  }
  String Verifier(TypeOptionsVerification AOptions) {
    const TRef<TVerificateurBaseVlt> V = CreerVerificateurBaseVlt(FBase);
    TRef<IOptionsVerification> O;
    CreerOptionsVerification(AOptions, O);
    TRef<IErreur> E;
    V->Verifier(O.get(), E);
    return TexteErreur(E);
  }
  String Verifier() { return Verifier({OV_AvecMessage, OV_InvocationManuelle}); }
  String Corriger() { return Verifier({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}); }

  Cardinal FIdent = 1000, FEntete = 0, FClasse = 0, FMatiere = 0, FPeriode = 0;
};

// A coefficient's class is checked outside a simulation only (0 is no class); 65535 and 65534
// are no coefficients; each fault deletes the coefficient.
TEST_F(VerificateursNotation, CoefficientsGeneraux) {
  const Cardinal Simulation =
      ArticleEssai<TXiSimulation>(*FBase, FIdent, [](TypeSimulation& S) { S.Libelle = u"Essai"; });
  struct Cas {
    bool DansSimulation;
    bool AvecClasse;
    Word Valeur;
    const char16_t* Erreur;  // nullptr: passes
  };
  const Cas cCas[] = {
      {true, false, 256, nullptr},
      {true, true, 256, nullptr},
      {false, true, 256, nullptr},
      {false, true, 65533, nullptr},
      {false, false, 256, u"NumeroClasse incorrect"},
      {false, true, 65535, u"Coefficient général avec valeur incorrecte"},
      {true, true, 65534, u"Coefficient général avec valeur incorrecte"},
  };
  TXiCoefficientGeneral& T = *FBase->Table<TXiCoefficientGeneral>();
  std::vector<Cardinal> Numeros;
  for (const Cas& C : cCas) {
    const Cardinal Matiere =
        ArticleEssai<TXiMatiere>(*FBase, FIdent, [&](TypeMatiere& M) { M.Code = u"M" + IntToStr(FIdent); });
    const Cardinal N = ArticleEssai<TXiCoefficientGeneral>(*FBase, FIdent, [&](TypeCoefficientGeneral& G) {
      G.NumeroMatiere = Matiere;  // one per case: the key is unique
      G.NumeroPeriodeNotation = FPeriode;
      G.NumeroSimulation = C.DansSimulation ? Simulation : 0;
      G.NumeroClasse = C.AvecClasse ? FClasse : 0;
      G.Coefficient = C.Valeur;
      G.NumeroJeuCoefficient = 0;
    });
    Numeros.push_back(N);
  }
  const String Texte = Verifier();
  for (size_t I = 0; I < std::size(cCas); ++I) {
    const String Ligne = Format(u"%s (Table TXiCoefficientGeneral ArticleNumero %d)",
                                {String(cCas[I].Erreur ? cCas[I].Erreur : u""), Integer(Numeros[I])});
    EXPECT_EQ(cCas[I].Erreur != nullptr, ALaLigneNotation(Texte, Ligne)) << I << "\n" << StringVersUtf8(Texte);
    EXPECT_TRUE(T.ArticleExiste(Numeros[I])) << I;
  }
  Corriger();
  for (size_t I = 0; I < std::size(cCas); ++I) EXPECT_EQ(cCas[I].Erreur == nullptr, T.ArticleExiste(Numeros[I])) << I;
}

// A report-card layout naming no header takes the main one; a class's grading-period relation
// naming no layout takes the standard layout.
TEST_F(VerificateursNotation, EnteteEtBulletinParDefaut) {
  TXiBulletin& Bulletins = *FBase->Table<TXiBulletin>();
  const Cardinal Standard = ArticleEssai<TXiBulletin>(*FBase, FIdent, [&](TypeBulletin& B) {
    B.Nom = u"Standard";
    B.OrigineCreation = OCB_Pre_Standard;
    B.NumeroEntete = FEntete;
  });
  Bulletins.SetNumeroBulletinStandard(Standard);
  const Cardinal SansEntete = ArticleEssai<TXiBulletin>(*FBase, FIdent, [&](TypeBulletin& B) {
    B.Nom = u"Perso";
    B.NumeroEntete = 9999;
  });
  const Cardinal Relation =
      ArticleEssai<TXiRelationPeriodeNotationClasse>(*FBase, FIdent, [&](TypeRelationPeriodeNotationClasse& R) {
        R.NumeroClasse = FClasse;
        R.NumeroPeriodeNotation = FPeriode;
        R.NumeroBulletin = 9999;
      });
  Verifier();
  EXPECT_EQ(Bulletins.Lire(SansEntete).NumeroEntete, 9999u);
  Corriger();
  EXPECT_EQ(Bulletins.Lire(SansEntete).NumeroEntete, FEntete);
  EXPECT_EQ(FBase->Table<TXiRelationPeriodeNotationClasse>()->Lire(Relation).NumeroBulletin, Standard);
}

}  // namespace
}  // namespace test
}  // namespace qv
