// Stand-ins of the people services whose tables hold login records (students, teachers,
// inspectors) and of the right refinements' service, under the GUIDs of the services they stand
// for, holding only the operations that the login-record and rights services call:
//
//   AffecterAuthentifiantInitialDeGenre(person, kind)   the person gets a new login record of
//       that kind (a login made unique from the names, a password from the cryptographic
//       source), after which it no longer refers to its old one; raises on failure
//   ModifierAutorisation(person, profile)               sets the rights profile; raises on failure
//   ModifierLogin..., ModifierMotDePasse, ModifierAuthentifiant...   the login duplicator's
//       changes of the person's login record of one kind; the login table refuses a second
//       record of the same login, kind and connection kind
//   IServicePrecisionDroit.SupprimerTableau             deletes the given refinements, with a
//       partial result (OOT_AnnulerSiErreur undoes them all on the first error)
//
// Their operations are not at the positions of the full interfaces, so they are registered for
// the server's own code only (cMasqueServiceServeurSeul): no client reaches them. The
// guardians', staff members' and tutors' tables hold no login record yet: no stand-in is needed
// for them.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/TableDor_Authentifiant.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_AFFECTER_AUTHENTIFIANT_(M, ANumero) \
  M(void, AffecterAuthentifiantInitialDeGenre, (Valeur, Cardinal, ANumero), (Valeur, TypeGenreAuthentifiant, AGenre))

// The login changes of the login duplicator: a login or password ciphered, in hexadecimal, or a
// whole login record (its own ident kept), for the person's record of that kind.
#define QV_MODIFIER_LOGIN_(M, Nom, ANumero) M(void, Nom, (Valeur, Cardinal, ANumero), (Const, String, ALogin))
#define QV_MODIFIER_AUTHENTIFIANT_(M, Nom, ANumero)                                         \
  M(void, Nom, (Valeur, Cardinal, ANumero), (Const, TypeAuthentifiant, AAuthentifiant), \
    (Valeur, Boolean, AActualiserDate))

#define QV_METHODES_IServiceEleve(M)                                                          \
  QV_AFFECTER_AUTHENTIFIANT_(M, ANumeroEleve)                                                 \
  QV_MODIFIER_LOGIN_(M, ModifierLogin, ANumeroEleve)                                          \
  QV_MODIFIER_LOGIN_(M, ModifierLoginENT, ANumeroEleve)                                       \
  QV_MODIFIER_LOGIN_(M, ModifierLoginCAS, ANumeroEleve)                                       \
  M(void, ModifierMotDePasse, (Valeur, Cardinal, ANumeroEleve), (Const, String, AMotDePasse), \
    (Valeur, Boolean, AMasquerMDP))
QV_INTERFACE_SERVICE(IServiceEleve, "{66101DE7-68FE-43DE-9B9E-8861782EB307}")

#define QV_METHODES_IServiceProfesseur(M)            \
  QV_AFFECTER_AUTHENTIFIANT_(M, ANumeroProfesseur)   \
  M(void, ModifierAutorisation, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroAutorisation)) \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiant, ANumeroProfesseur)                                     \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiantENT, ANumeroProfesseur)                                  \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiantCAS, ANumeroProfesseur)                                  \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiantDastrel, ANumeroProfesseur)
QV_INTERFACE_SERVICE(IServiceProfesseur, "{EC6B8085-A288-4704-8259-1B63EF9B8D09}")

#define QV_METHODES_IServiceInspecteurPedagogique(M)                                      \
  QV_AFFECTER_AUTHENTIFIANT_(M, ANumeroInspecteurPedagogique)                              \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiant, ANumeroInspecteurPedagogique)       \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiantCAS, ANumeroInspecteurPedagogique)    \
  QV_MODIFIER_LOGIN_(M, ModifierLoginENT, ANumeroInspecteurPedagogique)
QV_INTERFACE_SERVICE(IServiceInspecteurPedagogique, "{73D19CB4-A67B-4991-850F-D4416ACB46E9}")

#define QV_METHODES_IServicePrecisionDroit(M)                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauArticles), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServicePrecisionDroit, "{6DF05687-ED38-4C2C-A9A2-C4500193D075}")

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceEleve> GetServiceEleve(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceProfesseur> GetServiceProfesseur(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceInspecteurPedagogique> GetServiceInspecteurPedagogique(const TListeProxiesServicesInvocables* AListe);
TRef<IServicePrecisionDroit> GetServicePrecisionDroit(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
