/*
 * Keeps two stores in step: the external files' table and the disk files below each genre's root.
 * An operation records its call, works out the path, then changes the record and the file in an
 * order chosen for that operation. New content goes through EcrireFichier, which checks it, writes
 * it and fills in the size and checksum for the caller to store. Failures leave through
 * LeverErreur, and the code after such a call counts on it not returning.
 */
#include "program/ServicesServeurProvisoires.h"

#include <filesystem>

#include "core/ordres/OrdreInvocationService.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceServeurProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceFichierExterneProvisoire, TServiceServeurProvisoire)

TServiceServeurProvisoire::TServiceServeurProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                     TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : TServiceEnregistreur(AListeProxies, ABaseXi), FNetBase(ANetBase) {}

TServiceFichierExterneProvisoire::TServiceFichierExterneProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : TServiceServeurProvisoire(AListeProxies, ANetBase, ABaseXi),
      FVerification(Creer<TServiceFichierExterneVlt>(AListeProxies)) {
  Recenser<IServiceFichierExterne>(cMasqueServiceServeurSeul);
}

String TServiceFichierExterneProvisoire::CheminDansRacine(Cardinal AGenre, const String& ANomFichierRelatif) const {
  // An empty path is the sign of a refused name. The callers ask for the path before their first
  // change of the table, so a refused name leaves both table and disk as they were.
  const String Chemin = CheminContenuDansRacine(
      TableDeBase<TXiFichierExterne>(BaseXi())->GetRepertoireRacineDeGenre(AGenre), ANomFichierRelatif);
  if (Chemin.empty()) TResultatFichierExterne::LeverErreur(CRFEX_ErreurCreationRepertoire, ANomFichierRelatif);
  return Chemin;
}

void TServiceFichierExterneProvisoire::EcrireFichier(const String& AChemin, TFluxSerialisable* AStream,
                                                     TypeFichierExterne& AFichier) const {
  // The null test comes first because the rest of the method dereferences the stream. The limit
  // itself is accepted: 268435456 bytes pass, one more is refused.
  if (!AStream || AStream->GetSize() > CTailleMaximale) TResultatFichierExterne::LeverErreur(CRFEX_ErreurCopieFlux);
  FVerification->VerifierFichier(AChemin, AStream);
  // The error code is tested and not the returned value, since create_directories also returns
  // false when the folder already exists.
  std::error_code Erreur;
  std::filesystem::create_directories(detail::CheminSysteme(AChemin).parent_path(), Erreur);
  if (Erreur) TResultatFichierExterne::LeverErreur(CRFEX_ErreurCreationRepertoire, AChemin);
  const TBytes& Octets = AStream->Octets();
  if (EcrireFichierAtomique(AChemin, Octets.data(), Octets.size(), 0640) != 0)
    TResultatFichierExterne::LeverErreur(CRFEX_ErreurCopieFlux, AChemin);
  // Reached only once the file is in place, so a failed write leaves the size and checksum of
  // AFichier as they were. Storing them in the table is left to the caller.
  AFichier.Taille = static_cast<Int64>(Octets.size());
  AFichier.Checksum = TXiFichierExterne::Empreinte(*AStream);
}

void TServiceFichierExterneProvisoire::CreerFichier(const String& ANomFichierRelatif, Cardinal AGenre,
                                                    TFluxSerialisable* AStream, Cardinal& ANumeroCree) {
  Enregistrer(u"CreerFichier", {double(AGenre)});
  auto* Table = TableDeBase<TXiFichierExterne>(BaseXi());
  const String Chemin = CheminDansRacine(AGenre, ANomFichierRelatif);
  TypeFichierExterne F;
  Table->InitialiserContenu(F);
  F.Genre = AGenre;
  F.CheminRelatif = ANomFichierRelatif;
  // The record first: a name another record holds is refused before the file is touched.
  ANumeroCree = Table->Creer(F);
  // The record was created without the content's size and checksum; this call puts them into F and
  // the second table write stores them.
  EcrireFichier(Chemin, AStream, F);
  Table->Modifier(ANumeroCree, F);
}

