// The server's file services: the hosting files sent in pieces and downloaded in pieces, the
// antivirus check of external files, and the served base's skeleton answering a client's copy.
#include "admin/LecteurZip.h"
#include "tests/support/store/AideStore.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/AuFinal.h"
#include "core/base/Chaines.h"
#include "app/GestionSqueletteNetBase.h"
#include "app/ServiceFichierExterneVlt.h"
#include "admin/hosting/ServiceFichiersHebergement.h"
#include "services/ExceptionsServices.h"
#include "tests/support/admin/ZipTestOutils.h"
#include "tests/support/core/config/JournauxEssai.h"

namespace qv {
namespace test {
namespace {

// Keeps every archive extracted, whole.
class TArchivesEssai : public TArchivesHebergementProvisoires {
 public:
  Integer Extraire(bool ABaseChargee, TStream* AArchive) override {
    TBytes Octets(static_cast<size_t>(AArchive->GetSize()));
    AArchive->SetPosition(0);
    AArchive->ReadBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
    FExtraites.push_back(Octets);
    return TArchivesHebergementProvisoires::Extraire(ABaseChargee, AArchive);
  }
  void ConstruireArchiveBase(TBaseXiVlt* ABaseXi, const String& ANomBase, const TypeChoixRecuperation& AChoix,
                             TStream* ACible) override {
    if (FEchecConstruction) throw EOperationNonApplicable(u"construction refusée");
    TArchivesHebergementProvisoires::ConstruireArchiveBase(ABaseXi, ANomBase, AChoix, ACible);
  }
  std::vector<TBytes> FExtraites;
  bool FEchecConstruction = false;
};

TBytes Motif(size_t ATaille, Byte ADepart = 0) {
  TBytes R(ATaille);
  for (size_t I = 0; I < ATaille; ++I) R[I] = static_cast<Byte>(ADepart + I * 7);
  return R;
}

class Hebergement : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    FBase = BaseEcrite(FDossier.Fichier("Ecole.vlt"));
    FService = Creer<TServiceFichiersHebergement>(&FListe, FBase.get(), nullptr);
    auto Archives = std::make_unique<TArchivesEssai>();
    FArchives = Archives.get();
    FArchives->FNombreExtraits = 5;
    FService->SetArchives(std::move(Archives));
  }

  // Sends AOctets[ADebut, ADebut + ATaille) at ADebut, announcing ATotale; the files extracted.
  Integer Envoyer(const TBytes& AOctets, Integer ADebut, Integer ATaille, Integer ATotale) {
    TFluxSerialisable Piece;
    Piece.WriteBuffer(AOctets.data() + ADebut, ATaille);
    Piece.SetPosition(0);
    Integer Extraits = -1;
    EXPECT_FALSE(FService->RecupererFichierParMorceaux(&Piece, ADebut, ATotale, Extraits));
    return Extraits;
  }

  // One download call; the piece received.
  TBytes Recevoir(Integer ATailleParEnvoi, Integer& ATotale) {
    TFluxSerialisable* Piece = nullptr;
    EXPECT_FALSE(FService->TelechargerArchiveBase({}, ATailleParEnvoi, Piece, ATotale));
    std::unique_ptr<TFluxSerialisable> Possede(Piece);
    return Possede ? Possede->Octets() : TBytes();
  }

