// The product's kinds of base file: recognition by the first bytes, the main file of a base kept
// one file per table (its 316-byte header and the parameters after it), the names of older data,
// the per-table files read into a stored table of a base below 11, and the teacher edition's files.
#include "tests/support/store/AideStore.h"
#include "core/base/AuFinal.h"
#include "core/base/OctetsLE.h"
#include "core/systeme/QVPath.h"
#include "school/stored/core/NetFormattersVelTrac.h"
#include "store/ExceptionsNet.h"
#include "store/NetBaseMonoFichier.h"
#include "school/stored/people/NetXiDorTypesAnciens.h"
#include "store/NetXiDor.h"
#include "tables/Xi.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "school/tables/parameters/Type_Support.h"

namespace qv {
namespace test {
namespace {

class FormattersVelTrac : public StoreTest {};

// A file header of 276 bytes: signature, layout, then the version (application name, four
// numbers).
TOctets& EnteteFichierVlt(TOctets& AOctets, Word ASignature, Byte AVersionFichier, const std::string& AApplication,
                       std::initializer_list<Cardinal> AVersion) {
  AOctets.Mot(ASignature).Octet(AVersionFichier).Octet(0);
  AOctets.Octet(static_cast<Byte>(AApplication.size())).Ascii(AApplication).Zeros(255 - AApplication.size());
  for (Cardinal N : AVersion) AOctets.Entier(N);
  return AOctets;
}

// The 316-byte header: the file header then the identifier field (40 bytes).
TOctets& EnteteFichierIdentifie(TOctets& AOctets, Word ASignature, Byte AVersionFichier, std::initializer_list<Cardinal> AVersion,
                         const std::string& AIdentifiant) {
  EnteteFichierVlt(AOctets, ASignature, AVersionFichier, "", AVersion);
  return AOctets.Octet(static_cast<Byte>(AIdentifiant.size())).Ascii(AIdentifiant).Zeros(39 - AIdentifiant.size());
}

// The test parameter file's values ("Lycée Hoche", 2011) as an ANSI formatter writes them.
TOctets& ParametresHoche(TOctets& AOctets) { return AOctets.Chaine("Lyc\xE9" "e Hoche").Entier(2011); }

TEST_F(FormattersVelTrac, ChaqueGenreDeFichierEstReconnuParSesPremiersOctets) {
  const TBytes Ancien = {0x0A, 0, 0, 0, 5, 0, 3, 0, 0, 0};
  TBytes SauvegardeAncienne = {0xFF, 0xFF, 0, 0};
  SauvegardeAncienne.insert(SauvegardeAncienne.end(), Ancien.begin(), Ancien.end());
  TBytes EditionProfesseur = Ancien;
  EditionProfesseur[8] = 1;
  TBytes Version11 = Ancien;
  Version11[0] = 11;
  TOctets Principal, Agrege, Compteur, MonoFichier;
  EnteteFichierIdentifie(Principal, 0xFF00, 1, {10, 5, 0, 0}, "{X}");
  EnteteFichierIdentifie(Agrege, 0xFFF0, 1, {10, 2, 0, 0}, "{X}");
  EnteteFichierIdentifie(Compteur, 0xEDBD, 2, {10, 5, 0, 0}, "{X}").Entier(0);
  EnteteFichierVlt(MonoFichier, 2896, 1, "VELTRAC", {21, 0, 0, 15}).Zeros(44);

  struct TCas {
    const char* Nom;
    TBytes Octets;
    const char16_t* Classe;  // nil: not a file of the product
    Integer Code;
    const char16_t* Version;
  };
  const TCas Cas[] = {
      {"un octet", {0x0A}, nullptr, -1, u""},
      {"fichier principal ancien", Ancien, u"TVltFormatterFichierVltAncien", 1, u"10.0.5.3"},
      {"édition professeur", EditionProfesseur, nullptr, -1, u""},
      {"version 11 dans l'ancien enregistrement", Version11, nullptr, -1, u""},
      {"enregistrement coupé", TBytes(Ancien.begin(), Ancien.end() - 1), nullptr, -1, u""},
      {"sauvegarde ancienne", SauvegardeAncienne, u"TVltFormatterVelTracAncienMonoFichier", 1, u"10.0.5.3"},
      {"fichier par table sans en-tête", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0},
       u"TNetXiMultiFichierSansEnteteFormatter", -4, u""},
      {"fichier principal par tables", Principal.FOctets, u"TVltFormatterFichierVlt", 1, u"10.5.0.0"},
      {"fichier agrégé", Agrege.FOctets, u"TVltFormatterFichierVltAgrege", 1, u"10.2.0.0"},
      {"fichier par table avec compteur", Compteur.FOctets, u"TVltFormatterXiCompteur", -4, u""},
      {"fichier de base", MonoFichier.FOctets, u"TVltFormatterVLTMonoFichier", 1, u"21.0.0.15"},
  };
  TRef<IListeNetFormatterClass> Liste(Construire<TListeNetFormatterClassVelTrac>());
  EXPECT_EQ(Liste->GetClasseEcriture(), &TClasseVltFormatterVLTMonoFichier::Instance());
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const auto Formatter = essai::Lecteur(C.Octets);
    Formatter->GetFlux()->SetPosition(1);
    TypeProduitQuorvale Produit = PQV_NONASSIGNE;
    TypeVersion Version;
    TNetFormatterClass Classe = nullptr;
    EXPECT_EQ(Liste->DetecterFormatter(Formatter.get(), u".vlt", Produit, Version, Classe), C.Code);
    EXPECT_EQ(Formatter->GetFlux()->GetPosition(), 1) << "the position is kept";
    EXPECT_EQ(Classe ? Classe->NomClasse() : String(), String(C.Classe ? C.Classe : u""));
    if (C.Code == 1) {
      EXPECT_EQ(VersionEnChaine(Version, u"."), C.Version);
      EXPECT_EQ(Produit, PQV_VELTRAC);
    }
  }
  // The older files' strings are ANSI, the per-table files' and the base file's UTF-8.
  EXPECT_EQ(TClasseVltFormatterFichierVlt::Instance().GetEncodage(), &TEncoding::ANSI());
  EXPECT_EQ(TClasseVltFormatterXiCompteur::Instance().GetEncodage(), &TEncoding::UTF8());
  EXPECT_EQ(TClasseVltFormatterVLTMonoFichier::Instance().GetEncodage(), &TEncoding::UTF8());
}

// The main file of a base kept one file per table: written from the base (its program version,
// its identifier cut to 38 characters, the parameters after the header), read back into another.
TEST_F(FormattersVelTrac, LEnteteDuFichierPrincipalFaitUnAllerRetour) {
  const std::string Guid = "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";
  auto Source = NouvelleBase();
  Source->SetIdentifiant(Utf8VersString(Guid) + u"-copie");
  Source->Parametres()->FEtablissement = u"Lycée Hoche";
  Source->Parametres()->FAnnee = 2011;
  TMemoryStream Flux;
  TRef<IErreur> Erreur;
  TClasseVltFormatterFichierVlt::Instance().Creer(Source->Principal(), &Flux)->EcrireEntete(Erreur);
  EXPECT_FALSE(Erreur);

  TOctets Attendu;
  EnteteFichierVlt(Attendu, 0xFF00, 1, "VELTRAC", {21, 0, 0, 15});
  Attendu.Octet(38).Ascii(Guid).Zeros(1);
  ParametresHoche(Attendu);
  EXPECT_EQ(Flux.Octets(), Attendu.FOctets);

  auto Relue = NouvelleBase();
  Flux.SetPosition(0);
  TClasseVltFormatterFichierVlt::Instance().Creer(Relue->Principal(), &Flux)->LireEntete(Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Relue->GetIdentifiant(), Utf8VersString(Guid));
  EXPECT_EQ(Relue->Parametres()->FEtablissement, u"Lycée Hoche");
  EXPECT_EQ(Relue->Parametres()->FAnnee, 2011u);
  EXPECT_EQ(Flux.GetPosition(), Flux.GetSize());

  // A header cut short is refused before anything is read.
  Flux.SetSize(315);
  Flux.SetPosition(0);
  EXPECT_THROW(TClasseVltFormatterFichierVlt::Instance().Creer(Relue->Principal(), &Flux)->LireEntete(Erreur),
               EExceptionLectureStream);
}

// The main file of the still older layout has no header of its own: the parameter file writes
// and reads it whole, from the start of the file.
TEST_F(FormattersVelTrac, LAncienFichierPrincipalNEstQueSesParametres) {
  auto Source = NouvelleBase();
  Source->Parametres()->FEtablissement = u"Lycée Hoche";
  Source->Parametres()->FAnnee = 2011;
  TMemoryStream Flux;
  TRef<IErreur> Erreur;
  TClasseVltFormatterFichierVltAncien::Instance().Creer(Source->Principal(), &Flux)->EcrireEntete(Erreur);
  TOctets Parametres;
  EXPECT_EQ(Flux.Octets(), ParametresHoche(Parametres).FOctets);

  auto Relue = NouvelleBase();
  Flux.SetPosition(5);
  TClasseVltFormatterFichierVltAncien::Instance().Creer(Relue->Principal(), &Flux)->LireEntete(Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Relue->Parametres()->FEtablissement, u"Lycée Hoche");
  EXPECT_EQ(Relue->Parametres()->FAnnee, 2011u);
}

TEST_F(FormattersVelTrac, LesNomsDesDonneesAnciennesSontTraduitsSelonLaVersionDOrigine) {
  struct TCas {
    const char16_t* Nom;
    std::initializer_list<Byte> Version;
    const char16_t* Attendu;
  };
  const TCas Cas[] = {
      {u"SMS", {11, 5}, u"SMSENVOYE"},
      {u"SMS", {11, 9, 9}, u"SMSENVOYE"},
      {u"SMS", {12}, u"SMS"},
      {u"SMS", {12, 0}, u"SMS"},
      {u"sms", {11, 5}, u"sms"},
      {u"ETABLISSEMENT", {10, 9}, u"ETABLISSEMENTVLTAVANTDORVAN"},
      {u"LIEU", {19, 0}, u"LIEUVLTAVANTDORVAN"},
      {u"LIEU", {10, 5}, u"LIEUVLTAVANTDORVAN"},
      {u"LIEU", {20}, u"LIEU"},
      {u"RELATIONSESSIONDESTAGECLASSE", {19, 9, 9, 9}, u"RELATIONSESSIONDESTAGERESSOURCE"},
      {u"ELEVE", {10, 5}, u"ELEVE"},
  };
  auto Base = NouvelleBase();
  TMemoryStream Flux;
  const std::unique_ptr<TNetFormatter> Formatter = TClasseVltFormatterVLTMonoFichier::Instance().Creer(Base->Principal(), &Flux);
  // One buffer for every name, as the base keeps one: a longer name before leaves nothing.
  String Nom = u"UNNOMPLUSLONGQUETOUSLESAUTRESDELALISTE";
  for (const TCas& C : Cas) {
    Formatter->TraduireNomNetDonnee(C.Nom, CreerVersion(C.Version), Nom);
    EXPECT_EQ(Nom, C.Attendu) << StringVersUtf8(C.Nom) << " " << StringVersUtf8(VersionEnChaine(CreerVersion(C.Version), u"."));
  }
}

// ---------------------------------------------------------------------------------------------
// Per-table files

class TXiLieuxParTable : public TXiClientServeur<TypeLieu> {
  QV_CLASSE(TXiLieuxParTable)
};
QV_DEFINIR_CLASSE(TXiLieuxParTable, TXiClientServeur<TypeLieu>)

class TBaseLieuxParTable : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override { FLieux = AjouterTable(std::make_unique<TXiLieuxParTable>()); }
  TXiLieuxParTable* FLieux = nullptr;
};

