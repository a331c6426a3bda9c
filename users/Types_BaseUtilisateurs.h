// The records and enumerations of the users base: server profiles, user groups, users, the
// assignments that put a user into a group for a profile; the accounts of the DozeZod online
// account service are the product-common table's (common/TableCP_DozeZod.h). Each record starts with its stable Ident and ends with Synchronise, the mark
// that a merge of one users base into another uses (users/BaseXiUtilisateurs.h).
//
// Enumerations are one byte in memory; files and orders carry them as their ordinal.
#pragma once

#include "core/base/DateHeure.h"
#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "common/TableCP_DozeZod.h"

namespace qv {

// The kind of a user: the supervisor (login "SPR"), the guest (login "INV"), a user of a digital
// workspace, of a single sign-on, or a standard user.
QV_ENUMERATION(TypeGenreUtilisateur, GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard)

// The kind of authorisation that a group gives its members.
QV_ENUMERATION(TypeGenreAutorisation, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)

// The kind of change that a modification order of the users base carries.
QV_ENUMERATION(TypeGenreModif, GM_Creation, GM_Modification, GM_Suppression)

// An IPv4 socket address as the profiles hold it (16 bytes): family, port, address (each as
// the platform's socket address holds it), 8 zero bytes (one 64-bit zero). All zero when none.
#define QV_CHAMPS_TypeAdresseHote(C) \
  C(Word, Famille)                   \
  C(Word, Port)                      \
  C(Cardinal, Adresse)               \
  C(Int64, Zeros)
QV_ENREGISTREMENT(TypeAdresseHote)

// One server profile: a listening configuration of the server and the school base associated
// with it.
#define QV_CHAMPS_TypeProfilServeur(C) \
  C(Cardinal, Ident)                   \
  C(String, Nom)                       \
  C(String, PortTcpEcoute)             \
  C(String, BaseAssociee)              \
  C(String, PosteHote)                 \
  C(TypeAdresseHote, AdresseHote)      \
  C(Boolean, Charge)                   \
  C(Boolean, EnService)                \
  C(Boolean, Iconifier)                \
  C(Boolean, DemarrerEnService)        \
  C(TDateTime, HeureActivation)        \
  C(Boolean, Synchronise)
QV_ENREGISTREMENT(TypeProfilServeur)

// One user group: a kind of authorisation and a set of functional rights (256 bits in 32 bytes).
#define QV_CHAMPS_TypeGroupeUtilisateurs(C)  \
  C(Cardinal, Ident)                         \
  C(String, Nom)                             \
  C(TypeGenreAutorisation, Autorisations)    \
  C(TBytes, Droits)                          \
  C(Boolean, DeconnexionAuto)                \
  C(Cardinal, DelaiDeconnexion)              \
  C(Boolean, Synchronise)                    \
  C(Cardinal, NumeroDozeZod)
QV_ENREGISTREMENT(TypeGroupeUtilisateurs)

// One user: a name, a ciphered login and password, a kind.
#define QV_CHAMPS_TypeUtilisateur(C)          \
  C(Cardinal, Ident)                          \
  C(TypeGenreUtilisateur, GenreUtilisateur)   \
  C(String, NomUtilisateur)                   \
  C(TypeLoginCrypte, LoginUtilisateur)        \
  C(TypeMotDePasseCrypte, MotDePasse)         \
  C(Boolean, MDPModifiable)                   \
  C(Boolean, AdminPotentiel)                  \
  C(String, Email)                            \
  C(String, IdentifiantLDAP)                  \
  C(Boolean, Synchronise)                     \
  C(Cardinal, NumeroDozeZod)
QV_ENREGISTREMENT(TypeUtilisateur)

// The group of a user within a profile (at most one per user and profile).
#define QV_CHAMPS_TypeAffectationUtilisateur(C) \
  C(Cardinal, Ident)                            \
  C(Cardinal, NumeroProfilServeur)              \
  C(Cardinal, NumeroGroupeUtilisateurs)         \
  C(Cardinal, NumeroUtilisateur)                \
  C(Boolean, Synchronise)
QV_ENREGISTREMENT(TypeAffectationUtilisateur)


}  // namespace qv
