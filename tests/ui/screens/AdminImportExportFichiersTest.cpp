// The window's import administration over real files: a school base written to its file and
// loaded as the current base through the server's base-file manager, the window's own
// environment (its boxes noted, its screens answered by the modal pilot, its file dialog by the
// test). Each flow that goes to its end writes the base's file, its operation recorded once in
// the base's history (read back from the file); each cancel or refusal leaves the file byte for
// byte as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "admin/hosting/AdminGestionBase.h"
#include "admin/served/FichiersServeur.h"
#include "core/base/DateHeure.h"
#include "core/config/DonneesApplication.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/support/admin/served/AideIHMGestionFichier.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/AdminImportExportFenetre.h"
#include "ui/screens/EcnCorrespondanceKrT.h"
#include "ui/widgets/FicheModale.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string LireOctets(const fs::path& AFichier) {
  std::ifstream F(AFichier, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(F), {});
}

fs::path FichierStsCommis() {
  const char* Dossier = std::getenv("QV_DONNEES_NATIONALES");
  return fs::path(Dossier ? Dossier : "") / "stsweb" / "donnees" / "sts_emp_0750001A_2026.xml";
}

struct TBoiteFichiers {
  String Message, Titre;
  Byte Genre;
};

class AdminImportExportFichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    FDonneesAvant = DefinirRepertoireDonneesApplication(FDossier.Texte("donnees"));
    fs::create_directories(FDossier.Chemin() / "donnees" / "Bases de données");
    FHorloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
    FEnvironnement = std::make_unique<test::TEnvironnementBasesServeur>();
    GetListeBases().SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInstanciateurGestionnaireFichier::IID,
        TRef<IInterface>(static_cast<IInstanciateurGestionnaireFichier*>(Creer<TInstanciateurGestionnaireFichierServeur>().get())));
    FAdmin->SetIHMGestionFichier(TRef<IIHMGestionFichier>(FIHM.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationGestionBase::IID,
                                                       TRef<IInterface>(static_cast<IAdministrationGestionBase*>(FAdmin.get())));
    FAfficheur = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& AMessage, const String& ATitre, Byte AGenre, Byte, IControleAffichage*,
                                bool, bool) {
      Boites.push_back({AMessage, ATitre, AGenre});
      return AGenre == GBM_Confirmation ? Reponse : mrOk;
    };
    FPilote = TFicheModale::DefinirPilote([this](TFicheModale& AFiche) {
      ++Ecrans;
      if (dynamic_cast<TFicheCorrespondanceKrT*>(&AFiche)) {
        ++EcransCorrespondance;
        AFiche.FermerAvec(ValiderCorrespondance ? cCorrespondanceValidee : mrCancel);
        return;
      }
      AFiche.FermerAvec(mrCancel);
    });
    FChoix = DefinirChoixFichierImportExport([this](const String& ATitre, const String&, const String&) {
      TitresChoix.push_back(ATitre);
      return FichierChoisi;
    });
    PublierAdminImportExportDonnees(EnvironnementAdminImportExportFenetre());
    Service = AdminImportExportDonnees();
    ASSERT_TRUE(Service);

    Base = FDossier.Chemin() / "Ecole.vlt";
    TVltNetBaseServeur* Servie = test::TEnvironnementBasesServeur::Servie();
    ASSERT_NE(Servie, nullptr);
    TRef<IErreur> Erreur;
    Servie->Creer(Utf8VersString(Base.string()), {}, Erreur);
    test::TEnvironnementBasesServeur::Verifier(Erreur);
    test::TEnvironnementBasesServeur::EcrireEtDecharger(Servie);
    // A copy of the same base, as the school's other server holds it.
    fs::copy_file(Base, FDossier.Chemin() / "Copie.vlt");
    ASSERT_TRUE(FAdmin->OuvrirBase(Utf8VersString(Base.string()), TRef<IIHMGestionFichier>(FIHM.get())));
    SetNumeroBaseCourante(0);
    ASSERT_TRUE(EstNetBaseChargee(0));
    Avant = LireOctets(Base);
  }
  void TearDown() override {
    Service = {};
    RetirerAdminImportExportDonnees();
    DefinirChoixFichierImportExport(std::move(FChoix));
    TFicheModale::DefinirPilote(std::move(FPilote));
    AfficheurMessage() = FAfficheur;
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationGestionBase::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
    GetListeBases().Vider();
    GetListeBases().SetMajGlobalesTablesXi({});
    SetNumeroBaseCourante(0);
    FEnvironnement.reset();
    DefinirHorloge(FHorloge);
    DefinirRepertoireDonneesApplication(FDonneesAvant);
  }

  // The base's file read back in the served slot (the current base closed unwritten first): how
  // many times each operation is in its history, and its teachers.
  struct TRelu {
    bool Lue = false;
    Integer Operations = 0, Professeurs = 0;
  };
  TRelu Relire(TypeInfoBaseOperation AOperation) {
    TRelu R;
    TVltNetBaseServeur* Servie = test::TEnvironnementBasesServeur::Servie();
    if (!Servie) return R;
    if (Servie->EstChargee()) Servie->Fermer(false, 0, nullptr, 0);
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(Base.string()), {GOF_LectureSeule}, Erreur);
    if (Erreur && Erreur->EstErreur()) return R;
    TBaseXiVlt& Xi = *Servie->GetBaseXiVlt();
    R.Lue = true;
    TXiInformationBase& J = *Xi.Table<TXiInformationBase>();
    for (Cardinal N : J.ListeNumeros())
      if (J.Lire(N).Operation == AOperation) ++R.Operations;
    R.Professeurs = Integer(Xi.Table<TXiProfesseur>()->NombreArticles());
    Servie->Fermer(false, 0, nullptr, 0);
    return R;
  }
  bool Inchangee() const { return LireOctets(Base) == Avant; }
  String Messages() const {
    String T;
    for (const TBoiteFichiers& B : Boites) T += B.Message + u"\n";
    return T;
  }

  fs::path Base;
  std::string Avant;
  String FichierChoisi;
  std::vector<String> TitresChoix;
  std::vector<TBoiteFichiers> Boites;
  Integer Reponse = mrYes;
  Integer Ecrans = 0, EcransCorrespondance = 0;
  bool ValiderCorrespondance = false;
  TRef<IAdminImportExportDonnees> Service;

 private:
  test::DossierTemporaire FDossier;
  String FDonneesAvant;
  THorloge FHorloge;
  std::unique_ptr<test::TEnvironnementBasesServeur> FEnvironnement;
  TRef<TAdminServeurGestionBase> FAdmin = Creer<TAdminServeurGestionBase>();
  TRef<test::TIHMEssai> FIHM = Creer<test::TIHMEssai>();
  TAfficheurMessage FAfficheur;
  TFicheModale::TPilote FPilote;
  TChoixFichierImportExport FChoix;

 protected:
  fs::path Dossier() const { return FDossier.Chemin(); }
};

