/*
 * Changes the connected user's password after comparing the old one with his login record; the
 * reading of that record and the comparison are free functions that other entries can call. The
 * space decides first which table leads from the user to his login record, then which tests apply
 * and which service writes the new password. Teachers and guardians are finished inside the first
 * switch on the write; the other spaces go on to common tests and a second switch.
 */
#include "webentry/SaisieHttpMotDePasse.h"

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {

// Gives the login number held by a person's record, 0 when the person is 0 or not found. It fits
// any table whose record type has a field NumeroAuthentifiant.
template <class TTable>
Cardinal AuthentifiantDe(TBaseXiVlt& ABase, Cardinal APersonne) {
  typename TTable::TEnregistrement R{};
  return APersonne != 0 && ABase.Table<TTable>()->LireSiExiste(APersonne, R) ? R.NumeroAuthentifiant : 0;
}

// Raises one and the same error for a missing login record, a wrong old password and a refused
// change, so the message does not tell them apart. Lever must throw: coming back from it would
// reach code declared unreachable, which is undefined behaviour.
[[noreturn]] void Echec() {
  Construire<TErreurSaisieHttp>(String(u"Modifier mot de passe echec"))->Lever();
  __builtin_unreachable();
}

}  // namespace

Cardinal LireAuthentifiantUtilisateur(TBaseXiVlt& ABase, TypeGenreEspace AEspace, Cardinal AUtilisateur,
                                      TypeAuthentifiant& AAuthentifiant) {
  AAuthentifiant = {};
  Cardinal N = 0;
  // The mobile spaces read the same tables as the full ones. They matter to other callers, as
  // TraiterSaisie refuses them before it calls this function.
  switch (AEspace) {
    case Espace_Professeur:
    case Mobile_Professeur: N = AuthentifiantDe<TXiProfesseur>(ABase, AUtilisateur); break;
    case Espace_Parent:
    case Mobile_Parent: N = AuthentifiantDe<TXiResponsable>(ABase, AUtilisateur); break;
    case Espace_Eleve:
    case Mobile_Eleve: N = AuthentifiantDe<TXiEleve>(ABase, AUtilisateur); break;
    case Espace_Entreprise: N = AuthentifiantDe<TXiMaitreDeStage>(ABase, AUtilisateur); break;
    case Espace_Academie: N = AuthentifiantDe<TXiInspecteurPedagogique>(ABase, AUtilisateur); break;
    case Espace_Etablissement: N = AuthentifiantDe<TXiPersonnel>(ABase, AUtilisateur); break;
    default: break;
  }
  // The record is emptied again here, so that a result of 0 goes with an empty record even if the
  // failed read had touched it.
  if (N == 0 || !ABase.Table<TXiAuthentifiant>()->LireSiExiste(N, AAuthentifiant)) {
    AAuthentifiant = {};
    return 0;
  }
  return N;
}

// The clear password takes the same path as a new one being stored, SetValeurMajuscules, so both
// sides are altered alike before they are compared: "abc1" matches a stored "ABC1".
bool MotDePasseCorrespond(const TypeMotDePasseCrypte& AStocke, StringView AClair) {
  TypeMotDePasseCrypte Clair;
  Clair.SetValeurMajuscules(AClair);
  return AStocke.Egal(Clair);
}

void TSaisieHttpMotDePasse::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  String Ancien, Nouveau;
  VerifierXml(U.GetString(Ancien, P.NoeudParametres, u"MotDePasseAncien"));
  VerifierXml(U.GetString(Nouveau, P.NoeudParametres, u"MotDePasseNouveau"));
  // The space is tested before the login record is looked up, so that a wrong one gets its own
  // error and not the general failure.
  switch (P.GenreEspace) {
    case Espace_Professeur:
    case Espace_Parent:
    case Espace_Eleve:
    case Espace_Entreprise:
    case Espace_Academie:
    case Espace_Etablissement: break;
    default: VerifierXml(false, u"[TSaisieHttpIdentification]Genre Espace incorrect");
  }

  TypeAuthentifiant A;
  const Cardinal NumeroAuthentifiant = LireAuthentifiantUtilisateur(*FBaseXi, P.GenreEspace, P.NumeroUtilisateur, A);
  if (NumeroAuthentifiant == 0) Echec();
  const bool AncienCorrect = MotDePasseCorrespond(A.MotDePasse, Ancien);
  // Case is ignored because the password loses it when stored: for a login "abc1", a new password
  // "ABC1" counts as equal.
  const bool NouveauEgalLogin = ComparerChainesSansCasse(Nouveau, A.Login.GetValeur()) == 0;
  TypeMotDePasseCrypte Crypte;
  Crypte.SetValeurMajuscules(Nouveau);
  const String Hexa = Crypte.EnHexa();
  const Cardinal Utilisateur = P.NumeroUtilisateur;

  switch (P.GenreEspace) {
    case Espace_Professeur:
      if (!AncienCorrect || NouveauEgalLogin) Echec();
      // Both changes share one guarded call, the date second: if the password change throws, the
      // date is not touched.
      if (!AppelGarde(&GetServiceProfesseur, [&](IServiceProfesseur& S) {
            S.ModifierMotDePasseInternet(Utilisateur, Hexa, true);
            S.ModifierDateDerniereModificationMotDePasseInternet(Utilisateur, Now());
          }))
        Echec();
      return;
    case Espace_Parent:
      // This test comes first, so sending the stored password again ends quietly, without a write.
      if (MotDePasseCorrespond(A.MotDePasse, Nouveau)) return;
      // This service reports refusals through its result as well, so ResultatSansErreur turns that
      // result into the success AppelGardeSpecial expects.
      if (!AncienCorrect || !AppelGardeSpecial(&GetServiceResponsable, [&](IServiceResponsable& S) {
            return ResultatSansErreur(S.ModifierMotDePasse(Utilisateur, Hexa, true));
          }))
        Echec();
      return;
    default: break;
  }
  // Pupils, supervisors, inspectors and staff arrive here. Unlike a teacher's, a new password
  // equal to the login is no error for them: the entry just ends.
  if (NouveauEgalLogin) return;
  if (!AncienCorrect) Echec();
  bool Fait = false;
  switch (P.GenreEspace) {
    case Espace_Eleve:
      Fait = AppelGarde(&GetServiceEleve, [&](IServiceEleve& S) { S.ModifierMotDePasse(Utilisateur, Hexa, true); });
      break;
    case Espace_Entreprise:
      Fait = AppelGarde(&GetServiceMaitreDeStage,
                        [&](IServiceMaitreDeStage& S) { S.ModifierMotDePasse(Utilisateur, Hexa, true); });
      break;
    default: {
      // Inspectors and staff: the login record itself, then its password hidden.
      A.MotDePasse = Crypte;
      // The record read earlier is handed back whole with the password alone replaced, so the
      // login and the other fields keep their values.
      Fait = P.GenreEspace == Espace_Academie
                 ? AppelGarde(&GetServiceInspecteurPedagogique,
                              [&](IServiceInspecteurPedagogique& S) { S.ModifierAuthentifiant(Utilisateur, A, true); })
                 : AppelGarde(&GetServicePersonnel,
                              [&](IServicePersonnel& S) { S.ModifierAuthentifiant(Utilisateur, A, true); });
      // The password is hidden only once the record has been accepted, and both steps must succeed
      // for Fait to stay true.
      Fait = Fait && AppelGarde(&GetServiceAuthentifiant, [&](IServiceAuthentifiant& S) {
               S.ModifierMasquerMotDePasse(NumeroAuthentifiant, true);
             });
    }
  }
  if (!Fait) Echec();
}

}  // namespace qv
