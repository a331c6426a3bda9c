/*
 * Serves the backup and archive settings of the base in service to an administration client, and
 * launches its manual backups and archives. Requests reach the base through three helpers that
 * raise when it, its settings or its background work are missing, so the methods need no null
 * checks on these. A settings change is written, read back and compared, and a refusal becomes a
 * journal entry and a false answer. The special archive is prepared by the caller, then copied and
 * zipped by a background job that journals its outcome. The service is found through the extension
 * dictionary under its interface identifier, between publication and withdrawal.
 */
#include "admin/served/AdminGestionArchivageSauvegarde.h"

#include <stdlib.h>

#include <cmath>
#include <filesystem>

#include "admin/VltSauvegardeArchivage.h"
#include "admin/VltZipAbrevia.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "admin/served/DossiersBasesServeur.h"
#include "admin/served/SauvegardeArchivageBaseServie.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

namespace {

// Number 0 designates the base in service. An absent base and one that is not loaded raise the
// same error, so a returned pointer is never null.
TNetBase* BaseEnServiceRequise() {
  TNetBase* Base = GetNetBaseParNumero(0);
  if (!Base || !Base->EstChargee()) throw Exception(Texte(SBaseRequiseParametresArchivage));
  return Base;
}

TParametresTachesAuto& TachesBaseServie() {
  TParametresTachesAuto* T = ParametresTachesAutoBase(BaseEnServiceRequise());
  if (!T) throw Exception(Texte(SBaseRequiseParametresArchivage));
  return *T;
}

// The work object must belong to the very base now in service. One still tied to another base is
// refused like a missing one, so a launch cannot act on the wrong base.
TSauvegardeArchivageBaseServie& TravauxBaseServie() {
  TSauvegardeArchivageBaseServie* S = SauvegardeArchivageBaseServie();
  if (!S || S->Base() != BaseEnServiceRequise()) throw Exception(Texte(SBaseRequiseParametresArchivage));
  return *S;
}

void JournaliserRefus(StringView ACategorie, const String& AQuoi, const String& ADetail) {
  AjouterEvenementSiPublie(String(ACategorie), Texte(SPrioriteAnomalie), Texte(SChangementParametresRefuse, {AQuoi, ADetail}),
                           ADetail, 1);
}

// The folder when it is (made) really writable, else the base's own "<prefix><name>" beside
// its file, else empty.
String DossierUtilisable(const String& ADossier, const String& AFallback) {
  // The first folder that passes wins, so the fallback is not touched when the configured one
  // works. A missing folder is created, and the second existence test, not the creation call,
  // decides whether that succeeded.
  for (const String& D : {ADossier, AFallback}) {
    if (D.empty()) continue;
    if (!TDirectory::Exists(D)) TDirectory::CreateDirectory(D);
    if (TDirectory::Exists(D) && TFile::DroitReelDEcrireDansRepertoire(D)) return D;
  }
  return String();
}

}  // namespace

TInfosSauvegardeArchivage TAdminServeurGestionArchivageSauvegarde::GetInfos() {
  const TParametresTachesAuto& T = TachesBaseServie();
  const TypeParametresSauvegarde& S = T.GetParametresSauvegarde();
  const TypeParametresArchivageVeltrac& A = T.GetParametresArchivage();
  TInfosSauvegardeArchivage I;
  // The stored frequency is signed and the reply unsigned: without the floor at 0, a stored -1
  // would reach the client as a huge number.
  I.Sauvegarde = {S.SauvegardeActive, static_cast<Cardinal>(std::max(S.FrequenceSauvegarde, 0)), S.RepertoireSauvegarde};
  I.Archivage = {A.ArchivageActif, TimeOf(A.HeureArchivage), A.NombreArchives, A.AvecPhoto, A.AvecLettreType, A.AvecDocJoint,
                 A.RepertoireArchivage, A.DateProchainArchivage};
  // The settings can be read without the background work. The two problem fields then keep their
  // initial values.
  if (TSauvegardeArchivageBaseServie* Servie = SauvegardeArchivageBaseServie()) {
    I.ProblemeSauvegarde = Servie->TacheSauvegarde().Erreur();
    I.ProblemeArchivage = Servie->TacheArchivage().Erreur();
  }
  return I;
}

