/*
 * Runs one quorvale-admin subcommand against the files of a stopped server and returns the process
 * exit code. ExecuterCommandeAdministration stores the parameters, starts the modules, finds the
 * subcommand in a table and calls its function. That function parses its switches, takes the
 * server's instance lock, then does the work here or hands it to a HorsLigne function or a zip
 * utility. A refused command line gives the usage text and code 2; a raised Exception gives its
 * message and code 1. The lock is held until ExecuterCommandeAdministration releases it at the
 * end, so a subcommand never releases it itself.
 */
#include "program/CommandeAdministration.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "admin/VltZipAbrevia.h"
#include "program/ApplicationServeur.h"
#include "admin/served/ConfigurationFichierExterneVlt.h"
#include "admin/served/FichiersServeur.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "program/BaseServie.h"
#include "admin/cleaning/NettoyageBase.h"
#include "program/VerificationBase.h"
#include "program/CommandeImportTexte.h"
#include "program/FormatImportTexte.h"
#include "imports/engine/StreamReader.h"
#include "core/base/Format.h"
#include "core/base/PagesDeCode.h"
#include "admin/ConstructeurArchiveAnneePrecedente.h"
#include "admin/GestionnaireRepertoires.h"
#include "admin/ImplGestionBasesAnneesPrecedentes.h"
#include "core/base/Flux.h"
#include "core/base/Progression.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/services/teaching/JournalBase.h"
#include "store/ListeNetBases.h"
#include "store/NetFichier.h"
#include "core/base/DateHeure.h"
#include "app/CmdLine.h"
#include "imports/bases/viescolaire/VltControleAcces.h"
#include "program/CommandeControleAcces.h"
#include "program/CommandeImportAutomatique.h"
#include "program/CommandeMoyennes.h"
#include "program/CommandeFusionEditionProfesseur.h"
#include "program/CommandePhotos.h"
#include "program/CommandeImportSconet.h"
#include "program/CommandeImportSts.h"
#include "program/CommandeImportEmploiDuTemps.h"
#include "program/Modules.h"
#include "admin/served/ParametresServeur.h"
#include "app/PersistanceParametresApplicatif.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/CryptographieMS.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/systeme/VerrousInstances.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/ImplGestionBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

// Printed whole on the error output whenever a command line is refused, with exit code 2. The
// names written here have to stay in step with the table in ExecuterCommandeAdministration and
// with the switches that the parsing loops compare letter for letter.
QV_RESOURCESTRING(SUsageAdministration,
                  u"Usage : quorvale-admin creer-base [<fichier>] [-mdpentree]\n"
                  u"        quorvale-admin mot-de-passe-spr   (le mot de passe sur la première ligne de l'entrée standard)\n"
                  u"        quorvale-admin archiver-base <base> <zip> [--photos] [--lettres] [--courriers] [--documents] [--journal] [--remplacer]\n"
                  u"        quorvale-admin restaurer-base <zip> <base> [--remplacer]\n"
                  u"        quorvale-admin nettoyer-base <ancienne> <nouvelle> --premier-jour AAAA-MM-JJ [--supprimer-eleves] "
                  u"[--supprimer-options] [--supprimer-services|--supprimer-sous-services] [--historique]\n"
                  u"        quorvale-admin verifier-base <base> [--corriger]\n"
                  u"        quorvale-admin importer <base> <table> <fichier|-> --colonne N=<champ> ... "
                  u"[--separateur tab|espace|<c>] [--entete N] [--encodage windows-1252|utf-8|utf-16] "
                  u"[--separateur-liste <c>] [--rapport <fichier>] [--accepter-correspondances] [--changements-classe] "
                  u"[--format <fichier.xml>] [--enregistrer-format <fichier.xml>] [--apercu [--tout]]\n"
                  u"        quorvale-admin import-automatique <base> krt|zq (--aucun | --quotidien HH:MM | --toutes-les N "
                  u"| --permanent) [--dossier <dossier>] [--remplacer]\n"
                  u"        quorvale-admin importer-mouvements <base> <dossier> --systeme COBA|AES|GEDEP|TURBOSELF|CONTROLABS\n"
                  u"        quorvale-admin exporter-controle-acces <base> <dossier> [--remplacer]\n"
                  u"        quorvale-admin exporter-absences-dbf <base> <dossier>\n"
                  u"        quorvale-admin importer-absences-dbf <base> <dossier> [--fermer-absences-ouvertes]\n"
                  u"        quorvale-admin importer-absences-base <base> <autre.vlt> [--fermer-absences-ouvertes]\n"
                  u"        quorvale-admin importer-moyennes <base> <ancienne.vlt> [--confirmer]\n"
                  u"        quorvale-admin fusionner-edition-professeur <base> <fichier>\n"
                  u"        quorvale-admin importer-sts <base> <fichier> (--construction | --recuperation) [--sans-mef] "
                  u"[--sans-enseignants] [--sans-classes] [--sans-services] [--sans-groupes] [--correspondances <fichier>]\n"
                  u"        quorvale-admin importer-sconet <base> <fichier>... [--nouveaux-eleves AAAA-MM-JJ] [--mise-a-jour] "
                  u"[--correspondances <fichier>] [--accepter-correspondances] [--changements-classe]\n"
                  u"        quorvale-admin importer-emploi-du-temps <base> <dossier> (--construction [--zq] | --recuperation [--zq] "
                  u"--donnees cours,eleves,nouveaux-eleves,professeurs,nouveaux-professeurs,absences,conseils) "
                  u"[--date-debut AAAA-MM-JJ] [--accepter-fichier-echange] [--creer-services] [--accepter-calendrier] "
                  u"[--correspondances <fichier>] [--cahiers-de-textes <fichier>] [--accepter-correspondances] "
                  u"[--changements-classe]\n"
                  u"        quorvale-admin attribuer-photos <base> <dossier|archive> --eleves|--professeurs "
                  u"[--regle numero|nom-prenoms|prenoms-nom] [--delimiteur C] [--premier-prenom] [--sans-reduction]\n"
                  u"        quorvale-admin exporter-photos <base> <dossier> --eleves|--professeurs "
                  u"[--regle numero|nom-prenoms|prenoms-nom] [--delimiteur C]\n"
                  u"        quorvale-admin imprimer-liste compteurs <base> (--pdf <fichier.pdf> | --imprimante [<nom>]) [--oui]")
QV_RESOURCESTRING(SServeurEnCoursEmploiDuTemps,
                  u"Le serveur est en cours d'exécution : l'emploi du temps ne s'importe que serveur arrêté.")
QV_RESOURCESTRING(SServeurEnCoursImportAutomatique,
                  u"Le serveur est en cours d'exécution : l'import automatique d'une base ne se règle que serveur arrêté.")
QV_RESOURCESTRING(SServeurEnCoursImportSts,
                  u"Le serveur est en cours d'exécution : une base ne s'importe depuis STSWEB que serveur arrêté.")
QV_RESOURCESTRING(SServeurEnCoursImportSconet,
                  u"Le serveur est en cours d'exécution : une base ne s'importe depuis SCONET que serveur arrêté.")
QV_RESOURCESTRING(SServeurEnCoursMouvements,
                  u"Le serveur est en cours d'exécution : des mouvements ne s'importent que serveur arrêté.")
QV_RESOURCESTRING(SMouvementsLus, u"Mouvements lus : %d")
QV_RESOURCESTRING(SFichierEnCours, u"Fichier %d/%d : %s")
QV_RESOURCESTRING(SServeurEnCoursExportControleAcces,
                  u"Le serveur est en cours d'exécution : les fichiers d'export ne s'écrivent que serveur arrêté.")
QV_RESOURCESTRING(SServeurEnCoursPhotos,
                  u"Le serveur est en cours d'exécution : les photos d'une base ne se traitent que serveur arrêté.")
QV_RESOURCESTRING(SServeurEnCoursImpression,
                  u"Le serveur est en cours d'exécution : une liste ne s'imprime que serveur arrêté.")
QV_RESOURCESTRING(SServeurEnCoursVerification,
                  u"Le serveur est en cours d'exécution : une base ne se vérifie que serveur arrêté.")
QV_RESOURCESTRING(SServeurEnCoursImport,
                  u"Le serveur est en cours d'exécution : une base ne s'importe que serveur arrêté.")
QV_RESOURCESTRING(SServeurEnCoursNettoyage,
                  u"Le serveur est en cours d'exécution : une base ne se nettoie que serveur arrêté.")
QV_RESOURCESTRING(SNettoyageMemeFichier, u"La nouvelle base doit être un autre fichier que celle de l'année précédente.")
QV_RESOURCESTRING(SNettoyageAncienneAbsente, u"La base %s n'existe pas.")
QV_RESOURCESTRING(SNettoyageEchec, u"Echec de la construction de la base à partir de celle de l'année précédente : %s")
QV_RESOURCESTRING(SBaseConnueIllisible, u"Base illisible, son identifiant n'est pas compté parmi ceux pris : %s (%s)")
QV_RESOURCESTRING(SNettoyageReussi, u"Base %s construite à partir de %s (%s suppressions refusées, voir le journal)")
QV_RESOURCESTRING(SServeurEnCoursArchive,
                  u"Le serveur est en cours d'exécution : une base ne s'archive ou ne se restaure que serveur arrêté.")
QV_RESOURCESTRING(SBaseArchivee, u"Base %s archivée dans %s (%s fichiers)")
QV_RESOURCESTRING(SBaseRestauree, u"Base restaurée : %s")
QV_RESOURCESTRING(SBaseArchiveeIllisible,
                  u"La base %s ne peut être lue : son identifiant nomme les dossiers de ses photos et de ses documents joints.")
QV_RESOURCESTRING(SEntreeIgnoree, u"Entrée ignorée (dossier de photos sans identifiant de base) : %s")
QV_RESOURCESTRING(SServeurEnCours,
                  u"Le serveur est en cours d'exécution : la base ne se crée que serveur arrêté.")
