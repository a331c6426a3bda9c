// The cleaning of last year's base on a small served base: with no option the student stays
// but leaves his class, the holidays go and the services stay; with both service options only
// the services' step runs; a holiday its service refuses to delete stays and is journalled; the
// new identifier is drawn again while a known base has it.
#include <gtest/gtest.h>

#include <set>

#include "program/NettoyageBase.h"
#include "core/base/DateHeure.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/timetable/ServiceJourFerie.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_JourFerie.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/tables/assessment/ServicesEssai.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

// The holidays' service refusing to delete the holiday of one ident.
class TServiceJourFerieRefusant : public TServiceJourFerie {
 public:
  TServiceJourFerieRefusant(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, Cardinal AIdentRefuse)
      : TServiceJourFerie(AListe, ABase), FIdentRefuse(AIdentRefuse) {
    Recenser<IServiceJourFerie>(cMasqueServiceServeurSeul);
  }
  void Supprimer(Cardinal ANumero) override {
    if (static_cast<TBaseXiVlt*>(BaseXi())->Table<TXiJourFerie>()->IdentDeNumero(ANumero) == FIdentRefuse) throw Exception(u"Refusé");
    TServiceJourFerie::Supprimer(ANumero);
  }

 private:
  Cardinal FIdentRefuse;
};

class NettoyageBase : public ::testing::Test {
 protected:
  void SetUp() override {
    FServie = test::TEnvironnementBasesServeur::Servie();
    TRef<IErreur> Erreur;
    FServie->Creer(FDossier.Fichier("Ancienne.vlt"), {}, Erreur);
    test::TEnvironnementBasesServeur::Verifier(Erreur);
    TBaseXiVlt& X = Xi();
    test::AjouterClasseEtEleve(X);
    const TParametresAnnee& Annee = *X.Parametres<TParametresAnnee>();
    FEleve = test::TableEleves(X)->ListeNumeros().front();
    Cardinal Ident = 9000;
    test::CreerRelationSansControle(X, Classe, X.Table<TXiClasse>()->ChercherParNomExact(u"6A"), FEleve,
                                    Annee.GetPremiereDate(), Annee.GetDerniereDate(), Ident);
    for (Word Mois : {11, 12}) {
      TypeJourFerie J{};
      X.Table<TXiJourFerie>()->InitialiserContenu(J);
      J.DateDebut = J.DateFin = Annee.GetPremiereDate() + 30 * (Mois - 10);
      J.Libelle = u"Férié";
      FFeries.push_back(X.Table<TXiJourFerie>()->IdentDeNumero(X.Table<TXiJourFerie>()->Creer(J)));
    }
    FAncienIdentifiant = X.Parametres<TParametresPropriete>()->GetIdentificateurBase();
  }
  TBaseXiVlt& Xi() { return *FServie->GetBaseXiVlt(); }
  Integer Nettoyer(const TOptionsNettoyage& AOptions) {
    DefinirSuiviEtapesNettoyage([this](const String& E) { FEtapes.push_back(E); });
    const Integer R = NettoyerBase(*FServie, AOptions, [this](Cardinal I) { return I == FAncienIdentifiant; });
    DefinirSuiviEtapesNettoyage({});
    return R;
  }
  bool EtapeVue(const char16_t* AEtape) const { return std::find(FEtapes.begin(), FEtapes.end(), String(AEtape)) != FEtapes.end(); }

  test::DossierTemporaire FDossier;
  test::TEnvironnementBasesServeur FEnvironnement;
  test::TJournauxEssaiPublies FJournaux;
  TVltNetBaseServeur* FServie = nullptr;
  Cardinal FEleve = 0;
  std::vector<Cardinal> FFeries;
  Cardinal FAncienIdentifiant = 0;
  std::vector<String> FEtapes;
};

TEST_F(NettoyageBase, SansOptionLEleveResteSansSaClasseEtLesServicesRestent) {
  TXiService& Services = *Xi().Table<TXiService>();
  const Integer NombreServices = Services.NombreArticles();
  const TDateTime PremierJour = Xi().Parametres<TParametresAnnee>()->GetPremiereDate() + 364;
  const String AncienGUID = FServie->GetIdentifiant();
  TOptionsNettoyage Options;
  Options.PremierJour = PremierJour;
  EXPECT_EQ(Nettoyer(Options), 0);

  EXPECT_TRUE(test::TableEleves(Xi())->ArticleExiste(FEleve));
  EXPECT_EQ(Xi().Table<TXiRelationRessourceEleve>()->NombreArticles(), 0);
  EXPECT_EQ(Xi().Table<TXiJourFerie>()->NombreArticles(), 0);
  EXPECT_EQ(Services.NombreArticles(), NombreServices);
  EXPECT_TRUE(EtapeVue(u"Suppressions des relations avec les classes et les groupes"));
  EXPECT_FALSE(EtapeVue(u"Suppression des élèves"));
  EXPECT_FALSE(EtapeVue(u"Suppression des services"));
  EXPECT_FALSE(EtapeVue(u"Suppression des sous-services"));
  // A new identity and the new year.
  EXPECT_NE(FServie->GetIdentifiant(), AncienGUID);
  const Cardinal Nouveau = Xi().Parametres<TParametresPropriete>()->GetIdentificateurBase();
  EXPECT_NE(Nouveau, FAncienIdentifiant);
  EXPECT_LE(Nouveau, 65534u);
  EXPECT_GE(Xi().Parametres<TParametresAnnee>()->GetPremiereDate(), PremierJour - 6);
  EXPECT_LE(Xi().Parametres<TParametresAnnee>()->GetPremiereDate(), PremierJour + 6);
}