std::vector<TInfosArchiveSauvegarde> TAdminServeurGestionArchivageSauvegarde::GetListeArchivesEtSauvegardes() {
  const TParametresTachesAuto& T = TachesBaseServie();
  return ListerArchivesEtSauvegardes(BaseEnServiceRequise()->GetNomFichier(), T.GetParametresSauvegarde().RepertoireSauvegarde,
                                     T.GetParametresArchivage().RepertoireArchivage);
}

namespace {

// A change the base refused: what was refused and why, journalled as such by SetInfos….
class EChangementRefuse : public Exception {
 public:
  EChangementRefuse(String AMessage, String ADetail) : Exception(std::move(AMessage)), Detail(std::move(ADetail)) {}
  // Kept apart from the message because the journal builds its title from the detail again;
  // passing the message would put the whole sentence inside itself.
  String Detail;
};

// Turns a refusal into the one exception type that the SetInfos methods catch. The message carries
// both the subject and the reason.
[[noreturn]] void Refuser(const String& AQuoi, const String& ADetail) {
  throw EChangementRefuse(Texte(SChangementParametresRefuse, {AQuoi, ADetail}), ADetail);
}

}  // namespace

// Raises on refusal, for callers that want the reason. The settings are looked up outside the try,
// so a missing base keeps its own error and is not reported as a refused change.
void TAdminServeurGestionArchivageSauvegarde::ModifierSauvegarde(const TInfosSauvegarde& AInfos) {
  TParametresTachesAuto& T = TachesBaseServie();
  // Work on a copy of the current settings, so that fields the client does not send keep their
  // values and the stored ones change only through the setter.
  TypeParametresSauvegarde S = T.GetParametresSauvegarde();
  S.SauvegardeActive = AInfos.Active;
  // The client's value is unsigned and the setting signed: 3,000,000,000 is stored as
  // 2,147,483,647 instead of turning negative.
  S.FrequenceSauvegarde = static_cast<Integer>(std::min<Cardinal>(AInfos.Frequence, INT32_MAX));
  S.RepertoireSauvegarde = AInfos.Destination;
  try {
    T.SetParametresSauvegarde(S);
  } catch (const Exception& E) {
    Refuser(u"sauvegarde", E.Message());
  }
  // The setter may return without raising and yet leave other values in place. Reading back
  // catches this, and the requested folder is then given as the detail.
  if (!(T.GetParametresSauvegarde() == S)) Refuser(u"sauvegarde", AInfos.Destination);
}

void TAdminServeurGestionArchivageSauvegarde::ModifierArchivage(const TInfosArchivage& AInfos) {
  TParametresTachesAuto& T = TachesBaseServie();
  TypeParametresArchivageVeltrac A = T.GetParametresArchivage();
  A.ArchivageActif = AInfos.Actif;
  // Only the time of day is kept: a value of 2.75 is stored as 0.75, that is 18:00.
  A.HeureArchivage = TimeOf(AInfos.Heure);
  A.NombreArchives = AInfos.NbArchives;
  A.RepertoireArchivage = AInfos.Destination;
  A.AvecPhoto = AInfos.AvecPhotos;
  A.AvecLettreType = AInfos.AvecLettresTypes;
  A.AvecDocJoint = AInfos.AvecDocumentsJoints;
  // A zero date means that the client sets none, and the next archive date already planned stays.
  if (AInfos.DateProchain != 0) A.DateProchainArchivage = AInfos.DateProchain;
  try {
    T.SetParametresArchivage(A);
  } catch (const Exception& E) {
    Refuser(u"archivage", E.Message());
  }
  if (!(T.GetParametresArchivage() == A)) Refuser(u"archivage", AInfos.Destination);
}

// False means that the base refused the change, which is then journalled. Other errors, such as no
// base in service, pass through to the caller.
bool TAdminServeurGestionArchivageSauvegarde::SetInfosSauvegarde(const TInfosSauvegarde& AInfos) {
  try {
    ModifierSauvegarde(AInfos);
  } catch (const EChangementRefuse& E) {
    JournaliserRefus(CATEGORIE_SAUVEGARDE, u"sauvegarde", E.Detail);
    return false;
  }
  return true;
}

