/*
 * Sends a client a backup or archive file of base number 0 as a raw copy, and turns down the
 * transfers of previous-year and next-year bases. EstConcerne tells, from the description's
 * dynamic type and the treatment, whether a manager takes a stream. Produire then resolves the
 * requested name through FichierAutorise, dates the file, copies it into the stream and hands over
 * the product's description. ApresProduction resolves the name again, since nothing is kept
 * between the two calls, and reports the load to the server.
 */
#include "program/GestionFluxBasesAnnexes.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "admin/InfosFluxBaseAnneePrecedente.h"
#include "admin/InfosFluxBaseArchive.h"
#include "admin/InfosFluxBasePreparationAnneeSuivante.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVPath.h"
#include "program/AdministrationServeur.h"
#include "school/tables/core/ParametresDor_TachesAuto.h"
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
  // A blank folder setting means that nothing can lie below it.
  if (Trim(ARacine).empty()) return {};
  // The trailing delimiter makes the prefix test stop at a folder boundary: with the root
  // /data/sauv, the name /data/sauvegarde/x.sauv does not start with /data/sauv/ and is refused.
  const String Racine = IncludeTrailingPathDelimiter(detail::NormaliserDelimiteurs(ARacine));
  const String Nom = detail::NormaliserDelimiteurs(ANom);
  if (Nom.size() <= Racine.size() || Nom.compare(0, Racine.size(), Racine) != 0) return {};
  // The prefix test is purely textual and lets root/../x.sauv through, so the remainder is
  // resolved against the root before a name is returned.
  return CheminContenuDansRacine(Racine, Nom.substr(Racine.size()));
}

// Seconds are dropped, not rounded: 5 March 2024 at 14:07:59 gives 05/03/2024 14:07. A file whose
// date cannot be read raises a filesystem exception, which Produire translates.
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
  // The last read usually comes short and sets the fail state, yet gcount still holds its bytes,
  // so they are written before the loop tests the stream again. A file of 70000 bytes goes out as
  // 65536, then 4464.
  while (F) {
    F.read(Tampon, sizeof Tampon);
    if (F.gcount() > 0) AFlux->Write(Tampon, F.gcount());
  }
  // Reaching the end sets the eof and fail bits but not the bad bit, so only a real read error
  // raises here. The bytes copied before it stay in AFlux.
  if (F.bad()) throw EExceptionGestionFlux(Texte(SEchecAccesFichier, {ANom}));
}
}  // namespace

// ---------------------------------------------------------------------------------------------

String TGestionFluxBaseArchivee::FichierAutorise(const String& ANomFichier) {
  if (!EstNetBaseChargee(0)) return {};
  const String Extension = MajusculesAscii(ExtractFileExt(ANomFichier));
  if (Extension != u".SAUV" && Extension != u".ARCH") return {};
  const TParametresTachesAuto* Taches = ParametresTachesAutoDe(GetNetBaseParNumero(0)->GetBaseXi());
  if (!Taches) return {};
  // The backup folder is tried first, then the archive folder. The extension is not tied to
  // either: a .arch file in the backup folder is accepted.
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
  // The product carries the name as the client asked for it, not the resolved one.
  Produit->NomFichier = Demande.NomFichier;
  // Reading the date before copying makes a missing file fail while AFlux is still untouched.
  try {
    Produit->DateFichier = DateFichier(Nom);
  } catch (const std::exception& E) {
    throw EExceptionGestionFlux(Texte(SEchecAccesFichier, {Utf8VersString(E.what())}));
  }
  CopierFichierEntier(Nom, AFlux);
  // Handed over only after a complete copy, so a failure leaves the caller's AInfosProduit as it
  // was.
  AInfosProduit = std::move(Produit);
}

void TGestionFluxBaseArchivee::ApresProduction(Integer AIdentClient, const TInfosFlux* AInfos) {
  const auto& Demande = dynamic_cast<const TInfosProductionFluxBaseArchivee&>(*AInfos);
  const String Nom = FichierAutorise(Demande.NomFichier);
  // Without a server, or when the name no longer resolves, the load goes unreported and no error
  // is raised.
  if (const TRef<IServeur> Serveur = GetServeur(); Serveur && !Nom.empty())
    Serveur->SignalerChargementBase(AIdentClient, Demande.GenreBaseDemandee, DateFichier(Nom));
}

// ---------------------------------------------------------------------------------------------

bool TGestionFluxBaseAnneePrecedente::EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) {
  // A treatment other than production is matched against the upload description.
  return ATraitement == TF_Production ? dynamic_cast<const TInfosProductionFluxBaseAnneePrecedente*>(AInfos) != nullptr
                                      : dynamic_cast<const TInfosExploitationFluxBaseAnneePrecedente*>(AInfos) != nullptr;
}

void TGestionFluxBaseAnneePrecedente::Produire(Integer, const TInfosFlux*, TStream*, std::unique_ptr<TInfosFlux>&) {
  throw EExceptionGestionFlux(Texte(SErreurRecuperationBase));
}

// Raises whatever the client and the description, so no sender passes this check.
void TGestionFluxBaseAnneePrecedente::VerifierExpediteur(Integer, const TInfosFlux*) {
  throw EExceptionGestionFlux(Texte(SErreurRecuperationBase));
}

// ---------------------------------------------------------------------------------------------

bool TGestionFluxBasePreparationAnneeSuivante::EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) {
  return ATraitement == TF_Production &&
         dynamic_cast<const TInfosProductionFluxBasePreparationAnneeSuivante*>(AInfos) != nullptr;
}

void TGestionFluxBasePreparationAnneeSuivante::Produire(Integer, const TInfosFlux*, TStream*,
                                                        std::unique_ptr<TInfosFlux>&) {
  throw EExceptionGestionFlux(Texte(SAbsenceExtension));
}

}  // namespace qv