QV_RESOURCESTRING(SServeurEnCoursMotDePasse,
                  u"Le serveur est en cours d'exécution : le mot de passe de SPR ne se change que serveur arrêté.")
QV_RESOURCESTRING(SBaseExistante,
                  u"La base %s existe déjà : elle n'est ni recréée ni changée, et le mot de passe donné n'est pas pris. "
                  u"Le mot de passe de SPR se change, serveur arrêté, par « quorvale-admin mot-de-passe-spr » "
                  u"(le mot de passe sur l'entrée standard).")
QV_RESOURCESTRING(SMotDePasseChange, u"Mot de passe de SPR changé dans %s")
QV_RESOURCESTRING(SConseilMotDePasse,
                  u"Conseil : des lettres majuscules et des chiffres, la fenêtre de connexion du serveur mettant "
                  u"en majuscules ce qu'on y tape.")
QV_RESOURCESTRING(SMotDePasseEntreeInvalide,
                  u"Le mot de passe lu sur l'entrée standard doit avoir de 1 à 12 caractères.")
QV_RESOURCESTRING(SMotDePasseCourt,
                  u"Attention : le mot de passe de SPR a moins de 8 caractères ; le serveur ne se mettra pas en service.")
QV_RESOURCESTRING(SFichierMotDePasseExistant, u"Le fichier %s existe déjà : il n'est pas remplacé.")
QV_RESOURCESTRING(SFichierMotDePasseImpossible, u"Le fichier %s ne peut être écrit : %s")
QV_RESOURCESTRING(SBaseCreee, u"Base créée : %s")
QV_RESOURCESTRING(SBaseConservee, u"Base existante conservée : %s")
QV_RESOURCESTRING(SMotDePasseEcrit, u"Mot de passe de SPR dans %s (lisible par son seul propriétaire)")
QV_RESOURCESTRING(SMotDePasseDefini, u"Mot de passe de SPR défini.")
QV_RESOURCESTRING(SBaseDemarrage, u"Base de démarrage du serveur : %s")

// Upper-case letters and digits only: the supervisor's login dialog upper-cases what is typed,
// so a lower-case letter could never be entered there.
constexpr char16_t CAlphabetMotDePasse[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Draws random bytes in blocks of 32 and maps the accepted ones onto the alphabet, starting
// another block while characters are missing. AN = 0 gives an empty string. It also supplies the
// random part of the hidden copy's name in NettoyerBaseCommande.
String GenererMotDePasse(size_t AN) {
  // The size of the array counts its terminating zero, hence the - 1. With 36 characters the bound
  // below is (256 / 36) * 36 = 252: bytes 252 to 255 are dropped, byte 37 gives index 1, 'B', and
  // byte 251 gives index 35, '9'.
  constexpr unsigned CTaille = std::size(CAlphabetMotDePasse) - 1;  // 36
  String R;
  while (R.size() < AN) {
    Byte Octets[32];
    // The block is refilled at every turn, since rejected bytes can leave the string short even
    // when AN is below 32.
    GenererOctetsAleatoires(Octets, sizeof Octets);
    // Only the bytes below the largest multiple of 36 are kept, so that every character is as
    // likely as the others.
    for (Byte O : Octets)
      if (O < (256 / CTaille) * CTaille && R.size() < AN) R.push_back(CAlphabetMotDePasse[O % CTaille]);
  }
  return R;
}

// Collects the identifiers of the bases the server knows: those in its folders, its start-up base
// and the archives of previous years. Each is loaded in turn at rank ARang, which must be free for
// this use, and released before the next. AIgnorees is compared with full path names, so its
// entries must be expanded as well.
std::set<Cardinal> IdentifiantsBasesServeur(Integer ARang, const std::set<String>& AIgnorees) {
  std::set<Cardinal> Identifiants;
  size_t Lues = 0;
  // Loads one base through ALire, notes its identifier, then closes and frees the rank whatever
  // happened. The cap counts the attempts, so an unreadable base uses up a place too, and files
  // and archives share the same count.
  const auto Noter = [&](const String& ANom, const std::function<void(TNetBase&)>& ALire) {
    if (Lues >= CMaxBasesConnues) return;
    ++Lues;
    TNetBase* Base = GetListeBases().GetNetBase(ARang);
    if (!Base) return;
    try {
      // The identifier is read by rank, so the base has to be loaded there before the next line
      // asks for it.
      ALire(*Base);
      Identifiants.insert(IdentificateurBaseDeRang(ARang));
    } catch (const Exception& E) {
      // An unreadable base does not stop the search: it is named on the standard output and in the
      // event journal, and its identifier is missing from the result.
      const String Message = Texte(SBaseConnueIllisible, {ANom, E.Message()});
      std::printf("%s\n", StringVersUtf8(Message).c_str());
      AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), Texte(SNettoyageTitre), Message, 1);
    }
    // A failure while closing is swallowed on purpose: the rank must still be freed below, or the
    // next base would find this one in its place.
    try {
      if (Base->EstChargee()) Base->Fermer(false, 0, nullptr, 0);
    } catch (const Exception&) {
    }
    // Freeing the rank makes the next call of GetNetBase start from a new base instead of the one
    // just read.
    LibererNetBase(ARang);
  };
  // Names to ignore and files that are gone are left out before Noter, so they do not count
  // towards the cap.
  const auto LireFichier = [&](const String& AFichier) {
    if (AIgnorees.count(AFichier) || !TFile::Exists(AFichier)) return;
    Noter(AFichier, [&](TNetBase& ABase) {
      TRef<IErreur> Erreur;
      // Opened read only, since this search has no reason to change a base of the server.
      ABase.Ouvrir(AFichier, {GOF_LectureSeule}, Erreur);
      if (Erreur && Erreur->EstErreur()) Erreur->Lever();
    });
  };
  const TRef<IPersistanceParametresApplicatif> Persistance = CreerPersistanceParametresApplicatif();
  // The same folder manager serves twice: here to list the base files, and further down as the
  // folder source of the catalogue of previous years.
  const auto Repertoires = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{u".hvlt"},
                                                          TStringDynArray{u".sauv", u".arch", u".vlt"});
  Repertoires->SetPersistance(Persistance);
  Repertoires->Charger();
  std::set<String> Fichiers;
  // Expanded names in a set, so that a base reached by two spellings of its path is loaded once.
  for (const String& F : Repertoires->FichiersBase(CMaxBasesConnues)) Fichiers.insert(ExpandFileName(F));
  const auto Demarrage = Creer<TImplGestionBaseDemarrageServeur>(true, Persistance);
  Demarrage->Charger();
  // The start-up base may also be among the files of the folders; the set then keeps a single
  // entry for it.
  if (!Demarrage->GetNomBase().empty()) Fichiers.insert(ExpandFileName(Demarrage->GetNomBase()));
  for (const String& F : Fichiers) LireFichier(F);

  const TRef<IInformationApplication> Information(
      dynamic_cast<IInformationApplication*>(TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID).get()));
  // The catalogue of previous years is built on the application's information. When that extension
  // is not published, the identifiers found so far are the answer. ExecuterCommandeAdministration
  // publishes it before it calls a subcommand.
  if (!Information) return Identifiants;
  const auto Catalogue = Creer<TGestionBasesAnneesPrecedentes>(Information, TRef<IInfosAnneeScolaire>(),
                                                               TRef<IGestionBasePreparationAnneeSuivante>(),
                                                               TRef<IInstanciateurBase>(),
                                                               TRef<IGestionnaireRepertoire>(Repertoires.get()));
  TArrayInfosBaseAnneePrecedente Precedentes;
  Catalogue->RecupererListe(Precedentes);
  for (const TypeInfosBaseAnneePrecedente& Infos : Precedentes) {
    const String Archive = Catalogue->GetNomFichierBase(Infos.Identifiant);
    // A catalogue entry whose archive is no longer on disk is passed over without a message.
    if (!TFile::Exists(Archive)) continue;
    // An archived base is extracted to memory and read from there, so no temporary file is left to
    // remove.
    Noter(Archive, [&](TNetBase& ABase) {
      TMemoryStream Flux;
      TExtracteurArchiveAnneePrecedente::ExtraitFluxBase(Archive, &Flux);
      // Extraction leaves the position after the bytes it wrote; without this return to 0 the
      // reader would start at the end of the stream.
      Flux.SetPosition(0);
      LireBaseEntreeAnneePrecedente(ABase, &Flux, nullptr);
    });
  }
  return Identifiants;
}

