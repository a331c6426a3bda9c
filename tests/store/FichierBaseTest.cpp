// The base file as it lies on disk: its bytes, its headers and versions, its refusal of damaged
// files, and the lock that keeps a second writer out.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "tests/support/store/AideStore.h"

namespace qv {
namespace test {
namespace {

const String& Identifiant = IdentifiantEssai;

class FichierBase : public StoreTest {
 protected:
  // The bytes BaseEcrite and AjouterCommandes({{ELEVES, 4}, {CLASSES, 11}}) give.
  static TOctets OctetsAttendus(bool AvecCommandes) {
    TOctets A;
    A.Mot(2896).Octet(1).Octet(1);                                     // signature, layout 1.1
    A.Octet(7).Ascii("VELTRAC").Zeros(248);                            // application name
    A.Entier(21).Entier(0).Entier(0).Entier(15);                       // program version
    A.Entier(2).Octet(38).Ascii(StringVersUtf8(Identifiant)).Zeros(1);  // base header
    A.Chaine("PARAM").Section(TOctets().Chaine("Lyc\xC3\xA9" "e Hoche").Entier(2011));
    A.Chaine("DATA").Chaine("ELEVES").Chaine("TDonneeEssai").Section(TOctets().Entier(3).Entier(1).Entier(2).Entier(3));
    A.Chaine("DATA").Chaine("CLASSES").Chaine("TDonneeEssai").Section(TOctets().Entier(1).Entier(10));
    if (AvecCommandes) {
      A.Chaine("CMD").Section(TOctets().Chaine("TCOMMANDEESSAI").Chaine("ELEVES").Entier(4));
      A.Chaine("CMD").Section(TOctets().Chaine("TCOMMANDEESSAI").Chaine("CLASSES").Entier(11));
    }
    return A;
  }
};

TEST_F(FichierBase, UneBaseEcriteEtReluOctetPourOctet) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  {
    auto Base = BaseEcrite(Nom);
    EXPECT_EQ(LireOctetsFichier(Nom), OctetsAttendus(false).FOctets);
    AjouterCommandes(*Base, {{u"ELEVES", 4}, {u"CLASSES", 11}});
    const TBytes Octets = LireOctetsFichier(Nom);
    EXPECT_EQ(Octets, OctetsAttendus(true).FOctets);
    // The fixed offsets of the layout.
    ASSERT_GT(Octets.size(), 330u);
    EXPECT_EQ(Octets[0], 0x50);                                       // signature 2896
    EXPECT_EQ(Octets[1], 0x0B);
    EXPECT_EQ(Octets[276], 2);                                        // NombreNetDonnees
    EXPECT_EQ(Octets[280], 38);                                       // identifier length
    EXPECT_EQ(Octets[319], 0);                                        // the 40th byte of the field
    EXPECT_EQ(TBytes(Octets.begin() + 320, Octets.begin() + 329), (TBytes{5, 0, 0, 0, 'P', 'A', 'R', 'A', 'M'}));
  }

