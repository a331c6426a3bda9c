// The administration of the served base's file: a base opened in slot 0 through the base-file
// manager (the one GetBaseXiVlt(0) gives), a refused file reported and nothing loaded, a base
// created and copied where the operator says inside the server's folders, a hosting file's load,
// the archive and restore of a base, and the identity card of the loaded base, of a ".hvlt" file,
// of a zip holding a base and of a missing one.
#include "admin/hosting/AdminGestionBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "admin/LecteurZip.h"
#include "admin/VltZipAbrevia.h"
#include "app/CmdLine.h"
#include "core/config/DonneesApplication.h"
#include "app/GestionnaireFichier.h"
#include "admin/ConstructeurArchive.h"
#include "core/systeme/ImagesPhoto.h"
#include "admin/served/FichiersServeur.h"
#include "admin/hosting/PhotosNommeesArchive.h"
#include "school/tables/core/Requetes_Photo.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/stored/core/BasesXiVlt.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/support/admin/served/AideIHMGestionFichier.h"
#include "tests/support/store/AideStore.h"
#include "core/systeme/QVPath.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

using test::TIHMEssai;

// The operator's answers: the files in order (an empty one cancels), the options, every
// question answered FOui; questions and errors kept.
class TChoixEssai : public TObjetInterfacable, public virtual IChoixAdministrationBase {
  QV_INTERFACES(TObjetInterfacable, IChoixAdministrationBase)
 public:
  TChoixEssai() : TObjetInterfacable(true) {}
  bool ChoisirFichier(const String& ATitre, const String&, const String&, String& AFichier) override {
    FTitres.push_back(ATitre);
    FProposes.push_back(AFichier);
    if (FFichiers.empty() || FFichiers.front().empty()) return false;
    AFichier = FFichiers.front();
    FFichiers.erase(FFichiers.begin());
    return true;
  }
  bool ChoisirOptionsArchivage(TOptionsArchivageBase& AOptions) override {
    FOptionsProposees = AOptions;
    AOptions = FOptions;
    return true;
  }
  bool Confirmer(const String& AMessage) override {
    FQuestions.push_back(AMessage);
    return FOui;
  }
  void AfficherErreur(const String& AMessage) override { FErreurs.push_back(AMessage); }
  std::vector<String> FFichiers, FTitres, FProposes, FQuestions, FErreurs;
  TOptionsArchivageBase FOptions, FOptionsProposees;
  bool FOui = false;
};

class GestionBaseAdministree : public ::testing::Test {
 protected:
  void SetUp() override {
    FDonneesAvant = DefinirRepertoireDonneesApplication(FDossier.Texte("donnees"));
    fs::create_directories(FDossier.Chemin() / "donnees" / "Bases de données");
    FAdmin->SetIHMGestionFichier(TRef<IIHMGestionFichier>(FIHM.get()));
    FAdmin->SetChoixAdministration(TRef<IChoixAdministrationBase>(FChoix.get()));
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
    FEnvironnement = std::make_unique<test::TEnvironnementBasesServeur>();
    GetListeBases().SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInstanciateurGestionnaireFichier::IID,
        TRef<IInterface>(static_cast<IInstanciateurGestionnaireFichier*>(Creer<TInstanciateurGestionnaireFichierServeur>().get())));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
    GetListeBases().Vider();
    GetListeBases().SetMajGlobalesTablesXi({});
    FEnvironnement.reset();
    DefinirHorloge(FHorloge);
    DefinirRepertoireDonneesApplication(FDonneesAvant);
  }
  // A path of the bases' folder of the data folder, inside the server's folders.
  String DansBases(const char* ANom) const {
    return Utf8VersString((FDossier.Chemin() / "donnees" / "Bases de données" / ANom).string());
  }
  // A school base written in the bases' folder, unloaded.
  String BaseEcriteDansBases(const char* ANom) {
    const String Nom = BaseEcrite(ANom);
    const String Cible = DansBases(ANom);
    fs::rename(fs::path(StringVersUtf8(Nom)), fs::path(StringVersUtf8(Cible)));
    return Cible;
  }
  // A new school base written to ANom and unloaded.
  String BaseEcrite(const char* ANom) {
    const String Nom = FDossier.Fichier(ANom);
    TVltNetBaseServeur* Servie = test::TEnvironnementBasesServeur::Servie();
    TRef<IErreur> Erreur;
    Servie->Creer(Nom, {}, Erreur);
    test::TEnvironnementBasesServeur::Verifier(Erreur);
    test::TEnvironnementBasesServeur::EcrireEtDecharger(Servie);
    return Nom;
  }

  test::DossierTemporaire FDossier;
  String FDonneesAvant;
  TRef<TChoixEssai> FChoix = Creer<TChoixEssai>();
  THorloge FHorloge;
  std::unique_ptr<test::TEnvironnementBasesServeur> FEnvironnement;
  TRef<TAdminServeurGestionBase> FAdmin = Creer<TAdminServeurGestionBase>();
  TRef<TIHMEssai> FIHM = Creer<TIHMEssai>();
};

