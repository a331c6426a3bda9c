// Stored tables with base transactions: each committed change appends one "MA" command to the
// base file, forced to disk; rolled-back and simulated changes append nothing; the commands
// read back rebuild the table; a failed append is journalled and retried once.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/store/AideStore.h"
#include "core/base/Chaines.h"
#include "core/base/I_ModeCommit.h"
#include "core/base/PasseTraitement.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/Enregistrement.h"
#include "core/serial/FSModeRequete.h"
#include "core/config/I_JournalEvenements.h"
#include "store/CommandeModificationArticle.h"
#include "store/CommandeModificationParametreBase.h"
#include "store/NetDatabaseFormatter.h"
#include "store/NetDonneeParametresBase.h"
#include "store/NetSessionDeTravail.h"
#include "store/NetBaseMonoFichier.h"
#include "store/NetXiDor.h"
#include "store/NetXiMonoFichier.h"
#include "store/ResultatsNetXi.h"
#include "store/SchemaNet.h"
#include "tables/IndexXi.h"
#include "tables/I_GestionnaireArticlesInitiaux.h"
#include "tables/Xi.h"

namespace qv {
namespace test {
namespace {

#define QV_CHAMPS_TypeVilleStockee(C) C(Cardinal, Ident) C(String, Nom) C(Integer, Population)
QV_ENREGISTREMENT(TypeVilleStockee)

class TXiVillesS : public TXiClientServeur<TypeVilleStockee> {
  QV_CLASSE(TXiVillesS)
 public:
  // A unique index of the names, for the tests of refused keys.
  TIndexXi* IndexerNoms() { return CreerIndex(true, {u"Nom"}); }
};
QV_DEFINIR_CLASSE(TXiVillesS, TXiClientServeur<TypeVilleStockee>)

class TBaseVilles : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override { FVilles = AjouterTable(std::make_unique<TXiVillesS>()); }
  TXiVillesS* FVilles = nullptr;
};

// The stored layout is the in-memory record itself; a population of -1 cannot be converted.
class TNetXiVilles : public TNetXiDorType<TypeVilleStockee, TypeVilleStockee, TNetXiMonoFichier> {
  QV_CLASSE(TNetXiVilles)
 public:
  using TNetXiDorType::TNetXiDorType;
  void ConvertirXiEnNet(const TypeVilleStockee& AVille, TypeVilleStockee& ANet, TRef<IErreur>& AErreur, Cardinal, Integer) override {
    if (AVille.Population == -1) AErreur = NouvelleErreur(u"inconvertible");
    ANet = AVille;
  }
  // When set, the stored table marks the name of each article changed through its table.
  void ApresModification(Integer AGenre, Cardinal ANumero) override {
    TNetXiDorType::ApresModification(AGenre, ANumero);
    if (!FMarquerModifications || AGenre != cGenreModification) return;
    TypeVilleStockee V;
    GetTable()->LireArticle(ANumero, &V);
    V.Nom += u" (vérifiée)";
    ASSERT_TRUE(GetTable()->ModifierEnMemoire(ANumero, &V));
  }
  bool FMarquerModifications = false;
  // Each article read ("lu:") or refused ("refus:") while the base loads, by the name of the
  // in-memory record the stored table is given.
  void ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur, const void* AXi) override {
    TNetXiDorType::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
    FLus.push_back("lu:" + StringVersUtf8(static_cast<const TypeVilleStockee*>(AXi)->Nom));
  }
  void SurArticleNonCree(const void* AXi) override {
    TNetXiDorType::SurArticleNonCree(AXi);
    FLus.push_back("refus:" + StringVersUtf8(static_cast<const TypeVilleStockee*>(AXi)->Nom));
  }
  std::vector<std::string> FLus;
};
QV_DEFINIR_CLASSE(TNetXiVilles, TNetXiMonoFichier)

// The same layout through the typed routines: its articles are read by its own typed loop.
class TNetXiVillesTypees : public TNetXiVilles {
  QV_CLASSE(TNetXiVillesTypees)
 public:
  using TNetXiVilles::TNetXiVilles;
  QV_ROUTINES_NET_TYPEES
};
QV_DEFINIR_ROUTINES_NET_TYPEES(TNetXiVillesTypees)
QV_DEFINIR_CLASSE(TNetXiVillesTypees, TNetXiVilles)

// A binary formatter that counts how often its kind is asked.
class TFormatterDemandesComptees : public TBinaryFormatter {
 public:
  using TBinaryFormatter::TBinaryFormatter;
  bool TamponsContigus() override {
    ++FDemandes;
    return TBinaryFormatter::TamponsContigus();
  }
  Integer FDemandes = 0;
};

// An older form of the same table: raw packed records (ident, population), no canaries, and
// records all 0xFF are blank slots.
#define QV_CHAMPS_TypeVilleBrute(C) C(Cardinal, Ident) C(Integer, Population)
QV_ENREGISTREMENT_COMPACT(TypeVilleBrute)

class TNetXiVillesBrutes : public TNetXiDorType<TypeVilleStockee, TypeVilleBrute, TNetXiMonoFichier> {
 public:
  using TNetXiDorType::TNetXiDorType;
  void GetFormatEnregistrement(TypeFormatNetXi& AFormat) override { AFormat = {false, false, false, true}; }
  void ConvertirNetEnXi(const TypeVilleBrute& ANet, TypeVilleStockee& AVille, TRef<IErreur>&, Integer) override {
    AVille = TypeVilleStockee{ANet.Ident, u"", ANet.Population};
  }
};

// A base of one stored table "VILLES" and, when given a parameter object, the datum
// "PARAMBASE" holding it as "SITE"; its appends can be made to fail.
class TNetBaseVilles : public TNetBaseMonoFichier {
 public:
  explicit TNetBaseVilles(TBaseVilles* ABase, TParametresSite* ASite = nullptr)
      : TNetBaseMonoFichier(0, &TFichierParametresEssai::Fabriquer, nullptr, nullptr,
                            TClasseFormatterBinaire::DeBinaryFormatter(), 0, ABase),
        FSite(ASite) {}
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  void InstancierNetDonnees() override {
    auto* Base = static_cast<TBaseVilles*>(GetBaseXi());
    FTable = InstancierTable<TNetXiVilles>(Base->FVilles, {}, u"VILLES");
    if (!FSite) return;
    auto Donnee = std::make_unique<TNetDonneeParametresBase>(static_cast<TNetBase*>(this));
    Donnee->AjouterParametres(CreerPossede<TNetParametresSite>(this, FSite, u"SITE"));
    DeclarerParametres(std::move(Donnee));
  }
  // A file of this product is accepted.
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseMonoFichier::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
  void EcrireCommandes(const TListeCommandes& AListe) override {
    ++FEcritures;
    if (FEchecs > 0) {
      --FEchecs;
      throw EExceptionEcritureFichier(u"disque plein");
    }
    TNetBaseMonoFichier::EcrireCommandes(AListe);
  }
  void ReouvrirFichierCommandes() override {
    ++FReouvertures;
    TNetBaseMonoFichier::ReouvrirFichierCommandes();
  }
  TParametresSite* FSite;
  TNetXiVilles* FTable = nullptr;
  Integer FEchecs = 0;
  Integer FEcritures = 0;
  Integer FReouvertures = 0;
};

class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
  QV_INTERFACES(TObjetInterfacable, IJournauxEvenements)
 public:
  TJournauxEssai() : TObjetInterfacable(true) {}
  void Initialiser() override {}
  void AjouterEvenement(const String& C, const String& P, const String& I, const String& D, Cardinal) override {
    FEvenements.push_back(StringVersUtf8(C + u"|" + P + u"|" + I + u"|" + D));
  }
  void DeclarerCategorie(const String&, const String&, const String&, Boolean, Cardinal, Cardinal) override {}
  void SetNiveauActivation(const String&, Cardinal) override {}
  void SetActif(Integer, Boolean) override {}
  TRef<IJournalEvenements> GetJournal(Integer) override { return nullptr; }
  String GetNomFichier(Integer) override { return {}; }
  TStream* GetFlux(Integer) override { return nullptr; }
  void Afficher(Integer) override {}
  std::vector<std::string> FEvenements;
};

class Transactions : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    FBase = NouvelleBaseVilles("a");
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }

  // A base with the parameter object "SITE", for Creer and Ouvrir.
  struct TBaseParametree {
    std::unique_ptr<TParametresSite> FSite = CreerPossede<TParametresSite>();  // outlives its stored side
    std::unique_ptr<TBaseVilles> FXi = TBaseXi::Creer<TBaseVilles>(0);
    std::unique_ptr<TNetBaseVilles> FNet;
    TBaseParametree() {
      FSite->InitialiserValeurs();
      FNet.reset(Construire<TNetBaseVilles>(FXi.get(), FSite.get()));
      FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
    }
    // Creates the base file ANom and puts the base in service: each commit appends its commands.
    void CreerEnService(const String& ANom) {
      TRef<IErreur> Erreur;
      FNet->Creer(ANom, {}, Erreur);
      EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
      MettreEnService();
    }
    void MettreEnService() {
      FNet->SetGenerationCommandes(true);
      FNet->SetEcritureDirecteEtDiffusionActives(true);
    }
    // Creates the cities in one committed transaction.
    void CreerVilles(std::initializer_list<TypeVilleStockee> AVilles) {
      TRef<ITransactionBase> T = FXi->DebuterTransaction(cModeTransactionNormal);
      for (const TypeVilleStockee& Ville : AVilles) FXi->FVilles->Creer(Ville);
      T->Valider();
    }
  };

  // The bytes of the base file ANom made in service with the cities given, once closed.
  static TBytes FichierVilles(const String& ANom, std::initializer_list<TypeVilleStockee> AVilles) {
    {
      TBaseParametree Base;
      Base.CreerEnService(ANom);
      Base.CreerVilles(AVilles);
    }
    return LireOctetsFichier(ANom);
  }

  struct TPaire {
    std::unique_ptr<TBaseVilles> FXi;
    std::unique_ptr<TNetBaseVilles> FNet;
    TXiVillesS* Villes() const { return FXi->FVilles; }
  };

  // A loaded base in service whose single file exists, empty.
  TPaire NouvelleBaseVilles(const std::string& ANom) {
    TPaire P;
    P.FXi = TBaseXi::Creer<TBaseVilles>(0);
    P.FNet.reset(Construire<TNetBaseVilles>(P.FXi.get()));
    P.FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
    P.FNet->SetVersion(P.FNet->GetVersionProgramme(), true);
    P.FNet->SetNomFichier(FDossier.Fichier((ANom + ".vlt").c_str()), false);
    TRef<IErreur> Erreur;
    P.FNet->GetFichier(0)->CreerFichier(GOF_LectureEcriture, Erreur);
    EXPECT_FALSE(Erreur);
    P.FNet->AjouterEtat(EB_Chargee);
    P.FNet->SetGenerationCommandes(true);
    P.FNet->SetEcritureDirecteEtDiffusionActives(true);
    return P;
  }

  TBytes Fichier(const TPaire& P) { return LireOctetsFichier(P.FNet->GetFichier(0)->GetNomComplet()); }

  // A reader of ASource's file bytes (copied into AFlux) with the context of ACible's file.
  std::unique_ptr<TNetFormatter> LecteurCommandes(const TPaire& ASource, const TPaire& ACible, TMemoryStream& AFlux) {
    const TBytes Octets = Fichier(ASource);
    AFlux.Write(Octets.data(), static_cast<Integer>(Octets.size()));
    AFlux.SetPosition(0);
    TNetFichier* Cible = ACible.FNet->GetFichier(0);
    std::unique_ptr<TNetFormatter> Lecteur = TClasseNetDatabaseFormatter::Instance().Creer(Cible, &AFlux);
    Lecteur->SetContexte(TRef<IInterface>(Cible->GetContexte()));
    return Lecteur;
  }

  // Replays every command section of ASource's file on ACible's table.
  void Rejouer(const TPaire& ASource, TPaire& ACible) {
    TMemoryStream Flux;
    const std::unique_ptr<TNetFormatter> Lecteur = LecteurCommandes(ASource, ACible, Flux);
    Integer Nombre = 0;
    while (Lecteur->CommandeSuivante()) {
      TCommandeModificationPossedee Commande;
      TRef<IErreur> Erreur;
      Lecteur->LireCommande(Commande, Erreur);
      ASSERT_TRUE(Commande);
      Commande->Traiter(Erreur);
      EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
      ++Nombre;
    }
    FCommandesRejouees = Nombre;
  }

  static std::vector<std::string> Contenu(const TXiVillesS* ATable) {
    std::vector<std::string> R;
    for (Cardinal N : ATable->ListeNumerosParIdent()) {
      TypeVilleStockee V;
      ATable->LireArticle(N, &V);
      R.push_back(std::to_string(V.Ident) + ":" + StringVersUtf8(V.Nom) + ":" + std::to_string(V.Population));
    }
    return R;
  }

  // A city created in a level of its own, committed (a change of a base in service is made
  // inside a transaction level).
  Cardinal CreerVille(const TypeVilleStockee& AVille) {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    const Cardinal Numero = FBase.Villes()->Creer(AVille);
    T->Valider();
    return Numero;
  }

  TPaire FBase;
  Integer FCommandesRejouees = 0;
};

// One "CMD" section holding an "MA" command of the article (ident, name, population).
TOctets SectionMA(Integer AGenre, Cardinal AIdent, const std::string& ANom, Integer APopulation,
                  const std::string& ADonnee = "VILLES") {
  TOctets Snapshot;
  Snapshot.Octet(0).Entier(AIdent).Entier(12).Entier(AIdent).Chaine(ANom).Entier(static_cast<Cardinal>(APopulation));
  TOctets Corps;
  Corps.Chaine("MA").Chaine(ADonnee).Entier(static_cast<Cardinal>(AGenre)).Section(Snapshot);
  TOctets Section;
  Section.Chaine("CMD").Section(Corps);
  return Section;
}

// The body of the "MP" command that SetSite(u"Hoche", 2011, true) appends.
TOctets CorpsMPSiteHoche() {
  TOctets Corps;
  Corps.Chaine("MP").Chaine("PARAMBASE").Chaine("SITE").Entier(5).Entier(3);
  Corps.Chaine("PA").Chaine("TPARAMETREINTEGER").Entier(2011);
  Corps.Chaine("PF").Chaine("TPARAMETREBOOLEEN").Octet(1);
  Corps.Chaine("PL").Chaine("TPARAMETRESTRING").Chaine("Hoche");
  return Corps;
}

