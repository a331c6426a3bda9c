// Opening and reading a base: recognising its file, opening every file of the base in the first
// mode that works, reading them through memory copies, bringing an older base up to the
// program version and loading the user's parameters.
#include <algorithm>
#include <exception>
#include <unordered_set>

#include "core/objets/DictionnaireExtensions.h"
#include "core/config/I_InformationApplication.h"
#include "core/base/AuFinal.h"
#include "core/base/Chaines.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/config/JournalEvenements.h"
#include "store/FichierReseau.h"
#include "store/FournisseurFluxLecture.h"
#include "store/LectureAnticipee.h"
#include "store/NetBase.h"
#include "store/NetFichier.h"
#include "store/NetFichierParametres.h"
#include "store/NetXi.h"

namespace qv {

IProgressionEtapes* TNetBase::Etapes(IProgression* AProgression) {
  // A null progress, or one without steps, gives null, so callers test the result instead of the
  // argument.
  return dynamic_cast<IProgressionEtapes*>(AProgression);
}

void TNetBase::Titrer(IProgression* AProgression, const String& ATitre) {
  if (IProgressionEtapes* Progression = Etapes(AProgression)) Progression->SetTitre(ATitre);
}

// The pointers are borrowed from FFichiers and hold only as long as the base keeps those files.
std::vector<INetFichier*> TNetBase::FichiersInterface() const {
  std::vector<INetFichier*> Fichiers;
  Fichiers.reserve(FFichiers.size());
  for (const auto& Fichier : FFichiers) Fichiers.push_back(Fichier.get());
  return Fichiers;
}

// The names are copies: a list taken before a version change still holds the former names
// afterwards, which OuvrirEssai relies on to find obsolete files.
std::vector<String> TNetBase::NomsFichiers() const {
  std::vector<String> Noms;
  Noms.reserve(FFichiers.size());
  for (const auto& Fichier : FFichiers) Noms.push_back(Fichier->GetNomComplet());
  return Noms;
}

void TNetBase::NotifierOuvertureBaseXi(TypeOperationOuverture AOperation) {
  if (FGestionnaireEvenementsPartage && FBaseXi)
    FGestionnaireEvenementsPartage->Event<TNotifOpenCloseBaseXi>().Declencher(FBaseXi, AOperation);
}

void TNetBase::LibelleConversion(const TypeVersion& AVersion, String& ATexte) {
  auto EnTexte = [](const TypeVersion& AUne) {
    if (TRef<IInformationApplication> Information = Supports<IInformationApplication>(
            TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID))) {
      String Texte;
      Information->VersionEnTexte(AUne, 3, Texte, String());
      return Texte;
    }
    // Without a registered IInformationApplication the version is still shown, its parts joined by
    // dots.
    return VersionEnChaine(AUne, u".");
  };
  ATexte = Texte(SConversionDeLaBase, {EnTexte(FVersionOrigine), EnTexte(AVersion)});
}

// Empty here; OuvrirEssai calls it once a load has fully succeeded.
void TNetBase::AjouterAuxBasesRecentes() {}

// ---------------------------------------------------------------------------------------------
// Recognising a file

void TNetBase::ControlerFormat(const String& ANom, TNetFormatterClass& AClasse, TypeProduitQuorvale& AProduit,
                               TypeVersion& AVersion) {
  // The outputs are reset first, so a failed detection leaves no value of the caller's in them.
  AClasse = nullptr;
  AProduit = PQV_NONASSIGNE;
  AVersion = TypeVersion{};
  // Without a list of formatters nothing can be recognised: an existing file counts as -1, a
  // missing one as -3, the codes ErreurDetection turns into texts.
  const Integer Code = FListeFormatters ? FListeFormatters->DetecterFichier(ANom, AClasse, AProduit, AVersion)
                                        : (TFile::Exists(ANom) ? -1 : -3);
  TRef<IErreur> Erreur;
  // Verdict 1 accepts the file. Verdict 0 has the error built from the detection code, and another
  // verdict throws with whatever VerifierLisible left in Erreur.
  const Integer Verdict = VerifierLisible(Code, AClasse, Erreur, AVersion);
  if (Verdict == 1) return;
  if (Verdict == 0) Erreur = ErreurDetection(Code);
  throw EExceptionNet(Erreur, Texte(SFichierInvalide));
}

