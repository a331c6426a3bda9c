// The verifiers of the students, the guardians, the family members and the civilities, each case
// seeded in a school base and run by the base's verifier, without then with correction.
#include <gtest/gtest.h>

#include <cstring>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/assessment/TableDor_SousFamille.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/VerificateurBaseVlt.h"

namespace qv {
namespace test {
namespace {

class VerificateursPersonnes : public BaseCourante {
 protected:
  String Verifier(TypeOptionsVerification AOptions) { return VerifierBase(FBase, AOptions); }
  String Verifier() { return VerifierBase(FBase); }
  String Corriger() { return CorrigerBase(FBase); }

  TXiEleve& Eleves() { return *FBase->Table<TXiEleve>(); }
  // A student of that name, first name and birth date.
  Cardinal EleveNe(const String& ANom, const String& APrenom, TDateTime ANaissance) {
    const Cardinal N = Eleve(u"E" + IntToStr(static_cast<Integer>(Eleves().NombreArticles())));
    TypeEleve E = Eleves().Lire(N);
    E.Nom = ANom;
    E.Prenom = APrenom;
    E.InfoNaissance.Date = ANaissance;
    Eleves().Modifier(N, &E);
    return N;
  }
  Cardinal ClasseNommee(const String& ANom) {
    TypeClasse C;
    FBase->Table<TXiClasse>()->InitialiserContenu(C);
    C.Ident = 900 + FBase->Table<TXiClasse>()->NombreArticles();
    C.Nom = ANom;
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
  }
};

// A student " Dupont" beside a student "Dupont" of the same first name and birth date: reported
// as existing without blanks, corrected into Dupont_1 Jean_1.
TEST_F(VerificateursPersonnes, NomAvecEspaceDevientSuffixe) {
  const TDateTime Naissance = EncodeDate(2012, 3, 4);
  EleveNe(u"Dupont", u"Jean", Naissance);
  const Cardinal Espace = EleveNe(u" Dupont", u"Jean", Naissance);
  const String Ligne = u"L'élève numéro " + IntToStr(Espace) + u" existe déjà sans espace";
  EXPECT_NE(Verifier().find(Ligne), String::npos);
  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(Ligne + u"\r\nCorrection nom et prénom de l'élève numéro " + IntToStr(Espace)), String::npos)
      << StringVersUtf8(Corrige);
  EXPECT_EQ(Eleves().Lire(Espace).Nom, u"Dupont_1");
  EXPECT_EQ(Eleves().Lire(Espace).Prenom, u"Jean_1");
  EXPECT_EQ(Verifier().find(u"espace"), String::npos);
}

// The rename refused (no students' service): reported as impossible, the student kept as he was.
TEST_F(VerificateursPersonnes, RenommageRefuseSignaleEtEleveGarde) {
  const Cardinal Espace = EleveNe(u"Martin ", u"Paul", EncodeDate(2012, 5, 6));
  TListeProxiesServicesInvocables Vide;
  TSetupBaseXi::SetServices(FBase, &Vide);
  const String Corrige = Corriger();
  TSetupBaseXi::SetServices(FBase, Liste());
  const String Correction = u"Correction nom et prénom de l'élève numéro " + IntToStr(Espace);
  EXPECT_NE(Corrige.find(Correction + u"\r\n"), String::npos) << StringVersUtf8(Corrige);
  EXPECT_NE(Corrige.find(Correction + u" impossible"), String::npos) << StringVersUtf8(Corrige);
  ASSERT_TRUE(Eleves().ArticleExiste(Espace));
  EXPECT_EQ(Eleves().Lire(Espace).Nom, u"Martin ");
}

// Two class memberships that share one day: both reported, nothing changed by a correction.
TEST_F(VerificateursPersonnes, ClassesQuiSeChevauchent) {
  const Cardinal E = EleveNe(u"Durand", u"Luc", EncodeDate(2011, 1, 2));
  const Cardinal A = ClasseNommee(u"6A"), B = ClasseNommee(u"6B");
  Membre(E, TypeGenreRessource::Classe, A, EncodeDate(2026, 9, 1), EncodeDate(2027, 1, 15));
  Membre(E, TypeGenreRessource::Classe, B, EncodeDate(2027, 1, 15), EncodeDate(2027, 6, 30));
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(u"L'élève Durand Luc est dans plusieurs classes à la même date : "), String::npos)
      << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(u"01/09/2026 - 15/01/2027 -> 6A"), String::npos) << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(u"15/01/2027 - 30/06/2027 -> 6B"), String::npos) << StringVersUtf8(Texte);
  const Integer Avant = FBase->Table<TXiRelationRessourceEleve>()->NombreArticles();
  Corriger();
  EXPECT_EQ(FBase->Table<TXiRelationRessourceEleve>()->NombreArticles(), Avant);
  EXPECT_NE(Verifier().find(u"est dans plusieurs classes"), String::npos);
}