// A record's text of any length is written in its command as UTF-8 after its byte count, the
// same whether it is short or long, ASCII or not: a short accented one, a long one whose first
// non-ASCII unit comes late, a lone surrogate (written as U+FFFD), and one long enough to outgrow
// the buffer kept between commands; the commit replays into the same cities.
TEST_F(Transactions, UnTexteDeToutesLongueursSEcritEnUTF8DansSaCommande) {
  // Each name and its UTF-8 as a file holds it.
  std::vector<std::pair<String, std::string>> Noms;
  for (const std::string& Utf8 : {
           std::string(252, 'a'),                           // the longest short text
           std::string(253, 'b'),                           // the shortest long one
           std::string("Orl\xC3\xA9" "ans"),                 // short, accented
           std::string(300, 'c') + "\xC3\xA9",              // "é" after 300 ASCII units
           "\xC3\xA9" + std::string(300, 'd'),              // "é" first
           std::string(280, 'e') + "\xF0\x9F\x98\x80",      // a character beyond the BMP last
           std::string(70000, 'f'),                         // beyond the buffer kept between commands
           std::string(),                                   // empty
           std::string("Lyon"),                             // a short one after them
       })
    Noms.emplace_back(Utf8VersString(Utf8), Utf8);
  Noms.emplace_back(String(u"ab") + char16_t{0xD800} + u"cd", std::string("ab\xEF\xBF\xBD" "cd"));
  TOctets Attendu;
  Cardinal Ident = 0;
  {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    for (const auto& [Nom, Utf8] : Noms) {
      ++Ident;
      FBase.Villes()->Creer(TypeVilleStockee{0, Nom, static_cast<Integer>(Ident)});
      const TBytes S = SectionMA(0, Ident, Utf8, static_cast<Integer>(Ident)).FOctets;
      Attendu.FOctets.insert(Attendu.FOctets.end(), S.begin(), S.end());
    }
    T->Valider();
  }
  EXPECT_EQ(Fichier(FBase), Attendu.FOctets);
  TPaire Copie = NouvelleBaseVilles("textes-copie");
  Rejouer(FBase, Copie);
  EXPECT_EQ(Contenu(Copie.Villes()), Contenu(FBase.Villes()));
}

TEST_F(Transactions, ChaqueChangementValideAjouteUneCommandeMA) {
  TXiVillesS* Villes = FBase.Villes();
  auto Valider = [&](auto AChangement) {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    AChangement();
    T->Valider();
  };
  TOctets Attendu;
  Valider([&] { Villes->Creer(TypeVilleStockee{0, u"Lyon", 5}); });
  Attendu.FOctets = SectionMA(0, 1, "Lyon", 5).FOctets;
  EXPECT_EQ(Fichier(FBase), Attendu.FOctets);

  Valider([&] { Villes->Modifier(1, TypeVilleStockee{1, u"Lyon", 6}); });
  const TBytes M = SectionMA(1, 1, "Lyon", 6).FOctets;
  Attendu.FOctets.insert(Attendu.FOctets.end(), M.begin(), M.end());
  EXPECT_EQ(Fichier(FBase), Attendu.FOctets);

  // A deletion carries the deleted content.
  Valider([&] { Villes->Supprimer(1); });
  const TBytes S = SectionMA(2, 1, "Lyon", 6).FOctets;
  Attendu.FOctets.insert(Attendu.FOctets.end(), S.begin(), S.end());
  EXPECT_EQ(Fichier(FBase), Attendu.FOctets);
  EXPECT_FALSE(FBase.FNet->GetFichier(0)->BesoinFlush()) << "acknowledged commands are forced to disk";
}

// A commit mode published in the process, whose answer may change.
class TModeCommitEssai : public TObjetInterfacable, public virtual IModeCommit {
  QV_INTERFACES(TObjetInterfacable, IModeCommit)
 public:
  explicit TModeCommitEssai(bool AInhibees) : TObjetInterfacable(true), FInhibees(AInhibees) {}
  bool CommandesInhibees() override { return FInhibees; }
  bool FInhibees;
};

// The published commit mode is asked at each change: a mode that inhibits them leaves the file
// as it is, its answer changed or the mode removed gives commands again, and a mode published
// anew is the one asked.
TEST_F(Transactions, LeModeDeCommitPublieEstDemandeAChaqueChangement) {
  TXiVillesS* Villes = FBase.Villes();
  const auto TailleApresCreation = [&](const char16_t* ANom) {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    Villes->Creer(TypeVilleStockee{0, ANom, 1});
    T->Valider();
    return Fichier(FBase).size();
  };
  struct TRetrait {
    ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID); }
  } Retrait;
  TRef<TModeCommitEssai> Mode = Creer<TModeCommitEssai>(true);
  TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID,
                                                     TRef<IInterface>(static_cast<IModeCommit*>(Mode.get())));
  EXPECT_EQ(TailleApresCreation(u"Lyon"), 0u);
  EXPECT_EQ(TailleApresCreation(u"Nice"), 0u);
  Mode->FInhibees = false;
  const size_t Un = TailleApresCreation(u"Pau");
  EXPECT_GT(Un, 0u);
  Mode->FInhibees = true;
  EXPECT_EQ(TailleApresCreation(u"Albi"), Un);
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
  Mode.Vider();
  const size_t Deux = TailleApresCreation(u"Agen");
  EXPECT_GT(Deux, Un);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IModeCommit::IID, TRef<IInterface>(static_cast<IModeCommit*>(Creer<TModeCommitEssai>(true).get())));
  EXPECT_EQ(TailleApresCreation(u"Dax"), Deux);
}

TEST_F(Transactions, LArticleModifieRevientDansLEnregistrementTelQueLaTableStockeeLaLaisse) {
  TXiVillesS* Villes = FBase.Villes();
  TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
  TypeVilleStockee V{0, u"Lyon", 5};
  ASSERT_EQ(Villes->Creer(V), 1u);
  EXPECT_EQ(V.Ident, 1u);
  FBase.FNet->FTable->FMarquerModifications = true;
  V.Population = 6;
  ASSERT_TRUE(Villes->Modifier(1, V));
  EXPECT_EQ(V.Nom, u"Lyon (vérifiée)");
  EXPECT_EQ(V.Population, 6);
  // A constant record is changed on a copy: the caller's stays as given.
  const TypeVilleStockee Constante{1, u"Nice", 7};
  ASSERT_TRUE(Villes->Modifier(1, Constante));
  EXPECT_EQ(Constante.Nom, u"Nice");
  T->Valider();
  EXPECT_EQ(Contenu(Villes), (std::vector<std::string>{"1:Nice (vérifiée):7"}));
}

TEST_F(Transactions, AnnulationEtSimulationNAjoutentRien) {
  TXiVillesS* Villes = FBase.Villes();
  {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    Villes->Creer(TypeVilleStockee{0, u"Lyon", 5});
    T->Annuler();
  }
  EXPECT_EQ(Villes->CompteurIdent(), 0u) << "the rollback gives the ident counter back";
  {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionSimulation);
    EXPECT_EQ(FBase.FNet->NiveauSimulation(), 1);
    TRef<ITransactionBase> Interieure = T->DebuterSousTransaction(cModeTransactionNormal);
    EXPECT_TRUE(Interieure->EstSimulation());
    EXPECT_EQ(FBase.FNet->NiveauSimulation(), 2);
    Villes->Creer(TypeVilleStockee{0, u"Nice", 3});
    Interieure->Valider();
    T->Valider();
    EXPECT_EQ(FBase.FNet->NiveauSimulation(), 0);
  }
  EXPECT_TRUE(Fichier(FBase).empty());
}

TEST_F(Transactions, NiveauInterieurPasseSesCommandesAuParentQuiPeutToutAnnuler) {
  TXiVillesS* Villes = FBase.Villes();
  TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
  Villes->Creer(TypeVilleStockee{0, u"Lyon", 5});
  TRef<ITransactionBase> I = T->DebuterSousTransaction(cModeTransactionNormal);
  Villes->Creer(TypeVilleStockee{0, u"Nice", 3});
  I->Valider();
  auto* Net = dynamic_cast<TNetTransaction*>(T.get());
  ASSERT_TRUE(Net);
  ASSERT_EQ(Net->NombreCommandes(), 2);
  EXPECT_EQ(static_cast<TCommandeModificationArticle*>(Net->GetCommande(1))->GetIdent(), 2u);
  T->Annuler();
  EXPECT_TRUE(Fichier(FBase).empty());
  EXPECT_EQ(Villes->NombreArticles(), 0u);
}

// A run of short nested levels, as a whole-school operation opens one per element: each hands its
// commands up in order, a rolled-back one hands none, and the room a level leaves serves the next
// level (of this transaction or the next) without bringing back a command.
TEST_F(Transactions, NiveauxInterieursSuccessifsPassentLeursCommandesDansLOrdre) {
  TXiVillesS* Villes = FBase.Villes();
  const auto Idents = [](TNetTransaction* ANiveau) {
    std::vector<Cardinal> R;
    for (Integer I = 0; I < ANiveau->NombreCommandes(); ++I)
      R.push_back(static_cast<TCommandeModificationArticle*>(ANiveau->GetCommande(I))->GetIdent());
    return R;
  };
  for (int Tour = 0; Tour < 2; ++Tour) {
    const Cardinal Base = static_cast<Cardinal>(Tour) * 6;
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    auto* Net = dynamic_cast<TNetTransaction*>(T.get());
    ASSERT_TRUE(Net);
    for (int Element = 0; Element < 7; ++Element) {
      TRef<ITransactionBase> I = T->DebuterSousTransaction(cModeTransactionNormal);
      Villes->Creer(TypeVilleStockee{0, u"V" + IntToStr(Tour * 10 + Element), 1});
      if (Element == 2) {
        // Rolled back: its ident is given back with it.
        I->Annuler();
        continue;
      }
      if (Element == 4) {
        // Two levels deep: the inner one's command reaches the transaction through its parent.
        TRef<ITransactionBase> II = I->DebuterSousTransaction(cModeTransactionNormal);
        Villes->Modifier(Villes->NumeroDeIdent(Base + 4), TypeVilleStockee{Base + 4, u"W" + IntToStr(Tour), 2});
        II->Valider();
      }
      I->Valider();
    }
    const std::vector<Cardinal> Attendus = {Base + 1, Base + 2, Base + 3, Base + 4, Base + 4, Base + 5, Base + 6};
    EXPECT_EQ(Idents(Net), Attendus) << "tour " << Tour;
    T->Valider();
  }
  TPaire Copie = NouvelleBaseVilles("b");
  Rejouer(FBase, Copie);
  EXPECT_EQ(FCommandesRejouees, 14);
  EXPECT_EQ(Contenu(Copie.Villes()), Contenu(Villes));
  EXPECT_EQ(Villes->NombreArticles(), 12u);
}

// A loop's levels, each opened again in the object of the one before it (RouvrirTransaction),
// give what new levels give: the same parent, depth and simulation, the commands handed up in
// order, a level rolled back alone, a nested level inside one, and the outer level's end
// keeping or undoing all of it.
TEST_F(Transactions, NiveauxRouvertsFontCeQueFontDesNiveauxNeufs) {
  struct TIssue {
    std::vector<Cardinal> FIdents;
    std::vector<std::string> FContenu;
    std::vector<Integer> FSimulations;
    Integer FSimulationApres = 0;
    TBytes FFichier;
    bool FMemeObjet = true;
    bool operator==(const TIssue&) const = default;
  };
  const auto Parcourir = [&](const std::string& ANom, bool ARouvrir, Integer AMode, bool AValider) {
    TPaire Base = NouvelleBaseVilles(ANom);
    TXiVillesS* Villes = Base.Villes();
    TIssue R;
    TRef<ITransactionBase> T = Base.FXi->DebuterTransaction(AMode);
    auto* Net = dynamic_cast<TNetTransaction*>(T.get());
    EXPECT_TRUE(Net);
    TRef<ITransactionBase> Fini;
    for (int Element = 0; Element < 6; ++Element) {
      const ITransactionBase* Avant = Fini.get();
      if (!ARouvrir) Fini = nullptr;
      TRef<ITransactionBase> I = ARouvrir ? Base.FXi->RouvrirTransaction(Fini, cModeTransactionNormal)
                                          : Base.FXi->DebuterTransaction(cModeTransactionNormal);
      EXPECT_FALSE(Fini);
      if (ARouvrir && Avant && I.get() != Avant) R.FMemeObjet = false;
      EXPECT_EQ(I->GetParent(), T);
      EXPECT_EQ(I->Niveau(), T->Niveau() + 1);
      EXPECT_EQ(I->EstSimulation(), AMode != cModeTransactionNormal);
      EXPECT_EQ(Base.FNet->GetTransactionCourante(), I);
      R.FSimulations.push_back(Base.FNet->NiveauSimulation());
      Villes->Creer(TypeVilleStockee{0, u"V" + IntToStr(Element), Element});
      if (Element == 2) {
        I->Annuler();
      } else {
        if (Element == 4) {
          TRef<ITransactionBase> II = I->DebuterSousTransaction(cModeTransactionNormal);
          Villes->Modifier(Villes->NumeroDeIdent(1), TypeVilleStockee{1, u"W", 9});
          II->Valider();
        }
        I->Valider();
      }
      EXPECT_EQ(Base.FNet->GetTransactionCourante(), T);
      Fini = std::move(I);
    }
    Fini = nullptr;
    for (Integer K = 0; Net && K < Net->NombreCommandes(); ++K)
      R.FIdents.push_back(static_cast<TCommandeModificationArticle*>(Net->GetCommande(K))->GetIdent());
    if (AValider)
      T->Valider();
    else
      T->Annuler();
    R.FContenu = Contenu(Villes);
    R.FSimulationApres = Base.FNet->NiveauSimulation();
    R.FFichier = Fichier(Base);
    return R;
  };
  int Cas = 0;
  for (const Integer Mode : {cModeTransactionNormal, cModeTransactionSimulation})
    for (const bool Valider : {true, false}) {
      const TIssue Rouverts = Parcourir("r" + std::to_string(Cas), true, Mode, Valider);
      const TIssue Neufs = Parcourir("n" + std::to_string(Cas), false, Mode, Valider);
      ++Cas;
      EXPECT_TRUE(Rouverts.FMemeObjet) << "cas " << Cas;
      EXPECT_TRUE(Rouverts == Neufs) << "cas " << Cas;
      EXPECT_EQ(Rouverts.FContenu.size(), Valider ? 5u : 0u) << "cas " << Cas;
      EXPECT_EQ(Rouverts.FFichier.empty(), Mode != cModeTransactionNormal || !Valider) << "cas " << Cas;
    }
}