bool TAdminServeurGestionArchivageSauvegarde::SetInfosArchivage(const TInfosArchivage& AInfos) {
  try {
    ModifierArchivage(AInfos);
  } catch (const EChangementRefuse& E) {
    JournaliserRefus(CATEGORIE_ARCHIVAGE, u"archivage", E.Detail);
    return false;
  }
  return true;
}

Cardinal TAdminServeurGestionArchivageSauvegarde::GetIntervalleSauvegarde() {
  const Integer Frequence = TachesBaseServie().GetParametresSauvegarde().FrequenceSauvegarde;
  // The period is multiplied by 24 and rounded to the nearest whole number, so a period of 0.25
  // gives 6.
  return static_cast<Cardinal>(std::lround(PeriodeSauvegarde(Frequence, false) * 24));
}

String TAdminServeurGestionArchivageSauvegarde::GetRepertoireSauvegardeParDefaut() {
  return TachesBaseServie().DossierSauvegardesParDefaut(ExtractFilePath(BaseEnServiceRequise()->GetNomFichier()));
}

String TAdminServeurGestionArchivageSauvegarde::GetRepertoireArchivageParDefaut() {
  return TachesBaseServie().DossierArchivesParDefaut(ExtractFilePath(BaseEnServiceRequise()->GetNomFichier()));
}

void TAdminServeurGestionArchivageSauvegarde::ReinitialiserSauvegarde() { TachesBaseServie().InitialiserSauvegardeParDefaut(); }

void TAdminServeurGestionArchivageSauvegarde::ReinitialiserArchivage(bool ARAJDate) {
  TachesBaseServie().InitialiserArchivageParDefaut(ARAJDate);
}

// Asking can change the disk, since a missing folder is created on the way. An empty answer means
// that neither the configured folder nor the default one can be written to.
String TAdminServeurGestionArchivageSauvegarde::VerifierRepertoireSauvegarde() {
  const TParametresTachesAuto& T = TachesBaseServie();
  return DossierUtilisable(T.GetParametresSauvegarde().RepertoireSauvegarde,
                           T.DossierSauvegardesParDefaut(ExtractFilePath(BaseEnServiceRequise()->GetNomFichier())));
}

String TAdminServeurGestionArchivageSauvegarde::VerifierRepertoireArchivage() {
  const TParametresTachesAuto& T = TachesBaseServie();
  return DossierUtilisable(T.GetParametresArchivage().RepertoireArchivage,
                           T.DossierArchivesParDefaut(ExtractFilePath(BaseEnServiceRequise()->GetNomFichier())));
}

void TAdminServeurGestionArchivageSauvegarde::Reinitialiser(bool ARAJDate) {
  TParametresTachesAuto& T = TachesBaseServie();
  T.InitialiserArchivageParDefaut(ARAJDate);
  T.InitialiserSauvegardeParDefaut();
}

void TAdminServeurGestionArchivageSauvegarde::LancerSauvegardeManuelle() {
  TRef<IErreur> Erreur;
  TravauxBaseServie().Sauvegarde().Sauvegarder(Erreur);
}

bool TAdminServeurGestionArchivageSauvegarde::LancerArchivageManuel() { return TravauxBaseServie().Archivage().ArchiverLaBaseCourante(); }

// The name stops at the minute, so a second archive within the same minute finds the first name
// taken and gets "_1" before the extension, a third "_2". The name is only chosen here; no file is
// created to reserve it.
String TAdminServeurGestionArchivageSauvegarde::NomArchiveSpeciale(const String& ADossier, TDateTime AMoment) {
  Word A = 0, Mo = 0, J = 0, H = 0, Mi = 0, S = 0, Ms = 0;
  DecodeDateTime(AMoment, A, Mo, J, H, Mi, S, Ms);
  const String Racine = IncludeTrailingPathDelimiter(ADossier) +
                        Format(u"%.4d_%.2d_%.2d_%.2d_%.2d", {Integer(A), Integer(Mo), Integer(J), Integer(H), Integer(Mi)});
  String Nom = Racine + u".zip";
  for (Integer I = 1; TPath::Exists(Nom); ++I) Nom = Racine + u"_" + IntToStr(I) + u".zip";
  return Nom;
}

