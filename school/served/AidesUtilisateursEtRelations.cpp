/*
 * Wraps the users' service so that callers get true or false instead of an exception, tells
 * whether a group is one of a few known by name, and cuts student relations at the end of the
 * school year. Each user operation passes a small function to SiPossible, which finds the service
 * afresh and runs it. Group tests look the name up in the groups' table and compare numbers. The
 * relation work journals its exceptions, since it has no result to return.
 */
#include "school/served/AidesUtilisateursEtRelations.h"

#include <functional>

#include "core/config/JournalEvenements.h"
#include "school/stored/people/ServicesBaseClientServeur.h"
#include "school/tables/core/BaseXiVlt.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/ServicesUTI.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

namespace {

// The user service of the published users base; raises when there is none.
TRef<IServiceUtilisateur> ServiceUtilisateur() {
  const TRef<IGestionBaseUtilisateurs> Gestion = GetGestionBaseUtilisateurs();
  // Each step that finds nothing leaves the next one empty, so a missing manager, base or service
  // all end in the same exception. Gestion is held in a local for as long as the raw Base pointer
  // is used.
  TBaseXi* Base = Gestion ? static_cast<TBaseXi*>(Gestion->GetBaseXi()) : nullptr;
  TRef<IServiceUtilisateur> Service = Base ? GetServiceUtilisateur(Base->Services()) : TRef<IServiceUtilisateur>();
  if (!Service) throw Exception(u"Service utilisateur non recensé");
  return Service;
}

// False covers both a service that can't be found and one that raised, and the reason is lost.
// Only Exception and its descendants are caught; anything else passes through to the caller.
bool SiPossible(const std::function<void(IServiceUtilisateur&)>& AAppel) {
  try {
    AAppel(*ServiceUtilisateur());
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace

bool CreerUtilisateurSiPossible(const String& ANom, const TypeLoginCrypte& ALogin, TypeGenreUtilisateur AGenre,
                                Cardinal& ANumeroCree) {
  // ANumeroCree is handed straight to the service and isn't reset here, so the caller should read
  // it only after a true answer.
  return SiPossible([&](IServiceUtilisateur& S) { S.Creer(ANom, ALogin, AGenre, ANumeroCree); });
}

bool ModifierLoginSiPossible(Cardinal ANumeroUtilisateur, const TypeLoginCrypte& ALogin) {
  return SiPossible([&](IServiceUtilisateur& S) { S.ModifierLogin(ANumeroUtilisateur, ALogin); });
}

bool ModifierNomSiPossible(Cardinal ANumeroUtilisateur, const String& ANom) {
  return SiPossible([&](IServiceUtilisateur& S) { S.ModifierNom(ANumeroUtilisateur, ANom); });
}

bool ModifierMotDePasseSiPossible(Cardinal ANumeroUtilisateur, const TypeMotDePasseCrypte& AMotDePasse, bool AForcer) {
  TXiUtilisateur* Table = GetTableUtilisateurs();
  TypeUtilisateur Utilisateur;
  // The user is read first because his MDPModifiable flag decides what follows. An unknown number
  // therefore fails here even with AForcer.
  if (!Table || !Table->LireArticle(ANumeroUtilisateur, Utilisateur)) return false;
  // AForcer bypasses only this flag: a user with MDPModifiable false is refused without it and
  // goes on to the service with it.
  if (!AForcer && !Utilisateur.MDPModifiable) return false;
  return SiPossible([&](IServiceUtilisateur& S) { S.ModifierMotDePasse(ANumeroUtilisateur, AMotDePasse); });
}

bool ModifierMotDePasseForce(Cardinal ANumeroUtilisateur, const TypeMotDePasseCrypte& AMotDePasse) {
  return ModifierMotDePasseSiPossible(ANumeroUtilisateur, AMotDePasse, true);
}

bool SupprimerUtilisateurSiPossible(Cardinal ANumeroUtilisateur) {
  return SiPossible([&](IServiceUtilisateur& S) { S.Supprimer(ANumeroUtilisateur); });
}

bool EstGroupeNomme(Cardinal ANumeroGroupe, StringView ANom) {
  // Group 0 is refused before the lookup, so it can't be taken for a match if the name search
  // itself answers 0.
  if (ANumeroGroupe == 0) return false;
  const TXiGroupeUtilisateurs* Table = GetTableGroupesUtilisateurs();
  return Table && Table->ChercherParNom(ANom) == ANumeroGroupe;
}

// The tests from here on depend on the exact names stored in the groups' table. A group renamed
// there no longer answers true, whatever its number.
bool EstGroupeEncadrementSocial(Cardinal ANumeroGroupe) { return EstGroupeNomme(ANumeroGroupe, u"Encadrement social"); }
bool EstGroupeConseillersDOrientation(Cardinal ANumeroGroupe) {
  return EstGroupeNomme(ANumeroGroupe, u"Conseillers d'orientation");
}
bool EstGroupeSurveillants(Cardinal ANumeroGroupe) { return EstGroupeNomme(ANumeroGroupe, u"Surveillants"); }
bool EstGroupeInfirmiers(Cardinal ANumeroGroupe) { return EstGroupeNomme(ANumeroGroupe, u"Infirmier(e)"); }
bool EstGroupeConseilDeClasse(Cardinal ANumeroGroupe) { return EstGroupeNomme(ANumeroGroupe, u"Conseil de classe"); }

void BornerRelationsEleveAnneeScolaire(TBaseXiDor* ABaseXiDor) {
  try {
    const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
    TXiRelationRessourceEleve* Relations = ABaseXiDor ? ABaseXiDor->ChercherTable<TXiRelationRessourceEleve>() : nullptr;
    TParametresAnnee* Annee = ABaseXiDor ? ABaseXiDor->Parametres<TParametresAnnee>() : nullptr;
    // Nothing can be done without all three, and this quiet return isn't journalled, unlike an
    // exception.
    if (!Services || !Relations || !Annee) return;
    const TDateTime Fin = Annee->GetDerniereDate();
    TCardinalDynArray Numeros;
    for (Cardinal N : Relations->ListeNumeros()) {
      TypeRelationRessourceEleve R;
      // Only later dates are kept: with Fin at 100, a relation ending at 100 is left alone and one
      // ending at 130 is brought back to 100. Numbers are collected first, so no relation changes
      // during the walk.
      if (Relations->LireArticle(N, R) && R.DateFin > Fin) Numeros.push_back(N);
    }
    // One call handles the whole list, and it is made even when the list is empty.
    Services->ModifierDateFinRelationsEleve(ABaseXiDor, Numeros, Fin, OOT_ContinuerSiErreur);
  } catch (const Exception&) {
    // The exception stops here, so the caller carries on and can't tell that the dates may not
    // have been changed; the journal entry is the only trace.
    JournaliserExceptionIgnoree(u"BornerRelationsEleveAnneeScolaire");
  }
}

void CalculerPlageSemaine(TDateTime&, TDateTime&) {}

}  // namespace qv