// A base of this product below 11: its places in the raw 52-byte layout of that version, in a
// file ".LIE" of their own beside the main file.
class TNetBaseLieuxParTable : public TNetBaseMonoFichier {
 public:
  explicit TNetBaseLieuxParTable(TBaseLieuxParTable* ABase)
      : TNetBaseMonoFichier(0, &TFichierParametresEssai::Fabriquer, nullptr, nullptr,
                            TClasseFormatterBinaire::DeBinaryFormatter(), 0, ABase) {}
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  // From 11 the places are kept in the base file, in the in-memory record's own layout.
  void InstancierNetDonnees() override {
    auto* Lieux = static_cast<TBaseLieuxParTable*>(GetBaseXi())->FLieux;
    auto* Proprietaire = static_cast<IInfosNetBase*>(this);
    if (VersionInferieure(GetVersion(), CreerVersion({11})))
      AjouterNetDonnee(u".LIE", CreerPossede<TNetLieuVLTAvant11_0_0>(false, Proprietaire, u"LIEU", Lieux, GetBaseXi()));
    else
      AjouterNetDonnee(GetExtension(), CreerPossede<TNetXiDorType<TypeLieu>>(false, Proprietaire, u"LIEU", Lieux, GetBaseXi()));
  }
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseMonoFichier::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
};

