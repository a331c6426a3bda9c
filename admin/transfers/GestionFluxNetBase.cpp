/*
 * Receives a whole base from a client and puts it in place of the served one, along with the
 * external files that may follow it in the same stream. The sender must be an administrator
 * allowed to modify. The base is read straight into the served object, so a failed read is
 * repaired by reloading from disk. The VLT manager wraps this: it saves the task parameters, lets
 * the base be read, copies the old file aside, restores the parameters and writes the new file.
 * The administrator tests are also used by the other transfers.
 */
#include "admin/transfers/GestionFluxNetBase.h"

#include <filesystem>
#include <optional>

#include "admin/served/ParametresTachesAutoBase.h"
#include "admin/served/FichiersServeur.h"
#include "core/base/AuFinal.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/serial/BinaryFormatter.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/systeme/Storage.h"
#include "services/DefinitionProtocole.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "store/ExceptionsNet.h"
#include "store/ListeNetBases.h"
#include "store/NetFormatter.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

namespace fs = std::filesystem;

QV_DEFINIR_CLASSE(TGestionExploitationFluxNetBase, TGestionFlux)
QV_DEFINIR_CLASSE(TGestionExploitationFluxNetBaseVLT, TGestionExploitationFluxNetBase)

namespace {
// The base and the external file changes after it are read through this one kind of formatter,
// which handles blocks preceded by their size.
std::unique_ptr<TBinaryFormatter> FormatterAvecTailles(TStream* AFlux) {
  return TClasseFormatterBinaire::DeBinaryFormatterWithSize().CreerFormatter(AFlux, &TEncoding::UTF8(), false);
}

// The external files table of a base, none when it has none.
TXiFichierExterne* TableFichierExterne(TBaseXi* ABaseXi) {
  return ABaseXi ? ABaseXi->ChercherTable<TXiFichierExterne>() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// External files

String TGestionTransactionnelFichierExterne::NomCompletFichier(const String& ANomFichierRelatif, Cardinal AGenre) const {
  // An empty result means the name is refused; callers skip the file.
  const String Racine = FTableFichierExterne ? FTableFichierExterne->GetRepertoireRacineDeGenre(AGenre) : String();
  return CheminContenuDansRacine(Racine, ANomFichierRelatif);
}

bool TGestionTransactionnelFichierExterne::CreerFichierPhysique(const String& ANomFichierRelatif, Cardinal AGenre,
                                                               TMemoryStream& AFlux) {
  const String Nom = NomCompletFichier(ANomFichierRelatif, AGenre);
  if (Nom.empty()) return false;
  std::error_code Erreur;
  const fs::path Dossier = detail::CheminSysteme(Nom).parent_path();
  fs::create_directories(Dossier, Erreur);
  if (Erreur || !fs::is_directory(Dossier)) {
    EnvoyerSortieDebogage(Texte(SErreurCreationRepertoires) + u" : " + detail::DepuisCheminSysteme(Dossier));
    return false;
  }
  return EcrireFichierAtomique(Nom, AFlux.Memory(), AFlux.Octets().size(), 0600) == 0;
}

// The stream holds a count of removals, each a kind and a path, then a count of files to write,
// each a kind, a path and its content. The result counts the changes really made: two removals,
// one of a file already gone, and three successful writes give 4.
Cardinal TGestionTransactionnelFichierExterneServeur::Commit(TMemoryStream& AFlux) {
  Cardinal N = 0;
  const std::unique_ptr<TBinaryFormatter> Formatter = FormatterAvecTailles(&AFlux);
  try {
    Integer Nombre = 0;
    Formatter->LireInteger(Nombre);
    for (Integer I = 0; I < Nombre; ++I) {
      Cardinal Genre = 0;
      String Chemin;
      Formatter->LireCardinal(Genre);
      Formatter->LireChaine(Chemin);
      const String Nom = NomCompletFichier(Chemin, Genre);
      // The kind and path have both been read by now, so skipping the entry leaves the stream at
      // the start of the next one.
      if (Nom.empty()) continue;
      const fs::path P = detail::CheminSysteme(Nom);
      std::error_code Erreur;
      // The status is that of the link itself, not its target, so removing a link leaves what it
      // points to.
      const fs::file_status Etat = fs::symlink_status(P, Erreur);
      // A file, or a link (to a file or a folder), is removed; a real folder is not a file.
      if (Erreur || !fs::exists(Etat) || fs::is_directory(Etat)) continue;
      fs::remove(P, Erreur);
      // The removal is counted by looking again rather than by the result of remove.
      if (!fs::exists(fs::symlink_status(P, Erreur))) ++N;
    }
    Formatter->LireInteger(Nombre);
    for (Integer I = 0; I < Nombre; ++I) {
      Cardinal Genre = 0;
      String Chemin;
      Formatter->LireCardinal(Genre);
      Formatter->LireChaine(Chemin);
      TMemoryStream Contenu;
      // The content is read even if the path will be refused, otherwise the next entry would be
      // read from the middle of this one.
      Formatter->LireFluxAvecTaille(&Contenu);
      Contenu.SetPosition(0);
      if (CreerFichierPhysique(Chemin, Genre, Contenu)) ++N;
    }
  } catch (const Exception&) {
    // A stream cut short ends the changes; those applied stay.
    JournaliserExceptionIgnoree(u"TGestionTransactionnelFichierExterneServeur::Commit");
  }
  return N;
}

// ---------------------------------------------------------------------------------------------
// Whole bases received

bool EstAdministrateurConnecte(const TypeClientIP& AClient) {
  const bool Connecte = AClient.Statut == AutoriseModif || AClient.Statut == AutoriseModifRestreinte ||
                        AClient.Statut == AutoriseConsult;
  // Only an identity from the user base, with a non-zero ident, can be an administrator. If one of
  // the three user tables is missing, the answer is no.
  if (!Connecte || AClient.GenreUtilisateur != CGenreIdentiteUtilisateurBase || AClient.IdentUtilisateur == 0) return false;
  const TXiUtilisateur* Utilisateurs = GetTableUtilisateurs();
  const TXiAffectationUtilisateur* Affectations = GetTableAffectationsUtilisateurs();
  const TXiProfilServeur* Profils = GetTableProfilsServeur();
  if (!Utilisateurs || !Affectations || !Profils) return false;
  const Cardinal Numero = Utilisateurs->NumeroDeIdent(AClient.IdentUtilisateur);
  // The right is looked up by the user's record number, not the ident, and for the server's
  // current profile.
  return Numero != 0 && Affectations->EstAdministrateur(Numero, Profils->GetNumeroProfilCourant());
}

bool EstAdministrateurModifiant(const TypeClientIP& AClient) {
  // Of the three statuses accepted as connected, this leaves the full and the restricted
  // modification ones.
  return AClient.Statut != AutoriseConsult && EstAdministrateurConnecte(AClient);
}

TNetBase* TGestionExploitationFluxNetBase::BaseServie() {
  TNetBase* Base = GetNetBaseCourante();
  if (!Base || !Base->EstChargee()) throw EExceptionGestionFlux(Texte(SAucuneBaseServie));
  return Base;
}

bool TGestionExploitationFluxNetBase::EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) {
  return ATraitement == TF_Exploitation && dynamic_cast<const TInfosExploitationFluxNetBase*>(AInfos) != nullptr;
}

void TGestionExploitationFluxNetBase::VerifierExpediteur(Integer AIdentClient, const TInfosFlux*) {
  const TRef<IServeur> Serveur = GetServeur();
  TypeClientIP Client;
  // A whole base replaces the served one: an administrator whose connection may change the base.
  if (!Serveur || Serveur->ChercherClient(AIdentClient, Client) == 0 || !EstAdministrateurModifiant(Client))
    throw EExceptionGestionFlux(Texte(SBaseRecueReserveeAdministrateurs));
}

void TGestionExploitationFluxNetBase::Exploiter(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux) {
  VerifierExpediteur(AIdentClient, AInfos);
  const TRef<IServeur> Serveur = GetServeur();
  TNetBase* Base = BaseServie();
  const std::unique_ptr<TBinaryFormatter> Formatter = FormatterAvecTailles(AFlux);
  try {
    TRef<IErreur> Erreur;
    Base->LireDepuisFlux(Formatter.get(), nullptr, Erreur);
    // A base read with errors is not whole: it must not be served, nor written over the file.
    if (Erreur) throw EExceptionLectureStream(Erreur, Texte(SBaseRecueIllisible));
  } catch (...) {
    EnvoyerSortieDebogage(u"ERR: Base reçue du client en erreur => déconnexion ");
    Serveur->DeconnecterClient(AIdentClient, MDA_DeconnexionParAdministrateur);
    // The failed read may have left the tables half filled, so they are emptied and read again
    // from the files. The state flag covers that whole step, and TAuFinal lifts it even if the
    // reload throws. The original exception then goes on to the caller.
    Base->AjouterEtat(EB_LectureFlux);
    TAuFinal Fin([&] { Base->RetirerEtat(EB_LectureFlux); });
    Base->ViderTables();
    Base->RelireFichiers(nullptr);
    throw;
  }
  const auto* Infos = dynamic_cast<const TInfosExploitationFluxNetBase*>(AInfos);
  TBaseXi* Xi = Base->GetBaseXi();
  TXiFichierExterne* Table = TableFichierExterne(Xi);
  if (!Infos || !Infos->AvecFichiersExternes || !Table) return;
  try {
    TMemoryStream Changements;
    // The same formatter carries on where the base ended. A failure from here on is only logged:
    // the base has been received whole and stays.
    Formatter->LireFluxAvecTaille(&Changements);
    Changements.SetPosition(0);
    TGestionTransactionnelFichierExterneServeur(Xi, Table).Commit(Changements);
  } catch (const std::exception&) {
    EnvoyerSortieDebogage(u"ERR: Problème à la réception des fichiers externes du client ");
  }
}

void TGestionExploitationFluxNetBase::ApresExploitation(Integer, const TInfosFlux*) {
  if (const TRef<IServeur> Serveur = GetServeur()) Serveur->ValiderModeExclusif(true);
}

void TGestionExploitationFluxNetBaseVLT::Exploiter(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux) {
  TNetBase* Base = BaseServie();
  // These are copies taken before the read, which replaces the tables' content. Both are filled
  // together, so testing Archivage below answers for Sauvegarde too.
  std::optional<TypeParametresArchivageVeltrac> Archivage;
  std::optional<TypeParametresSauvegarde> Sauvegarde;
  if (const TParametresTachesAuto* Taches = ParametresTachesAutoDe(Base->GetBaseXi())) {
    Archivage = Taches->GetParametresArchivage();
    Sauvegarde = Taches->GetParametresSauvegarde();
  }
  TGestionExploitationFluxNetBase::Exploiter(AIdentClient, AInfos, AFlux);
  // The file on disk still holds the base served until now: it is kept beside the new one.
  const String Nom = Base->GetNomFichier();
  // Only the extension changes, so a later reception replaces the previous ".bak". If the copy
  // fails, the exception comes before the write and the file on disk keeps the old base.
  const String Copie = ChangeFileExt(Nom, u".bak");
  if (!RemplacerParCopie(Nom, Copie))
    throw EExceptionEcritureFichier(TRef<IErreur>(), Texte(SSauvegardeBaseServieImpossible, {Copie}));
  // The parameters object is looked up again after the read. Its values must be restored before
  // the save below, or the file would hold the sender's backup and archive settings.
  if (TParametresTachesAuto* Taches = ParametresTachesAutoDe(Base->GetBaseXi()); Taches && Archivage) {
    Taches->SetParametresArchivage(*Archivage);
    Taches->SetParametresSauvegarde(*Sauvegarde);
  }
  if (!TGestionnaireFichierServeur(Nom, Base, nullptr).EnregistrerLaBaseCourante())
    throw EExceptionEcritureFichier(TRef<IErreur>(), Texte(SErreurEcritureBase));
}

}  // namespace qv
