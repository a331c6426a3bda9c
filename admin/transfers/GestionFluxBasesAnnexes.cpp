/*
 * Produces, and in one case receives, whole files for the bases that stand beside the served one.
 * For each manager, EstConcerne recognises a request by the dynamic type of its information,
 * Produire writes the bytes into the stream, and ApresProduction, where defined, tells the server
 * what the client loaded. The later methods cast to that same type by reference, so they rely on
 * EstConcerne having accepted the request. Failures reach the caller as EExceptionGestionFlux with
 * a displayable text. Only the previous-year manager also takes uploads, after checking who sends
 * them.
 */
#include "admin/transfers/GestionFluxBasesAnnexes.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/I_GestionBasesAnneesPrecedentes.h"
#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "admin/ConstructeurArchiveAnneePrecedente.h"
#include "app/InformationApplication.h"
#include "core/base/Chaines.h"
#include "admin/transfers/GestionFluxNetBase.h"
#include "admin/InfosFluxBaseAnneePrecedente.h"
#include "admin/InfosFluxBaseArchive.h"
#include "admin/InfosFluxBasePreparationAnneeSuivante.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVPath.h"
#include "admin/served/ParametresTachesAutoBase.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "services/DefinitionProtocole.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TGestionFluxBaseArchivee, TGestionFlux)
QV_DEFINIR_CLASSE(TGestionFluxBaseAnneePrecedente, TGestionFlux)
QV_DEFINIR_CLASSE(TGestionFluxBasePreparationAnneeSuivante, TGestionFlux)

namespace fs = std::filesystem;

namespace {
// The part of ANom below the folder ARacine, checked to stay there; empty otherwise.
String DansDossier(const String& ARacine, const String& ANom) {
  // A blank folder setting authorises no file at all.
  if (Trim(ARacine).empty()) return {};
  const String Racine = IncludeTrailingPathDelimiter(detail::NormaliserDelimiteurs(ARacine));
  const String Nom = detail::NormaliserDelimiteurs(ANom);
  // The root ends with a delimiter before the comparison, so "/data/sauv" accepts
  // "/data/sauv/a.sauv" but not "/data/sauvegardes/a.sauv". The folder's own name is refused too,
  // as nothing would remain after the prefix.
  if (Nom.size() <= Racine.size() || Nom.compare(0, Racine.size(), Racine) != 0) return {};
  return CheminContenuDansRacine(Racine, Nom.substr(Racine.size()));
}

// Throws when the file's time cannot be read; Produire turns that into its file access message.
String DateFichier(const String& ANom) {
  const auto Ecrit = fs::last_write_time(detail::CheminSysteme(ANom));
  // The file clock's distance to now, carried to the system clock.
  const auto Instant = std::chrono::system_clock::now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                                Ecrit - fs::file_time_type::clock::now());
  Word A, M, J, H, Mi, S, Ms;
  DecodeDateTime(InstantVersDateTime(Instant), A, M, J, H, Mi, S, Ms);
  return Format(u"%.2d/%.2d/%.4d %.2d:%.2d", {Integer{J}, Integer{M}, Integer{A}, Integer{H}, Integer{Mi}});
}

// The whole file copied; "Echec lors l'accès au fichier (%s)" with the failure's text.
void CopierFichierEntier(const String& ANom, TStream* AFlux) {
  std::ifstream F(detail::CheminSysteme(ANom), std::ios::binary);
  if (!F) throw EExceptionGestionFlux(Texte(SEchecAccesFichier, {ANom}));
  char Tampon[65536];
  while (F) {
    // The final read usually falls short and sets the stream's failure state, yet its bytes count.
    // Writing therefore follows gcount: 70000 bytes go out as 65536, then 4464.
    F.read(Tampon, sizeof Tampon);
    if (F.gcount() > 0) AFlux->Write(Tampon, F.gcount());
  }
  // Reaching the end also leaves the stream in a failed state, so only bad() tells a real read
  // error. The bytes copied before it are already in AFlux.
  if (F.bad()) throw EExceptionGestionFlux(Texte(SEchecAccesFichier, {ANom}));
}
}  // namespace

// ---------------------------------------------------------------------------------------------

String TGestionFluxBaseArchivee::FichierAutorise(const String& ANomFichier) {
  if (!EstNetBaseChargee(0)) return {};
  // Capitals are applied first, so ".sauv" and ".SAUV" are both accepted. Either extension is
  // allowed in either folder, and the backup folder is tried first.
  const String Extension = MajusculesAscii(ExtractFileExt(ANomFichier));
  if (Extension != u".SAUV" && Extension != u".ARCH") return {};
  const TParametresTachesAuto* Taches = ParametresTachesAutoDe(GetNetBaseParNumero(0)->GetBaseXi());
  if (!Taches) return {};
  for (const String& Racine :
       {Taches->GetParametresSauvegarde().RepertoireSauvegarde, Taches->GetParametresArchivage().RepertoireArchivage})
    if (String Nom = DansDossier(Racine, ANomFichier); !Nom.empty()) return Nom;
  return {};
}

