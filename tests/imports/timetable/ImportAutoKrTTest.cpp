// The automatic import's settings as the screen and the command change them: the opening for one
// product while the other's is active, the hour of a record without one, the box and the
// frequency buttons under a given clock (23:30 included), the hour before and after now, and the
// validation: only what differs is sent, all or nothing in one level, the session folder written
// only with the settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/config/Registre.h"
#include "imports/timetable/ImportAutoKrT.h"
#include "tables/I_TransactionBase.h"
#include "school/services/communication/ServicesParametres.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace {

// The level's participant that says how the level ended.
class TFinNiveauEssai : public TInfosTransactionSupplementaire {
 public:
  explicit TFinNiveauEssai(std::string& AFin) : TInfosTransactionSupplementaire(u"ESSAI"), FFin(AFin) {}
  void Rollback() override { FFin = "annulé"; }
  void Commit() override { FFin = "validé"; }

 private:
  std::string& FFin;
};

// The settings service noting the operations it runs and the level each runs in (telling the
// first how it ends), and refusing the folder when asked. (The stored settings' own backups in a
// level are the store's: this base keeps none.)
class TImportKrtEssai : public TServiceParametresImportKrt {
 public:
  TImportKrtEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
      : TServiceParametresImportKrt(AListe, ABase), FBaseXi(ABase) {}
  void Noter(const char* AAppel) {
    Appels.push_back(AAppel);
    const TRef<ITransactionBase> Niveau = FBaseXi->GestionnaireTransactions()->GetTransactionCourante();
    ASSERT_TRUE(Niveau);
    if (Niveaux.empty()) {
      std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Infos;
      Infos.push_back(std::make_unique<TFinNiveauEssai>(FinNiveau));
      Niveau->AjouterInfosSupplementaires(std::move(Infos));
    }
    Niveaux.push_back(Niveau.get());
  }
  void ModifierFrequenceDActivation(TypeFrequenceDActivation A) override {
    Noter("Frequence");
    TServiceParametresImportKrt::ModifierFrequenceDActivation(A);
  }
  void ModifierHeureImport(TDateTime A) override {
    Noter("Heure");
    TServiceParametresImportKrt::ModifierHeureImport(A);
  }
  void ModifierIntervalleDImport(Cardinal A) override {
    Noter("Intervalle");
    TServiceParametresImportKrt::ModifierIntervalleDImport(A);
  }
  void ModifierRepertoireDeLecture(const String& A) override {
    Noter("Repertoire");
    if (RefuserRepertoire) throw Exception(u"Refus");
    TServiceParametresImportKrt::ModifierRepertoireDeLecture(A);
  }
  void ModifierDateTimeProchainImportAutoKrT(TDateTime A) override {
    Noter("Prochain");
    TServiceParametresImportKrt::ModifierDateTimeProchainImportAutoKrT(A);
  }
  void ModifierImportAutomatiqueDe(TypeImportAutomatique A) override {
    Noter("Produit");
    TServiceParametresImportKrt::ModifierImportAutomatiqueDe(A);
  }
  std::vector<std::string> Appels;
  std::vector<const ITransactionBase*> Niveaux;
  std::string FinNiveau;
  bool RefuserRepertoire = false;

 private:
  TBaseXi* FBaseXi;
};

class ImportAutoKrT : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20);
    FService = Creer<TImportKrtEssai>(Liste(), FBase);
    FAncienneHorloge = DefinirHorloge([this] { return FMaintenant; });
    EcrireValeurSession(u"Base KrT", u"");
    EcrireValeurSession(u"Base ZQ", u"");
  }
  void TearDown() override {
    DefinirHorloge(FAncienneHorloge);
    FinaliserRegistre();
    FService = nullptr;
    BaseCourante::TearDown();
  }
  TParametresTachesAuto& Taches() { return *FBase->Parametres<TParametresTachesAuto>(); }
  TypeParametresLectureAutoKrT Stocke() { return Taches().GetParametresLectureAutoKrT(); }
  void Stocker(const TypeParametresLectureAutoKrT& A) { Taches().SetParametresLectureAutoKrT(A); }
  TReglagesImportAutoKrT Ouvrir(TypeImportAutomatique AProduit) {
    return TReglagesImportAutoKrT(AProduit, Stocke(), LireValeurSession(NomValeurSessionImportAutoKrT(AProduit)));
  }
  static TDateTime Le(Word AJour, Word AHeure, Word AMinute) { return EncodeDateTime(2027, 1, AJour, AHeure, AMinute, 0, 0); }
  static void ProcheDe(TDateTime AValeur, TDateTime AAttendu) { EXPECT_NEAR(AValeur, AAttendu, 1e-8); }

  TDateTime FMaintenant = Le(4, 10, 15);
  THorloge FAncienneHorloge;
  TRef<TImportKrtEssai> FService;
};