// The references a level of the stored base counts are its holders': a level let go is counted
// once, by its base, and no longer counts its parent; taken again it counts its parent once more.
TEST_F(Transactions, UnNiveauGardeNEstCompteQueParSesDetenteurs) {
  TPaire Base = NouvelleBaseVilles("comptes");
  TXiVillesS* Villes = Base.Villes();
  const auto Compte = [](const ITransactionBase* ANiveau) {
    return dynamic_cast<const TObjetInterfacable&>(*ANiveau).CompteReferences();
  };
  const TRef<ITransactionBase> T = Base.FXi->DebuterTransaction(cModeTransactionNormal);
  EXPECT_EQ(Compte(T.get()), 2) << "here and the base's slot";
  const ITransactionBase* Garde = nullptr;
  Integer Population = 0;
  for (const bool Valider : {true, false, true, false}) {
    {
      const TRef<ITransactionBase> I = Base.FXi->DebuterTransaction(cModeTransactionNormal);
      if (Garde) {
        EXPECT_EQ(I.get(), Garde) << "the level let go is taken again";
      }
      Garde = I.get();
      EXPECT_EQ(Compte(Garde), 2) << "here and the slot";
      EXPECT_EQ(Compte(T.get()), 2) << "here and its inner level";
      ++Population;
      Villes->Creer(TypeVilleStockee{0, u"Ville" + IntToStr(Population), Population});
      Valider ? I->Valider() : I->Annuler();
      EXPECT_EQ(Compte(Garde), 1) << "here alone";
      EXPECT_EQ(Compte(T.get()), 3) << "here, the slot and its inner level";
    }
    EXPECT_EQ(Compte(Garde), 1) << "the base alone";
    EXPECT_EQ(Compte(T.get()), 2) << "the level let go no longer counts its parent";
  }
  T->Valider();
  EXPECT_EQ(Compte(T.get()), 1) << "here alone";
  EXPECT_EQ(Contenu(Villes), (std::vector<std::string>{"1:Ville1:1", "2:Ville3:3"}));
}

// A level let go by everything that held it serves a later new level of its base, wherever and
// however that one opens: above the current level of that moment, in its own mode (a
// simulation's simulation ended with it), holding nothing of what it did before; a level still
// held when it ends, or one that kept commands or participants, is not taken again.
TEST_F(Transactions, UnNiveauLacheSertUnNouveauNiveauCommeUnNeuf) {
  TPaire Base = NouvelleBaseVilles("lache");
  TXiVillesS* Villes = Base.Villes();
  const auto Verifier = [&](const TRef<ITransactionBase>& ANiveau, const TRef<ITransactionBase>& AParent,
                            bool ASimulation, const char* ACas) {
    EXPECT_EQ(ANiveau->GetParent(), AParent) << ACas;
    EXPECT_EQ(ANiveau->Niveau(), AParent->Niveau() + 1) << ACas;
    EXPECT_EQ(ANiveau->EstSimulation(), ASimulation) << ACas;
    EXPECT_EQ(Base.FNet->EstEnSimulation(), ASimulation) << ACas;
    EXPECT_EQ(Base.FNet->GetTransactionCourante(), ANiveau) << ACas;
  };
  TRef<ITransactionBase> T = Base.FXi->DebuterTransaction(cModeTransactionNormal);
  const ITransactionBase* Lache = nullptr;
  {
    // A simulation that changed a city, rolled back: let go.
    TRef<ITransactionBase> S = Base.FXi->DebuterTransaction(cModeTransactionSimulation);
    Verifier(S, T, true, "simulation");
    Villes->Creer(TypeVilleStockee{0, u"Simulee", 1});
    S->Annuler();
    Lache = S.get();
  }
  EXPECT_EQ(Base.FNet->NiveauSimulation(), 0);
  TRef<ITransactionBase> A = Base.FXi->DebuterTransaction(cModeTransactionNormal);
  EXPECT_EQ(A.get(), Lache);  // the level let go, taken again
  Verifier(A, T, false, "repris normal");
  Villes->Creer(TypeVilleStockee{0, u"Lyon", 8});
  {
    // Inside it, a nested level let go in turn and taken again inside the simulation below.
    TRef<ITransactionBase> I = A->DebuterSousTransaction(cModeTransactionNormal);
    Verifier(I, A, false, "interieur");
    Villes->Creer(TypeVilleStockee{0, u"Nice", 2});
    I->Valider();
  }
  A->Valider();
  {
    TRef<ITransactionBase> S = Base.FXi->DebuterTransaction(cModeTransactionSimulation);
    TRef<ITransactionBase> J = Base.FXi->DebuterTransaction(cModeTransactionNormal);
    Verifier(J, S, true, "repris dans une simulation");
    Villes->Creer(TypeVilleStockee{0, u"Pau", 3});
    J->Valider();
    S->Annuler();
  }
  EXPECT_EQ(Base.FNet->NiveauSimulation(), 0);
  {
    // Held on after its end: another level opens while it is held.
    TRef<ITransactionBase> G = Base.FXi->DebuterTransaction(cModeTransactionNormal);
    G->Valider();
    const TRef<ITransactionBase> Tenu = G;
    G = nullptr;
    TRef<ITransactionBase> N = Base.FXi->DebuterTransaction(cModeTransactionNormal);
    EXPECT_NE(N.get(), Tenu.get());
    Verifier(N, T, false, "tenu ailleurs");
    Villes->Creer(TypeVilleStockee{0, u"Dax", 4});
    N->Valider();
    EXPECT_THROW(Tenu->Valider(), Exception);  // still ended
  }
  // The commands of the changes kept, in order, nothing of the simulations; the rollbacks gave
  // the ident counter back.
  auto* Net = dynamic_cast<TNetTransaction*>(T.get());
  ASSERT_TRUE(Net);
  std::vector<Cardinal> Idents;
  for (Integer K = 0; K < Net->NombreCommandes(); ++K)
    Idents.push_back(static_cast<TCommandeModificationArticle*>(Net->GetCommande(K))->GetIdent());
  EXPECT_EQ(Idents, (std::vector<Cardinal>{1, 2, 3}));
  T->Valider();
  EXPECT_EQ(Contenu(Villes), (std::vector<std::string>{"1:Lyon:8", "2:Nice:2", "3:Dax:4"}));
  TPaire Copie = NouvelleBaseVilles("lache-copie");
  Rejouer(Base, Copie);
  EXPECT_EQ(Contenu(Copie.Villes()), Contenu(Villes));
}

// A change's command freed with its commit is kept and serves a later change, of this base or of
// another, exactly as a new one would: its table, genre and bytes are the new change's. A command
// still held at its end, or decoded, or traced, is never kept: the held one stays as it was, and
// no later change gets the decoded record or the trace of another. The records of each base
// here are of one size (names of four letters), so that every later change fits in a kept
// command's block, but for one longer name.
TEST_F(Transactions, UneCommandeFinieSertUnChangementSuivantCommeUneNeuve) {
  TPaire Autre = NouvelleBaseVilles("autre");
  const auto Nom4 = [](const char* APrefixe, Integer AValeur) {
    return std::string(APrefixe) + (AValeur < 10 ? "0" : "") + std::to_string(AValeur);
  };
  const auto Ajouter = [](TBytes& AOctets, const TOctets& ASection) {
    AOctets.insert(AOctets.end(), ASection.FOctets.begin(), ASection.FOctets.end());
  };
  TBytes AttenduAutre;
  {
    TRef<ITransactionBase> T = Autre.FXi->DebuterTransaction(cModeTransactionNormal);
    for (Integer I = 1; I <= 10; ++I) {
      Autre.Villes()->Creer(TypeVilleStockee{0, Utf8VersString(Nom4("Va", I)), I});
      Ajouter(AttenduAutre, SectionMA(0, static_cast<Cardinal>(I), Nom4("Va", I), I));
    }
    T->Valider();
  }
  TXiVillesS* Villes = FBase.Villes();
  TRef<IInterface> Tenue;
  {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    for (const char16_t* Nom : {u"Lyon", u"Nice", u"Laon", u"Agen"}) Villes->Creer(TypeVilleStockee{0, Nom, 3});
    auto* Net = dynamic_cast<TNetTransaction*>(T.get());
    ASSERT_TRUE(Net);
    ASSERT_EQ(Net->NombreCommandes(), 4);
    Tenue = TRef<IInterface>(static_cast<ICommandeModification*>(Net->GetCommande(0)));
    EXPECT_EQ(static_cast<TCommandeModificationArticle*>(Net->GetCommande(1))->GetIdent(), 2u);
    Net->GetCommande(2)->SetAvecTrace(false);  // an object traces itself unless told otherwise
    T->Valider();
  }
  TBytes Attendu;
  Cardinal Ident = 0;
  for (const char* Nom : {"Lyon", "Nice", "Laon", "Agen"}) Ajouter(Attendu, SectionMA(0, ++Ident, Nom, 3));
  EXPECT_EQ(Fichier(FBase), Attendu);

  // The other base's next commit: more changes than clean commands were kept, so that a command
  // kept by mistake would serve one of them.
  const std::string Long(300, 'x');
  {
    TRef<ITransactionBase> T = Autre.FXi->DebuterTransaction(cModeTransactionNormal);
    TXiVillesS* A = Autre.Villes();
    A->Creer(TypeVilleStockee{0, u"Metz", 11});
    A->Creer(TypeVilleStockee{0, Utf8VersString(Long), 12});
    A->Modifier(A->NumeroDeIdent(3), TypeVilleStockee{3, u"Vb03", 30});
    A->Supprimer(A->NumeroDeIdent(4));
    A->Creer(TypeVilleStockee{0, u"Caen", 13});
    A->Creer(TypeVilleStockee{0, u"Albi", 14});
    auto* Net = dynamic_cast<TNetTransaction*>(T.get());
    ASSERT_TRUE(Net);
    ASSERT_EQ(Net->NombreCommandes(), 6);
    const Byte Genres[] = {0, 0, 1, 2, 0, 0};
    for (Integer K = 0; K < 6; ++K) {
      auto* Commande = static_cast<TCommandeModificationArticle*>(Net->GetCommande(K));
      EXPECT_EQ(Commande->GetNetXi()->GetTable(), A) << K;
      EXPECT_EQ(Commande->Genre(), Genres[K]) << K;
      EXPECT_FALSE(Commande->SnapshotDecode()) << K;
      EXPECT_TRUE(Commande->GetAvecTrace()) << K;
    }
    T->Valider();
  }
  Ajouter(AttenduAutre, SectionMA(0, 11, "Metz", 11));
  Ajouter(AttenduAutre, SectionMA(0, 12, Long, 12));
  Ajouter(AttenduAutre, SectionMA(1, 3, "Vb03", 30));
  Ajouter(AttenduAutre, SectionMA(2, 4, "Va04", 4));
  Ajouter(AttenduAutre, SectionMA(0, 13, "Caen", 13));
  Ajouter(AttenduAutre, SectionMA(0, 14, "Albi", 14));
  EXPECT_EQ(Fichier(Autre), AttenduAutre);

  // The command held past its end is still the first city's creation in this base.
  auto* Tenu = dynamic_cast<TCommandeModificationArticle*>(Tenue.get());
  ASSERT_TRUE(Tenu);
  EXPECT_EQ(Tenu->GetNetXi()->GetTable(), Villes);
  EXPECT_EQ(Tenu->Genre(), 0);
  EXPECT_EQ(Tenu->GetIdent(), 1u);
  Tenue = nullptr;

  TPaire Copie = NouvelleBaseVilles("autre-copie");
  Rejouer(Autre, Copie);
  EXPECT_EQ(Contenu(Copie.Villes()), Contenu(Autre.Villes()));
}

// An ended level is opened again only when the new level would be the same: held by its holder
// alone, above the current level, of this base, without participants; otherwise a new one opens
// and the old one is left as it was to whoever still holds it.
TEST_F(Transactions, UnNiveauFiniNEstRouvertQueSIlEstLeSeulAEtreTenuEtAuMemeEndroit) {
  // A released level's memory may serve the next one: a new level is then told by its parent,
  // its base, or the end of what the old one held (its participant).
  struct TParticipant : TInfosTransactionSupplementaire {
    explicit TParticipant(bool& ALibere) : TInfosTransactionSupplementaire(u"ESSAI"), FLibere(ALibere) {}
    ~TParticipant() override { FLibere = true; }
    void Rollback() override {}
    bool& FLibere;
  };
  bool ParticipantLibere = false;
  TPaire Autre = NouvelleBaseVilles("autre");
  TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
  const auto Fini = [&](TBaseXi* ABase) {
    TRef<ITransactionBase> I = ABase->DebuterTransaction(cModeTransactionNormal);
    I->Valider();
    return I;
  };
  const std::vector<std::pair<const char*, std::function<TRef<ITransactionBase>(TRef<ITransactionBase>&)>>> Refus = {
      {"tenu ailleurs", [&](TRef<ITransactionBase>& AFini) {
         AFini = Fini(FBase.FXi.get());
         return AFini;
       }},
      {"avec un participant", [&](TRef<ITransactionBase>& AFini) {
         TRef<ITransactionBase> I = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
         std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Infos;
         Infos.push_back(std::make_unique<TParticipant>(ParticipantLibere));
         I->AjouterInfosSupplementaires(std::move(Infos));
         I->Valider();
         AFini = std::move(I);
         return TRef<ITransactionBase>();
       }},
      {"d'une autre base", [&](TRef<ITransactionBase>& AFini) {
         AFini = Fini(Autre.FXi.get());
         return TRef<ITransactionBase>();
       }},
      {"encore ouvert", [&](TRef<ITransactionBase>& AFini) {
         AFini = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
         return AFini;
       }},
  };
  for (const auto& [Nom, Preparer] : Refus) {
    TRef<ITransactionBase> Fini;
    const TRef<ITransactionBase> Garde = Preparer(Fini);
    const ITransactionBase* Ancien = Fini.get();
    ASSERT_TRUE(Ancien) << Nom;
    TRef<ITransactionBase> Parent = FBase.FNet->GetTransactionCourante();
    TRef<ITransactionBase> I = FBase.FXi->RouvrirTransaction(Fini, cModeTransactionNormal);
    EXPECT_FALSE(Fini) << Nom;
    if (Garde) {
      EXPECT_NE(I.get(), Ancien) << Nom;
    }
    if (std::string(Nom) == "avec un participant") {
      EXPECT_TRUE(ParticipantLibere);  // the old level went, and its participant with it
    }
    EXPECT_EQ(I->GetParent(), Parent) << Nom;
    EXPECT_EQ(FBase.FNet->GetTransactionCourante(), I) << Nom;
    I->Valider();
    if (Garde && Garde != Parent) {
      EXPECT_THROW(Garde->Valider(), Exception) << Nom;  // still ended
    }
    while (FBase.FNet->GetTransactionCourante() != T) FBase.FNet->GetTransactionCourante()->Annuler();
  }
  // Above another level than its parent: a new level, under the current one.
  TRef<ITransactionBase> AuDessus = Fini(FBase.FXi.get());
  TRef<ITransactionBase> U = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
  TRef<ITransactionBase> I = FBase.FXi->RouvrirTransaction(AuDessus, cModeTransactionNormal);
  EXPECT_FALSE(AuDessus);
  EXPECT_EQ(I->GetParent(), U);
  I->Valider();
  U->Valider();
  T->Valider();
}

TEST_F(Transactions, RejouerLesCommandesDuFichierReconstruitLaTable) {
  TXiVillesS* Villes = FBase.Villes();
  for (const char16_t* Nom : {u"Lyon", u"Nice", u"Metz"}) {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    Villes->Creer(TypeVilleStockee{0, Nom, 1});
    T->Valider();
  }
  {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    Villes->Modifier(2, TypeVilleStockee{2, u"Nice", 9});
    Villes->Supprimer(1);
    T->Valider();
  }
  TPaire Copie = NouvelleBaseVilles("b");
  Rejouer(FBase, Copie);
  EXPECT_EQ(FCommandesRejouees, 5);
  EXPECT_EQ(Contenu(Copie.Villes()), Contenu(Villes));
  EXPECT_EQ(Copie.Villes()->CompteurIdent(), 3u);
  EXPECT_TRUE(Fichier(Copie).empty()) << "a replay records no command";
}