constexpr Integer CTailleLieuParTable = 52;

// One place in the raw layout: ident, no department, no country, its name, no town code.
TOctets& LieuParTable(TOctets& AOctets, Cardinal AIdent, const std::string& ALibelle) {
  AOctets.Entier(AIdent).Entier(0).Entier(0);
  return AOctets.Octet(static_cast<Byte>(ALibelle.size())).Ascii(ALibelle).Zeros(30 - ALibelle.size()).Zeros(9);
}

// A blank record: record 0 of a per-table file, or a free slot.
TOctets& EnregistrementVide(TOctets& AOctets) {
  AOctets.FOctets.insert(AOctets.FOctets.end(), CTailleLieuParTable, 0xFF);
  return AOctets;
}
TOctets EnregistrementVide() {
  TOctets Octets;
  return EnregistrementVide(Octets);
}

class FichiersParTable : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    FNet.reset(Construire<TNetBaseLieuxParTable>(FXi.get()));
    FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeNetFormatterClassVelTrac>()));
    FNet->SetProduitOrigine(PQV_VELTRAC);
    FNet->SetVersion(CreerVersion({10, 5}), true);
    FNet->SetNomFichier(FDossier.Fichier("base.vlt"), false);
    FNet->SetIdentifiant(IdentifiantEssai);
  }
  void TearDown() override { FNet.reset(); }

  // Reads the file ".LIE" of these bytes; the places read, by ident.
  std::vector<TypeLieu> Lire(const TOctets& AOctets, TRef<IErreur>& AErreur) {
    TNetFichier* Fichier = FNet->FichierParExtension(u".LIE");
    EcrireOctetsFichier(Fichier->GetNomComplet(), AOctets.FOctets);
    Fichier->Ouvrir(GOF_LectureSeule, false, AErreur);
    EXPECT_FALSE(AErreur);
    TAuFinal Fermeture([&] { Fichier->Fermer(); });
    Fichier->Lire(nullptr, nullptr, AErreur);
    std::vector<TypeLieu> Lieux;
    for (Cardinal N : FXi->FLieux->ListeNumerosParIdent()) Lieux.push_back(FXi->FLieux->Lire(N));
    return Lieux;
  }
  static TOctets AvecEntete(const String& AIdentifiant, Cardinal ACompteur) {
    TOctets Octets;
    EnteteFichierIdentifie(Octets, 0xEDBD, 2, {10, 5, 0, 0}, StringVersUtf8(AIdentifiant)).Entier(ACompteur);
    return LieuParTable(Octets, 99, "jamais lu");  // record 0, skipped whatever it holds
  }

  std::unique_ptr<TBaseLieuxParTable> FXi = TBaseXi::Creer<TBaseLieuxParTable>(0);
  std::unique_ptr<TNetBaseLieuxParTable> FNet;
};

