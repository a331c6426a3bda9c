// The verifiers of the timetable's violations and of their links with the courses, each case
// seeded in a school base and run by the base's verifier, without then with correction; the
// outside violation corrector is a test one published under its GUID.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/life/TableDor_RelationViolationCours.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "school/tables/timetable/TableDor_RelationCours.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/VerificateurBaseVlt.h"
#include "verify/tables/I_CorrecteurViolations.h"

namespace qv {
namespace test {
namespace {

// Counts its calls.
class TCorrecteurViolationEssai : public TObjetInterfacable, public virtual ICorrecteurViolation {
  QV_INTERFACES(TObjetInterfacable, ICorrecteurViolation)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  // Changes no article, so the violations outlast a correcting run and the counter alone shows
  // that the verifier reached the corrector.
  void CorrigerViolations() override { ++FAppels; }
  Integer FAppels = 0;
};

// Seeds a teacher, a class and a course without father, then lets each test add violations and
// links around them. Articles go in through ArticleEssai, which makes them without checks, so a
// faulty one can be stored and left for the verifier to find.
class VerificateursViolations : public BaseCourante {
 protected:
  void SetUp() override {
    // Must come first: the articles below are written into FBase, which the parent fixture
    // provides.
    BaseCourante::SetUp();
    FProf = ArticleEssai<TXiProfesseur>(*FBase, FIdent, [](TypeProfesseur& P) { P.Nom = u"Leroy"; });
    FClasse = ArticleEssai<TXiClasse>(*FBase, FIdent, [](TypeClasse& C) { C.Nom = u"5B"; });
    FCours = Cours();
  }
  String Verifier(TypeOptionsVerification AOptions) { return VerifierBase(FBase, AOptions); }
  String Verifier() { return VerifierBase(FBase); }
  String Corriger() { return CorrigerBase(FBase); }

  Cardinal Cours() { return ArticleEssai<TXiCours>(*FBase, FIdent, [](TypeCours&) {}); }
  TXiViolation& Violations() { return *FBase->Table<TXiViolation>(); }
  TXiRelationViolationCours& Liens() { return *FBase->Table<TXiRelationViolationCours>(); }
  // A violation of the fixture's course, of weeks 1 to 4 unless told.
  Cardinal Violation(TypeGenreRessource AGenre, Cardinal ARessource, TypeDiagnostic ADiagnostic, Cardinal AContrainte = 0,
                     TypeDomaine ADomaine = TypeDomaine(0x1E), bool AAvecLien = true) {
    // The default domain 0x1E is binary 11110: bits 1 to 4 are set, one per week, and bit 0 stays
    // clear.
    const Cardinal V = ArticleEssai<TXiViolation>(*FBase, FIdent, [&](TypeViolation& X) {
      X.FIdentite.FGenreRessource = AGenre;
      X.FIdentite.FNumeroRessource = ARessource;
      X.FIdentite.FDiagnostic = ADiagnostic;
      X.FIdentite.FNumeroContrainteMatiere = AContrainte;
      X.FDomaineViole = ADomaine;
    });
    // FCours has no father, so naming it as its own father makes a sound link. With AAvecLien
    // false the violation has no link at all, which the verifier reports as "Violation sans
    // relations".
    if (AAvecLien) Lien(V, FCours, FCours);
    return V;
  }
  Cardinal Lien(Cardinal AViolation, Cardinal ACours, Cardinal APere, Cardinal ACompliceEsclave = 0,
                Cardinal APereDeComplice = 0) {
    // Returns the article number, the one used by the verifier's messages and by ArticleExiste,
    // not the ident taken from FIdent. The two accomplice fields default to 0 together, the sound
    // form for a link without accomplice.
    return ArticleEssai<TXiRelationViolationCours>(*FBase, FIdent, [&](TypeRelationViolationCours& L) {
      L.FNumeroViolation = AViolation;
      L.FNumeroCours = ACours;
      L.FNumeroCoursPere = APere;
      L.FContribution.FNumeroCompliceEsclave = ACompliceEsclave;
      L.FContribution.FNumeroPereDeCompliceEsclave = APereDeComplice;
    });
  }
  // Gives the end of a message as the verifier writes it: fault DomaineViole on article 7 of
  // TXiViolation gives "DomaineViole (Table TXiViolation ArticleNumero 7)". The closing
  // parenthesis keeps number 7 from matching 70.
  static String Standard(const String& ATexte, const char16_t* ATable, Cardinal ANumero) {
    return ATexte + u" (Table " + ATable + u" ArticleNumero " + IntToStr(ANumero) + u")";
  }

