// Chunked stream transfers: the transfer manager and its five orders, sent through the
// receiving transport as from a chosen connection, over a test stream manager.
#include <gtest/gtest.h>

#include <functional>

#include "admin/CommandesTransfertFlux.h"
#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "net/Trame.h"
#include "admin/OrdreGetStreamBase.h"
#include "admin/OrdreTelechargementFichierExterne.h"
#include "app/PersistanceParametresApplicatif.h"
#include "core/base/DateHeure.h"
#include "core/config/XMLUtils.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/Initialisation.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/ordres/InterlocuteurBouclage.h"

namespace qv {
namespace {

constexpr Integer CGenre = 1;

// What the test manager accepts.
class TInfosFluxEssai : public TInfosFlux {
  QV_CLASSE(TInfosFluxEssai)
 public:
  using TInfosFlux::TInfosFlux;
};
QV_DEFINIR_CLASSE(TInfosFluxEssai, TInfosFlux)

// Produces FContenu (or raises), keeps what it exploits; counts its calls.
class TGestionFluxEssai : public TGestionFlux, public virtual IStatistiquesFlux {
  QV_INTERFACES(TGestionFlux, IStatistiquesFlux)
 public:
  bool EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux) override {
    return dynamic_cast<const TInfosFluxEssai*>(AInfos) != nullptr;
  }
  void Produire(Integer, const TInfosFlux*, TStream* AFlux, std::unique_ptr<TInfosFlux>& AProduit) override {
    if (FEchec) throw Exception(u"production impossible");
    AFlux->Write(FContenu.data(), static_cast<Int64>(FContenu.size()));
    AProduit = std::make_unique<TInfosFluxEssai>();
    AProduit->SansCompression = 7;
  }
  void ApresProduction(Integer, const TInfosFlux*) override { ++FApresProduction; }
  void Exploiter(Integer AClient, const TInfosFlux*, TStream* AFlux) override {
    ++FExploitations;
    FClientExploite = AClient;
    FExploite.assign(static_cast<size_t>(AFlux->GetSize()), 0);
    AFlux->Read(FExploite.data(), AFlux->GetSize());
  }
  void ApresExploitation(Integer, const TInfosFlux*) override { ++FApresExploitation; }
  void EcrireStatistiques(TNoeudXml AElement) override { AjouterNoeudEntier(AElement, u"N", FExploitations); }

  TBytes FContenu;
  bool FEchec = false;
  Integer FApresProduction = 0, FExploitations = 0, FApresExploitation = 0, FClientExploite = 0;
  TBytes FExploite;
};

TBytes Octets(size_t ATaille) {
  TBytes B(ATaille);
  for (size_t I = 0; I < ATaille; ++I) B[I] = static_cast<Byte>(I * 7 + 3);
  return B;
}


std::unique_ptr<TInfosFlux> Essai(Byte ASansCompression = 0) {
  auto I = std::make_unique<TInfosFluxEssai>();
  I->SansCompression = ASansCompression;
  return I;
}

class TransfertsFlux : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    DeclarerCommandesTransfertFlux();
    DeclarerMetaInfoClasse<TInfosFluxEssai>();
    FHorloge = DefinirHorloge([this] { return FMaintenant; });
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(FInterlocuteurs));
    FInterlocuteurs->EnregistrerInterlocuteur({CGenre}, TRef<IInterlocuteur>(Creer<TInterlocuteur>(CGenre, nullptr)));
    FGestion->FContenu = Octets(5000);
    FTransferts->AjouterGestionFlux(TRef<IGestionFlux>(FGestion.get()));
    Publier(true);
  }
  void TearDown() override {
    Publier(false);
    FInterlocuteurs->ViderInterlocuteurs();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    DefinirHorloge(FHorloge);
  }
  void Publier(bool AOui) {
    if (AOui)
      TSingletonDictionnaireExtensions::AjouterExtension(
          IGestionnaireTransfertFluxServeur::IID,
          TRef<IInterface>(static_cast<IGestionnaireTransfertFluxServeur*>(FTransferts.get())));
    else
      TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID);
  }
  // The order sent by connection AClient; raises the order's error.
  template <class T, class... A>
  std::unique_ptr<T> Envoyer(Cardinal AClient, A&&... AArguments) {
    return test::EnvoyerParBouclage<T>(FTransport, CGenre, AClient, std::forward<A>(AArguments)...);
  }
  Cardinal Telechargement(Cardinal AClient, Int64* ATaille = nullptr, Byte ASansCompression = 0) {
    auto O = Envoyer<TCommandeDemanderInfosFlux>(AClient, Essai(ASansCompression));
    if (ATaille) *ATaille = O->TailleFlux;
    return O->IdentTransfert;
  }
  TBytes Morceau(Cardinal AClient, Cardinal AIdent, Cardinal APosition, Cardinal ATaille) {
    return Envoyer<TCommandeDemanderFlux>(AClient, AIdent, APosition, ATaille)->Donnees;
  }
  Cardinal Envoi(Cardinal AClient, Int64 ATaille, Byte ASansCompression = 1) {
    return Envoyer<TCommandeEnvoyerInfosFlux>(AClient, Essai(ASansCompression), ATaille)->IdentTransfert;
  }
  void Chunk(Cardinal AClient, Cardinal AIdent, Cardinal APosition, TBytes AOctets) {
    Envoyer<TCommandeEnvoyerFlux>(AClient, AIdent, APosition, std::move(AOctets));
  }
  void Fin(Cardinal AClient, Cardinal AIdent, bool ASucces = true) {
    Envoyer<TCommandeSignalerTransfertFluxTermine>(AClient, AIdent, ASucces);
  }
  static String Erreur(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const std::exception& E) {
      return Utf8VersString(E.what());
    }
    return u"";
  }

  TDateTime FMaintenant = EncodeDate(2026, 12, 14) + 0.5;
  THorloge FHorloge;
  TRef<TGestionnaireInterlocuteurs> FInterlocuteurs = Creer<TGestionnaireInterlocuteurs>();
  TTransportOrdresReseau FTransport;
  TRef<TGestionFluxEssai> FGestion = Creer<TGestionFluxEssai>();
  TRef<TGestionnaireTransfertFluxServeur> FTransferts = Creer<TGestionnaireTransfertFluxServeur>();
};