// Replayed while the base is read, the commands share one record of the table from one to the
// next: each creation starts from the defaults, each change from its article, whatever the
// command before left there; the record is given back when the reading ends.
TEST_F(Transactions, CommandesRejoueesPendantLaLectureDonnentLaMemeTable) {
  TXiVillesS* Villes = FBase.Villes();
  {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    Villes->Creer(TypeVilleStockee{0, u"Lyon", 7});
    Villes->Creer(TypeVilleStockee{0, u"Saint-Jean-de-Luz", 0});
    Villes->Modifier(1, TypeVilleStockee{1, u"Lyon", 8});
    Villes->Supprimer(2);
    const Cardinal Metz = Villes->Creer(TypeVilleStockee{0, u"Metz", 0});
    Villes->Modifier(Metz, TypeVilleStockee{3, u"Nice", 2});
    T->Valider();
  }
  TPaire Copie = NouvelleBaseVilles("b");
  Copie.FNet->AjouterEtat(EB_Lecture);
  Rejouer(FBase, Copie);
  Copie.FNet->RetirerEtat(EB_Lecture);
  EXPECT_EQ(FCommandesRejouees, 6);
  EXPECT_EQ(Contenu(Copie.Villes()), Contenu(Villes));
  EXPECT_EQ(Contenu(Copie.Villes()), (std::vector<std::string>{"1:Lyon:8", "3:Nice:2"}));
}

TEST_F(Transactions, CommandeLueNestDecodeeQuALaDemande) {
  {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    FBase.Villes()->Creer(TypeVilleStockee{0, u"Lyon", 5});
    T->Valider();
  }
  TMemoryStream Flux;
  const std::unique_ptr<TNetFormatter> Lecteur = LecteurCommandes(FBase, FBase, Flux);
  ASSERT_TRUE(Lecteur->CommandeSuivante());
  TCommandeModificationPossedee Commande;
  TRef<IErreur> Erreur;
  Lecteur->LireCommande(Commande, Erreur);
  auto* MA = dynamic_cast<TCommandeModificationArticle*>(Commande.get());
  ASSERT_TRUE(MA);
  EXPECT_FALSE(MA->SnapshotDecode());
  EXPECT_EQ(MA->Genre(), 0);
  EXPECT_EQ(MA->GetIdent(), 1u);
  EXPECT_TRUE(MA->SnapshotDecode());
}

// A change's command built by its constructor (its bytes in a stream of its own) or as a change
// builds it (its bytes in the command's own block).
TCommandeModificationPossedee CommandeMA(bool AEnBloc, TNetXi* ANetXi, Integer AGenre, Cardinal ANumero) {
  return TCommandeModificationPossedee(AEnBloc ? TCommandeModificationArticle::ConstruireChangement(ANetXi, AGenre, ANumero)
                                               : Construire<TCommandeModificationArticle>(false, ANetXi, AGenre, ANumero));
}

// The body a plain binary formatter writes for a command (the commands' format).
TBytes CorpsMA(TCommandeModification* ACommande) {
  TMemoryStream Flux;
  TBinaryFormatter Ecrivain(&TEncoding::UTF8(), true, &Flux, false);
  ACommande->EcrireFichierCommandes(&Ecrivain, &TFSFichierCommandes::Instance());
  return Flux.Octets();
}

// A command written while it holds the bytes it encoded goes in one piece; the same command once
// decoded goes through the commands' format value by value: both give the same section, however
// the command holds its bytes, and reading them into a container leaves them its own.
TEST_F(Transactions, CommandeMAEcriteEnUnePieceCommeValeurParValeur) {
  {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    FBase.Villes()->Creer(TypeVilleStockee{0, u"Saint-Étienne", 7});
    T->Valider();
  }
  TNetXi* Villes = dynamic_cast<TNetXi*>(FBase.Villes()->GetPersistance().get());
  ASSERT_TRUE(Villes);
  TNetFichier* Fichier = FBase.FNet->GetFichier(0);
  const auto Ecrire = [&](TMemoryStream& AFlux, TCommandeModification* ACommande) {
    const std::unique_ptr<TNetFormatter> Ecrivain = TClasseNetDatabaseFormatter::Instance().Creer(Fichier, &AFlux);
    TRef<IErreur> Erreur;
    Ecrivain->EcrireCommande(ACommande, Erreur);
    EXPECT_FALSE(Erreur);
  };
  for (const bool EnBloc : {false, true}) {
    SCOPED_TRACE(EnBloc ? "en bloc" : "par constructeur");
    TMemoryStream EnUnePiece, ParValeurs;
    TCommandeModificationPossedee Commande = CommandeMA(EnBloc, Villes, cGenreModification, 1u);
    auto* MA = static_cast<TCommandeModificationArticle*>(Commande.get());
    ASSERT_FALSE(MA->SnapshotDecode());
    Ecrire(EnUnePiece, MA);
    EXPECT_EQ(EnUnePiece.Octets(), SectionMA(1, 1, "Saint-Étienne", 7).FOctets);
    const TBytes Corps = CorpsMA(MA);
    Cardinal Ident = 0;
    ASSERT_TRUE(MA->LireOctetsDans(Villes, Villes->Conteneur(), Ident));
    EXPECT_EQ(Ident, 1u);
    ASSERT_FALSE(MA->SnapshotDecode());
    EXPECT_EQ(CorpsMA(MA), Corps);
    // After bytes already there, laid in place (a memory stream) or built and written (another).
    struct TAutreFlux : TMemoryStream {};
    TMemoryStream Suite;
    TAutreFlux Autre;
    for (TMemoryStream* Flux : {&Suite, static_cast<TMemoryStream*>(&Autre)}) {
      Flux->Write("AB", 2);
      Ecrire(*Flux, MA);
      EXPECT_EQ(TBytes(Flux->Octets().begin() + 2, Flux->Octets().end()), EnUnePiece.Octets());
      EXPECT_EQ(Flux->GetPosition(), Flux->GetSize());
    }
    EXPECT_EQ(MA->GetIdent(), 1u);  // decodes: the bytes it encoded are dropped
    ASSERT_TRUE(MA->SnapshotDecode());
    Ecrire(ParValeurs, MA);
    EXPECT_EQ(ParValeurs.Octets(), EnUnePiece.Octets());
    EXPECT_EQ(CorpsMA(MA), Corps);
  }
}

// A change's command of an article that does not exist is the snapshot of nothing, built either
// way.
TEST_F(Transactions, CommandeMADUnArticleAbsentEstLInstantaneDeRien) {
  TNetXi* Villes = dynamic_cast<TNetXi*>(FBase.Villes()->GetPersistance().get());
  ASSERT_TRUE(Villes);
  TBytes Corps[2];
  for (const bool EnBloc : {false, true}) {
    TCommandeModificationPossedee Commande = CommandeMA(EnBloc, Villes, cGenreSuppression, 99u);
    auto* MA = static_cast<TCommandeModificationArticle*>(Commande.get());
    EXPECT_TRUE(MA->SnapshotDecode());
    EXPECT_FALSE(MA->OctetsPropres(&TEncoding::UTF8()));
    EXPECT_EQ(MA->GetIdent(), 0u);
    Corps[EnBloc] = CorpsMA(MA);
  }
  EXPECT_EQ(Corps[1], Corps[0]);
}

// The texts a command encodes at its creation are those of the general path whatever their
// length and units: empty, ASCII up to the short block's size and past it, units past ASCII.
TEST_F(Transactions, TextesDUneCommandeMAEncodesCommeParLeFormatterGeneral) {
  TNetXi* Villes = dynamic_cast<TNetXi*>(FBase.Villes()->GetPersistance().get());
  ASSERT_TRUE(Villes);
  TNetFichier* Fichier = FBase.FNet->GetFichier(0);
  const std::string LCourte(252, 'a');
  // A name far longer than the formatter keeps room for, then short ones again.
  const std::string LNoms[] = {"", "Lyon", LCourte, LCourte + "b", std::string(100000, 'y'), "\x7f", "Zo\xc3\xa9", "\xc2\x80",
                               std::string(251, 'x') + "\xc3\xa9", "\xe2\x82\xac"};
  for (const std::string& LNom : LNoms) {
    SCOPED_TRACE(testing::Message() << LNom.size() << " octets");
    const Cardinal N = CreerVille(TypeVilleStockee{0, Utf8VersString(LNom), 3});
    ASSERT_NE(N, 0u);
    // Either way a command is built; its body written by a binary formatter as once decoded
    // (articles around the length that formatter writes in one transfer).
    for (const bool EnBloc : {false, true}) {
      SCOPED_TRACE(EnBloc ? "en bloc" : "par constructeur");
      TCommandeModificationPossedee Commande = CommandeMA(EnBloc, Villes, cGenreModification, N);
      TMemoryStream Flux;
      {
        const std::unique_ptr<TNetFormatter> Ecrivain = TClasseNetDatabaseFormatter::Instance().Creer(Fichier, &Flux);
        TRef<IErreur> Erreur;
        Ecrivain->EcrireCommande(Commande.get(), Erreur);
        EXPECT_FALSE(Erreur);
      }
      EXPECT_EQ(Flux.Octets(), SectionMA(1, FBase.Villes()->IdentDeNumero(N), LNom, 3).FOctets);
      auto* MA = static_cast<TCommandeModificationArticle*>(Commande.get());
      const TBytes Corps = CorpsMA(MA);
      MA->GetIdent();
      EXPECT_EQ(Corps, CorpsMA(MA));
    }
  }
}

// A commit whose commands change datum, the table's, the base parameters', the table's again:
// each section names its own datum, the table's written in one piece, the parameters' value by
// value, in the order of the changes.
TEST_F(Transactions, CommandesMAEtMPMeleesDansUnCommitNommentChacuneLeurDonnee) {
  const String Nom = FDossier.Fichier("melees.vlt");
  TBaseParametree Base;
  Base.CreerEnService(Nom);
  const TBytes Cree = LireOctetsFichier(Nom);
  {
    TRef<ITransactionBase> T = Base.FXi->DebuterTransaction(cModeTransactionNormal);
    Base.FXi->FVilles->Creer(TypeVilleStockee{0, u"Lyon", 5});
    Base.FSite->SetSite(u"Hoche", 2011, true);
    Base.FXi->FVilles->Modifier(1, TypeVilleStockee{1, u"Lyon", 6});
    T->Valider();
  }
  const TOctets Corps = CorpsMPSiteHoche();
  TOctets Attendu;
  Attendu.FOctets = Cree;
  const TBytes Creation = SectionMA(0, 1, "Lyon", 5).FOctets;
  Attendu.FOctets.insert(Attendu.FOctets.end(), Creation.begin(), Creation.end());
  Attendu.Chaine("CMD").Section(Corps);
  const TBytes Modification = SectionMA(1, 1, "Lyon", 6).FOctets;
  Attendu.FOctets.insert(Attendu.FOctets.end(), Modification.begin(), Modification.end());
  EXPECT_EQ(LireOctetsFichier(Nom), Attendu.FOctets);
}

// Commands read one after another into the one held: each read sets the genre, the ident and the
// bytes again, whether the previous one was replayed from its bytes or decoded, and the replay
// gives the table the source's content.
TEST_F(Transactions, CommandesReluesDansLaPrecedente) {
  TXiVillesS* Villes = FBase.Villes();
  {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    Villes->Creer(TypeVilleStockee{0, u"Lyon", 5});
    Villes->Creer(TypeVilleStockee{0, u"Brest", 7});
    T->Valider();
  }
  {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    Villes->Modifier(2, TypeVilleStockee{2, u"Nice", 9});
    Villes->Supprimer(1);
    T->Valider();
  }
  TPaire Copie = NouvelleBaseVilles("b");
  TMemoryStream Flux;
  const std::unique_ptr<TNetFormatter> Lecteur = LecteurCommandes(FBase, Copie, Flux);
  TCommandeModificationPossedee Commande;
  const TCommandeModification* Premiere = nullptr;
  const std::vector<std::pair<int, Cardinal>> Attendues = {{0, 1u}, {0, 2u}, {1, 2u}, {2, 1u}};
  for (size_t I = 0; I < Attendues.size(); ++I) {
    ASSERT_TRUE(Lecteur->CommandeSuivante());
    TRef<IErreur> Erreur;
    Lecteur->LireCommande(Commande, Erreur);
    auto* MA = dynamic_cast<TCommandeModificationArticle*>(Commande.get());
    ASSERT_TRUE(MA) << I;
    if (I == 0) Premiere = MA;
    EXPECT_EQ(MA, Premiere) << "read into the held command";
    ASSERT_TRUE(MA->GetNetDonnee()) << I;
    EXPECT_EQ(MA->GetNetDonnee(), Premiere->GetNetDonnee()) << I;
    EXPECT_FALSE(MA->SnapshotDecode()) << I;
    EXPECT_EQ(MA->Genre(), Attendues[I].first) << I;
    if (I == 1) {
      // Decoded here: its bytes dropped, the next read gives it new ones.
      EXPECT_EQ(MA->GetIdent(), Attendues[I].second);
      EXPECT_TRUE(MA->SnapshotDecode());
    }
    MA->Traiter(Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    if (I != 1) {
      EXPECT_EQ(MA->GetIdent(), Attendues[I].second) << I;
    }
  }
  EXPECT_FALSE(Lecteur->CommandeSuivante());
  EXPECT_EQ(Contenu(Copie.Villes()), Contenu(Villes));
}

// Two requests of one pass of the event loop: their commands are appended at once, the flush
// waits for the end of the pass, where one flush covers both before the pass's sends run. When
// that flush is refused the file is cut back to its length at the start of the pass (it holds
// neither request), the base is unloaded and the stop of the server is raised after the sends,
// which are told of the failure. The same whether or not the requests begin and end the base's
// network processing (a base that no server holds, as the users base, commits in a pass too).
TEST_F(Transactions, UnePasseDeRequetesEstRendueDurableParUnSeulFlush) {
  TRef<TJournauxEssai> Journaux = Creer<TJournauxEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, TRef<IInterface>(Journaux.get()));
  for (const auto& Cas : {std::pair{false, true}, {true, true}, {false, false}, {true, false}}) {
    const bool Refuse = Cas.first, Reseau = Cas.second;
    SCOPED_TRACE(std::string(Refuse ? "refus" : "passe") + (Reseau ? "" : " hors traitement réseau"));
    TPaire Base = NouvelleBaseVilles(std::string(Refuse ? "refus" : "passe") + (Reseau ? "" : "-hors"));
    Journaux->FEvenements.clear();
    const auto Requete = [&Base, Reseau](const TypeVilleStockee& AVille) {
      if (Reseau) Base.FNet->CommencerTraitementReseau();
      TRef<ITransactionBase> T = Base.FXi->DebuterTransaction(cModeTransactionNormal);
      Base.Villes()->Creer(AVille);
      T->Valider();
      T = nullptr;
      if (Reseau) Base.FNet->TerminerTraitementReseau();
    };
    Integer Flushes = 0;
    TNetFichier::CrochetFlush = [&](TNetFichier&) {
      ++Flushes;
      if (Refuse && Flushes > 1) throw EWriteError(u"disque absent");
    };
    // Outside a pass, a request flushes at its end.
    Requete({0, u"Lyon", 5});
    EXPECT_EQ(Flushes, 1);
    const TBytes Avant = Fichier(Base);

    std::vector<std::string> Etapes;
    {
      TPasseTraitement Passe;
      Passe.AjouterEnvoi(&Etapes, [&](const std::exception_ptr& AEchec) {
        Etapes.push_back(AEchec ? "envoi après échec" : "envoi");
      });
      Requete({0, u"Nice", 3});
      Requete({0, u"Metz", 1});
      EXPECT_EQ(Flushes, 1) << "no flush before the end of the pass";
      TBytes Attendu = Avant;
      for (const TOctets& Section : {SectionMA(0, 2, "Nice", 3), SectionMA(0, 3, "Metz", 1)})
        Attendu.insert(Attendu.end(), Section.FOctets.begin(), Section.FOctets.end());
      EXPECT_EQ(Fichier(Base), Attendu);
      if (!Refuse) {
        Passe.Terminer();
      } else {
        try {
          Passe.Terminer();
          ADD_FAILURE() << "no exception";
        } catch (EExceptionArretServeurNecessaire& E) {
          EXPECT_EQ(E.Message(), u"Erreur écriture fichier : Flush");
          Etapes.push_back("arrêt");
        }
      }
    }
    EXPECT_EQ(Flushes, 2);
    TNetFichier::CrochetFlush = nullptr;
    if (!Refuse) {
      EXPECT_EQ(Etapes, (std::vector<std::string>{"envoi"}));
      EXPECT_TRUE(Base.FNet->EstChargee());
      EXPECT_EQ(Contenu(Base.Villes()), (std::vector<std::string>{"1:Lyon:5", "2:Nice:3", "3:Metz:1"}));
      continue;
    }
    EXPECT_EQ(Etapes, (std::vector<std::string>{"envoi après échec", "arrêt"}));
    EXPECT_EQ(Fichier(Base), Avant);
    EXPECT_FALSE(Base.FNet->EstChargee());
    EXPECT_EQ(Journaux->FEvenements,
              (std::vector<std::string>{"Base|Anomalie|Erreur écriture fichier : fermeture base|Flush en erreur"}));
    // The file read again holds the request made before the pass alone.
    TPaire Relue = NouvelleBaseVilles("relue");
    Rejouer(Base, Relue);
    EXPECT_EQ(Contenu(Relue.Villes()), (std::vector<std::string>{"1:Lyon:5"}));
  }
}