  auto Relue = NouvelleBase();
  Relue->SetNomFichier(Nom, false);
  std::vector<String> Classes;
  TRef<IErreur> Erreur;
  LireFichierPrincipal(*Relue, &Classes, Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  EXPECT_EQ(Relue->GetIdentifiant(), Identifiant);
  EXPECT_EQ(VersionEnChaine(Relue->GetVersion(), u"."), u"21.0.0.15");
  EXPECT_EQ(VersionEnChaine(Relue->GetVersionOrigine(), u"."), u"21.0.0.15");
  EXPECT_EQ(Relue->Parametres()->FEtablissement, u"Lycée Hoche");
  EXPECT_EQ(Relue->Parametres()->FAnnee, 2011u);
  // The commands were replayed on the data read.
  EXPECT_EQ(Relue->Donnee(u"ELEVES")->FValeurs, (std::vector<Integer>{1, 2, 3, 4}));
  EXPECT_EQ(Relue->Donnee(u"CLASSES")->FValeurs, (std::vector<Integer>{10, 11}));
  EXPECT_EQ(Classes, (std::vector<String>{u"TXiEssaiELEVES", u"TXiEssaiCLASSES"}));

  // Written whole again, the file holds the data with the commands applied, and no command.
  TRef<IErreur> ErreurEcriture;
  Relue->Principal()->Fermer();
  Relue->Principal()->CreerFichier(GOF_LectureEcriture, ErreurEcriture);
  Relue->Principal()->Ecrire(nullptr, nullptr, ErreurEcriture);
  ASSERT_FALSE(ErreurEcriture);
  const TBytes Reecrit = LireOctetsFichier(Nom);
  EXPECT_EQ(Reecrit.size(), OctetsAttendus(false).Taille() + 8);  // one more value in each datum
  EXPECT_EQ(std::search(Reecrit.begin(), Reecrit.end(), std::begin("CMD"), std::end("CMD") - 1), Reecrit.end());
}

TEST_F(FichierBase, UneBaseTronqueeAChaqueOctetEstRefuseeProprementSaufParmiSesCommandes) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  TBytes Complet;
  {
    auto Base = BaseEcrite(Nom);
    AjouterCommandes(*Base, {{u"ELEVES", 4}});
    AjouterCommandes(*Base, {{u"CLASSES", 11}});
    Complet = LireOctetsFichier(Nom);
  }
  const TOctets SansCommande = OctetsAttendus(false);
  const size_t FinDonnees = SansCommande.Taille();
  const size_t FinPremiereCommande = FinDonnees + 4 + 3 + 4 + 4 + 14 + 4 + 6 + 4;
  ASSERT_LT(FinPremiereCommande, Complet.size());

  const String Tronque = FDossier.Fichier("tronque.vlt");
  for (size_t Taille = 0; Taille < Complet.size(); ++Taille) {
    SCOPED_TRACE(Taille);
    EcrireOctetsFichier(Tronque, TBytes(Complet.begin(), Complet.begin() + static_cast<std::ptrdiff_t>(Taille)));
    auto Base = NouvelleBase();
    Base->SetNomFichier(Tronque, false);
    TRef<IErreur> Erreur;
    bool Refuse = false;
    try {
      LireFichierPrincipal(*Base, nullptr, Erreur);
    } catch (const EExceptionNet& E) {
      Refuse = true;
      EXPECT_FALSE(E.Message().empty());
    }
    if (Taille >= FinDonnees) {
      // Cut among the commands (what a crash during an append leaves): the file reads as the
      // whole commands before the cut.
      EXPECT_FALSE(Refuse);
      EXPECT_FALSE(Erreur);
      EXPECT_EQ(Base->Donnee(u"ELEVES")->FValeurs.size(), Taille < FinPremiereCommande ? 3u : 4u);
    } else {
      EXPECT_TRUE(Refuse);
    }
  }
}

TEST_F(FichierBase, DesOctetsEnTropOuDesTaillesHostilesSontRefuses) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  TBytes Complet;
  {
    auto Base = BaseEcrite(Nom);
    AjouterCommandes(*Base, {{u"ELEVES", 4}});
    Complet = LireOctetsFichier(Nom);
  }
  const size_t DebutDonnees = 320 + 9 + 4 + 4 + 12 + 4;  // after the parameter section
  const size_t TailleEleves = DebutDonnees + 8 + 10 + 16;  // size field of the ELEVES section
  const size_t TailleCommande = OctetsAttendus(false).Taille() + 4 + 3;
  struct TCas {
    const char* Nom;
    std::function<void(TBytes&)> Abimer;
    const char16_t* Message;
  };
  const TCas Cas[] = {
      {"signature d'un autre format", [](TBytes& O) { O[0] = 0x34; O[1] = 0x12; }, u"Format de fichier inconnu"},
      {"en-tête de fichier tronqué", [](TBytes& O) { O.resize(200); }, u"LireEnteteFichier"},
      {"en-tête de base tronqué", [](TBytes& O) { O.resize(300); }, u"LireEnteteFichier"},
      {"taille de commande plus courte que la commande", [=](TBytes& O) { --O[TailleCommande]; }, u"LireCommande"},
      {"taille de section de paramètres démesurée",
       [](TBytes& O) { O[329] = 0xFF; O[330] = 0xFF; O[331] = 0xFF; O[332] = 0x7F; }, u"LireEnteteFichier"},
      {"taille de section de paramètres négative", [](TBytes& O) { O[332] = 0x80; }, u"LireEnteteFichier"},
      {"marqueur de paramètres absent", [](TBytes& O) { O[324] = 'X'; }, u"LireEnteteFichier"},
      {"identifiant plus long que son champ", [](TBytes& O) { O[280] = 200; }, u"LireEnteteFichier"},
      {"une donnée de plus que l'en-tête n'en annonce", [](TBytes& O) { O[276] = 1; },
       u"Nombre de tables lues inférieur au nombre de tables écrites"},
      {"une donnée de moins", [](TBytes& O) { O[276] = 3; },
       u"Nombre de tables lues inférieur au nombre de tables écrites"},
      {"taille de donnée plus longue que son contenu", [=](TBytes& O) { O[TailleEleves] += 4; },
       u"Différence de taille écrite et lue de la netdonnee ELEVES"},
      {"nombre d'éléments d'une donnée démesuré",
       [=](TBytes& O) { O[DebutDonnees + 8 + 10 + 16 + 4 + 3] = 0x40; }, u"Erreur de lecture du flux"},
  };
  const String Abime = FDossier.Fichier("abime.vlt");
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TBytes Octets = Complet;
    C.Abimer(Octets);
    EcrireOctetsFichier(Abime, Octets);
    {
      auto Base = NouvelleBase();
      Base->SetNomFichier(Abime, false);
      TRef<IErreur> Erreur;
      try {
        LireFichierPrincipal(*Base, nullptr, Erreur);
        ADD_FAILURE() << "lu sans erreur";
      } catch (EExceptionNet& E) {
        const String Messages = MessagesErreur(E.GetResultat().get());
        EXPECT_NE(Messages.find(C.Message), String::npos) << StringVersUtf8(Messages);
      }
    }
    // Refusing a file never touches it.
    EXPECT_EQ(LireOctetsFichier(Abime), Octets);
  }
}

