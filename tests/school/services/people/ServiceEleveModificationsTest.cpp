// The students' setters of one field: each value reaching its field, the attestations' dates,
// the references checked before anything changes, the previous schooling written only when it
// changes, the array forms' success counts, and the renames that give a former student's
// history back.
#include <gtest/gtest.h>

#include "tests/support/school/services/people/AideServicesEleves.h"
#include "services/ExceptionsServices.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"

namespace qv {
namespace {

using test::ServicesEleves;

// Counts the changes written to a table.
class THookCompteModifications : public THookXi {
 public:
  using THookXi::THookXi;
  // Runs as a change reaches the table and returns true to let it through: the test using the hook
  // still reads the new value back after the count.
  bool AvantModification(Cardinal, const void*, const void*) override {
    ++FNombre;
    return true;
  }
  // The hook keeps nothing per transaction, so it hands back a null object and leaves both ends of
  // a transaction empty. A count made inside a transaction that is undone afterwards therefore
  // stays counted.
  std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
  void AnnulerTransaction(TObjIntf*) override {}
  void ValiderTransaction(TObjIntf*) override {}
  int FNombre = 0;
};

// Adds two helpers to the shared student fixture: one to enter a bare record that a setter can
// refer to, one to read the success count out of an array form's result.
class ServiceEleveModifications : public ServicesEleves {
 protected:
  // Enters a record with nothing set but its Ident and returns the number the table gives it. That
  // returned number, not AIdent, is what the setters take as a reference.
  template <class T>
  Cardinal Article(Cardinal AIdent) {
    typename T::TEnregistrement R{};
    R.Ident = AIdent;
    return FBase->Table<T>()->CreerArticleSansControle(R);
  }
  // A null result gives -1, so it can't pass for a result that reports zero successes, which the
  // array test below expects of several setters.
  Integer Succes(const TRef<IResultat>& AResultat) {
    return AResultat ? Supports<IResultatOperationTableau>(AResultat)->NbSucces() : -1;
  }
};

// Runs one table of cases through the same three steps: prepare a new student, call one setter,
// then check the student as read back. A new setter needs a new row, no new test body.
TEST_F(ServiceEleveModifications, ChaqueSetterPoseSonChampEtSesEffets) {
  const Cardinal Pays = Article<TXiPays>(900);
  const Cardinal MEF = Article<TXiMEF>(901);
  struct Cas {
    const char* Nom;
    std::function<void(IServiceEleve&, Cardinal)> Avant;  // the state before, through the service
    std::function<void(IServiceEleve&, Cardinal)> Appel;
    std::function<bool(const TypeEleve&)> Verifier;
  };
  const auto Rien = [](IServiceEleve&, Cardinal) {};
  // The lambdas take the service and the student as auto and are fixed to the types of Cas when
  // stored. Those that need Pays or MEF capture them by reference, which holds because both live
  // until the end of the test.
  const std::vector<Cas> Table = {
      {"Appel", Rien, [](auto& S, Cardinal N) { S.ModifierAppel(N, true); }, [](auto& E) { return E.Appel; }},
      {"ASSR aucun", [](auto& S, Cardinal N) { S.ModifierNiveauASSR(N, ASSR_Tous); },
       [](auto& S, Cardinal N) { S.ModifierNiveauASSR(N, ASSR_Aucun); },
       [](auto& E) { return E.ASSR1 == ATT_NonRempli && E.ASSR2 == ATT_NonRempli; }},
      {"ASSR niveau 1", Rien, [](auto& S, Cardinal N) { S.ModifierNiveauASSR(N, ASSR_Niveau1); },
       [](auto& E) { return E.ASSR1 == ATT_Delivree && E.ASSR2 == ATT_NonRempli; }},
      // The second level undoes a delivered first one; the dates stay.
      {"ASSR niveau 2",
       [](auto& S, Cardinal N) {
         // The date is set beforehand so the check can tell a cleared status from a cleared date:
         // ASSR1 goes back to ATT_NonRempli while 45000 remains. PSC1 behaves otherwise, since
         // ATT_NonDelivree brings its date to 0.
         S.ModifierASSR1(N, ATT_Delivree);
         S.ModifierDateASSR1(N, 45000);
       },
       [](auto& S, Cardinal N) { S.ModifierNiveauASSR(N, ASSR_Niveau2); },
       [](auto& E) { return E.ASSR1 == ATT_NonRempli && E.ASSR2 == ATT_Delivree && E.DateASSR1 == 45000; }},
      {"ASSR tous", Rien, [](auto& S, Cardinal N) { S.ModifierNiveauASSR(N, ASSR_Tous); },
       [](auto& E) { return E.ASSR1 == ATT_Delivree && E.ASSR2 == ATT_Delivree; }},
      {"PSC1 non délivré", [](auto& S, Cardinal N) { S.ModifierDatePSC1(N, 45000); },
       [](auto& S, Cardinal N) { S.ModifierPSC1(N, ATT_NonDelivree); },
       [](auto& E) { return E.PSC1 == ATT_NonDelivree && E.DatePSC1 == 0; }},
      {"PSC1 délivré", [](auto& S, Cardinal N) { S.ModifierDatePSC1(N, 45000); },
       [](auto& S, Cardinal N) { S.ModifierPSC1(N, ATT_Delivree); },
       [](auto& E) { return E.PSC1 == ATT_Delivree && E.DatePSC1 == 45000; }},
      {"prénom 2 sans espaces", Rien, [](auto& S, Cardinal N) { S.ModifierPrenom2(N, u"  Anne "); },
       [](auto& E) { return E.Prenom2 == u"Anne"; }},
      {"pays de naissance", Rien, [&](auto& S, Cardinal N) { S.ModifierPaysNaissance(N, Pays); },
       [&](auto& E) { return E.InfoNaissance.NumeroPaysNaissance == Pays; }},
      {"MEF actif", Rien, [&](auto& S, Cardinal N) { S.ModifierMEFScolariteActive(N, MEF); },
       [&](auto& E) { return E.ScolariteActive.NumeroMEF == MEF; }},
      {"fin de scolarité précédente", Rien,
       [](auto& S, Cardinal N) { S.ModifierDateFinScolaritePrecedente(N, 44000); },
       [](auto& E) { return E.ScolaritePrecedente.DateFinScolarite == 44000; }},
      {"division vide", [](auto& S, Cardinal N) { S.ModifierNumeroNational(N, u"X"); },
       [](auto& S, Cardinal N) { S.ModifierNomDivisionGEP(N, u""); },
       [](auto& E) { return E.NomDivisionGEP.empty() && E.NumeroNational == u"X"; }},
      // Without a school exam the art-history option changes nothing.
      {"histoire des arts sans examen", Rien, [](auto& S, Cardinal N) { S.ModifierOptionHistoireDesArts(N, true); },
       [](auto& E) { return !E.OptionHistoireDesArts; }},
  };
  Cardinal Rang = 0;
  for (const Cas& C : Table) {
    SCOPED_TRACE(C.Nom);
    // The students share their name and first name, so the third value sets them apart: 40001 for
    // the first case, 40002 for the second. A new student per case also keeps one setter's effects
    // out of the next check.
    const Cardinal N = Eleve(u"Eleve", u"P", 40000 + ++Rang);
    C.Avant(*ServiceDesEleves(), N);
    C.Appel(*ServiceDesEleves(), N);
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the trace above
    // names the case that failed.
    EXPECT_TRUE(C.Verifier(LireEleve(N)));
  }
}

TEST_F(ServiceEleveModifications, UneReferenceInconnueEstRefuseeAvantToutChangement) {
  const Cardinal N = Eleve(u"Dupont");
  // A copy taken before the refused calls, against which the two fields are compared afterwards.
  const TypeEleve Avant = LireEleve(N);
  EXPECT_THROW(ServiceDesEleves()->ModifierNomDivisionGEP(N, u"3A"), EExceptionArticleInexistant);
  EXPECT_THROW(ServiceDesEleves()->ModifierPaysNationalite(N, 12345), EExceptionArticleInexistant);
  // The student himself is checked too: N + 100 is the number of no student here.
  EXPECT_THROW(ServiceDesEleves()->ModifierAppel(N + 100, true), EExceptionArticleInexistant);
  EXPECT_EQ(LireEleve(N).NomDivisionGEP, Avant.NomDivisionGEP);
  EXPECT_EQ(LireEleve(N).InfoNaissance.NumeroPaysNat, Avant.InfoNaissance.NumeroPaysNat);
  // A whole division of that name passes; a part of class of the name does not.
  TypeDivisionGEP D{};
  D.Ident = 950;
  D.Nom = u"3B";
  D.Partie = true;
  FBase->Table<TXiDivisionGEP>()->CreerArticleSansControle(D);
  EXPECT_THROW(ServiceDesEleves()->ModifierNomDivisionGEP(N, u"3B"), EExceptionArticleInexistant);
  // From here "3B" names two records, the part 950 and the whole division 951. The setter must
  // accept the name because of the second, although the part was entered first.
  D.Ident = 951;
  D.Partie = false;
  FBase->Table<TXiDivisionGEP>()->CreerArticleSansControle(D);
  ServiceDesEleves()->ModifierNomDivisionGEP(N, u"3B");
  EXPECT_EQ(LireEleve(N).NomDivisionGEP, u"3B");
}

TEST_F(ServiceEleveModifications, LaScolaritePrecedenteNEstEcriteQueSiElleChange) {
  const Cardinal MEF = Article<TXiMEF>(901);
  const Cardinal N = Eleve(u"Dupont");
  THookCompteModifications Hook(&Eleves());
  // Attached after the student is created, so his creation stays out of the count.
  Eleves().AjouterHook(&Hook);
  ServiceDesEleves()->ModifierMEFScolaritePrecedente(N, MEF);
  // The same MEF again, then an establishment of 0 on a student who has none: neither differs from
  // what is stored, so the count stays at the 1 of the first call.
  ServiceDesEleves()->ModifierMEFScolaritePrecedente(N, MEF);
  ServiceDesEleves()->ModifierEtablissementAnneePrecedente(N, 0);
  // The hook is a local object while the table belongs to the fixture's base and outlives it, so
  // it is detached before the test ends.
  Eleves().RetirerHook(&Hook);
  EXPECT_EQ(Hook.FNombre, 1);
  EXPECT_EQ(LireEleve(N).ScolaritePrecedente.NumeroMEF, MEF);
}

TEST_F(ServiceEleveModifications, LExamenPermetLOptionHistoireDesArts) {
  const Cardinal Examen = Article<TXiExamenScolaire>(960);
  const Cardinal N = Eleve(u"Dupont");
  TypeEleve E = LireEleve(N);
  E.NumeroExamenScolaire = Examen;
  // The exam goes straight into the table, without the service's own exam setter, so the option's
  // setter is the one thing tried here.
  Eleves().Modifier(N, E);
  ServiceDesEleves()->ModifierOptionHistoireDesArts(N, true);
  EXPECT_TRUE(LireEleve(N).OptionHistoireDesArts);
}

TEST_F(ServiceEleveModifications, LesTableauxComptentLeursSuccesSaufCeuxQueLeurFormeExclut) {
  const TCardinalDynArray Deux{Eleve(u"A"), Eleve(u"B")};
  const auto Option = OOT_ContinuerSiErreurRetourSucces;
  const TRef<IServiceEleve> S = ServiceDesEleves();
  EXPECT_EQ(Succes(S->ModifierAppelTableau(Deux, true, Option)), 2);
  EXPECT_EQ(Succes(S->ModifierNiveauASSRTableau(Deux, ASSR_Tous, Option)), 2);
  EXPECT_EQ(Succes(S->ModifierSexeTableau(Deux, true, Option)), 2);
  // These array forms report 0 successes even though they write: the two checks after the loop
  // find the delegate status and the start date in place. A caller can't read 0 here as "nothing
  // changed".
  for (const TRef<IResultat>& R :
       {S->ModifierEleveGEPTableau(Deux, 0, Option), S->ModifierEstDelegueTableau(Deux, true, Option),
        S->ModifierNomDivisionGEPTableau(Deux, u"", Option), S->ModifierPaysNationaliteTableau(Deux, 0, Option),
        S->ModifierRencontresSepareesDesResponsablesTableau(Deux, true, Option),
        S->ModifierDateDebutScolariteActiveTableau(Deux, 1, Option),
        S->ModifierDateDebutScolaritePrecedenteTableau(Deux, 1, Option),
        S->ModifierDateFinScolariteActiveTableau(Deux, 1, Option),
        S->ModifierDateFinScolaritePrecedenteTableau(Deux, 1, Option)})
    EXPECT_EQ(Succes(R), 0);
  EXPECT_TRUE(LireEleve(Deux[1]).EstDelegue);
  EXPECT_EQ(LireEleve(Deux[0]).ScolariteActive.DateDebutScolarite, 1);
}

TEST_F(ServiceEleveModifications, RenommerEnUnAncienEleveLuiRendSonHistorique) {
  Cardinal Ancien = 0;
  // The former student is Martin, Marie, 40000. The new student takes his first name and date from
  // the helper's defaults, which have to match for the change of name alone to complete that
  // identity.
  GetServiceEleveHistorique(Liste())->Creer(u"Martin", u"Marie", 40000, u"", Ancien);
  const Cardinal N = Eleve(u"Dupont");
  ServiceDesEleves()->ModifierNom(N, u"  Martin ");
  EXPECT_EQ(LireEleve(N).Nom, u"Martin");
  // The former student's record disappears once its history has gone back to the renamed student.
  EXPECT_FALSE(FBase->Table<TXiEleveHistorique>()->ArticleExiste(Ancien));
}

}  // namespace
}  // namespace qv
