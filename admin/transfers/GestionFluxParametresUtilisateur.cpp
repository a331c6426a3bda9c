/*
 * Sends users' settings files to clients and stores the ones they send back. Produire and
 * Exploiter both cast the description, run VerifierProprietaire and only then ask
 * CheminFichierUtilisateur for the file, so a refusal comes before the disk is touched. An empty
 * path means that no file belongs to the description: a download then sends a zero size, and an
 * upload is dropped without a journal entry. The class keeps no state of its own between calls.
 */
#include "admin/transfers/GestionFluxParametresUtilisateur.h"

#include <filesystem>
#include <fstream>

#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "admin/transfers/GestionFluxNetBase.h"
#include "services/DefinitionProtocole.h"
#include "store/ListeNetBases.h"

namespace qv {

QV_DEFINIR_CLASSE(TGestionFluxParametresUtilisateur, TGestionFlux)

namespace fs = std::filesystem;

namespace {
// The reference cast throws std::bad_cast for another description type, so callers rely on
// EstConcerne having selected this one.
const TInfosFluxParametresUtilisateur& Parametres(const TInfosFlux* AInfos) {
  return dynamic_cast<const TInfosFluxParametresUtilisateur&>(*AInfos);
}

// The client may touch those settings: its own, or any when it is an administrator.
void VerifierProprietaire(Integer AIdentClient, const TInfosFluxParametresUtilisateur& AInfos) {
  const TRef<IServeur> Serveur = GetServeur();
  TypeClientIP Client;
  // Without a server, with a connection it cannot find, or before login, the refusal is the same
  // as for another user's settings.
  if (!Serveur || Serveur->ChercherClient(AIdentClient, Client) == 0 || !EstStatutLogue(Client.Statut))
    throw EExceptionGestionFlux(Texte(SParametresUtilisateurRefuses));
  if (EstAdministrateurConnecte(Client)) return;
  if (Client.GenreUtilisateur != AInfos.GenreUtilisateur || Client.IdentUtilisateur != AInfos.Ident())
    throw EExceptionGestionFlux(Texte(SParametresUtilisateurRefuses));
}
}  // namespace

String TGestionFluxParametresUtilisateur::CheminFichierUtilisateur(const TInfosFluxParametresUtilisateur& AInfos) {
  String Base;
  if (AInfos.GenreBaseDemandee == GBD_BasePubliee && EstNetBaseChargee(0)) Base = GetNetBaseParNumero(0)->GetNomFichier();
  if (Base.empty()) return {};
  // Only the base's name without its extension is trimmed, not the path before it. Kind 2 and
  // identifier 255 give 02_000000FF.util.
  const String Nom = ChangeFileExt(ExtractFileName(Base), u"");
  const String Dossier = ExtractFilePath(Base) + String(Trim(Nom));
  return Format(u"%s/%s/%.2X_%.8X.%s", {Dossier, String(u"UTILISATEURS"), static_cast<unsigned>(AInfos.GenreUtilisateur),
                                         static_cast<unsigned>(AInfos.Ident()), String(u"util")});
}

bool TGestionFluxParametresUtilisateur::EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux) {
  return dynamic_cast<const TInfosFluxParametresUtilisateur*>(AInfos) != nullptr;
}

void TGestionFluxParametresUtilisateur::Produire(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux,
                                                 std::unique_ptr<TInfosFlux>&) {
  const TInfosFluxParametresUtilisateur& Infos = Parametres(AInfos);
  VerifierProprietaire(AIdentClient, Infos);
  const String Chemin = CheminFichierUtilisateur(Infos);
  TBytes Contenu;
  if (!Chemin.empty()) {
    std::ifstream F(detail::CheminSysteme(Chemin), std::ios::binary);
    if (F) {
      Contenu.assign(std::istreambuf_iterator<char>(F), {});
      // The size goes out as a signed 32-bit integer, so a content above 2147483647 bytes is sent
      // as none, like one whose read failed part way.
      if (F.bad() || Contenu.size() > 0x7FFFFFFF) Contenu.clear();
    }
  }
  const auto Taille = static_cast<Integer>(Contenu.size());
  AFlux->Write(&Taille, 4);
  if (!Contenu.empty()) AFlux->Write(Contenu.data(), static_cast<Int64>(Contenu.size()));
}

void TGestionFluxParametresUtilisateur::ApresProduction(Integer AIdentClient, const TInfosFlux*) {
  const TRef<IServeur> Serveur = GetServeur();
  TypeClientIP Client;
  // A client whose status is DemandeModif or above keeps its exclusive mode; it is released here
  // only for a lower status on the served base.
  if (Serveur && AIdentClient != 0 && Serveur->ChercherClient(AIdentClient, Client) != 0 &&
      Client.GenreBaseDemandee == GBD_BasePubliee && Client.Statut < DemandeModif)
    Serveur->DeverrouillerModeExclusif(AIdentClient);
}

void TGestionFluxParametresUtilisateur::VerifierExpediteur(Integer AIdentClient, const TInfosFlux* AInfos) {
  VerifierProprietaire(AIdentClient, Parametres(AInfos));
}

void TGestionFluxParametresUtilisateur::Exploiter(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux) {
  const TInfosFluxParametresUtilisateur& Infos = Parametres(AInfos);
  VerifierProprietaire(AIdentClient, Infos);
  const String Chemin = CheminFichierUtilisateur(Infos);
  if (Chemin.empty()) return;
  // The whole stream is stored whatever its current position, hence the return to 0 before the
  // read.
  TBytes Contenu(static_cast<size_t>(AFlux->GetSize()));
  AFlux->SetPosition(0);
  if (!Contenu.empty()) AFlux->Read(Contenu.data(), static_cast<Int64>(Contenu.size()));
  std::error_code Erreur;
  fs::create_directories(detail::CheminSysteme(Chemin).parent_path(), Erreur);
  // A failed folder creation skips the write and goes straight to the journal entry; nothing is
  // thrown on either failure. Mode 0600 gives access to the file's owner alone.
  if (Erreur || EcrireFichierAtomique(Chemin, Contenu.data(), Contenu.size(), 0600) != 0)
    AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), Texte(SParametresUtilisateurNonEnregistres),
                             Chemin, 1);
}

}  // namespace qv