TEST_F(FichiersParTable, SeulsLesEnregistrementsEntiersApresLEnregistrementZeroSontLus) {
  struct TCas {
    const char* Nom;
    TOctets Octets;
    size_t Lieux;
  };
  TOctets UnLieu = AvecEntete(IdentifiantEssai, 12);
  LieuParTable(UnLieu, 7, "Paris").Zeros(CTailleLieuParTable - 1);  // 320 + 3R - 1 bytes
  TOctets Trou = AvecEntete(IdentifiantEssai, 12);
  EnregistrementVide(LieuParTable(Trou, 7, "Paris"));
  LieuParTable(Trou, 9, "Nantes");
  TOctets SansEntete;
  LieuParTable(EnregistrementVide(SansEntete), 7, "Paris");
  const TCas Cas[] = {
      {"en-tête et enregistrement 0 seuls (320 + R)", AvecEntete(IdentifiantEssai, 12), 0},
      {"un article et un reste de R - 1 octets", UnLieu, 1},
      {"un emplacement vide entre deux articles", Trou, 2},
      {"sans en-tête, l'enregistrement 0 seul (R)", EnregistrementVide(), 0},
      {"sans en-tête, un article", SansEntete, 1},
  };
  ASSERT_EQ(AvecEntete(IdentifiantEssai, 0).Taille(), 320u + CTailleLieuParTable);
  ASSERT_EQ(UnLieu.Taille(), 320u + 3 * CTailleLieuParTable - 1);
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    FXi->FLieux->Vider();
    TRef<IErreur> Erreur;
    const std::vector<TypeLieu> Lieux = Lire(C.Octets, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    ASSERT_EQ(Lieux.size(), C.Lieux);
    if (!Lieux.empty()) {
      EXPECT_EQ(Lieux[0].Ident, 7u);
      EXPECT_EQ(Lieux[0].Libelle, u"Paris");
    }
  }
  // The counter of a file with header goes to the table.
  EXPECT_EQ(FXi->FLieux->CompteurIdent(), 12u);
}

TEST_F(FichiersParTable, UnFichierDUneAutreBaseEstLuAvecUneErreur) {
  TOctets Octets = AvecEntete(u"{AUTRE}", 3);
  LieuParTable(Octets, 7, "Paris");
  TRef<IErreur> Erreur;
  EXPECT_EQ(Lire(Octets, Erreur).size(), 1u);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesErreur(Erreur.get()).find(u"IdentifiantBase différent dans le fichier " +
                                               FNet->FichierParExtension(u".LIE")->GetNomComplet()),
            String::npos)
      << StringVersUtf8(MessagesErreur(Erreur.get()));
}