TEST_F(GestionBaseAdministree, OuvrirBaseChargeLaBaseServieEtLaCarteEnVient) {
  const String Nom = BaseEcrite("Ecole.vlt");
  ASSERT_TRUE(FAdmin->OuvrirBase(Nom, TRef<IIHMGestionFichier>(FIHM.get())));
  TVltNetBaseServeur* Servie = test::TEnvironnementBasesServeur::Servie();
  ASSERT_NE(Servie, nullptr);
  EXPECT_TRUE(Servie->EstChargee());
  EXPECT_EQ(Servie->GetNomFichier(), Nom);
  ASSERT_NE(GetBaseXiVlt(0), nullptr);
  EXPECT_EQ(GetBaseXiVlt(0), Servie->GetBaseXiVlt());
  EXPECT_TRUE(FIHM->FMessages.empty());

  // The card of the loaded base, its name compared without regard to case.
  String Xml;
  FAdmin->GetCarteIdentiteBase(ChangeFileExt(Nom, u".VLT"), Xml);
  EXPECT_NE(Xml.find(u"<CARTEIDENTITE>"), String::npos);
  EXPECT_NE(Xml.find(u"<NOMBASEORIGINAL>Ecole</NOMBASEORIGINAL>"), String::npos);

  // Opening the same file again closes the loaded base first (the server saves it).
  ASSERT_TRUE(FAdmin->OuvrirBase(Nom, TRef<IIHMGestionFichier>(FIHM.get())));
  EXPECT_TRUE(test::TEnvironnementBasesServeur::Servie()->EstChargee());
}

TEST_F(GestionBaseAdministree, UnFichierRefuseEstSignaleEtRienNEstCharge) {
  FDossier.Ecrire("Faux.vlt", "pas une base");
  EXPECT_FALSE(FAdmin->OuvrirBase(FDossier.Fichier("Faux.vlt"), TRef<IIHMGestionFichier>(FIHM.get())));
  // The file's identification refuses it, with the store's message and no title.
  EXPECT_EQ(FIHM->FMessages, std::vector<String>{u"Fichier invalide"});
  EXPECT_EQ(FIHM->FTitres, std::vector<String>{u""});
  EXPECT_FALSE(EstNetBaseChargee(0));
  EXPECT_EQ(GetBaseXiVlt(0), nullptr);
  EXPECT_FALSE(FAdmin->OuvrirBase(FDossier.Fichier("Absente.vlt"), TRef<IIHMGestionFichier>(FIHM.get())));
  EXPECT_EQ(FIHM->FMessages.back(), u"Le fichier n'existe pas !");
  EXPECT_FALSE(EstNetBaseChargee(0));
}

TEST_F(GestionBaseAdministree, CarteDUnFichierHvltOuAbsent) {
  const String Nom = BaseEcrite("Lycee.vlt");
  fs::copy_file(fs::path(StringVersUtf8(Nom)), FDossier.Chemin() / "Lycee.HVLT");
  String Xml = u"avant";
  FAdmin->GetCarteIdentiteBase(FDossier.Fichier("Lycee.HVLT"), Xml);
  EXPECT_NE(Xml.find(u"<CARTEIDENTITE>"), String::npos) << StringVersUtf8(Xml);
  // The slot it used is free again, nothing else is loaded.
  for (Integer I = 0; I < GetListeBases().Nombre(); ++I) EXPECT_FALSE(EstNetBaseChargee(I)) << I;
  for (const char* Autre : {"Absente.hvlt", "Lycee.zip"}) {
    Xml = u"avant";
    FAdmin->GetCarteIdentiteBase(FDossier.Fichier(Autre), Xml);
    EXPECT_TRUE(Xml.empty()) << Autre;
  }
}