namespace {
// Writes one line as UTF-8 and does not flush: a caller whose lines must appear while the work
// goes on flushes the standard output itself.
void Dire(const String& ATexte) { std::printf("%s\n", StringVersUtf8(ATexte).c_str()); }

// Takes the name of AFichier (created, 0600, never over a file that exists); its descriptor.
int ReserverFichier(const String& AFichier, const TResourceString& AExistant) {
  // O_EXCL makes the existence test and the creation a single step, so two processes cannot both
  // obtain the name. Mode 0600 applies from the creation, before any content is written.
  const int Fd = ::open(StringVersUtf8(AFichier).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (Fd < 0) {
    // A name already taken is told apart from the other failures, with the message the caller
    // chose.
    if (errno == EEXIST) throw Exception(Texte(AExistant, {AFichier}));
    throw Exception(Texte(SFichierMotDePasseImpossible, {AFichier, Utf8VersString(std::strerror(errno))}));
  }
  // The descriptor belongs to the caller, who has to close it.
  return Fd;
}

// Writes the whole text and forces it to disk, or raises. AFichier serves only in the message; the
// descriptor stays open for the caller to close.
void EcrireTout(int AFd, const std::string& ATexte, const String& AFichier) {
  size_t Ecrit = 0;
  while (Ecrit < ATexte.size()) {
    // write may take fewer bytes than asked. For a 12-character password and its newline, 13
    // bytes, a first write of 5 leaves Ecrit at 5 and the next turn offers the other 8.
    const ssize_t N = ::write(AFd, ATexte.data() + Ecrit, ATexte.size() - Ecrit);
    // A signal that arrives before anything is written is no failure: the same bytes are offered
    // again.
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) throw Exception(Texte(SFichierMotDePasseImpossible, {AFichier, Utf8VersString(std::strerror(errno))}));
    Ecrit += static_cast<size_t>(N);
  }
  // Returning from write only means that the system has the bytes; fsync waits for the disk, so
  // that a password announced as written can still be read after a power cut.
  if (::fsync(AFd) != 0) throw Exception(Texte(SFichierMotDePasseImpossible, {AFichier, Utf8VersString(std::strerror(errno))}));
}

// The first line of the standard input, 1 to 12 characters.
String LireMotDePasseEntree() {
  // At the end of the input getline leaves the line empty, and the length test below refuses it
  // like an empty password.
  std::string Ligne;
  std::getline(std::cin, Ligne);
  // getline removes the line feed only. A line ended by CR LF would otherwise carry an invisible
  // last character into the password.
  if (!Ligne.empty() && Ligne.back() == '\r') Ligne.pop_back();
  String MotDePasse = Utf8VersString(Ligne);
  // The length is taken after the conversion from UTF-8, so it counts characters of String and not
  // bytes: "é" is two bytes of input but counts for one.
  if (MotDePasse.empty() || MotDePasse.size() > 12) throw Exception(Texte(SMotDePasseEntreeInvalide));
  return MotDePasse;
}

// Sets the supervisor's password in the users base and saves it. CreerBase gives no file name,
// ChangerMotDePasseSuperviseur gives its working copy. The users base is still open on return, and
// also after an exception: the caller must call FermerBaseUtilisateursServeur on both paths.
void DefinirMotDePasseSuperviseur(const String& AMotDePasse, const String& AFichier = {}) {
  const TRef<TGestionBaseUtilisateurs> Gestion = OuvrirBaseUtilisateursServeur(nullptr, AFichier);
  TXiUtilisateur& Utilisateurs = *GetTableUtilisateurs();
  TypeUtilisateur Superviseur;
  // Number 0 means that the users table has no supervisor. The article is read first so that
  // Modifier, which takes a whole record, gives back the other fields unchanged.
  if (Utilisateurs.NumeroSuperviseur() == 0 || !Utilisateurs.LireArticle(Utilisateurs.NumeroSuperviseur(), Superviseur))
    throw Exception(u"SPR");
  Superviseur.MotDePasse.SetValeur(AMotDePasse);
  Utilisateurs.Modifier(Utilisateurs.NumeroSuperviseur(), Superviseur);
  // Modifier changes the table in memory; the file gets the new password at this save, so a
  // refusal here has to be an error.
  if (!Gestion->Enregistrer()) throw Exception(u"Vlt2011.profils");
}

// The command itself, the modules started: its exit code.
int CreerBase() {
  // Without a file name the command may keep an existing start-up base; with one, the base has to
  // be new. Both ways end by making the base the server's start-up base.
  String Fichier;
  bool MotDePasseEntree = false;
  // Parameter 1 is the subcommand, so its own parameters begin at 2.
  for (Integer I = 2; I <= TCmdLine::ParamCount(); ++I) {
    const String P = TCmdLine::ParamStr(I);
    // The switch is tested before the file name. Anything else that begins with '-', or a second
    // file name, falls to the usage text.
    if (TCmdLine::IemeParametreEst(I, u"mdpentree"))
      MotDePasseEntree = true;
    else if (Fichier.empty() && !P.empty() && P[0] != u'-')
      Fichier = P;
    else {
      std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
      return 2;
    }
  }
  // The lock carries the server's own instance name, so a running server makes this fail, and a
  // server cannot take it while the command works. ExecuterCommandeAdministration releases it.
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCours));
  const String Donnees = IncludeTrailingPathDelimiter(RepertoireDonneesApplication());
  TDirectory::CreateDirectory(Donnees);
  const bool ParDefaut = Fichier.empty();
  if (ParDefaut) Fichier = Donnees + CNomBaseParDefaut;
  // The name is made absolute before it is tested and stored: the server that reads it later may
  // have another working directory.
  Fichier = ExpandFileName(Fichier);

  const TRef<IPersistanceParametresApplicatif> Persistance = CreerPersistanceParametresApplicatif();
  const auto BaseDemarrage = Creer<TImplGestionBaseDemarrageServeur>(true, Persistance);
  BaseDemarrage->Charger();
  // The default is a start-up base that exists already, the one the settings name, else the
  // default file.
  const String Configuree = BaseDemarrage->GetChargementBase() ? BaseDemarrage->GetNomBase() : String();
  // A configured base that is missing from disk does not count; the default file in the data
  // folder is then used.
  if (ParDefaut && !Configuree.empty() && TFile::Exists(Configuree)) Fichier = Configuree;
  // A password given for a base that exists would be ignored: refused, and where it is
  // changed said.
  if (TFile::Exists(Fichier) && (MotDePasseEntree || !ParDefaut)) throw Exception(Texte(SBaseExistante, {Fichier}));
  // Reaching an existing file here means that neither a name nor a password was given: the base is
  // left alone and only the start-up setting is written again below. This makes a repeated run
  // without parameters harmless to the base.
  if (ParDefaut && TFile::Exists(Fichier)) {
    Dire(Texte(SBaseConservee, {Fichier}));
  } else {
    String MotDePasse;
    int FdMotDePasse = -1;
    // The generated password is never printed; this file is the one place where the operator can
    // read it.
    const String FichierMotDePasse = Donnees + CNomFichierMotDePasseSPR;
    if (MotDePasseEntree) {
      MotDePasse = LireMotDePasseEntree();
    } else {
      MotDePasse = GenererMotDePasse(12);
      // The password file is reserved before the base is created, so an earlier password file
      // stops the command with nothing made. The call stands before the try block: if the name is
      // taken, the cleanup that deletes the file does not run and the earlier file survives.
      FdMotDePasse = ReserverFichier(FichierMotDePasse, SFichierMotDePasseExistant);
    }
    // Two levels of cleanup. The inner one removes the base, and is entered only once
    // CreerFichierBaseServie has succeeded; the outer one removes the password file. A failure
    // inside CreerFichierBaseServie therefore deletes no base here, which matters when it fails
    // because the file exists.
    try {
      AssurerInstanciateurBases(nullptr);
      CreerFichierBaseServie(Fichier);
      try {
        // The password is on disk before the users base takes it, so there is no moment when SPR
        // has a generated password that is written nowhere.
        if (FdMotDePasse >= 0) EcrireTout(FdMotDePasse, StringVersUtf8(MotDePasse) + "\n", FichierMotDePasse);
        DefinirMotDePasseSuperviseur(MotDePasse);
      } catch (...) {
        // Once the base exists but its password could not be set, the base is deleted, otherwise
        // the next run would find it and refuse or keep it.
        FermerBaseUtilisateursServeur();
        ::unlink(StringVersUtf8(Fichier).c_str());
        throw;
      }
      // DefinirMotDePasseSuperviseur leaves the users base open, so the success path closes it as
      // well.
      FermerBaseUtilisateursServeur();
    } catch (...) {
      // The descriptor is still -1 when the password came from the standard input: there is then
      // no password file to close or remove.
      if (FdMotDePasse >= 0) {
        ::close(FdMotDePasse);
        ::unlink(StringVersUtf8(FichierMotDePasse).c_str());
      }
      throw;
    }
    if (FdMotDePasse >= 0) ::close(FdMotDePasse);
    Dire(Texte(SBaseCreee, {Fichier}));
    Dire(FdMotDePasse >= 0 ? Texte(SMotDePasseEcrit, {FichierMotDePasse}) : Texte(SMotDePasseDefini));
    // Reached only by a password read from the input, which may have 1 to 12 characters; a
    // generated one has 12.
    if (MotDePasse.size() < 8) Dire(Texte(SMotDePasseCourt));
  }
  // Done last, once the base is complete or was found to exist, so that the setting does not name
  // a base whose creation failed.
  BaseDemarrage->SetNomBase(Fichier);
  BaseDemarrage->SetChargementBase(true);
  Dire(Texte(SBaseDemarrage, {Fichier}));
  return 0;
}
// Sets SPR's password in the users base, the server stopped. The base is changed in a copy
// beside it, which then takes its name: the file is the old one or the new one, never half of
// each; on any refusal or failure it is left as it was.
int ChangerMotDePasseSuperviseur() {
  // The count includes the subcommand itself, so 1 means no other parameter: a password typed on
  // the command line, where other users could see it in the process list, is refused.
  if (TCmdLine::ParamCount() != 1) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  // Read before the lock is taken and before any file is touched, so an invalid password leaves
  // nothing to undo.
  const String MotDePasse = LireMotDePasseEntree();
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursMotDePasse));
  const String Donnees = IncludeTrailingPathDelimiter(RepertoireDonneesApplication());
  TDirectory::CreateDirectory(Donnees);
  const String Fichier = NomFichierBaseUtilisateursServeur();
  // The copy stands in the folder of the original: rename can replace a file in one step only
  // within the same file system.
  const String Copie = Fichier + u".nouveau";
  // A copy left by an interrupted run would make ReserverFichier refuse the name. The lock is
  // already held here, so the copy is not one that another command is using.
  TFile::Delete(Copie);
  try {
    if (TFile::Exists(Fichier)) {
      // The name is created first, with mode 0600, and CopierFichier is then allowed to write over
      // it.
      const int Fd = ReserverFichier(Copie, SFichierMotDePasseExistant);
      ::close(Fd);
      if (!CopierFichier(Fichier, Copie, true))
        throw Exception(Texte(SFichierMotDePasseImpossible, {Copie, Utf8VersString(std::strerror(errno))}));
    }
    // The work is done on the copy; the real users base is not opened in this function other than
    // to be copied.
    DefinirMotDePasseSuperviseur(MotDePasse, Copie);
    // Closed before the sync and the rename, so that what is forced to disk and put in place is
    // the finished file.
    FermerBaseUtilisateursServeur();
    // fsync acts on the file, not on one descriptor's writes, so a read-only descriptor is enough
    // to force the saved copy to disk. Without it a power cut after the rename could leave the
    // real name on incomplete content.
    const int Fd = ::open(StringVersUtf8(Copie).c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0 || ::fsync(Fd) != 0) {
      if (Fd >= 0) ::close(Fd);
      throw Exception(Texte(SFichierMotDePasseImpossible, {Copie, Utf8VersString(std::strerror(errno))}));
    }
    ::close(Fd);
    // rename replaces the old file atomically: whoever opens the name gets the former file or the
    // new one.
    if (::rename(StringVersUtf8(Copie).c_str(), StringVersUtf8(Fichier).c_str()) != 0)
      throw Exception(Texte(SFichierMotDePasseImpossible, {Fichier, Utf8VersString(std::strerror(errno))}));
    // The rename is a change to the folder, which has to reach the disk as well before success is
    // announced.
    ForcerDossierSurDisque(Fichier);
  } catch (...) {
    // The users base may still be open on the copy, so it is closed before the copy is deleted.
    // After a successful rename the copy's name no longer exists and the deletion has nothing to
    // remove.
    FermerBaseUtilisateursServeur();
    TFile::Delete(Copie);
    throw;
  }
  Dire(Texte(SMotDePasseChange, {Fichier}));
  if (MotDePasse.size() < 8) Dire(Texte(SMotDePasseCourt));
  // One character outside the alphabet brings the advice: "Abc12345" does, because of its
  // lower-case letters, "ABC12345" does not. The password has been changed in both cases.
  if (MotDePasse.find_first_not_of(CAlphabetMotDePasse) != String::npos) Dire(Texte(SConseilMotDePasse));
  return 0;
}