TEST_F(FichiersParTable, UnEnteteCoupeEstRefuse) {
  TOctets CompteurCoupe;
  EnteteFichierIdentifie(CompteurCoupe, 0xEDBD, 2, {10, 5, 0, 0}, StringVersUtf8(IdentifiantEssai)).Octet(3).Octet(0);
  TOctets EnteteCoupe;
  EnteteFichierVlt(EnteteCoupe, 0xEDBD, 2, "", {10, 5, 0, 0});
  const std::pair<TOctets, const char16_t*> Cas[] = {
      {CompteurCoupe, u"Erreur lecture entête de la donnée LIEU"},
      {EnteteCoupe, u"LireEnteteFichier "},
  };
  for (const auto& [Octets, Message] : Cas) {
    TRef<IErreur> Erreur;
    try {
      Lire(Octets, Erreur);
      ADD_FAILURE() << StringVersUtf8(Message) << " not raised";
    } catch (EExceptionLectureFichier& E) {
      EXPECT_NE(MessagesErreur(E.GetErreur().get()).find(Message), String::npos)
          << StringVersUtf8(MessagesErreur(E.GetErreur().get()));
    }
    EXPECT_EQ(FXi->FLieux->NombreArticles(), 0);
  }
}

// A base below 11 opens from its main file and its per-table file through the product's list,
// is brought to the program's version, and is written whole as one base file that the same list
// reads back.
TEST_F(FichiersParTable, UneBaseParTablesSOuvreEtSEcritEnUnSeulFichier) {
  TOctets Principal;
  EnteteFichierVlt(Principal, 0xFF00, 1, "VELTRAC", {10, 5, 0, 0});
  Principal.Octet(38).Ascii(StringVersUtf8(IdentifiantEssai)).Zeros(1);
  ParametresHoche(Principal);
  TOctets Lieux = AvecEntete(IdentifiantEssai, 12);
  LieuParTable(LieuParTable(Lieux, 7, "Paris"), 9, "Nantes");
  const String Nom = FDossier.Fichier("ancienne.vlt");
  EcrireOctetsFichier(Nom, Principal.FOctets);
  EcrireOctetsFichier(ChangeFileExt(Nom, u".LIE"), Lieux.FOctets);
  FNet.reset();

  for (int Passe = 0; Passe < 2; ++Passe) {
    SCOPED_TRACE(Passe);
    auto Xi = TBaseXi::Creer<TBaseLieuxParTable>(0);
    std::unique_ptr<TNetBaseLieuxParTable> Net(Construire<TNetBaseLieuxParTable>(Xi.get()));
    Net->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeNetFormatterClassVelTrac>()));
    TRef<IErreur> Erreur;
    Net->Ouvrir(Nom, {GOF_LectureEcriture}, Erreur);
    ASSERT_TRUE(Net->EstChargee());
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    EXPECT_EQ(VersionEnChaine(Net->GetVersionOrigine(), u"."), Passe == 0 ? u"10.5.0.0" : u"21.0.0.15");
    EXPECT_EQ(Net->GetProduitOrigine(), PQV_VELTRAC);
    EXPECT_EQ(static_cast<TFichierParametresEssai*>(Net->GetFichierParametres())->FEtablissement, u"Lycée Hoche");
    ASSERT_EQ(Xi->FLieux->NombreArticles(), 2);
    EXPECT_EQ(Xi->FLieux->Lire(Xi->FLieux->NumeroDeIdent(9)).Libelle, u"Nantes");
    EXPECT_EQ(Xi->FLieux->CompteurIdent(), 12u);
    Net->Enregistrer(0, 0, Erreur, nullptr, 0, nullptr);
    ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    Net->FermerFichiers();
    const TBytes Ecrits = LireOctetsFichier(Nom);
    ASSERT_GE(Ecrits.size(), 2u);
    EXPECT_EQ(LireWordLE(Ecrits.data()), 2896) << "written as the product's single base file";
  }
}