// A manager whose closing question is always answered "keep the base".
class TGestionnaireQuiGarde : public TGestionnaireFichierServeur {
 public:
  using TGestionnaireFichierServeur::TGestionnaireFichierServeur;
  bool ConfirmerFermeture(bool) override { return false; }
};

class TInstanciateurQuiGarde : public TInstanciateurGestionnaireFichier {
 public:
  using TInstanciateurGestionnaireFichier::TInstanciateurGestionnaireFichier;
  std::unique_ptr<TGestionnaireFichier> CreerGestionnaireFichier(const String& ANom, TNetBase* ABase,
                                                                 const TRef<IIHMGestionFichier>& AIHM) override {
    return std::make_unique<TGestionnaireQuiGarde>(ANom, ABase, AIHM);
  }
};

TEST_F(GestionBaseAdministree, FermetureRefuseeSaufSousUnitTests) {
  const String Nom = BaseEcrite("Garde.vlt");
  ASSERT_TRUE(FAdmin->OuvrirBase(Nom, TRef<IIHMGestionFichier>(FIHM.get())));
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInstanciateurGestionnaireFichier::IID,
      TRef<IInterface>(static_cast<IInstanciateurGestionnaireFichier*>(Creer<TInstanciateurQuiGarde>().get())));
  // The base kept: no other file is opened over it.
  EXPECT_FALSE(TGestionnaireFichier::FermerBaseAvecConfirmation(false, 0));
  EXPECT_FALSE(FAdmin->OuvrirBase(Nom, TRef<IIHMGestionFichier>(FIHM.get())));
  EXPECT_TRUE(EstNetBaseChargee(0));
  TCmdLine::DefinirParametres({u"/opt/quorvale/quorvale-serveur", u"-UnitTests"});
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseAvecConfirmation(false, -1));
  TCmdLine::DefinirParametres({u"/opt/quorvale/quorvale-serveur"});
  EXPECT_FALSE(EstNetBaseChargee(0));
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseAvecConfirmation(false, 0));
}

TEST_F(GestionBaseAdministree, CreationOuLOperateurLeDitDansLesDossiersDuServeur) {
  // Outside the server's folders: refused, nothing written.
  FIHM->FNouveauNom = FDossier.Fichier("Ailleurs.vlt");
  EXPECT_TRUE(FAdmin->CreerBase());
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "Ailleurs.vlt"));
  ASSERT_EQ(FIHM->FMessages.size(), 1u);
  EXPECT_NE(FIHM->FMessages[0].find(u"n'est pas dans un dossier du serveur"), String::npos);
  EXPECT_FALSE(EstNetBaseChargee(0));

  // In the bases' folder, the extension added: created and loaded in the current slot.
  FIHM->FNouveauNom = DansBases("Neuve");
  EXPECT_TRUE(FAdmin->CreerBase());
  EXPECT_EQ(FIHM->FDossiersProposes.back(), DansBases(""));
  ASSERT_TRUE(EstNetBaseChargee(0));
  EXPECT_EQ(test::TEnvironnementBasesServeur::Servie()->GetNomFichier(), DansBases("Neuve.vlt"));
  EXPECT_EQ(GetBaseXiVlt(0), test::TEnvironnementBasesServeur::Servie()->GetBaseXiVlt());

  // Over an existing file: refused unless replacing, the old file kept as ".bak".
  const String Ancienne = BaseEcriteDansBases("Ancienne.vlt");
  const auto Octets = test::LireOctetsFichier(Ancienne);
  FIHM->FNouveauNom = Ancienne;
  EXPECT_TRUE(FAdmin->CreerBase());
  EXPECT_EQ(FIHM->FRemplacementsDemandes, 1);
  EXPECT_FALSE(EstNetBaseChargee(0));
  EXPECT_EQ(test::LireOctetsFichier(Ancienne), Octets);
  FIHM->FRemplacer = true;
  EXPECT_TRUE(FAdmin->CreerBase());
  EXPECT_TRUE(EstNetBaseChargee(0));
  EXPECT_EQ(test::LireOctetsFichier(ChangeFileExt(Ancienne, u".bak")), Octets);
}