// Operation 8: the dialog cancelled, then a file that is no copy of the base, leave the file as
// it was; a copy of the base is imported, the base written with one entry of the import.
TEST_F(AdminImportExportFichiers, AbsencesDUneAutreBase) {
  Service->RecupererAbsencesAutreBase();
  EXPECT_EQ(TitresChoix, std::vector<String>{u"Récupérer les absences de l'année en cours depuis une autre base"});
  EXPECT_TRUE(Inchangee());

  std::ofstream(Dossier() / "PasUneBase.vlt", std::ios::binary) << "ceci n'est pas une base";
  FichierChoisi = Utf8VersString((Dossier() / "PasUneBase.vlt").string());
  Boites.clear();
  Service->RecupererAbsencesAutreBase();
  EXPECT_FALSE(Boites.empty());
  EXPECT_TRUE(Inchangee()) << StringVersUtf8(Messages());

  FichierChoisi = Utf8VersString((Dossier() / "Copie.vlt").string());
  Boites.clear();
  Service->RecupererAbsencesAutreBase();
  EXPECT_FALSE(Inchangee()) << StringVersUtf8(Messages());
  const TRelu R = Relire(IBO_ImportAbsRetBase);
  ASSERT_TRUE(R.Lue);
  EXPECT_EQ(R.Operations, 1) << StringVersUtf8(Messages());
}

// Operation 16 over the committed STSWEB export: the dialog cancelled, then the teachers'
// correspondence cancelled, leave the file as it was (the screen shown once); the correspondence
// validated writes the base with its teachers and one entry of the update.
TEST_F(AdminImportExportFichiers, RecuperationSTSWEB) {
  Service->RecupererDonneesSTSWEB();
  EXPECT_EQ(TitresChoix, std::vector<String>{u"Choix du fichier STSWEB"});
  EXPECT_EQ(Ecrans, 0);
  EXPECT_TRUE(Inchangee());

  FichierChoisi = Utf8VersString(FichierStsCommis().string());
  ASSERT_TRUE(fs::exists(FichierStsCommis())) << FichierStsCommis();
  Service->RecupererDonneesSTSWEB();
  EXPECT_EQ(EcransCorrespondance, 1) << StringVersUtf8(Messages());
  EXPECT_TRUE(Inchangee()) << StringVersUtf8(Messages());

  ValiderCorrespondance = true;
  Boites.clear();
  Service->RecupererDonneesSTSWEB();
  EXPECT_FALSE(Inchangee()) << StringVersUtf8(Messages());
  const TRelu R = Relire(IBO_ImportSTSMaj);
  ASSERT_TRUE(R.Lue);
  EXPECT_EQ(R.Operations, 1) << StringVersUtf8(Messages());
  EXPECT_GT(R.Professeurs, 0);
}

}  // namespace
}  // namespace qv