void TServiceFichierExterneProvisoire::ModifierNomFichier(Cardinal ANumeroFichierExterne,
                                                          const String& ANomFichierRelatif) {
  Enregistrer(u"ModifierNomFichier", {double(ANumeroFichierExterne)});
  auto* Table = TableDeBase<TXiFichierExterne>(BaseXi());
  TypeFichierExterne F = Table->Lire(ANumeroFichierExterne);
  // The old path has to be read before Modifier gives the record its new name.
  const String Ancien = Table->GetCheminComplet(ANumeroFichierExterne);
  const String Nouveau = CheminDansRacine(F.Genre, ANomFichierRelatif);
  F.CheminRelatif = ANomFichierRelatif;
  Table->Modifier(ANumeroFichierExterne, F);
  std::error_code Erreur;
  const std::filesystem::path Cible = detail::CheminSysteme(Nouveau);
  // A record without a file on disk is renamed in the table only, and that counts as success.
  if (Ancien.empty() || !std::filesystem::exists(detail::CheminSysteme(Ancien), Erreur)) return;
  // On POSIX systems rename silently replaces an existing target, so a name already taken on disk
  // is refused beforehand.
  if (std::filesystem::exists(Cible, Erreur))
    TResultatFichierExterne::LeverErreur(CRFEX_ErreurRenommageFichierPhysique, ANomFichierRelatif);
  // The rename overwrites this call's error code, but it fails in turn when the target's folder
  // could not be made, so the one test below covers both.
  std::filesystem::create_directories(Cible.parent_path(), Erreur);
  std::filesystem::rename(detail::CheminSysteme(Ancien), Cible, Erreur);
  if (Erreur) TResultatFichierExterne::LeverErreur(CRFEX_ErreurRenommageFichierPhysique, ANomFichierRelatif);
}

void TServiceFichierExterneProvisoire::ModifierFichier(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream,
                                                       Boolean AFichierPhysiqueSeulement) {
  Enregistrer(u"ModifierFichier", {double(ANumeroFichierExterne), double(AFichierPhysiqueSeulement)});
  auto* Table = TableDeBase<TXiFichierExterne>(BaseXi());
  TypeFichierExterne F = Table->Lire(ANumeroFichierExterne);
  const String Chemin = Table->GetCheminComplet(ANumeroFichierExterne);
  if (Chemin.empty()) TResultatFichierExterne::LeverErreur(CRFEX_FichierInexistant, F.CheminRelatif);
  EcrireFichier(Chemin, AStream, F);
  // With AFichierPhysiqueSeulement the new size and checksum stay in the local F and the record is
  // not touched.
  if (!AFichierPhysiqueSeulement) Table->Modifier(ANumeroFichierExterne, F);
}

void TServiceFichierExterneProvisoire::SupprimerFichier(Cardinal ANumeroFichierExterne,
                                                        Boolean AAccepteFichierPhysiqueAbsent) {
  Enregistrer(u"SupprimerFichier", {double(ANumeroFichierExterne), double(AAccepteFichierPhysiqueAbsent)});
  auto* Table = TableDeBase<TXiFichierExterne>(BaseXi());
  // Read while the record still exists, as the path is found from its number.
  const String Chemin = Table->GetCheminComplet(ANumeroFichierExterne);
  Table->Supprimer(ANumeroFichierExterne);
  std::error_code Erreur;
  // is_regular_file gives false on an error as well, so a missing file, a folder and an unreadable
  // entry all count as absent.
  const bool Present = !Chemin.empty() && std::filesystem::is_regular_file(detail::CheminSysteme(Chemin), Erreur);
  if (!Present) {
    if (!AAccepteFichierPhysiqueAbsent) TResultatFichierExterne::LeverErreur(CRFEX_FichierInexistant);
    return;
  }
  // remove returns false when there was nothing to delete, so a file that vanished since the test
  // above is reported as a failure too.
  if (!std::filesystem::remove(detail::CheminSysteme(Chemin), Erreur) || Erreur)
    TResultatFichierExterne::LeverErreur(CRFEX_ErreurSuppressionFichierPhysique, Chemin);
}

// Deletes the record alone; a file on disk stays where it is.
void TServiceFichierExterneProvisoire::SupprimerArticle(Cardinal ANumeroFichierExterne) {
  Enregistrer(u"SupprimerArticle", {double(ANumeroFichierExterne)});
  TableDeBase<TXiFichierExterne>(BaseXi())->Supprimer(ANumeroFichierExterne);
}

}  // namespace qv