// An administration given no file interface asks through the process's maker when one is
// installed (the windowed program installs its windows'), else stays silent.
TEST_F(GestionBaseAdministree, SansInterfaceLaFabriqueDuProgrammeSinonLaSilencieuse) {
  const TRef<TAdminServeurGestionBase> Admin = Creer<TAdminServeurGestionBase>();
  Admin->SetChoixAdministration(TRef<IChoixAdministrationBase>(FChoix.get()));
  FIHM->FNouveauNom = DansBases("Fabriquee");
  EXPECT_TRUE(Admin->CreerBase());
  EXPECT_TRUE(FIHM->FDossiersProposes.empty());
  EXPECT_FALSE(EstNetBaseChargee(0));

  TFabriqueIHMGestionFichier Avant =
      DefinirFabriqueIHMGestionFichier([this] { return TRef<IIHMGestionFichier>(FIHM.get()); });
  EXPECT_TRUE(Admin->CreerBase());
  EXPECT_EQ(FIHM->FDossiersProposes.size(), 1u);
  EXPECT_TRUE(EstNetBaseChargee(0));
  DefinirFabriqueIHMGestionFichier(std::move(Avant));
  EXPECT_TRUE(static_cast<bool>(IHMGestionFichierParDefaut()));
  EXPECT_EQ(dynamic_cast<TIHMEssai*>(IHMGestionFichierParDefaut().get()), nullptr);
}

TEST_F(GestionBaseAdministree, CopieAcheveeOuRien) {
  const String Nom = BaseEcriteDansBases("Ecole.vlt");
  ASSERT_TRUE(FAdmin->OuvrirBase(Nom, {}));
  // Onto the loaded base's own file: refused.
  FIHM->FNouveauNom = Nom;
  FIHM->FRemplacer = true;
  EXPECT_TRUE(FAdmin->CopierBase());
  EXPECT_NE(FIHM->FMessages.back().find(u"est celui d'une base ouverte"), String::npos);
  EXPECT_EQ(FIHM->FNomsProposes.back(), u"Copie_Ecole.vlt");

  // A copy over an earlier file: the earlier one kept as ".bak", no temporary left.
  const String Copie = DansBases("Copie.vlt");
  FDossier.Ecrire("donnees/Bases de données/Copie.vlt", "ancienne");
  FIHM->FNouveauNom = Copie;
  EXPECT_TRUE(FAdmin->CopierBase());
  EXPECT_GT(fs::file_size(fs::path(StringVersUtf8(Copie))), 8u);
  EXPECT_EQ(test::LireOctetsFichier(ChangeFileExt(Copie, u".bak")).size(), 8u);
  EXPECT_FALSE(fs::exists(fs::path(StringVersUtf8(Copie + u".$$$"))));
  // The copy is a whole base: once the served base is closed, its card reads.
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseDansInterface());
  EXPECT_FALSE(EstNetBaseChargee(0));
  String Xml;
  fs::copy_file(fs::path(StringVersUtf8(Copie)), fs::path(StringVersUtf8(ChangeFileExt(Copie, u".hvlt"))));
  FAdmin->GetCarteIdentiteBase(ChangeFileExt(Copie, u".hvlt"), Xml);
  EXPECT_NE(Xml.find(u"<CARTEIDENTITE>"), String::npos);
  EXPECT_TRUE(FAdmin->OuvrirBase(Copie, {}));
}