// The positional parameters and the switches ("--x") of the command line from its second.
bool LireParametres(std::vector<String>& APositionnels, std::vector<String>& ACommutateurs,
                    std::initializer_list<const char16_t*> AAdmis) {
  // Sorts the parameters by their first two characters, so switches may stand before, between or
  // after the file names. A name that begins with a single '-' counts as positional.
  for (Integer I = 2; I <= TCmdLine::ParamCount(); ++I) {
    const String P = TCmdLine::ParamStr(I);
    if (P.rfind(u"--", 0) == 0) {
      // An unknown switch refuses the whole command line, so a misspelt option cannot be silently
      // ignored. The names in AAdmis are written without their dashes: "--photos" is compared as
      // "photos".
      if (std::none_of(AAdmis.begin(), AAdmis.end(), [&](const char16_t* A) { return P.substr(2) == A; })) return false;
      ACommutateurs.push_back(P.substr(2));
    } else {
      APositionnels.push_back(P);
    }
  }
  // Both commands that use this function take exactly two names; one more or one less is refused.
  return APositionnels.size() == 2;
}

// Looks for the name without its dashes, as LireParametres stored it. A switch given twice has the
// same effect as once.
bool Commutateur(const std::vector<String>& ACommutateurs, const char16_t* ANom) {
  return std::find(ACommutateurs.begin(), ACommutateurs.end(), String(ANom)) != ACommutateurs.end();
}

// Archives a base file, the server stopped; the base's identifier (which names its photo and
// attached-documents folders) is read from the base when those are asked.
int ArchiverBaseCommande() {
  // The two names are the base to archive and the zip to write, in that order.
  std::vector<String> Positionnels, Commutateurs;
  if (!LireParametres(Positionnels, Commutateurs, {u"photos", u"lettres", u"courriers", u"documents", u"journal", u"remplacer"})) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursArchive));
  // Made absolute once, so that the archive's work and the final message speak of the same files.
  const String Base = ExpandFileName(Positionnels[0]);
  const String Zip = ExpandFileName(Positionnels[1]);
  TOptionsArchivageBase Options;
  Options.Photos = Commutateur(Commutateurs, u"photos");
  Options.LettresTypes = Commutateur(Commutateurs, u"lettres");
  Options.CourriersArchives = Commutateur(Commutateurs, u"courriers");
  Options.DocumentsJoints = Commutateur(Commutateurs, u"documents");
  Options.Journal = Commutateur(Commutateurs, u"journal");
  // Stays 0 when neither photos nor attached documents are asked; the base is then not opened just
  // to learn its identifier.
  Cardinal Identifiant = 0;
  // A missing base is not opened here; its name goes on to ArchiverBase as it is.
  if ((Options.Photos || Options.DocumentsJoints) && TFile::Exists(Base)) {
    // Read only: the archive never writes the base it archives.
    AssurerInstanciateurBases(nullptr);
    // The identifier is copied out inside the callback, while the base is loaded at ARang. Going
    // on with 0 would name the wrong folders, hence the exception when the base cannot be read.
    if (!AvecBaseEnLecture(Base, [&](Integer ARang) { Identifiant = IdentificateurBaseDeRang(ARang); }))
      throw Exception(Texte(SBaseArchiveeIllisible, {Base}));
  }
  // QV_POINT_ARRET_ARCHIVE, "<step>:<file>" (step "entrees", "moitie" or "ecrite": the zip
  // writer's steps), names a file that the command creates at that step, then waits there: the
  // tests stop it at that point.
  std::function<void(TEcrivainZip::TEtape)> Etape;
  // Without the variable, or without a colon in it, Etape stays empty and the archive runs with no
  // stop.
  if (const char* Point = std::getenv("QV_POINT_ARRET_ARCHIVE"); Point && std::strchr(Point, ':')) {
    const std::string Valeur(Point);
    // Cut at the first colon, so the file name may itself contain colons: "moitie:/tmp/a:b" gives
    // the step "moitie" and the file "/tmp/a:b".
    const std::string Nom = Valeur.substr(0, Valeur.find(':')), Fichier = Valeur.substr(Valeur.find(':') + 1);
    // A step name other than the first two, even an unknown one, means the last step.
    const TEcrivainZip::TEtape Arret = Nom == "entrees" ? TEcrivainZip::TEtape::EntreesDonnees
                                       : Nom == "moitie" ? TEcrivainZip::TEtape::MoitieEcrite
                                                         : TEcrivainZip::TEtape::Ecrite;
    // Captured by copy: both values are local to this block, while Etape is called later, from
    // inside ArchiverBase.
    Etape = [Arret, Fichier](TEcrivainZip::TEtape AEtape) {
      if (AEtape != Arret) return;
      const int Fd = ::open(Fichier.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
      if (Fd >= 0) ::close(Fd);
      // pause returns after a signal that has a handler; the loop goes back to waiting, so the
      // process stays at this point until it is ended.
      for (;;) ::pause();
    };
  }
  const Integer Nombre = TUtilitaireZipAb::ArchiverBase(Base, Zip, Options, DossiersArchivageBase(Identifiant),
                                                        Commutateur(Commutateurs, u"remplacer"), nullptr, Etape);
  // The number printed is the one ArchiverBase returned.
  Dire(Texte(SBaseArchivee, {Base, Zip, IntToStr(Nombre)}));
  return 0;
}

// Restores a zip as a base file, the server stopped. QV_POINT_ARRET_RESTAURATION names a file
// that the command creates once every file is staged, then waits there: the tests stop it at
// that point.
int RestaurerBaseCommande() {
  // The names come in the reverse order of archiver-base: the zip first, then the base to write.
  std::vector<String> Positionnels, Commutateurs;
  if (!LireParametres(Positionnels, Commutateurs, {u"remplacer"})) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursArchive));
  // Filled by RestaurerBase with the entries it passed over, which are listed for the operator
  // before the success line.
  std::vector<String> Ignorees;
  const char* PointArret = std::getenv("QV_POINT_ARRET_RESTAURATION");
  const String Base = TUtilitaireZipAb::RestaurerBase(
      ExpandFileName(Positionnels[0]), ExpandFileName(Positionnels[1]), DossiersRestaurationBase(Positionnels[1]),
      Commutateur(Commutateurs, u"remplacer"), Ignorees, [PointArret] {
        // The callback is always passed and returns at once when the variable is unset or empty,
        // so an ordinary restoration is not held up.
        if (!PointArret || !*PointArret) return;
        const int Fd = ::open(PointArret, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (Fd >= 0) ::close(Fd);
        for (;;) ::pause();
      });
  for (const String& I : Ignorees) Dire(Texte(SEntreeIgnoree, {I}));
  Dire(Texte(SBaseRestauree, {Base}));
  return 0;
}

// The cleaning's wait window on the command line: each step's text on a line of the standard
// output as the step starts.
class TProgressionNettoyageCommande : public TObjetInterfacable, public virtual IProgressionEtapes {
  // NettoyerBase reports through IProgressionEtapes; only the titles are useful on a command line,
  // so the counting methods are left empty.
  QV_INTERFACES(TObjetInterfacable, IProgression, IProgressionEtapes)
 public:
  TProgressionNettoyageCommande() : TObjetInterfacable(true) {}
  void Avancer(Integer) override {}
  void SetTitre(const String& ATitre) override {
    Dire(ATitre);
    // Standard output sent to a file or a pipe is buffered in blocks; without the flush the step
    // names would appear together at the end and not as the steps start.
    std::fflush(stdout);
  }
  void SetMaximum(Integer) override {}
  void Reinitialiser() override {}
  void Terminer() override {}
};

}  // namespace