// A download: n then n + 1, never given twice; chunks in any order and twice alike; across the
// end the requested count, zero-filled; the stream is the production deflated, or as produced.
TEST_F(TransfertsFlux, UnTelechargementSeLitParMorceauxDansLOrdreQueLeClientChoisit) {
  Int64 Taille = 0;
  const Cardinal A = Telechargement(5, &Taille);
  const Cardinal B = Telechargement(5);
  EXPECT_EQ(A, 1u);
  EXPECT_EQ(B, 2u);
  EXPECT_EQ(FGestion->FApresProduction, 2);
  const TBytes Fin = Morceau(5, A, static_cast<Cardinal>(Taille) - 10, 100);
  const TBytes Debut = Morceau(5, A, 0, static_cast<Cardinal>(Taille) - 10);
  EXPECT_EQ(Morceau(5, A, 0, static_cast<Cardinal>(Taille) - 10), Debut);
  ASSERT_EQ(Fin.size(), 100u);
  EXPECT_EQ(TBytes(Fin.begin() + 10, Fin.end()), TBytes(90, 0));
  TBytes Tout = Debut;
  Tout.insert(Tout.end(), Fin.begin(), Fin.begin() + 10);
  EXPECT_EQ(Decompresser(Tout.data(), Tout.size(), 5000), FGestion->FContenu);

  this->Fin(5, A);
  EXPECT_EQ(FGestion->FExploitations, 0);
  EXPECT_EQ(Morceau(5, B, 0, 4).size(), 4u);
  EXPECT_EQ(Telechargement(5), 3u);
  Int64 Brut = 0;
  const Cardinal C = Telechargement(5, &Brut, 1);
  EXPECT_EQ(Brut, 5000);
  EXPECT_EQ(Morceau(5, C, 0, 5000), FGestion->FContenu);
  // The product's description reaches the client.
  auto O = Envoyer<TCommandeDemanderInfosFlux>(5, Essai());
  ASSERT_NE(O->GetInfosFluxProduit(), nullptr);
  EXPECT_EQ(O->GetInfosFluxProduit()->SansCompression, 7);
}