  TJournauxEssaiPublies FJournaux;
  TListeProxiesServicesInvocables FListe;
  std::unique_ptr<TBaseEssai> FBase;
  TRef<TServiceFichiersHebergement> FService;
  TArchivesEssai* FArchives = nullptr;
};

TEST_F(Hebergement, LeServiceEstOffertAuxOutilsDHebergementSeulement) {
  EXPECT_EQ(FListe.GetProxy(IServiceFichiersHebergementServeur::IID)->GetMasqueTypeClient(), 8);
  EXPECT_EQ(FListe.TableauProxies(2).size(), 0u);
}

// The server's complete archive is the product's: the served base's file with the contents
// chosen, described by its table of contents.
TEST_F(Hebergement, ArchiveCompleteDuServeur) {
  TArchivesHebergementServeur Archives(FBase.get(), nullptr);
  TMemoryStream Flux;
  Archives.ConstruireArchiveBase(nullptr, FDossier.Fichier("Ecole.vlt"), TypeChoixRecuperation{}, &Flux);
  const std::string Octets(reinterpret_cast<const char*>(Flux.Memory()), static_cast<size_t>(Flux.GetSize()));
  TArchiveZipLue Lue;
  Lue.OuvrirOctets(Octets);
  std::vector<String> Noms;
  for (const TEntreeZipLue& E : Lue.Entrees()) Noms.push_back(E.Nom);
  EXPECT_NE(std::find(Noms.begin(), Noms.end(), u"Ecole.vlt"), Noms.end());
  EXPECT_NE(std::find(Noms.begin(), Noms.end(), u"ContenuArchive.xml"), Noms.end());
  EXPECT_TRUE(Archives.FAppels.empty()) << "not the stand-in";
}

// The server's own extraction: the hosting archive checked whole, never written over the served
// base's file, a hostile name refusing it before any file is written.
TEST_F(Hebergement, ExtractionDuServeurRefuseLaBaseServieEtLesNomsHostiles) {
  TArchivesHebergementServeur Archives(FBase.get(), nullptr);
  const TBytes Avant = LireOctetsFichier(FDossier.Fichier("Ecole.vlt"));
  const std::string Zip = (FDossier.Chemin() / "h.zip").string();
  const std::string Toc = "<InfosArchive NumeroHebergement=\"\"><Base Emplacement=\"Ecole\"/>"
                          "<Courriers Emplacement=\"Courrier\\\"/></InfosArchive>";
  const auto Extraire = [&](const std::vector<EntreeZipTest>& AEntrees) -> std::string {
    EcrireZip(Zip, AEntrees);
    TMemoryStream Flux;
    Flux.LoadFromFile(Utf8VersString(Zip));
    try {
      return std::to_string(Archives.Extraire(false, &Flux));
    } catch (const Exception& E) {
      return StringVersUtf8(E.Message());
    }
  };
  EXPECT_NE(Extraire({{"Ecole.vlt", "remplacee"}, {"ContenuArchive.xml", Toc}}).find("de la base en service"),
            std::string::npos);
  EXPECT_NE(Extraire({{"Ecole.cmp", "x"}, {"Courrier/../../x", "x"}, {"ContenuArchive.xml", Toc}}).find("nom refusé"),
            std::string::npos);
  EXPECT_EQ(LireOctetsFichier(FDossier.Fichier("Ecole.vlt")), Avant);
  EXPECT_FALSE(std::filesystem::exists(FDossier.Chemin() / "Ecole.cmp"));
}

TEST_F(Hebergement, TroisMorceauxSontExtraitsUneFoisQuandLeDernierCompleteLaTaille) {
  const TBytes Archive = Motif(300);
  EXPECT_EQ(Envoyer(Archive, 0, 100, 300), 0);
  EXPECT_EQ(Envoyer(Archive, 100, 100, 300), 0);
  EXPECT_TRUE(FArchives->FExtraites.empty());
  EXPECT_EQ(Envoyer(Archive, 200, 100, 300), 5);
  ASSERT_EQ(FArchives->FExtraites.size(), 1u);
  EXPECT_EQ(FArchives->FExtraites[0], Archive);
  EXPECT_FALSE(FService->TransfertEnCours());
  EXPECT_EQ(FJournaux->FEntrees,
            std::vector<String>{u"Base|Informations|Extraction sur serveur hébergé pour compléter la base||1"});
}

TEST_F(Hebergement, UnMorceauManquantLaisseLEnvoiEnAttenteJusquAuSuivant) {
  const TBytes Archive = Motif(300);
  Envoyer(Archive, 0, 100, 300);
  Envoyer(Archive, 200, 100, 300);  // the piece at 100 never came: nothing to copy it after
  EXPECT_TRUE(FArchives->FExtraites.empty());
  EXPECT_TRUE(FService->TransfertEnCours());
  // A new transfer starts again at 0, whole this time.
  Envoyer(Archive, 0, 150, 300);
  Envoyer(Archive, 150, 150, 300);
  ASSERT_EQ(FArchives->FExtraites.size(), 1u);
  EXPECT_EQ(FArchives->FExtraites[0], Archive);
}

TEST_F(Hebergement, UnMorceauHorsDesLimitesEstRefuseEtLeTransfertAbandonne) {
  TServiceFichiersHebergement::SetTailleMaximaleEnvoi(1000);
  struct TCas {
    const char* Nom;
    Integer Position, Taille, Totale;
  };
  for (const TCas& C : {TCas{"total nul", 0, 10, 0}, TCas{"total négatif", 0, 10, -5},
                        TCas{"total au-delà du plafond", 0, 10, 1001}, TCas{"position négative", -10, 10, 100},
                        TCas{"morceau dépassant le total", 90, 20, 100}}) {
    SCOPED_TRACE(C.Nom);
    Envoyer(Motif(100), 0, 90, 100);  // a transfer under way
    TFluxSerialisable Piece;
    Piece.WriteBuffer(Motif(C.Taille).data(), C.Taille);
    Integer Extraits = -1;
    EXPECT_THROW(FService->RecupererFichierParMorceaux(&Piece, C.Position, C.Totale, Extraits), EArgumentInvalide);
    EXPECT_EQ(Extraits, 0);
    EXPECT_FALSE(FService->TransfertEnCours());
  }
  // A piece past 0 with no transfer under way.
  TFluxSerialisable Piece;
  Integer Extraits = -1;
  EXPECT_THROW(FService->RecupererFichierParMorceaux(&Piece, 50, 100, Extraits), EOperationNonApplicable);
  EXPECT_TRUE(FArchives->FExtraites.empty());
  TServiceFichiersHebergement::SetTailleMaximaleEnvoi(TServiceFichiersHebergement::CTailleMaximaleEnvoiParDefaut);
}

TEST_F(Hebergement, UneArchiveEstEnvoyeeParMorceauxPuisLiberee) {
  FArchives->FArchive = Motif(100000, 3);
  Integer Totale = 0;
  TBytes Recu = Recevoir(40000, Totale);
  EXPECT_EQ(Recu.size(), 40000u);
  EXPECT_EQ(Totale, 100000);
  for (size_t Attendu : {40000u, 20000u}) {
    const TBytes Piece = Recevoir(0, Totale);
    EXPECT_EQ(Piece.size(), Attendu);
    EXPECT_EQ(Totale, 100000);
    Recu.insert(Recu.end(), Piece.begin(), Piece.end());
  }
  EXPECT_EQ(Recu, FArchives->FArchive);
  EXPECT_FALSE(FService->TransfertEnCours());
  EXPECT_EQ(FArchives->FAppels, std::vector<String>{u"ConstruireArchiveBase Ecole.vlt"});

  // Once sent, the archive is gone: asking again without a piece size is refused.
  TFluxSerialisable* Piece = nullptr;
  EXPECT_THROW(FService->TelechargerArchiveBase({}, 0, Piece, Totale), EOperationNonApplicable);
  EXPECT_THROW(FService->TelechargerZipPreparationAnneeSuivante(0, Piece, Totale), EOperationNonApplicable);
  EXPECT_EQ(Piece, nullptr);
}

TEST_F(Hebergement, LArchiveDePreparationSuitLeMemeSchema) {
  FArchives->FArchive = Motif(10);
  TBytes Recu;
  Integer Totale = 0;
  for (Integer Taille : {4, 0, 0}) {
    TFluxSerialisable* Piece = nullptr;
    EXPECT_FALSE(FService->TelechargerZipPreparationAnneeSuivante(Taille, Piece, Totale));
    std::unique_ptr<TFluxSerialisable> Possede(Piece);
    Recu.insert(Recu.end(), Possede->Octets().begin(), Possede->Octets().end());
    EXPECT_EQ(Totale, 10);
  }
  EXPECT_EQ(Recu, FArchives->FArchive);
  EXPECT_FALSE(FService->TransfertEnCours());
  EXPECT_EQ(FArchives->FAppels, std::vector<String>{u"ConstruireArchivePreparation Ecole.vlt"});
  // Without a school base there is no school year to prepare.
  EXPECT_THROW(FService->FabriquerZipPreparationAnneeSuivante(true), EOperationNonApplicable);
}

TEST_F(Hebergement, UneConstructionEchoueeLibereLeTamponEtPasseLException) {
  FArchives->FArchive = Motif(10);
  Integer Totale = 0;
  Recevoir(4, Totale);
  EXPECT_TRUE(FService->TransfertEnCours());
  FArchives->FEchecConstruction = true;
  TFluxSerialisable* Piece = nullptr;
  EXPECT_THROW(FService->TelechargerArchiveBase({}, 4, Piece, Totale), EOperationNonApplicable);
  EXPECT_FALSE(FService->TransfertEnCours());
  EXPECT_EQ(Piece, nullptr);
}

TEST_F(Hebergement, UnTeleversementEtUnTelechargementNeSeMelangentPas) {
  FArchives->FArchive = Motif(10);
  Integer Totale = 0;
  Recevoir(4, Totale);  // a download under way
  TFluxSerialisable Piece;
  Piece.WriteBuffer(Motif(5).data(), 5);
  Integer Extraits = 0;
  EXPECT_THROW(FService->RecupererFichierParMorceaux(&Piece, 5, 10, Extraits), EOperationNonApplicable);
  Envoyer(Motif(10), 0, 5, 10);  // an upload under way
  TFluxSerialisable* Recu = nullptr;
  EXPECT_THROW(FService->TelechargerArchiveBase({}, 0, Recu, Totale), EOperationNonApplicable);
}

// ---------------------------------------------------------------------------------------------

class AntiVirus : public testing::Test {
 protected:
  void TearDown() override {
    DefinirAnalyseAntiVirus({});
  }
  // Checks a file of that content; the scans asked.
  void Verifier(const std::string& AContenu) {
    TMemoryStream Flux;
    Flux.Write(AContenu.data(), static_cast<Int64>(AContenu.size()));
    Flux.SetPosition(1);
    TRef<TServiceFichierExterneVlt> Service = Creer<TServiceFichierExterneVlt>(&FListe);
    const Int64 Avant = Flux.GetPosition();
    TAuFinal Position([&] { EXPECT_EQ(Flux.GetPosition(), Avant); });
    Service->VerifierFichier(u"/docs/lettres/courrier.pdf", &Flux);
  }
  void Analyser(TRef<IResultatSse> AResultat, bool ARefusSurEchec = true) {
    DefinirAnalyseAntiVirus([this, AResultat, ARefusSurEchec]() -> TAnalyseAntiVirus {
      return [this, AResultat, ARefusSurEchec](const TBytes& AOctets, const String& ANom) {
        FAnalyses.push_back(ANom + u":" + Utf8VersString(std::string(AOctets.begin(), AOctets.end())));
        return TVerdictAntiVirus{AResultat, ARefusSurEchec};
      };
    });
  }
  static TRef<IResultatSse> Resultat(TypeNatureResultatSse ANature) {
    TRef<IResultatSse> R(Creer<TResultatSse>());
    R->SetNature(ANature);
    R->SetServeur(u"127.0.0.1");
    R->SetNomFichier(u"courrier.pdf");
    R->SetNomVirus(u"EICAR");
    R->SetCode(111);
    return R;
  }
  TJournauxEssaiPublies FJournaux;
  TListeProxiesServicesInvocables FListe;
  std::vector<String> FAnalyses;
};

TEST_F(AntiVirus, SansMoteurOuFichierVideRienNEstAnalyse) {
  Verifier("contenu");
  Analyser(Resultat(sseInfecte));
  Verifier("");
  EXPECT_TRUE(FAnalyses.empty());
  EXPECT_TRUE(FJournaux->FEntrees.empty());
}

TEST_F(AntiVirus, UnFichierSainPasseAnalyseSousSonNomSansDossier) {
  Analyser(nullptr);
  Verifier("contenu");
  EXPECT_EQ(FAnalyses, std::vector<String>{u"courrier.pdf:contenu"});
  EXPECT_TRUE(FJournaux->FEntrees.empty());
}

TEST_F(AntiVirus, UnFichierInfecteEstRefuseEtJournalise) {
  Analyser(Resultat(sseInfecte), false);
  EXPECT_THROW(Verifier("X5O!P%@AP"), EResultat);
  EXPECT_EQ(FJournaux->FEntrees, std::vector<String>{u"AntiVirus|Avertissement|Fichier infecté|Le fichier \"courrier.pdf\" est "
                                                     u"infecté par le virus \"EICAR\".|1"});
}

TEST_F(AntiVirus, UneAnalyseEchoueeRefuseLeFichierSaufReglageContraire) {
  Analyser(Resultat(sseEchecConnexion));
  EXPECT_THROW(Verifier("contenu"), EResultat);
  Analyser(Resultat(sseEchecConnexion), false);
  EXPECT_NO_THROW(Verifier("contenu"));
  const String Entree =
      u"AntiVirus|Anomalie|Échec de l'analyse anti-virus|La connexion au serveur Symantec Scan Engine 127.0.0.1 a échoué (111).|1";
  EXPECT_EQ(FJournaux->FEntrees, (std::vector<String>{Entree, Entree}));
}

// Files checked on the scanning threads: each scan waits until the test opens the gate, and makes
// its own result (nothing shared between threads).
class AntiVirusAsynchrone : public AntiVirus {
 protected:
  void SetUp() override {
    FService = Creer<TServiceFichierExterneVlt>(&FListe);
    DefinirAnalyseAntiVirus([this]() -> TAnalyseAntiVirus {
      return [this](const TBytes& AOctets, const String&) {
        {
          std::unique_lock Verrou(FMutex);
          ++FCommencees;
          FSignal.notify_all();
          FSignal.wait(Verrou, [this] { return FOuvert; });
        }
        TVerdictAntiVirus V;
        if (AOctets == TBytes{'V'}) {
          V.Resultat = Resultat(sseInfecte);
        }
        return V;
      };
    });
  }
  void TearDown() override {
    Ouvrir();
    FService = nullptr;
    Application().ProcessMessages();
    AntiVirus::TearDown();
  }
  void Ouvrir() {
    std::lock_guard Verrou(FMutex);
    FOuvert = true;
    FSignal.notify_all();
  }
  void AttendreCommencees(int ANombre) {
    std::unique_lock Verrou(FMutex);
    FSignal.wait(Verrou, [&] { return FCommencees >= ANombre; });
  }
  // Checks a file; its end writes "" (accepted) or the message raised into FFins[AIndice].
  void Verifier(const std::string& AContenu, size_t AIndice) {
    if (FFins.size() <= AIndice) FFins.resize(AIndice + 1, u"?");
    FService->VerifierFichier(u"/docs/" + IntToStr(static_cast<Integer>(AIndice)) + u".pdf", TBytes(AContenu.begin(), AContenu.end()),
                              [this, AIndice](std::exception_ptr AErreur) {
                                try {
                                  if (AErreur) std::rethrow_exception(AErreur);
                                  FFins[AIndice] = String();
                                } catch (const Exception& E) {
                                  FFins[AIndice] = E.Message();
                                }
                              });
  }
  void AttendreFins() {
    while (std::find(FFins.begin(), FFins.end(), u"?") != FFins.end()) Application().HandleMessage();
  }
  TRef<TServiceFichierExterneVlt> FService;
  std::mutex FMutex;
  std::condition_variable FSignal;
  int FCommencees = 0;
  bool FOuvert = false;
  std::vector<String> FFins;
};

TEST_F(AntiVirusAsynchrone, LeVerdictArriveParLaBouclePrincipalePendantQueLAnalyseAttend) {
  Verifier("", 0);       // nothing to scan: ends later all the same
  Verifier("sain", 1);
  Verifier("V", 2);
  EXPECT_EQ(FFins, (std::vector<String>{u"?", u"?", u"?"}));
  AttendreCommencees(2);
  // The main loop keeps serving while the scans wait.
  bool Servi = false;
  Application().Poster([&] { Servi = true; });
  while (!Servi) Application().HandleMessage();
  EXPECT_EQ(FFins[0], String());
  EXPECT_EQ(FFins[1], u"?");
  Ouvrir();
  AttendreFins();
  EXPECT_EQ(FFins[1], String());
  EXPECT_EQ(FFins[2], u"Le fichier \"courrier.pdf\" est infecté par le virus \"EICAR\".");
  EXPECT_EQ(FJournaux->FEntrees, std::vector<String>{u"AntiVirus|Avertissement|Fichier infecté|Le fichier \"courrier.pdf\" est "
                                                     u"infecté par le virus \"EICAR\".|1"});
}

TEST_F(AntiVirusAsynchrone, AuDelaDesAnalysesEnAttenteLeFichierEstRefuseNonAnalyse) {
  const size_t Fils = CNbFilsAnalyseAntiVirus;
  for (size_t I = 0; I < Fils; ++I) Verifier("sain", I);
  AttendreCommencees(static_cast<int>(Fils));
  for (size_t I = 0; I < CMaxAnalysesAntiVirusEnAttente; ++I) Verifier("sain", Fils + I);
  const size_t DeTrop = Fils + CMaxAnalysesAntiVirusEnAttente;
  Verifier("sain", DeTrop);
  while (FFins[DeTrop] == u"?") Application().HandleMessage();
  EXPECT_EQ(FFins[DeTrop], u"Le fichier \"" + IntToStr(static_cast<Integer>(DeTrop)) + u".pdf\" n'a pas pu être analysé.");
  Ouvrir();
  AttendreFins();
  EXPECT_EQ(std::count(FFins.begin(), FFins.end(), String()), static_cast<std::ptrdiff_t>(DeTrop));
  EXPECT_EQ(FJournaux->FEntrees.size(), 1u);
}

// ---------------------------------------------------------------------------------------------

class Squelette : public StoreTest {
 protected:
  // The skeleton of a copy of a base file, cut into chunks of ATailleBloc bytes.
  struct TCopie {
    TCopie(const TBytes& AOctets, Integer ATailleBloc) {
      Flux.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
      Flux.SetPosition(0);
      auto Formatter = TClasseFormatterEssai::Instance().Creer(nullptr, &Flux);
      TRef<IDecoupeurDonneesBrutes> Decoupeur(Construire<TDecoupeurDonneesBrutesStandard>(ATailleBloc));
      Squelette = Supports<INetFormatterMonoFichier>(static_cast<INetFormatter*>(Formatter.get()))
                      ->ConstruireSquelette(Decoupeur.get());
      Flux.SetPosition(0);
    }
    TBytes Empreintes() const {
      TBytes R;
      TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*Squelette, R);
      return R;
    }
    TMemoryStream Flux;
    std::unique_ptr<TSqueletteNetFichier> Squelette;
  };

