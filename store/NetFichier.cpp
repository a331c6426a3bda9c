/*
 * Moves one disk file of a base between its handle, the data it lists and the formatters that know
 * the format. Lire takes a formatter class from the base, then reads header, data and commands in
 * that order, since commands are replayed on what was loaded. Ecrire builds a complete replacement
 * and renames it over the old file, while EcrireCommandes appends to the open one. FHandle is
 * shared by these paths and gives way to an image during a full write. FDebutQueueTronquee carries
 * the start of a torn tail from LireCommandes to the next append.
 */
#include "store/NetFichier.h"

#include <filesystem>
#include <system_error>
#include <typeinfo>

#include <sys/stat.h>

#include "core/systeme/QVFactoryGUID.h"
#include "core/base/AuFinal.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/base/Unicode.h"
#include "store/CommandeModificationArticle.h"
#include "store/CompresseurZip.h"
#include "store/ContexteNetDonnees.h"
#include "store/NetBase.h"
#include "store/NetFichierParametres.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetFichier, TObjetInterfacable)

TNetFichier::TNetFichier(TNetBase* ABase, const TClasseFormatterBinaire& AClasseFormatter, const String& AExtension)
    : TObjetInterfacable(false),
      FExtension(AExtension),
      FClasseFormatter(&AClasseFormatter),
      FBase(ABase),
      FContexte(Construire<TContexteSerialisationNetFichier>(ABase)),
      FRetrait(this, &TNetFichier::RetirerNetDonnee) {}

// The base is told first, while the members are still whole. The formatters go before FHandle
// because they work on a handle's stream. The handler must leave each datum still listed, or a
// datum that outlives the file would call RetirerNetDonnee on a destroyed object.
TNetFichier::~TNetFichier() {
  if (FBase) FBase->FichierDetruit(this);
  FFormatterLecture.reset();
  FFormatterEcriture.reset();
  for (TCustomNetDonnee* Donnee : FNetDonnees)
    Donnee->EvenementSuppression().Remove(FRetrait);
  FNetDonnees.clear();
  FHandle.reset();
}

// ---------------------------------------------------------------------------------------------
// Partial sending

void TNetFichier::ActiverEnvoiPartiel() {
  for (TCustomNetDonnee* Donnee : FNetDonnees) Donnee->SetEnvoiPartiel(true);
}

void TNetFichier::DesactiverEnvoiPartiel() {
  for (TCustomNetDonnee* Donnee : FNetDonnees) Donnee->SetEnvoiPartiel(false);
}

void TNetFichier::SetEnvoiPartiel(bool AValeur) {
  if (AValeur == FEnvoiPartiel) return;
  FEnvoiPartiel = AValeur;
  if (AValeur)
    ActiverEnvoiPartiel();
  else
    DesactiverEnvoiPartiel();
}

// ---------------------------------------------------------------------------------------------
// Names and disk

void TNetFichier::SetExtension(const String& AExtension) {
  FExtension = AExtension;
  if (!FNomComplet.empty()) FNomComplet = ChangeFileExt(FNomComplet, AExtension);
}

// With FExtension ".idx", the name "base.dat" gives "base.idx"; with APrendreExtension set it
// gives "base.dat", and FExtension becomes ".dat". A name without extension takes FExtension in
// both cases, and an empty name changes nothing.
void TNetFichier::SetNomBase(const String& ANom, bool APrendreExtension, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (ANom.empty()) return;
  if (APrendreExtension) {
    const String Extension = ExtractFileExt(ANom);
    if (!Extension.empty()) FExtension = Extension;
  }
  FNomComplet = ChangeFileExt(ANom, FExtension);
}

bool TNetFichier::Existe() { return TFile::Exists(FNomComplet); }

bool TNetFichier::Supprimer() {
  if (!Existe()) return true;
  return TFile::Delete(FNomComplet);
}

std::unique_ptr<TFichierReseau> TNetFichier::EchangerHandle(std::unique_ptr<TFichierReseau> AHandle) {
  std::swap(FHandle, AHandle);
  return AHandle;
}