// An upload: chunks out of order and overlapping keep the last bytes written; its end exploits
// once, deflated streams inflated; a second end does nothing; an end without success nothing.
TEST_F(TransfertsFlux, UnEnvoiEstExploiteUneFoisAvecLesDerniersOctetsEcrits) {
  const Cardinal E = Envoi(6, 10);
  Chunk(6, E, 6, {6, 7, 8, 9});
  Chunk(6, E, 0, {0, 1, 2, 3, 4, 5, 60});
  Chunk(6, E, 6, {66});
  Fin(6, E);
  Fin(6, E);
  EXPECT_EQ(FGestion->FExploitations, 1);
  EXPECT_EQ(FGestion->FApresExploitation, 1);
  EXPECT_EQ(FGestion->FClientExploite, 6);
  EXPECT_EQ(FGestion->FExploite, (TBytes{0, 1, 2, 3, 4, 5, 66, 7, 8, 9}));

  const TBytes Compresse = CompresserZlib(Octets(3000));
  const Cardinal C = Envoi(6, static_cast<Int64>(Compresse.size()), 0);
  Chunk(6, C, 0, Compresse);
  Fin(6, C);
  EXPECT_EQ(FGestion->FExploite, Octets(3000));

  const Cardinal S = Envoi(6, 2);
  Chunk(6, S, 0, {1, 2});
  Fin(6, S, false);
  EXPECT_EQ(FGestion->FExploitations, 2);
  EXPECT_EQ(FTransferts->NombreTransferts(), 0);
}

// A disconnection drops the connection's transfers only, none exploited.
TEST_F(TransfertsFlux, UneDeconnexionOublieSesTransfertsSansLesExploiter) {
  const Cardinal E = Envoi(6, 4);
  Chunk(6, E, 0, {1, 2});
  Telechargement(6);
  const Cardinal Autre = Telechargement(7);
  FTransferts->AnnulerTransfertsClient(6);
  EXPECT_EQ(FTransferts->NombreTransferts(), 1);
  EXPECT_EQ(FGestion->FExploitations, 0);
  EXPECT_NE(Erreur([&] { Chunk(6, E, 2, {3}); }), u"");
  EXPECT_EQ(Morceau(7, Autre, 0, 1).size(), 1u);
}

// One connection holds at most half of the transfers' memory: beyond it its uploads and its
// downloads are refused while another connection's are still taken; what it ends or drops on
// disconnection is its own again.
TEST_F(TransfertsFlux, UneConnexionNeTientQueSaPartDeLaMemoire) {
  FTransferts->SetLimites({.TailleMaxFlux = 100000, .TailleMaxMorceau = 1000, .TailleMaxTotale = 20000});
  const String Part = Texte(SMemoireTransfertsFluxConnexionEpuisee);
  const Cardinal Premier = Envoi(5, 6000);
  const Cardinal Second = Envoi(5, 4000);  // 10000: the share, exactly
  EXPECT_EQ(Erreur([&] { Envoi(5, 1); }), Part);
  FGestion->FContenu = Octets(10);
  EXPECT_EQ(Erreur([&] { Telechargement(5, nullptr, 1); }), Part);
  EXPECT_EQ(FTransferts->NombreTransferts(), 2);
  // Another connection still transfers, up to its own share; the whole budget, then reached by
  // both, is refused as such.
  const Cardinal Autre = Envoi(6, 9990);
  Int64 Taille = 0;
  Telechargement(6, &Taille, 1);
  EXPECT_EQ(Taille, 10);
  EXPECT_EQ(Erreur([&] { Envoi(6, 1); }), Texte(SMemoireTransfertsFluxEpuisee));
  Fin(6, Autre, false);
  Envoi(6, 9000);  // the second connection: 9010
  // Ending one of its transfers, then its connection, gives the first its share back.
  Fin(5, Premier);
  EXPECT_EQ(FGestion->FExploitations, 1);
  Envoi(5, 6000);
  EXPECT_EQ(Erreur([&] { Envoi(5, 1); }), Part);
  FTransferts->AnnulerTransfertsClient(5);
  EXPECT_EQ(Erreur([&] { Chunk(5, Second, 0, {1}); }), Texte(STransfertFluxInconnu, {Second}));
  Envoi(5, 10000);
  EXPECT_EQ(Erreur([&] { Envoi(7, 1000); }), Texte(SMemoireTransfertsFluxEpuisee));
}

