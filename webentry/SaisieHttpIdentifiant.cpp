/*
 * Replaces a teacher's web login once the password sent matches the stored one, and reports a
 * failure as one error whatever its cause.
 */
#include "webentry/SaisieHttpIdentifiant.h"

#include "core/systeme/Type_LoginCrypte.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/SaisieHttpMotDePasse.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpIdentifiant::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  VerifierXml(P.GenreEspace == Espace_Professeur, u"[TSaisieHttpIdentifiant] Genre espace incorrect");
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  String MotDePasse, Identifiant;
  VerifierXml(U.GetString(MotDePasse, P.NoeudParametres, u"MotDePasse"));
  VerifierXml(U.GetString(Identifiant, P.NoeudParametres, u"IdentifiantNouveau"));
  TypeAuthentifiant A;
  // The read comes first in the && because A holds a password to compare only when the user was
  // found.
  const bool Reconnu = LireAuthentifiantUtilisateur(*FBaseXi, P.GenreEspace, P.NumeroUtilisateur, A) != 0 &&
                       MotDePasseCorrespond(A.MotDePasse, MotDePasse);
  TypeLoginCrypte Login;
  Login.SetValeur(Identifiant);
  // The || keeps the service from being called unless the password matched.
  if (!Reconnu || !AppelGarde(&GetServiceProfesseur, [&](IServiceProfesseur& S) {
        S.ModifierLoginInternet(P.NumeroUtilisateur, Login.EnHexa());
      }))
    Construire<TErreurSaisieHttp>(String(u"Modifier identifiant professeur echec"))->Lever();
}

}  // namespace qv
