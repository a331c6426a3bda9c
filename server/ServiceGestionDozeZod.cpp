/*
 * Hands out the online account settings and starts sign-on requests for the calling user. A
 * request first checks the caller, then turns its login into an account e-mail through the users
 * base or the current school base, and last gives connection and e-mail to the published manager.
 * A missing base, person or account yields an empty name and does not stop the request; a missing
 * manager does.
 */
#include "server/ServiceGestionDozeZod.h"

#include "core/base/Exception.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "server/ModuleServeurDonnees.h"
#include "server/ServiceInfosServeur.h"
#include "common/TableCP_DozeZod.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceGestionDozeZodVT, TServiceInvocable)

TRef<IGestionSSODozeZod> GetGestionSSODozeZod() {
  return Supports<IGestionSSODozeZod>(TSingletonDictionnaireExtensions::GetExtension(IGestionSSODozeZod::IID));
}

namespace {

// The account e-mail of the person of that ident in the table: its NumeroDozeZod in the accounts
// table given.
template <class TTable>
String EmailCompteDe(const TTable* ATable, Cardinal AIdent, const TXiDozeZod* AComptes) {
  if (!ATable || !AComptes) return {};
  typename TTable::TEnregistrement Personne;
  const Cardinal Numero = ATable->NumeroDeIdent(AIdent);
  // The tests build on one another: 0 means no such person, the record must be read before its
  // account number is looked at, and an account number of 0 means no linked account.
  if (!Numero || !ATable->LireArticle(Numero, Personne) || !Personne.NumeroDozeZod) return {};
  return AComptes->EmailDe(Personne.NumeroDozeZod);
}

}  // namespace

String NomCompteDozeZodConnexion(const TypeClientIP& AClient) {
  switch (AClient.GenreUtilisateur) {
    case 0: {
      return EmailCompteDe(GetTableUtilisateurs(), AClient.IdentUtilisateur, GetTableDozeZod());
    }
    case 1:
    case 2: {
      TBaseXiDor* Base = BaseScolaireCourante();
      if (!Base) return {};
      // Accounts and people are taken from the same base, because a person's NumeroDozeZod is
      // looked up in that base's accounts.
      const TXiDozeZod* Comptes = Base->Table<TXiDozeZod>();
      return AClient.GenreUtilisateur == 1 ? EmailCompteDe(Base->Table<TXiProfesseur>(), AClient.IdentEtendu, Comptes)
                                           : EmailCompteDe(Base->Table<TXiPersonnel>(), AClient.IdentEtendu, Comptes);
    }
    default:
      return {};
  }
}

void TServiceGestionDozeZodVT::GetInfos(TypeInfosDozeZod& AInfos) {
  VerifierConnexionAppelante();
  AInfos = {};
  if (const TRef<IInfosDozeZod> Infos = GetInfosDozeZod()) Infos->GetInfos(AInfos);
}

void TServiceGestionDozeZodVT::DemandeUrlConnexionUtilisateurConnecte(Cardinal AIdentConnexion, TypeUrlLive ATypeUrlLive) {
  // A client's request goes to its own connection only.
  const TypeClientIP* Appelant = VerifierConnexionAppelante();
  // Only the server's own calls have no caller, so only they choose the connection. A client on
  // connection 12 that names 40 still gets 12.
  const Integer Connexion = Appelant ? Appelant->IdentConnexion : static_cast<Integer>(AIdentConnexion);
  const TRef<IGestionSSODozeZod> Gestion = GetGestionSSODozeZod();
  if (!Gestion) throw Exception(Texte(SConnexionDozeZodIndisponible));
  Gestion->DemanderUrlConnexion(ATypeUrlLive, std::make_unique<TDataDemandeUrlConnexionClientLourd>(
                                                  Connexion, Appelant ? NomCompteDozeZodConnexion(*Appelant) : String()));
}

}  // namespace qv
