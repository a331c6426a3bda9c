// The display side of the tutors' logins (a hidden password shown as "*****" only when asked,
// the tutor's own clear password) and what the base's keeping display objects hand back.
#include <gtest/gtest.h>

#include <map>

#include "school/tables/communication/RequetesVisu_AuthentifiantsPersonnes.h"
#include "school/tables/communication/RequetesVisu_TablesConservees.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/people/RequetesVisu_Professeur.h"
#include "school/tables/core/RequetesVisu_TablesConservees.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_PrecisionDroit.h"

namespace qv {
namespace {

// The login records of people held apart, as one kind's login queries give them.
class TAuthentifiantsEssai : public TRequetesAuthentifiant {
 public:
  using TRequetesAuthentifiant::TRequetesAuthentifiant;
  // Public so that a test can fill it directly; a person absent from it has no login record.
  std::map<Cardinal, Cardinal> FPropres;  // person -> his own record

  // Answers for GAut_Dorvan alone. Another kind, or a person not in the map, gives 0, the number
  // for no record.
  Cardinal GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) const override {
    const auto I = FPropres.find(APersonne);
    return AGenre == GAut_Dorvan && I != FPropres.end() ? I->second : 0;
  }
  // The reverse lookup is not needed by these tests, so it finds nobody.
  Cardinal GetPersonneDAuthentifiant(Cardinal, TypeGenreAuthentifiant) const override { return 0; }
  // Both names are emptied, so the caller never keeps earlier text in them.
  void GetNomPrenom(Cardinal, String& ANom, String& APrenoms) const override { ANom = APrenoms = {}; }
};

TEST(AuthentifiantsVisu, MotsDePasseDesMaitresDeStage) {
  const std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiAuthentifiant& Logins = *Base->Table<TXiAuthentifiant>();
  // The same text serves as login and password. It differs between the two records, so an expected
  // password also tells which record was read.
  const auto Login = [&](const char16_t* AMotDePasse, bool AMasquer) {
    TypeAuthentifiant A;
    Logins.InitialiserAuthentifiant(GAut_Dorvan, GConnex_MaitresStages, A);
    A.Login.SetValeur(AMotDePasse);
    A.MotDePasse.SetValeur(AMotDePasse);
    A.MasquerMDP = AMasquer;
    return Logins.Creer(A);
  };
  const Cardinal Cache = Login(u"x7k2p9", true), Visible = Login(u"m4n8q1", false);
  // Stars need both the record's own flag and the caller's request. Of the four combinations only
  // the hidden record with Masquer true gives them; the hidden record with false shows its text,
  // and the visible one does so either way.
  for (auto [Numero, Masquer, Texte] : {std::tuple{Cache, true, u"*****"}, std::tuple{Cache, false, u"x7k2p9"},
                                       std::tuple{Visible, true, u"m4n8q1"}, std::tuple{Visible, false, u"m4n8q1"}})
    EXPECT_EQ(TRequetesVisuAuthentifiantMaitreDeStage::GetMotDePasseVisible(Logins.Lire(Numero), Masquer), Texte)
        << Numero << " " << Masquer;

  // Declared before V, which is built on its address, so it is destroyed after V. Keep this order.
  TAuthentifiantsEssai Authentifiants(&Logins, GConnex_MaitresStages);
  // Person 1 leads to the record marked hidden, person 2 to the visible one.
  Authentifiants.FPropres = {{1, Cache}, {2, Visible}};
  const TRequetesVisuAuthentifiantMaitreDeStage V(&Authentifiants);
  EXPECT_EQ(V.GetMotDePasseDeMaitreDeStage(1), u"x7k2p9");  // never hidden
  EXPECT_EQ(V.GetMotDePasseDeMaitreDeStage(2), u"m4n8q1");
  // Person 3 is not in the map and 0 is nobody. Both get record number 0 from the class above,
  // which must end in an empty text and not in a failed read.
  EXPECT_EQ(V.GetMotDePasseDeMaitreDeStage(3), u"");
  EXPECT_EQ(V.GetMotDePasseDeMaitreDeStage(0), u"");
  // The base's object: an unknown tutor has no password.
  EXPECT_EQ(Base->Requetes<TRequetesVisuAuthentifiantMaitreDeStage>()->GetMotDePasseDeMaitreDeStage(1), u"");
}

// The comparisons are between addresses: a display object that built its own table or its own
// queries would fail here even with equal contents.
TEST(AuthentifiantsVisu, LesObjetsGardesSontCeuxDeLaBase) {
  const std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(0);
  EXPECT_EQ(Base->Requetes<TRequetesVisuLienParente>()->Objet<TXiLienParente>(), Base->Table<TXiLienParente>());
  const TRequetesVisuCommunication& Communication = *Base->Requetes<TRequetesVisuCommunication>();
  EXPECT_EQ(Communication.Objet<TXiCommunication>(), Base->Table<TXiCommunication>());
  // A display object may also keep another display object, which must again be the base's own
  // instance.
  EXPECT_EQ(Communication.Objet<TRequetesVisuPersonnel>(), Base->Requetes<TRequetesVisuPersonnel>());
  const TRequetesVisuPrecisionDroit& Precisions = *Base->Requetes<TRequetesVisuPrecisionDroit>();
  EXPECT_EQ(Precisions.Objet<TXiPrecisionDroit>(), Base->Table<TXiPrecisionDroit>());
  EXPECT_EQ(Precisions.Objet<TRequetesVisuProfesseur>(), Base->Requetes<TRequetesVisuProfesseur>());
}

}  // namespace
}  // namespace qv
