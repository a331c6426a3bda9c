// The national staging tables' own checks, each run by its table's verifier over a small seeded
// base, with correction, the repairs made through the staging services.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/base/Chaines.h"
#include "school/tables/contacts/TableDor_ResponsableGEP.h"
#include "school/tables/core/TableDor_DivisionGEP.h"
#include "school/tables/core/TableDor_GroupeGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"
#include "school/tables/timetable/TableDor_SalleGEP.h"
#include "tests/school/helpers/AideBaseCourante.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "verify/tables/VerificateurDor_RelationGroupeDivisionGEP.h"
#include "verify/tables/VerificateurDor_ResponsableGEP.h"
#include "verify/tables/VerificateurDor_SalleGEP.h"

namespace qv {
namespace test {
namespace {

std::vector<String> LignesNationales(const String& ATexte) {
  std::vector<String> R;
  String L;
  for (const char16_t C : ATexte) {
    if (C == u'\r') continue;
    if (C == u'\n') {
      const size_t D = L.find_first_not_of(u' ');
      if (D != String::npos) R.push_back(L.substr(D));
      L.clear();
    } else {
      L += C;
    }
  }
  return R;
}

class VerificateursNationaux : public BaseCourante {
 protected:
  // The own checks of the table X by its verifier V, corrected; the report's lines.
  template <class V, class X>
  std::vector<String> Corriger() {
    const auto Verificateur = TVerificateurTable::Creer<V>(FBase, true, FBase->Table<X>());
    TRef<IOptionsVerification> O;
    CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}, O);
    TRef<IErreur> E;
    Verificateur->VerifierSpecifiques(O.get(), nullptr, E);
    return LignesNationales(TexteErreur(E));
  }
  Cardinal Salle(const String& ANom) {
    return ArticleEssai<TXiSalleGEP>(*FBase, FIdent, [&](TypeSalleGEP& S) { S.Nom = ANom; });
  }
  Cardinal Responsable(const String& ANom, const String& APrenoms, const String& AAdresse) {
    TXiResponsableGEP& T = *FBase->Table<TXiResponsableGEP>();
    TypeResponsableGEP R;
    T.InitialiserContenu(R);
    R.Nom = ANom;
    R.Prenoms = APrenoms;
    R.Adresse1 = AAdresse;
    return T.CreerArticleSansControle(R);
  }
  static String Num(Cardinal N) { return IntToStr(N); }
  Cardinal FIdent = 7000;
};

// " B" with no room "B" becomes "B"; "C " beside "C" and "C_1" becomes "C_2".
TEST_F(VerificateursNationaux, NomsDesSallesSansEspaces) {
  const Cardinal B = Salle(u" B");
  Salle(u"C");
  Salle(u"C_1");
  const Cardinal C = Salle(u"C ");
  EXPECT_EQ((Corriger<TVerificateurSalleGEP, TXiSalleGEP>()),
            (std::vector<String>{u"Le nom de la salle gep numéro " + Num(B) + u" contient des espaces",
                                 u"Correction Nom pour la salle gep numéro " + Num(B),
                                 u"La salle gep numéro " + Num(C) + u" existe déjà sans espace",
                                 u"Correction Nom pour la salle gep numéro " + Num(C)}));
  EXPECT_EQ(FBase->Table<TXiSalleGEP>()->Lire(B).Nom, u"B");
  EXPECT_EQ(FBase->Table<TXiSalleGEP>()->Lire(C).Nom, u"C_2");
}

// A guardian whose first address line alone has a trailing blank, beside a namesake at the
// trimmed address, gets the suffix on his names and his address; one without namesake is only
// trimmed.
TEST_F(VerificateursNationaux, ClesUniquesDesResponsables) {
  Responsable(u"Martin", u"Paul", u"1 rue Haute");
  const Cardinal Double = Responsable(u"Martin", u"Paul", u"1 rue Haute ");
  const Cardinal Seul = Responsable(u" Durand", u"Anne", u"2 rue Basse");
  const std::vector<String> Lignes = Corriger<TVerificateurResponsableGEP, TXiResponsableGEP>();
  const auto A = [&](const String& L) { return std::find(Lignes.begin(), Lignes.end(), L) != Lignes.end(); };
  EXPECT_TRUE(A(u"Le responsable gep numéro " + Num(Double) + u" existe déjà sans espace"));
  EXPECT_TRUE(A(u"Trim sur clés uniques du responsable gep numéro " + Num(Double)));
  EXPECT_TRUE(A(u"Une des clés uniques du responsable gep numéro " + Num(Seul) + u" contient des espaces"));
  const TXiResponsableGEP& T = *FBase->Table<TXiResponsableGEP>();
  TypeResponsableGEP R{};
  ASSERT_TRUE(T.LireArticle(Double, R));
  EXPECT_EQ(R.Nom, u"Martin_1");
  EXPECT_EQ(R.Prenoms, u"Paul_1");
  EXPECT_EQ(R.Adresse1, u"1 rue Haute_1");
  ASSERT_TRUE(T.LireArticle(Seul, R));
  EXPECT_EQ(R.Nom, u"Durand");
}

// A part's link to its division naming a national group but no national division is deleted;
// a group's component link to that group stays.
TEST_F(VerificateursNationaux, GroupeDesLiensGroupeDivision) {
  ArticleEssai<TXiGroupeGEP>(*FBase, FIdent, [](TypeGroupeGEP& G) { G.Nom = u"G0"; });
  const Cardinal Groupe = ArticleEssai<TXiGroupeGEP>(*FBase, FIdent, [](TypeGroupeGEP& G) { G.Nom = u"G1"; });
  const Cardinal Division = ArticleEssai<TXiDivisionGEP>(*FBase, FIdent, [](TypeDivisionGEP& D) { D.Nom = u"2A"; });
  const auto Lien = [&](TypeGenreRelationRessourceGEP AGenre) {
    return ArticleEssai<TXiRelationGroupeDivisionGEP>(*FBase, FIdent, [&](TypeRelationGroupeDivisionGEP& R) {
      R.GenreRelationRessourceGEP = AGenre;
      R.NumeroGroupe = Groupe;
      R.NumeroDivision = Division;
    });
  };
  const Cardinal Composante = Lien(tgr_GroupeComposante), Partie = Lien(tgr_ClassePartie);
  ASSERT_FALSE(FBase->Table<TXiDivisionGEP>()->ArticleExiste(Groupe));
  EXPECT_EQ((Corriger<TVerificateurRelationGroupeDivisionGEP, TXiRelationGroupeDivisionGEP>()),
            (std::vector<String>{u"GroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro " + Num(Partie),
                                 u"Suppression article effectuée"}));
  EXPECT_TRUE(FBase->Table<TXiRelationGroupeDivisionGEP>()->ArticleExiste(Composante));
  EXPECT_FALSE(FBase->Table<TXiRelationGroupeDivisionGEP>()->ArticleExiste(Partie));
}

}  // namespace
}  // namespace test
}  // namespace qv
