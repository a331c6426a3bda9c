/*
 * Runs one rotating backup of the open base into a numbered slot without blocking the event loop.
 * TSauvegardeBase::Sauvegarder checks the folder and picks the slot on the loop,
 * NoterImageFichierBase flushes the base and notes descriptors and lengths, and
 * TTravauxSauvegardeArchivage::Lancer hands the copying to a single worker thread. Progress and
 * the result come back through handlers, which journal the outcome and write slot and date into
 * the parameters. The FEnCours flag admits one work at a time, and the image must be noted before
 * the launch, since the worker gets values and descriptors rather than the base.
 */
#include "admin/served/VltSauvegarde.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "admin/VltSauvegardeArchivage.h"
#include "app/GestionnaireFichier.h"
#include "app/MessageAEnvoyer.h"
#include "core/base/AuFinal.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/JournalEvenements.h"
#include "core/serial/Erreur.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/systeme/TraceSimple.h"
#include "admin/served/ParametresTachesAutoBase.h"
#include "admin/served/ControleurEtatApplication.h"
#include "admin/served/OptionsApplication.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "store/NetBase.h"
#include "store/NetFichier.h"
#include "store/NetFichierParametres.h"
#include "tables/BaseXi.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Shared

TTravauxSauvegardeArchivage::TTravauxSauvegardeArchivage() : FTravaux(std::make_unique<TTravailArrierePlan>(1)) {}
TTravauxSauvegardeArchivage::~TTravauxSauvegardeArchivage() = default;

// A step's start travels as its rank, negative, with a maximum of 0; its progress as a
// thousandth of 1000.
void TSuiviCopie::Etape(Integer ARang) const {
  // Zero is also where the display restarts, so an Avancer still below the first thousandth
  // signals nothing.
  FMillieme = 0;
  FAvancement.Signaler(-1 - ARang, 0);
}

void TSuiviCopie::Avancer(Int64 AFaits, Int64 ATotal) const {
  // 1,500,000 of 4,000,000 bytes gives 375. AFaits is capped at ATotal so the result cannot pass
  // 1000, and a total of 0, as for empty files, counts as finished instead of dividing by zero.
  const auto Millieme = static_cast<Integer>(ATotal > 0 ? std::min<Int64>(AFaits, ATotal) * 1000 / ATotal : 1000);
  if (Millieme == FMillieme) return;
  FMillieme = Millieme;
  FAvancement.Signaler(Millieme, 1000);
}

