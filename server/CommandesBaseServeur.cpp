/*
 * Carries three base-related network commands over the wire and runs them on the server. Each
 * serialising method writes the parent's part first, and its reading twin takes the same fields in
 * the same order, so a change to one side needs the same change to the other. On arrival Traiter
 * does the work: fetching the users base and changing the loaded base first pass the sender
 * through the administrator check, while the unload notice does not. Traiter leaves the result
 * empty; the users base travels in the command's own response part.
 */
#include "server/CommandesBaseServeur.h"

#include "core/serial/BinaryFormatter.h"
#include "users/I_GestionNetBaseUtilisateurs.h"
#include "users/OrdresModificationBaseUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

QV_DEFINIR_CLASSE(TCommandeRecupererBaseUtilisateurs, TCommandeReseau)
QV_DEFINIR_CLASSE(TCommandeModificationChargementBase, TCommandeReseau)
QV_DEFINIR_CLASSE(TCommandeSignalerDechargementBase, TCommandeReseau)

bool EstConnexionAdministrateur(Integer AIdentConnexion) {
  // Without a server, or for a connection that it does not find, the answer is false. The order of
  // the tests matters: ChercherClient fills Client before EstClientAdministrateur reads it.
  const TRef<IServeur> Serveur = GetServeur();
  TypeClientIP Client;
  return Serveur && Serveur->ChercherClient(AIdentConnexion, Client) && EstClientAdministrateur(Client);
}

bool EstClientAdministrateur(const TypeClientIP& AClient) {
  if (!EstStatutLogue(AClient.Statut) || AClient.GenreUtilisateur != 0) return false;
  TXiUtilisateur* Utilisateurs = GetTableUtilisateurs();
  TXiAffectationUtilisateur* Affectations = GetTableAffectationsUtilisateurs();
  TXiProfilServeur* Profils = GetTableProfilsServeur();
  // The profile table is left out of this test because it is optional: without it the profile
  // number below is simply 0.
  if (!Utilisateurs || !Affectations) return false;
  const Cardinal Utilisateur = Utilisateurs->NumeroDeIdent(AClient.IdentUtilisateur);
  // Profile number 0 comes from an identifier of 0 or a missing profile table, and is still passed
  // on for EstAdministrateur to judge. A user number of 0, by contrast, ends the test with false.
  const Cardinal Profil = AClient.IdentProfilServeur && Profils ? Profils->NumeroDeIdent(AClient.IdentProfilServeur) : 0;
  return Utilisateur && Affectations->EstAdministrateur(Utilisateur, Profil);
}

namespace {

// The sender, refused unless it is a logged-in administrator's connection.
Integer ExpediteurAdministrateur(TOrdreReseau& AOrdre) {
  const auto Expediteur = static_cast<Integer>(AOrdre.GetExpediteur());
  // Raising here stops the calling Traiter before it reads or changes a base; the message names
  // the refused command's class.
  if (!EstConnexionAdministrateur(Expediteur))
    throw Exception(Texte(SCommandeReserveeAdministrateur, {AOrdre.GetMetaInfoClasse()->GetNom()}));
  return Expediteur;
}

// Size-prefixed streams belong to IBinaryFormatter, hence the cast. A null formatter or one of
// another kind raises EReadError, when writing as well as when reading.
IBinaryFormatter& FormatterBinaire(IFormatter* AFormatter) {
  IBinaryFormatter* Binaire = dynamic_cast<IBinaryFormatter*>(AFormatter);
  if (!Binaire) throw EReadError(u"IBinaryFormatter");
  return *Binaire;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void TCommandeRecupererBaseUtilisateurs::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireCardinal(FParametre);
}

void TCommandeRecupererBaseUtilisateurs::DeserialiserRequete(IFormatter* AFormatter,
                                                             const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->LireCardinal(FParametre);
}

void TCommandeRecupererBaseUtilisateurs::SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserReponse(AFormatter, AFormat);
  AFormatter->EcrireCardinal(FParametre);
  // The reader expects a size-prefixed stream in each response, so a missing FFlux is written as
  // this empty one rather than skipped, which would shift what follows.
  TMemoryStream Vide;
  FormatterBinaire(AFormatter).EcrireFluxAvecTaille(FFlux ? FFlux.get() : &Vide);
}