// The teacher edition's current single file (signature 2886), written by its list and read back
// whole through it.
TEST_F(FichiersParTable, UnFichierDeNotesActuelSEcritEtSeRelitEntier) {
  TOctets Principal;
  EnteteFichierVlt(Principal, 0xFF00, 1, "VELTRAC", {10, 5, 0, 0});
  Principal.Octet(38).Ascii(StringVersUtf8(IdentifiantEssai)).Zeros(1);
  ParametresHoche(Principal);
  TOctets Lieux = AvecEntete(IdentifiantEssai, 12);
  LieuParTable(LieuParTable(Lieux, 7, "Paris"), 9, "Nantes");
  const String Nom = FDossier.Fichier("notes.vlt");
  EcrireOctetsFichier(Nom, Principal.FOctets);
  EcrireOctetsFichier(ChangeFileExt(Nom, u".LIE"), Lieux.FOctets);
  FNet.reset();
  const TRef<IListeNetFormatterClass> Dastrel(Construire<TListeNetFormatterClassDastrel>());
  for (int Passe = 0; Passe < 2; ++Passe) {
    SCOPED_TRACE(Passe);
    auto Xi = TBaseXi::Creer<TBaseLieuxParTable>(0);
    std::unique_ptr<TNetBaseLieuxParTable> Net(Construire<TNetBaseLieuxParTable>(Xi.get()));
    Net->SetListeFormatters(Passe == 0 ? TRef<IListeNetFormatterClass>(Construire<TListeNetFormatterClassVelTrac>())
                                       : Dastrel);
    TRef<IErreur> Erreur;
    Net->Ouvrir(Nom, {GOF_LectureEcriture}, Erreur);
    ASSERT_TRUE(Net->EstChargee());
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    ASSERT_EQ(Xi->FLieux->NombreArticles(), 2);
    EXPECT_EQ(Xi->FLieux->Lire(Xi->FLieux->NumeroDeIdent(7)).Libelle, u"Paris");
    EXPECT_EQ(static_cast<TFichierParametresEssai*>(Net->GetFichierParametres())->FEtablissement, u"Lycée Hoche");
    if (Passe == 1) {
      EXPECT_EQ(Net->GetProduitOrigine(), PQV_VELTRAC);
      break;
    }
    Net->SetListeFormatters(Dastrel);
    Net->Enregistrer(0, 0, Erreur, nullptr, 0, nullptr);
    ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
    Net->FermerFichiers();
    const TBytes Ecrits = LireOctetsFichier(Nom);
    ASSERT_GE(Ecrits.size(), 2u);
    EXPECT_EQ(LireWordLE(Ecrits.data()), 2886) << "the teacher edition's single base file";
  }
}

// ---------------------------------------------------------------------------------------------
// The teacher edition's files: its older file recognised by its version record, its data read in
// their fixed order by the quantities of its parameters (a vanished datum skipped by its record
// size, every count checked against the file's end), the header's version checks; its current
// single base file recognised by its signature.

// A teacher-edition base of version 10 with one stored table of the older file's order: the
// places (quantity at position 26), in their raw 52-byte layout.
class TNetBaseLieuxDastrel : public TNetBaseMonoFichier {
 public:
  explicit TNetBaseLieuxDastrel(TBaseLieuxParTable* ABase)
      : TNetBaseMonoFichier(0, &TFichierParametresEssai::Fabriquer, nullptr, nullptr,
                            TClasseFormatterBinaire::DeBinaryFormatter(), 0, ABase) {}
  void InstancierNetDonnees() override {
    auto* Lieux = static_cast<TBaseLieuxParTable*>(GetBaseXi())->FLieux;
    AjouterNetDonnee(GetExtension(), CreerPossede<TNetLieuVLTAvant11_0_0>(false, static_cast<IInfosNetBase*>(this),
                                                                           u"LIEUVLTAVANTDORVAN", Lieux, GetBaseXi()));
  }
};