TRef<IErreur> TNetBase::ErreurDetection(Integer ACode) {
  switch (ACode) {
    case -3: return NouvelleErreur(Texte(SFichierNExistePas));
    case -2: return NouvelleErreur(Texte(SFichierUtiliseAutreProcessus));
    default: return NouvelleErreur(Texte(SFichierInvalide));
  }
}

// Detection works on locals and throws on refusal, so a refused file leaves the base's product and
// version as they were.
void TNetBase::AdopterFormat(const String& ANom, bool AAussiOrigine) {
  TNetFormatterClass Classe = nullptr;
  TypeProduitQuorvale Produit = PQV_NONASSIGNE;
  TypeVersion Version;
  ControlerFormat(ANom, Classe, Produit, Version);
  FProduitOrigine = Produit;
  SetVersion(Version, AAussiOrigine);
}

// Answers -3 without a parameters file and -1 when that file is not open or there is no list of
// formatters. On these early returns AVersion and AProduit are left untouched; AClasse is null.
Integer TNetBase::DetecterFichierOuvert(TNetFormatterClass& AClasse, TypeVersion& AVersion,
                                        TypeProduitQuorvale& AProduit) {
  AClasse = nullptr;
  TNetFichierParametres* Parametres = GetFichierParametres();
  if (!Parametres) return -3;
  TFichierReseau* Handle = Parametres->GetHandle();
  if (!Handle || !FListeFormatters) return -1;
  return FListeFormatters->DetecterFormatter(Handle->Formatter(), Parametres->GetExtension(), AProduit, AVersion,
                                             AClasse);
}

