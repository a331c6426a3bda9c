// What the server's file services ask of the school bases: a loaded base's identifier by rank,
// the first year of a base's school year, and the recording of a conversion.
#include "school/stored/people/OperationsBaseCourante.h"

#include "tests/support/store/AideStore.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "store/ListeNetBases.h"
#include "school/tables/teaching/TableDor_InformationBase.h"

namespace qv {
namespace test {
namespace {

class TInstanciateurVltEssai : public TCustomInstanciateurBase {
 public:
  TInstanciateurVltEssai() : TCustomInstanciateurBase(false) {}
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    // Both halves take the same rank, so after GetNetBase(2) the tables are found by
    // GetBaseXiVlt(2).
    ABaseXi = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    ANetBase = CreerPossede<TBaseEssai>(CreerVersion({21}), ANumero);
  }
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override { AInterlocuteur = {}; }
};

class OperationsBaseCourante : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TListeNetBases& Liste = GetListeBases();
    Liste.Vider();
    Liste.SetInstanciateurBase(TRef<IInstanciateurBase>(Creer<TInstanciateurVltEssai>().get()));
    Liste.SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
  }
  void TearDown() override {
    TListeNetBases& Liste = GetListeBases();
    Liste.Vider();
    Liste.SetInstanciateurBase({});
    Liste.SetMajGlobalesTablesXi({});
    // The third test's hook captures a local vector by reference, so it must be gone before
    // another test records a conversion.
    DefinirEnregistrementConversionBase({});
    ConversionsBaseEnregistrees().clear();
  }
};

TEST_F(OperationsBaseCourante, LIdentifiantDUneBaseChargeeParSonRang) {
  // Asking for the base is what loads it, so this comes before GetBaseXiVlt(2), whose result is
  // dereferenced at once.
  ASSERT_NE(GetListeBases().GetNetBase(2), nullptr);
  GetBaseXiVlt(2)->Parametres<TParametresPropriete>()->SetIdentificateurBase(12345);
  EXPECT_EQ(IdentificateurBaseDeRang(2), 12345u);
  EXPECT_THROW(IdentificateurBaseDeRang(1), ERangeError);  // nothing loaded there
  // A rank outside the range, at either end, raises the same exception as an empty one.
  EXPECT_THROW(IdentificateurBaseDeRang(CNombreBasesXiVlt), ERangeError);
  EXPECT_THROW(IdentificateurBaseDeRang(-1), ERangeError);
}

TEST_F(OperationsBaseCourante, LAnneeDuPremierJourDeLAnneeScolaire) {
  ASSERT_NE(GetListeBases().GetNetBase(0), nullptr);
  // The later date is passed first. The year expected is that of the earlier one, 2 September
  // 2024, and not 2025.
  GetBaseXiVlt(0)->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2025, 6, 30),
                                                                             EncodeDate(2024, 9, 2));
  EXPECT_EQ(AnneeDebutAnneeScolaire(GetBaseXiVlt(0)), 2024);
}

TEST_F(OperationsBaseCourante, LaConversionEstEnregistreeParLeRemplacantOuParLeCrochet) {
  // With no hook set, the conversion goes to the shared list as text and counts as a success.
  EXPECT_TRUE(EnregistrerConversionBaseCourante(CreerVersion({20, 0, 0, 3})));
  EXPECT_EQ(ConversionsBaseEnregistrees(), std::vector<String>{u"IBO_Conversion 20.0.0.3"});
  std::vector<String> Recues;
  // A hook replaces the list: its false becomes the function's result, and the list keeps its
  // single entry from before.
  DefinirEnregistrementConversionBase([&](const TypeVersion& AVersion) {
    Recues.push_back(VersionEnChaine(AVersion, u"."));
    return false;
  });
  EXPECT_FALSE(EnregistrerConversionBaseCourante(CreerVersion({19, 2})));
  EXPECT_EQ(Recues, std::vector<String>{u"19.2"});
  EXPECT_EQ(ConversionsBaseEnregistrees().size(), 1u);
}

}  // namespace
}  // namespace test
}  // namespace qv