bool TGestionFluxBaseArchivee::EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) {
  return ATraitement == TF_Production && dynamic_cast<const TInfosProductionFluxBaseArchivee*>(AInfos) != nullptr;
}

void TGestionFluxBaseArchivee::Produire(Integer, const TInfosFlux* AInfos, TStream* AFlux,
                                        std::unique_ptr<TInfosFlux>& AInfosProduit) {
  const auto& Demande = dynamic_cast<const TInfosProductionFluxBaseArchivee&>(*AInfos);
  const String Nom = FichierAutorise(Demande.NomFichier);
  if (Nom.empty())
    throw EExceptionGestionFlux(Texte(SEchecAccesFichier, {Texte(SFichierHorsSauvegardesEtArchives)}));
  auto Produit = std::make_unique<TInfosFluxBaseArchiveProduit>();
  // The client gets back the name it sent, not the resolved path used to open the file.
  Produit->NomFichier = Demande.NomFichier;
  try {
    // The date is read before the copy, so a missing file fails before any byte is written.
    // AInfosProduit is filled last and stays untouched on failure.
    Produit->DateFichier = DateFichier(Nom);
  } catch (const std::exception& E) {
    throw EExceptionGestionFlux(Texte(SEchecAccesFichier, {Utf8VersString(E.what())}));
  }
  CopierFichierEntier(Nom, AFlux);
  AInfosProduit = std::move(Produit);
}

void TGestionFluxBaseArchivee::ApresProduction(Integer AIdentClient, const TInfosFlux* AInfos) {
  const auto& Demande = dynamic_cast<const TInfosProductionFluxBaseArchivee&>(*AInfos);
  // The request still holds only the client's name, so it is resolved again; a name no longer
  // authorised is simply not reported.
  const String Nom = FichierAutorise(Demande.NomFichier);
  if (const TRef<IServeur> Serveur = GetServeur(); Serveur && !Nom.empty())
    Serveur->SignalerChargementBase(AIdentClient, Demande.GenreBaseDemandee, DateFichier(Nom));
}

// ---------------------------------------------------------------------------------------------

bool TGestionFluxBaseAnneePrecedente::EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) {
  // Whatever treatment is not a production is matched against the upload information.
  return ATraitement == TF_Production ? dynamic_cast<const TInfosProductionFluxBaseAnneePrecedente*>(AInfos) != nullptr
                                      : dynamic_cast<const TInfosExploitationFluxBaseAnneePrecedente*>(AInfos) != nullptr;
}

namespace {
// The store and the record of a known identifier; "Erreur lors de la récupération de la base".
TRef<IGestionBasesAnneesPrecedentes> Magasin(const String& AIdentifiant, String& ANom, TypeVersion& AVersion,
                                             String& AEmpreinte) {
  TRef<IGestionBasesAnneesPrecedentes> Store = GetGestionBasesAnneesPrecedentes();
  // The identifier's form is tested before the store is asked about it. The three causes of
  // failure share one message, and on success the name, version and fingerprint are filled for the
  // caller.
  if (!Store || !EstIdentifiantBaseAnneePrecedente(AIdentifiant) || !Store->GetInfosBase(AIdentifiant, ANom, AVersion, AEmpreinte))
    throw EExceptionGestionFlux(Texte(SErreurRecuperationBase));
  return Store;
}
}  // namespace

void TGestionFluxBaseAnneePrecedente::Produire(Integer, const TInfosFlux* AInfos, TStream* AFlux,
                                               std::unique_ptr<TInfosFlux>& AInfosProduit) {
  const auto& Demande = dynamic_cast<const TInfosProductionFluxBaseAnneePrecedente&>(*AInfos);
  String Nom, Empreinte;
  TypeVersion Version;
  const TRef<IGestionBasesAnneesPrecedentes> Store = Magasin(Demande.Identifiant, Nom, Version, Empreinte);
  const TRef<IInformationApplication> Application = GetInformationApplication();
  // Both versions are cut to the same 3 levels, so a difference beyond them does not make the base
  // old. Without application information the base counts as current.
  const bool Ancienne =
      Application && VersionInferieure(TronquerVersion(Version, 3), TronquerVersion(Application->GetVersion(), 3));
  const bool Changee = Demande.Empreinte != Empreinte;
  auto Produit = std::make_unique<TInfosFluxBaseAnneePrecedenteProduit>();
  Produit->Identifiant = Demande.Identifiant;
  Produit->Nom = Nom;
  // No content is sent only when both tests pass. An old base is sent even if the client's
  // fingerprint matches, because that copy is old as well.
  if (!Ancienne && !Changee) {
    Produit->AJour = 1;
    AInfosProduit = std::move(Produit);
    return;
  }
  TBytes Octets;
  Store->GetContenu(Demande.Identifiant, true, Octets);
  if (Octets.empty()) throw EExceptionGestionFlux(Texte(SErreurRecuperationBase));
  AFlux->Write(Octets.data(), static_cast<Int64>(Octets.size()));
  // Converted: the archive has a new fingerprint.
  if (Ancienne && !Store->GetInfosBase(Demande.Identifiant, Nom, Version, Empreinte))
    throw EExceptionGestionFlux(Texte(SErreurRecuperationBase));
  // This must be the fingerprint of the bytes just sent. With the one read before the conversion,
  // the client's next request would look changed and transfer the whole base again.
  Produit->Empreinte = Empreinte;
  AInfosProduit = std::move(Produit);
}

