// The verifiers of the teachers and of the history of results, each case seeded in a school
// base and run by the base's verifier, without then with correction.
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideEtablissementPrincipal.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/VerificateurBaseVlt.h"

namespace qv {
namespace test {
namespace {

class VerificateursPersonnels : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    CompleterEtablissementPrincipal(*FBase);
    PreparerProfesseurs(*FBase);
    FProfil = CreerProfilProfesseur(*FBase, u"Profil");
    FBase->Parametres<TParametresNotation>()->SetBaremeServiceNotation(20 << 8);
  }
  String Verifier(TypeOptionsVerification AOptions) { return VerifierBase(FBase, AOptions); }
  String Verifier() { return VerifierBase(FBase); }
  String Corriger() { return CorrigerBase(FBase); }

  TXiProfesseur& Professeurs() { return *FBase->Table<TXiProfesseur>(); }
  Cardinal Professeur(const String& ANom, const String& APrenom, const String& AIndividu = u"") {
    const Cardinal N =
        Professeurs().NumeroDeIdent(CreerProfesseurAvecLogin(*FBase, u"P" + IntToStr(FLogins), u"p" + IntToStr(FLogins), u"m", FProfil));
    ++FLogins;
    TypeProfesseur P = Professeurs().Lire(N);
    P.Nom = ANom;
    P.Prenom = APrenom;
    P.NumeroIndividu = AIndividu;
    Professeurs().ModifierArticleSansControle(N, P);
    return N;
  }
  TXiHistorique& Historique() { return *FBase->Table<TXiHistorique>(); }
  Cardinal Matiere(const String& ACode) {
    TypeMatiere M;
    FBase->Table<TXiMatiere>()->InitialiserContenu(M);
    M.Ident = 300 + FBase->Table<TXiMatiere>()->NombreArticles();
    M.Code = ACode;
    M.Libelle = u"Libellé " + ACode;
    if (FMetaMatiere == 0) {
      TypeMetaMatiere Meta{};
      Meta.Ident = 290;
      FMetaMatiere = FBase->Table<TXiMetaMatiere>()->CreerArticleSansControle(Meta);
    }
    M.NumeroMetaMatiere = FMetaMatiere;
    return FBase->Table<TXiMatiere>()->CreerArticleSansControle(M);
  }
  // A line of the student for 2025, its subject making its key, its marks in hundredths.
  Cardinal Ligne(Cardinal AEleve, Cardinal AIdent, Cardinal APere, bool AEstPere, Cardinal AMatiere, Cardinal AOccurrences,
                 TypeNote AMoyenne) {
    TypeHistorique H{};
    H.Ident = AIdent;
    H.IdentHistoriquePere = APere;
    H.EstPere = AEstPere;
    H.Annee = 2025;
    H.GenreEleveHistorique = EH_Eleve;
    H.NumeroEleve = AEleve;
    H.NumeroMatiere = AMatiere;
    H.Occurrence = AOccurrences;
    H.MoyenneEleve = AMoyenne;
    H.MoyenneClasse = 12 << 8;
    return Historique().CreerArticleSansControle(H);
  }

  Cardinal FProfil = 0, FMetaMatiere = 0;
  Integer FLogins = 0;
};

// "Dupont " beside "Dupont" of the same first name: reported as existing without blanks,
// corrected into Dupont_1 Jean_1; a national individual number no establishment knows is
// emptied.
TEST_F(VerificateursPersonnels, NomAvecEspaceEtNumeroIndividuInconnu) {
  Professeur(u"Dupont", u"Jean");
  const Cardinal Espace = Professeur(u"Dupont ", u"Jean");
  const Cardinal Individu = Professeur(u"Martin", u"Luc", u"X123");
  const String Ligne = u"Le professeur numéro " + IntToStr(Espace) + u" existe déjà sans espace";
  const String LigneIndividu =
      u"NumeroIndividu non vide et non connu dans la table des professeurs STS numéro " + IntToStr(Individu);
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(Ligne), String::npos) << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(LigneIndividu), String::npos);
  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(Ligne + u"\r\nCorrection nom et prénom du professeur numéro " + IntToStr(Espace)), String::npos)
      << StringVersUtf8(Corrige);
  EXPECT_NE(Corrige.find(LigneIndividu + u"\r\nCorrection NumeroIndividu pour  numéro " + IntToStr(Individu)),
            String::npos);
  EXPECT_EQ(Professeurs().Lire(Espace).Nom, u"Dupont_1");
  EXPECT_EQ(Professeurs().Lire(Espace).Prenom, u"Jean_1");
  EXPECT_EQ(Professeurs().Lire(Individu).NumeroIndividu, u"");
  const String Apres = Verifier();
  EXPECT_EQ(Apres.find(u"professeur numéro"), String::npos) << StringVersUtf8(Apres);
}