class FormattersDastrel : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    FNet.reset(Construire<TNetBaseLieuxDastrel>(FXi.get()));
    FNet->SetProduitOrigine(PQV_VELTRAC);
    FNet->SetVersion(CreerVersion({10, 5}), true);
    FNet->SetNomFichier(FDossier.Fichier("notes.vlt"), false);
  }
  void TearDown() override { FNet.reset(); }

  // The older file's formatter over these data bytes, its quantities set.
  std::unique_ptr<TNetFormatter> Formatter(const TBytes& AOctets, const TypeQuantitesDonneesDastrel& AQuantites) {
    FFlux = std::make_unique<TMemoryStream>();
    FFlux->Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
    FFlux->SetPosition(0);
    auto F = TClasseVltFormatterDastrelAncien::Instance().Creer(nullptr, FFlux.get());
    static_cast<TVltFormatterDastrelAncien*>(F.get())->SetNetBase(FNet.get());
    Dastrel(*F).SetQuantitesDonnees(AQuantites);
    return F;
  }
  static IFormatterDastrelAncien& Dastrel(TNetFormatter& AFormatter) {
    return *dynamic_cast<IFormatterDastrelAncien*>(&AFormatter);
  }
  // Every datum in turn; the messages of their errors.
  static std::vector<String> ToutLire(TNetFormatter& AFormatter) {
    std::vector<String> Erreurs;
    while (AFormatter.NetDonneeSuivante()) {
      TCustomNetDonnee* Donnee = nullptr;
      TRef<IErreur> Erreur;
      AFormatter.LireNetDonnee(Donnee, Erreur);
      if (Erreur) Erreurs.push_back(MessagesErreur(Erreur.get()));
    }
    return Erreurs;
  }
  static TypeQuantitesDonneesDastrel Quantites(std::initializer_list<std::pair<size_t, Cardinal>> AValeurs) {
    TypeQuantitesDonneesDastrel Q{};
    for (const auto& [Position, Valeur] : AValeurs) Q[Position] = Valeur;
    return Q;
  }
  // Two places, then four records of the vanished follow-up categories (52 bytes each).
  static TBytes DeuxLieuxEtQuatreCategories() {
    TOctets O;
    LieuParTable(O, 7, "Paris");
    LieuParTable(O, 9, "Nantes");
    return O.Zeros(4 * 52).FOctets;
  }

  std::unique_ptr<TBaseLieuxParTable> FXi = TBaseXi::Creer<TBaseLieuxParTable>(0);
  std::unique_ptr<TNetBaseLieuxDastrel> FNet;
  std::unique_ptr<TMemoryStream> FFlux;
};

TEST_F(FormattersDastrel, LesFichiersDeLEditionProfesseurSontReconnus) {
  const TBytes Enregistrement = {0x0A, 0, 0, 0, 5, 0, 3, 0, 1, 0};
  TBytes Ancien = {0xFF, 0xFF, 0, 0};
  Ancien.insert(Ancien.end(), Enregistrement.begin(), Enregistrement.end());
  TBytes NonProfesseur = Ancien;
  NonProfesseur[12] = 0;
  TOctets MonoFichier;
  MonoFichier.Mot(2886).Octet(1).Octet(0).Zeros(300);
  struct TCas {
    const char* Nom;
    TBytes Octets;
    const char16_t* Classe;
  };
  const TCas Cas[] = {
      {"ancien fichier de notes", Ancien, u"TVltFormatterDastrelAncien"},
      {"mot 4 nul : pas un fichier de notes", NonProfesseur, u""},
      {"fichier de notes actuel", MonoFichier.FOctets, u"TVltFormatterDastrelMonoFichier"},
  };
  TRef<IListeNetFormatterClass> Liste(Construire<TListeNetFormatterClassDastrel>());
  EXPECT_EQ(Liste->GetClasseEcriture(), &TClasseVltFormatterDastrelMonoFichier::Instance());
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const auto F = essai::Lecteur(C.Octets);
    TypeProduitQuorvale Produit = PQV_NONASSIGNE;
    TypeVersion Version;
    TNetFormatterClass Classe = nullptr;
    Liste->DetecterFormatter(F.get(), u".vlt", Produit, Version, Classe);
    EXPECT_EQ(Classe ? Classe->NomClasse() : String(), String(C.Classe));
  }
  // The product's list knows neither.
  TRef<IListeNetFormatterClass> Produit(Construire<TListeNetFormatterClassVelTrac>());
  const auto F = essai::Lecteur(MonoFichier.FOctets);
  TypeProduitQuorvale P = PQV_NONASSIGNE;
  TypeVersion V;
  TNetFormatterClass Classe = nullptr;
  Produit->DetecterFormatter(F.get(), u".vlt", P, V, Classe);
  EXPECT_EQ(Classe, nullptr);
}

TEST_F(FormattersDastrel, LesDonneesSuiventLesQuantitesEtUneDonneeDisparueEstSautee) {
  auto F = Formatter(DeuxLieuxEtQuatreCategories(), Quantites({{26, 2}, {100, 4}}));
  const std::vector<String> Erreurs = ToutLire(*F);
  EXPECT_EQ(FXi->FLieux->NombreArticles(), 2u);
  EXPECT_EQ(FFlux->GetPosition(), FFlux->GetSize());
  // Each vanished datum once, the follow-up categories among them; "DUREESANCTION" skips nothing.
  Integer Categories = 0;
  for (const String& E : Erreurs) {
    EXPECT_NE(E.find(u"est écrite dans le fichier mais n'est plus connue (peut-être normal)"), String::npos);
    if (E.find(u"CATEGORIESUIVI") != String::npos) ++Categories;
  }
  EXPECT_EQ(Categories, 1);
  EXPECT_EQ(Erreurs.size(), 5u);

  // A second set of quantities replaces them but keeps the order built from the first.
  Dastrel(*F).SetQuantitesDonnees(Quantites({{26, 5}}));
  EXPECT_EQ(Dastrel(*F).GetQuantiteDonnee(u"LIEUVLTAVANTDORVAN"), 2u);
  TypeQuantitesDonneesDastrel Relues{};
  Dastrel(*F).GetQuantitesDonnees(Relues);
  EXPECT_EQ(Relues[26], 5u);
  EXPECT_EQ(Relues[100], 0u);
}