  // Shared by every article of the fixture and of its tests, so that their idents follow one
  // another instead of colliding.
  Cardinal FIdent = 9000;
  Cardinal FProf = 0, FClasse = 0, FCours = 0;
};

// The fathers of a link: of a course without father, sound only as its own father; of a child
// course, its father; an accomplice 0 with a father 0 is sound, with another father it is not.
TEST_F(VerificateursViolations, PeresDuCoursEtDuComplice) {
  const Cardinal Pere = Cours(), Fils = Cours(), Complice = Cours(), Seul = Cours();
  // The only father relation of the test: Fils is the child of Pere, while Pere, Complice and Seul
  // have no father.
  ArticleEssai<TXiRelationCours>(*FBase, FIdent, [&](TypeRelationCours& R) {
    R.NumeroCoursPere = Pere;
    R.NumeroCoursFils = Fils;
  });
  const Cardinal V = Violation(TypeGenreRessource::Professeur, FProf, DiagOccupe);
  // Each row is one link. Complice under Pere is wrong because Complice has no father, and Fils
  // under itself is wrong because its father is Pere. The accomplice obeys the same rule: Fils
  // goes with Pere, so Fils with Fils is refused.
  const struct {
    Cardinal Cours, Pere, Complice, PereDuComplice;
    // Null for a sound link, which the report must not name and the correction must keep.
    const char16_t* Faute;
  } Table[] = {
      {Pere, Pere, 0, 0, nullptr},
      {Complice, Pere, 0, 0, u"FNumeroCoursPere incorrect"},
      {Fils, Pere, Complice, Complice, nullptr},
      {Fils, Fils, 0, 0, u"FNumeroCoursPere incorrect"},
      {Pere, Pere, Fils, Pere, nullptr},
      {Seul, Seul, 0, Pere, u"FContribution.FNumeroPereDeCompliceEsclave incorrect"},
      {Complice, Complice, Fils, Fils, u"FContribution.FNumeroPereDeCompliceEsclave incorrect"},
  };
  std::vector<Cardinal> Numeros;
  for (const auto& C : Table) Numeros.push_back(Lien(V, C.Cours, C.Pere, C.Complice, C.PereDuComplice));
  const String Texte = Verifier();
  for (size_t I = 0; I < std::size(Table); ++I) {
    // For a sound row the search takes the table and number without any fault text, so a fault of
    // another kind on that link fails the test too.
    const String Numero = u"ArticleNumero " + IntToStr(Numeros[I]) + u")";
    if (Table[I].Faute)
      EXPECT_NE(Texte.find(Standard(Table[I].Faute, u"TXiRelationViolationCours", Numeros[I])), String::npos)
          << I << StringVersUtf8(Texte);
    else
      EXPECT_EQ(Texte.find(u"TXiRelationViolationCours " + Numero), String::npos) << I << StringVersUtf8(Texte);
  }
  Corriger();
  // Correction deletes the faulty links rather than repairing their father, and leaves the others
  // in place.
  for (size_t I = 0; I < std::size(Table); ++I) EXPECT_EQ(Liens().ArticleExiste(Numeros[I]), !Table[I].Faute) << I;
}

// The subject constraint of a violation by its diagnostic and resource, and its weeks.
TEST_F(VerificateursViolations, IdentiteEtSemainesDesViolations) {
  const Cardinal M1 = ArticleEssai<TXiMatiere>(*FBase, FIdent, [](TypeMatiere& M) { M.Code = u"M1"; });
  const Cardinal M2 = ArticleEssai<TXiMatiere>(*FBase, FIdent, [](TypeMatiere& M) { M.Code = u"M2"; });
  const Cardinal Contrainte = ArticleEssai<TXiContrainteMatiereClasse>(*FBase, FIdent, [&](TypeContrainteMatiereClasse& C) {
    C.NumeroClasse = FClasse;
    C.NumeroMatiere1 = M1;
    C.NumeroMatiere2 = M2;
    C.Incompatibilite = SuccessionInterdite;
  });
  const String Referencee = u"Contrainte matière référencée";
  // A subject succession needs a constraint for a class but not for a teacher, and DiagOccupe must
  // carry 0. The last row sets bits 0 and 53 of the domain, which is reported, where weeks 1 to 4
  // pass.
  const struct {
    TypeGenreRessource Genre;
    TypeDiagnostic Diagnostic;
    Cardinal Contrainte;
    TypeDomaine Domaine;
    String Faute;
  } Table[] = {
      {TypeGenreRessource::Classe, DiagSuccessionMatiere, 0, TypeDomaine(0x1E), Referencee},
      {TypeGenreRessource::Classe, DiagSuccessionMatiere, Contrainte, TypeDomaine(0x1E), u""},
      {TypeGenreRessource::Professeur, DiagSuccessionMatiere, 0, TypeDomaine(0x1E), u""},
      {TypeGenreRessource::Professeur, DiagOccupe, Contrainte, TypeDomaine(0x1E), Referencee + u" (devrait être 0)"},
      {TypeGenreRessource::Professeur, DiagOccupe, 0, TypeDomaine((uint64_t(1) << 53) | 1), u"DomaineViole"},
  };
  std::vector<Cardinal> Numeros;
  // The resource follows the genre, FClasse or FProf, so it exists, and the default link is added;
  // only the constraint or the domain can then be at fault.
  for (const auto& C : Table)
    Numeros.push_back(Violation(C.Genre, C.Genre == TypeGenreRessource::Classe ? FClasse : FProf, C.Diagnostic,
                                C.Contrainte, C.Domaine));
  const String Texte = Verifier();
  for (size_t I = 0; I < std::size(Table); ++I) {
    if (!Table[I].Faute.empty())
      EXPECT_NE(Texte.find(Standard(Table[I].Faute, u"TXiViolation", Numeros[I])), String::npos)
          << I << StringVersUtf8(Texte);
    else
      EXPECT_EQ(Texte.find(u"TXiViolation ArticleNumero " + IntToStr(Numeros[I]) + u")"), String::npos) << I;
  }
}

// In a correcting run three faulty violations give one line and one call of the outside
// corrector, the violations staying; without it published, the run only stops there.
TEST_F(VerificateursViolations, CorrectionParLeCorrecteurExterieur) {
  std::vector<Cardinal> Fautives;
  // Without a link each of the three is faulty; they differ only by their diagnostic.
  for (const TypeDiagnostic D : {DiagOccupe, DiagVoeuCours, DiagVoeuRessource})
    Fautives.push_back(Violation(TypeGenreRessource::Professeur, FProf, D, 0, TypeDomaine(0x1E), false));
  const String SansRelations = u"Violation sans relations";
  const auto Lignes = [&](const String& ATexte) {
    Integer N = 0;
    // Counts the occurrences, each search starting one character after the last find.
    for (size_t P = ATexte.find(SansRelations); P != String::npos; P = ATexte.find(SansRelations, P + 1)) ++N;
    return N;
  };
  EXPECT_EQ(Lignes(Verifier()), 3);

  const TRef<TCorrecteurViolationEssai> Correcteur = Creer<TCorrecteurViolationEssai>(true);
  TSingletonDictionnaireExtensions::AjouterExtension(ICorrecteurViolation::IID, TRef<IInterface>(Correcteur.get()));
  const String Corrige = Corriger();
  // The dictionary is a singleton: left published, the corrector would be called again by the last
  // run below and stay visible to other tests.
  TSingletonDictionnaireExtensions::SupprimerExtension(ICorrecteurViolation::IID);
  EXPECT_EQ(Lignes(Corrige), 1) << StringVersUtf8(Corrige);
  // The single line names the first violation created.
  EXPECT_NE(Corrige.find(Standard(SansRelations, u"TXiViolation", Fautives.front())), String::npos);
  EXPECT_EQ(Correcteur->FAppels, 1);
  for (Cardinal V : Fautives) EXPECT_TRUE(Violations().ArticleExiste(V));

  // The stop does not depend on the corrector: still one line, and the counter stays at 1.
  EXPECT_EQ(Lignes(Corriger()), 1);
  EXPECT_EQ(Correcteur->FAppels, 1);
}

// A violation of a teacher that does not exist: reported by the references pass in every run,
// never corrected.
TEST_F(VerificateursViolations, RessourceInvalideJamaisCorrigee) {
  // The number 99999 matches no teacher, the fixture having made only FProf; the violation keeps
  // its sound link, so the resource is its only fault.
  const Cardinal V = Violation(TypeGenreRessource::Professeur, 99999, DiagOccupe);
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(u"FIdentite.FNumeroRessource"), String::npos) << StringVersUtf8(Texte);
  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(u"FIdentite.FNumeroRessource"), String::npos) << StringVersUtf8(Corrige);
  EXPECT_TRUE(Violations().ArticleExiste(V));
  // The wrong number is neither cleared nor replaced, so the run that follows reports it again.
  EXPECT_EQ(Violations().Lire(V).FIdentite.FNumeroRessource, 99999u);
  EXPECT_NE(Verifier().find(u"FIdentite.FNumeroRessource"), String::npos);
}

}  // namespace
}  // namespace test
}  // namespace qv
