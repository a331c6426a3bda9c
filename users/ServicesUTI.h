// The remote services of the users base: users, groups, assignments, server profiles, the import
// of another users base, and the DozeZod accounts. A client reaches each through the users
// base's service list (users/ProxiesServicesLocauxUTI.h) by its interface's GUID; every change
// is saved at once and sent to the users-base clients. The interfaces are written from their
// declarations beside this header (users/Service<Name>.service); the DozeZod accounts'
// (IServiceDozeZod) is the school base's too, common/ServiceDozeZod.service.
#pragma once

#include "core/base/ResourceString.h"
#include "common/ServiceDozeZod.interface.h"
#include "users/ServiceAffectationUtilisateur.interface.h"
#include "users/ServiceGroupeUtilisateurs.interface.h"
#include "users/ServiceImportBaseUtilisateurs.interface.h"
#include "users/ServiceProfilServeur.interface.h"
#include "users/ServiceUtilisateur.interface.h"
#include "users/Types_BaseUtilisateurs.h"

namespace qv {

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

// Changes the rights of the published users base's group ANumeroGroupe through its group
// service. True when the service changed them; false when there was nothing to change (no
// users base, a missing group, a group of kind GA_Admin, stored rights of another length or
// equal to ADroits) or when the service refused (its exception journalled).
bool ModifierDroitsGroupe(Cardinal ANumeroGroupe, const TBytes& ADroits);

}  // namespace qv
