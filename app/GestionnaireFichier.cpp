#include "app/GestionnaireFichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/Registre.h"
#include "core/config/JournalEvenements.h"
#include "app/CmdLine.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/DisqueVolumeInformations.h"
#include "core/systeme/I_GestionnaireRepertoire.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "store/ListeNetBases.h"
#include "store/NetFichier.h"
#include "store/ExceptionsNet.h"
#include "store/NetBase.h"

namespace qv {

TGestionnaireFichier::TGestionnaireFichier(const String& ANomFichier, TNetBase* ANetBase,
                                           const TRef<IIHMGestionFichier>& AIHMGestionFichier)
    : FNomFichier(ANomFichier), FNetBase(ANetBase), FIHMGestionFichier(AIHMGestionFichier) {}

std::unique_ptr<TGestionnaireFichier> TGestionnaireFichier::CreerDepuisApplication(
    const String& ANomFichier, TNetBase* ANetBase, const TRef<IIHMGestionFichier>& AIHMGestionFichier) {
  const TRef<IInstanciateurGestionnaireFichier> Instanciateur = GetInstanciateurGestionnaireFichier();
  return Instanciateur ? Instanciateur->CreerGestionnaireFichier(ANomFichier, ANetBase, AIHMGestionFichier) : nullptr;
}

TRef<IInstanciateurGestionnaireFichier> GetInstanciateurGestionnaireFichier() {
  return Supports<IInstanciateurGestionnaireFichier>(
      TSingletonDictionnaireExtensions::GetExtension(IInstanciateurGestionnaireFichier::IID));
}

bool TGestionnaireFichier::EnregistrerLaBaseCourante() {
  TRef<IProgression> Progression;
  if (FIHMGestionFichier) Progression = FIHMGestionFichier->CreerProgression(Texte(SEnregistrementEnCours), 0);
  try {
    TRef<IErreur> Erreur;
    FNetBase->Enregistrer(0, 0, Erreur, nullptr, 1, Progression.get());
    if (!Erreur) return true;
    if (FIHMGestionFichier) FIHMGestionFichier->AfficherErreur(Erreur->GetMessage(), {});
  } catch (Exception& E) {
    if (FIHMGestionFichier) FIHMGestionFichier->TraiterException(E);
  }
  return false;
}

bool TGestionnaireFichier::EnregistrerLaBaseSous(const String& ARepertoire) {
  if (!FIHMGestionFichier) return false;
  const auto Infos = FIHMGestionFichier->GetInfosEnregistrerSous(ARepertoire);
  if (!Infos) return false;
  try {
    TRef<IErreur> Erreur;
    FNetBase->EnregistrerSous({}, nullptr, Erreur, nullptr, Infos.get(), true, false,
                              TNetBase::GetExtensionsFichiersAnnexes(), 0, 0);
    FNomFichier = FNetBase->GetNomFichier();
    return true;
  } catch (EExceptionAbandonUtilisateur&) {
    return false;
  } catch (Exception& E) {
    FIHMGestionFichier->TraiterException(E);
    return false;
  }
}

bool TGestionnaireFichier::ConfirmerFermeture(bool) {
  if (!FNetBase || !FNetBase->EstOuverte()) return true;
  // Nobody to ask: the base stays loaded, its changes with it.
  const TypeReponseQuestionFichier Reponse =
      FIHMGestionFichier ? FIHMGestionFichier->PoserQuestion(Texte(SEnregistrerModifications), {}, true) : RQF_Annuler;
  if (Reponse == RQF_Annuler) return false;
  // A base whose save failed is not closed: its changes would be lost.
  return Reponse == RQF_Non || EnregistrerLaBaseCourante();
}

TModeOuvertureFichierDynArray TGestionnaireFichier::ModesLecture(bool AAvecNettoyage) {
  if (AAvecNettoyage) return {GOF_LectureEcriture};
  return {};
}

namespace {

// The formats the product reads as a base; any other is refused before reading.
bool EstFormatLisible(TNetFormatterClass AClasse) {
  if (!AClasse) return false;
  const String Nom = AClasse->NomClasse();
  for (const char16_t* Lisible : {u"TVltFormatterFichierVlt", u"TVltFormatterVLTMonoFichier", u"TVltFormatterDastrelMonoFichier",
                                  u"TVltFormatterDastrelAncien", u"TVltFormatterFichierVltAncien"})
    if (Nom == Lisible) return true;
  return false;
}

// The last version whose bases of a format the product cannot read are refused without a word.
const TypeVersion& VersionRefusSilencieux() {
  static const TypeVersion V = CreerVersion({21, 0, 0});
  return V;
}

}  // namespace

void TGestionnaireFichier::IdentifierFichier() {
  FIdentifie = true;
  FEchecOuverture = true;
  FClasseFormatter = nullptr;
  FVersion = TypeVersion{};
  if (!FNetBase) return;
  try {
    TypeProduitQuorvale Produit = PQV_NONASSIGNE;
    const TRef<IListeNetFormatterClass>& Liste = FNetBase->GetListeFormatters();
    const Integer Code = Liste ? Liste->DetecterFichier(FNomFichier, FClasseFormatter, Produit, FVersion)
                               : (TFile::Exists(FNomFichier) ? -1 : -3);
    if (Code != 1) throw EExceptionNet(TNetBase::ErreurDetection(Code), Texte(SFichierInvalide));
    FEchecOuverture = false;
  } catch (EExceptionNet& E) {
    const TRef<IResultat> Resultat = E.GetResultat();
    if (FIHMGestionFichier) FIHMGestionFichier->AfficherErreur(Resultat ? Resultat->GetMessage() : E.Message(), {});
  } catch (Exception& E) {
    if (!FIHMGestionFichier || !FIHMGestionFichier->TraiterException(E)) throw;
  }
}

void TGestionnaireFichier::ReprendreNomBase(TNetBase* ANetBase) {
  if (!ANetBase) return;
  FNomFichier = ANetBase->GetNomFichier();
  FClasseFormatter = nullptr;
  FVersion = ANetBase->GetVersion();
  FIdentifie = false;
}

bool TGestionnaireFichier::LireLaBase(bool AAvecNettoyage, const String& ANomFichierFinalParDefaut) {
  if (!FNetBase) return false;
  const Integer Rang = GetListeBases().RangNetBase(FNetBase);
  if (!FIdentifie) IdentifierFichier();
  if (FEchecOuverture || !EstFormatLisible(FClasseFormatter)) {
    // A format the product does not read: said only when a later version wrote the file.
    if (!FEchecOuverture && FIHMGestionFichier && VersionSuperieure(TronquerVersion(FVersion, 3), VersionRefusSilencieux()))
      FIHMGestionFichier->AfficherErreur(Texte(SCauseVersionUlterieure), Texte(SLectureBaseImpossible));
    if (FNetBase->EstChargee()) FNetBase->Decharger();
    if (Rang >= 0) LibererNetBase(Rang);
    FNetBase = nullptr;
    return false;
  }
  TRef<IProgression> Progression;
  if (FIHMGestionFichier) Progression = FIHMGestionFichier->CreerProgression({}, 32);
  String Message, Titre = Texte(SLectureBaseImpossible);
  bool Lu = false;
  try {
    TRef<IErreur> Erreur;
    FNetBase->Ouvrir(FNomFichier, ModesLecture(AAvecNettoyage), Erreur, FGestionnaireVerrouillage.get(), 0, 0,
                     Progression.get());
    if (Erreur && Erreur->EstErreur()) throw EExceptionNet(TRef<IResultat>(Erreur.get()));
    Lu = true;
    TraiterApresLecture(AAvecNettoyage, ANomFichierFinalParDefaut);
    return true;
  } catch (EExceptionAbandonLecture& E) {
    // Abandoned without a word, or with the message and title of its cause.
    if (E.Cause() != ResterSilencieux) {
      String TitreCause, MessageCause;
      const bool Connu = FNetBase->GetMessageAbandonLecture(E.Cause(), TitreCause, MessageCause);
      Message = Connu ? MessageCause : E.Message();
      if (Connu) Titre = TitreCause;
    }
  } catch (EExceptionNet& E) {
    const TRef<IResultat> Resultat = E.GetResultat();
    Message = Resultat ? Resultat->GetMessage() : E.Message();
  } catch (Exception& E) {
    Message = E.Message();
  }
  if (FIHMGestionFichier) FIHMGestionFichier->AfficherErreur(Message, Titre);
  // A base read but refused after its reading is closed as any failed read.
  if (Lu && FNetBase->EstChargee()) FNetBase->Fermer(false, 0, nullptr, 0);
  if (FNetBase->EstChargee()) FNetBase->Decharger();
  if (Rang >= 0) LibererNetBase(Rang);
  FNetBase = nullptr;
  return false;
}

bool TGestionnaireFichier::FermerBase() {
  if (FNetBase && FNetBase->EstChargee()) {
    const Integer Rang = GetListeBases().RangNetBase(FNetBase);
    AvantViderFermeture();
    FNetBase->Fermer(false, 0, nullptr, 0);
    if (Rang >= 0) LibererNetBase(Rang);
    FNetBase = nullptr;
  }
  return true;
}

bool TGestionnaireFichier::FermerBaseAvecConfirmation(bool APourQuitter, Integer ARangBase) {
  const Integer Rang = ARangBase < 0 ? GetNumeroBaseCourante() : ARangBase;
  if (!EstNetBaseChargee(Rang)) return true;
  TNetBase* Base = GetNetBaseParNumero(Rang);
  std::unique_ptr<TGestionnaireFichier> Gestionnaire = CreerDepuisApplication({}, Base, {});
  if (!Gestionnaire) Gestionnaire = std::make_unique<TGestionnaireFichier>(String(), Base, TRef<IIHMGestionFichier>());
  if (!TCmdLine::Present(u"UnitTests") && !Gestionnaire->ConfirmerFermeture(APourQuitter)) return false;
  return Gestionnaire->FermerBase();
}

bool TGestionnaireFichier::OuvrirBaseDansInterface(const String& ANomFichier, Integer ARangBase,
                                                   const TRef<IIHMGestionFichier>& AIHMGestionFichier,
                                                   const TRef<IGestionResultatVerrouillageFichier>& AGestionnaire) {
  if (!FermerBaseAvecConfirmation(false, -1)) return false;
  TNetBase* Base = GetListeBases().GetNetBase(ARangBase);
  if (!Base) return false;
  std::unique_ptr<TGestionnaireFichier> Gestionnaire = CreerDepuisApplication(ANomFichier, Base, AIHMGestionFichier);
  if (!Gestionnaire) Gestionnaire = std::make_unique<TGestionnaireFichier>(ANomFichier, Base, AIHMGestionFichier);
  Gestionnaire->SetGestionnaireVerrouillage(AGestionnaire);
  return Gestionnaire->LireLaBase(false, {});
}

void TGestionnaireFichier::TraiterApresLecture(bool ANettoyage, const String&) {
  if (ANettoyage) return;
  // A base converted from an older version may lack files that its layout no longer has.
  if (FNetBase && !VersionInferieure(TronquerVersion(FNetBase->GetVersionOrigine(), 3),
                                     TronquerVersion(FNetBase->GetVersionProgramme(), 3))) {
    Integer Manquants = 0;
    for (Integer I = 0; I < FNetBase->NombreFichiers(); ++I)
      if (TNetFichier* Fichier = FNetBase->GetFichier(I); Fichier && !TFile::Exists(Fichier->GetNomComplet())) ++Manquants;
    if (Manquants > 0) {
      const TypeReponseQuestionFichier Reponse =
          FIHMGestionFichier
              ? FIHMGestionFichier->PoserQuestion(Format(Texte(SFichiersManquants), {IntToStr(Manquants)}),
                                                  Texte(SBaseDeDonneesIncomplete), false)
              : RQF_Non;
      if (Reponse != RQF_Oui) throw EExceptionAbandonLecture(ResterSilencieux, {});
    }
  }
  RafraichirAffichage();
}

bool TGestionnaireFichier::FermerBaseDansInterface() {
  TNetBase* Base = GetNetBaseParNumero(GetNumeroBaseCourante());
  if (!Base) return true;
  std::unique_ptr<TGestionnaireFichier> Gestionnaire = CreerDepuisApplication({}, Base, {});
  if (!Gestionnaire) Gestionnaire = std::make_unique<TGestionnaireFichier>(String(), Base, TRef<IIHMGestionFichier>());
  return Gestionnaire->FermerBase();
}

bool TGestionnaireFichier::CreerBase(const String& ANomFichier) {
  if (!FNetBase) return false;
  TRef<IProgression> Progression;
  if (FIHMGestionFichier) Progression = FIHMGestionFichier->CreerProgression({}, 32);
  try {
    TRef<IErreur> Erreur;
    FNetBase->Creer(ANomFichier, {}, Erreur, FGestionnaireVerrouillage.get(), 0, 0, Progression.get());
    if (Erreur && Erreur->EstErreur()) throw EExceptionNet(TRef<IResultat>(Erreur.get()));
    if (FNetBase->GetNomFichier() != FNomFichier) ReprendreNomBase(FNetBase);
    ApresCreation();
    return true;
  } catch (Exception& E) {
    if (!FIHMGestionFichier || !FIHMGestionFichier->TraiterException(E)) throw;
    return false;
  }
}

}  // namespace qv