// Tells whether an identifier is already in use, and serves NettoyerBase as the test for the new
// base's identifier. A folder on disk counts even if no known base claims it: a new base with that
// identifier would find another base's photos or documents as its own.
bool IdentifiantBaseConnu(Cardinal AIdentifiant, Cardinal AAncien, const std::set<Cardinal>& AServeur) {
  // The two comparisons in memory come first, and spare the folder tests when they already answer.
  if (AIdentifiant == AAncien || AServeur.count(AIdentifiant)) return true;
  const TDossiersArchivageBase D = DossiersArchivageBase(AIdentifiant);
  for (const String& Dossier : D.DossiersPhotos)
    if (TDirectory::Exists(Dossier)) return true;
  // Attached documents are kept under two roots, and a folder under either is enough to make the
  // identifier taken.
  return TDirectory::Exists(IncludeTrailingPathDelimiter(D.RacineDocJoints) + D.SousDossierDocJoints) ||
         TDirectory::Exists(IncludeTrailingPathDelimiter(D.RacineDocJointEtablissement) + D.SousDossierDocJointEtablissement);
}

namespace {

// Cleans last year's base into a new one, the server stopped. Last year's base is read
// read-only (an auxiliary base), so that nothing can be written to its file; the cleaned base
// is written as a copy under a hidden name beside the new one, then given the new name by a
// hard link, which fails when the name is taken: the new file appears whole or not at all,
// and never over a file. QV_POINT_ARRET_NETTOYAGE names a file that the command creates once
// the copy is written, then waits there: the tests stop it at that point.
int NettoyerBaseCommande() {
  // The work has three stages: the old base is loaded and cleaned in memory, the result is saved
  // under a hidden name, then it is linked to the final name. Until the last stage a failure
  // leaves nothing under the new name.
  String Ancienne, Nouvelle, PremierJour;
  TOptionsNettoyage Options;
  bool Correct = true;
  // The loop ends at the first wrong parameter, and the test after it turns that into the usage
  // text.
  for (Integer I = 2; I <= TCmdLine::ParamCount() && Correct; ++I) {
    const String P = TCmdLine::ParamStr(I);
    if (P == u"--premier-jour" && I < TCmdLine::ParamCount()) PremierJour = TCmdLine::ParamStr(++I);
    else if (P == u"--supprimer-eleves") Options.SuppressionEleve = true;
    else if (P == u"--supprimer-options") Options.SuppressionOptionEleve = true;
    else if (P == u"--supprimer-services") Options.SuppressionService = true;
    else if (P == u"--supprimer-sous-services") Options.SuppressionSousService = true;
    else if (P == u"--historique") Options.CompleterHistorique = true;
    else if (P.rfind(u"--", 0) == 0) Correct = false;
    else if (Ancienne.empty()) Ancienne = P;
    else if (Nouvelle.empty()) Nouvelle = P;
    else Correct = false;
  }
  // The date, AAAA-MM-JJ.
  const std::string Date = StringVersUtf8(PremierJour);
  unsigned Annee = 0, Mois = 0, Jour = 0;
  // Receives whatever follows the day. A correct date fills three fields; "2024-09-0x" fills a
  // fourth, so the result is 4 and the date is refused.
  char Reste = 0;
  // The length and the two dashes hold the form to ten characters, and TryEncodeDate refuses dates
  // that do not exist, such as 2023-02-30. It also stores the date in the options, so PremierJour
  // is set once this test has passed.
  if (!Correct || Nouvelle.empty() || Date.size() != 10 ||
      std::sscanf(Date.c_str(), "%4u-%2u-%2u%c", &Annee, &Mois, &Jour, &Reste) != 3 || Date[4] != '-' || Date[7] != '-' ||
      !TryEncodeDate(static_cast<Word>(Annee), static_cast<Word>(Mois), static_cast<Word>(Jour), Options.PremierJour)) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursNettoyage));
  Ancienne = ExpandFileName(Ancienne);
  Nouvelle = ExpandFileName(Nouvelle);
  // Compared after expansion, so that a relative and an absolute spelling of one path are
  // recognised as the same file.
  if (Ancienne == Nouvelle) throw Exception(Texte(SNettoyageMemeFichier));
  if (!TFile::Exists(Ancienne)) throw Exception(Texte(SNettoyageAncienneAbsente, {Ancienne}));
  // An early answer, before the long work. The guarantee that no file is written over comes from
  // the link further down, which also covers a file created in the meantime.
  if (TFile::Exists(Nouvelle)) throw Exception(Texte(SFichierMotDePasseExistant, {Nouvelle}));

  AssurerInstanciateurBases(nullptr);
  // Last year's base occupies rank 2 throughout the cleaning; the search for known identifiers is
  // given rank 3, so it does not disturb it.
  constexpr Integer CRang = 2;
  TNetBase* Base = GetListeBases().GetNetBase(CRang);
  if (!Base) throw Exception(u"Aucun instanciateur de bases");
  // For "/d/neuve.vlt" this gives a name like "/d/.neuve-K7Q2ZP4M.vlt". It has to be in the same
  // folder as the new base because a hard link cannot cross file systems, and the random part
  // keeps it apart from a copy left by an interrupted run.
  const String Copie = ExtractFilePath(Nouvelle) + u"." + ChangeFileExt(ExtractFileName(Nouvelle), u"") + u"-" +
                       GenererMotDePasse(8) + ExtractFileExt(Nouvelle);
  // The files to link and to remove afterwards: the hidden main file and its companions.
  std::vector<String> Copies;
  Integer Refus = 0;
  try {
    TRef<IErreur> Erreur;
    Base->Ouvrir(Ancienne, {GOF_LectureSeule}, Erreur);
    if (Erreur && Erreur->EstErreur()) Erreur->Lever();
    const Cardinal AncienIdentifiant = IdentificateurBaseDeRang(CRang);
    // The two files of this command are left out of the search: the old base's identifier is
    // passed separately, and the new base does not exist yet.
    const std::set<Cardinal> Serveur = IdentifiantsBasesServeur(CRang + 1, {Ancienne, Nouvelle});
    const auto Progression = Creer<TProgressionNettoyageCommande>();
    // The base is changed in memory only. The value returned is the number of refused deletions,
    // shown in the final message.
    Refus = NettoyerBase(
        *Base, Options,
        [AncienIdentifiant, &Serveur](Cardinal AIdentifiant) {
          return IdentifiantBaseConnu(AIdentifiant, AncienIdentifiant, Serveur);
        },
        Progression.get());
    // The base's journal records how it was made. The command writes the base once: the entry
    // goes into the copy, and a failed save drops it with the rest of the cleaned base.
    EmpilerBaseCourante();
    // The journal entry goes to whichever base is current, so rank 2 is made current for this one
    // call and the former base is restored after it.
    SetNumeroBaseCourante(CRang);
    EnregistrerOperationInformationBase(IBO_CreationDepuisAncienneBase);
    DepilerBaseCourante();
    Base->EnregistrerUneCopieSous(Copie, false, Erreur);
    // The names are gathered before the error is examined, so that a save that failed half way
    // still has its files removed by the catch block. The main file's extension yields Copie
    // itself; a companion differs by its extension.
    for (Integer I = 0; I < Base->NombreFichiers(); ++I)
      Copies.push_back(ChangeFileExt(Copie, u"") + ExtractFileExt(Base->GetFichier(I)->GetNomComplet()));
    // Checked only now because EnregistrerUneCopieSous reports through Erreur and does not stop
    // the lines above.
    if (Erreur && Erreur->EstErreur()) Erreur->Lever();
    // Closed without writing: last year's file is never touched.
    Base->Fermer(false, 0, nullptr, 0);
    // The old base is released before any name is given to the new one; from here on the work
    // concerns files only.
    LibererNetBase(CRang);
    if (const char* PointArret = std::getenv("QV_POINT_ARRET_NETTOYAGE"); PointArret && *PointArret) {
      const int Fd = ::open(PointArret, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
      if (Fd >= 0) ::close(Fd);
      for (;;) ::pause();
    }
    // The companions first, the main file last: the new base is there once its main file is.
    std::vector<String> Liens;
    // Walked from the end, since the main file is the first entry of the base's list and has to be
    // linked last.
    for (auto It = Copies.rbegin(); It != Copies.rend(); ++It) {
      // The target takes the new base's name and the extension of the copy, so a companion stays
      // matched with its main file.
      const String Cible = ChangeFileExt(Nouvelle, u"") + ExtractFileExt(*It);
      // A file listed by the base need not have been written; there is then nothing to link.
      if (!TFile::Exists(*It)) continue;
      // link refuses a name that exists, where rename would replace it without a word.
      if (::link(StringVersUtf8(*It).c_str(), StringVersUtf8(Cible).c_str()) != 0) {
        // Kept at once, because the unlink calls that follow may change errno before the message
        // is made.
        const int Code = errno;
        // The links already made are withdrawn, so a refusal on one file does not leave companions
        // without their base.
        for (const String& L : Liens) ::unlink(StringVersUtf8(L).c_str());
        if (Code == EEXIST) throw Exception(Texte(SFichierMotDePasseExistant, {Cible}));
        throw Exception(Texte(SFichierMotDePasseImpossible, {Cible, Utf8VersString(std::strerror(Code))}));
      }
      // Noted only after success, so the withdrawal above can never delete a file that was there
      // before the command.
      Liens.push_back(Cible);
    }
    // The new names are forced to disk before the hidden ones are removed.
    ForcerDossierSurDisque(Nouvelle);
    // Only the hidden names go: the content has a second name by now and stays under it.
    for (const String& C : Copies) ::unlink(StringVersUtf8(C).c_str());
  } catch (const Exception& E) {
    if (GetListeBases().GetNetBase(CRang)) {
      // Closed without writing, whatever failed.
      try {
        if (Base->EstChargee()) Base->Fermer(false, 0, nullptr, 0);
      } catch (const Exception&) {
      }
      LibererNetBase(CRang);
    }
    // The copies go whatever the stage reached. Copie is removed by name as well, for a failure
    // that came before the list was filled; unlink on a file that is absent simply fails and is
    // ignored.
    for (const String& C : Copies) ::unlink(StringVersUtf8(C).c_str());
    ::unlink(StringVersUtf8(Copie).c_str());
    // The cause is wrapped in one message that says which operation failed;
    // ExecuterCommandeAdministration prints it and returns 1.
    throw Exception(Texte(SNettoyageEchec, {E.Message()}));
  }
  Dire(Texte(SNettoyageReussi, {Nouvelle, Ancienne, IntToStr(Refus)}));
  return 0;
}
// The verification's progress on the command line: each table's line on the error output, one
// line rewritten in place on a terminal.
class TProgressionVerificationCommande : public TObjetInterfacable, public virtual IProgressionEtapes {
  // VerifierBaseCommande shares one object between the progress, which calls SetTitre, and the
  // report, which calls FermerLigne before it prints.
  QV_INTERFACES(TObjetInterfacable, IProgression, IProgressionEtapes)
 public:
  TProgressionVerificationCommande() : TObjetInterfacable(true), FTerminal(::isatty(STDERR_FILENO) == 1) {}
  void Avancer(Integer) override {}
  void SetTitre(const String& ATitre) override {
    if (FTerminal) {
      // The carriage return goes back to the start of the line and the escape sequence erases to
      // its end, so a short title leaves no remains of a longer one.
      std::fprintf(stderr, "\r%s\x1b[K", StringVersUtf8(ATitre).c_str());
      FLigneOuverte = true;
    } else {
      // In a file or a pipe the control characters would be noise, so each title gets a line of
      // its own.
      std::fprintf(stderr, "%s\n", StringVersUtf8(ATitre).c_str());
    }
    std::fflush(stderr);
  }
  void SetMaximum(Integer) override {}
  void Reinitialiser() override {}
  void Terminer() override { FermerLigne(); }
  // The line rewritten in place ended, before another text.
  void FermerLigne() {
    // Ends the line only when one is open, so repeated calls add no blank lines. FLigneOuverte is
    // never set off a terminal, where this does nothing.
    if (FLigneOuverte) std::fputs("\n", stderr);
    FLigneOuverte = false;
  }