TEST_F(Transactions, EchecDAjoutJournaliseRouvreEtReessaieUneFois) {
  TRef<TJournauxEssai> Journaux = Creer<TJournauxEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, TRef<IInterface>(Journaux.get()));
  FBase.FNet->FEchecs = 1;
  {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    FBase.Villes()->Creer(TypeVilleStockee{0, u"Lyon", 5});
    T->Valider();
  }
  EXPECT_EQ(FBase.FNet->FEcritures, 2);
  EXPECT_EQ(FBase.FNet->FReouvertures, 1);
  EXPECT_EQ(Fichier(FBase), SectionMA(0, 1, "Lyon", 5).FOctets);
  ASSERT_EQ(Journaux->FEvenements.size(), 1u);
  EXPECT_EQ(Journaux->FEvenements[0], "Base|Anomalie|Erreur écriture article mode client/serveur|disque plein");

  // A second failure stops the server.
  FBase.FNet->FEchecs = 2;
  TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
  FBase.Villes()->Creer(TypeVilleStockee{0, u"Nice", 3});
  try {
    T->Valider();
    FAIL() << "no exception";
  } catch (EExceptionArretServeurNecessaire& E) {
    EXPECT_EQ(StringVersUtf8(E.Message()), "TentativeReconnexion en échec");
  }
  EXPECT_EQ(Fichier(FBase), SectionMA(0, 1, "Lyon", 5).FOctets);
}

TEST_F(Transactions, HorsServiceRienNEstEcritSaufUnChangementForce) {
  FBase.FNet->SetEcritureDirecteEtDiffusionActives(false);
  {
    TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
    FBase.Villes()->Creer(TypeVilleStockee{0, u"Lyon", 5});
    T->Valider();
  }
  EXPECT_TRUE(Fichier(FBase).empty());
  // Outside transactions a forced command is written and freed without notification.
  FBase.FNet->AjouterCommande(
      TCommandeModificationPossedee(Construire<TCommandeModificationArticle>(false, FBase.FNet->FTable, 1, 1)), true);
  EXPECT_EQ(Fichier(FBase), SectionMA(1, 1, "Lyon", 5).FOctets);
}

#if !defined(NDEBUG) && GTEST_HAS_DEATH_TEST
// A change of a base in service made outside every transaction level is a fault of its caller:
// a debug build stops there, before anything reaches the file.
TEST_F(Transactions, UnChangementHorsNiveauDeTransactionArreteUnProgrammeDeMiseAuPoint) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(FBase.Villes()->Creer(TypeVilleStockee{0, u"Lyon", 5}), "invariant rompu : Base->TransactionEnCours\\(\\)");
  EXPECT_TRUE(Fichier(FBase).empty());
}
#endif

TEST_F(Transactions, TableEcriteParIdentEtRelueNumeroteeDansLOrdre) {
  TXiVillesS* Villes = FBase.Villes();
  for (Cardinal Ident : {7u, 3u, 5u}) {
    Villes->SetCompteurIdent(Ident - 1);
    CreerVille(TypeVilleStockee{0, u"V" + String(1, static_cast<char16_t>(u'0' + Ident)), static_cast<Integer>(Ident)});
  }
  Villes->SetCompteurIdent(7);
  // An article that cannot be converted is written as "AnEc" and reported on reading.
  TMemoryStream Flux;
  {
    const std::unique_ptr<TBinaryFormatter> E(Construire<TBinaryFormatter>(&TEncoding::UTF8(), true, &Flux, false));
    FBase.FNet->FTable->Serialiser(E.get(), &TFSComplet::Instance());
  }
  TOctets Attendu;
  Attendu.Entier(7).Entier(3);
  for (Cardinal Ident : {3u, 5u, 7u})
    Attendu.Entier(CanariArticle).Entier(Ident).Chaine("V" + std::to_string(Ident)).Entier(Ident);
  EXPECT_EQ(TBytes(Flux.Memory(), Flux.Memory() + Flux.GetSize()), Attendu.FOctets);

  TPaire Copie = NouvelleBaseVilles("b");
  Flux.SetPosition(0);
  const std::unique_ptr<TBinaryFormatter> L(Construire<TBinaryFormatter>(&TEncoding::UTF8(), true, &Flux, false));
  Copie.FNet->FTable->Deserialiser(L.get(), &TFSComplet::Instance());
  EXPECT_EQ(Contenu(Copie.Villes()), (std::vector<std::string>{"3:V3:3", "5:V5:5", "7:V7:7"}));
  TypeVilleStockee V;
  Copie.Villes()->LireArticle(1, &V);
  EXPECT_EQ(V.Ident, 3u);
  EXPECT_EQ(Copie.Villes()->CompteurIdent(), 7u);
}

// Reads a stored table body (header, then the articles) into ACible's table: the messages of
// the datum's grouped errors, empty when it reported none.
String LireCorpsTable(TNetXi* ACible, const TBytes& AOctets) {
  TMemoryStream Flux;
  Flux.Write(AOctets.data(), static_cast<Integer>(AOctets.size()));
  Flux.SetPosition(0);
  const std::unique_ptr<TBinaryFormatter> L(Construire<TBinaryFormatter>(&TEncoding::UTF8(), true, &Flux, false));
  try {
    ACible->Deserialiser(L.get(), &TFSComplet::Instance());
  } catch (EExceptionDeserializationNetDonnee& E) {
    return MessagesErreur(E.GetResultat().get());
  }
  return {};
}

// An article that cannot be converted is written as "AnEc" and nothing else; the write reports
// it, the table stays readable, and reading reports "Article non écrit" and goes on.
TEST_F(Transactions, ArticleInconvertibleEcritAnEcPuisSignaleALaLecture) {
  TXiVillesS* Villes = FBase.Villes();
  FBase.FNet->SetGenerationCommandes(false);  // a command would need the stored form at once
  Villes->Creer(TypeVilleStockee{0, u"Lyon", 5});
  Villes->Creer(TypeVilleStockee{0, u"Perdue", -1});
  Villes->Creer(TypeVilleStockee{0, u"Nice", 3});
  TMemoryStream Flux;
  {
    const std::unique_ptr<TBinaryFormatter> E(Construire<TBinaryFormatter>(&TEncoding::UTF8(), true, &Flux, false));
    try {
      FBase.FNet->FTable->Serialiser(E.get(), &TFSComplet::Instance());
      ADD_FAILURE() << "the conversion failure is not reported";
    } catch (EExceptionSerializationNetDonnee& Ex) {
      EXPECT_NE(MessagesErreur(Ex.GetResultat().get()).find(u"Erreur écriture données de la table VILLES"), String::npos);
    }
  }
  TOctets Attendu;
  Attendu.Entier(3).Entier(3);
  Attendu.Entier(CanariArticle).Entier(1).Chaine("Lyon").Entier(5);
  Attendu.Ascii("AnEc");
  Attendu.Entier(CanariArticle).Entier(3).Chaine("Nice").Entier(3);
  const TBytes Ecrits(Flux.Memory(), Flux.Memory() + Flux.GetSize());
  ASSERT_EQ(Ecrits, Attendu.FOctets);

  TPaire Copie = NouvelleBaseVilles("b");
  const String Erreurs = LireCorpsTable(Copie.FNet->FTable, Ecrits);
  EXPECT_NE(Erreurs.find(u"VILLES - Article non écrit"), String::npos) << StringVersUtf8(Erreurs);
  EXPECT_EQ(Contenu(Copie.Villes()), (std::vector<std::string>{"1:Lyon:5", "3:Nice:3"}));
}

// A new base whose stored layout refuses one of its articles is not created without it: the
// creation fails naming the table and the article, the base is left unloaded, and no file stays
// where the base would have been. The same base with convertible articles is created.
TEST_F(Transactions, UneBaseNeuveQuiNePeutEcrireUnArticleNEstPasCreee) {
  const String Nom = FDossier.Fichier("neuve.vlt");
  const auto Remplir = [](TBaseParametree& ABase, Integer APopulation) {
    return [&ABase, APopulation](TNetBase*) {
      ABase.FXi->FVilles->CreerArticleSansControle(TypeVilleStockee{7, u"Lyon", 5});
      ABase.FXi->FVilles->CreerArticleSansControle(TypeVilleStockee{8, u"Perdue", APopulation});
    };
  };
  {
    TBaseParametree Base;
    TRef<IErreur> Erreur;
    try {
      Base.FNet->Creer(Nom, {}, Erreur, nullptr, 0, 0, nullptr, Remplir(Base, -1));
      ADD_FAILURE() << "a base was created without one of its articles";
    } catch (EExceptionEcritureFichier& E) {
      const String Message = MessagesErreur(E.GetResultat().get());
      EXPECT_NE(Message.find(u"Erreur écriture base"), String::npos) << StringVersUtf8(Message);
      EXPECT_NE(Message.find(u"Erreur écriture données de la table VILLES"), String::npos) << StringVersUtf8(Message);
      EXPECT_NE(Message.find(u"VILLES - Article d'ident 8 non écrit"), String::npos) << StringVersUtf8(Message);
      EXPECT_NE(Message.find(u"inconvertible"), String::npos) << StringVersUtf8(Message);
    }
    EXPECT_FALSE(Base.FNet->EstChargee());
  }
  for (const auto& Entree : std::filesystem::directory_iterator(FDossier.Chemin()))
    EXPECT_NE(Entree.path().stem().string(), "neuve") << Entree.path().string();

  TBaseParametree Base;
  TRef<IErreur> Erreur;
  Base.FNet->Creer(Nom, {}, Erreur, nullptr, 0, 0, nullptr, Remplir(Base, 3));
  EXPECT_TRUE(Base.FNet->EstChargee());
  EXPECT_EQ(Contenu(Base.FXi->FVilles), (std::vector<std::string>{"7:Lyon:5", "8:Perdue:3"}));
}

// Reading faults of a table body: a canary of another value, or cut short, stops the read at
// once with the canary message; an article not written, or of ident 0, is reported and dropped,
// the next read.
TEST_F(Transactions, CanariFauxOuCoupeArreteLaLectureEtIdentZeroEstEcarte) {
  const auto Corps = [](Cardinal ANombre) {
    TOctets O;
    O.Entier(9).Entier(ANombre).Entier(CanariArticle).Entier(1).Chaine("Lyon").Entier(5);
    return O;
  };
  struct TCas {
    const char* FNom;
    TOctets FOctets;
  };
  const TCas Canaris[] = {
      {"autre valeur", Corps(2).Ascii("ArTj").Entier(2).Chaine("Nice").Entier(3)},
      {"coupé", Corps(2).Ascii("Ar")},
      {"absent", Corps(2)},
  };
  for (const TCas& C : Canaris) {
    SCOPED_TRACE(C.FNom);
    TPaire Copie = NouvelleBaseVilles(std::string("c") + C.FNom);
    try {
      LireCorpsTable(Copie.FNet->FTable, C.FOctets.FOctets);
      ADD_FAILURE() << "read without error";
    } catch (EExceptionLectureFichier& E) {
      EXPECT_EQ(StringVersUtf8(E.Message()), "VILLES - Canary article non vérifié (décalage ?)");
    }
    EXPECT_EQ(Contenu(Copie.Villes()), (std::vector<std::string>{"1:Lyon:5"}));
  }

  // The canary of an article not written: its error given, the next article read.
  TOctets NonEcrit = Corps(3);
  NonEcrit.Entier(CanariArticleNonEcrit);
  NonEcrit.Entier(CanariArticle).Entier(4).Chaine("Nice").Entier(3);
  TPaire CopieNonEcrit = NouvelleBaseVilles("n");
  const String ErreursNonEcrit = LireCorpsTable(CopieNonEcrit.FNet->FTable, NonEcrit.FOctets);
  EXPECT_NE(ErreursNonEcrit.find(u"VILLES - Article non écrit"), String::npos) << StringVersUtf8(ErreursNonEcrit);
  EXPECT_EQ(Contenu(CopieNonEcrit.Villes()), (std::vector<std::string>{"1:Lyon:5", "4:Nice:3"}));

  TOctets IdentZero = Corps(3);
  IdentZero.Entier(CanariArticle).Entier(0).Chaine("Zero").Entier(1);
  IdentZero.Entier(CanariArticle).Entier(4).Chaine("Nice").Entier(3);
  TPaire Copie = NouvelleBaseVilles("z");
  const String Erreurs = LireCorpsTable(Copie.FNet->FTable, IdentZero.FOctets);
  EXPECT_NE(Erreurs.find(u"LireArticle VILLES : Ident = 0"), String::npos) << StringVersUtf8(Erreurs);
  // under the conversion title of its table, built when the error occurs
  EXPECT_NE(Erreurs.find(u"LireArticle VILLES : Erreur de convertion"), String::npos) << StringVersUtf8(Erreurs);
  EXPECT_EQ(Contenu(Copie.Villes()), (std::vector<std::string>{"1:Lyon:5", "4:Nice:3"}));
  EXPECT_EQ(Copie.Villes()->CompteurIdent(), 9u);
}