void TCommandeRecupererBaseUtilisateurs::DeserialiserReponse(IFormatter* AFormatter,
                                                             const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserReponse(AFormatter, AFormat);
  AFormatter->LireCardinal(FParametre);
  // A new stream replaces an earlier one, so no bytes of a previous response remain.
  FFlux = std::make_unique<TMemoryStream>();
  FormatterBinaire(AFormatter).LireFluxAvecTaille(FFlux.get());
  // Rewound so that whoever takes GetFlux reads from the first byte, wherever the filling left the
  // position.
  FFlux->Seek(0, TSeekOrigin::soBeginning);
}

void TCommandeRecupererBaseUtilisateurs::Traiter(TRef<IResultat>& AResultat) {
  // Must stay first: a refusal raises before the users base is written to FFlux. The returned
  // sender is not needed, since the data goes back in this command's response.
  ExpediteurAdministrateur(*this);
  if (!FFlux) FFlux = std::make_unique<TMemoryStream>();
  // Without a store the answer carries an empty stream.
  if (const TRef<IGestionNetBaseUtilisateurs> Gestion = GetGestionNetBaseUtilisateurs())
    Gestion->EcrireDansFlux(FFlux.get(), FParametre != 0);
  AResultat.Vider();
}

// ---------------------------------------------------------------------------------------------

void TCommandeModificationChargementBase::SerialiserRequete(IFormatter* AFormatter,
                                                            const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireCardinal(FIdentConnexion);
  AFormatter->EcrireChaine(FTexte);
  AFormatter->EcrireCardinal(static_cast<Cardinal>(FGenre));
}

void TCommandeModificationChargementBase::DeserialiserRequete(IFormatter* AFormatter,
                                                              const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->LireCardinal(FIdentConnexion);
  AFormatter->LireChaine(FTexte);
  Cardinal Genre = 0;
  AFormatter->LireCardinal(Genre);
  // Only the low byte is judged and kept: 0x0102 gives 2. The test precedes the cast, so FGenre
  // never takes a value above GBD_BaseSauvegarde; a command refused here already has its
  // connection and text filled in.
  const Byte Octet = static_cast<Byte>(Genre & 0xFF);
  if (Octet > GBD_BaseSauvegarde) throw EReadError(Texte(SOrdinalHorsBornes, {Integer(Octet)}));
  FGenre = static_cast<TypeGenreBaseDemandee>(Octet);
}

void TCommandeModificationChargementBase::Traiter(TRef<IResultat>& AResultat) {
  // Has to come before the next line: without a server the check raises, so SignalerChargementBase
  // is reached only after GetServeur() has given one.
  const Integer Expediteur = ExpediteurAdministrateur(*this);
  GetServeur()->SignalerChargementBase(Expediteur, FGenre, FTexte);
  AResultat.Vider();
}

// Takes any sender, unlike the two commands above, and acts on that sender's connection alone.
// Without a server nothing is signalled and the result is still emptied.
void TCommandeSignalerDechargementBase::Traiter(TRef<IResultat>& AResultat) {
  if (const TRef<IServeur> Serveur = GetServeur())
    Serveur->SignalerChargementBase(static_cast<Integer>(GetExpediteur()), GBD_Nul, u"");
  AResultat.Vider();
}

void DeclarerCommandesBaseServeur() {
  TCommandeRecupererBaseUtilisateurs::DeclarerMetaInfoClasse();
  TCommandeModificationChargementBase::DeclarerMetaInfoClasse();
  TCommandeSignalerDechargementBase::DeclarerMetaInfoClasse();
}

}  // namespace qv
