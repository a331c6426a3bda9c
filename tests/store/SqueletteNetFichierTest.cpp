// Skeletons of base files and the delta transfer: a copy rebuilt from the changed chunks only,
// byte for byte, and hostile fingerprint lists and minimal streams refused.
#include "tests/support/store/AideStore.h"
#include "core/config/OptionsLibrairies.h"
#include "store/SqueletteNetFichier.h"

namespace qv {
namespace test {
namespace {

TEST(Decoupeur, BlocsDeTailleFixeEtDernierPlusCourt) {
  TRef<IDecoupeurDonneesBrutes> Decoupeur(Construire<TDecoupeurDonneesBrutesStandard>(0x8000));
  TBytes Octets(65537, 7);
  TypeInfosDonneesBrutes Infos;
  Decoupeur->Decouper(GES_NetDonnee, Octets, Infos);
  ASSERT_EQ(Infos.size(), 3u);
  EXPECT_EQ(Infos[0].Taille, 32768);
  EXPECT_EQ(Infos[1].Debut, 32768);
  EXPECT_EQ(Infos[2].Taille, 1);
  EXPECT_EQ(Infos[2].Ordre, 2);
  EXPECT_EQ(Infos[0].Empreinte.size(), 32u);
  EXPECT_EQ(Infos[0].Empreinte, Infos[1].Empreinte);  // same bytes, same digest
  EXPECT_NE(Infos[0].Empreinte, Infos[2].Empreinte);
  Decoupeur->Decouper(GES_NetDonnee, {}, Infos);
  EXPECT_TRUE(Infos.empty());
}

// A base file in memory with its skeleton (chunks of 8 bytes, so that data span several).
struct TFichier {
  explicit TFichier(TBytes AOctets) : Octets(std::move(AOctets)) {
    Flux.Write(Octets.data(), static_cast<Int64>(Octets.size()));
    Flux.SetPosition(0);
    auto Formatter = TClasseFormatterEssai::Instance().Creer(nullptr, &Flux);
    TRef<IDecoupeurDonneesBrutes> Decoupeur(Construire<TDecoupeurDonneesBrutesStandard>(8));
    MonoFichier = Supports<INetFormatterMonoFichier>(static_cast<INetFormatter*>(Formatter.get()));
    EXPECT_TRUE(MonoFichier) << "a base-file formatter takes its file apart";
    Squelette = MonoFichier->ConstruireSquelette(Decoupeur.get());
    EXPECT_EQ(Flux.GetPosition(), 0);
    Lecteur = std::move(Formatter);
  }
  TBytes Octets;
  TMemoryStream Flux;
  std::unique_ptr<TNetFormatter> Lecteur;
  TRef<INetFormatterMonoFichier> MonoFichier;
  std::unique_ptr<TSqueletteNetFichier> Squelette;
};

class TransfertDelta : public StoreTest {
 protected:
  void TearDown() override { OptionsLibrairiesCourantes.GestionTransfertFlux.CalculEmpreinteFluxComplet = false; }

  // The bytes of the test base after AModifier changed it (rewritten whole) and the commands
  // AValeurs were appended.
  TBytes Fichier(const char* ANom, const std::function<void(TBaseEssai&)>& AModifier = {},
                 std::vector<Integer> AValeurs = {}) {
    const String Nom = FDossier.Fichier(ANom);
    auto Base = BaseEcrite(Nom);
    if (AModifier) {
      AModifier(*Base);
      TRef<IErreur> Erreur;
      Base->Principal()->Ecrire(nullptr, nullptr, Erreur);
      EXPECT_FALSE(Erreur);
    }
    for (Integer V : AValeurs) AjouterCommandes(*Base, {{u"ELEVES", V}});
    Base.reset();
    return LireOctetsFichier(Nom);
  }