TEST_F(NettoyageBase, AvecLesDeuxOptionsDeServicesSeulesLesServicesSontSupprimes) {
  TXiService& Services = *Xi().Table<TXiService>();
  const Cardinal Matiere = Xi().Table<TXiMatiere>()->ListeNumeros().back();
  const Cardinal Classe6A = Xi().Table<TXiClasse>()->ChercherParNomExact(u"6A");
  const Cardinal Professeur = Xi().Table<TXiProfesseur>()->ListeNumeros().back();
  ASSERT_NE(test::CreerServiceEssai(Services, GS_Matiere, Matiere, Classe6A, 0, Professeur, 0), 0u);
  TOptionsNettoyage Options;
  Options.SuppressionService = Options.SuppressionSousService = true;
  Nettoyer(Options);
  EXPECT_TRUE(EtapeVue(u"Suppression des services"));
  EXPECT_FALSE(EtapeVue(u"Suppression des sous-services"));
  for (Cardinal N : Services.ListeNumeros()) EXPECT_NE(Services.Lire(N).NumeroClasse, Classe6A);
}

TEST_F(NettoyageBase, UneSuppressionRefuseeResteEtEstJournalisee) {
  const TRef<TServiceJourFerieRefusant> Refusant =
      Creer<TServiceJourFerieRefusant>(FServie->GetListeProxies(), &Xi(), FFeries[1]);
  EXPECT_EQ(Nettoyer({}), 1);
  TXiJourFerie& Feries = *Xi().Table<TXiJourFerie>();
  EXPECT_EQ(Feries.NombreArticles(), 1);
  EXPECT_EQ(Feries.NumeroDeIdent(FFeries[0]), 0u);
  EXPECT_NE(Feries.NumeroDeIdent(FFeries[1]), 0u);
  const String Attendu = u"Nettoyage : Suppression des jours fériés, table JourFerie, ident " + IntToStr(FFeries[1]) + u" conservé";
  EXPECT_EQ(std::count_if(FJournaux->FEntrees.begin(), FJournaux->FEntrees.end(),
                          [&](const String& E) { return E.find(Attendu) != String::npos; }),
            1);
  // The steps after it ran.
  EXPECT_TRUE(EtapeVue(u"Traitement des données en cours") || EtapeVue(u"Suppressions des relations avec les classes et les groupes"));
  EXPECT_EQ(Xi().Table<TXiRelationRessourceEleve>()->NombreArticles(), 0);
}

// The closing date by the period's name: the second official period for "Trimestre 2", 0 for
// a name that is none of the six; the council dates and the locks cleared.
TEST_F(NettoyageBase, LaDateDeClotureSuitLeNomDeLaPeriode) {
  TXiPeriodeNotation& Periodes = *Xi().Table<TXiPeriodeNotation>();
  TXiRelationPeriodeNotationClasse& Relations = *Xi().Table<TXiRelationPeriodeNotationClasse>();
  const Cardinal Classe6A = Xi().Table<TXiClasse>()->ChercherParNomExact(u"6A");
  std::vector<std::pair<String, Cardinal>> Crees;
  for (const char16_t* Nom : {u"Trimestre 2", u"Bilan", u"Trimestre 4"}) {
    Cardinal Periode = 0;
    for (Cardinal N : Periodes.ListeNumeros())
      if (Periodes.Lire(N).Libelle == Nom) Periode = N;
    if (Periode == 0) {
      TypePeriodeNotation P;
      Periodes.InitialiserContenu(P);
      P.Libelle = Nom;
      Periode = Periodes.Creer(P);
    }
    ASSERT_NE(Periode, 0u);
    TypeRelationPeriodeNotationClasse R;
    Relations.InitialiserContenu(R);
    R.NumeroClasse = Classe6A;
    R.NumeroPeriodeNotation = Periode;
    R.DateClotureVS = 1;
    R.DateConseilSaisie = 2;
    R.NoteCloturee = true;
    Crees.emplace_back(Nom, Relations.Creer(R));
    ASSERT_NE(Crees.back().second, 0u);
  }
  Nettoyer({});
  const TParametresAnnee& Annee = *Xi().Parametres<TParametresAnnee>();
  const TDateTime Second = Annee.GetDateFinPeriodeNotationOfficielle(SecondTrimestre);
  ASSERT_NE(Second, 0);
  EXPECT_EQ(DateClotureVieScolaire(Annee, u"Trimestre 2"), Second);
  for (const auto& [Nom, N] : Crees) {
    const TypeRelationPeriodeNotationClasse R = Relations.Lire(N);
    EXPECT_EQ(R.DateClotureVS, Nom == u"Trimestre 2" ? Second : 0) << StringVersUtf8(Nom);
    EXPECT_EQ(R.DateConseilSaisie, 0);
    EXPECT_FALSE(R.NoteCloturee);
  }
}

TEST(NouvelIdentifiantBase, TireDeNouveauTantQuUneBaseConnueLAUnJamaisAuDelaDe65534) {
  // Every identifier but one is known: that one comes, however many draws it takes.
  EXPECT_EQ(NouvelIdentifiantBase([](Cardinal I) { return I != 4242; }), 4242u);
  std::set<Cardinal> Vus;
  for (int I = 0; I < 200; ++I) {
    const Cardinal N = NouvelIdentifiantBase([](Cardinal I) { return I % 2 == 0; });
    EXPECT_EQ(N % 2, 1u);
    EXPECT_LE(N, 65534u);
    Vus.insert(N);
  }
  EXPECT_GT(Vus.size(), 150u);
  EXPECT_THROW(NouvelIdentifiantBase([](Cardinal) { return true; }), Exception);
}

}  // namespace
}  // namespace qv