TCustomNetDonnee* TNetFichier::GetNetDonnee(Integer AIndice) {
  return AIndice >= 0 && AIndice < NombreNetDonnees() ? FNetDonnees[static_cast<size_t>(AIndice)] : nullptr;
}

bool TNetFichier::EstFichierParametres() { return static_cast<bool>(Supports<INetFichierParametres>(this)); }

bool TNetFichier::EstALire() {
  const TypeVersion VersionBase = TronquerVersion(FBase->GetVersion(), 3);
  if (FNetDonnees.empty() || EstFichierParametres())
    return VersionInferieureOuEgale(TronquerVersion(FVersionApparition, 3), VersionBase);
  for (TCustomNetDonnee* Donnee : FNetDonnees)
    if (VersionInferieureOuEgale(TronquerVersion(Donnee->GetVersionApparition(), 3), VersionBase)) return true;
  return false;
}

void TNetFichier::AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) {
  // A datum this file holds, and only such a one, has the file's handler among the few of its
  // deletion (added with it, removed when it leaves): asking them answers as a search of the
  // file's list would, without the search (a base declares hundreds of tables). The file's one
  // handler is shared by all of them.
  if (ANetDonnee->EvenementSuppression().IndexOf(FRetrait) >= 0) return;
  FNetDonnees.push_back(ANetDonnee);
  // List and handler change together: the IndexOf test above can stand for a search of the list
  // only while both stay in step.
  ANetDonnee->EvenementSuppression().Add(FRetrait);
}

// When a deletion calls this, the datum is already being destroyed, so the pointer is only
// compared and nothing is read from the datum.
void TNetFichier::RetirerNetDonnee(TCustomNetDonnee* ANetDonnee) {
  std::erase(FNetDonnees, ANetDonnee);
}

// ---------------------------------------------------------------------------------------------
// Handle

TypeModeOuvertureFichier TNetFichier::ModeReouverture() const {
  return FOuvertUneFois ? FModeOuvert : FBase->GetModeOuverture();
}

void TNetFichier::Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  // An existing handle is kept whatever AMode asks for, even one that is no longer valid, so a
  // change of mode needs Fermer first.
  if (FHandle) return;
  if (!Existe()) {
    AErreur = NouvelleErreur(Texte(SFichierInexistant, {FNomComplet}));
    return;
  }
  try {
    FHandle = TFichierReseau::CreerSurFichier(FNomComplet, AReessayer, false, false, *FClasseFormatter, AMode);
    FModeOuvert = AMode;
    FOuvertUneFois = true;
  } catch (const std::exception&) {
    AErreur = NouvelleErreur(Texte(SImpossibleOuvrirFichier, {FNomComplet}));
  }
}

void TNetFichier::CreerFichier(TypeModeOuvertureFichier AMode, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  FHandle.reset();
  FHandle = TFichierReseau::CreerSurFichier(FNomComplet, false, true, true, *FClasseFormatter, AMode);
  if (!FHandle) {
    AErreur = NouvelleErreur(Texte(SImpossibleCreerFichier, {FNomComplet}));
    return;
  }
  FModeOuvert = AMode;
  FOuvertUneFois = true;
}

void TNetFichier::Fermer() { FHandle.reset(); }

bool TNetFichier::EstOuvertValide() { return FHandle && FHandle->HandleValide(); }

void TNetFichier::Reouvrir(bool AAutoriser) {
  if (EstOuvertValide()) return;
  if (!AAutoriser) throw EExceptionEcritureFichier(Texte(SFichierOuvertInvalide));
  // An invalid handle is still non-null, and Ouvrir would return at once without reopening
  // anything.
  FHandle.reset();
  TRef<IErreur> Erreur;
  Ouvrir(ModeReouverture(), false, Erreur);
  if (Erreur) {
    TRef<IErreur> Groupe;
    RegrouperErreur(Erreur, Groupe, Texte(SReouvertureImpossible));
    throw EExceptionEcritureFichier(TRef<IResultat>(Groupe));
  }
}

