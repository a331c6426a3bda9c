// The remote services of the users base: users, groups, assignments, server profiles, the import
// of another users base, and the DozeZod accounts. A client reaches each through the users
// base's service list (users/ProxiesServicesLocauxUTI.h) by its interface's GUID; every change
// is saved at once and sent to the users-base clients.
#pragma once

#include "core/base/ResourceString.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/Resultat.h"
#include "common/I_ServiceDozeZod.h"
#include "users/Types_BaseUtilisateurs.h"

namespace qv {

class TListeProxiesServicesInvocables;

QV_RESOURCESTRING(SUtilisateurGenreUniqueExiste, u"Un utilisateur de ce genre \"unique\" existe déjà !!")
QV_RESOURCESTRING(SUtilisateurSansNom, u"Un utilisateur doit avoir un nom !!")
QV_RESOURCESTRING(SUtilisateurLoginVide, u"Un utilisateur ne peut pas avoir un login vide !!")
QV_RESOURCESTRING(SModificationMotDePasseRefusee, u"Autorisation de modification du mot de passe refusée")
QV_RESOURCESTRING(SGroupeAdminExiste, u"un groupe utilisateurs de type \"Admin\" existe déjà !!")
QV_RESOURCESTRING(SUtilisateurNonAdministrateur, u"utilisateur non administrateur !!!")
QV_RESOURCESTRING(SReserveAdministrateurs, u"Modification de la base des utilisateurs réservée aux administrateurs")
QV_RESOURCESTRING(SPlusieursProfilsMonoProfil,
                  u"Impossible de créer plusieurs profils serveur impossible en mono profil !")
QV_RESOURCESTRING(SViderAssociationPlanningCharge, u"Impossible de vider l'association d'un planning chargé !")
QV_RESOURCESTRING(SBaseAssocieeSansPlanningCharge,
                  u"Impossible de modifier la base associée sans avoir chargé le planning !")
QV_RESOURCESTRING(SBaseAssocieeDepuisCePoste, u"Impossible de modifier la base associée depuis ce poste!")
QV_RESOURCESTRING(SEmetteurInconnu, u"Emetteur inconnu !?!?!?")
QV_RESOURCESTRING(SDechargerDepuisCePoste, u"Impossible de décharger ce planning depuis ce poste !")
QV_RESOURCESTRING(SChargerDepuisCePoste, u"Impossible de charger ce planning depuis ce poste !")
QV_RESOURCESTRING(SMiseEnServiceDepuisCePoste,
                  u"Impossible de modifier la mise en service de ce profil serveur depuis ce poste !")

// The connection identifier that names no connection.
inline constexpr Integer CIdentConnexionAucune = 2147483647;

// The client kinds that the users-base services serve (the users-base clients).
inline constexpr Integer CMasqueServicesBaseUtilisateurs = 16;

#define QV_METHODES_IServiceUtilisateur(M)                                                                  \
  M(void, Creer, (Const, String, aNom), (Const, TypeLoginCrypte, aLogin),                                  \
    (Valeur, TypeGenreUtilisateur, aGenre), (Out, Cardinal, aNumeroCree))                                   \
  M(void, ModifierNom, (Valeur, Cardinal, aNumeroUtilisateur), (Const, String, aNom))                       \
  M(void, ModifierLogin, (Valeur, Cardinal, aNumeroUtilisateur), (Const, TypeLoginCrypte, aLogin))          \
  M(void, ModifierMotDePasse, (Valeur, Cardinal, aNumeroUtilisateur),                                       \
    (Const, TypeMotDePasseCrypte, aMotDePasse))                                                             \
  M(void, ModifierAdminPotentiel, (Valeur, Cardinal, aNumeroUtilisateur), (Valeur, Boolean, aValeur))       \
  M(void, ModifierMDPModifiable, (Valeur, Cardinal, aNumeroUtilisateur), (Valeur, Boolean, aValeur))        \
  M(void, ModifierEmail, (Valeur, Cardinal, aNumeroUtilisateur), (Const, String, aEmail))                   \
  M(void, ModifierIdentifiantLDAP, (Valeur, Cardinal, aNumeroUtilisateur), (Const, String, aIdentifiant))   \
  M(void, Supprimer, (Valeur, Cardinal, aNumeroUtilisateur))                                                \
  M(void, CreerDozeZodUtilisateur, (Valeur, Cardinal, aNumeroUtilisateur), (Const, String, aEmail),         \
    (Const, String, aMotDePasse))
QV_INTERFACE_SERVICE(IServiceUtilisateur, "{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}")

#define QV_METHODES_IServiceGroupeUtilisateurs(M)                                                           \
  M(void, Creer, (Valeur, TypeGenreAutorisation, aAutorisation), (Const, String, aNom),                    \
    (Const, TBytes, aDroits), (Out, Cardinal, aNumeroCree))                                                 \
  M(void, ModifierNom, (Valeur, Cardinal, aNumeroGroupe), (Const, String, aNom))                            \
  M(void, ModifierDroits, (Valeur, Cardinal, aNumeroGroupe), (Const, TBytes, aDroits))                      \
  M(void, ModifierAutorisations, (Valeur, Cardinal, aNumeroGroupe),                                         \
    (Valeur, TypeGenreAutorisation, aAutorisations))                                                        \
  M(void, ModifierOptionsDeconnexionAutomatique, (Valeur, Cardinal, aNumeroGroupe), (Valeur, Boolean, aActive), \
    (Valeur, Integer, aDelai))                                                                              \
  M(void, Supprimer, (Valeur, Cardinal, aNumeroGroupeUtilisateurs))
QV_INTERFACE_SERVICE(IServiceGroupeUtilisateurs, "{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}")

#define QV_METHODES_IServiceAffectationUtilisateur(M)                                                       \
  M(void, Creer, (Valeur, Cardinal, aNumeroProfilServeur), (Valeur, Cardinal, aNumeroUtilisateur),          \
    (Valeur, Cardinal, aNumeroGroupe), (Out, Cardinal, aNumeroCree))                                        \
  M(void, ModifierGroupe, (Valeur, Cardinal, aNumeroAffectation), (Valeur, Cardinal, aNumeroGroupe))        \
  M(void, Supprimer, (Valeur, Cardinal, aNumeroAffectation))
QV_INTERFACE_SERVICE(IServiceAffectationUtilisateur, "{C6BA8A4C-97B3-4F82-9057-4BC9C5B9449B}")

#define QV_METHODES_IServiceProfilServeur(M)                                                                \
  M(void, Creer, (Const, String, aNom), (Const, String, aPortTcp), (Out, Cardinal, ANumeroCree))            \
  M(void, ModifierNom, (Valeur, Cardinal, aNumeroProfilServeur), (Const, String, aNom))                     \
  M(void, ModifierPortTcp, (Valeur, Cardinal, aNumeroProfilServeur), (Const, String, aPortTcp))             \
  M(void, SupprimerAssociationPosteHote, (Valeur, Cardinal, aNumeroProfilServeur))                          \
  M(void, ModifierBaseAssociee, (Valeur, Cardinal, aNumeroProfilServeur), (Valeur, Integer, aIdentConnexion), \
    (Const, String, aNomBase), (Valeur, Boolean, aPourCopiePlanning))                                       \
  M(void, ModifierPlanningCharge, (Valeur, Cardinal, aNumeroProfilServeur), (Valeur, Integer, aIdentConnexion), \
    (Valeur, Boolean, aCharge), (Const, String, aNomPosteHote))                                             \
  M(void, ModifierPlanningEnService, (Valeur, Cardinal, aNumeroProfilServeur),                              \
    (Valeur, Integer, aIdentConnexion), (Valeur, Boolean, aEnService))                                      \
  M(void, Supprimer, (Valeur, Cardinal, aNumeroProfilServeur))
QV_INTERFACE_SERVICE(IServiceProfilServeur, "{3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C0}")

// RecupererDonnees: none (success) or the failure.
#define QV_METHODES_IServiceImportBaseUtilisateurs(M)                                                       \
  M(TRef<IResultat>, RecupererDonnees, (Valeur, TFluxSerialisable*, AFluxBaseUtilisateurs),                 \
    (Valeur, Boolean, ACreer), (Valeur, Boolean, AMettreAJour), (Out, Integer, ANbGroupesUtilisateursCrees), \
    (Out, Integer, ANbGroupesUtilisateursModifies), (Out, Integer, ANbUtilisateursCrees),                    \
    (Out, Integer, ANbUtilisateursModifies))
QV_INTERFACE_SERVICE(IServiceImportBaseUtilisateurs, "{03638431-D4AB-4983-9913-2CD19A3CC7D0}")

// The DozeZod accounts (IServiceDozeZod) are declared with the school base's, common/I_ServiceDozeZod.h.

// The service of a list by its GUID; nil when the list has none.
TRef<IServiceUtilisateur> GetServiceUtilisateur(TListeProxiesServicesInvocables* AListe);
TRef<IServiceGroupeUtilisateurs> GetServiceGroupeUtilisateurs(TListeProxiesServicesInvocables* AListe);
TRef<IServiceAffectationUtilisateur> GetServiceAffectationUtilisateur(TListeProxiesServicesInvocables* AListe);
TRef<IServiceProfilServeur> GetServiceProfilServeur(TListeProxiesServicesInvocables* AListe);

// Changes the rights of the published users base's group ANumeroGroupe through its group
// service. True when the service changed them; false when there was nothing to change (no
// users base, a missing group, a group of kind GA_Admin, stored rights of another length or
// equal to ADroits) or when the service refused (its exception journalled).
bool ModifierDroitsGroupe(Cardinal ANumeroGroupe, const TBytes& ADroits);

}  // namespace qv