// What is refused, each the order's error, and what it leaves.
TEST_F(TransfertsFlux, LesRefusSontLErreurDeLOrdre) {
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    String Message;  // empty: any error
  };
  FTransferts->SetLimites({.TailleMaxFlux = 100000, .TailleMaxMorceau = 1000, .TailleMaxTotale = 20000});
  const Cardinal Telecharge = Telechargement(5);
  const Cardinal Envoye = Envoi(5, 10);
  const Integer Avant = FTransferts->NombreTransferts();
  const std::vector<TCas> Cas = {
      {"description que personne ne prend", [&] { Envoyer<TCommandeDemanderInfosFlux>(5, std::make_unique<TInfosFlux>()); },
       Texte(SGestionFluxNonTrouve)},
      {"envoi que personne ne prend", [&] { Envoyer<TCommandeEnvoyerInfosFlux>(5, std::make_unique<TInfosFlux>(), 4); },
       Texte(SGestionFluxNonTrouve)},
      {"morceau d'un autre", [&] { Morceau(9, Telecharge, 0, 4); }, Texte(STransfertFluxInconnu, {Telecharge})},
      {"envoi dans le transfert d'un autre", [&] { Chunk(9, Envoye, 0, {1}); }, Texte(STransfertFluxInconnu, {Envoye})},
      {"identifiant inconnu", [&] { Morceau(5, 99, 0, 4); }, Texte(STransfertFluxInconnu, {99})},
      {"morceau plus grand que permis", [&] { Morceau(5, Telecharge, 0, 1001); }, u""},
      {"envoi au-delà de la taille annoncée", [&] { Chunk(5, Envoye, 8, {1, 2, 3}); }, u""},
      {"taille annoncée trop grande", [&] { Envoi(5, 100001); }, u""},
      {"taille négative", [&] { Envoi(5, -1); }, u""},
      {"mémoire des transferts épuisée", [&] { Envoi(5, 19995); }, Texte(SMemoireTransfertsFluxEpuisee)},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const String M = Erreur(C.Appel);
    EXPECT_NE(M, u"");
    if (!C.Message.empty()) {
      EXPECT_NE(M.find(C.Message), String::npos) << StringVersUtf8(M);
    }
    EXPECT_EQ(FTransferts->NombreTransferts(), Avant);
  }
  // Another's end does nothing; a failed production uses no identifier and holds nothing.
  Fin(9, Envoye);
  EXPECT_EQ(FTransferts->NombreTransferts(), Avant);
  FGestion->FEchec = true;
  EXPECT_NE(Erreur([&] { Telechargement(5); }).find(u"production impossible"), String::npos);
  EXPECT_EQ(FTransferts->NombreTransferts(), Avant);
  FGestion->FEchec = false;
  EXPECT_EQ(Telechargement(5), Envoye + 1);
  // No manager published.
  Publier(false);
  EXPECT_NE(Erreur([&] { Morceau(5, Telecharge, 0, 4); }).find(Texte(SPasDeGestionnaireTransfertFlux)), String::npos);
  Publier(true);
}

// An idle transfer is dropped after the delay, unexploited; a chunk keeps it alive.
TEST_F(TransfertsFlux, UnTransfertInactifEstOublie) {
  const Cardinal Actif = Envoi(5, 4);
  const Cardinal Inactif = Envoi(5, 4);
  FMaintenant += 14.0 / (24 * 60);
  Chunk(5, Actif, 0, {1});
  FMaintenant += 1.0 / (24 * 60);
  EXPECT_EQ(FTransferts->NombreTransferts(), 1);
  EXPECT_NE(Erreur([&] { Fin(5, Inactif); Chunk(5, Inactif, 0, {1}); }), u"");
  Fin(5, Actif);
  EXPECT_EQ(FGestion->FExploitations, 1);
}

// The older transfers and the statistics element.
TEST_F(TransfertsFlux, TransfertsAnterieursEtStatistiques) {
  TypeTableauInfosTransferts Infos{{}};
  const TDateTime Debut = FMaintenant;
  Int64 Taille = 0;
  Telechargement(5, &Taille);
  EXPECT_EQ(FTransferts->InfosTransfertsAnterieurs(Infos, Debut), 0);
  EXPECT_TRUE(Infos.empty());
  ASSERT_EQ(FTransferts->InfosTransfertsAnterieurs(Infos, Debut + 1), 1);
  EXPECT_EQ(Infos[0].NomClasse, FGestion->GetNom());
  EXPECT_EQ(Infos[0].IdentClient, 5);
  EXPECT_EQ(Infos[0].Sens, TF_Production);
  EXPECT_EQ(Infos[0].TailleTotale, Taille);
  EXPECT_EQ(FTransferts->TailleTotaleFlux(), Taille);

  TDocumentXml Doc(u"Etat");
  Creer<TGestionnaireTransfertFluxServeur>()->AjouterStatistiques(Doc.Racine());
  FTransferts->AjouterStatistiques(Doc.Racine());
  const std::vector<TNoeudXml> Elements = SelectionnerNoeuds(Doc.Racine(), u"StatistiquesTransfertsFlux");
  ASSERT_EQ(Elements.size(), 2u);
  EXPECT_TRUE(Elements[0].PremierEnfant().EstNul());
  EXPECT_EQ(LireTexteNoeud(Elements[1], FGestion->GetNom() + u"/N", u"?"), u"0");
}