std::function<void(TNetFichier&)> TNetFichier::CrochetFlush;

void TNetFichier::Flush() {
  FBesoinFlush = false;
  if (!FHandle) return;
  if (TFileStream* Fichier = FHandle->FluxFichier()) {
    try {
      if (CrochetFlush) CrochetFlush(*this);
      Fichier->Vider();
    } catch (const std::exception& E) {
      throw EExceptionEcritureFichierPhysique(TRef<IResultat>(ErreurDeLException(E)));
    }
  }
}

Int64 TNetFichier::Taille() {
  const Int64 Taille = FHandle ? FHandle->Flux()->GetSize() : TFile::GetSize(FNomComplet);
  return Taille + FClasseFormatter->TailleEnTete();
}

// ---------------------------------------------------------------------------------------------
// Copies

void TNetFichier::TesterCopie(const String& ANom, bool AAvecExtension, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  const String Cible = AAvecExtension ? ChangeFileExt(ANom, FExtension) : ANom;
  if (!TFile::Exists(Cible)) return;
  try {
    TFichierReseau::CreerSurFichier(Cible, false, true, false, *FClasseFormatter, GOF_LectureEcriture);
  } catch (const std::exception&) {
    AErreur = NouvelleErreur(Texte(SImpossibleCopierFichier, {FNomComplet, Cible}));
  }
}

void TNetFichier::CopierVers(const String& ANom, bool ACopieDisque, TRef<IErreur>& AErreur, bool AAvecExtension) {
  AErreur.Vider();
  const String Cible = AAvecExtension ? ChangeFileExt(ANom, FExtension) : ANom;
  bool Fait = false;
  try {
    // ACopieDisque chooses the source: the disk copy needs the file on disk, the other an open
    // handle. Neither stands in for the other: when the chosen source is missing, Fait stays false
    // and gives the same error as a failed copy.
    if (Existe() && ACopieDisque) {
      Fait = RemplacerParCopie(FNomComplet, Cible);
    } else if (!ACopieDisque && FHandle) {
      TFichierReseau::CreerCopie(*FHandle, nullptr, false, true, true, GOF_LectureEcriture, Cible);
      Fait = true;
    }
  } catch (const std::exception&) {
    Fait = false;
  }
  if (!Fait) AErreur = NouvelleErreur(Texte(SImpossibleCopierFichier, {FNomComplet, Cible}));
}

void TNetFichier::EcrireDansFormatter(IBinaryFormatter* AFormatter) {
  // Noted before the opening, so that the guard below closes only a handle opened here and leaves
  // an earlier one in place, even when the writing throws.
  const bool Ouvert = static_cast<bool>(FHandle);
  if (!Ouvert) {
    TRef<IErreur> Erreur;
    Ouvrir(GOF_LectureSeule, true, Erreur);
    if (Erreur) throw EExceptionLectureFichier(TRef<IResultat>(Erreur));
  }
  TAuFinal Fermeture([&] {
    if (!Ouvert) FHandle.reset();
  });
  AFormatter->EcrireFluxAvecTaille(FHandle->Flux());
}