// A table body read by the typed loop of a layout with typed routines gives what the general
// reading of the same layout through its serialiser gives: the articles, the grouped errors, the exception, the
// articles seen read or refused, the ident counter, for each fault a body may hold.
TEST_F(Transactions, LaBoucleTypeeLitLeCorpsCommeLaLectureGenerale) {
  const auto Corps = [](Cardinal ANombre) {
    TOctets O;
    O.Entier(9).Entier(ANombre).Entier(CanariArticle).Entier(1).Chaine("Lyon").Entier(5);
    return O;
  };
  const auto Article = [](TOctets AO, Cardinal AIdent, const char* ANom, Integer APopulation) {
    return AO.Entier(CanariArticle).Entier(AIdent).Chaine(ANom).Entier(APopulation);
  };
  struct TCas {
    const char* FNom;
    TOctets FOctets;
  };
  TOctets NonEcrit = Corps(3);
  NonEcrit.Entier(CanariArticleNonEcrit);
  const TCas Cas[] = {
      {"sain", Article(Corps(2), 4, "Nice", 3)},
      {"non écrit", Article(NonEcrit, 4, "Nice", 3)},
      {"ident zéro", Article(Article(Corps(3), 0, "Zero", 1), 4, "Nice", 3)},
      {"clé prise", Article(Article(Corps(3), 2, "LYON", 8), 4, "Nice", 3)},
      {"canari faux", Corps(2).Ascii("ArTj").Entier(2).Chaine("Nice").Entier(3)},
      {"coupé", Article(Corps(3), 4, "Nice", 3).Ascii("Ar")},
  };
  using TLu = std::tuple<std::string, std::string, std::vector<std::string>, std::vector<std::string>, Cardinal>;
  // Through a plain binary formatter, and through a base file's, whose stream the typed loop
  // reads in place without asking the formatter.
  for (const bool BaseFichier : {false, true})
    for (const TCas& C : Cas) {
      SCOPED_TRACE(std::string(C.FNom) + (BaseFichier ? ", base file's formatter" : ""));
      TLu Lus[2];
      for (const bool Typee : {false, true}) {
        TPaire P = NouvelleBaseVilles(std::string(Typee ? "t" : "g") + (BaseFichier ? "f" : "") + C.FNom);
        P.Villes()->IndexerNoms();
        auto Typees = CreerPossede<TNetXiVillesTypees>(false, static_cast<IInfosNetBase*>(P.FNet.get()), u"VILLES",
                                                        P.Villes(), P.FXi.get());
        TNetXiVilles* Table = Typee ? Typees.get() : P.FNet->FTable;
        TMemoryStream Flux;
        Flux.Write(C.FOctets.FOctets.data(), static_cast<Integer>(C.FOctets.FOctets.size()));
        Flux.SetPosition(0);
        TFormatterDemandesComptees Compte(&TEncoding::UTF8(), true, &Flux, false);
        const std::unique_ptr<TNetFormatter> Fichier =
            BaseFichier ? TClasseNetDatabaseFormatter::Instance().Creer(nullptr, &Flux, false) : nullptr;
        IFormatter* L = BaseFichier ? static_cast<IFormatter*>(Fichier.get()) : &Compte;
        EXPECT_EQ(FluxLectureEnPlace(L), BaseFichier ? &Flux : nullptr);
        TLu& Lu = Lus[Typee ? 1 : 0];
        try {
          Table->Deserialiser(L, &TFSComplet::Instance());
        } catch (EExceptionDeserializationNetDonnee& E) {
          std::get<0>(Lu) = StringVersUtf8(MessagesErreur(E.GetResultat().get()));
        } catch (EExceptionLectureFichier& E) {
          std::get<1>(Lu) = StringVersUtf8(E.Message());
        }
        std::get<2>(Lu) = Contenu(P.Villes());
        std::get<3>(Lu) = Table->FLus;
        std::get<4>(Lu) = P.Villes()->CompteurIdent();
        // (the typed routines read per record would ask it at every record)
        if (Typee && !BaseFichier) {
          EXPECT_EQ(Compte.FDemandes, 1);
        }
      }
      EXPECT_EQ(Lus[1], Lus[0]);
    }
}

// A table read by the typed loop, whose serialiser and container are made only afterwards,
// writes the very bytes it read, and reads an article again through its container.
TEST_F(Transactions, TableLueParLaBoucleTypeeSEcritEtRelitCommeElleALu) {
  TOctets Corps;
  Corps.Entier(9).Entier(2);
  Corps.Entier(CanariArticle).Entier(1).Chaine("Lyon").Entier(5);
  Corps.Entier(CanariArticle).Entier(4).Chaine("Nice").Entier(3);
  auto Typees = CreerPossede<TNetXiVillesTypees>(false, static_cast<IInfosNetBase*>(FBase.FNet.get()), u"VILLES",
                                                  FBase.Villes(), FBase.FXi.get());
  EXPECT_EQ(LireCorpsTable(Typees.get(), Corps.FOctets), String());
  ASSERT_EQ(Contenu(FBase.Villes()), (std::vector<std::string>{"1:Lyon:5", "4:Nice:3"}));
  TMemoryStream Flux;
  {
    const std::unique_ptr<TBinaryFormatter> E(Construire<TBinaryFormatter>(&TEncoding::UTF8(), true, &Flux, false));
    Typees->Serialiser(E.get(), &TFSComplet::Instance());
  }
  EXPECT_EQ(TBytes(Flux.Memory(), Flux.Memory() + Flux.GetSize()), Corps.FOctets);
  // One stored record through the table's container, as a command's snapshot is read.
  TOctets Article;
  Article.Entier(7).Chaine("Caen").Entier(2);
  TMemoryStream FluxArticle;
  FluxArticle.Write(Article.FOctets.data(), static_cast<Integer>(Article.FOctets.size()));
  FluxArticle.SetPosition(0);
  const std::unique_ptr<TBinaryFormatter> L(Construire<TBinaryFormatter>(&TEncoding::UTF8(), true, &FluxArticle, false));
  TConteneurParametre* Conteneur = Typees->Conteneur();
  ASSERT_TRUE(Conteneur);
  Typees->LireEnregistrement(L.get(), Conteneur);
  TypeVilleStockee V;
  TRef<IErreur> Erreur;
  Typees->ChargerEnregistrementXi(Conteneur, &V, Erreur, 0);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(std::make_tuple(V.Ident, StringVersUtf8(V.Nom), V.Population), std::make_tuple(7u, std::string("Caen"), 2));
}

// With blank slots allowed, a raw record all 0xFF creates no article and reports nothing.
TEST_F(Transactions, EnregistrementToutFFEstUnEmplacementVide) {
  auto Brute = CreerPossede<TNetXiVillesBrutes>(false, static_cast<IInfosNetBase*>(FBase.FNet.get()), u"VILLES",
                                                FBase.Villes(), FBase.FXi.get());
  TOctets Corps;
  Corps.Entier(4).Entier(3).Entier(1).Entier(5);
  for (int I = 0; I < 8; ++I) Corps.Octet(0xFF);
  Corps.Entier(4).Entier(3);
  EXPECT_EQ(StringVersUtf8(LireCorpsTable(Brute.get(), Corps.FOctets)), "");
  EXPECT_EQ(Contenu(FBase.Villes()), (std::vector<std::string>{"1::5", "4::3"}));
}

// A base parameter object on a real stored base: the transaction's participant keeps its
// backup, a rollback restores it and appends nothing, a commit appends one "MP" command, and
// opening the file again replays it on the parameter object.
TEST_F(Transactions, ParametreDeBaseAnnuleOuValideEnCommandeMPRejoueeALaReouverture) {
  using TEtat = std::tuple<String, Integer, Boolean>;
  const String Nom = FDossier.Fichier("parametres.vlt");
  TBaseParametree Base;
  TRef<IErreur> Erreur;
  Base.FNet->Creer(Nom, {}, Erreur);
  ASSERT_FALSE(Erreur);
  ASSERT_TRUE(Base.FNet->EstChargee());
  Base.FNet->SetGenerationCommandes(true);
  Base.FNet->SetEcritureDirecteEtDiffusionActives(true);
  EXPECT_FALSE(Base.FSite->GetPersistance()->EstBaseAuxiliaire());
  const TBytes Cree = LireOctetsFichier(Nom);

  {
    TRef<ITransactionBase> T = Base.FXi->DebuterTransaction(cModeTransactionNormal);
    Base.FSite->SetSite(u"Annule", 1999, true);
    T->Annuler();
  }
  EXPECT_EQ(Base.FSite->Etat(), TEtat(u"Défaut", 2000, false));
  EXPECT_EQ(LireOctetsFichier(Nom), Cree);
  {
    TRef<ITransactionBase> T = Base.FXi->DebuterTransaction(cModeTransactionNormal);
    Base.FSite->SetSite(u"Hoche", 2011, true);
    T->Valider();
  }
  const TOctets Corps = CorpsMPSiteHoche();
  TOctets Attendu;
  Attendu.FOctets = Cree;
  Attendu.Chaine("CMD").Section(Corps);
  const TBytes Apres = LireOctetsFichier(Nom);
  EXPECT_EQ(Apres, Attendu.FOctets);

  TBaseParametree Relue;
  Relue.FNet->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  ASSERT_TRUE(Relue.FNet->EstChargee());
  EXPECT_EQ(Relue.FSite->Etat(), TEtat(u"Hoche", 2011, true));
  EXPECT_EQ(LireOctetsFichier(Nom), Apres) << "a replay records no command";
}

// The setters of a parameter object on a single-file base: a committed change of one value
// appends exactly one "MP" command of one unnamed parameter; an equal value takes no backup and
// appends nothing; a group carries only its members that differ; reopening replays both
// without appending, and an unknown operation is ignored.
TEST_F(Transactions, SetteursDeParametresDeBaseEnCommandesMPUneParChangement) {
  using TEtat = std::tuple<String, Integer, Boolean>;
  const String Nom = FDossier.Fichier("setteurs.vlt");
  TBaseParametree Base;
  Base.CreerEnService(Nom);
  const TBytes Cree = LireOctetsFichier(Nom);
  const auto Sauvegarde = [](const TRef<ITransactionBase>& T) {
    auto* Infos = static_cast<TInfosRollbackParametresBase*>(T->GetInfosSupplementaires(cNomInfosRollbackParametresBase));
    return Infos && Infos->AUneSauvegarde(u"SITE");
  };

  {
    TRef<ITransactionBase> T = Base.FXi->DebuterTransaction(cModeTransactionNormal);
    Base.FSite->SetLibelle(u"Défaut");
    Base.FSite->SetAnneeActif(2000, false);
    EXPECT_FALSE(Sauvegarde(T)) << "an equal value takes no backup";
    T->Valider();
  }
  EXPECT_EQ(LireOctetsFichier(Nom), Cree) << "an equal value records nothing";

  {
    TRef<ITransactionBase> T = Base.FXi->DebuterTransaction(cModeTransactionNormal);
    Base.FSite->SetLibelle(u"Hoche");
    EXPECT_TRUE(Sauvegarde(T));
    T->Valider();
  }
  TOctets Attendu;
  Attendu.FOctets = Cree;
  TOctets Libelle;
  Libelle.Chaine("MP").Chaine("PARAMBASE").Chaine("SITE").Entier(6).Entier(1);
  Libelle.Chaine("").Chaine("TPARAMETRESTRING").Chaine("Hoche");
  Attendu.Chaine("CMD").Section(Libelle);
  EXPECT_EQ(LireOctetsFichier(Nom), Attendu.FOctets);

  {
    TRef<ITransactionBase> T = Base.FXi->DebuterTransaction(cModeTransactionNormal);
    Base.FSite->SetAnneeActif(2000, true);
    T->Valider();
  }
  TOctets Groupe;
  Groupe.Chaine("MP").Chaine("PARAMBASE").Chaine("SITE").Entier(7).Entier(1);
  Groupe.Chaine("PF").Chaine("TPARAMETREBOOLEEN").Octet(1);
  Attendu.Chaine("CMD").Section(Groupe);
  const TBytes Apres = LireOctetsFichier(Nom);
  EXPECT_EQ(Apres, Attendu.FOctets);

  {
    TRef<ITransactionBase> T = Base.FXi->DebuterTransaction(cModeTransactionNormal);
    TDictionnaireParametres Parametres;
    Parametres.Ajouter(u"", TParametresBase::CreerParametreString(u"Inconnue", u""));
    Base.FSite->Rejouer(99, Parametres);
    EXPECT_FALSE(Sauvegarde(T));
    T->Valider();
  }
  EXPECT_EQ(Base.FSite->Etat(), TEtat(u"Hoche", 2000, true));

  TBaseParametree Relue;
  TRef<IErreur> Erreur;
  Relue.FNet->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  EXPECT_EQ(Relue.FSite->Etat(), TEtat(u"Hoche", 2000, true));
  EXPECT_EQ(LireOctetsFichier(Nom), Apres) << "neither an unknown operation nor the replay records a command";
}