// ---------------------------------------------------------------------------------------------
// Creation dates, the server's folders

namespace qv {

namespace {

constexpr const char* CAttributDateCreation = "user.quorvale.date_creation";

String AvecDelimiteur(const String& AChemin) { return IncludeTrailingPathDelimiter(ExpandFileName(AChemin)); }

// The file's path is ARacine or below it (both absolute, links on the way followed).
bool SousRacine(const String& ARacine, const String& ANomFichier) {
  if (ARacine.empty()) return false;
  const String Racine = AvecDelimiteur(ARacine);
  const String Nom = ExpandFileName(ANomFichier);
  if (Nom.size() <= Racine.size() || Nom.compare(0, Racine.size(), Racine) != 0) return false;
  return !CheminContenuDansRacine(Racine, Nom.substr(Racine.size())).empty();
}

constexpr const char16_t* CCodesRepertoiresServeur[] = {u"BASECOURANTE", u"SAUVEGARDE", u"ARCHIVAGE",
                                                         u"ANCIENNESBASESDETRAVAIL", u"TELECHARGEMENT"};

TRef<IGestionnaireRepertoire> GestionnaireRepertoire() {
  return Supports<IGestionnaireRepertoire>(TSingletonDictionnaireExtensions::GetExtension(IGestionnaireRepertoire::IID));
}

bool EstSauvegardeOuArchive(const String& AExtension) {
  return detail::MemeNomSansCasse(AExtension, u".sauv") || detail::MemeNomSansCasse(AExtension, u".arch");
}

bool SauvegardeRecente(const String& ANomFichier) {
  return Now() - DateCreationFichier(ANomFichier) < CJoursConservationSauvegardes + 1;
}

bool EstExtensionAnnexe(const String& AExtension) {
  for (const String& E : TNetBase::GetExtensionsFichiersAnnexes())
    if (detail::MemeNomSansCasse(E, AExtension)) return true;
  return detail::MemeNomSansCasse(AExtension, u".sauv");
}

// The companion files of ANom in its folder: same name, a companion extension, files only.
std::vector<String> FichiersAnnexes(const String& ANom) {
  std::vector<String> R;
  const String Dossier = ExtractFilePath(ANom);
  const String Racine = ChangeFileExt(ExtractFileName(ANom), u"");
  for (const String& Entree : TDirectory::GetFiles(Dossier, Racine + u".*", true)) {
    const String Chemin = IncludeTrailingPathDelimiter(Dossier) + Entree;
    if (Chemin == ANom || ChangeFileExt(Entree, u"") != Racine || !EstExtensionAnnexe(ExtractFileExt(Entree))) continue;
    R.push_back(Chemin);
  }
  return R;
}

bool Renommer(const String& AAncien, const String& ANouveau) {
  std::error_code Erreur;
  std::filesystem::rename(detail::CheminSysteme(AAncien), detail::CheminSysteme(ANouveau), Erreur);
  if (Erreur) return false;
  ForcerDossierSurDisque(ANouveau);
  return true;
}

// The file exists and carries no write permission (whoever reads it).
bool EstEnLectureSeule(const String& ANom) {
  struct stat Infos {};
  return ::stat(StringVersUtf8(detail::NormaliserDelimiteurs(ANom)).c_str(), &Infos) == 0 && S_ISREG(Infos.st_mode) &&
         (Infos.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Deletes a file; a link to a folder is removed itself.
bool SupprimerFichier(const String& ANom) { return TFile::Delete(ANom) || TDirectory::Delete(ANom, false); }

}  // namespace

bool EstDansRepertoiresServeur(const String& ANomFichier) {
  if (SousRacine(RacineBasesParDefaut(), ANomFichier)) return true;
  const TRef<IGestionnaireRepertoire> Gestionnaire = GestionnaireRepertoire();
  if (!Gestionnaire) return false;
  for (const char16_t* Code : CCodesRepertoiresServeur)
    if (SousRacine(Gestionnaire->GetChemin(Code), ANomFichier)) return true;
  return false;
}

bool EstFichierBaseChargee(const String& ANomFichier) {
  const String Nom = ExpandFileName(ANomFichier);
  TListeNetBases& Liste = TSingletonListeNetBases::GetListeNetBases();
  for (Integer I = 0; I < Liste.Nombre(); ++I) {
    if (!Liste.NetBaseChargee(I)) continue;
    TNetBase* Base = Liste.GetNetBase(I, nullptr);
    if (!Base) continue;
    if (ExpandFileName(Base->GetNomFichier()) == Nom) return true;
    for (Integer F = 0; F < Base->NombreFichiers(); ++F)
      if (TNetFichier* Fichier = Base->GetFichier(F); Fichier && ExpandFileName(Fichier->GetNomComplet()) == Nom)
        return true;
  }
  return false;
}

TDateTime DateCreationFichier(const String& ANomFichier) {
  const std::string Chemin = StringVersUtf8(detail::NormaliserDelimiteurs(ANomFichier));
  struct statx Infos {};
  if (::statx(AT_FDCWD, Chemin.c_str(), 0, STATX_BTIME | STATX_MTIME, &Infos) != 0) return 0;
  if (Infos.stx_mask & STATX_BTIME) return detail::DateHeureLocale(Infos.stx_btime.tv_sec, Infos.stx_btime.tv_nsec);
  char Texte[64] = {};
  const ssize_t Lus = ::getxattr(Chemin.c_str(), CAttributDateCreation, Texte, sizeof Texte - 1);
  if (Lus > 0) {
    char* Fin = nullptr;
    const double Date = std::strtod(Texte, &Fin);
    if (Fin && *Fin == '\0' && std::isfinite(Date)) return Date;
  }
  return detail::DateHeureLocale(Infos.stx_mtime.tv_sec, Infos.stx_mtime.tv_nsec);
}

bool MarquerDateCreationFichier(const String& ANomFichier, TDateTime ADate) {
  char Texte[64];
  const int Longueur = std::snprintf(Texte, sizeof Texte, "%.9f", ADate);
  return Longueur > 0 && ::setxattr(StringVersUtf8(detail::NormaliserDelimiteurs(ANomFichier)).c_str(), CAttributDateCreation,
                                    Texte, static_cast<size_t>(Longueur), 0) == 0;
}

Cardinal GenreLecteurDuFichier(const String& ANomFichier) {
  const String Lecteur = TDisqueInfos::LecteurDuChemin(ExpandFileName(ANomFichier));
  const Cardinal Genre = TDisqueInfos::GetTypeDisque(Lecteur, true);
  if (Genre != DRIVE_FIXED) return Genre;
  // A block device the kernel marks removable (the partition's disk when it is a partition).
  struct stat Infos {};
  if (::stat(StringVersUtf8(detail::NormaliserDelimiteurs(Lecteur)).c_str(), &Infos) != 0) return Genre;
  const std::string Bloc = "/sys/dev/block/" + std::to_string(major(Infos.st_dev)) + ":" + std::to_string(minor(Infos.st_dev));
  for (const char* Fichier : {"/removable", "/../removable"}) {
    std::ifstream Flux(Bloc + Fichier);
    char Valeur = 0;
    if (Flux.get(Valeur)) return Valeur == '1' ? DRIVE_REMOVABLE : Genre;
  }
  return Genre;
}

bool EstRepertoireServeur(const String& ARepertoire) {
  const TRef<IGestionnaireRepertoire> Gestionnaire = GestionnaireRepertoire();
  if (!Gestionnaire || ARepertoire.empty()) return false;
  const String Dossier = AvecDelimiteur(ARepertoire);
  for (const char16_t* Code : CCodesRepertoiresServeur) {
    const String Chemin = Gestionnaire->GetChemin(Code);
    if (!Chemin.empty() && AvecDelimiteur(Chemin) == Dossier) return true;
  }
  return false;
}

String RacineBasesParDefaut() {
  const String Donnees = IncludeTrailingPathDelimiter(RepertoireDonneesApplication());
  const String Singulier = Donnees + u"Base de données";
  return IncludeTrailingPathDelimiter(TDirectory::Exists(Singulier) ? Singulier : Donnees + u"Bases de données");
}

// ---------------------------------------------------------------------------------------------
// Copy and backup

bool TGestionnaireFichier::CreerCopieDeLaBase(const String& ANomCopie, const String& ATitreProgression,
                                              String& AStrErreur) {
  AStrErreur.clear();
  TRef<IProgression> Progression;
  if (FIHMGestionFichier) Progression = FIHMGestionFichier->CreerProgression(ATitreProgression, 2);
  std::vector<String> Exclues = TNetBase::GetExtensionsFichiersAnnexes();
  Exclues.push_back(u".sauv");
  Exclues.push_back(u".arch");
  bool Ok = false;
  try {
    TRef<IErreur> Erreur;
    FNetBase->EnregistrerUneCopieSous(ANomCopie, Exclues, Erreur, false, true, true);
    if (Erreur) throw EExceptionNet(TRef<IResultat>(Erreur.get()));
    Ok = true;
  } catch (EExceptionNet& E) {
    const TRef<IResultat> Resultat = E.GetResultat();
    AStrErreur = Resultat ? Resultat->GetMessage() : E.Message();
  } catch (Exception& E) {
    AStrErreur = E.Message();
  }
  return Ok;
}

bool TGestionnaireFichier::CopierVers(const String& ACible, const String& ATitreProgression, bool AConserver,
                                      String& AErreur) {
  const String Temporaire = ACible + u".$$$";
  if (!CreerCopieDeLaBase(Temporaire, ATitreProgression, AErreur)) {
    SupprimerFichier(Temporaire);
    return false;
  }
  // A file in the way is kept as ".bak" first; the copy then takes its place in one rename, so
  // that a failure leaves the file there as it was.
  const String Bak = ChangeFileExt(ACible, u".bak");
  if (AConserver && TFile::Exists(ACible) && !(Bak != ACible && Renommer(ACible, Bak))) {
    AErreur = Format(Texte(SConservationBakImpossible), {ACible, Bak});
    SupprimerFichier(Temporaire);
    return false;
  }
  if (!Renommer(Temporaire, ACible)) {
    AErreur = Format(Texte(SErreurRenommageFichier), {Temporaire, ACible});
    SupprimerFichier(Temporaire);
    return false;
  }
  return true;
}

bool TGestionnaireFichier::EnregistrerFichierSauvegarde(bool AAutoriseSurAmovible, bool AAvecMessageErreur) {
  const String NomBase = FNetBase ? FNetBase->GetNomFichier() : String();
  if (NomBase.empty()) return false;
  String NomSauvegarde = ChangeFileExt(NomBase, u".sauv");
  if (!AAutoriseSurAmovible && GenreLecteurDuFichier(NomBase) == DRIVE_REMOVABLE)
    NomSauvegarde = IncludeTrailingPathDelimiter(RepertoireDonneesApplication()) + ExtractFileName(NomSauvegarde);
  const bool SessionOuverte = FNetBase->EstOuverte();
  String Erreur;
  // The copy takes the old backup's place in one rename: when that fails, the old backup stays
  // as it was.
  const bool Ok = CopierVers(NomSauvegarde, Texte(SSauvegardeEnCours), false, Erreur);
  if (Ok) MarquerDateCreationFichier(NomSauvegarde, Now());
  else if (AAvecMessageErreur && FIHMGestionFichier) FIHMGestionFichier->AfficherErreur(Texte(SErreurGenerationSauvegarde), {});
  if (SessionOuverte && !FNetBase->EstOuverte()) FNetBase->Ouvrir();
  return Ok;
}

// ---------------------------------------------------------------------------------------------
// The operator's new base and copy

namespace {

// A target the operator named: inside the server's folders, not a loaded base's file.
bool CibleAdmise(const String& ACible, const TRef<IIHMGestionFichier>& AIHM) {
  String Refus;
  if (!EstDansRepertoiresServeur(ACible)) Refus = Format(Texte(SFichierHorsRepertoiresServeur), {ACible});
  else if (EstFichierBaseChargee(ACible)) Refus = Format(Texte(SFichierBaseChargee), {ACible});
  if (Refus.empty()) return true;
  if (AIHM) AIHM->AfficherErreur(Refus, {});
  return false;
}

String AvecExtension(const String& ANom, const String& AExtension) {
  return ExtractFileExt(ANom).empty() ? ANom + AExtension : ANom;
}

// The extension of the slot's base format: that of its file, ".vlt" for a base without one.
String ExtensionDuFormat(TNetBase* ABase) {
  const String Extension = ABase ? ExtractFileExt(ABase->GetNomFichier()) : String();
  return Extension.empty() ? String(u".vlt") : Extension;
}

}  // namespace

bool TGestionnaireFichier::DemanderEtCreerBase(Integer ARangBase, const TRef<IIHMGestionFichier>& AIHMGestionFichier,
                                               const TRef<IGestionResultatVerrouillageFichier>& AGestionnaire) {
  if (!FermerBaseAvecConfirmation(false, -1) || !AIHMGestionFichier) return false;
  TNetBase* Base = GetListeBases().GetNetBase(ARangBase);
  if (!Base) return false;
  const String Dossier = RacineBasesParDefaut();
  TDirectory::CreateDirectory(Dossier);
  String Nom;
  if (!AIHMGestionFichier->DemanderNomNouvelleBase(Nom, Dossier, ExtensionDuFormat(Base)) || Nom.empty()) return false;
  Nom = ExpandFileName(AvecExtension(Nom, ExtensionDuFormat(Base)));
  if (!CibleAdmise(Nom, AIHMGestionFichier)) return false;
  if (TFile::Exists(Nom)) {
    if (!AIHMGestionFichier->ConfirmerRemplacement()) return false;
    const String Bak = ChangeFileExt(Nom, u".bak");
    if (Bak == Nom || !Renommer(Nom, Bak)) {
      AIHMGestionFichier->AfficherErreur(Format(Texte(SConservationBakImpossible), {Nom, Bak}), {});
      return false;
    }
  }
  std::unique_ptr<TGestionnaireFichier> Gestionnaire = CreerDepuisApplication(Nom, Base, AIHMGestionFichier);
  if (!Gestionnaire) Gestionnaire = std::make_unique<TGestionnaireFichier>(Nom, Base, AIHMGestionFichier);
  Gestionnaire->SetGestionnaireVerrouillage(AGestionnaire);
  return Gestionnaire->CreerBase(Nom);
}

bool TGestionnaireFichier::DemanderEtCopierBase(Integer ARangBase, const TRef<IIHMGestionFichier>& AIHMGestionFichier) {
  TNetBase* Base = EstNetBaseChargee(ARangBase) ? GetNetBaseParNumero(ARangBase) : nullptr;
  if (!Base || !AIHMGestionFichier) return false;
  const String Extension = ExtensionDuFormat(Base);
  String Dossier = LireValeurSession(u"RepertoireCopieDeBase");
  if (Dossier.empty()) Dossier = ExtractFilePath(Base->GetNomFichier());
  String Nom = Texte(SPrefixeCopie) + ChangeFileExt(ExtractFileName(Base->GetNomFichier()), Extension);
  if (!AIHMGestionFichier->DemanderNomNouvelleBase(Nom, Dossier, Extension) || Nom.empty()) return false;
  Nom = ExpandFileName(AvecExtension(Nom, Extension));
  if (!CibleAdmise(Nom, AIHMGestionFichier)) return false;
  const bool Existe = TFile::Exists(Nom);
  if (Existe && !AIHMGestionFichier->ConfirmerRemplacement()) return false;
  std::unique_ptr<TGestionnaireFichier> Gestionnaire = CreerDepuisApplication({}, Base, AIHMGestionFichier);
  if (!Gestionnaire) Gestionnaire = std::make_unique<TGestionnaireFichier>(String(), Base, AIHMGestionFichier);
  String Erreur;
  const bool Ok = Gestionnaire->CopierVers(Nom, Texte(SCopieDeLaBase), Existe, Erreur);
  if (!Ok) AIHMGestionFichier->AfficherErreur(Erreur, {});
  EcrireValeurSession(u"RepertoireCopieDeBase", ExtractFilePath(Nom));
  return Ok;
}

// ---------------------------------------------------------------------------------------------
// Deleting and renaming base files

void TGestionnaireFichier::SupprimerLaBase(const String& ANom) {
  const String Nom = ExpandFileName(ANom);
  if (!TDirectory::Exists(ExtractFilePath(Nom))) throw Exception(Texte(SSuppressionRepertoireInexistant));
  const String Extension = ExtractFileExt(Nom);
  if (!detail::MemeNomSansCasse(Extension, u".vlt") && !detail::MemeNomSansCasse(Extension, u".hvlt") &&
      !EstSauvegardeOuArchive(Extension))
    throw Exception(Texte(SSuppressionPasBaseVeltrac));
  if (!TFile::Exists(Nom)) throw Exception(Texte(SSuppressionBaseInexistante));
  if (!EstDansRepertoiresServeur(Nom)) throw Exception(Format(Texte(SFichierHorsRepertoiresServeur), {Nom}));
  if (EstFichierBaseChargee(Nom)) throw Exception(Format(Texte(SFichierBaseChargee), {Nom}));
  if (EstSauvegardeOuArchive(Extension) && SauvegardeRecente(Nom))
    throw Exception(Texte(SSauvegardesRecentesNonSupprimables));
  // The companions are listed before anything is deleted; a recent backup or archive among
  // them stays.
  std::vector<String> Annexes;
  for (const String& Annexe : FichiersAnnexes(Nom))
    if (!(EstSauvegardeOuArchive(ExtractFileExt(Annexe)) && SauvegardeRecente(Annexe))) Annexes.push_back(Annexe);
  if (!SupprimerFichier(Nom)) throw Exception(Format(Texte(SSuppressionFichierImpossible), {Nom}));
  for (const String& Annexe : Annexes)
    if (!SupprimerFichier(Annexe)) throw Exception(Format(Texte(SSuppressionFichierImpossible), {Annexe}));
  const String Dossier = ExtractFilePath(Nom);
  if (!EstRepertoireServeur(Dossier) && AvecDelimiteur(Dossier) != RacineBasesParDefaut() &&
      TDirectory::GetFiles(Dossier, u"*", false).empty())
    TDirectory::Delete(Dossier, false);
}

void TGestionnaireFichier::RenommerLaBase(const String& AAncienNom, const String& ANouveauNom) {
  const String Ancien = ExpandFileName(AAncienNom);
  const String Dossier = ExtractFilePath(Ancien);
  if (!TDirectory::Exists(Dossier)) throw Exception(Texte(SRenommageRepertoireInexistant));
  if (!detail::MemeNomSansCasse(ExtractFileExt(Ancien), u".vlt")) throw Exception(Texte(SPasBaseVeltrac));
  if (!TFile::Exists(Ancien)) throw Exception(Texte(SBaseInexistante));
  if (!EstDansRepertoiresServeur(Ancien)) throw Exception(Format(Texte(SFichierHorsRepertoiresServeur), {Ancien}));
  if (EstFichierBaseChargee(Ancien)) throw Exception(Format(Texte(SFichierBaseChargee), {Ancien}));
  // The new name stays in the old file's folder: one name, or a path to that same folder.
  const String NomSeul = ExtractFileName(ANouveauNom);
  const bool MemeDossier = ExtractFilePath(ANouveauNom).empty() ||
                           AvecDelimiteur(ExtractFilePath(ANouveauNom)) == AvecDelimiteur(Dossier);
  const String Nouveau = MemeDossier ? CheminContenuDansRacine(Dossier, NomSeul) : String();
  if (Nouveau.empty() || NomSeul == u"." || NomSeul == u"..")
    throw Exception(Format(Texte(SNouveauNomInvalide), {ANouveauNom}));
  if (TFile::Exists(Nouveau) || !Renommer(Ancien, Nouveau)) throw Exception(Texte(SRenommageImpossible));
  for (const String& Annexe : FichiersAnnexes(Ancien)) {
    const String Cible = ChangeFileExt(Nouveau, ExtractFileExt(Annexe));
    if (!Renommer(Annexe, Cible))
      if (const auto Journaux = GetJournauxEvenements())
        Journaux->AjouterEvenement(u"Base", Texte(SPrioriteAnomalie), Texte(SRenommageImpossible),
                                   Format(Texte(SDeplacementAnnexeImpossible), {Annexe, Cible}), 1);
  }
}

// ---------------------------------------------------------------------------------------------
// Lock results

String TGestionnaireResultatVerrouillageFichier::MessageVerrouillage(const std::vector<String>& AFichiers,
                                                                     const String& ACheminBase, Integer ANombreFichiers) {
  if (AFichiers.empty()) return {};
  if (!TFile::Exists(AFichiers.front())) return Format(Texte(SPasDeDroitEcriture), {AFichiers.front()});
  Integer LectureSeule = 0;
  for (const String& Fichier : AFichiers)
    if (EstEnLectureSeule(Fichier)) ++LectureSeule;
  const Integer Listes = static_cast<Integer>(AFichiers.size());
  if (LectureSeule == 0)
    return Listes >= ANombreFichiers ? Format(Texte(SBaseEnCoursUtilisation), {ACheminBase})
                                     : Format(Texte(SFichiersEnCoursUtilisation), {Listes, ANombreFichiers, ACheminBase});
  if (LectureSeule == Listes && Listes >= ANombreFichiers) return Format(Texte(SBaseEnLectureSeule), {ACheminBase});
  return Format(Texte(SFichiersEnLectureSeule), {LectureSeule, ANombreFichiers, ACheminBase});
}

void TGestionnaireResultatVerrouillageFichier::TraiterVerrouillage(TNetBase* ANetBase, const std::vector<String>& AFichiers,
                                                                   bool AAfficher) {
  if (AFichiers.empty()) throw EExceptionVerrouillageFichier(TRef<IResultat>());
  const String CheminBase =
      ANetBase && ANetBase->NombreFichiers() > 0 ? ANetBase->GetFichier(0)->GetNomComplet() : String();
  const String Message =
      MessageVerrouillage(AFichiers, CheminBase, ANetBase ? ANetBase->NombreFichiers() : Integer(AFichiers.size()));
  if (AAfficher && !FSilencieux && FIHM) FIHM->AfficherErreur(Message, {});
  throw EExceptionVerrouillageFichier(Message);
}

void TGestionnaireResultatVerrouillageFichier::EchecVerrouillage(TNetBase* ABase, TypeModeOuvertureFichier,
                                                                 const std::vector<String>& AFichiersVerrouilles,
                                                                 TypeModeOuvertureFichier AModeSuivant) {
  if (AModeSuivant == GOF_Aucun) TraiterVerrouillage(ABase, AFichiersVerrouilles, true);
}

void TGestionnaireResultatVerrouillageFichierAuxiliaire::EchecVerrouillage(TNetBase* ABase, TypeModeOuvertureFichier,
                                                                           const std::vector<String>& AFichiersVerrouilles,
                                                                           TypeModeOuvertureFichier AModeSuivant) {
  if (AModeSuivant == GOF_Aucun) TraiterVerrouillage(ABase, AFichiersVerrouilles, false);
}

void TGestionnaireResultatVerrouillageFichierServeur::EchecVerrouillage(TNetBase* ABase, TypeModeOuvertureFichier AModeTente,
                                                                        const std::vector<String>& AFichiersVerrouilles,
                                                                        TypeModeOuvertureFichier AModeSuivant) {
  if (AModeSuivant != GOF_Aucun) return;
  if (ABase && (ABase->AEtat(EB_Creation) || ABase->AEtat(EB_CibleEnregistrerSous)))
    TraiterVerrouillage(ABase, AFichiersVerrouilles, ABase->AEtat(EB_CibleEnregistrerSous));
  if (AModeTente != GOF_LectureEcritureExclusive) throw EExceptionVerrouillageFichier(TRef<IResultat>());
  TraiterVerrouillage(ABase, AFichiersVerrouilles, false);
}

}  // namespace qv