// The test is made with this very base, not a copy: it takes the file's version and name, opens
// its files read-only and empties its tables. An exception on the way means "not readable".
bool TNetBase::EstFichierBaseLisible(const String& ANom) {
  if (!TFile::Exists(ANom)) return false;
  try {
    AdopterFormat(ANom, false);
    SetNomFichier(ANom, false);
    OuvrirFichiers({GOF_LectureSeule}, 0, nullptr);
    ViderTables();
    TNetFichier* Principal = GetFichier(0);
    const TNetFormatterClass ClasseLecture = FListeFormatters ? FListeFormatters->ClassePourFichier(Principal) : nullptr;
    if (!ClasseLecture) throw EExceptionFormatFichierInconnu(Texte(SFormatFichierInconnu));
    std::unique_ptr<TNetFormatter> Lecteur = ClasseLecture->Creer(Principal, Principal->GetHandle()->Flux());
    Lecteur->SetContexte(TRef<IInterface>(Principal->GetContexte()));
    // Rewound so that the header is read from the file's start, wherever the stream stood before.
    Principal->GetHandle()->Flux()->SetPosition(0);
    TRef<IErreur> Erreur;
    Lecteur->LireEntete(Erreur);
    // LireEntete reports by reference; throwing brings this failure to the same catch as the
    // others.
    if (Erreur) throw EExceptionLectureFichier(TRef<IResultat>(Erreur));
    return true;
  } catch (...) {
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Opening the files

void TNetBase::OuvrirFichiers(const TModeOuvertureFichierDynArray& AModes, Integer AOptions,
                              IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage) {
  // The caller's handler takes precedence over the base's own; both may be absent, hence the tests
  // below.
  IGestionResultatVerrouillageFichier* Gestionnaire =
      AGestionnaireVerrouillage ? AGestionnaireVerrouillage : FGestionnaireVerrouillage.get();
  const bool Creation = AEtat(EB_Creation) || AEtat(EB_CibleEnregistrerSous);
  // A mode holds for the whole set of files or not at all: a single refused file undoes the
  // attempt, and the next mode starts again from the first file.
  for (size_t IndiceMode = 0; IndiceMode < AModes.size(); ++IndiceMode) {
    const TypeModeOuvertureFichier Mode = AModes[IndiceMode];
    std::vector<TNetFichier*> Traites;
    std::vector<TNetFichier*> Verrouilles;
    std::vector<TNetFichier*> Crees;
    std::vector<TNetFichier*> Manquants;
    // A creation that fails, by error or by exception, is counted with the locked files and so
    // fails the mode. Files in Crees are the ones deleted when the attempt is undone, so a file
    // that existed before must never enter it.
    auto Creer = [&](TNetFichier* AFichier) {
      TRef<IErreur> Erreur;
      try {
        AFichier->CreerFichier(Mode, Erreur);
      } catch (const std::exception&) {
        if (!Erreur) Erreur = NouvelleErreur(Texte(SImpossibleCreerFichier, {AFichier->GetNomComplet()}));
      }
      (Erreur ? Verrouilles : Crees).push_back(AFichier);
    };
    for (size_t I = 0; I < FFichiers.size(); ++I) {
      TNetFichier* Fichier = FFichiers[I].get();
      // Index 0 is the parameters file. A file skipped by an option stays out of Traites, and is
      // therefore not closed if the mode fails.
      if ((AOptions & OOF_SansFichierParametres) && I == 0) continue;
      if ((AOptions & OOF_SansFichiersOuverts) && Fichier->GetHandle()) continue;
      Traites.push_back(Fichier);
      // Closed before being opened again, so that a handle from an earlier opening is not kept
      // beside the new one.
      Fichier->Fermer();
      // An existing file is opened. A missing one is created when the base itself is being
      // created, or when it is to be read and the base is in writing; to be read without writing,
      // it is reported missing; otherwise it is passed over.
      if (Fichier->Existe()) {
        TRef<IErreur> Erreur;
        Fichier->Ouvrir(Mode, false, Erreur);
        if (Erreur) Verrouilles.push_back(Fichier);
      } else if (Creation || (Fichier->EstALire() && AEtat(EB_Ecriture))) {
        Creer(Fichier);
      } else if (Fichier->EstALire()) {
        Manquants.push_back(Fichier);
      }
    }
    // Missing files do not fail the mode by themselves: unless this call throws, the attempt can
    // still succeed without them.
    if (!Manquants.empty()) SignalerFichiersManquants(Manquants);
    if (Verrouilles.empty()) {
      FModeOuverture = Mode;
      if (Gestionnaire) Gestionnaire->SuccesVerrouillage(this, Mode);
      return;
    }
    // The files this attempt opened are let go, and those it created are removed again. Files
    // the options left alone keep their handles.
    for (TNetFichier* Fichier : Traites) Fichier->Fermer();
    // A created file is also in Traites, so the loop above has closed it before it is deleted
    // here.
    for (TNetFichier* Fichier : Crees) Fichier->Supprimer();
    std::vector<String> Noms;
    for (TNetFichier* Fichier : Verrouilles) Noms.push_back(Fichier->GetNomComplet());
    // The handler learns which mode comes next. With two modes, the first failure passes AModes[1]
    // (1 < 2) and the second passes GOF_Aucun (2 < 2 is false).
    if (Gestionnaire)
      Gestionnaire->EchecVerrouillage(this, Mode, Noms, IndiceMode + 1 < AModes.size() ? AModes[IndiceMode + 1] : GOF_Aucun);
  }
}

// ---------------------------------------------------------------------------------------------
// Reading the files

void TNetBase::PreparerProgressionLecture(IProgression* AProgression) {
  IProgressionEtapes* Progression = Etapes(AProgression);
  if (!Progression) return;
  String Titre;
  // Relies on FVersionOrigine, which AdopterFormat must have set beforehand.
  if (VersionInferieure(FVersionOrigine, GetVersionProgramme()) || AEtat(EB_Conversion))
    LibelleConversion(GetVersionProgramme(), Titre);
  else
    Titre = Texte(SLectureDeLaBase, {FNomFichier});
  Progression->SetTitre(Titre);
  // Two files and thirty tables give 32 steps. LireFichiers advances one step per file itself and
  // hands the progress to each file's Lire.
  Progression->SetMaximum(NombreFichiers() + NombreNetXi());
}

// Errors reported by reference are grouped into AErreur and the reading goes on; an exception
// stops it, and the base then stays without EB_Chargee.
void TNetBase::LireFichiers(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  const String Titre = Texte(SErreurLectureBase);
  NotifierOuvertureBaseXi(cNotifAvantOuverture);
  if (IProgressionEtapes* Progression = Etapes(AProgression)) Progression->Reinitialiser();
  TRef<IErreur> Erreur;
  AvantLectureFichiers(Erreur);
  RegrouperErreur(Erreur, AErreur, Titre);

  // While EB_Lecture is set, TNetBaseTrans::DoitProduireCommandes answers false, so filling the
  // tables records no modification commands.
  RetirerEtat(EB_Chargee);
  AjouterEtat(EB_Lecture);
  // A read stopped by an exception leaves no reading state behind.
  bool Termine = false;
  TAuFinal FinLecture([&] {
    if (!Termine) RetirerEtat(EB_Lecture);
  });

  const std::vector<INetFichier*> Fichiers = FichiersInterface();
  std::vector<String> ClassesLues;
  AFournisseur->Preparer(Fichiers);
  {
    // Declared before FinChargement and so run after it: the tables leave their loading state
    // before Restaurer is called, even on an exception.
    TAuFinal Restauration([&] { AFournisseur->Restaurer(Fichiers); });
    // The stored tables load: their indexes sort the articles read once, when every file is
    // read, instead of placing them one by one.
    for (TNetXi* Table : FNetXis)
      if (Table->GetTable()) Table->GetTable()->DebuterChargement();
    // Runs on the normal path too, after TerminerChargement, so AbandonnerChargement must accept a
    // table whose loading has already ended.
    TAuFinal FinChargement([&] {
      for (TNetXi* Table : FNetXis)
        if (Table->GetTable()) Table->GetTable()->AbandonnerChargement();
    });
    for (size_t I = 0; I < FFichiers.size(); ++I) {
      FFichiers[I]->Lire(&ClassesLues, AProgression, Erreur);
      RegrouperErreur(Erreur, AErreur, Titre);
      if (AProgression) AProgression->Avancer(1);
    }
    for (TNetXi* Table : FNetXis)
      if (Table->GetTable()) Table->GetTable()->TerminerChargement();
  }

  const bool BaseRecue = EstBaseRecue(FEtats);
  if (FBaseXi) {
    // Tables that no file held get their initial articles; then every table's after-load step.
    // The classes read are upper-cased once: a base holds hundreds of tables. A name in ASCII,
    // as they all are, is upper-cased in place, letter by letter as MajusculesNom does it; any
    // other goes through MajusculesNom. The names read are the reading's own copies: they move
    // into the set.
    const auto Majuscules = [](String& ANom) {
      if (ContientNonAscii(ANom)) {
        ANom = detail::MajusculesNom(ANom);
        return;
      }
      // Lower case minus 32 gives upper case: 'b' (98) becomes 'B' (66).
      for (char16_t& C : ANom)
        if (C >= u'a' && C <= u'z') C = static_cast<char16_t>(C - (u'a' - u'A'));
    };
    std::unordered_set<String> Lues;
    Lues.reserve(ClassesLues.size());
    for (String& Lue : ClassesLues) {
      Majuscules(Lue);
      Lues.insert(std::move(Lue));
    }
    // One string serves for every table, so its room is reused from one name to the next.
    String Cle;
    for (Integer I = 0; I < FBaseXi->NombreTables(); ++I) {
      TXiClientServeur_* Table = FBaseXi->GetTableParIndice(I);
      Cle.assign(Table->ClasseObjet().NomClasse());
      Majuscules(Cle);
      // The presence of the class name among those read decides, not a count of articles in the
      // table.
      if (!Lues.count(Cle)) FBaseXi->InitialiserArticlesInitiaux(&Table->ClasseObjet(), BaseRecue);
    }
    FBaseXi->DeclarerValeursInterditesDesTables();
  }
  // Runs while EB_Lecture is still set, so what the converters change in the tables gives no
  // commands either.
  if (FConvertisseurs) FConvertisseurs->TraiterPostLecture();

  // The guard above becomes idle: the state is removed by hand on the next line, because the steps
  // that follow must run outside reading.
  Termine = true;
  RetirerEtat(EB_Lecture);
  if (BaseRecue && FInstanciateur) FInstanciateur->SurFinLecture(this);
  Signaler(evt_FinLectureDonnees);
  // Comes before EB_Chargee is set: this step works on a base that is no longer reading but not
  // yet declared loaded.
  ApresLectureFichiers(AProgression, Erreur);
  RegrouperErreur(Erreur, AErreur, Titre);

  AjouterEtat(EB_Chargee);
  Signaler(evt_ChargementBaseChange);
  NotifierOuvertureBaseXi(cNotifApresOuverture);
  // The conversion's converters are done with; no stored table keeps them.
  for (TNetXi* Table : FNetXis) Table->SetConvertisseurs(nullptr);
  FConvertisseurs.reset();
}

// Opens nothing and attaches no read-ahead: the files must already be open.
void TNetBase::RelireFichiers(IProgression* AProgression) {
  TRef<IFournisseurFluxLecture> Fournisseur(Construire<TFournisseurFluxLectureFichiersVerrouilles>());
  TRef<IErreur> Erreur;
  LireFichiers(Fournisseur.get(), AProgression, Erreur);
}

void TNetBase::ChargerParametresUtilisateur(Integer AGenre, Integer ANumero, IProgression* AProgression) {
  Titrer(AProgression, Texte(SChargementParametresUtilisateur));
  String Nom;
  NomFichierParametresUtilisateur(AGenre, ANumero, Nom);
  TRef<IErreur> Erreur;
  if (TFile::Exists(Nom)) {
    try {
      // The handle belongs to the try block, so the file is released before
      // ApresLectureParametresUtilisateur runs.
      std::unique_ptr<TFichierReseau> Handle = TFichierReseau::CreerSurFichier(
          Nom, true, false, false, TClasseFormatterBinaire::DeBinaryFormatter(), GOF_LectureSeule);
      LireParametresUtilisateur(Handle->Formatter(), AProgression, Erreur);
      Signaler(evt_FinLectureParametresUtilisateurs);
    } catch (...) {
      // The user's parameters are a convenience: a file that cannot be read leaves the defaults.
      JournaliserExceptionIgnoree(u"TNetBase::LireParametresUtilisateur");
    }
  } else {
    // Defaults are set here when the file does not exist; one that exists but fails to load goes
    // through the catch instead.
    InitialiserParametresUtilisateur(Erreur);
  }
  Signaler(evt_FinLectureParametresUtilisateurs);
  ApresLectureParametresUtilisateur(Erreur);
}

// ---------------------------------------------------------------------------------------------
// Open and read

void TNetBase::Ouvrir(const String& ANom, const TModeOuvertureFichierDynArray& AModes, TRef<IErreur>& AErreur,
                      IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage, Integer ANumeroUtilisateur,
                      Integer AGenreUtilisateur, IProgression* AProgression) {
  // AErreur is just emptied: failures of the opening reach the caller as exceptions.
  AErreur.Vider();
  OuvrirEssai(ANom, AModes, AGestionnaireVerrouillage, ANumeroUtilisateur, AGenreUtilisateur, AProgression, false);
}

void TNetBase::OuvrirEssai(const String& ANom, const TModeOuvertureFichierDynArray& AModes,
                           IGestionResultatVerrouillageFichier* AGestionnaireVerrouillage, Integer ANumeroUtilisateur,
                           Integer AGenreUtilisateur, IProgression* AProgression, bool ACompactageFait) {
  FIdentifiant.clear();
  FModeOuverture = GOF_Aucun;
  bool ACompacter = false;
  // The exception is kept rather than handled on the spot, so that one cleanup below serves both a
  // failure and a reading that asks for compaction.
  std::exception_ptr Echec;
  try {
    AdopterFormat(ANom, true);

    // Named after the format check, so a refused file does not give its name to the base.
    SetNomFichier(ANom, false);
    TModeOuvertureFichierDynArray Modes = AModes;
    // An empty list from the caller means the base's own choice of modes.
    if (Modes.empty()) ModesOuverture(Modes);
    OuvrirFichiers(Modes, 0, AGestionnaireVerrouillage);

    bool Lue = false;
    {
      // The files are read into memory while the tables empty and the services list is made;
      // the read ends (and the object goes) before any file can be closed.
      TLectureAnticipee Anticipee(TLectureAnticipee::Descripteurs(FichiersInterface()));
      ViderTables();
      PreparerLecture();
      PreparerProgressionLecture(AProgression);

      try {
        const auto Fournisseur = qv::Creer<TFournisseurFluxLectureFichiersVerrouilles>();
        Fournisseur->SetLectureAnticipee(&Anticipee);
        // The read-ahead must be over before LireFichiers consumes what it brought into memory.
        Anticipee.Attendre();
        TRef<IErreur> Erreur;
        LireFichiers(Fournisseur.get(), AProgression, Erreur);  // grouped errors never stop a load
        if (GereParametresUtilisateur(true)) {
          ChargerParametresUtilisateur(AGenreUtilisateur, ANumeroUtilisateur, AProgression);
        } else if (AvecParametresUtilisateurParDefaut()) {
          InitialiserParametresUtilisateur(Erreur);
        }
        Lue = true;
      } catch (EExceptionLectureCommandesSurConversion&) {
        // This exception alone is not a failure yet: Lue stays false and Echec empty, which leads
        // past the cleanup to the compaction.
        ACompacter = true;
      }
    }

    if (Lue) {
      const TypeVersion VersionOrigine = FVersionOrigine;
      // Versions are compared after truncation to 3: 5.2.1 against 5.2.2 is a conversion, a
      // difference beyond the third part is not.
      const bool Convertie =
          VersionsDifferentes(TronquerVersion(VersionOrigine, 3), TronquerVersion(GetVersionProgramme(), 3));
      if (Convertie) {
        // Taken before SetVersion, after which the files may bear other names.
        FFichiersObsoletes = std::make_unique<std::vector<String>>(NomsFichiers());
        PreparerSuppressionAnciensFichiers(*FFichiersObsoletes);
      }
      SetVersion(GetVersionProgramme(), false);
      if (Convertie) {
        try {
          // Only the mode that already succeeded is tried, and file 0 is left as it is. If this
          // throws, the obsolete list is dropped, so the old files are no longer marked as
          // replaced.
          OuvrirFichiers({FModeOuverture}, OOF_SansFichierParametres, AGestionnaireVerrouillage);
        } catch (...) {
          FFichiersObsoletes.reset();
          throw;
        }
        // Names still in use leave the list: former files {a, b} and present files {a, c} leave
        // {b}. An empty list is dropped altogether.
        for (const auto& Fichier : FFichiers)
          std::erase_if(*FFichiersObsoletes,
                        [&](const String& ANomObsolete) { return ANomObsolete == Fichier->GetNomComplet(); });
        if (FFichiersObsoletes->empty()) FFichiersObsoletes.reset();
      }
      // Called whether or not there was a conversion; the origin version passed lets the step
      // tell.
      ApresConversion(VersionOrigine);
      ControlerApresLecture();
      TraiterApresChargement(VersionOrigine, false, AProgression);
      Signaler(evt_FinLectureBase);
    }
    // Reached after a successful reading and also before a compaction, but skipped by an
    // exception.
    if (IProgressionEtapes* Progression = Etapes(AProgression)) Progression->Terminer();
    if (Lue) {
      AjouterAuxBasesRecentes();
      // Returning here keeps the loaded base open: everything below is the path of a reading that
      // did not succeed.
      return;
    }
  } catch (...) {
    Echec = std::current_exception();
  }

  // Copied before the base is closed and unloaded, as the compaction needs the values the file was
  // recognised with.
  const TypeProduitQuorvale Produit = FProduitOrigine;
  const TypeVersion VersionOrigine = FVersionOrigine;
  // The files are closed before Compacter works on the same name, and before an exception goes
  // back to the caller.
  FermerFichiers();
  Decharger();
  ApresEchecOuverture();
  if (Echec) std::rethrow_exception(Echec);

  // The file holds commands recorded against the layout it is converted from: it is compacted
  // once (its commands applied) and opened again.
  if (ACompacter && !ACompactageFait && FCompactage &&
      FCompactage->Compacter(ANom, Produit, AProgression, VersionOrigine)) {
    // Passing true limits the retry to one: if the compacted file raises the same exception, the
    // second attempt ends in the throw below.
    OuvrirEssai(ANom, AModes, AGestionnaireVerrouillage, ANumeroUtilisateur, AGenreUtilisateur, AProgression, true);
    return;
  }
  // Reached when compaction has already been done, when no compactor is set or when Compacter
  // answers false.
  throw EExceptionAbandonLecture(ErreurInconnue, TRef<IErreur>());
}

}  // namespace qv