TEST_F(ImportAutoKrT, LAutreProduitActifLaisseLaCaseVideEtLaValidationPassePourCeluiCi) {
  TypeParametresLectureAutoKrT L = Stocke();
  L.FrequenceDActivation = FA_NHeure;
  L.IntervalleDImport = 3;
  L.HeureImport = Le(4, 7, 0);
  L.ImportAutomatiqueDe = TI_ZQ;
  L.RepertoireDeLecture = u"/srv/zq";
  Stocker(L);
  EcrireValeurSession(u"Base KrT", u"/srv/krt");
  EXPECT_TRUE(ImportAutoAutreProduitActif(L, TI_KRT));
  EXPECT_FALSE(ImportAutoAutreProduitActif(L, TI_ZQ));

  TReglagesImportAutoKrT R = Ouvrir(TI_KRT);
  EXPECT_FALSE(R.Active());
  EXPECT_EQ(R.BoutonMarque(), 2);
  EXPECT_EQ(R.IndiceIntervalle(), 2);
  EXPECT_EQ(R.Copie().RepertoireDeLecture, u"/srv/krt");
  EXPECT_FALSE(R.RepertoireModifiable());
  EXPECT_FALSE(R.IntervalleModifiable());
  ASSERT_TRUE(R.Valider());
  EXPECT_EQ(FService->Appels, (std::vector<std::string>{"Repertoire", "Produit"}));
  EXPECT_EQ(Stocke().ImportAutomatiqueDe, TI_KRT);
  EXPECT_EQ(Stocke().FrequenceDActivation, FA_NHeure);
  EXPECT_EQ(Stocke().RepertoireDeLecture, u"/srv/krt");
  // Opened for its own product, the stored folder wins over the session value.
  EcrireValeurSession(u"Base KrT", u"/ailleurs");
  EXPECT_EQ(Ouvrir(TI_KRT).Copie().RepertoireDeLecture, u"/srv/krt");
  EXPECT_TRUE(Ouvrir(TI_KRT).Active());
}

TEST_F(ImportAutoKrT, SansHeureLHeureEstMaintenantEtSeStockeTelleQuelle) {
  TReglagesImportAutoKrT R = Ouvrir(TI_KRT);
  EXPECT_FALSE(R.Active());
  EXPECT_EQ(R.BoutonMarque(), 0);
  EXPECT_EQ(R.TexteHeure(), u"10:15");
  ASSERT_TRUE(R.Valider());
  EXPECT_EQ(FService->Appels, std::vector<std::string>{"Heure"});
  ProcheDe(Stocke().HeureImport, FMaintenant);
}

