/*
 * Adapts the reading and closing of a base's files to the server, and places two other kinds of
 * server data: the password hand-off file and the photo folders. After a read, TraiterApresLecture
 * decides whether the base is copied aside, saved elsewhere or written back. On closing, two hooks
 * save it unless its files were opened for reading only. Photo paths are built in steps: the
 * genre's folder lies in the base's, which lies in "PHOTO" under the root.
 */
#include "admin/served/FichiersServeur.h"

#include <fstream>
#include <limits>
#include <string>
#include <utility>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "admin/served/SauvegardeArchivageBaseServie.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "store/ExceptionsNet.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

namespace {

// A + one delimiter + B.
String Joindre(const String& A, const String& B) { return IncludeTrailingPathDelimiter(A) + B; }

// The base's files were opened for reading only: the base is never written back to them.
bool OuverteEnLectureSeule(const TNetBase* ANetBase) {
  return ANetBase->GetModeOuverture() == GOF_LectureSeule || ANetBase->GetModeOuverture() == GOF_LectureSeuleExclusive;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TGestionnaireFichierServeur

bool TGestionnaireFichierServeur::ConfirmerFermeture(bool) {
  // Closing is never refused: the base is saved without a question and the answer is true.
  if (FNetBase->EstOuverte() && !OuverteEnLectureSeule(FNetBase)) EnregistrerLaBaseCourante();
  return true;
}

void TGestionnaireFichierServeur::AvantViderFermeture() {
  // The served base's backup or archive ends first: it reads the base's file and holds the base.
  if (FNetBase == GetNetBaseParNumero(0)) ArreterSauvegardeArchivageBaseServie();
  // The save follows the stop above, so the file is not rewritten while a backup reads it.
  if (!OuverteEnLectureSeule(FNetBase)) EnregistrerLaBaseCourante();
}

TModeOuvertureFichierDynArray TGestionnaireFichierServeur::ModesLecture(bool AAvecNettoyage) {
  if (AAvecNettoyage) return TGestionnaireFichier::ModesLecture(true);
  // A plain read offers a single mode, with no read-only mode to fall back on; a read with
  // cleaning keeps the inherited modes.
  return {GOF_LectureEcritureExclusive};
}

String TGestionnaireFichierServeur::RepertoireCible() const {
  const String Donnees = RepertoireDonneesApplication();
  // The singular name is used when that folder already exists, the plural one otherwise.
  const String Racine =
      TDirectory::Exists(Joindre(Donnees, u"Base de données")) ? u"Base de données" : u"Bases de données";
  // "Ecole.vlt" goes to "Bases de données/Ecole" in the data folder.
  const String Dossier = Joindre(Joindre(Donnees, Racine), ChangeFileExt(ExtractFileName(FNomFichier), u""));
  if (TDirectory::CreateDirectory(Dossier)) return Dossier;
  // A failed creation does not stop the work: it is shown when there is an interface to show it,
  // and the data folder itself becomes the target.
  if (FIHMGestionFichier) FIHMGestionFichier->AfficherErreur(Texte(SCreationDossiersImpossible), {});
  return Donnees;
}

void TGestionnaireFichierServeur::SauvegarderAnciensFichiers(const TypeVersion& AVersionOrigine) {
  const String Numeros = VersionEnChaine(TronquerVersion(AVersionOrigine, 3), u"_");
  const String Dossier = Joindre(ExtractFilePath(FNomFichier), u"Sauvegarde_Version_" + Numeros);
  // Without the folder no copy is made, and the caller still goes on with the conversion.
  if (!TDirectory::CreateDirectory(Dossier)) return;
  String Nom = ExtractFileName(FNomFichier);
  // Changes Nom in place, so the copies carry the version they come from.
  AjouterVersionAuNomDeFichier(AVersionOrigine, Nom);
  // A failed copy is not reported: the base is still read and saved.
  try {
    TRef<IErreur> Erreur;
    FNetBase->CopierFichiersEtAnnexes(Joindre(Dossier, ExtractFileName(Nom)), TNetBase::GetExtensionsFichiersAnnexes(),
                                      Erreur, true, true);
  } catch (Exception&) {
  }
}

void TGestionnaireFichierServeur::TraiterApresLecture(bool ANettoyage, const String& ACible) {
  TGestionnaireFichier::TraiterApresLecture(ANettoyage, ACible);
  if (const auto Journaux = GetJournauxEvenements())
    Journaux->AjouterEvenement(u"Base", Texte(SPrioriteInformations), Texte(SOuvertureBase), FNomFichier, 1);
  // A read made for cleaning ends here, and this method saves nothing for it.
  if (ANettoyage) return;

  const TypeVersion Origine = FNetBase->GetVersionOrigine();
  const String Extension = ExtractFileExt(FNomFichier);
  const bool Ancienne = VersionInferieure(Origine, CreerVersion({21, 0, 0}));
  // One reason is enough. A base that is not open, still bears the name of the file read, is
  // recent and ends in ".vlt" is left as it is.
  const bool ATraiter = FNetBase->EstOuverte() ||
                        ExtractFileName(FNomFichier) != ExtractFileName(FNetBase->GetNomFichier()) || Ancienne ||
                        Extension != u".vlt";
  if (!ATraiter) return;

  if (Ancienne) {
    // Must come before the saves below, which would otherwise overwrite the files in their old
    // form before they are copied.
    SauvegarderAnciensFichiers(Origine);
    // A refused entry is ignored.
    EnregistrerConversionBaseCourante(Origine);
    if (VersionInferieure(Origine, CreerVersion({21, 0}))) {
      const String Dossier = RepertoireCible();
      if (!EnregistrerLaBaseSous(Dossier)) {
        EnregistrerLaBaseCourante();
        TDirectory::Delete(Dossier, true);
      }
    } else {
      EnregistrerLaBaseCourante();
    }
    return;
  }
  // Case is ignored here but not in the test above: "Ecole.VLT" is therefore rewritten under its
  // own name, while another extension is saved to ACible, or to the server's folder when ACible is
  // empty. If that save fails, the read is abandoned.
  if (!detail::MemeNomSansCasse(Extension, u".vlt") && !EnregistrerLaBaseSous(ACible.empty() ? RepertoireCible() : ACible))
    throw EExceptionAbandonLecture(ResterSilencieux, {});
  EnregistrerLaBaseCourante();
}

// ---------------------------------------------------------------------------------------------
// Work sessions

QV_DEFINIR_CLASSE(TVltSessionDeTravail, TNetSessionDeTravail)
QV_DEFINIR_CLASSE(TVltSessionDeTravailMonoposte, TVltSessionDeTravail)

bool TVltSessionDeTravailMonoposte::PeutOuvrir() {
  if (!TVltSessionDeTravail::PeutOuvrir()) return false;
  // The base's IControleBase: the interface given at creation, else the base that contains the
  // session (a base makes its session with itself as container).
  if (!FControleDemande) {
    IInterface* Base = GetInterface() ? GetInterface().get() : Conteneur();
    FControle = Supports<IControleBase>(Base);
    // Records that the search was made, since a null FControle may also mean that none was found.
    // Later calls keep that first answer.
    FControleDemande = true;
  }
  // Refused only while the base has direct writing and broadcasting active; without an
  // IControleBase the session may open.
  return !(FControle && FControle->EcritureDirecteEtDiffusionActives());
}

// ---------------------------------------------------------------------------------------------
// The hand-off file

TFichierMDPSPRPourServiceNT::TFichierMDPSPRPourServiceNT(const TypeVersion& AVersion, const String& ARepertoire)
    : TObjetInterfacable(true) {
  const String Dossier = ARepertoire.empty() ? RepertoireDonneesApplication() : ARepertoire;
  // Two numbers of the version end the name, so 21.0.3 and 21.0.5 share one file while 21.1 has
  // another. The writer and the reader have to agree on them and on the folder.
  FNomFichier = Joindre(Dossier, u"D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC-" +
                                     VersionEnChaine(TronquerVersion(AVersion, 2), u"-"));
}

// A successful read uses the file up: once it is deleted, another call returns false until
// EcrireMotDePasse has written a new one.
bool TFichierMDPSPRPourServiceNT::LireMotDePasse(TypeMotDePasseCrypte& AMotDePasse) {
  // Reset first, so that a failed read does not leave the caller's earlier value in place.
  AMotDePasse = TypeMotDePasseCrypte();
  AMotDePasse.SetValeur(u"");
  bool Lu = false;
  {
    // The block closes the stream before the deletion below, as Windows may refuse to delete an
    // open file.
    std::ifstream Fichier(detail::CheminSysteme(FNomFichier), std::ios::binary);
    TypeMotDePasseCrypte Lecture;
    // The read succeeds only with all CTailleFichier bytes. A shorter file fills Lecture in part,
    // which is why AMotDePasse is assigned only afterwards.
    if (Fichier && Fichier.read(reinterpret_cast<char*>(Lecture.FValeurCryptee.data()), CTailleFichier)) {
      AMotDePasse = Lecture;
      Lu = true;
    }
  }
  // Deleted whatever happened (a link is removed itself); a failure is not reported.
  if (!TFile::Delete(FNomFichier)) TDirectory::Delete(FNomFichier, false);
  return Lu;
}

void TFichierMDPSPRPourServiceNT::EcrireMotDePasse(const TypeMotDePasseCrypte& AMotDePasse) {
  // Returns without a word when the folder cannot be created, so the caller does not learn that
  // nothing was written.
  if (!TDirectory::CreateDirectory(ExtractFilePath(FNomFichier))) return;
  // Replaced whole by a rename: a link or an earlier file at that name is replaced, never
  // written through; the new file is the owner's only.
  EcrireFichierAtomique(FNomFichier, AMotDePasse.FValeurCryptee.data(), CTailleFichier, 0600);
}

// ---------------------------------------------------------------------------------------------
// Photo folders

String TLocalisationPersistancePhoto::GetRepertoire(bool AAvecPhoto) {
  return AAvecPhoto ? Joindre(FRepertoire, u"PHOTO") : FRepertoire;
}

String TLocalisationPersistancePhoto::GetRepertoireBase(const TypeIdentificationBase& AIdentificationBase) {
  Cardinal Identificateur = AIdentificationBase.IdentificateurBase;
  if (AIdentificationBase.CalculDepuisRangBase) {
    // Tested before the cast, as a rank above 2147483647 does not fit an Integer.
    if (AIdentificationBase.RangBase > static_cast<Cardinal>(std::numeric_limits<Integer>::max())) throw ERangeError(u"Rang de base hors limites");
    // The low 16 bits, as a Word identifier.
    Identificateur = IdentificateurBaseDeRang(static_cast<Integer>(AIdentificationBase.RangBase)) & 0xFFFF;
  }
  // With the root "/d", identifier 42 gives "/d/PHOTO/42", and its PHOTO_Eleve folder is
  // "/d/PHOTO/42/ELEVES".
  return Joindre(GetRepertoire(true), Utf8VersString(std::to_string(Identificateur)));
}

String TLocalisationPersistancePhoto::GetRepertoireGenre(const TypeIdentificationBase& AIdentificationBase,
                                                         TypeGenreRessourcePhoto AGenre) {
  // By PHOTO_Eleve, PHOTO_Professeur, PHOTO_Personnel.
  static constexpr const char16_t* CNoms[] = {u"ELEVES", u"ENSEIGNANTS", u"PERSONNEL"};
  // AGenre indexes CNoms, so the names must follow the order of the enumerators; a genre added
  // without a name raises here instead of reading past the array.
  if (static_cast<size_t>(AGenre) >= std::size(CNoms)) throw ERangeError(u"Genre de photo hors limites");
  return Joindre(GetRepertoireBase(AIdentificationBase), CNoms[AGenre]);
}

// Looks for the base's folder only, not for those of the genres, and creates nothing.
bool TLocalisationPersistancePhoto::RepertoireBaseExiste(const TypeIdentificationBase& AIdentificationBase) {
  return TDirectory::Exists(GetRepertoireBase(AIdentificationBase));
}

}  // namespace qv