TEST_F(FichierBase, VersionsDeLEnTete) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  BaseEcrite(Nom).reset();
  const TBytes Complet = LireOctetsFichier(Nom);

  // Layout 1.0: a 4-byte base header without identifier; the base gets an empty identifier.
  TBytes Ancien = Complet;
  Ancien[3] = 0;
  Ancien.erase(Ancien.begin() + 280, Ancien.begin() + 320);
  const String NomAncien = FDossier.Fichier("ancien.vlt");
  EcrireOctetsFichier(NomAncien, Ancien);
  {
    auto Base = NouvelleBase();
    Base->SetIdentifiant(u"{avant}");
    Base->SetNomFichier(NomAncien, false);
    TRef<IErreur> Erreur;
    LireFichierPrincipal(*Base, nullptr, Erreur);
    EXPECT_FALSE(Erreur);
    EXPECT_EQ(Base->GetIdentifiant(), u"");
    EXPECT_EQ(Base->Donnee(u"ELEVES")->FValeurs, (std::vector<Integer>{1, 2, 3}));
    // Written again, it gets layout 1.1 and the 44-byte header.
    Base->NouvelIdentifiant();
    Base->Principal()->Fermer();
    Base->Principal()->CreerFichier(GOF_LectureEcriture, Erreur);
    Base->Principal()->Ecrire(nullptr, nullptr, Erreur);
    const TBytes Reecrit = LireOctetsFichier(NomAncien);
    EXPECT_EQ(Reecrit[2], 1);
    EXPECT_EQ(Reecrit[3], 1);
    EXPECT_EQ(Reecrit.size(), Complet.size());
  }

  // The identifier is stored cut to 38 characters.
  {
    auto Base = NouvelleBase();
    Base->SetIdentifiant(String(45, u'A'));
    const String NomLong = FDossier.Fichier("long.vlt");
    Base->SetNomFichier(NomLong, false);
    TRef<IErreur> Erreur;
    Base->Principal()->CreerFichier(GOF_LectureEcriture, Erreur);
    Base->Principal()->Ecrire(nullptr, nullptr, Erreur);
    const TBytes Octets = LireOctetsFichier(NomLong);
    EXPECT_EQ(Octets[280], 38);
    EXPECT_EQ(Octets[318], 'A');
    EXPECT_EQ(Octets[319], 0);
  }

  // A file of a later version: the detection reads its version, the base refuses it.
  TBytes Ulterieur = Complet;
  Ulterieur[260] = 22;
  const String NomUlterieur = FDossier.Fichier("ulterieur.vlt");
  EcrireOctetsFichier(NomUlterieur, Ulterieur);
  auto Base = NouvelleBase();
  TNetFormatterClass Classe = nullptr;
  TypeProduitQuorvale Produit = PQV_NONASSIGNE;
  TypeVersion Version;
  EXPECT_EQ(Base->GetListeFormatters()->DetecterFichier(NomUlterieur, Classe, Produit, Version), 1);
  EXPECT_EQ(Classe, &TClasseFormatterEssai::Instance());
  EXPECT_EQ(Produit, PQV_VELTRAC);
  EXPECT_EQ(VersionEnChaine(Version, u"."), u"22.0.0.15");
  EXPECT_EQ(Version.NomApplication, u"VELTRAC");
  TRef<IErreur> Erreur;
  EXPECT_EQ(Base->VerifierLisible(1, Classe, Erreur, Version), -1);
  ASSERT_TRUE(Erreur);
  EXPECT_EQ(Erreur->GetMessage(), u"Lecture de base ultérieure impossible");
  // Only the first three numbers count.
  EXPECT_EQ(Base->VerifierLisible(1, Classe, Erreur, CreerVersion({21, 0, 0, 99})), 0);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Base->VerifierLisible(-1, Classe, Erreur, Version), 0);
  EXPECT_EQ(Base->GetListeFormatters()->DetecterFichier(FDossier.Fichier("absent.vlt"), Classe, Produit, Version), -3);
  EcrireOctetsFichier(FDossier.Fichier("autre.vlt"), TBytes{'P', 'K', 3, 4});
  EXPECT_EQ(Base->GetListeFormatters()->DetecterFichier(FDossier.Fichier("autre.vlt"), Classe, Produit, Version), -1);
}