TEST_F(ImportAutoKrT, LaCaseEtLesBoutonsSousUneHorlogeDonnee) {
  TReglagesImportAutoKrT R = Ouvrir(TI_KRT);
  R.Activer(true);
  R.Activer(false);
  EXPECT_EQ(R.Copie().FrequenceDActivation, FA_Aucune);
  EXPECT_EQ(R.BoutonMarque(), 1);  // the marks stay
  EXPECT_FALSE(R.HeureEnNoir());
  R.Activer(true);
  EXPECT_TRUE(R.Active());
  EXPECT_EQ(R.Copie().FrequenceDActivation, FA_Jour);
  EXPECT_EQ(R.TexteHeure(), u"11:15");
  EXPECT_TRUE(R.HeureModifiable());
  EXPECT_TRUE(R.HeureEnNoir());
  ProcheDe(R.Copie().DateTimeProchainImportAutoKrT, Le(4, 11, 15));

  // "Toutes les": one hour, the next in an hour; another interval: the next at once.
  R.ChoisirFrequence(2);
  EXPECT_EQ(R.Copie().IntervalleDImport, 1u);
  EXPECT_EQ(R.IndiceIntervalle(), 0);
  EXPECT_TRUE(R.IntervalleModifiable());
  EXPECT_FALSE(R.HeureModifiable());
  ProcheDe(R.Copie().DateTimeProchainImportAutoKrT, Le(4, 11, 15));
  EXPECT_TRUE(R.ChoisirIntervalle(4));
  EXPECT_EQ(R.IndiceIntervalle(), 3);
  ProcheDe(R.Copie().DateTimeProchainImportAutoKrT, FMaintenant);
  EXPECT_FALSE(R.ChoisirIntervalle(0));
  EXPECT_FALSE(R.ChoisirIntervalle(13));
  EXPECT_EQ(R.Copie().IntervalleDImport, 4u);

  R.ChoisirFrequence(3);
  EXPECT_EQ(R.Copie().FrequenceDActivation, FA_Permanente);
  EXPECT_EQ(R.Copie().DateTimeProchainImportAutoKrT, 0);

  // An hour before now is tomorrow's, one after it today's; the same hour changes nothing.
  R.ChoisirFrequence(1);
  R.ChoisirHeure(EncodeTime(9, 0, 0, 0));
  ProcheDe(R.Copie().DateTimeProchainImportAutoKrT, Le(5, 9, 0));
  R.ChoisirHeure(Le(20, 18, 45));  // a day part is dropped
  ProcheDe(R.Copie().HeureImport, EncodeTime(18, 45, 0, 0));
  ProcheDe(R.Copie().DateTimeProchainImportAutoKrT, Le(4, 18, 45));
  EXPECT_EQ(R.TexteHeure(), u"18:45");

  EXPECT_EQ(LibellesIntervallesImportAutoKrT()[0], u"1 heure");
  EXPECT_EQ(LibellesIntervallesImportAutoKrT()[11], u"12 Heures");
}

TEST_F(ImportAutoKrT, AHeureFixeA23h30) {
  FMaintenant = Le(4, 23, 30);
  TReglagesImportAutoKrT R = Ouvrir(TI_ZQ);
  R.ChoisirFrequence(1);
  EXPECT_EQ(R.TexteHeure(), u"00:30");
  EXPECT_GT(R.Copie().HeureImport, 1.0);  // one day and half an hour after this day's midnight
  ProcheDe(R.Copie().DateTimeProchainImportAutoKrT, Le(5, 0, 30));
}

TEST_F(ImportAutoKrT, UneValidationSansChangementNAppelleRienMaisEcritLeDossier) {
  TypeParametresLectureAutoKrT L = Stocke();
  L.FrequenceDActivation = FA_Permanente;
  L.HeureImport = Le(1, 8, 0);
  L.RepertoireDeLecture = u"/srv/krt";
  Stocker(L);
  EcrireValeurSession(u"Base KrT", u"/autre");
  TReglagesImportAutoKrT R = Ouvrir(TI_KRT);
  ASSERT_TRUE(R.Valider());
  EXPECT_TRUE(FService->Appels.empty());
  EXPECT_EQ(LireValeurSession(u"Base KrT"), u"/srv/krt");
}

TEST_F(ImportAutoKrT, UnRefusNeGardeAucunChangementNiLeDossier) {
  EcrireValeurSession(u"Base KrT", u"/ancien");
  TReglagesImportAutoKrT R = Ouvrir(TI_KRT);
  R.Activer(true);
  R.ChoisirRepertoire(u"  /srv/nouveau \t");
  EXPECT_EQ(R.Copie().RepertoireDeLecture, u"/srv/nouveau");
  FService->RefuserRepertoire = true;
  EXPECT_FALSE(R.Valider());
  // The frequency and the hour went before the folder: rolled back with it.
  EXPECT_EQ(FService->Appels, (std::vector<std::string>{"Frequence", "Heure", "Repertoire"}));
  ASSERT_EQ(FService->Niveaux.size(), 3u);
  EXPECT_EQ(FService->Niveaux[0], FService->Niveaux[2]);
  EXPECT_EQ(FService->FinNiveau, "annulé");
  EXPECT_EQ(LireValeurSession(u"Base KrT"), u"/ancien");
  FService->RefuserRepertoire = false;
  FService->Niveaux.clear();
  ASSERT_TRUE(R.Valider());
  EXPECT_EQ(FService->FinNiveau, "validé");
  EXPECT_EQ(Stocke().FrequenceDActivation, FA_Jour);
  EXPECT_EQ(Stocke().RepertoireDeLecture, u"/srv/nouveau");
  EXPECT_EQ(LireValeurSession(u"Base KrT"), u"/srv/nouveau");
}

}  // namespace
}  // namespace test
}  // namespace qv