bool TNetFichier::AjouterAuZip(TCompresseurZip* AZip) {
  if (!Existe() || !FHandle) return false;
  AZip->AjouterFichierDepuisStream(FNomComplet, FHandle->Flux(), true);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Reading

void TNetFichier::LireEntete(TRef<IErreur>& AErreur) { FFormatterLecture->LireEntete(AErreur); }

// Collects errors datum by datum and goes on; AErreur receives them only on a normal end. An
// exception stops the loop and takes along the group gathered so far: an abandon keeps its type
// and cause, other standard exceptions go through RelancerAvecGroupe.
void TNetFichier::LireDonnees(std::vector<String>* AListe, IProgression* AProgression, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  const String Titre = Texte(SErreurLectureDonnees);
  TRef<IErreur> Groupe;
  try {
    while (FFormatterLecture->NetDonneeSuivante()) {
      TCustomNetDonnee* Donnee = nullptr;
      TRef<IErreur> Erreur;
      FFormatterLecture->LireNetDonnee(Donnee, Erreur);
      if (Donnee && AListe) {
        String Nom;
        Donnee->GetNomClasse(Nom);
        AListe->push_back(std::move(Nom));
      }
      RegrouperErreur(Erreur, Groupe, Titre);
      if (AProgression) AProgression->Avancer(1);
    }
  } catch (EExceptionAbandonLecture& E) {
    RegrouperErreur(E.GetErreur(), Groupe, Titre);
    throw EExceptionAbandonLecture(E.Cause(), Groupe);
  } catch (const std::exception&) {
    RelancerAvecGroupe<EExceptionLectureFichier>(Groupe, Titre);
  }
  AErreur = Groupe;
}

void TNetFichier::LireCommandes(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  // Cleared first, so that an exception during the reading cannot leave the offset of an earlier
  // reading, at which EcrireCommandes would cut the file.
  FDebutQueueTronquee = -1;
  const String Titre = Texte(STitreLectureCommandes, {FNomComplet});
  TRef<IErreur> Groupe;
  // The commands' tables are looked up once per run of commands on one table.
  const TRef<IContexteNetDonnees> Contexte = Supports<IContexteNetDonnees>(FContexte.get());
  if (Contexte) Contexte->SetGarderDerniere(true);
  const TAuFinal Retablir([&Contexte] {
    if (Contexte) Contexte->SetGarderDerniere(false);
  });
  try {
    bool Premiere = true;
    // Held from one command to the next: the formatter may read the next one into it.
    TCommandeModificationPossedee Commande;
    while (FFormatterLecture->CommandeSuivante()) {
      if (Premiere) {
        Premiere = false;
        // The commands were recorded against the layout the base is being converted from.
        if (VersionInferieure(FBase->GetVersion(), TronquerVersion(FBase->GetVersionProgramme(), 3)))
          throw EExceptionLectureCommandesSurConversion(TNetBase::TexteCauseAbandon(CommandeSurConversion));
      }
      TRef<IErreur> Erreur;
      FFormatterLecture->LireCommande(Commande, Erreur);
      RegrouperErreur(Erreur, Groupe, Titre);
      if (Commande) {
        TRef<IErreur> Resultat;
        Commande->Traiter(Resultat);
        RegrouperErreur(Resultat, Groupe, Titre);
      }
    }
    FDebutQueueTronquee = FFormatterLecture->DebutQueueTronquee();
    // A torn or unknown tail is logged as a warning and not added to AErreur, so it does not by
    // itself make the reading fail. The offset stays in the member for the next append, which cuts
    // the tail away; a negative one means there is no such tail.
    if (FDebutQueueTronquee >= 0)
      {
        const bool Inconnue = FFormatterLecture->QueueInconnue();
        AjouterEvenementSiPublie(
            Texte(SJournalCategorieBase), Texte(SPrioriteAvertissement),
            Texte(Inconnue ? SQueueInconnueIgnoree : SCommandeTronqueeIgnoree),
            Texte(Inconnue ? SQueueInconnueDetail : SCommandeTronqueeDetail, {FNomComplet, FDebutQueueTronquee}), 1);
      }
  } catch (EExceptionLectureCommandesSurConversion&) {
    // Passed on untouched, before the general handler below could turn it into an ordinary reading
    // error.
    throw;
  } catch (EExceptionAbandonLecture& E) {
    RegrouperErreur(E.GetErreur(), Groupe, Titre);
    throw EExceptionAbandonLecture(E.Cause(), Groupe);
  } catch (const std::exception&) {
    RelancerAvecGroupe<EExceptionLectureFichier>(Groupe, Titre);
  }
  AErreur = Groupe;
}

void TNetFichier::Lire(std::vector<String>* AListe, IProgression* AProgression, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (!EstALire()) {
    AErreur = NouvelleErreur(Texte(SFichierPasALire, {FNomComplet, VersionEnChaine(FBase->GetVersion(), u".")}));
    return;
  }
  const String Titre = Texte(STitreLectureFichier, {FNomComplet});
  TRef<IErreur> Groupe;
  try {
    const TRef<IListeNetFormatterClass>& Liste = FBase->GetListeFormatters();
    const TNetFormatterClass Classe = Liste ? Liste->ClassePourFichier(this) : nullptr;
    if (!Classe) throw EExceptionFormatFichierInconnu(Texte(SFormatFichierInconnu));
    if (FBase->AEtat(EB_LectureFlux) && EstFichierParametres()) FBase->SetProduitOrigine(Classe->GetProduitOrigine());

    FFormatterLecture = Classe->Creer(this, FHandle->Flux());
    FFormatterLecture->SetContexte(TRef<IInterface>(FContexte));
    // The base may hold the formatter as its translator, so that link is cut before the formatter
    // is destroyed. The guard keeps this order on exceptions too.
    TAuFinal Fin([&] {
      FBase->SetTraducteur(nullptr);
      FFormatterLecture.reset();
    });
    if (!EstBaseRecue(FBase->GetEtats())) FBase->SetTraducteur(FFormatterLecture.get());

    TRef<IErreur> Erreur;
    // An error returned by one part joins the group and the next part is still read; only an
    // exception skips the remaining parts.
    LireEntete(Erreur);
    RegrouperErreur(Erreur, Groupe, Titre);
    LireDonnees(AListe, AProgression, Erreur);
    RegrouperErreur(Erreur, Groupe, Titre);
    LireCommandes(Erreur);
    RegrouperErreur(Erreur, Groupe, Titre);
  } catch (EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (EExceptionAbandonLecture&) {
    throw;
  } catch (EExceptionFichierManquant&) {
    throw;
  } catch (EExceptionFormatFichierInconnu&) {
    RelancerAvecGroupe<EExceptionFormatFichierInconnu>(Groupe, Titre);
  } catch (const std::exception&) {
    RelancerAvecGroupe<EExceptionLectureFichier>(Groupe, Titre);
  }
  AErreur = Groupe;
}

// ---------------------------------------------------------------------------------------------
// Writing

TNetFormatterClass TNetFichier::ClasseEcriture() {
  const TRef<IListeNetFormatterClass>& Liste = FBase->GetListeFormatters();
  return Liste ? Liste->GetClasseEcriture() : nullptr;
}

void TNetFichier::EcrireEntete(TRef<IErreur>& AErreur) { FFormatterEcriture->EcrireEntete(AErreur); }

void TNetFichier::EcrireDonnees(IProgression* AProgression, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  const String Titre = Texte(SErreurEcritureDonnee, {NomEcrit()});
  TRef<IErreur> Groupe;
  try {
    // A copy of the list is walked, so a datum added or removed during the writing does not upset
    // the iteration. The copy does not keep the data alive.
    for (TCustomNetDonnee* Donnee : std::vector<TCustomNetDonnee*>(FNetDonnees)) {
      TRef<IErreur> Erreur;
      FFormatterEcriture->EcrireNetDonnee(Donnee, Erreur);
      RegrouperErreur(Erreur, Groupe, Titre);
      if (AProgression) AProgression->Avancer(1);
    }
  } catch (const std::exception&) {
    RelancerAvecGroupe<EExceptionEcritureFichier>(Groupe, Titre);
  }
  AErreur = Groupe;
}

TRef<IErreur> TNetFichier::EcrireImage(TNetFormatterClass AClasse, std::unique_ptr<TStream> AFlux,
                                       IProgression* AProgression, const std::function<void(const TRef<IErreur>&)>& AApres,
                                       std::unique_ptr<TFichierReseau>* AImage) {
  TStream* Flux = AFlux.get();
  // For the length of the write FHandle is the image and Reel holds the real file, so code that
  // goes through FHandle reaches the image.
  std::unique_ptr<TFichierReseau> Reel = EchangerHandle(TFichierReseau::CreerSurFlux(std::move(AFlux), *FClasseFormatter));
  // Runs on normal ends and exceptions alike. The formatter goes first, since it works on the
  // image's stream; then the real handle returns, and the image is handed to AImage or destroyed.
  TAuFinal Fin([&] {
    FFormatterEcriture.reset();
    std::unique_ptr<TFichierReseau> Image = EchangerHandle(std::move(Reel));
    if (AImage) *AImage = std::move(Image);
  });
  const String Titre = Texte(STitreEcritureFichier, {NomEcrit()});
  FFormatterEcriture = AClasse->Creer(this, Flux);
  FFormatterEcriture->SetContexte(TRef<IInterface>(FContexte));
  TRef<IErreur> Groupe;
  TRef<IErreur> Erreur;
  EcrireEntete(Erreur);
  RegrouperErreur(Erreur, Groupe, Titre);
  EcrireDonnees(AProgression, Erreur);
  RegrouperErreur(Erreur, Groupe, Titre);
  // Called before the guard runs, while the stream still exists: Ecrire relies on this to finish
  // its buffer and rename the file.
  AApres(Groupe);
  return Groupe;
}

void TNetFichier::Ecrire(IBinaryFormatter* ACible, IProgression* AProgression, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (ACible) {
    // A stream value gives its size first: the file is built in memory.
    if (const std::unique_ptr<TFichierReseau> Image = EcrireEnMemoire(AProgression, AErreur))
      ACible->EcrireFluxAvecTaille(Image->Flux());
    return;
  }
  if (!FHandle) Reouvrir(true);
  const TNetFormatterClass Classe = ClasseEcriture();
  if (!Classe) {
    AErreur = NouvelleErreur(Texte(SAucuneClasseEcriture));
    return;
  }
  // Written once, straight into a new file beside the old one, renamed over it when whole.
  const String Temporaire = ExtractFilePath(FNomComplet) + TQVFactoryGUID::CreateGUID() + FExtension;
  // The temporary file sits in the target's own folder, so the rename stays within one file
  // system, as an atomic replacement requires.
  std::unique_ptr<TFichierReseau> Nouveau = CreerRemplacant(Temporaire);
  bool Remplace = false;
  // Until Remplace is set, the new file is only a draft: its handle is closed, then it is deleted
  // by name, and FHandle stays on the old file.
  TAuFinal Nettoyage([&] {
    if (Remplace) return;
    Nouveau.reset();
    TFile::Delete(Temporaire);
  });
  auto Tampon = std::make_unique<TFluxTamponEcriture>(*Nouveau->FluxFichier());
  TFluxTamponEcriture* Flux = Tampon.get();
  AErreur = EcrireImage(Classe, std::move(Tampon), AProgression, [&](const TRef<IErreur>& AGroupe) {
    // A file that could not be written whole never replaces what the disk holds.
    if (AGroupe) return;
    RemplacerSurDisque(*Nouveau, *Flux, Temporaire);
    Remplace = true;
  });
  if (!Remplace) return;
  FDebutQueueTronquee = -1;  // the new file ends with its last whole section
  // The new handle is the one now open on FNomComplet; the old one, still tied to the replaced
  // file, is returned and destroyed here.
  EchangerHandle(std::move(Nouveau));
  if (EstFichierParametres()) Flush();
}

std::unique_ptr<TFichierReseau> TNetFichier::EcrireEnMemoire(IProgression* AProgression, TRef<IErreur>& AErreur,
                                                              const String& ACible) {
  AErreur.Vider();
  FCibleEcriture = ACible;
  TAuFinal Fin([&] { FCibleEcriture.clear(); });
  const TNetFormatterClass Classe = ClasseEcriture();
  if (!Classe) {
    AErreur = NouvelleErreur(Texte(SAucuneClasseEcriture));
    return nullptr;
  }
  std::unique_ptr<TFichierReseau> Image;
  AErreur = EcrireImage(Classe, std::make_unique<TMemoryStream>(), AProgression, [](const TRef<IErreur>&) {}, &Image);
  return Image;
}

std::unique_ptr<TFichierReseau> TNetFichier::CreerRemplacant(const String& ATemporaire) {
  const TypeModeOuvertureFichier Mode = FOuvertUneFois ? FModeOuvert : GOF_LectureEcriture;
  std::unique_ptr<TFichierReseau> Nouveau;
  try {
    Nouveau = TFichierReseau::CreerSurFichier(ATemporaire, false, false, true, *FClasseFormatter, Mode);
    // The new file takes the permissions of the one it replaces: a private file stays private.
    struct stat Ancien {};
    // Without an old file, stat fails and the new one keeps the permissions it was created with.
    // Otherwise the mask drops the file type: a mode of 0100600 becomes 0600. This comes before
    // the content is written, so the data never sit under wider permissions.
    if (::stat(detail::CheminSysteme(FNomComplet).c_str(), &Ancien) == 0) {
      const TFileStream* Fichier = Nouveau->FluxFichier();
      if (!Fichier || ::fchmod(Fichier->Descripteur(), Ancien.st_mode & 07777) != 0)
        throw EExceptionEcritureFichierPhysique(Texte(SEcritureIncomplete, {FNomComplet}));
    }
    if (!Nouveau->FluxFichier()) throw EExceptionEcritureFichierPhysique(Texte(SEcritureIncomplete, {FNomComplet}));
  } catch (const std::exception& E) {
    // Ecrire's own cleaning guard does not exist yet at this point, so a failure here has to
    // remove the temporary file itself, after closing it.
    Nouveau.reset();
    TFile::Delete(ATemporaire);
    if (dynamic_cast<const EExceptionEcritureFichierPhysique*>(&E)) throw;
    throw EExceptionEcritureFichierPhysique(ErreurDeLException(E)->GetMessage());
  }
  return Nouveau;
}

void TNetFichier::RemplacerSurDisque(TFichierReseau& ANouveau, TFluxTamponEcriture& AFlux, const String& ATemporaire) {
  try {
    // The order protects the old file: the bytes leave the buffer, the file is forced to disk, and
    // only then does it take the real name. With an earlier rename, a crash could leave an
    // incomplete file in place of a whole one.
    AFlux.Terminer();
    ANouveau.FluxFichier()->Vider();
  } catch (const std::exception&) {
    throw EExceptionEcritureFichierPhysique(Texte(SEcritureIncomplete, {FNomComplet}));
  }
  std::error_code Code;
  std::filesystem::rename(detail::CheminSysteme(ATemporaire), detail::CheminSysteme(FNomComplet), Code);
  if (Code) throw EExceptionEcritureFichierPhysique(Texte(SEcritureIncomplete, {FNomComplet}));
  // The new name is an entry of the folder, which has to be forced out separately; forcing the
  // file's content does not cover it.
  ForcerDossierSurDisque(FNomComplet);
}

namespace {
// The room the command sections keep from one append to the next.
constexpr size_t CPlaceGardeeSections = 1 << 20;
}  // namespace

namespace {

// Room for the sections of ACommandes in the gathered append, made once rather than grown
// section after section: an article change's section is about its encoded bytes and its
// table's name beside a short header; other commands count for a small fixed size.
void ReserverSections(TMemoryStream& AImage, const std::vector<TCommandeModification*>& ACommandes) {
  constexpr size_t CEnteteArticle = 96;
  constexpr size_t CAutreCommande = 256;
  size_t Taille = 0;
  for (TCommandeModification* Commande : ACommandes) {
    TCommandeModificationArticle::TOctetsPropres Octets;
    // The exact type is tested, so a class derived from the article command counts as an ordinary
    // command, as does a null pointer.
    if (Commande && typeid(*Commande) == typeid(TCommandeModificationArticle))
      Octets = static_cast<TCommandeModificationArticle*>(Commande)->OctetsPropres(&TEncoding::UTF8());
    // An article with 1000 encoded bytes and a name of 8 counts 1000 + 8 + 96 = 1104; one other
    // command adds 256, which makes 1360. The sum only sets the room reserved, not what is
    // written.
    Taille += Octets ? Octets.Taille + Commande->NomNetDonneeEcrit().size() + CEnteteArticle : CAutreCommande;
  }
  if (Taille > AImage.Octets().capacity()) AImage.Reserver(Taille);
}

}  // namespace

// Encodes the whole batch in memory, then appends it with a single Write to a handle that must
// already be open. A command that reports an error joins the group and the loop goes on, while an
// exception undoes the append.
void TNetFichier::EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (!FHandle)
    throw EExceptionEcritureFichier(NouvelleErreur(Texte(SErreurEcritureCommandes, {FNomComplet})), String());

  // The formatter goes first because it was created on the buffer handled next. The limit is 1 <<
  // 20, or 1,048,576 bytes: a buffer grown to 3 MiB is replaced by a new one, one of 200 KiB is
  // emptied and keeps its room.
  TAuFinal Fin([&] {
    FFormatterEcriture.reset();
    if (FSectionsCommandes.Octets().capacity() > CPlaceGardeeSections)
      FSectionsCommandes = TMemoryStream();  // a large append does not keep its room
    else
      FSectionsCommandes.SetSize(0);
    FBesoinFlush = true;
  });

  const TNetFormatterClass Classe = ClasseEcriture();
  if (!Classe) {
    AErreur = NouvelleErreur(Texte(SFormatFichierInconnu));
    return;
  }
  TMemoryStream& Image = FSectionsCommandes;
  Image.SetSize(0);
  TStream* Fichier = FHandle->Flux();
  // -1 means that the append has not begun, and the handler below then leaves the file's size
  // alone.
  Int64 TailleAvant = -1;
  try {
    // A command cut short by a crash during an earlier append goes before this one is added.
    if (FDebutQueueTronquee >= 0) {
      // With a torn tail at 5000 in a file of 5120 bytes, the file goes back to 5000. Left in
      // place, the tail would stand between the last whole command and the new ones.
      if (Fichier->GetSize() > FDebutQueueTronquee) Fichier->SetSize(FDebutQueueTronquee);
      FDebutQueueTronquee = -1;
    }
    FFormatterEcriture = Classe->Creer(this, &Image);
    FFormatterEcriture->SetContexte(TRef<IInterface>(FContexte));
    ReserverSections(Image, ACommandes);
    for (TCommandeModification* Commande : ACommandes) {
      TRef<IErreur> Erreur;
      FFormatterEcriture->EcrireCommande(Commande, Erreur);
      // The group's title is made only for a command that failed.
      if (Erreur) RegrouperErreur(Erreur, AErreur, Texte(SErreurEcritureCommandes, {FNomComplet}));
    }
    const Int64 Taille = static_cast<Int64>(Image.Octets().size());
    // Going to the end gives the size before the append.
    TailleAvant = Fichier->Seek(0, TSeekOrigin::soEnd);
    if (TailleAvant < 0 || (Taille > 0 && Fichier->Write(Image.Memory(), Taille) != Taille))
      throw EExceptionEcritureFichier(Texte(SEcritureIncomplete, {FNomComplet}));
  } catch (...) {
    // What was appended in part is cut off again: the file stays as it was.
    if (TailleAvant >= 0) {
      // With 5000 bytes before the append and only 120 of 300 written, the file goes from 5120
      // back to 5000. The inner try keeps a failed cut from replacing the first exception.
      try {
        Fichier->SetSize(TailleAvant);
      } catch (...) {
        // The first failure goes on below; the torn tail is cut off at the next opening.
        JournaliserExceptionIgnoree(u"TNetFichier::EcrireCommandes");
      }
    }
    // Rethrows the exception being handled in order to sort it by type: two types pass unchanged,
    // other standard exceptions become EExceptionEcritureFichier, and anything else leaves as it
    // came.
    try {
      throw;
    } catch (EExceptionEcritureFichier&) {
      throw;
    } catch (EExceptionEcritureCommande&) {
      throw;  // a command that cannot be serialised is not a file error
    } catch (const std::exception& E) {
      throw EExceptionEcritureFichier(TRef<IResultat>(ErreurDeLException(E)));
    }
  }
}

}  // namespace qv