TEST_F(FichierBase, LesCommandesDUneBaseEnConversionNeSontPasRejouees) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  {
    auto Base = BaseEcrite(Nom);
    AjouterCommandes(*Base, {{u"ELEVES", 4}});
  }
  // Read by a program of version 22, the base of version 21 is being converted: its commands
  // were recorded against the older layout.
  auto Base = NouvelleBase(CreerVersion({22, 0, 0, 1}, u"VELTRAC"));
  Base->SetNomFichier(Nom, false);
  TRef<IErreur> Erreur;
  EXPECT_THROW(LireFichierPrincipal(*Base, nullptr, Erreur), EExceptionLectureCommandesSurConversion);
  EXPECT_TRUE(Base->AEtat(EB_Conversion));

  // Without commands it is read, and stays in conversion.
  const String SansCommande = FDossier.Fichier("sans.vlt");
  { auto Ecrite = BaseEcrite(SansCommande); }
  auto Autre = NouvelleBase(CreerVersion({22, 0, 0, 1}, u"VELTRAC"));
  Autre->SetNomFichier(SansCommande, false);
  LireFichierPrincipal(*Autre, nullptr, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_TRUE(Autre->AEtat(EB_Conversion));
  EXPECT_EQ(VersionEnChaine(Autre->GetVersion(), u"."), u"21.0.0.15");
}