  // The minimal stream from the client's copy to the server's file; empty when refused.
  static TBytes FluxMinimal(TFichier& AClient, TFichier& AServeur, const std::vector<String>& AExclus = {}) {
    TBytes Empreintes;
    TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*AClient.Squelette, Empreintes);
    TMemoryStream FluxEmpreintes;
    FluxEmpreintes.Write(Empreintes.data(), static_cast<Int64>(Empreintes.size()));
    FluxEmpreintes.SetPosition(0);
    TBinaryFormatter Lecteur(nullptr, true, &FluxEmpreintes);
    Integer F = 0;
    TypeEmpreintesElementsSquelette Liste;
    TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(&Lecteur, F, Liste);

    TMemoryStream Entetes;
    EcrireDepuisSquelette(*AServeur.Squelette, &AServeur.Flux, &Entetes, {GES_EnteteNetFichier, GES_EnteteNetBase},
                          AExclus);
    TMemoryStream Sortie;
    TBinaryFormatter Ecrivain(nullptr, true, &Sortie);
    if (!TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(&Ecrivain, &AServeur.Flux, Entetes.Octets(), AExclus, F,
                                                               Liste, *AServeur.Squelette))
      return {};
    return Sortie.Octets();
  }

  static TBytes Reconstituer(const TBytes& AFlux, TFichier& AClient) {
    TBytes Complet;
    TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(AFlux, &AClient.Flux, Complet, *AClient.Squelette);
    return Complet;
  }
};

TEST_F(TransfertDelta, LeSqueletteDecritLesSectionsDuFichier) {
  TFichier F(Fichier("a.vlt", {}, {4, 5}));
  const TSqueletteNetFichier& S = *F.Squelette;
  ASSERT_EQ(S.GetNombreElements(), 4);
  EXPECT_EQ(S.GetNombreElements({GES_NetDonnee}), 2);
  EXPECT_EQ(S.GetElement(0)->Nom(), u"PARAMETRES");
  EXPECT_EQ(S.GetElement(0)->Debut(), 320);
  EXPECT_EQ(S.GetElement(1)->Nom(), u"ELEVES");
  EXPECT_EQ(S.GetElement(1)->Debut(), S.GetElement(0)->Debut() + S.GetElement(0)->Taille());
  const TElementSquelette& Commandes = *S.GetElement(3);
  EXPECT_EQ(Commandes.Genre(), GES_Commandes);
  EXPECT_EQ(Commandes.GetNombreEmpreintes(), 0);
  EXPECT_EQ(Commandes.Debut() + Commandes.Taille(), static_cast<Int64>(F.Octets.size()));  // both commands
  EXPECT_EQ(S.TailleEmpreinte(), 32);
  EXPECT_EQ(S.FEnteteNetBase.IdentifiantBase.EnChaine(), IdentifiantEssai);

  // Copied whole from its skeleton, the file is itself.
  TMemoryStream Copie;
  F.MonoFichier->EcrireDepuisSquelette(S, &Copie, {}, {});
  EXPECT_EQ(Copie.Octets(), F.Octets);

  // The skeleton is walked by the formatter's reading operations, so it ends where a read does:
  // bytes after the last command that begin no command are not part of it.
  TBytes AvecQueue = F.Octets;
  AvecQueue.insert(AvecQueue.end(), {'x', 'y', 'z'});
  TFichier Q(AvecQueue);
  ASSERT_EQ(Q.Squelette->GetNombreElements(), 4);
  const TElementSquelette& CommandesQ = *Q.Squelette->GetElement(3);
  EXPECT_EQ(CommandesQ.Debut() + CommandesQ.Taille(), static_cast<Int64>(F.Octets.size()));
  TMemoryStream CopieQ;
  Q.MonoFichier->EcrireDepuisSquelette(*Q.Squelette, &CopieQ, {}, {});
  EXPECT_EQ(CopieQ.Octets(), F.Octets);

  TBinaryFormatter Binaire(nullptr, true);
  EXPECT_FALSE(Supports<INetFormatterMonoFichier>(static_cast<IFormatter*>(&Binaire)));
}

TEST_F(TransfertDelta, UneBaseChangeeEstReconstitueeDesSeulsMorceauxChanges) {
  // ELEVES holds 40 values (5 chunks of 8 bytes and more); the server changed one of them and
  // appended two commands.
  auto Valeurs = [](TBaseEssai& B) {
    B.Donnee(u"ELEVES")->FValeurs.resize(40);
    for (Integer I = 0; I < 40; ++I) B.Donnee(u"ELEVES")->FValeurs[static_cast<size_t>(I)] = I;
  };
  TFichier Client(Fichier("client.vlt", Valeurs));
  TFichier Serveur(Fichier("serveur.vlt", [&](TBaseEssai& B) {
                     Valeurs(B);
                     B.Donnee(u"ELEVES")->FValeurs[20] = 1000;
                   }, {41, 42}));

  for (bool AvecEmpreinte : {false, true}) {
    OptionsLibrairiesCourantes.GestionTransfertFlux.CalculEmpreinteFluxComplet = AvecEmpreinte;
    const TBytes Flux = FluxMinimal(Client, Serveur);
    ASSERT_FALSE(Flux.empty());
    EXPECT_EQ(Reconstituer(Flux, Client), Serveur.Octets);
    // One changed chunk of 8 bytes and the commands, not the whole datum.
    const Int64 Commandes = Serveur.Squelette->GetElement(3)->Taille();
    EXPECT_LT(static_cast<Int64>(Flux.size()), 4 + 320 + 4 + 3 * 30 + 30 + Commandes + 8 + 4 + 1 + 16);
  }

  // An unchanged file sends no chunk: headers, three names and states, the sizes.
  OptionsLibrairiesCourantes.GestionTransfertFlux.CalculEmpreinteFluxComplet = false;
  TFichier Meme(Client.Octets);
  const TBytes Rien = FluxMinimal(Client, Meme);
  const size_t Noms = (4 + 10) + (4 + 6) + (4 + 7);  // PARAMETRES, ELEVES, CLASSES
  EXPECT_EQ(Rien.size(), 4 + 320 + 4 + Noms + 3 * 4 + 4 + 1);
  EXPECT_EQ(Reconstituer(Rien, Client), Client.Octets);
}

TEST_F(TransfertDelta, DesElementsQuiGrandissentOuRaccourcissent) {
  TFichier Court(Fichier("court.vlt"));
  TFichier Long(Fichier("long.vlt", [](TBaseEssai& B) { B.Donnee(u"ELEVES")->FValeurs = {1, 2, 3, 4, 5, 6, 7, 8}; }));
  // Grown by appended chunks, then shrunk back: both rebuild exactly.
  EXPECT_EQ(Reconstituer(FluxMinimal(Court, Long), Court), Long.Octets);
  EXPECT_EQ(Reconstituer(FluxMinimal(Long, Court), Long), Court.Octets);
}

TEST_F(TransfertDelta, UneDonneeExclueEstFiltree) {
  OptionsLibrairiesCourantes.GestionTransfertFlux.CalculEmpreinteFluxComplet = true;
  TFichier Client(Fichier("client.vlt"));
  TFichier Serveur(Fichier("serveur.vlt", [](TBaseEssai& B) { B.Donnee(u"CLASSES")->FValeurs = {10, 11}; }, {9}));
  const TBytes Flux = FluxMinimal(Client, Serveur, {u"CLASSES"});
  ASSERT_FALSE(Flux.empty());
  EXPECT_EQ(Flux.back(), 0);  // no digest
  TMemoryStream Attendu;
  EcrireDepuisSquelette(*Serveur.Squelette, &Serveur.Flux, &Attendu, {}, {u"CLASSES"});
  EXPECT_EQ(Reconstituer(Flux, Client), Attendu.Octets());
  EXPECT_EQ(Attendu.Octets().size(), Serveur.Octets.size() - static_cast<size_t>(Serveur.Squelette->GetElement(2)->Taille()));
}

TEST_F(TransfertDelta, UneListeDEmpreintesIllisibleOuQuiNeCorrespondPasEstRefusee) {
  TFichier Client(Fichier("client.vlt"));
  TBytes Empreintes;
  TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*Client.Squelette, Empreintes);
  auto Lire = [](const TBytes& AOctets) {
    TMemoryStream Flux;
    if (!AOctets.empty()) Flux.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
    Flux.SetPosition(0);
    TBinaryFormatter Lecteur(nullptr, true, &Flux);
    Integer F = -1;
    TypeEmpreintesElementsSquelette Liste;
    TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(&Lecteur, F, Liste);
    return std::make_pair(F, Liste.size());
  };
  EXPECT_EQ(Lire(Empreintes), std::make_pair(32, size_t{3}));
  TBytes Version2 = Empreintes;
  Version2[0] = 2;
  EXPECT_EQ(Lire(Version2), std::make_pair(0, size_t{0}));
  TBytes Enorme = Empreintes;
  Enorme[8] = Enorme[9] = Enorme[10] = 0x7F;  // element count far beyond the bytes
  EXPECT_EQ(Lire(Enorme), std::make_pair(0, size_t{0}));
  for (size_t Taille = 0; Taille < Empreintes.size(); ++Taille)
    ASSERT_EQ(Lire(TBytes(Empreintes.begin(), Empreintes.begin() + static_cast<std::ptrdiff_t>(Taille))).second, 0u);