 private:
  const bool FTerminal;
  bool FLigneOuverte = false;
};

// quorvale-admin verifier-base <base> [--corriger]: the report on the standard output, a progress
// line per table on the error output (one line rewritten on a terminal).
int VerifierBaseCommande() {
  // Accepts one file name; a second one is refused in the same way as an unknown switch.
  String Fichier;
  bool Corriger = false, Correct = true;
  for (Integer I = 2; I <= TCmdLine::ParamCount() && Correct; ++I) {
    const String P = TCmdLine::ParamStr(I);
    if (P == u"--corriger") Corriger = true;
    else if (P.rfind(u"--", 0) == 0 || !Fichier.empty()) Correct = false;
    else Fichier = P;
  }
  if (!Correct || Fichier.empty()) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursVerification));
  const TRef<TProgressionVerificationCommande> Progression = Creer<TProgressionVerificationCommande>();
  const int Code = VerifierBaseHorsLigne(
      Fichier, Corriger,
      [&](const String& ALigne) {
        // The two outputs often share one terminal: without this the report line would be written
        // on the end of the progress line.
        Progression->FermerLigne();
        Dire(ALigne);
        std::fflush(stdout);
      },
      Progression.get());
  // The last progress line may still be open if no report line followed it. The verification's own
  // code is then returned unchanged.
  Progression->FermerLigne();
  return Code;
}
// One character of a separator option: "tab", "espace" or the character itself.
bool CaractereOption(const String& AValeur, bool ANomme, WideChar& ACaractere) {
  // The words are accepted only when ANomme is true, as for --separateur; with --separateur-liste
  // "tab" is refused. A single character must be a space or above, so a real tab has to be given
  // by its name. ACaractere is left as it was on refusal.
  if (ANomme && AValeur == u"tab") ACaractere = u'\t';
  else if (ANomme && AValeur == u"espace") ACaractere = u' ';
  else if (AValeur.size() == 1 && AValeur[0] >= u' ') ACaractere = AValeur[0];
  else return false;
  return true;
}

// A whole number of at most 4 digits.
bool EntierOption(const String& AValeur, Integer& ANombre) {
  // Four digits at most, so the value stays within 9999 and stoi cannot overflow. Signs, spaces
  // and an empty text are refused, and leading zeros are accepted: "0012" gives 12.
  if (AValeur.empty() || AValeur.size() > 4 || AValeur.find_first_not_of(u"0123456789") != String::npos) return false;
  ANombre = static_cast<Integer>(std::stoi(StringVersUtf8(AValeur)));
  return true;
}

// The standard input whole, UTF-8 (a byte-order mark skipped), at most the text sources' bound.
String LireEntreeStandard() {
  // The bound is the one used for text files, so the same data is accepted or refused whichever
  // way it comes in.
  const Int64 Max = TBornesLectureTexte{}.FTailleMax;
  std::string Octets;
  char Tampon[65536];
  for (;;) {
    const ssize_t N = ::read(STDIN_FILENO, Tampon, sizeof Tampon);
    // A read cut short by a signal is tried again and not taken for the end of the input.
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) break;
    Octets.append(Tampon, static_cast<size_t>(N));
    // Tested after each block, so an endless input is stopped when it has passed the bound by
    // 65536 bytes at most.
    if (static_cast<Int64>(Octets.size()) > Max)
      throw Exception(Format(u"L'entrée standard dépasse %d octets.", {static_cast<Integer>(Max)}));
  }
  // Removed before the conversion, or the mark would become part of the first cell of the first
  // line.
  if (Octets.rfind("\xEF\xBB\xBF", 0) == 0) Octets.erase(0, 3);
  return Utf8VersString(Octets);
}

// quorvale-admin importer <base> <table> <fichier|-> --colonne N=<champ> ... (program/CommandeImportTexte.h).
int ImporterCommande() {
  // The command line is read whole before the lock is taken; a saved format is then merged in, and
  // the import receives the completed options.
  std::vector<String> Positionnels;
  TOptionsImportTexte Options;
  String Rapport;
  // A saved format (--format) gives what the command line leaves out; --enregistrer-format saves
  // the run's settings and columns once it is imported.
  String FichierFormat, EnregistrerFormat;
  // These record what the operator actually typed. The values alone could not tell a default from
  // an explicit choice equal to it, and an explicit choice must win over the saved format.
  bool SeparateurDonne = false, EnteteDonnee = false, EncodageDonne = false, SeparateurListeDonne = false;
  bool Correct = true;
  for (Integer I = 2; I <= TCmdLine::ParamCount() && Correct; ++I) {
    const String P = TCmdLine::ParamStr(I);
    const bool Valeur = I < TCmdLine::ParamCount();
    // Moves on to the next parameter and returns it. It must be called only after Valeur has been
    // tested, and once per option, or a parameter would be skipped.
    const auto Suivant = [&] { return TCmdLine::ParamStr(++I); };
    if (P == u"--colonne" && Valeur) {
      const String C = Suivant();
      // Cut at the first '=', so a field may itself contain one: "3=a=b" gives column 3 and the
      // field "a=b".
      const size_t Egal = C.find(u'=');
      Integer N = 0;
      // Columns are numbered from 1. "0=x", "=x" and "3=" are all refused.
      Correct = Egal != String::npos && Egal + 1 < C.size() && EntierOption(C.substr(0, Egal), N) && N >= 1;
      if (Correct) Options.Colonnes.emplace_back(N, C.substr(Egal + 1));
    } else if (P == u"--separateur" && Valeur) {
      Correct = CaractereOption(Suivant(), true, Options.Separateur);
      SeparateurDonne = true;
    } else if (P == u"--separateur-liste" && Valeur) {
      Correct = CaractereOption(Suivant(), false, Options.SeparateurListe);
      SeparateurListeDonne = true;
    } else if (P == u"--entete" && Valeur) {
      Correct = EntierOption(Suivant(), Options.Entete);
      EnteteDonnee = true;
    } else if (P == u"--format" && Valeur) {
      FichierFormat = Suivant();
      Correct = !FichierFormat.empty();
    } else if (P == u"--enregistrer-format" && Valeur) {
      EnregistrerFormat = Suivant();
      Correct = !EnregistrerFormat.empty();
    } else if (P == u"--encodage" && Valeur) {
      EncodageDonne = true;
      const String E = Suivant();
      // The three names are matched exactly, lower case included; another spelling is refused and
      // not replaced by a default.
      if (E == u"windows-1252") Options.Encodage = &TEncoding::ANSI();
      else if (E == u"utf-8") Options.Encodage = &TEncoding::UTF8();
      else if (E == u"utf-16") Options.Encodage = &TEncoding::Unicode();
      else Correct = false;
    } else if (P == u"--rapport" && Valeur) {
      Rapport = Suivant();
      Correct = !Rapport.empty();
    } else if (P == u"--accepter-correspondances") {
      Options.AccepterCorrespondances = true;
    } else if (P == u"--changements-classe") {
      Options.ChangementsClasse = true;
    } else if (P == u"--apercu") {
      Options.Apercu = true;
    } else if (P == u"--tout") {
      Options.ApercuTout = true;
    } else if (P.rfind(u"--", 0) == 0) {
      Correct = false;
    } else {
      Positionnels.push_back(P);
    }
  }
  // The columns may come from the command line or from a saved format, but one of the two is
  // required. --tout only widens a preview, so without --apercu it is refused.
  if (!Correct || Positionnels.size() != 3 || (Options.Colonnes.empty() && FichierFormat.empty()) ||
      (Options.ApercuTout && !Options.Apercu)) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursImport));
  Options.Table = Positionnels[1];
  if (!FichierFormat.empty()) {
    // The format is read into a copy that already holds the table's name, and leaves Options
    // untouched, so the values typed by the operator are still there to be compared below.
    TOptionsImportTexte DuFormat = Options;
    LireFormatImportTexte(ExpandFileName(FichierFormat), DuFormat);
    if (!SeparateurDonne) Options.Separateur = DuFormat.Separateur;
    if (!EnteteDonnee) Options.Entete = DuFormat.Entete;
    if (!EncodageDonne) Options.Encodage = DuFormat.Encodage;
    if (!SeparateurListeDonne) Options.SeparateurListe = DuFormat.SeparateurListe;
    // The two lists of columns are merged inside the format's list, which then becomes the list of
    // the run.
    FusionnerColonnesImportTexte(DuFormat.Colonnes, Options.Colonnes);
    Options.Colonnes = std::move(DuFormat.Colonnes);
  }
  // "-" means the standard input and must not be expanded, or it would become the path of a file
  // with that name.
  Options.Fichier = Positionnels[2] == u"-" ? String(u"-") : ExpandFileName(Positionnels[2]);
  // Read only after the parameters and the lock are accepted, so a refused command does not wait
  // for its input.
  if (Options.Fichier == u"-") Options.Texte = LireEntreeStandard();
  const int Code = ImporterTexteHorsLigne(Positionnels[0], Options, Rapport, [](const String& ALigne) {
    Dire(ALigne);
    // Flushed line by line, so that a long import can be followed through a pipe.
    std::fflush(stdout);
  });
  // Saved only after a successful run, so that a format that did not work is not kept. Options
  // holds the merged settings by then, so the saved file is complete without the one it started
  // from.
  if (Code == 0 && !EnregistrerFormat.empty()) EcrireFormatImportTexte(ExpandFileName(EnregistrerFormat), Options);
  return Code;
}