// Returns the path of the zip as soon as the job is launched, so the file may not exist yet, and a
// later failure shows only in the journal. The checks come first, so a bad folder or work already
// running raises to the caller.
String TAdminServeurGestionArchivageSauvegarde::LancerArchivageSpecial() {
  TNetBase* Base = BaseEnServiceRequise();
  const TRef<IGestionnaireRepertoire> Repertoires = TParametresTachesAuto::GetGestionnaireRepertoire();
  const String Dossier = Repertoires ? Repertoires->GetChemin(u"ARCHIVESPECIALE") : String();
  if (Dossier.empty() || !TDirectory::Exists(Dossier)) throw Exception(Texte(SConfigurationErroneeRepertoire));
  TSauvegardeArchivageBaseServie& Servie = TravauxBaseServie();
  if (Servie.Travaux().EnCours()) throw Exception(Texte(SSauvegardeDejaEnCours));
  const String Zip = NomArchiveSpeciale(Dossier, Now());
  // The image is noted before the launch and handed over by value, so the job does not use the
  // base object itself. The captures are copies because the job can outlive this call.
  const TImageFichierBase Image = NoterImageFichierBase(Base);
  const String NomBase = ExtractFileName(Base->GetNomFichier());
  TDossiersArchivageBase Dossiers = DossiersArchivageBase(IdentificateurBaseDeRang(0));
  // Texts only go to the worker: the lookup holds an interfaced object of the loop.
  Dossiers.DossierPhotosEleves = nullptr;
  // Built without progress shown: no step is told.
  Servie.Travaux().Lancer(
      {},
      [Image, Zip, NomBase, Dossiers, Dossier](const TSuiviCopie& A) {
        // Temporaries are swept before this run makes its own folder, which therefore cannot be
        // among those removed.
        TracerTemporairesSupprimes(SupprimerTemporairesArchivesSpeciales(Dossier, NomBase));
        // The committed image of every file under the base's names in a private folder beside
        // the zip, zipped with every content, then removed.
        std::string Modele = detail::CheminSysteme(Zip).string() + ".tmp-XXXXXX";
        // mkdtemp replaces the six X in place, so from here on Modele holds the real folder name,
        // which both the copy and the cleanup use.
        if (!::mkdtemp(Modele.data())) throw Exception(Texte(SCopieIncomplete, {Zip, String(u"mkdtemp")}));
        const String Provisoire = detail::DepuisCheminSysteme(Modele);
        // The error code overload keeps a failed removal from throwing, which would otherwise hide
        // the error that led to the cleanup.
        const auto Nettoyer = [&Modele] {
          std::error_code E;
          std::filesystem::remove_all(Modele, E);
        };
        try {
          // The copy keeps the base's own file name, so the archive is built from a base named
          // like the served one and not like the temporary folder.
          const String Copie = IncludeTrailingPathDelimiter(Provisoire) + NomBase;
          CopierFichiersAtomique(Image.Copies(Copie), [&A] { return A.Arrete(); });
          TOptionsArchivageBase Options;
          Options.Photos = Options.LettresTypes = Options.CourriersArchives = Options.DocumentsJoints = Options.Journal = true;
          TUtilitaireZipAb::ArchiverBase(Copie, Zip, Options, Dossiers, false);
        } catch (...) {
          Nettoyer();
          throw;
        }
        Nettoyer();
      },
      [Zip](const String& AEchec) {
        // An empty text means success. Otherwise it is the reason for the failure, journalled as
        // an anomaly with the zip's path in the title.
        if (AEchec.empty())
          AjouterEvenementSiPublie(String(CATEGORIE_ARCHIVAGE), Texte(SPrioriteInformations), Texte(STitreSuccesArchivage), Zip, 1);
        else
          AjouterEvenementSiPublie(String(CATEGORIE_ARCHIVAGE), Texte(SPrioriteAnomalie),
                                   Texte(STitreEchecArchivage) + u"\r\n" + Zip, AEchec, 1);
      });
  return Zip;
}

// The dictionary's reference is taken while the one returned by the creation is still alive, until
// the end of the full expression, so the object is not destroyed in between.
void PublierAdminGestionArchivageSauvegarde() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IAdminGestionArchivageSauvegarde::IID,
      TRef<IInterface>(static_cast<IAdminGestionArchivageSauvegarde*>(Creer<TAdminServeurGestionArchivageSauvegarde>().get())));
}

void RetirerAdminGestionArchivageSauvegarde() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminGestionArchivageSauvegarde::IID);
}

}  // namespace qv