  void SetUp() override {
    StoreTest::SetUp();
    FNom = FDossier.Fichier("Ecole.vlt");
    FBase = BaseEcrite(FNom);
    FAncien = LireOctetsFichier(FNom);
    // The base changes after the client took its copy.
    FBase->Donnee(u"ELEVES")->FValeurs = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    TRef<IErreur> Erreur;
    FBase->Principal()->Ecrire(nullptr, nullptr, Erreur);
    ASSERT_FALSE(Erreur);
    AjouterCommandes(*FBase, {{u"CLASSES", 20}});
    FActuel = LireOctetsFichier(FNom);
    FGestion = Creer<TGestionSqueletteNetBase>(FBase.get(), Creer<TDecoupeurDonneesBrutesStandard>(8));
  }

  TBytes Flux(const TBytes& AEmpreintes, bool& AComplet, const std::vector<String>& AExclus = {}) {
    TBytes R;
    FGestion->FabriquerFlux(AEmpreintes, AExclus, R, AComplet);
    return R;
  }

  // The whole base as FabriquerFlux gives it: the name, then the main file as a stream value.
  TBytes BaseComplete(const TBytes& AFichier) const {
    TMemoryStream M;
    TBinaryFormatter E(nullptr, true, &M);
    E.EcrireChaine(FNom);
    TMemoryStream Fichier;
    Fichier.Write(AFichier.data(), static_cast<Int64>(AFichier.size()));
    E.EcrireFluxAvecTaille(&Fichier);
    return M.Octets();
  }