// quorvale-admin import-automatique <base> krt|zq ... (program/CommandeImportAutomatique.h).
int ImportAutomatiqueCommande() {
  std::vector<String> Parametres;
  // Starts at 3: parameter 2 is the base and is passed on separately.
  for (Integer I = 3; I <= TCmdLine::ParamCount(); ++I) Parametres.push_back(TCmdLine::ParamStr(I));
  TOptionsImportAutomatique Options;
  // Four is the least that can be complete: the subcommand, the base, the kind of import and one
  // setting.
  if (TCmdLine::ParamCount() < 4 || !LireOptionsImportAutomatique(Parametres, Options)) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursImportAutomatique));
  return ReglerImportAutomatiqueHorsLigne(TCmdLine::ParamStr(2), Options, [](const String& ALigne) { Dire(ALigne); });
}

// The files of an export, on a terminal only, on one line rewritten ("Fichier 3/12 : ..."); the
// summary's lines after it.
class TProgressionFichiersTerminal {
 public:
  // The number is the total shown after the slash. Whether the output is a terminal is settled
  // once, here.
  explicit TProgressionFichiersTerminal(Integer ANombre) : FNombre(ANombre), FTerminal(::isatty(STDOUT_FILENO) != 0) {}
  // Ends a progress line still open when the export stops, even by an exception, so the next text
  // starts on its own line.
  ~TProgressionFichiersTerminal() {
    if (FEcrit) std::printf("\n");
  }
  // Gives the function that prints the summary's lines. Both this function and the one from
  // Fichier() keep a pointer to the object, which must outlive them; the callers hold it as a
  // local variable for the whole export.
  std::function<void(const String&)> Dire() {
    return [this](const String& ALigne) {
      if (FEcrit) std::printf("\n");
      FEcrit = false;
      // The qualifier is needed: inside the class, Dire alone is this method and not the function
      // that prints.
      qv::Dire(ALigne);
    };
  }
  std::function<void(Integer, const String&)> Fichier() {
    return [this](Integer ARang, const String& ANom) {
      // Off a terminal nothing is printed and FEcrit stays false, so no stray line ends reach a
      // file.
      if (!FTerminal) return;
      std::printf("\r\033[K%s", StringVersUtf8(Texte(SFichierEnCours, {ARang, FNombre, ANom})).c_str());
      std::fflush(stdout);
      FEcrit = true;
    };
  }

 private:
  Integer FNombre;
  bool FTerminal;
  bool FEcrit = false;
};

// quorvale-admin importer-mouvements <base> <dossier> --systeme ... (program/CommandeControleAcces.h).
int ImporterMouvementsCommande() {
  String Systeme;
  std::vector<String> Positionnels;
  bool Correct = true;
  for (Integer I = 2; I <= TCmdLine::ParamCount() && Correct; ++I) {
    const String P = TCmdLine::ParamStr(I);
    // Systeme must still be empty, so a second --systeme falls to the "--" case below and is
    // refused, as is one without a value.
    if (P == u"--systeme" && I < TCmdLine::ParamCount() && Systeme.empty()) Systeme = TCmdLine::ParamStr(++I);
    else if (P.rfind(u"--", 0) == 0) Correct = false;
    else Positionnels.push_back(P);
  }
  TypeSystemeControleAcces Connu = SCA_COBA;
  // The name is checked here so that an unknown system gives the usage text; the import then
  // receives the name itself and not Connu.
  if (!Correct || Positionnels.size() != 2 || !SystemeControleAccesDeNom(Systeme, Connu)) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursMouvements));
  // The progress on a terminal only, on one line rewritten.
  const bool Terminal = ::isatty(STDOUT_FILENO) != 0;
  // Shared by the two callbacks: the counter opens a line, and the next message or the end of the
  // command closes it.
  bool Ecrit = false;
  const int Code = ImporterMouvementsHorsLigne(
      Positionnels[0], Positionnels[1], Systeme,
      [&](const String& ALigne) {
        if (Ecrit) std::printf("\n");
        Ecrit = false;
        Dire(ALigne);
      },
      [&](Cardinal ANombre) {
        if (!Terminal) return;
        // The carriage return alone is enough here, as long as the number read does not get
        // shorter from one call to the next.
        std::printf("\r%s", StringVersUtf8(Texte(SMouvementsLus, {static_cast<Integer>(ANombre)})).c_str());
        std::fflush(stdout);
        Ecrit = true;
      });
  // Closes the counter's line when no message came after it.
  if (Ecrit) std::printf("\n");
  return Code;
}

// quorvale-admin exporter-controle-acces <base> <dossier> [--remplacer] (program/CommandeControleAcces.h).
int ExporterControleAccesCommande() {
  std::vector<String> Positionnels;
  bool Remplacer = false, Correct = true;
  // The two names are the base, then the folder to write to.
  for (Integer I = 2; I <= TCmdLine::ParamCount() && Correct; ++I) {
    const String P = TCmdLine::ParamStr(I);
    if (P == u"--remplacer") Remplacer = true;
    else if (P.rfind(u"--", 0) == 0) Correct = false;
    else Positionnels.push_back(P);
  }
  if (!Correct || Positionnels.size() != 2) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursExportControleAcces));
  // The 8 is the total shown on the progress line, "Fichier 3/8", and has to follow the number of
  // files the export announces.
  TProgressionFichiersTerminal Progression(8);
  return ExporterControleAccesHorsLigne(Positionnels[0], Positionnels[1], Remplacer, Progression.Dire(),
                                        Progression.Fichier());
}

// quorvale-admin exporter-absences-dbf <base> <dossier> (program/CommandeControleAcces.h).
int ExporterAbsencesDBFCommande() {
  // Takes no switch: exactly a base and a folder, and a name that begins with "--" is taken for a
  // mistaken option.
  if (TCmdLine::ParamCount() != 3 || TCmdLine::ParamStr(2).rfind(u"--", 0) == 0 ||
      TCmdLine::ParamStr(3).rfind(u"--", 0) == 0) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursExportControleAcces));
  // The total shown for this export is 12; it affects the display and not the files written.
  TProgressionFichiersTerminal Progression(12);
  return ExporterAbsencesDBFHorsLigne(TCmdLine::ParamStr(2), TCmdLine::ParamStr(3), Progression.Dire(),
                                      Progression.Fichier());
}

// quorvale-admin importer-absences-dbf <base> <dossier> [--fermer-absences-ouvertes], and
// importer-absences-base <base> <autre.vlt> [--fermer-absences-ouvertes] with ABase
// (program/CommandeControleAcces.h).
int ImporterAbsencesCommande(bool ABase) {
  // One parsing for both subcommands; ABase decides at the end whether the second name is handed
  // on as another base or as a folder.
  std::vector<String> Positionnels;
  bool Fermer = false, Correct = true;
  for (Integer I = 2; I <= TCmdLine::ParamCount() && Correct; ++I) {
    const String P = TCmdLine::ParamStr(I);
    if (P == u"--fermer-absences-ouvertes") Fermer = true;
    else if (P.rfind(u"--", 0) == 0) Correct = false;
    else Positionnels.push_back(P);
  }
  if (!Correct || Positionnels.size() != 2) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursImport));
  // Only its Dire() is used, so the total given here never appears.
  TProgressionFichiersTerminal Progression(1);
  return ABase ? ImporterAbsencesBaseHorsLigne(Positionnels[0], Positionnels[1], Fermer, Progression.Dire())
               : ImporterAbsencesDBFHorsLigne(Positionnels[0], Positionnels[1], Fermer, Progression.Dire());
}