// Without the teachers' service: the rename reported as impossible, the individual number's
// correction reported once and then only stopped; both teachers kept as they were.
TEST_F(VerificateursPersonnels, ModificationsRefuseesSignaleesEtProfesseursGardes) {
  const Cardinal Espace = Professeur(u" Morel", u"Anne");
  const Cardinal Individu = Professeur(u"Roux", u"Paul", u"Y9");
  TListeProxiesServicesInvocables Vide;
  TSetupBaseXi::SetServices(FBase, &Vide);
  const String Corrige = Corriger();
  TSetupBaseXi::SetServices(FBase, Liste());
  const String Correction = u"Correction nom et prénom du professeur numéro " + IntToStr(Espace);
  EXPECT_NE(Corrige.find(Correction + u"\r\n"), String::npos) << StringVersUtf8(Corrige);
  EXPECT_NE(Corrige.find(Correction + u" impossible"), String::npos);
  const String CorrectionIndividu = u"Correction NumeroIndividu pour  numéro " + IntToStr(Individu);
  const size_t Premiere = Corrige.find(CorrectionIndividu);
  ASSERT_NE(Premiere, String::npos);
  EXPECT_EQ(Corrige.find(CorrectionIndividu, Premiere + 1), String::npos);
  ASSERT_TRUE(Professeurs().ArticleExiste(Espace));
  ASSERT_TRUE(Professeurs().ArticleExiste(Individu));
  EXPECT_EQ(Professeurs().Lire(Espace).Nom, u" Morel");
  EXPECT_EQ(Professeurs().Lire(Individu).NumeroIndividu, u"Y9");
}

// A line that is nobody's parent but points to itself and has a child: attached with its child
// to the parent of its group, whose average takes in each, weighted by its occurrences: (18.00
// x 3 + 10.00) / 4 = 16.00, then (16.00 + 16.00) / 2 = 16.00 (unweighted: 15.00). Without parent
// the line is reported and left as it is.
TEST_F(VerificateursPersonnels, HistoriqueRattacheAuPereDeSonGroupe) {
  const Cardinal E = Eleve(u"Bernard"), Seul = Eleve(u"Seul");
  const Cardinal M1 = Matiere(u"M1"), M2 = Matiere(u"M2"), M3 = Matiere(u"M3");
  const Cardinal Pere = Ligne(E, 100, 100, true, M1, 1, 10 << 8);
  const Cardinal Fils = Ligne(E, 101, 300, false, M2, 3, 18 << 8);
  const Cardinal Fautive = Ligne(E, 300, 300, false, M3, 1, 16 << 8);
  const Cardinal SansPere = Ligne(Seul, 400, 400, false, M1, 1, 16 << 8);

  const String Texte = Verifier();
  // Once for each of the two lines.
  const String Incoherente = u"Valeur EstPere Incohérente dans l'Historique année 2025 ";
  const size_t Premiere = Texte.find(Incoherente);
  ASSERT_NE(Premiere, String::npos) << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(Incoherente, Premiere + 1), String::npos) << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(u"(Table TXiHistorique ArticleNumero " + IntToStr(Fautive) + u")"), String::npos);
  EXPECT_NE(Texte.find(u"(Table TXiHistorique ArticleNumero " + IntToStr(SansPere) + u")"), String::npos);

  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(u"Article historique " + IntToStr(Fautive) + u" corrigé année 2025 matiere M3 /Libellé M3 :  "
                         u"ajout de l'historique " + IntToStr(Fils) + u" à l'historique parent " + IntToStr(Pere) +
                         u" année 2025 ajout de l'historique " + IntToStr(Fautive) + u" à l'historique parent " +
                         IntToStr(Pere) + u" année 2025 (Table TXiHistorique ArticleNumero " + IntToStr(Fautive) + u")"),
            String::npos)
      << StringVersUtf8(Corrige);
  EXPECT_EQ(Historique().Lire(Fils).IdentHistoriquePere, 100u);
  EXPECT_EQ(Historique().Lire(Fautive).IdentHistoriquePere, 100u);
  EXPECT_EQ(Historique().Lire(Pere).MoyenneEleve, TypeNote(16 << 8));
  EXPECT_EQ(Historique().Lire(Pere).MoyenneClasse, TypeNote(12 << 8));
  // The parent's subject differs from its children's: cleared.
  EXPECT_EQ(Historique().Lire(Pere).NumeroMatiere, 0u);
  EXPECT_EQ(Historique().Lire(SansPere).IdentHistoriquePere, 400u);
  const String Apres = Verifier();
  EXPECT_EQ(Apres.find(u"ArticleNumero " + IntToStr(Fautive) + u")"), String::npos) << StringVersUtf8(Apres);
  EXPECT_NE(Apres.find(u"ArticleNumero " + IntToStr(SansPere) + u")"), String::npos);
}

}  // namespace
}  // namespace test
}  // namespace qv
