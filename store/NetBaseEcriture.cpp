// Writing a base whole, creating a new base, saving it under another name, writing a copy of it
// elsewhere, passing its files through a stream, and the companion files beside the base file.
//
// A whole write never leaves a half-written file: each file is written into a new file beside it
// and renamed over it once whole (store/NetFichier.h). The files left by the layout of an older version are only
// deleted once every file of the new layout was written without error, so that a write that
// fails or is cut short still leaves the old base readable.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/systeme/DisqueVolumeInformations.h"
#include "core/systeme/QVFactoryGUID.h"
#include "core/base/AuFinal.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/config/JournalEvenements.h"
#include "store/CompresseurZip.h"
#include "store/FichierReseau.h"
#include "store/FournisseurFluxLecture.h"
#include "store/NetBase.h"
#include "store/NetFichier.h"
#include "store/NetFichierParametres.h"
#include "store/NetXi.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

// Names are compared through MemeNomSansCasse, so two spellings that differ only in case count as
// one. An empty list holds nothing and gives false.
bool DansListe(const std::vector<String>& AListe, const String& ANom) {
  return std::any_of(AListe.begin(), AListe.end(), [&](const String& AUn) { return detail::MemeNomSansCasse(AUn, ANom); });
}

// The name of a companion under another base: the first occurrence of the old base's folder
// and name replaced by the new one's.
String NomSousNouvelleBase(const String& ANom, const String& AAncien, const String& ANouveau) {
  // With the old base d/base.x and the new one e/neuf.x, the stem "d/base" becomes "e/neuf":
  // d/base.sem gives e/neuf.sem, and d/base/UTILISATEURS/u.cfg gives e/neuf/UTILISATEURS/u.cfg.
  const String Ancien = ChangeFileExt(AAncien, u"");
  const size_t Position = ANom.find(Ancien);
  // An empty stem has to be turned away here, because find() locates an empty string at position 0
  // and the new stem would be put in front of the name. A name that does not hold the old stem
  // comes back unchanged.
  if (Ancien.empty() || Position == String::npos) return ANom;
  String Resultat = ANom;
  Resultat.replace(Position, Ancien.size(), ChangeFileExt(ANouveau, u""));
  return Resultat;
}