// quorvale-admin attribuer-photos / exporter-photos <base> <dossier> ... (program/CommandePhotos.h).
int PhotosCommande(bool AAttribuer) {
  std::vector<String> Arguments;
  // The arguments are passed on unread. The lock is therefore taken before they are checked: with
  // the server running, the operator is told that first, even if the parameters are wrong.
  for (Integer I = 2; I <= TCmdLine::ParamCount(); ++I) Arguments.push_back(TCmdLine::ParamStr(I));
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursPhotos));
  const auto Dire = [](const String& ALigne) { std::printf("%s\n", StringVersUtf8(ALigne).c_str()); };
  const int Code = AAttribuer ? AttribuerPhotosHorsLigne(Arguments, Dire) : ExporterPhotosHorsLigne(Arguments, Dire);
  // Code 2 is how the called function reports refused arguments; it leaves the usage text to be
  // printed here.
  if (Code == 2) std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
  return Code;
}

// quorvale-admin imprimer-liste compteurs <base> ... (program/impression/CommandeImprimerListe.h).
int ImprimerListeCommande(const TCommandeImprimerListe& AImprimerListe) {
  // AImprimerListe cannot be empty here: the table in ExecuterCommandeAdministration gives this
  // subcommand a function only when a printing command was supplied.
  std::vector<String> Arguments;
  for (Integer I = 2; I <= TCmdLine::ParamCount(); ++I) Arguments.push_back(TCmdLine::ParamStr(I));
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursImpression));
  // The printing returns its own exit code, of which only 2 is handled here.
  const int Code = AImprimerListe(Arguments);
  if (Code == 2) std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
  return Code;
}

// quorvale-admin importer-moyennes <base> <ancienne.vlt> [--confirmer] (program/CommandeMoyennes.h).
int ImporterMoyennesCommande() {
  std::vector<String> Arguments;
  for (Integer I = 2; I <= TCmdLine::ParamCount(); ++I) Arguments.push_back(TCmdLine::ParamStr(I));
  // As for the photos, the lock comes before the arguments are examined, and code 2 coming back
  // asks for the usage text.
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursImport));
  const auto Dire = [](const String& ALigne) { std::printf("%s\n", StringVersUtf8(ALigne).c_str()); };
  const int Code = ImporterMoyennesHorsLigne(Arguments, Dire);
  if (Code == 2) std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
  return Code;
}

// quorvale-admin fusionner-edition-professeur <base> <fichier>
// (program/CommandeFusionEditionProfesseur.h).
int FusionnerEditionProfesseurCommande() {
  std::vector<String> Arguments;
  for (Integer I = 2; I <= TCmdLine::ParamCount(); ++I) Arguments.push_back(TCmdLine::ParamStr(I));
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursImport));
  const auto Dire = [](const String& ALigne) { std::printf("%s\n", StringVersUtf8(ALigne).c_str()); };
  // The base and the file are still unchecked in Arguments; the merge validates them and answers 2
  // when they are refused.
  const int Code = FusionnerEditionProfesseurHorsLigne(Arguments, Dire);
  if (Code == 2) std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
  return Code;
}

// quorvale-admin importer-sts <base> <fichier> (--construction | --recuperation) ...
// (program/CommandeImportSts.h).
int ImporterStsCommande() {
  std::vector<String> Parametres;
  // Starts at 4, after the base and the file; at least one more parameter is needed, since
  // --construction or --recuperation is required.
  for (Integer I = 4; I <= TCmdLine::ParamCount(); ++I) Parametres.push_back(TCmdLine::ParamStr(I));
  TOptionsCommandeImportSts Options;
  if (TCmdLine::ParamCount() < 4 || !LireOptionsImportSts(Parametres, Options)) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursImportSts));
  // Set after the options are read: the file is a positional parameter and is not among those
  // given to LireOptionsImportSts.
  Options.Import.Fichier = TCmdLine::ParamStr(3);
  return ImporterStsHorsLigne(TCmdLine::ParamStr(2), Options, [](const String& ALigne) {
    Dire(ALigne);
    std::fflush(stdout);
  });
}

// quorvale-admin importer-sconet <base> <fichier>... [--nouveaux-eleves AAAA-MM-JJ] [--mise-a-jour] ...
// (program/CommandeImportSconet.h).
int ImporterSconetCommande() {
  std::vector<String> Parametres;
  // Starts at 3 and not 4 as for importer-sts: several files may be given, so the option reader
  // has to separate them from the switches itself.
  for (Integer I = 3; I <= TCmdLine::ParamCount(); ++I) Parametres.push_back(TCmdLine::ParamStr(I));
  TOptionsCommandeImportSconet Options;
  // Three parameters, the subcommand, the base and one file, can already make a complete command.
  if (TCmdLine::ParamCount() < 3 || !LireOptionsImportSconet(Parametres, Options)) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursImportSconet));
  return ImporterSconetHorsLigne(TCmdLine::ParamStr(2), Options, [](const String& ALigne) {
    Dire(ALigne);
    std::fflush(stdout);
  });
}

// quorvale-admin importer-emploi-du-temps <base> <dossier> ... (program/CommandeImportEmploiDuTemps.h).
int ImporterEmploiDuTempsCommande() {
  std::vector<String> Parametres;
  for (Integer I = 4; I <= TCmdLine::ParamCount(); ++I) Parametres.push_back(TCmdLine::ParamStr(I));
  TOptionsImportEmploiDuTemps Options;
  // A base or a folder that begins with "--" means that a name was forgotten. Without this test,
  // the switch would be used as a path and would be missing from the options.
  if (TCmdLine::ParamCount() < 4 || TCmdLine::ParamStr(2).rfind(u"--", 0) == 0 ||
      TCmdLine::ParamStr(3).rfind(u"--", 0) == 0 || !LireOptionsImportEmploiDuTemps(Parametres, Options)) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
    return 2;
  }
  if (!PrendreVerrouInstance(NomInstancesServeur())) throw Exception(Texte(SServeurEnCoursEmploiDuTemps));
  return ImporterEmploiDuTempsHorsLigne(TCmdLine::ParamStr(2), TCmdLine::ParamStr(3), Options, [](const String& ALigne) {
    Dire(ALigne);
    std::fflush(stdout);
  });
}
}  // namespace

// Entry point of the command: runs one subcommand and returns 0 on success, 2 for a refused
// command line, 1 for a raised Exception, or the code the subcommand chose. AParametres is taken
// by value because its first element is rewritten and the list then moved.
int ExecuterCommandeAdministration(std::vector<String> AParametres, const TCommandeImprimerListe& AImprimerListe) {
  // The command reads and writes the settings of the server beside it, which are named after
  // the server program.
  if (!AParametres.empty()) AParametres[0] = ExtractFilePath(AParametres[0]) + u"quorvale-serveur";
  // Must come before the modules start and before any ParamStr: the subcommands read their
  // parameters from TCmdLine.
  TCmdLine::DefinirParametres(std::move(AParametres));
  int Code = 1;
  try {
    DemarrerModulesProgramme();
    // With no subcommand on the line nothing in the table matches, and the usage text is printed.
    const String Commande = TCmdLine::ParamStr(1);
    // The subcommands, in the usage text's order; the printed lists only from the program that
    // links the printing.
    const std::pair<const char16_t*, std::function<int()>> SousCommandes[] = {
        {u"creer-base", CreerBase},
        {u"mot-de-passe-spr", ChangerMotDePasseSuperviseur},
        {u"archiver-base", ArchiverBaseCommande},
        {u"restaurer-base", RestaurerBaseCommande},
        {u"nettoyer-base", NettoyerBaseCommande},
        {u"verifier-base", VerifierBaseCommande},
        {u"importer", ImporterCommande},
        {u"import-automatique", ImportAutomatiqueCommande},
        {u"importer-mouvements", ImporterMouvementsCommande},
        {u"exporter-controle-acces", ExporterControleAccesCommande},
        {u"exporter-absences-dbf", ExporterAbsencesDBFCommande},
        {u"importer-absences-dbf", [] { return ImporterAbsencesCommande(false); }},
        {u"importer-absences-base", [] { return ImporterAbsencesCommande(true); }},
        {u"importer-moyennes", ImporterMoyennesCommande},
        {u"fusionner-edition-professeur", FusionnerEditionProfesseurCommande},
        {u"importer-sts", ImporterStsCommande},
        {u"importer-sconet", ImporterSconetCommande},
        {u"importer-emploi-du-temps", ImporterEmploiDuTempsCommande},
        {u"attribuer-photos", [] { return PhotosCommande(true); }},
        {u"exporter-photos", [] { return PhotosCommande(false); }},
        {u"imprimer-liste", AImprimerListe ? std::function<int()>([&] { return ImprimerListeCommande(AImprimerListe); })
                                           : std::function<int()>()},
    };
    // Points into the table above, which lives until the end of the try block, so the function is
    // not copied.
    const std::function<int()>* Executer = nullptr;
    // The test on F leaves out imprimer-liste when no printing was supplied; it is then treated
    // like an unknown name.
    for (const auto& [Nom, F] : SousCommandes)
      if (Commande == Nom && F) Executer = &F;
    if (!Executer) {
      std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SUsageAdministration)).c_str());
      Code = 2;
    } else {
      // Published for the time of the subcommand only; IdentifiantsBasesServeur, for one, looks it
      // up there.
      PublierInformationApplication();
      try {
        Code = (*Executer)();
      } catch (...) {
        // Withdrawn on failure too, before the exception goes on to the handler below, so that it
        // is gone when the modules are ended.
        TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
        throw;
      }
      TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    }
  } catch (const Exception& E) {
    // The message goes to the error output, which keeps the standard output for the command's
    // results.
    std::fprintf(stderr, "%s\n", StringVersUtf8(E.Message()).c_str());
    Code = 1;
  }
  // Reached after success, refusal or a handled failure alike. The lock goes once the subcommand
  // has finished with the files, and a server can start from this point.
  LibererVerrousInstances();
  TerminerModulesProgramme();
  // Pushes out the lines that Dire left in the buffer, whatever way the caller then ends the
  // process.
  std::fflush(stdout);
  return Code;
}

}  // namespace qv