// FEnCours goes up before the launch and comes down in whichever of the two end handlers runs. A
// refused call leaves the running work and its display untouched.
bool TTravauxSauvegardeArchivage::Lancer(std::vector<String> ATitres, std::function<void(const TSuiviCopie&)> ATravail,
                                        std::function<void(const String&)> ASurFin) {
  if (FEnCours) return false;
  FEnCours = true;
  // The loop's side of the progress: the progress set at the launch, the step shown, where it is.
  struct TAffichage {
    TRef<IProgressionEtapes> Progression;
    std::vector<String> Titres;
    bool Montree = false;
    Integer Position = 0;
  };
  // Shared by the progress handler and both end handlers, so it lives as long as the last of them.
  // The progression is fixed here: a SetProgression during a copy takes effect at the next launch.
  auto Affichage = std::make_shared<TAffichage>(TAffichage{FProgression, std::move(ATitres)});
  const auto Terminer = [Affichage] {
    // A work that ends before its first step was shown has opened nothing in the progression, so
    // nothing is ended.
    if (Affichage->Progression && Affichage->Montree) Affichage->Progression->Terminer();
  };
  FTravaux->Lancer<bool>(
      [T = std::move(ATravail)](const TAvancementTravail& A) {
        T(TSuiviCopie(A));
        return true;
      },
      [this, ASurFin, Terminer](bool) {
        // Lowered before ASurFin is called, so that ASurFin may itself launch the next work.
        FEnCours = false;
        Terminer();
        if (ASurFin) ASurFin(String());
      },
      [this, ASurFin, Terminer](std::exception_ptr AEchec) {
        FEnCours = false;
        Terminer();
        String Message;
        try {
          std::rethrow_exception(AEchec);
        } catch (const Exception& E) {
          Message = E.Message();
        } catch (const std::exception& E) {
          Message = Utf8VersString(E.what());
        } catch (...) {
          Message = u"?";
        }
        // ASurFin takes an empty text for success, so an exception without a message is told as
        // "?".
        if (ASurFin) ASurFin(Message.empty() ? String(u"?") : Message);
      },
      [Affichage](Integer APosition, Integer AMaximum) {
        IProgressionEtapes* P = Affichage->Progression.get();
        if (!P) return;
        // A maximum of 0 marks the start of a step: position -1 gives rank 0, -3 gives rank 2. A
        // rank beyond the titles shows an empty title rather than reading outside the vector.
        if (AMaximum == 0) {
          const auto Rang = static_cast<size_t>(-1 - APosition);
          P->SetTitre(Rang < Affichage->Titres.size() ? Affichage->Titres[Rang] : String());
          P->SetMaximum(1000);
          P->Reinitialiser();
          Affichage->Montree = true;
          Affichage->Position = 0;
          return;
        }
        // The progression advances by a difference while the worker sends absolute positions:
        // going from 250 to 375 advances it by 125.
        P->Avancer(APosition - Affichage->Position);
        Affichage->Position = APosition;
      });
  return true;
}

// The descriptors are handed out as plain numbers without a share in their ownership, so this
// image must stay alive until the copying is over.
std::vector<TFichierACopier> TImageFichierBase::Copies(const String& ACible) const {
  std::vector<TFichierACopier> R;
  for (size_t I = 0; I < Fichiers.size(); ++I)
    R.push_back({*Fichiers[I].Descripteur, Fichiers[I].Longueur, I == 0 ? ACible : ChangeFileExt(ACible, Fichiers[I].Extension)});
  return R;
}

namespace {
// The files the base stands on after its own: its other open files, then the older layout's
// files it was read from and has not replaced yet (a base converted at its opening and not
// written since).
std::vector<String> AutresFichiers(const TNetBase* ABase) {
  // File 0 is the main one and is left out. A null base gives an empty list, since both steps test
  // it.
  std::vector<String> R;
  for (Integer I = 1; ABase && I < ABase->NombreFichiers(); ++I)
    if (TNetFichier* F = ABase->GetFichier(I)) R.push_back(F->GetNomComplet());
  if (const std::vector<String>* Obsoletes = ABase ? ABase->FichiersObsoletes() : nullptr)
    R.insert(R.end(), Obsoletes->begin(), Obsoletes->end());
  return R;
}

// Takes ownership of an open descriptor: it is closed when the last copy of the pointer goes, on
// whichever thread that happens.
std::shared_ptr<const int> DescripteurPartage(int ADescripteur) {
  return std::shared_ptr<const int>(new int(ADescripteur), [](const int* D) {
    ::close(*D);
    delete D;
  });
}
}  // namespace

// Follows the order of the base's files, repeats included. Older files are listed without looking
// at the disk, so one already deleted still gives its extension here, while NoterImageFichierBase
// skips it.
std::vector<String> ExtensionsAutresFichiers(const TNetBase* ABase) {
  std::vector<String> R;
  for (const String& F : AutresFichiers(ABase)) R.push_back(ExtractFileExt(F));
  return R;
}

Int64 TImageFichierBase::LongueurTotale() const {
  Int64 Total = 0;
  for (const TFichier& F : Fichiers) Total += F.Longueur;
  return Total;
}

