// A tutor's company details entered on the web over a current school base with its real
// services: the company's numbers and its person in charge, the title kept when absent and
// cleared when named by none; another space refused.
#include "tests/webentry/AideSaisieHttp.h"

#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {
namespace test {
namespace {

// Requests of kind 25 are sent by the tutor through Appeler, and the company's row is read back
// from the table afterwards. SetUp ties the tutor to the company, and to the pupil by way of a
// placement, since Entreprise names that pupil as the member in its requests. The steps of the
// main test follow on from one another: what a later body leaves out must still hold what an
// earlier one wrote.
class SaisieHttpInformationsEntreprise : public BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    FMadame = Article<TXiCivilite>([](TypeCivilite& C) { C.Nom = u"Mme"; });
    FMonsieur = Article<TXiCivilite>([](TypeCivilite& C) { C.Nom = u"M."; });
    // The company starts with the title M. and is given no coordinates, so both the change of
    // title and the making of the coordinates row can be seen.
    FEntreprise = Article<TXiEntreprise>([&](TypeEntreprise& E) {
      E.RaisonSociale = u"Lenoir";
      E.NumeroCiviliteResponsable = FMonsieur;
    });
    FTuteur = Article<TXiMaitreDeStage>([&](TypeMaitreDeStage& M) {
      M.Nom = u"PETIT";
      M.NumeroEntreprise = FEntreprise;
    });
    FEleve = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"LEA"; });
    const Cardinal Stage = Article<TXiStage>([&](TypeStage& S) { S.NumeroEleve = FEleve; });
    Article<TXiRelationStageMaitreDeStage>([&](TypeRelationStageMaitreDeStage& R) {
      R.NumeroStage = Stage;
      R.NumeroMaitreDeStage = FTuteur;
    });
  }
  String Entreprise(const String& ACorps, TypeGenreEspace AEspace = Espace_Entreprise) {
    return Appeler(Requete(25, AEspace, Ident<TXiMaitreDeStage>(FTuteur), ACorps,
                           u"<Membre G='4' N='" + IntToStr(static_cast<Int64>(Ident<TXiEleve>(FEleve))) + u"'/>"));
  }
  static String Texte(const String& ANom, const String& AValeur) { return Valeur(ANom, TypeHttpString, AValeur); }
  TypeEntreprise Lue() { return Table<TXiEntreprise>().Lire(FEntreprise); }

  Cardinal FMadame = 0, FMonsieur = 0, FEntreprise = 0, FTuteur = 0, FEleve = 0;
};

TEST_F(SaisieHttpInformationsEntreprise, LEntrepriseEtSonResponsable) {
  // TelephoneFixe and Fax occur twice with different values: 0102 and 0109 belong to the company,
  // 0103 and 0104, inside Responsable, to the person in charge.
  EXPECT_EQ(Entreprise(Texte(u"Fax", u"0109") + Texte(u"TelephoneFixe", u"0102") + Texte(u"SIRET", u"123") +
                       Texte(u"URSSAF", u"456") + u"<Responsable>" + Texte(u"Nom", u"NOIR") +
                       Texte(u"Prenoms", u"Ana") + Texte(u"EMail", u"a@n.fr") + Texte(u"TelephoneFixe", u"0103") +
                       Texte(u"Fax", u"0104") + u"<Civilite N='" +
                       IntToStr(static_cast<Int64>(Ident<TXiCivilite>(FMadame))) + u"'/></Responsable>"),
            u"ok");
  const TypeEntreprise E = Lue();
  EXPECT_EQ(E.NoSIRET, u"123");
  EXPECT_EQ(E.NoURSSAF, u"456");
  EXPECT_EQ(E.NomResponsable, u"NOIR");
  EXPECT_EQ(E.PrenomResponsable, u"Ana");
  EXPECT_EQ(E.EmailResponsable, u"a@n.fr");
  EXPECT_EQ(E.TelephoneFixeResponsable, u"0103");
  EXPECT_EQ(E.FaxResponsable, u"0104");
  EXPECT_EQ(E.NumeroCiviliteResponsable, FMadame);
  // SetUp gave no coordinates, so a number other than 0 means that this request made the row. The
  // company's own numbers are stored there and not on the company, its Fax as AutreTelephone.
  ASSERT_NE(E.NumeroCoordonnees, 0u);
  const TypeCoordonnees C = Table<TXiCoordonnees>().Lire(E.NumeroCoordonnees);
  EXPECT_EQ(C.TelephoneFixe, u"0102");
  EXPECT_EQ(C.AutreTelephone, u"0109");

  // Without Civilite the title stays; Civilite naming none clears it; absent values change nothing.
  EXPECT_EQ(Entreprise(u"<Responsable>" + Texte(u"Nom", u"BLANC") + u"</Responsable>"), u"ok");
  EXPECT_EQ(Lue().NumeroCiviliteResponsable, FMadame);
  EXPECT_EQ(Lue().NoSIRET, u"123");
  EXPECT_EQ(Entreprise(u"<Responsable><Civilite/></Responsable>"), u"ok");
  EXPECT_EQ(Lue().NumeroCiviliteResponsable, 0u);
  // BLANC comes from the previous request: a Responsable without Nom leaves the name as it was.
  EXPECT_EQ(Lue().NomResponsable, u"BLANC");
}

TEST_F(SaisieHttpInformationsEntreprise, AutreEspaceRefuse) {
  const Cardinal Professeur = Article<TXiProfesseur>([](TypeProfesseur& P) { P.Nom = u"MARTIN"; });
  EXPECT_EQ(Appeler(Requete(25, Espace_Professeur, Ident<TXiProfesseur>(Professeur), Valeur(u"SIRET", TypeHttpString, u"9"))),
            u"leve: Erreur deserialisation Xml Erreur espace");
  // Still what SetUp left: the SIRET sent with the refused request was not stored.
  EXPECT_EQ(Lue().NoSIRET, u"");
}

}  // namespace
}  // namespace test
}  // namespace qv