  String FNom;
  std::unique_ptr<TBaseEssai> FBase;
  TBytes FAncien, FActuel;
  TRef<TGestionSqueletteNetBase> FGestion;
};

TEST_F(Squelette, DesEmpreintesCorrespondantesDonnentUnFluxMinimalQuiReconstitueLeFichier) {
  FGestion->CalculerSquelette();
  ASSERT_TRUE(FGestion->Squelette());
  // The server's own chunk size, and another one (whose chunks then all differ).
  for (Integer TailleBloc : {8, 16}) {
    SCOPED_TRACE(TailleBloc);
    TCopie Client(FAncien, TailleBloc);
    bool Complet = true;
    const TBytes Minimal = Flux(Client.Empreintes(), Complet);
    ASSERT_FALSE(Complet);
    TBytes Reconstitue;
    TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(Minimal, &Client.Flux, Reconstitue, *Client.Squelette);
    EXPECT_EQ(Reconstitue, FActuel);
  }
}

TEST_F(Squelette, SinonLaBaseEntiereEstEnvoyee) {
  TCopie Client(FAncien, 8);
  // Fingerprints of another size than the server's digests.
  TCopie AutreTaille(FAncien, 8);
  AutreTaille.Squelette->SetTailleEmpreinte(16);
  bool Complet = false;
  // No skeleton yet.
  EXPECT_EQ(Flux(Client.Empreintes(), Complet), BaseComplete(FActuel));
  EXPECT_TRUE(Complet);
  FGestion->CalculerSquelette();
  struct TCas {
    const char* Nom;
    TBytes Empreintes;
  };
  for (const TCas& C : {TCas{"aucune empreinte", {}}, TCas{"liste illisible", {1, 2, 3}},
                        TCas{"autre taille d'empreinte", AutreTaille.Empreintes()}}) {
    SCOPED_TRACE(C.Nom);
    Complet = false;
    EXPECT_EQ(Flux(C.Empreintes, Complet), BaseComplete(FActuel));
    EXPECT_TRUE(Complet);
  }
}

TEST_F(Squelette, LaBaseEntiereLaisseDeCoteLesDonneesExclues) {
  bool Complet = false;
  const TBytes Entiere = Flux({}, Complet, {u"ELEVES"});
  ASSERT_TRUE(Complet);
  TCopie Copie(FActuel, 8);
  TMemoryStream Filtre;
  EcrireDepuisSquelette(*Copie.Squelette, &Copie.Flux, &Filtre, {}, {u"ELEVES"});
  EXPECT_EQ(Entiere, BaseComplete(Filtre.Octets()));
  EXPECT_LT(Filtre.Octets().size(), FActuel.size());
}

}  // namespace
}  // namespace test
}  // namespace qv