// Flushes all the files first, then notes them one after another. If one raises, the descriptors
// already noted are closed as Image is destroyed, so the caller gets a whole image or none.
TImageFichierBase NoterImageFichierBase(TNetBase* ABase) {
  const Integer Nombre = ABase ? ABase->NombreFichiers() : 0;
  // Null as soon as one link is missing: the file, its handle, its stream or a valid descriptor.
  // It uses ABase unchecked, which is why the test below looks at Nombre first: a null base counts
  // 0 files and Flux is not called.
  const auto Flux = [ABase](Integer I) -> TFileStream* {
    TNetFichier* F = ABase->GetFichier(I);
    TFichierReseau* Handle = F ? F->GetHandle() : nullptr;
    TFileStream* Flux = Handle ? Handle->FluxFichier() : nullptr;
    return Flux && Flux->Descripteur() >= 0 ? Flux : nullptr;
  };
  if (Nombre == 0 || !Flux(0)) throw Exception(Texte(SFichierNExistePas));
  // What the last requests appended reaches the disk before the lengths are taken.
  for (Integer I = 0; I < Nombre; ++I)
    if (TNetFichier* F = ABase->GetFichier(I); F && F->BesoinFlush()) F->Flush();
  TImageFichierBase Image;
  const auto Ajouter = [&Image](int ADescripteur, Int64 ALongueur, const String& ANom) {
    if (ADescripteur < 0) throw Exception(Texte(SFichierNExistePas) + u" : " + ANom + u" : " + Utf8VersString(std::strerror(errno)));
    Image.Fichiers.push_back({DescripteurPartage(ADescripteur), ALongueur, ExtractFileExt(ANom)});
  };
  for (Integer I = 0; I < Nombre; ++I) {
    const String Nom = ABase->GetFichier(I)->GetNomComplet();
    TFileStream* F = Flux(I);
    if (!F) throw Exception(Texte(SFichierNExistePas) + u" : " + Nom);
    // The duplicate keeps the file open even if the base closes or replaces its own, and is not
    // inherited by a program started with exec. It shares its file offset with the base's stream,
    // so moving that offset would move the stream's too.
    Ajouter(::fcntl(F->Descripteur(), F_DUPFD_CLOEXEC, 0), F->GetSize(), Nom);
  }
  // The older layout's files are no longer written: each as it is.
  if (const std::vector<String>* Obsoletes = ABase->FichiersObsoletes())
    for (const String& Nom : *Obsoletes) {
      // O_NOFOLLOW makes the opening fail when the name itself is a symbolic link, and the image
      // is then refused.
      const int D = ::open(detail::CheminSysteme(Nom).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
      // An older file already gone is left out. After another failure D stays negative and Ajouter
      // raises with errno, so no call that could change errno may come in between.
      if (D < 0 && errno == ENOENT) continue;
      struct stat Etat {};
      // Anything but a regular file is refused. The descriptor has no owner yet at this point,
      // hence the close by hand.
      if (D >= 0 && (::fstat(D, &Etat) != 0 || !S_ISREG(Etat.st_mode))) {
        ::close(D);
        throw Exception(Texte(SFichierNExistePas) + u" : " + Nom);
      }
      Ajouter(D, static_cast<Int64>(Etat.st_size), Nom);
    }
  return Image;
}

void PublierEvenementEtatApplication(TNetBase* ABase, StringView AGenre, const String& AArgument) {
  TBaseXi* Xi = ABase ? ABase->GetBaseXi() : nullptr;
  if (!Xi) return;
  // The publisher receives the address of this local copy, not of the caller's text.
  String Argument = AArgument;
  try {
    // A subscriber that raises is journalled and goes no further: telling an event must not
    // interrupt the backup that tells it.
    static_cast<TPublisher&>(Xi->Publisher()).Notifier({String(CEvenementEtatApplication), String(AGenre)}, &Argument);
  } catch (...) {
    JournaliserExceptionIgnoree(u"PublierEvenementEtatApplication");
  }
}

void TracerArchiSauv(const String& ALigne) {
  // Created at the first call and kept for the life of the process, so it is not destroyed at exit
  // while something may still trace. The worker thread traces too, and C++ guarantees that two
  // simultaneous first calls create one object.
  static TTraceSimple* Trace = [] {
    auto* T = new TTraceSimple(u"ArchiSauv",
                               IncludeTrailingPathDelimiter(RepertoireDonneesApplication()) + String(CFichierTraceArchiSauv),
                               true, 1, false);
    T->Activer(1);
    return T;
  }();
  Trace->Tracer(ALigne, 1);
}

// Callers treat null as nothing to do. Ask again after a wait instead of keeping the pointer, as
// the end of a backup does.
TParametresTachesAuto* ParametresTachesAutoBase(TNetBase* ABase) {
  return ABase && ABase->EstChargee() ? ParametresTachesAutoDe(ABase->GetBaseXi()) : nullptr;
}

String NomBaseSansExtension(TNetBase* ABase) {
  return ABase ? ChangeFileExt(ExtractFileName(ABase->GetNomFichier()), String()) : String();
}

void TracerTemporairesSupprimes(const std::vector<String>& ANoms) {
  for (const String& N : ANoms) TracerArchiSauv(Texte(STemporaireCopieSupprime, {N}));
}

namespace {
// Seconds are cut, not rounded: 9:05:59 gives "09:05".
String HeureMinute(TDateTime AMoment) {
  Word H = 0, M = 0, S = 0, Ms = 0;
  DecodeTime(AMoment, H, M, S, Ms);
  return Format(u"%.2d:%.2d", {Integer(H), Integer(M)});
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The tasks and workers' common part

TTacheBaseServie::TTacheBaseServie(TMulticastEventsManager* AGestionnaireEvenements, TNetBase* ABase)
    : TTacheSauvegarde(false, AGestionnaireEvenements, false), FBase(ABase) {}

bool TTacheBaseServie::PeutSauvegarder() { return FBase && FBase->EstChargee(); }

void TTacheBaseServie::ControlerEtat(TRef<IResultat>& AResultat) {
  String Dossier;
  // The order counts: DossierAControler reads the parameters without testing them, so their
  // presence is checked before it is called.
  if (AResultat || !ParametresTachesAutoBase(FBase) || !DossierAControler(Dossier)) return;
  // A folder not made yet is made, as the first copy would make it.
  if (!Dossier.empty() && !TDirectory::Exists(Dossier)) TDirectory::CreateDirectory(Dossier);
  // The folder is looked for again because the result of its creation was not read: a failed
  // creation ends here as the folder error.
  if (!TDirectory::Exists(Dossier) || !TFile::DroitReelDEcrireDansRepertoire(Dossier)) AResultat = ErreurDossier();
}

TTravailleurBaseServie::TTravailleurBaseServie(TTacheBaseServie* ATache, TTravauxSauvegardeArchivage* ATravaux)
    : TObjetInterfacable(true), FTache(ATache), FTravaux(ATravaux) {
  if (FTache) FTache->AjouterSauvegardable(TRef<ISauvegardable>(this));
}

// A second call does nothing. With FTache null, the end of a copy still running is journalled, but
// raises no event and writes nothing into the parameters.
void TTravailleurBaseServie::Detacher() {
  if (FTache) FTache->EnleverSauvegardable(TRef<ISauvegardable>(this));
  FTache = nullptr;
}

// ---------------------------------------------------------------------------------------------
// TTacheSauvegardeVeltrac

bool TTacheSauvegardeVeltrac::EnMinutes() { return OptionsDorvanCourantes.sauvegardeserveur.enminutes; }

void TTacheSauvegardeVeltrac::Replanifier() {
  const TParametresTachesAuto* Taches = ParametresTachesAutoBase(Base());
  if (!Taches) return;
  const TypeParametresSauvegarde& P = Taches->GetParametresSauvegarde();
  const bool Active = GetActive();
  // Period, count and start date change while the task is inactive. The state read just before is
  // put back at the end, so a stopped task stays stopped.
  SetActive(false);
  const TDateTime Periode = PeriodeSauvegarde(P.FrequenceSauvegarde, EnMinutes());
  SetPeriode(TypeDuree::Creer(Periode));
  SetNombreSauvegardes(P.CompteurDerniereSauvegarde);
  SetDateDebut(ProchaineSauvegarde(Now(), FPointInitial, P.FrequenceSauvegarde, P.DateDerniereSauvegarde, EnMinutes()));
  SetActive(Active);
}

// Needs a loaded base, which ControlerEtat has checked. The folder is filled in even when backups
// are off; the returned value decides.
bool TTacheSauvegardeVeltrac::DossierAControler(String& ADossier) {
  const TypeParametresSauvegarde& P = ParametresTachesAutoBase(Base())->GetParametresSauvegarde();
  ADossier = P.RepertoireSauvegarde;
  return P.SauvegardeActive;
}

TRef<IResultat> TTacheSauvegardeVeltrac::ErreurDossier() { return TRef<IResultat>(Creer<TErrSauvegardeLectureSeule>(true).get()); }

// ---------------------------------------------------------------------------------------------
// TSauvegardeBase

void TSauvegardeBase::SignalerEchec(const String& AMessage) {
  if (FTache) PublierEvenementEtatApplication(FTache->Base(), u"ECA_EchecSauvegarde", AMessage);
}

// For failures met before the copy is launched. The event carries the time, such as "09:05", while
// the message goes to AErreur, the journal and the trace. The error flag stays up until
// SetErreur(false).
void TSauvegardeBase::Echouer(const String& AMessage, TRef<IErreur>& AErreur) {
  AErreur = TRef<IErreur>(Creer<TErreur>(true, Texte(SErreurSauvegarderBase) + AMessage).get());
  if (FTache) {
    PublierEvenementEtatApplication(FTache->Base(), u"ECA_EchecSauvegarde", HeureMinute(Now()));
    FTache->SetErreur(true);
  }
  AjouterEvenementSiPublie(String(CATEGORIE_SAUVEGARDE), Texte(SPrioriteAnomalie), AMessage, AMessage, 1);
  TracerArchiSauv(AMessage);
}

void TSauvegardeBase::Sauvegarder(TRef<IErreur>& AErreur) {
  AErreur = {};
  TracerArchiSauv(u"Sauvegarder() >>> Pour sauvegarde.");
  // Written on each way out, early returns included. It marks the end of the launch, as the copy
  // may still be running.
  TAuFinal Fin([] { TracerArchiSauv(u"Sauvegarder() <<<"); });
  TNetBase* Base = FTache ? FTache->Base() : nullptr;
  TParametresTachesAuto* Taches = ParametresTachesAutoBase(Base);
  if (!Taches) return;
  const TypeParametresSauvegarde Parametres = Taches->GetParametresSauvegarde();
  if (FTravaux->EnCours()) {
    // The task's count goes back: this slot was not written.
    FTache->SetNombreSauvegardes(Parametres.CompteurDerniereSauvegarde);
    // Being busy is reported to the caller and traced, but raises neither the failure event nor
    // the task's error flag.
    AErreur = TRef<IErreur>(Creer<TErreur>(true, Texte(SSauvegardeDejaEnCours)).get());
    TracerArchiSauv(Texte(SSauvegardeDejaEnCours));
    return;
  }
  const Integer Creneau = CreneauSauvegarde(FTache->NombreSauvegardes(), Parametres.FrequenceSauvegarde);
  FTache->SetNombreSauvegardes(Creneau);
  const String Dossier = Parametres.RepertoireSauvegarde;
  if (Dossier.empty() || (!TDirectory::Exists(Dossier) && !TDirectory::CreateDirectory(Dossier))) {
    // Nothing was launched, so the parameters keep their slot and date, unlike after a failed
    // copy.
    Echouer(Texte(SImpossibleCreerRepertoireSauvegarde, {Dossier}), AErreur);
    return;
  }
  const String Cible = IncludeTrailingPathDelimiter(Dossier) + NomFichierSauvegarde(Base->GetNomFichier(), Creneau);
  // Taken before the copy, so the next run is reckoned from the start of this one and not from its
  // end.
  const TDateTime DateSauvegarde = Now();
  // The slot is about to be overwritten. The event names the base's file in the backup folder, not
  // the slot: /srv/College.vlt backed up to /sav gives /sav/College.vlt.
  if (TFile::Exists(Cible))
    PublierEvenementEtatApplication(Base, u"ECA_PurgeRepertoireSauvegarde",
                                    IncludeTrailingPathDelimiter(Dossier) + ExtractFileName(Base->GetNomFichier()));
  TImageFichierBase Image;
  try {
    Image = NoterImageFichierBase(Base);
  } catch (const Exception& E) {
    Echouer(E.Message(), AErreur);
    return;
  }
  // Set for as long as the copy lasts; the end handler clears it after success and failure alike.
  FNomFichier = Cible;
  // The handlers run on the loop while the worker lives: the pool is freed before it.
  TSauvegardeBase* Moi = this;
  // The base's name and extensions are worked out in the capture list, on the loop, so the worker
  // thread does not touch the base. The captured Image keeps the descriptors open for the copy.
  // The result needs no test, as EnCours was checked above on the same loop.
  FTravaux->Lancer(
      {Texte(SSauvegardeEnCours)},
      [Image, Cible, Dossier, NomBase = NomBaseSansExtension(Base), Extensions = ExtensionsAutresFichiers(Base)](const TSuiviCopie& A) {
        const auto Arrete = [&A] { return A.Arrete(); };
        // Done before this copy makes its own temporaries. As one work runs at a time, those found
        // here are leftovers and not files being written by this pool.
        TracerTemporairesSupprimes(SupprimerTemporairesSauvegardes(Dossier, NomBase, Extensions));
        A.Etape(0);
        CopierFichiersAtomique(Image.Copies(Cible), Arrete, [&Arrete] { AttendrePointArretSauvegarde(Arrete); },
                               [&A](Int64 AFaits, Int64 ATotal) { A.Avancer(AFaits, ATotal); });
      },
      [Moi, Cible, Creneau, DateSauvegarde](const String& AEchec) {
        Moi->FNomFichier.clear();
        // Read now and not at the launch, since Detacher may have cleared it during the copy.
        TTacheBaseServie* Tache = Moi->FTache;
        if (AEchec.empty()) {
          MarquerDateCreationFichier(Cible, Now());
          AjouterEvenementSiPublie(String(CATEGORIE_SAUVEGARDE), Texte(SPrioriteInformations), Texte(STitreSuccesSauvegarde), Cible, 1);
          TracerArchiSauv(Texte(STitreSuccesSauvegarde) + u" " + Cible);
        } else {
          if (Tache) {
            PublierEvenementEtatApplication(Tache->Base(), u"ECA_EchecSauvegarde", HeureMinute(Now()));
            Tache->SetErreur(true);
          }
          AjouterEvenementSiPublie(String(CATEGORIE_SAUVEGARDE), Texte(SPrioriteAnomalie),
                                   Texte(STitreEchecSauvegarde) + u"\r\n" + Cible, AEchec, 1);
          TracerArchiSauv(Texte(STitreEchecSauvegarde) + u" " + Cible + u" : " + AEchec);
        }
        // The slot and the date go back into the base, after a failed copy as well.
        if (TParametresTachesAuto* T = Tache ? ParametresTachesAutoBase(Tache->Base()) : nullptr) {
          // Starts from the current parameters, not those read at the launch, so settings changed
          // during the copy are kept and just the slot and date are replaced.
          TypeParametresSauvegarde P = T->GetParametresSauvegarde();
          P.CompteurDerniereSauvegarde = Creneau;
          P.DateDerniereSauvegarde = DateSauvegarde;
          T->SetParametresSauvegarde(P);
        }
      });
}

}  // namespace qv