// A folder that already exists is no error for create_directories. A real failure is dropped here;
// it shows up when the caller then tries to create or copy the file inside that folder.
void CreerDossierDe(const String& ANomFichier) {
  std::error_code Erreur;
  fs::create_directories(detail::CheminSysteme(ExtractFilePath(ANomFichier)), Erreur);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Whole write

void TNetBase::InformerSessionEcriture() { static_cast<ISessionDeTravail*>(this)->Fermer(); }

// A null ACible means the base's own files on disk; otherwise each file goes into the given
// formatter, and the states, the opening of the files and the removal of old files are all
// skipped. Errors the files report are gathered in AErreur, whereas exceptions derived from
// std::exception leave through RelancerAvecGroupe, which receives what was gathered so far.
void TNetBase::Ecrire(IBinaryFormatter* ACible, IProgression* AProgression, TRef<IErreur>& AErreur,
                      IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage) {
  AErreur.Vider();
  const bool SurDisque = !ACible;
  const String Titre = Texte(SErreurEcritureBase);
  if (SurDisque) {
    RetirerEtat(EB_Conversion);
    AjouterEtat(EB_Ecriture);
  }
  // Tied to the scope, so EB_Ecriture is taken off on an exception as well as on a normal end.
  TAuFinal FinEcriture([&] {
    if (SurDisque) RetirerEtat(EB_Ecriture);
  });
  try {
    if (IProgressionEtapes* Progression = Etapes(AProgression)) {
      Progression->Reinitialiser();
      Progression->SetMaximum(NombreFichiers() + NombreNetXi());
    }
    // The files are opened in the mode the base already uses; the parameter file and the files
    // already open are left out by the two flags.
    if (SurDisque) OuvrirFichiers({FModeOuverture}, OOF_SansFichierParametres | OOF_SansFichiersOuverts,
                                  AGestionnaireVerrouillage);
    for (size_t I = 0; I < FFichiers.size(); ++I) {
      // A fresh error for each file: one that fails is added to the group and the loop goes on, so
      // a single call reports the troubles of several files and still writes the others.
      TRef<IErreur> Erreur;
      FFichiers[I]->Ecrire(ACible, AProgression, Erreur);
      RegrouperErreur(Erreur, AErreur, Titre);
      if (AProgression) AProgression->Avancer(1);
    }
    // The old layout's files go only once the new one is whole on disk.
    if (SurDisque && FFichiersObsoletes && !AErreur) {
      // The list is taken out of the member and the member reset before anything is deleted, so a
      // later write does not go through the same deletion again.
      std::vector<String> Obsoletes = std::move(*FFichiersObsoletes);
      FFichiersObsoletes.reset();
      // An old file may bear the name of a file of the new layout. It has then just been replaced
      // by the new content, and deleting it would delete the base that was written a moment ago.
      std::erase_if(Obsoletes, [&](const String& ANom) {
        return std::any_of(FFichiers.begin(), FFichiers.end(),
                           [&](const auto& AFichier) { return detail::MemeNomSansCasse(AFichier->GetNomComplet(), ANom); });
      });
      SupprimerFichiers(Obsoletes);
    }
    if (!AEtat(EB_SansNotificationSession)) InformerSessionEcriture();
    // The hook runs for a write to disk only, and after the loop over the files, so it finds their
    // writing finished. An exception earlier in the block skips it.
    if (SurDisque && FEcritureDirecteEtDiffusion && FHookEcritureDirecte) FHookEcritureDirecte();
  } catch (const std::exception&) {
    RelancerAvecGroupe<EExceptionEcritureFichier>(AErreur, Titre);
  }
}

// Writes the base to disk, then the user's parameters according to AOption: 2 writes them
// unconditionally, 1 only if GereParametresUtilisateur(false) agrees, and another value leaves
// them alone. Errors in AErreur come from the base alone, since a failure on the parameters goes
// to the journal.
void TNetBase::Enregistrer(Integer AGenre, Integer ANumero, TRef<IErreur>& AErreur,
                           IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage, Integer AOption,
                           IProgression* AProgression) {
  Titrer(AProgression, Texte(SEnregistrementBaseEnCours));
  Ecrire(nullptr, AProgression, AErreur, AGestionnaireVerrouillage);
  if (AOption == 2 || (AOption == 1 && GereParametresUtilisateur(false))) {
    try {
      SauverParametresUtilisateur(AGenre, ANumero, AProgression);
    } catch (...) {
      // The user's parameters are a convenience; the base itself was written.
      JournaliserExceptionIgnoree(u"TNetBase::SauverParametresUtilisateur");
    }
  }
}

void TNetBase::SauverParametresUtilisateur(Integer AGenre, Integer ANumero, IProgression* AProgression) {
  Titrer(AProgression, Texte(SEnregistrementParametresUtilisateurs));
  String Nom;
  NomFichierParametresUtilisateur(AGenre, ANumero, Nom);
  // A disk that is not ready ends the call without an error, before any folder or file is touched.
  if (!TDisqueInfos(Nom).LeDisqueEstPret()) return;
  CreerDossierDe(Nom);
  // Written beside, forced to disk, then renamed over: the previous file stays whole until then.
  const String Temporaire = ExtractFilePath(Nom) + TQVFactoryGUID::CreateGUID() + ExtractFileExt(Nom);
  try {
    // The temporary file lies in the target's own folder, which keeps the later rename within one
    // file system, and its GUID name keeps it apart from the other files there.
    std::unique_ptr<TFichierReseau> Handle = TFichierReseau::CreerSurFichier(
        Temporaire, false, false, true, TClasseFormatterBinaire::DeBinaryFormatter(), GOF_LectureEcriture);
    TRef<IErreur> Erreur;
    EcrireParametresUtilisateur(Handle->Formatter(), Erreur);
    // The order matters: flush the content, close the handle, then rename. Renaming before the
    // flush could put an incomplete file under the final name after a crash, and Windows may
    // refuse to rename a file that is still open.
    Handle->FluxFichier()->Vider();
    Handle.reset();
    fs::rename(detail::CheminSysteme(Temporaire), detail::CheminSysteme(Nom));
  } catch (...) {
    // Whatever the step that failed, the temporary file is removed and the exception goes on to
    // the caller; Enregistrer is the one that decides to ignore it.
    TFile::Delete(Temporaire);
    throw;
  }
  // The rename changes the folder's entry rather than the file's data, so the folder has to be
  // flushed in its turn for the new name to last.
  ForcerDossierSurDisque(Nom);
}

// ---------------------------------------------------------------------------------------------
// New base

void TNetBase::InitialiserNouvelleBase(const TCreationNetBase& ACreation, bool AMarquerChargee, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  // Both the list of formatters and its writing class may be absent; the product of origin then
  // keeps its present value.
  if (FListeFormatters && FListeFormatters->GetClasseEcriture())
    FProduitOrigine = FListeFormatters->GetClasseEcriture()->GetProduitOrigine();
  SetVersion(GetVersionProgramme(), true);
  try {
    // The tables are emptied before ACreation fills them, so nothing of a previous content mixes
    // with the new base. The callback is optional: without it the base starts with empty tables.
    ViderTables();
    if (ACreation) ACreation(this);
    NouvelIdentifiant();
    // FBaseXi may be null, in which case the base gets neither initial articles nor forbidden
    // values.
    if (FBaseXi) {
      FBaseXi->InitialiserArticlesInitiaux(nullptr, false);
      FBaseXi->DeclarerValeursInterditesDesTables();
    }
    InitialiserParametresUtilisateur(AErreur);
    // The caller chooses whether the base counts as loaded at once. Creer passes false, because
    // the base is still to be written and read back, and CreerFichiersBase sends the two
    // end-of-reading signals itself.
    if (AMarquerChargee) {
      AjouterEtat(EB_Chargee);
      Signaler(evt_ChargementBaseChange);
      Signaler(evt_FinLectureBase);
      Signaler(evt_FinLectureParametresUtilisateurs);
    }
  } catch (...) {
    // A creation stopped half-way unloads what it had put in place before the exception goes on.
    Decharger();
    throw;
  }
}

void TNetBase::CreerFichiersBase(const String& ANom, const TModeOuvertureFichierDynArray& AModes, TRef<IErreur>& AErreur,
                                 Integer ANumero, Integer AGenre,
                                 IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage,
                                 IProgression* AProgression) {
  AErreur.Vider();
  // The files this creation brings into being; a creation that fails removes them again, so that
  // no half-made base is left where the new one would have been.
  std::vector<String> Nouveaux;
  try {
    // The name comes first, since the files' full names, and so the test for those that already
    // exist, depend on it.
    SetNomFichier(ANom, false);
    // Only files absent at this point are listed, and before OuvrirFichiers can create them.
    // Should the creation fail, a file that was there beforehand is therefore not deleted.
    for (const auto& Fichier : FFichiers)
      if (!Fichier->Existe()) Nouveaux.push_back(Fichier->GetNomComplet());
    AjouterEtat(EB_Creation);
    TAuFinal FinCreation([&] { RetirerEtat(EB_Creation); });
    TModeOuvertureFichierDynArray Modes = AModes;
    // An empty list of modes means the base's own default modes.
    if (Modes.empty()) ModesOuverture(Modes);
    OuvrirFichiers(Modes, 0, AGestionnaireVerrouillage);
    Titrer(AProgression, Texte(SCreationDeLaBase, {ANom}));
    // An article the new base could not write would be lost without a word: the creation fails
    // instead, its errors grouped as a write's.
    const auto Echouer = [](TRef<IErreur>& AEtape) {
      if (!AEtape) return;
      TRef<IErreur> Groupe;
      RegrouperErreur(AEtape, Groupe, Texte(SErreurEcritureBase));
      throw EExceptionEcritureFichier(TRef<IResultat>(Groupe));
    };
    // The new base goes through its files' bytes once, as an opened base does, but those bytes
    // are built in memory and read back from there: the disk gets the base once, at the end.
    // Each file reads the very memory its image was built in.
    TRef<IErreur> Erreur;
    // The images are added in the order of FFichiers, one for each file, and must keep that order
    // for the reading that follows.
    std::vector<std::unique_ptr<TFichierReseau>> Images;
    Images.reserve(FFichiers.size());
    for (const auto& Fichier : FFichiers) {
      Images.push_back(Fichier->EcrireEnMemoire(nullptr, Erreur));
      Echouer(Erreur);
    }
    if (GereParametresUtilisateur(false)) {
      String NomParametres;
      NomFichierParametresUtilisateur(AGenre, ANumero, NomParametres);
      // Noted before the file is written, so that a creation failing later removes it too. A
      // parameter file already present is not listed and so survives the failure.
      if (!NomParametres.empty() && !TFile::Exists(NomParametres)) Nouveaux.push_back(NomParametres);
      try {
        SauverParametresUtilisateur(AGenre, ANumero, nullptr);
      } catch (...) {
        JournaliserExceptionIgnoree(u"TNetBase::SauverParametresUtilisateur");
      }
    }
    PreparerProgressionLecture(AProgression);
    if (FInstanciateur) FInstanciateur->SurFermeture(this);
    // From here the images in memory are the only copy of the new base's content, which is why
    // every file had to be written without error before the tables are emptied.
    ViderTables();
    PreparerLecture();
    // Ownership of the images passes to the supplier of streams; the vector must not be used after
    // this.
    TRef<IFournisseurFluxLecture> Fournisseur(Construire<TFournisseurFluxLectureImages>(std::move(Images)));
    LireFichiers(Fournisseur.get(), AProgression, Erreur);
    // What the reading back refuses does not stop the creation, as it does not stop an opening,
    // but it is journalled.
    if (Erreur) {
      String Detail;
      for (const TRef<IResultat>& Cause : Erreur->GetTousLesResultats())
        Detail += (Detail.empty() ? String() : String(u" | ")) + Cause->GetMessage();
      AjouterEvenementSiPublie(Texte(SJournalCategorieBase), Texte(SPrioriteAnomalie), Erreur->GetMessage(), Detail, 1);
    }
    // Loads again the parameters saved above, the reading back having started from emptied tables.
    if (GereParametresUtilisateur(true)) ChargerParametresUtilisateur(AGenre, ANumero, AProgression);
    TraiterApresChargement(FVersion, false, AProgression);
    // This is the one write of the base's content to disk. Ecrire clears Erreur on entry, so what
    // the reading back refused, already journalled, does not make the next check fail: only errors
    // of this write do.
    Enregistrer(AGenre, ANumero, Erreur, AGestionnaireVerrouillage, 1, nullptr);
    Echouer(Erreur);
    AjouterAuxBasesRecentes();
    Signaler(evt_FinLectureBase);
    Signaler(evt_FinLectureParametresUtilisateurs);
  } catch (...) {
    // A base that could not be created keeps no file locked, and leaves none behind.
    FermerFichiers();
    // The handles are given up before the files are deleted, because a file still held open may
    // resist deletion on Windows.
    Fermer(false, 0, nullptr, 0);
    ApresEchecOuverture();
    for (const String& Nom : Nouveaux) TFile::Delete(Nom);
    throw;
  }
}

// Works in two stages: InitialiserNouvelleBase fills the tables in memory, then CreerFichiersBase
// takes them through the images and onto the disk. The second stage writes what the first put
// there, so their order cannot change.
void TNetBase::Creer(const String& ANom, const TModeOuvertureFichierDynArray& AModes, TRef<IErreur>& AErreur,
                     IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage, Integer ANumero, Integer AGenre,
                     IProgression* AProgression, const TCreationNetBase& ACreation) {
  AErreur.Vider();
  SetNomFichier(ANom, false);
  TRef<IErreur> Erreur;
  InitialiserNouvelleBase(ACreation, false, Erreur);
  CreerFichiersBase(ANom, AModes, Erreur, ANumero, AGenre, AGestionnaireVerrouillage, AProgression);
}

// ---------------------------------------------------------------------------------------------
// Clone, save as, copies

std::unique_ptr<TNetBase> TNetBase::NouvelleInstance(Integer ANumero, TClasseFichierParametres AClasseFichierParametres,
                                                     TMulticastEventsManager* AGestionnaireEvenements,
                                                     const TClasseFormatterBinaire& AClasseFormatter, Cardinal AEtats,
                                                     TBaseXi* ABaseXi) {
  return CreerPossede<TNetBase>(ANumero, AClasseFichierParametres, AGestionnaireEvenements, nullptr, AClasseFormatter,
                                AEtats, ABaseXi);
}

std::unique_ptr<TNetBase> TNetBase::Cloner() {
  // The clone is given the same events manager, lock manager, formatters and FBaseXi as this base,
  // and starts with EB_SansServices alone, the shift turning the state's number into its bit in
  // the mask.
  std::unique_ptr<TNetBase> Clone = NouvelleInstance(FNumero, FClasseFichierParametres, FGestionnaireEvenementsPartage,
                                                     *FClasseFormatter, 1u << EB_SansServices, FBaseXi);
  Clone->FIdentifiant = GetIdentifiant();
  Clone->FGestionnaireVerrouillage = FGestionnaireVerrouillage;
  Clone->SetListeFormatters(FListeFormatters);
  // The clone refers back to this base. In this file each clone is a local of the method that
  // asked for it and ends before the source does.
  Clone->FBaseSource = this;
  Clone->CopierOrigine(this);
  Clone->SetVersion(FVersion, false);
  return Clone;
}

// A clone first opens the target files, so a target that cannot be had leaves this base on its old
// files. Once they are open, the base takes over the new name and the clone's handles, writes
// itself whole, then has the companions copied.
void TNetBase::EnregistrerSous(const TModeOuvertureFichierDynArray& AModes, IProgression* AProgression,
                               TRef<IErreur>& AErreur, IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage,
                               const TInfosFichierEnregistrerSous* AInfos, bool AAvecUtilisateurs, bool AExclusion,
                               const std::vector<String>& AExtensions, Integer ANumero, Integer AGenre) {
  AErreur.Vider();
  std::unique_ptr<TNetBase> Clone = Cloner();
  // Set up before the state is added, so that it is removed whichever way the method ends, a
  // cancelled dialog included.
  TAuFinal Fin([&] { RetirerEtat(EB_ChangementFichiers); });

  const bool AvaitNom = !FNomFichier.empty();
  String NomParametresUtilisateur;
  std::vector<String> Annexes;
  if (AvaitNom) {
    NomFichierParametresUtilisateur(AGenre, ANumero, NomParametresUtilisateur);
    // Listed while FNomFichier still gives the old name; after the switch the same call would look
    // beside the new base.
    Annexes = ListerFichiersAnnexes(FNomFichier, AExtensions, NomsFichiers(), AAvecUtilisateurs, AExclusion);
  }
  // Remembered now because the list may be dropped further down, by the change of name or by the
  // write itself, and the choice about companions is made after both.
  const bool ObsoletesAuDebut = FFichiersObsoletes != nullptr;

  Clone->AjouterEtat(EB_CibleEnregistrerSous);
  TModeOuvertureFichierDynArray Modes = AModes;
  if (Modes.empty()) Clone->ModesOuverture(Modes);

  // The target: chosen in the dialog (asked again while its files cannot be had), or given.
  String Nouveau;
  bool SeuleExtension = false;
  bool Changement = false;
  for (;;) {
    const bool DuDialogue = !AInfos || AInfos->FChoixUtilisateur;
    bool Residuels = false;
    if (DuDialogue) {
      // Giving up in the dialog throws from outside the inner try, so it leaves the loop instead
      // of having the question asked again.
      if (!ChoisirNomFichier(AInfos ? AInfos->FInitialDir : String(), Nouveau, Residuels))
        throw EExceptionAbandonUtilisateur(String());
    } else {
      Nouveau = AInfos->FNomFichierControle;
      Residuels = AInfos->FSuppressionFichiersResiduels;
    }
    Nouveau = TFile::ExpandName(Nouveau);
    // Choosing the base's present name is an ordinary save: the loop ends with Changement false,
    // no handle moves and no companion is copied.
    if (detail::MemeNomSansCasse(Nouveau, FNomFichier)) break;
    try {
      // True when only the extension differs, as from d/base.a to d/base.b. The companions then
      // keep the same names, and the old file becomes one to remove if an old layout is being
      // replaced.
      SeuleExtension = detail::MemeNomSansCasse(ChangeFileExt(Nouveau, u""), ChangeFileExt(FNomFichier, u""));
      Clone->SetNomFichier(Nouveau, false);
      Clone->OuvrirFichiers(Modes, 0, AGestionnaireVerrouillage);
      // The target is opened once before its files are deleted, so a target held elsewhere fails
      // while its content is still there. The handles are closed for the deletion, then opened
      // again on new files.
      if (Residuels) {
        Clone->FermerFichiers();
        Clone->SupprimerFichiersBase();
        Clone->OuvrirFichiers(Modes, 0, AGestionnaireVerrouillage);
      }
      // Every mode left a file locked: the target cannot be written.
      for (Integer I = 0; I < Clone->NombreFichiers(); ++I)
        if (!Clone->GetFichier(I)->GetHandle())
          throw EFCreateError(Texte(SImpossibleCreerFichier, {Clone->GetFichier(I)->GetNomComplet()}));
      Changement = true;
      break;
    } catch (...) {
      // The clone lets go of what it had opened before another try. A name chosen in the dialog is
      // asked for again; a name given by the caller would fail the same way each time, so the
      // exception goes out.
      Clone->FermerFichiers();
      if (!DuDialogue) throw;
    }
  }

  const String Ancien = FNomFichier;
  if (Changement) {
    AjouterEtat(EB_ChangementFichiers);
    if (SeuleExtension && FFichiersObsoletes) FFichiersObsoletes->push_back(Ancien);
    // The base closes its files under the old name before taking the new one; the exchange below
    // then gives it handles on the target, and the clone is left with none of them.
    FermerFichiers();
    SetNomFichier(Nouveau, false);
    // The base works on the clone's new files from now on: their handles change hands.
    for (Integer I = 0; I < NombreFichiers() && I < Clone->NombreFichiers(); ++I)
      FFichiers[static_cast<size_t>(I)]->EchangerHandle(Clone->GetFichier(I)->EchangerHandle(nullptr));
    FModeOuverture = Clone->GetModeOuverture();
    if (FFichiersObsoletes) {
      std::erase_if(Annexes, [&](const String& ANom) { return DansListe(*FFichiersObsoletes, ANom); });
      // With a new stem the old base stays where it is, so the list is dropped: otherwise the
      // write below would delete the files of the base being left.
      if (!SeuleExtension) FFichiersObsoletes.reset();
    }
  }

  // A write that left errors is reported: the new files would not hold the base.
  Enregistrer(AGenre, ANumero, AErreur, AGestionnaireVerrouillage, 1, AProgression);

  if (Changement && AvaitNom && !ObsoletesAuDebut) {
    // The write has already produced the user's parameters under the new name; copying the old
    // file would put back the earlier ones.
    if (Clone->GereParametresUtilisateur(false))
      std::erase_if(Annexes, [&](const String& ANom) { return ANom == NomParametresUtilisateur; });
    TRef<IErreur> ErreurCopie;
    CopierFichiersAnnexes(Ancien, Nouveau, ErreurCopie, true, Annexes, {});
    RegrouperErreur(ErreurCopie, AErreur, Texte(SErreurEcritureBase));
  }
  if (Changement) {
    ApresEnregistrerSous(Ancien, AProgression);
    AjouterAuxBasesRecentes();
  }
}

void TNetBase::EnregistrerUneCopieSous(const String& ANom, const std::vector<String>& AExtensions,
                                       TRef<IErreur>& AErreur, bool ASupprimerHomonymes, bool AAvecUtilisateurs,
                                       bool AExclusion) {
  AErreur.Vider();
  const String Cible = TFile::ExpandName(ANom);
  // The copy is written over its target, so the base's own file is refused before anything is
  // deleted or created.
  if (detail::MemeNomSansCasse(Cible, FNomFichier)) {
    AErreur = NouvelleErreur(Texte(SCopieMemeFichierQueSource));
    return;
  }
  String Message;
  if (!TDisqueInfos(Cible).LeDisqueEstPret(&Message)) {
    AErreur = NouvelleErreur(Message);
    return;
  }
  // Write errors are kept aside so that the other files and the companions are still handled; they
  // reach AErreur at the very end.
  TRef<IErreur> ErreurEcriture;
  {
    std::unique_ptr<TNetBase> Clone = Cloner();
    Clone->SetNomFichier(Cible, false);
    // The homonyms are deleted only on request, and a deletion that fails ends the copy there,
    // before any new file is made.
    if (ASupprimerHomonymes && !Clone->SupprimerFichiersBase()) {
      AErreur = NouvelleErreur(Texte(SSuppressionHomonymesImpossible));
      return;
    }
    // First pass: every target file is created empty. A folder that refuses one of them ends the
    // call here, before the content of the base is built or written.
    for (Integer I = 0; I < Clone->NombreFichiers(); ++I) {
      TRef<IErreur> Erreur;
      try {
        Clone->GetFichier(I)->CreerFichier(GOF_LectureEcriture, Erreur);
      } catch (const std::exception& E) {
        Erreur = ErreurDeLException(E);
      }
      if (Erreur) {
        AErreur = Erreur;
        return;
      }
    }
    // The handles on the empty files are released so that each can be replaced by its final
    // content.
    Clone->FermerFichiers();
    // Each of the base's own files, with every datum it holds (the clone holds only those its
    // class makes itself), built in memory and written whole under the copy's name, replacing
    // the empty file made above in one rename. A file that could not be written whole is
    // reported: the copy would not hold the base.
    for (Integer I = 0; I < NombreFichiers(); ++I) {
      TRef<IErreur> Erreur;
      // The main file takes the copy's name as it is; the others take its stem with their own
      // extension. For a copy named c/copie.x, a second file d/base.y goes to c/copie.y.
      const String NomCopie =
          I == 0 ? Clone->GetNomFichier() : ChangeFileExt(Clone->GetNomFichier(), ExtractFileExt(GetFichier(I)->GetNomComplet()));
      try {
        std::unique_ptr<TFichierReseau> Image = GetFichier(I)->EcrireEnMemoire(nullptr, Erreur, NomCopie);
        auto* Memoire = Image ? dynamic_cast<TMemoryStream*>(Image->Flux()) : nullptr;
        // An image that is missing or is not held in a memory stream counts as a failure, since
        // its bytes could not be reached to be written.
        if (!Erreur && !Memoire) Erreur = NouvelleErreur(Texte(SImpossibleCreerFichier, {NomCopie}));
        if (!Erreur) {
          // Back to the start first, as building the image leaves the position after what was
          // written and the view below must cover the whole of it. An empty image gives a null
          // pointer with size 0.
          Memoire->SetPosition(0);
          const auto Taille = static_cast<size_t>(Memoire->GetSize());
          const Byte* Octets = Taille ? Memoire->VoirEnMemoire(Taille) : nullptr;
          // The mode 0600 is octal: reading and writing for the file's owner, nothing for others.
          if (EcrireFichierAtomique(NomCopie, Octets, Taille, 0600) != 0)
            Erreur = NouvelleErreur(Texte(SImpossibleCreerFichier, {NomCopie}));
        }
      } catch (const std::exception& E) {
        Erreur = ErreurDeLException(E);
      }
      RegrouperErreur(Erreur, ErreurEcriture, Texte(SErreurEcritureBase));
    }
  }
  TNetFichier* Principal = GetFichier(0);
  // The companions follow only if the main file is open and the stem changes. From d/base.x to
  // d/base.y, d/base.sem would be copied onto itself.
  if (Principal && Principal->EstOuvertValide() &&
      !detail::MemeNomSansCasse(ChangeFileExt(Cible, u""), ChangeFileExt(FNomFichier, u""))) {
    // Trouble with a companion is not reported to the caller; only the base's own files decide the
    // result.
    TRef<IErreur> Ignoree;
    CopierFichiersAnnexes(FNomFichier, Cible, Ignoree, true,
                          ListerFichiersAnnexes(FNomFichier, AExtensions, NomsFichiers(), AAvecUtilisateurs, AExclusion),
                          {});
  }
  AErreur = ErreurEcriture;
}

void TNetBase::EnregistrerUneCopieSous(const String& ANom, bool ASupprimerHomonymes, TRef<IErreur>& AErreur) {
  EnregistrerUneCopieSous(ANom, {}, AErreur, ASupprimerHomonymes, false, false);
}

void TNetBase::CopierFichiers(const String& ANom, TRef<IErreur>& AErreur) {
  std::vector<TNetFichier*> Fichiers;
  for (const auto& Fichier : FFichiers) Fichiers.push_back(Fichier.get());
  // The empty list means no companions: only the base's files are copied. The disk copy is asked
  // for in every mode but the exclusive one.
  CopierFichiersAnnexes(FNomFichier, ANom, AErreur, FModeOuverture != GOF_LectureEcritureExclusive, {}, Fichiers);
}

void TNetBase::CopierFichiersEtAnnexes(const String& ANom, const std::vector<String>& AExtensions, TRef<IErreur>& AErreur,
                                       bool AAvecUtilisateurs, bool AExclusion) {
  std::vector<TNetFichier*> Fichiers;
  for (const auto& Fichier : FFichiers) Fichiers.push_back(Fichier.get());
  CopierFichiersAnnexes(FNomFichier, ANom, AErreur, FModeOuverture != GOF_LectureEcritureExclusive,
                        ListerFichiersAnnexes(FNomFichier, AExtensions, NomsFichiers(), AAvecUtilisateurs, AExclusion),
                        Fichiers);
}

// ---------------------------------------------------------------------------------------------
// Streams

void TNetBase::LireDepuisFlux(IBinaryFormatter* AFormatter, IProgression* AProgression, TRef<IErreur>& AErreur) {
  // The state covers the reading only and is removed even if it throws; the signal at the end is
  // sent only when LireFichiers returns.
  AjouterEtat(EB_LectureFlux);
  TAuFinal Fin([&] { RetirerEtat(EB_LectureFlux); });
  TRef<IFournisseurFluxLecture> Fournisseur(Construire<TFournisseurFluxLectureFluxAgglomere>(AFormatter));
  LireFichiers(Fournisseur.get(), AProgression, AErreur);
  Signaler(evt_FinLectureBase);
}

void TNetBase::EcrireFichiersDansFlux(IBinaryFormatter* AFormatter, bool AVerifier) {
  // The check comes before the first byte, so inaccessible files do not leave a stream partly
  // filled.
  if (AVerifier && !TesterFichiersAccessibles(true)) throw EExceptionEcritureFichier(TRef<IResultat>());
  // The files follow one another in the single stream in the order of FFichiers.
  for (const auto& Fichier : FFichiers) Fichier->EcrireDansFormatter(AFormatter);
}

Int64 TNetBase::TailleTotale() {
  Int64 Total = 0;
  for (const auto& Fichier : FFichiers) Total += Fichier->Taille();
  return Total;
}

// ---------------------------------------------------------------------------------------------
// Companion files

std::vector<String> TNetBase::GetExtensionsFichiersAnnexes() {
  // Each extension keeps its dot, as ListerFichiersAnnexes compares them with what ExtractFileExt
  // returns.
  return {u".sem", u".bak", u".tmp", u".zip", u".sav", u".ivb", u".arch", u".cfg"};
}

// Gives full names of the files sharing the base's stem. AExclusion turns the meaning of
// AExtensions round: false keeps the extensions listed, true keeps those not listed. With {.bak},
// base.bak is kept in the first case and base.sem in the second. Files found in AFichiersBase are
// left out both ways.
std::vector<String> TNetBase::ListerFichiersAnnexes(const String& ANom, const std::vector<String>& AExtensions,
                                                    const std::vector<String>& AFichiersBase, bool AAvecUtilisateurs,
                                                    bool AExclusion) {
  std::vector<String> Resultat;
  Resultat.reserve(100);
  const String Dossier = ExtractFilePath(ANom);
  const String NomSeul = ExtractFileName(ChangeFileExt(ANom, u""));
  auto FichiersDe = [](const String& ADossier) {
    std::vector<String> Noms;
    std::error_code Erreur;
    // A folder that does not exist or cannot be opened gives an empty range through the error
    // code, so a base without a users' folder simply has no such files.
    for (const auto& Entree : fs::directory_iterator(detail::CheminSysteme(ADossier), Erreur)) {
      std::error_code ErreurType;
      if (!Entree.is_directory(ErreurType)) Noms.push_back(detail::DepuisCheminSysteme(Entree.path().filename()));
    }
    // The order of a directory_iterator is unspecified; sorting makes the list the same from one
    // call to the next.
    std::sort(Noms.begin(), Noms.end());
    return Noms;
  };
  // An empty list without exclusion could match nothing, so the folder is not read. An empty list
  // with exclusion does the opposite and keeps every extension.
  if (!(AExtensions.empty() && !AExclusion)) {
    for (const String& Nom : FichiersDe(Dossier)) {
      // Only the last extension is taken off before comparing: for the stem "base", base.sem
      // passes, while base2.sem and base.old.sem do not. Unlike the extension, the stem is
      // compared with its case.
      if (ChangeFileExt(Nom, u"") != NomSeul || Nom.size() <= NomSeul.size() || Nom[NomSeul.size()] != u'.') continue;
      const bool Listee = DansListe(AExtensions, ExtractFileExt(Nom));
      const String Complet = Dossier + Nom;
      if (Listee != AExclusion && !DansListe(AFichiersBase, Complet)) Resultat.push_back(Complet);
    }
  }
  if (AAvecUtilisateurs) {
    const String DossierUtilisateurs = Dossier + NomSeul + PathDelim + u"UTILISATEURS" + PathDelim;
    // Files of the users' folder are taken whatever their extension, and its subfolders are not
    // entered.
    for (const String& Nom : FichiersDe(DossierUtilisateurs)) Resultat.push_back(DossierUtilisateurs + Nom);
  }
  return Resultat;
}

void TNetBase::CopierFichiersAnnexes(const String& AAncien, const String& ANouveau, TRef<IErreur>& AErreur,
                                     bool ACopieDisque, const std::vector<String>& AListe,
                                     const std::vector<TNetFichier*>& AFichiersBase) {
  AErreur.Vider();
  for (TNetFichier* Fichier : AFichiersBase) {
    // A base of several files needs each one's extension to keep the targets apart; a base of one
    // file takes the new name exactly as given.
    const String Cible = AFichiersBase.size() > 1 ? ChangeFileExt(ANouveau, Fichier->GetExtension()) : ANouveau;
    Fichier->TesterCopie(Cible, false, AErreur);
    // The first error ends the copy, and what was already copied stays in place. The base's files
    // go first, so no companion is copied after one of them has failed.
    if (AErreur) return;
    Fichier->CopierVers(Cible, ACopieDisque, AErreur, false);
    if (AErreur) return;
  }
  for (const String& Nom : AListe) {
    // The list may have been drawn up before a write or a deletion; a companion gone since then is
    // passed over without an error.
    if (!TFile::Exists(Nom)) continue;
    const String Cible = NomSousNouvelleBase(Nom, AAncien, ANouveau);
    CreerDossierDe(Cible);
    if (!RemplacerParCopie(Nom, Cible)) {
      AErreur = NouvelleErreur(Texte(SErreurCopieFichier, {Nom, Cible}));
      return;
    }
  }
}

void TNetBase::RenommerFichiersAnnexes(const String& AAncien, const String& ANouveau, TRef<IErreur>& AErreur,
                                       const std::vector<String>& AExtensions, bool AAvecUtilisateurs, bool AExclusion,
                                       bool ADeplacer) {
  AErreur.Vider();
  const std::vector<String> Liste = ListerFichiersAnnexes(AAncien, AExtensions, {}, AAvecUtilisateurs, AExclusion);
  // Without ADeplacer the originals stay, and the work is handed to the copying routine with no
  // base files.
  if (!ADeplacer) {
    CopierFichiersAnnexes(AAncien, ANouveau, AErreur, true, Liste, {});
    return;
  }
  for (const String& Nom : Liste) {
    const String Cible = NomSousNouvelleBase(Nom, AAncien, ANouveau);
    CreerDossierDe(Cible);
    std::error_code Erreur;
    // The error code form lets a refused rename fall through to the copy below instead of
    // throwing.
    fs::rename(detail::CheminSysteme(Nom), detail::CheminSysteme(Cible), Erreur);
    // Another file system: copied whole, then the original removed.
    if (Erreur && RemplacerParCopie(Nom, Cible) && TFile::Delete(Nom)) Erreur.clear();
    // The files are moved one by one and the first failure stops the loop: those already moved
    // stay under their new names, the rest under the old ones.
    if (Erreur) {
      AErreur = NouvelleErreur(Texte(SErreurRenommageFichier, {Nom, Cible}));
      return;
    }
    ForcerDossierSurDisque(Cible);
  }
}

namespace {

// Runs AAjout (which gives whether every file went in); an error that is not already the
// store's comes out as EExceptionNet.
template <class F>
bool ZipperEnExceptionNet(F&& AAjout) {
  try {
    return AAjout();
  } catch (const EExceptionNet&) {
    throw;
  } catch (const std::exception& E) {
    throw EExceptionNet(ErreurDeLException(E), String());
  }
}

}  // namespace

bool TNetBase::ZipperFichiersAnnexes(const String& ANom, TCompresseurZip* AZip, const std::vector<String>& AExtensions,
                                     bool AAvecUtilisateurs, bool AExclusion) {
  return ZipperEnExceptionNet([&] {
    // Starts true, so a base without companions counts as a success. The file is added before Tous
    // is looked at, and one refusal therefore does not keep the next files out of the archive.
    bool Tous = true;
    for (const String& Nom : ListerFichiersAnnexes(ANom, AExtensions, {}, AAvecUtilisateurs, AExclusion))
      Tous = AZip->AjouterFichier(Nom, true, Nom) && Tous;
    return Tous;
  });
}

bool TNetBase::ZipperFichiers(TCompresseurZip* AZip, const std::vector<String>& AExtensions, bool AAvecUtilisateurs,
                              bool AExclusion) {
  return ZipperEnExceptionNet([&] {
    bool Tous = true;
    // The call stands on the left of && on purpose: with Tous first, one false would skip the
    // adding of all the files that follow. The base's files go in before the companions, which are
    // listed without them.
    for (const auto& Fichier : FFichiers) Tous = Fichier->AjouterAuZip(AZip) && Tous;
    for (const String& Nom : ListerFichiersAnnexes(FNomFichier, AExtensions, NomsFichiers(), AAvecUtilisateurs, AExclusion))
      Tous = AZip->AjouterFichier(Nom, true, Nom) && Tous;
    return Tous;
  });
}

}  // namespace qv