// A teacher-edition zip unzipped beside the loaded base never replaces its files.
TEST_F(GestionBaseAdministree, ZipDeLaBaseNeRemplacePasLaBaseChargee) {
  const String Nom = BaseEcriteDansBases("Ecole.vlt");
  String Zip;
  ASSERT_TRUE(TUtilitaireZipAb::CompresserFichierDastrel(Nom, false, Zip));
  ASSERT_TRUE(FAdmin->OuvrirBase(Nom, {}));
  const TBytes Avant = test::LireOctetsFichier(Nom);
  String Decompresse;
  EXPECT_THROW(TUtilitaireZipAb::DecompresserFichierDastrel(Zip, Decompresse), EArchiveZipRefusee);
  EXPECT_EQ(test::LireOctetsFichier(Nom), Avant);
  EXPECT_FALSE(fs::exists(fs::path(StringVersUtf8(Nom + u".bak"))));
  // Closed, the same zip restores it.
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseDansInterface());
  EXPECT_TRUE(TUtilitaireZipAb::DecompresserFichierDastrel(Zip, Decompresse));
}

TEST_F(GestionBaseAdministree, CarteDUneBaseDansUnZip) {
  const String Nom = BaseEcrite("Lycee.vlt");
  const auto Dossiers = [] {
    std::vector<std::string> R;
    for (const auto& E : fs::directory_iterator(fs::path(StringVersUtf8(TPath::RepertoireTemporaire()))))
      if (E.path().filename().string().starts_with("quorvale-carte-")) R.push_back(E.path().string());
    return R;
  };
  const auto Avant = Dossiers();
  {
    TEcrivainZip Zip(FDossier.Fichier("Avec.zip"));
    Zip.AjouterOctets(u"Lisez-moi.txt", "rien");
    Zip.AjouterFichier(u"Dossier/Lycee.VLT", Nom);
    Zip.Terminer();
    TEcrivainZip Sans(FDossier.Fichier("Sans.zip"));
    Sans.AjouterOctets(u"Lycee.txt", "rien");
    Sans.Terminer();
  }
  String Xml;
  FAdmin->GetCarteIdentiteBase(FDossier.Fichier("Avec.zip"), Xml);
  EXPECT_NE(Xml.find(u"<CARTEIDENTITE>"), String::npos);
  for (const char* Autre : {"Sans.zip", "Lycee.vlt"}) {
    Xml = u"avant";
    FAdmin->GetCarteIdentiteBase(FDossier.Fichier(Autre), Xml);
    EXPECT_TRUE(Xml.empty()) << Autre;
  }
  // The extracted base is gone with its private folder; no slot stays taken.
  EXPECT_EQ(Dossiers(), Avant);
  for (Integer I = 0; I < GetListeBases().Nombre(); ++I) EXPECT_FALSE(EstNetBaseChargee(I)) << I;
}

TEST_F(GestionBaseAdministree, UnFichierHvltFermeDAbordLaBase) {
  const String Nom = BaseEcriteDansBases("Ecole.vlt");
  FDossier.Ecrire("Photos.HPhotos", "pas un zip");
  FDossier.Ecrire("Base.hvlt", "pas un zip");
  struct TCas {
    const char* Fichier;
    bool Fermee;
  };
  for (const TCas& C : {TCas{"Photos.HPhotos", false}, TCas{"Base.hvlt", true}}) {
    SCOPED_TRACE(C.Fichier);
    if (!EstNetBaseChargee(0)) {
      ASSERT_TRUE(FAdmin->OuvrirBase(Nom, {}));
    }
    FChoix->FFichiers = {FDossier.Fichier(C.Fichier)};
    FChoix->FErreurs.clear();
    EXPECT_TRUE(FAdmin->ChargerFichierHebergement());
    EXPECT_EQ(FChoix->FTitres.back(), u"Sélectionner un fichier d'archive");
    EXPECT_EQ(EstNetBaseChargee(0), !C.Fermee);
    // Not an archive: said, nothing placed.
    EXPECT_EQ(FChoix->FErreurs.size(), 1u);
  }
}