TEST_F(FormattersDastrel, SansQuantiteToutEstLuVide) {
  auto F = Formatter({}, Quantites({}));
  ToutLire(*F);
  EXPECT_EQ(FXi->FLieux->NombreArticles(), 0u);
  EXPECT_FALSE(F->NetDonneeSuivante());
}

// A quantity beyond the bytes left is refused before anything is made, however large (a count
// times a record size past 32 bits included), and so is the file cut at any byte.
TEST_F(FormattersDastrel, UneQuantiteAuDelaDuFichierEstRefusee) {
  const TBytes Octets = DeuxLieuxEtQuatreCategories();
  struct TCas {
    const char* Nom;
    TypeQuantitesDonneesDastrel Quantites;
  };
  const TCas Cas[] = {
      {"un lieu de trop", Quantites({{26, 3}, {100, 4}})},
      {"une catégorie de trop", Quantites({{26, 2}, {100, 5}})},
      {"un compte de lieux sur 32 bits", Quantites({{26, 0xFFFFFFFF}})},
      {"un compte de catégories sur 32 bits", Quantites({{26, 2}, {100, 0xFFFFFFFF}})},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    FXi->FLieux->Vider();
    auto F = Formatter(Octets, C.Quantites);
    EXPECT_THROW(ToutLire(*F), EExceptionLectureStream);
    EXPECT_LE(FXi->FLieux->NombreArticles(), 2u);
  }
  for (size_t Taille = 0; Taille < Octets.size(); ++Taille) {
    SCOPED_TRACE(Taille);
    FXi->FLieux->Vider();
    auto F = Formatter(TBytes(Octets.begin(), Octets.begin() + static_cast<std::ptrdiff_t>(Taille)),
                       Quantites({{26, 2}, {100, 4}}));
    EXPECT_THROW(ToutLire(*F), EExceptionLectureStream);
  }
}

TEST_F(FormattersDastrel, LaVersionDeLEnTeteEstControleeAvantLaSuite) {
  // The second mark and the 64-byte header: version bytes at 0, 2 and 4, the fourth number at 6.
  auto Entete = [](Byte AV1, Byte AV2, Byte AV3, Byte AV4) {
    TOctets O;
    O.Mot(0).Octet(AV1).Octet(0).Octet(AV2).Octet(0).Octet(AV3).Octet(0).Octet(AV4).Zeros(57);
    return O.FOctets;
  };
  struct TCas {
    const char* Nom;
    TBytes Octets;
    TypeCauseAbandonLecture Cause;
    const char16_t* Message;
  };
  const TCas Cas[] = {
      {"7.0", Entete(7, 0, 9, 0), VersionTropAncienne, u"inférieure à 8.0"},
      {"21.0.1", Entete(21, 0, 1, 0), VersionUlterieure, u"plus récente"},
      {"en-tête coupé", TBytes(40, 0), ErreurInconnue, u"le fichier est altéré"},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    auto F = Formatter(C.Octets, {});
    TypeEnteteParametresAncien H{};
    try {
      Dastrel(*F).LireEnteteParametresAnciens(FNet.get(), H);
      ADD_FAILURE() << "read";
    } catch (EExceptionAbandonLecture& E) {
      EXPECT_EQ(E.Cause(), C.Cause);
      ASSERT_TRUE(E.GetErreur());
      EXPECT_NE(E.GetErreur()->GetMessage().find(C.Message), String::npos) << StringVersUtf8(E.GetErreur()->GetMessage());
    }
  }
  // 21.0.0 is read whatever its byte 6, which becomes the base's fourth number under state bit 11.
  FNet->AjouterEtat(11);
  {
    auto F = Formatter(Entete(21, 0, 0, 200), {});
    TypeEnteteParametresAncien H{};
    Dastrel(*F).LireEnteteParametresAnciens(FNet.get(), H);
    EXPECT_EQ(H[6], 200);
    EXPECT_EQ(VersionEnChaine(FNet->GetVersion(), u"."), u"21.0.0.200");
    EXPECT_EQ(FFlux->GetPosition(), 66) << "the mark and the header";
  }
  // Nothing of such a file is ever written.
  auto F = Formatter({}, {});
  TRef<IErreur> Erreur;
  F->EcrireEntete(Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(FFlux->GetSize(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