void TGestionFluxBaseAnneePrecedente::ApresProduction(Integer AIdentClient, const TInfosFlux* AInfos) {
  const auto& Demande = dynamic_cast<const TInfosProductionFluxBaseAnneePrecedente&>(*AInfos);
  const TRef<IGestionBasesAnneesPrecedentes> Store = GetGestionBasesAnneesPrecedentes();
  String Nom, Empreinte;
  TypeVersion Version;
  // Unlike Magasin, an unknown identifier raises nothing here: the content has already been
  // produced, and only the report is skipped.
  if (Demande.SansChangementBaseDemandee || !Store || !Store->GetInfosBase(Demande.Identifiant, Nom, Version, Empreinte))
    return;
  if (const TRef<IServeur> Serveur = GetServeur()) Serveur->SignalerChargementBase(AIdentClient, GBD_BaseAnneePrecedente, Nom);
}

// Every refusal carries the same text, whether the store, the server, the client or its rights are
// at fault.
void TGestionFluxBaseAnneePrecedente::VerifierExpediteur(Integer AIdentClient, const TInfosFlux*) {
  const TRef<IServeur> Serveur = GetServeur();
  TypeClientIP Client;
  // Adding to the previous-year store changes it: never from a connection logged in for consultation.
  if (!GetGestionBasesAnneesPrecedentes() || !Serveur || Serveur->ChercherClient(AIdentClient, Client) == 0 ||
      !EstAdministrateurModifiant(Client))
    throw EExceptionGestionFlux(Texte(SArchiveAnneePrecedenteRefusee));
}

void TGestionFluxBaseAnneePrecedente::Exploiter(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux) {
  // Checked here too, so the rule holds even when Exploiter is called directly. It also
  // establishes that the store exists, which the call to AjouterBase below depends on.
  VerifierExpediteur(AIdentClient, AInfos);
  const auto& Recue = dynamic_cast<const TInfosExploitationFluxBaseAnneePrecedente&>(*AInfos);
  std::string Octets(static_cast<size_t>(AFlux->GetSize()), '\0');
  // The stream is read from its start, wherever its position was left.
  AFlux->SetPosition(0);
  if (!Octets.empty()) AFlux->Read(Octets.data(), static_cast<Int64>(Octets.size()));
  // A ".bap": a zip within the limits, its table of contents naming one "Base" entry.
  try {
    // The check comes before AjouterBase, so a refused archive never reaches the store. Its
    // precise cause is replaced by the general refusal text.
    VerifierArchiveAnneePrecedente(Octets, LimitesArchiveAnneePrecedente());
  } catch (const std::exception&) {
    throw EExceptionGestionFlux(Texte(SArchiveAnneePrecedenteRefusee));
  }
  GetGestionBasesAnneesPrecedentes()->AjouterBase(Recue.Nom, Recue.NomBaseChoisie, TBytes(Octets.begin(), Octets.end()),
                                                  false, Recue.DateFin, Recue.DateDebut);
}

// ---------------------------------------------------------------------------------------------

bool TGestionFluxBasePreparationAnneeSuivante::EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) {
  return ATraitement == TF_Production &&
         dynamic_cast<const TInfosProductionFluxBasePreparationAnneeSuivante*>(AInfos) != nullptr;
}

// The last parameter is unnamed because this stream has no product information: the caller's
// pointer is left as it was.
void TGestionFluxBasePreparationAnneeSuivante::Produire(Integer, const TInfosFlux* AInfos, TStream* AFlux,
                                                        std::unique_ptr<TInfosFlux>&) {
  const auto& Demande = dynamic_cast<const TInfosProductionFluxBasePreparationAnneeSuivante&>(*AInfos);
  const TRef<IGestionBasePreparationAnneeSuivante> Preparation = GetGestionBasePreparationAnneeSuivante();
  if (!Preparation) throw EExceptionGestionFlux(Texte(SAbsenceExtension));
  String Nom;
  try {
    Nom = Preparation->GetNomFichierPreparation(Demande.Annee);
  } catch (const std::exception& E) {
    // A failure to find the year's file name is reported with the same text as a failure to open
    // the file.
    throw EExceptionGestionFlux(Texte(SEchecAccesFichier, {Utf8VersString(E.what())}));
  }
  CopierFichierEntier(Nom, AFlux);
}

}  // namespace qv