TEST_F(GestionBaseAdministree, ArchiveEtRestaurationChoisiesParLOperateur) {
  const String Nom = BaseEcriteDansBases("Ecole.vlt");
  ASSERT_TRUE(FAdmin->OuvrirBase(Nom, {}));
  // A letter template's original of the served base, archived with the letters.
  const fs::path Lettres = FDossier.Chemin() / "donnees" / "FichiersExternes" / "Courrier";
  fs::create_directories(Lettres / "Originaux");
  std::ofstream(Lettres / "Originaux" / "o.doc") << "original";
  FChoix->FOptions.LettresTypes = true;
  const String Zip = DansBases("Ecole.zip");
  FChoix->FFichiers = {Nom, Zip};
  EXPECT_TRUE(FAdmin->ArchiverBase());
  EXPECT_EQ(FChoix->FProposes, (std::vector<String>{Nom, DansBases("Ecole(vlt).zip")}));
  EXPECT_TRUE(FChoix->FOptionsProposees.Journal);
  ASSERT_TRUE(fs::exists(fs::path(StringVersUtf8(Zip))));
  const auto Octets = test::LireOctetsFichier(Zip);

  // The replacement declined: nothing written.
  FChoix->FFichiers = {Nom, Zip};
  FChoix->FOptions.Journal = true;
  EXPECT_TRUE(FAdmin->ArchiverBase());
  EXPECT_EQ(FChoix->FQuestions.back(), u"Le fichier " + Zip + u" est présent sur le disque, désirez-vous le remplacer ?");
  EXPECT_EQ(test::LireOctetsFichier(Zip), Octets);

  // Restored over the loaded base: refused; beside it, then loaded on the yes.
  FChoix->FFichiers = {Zip, Nom};
  EXPECT_TRUE(FAdmin->RecupererArchive());
  EXPECT_NE(FChoix->FErreurs.back().find(u"est celui d'une base ouverte"), String::npos);
  FChoix->FOui = true;
  FChoix->FFichiers = {Zip, DansBases("Restauree.vlt")};
  EXPECT_TRUE(FAdmin->RecupererArchive());
  EXPECT_EQ(FChoix->FProposes.back(), DansBases("Ecole_Archive.vlt"));
  EXPECT_EQ(FChoix->FQuestions.back(), u"Voulez-vous charger cette base ?");
  ASSERT_TRUE(EstNetBaseChargee(0));
  EXPECT_EQ(test::TEnvironnementBasesServeur::Servie()->GetNomFichier(), DansBases("Restauree.vlt"));
  // The letter went below the restored base's own folder; the served base's letters untouched.
  std::ifstream Restauree(StringVersUtf8(DansBases("Restauree/FichiersExternes/Courrier/Originaux/o.doc")));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(Restauree), {}), "original");
  std::vector<std::string> Servies;
  for (const auto& F : fs::recursive_directory_iterator(Lettres)) Servies.push_back(fs::relative(F.path(), Lettres).string());
  EXPECT_EQ(Servies, (std::vector<std::string>{"Originaux", "Originaux/o.doc"}));
}