// The parameters' backups join the levels of a real stored base at their first change of a
// parameter object: a change made in an inner level only gives the outer levels their backup
// too, so that rolling the outer level back after the inner one committed restores the state of
// its start; the rollback appends nothing, and a level that changes nothing keeps no backup.
TEST_F(Transactions, ParametreDeBaseChangeDansUnNiveauInterneSeulementAnnuleParLExterne) {
  using TEtat = std::tuple<String, Integer, Boolean>;
  const String Nom = FDossier.Fichier("niveaux.vlt");
  TBaseParametree Base;
  Base.CreerEnService(Nom);
  const TBytes Cree = LireOctetsFichier(Nom);
  const auto Sauvegarde = [](const TRef<ITransactionBase>& T) {
    auto* Infos = static_cast<TInfosRollbackParametresBase*>(T->GetInfosSupplementaires(cNomInfosRollbackParametresBase));
    return Infos && Infos->AUneSauvegarde(u"SITE");
  };
  TRef<ITransactionBase> Externe = Base.FXi->DebuterTransaction(cModeTransactionNormal);
  Base.FXi->FVilles->Creer({0, u"Lyon", 1});
  TRef<ITransactionBase> Milieu = Base.FXi->DebuterTransaction(cModeTransactionNormal);
  TRef<ITransactionBase> Interne = Base.FXi->DebuterTransaction(cModeTransactionNormal);
  EXPECT_FALSE(Sauvegarde(Externe));
  Base.FSite->SetSite(u"Interne", 2030, true);
  EXPECT_TRUE(Sauvegarde(Externe) && Sauvegarde(Milieu) && Sauvegarde(Interne));
  Interne->Valider();
  Base.FSite->SetSite(u"Milieu", 2031, false);  // the level keeps its first backup
  Milieu->Valider();
  EXPECT_EQ(Base.FSite->Etat(), TEtat(u"Milieu", 2031, false));
  Externe->Annuler();
  EXPECT_EQ(Base.FSite->Etat(), TEtat(u"Défaut", 2000, false));
  EXPECT_EQ(Base.FXi->FVilles->NombreArticles(), 0u);
  EXPECT_EQ(LireOctetsFichier(Nom), Cree);

  TRef<ITransactionBase> Seul = Base.FXi->DebuterTransaction(cModeTransactionNormal);
  Base.FXi->FVilles->Creer({0, u"Nice", 1});
  EXPECT_FALSE(Sauvegarde(Seul));
  Seul->Valider();
  EXPECT_EQ(Base.FSite->Etat(), TEtat(u"Défaut", 2000, false));
}

// A crash during an append leaves the last command cut short: the file opens, at every cut,
// with the commands before it and a journalled warning; the next append cuts the torn bytes
// off first, so that the file opens with every acknowledged command.
TEST_F(Transactions, UneDerniereCommandeCoupeeAChaqueOctetLaisseLesPrecedentes) {
  const String Nom = FDossier.Fichier("villes.vlt");
  std::vector<size_t> FinsCommandes;
  {
    TBaseParametree Base;
    Base.CreerEnService(Nom);
    for (const char16_t* Ville : {u"Lyon", u"Nice", u"Metz"}) {
      Base.CreerVilles({{0, Ville, 1}});
      FinsCommandes.push_back(LireOctetsFichier(Nom).size());
    }
  }
  const TBytes Complet = LireOctetsFichier(Nom);
  TRef<TJournauxEssai> Journaux = Creer<TJournauxEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, TRef<IInterface>(Journaux.get()));

  const String Copie = FDossier.Fichier("coupee.vlt");
  for (size_t Taille = FinsCommandes[1]; Taille <= FinsCommandes[2]; ++Taille) {
    SCOPED_TRACE(Taille);
    EcrireOctetsFichier(Copie, TBytes(Complet.begin(), Complet.begin() + static_cast<std::ptrdiff_t>(Taille)));
    Journaux->FEvenements.clear();
    TBaseParametree Relue;
    TRef<IErreur> Erreur;
    ASSERT_NO_THROW(Relue.FNet->Ouvrir(Copie, {GOF_LectureSeule}, Erreur));
    ASSERT_TRUE(Relue.FNet->EstChargee());
    const bool Entiere = Taille == FinsCommandes[2];
    EXPECT_EQ(Contenu(Relue.FXi->FVilles), Entiere ? (std::vector<std::string>{"1:Lyon:1", "2:Nice:1", "3:Metz:1"})
                                                   : (std::vector<std::string>{"1:Lyon:1", "2:Nice:1"}));
    const bool Coupee = Taille != FinsCommandes[1] && !Entiere;
    ASSERT_EQ(Journaux->FEvenements.size(), Coupee ? 1u : 0u);
    if (Coupee) {
      EXPECT_EQ(Journaux->FEvenements[0].rfind("Base|Avertissement|Commande incomplète en fin de fichier ignorée|", 0), 0u)
          << Journaux->FEvenements[0];
    }
  }

  // Opened for writing with a torn tail, the next commit goes after the last whole command.
  EcrireOctetsFichier(Copie, TBytes(Complet.begin(), Complet.end() - 5));
  {
    TBaseParametree Base;
    TRef<IErreur> Erreur;
    Base.FNet->Ouvrir(Copie, {}, Erreur);
    ASSERT_TRUE(Base.FNet->EstChargee());
    Base.MettreEnService();
    Base.CreerVilles({{0, u"Brest", 2}});
  }
  TBaseParametree Relue;
  TRef<IErreur> Erreur;
  Relue.FNet->Ouvrir(Copie, {GOF_LectureSeule}, Erreur);
  EXPECT_EQ(Contenu(Relue.FXi->FVilles), (std::vector<std::string>{"1:Lyon:1", "2:Nice:1", "3:Brest:2"}));
}

// Refuses every deletion.
class THookSansSuppression : public THookXi {
 public:
  using THookXi::THookXi;
  bool AvantSuppression(Cardinal, const void*) override { return false; }
  std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
  void AnnulerTransaction(TObjIntf*) override {}
  void ValiderTransaction(TObjIntf*) override {}
};

// A stored table reports its refusals with the store's results: a duplicate key on creation or
// modification as a cancellation naming the key and the datum (the ident counter unchanged), a
// refused deletion as an error. A replayed change for an ident that no article has does nothing.
TEST_F(Transactions, RefusDUneTableStockeeEtRejeuDUnIdentInconnu) {
  const String Nom = FDossier.Fichier("refus.vlt");
  TBaseParametree Base;
  Base.CreerEnService(Nom);
  TXiVillesS* Villes = Base.FXi->FVilles;
  const TIndexXi* Index = Villes->IndexerNoms();
  Base.CreerVilles({{0, u"Lyon", 5}, {0, u"Nice", 3}});
  const TBytes Valides = LireOctetsFichier(Nom);
  const String Cle = u": " + Index->ToString() + u" (VILLES)";
  const auto Refus = [&](auto AChangement) -> TRef<IResultat> {
    TRef<ITransactionBase> T = Base.FXi->DebuterTransaction(cModeTransactionNormal);
    TRef<IResultat> Resultat;
    try {
      AChangement();
      ADD_FAILURE() << "accepted";
    } catch (EResultat& E) {
      Resultat = E.GetResultat();
    }
    T->Annuler();
    return Resultat;
  };
  TRef<IResultat> R = Refus([&] { Villes->Creer(TypeVilleStockee{0, u"Lyon", 9}); });
  ASSERT_NE(dynamic_cast<TResultatBaseCreationImpossible*>(R.get()), nullptr);
  EXPECT_TRUE(R->EstAnnulation());
  EXPECT_EQ(R->GetMessage(), u"Cet article existe déjà" + Cle);
  EXPECT_EQ(Villes->CompteurIdent(), 2u);

  R = Refus([&] { Villes->Modifier(2, TypeVilleStockee{2, u"Lyon", 3}); });
  ASSERT_NE(dynamic_cast<TResultatBaseModificationImpossible*>(R.get()), nullptr);
  EXPECT_TRUE(R->EstAnnulation());
  EXPECT_EQ(R->GetMessage(), u"Modification impossible" + Cle);

  auto Hook = std::make_unique<THookSansSuppression>(Villes);
  Villes->AjouterHook(Hook.get());
  R = Refus([&] { Villes->Supprimer(1); });
  Villes->RetirerHook(Hook.get());
  ASSERT_NE(dynamic_cast<TResultatBaseSuppressionImpossible*>(R.get()), nullptr);
  EXPECT_FALSE(R->EstAnnulation());
  EXPECT_EQ(R->GetMessage(), u"Suppression impossible");
  EXPECT_EQ(Contenu(Villes), (std::vector<std::string>{"1:Lyon:5", "2:Nice:3"}));
  EXPECT_EQ(LireOctetsFichier(Nom), Valides) << "a refused change appends nothing";

  // Commands for an ident that no article has are replayed without effect and without error.
  TOctets Octets;
  Octets.FOctets = Valides;
  for (Integer Genre : {1, 2}) {
    const TBytes Section = SectionMA(Genre, 99, "Brest", 1).FOctets;
    Octets.FOctets.insert(Octets.FOctets.end(), Section.begin(), Section.end());
  }
  const String Copie = FDossier.Fichier("inconnu.vlt");
  EcrireOctetsFichier(Copie, Octets.FOctets);
  TBaseParametree Relue;
  TRef<IErreur> Erreur;
  Relue.FNet->Ouvrir(Copie, {GOF_LectureSeule}, Erreur);
  ASSERT_TRUE(Relue.FNet->EstChargee());
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  EXPECT_EQ(Contenu(Relue.FXi->FVilles), (std::vector<std::string>{"1:Lyon:5", "2:Nice:3"}));
}

// The commands after the first are read into the one held, straight from the file's bytes, as
// long as each section is laid out as the first and names the same table: a command of another
// datum between two (reported, the next one read again), an empty snapshot (reported), a section
// longer than its snapshot or a snapshot running past it (the file refused) are read as any
// command is; after a run on one table, a section naming another is not taken for the run's.
TEST_F(Transactions, LesCommandesReluesEnPlaceSuiventLaLectureDeChaqueCommande) {
  const TBytes Valides = FichierVilles(FDossier.Fichier("enplace.vlt"), {{0, u"Lyon", 5}});
  // The section with its snapshot's length moved by ADecalage: its last byte left out of the
  // snapshot, or one byte of the next section taken in.
  const auto Retouchee = [](TBytes ASection, Integer ADecalage) {
    // "CMD" (4 + 3 bytes), the section's size, "MA" (4 + 2), "VILLES" (4 + 6), the genre, then
    // the snapshot's length.
    const size_t Position = 7 + 4 + 6 + 10 + 4;
    Integer Taille = 0;
    std::memcpy(&Taille, ASection.data() + Position, 4);
    Taille += ADecalage;
    std::memcpy(ASection.data() + Position, &Taille, 4);
    return ASection;
  };
  const TBytes Brest = SectionMA(0, 2, "Brest", 1).FOctets;
  const TBytes Caen = SectionMA(0, 3, "Caen", 2).FOctets;
  const TBytes Metz = SectionMA(0, 4, "Metz", 3).FOctets;
  TBytes Vide = SectionMA(0, 3, "Caen", 2).FOctets;
  Vide.resize(7 + 4 + 6 + 10 + 4 + 4);
  const Cardinal TailleVide = static_cast<Cardinal>(Vide.size() - 11);
  std::memcpy(Vide.data() + 7, &TailleVide, 4);
  std::memset(Vide.data() + Vide.size() - 4, 0, 4);
  struct TCas {
    const char* Nom;
    std::vector<TBytes> Sections;
    bool Chargee;
    std::vector<std::string> Villes;
  };
  const std::vector<TCas> Cas = {
      {"same table", {Brest, Caen}, true, {"1:Lyon:5", "2:Brest:1", "3:Caen:2"}},
      {"another datum between", {Brest, SectionMA(0, 9, "Pau", 1, "AUTRE").FOctets, Caen}, true,
       {"1:Lyon:5", "2:Brest:1", "3:Caen:2"}},
      {"another datum after a run", {Brest, Caen, SectionMA(0, 9, "Pau", 1, "AUTRE").FOctets, Metz}, true,
       {"1:Lyon:5", "2:Brest:1", "3:Caen:2", "4:Metz:3"}},
      {"empty snapshot", {Brest, Vide}, true, {"1:Lyon:5", "2:Brest:1"}},
      {"a byte after the snapshot", {Brest, Retouchee(Caen, -1)}, false, {}},
      {"snapshot past its section", {Brest, Retouchee(Caen, 1)}, false, {}},
  };
  for (const TCas& C : Cas) {
    TBytes Octets = Valides;
    for (const TBytes& Section : C.Sections) Octets.insert(Octets.end(), Section.begin(), Section.end());
    const String Copie = FDossier.Fichier("enplace-copie.vlt");
    EcrireOctetsFichier(Copie, Octets);
    TBaseParametree Relue;
    TRef<IErreur> Erreur;
    try {
      Relue.FNet->Ouvrir(Copie, {GOF_LectureSeule}, Erreur);
    } catch (const Exception&) {
    }
    EXPECT_EQ(Relue.FNet->EstChargee(), C.Chargee) << C.Nom;
    if (!C.Chargee) continue;
    EXPECT_EQ(Contenu(Relue.FXi->FVilles), C.Villes) << C.Nom;
  }
}

// A base whose table holds two articles with one key under a unique index declared since
// opens as it always did: the first article read is kept and the second reported, whether it
// was written whole or comes in a replayed creation, the articles after it numbered on.
TEST_F(Transactions, UnDoublonSousUnIndexUniqueEstSignaleALaLectureEtLePremierGarde) {
  const String Nom = FDossier.Fichier("doublon.vlt");
  {
    TBaseParametree Base;
    TRef<IErreur> Erreur;
    Base.FNet->Creer(Nom, {}, Erreur);
    ASSERT_FALSE(Erreur);
    for (const TypeVilleStockee& V : {TypeVilleStockee{0, u"Lyon", 5}, {0, u"Nice", 3}, {0, u"LYON", 9}, {0, u"Brest", 1}})
      Base.FXi->FVilles->Creer(V);
    Base.FNet->Enregistrer(0, 0, Erreur, nullptr, 0, nullptr);
    ASSERT_FALSE(Erreur);
    Base.MettreEnService();
    Base.CreerVilles({{0, u"nice", 7}});
    Base.CreerVilles({{0, u"Metz", 2}});
  }
  const auto Verifier = [](TBaseParametree& ALue) {
    ASSERT_TRUE(ALue.FNet->EstChargee());
    EXPECT_EQ(Contenu(ALue.FXi->FVilles), (std::vector<std::string>{"1:Lyon:5", "2:Nice:3", "4:Brest:1", "6:Metz:2"}));
    EXPECT_EQ(ALue.FXi->FVilles->ListeNumeros(), (TCardinalDynArray{1, 2, 3, 4}));
    TypeVilleStockee V{0, u"BREST", 0};
    auto* Index = dynamic_cast<TIndexComparaison_*>(ALue.FXi->FVilles->Hooks().back());
    EXPECT_EQ(Index->ListeNumerosDeCle(&V, 0), (TCardinalDynArray{3}));
    // The whole file's articles, then the commands': each created one seen with its content,
    // each refused one with the content it was refused with.
    EXPECT_EQ(ALue.FNet->FTable->FLus,
              (std::vector<std::string>{"lu:Lyon", "lu:Nice", "refus:LYON", "lu:Brest", "refus:nice", "lu:Metz"}));
  };
  TBaseParametree Relue;
  Relue.FXi->FVilles->IndexerNoms();
  TRef<IErreur> Erreur;
  Relue.FNet->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  Verifier(Relue);

  // The opening keeps the errors of its reading to itself; the same files read from a stream
  // give them.
  TBaseParametree Source;
  Source.FNet->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  TBinaryFormatter Flux(nullptr, true);
  Source.FNet->EcrireFichiersDansFlux(&Flux, true);
  Flux.GetFlux()->SetPosition(0);
  TBaseParametree Recue;
  const TIndexXi* Index = Recue.FXi->FVilles->IndexerNoms();
  Recue.FNet->SetVersion(Recue.FNet->GetVersionProgramme(), true);
  Recue.FNet->LireDepuisFlux(&Flux, nullptr, Erreur);
  Verifier(Recue);
  const String Messages = MessagesErreur(Erreur.get());
  EXPECT_NE(Messages.find(u"LireArticle VILLES : Erreur de création - " + Index->ClasseObjet().NomClasse()), String::npos)
      << StringVersUtf8(Messages);
  EXPECT_NE(Messages.find(u"Impossible de créer un article (VILLES) - Erreur = 2"), String::npos) << StringVersUtf8(Messages);
}

