/*
 * Works out which folders hold a base's photos and external files, for an archive and for a
 * restore, and opens a base file read-only for the time of one call. The archive's folders follow
 * from the base's identifier, the restore's from the path of the target file. The restore also
 * asks for the server's folders, to refuse any overlap with them.
 */
#include "admin/served/DossiersBasesServeur.h"

#include <filesystem>

#include "admin/served/ConfigurationFichierExterneVlt.h"
#include "core/base/ResourceString.h"
#include "core/config/DonneesApplication.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "admin/served/FichiersServeur.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

QV_RESOURCESTRING(SRestaurationDansDossiersServeur,
                  u"La base %s ne peut être restaurée là : ses fichiers externes iraient dans le dossier %s du serveur.")

TDossiersArchivageBase DossiersArchivageBase(Cardinal AIdentifiant) {
  const String Donnees = IncludeTrailingPathDelimiter(RepertoireDonneesApplication());
  const auto Photos = Creer<TLocalisationPersistancePhoto>();
  Photos->SetRepertoire(Donnees);
  // The first field says that the identifier is given, not computed from a rank. Only its low 16
  // bits count: 65537 gives 1.
  const TypeIdentificationBase Identification{false, static_cast<Word>(AIdentifiant & 0xFFFF), 0};
  TDossiersArchivageBase D;
  D.RacinePhotos = Photos->GetRepertoire(false);
  for (TypeGenreRessourcePhoto G : {PHOTO_Eleve, PHOTO_Professeur, PHOTO_Personnel})
    D.DossiersPhotos.push_back(Photos->GetRepertoireGenre(Identification, G));
  // The function holds its own reference to Photos, so it still works after this call has
  // returned.
  D.DossierPhotosEleves = [Photos](Cardinal AIdent) {
    return Photos->GetRepertoireGenre(TypeIdentificationBase{false, static_cast<Word>(AIdent & 0xFFFF), 0}, PHOTO_Eleve);
  };
  const auto Configuration = Creer<TConfigurationFichierExterneVlt>();
  Configuration->Initialiser(nullptr, AIdentifiant);
  const String Racine = Configuration->GetRepertoireRacinePrincipal();
  D.RacineCourriers = D.RacineArchives = D.RacineDocJoints = D.RacineDocJointEtablissement = Racine;
  // The whole identifier is used here, unlike for the photos: 65537 gives "DocJoint/65537".
  D.SousDossierDocJoints = u"DocJoint/" + IntToStr(AIdentifiant);
  D.SousDossierDocJointEtablissement = u"DocJointEtablissement/" + IntToStr(AIdentifiant);
  // The event journal's text twin, one event a line.
  if (const TRef<IJournauxEvenements> Journaux = GetJournauxEvenements())
    D.FichierJournal = NomFichierJournalTexte(Journaux->GetNomFichier(JOURNAL_FICHIER));
  return D;
}

namespace {
// Whether one of the two folders is the other or holds it, links followed.
bool DossiersSeRecouvrent(const String& A, const String& B) {
  const auto Reel = [](const String& ADossier) {
    std::error_code Erreur;
    // The weak form accepts a path whose end does not exist yet, as a restore's folder may not. On
    // an error the expanded name is compared instead.
    const std::filesystem::path P = std::filesystem::weakly_canonical(detail::CheminSysteme(ExpandFileName(ADossier)), Erreur);
    return IncludeTrailingPathDelimiter(Erreur ? ExpandFileName(ADossier) : detail::DepuisCheminSysteme(P));
  };
  const String PA = Reel(A), PB = Reel(B);
  // The final delimiter makes the prefix test stop at folder names: "/d/Base/" begins
  // "/d/Base/PHOTO/" but not "/d/Base2/".
  return PA.rfind(PB, 0) == 0 || PB.rfind(PA, 0) == 0;
}
}  // namespace

TDossiersArchivageBase DossiersRestaurationBase(const String& ABaseCible) {
  const String Cible = ExpandFileName(ABaseCible);
  // For "/d/Ecole.vlt" this is "/d/Ecole/".
  const String Propre = IncludeTrailingPathDelimiter(TPath::Make(ExtractFilePath(Cible), ExtractFileName(ChangeFileExt(Cible, u""))));
  const auto Photos = Creer<TLocalisationPersistancePhoto>();
  Photos->SetRepertoire(Propre);
  TDossiersArchivageBase D;
  D.RacinePhotos = Photos->GetRepertoire(false);
  D.DossierPhotosEleves = [Photos](Cardinal AIdent) {
    return Photos->GetRepertoireGenre(TypeIdentificationBase{false, static_cast<Word>(AIdent & 0xFFFF), 0}, PHOTO_Eleve);
  };
  const auto Configuration = Creer<TConfigurationFichierExterneVlt>(nullptr, TPath::Make(Propre, u"FichiersExternes"));
  D.RacineCourriers = D.RacineArchives = D.RacineDocJoints = D.RacineDocJointEtablissement =
      Configuration->GetRepertoireRacinePrincipal();
  // Never the server's own folders, which hold the files of the base in service.
  const TDossiersArchivageBase Serveur = DossiersArchivageBase(0);
  // Two restored folders against two served ones make four pairs, and the first overlap raises
  // before any folder is returned to the caller.
  for (const String& Restauree : {Photos->GetRepertoire(true), D.RacineCourriers})
    for (const String& Servie : {TPath::Make(Serveur.RacinePhotos, u"PHOTO"), Serveur.RacineCourriers})
      if (DossiersSeRecouvrent(Restauree, Servie)) throw Exception(Texte(SRestaurationDansDossiersServeur, {Cible, Servie}));
  return D;
}

bool AvecBaseEnLecture(const String& ANomFichier, const std::function<void(Integer)>& AFaire) {
  if (!TFile::Exists(ANomFichier)) return false;
  const Integer Rang = GetRangLibreNetBase();
  // Declared as soon as the slot is taken, so that the early returns and an exception from Ouvrir
  // or AFaire free it too. The base is closed only if it was loaded, and before its slot is
  // released.
  struct TLiberer {
    Integer Rang;
    ~TLiberer() {
      if (TNetBase* Base = GetNetBaseParNumero(Rang); Base && Base->EstChargee()) Base->Fermer(false, 0, nullptr, 0);
      LibererNetBase(Rang);
    }
  } Liberer{Rang};
  TNetBase* Base = GetListeBases().GetNetBase(Rang);
  if (!Base) return false;
  TRef<IErreur> Erreur;
  Base->Ouvrir(ANomFichier, {GOF_LectureSeule}, Erreur);
  // Only a result that is an error stops here; a lesser one still lets AFaire run.
  if (Erreur && Erreur->EstErreur()) return false;
  // The rank is valid during this call only, as the slot is freed on return.
  AFaire(Rang);
  return true;
}

}  // namespace qv