TEST_F(GestionBaseAdministree, PhotosNommeesDUneArchive) {
  const String Nom = BaseEcriteDansBases("Ecole.vlt");
  ASSERT_TRUE(FAdmin->OuvrirBase(Nom, {}));
  const auto Localisation = Creer<TLocalisationPersistancePhoto>();
  Localisation->SetRepertoire(FDossier.Texte("donnees"));
  TSingletonDictionnaireExtensions::AjouterExtension(ILocalisationPersistancePhoto::IID, TRef<IInterface>(Localisation.get()));
  TBaseXiDor& Base = *GetBaseXiDor(0);
  auto* Eleves = Base.Table<TXiEleve>();
  auto* Personnels = Base.Table<TXiPersonnel>();
  const TRequetesPhoto& Requetes = *Base.Requetes<TRequetesPhoto>();
  // A picture of noise, far above the stored photos' size once encoded.
  TBitmapImage Bruit;
  Bruit.Dimensionner(500, 500);
  uint32_t Graine = 7;
  for (Byte& O : Bruit.Pixels) O = static_cast<Byte>((Graine = Graine * 1103515245u + 12345u) >> 24);
  const TBytes Grande = EncoderJpeg(Bruit, 95);
  ASSERT_GT(Grande.size(), 40960u);
  const std::string Petite = "petite photo";
  struct TCas {
    const char16_t* Nom;
    const char16_t* Prenom;
    const char* Contenu;  // nullptr: no photo; "grande": the noise; "illisible": 50,000 bytes of nothing
  };
  const TCas Cas[] = {{u"Dupont", u"Jean", "petite"}, {u"", u"", "petite"}, {u"Sans", u"Photo", nullptr},
                      {u"Le/Roux", u"Ana", "petite"}, {u"Grand", u"Format", "grande"}, {u"Mauvais", u"Fichier", "illisible"}};
  Cardinal Ident = Eleves->CompteurIdent() + 1000;
  for (const TCas& C : Cas) {
    TypeEleve E;
    Eleves->InitialiserContenu(E);
    E.Ident = ++Ident;
    E.Nom = C.Nom;
    E.Prenom = C.Prenom;
    const Cardinal Numero = Eleves->CreerArticleSansControle(E);
    if (!C.Contenu) continue;
    const fs::path Fichier(StringVersUtf8(Requetes.GetCheminPhoto(PHOTO_Eleve, Numero)));
    fs::create_directories(Fichier.parent_path());
    std::ofstream Flux(Fichier, std::ios::binary);
    if (std::string(C.Contenu) == "grande") Flux.write(reinterpret_cast<const char*>(Grande.data()), static_cast<std::streamsize>(Grande.size()));
    else if (std::string(C.Contenu) == "illisible") Flux << std::string(50000, 'x');
    else Flux << Petite;
  }
  TypePersonnel P;
  Personnels->InitialiserContenu(P);
  P.Ident = Personnels->CompteurIdent() + 1000;
  P.Nom = u"Martin";
  P.Prenom = u"Paul";
  const fs::path FichierPersonnel(StringVersUtf8(Requetes.GetCheminPhoto(PHOTO_Personnel, Personnels->CreerArticleSansControle(P))));
  fs::create_directories(FichierPersonnel.parent_path());
  std::ofstream(FichierPersonnel) << Petite;

  TypeIdentificationBase Identification;
  Identification.CalculDepuisRangBase = true;
  std::vector<String> Dossiers;
  for (TypeGenreRessourcePhoto G : {PHOTO_Eleve, PHOTO_Professeur, PHOTO_Personnel})
    Dossiers.push_back(Localisation->GetRepertoireGenre(Identification, G));
  auto Photos = std::make_unique<TEmplacementAArchiver_Photos>(Localisation->GetRepertoire(false), Dossiers);
  MettreEnModeNomme(*Photos, Base);
  TConstructeurArchive Constructeur;
  Constructeur.AjouterEmplacement(std::move(Photos));
  const String Zip = Constructeur.LancerConstruction(FDossier.Fichier("Preparation.zip"));
  TSingletonDictionnaireExtensions::SupprimerExtension(ILocalisationPersistancePhoto::IID);

  TArchiveZipLue Archive;
  Archive.Ouvrir(Zip);
  const String Eleve = TCompresseurAbZipper::NomRelatif(Localisation->GetRepertoire(false), Dossiers[0]) + u"/";
  const String Personnel = TCompresseurAbZipper::NomRelatif(Localisation->GetRepertoire(false), Dossiers[2]) + u"/";
  std::vector<String> Noms;
  for (const TEntreeZipLue& E : Archive.Entrees()) Noms.push_back(E.Nom);
  // Lower case, "." between the names, a slash made "_", nobody without a photo, the unreadable
  // large file left out, the table of contents last.
  EXPECT_EQ(Noms, (std::vector<String>{Eleve + u"dupont.jean.jpg", Eleve + u"..jpg", Eleve + u"le_roux.ana.jpg",
                                       Eleve + u"grand.format.jpg", Personnel + u"martin.paul.jpg", u"ContenuArchive.xml"}));
  EXPECT_EQ(Archive.Lire(*Archive.Chercher(Eleve + u"..jpg")), Petite);
  const std::string Reduite = Archive.Lire(*Archive.Chercher(Eleve + u"grand.format.jpg"));
  EXPECT_LE(Reduite.size(), 40960u);
  EXPECT_GT(Reduite.size(), 0u);
  const std::string Contenu = Archive.Lire(*Archive.Chercher(u"ContenuArchive.xml"));
  EXPECT_NE(Contenu.find("Delimiteur=\".\""), std::string::npos) << Contenu;
  EXPECT_NE(Contenu.find("Nomenclature=\"Nom;Prenom\""), std::string::npos) << Contenu;
  EXPECT_EQ(Contenu.find("<Professeur"), std::string::npos) << Contenu;
}

}  // namespace
}  // namespace qv