// Journals each call of the initial-article manager of the cities, with its flag or count.
class TGestionnaireVilles : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireVilles(std::vector<std::string>& AJournal) : FJournal(AJournal) {}
  void InitialiserArticlesSysteme(bool ARecue) override { FJournal.push_back("systeme " + std::to_string(ARecue)); }
  void InitialiserArticlesPredefinis(bool ARecue) override {
    FJournal.push_back("predefinis " + std::to_string(ARecue));
  }
  void CompleterArticlesInitiaux(Integer ANombre) override { FJournal.push_back("completer " + std::to_string(ANombre)); }

 private:
  std::vector<std::string>& FJournal;
};

// After a base file is read, the initial-article managers of its tables run to the end; a base
// received whole as one stream has its built-in articles found or created but not completed.
TEST_F(Transactions, ArticlesInitiauxCompletesApresUnFichierPasApresUneReception) {
  const String Nom = FDossier.Fichier("initiaux.vlt");
  {
    TBaseParametree Base;
    TRef<IErreur> Erreur;
    Base.FNet->Creer(Nom, {}, Erreur);
    ASSERT_FALSE(Erreur);
    Base.FXi->FVilles->Creer(TypeVilleStockee{0, u"Lyon", 5});
    Base.FNet->Enregistrer(0, 0, Erreur, nullptr, 0, nullptr);
    ASSERT_FALSE(Erreur);
  }
  std::vector<std::string> Journal;
  TBaseParametree Lue;
  Lue.FXi->DeclarerGestionnaireArticlesInitiaux(TXiVillesS::Classe(), Creer<TGestionnaireVilles>(Journal));
  TRef<IErreur> Erreur;
  Lue.FNet->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  ASSERT_TRUE(Lue.FNet->EstChargee());
  EXPECT_EQ(Journal, (std::vector<std::string>{"systeme 0", "predefinis 0", "completer 1"}));

  TBinaryFormatter Flux(nullptr, true);
  Lue.FNet->EcrireFichiersDansFlux(&Flux, true);
  Flux.GetFlux()->SetPosition(0);
  Journal.clear();
  TBaseParametree Recue;
  Recue.FXi->DeclarerGestionnaireArticlesInitiaux(TXiVillesS::Classe(), Creer<TGestionnaireVilles>(Journal));
  Recue.FNet->SetVersion(Recue.FNet->GetVersionProgramme(), true);
  Recue.FNet->LireDepuisFlux(&Flux, nullptr, Erreur);
  ASSERT_TRUE(Recue.FNet->EstChargee()) << StringVersUtf8(MessagesErreur(Erreur.get()));
  EXPECT_EQ(Contenu(Recue.FXi->FVilles), (std::vector<std::string>{"1:Lyon:5"}));
  EXPECT_EQ(Journal, (std::vector<std::string>{"systeme 1", "predefinis 1"}));
}

// Bytes after the last command that do not begin a command end the walk: the base opens with
// every command, a warning names the offset, and the next append cuts those bytes off first.
TEST_F(Transactions, DesOctetsInconnusApresLaDerniereCommandeSontIgnoresPuisRetires) {
  const String Nom = FDossier.Fichier("queue.vlt");
  const TBytes Valide = FichierVilles(Nom, {{0, u"Lyon", 1}});
  TOctets AvecQueue;
  AvecQueue.FOctets = Valide;
  AvecQueue.Chaine("DATA").Ascii("reste");
  EcrireOctetsFichier(Nom, AvecQueue.FOctets);
  TRef<TJournauxEssai> Journaux = Creer<TJournauxEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, TRef<IInterface>(Journaux.get()));
  {
    TBaseParametree Base;
    TRef<IErreur> Erreur;
    Base.FNet->Ouvrir(Nom, {}, Erreur);
    ASSERT_TRUE(Base.FNet->EstChargee());
    EXPECT_EQ(Contenu(Base.FXi->FVilles), (std::vector<std::string>{"1:Lyon:1"}));
    ASSERT_EQ(Journaux->FEvenements.size(), 1u);
    EXPECT_EQ(Journaux->FEvenements[0],
              "Base|Avertissement|Octets inconnus en fin de fichier ignorés|" + StringVersUtf8(Nom) +
                  " : les octets qui suivent la dernière commande, à partir de l'octet " + std::to_string(Valide.size()) +
                  ", ne commencent pas une commande ; ils sont ignorés et seront retirés au prochain ajout");
    Base.MettreEnService();
    Base.CreerVilles({{0, u"Nice", 2}});
  }
  TOctets Attendu;
  Attendu.FOctets = Valide;
  const TBytes Section = SectionMA(0, 2, "Nice", 2).FOctets;
  Attendu.FOctets.insert(Attendu.FOctets.end(), Section.begin(), Section.end());
  EXPECT_EQ(LireOctetsFichier(Nom), Attendu.FOctets);
}

// A participant that notes, at its rollback, the table and the level's pending commands; its
// rollback can fail.
class TParticipantVilles : public TInfosTransactionSupplementaire {
 public:
  TParticipantVilles(TXiVillesS* AVilles, TNetTransaction* ANiveau, std::vector<std::string>& AJournal)
      : TInfosTransactionSupplementaire(u"VILLES"), FVilles(AVilles), FNiveau(ANiveau), FJournal(AJournal) {}
  void Rollback() override {
    FJournal.push_back(std::to_string(FVilles->NombreArticles()) + " articles, " +
                       std::to_string(FNiveau->NombreCommandes()) + " commandes");
    throw Exception(u"participant en panne");
  }

 private:
  TXiVillesS* FVilles;
  TNetTransaction* FNiveau;
  std::vector<std::string>& FJournal;
};

// A formatter that does not answer IBinaryFormatter.
class TFormatterNonBinaire : public TBinaryFormatter {
 public:
  using TBinaryFormatter::TBinaryFormatter;
  bool ObtenirInterface(const TGUID& AIID, void** AObjet) override {
    return AIID != IBinaryFormatter::IID && TBinaryFormatter::ObtenirInterface(AIID, AObjet);
  }
};

// At the end of a network order the levels left open are rolled back, tables first, then the
// participants, then the commands are freed; a rollback that fails is journalled and raised
// once every level is closed.
TEST_F(Transactions, FinDeTraitementAnnuleTablesParticipantsPuisCommandesEtLeveLEchec) {
  TRef<TJournauxEssai> Journaux = Creer<TJournauxEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, TRef<IInterface>(Journaux.get()));
  std::vector<std::string> Vu;
  TRef<ITransactionBase> T = FBase.FXi->DebuterTransaction(cModeTransactionNormal);
  TRef<ITransactionBase> I = T->DebuterSousTransaction(cModeTransactionNormal);
  auto* Niveau = dynamic_cast<TNetTransaction*>(I.get());
  ASSERT_TRUE(Niveau);
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> Infos;
  Infos.push_back(std::make_unique<TParticipantVilles>(FBase.Villes(), Niveau, Vu));
  I->AjouterInfosSupplementaires(std::move(Infos));
  FBase.Villes()->Creer(TypeVilleStockee{0, u"Lyon", 5});
  ASSERT_EQ(Niveau->NombreCommandes(), 1);
  try {
    FBase.FNet->TerminerTraitementReseau();
    ADD_FAILURE() << "the failure is lost";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"participant en panne");
  }
  EXPECT_EQ(Vu, (std::vector<std::string>{"0 articles, 1 commandes"}));
  EXPECT_EQ(Niveau->NombreCommandes(), 0) << "freed after the failed participant";
  EXPECT_FALSE(FBase.FNet->GetTransactionCourante());
  EXPECT_EQ(Journaux->FEvenements,
            (std::vector<std::string>{"Base|Anomalie|Échec de l'annulation d'un niveau de transaction|participant en panne"}));
  EXPECT_TRUE(Fichier(FBase).empty());

  // An "MA" command written through a formatter that is not binary says so.
  CreerVille(TypeVilleStockee{0, u"Nice", 3});
  TCommandeModificationPossedee Commande(Construire<TCommandeModificationArticle>(false, FBase.FNet->FTable, 0, 1));
  const std::unique_ptr<TFormatterNonBinaire> NonBinaire(Construire<TFormatterNonBinaire>(nullptr, true));
  try {
    Commande->EcrireFichierCommandes(NonBinaire.get(), &TFSFichierCommandes::Instance());
    ADD_FAILURE() << "written";
  } catch (const EExceptionEcritureCommande& E) {
    EXPECT_EQ(E.Message(), u"Une commande MA ne s'écrit qu'avec un formatter binaire");
  }
}

class TSessionToujoursOuvrable : public TNetSessionDeTravail {
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override { return true; }
};

// The base answers ISessionDeTravail through a session of its session class: a change made
// through a stored table opens it, and a whole write closes it (unless the base says not to).
TEST_F(Transactions, LaSessionDeLaBaseSOuvreAuxChangementsEtSeFermeALEcriture) {
  TBaseParametree Base;
  Base.FNet->SetClasseSession(&TNetSessionDeTravail::Fabriquer<TSessionToujoursOuvrable>);
  std::vector<bool> Signales;
  Base.FNet->GetGestionnaireEvenements().Event<TSessionDeTravailChangeEvent>().Add(TSessionDeTravailChangeEvent(
      CleIdentite, 1, [&Signales](ISessionDeTravail* S) { Signales.push_back(S->EstOuverte()); }));
  TRef<IErreur> Erreur;
  Base.FNet->Creer(FDossier.Fichier("session.vlt"), {}, Erreur);
  ASSERT_FALSE(Erreur);
  TRef<ISessionDeTravail> Session = Supports<ISessionDeTravail>(static_cast<IInterface*>(Base.FNet.get()));
  ASSERT_TRUE(Session);
  EXPECT_FALSE(Session->EstOuverte());

  Base.FXi->FVilles->Creer(TypeVilleStockee{0, u"Lyon", 5});
  EXPECT_TRUE(Session->EstOuverte());
  Base.FNet->Enregistrer(0, 0, Erreur, nullptr, 0, nullptr);
  ASSERT_FALSE(Erreur);
  EXPECT_FALSE(Session->EstOuverte());

  Base.FXi->FVilles->Supprimer(1);
  Base.FNet->AjouterEtat(EB_SansNotificationSession);
  Base.FNet->Enregistrer(0, 0, Erreur, nullptr, 0, nullptr);
  EXPECT_TRUE(Session->EstOuverte());
  EXPECT_EQ(Signales, (std::vector<bool>{true, false, true}));
}

// An "MA" command crosses the network in its request form (class name, not alias) and is
// replayed on the other side; the two older file forms are read back into the same command.
TEST_F(Transactions, UneCommandeMATraverseLeReseauEtSesAnciennesFormesSeLisent) {
  CreerVille(TypeVilleStockee{0, u"Lyon", 5});
  TCommandeModificationPossedee Commande(Construire<TCommandeModificationArticle>(false, FBase.FNet->FTable, 0, 1));
  TOctets Snapshot;
  Snapshot.Octet(0).Entier(1).Entier(12).Entier(1).Chaine("Lyon").Entier(5);

  auto Ecrivain = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  Ecrivain->EcrireObjet(static_cast<ICommandeModification*>(Commande.get()), &TFSModeRequete::Instance());
  const TBytes Requete = static_cast<TMemoryStream*>(Ecrivain->GetFlux())->Octets();
  const TBytes Tag = TOctets().Chaine("TCOMMANDEMODIFICATIONARTICLE").FOctets;
  ASSERT_GT(Requete.size(), Tag.size() + 1);
  EXPECT_EQ(TBytes(Requete.begin(), Requete.begin() + static_cast<std::ptrdiff_t>(Tag.size())), Tag);
  TOctets Suite;
  Suite.Chaine("VILLES").Entier(0).Section(Snapshot);
  EXPECT_EQ(TBytes(Requete.begin() + static_cast<std::ptrdiff_t>(Tag.size()) + 1, Requete.end()), Suite.FOctets);

  TPaire Autre = NouvelleBaseVilles("b");
  auto Lecteur = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  Lecteur->GetFlux()->Write(Requete.data(), static_cast<Integer>(Requete.size()));
  Lecteur->GetFlux()->SetPosition(0);
  Lecteur->SetContexte(TRef<IInterface>(Autre.FNet->GetFichier(0)->GetContexte()));
  TObjetPossede Objet = Lecteur->LireObjet(&TFSModeRequete::Instance());
  auto* Lue = dynamic_cast<TCommandeModificationArticle*>(Objet.get());
  ASSERT_NE(Lue, nullptr);
  EXPECT_EQ(Lue->GetNetDonnee(), Autre.FNet->FTable);
  TRef<IErreur> Erreur;
  Lue->Traiter(Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Contenu(Autre.Villes()), (std::vector<std::string>{"1:Lyon:5"}));

  struct TCas {
    const char* FNom;
    const TCustomFormatSerialisation* FFormat;
    TOctets FAvantNom;  // the fields skipped between the alias and the datum name
  };
  const TCas Cas[] = {
      {"plus format", &TFSFichierCommandesPlusFormat::Instance(), TOctets().Chaine("ancien").Octet(3)},
      {"avant article", &TFSFichierCommandesAvantArticleNetXiSerialise::Instance(), TOctets().Octet(3)},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.FNom);
    TOctets Octets;
    Octets.Chaine("MA");
    Octets.FOctets.insert(Octets.FOctets.end(), C.FAvantNom.FOctets.begin(), C.FAvantNom.FOctets.end());
    Octets.Chaine("VILLES").Entier(1);
    Octets.FOctets.insert(Octets.FOctets.end(), Snapshot.FOctets.begin(), Snapshot.FOctets.end());
    TMemoryStream Flux;
    Flux.Write(Octets.FOctets.data(), static_cast<Integer>(Octets.Taille()));
    Flux.SetPosition(0);
    TNetFichier* Fichier = FBase.FNet->GetFichier(0);
    std::unique_ptr<TNetFormatter> Ancien = TClasseNetDatabaseFormatter::Instance().Creer(Fichier, &Flux);
    Ancien->SetContexte(TRef<IInterface>(Fichier->GetContexte()));
    TObjetPossede Lu = Ancien->LireObjet(C.FFormat);
    auto* MA = dynamic_cast<TCommandeModificationArticle*>(Lu.get());
    ASSERT_NE(MA, nullptr);
    EXPECT_EQ(Flux.GetPosition(), Flux.GetSize());
    EXPECT_EQ(MA->Genre(), 1);
    EXPECT_EQ(MA->GetIdent(), 1u);
    EXPECT_EQ(MA->GetNetDonnee(), FBase.FNet->FTable);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