// The base stream order: administrators only (none without the program's check), never the
// served base's slot, nor a slot without a loaded base; the download order without a provider
// answers code 1.
TEST_F(TransfertsFlux, LOrdreDeFluxDeBaseEstReserveEtBorne) {
  DeclarerOrdresFluxBase();
  EXPECT_NE(Erreur([&] { Envoyer<TOrdreGetStreamBase>(5, 1, 0); }).find(u"Ordre réservé aux administrateurs"), String::npos);
  DefinirControleAdministrateurOrdresBase([](Integer AClient, bool) { return AClient == 5; });
  EXPECT_NE(Erreur([&] { Envoyer<TOrdreGetStreamBase>(6, 1, 0); }), u"");
  for (const LongInt Base : {0, 1, -1}) {
    SCOPED_TRACE(Base);
    EXPECT_NE(Erreur([&] { Envoyer<TOrdreGetStreamBase>(5, Base, 0); }).find(Texte(SOrdreBaseEmplacementRefuse, {Base})),
              String::npos);
  }
  DefinirControleAdministrateurOrdresBase({});
  EXPECT_EQ(Envoyer<TOrdreTelechargementFichierExterne>(5, 0, 3, 0, 10)->Code, 1u);
}

// The limits from the settings store: each value in its range taken, any other kept at its default.
TEST(LimitesTransfertsFlux, LuesDesReglagesDansLeursBornes) {
  DossierTemporaire Dossier;
  const TypeLimitesTransfertsFlux Defaut;
  struct TCas {
    const char* Section;
    TypeLimitesTransfertsFlux Attendu;
  };
  TypeLimitesTransfertsFlux Lues = Defaut;
  Lues.TailleMaxFlux = 1000;
  Lues.TailleMaxMorceau = 512;
  Lues.TailleMaxTotale = Int64{8} << 30;
  Lues.TailleMaxDecompressee = 4000;
  Lues.DelaiInactiviteMinutes = 3;
  const TCas Cas[] = {
      {"", Defaut},
      {"<TRANSFERTSFLUX VERSION=\"1\"><TAILLEMAXFLUX>1000</TAILLEMAXFLUX><TAILLEMAXMORCEAU> 512 </TAILLEMAXMORCEAU>"
       "<TAILLEMAXTOTALE>8589934592</TAILLEMAXTOTALE><TAILLEMAXDECOMPRESSEE>4000</TAILLEMAXDECOMPRESSEE>"
       "<DELAIINACTIVITE>3</DELAIINACTIVITE></TRANSFERTSFLUX>",
       Lues},
      // Past 32-bit positions, beyond a frame, zero, negative, not a number, past a day.
      {"<TRANSFERTSFLUX><TAILLEMAXFLUX>4294967296</TAILLEMAXFLUX><TAILLEMAXMORCEAU>999999999</TAILLEMAXMORCEAU>"
       "<TAILLEMAXTOTALE>0</TAILLEMAXTOTALE><TAILLEMAXDECOMPRESSEE>-5</TAILLEMAXDECOMPRESSEE>"
       "<DELAIINACTIVITE>1441</DELAIINACTIVITE></TRANSFERTSFLUX>",
       Defaut},
      {"<TRANSFERTSFLUX><TAILLEMAXFLUX>1e6</TAILLEMAXFLUX><DELAIINACTIVITE>quinze</DELAIINACTIVITE></TRANSFERTSFLUX>", Defaut},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Section);
    const String Fichier = Dossier.Fichier("reglages.xcfg");
    Dossier.Ecrire("reglages.xcfg", std::string("<ROOT>") + C.Section + "</ROOT>");
    const auto Persistance = Creer<TPersistanceParametresApplicatif>(true, Fichier);
    const TypeLimitesTransfertsFlux L = LireLimitesTransfertsFlux(Persistance.get());
    EXPECT_EQ(L.TailleMaxFlux, C.Attendu.TailleMaxFlux);
    EXPECT_EQ(L.TailleMaxMorceau, C.Attendu.TailleMaxMorceau);
    EXPECT_EQ(L.TailleMaxTotale, C.Attendu.TailleMaxTotale);
    EXPECT_EQ(L.TailleMaxDecompressee, C.Attendu.TailleMaxDecompressee);
    EXPECT_EQ(L.DelaiInactiviteMinutes, C.Attendu.DelaiInactiviteMinutes);
  }
  EXPECT_EQ(LireLimitesTransfertsFlux(nullptr).TailleMaxFlux, Defaut.TailleMaxFlux);
}

}  // namespace
}  // namespace qv