  // A list of another file's elements gives no minimal stream: the whole file is sent.
  TFichier AvecNotes(Fichier("autre.vlt", {}, {1}));
  TMemoryStream Sortie;
  TBinaryFormatter Ecrivain(nullptr, true, &Sortie);
  TypeEmpreintesElementsSquelette Courte(2);
  EXPECT_FALSE(TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(&Ecrivain, &AvecNotes.Flux, {}, {}, 32, Courte,
                                                                     *AvecNotes.Squelette));
  TypeEmpreintesElementsSquelette Renommee(3);
  EXPECT_FALSE(TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(&Ecrivain, &AvecNotes.Flux, {}, {}, 32, Renommee,
                                                                     *AvecNotes.Squelette));
}

TEST_F(TransfertDelta, UnFluxMinimalAbimeEstRefuse) {
  OptionsLibrairiesCourantes.GestionTransfertFlux.CalculEmpreinteFluxComplet = true;
  TFichier Client(Fichier("client.vlt"));
  TFichier Serveur(Fichier("serveur.vlt", [](TBaseEssai& B) { B.Donnee(u"ELEVES")->FValeurs = {1, 2, 30, 4}; }, {7}));
  const TBytes Flux = FluxMinimal(Client, Serveur);
  ASSERT_EQ(Reconstituer(Flux, Client), Serveur.Octets);

  // Refused with the integrity error, or else rebuilt right.
  auto RefuseOuJuste = [&](const TBytes& AFlux) {
    try {
      return Reconstituer(AFlux, Client) == Serveur.Octets;
    } catch (const EExceptionLectureStream& E) {
      return E.Message() == u"Problème d'intégrité du flux reconstitué";
    }
  };
  // Cut at every length, and every byte changed in turn: never a wrong file, never a crash.
  for (size_t Taille = 0; Taille < Flux.size(); ++Taille)
    ASSERT_THROW(Reconstituer(TBytes(Flux.begin(), Flux.begin() + static_cast<std::ptrdiff_t>(Taille)), Client),
                 EExceptionLectureStream)
        << Taille;
  for (size_t I = 0; I < Flux.size(); ++I)
    for (Byte Masque : {Byte{0x01}, Byte{0x80}}) {
      TBytes Abime = Flux;
      Abime[I] ^= Masque;
      ASSERT_TRUE(RefuseOuJuste(Abime)) << I;
    }
}

}  // namespace
}  // namespace test
}  // namespace qv