// A guardian whose contact holds SMSAutorise as 2 and no mobile number: set to false.
TEST_F(VerificateursPersonnes, SMSAutoriseNonInitialiseSansPortable) {
  const Cardinal R = Responsable(u"Leroy", u"Anne", u"3 rue Haute");
  TXiCoordonnees& Coordonnees = *FBase->Table<TXiCoordonnees>();
  const Cardinal C = Responsables().Lire(R).NumeroCoordonnees;
  ASSERT_TRUE(Coordonnees.ArticleExiste(C));
  ASSERT_TRUE(Coordonnees.Lire(C).TelephonePortable.Numero.empty());
  // The byte as an older file could leave it, written in place.
  auto* Contact =
      static_cast<TypeCoordonnees*>(const_cast<void*>(Coordonnees.ContenuArticle(Coordonnees.GetArticle(C, gaNil))));
  const Byte Deux = 2;
  std::memcpy(&Contact->SMSAutorise, &Deux, 1);
  const String Ligne = u"Valeur Coordonnee.SMSAutorise non initialisée pour le responsable numéro " + IntToStr(R);
  EXPECT_NE(Verifier().find(Ligne), String::npos);
  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(Ligne + u"\r\nValeur Coordonnee.SMSAutorise corrigée pour le responsable numéro " + IntToStr(R)),
            String::npos)
      << StringVersUtf8(Corrige);
  const auto* Apres = static_cast<const TypeCoordonnees*>(
      Coordonnees.ContenuArticle(Coordonnees.GetArticle(Responsables().Lire(R).NumeroCoordonnees, gaNil)));
  Byte Valeur = 9;
  std::memcpy(&Valeur, &Apres->SMSAutorise, 1);
  EXPECT_EQ(Valeur, 0);
}

// A family member whose sub-family belongs to another family is deleted.
TEST_F(VerificateursPersonnes, MembreDUneSousFamilleDUneAutreFamille) {
  TXiFamille& Familles = *FBase->Table<TXiFamille>();
  const auto Famille = [&](Cardinal AIdent) {
    TypeFamille F;
    Familles.InitialiserContenu(F);
    F.Ident = AIdent;
    F.Nom = u"F" + IntToStr(AIdent);
    return Familles.CreerArticleSansControle(F);
  };
  const Cardinal F1 = Famille(961), F2 = Famille(962);
  TypeSousFamille S{};
  S.Ident = 963;
  S.Nom = u"S";
  S.NumeroFamille = F2;
  const Cardinal SousFamille = FBase->Table<TXiSousFamille>()->CreerArticleSansControle(S);
  const Cardinal E = EleveNe(u"Petit", u"Ana", EncodeDate(2011, 7, 8));
  TypeRelationFamille R{};
  R.Ident = 964;
  R.NumeroElement = E;
  R.GenreFamilleElement = FAM_Eleve;
  R.NumeroFamille = F1;
  R.NumeroSousFamille = SousFamille;
  const Cardinal Rattache = FBase->Table<TXiRelationFamille>()->CreerArticleSansControle(R);
  const String Ligne = u"Incohérence numeroFamille pour la Relation Famille numéro " + IntToStr(Rattache);
  EXPECT_NE(Verifier().find(Ligne), String::npos);
  EXPECT_NE(Corriger().find(Ligne + u"\r\nSuppression article effectuée"), String::npos);
  EXPECT_FALSE(FBase->Table<TXiRelationFamille>()->ArticleExiste(Rattache));
}

// A national-import division that does not exist is emptied from the student.
TEST_F(VerificateursPersonnes, DivisionGEPInconnueVidee) {
  const Cardinal N = EleveNe(u"Blanc", u"Eva", EncodeDate(2012, 9, 10));
  TypeEleve E = Eleves().Lire(N);
  E.NomDivisionGEP = u"3X";
  Eleves().Modifier(N, &E);
  const String Ligne = u"NomDivisionGEP incorrect pour l'élève numéro " + IntToStr(N);
  EXPECT_NE(Verifier().find(Ligne), String::npos);
  EXPECT_NE(Corriger().find(Ligne + u"\r\nModification article effectuée"), String::npos);
  EXPECT_EQ(Eleves().Lire(N).NomDivisionGEP, u"");
}

// A student who left on 30 June while his last class ends on 5 July: reported; the correction
// hands his exit date to the students' service, which applies it to his class.
TEST_F(VerificateursPersonnes, SortieAvantLaFinDeLaDerniereClasse) {
  FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 10), EncodeDate(2026, 9, 1));
  const Cardinal N = EleveNe(u"Noir", u"Tom", EncodeDate(2012, 1, 1));
  Membre(N, TypeGenreRessource::Classe, ClasseNommee(u"5C"), EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 5));
  TypeEleve E = Eleves().Lire(N);
  E.DateSortieEtablissement = EncodeDate(2027, 6, 30);
  Eleves().Modifier(N, &E);
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(u"La date de sortie de l'établissement de l'élève Noir Tom (30/06/2027) est différente de celle "
                       u"de sortie de la dernière classe de l'élève (05/07/2027). (Table TXiEleve ArticleNumero " +
                       IntToStr(N) + u")"),
            String::npos)
      << StringVersUtf8(Texte);
  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(u"date de sortie de classe corriée pour l'élève Noir Tom (Table TXiEleve ArticleNumero " +
                         IntToStr(N) + u")"),
            String::npos)
      << StringVersUtf8(Corrige);
  TXiRelationRessourceEleve& Relations = *FBase->Table<TXiRelationRessourceEleve>();
  for (Cardinal R : Relations.NumerosRelationsDElevePourGenre(TypeGenreRessource::Classe, N))
    EXPECT_LE(Relations.Lire(R).DateFin, EncodeDate(2027, 6, 30));
  EXPECT_EQ(Verifier().find(u"La date de sortie"), String::npos);
}

}  // namespace
}  // namespace test
}  // namespace qv
