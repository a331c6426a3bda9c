/*
 * Sets up a school base through the same steps the program takes: a base is created in the served
 * slot, dated, written, copied, then opened through the administration object. To do so the
 * constructor replaces process-wide state (data folder, clock, extension dictionary, base list),
 * which the destructor puts back. A step that fails returns early and leaves Prete() false. Relire
 * borrows the served slot to look at a file, whereas ArchiverPhotoEleve works on the base of rank
 * 0 and leaves its student in it.
 */
#include "tests/support/ui/screens/BaseFichierEcran.h"

#include <fstream>

#include "admin/ConstructeurArchive.h"
#include "admin/hosting/AdminGestionBase.h"
#include "admin/hosting/PhotosNommeesArchive.h"
#include "admin/served/FichiersServeur.h"
#include "core/base/DateHeure.h"
#include "core/config/DonneesApplication.h"
#include "core/systeme/ImagesPhoto.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/core/Requetes_Photo.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/support/admin/served/AideIHMGestionFichier.h"

namespace qv {
namespace test {

namespace fs = std::filesystem;

// DonneesAvant and Horloge keep the values found at the start, for the destructor to restore.
// Admin, IHM and Localisation are held here as well as handed out, so the fixture can still reach
// them after they are published.
struct TBaseFichierEcran::TEtat {
  fs::path Dossier;
  String DonneesAvant;
  THorloge Horloge;
  std::unique_ptr<TEnvironnementBasesServeur> Environnement;
  TRef<TAdminServeurGestionBase> Admin = Creer<TAdminServeurGestionBase>();
  TRef<TIHMEssai> IHM = Creer<TIHMEssai>();
  TRef<TLocalisationPersistancePhoto> Localisation = Creer<TLocalisationPersistancePhoto>();
  bool Prete = false;
};

namespace {

// The served slot's base given that school year, written and unloaded.
bool DaterEtEcrire(TVltNetBaseServeur& AServie, Word APremiereAnnee) {
  TParametresAnnee* Annee = AServie.GetBaseXiVlt()->Parametres<TParametresAnnee>();
  if (!Annee) return false;
  // With 2026 the year goes from 1 September 2026 to 30 June 2027.
  Annee->SetPremiereEtDerniereDate(true, EncodeDate(Word(APremiereAnnee + 1), 6, 30), EncodeDate(APremiereAnnee, 9, 1));
  TEnvironnementBasesServeur::EcrireEtDecharger(&AServie);
  return true;
}

}  // namespace

TBaseFichierEcran::TBaseFichierEcran(const fs::path& ADossier) : FEtat(std::make_unique<TEtat>()) {
  TEtat& E = *FEtat;
  E.Dossier = ADossier;
  // The call returns the folder in force until then, kept for the destructor. It comes before the
  // environment is made, as does the clock.
  E.DonneesAvant = DefinirRepertoireDonneesApplication(Utf8VersString((ADossier / "donnees").string()));
  fs::create_directories(ADossier / "donnees" / "Bases de données");
  // The clock stands still on 14 December 2026 plus half a day, a date inside the year 2026-2027
  // and outside 2025-2026.
  E.Horloge = DefinirHorloge([] { return EncodeDate(2026, 12, 14) + 0.5; });
  E.Environnement = std::make_unique<TEnvironnementBasesServeur>();
  GetListeBases().SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInstanciateurGestionnaireFichier::IID,
      TRef<IInterface>(static_cast<IInstanciateurGestionnaireFichier*>(Creer<TInstanciateurGestionnaireFichierServeur>().get())));
  E.Admin->SetIHMGestionFichier(TRef<IIHMGestionFichier>(E.IHM.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationGestionBase::IID,
                                                     TRef<IInterface>(static_cast<IAdministrationGestionBase*>(E.Admin.get())));
  E.Localisation->SetRepertoire(Utf8VersString((ADossier / "donnees").string()));
  TSingletonDictionnaireExtensions::AjouterExtension(ILocalisationPersistancePhoto::IID,
                                                     TRef<IInterface>(E.Localisation.get()));
  TVltNetBaseServeur* Servie = TEnvironnementBasesServeur::Servie();
  if (!Servie) return;
  TRef<IErreur> Erreur;
  Servie->Creer(Utf8VersString(Base().string()), {}, Erreur);
  // An Erreur that is set is not enough to stop: only one whose EstErreur() holds does. The return
  // is a plain one, so the object exists and its destructor still undoes the set-up.
  if (Erreur && Erreur->EstErreur()) return;
  AjouterClasseEtEleve(*Servie->GetBaseXiVlt());
  if (!DaterEtEcrire(*Servie, 2026)) return;
  // Both copies are taken after DaterEtEcrire has written the base, so they carry the 2026 dates.
  // Without options copy_file throws when the target exists, so the folder must not already hold
  // these files.
  fs::copy_file(Base(), ADossier / "Copie.vlt");
  fs::copy_file(Base(), ADossier / "Ancienne.vlt");
  // Only this copy is opened for writing and dated again, to 1 September 2025 - 30 June 2026; the
  // two other files keep their year.
  Servie->Ouvrir(Utf8VersString((ADossier / "Ancienne.vlt").string()), {GOF_LectureEcriture}, Erreur);
  if ((Erreur && Erreur->EstErreur()) || !DaterEtEcrire(*Servie, 2025)) return;
  if (!E.Admin->OuvrirBase(Utf8VersString(Base().string()), TRef<IIHMGestionFichier>(E.IHM.get()))) return;
  SetNumeroBaseCourante(0);
  // Readiness is read from the base list rather than deduced from the calls above.
  E.Prete = EstNetBaseChargee(0);
}

// Also runs after a set-up that stopped early. The list is emptied while the photo location is
// still published, and the environment goes before the clock and data folder are restored.
TBaseFichierEcran::~TBaseFichierEcran() {
  TEtat& E = *FEtat;
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationGestionBase::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
  GetListeBases().Vider();
  TSingletonDictionnaireExtensions::SupprimerExtension(ILocalisationPersistancePhoto::IID);
  GetListeBases().SetMajGlobalesTablesXi({});
  SetNumeroBaseCourante(0);
  E.Environnement.reset();
  DefinirHorloge(E.Horloge);
  DefinirRepertoireDonneesApplication(E.DonneesAvant);
}

bool TBaseFichierEcran::Prete() const { return FEtat->Prete; }

fs::path TBaseFichierEcran::Base() const { return FEtat->Dossier / "Ecole.vlt"; }

TBaseFichierEcran::TRelu TBaseFichierEcran::Relire(const fs::path& AFichier, TypeInfoBaseOperation AOperation) {
  TRelu R;
  TVltNetBaseServeur* Servie = TEnvironnementBasesServeur::Servie();
  if (!Servie) return R;
  // The slot holds one base at a time, so whatever is loaded there is closed first.
  if (Servie->EstChargee()) Servie->Fermer(false, 0, nullptr, 0);
  TRef<IErreur> Erreur;
  Servie->Ouvrir(Utf8VersString(AFichier.string()), {GOF_LectureSeule}, Erreur);
  if (Erreur && Erreur->EstErreur()) return R;
  TBaseXiVlt& Xi = *Servie->GetBaseXiVlt();
  // Set only once the file is open: counts of 0 with Lue false mean that nothing was read, not
  // that the base is empty.
  R.Lue = true;
  TXiInformationBase& J = *Xi.Table<TXiInformationBase>();
  for (Cardinal N : J.ListeNumeros())
    if (J.Lire(N).Operation == AOperation) ++R.Operations;
  R.Professeurs = Integer(Xi.Table<TXiProfesseur>()->NombreArticles());
  // The slot is left closed; a base that was there before the call is not opened again.
  Servie->Fermer(false, 0, nullptr, 0);
  return R;
}

fs::path TBaseFichierEcran::ArchiverPhotoEleve(const fs::path& AZip) {
  TBaseXiDor* Base = GetBaseXiDor(0);
  if (!Base) return {};
  auto* Eleves = Base->Table<TXiEleve>();
  TypeEleve E;
  Eleves->InitialiserContenu(E);
  // The article goes in without checks, so its Ident is chosen here, away from the counter: a
  // counter at 1 gives 1001.
  E.Ident = Eleves->CompteurIdent() + 1000;
  E.Nom = u"Dupont";
  E.Prenom = u"Jean";
  const Cardinal Numero = Eleves->CreerArticleSansControle(E);
  if (!Numero) return {};
  // The path depends on the article's number, so the student has to be created before the photo is
  // written.
  const fs::path Fichier(StringVersUtf8(Base->Requetes<TRequetesPhoto>()->GetCheminPhoto(PHOTO_Eleve, Numero)));
  fs::create_directories(Fichier.parent_path());
  TBitmapImage Image;
  Image.Dimensionner(70, 90);
  // The bytes run from 0 to 250 and start again at 0, which gives a picture that is not uniform.
  for (size_t I = 0; I < Image.Pixels.size(); ++I) Image.Pixels[I] = static_cast<Byte>(I % 251);
  const TBytes Jpeg = EncoderJpeg(Image, 90);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the archive is built.
  std::ofstream(Fichier, std::ios::binary).write(reinterpret_cast<const char*>(Jpeg.data()), static_cast<std::streamsize>(Jpeg.size()));
  TypeIdentificationBase Identification;
  Identification.CalculDepuisRangBase = true;
  std::vector<String> Dossiers;
  for (TypeGenreRessourcePhoto G : {PHOTO_Eleve, PHOTO_Professeur, PHOTO_Personnel})
    Dossiers.push_back(FEtat->Localisation->GetRepertoireGenre(Identification, G));
  auto Photos = std::make_unique<TEmplacementAArchiver_Photos>(FEtat->Localisation->GetRepertoire(false), Dossiers);
  // Named mode is set before the location is moved into the builder, since Photos is null after
  // that.
  MettreEnModeNomme(*Photos, *Base);
  TConstructeurArchive Constructeur;
  Constructeur.AjouterEmplacement(std::move(Photos));
  if (Constructeur.LancerConstruction(Utf8VersString(AZip.string())).empty() || !fs::exists(AZip)) return {};
  // Reached only when the archive exists; a failed construction leaves the photo in place.
  fs::remove(Fichier);
  return Fichier;
}

}  // namespace test
}  // namespace qv