TEST_F(FichierBase, UnSecondEcrivainEstRefuseTantQueLaBaseEstOuverte) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  auto Ecrivain = BaseEcrite(Nom);

  auto Second = NouvelleBase();
  Second->SetNomFichier(Nom, false);
  TRef<IErreur> Erreur;
  Second->Principal()->Ouvrir(GOF_LectureEcriture, false, Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_EQ(Erreur->GetMessage(), u"Impossible d'ouvrir le fichier " + Nom);
  EXPECT_EQ(Second->Principal()->GetHandle(), nullptr);
  Second->Principal()->Ouvrir(GOF_LectureEcritureExclusive, false, Erreur);
  EXPECT_TRUE(Erreur);
  // Replacing the file is refused too, and leaves it whole.
  EXPECT_THROW(Second->Principal()->CreerFichier(GOF_LectureEcriture, Erreur), EFCreateError);
  EXPECT_EQ(LireOctetsFichier(Nom), OctetsAttendus(false).FOctets);

  // A reader that lets others write may read it.
  auto Lecteur = NouvelleBase();
  Lecteur->SetNomFichier(Nom, false);
  LireFichierPrincipal(*Lecteur, nullptr, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Lecteur->Donnee(u"ELEVES")->FValeurs.size(), 3u);

  // The whole file written again is still held: the lock moved to the new file.
  Ecrivain->Principal()->Ecrire(nullptr, nullptr, Erreur);
  ASSERT_FALSE(Erreur);
  Second->Principal()->Ouvrir(GOF_LectureEcriture, false, Erreur);
  EXPECT_TRUE(Erreur);

  // Once the writer has closed it, the second one may.
  Ecrivain->Principal()->Fermer();
  Second->Principal()->Ouvrir(GOF_LectureEcriture, false, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_NE(Second->Principal()->GetHandle(), nullptr);
}

TEST_F(FichierBase, UneImageIncompleteNeRemplacePasLeFichier) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  auto Base = BaseEcrite(Nom);
  const TBytes Avant = LireOctetsFichier(Nom);
  Base->Donnee(u"CLASSES")->FValeurs = {10, 20};
  Base->Donnee(u"CLASSES")->FEchecs = {"contenu"};
  TRef<IErreur> Erreur;
  Base->Principal()->Ecrire(nullptr, nullptr, Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesErreur(Erreur.get()).find(u"Erreur de sérialisation NetDonnee CLASSES"), String::npos);
  EXPECT_EQ(LireOctetsFichier(Nom), Avant);
  // Nothing is left behind beside the base.
  size_t Fichiers = 0;
  for ([[maybe_unused]] const auto& E : std::filesystem::directory_iterator(FDossier.Chemin())) ++Fichiers;
  EXPECT_EQ(Fichiers, 1u);

  // The image still goes into a target stream, with its error.
  TBinaryFormatter Cible(nullptr, true);
  Base->Principal()->Ecrire(&Cible, nullptr, Erreur);
  EXPECT_TRUE(Erreur);
  EXPECT_GT(Cible.GetFlux()->GetSize(), 4);
}

TEST_F(FichierBase, UnAjoutImpossibleLaisseLeFichierIntact) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  { auto Base = BaseEcrite(Nom); }
  const TBytes Avant = LireOctetsFichier(Nom);
  auto Base = NouvelleBase();
  Base->SetNomFichier(Nom, false);
  TRef<IErreur> Erreur;
  Base->Principal()->Ouvrir(GOF_LectureSeule, false, Erreur);  // a handle that cannot write
  ASSERT_FALSE(Erreur);
  TCommandeModificationPossedee Commande(Construire<TCommandeEssai>(false, Base->TrouverNetDonnee(u"ELEVES"), 4));
  EXPECT_THROW(Base->Principal()->EcrireCommandes({Commande.get()}, Erreur), EExceptionEcritureFichier);
  EXPECT_TRUE(Base->Principal()->BesoinFlush());
  EXPECT_EQ(LireOctetsFichier(Nom), Avant);

  // Without a handle: refused at once.
  Base->Principal()->Fermer();
  EXPECT_THROW(Base->Principal()->EcrireCommandes({Commande.get()}, Erreur), EExceptionEcritureFichier);
}

}  // namespace
}  // namespace test
}  // namespace qv
