// Stand-ins of the people services whose tables hold login records (teachers, inspectors), of
// the right refinements' service and of the services the students' service calls, under the
// GUIDs of the services they stand for, holding only the operations that are called:
//
//   AffecterAuthentifiantInitialDeGenre(person, kind)   the person gets a new login record of
//       that kind (a login made unique from the names, a password from the cryptographic
//       source), after which it no longer refers to its old one; raises on failure
//   ModifierAutorisation(person, profile)               sets the rights profile; raises on failure
//   ModifierLogin..., ModifierMotDePasse, ModifierAuthentifiant...   the login duplicator's
//       changes of the person's login record of one kind; the login table refuses a second
//       record of the same login, kind and connection kind
//   IServicePersonnel.ModifierReferenceCoordonnees and
//   IServiceProfesseur.ModifierNumeroCoordonnees        point the person at another address
//       (0: none) after the address service's FaireSurChangement
//   IServicePrecisionDroit.SupprimerTableau             deletes the given refinements, with a
//       partial result (OOT_AnnulerSiErreur undoes them all on the first error)
//   IServiceRelationRessourceEleve's group, date and deletion operations and
//   IServiceRelationRessourceEleveDor.Modifier   record the call, then act on the relations
//       through the table's checked operations (arrays with the modification's or deletion's
//       partial result)
//   IServiceRelationRessourceEleve.AffecterEleveALaClasse, IServiceInfosBrevetEleve.Creer,
//   IServiceHistorique.ModifierNumeroEleve and Supprimer   record the call and change nothing
//       (their tables hold no records yet; the exam information created is 0)
//
//   IServiceProfesseur.Creer(names, out number)   a teacher with new own, workspace and
//       teacher-edition login records and a constraints record;
//       Supprimer deletes him, then his login records; ModifierSurModele writes the record given
//       (his own ident and login records kept); ModifierPrenom... change one field of his record,
//       ModifierAdresse1..., ModifierPays, ModifierVille, ModifierAccepte... one of his address
//       record (none: refused) through the address service;
//       ModifierDateDerniereModificationMotDePasseInternet the date of his own login record;
//       ModifierLogin... and ModifierMotDePasse... take the ciphered login or password in
//       hexadecimal, never its clear text
//
// Their operations are not at the positions of the full interfaces, so they are registered for
// the server's own code only (cMasqueServiceServeurSeul): no client reaches them. The
// guardians' and tutors' tables hold no login record yet: no stand-in is needed for them.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.h"
#include "school/tables/core/TypesGenresVlt.h"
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

#define QV_MODIFIER_PROFESSEUR_(M, Nom, Mode, Type) \
  M(void, Nom, (Valeur, Cardinal, ANumeroProfesseur), (Mode, Type, AValeur))

#define QV_METHODES_IServiceProfesseur(M)            \
  M(void, Creer, (Const, String, ANom), (Const, String, APrenom), (Out, Cardinal, ANumeroCree)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroProfesseur))                                      \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroProfesseur), (Const, TypeProfesseur, AProfesseur), \
    (Valeur, Boolean, ATenterDeRestaurer))                                                      \
  QV_MODIFIER_PROFESSEUR_(M, ModifierPrenom, Const, String)                                     \
  QV_MODIFIER_PROFESSEUR_(M, ModifierNomJeuneFille, Const, String)                              \
  QV_MODIFIER_PROFESSEUR_(M, ModifierNumeroInsee, Const, String)                                \
  QV_MODIFIER_PROFESSEUR_(M, ModifierNUMEN, Const, String)                                      \
  QV_MODIFIER_PROFESSEUR_(M, ModifierAdresse1, Const, String)                                   \
  QV_MODIFIER_PROFESSEUR_(M, ModifierAdresse2, Const, String)                                   \
  QV_MODIFIER_PROFESSEUR_(M, ModifierAdresse3, Const, String)                                   \
  QV_MODIFIER_PROFESSEUR_(M, ModifierAdresse4, Const, String)                                   \
  QV_MODIFIER_PROFESSEUR_(M, ModifierCodePostal, Const, String)                                 \
  QV_MODIFIER_PROFESSEUR_(M, ModifierTelephoneFixe, Const, String)                              \
  QV_MODIFIER_PROFESSEUR_(M, ModifierTelephonePortable, Const, String)                          \
  QV_MODIFIER_PROFESSEUR_(M, ModifierIndicatif, Const, String)                                  \
  M(void, ModifierEmail, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AValeur),       \
    (Valeur, Boolean, ACorrDefautEmailAutorise))                                                \
  QV_MODIFIER_PROFESSEUR_(M, ModifierCivilite, Valeur, Cardinal)                                \
  QV_MODIFIER_PROFESSEUR_(M, ModifierDiscipline, Valeur, Cardinal)                              \
  QV_MODIFIER_PROFESSEUR_(M, ModifierVilleNaissance, Valeur, Cardinal)                          \
  QV_MODIFIER_PROFESSEUR_(M, ModifierPays, Valeur, Cardinal)                                    \
  QV_MODIFIER_PROFESSEUR_(M, ModifierVille, Valeur, Cardinal)                                   \
  QV_MODIFIER_PROFESSEUR_(M, ModifierInspecteur, Valeur, Cardinal)                              \
  QV_MODIFIER_PROFESSEUR_(M, ModifierAccepteSMS, Valeur, Boolean)                               \
  QV_MODIFIER_PROFESSEUR_(M, ModifierAccepteEmail, Valeur, Boolean)                             \
  QV_MODIFIER_PROFESSEUR_(M, ModifierAccepteCourrier, Valeur, Boolean)                          \
  QV_MODIFIER_PROFESSEUR_(M, ModifierDestinataireInfosGenerales, Valeur, Boolean)               \
  QV_MODIFIER_PROFESSEUR_(M, ModifierDestinataireInfosParent, Valeur, Boolean)                  \
  QV_MODIFIER_PROFESSEUR_(M, ModifierDateNaissance, Valeur, TDateTime)                          \
  QV_MODIFIER_PROFESSEUR_(M, ModifierDateDerniereModificationMotDePasseInternet, Valeur, TDateTime) \
  QV_MODIFIER_PROFESSEUR_(M, ModifierCoordonnees, Const, TypeCoordonnees)                       \
  QV_MODIFIER_LOGIN_(M, ModifierLoginInternet, ANumeroProfesseur)                               \
  QV_MODIFIER_LOGIN_(M, ModifierLoginCAS, ANumeroProfesseur)                                    \
  QV_MODIFIER_LOGIN_(M, ModifierLoginENT, ANumeroProfesseur)                                    \
  M(void, ModifierMotDePasseInternet, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AMotDePasse), \
    (Valeur, Boolean, AMasquerLeMot))                                                           \
  M(void, ModifierMotDePasseDastrel, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AMotDePasse), \
    (Valeur, Boolean, AMasquerLeMot))                                                           \
  QV_AFFECTER_AUTHENTIFIANT_(M, ANumeroProfesseur)   \
  M(void, ModifierAutorisation, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroAutorisation)) \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiant, ANumeroProfesseur)                                     \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiantENT, ANumeroProfesseur)                                  \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiantCAS, ANumeroProfesseur)                                  \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiantDastrel, ANumeroProfesseur)                               \
  M(void, ModifierNumeroCoordonnees, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroCoordonnees), \
    (Valeur, Boolean, AAvecSuppression))
QV_INTERFACE_SERVICE(IServiceProfesseur, "{EC6B8085-A288-4704-8259-1B63EF9B8D09}")

#define QV_METHODES_IServiceInspecteurPedagogique(M)                                      \
  QV_AFFECTER_AUTHENTIFIANT_(M, ANumeroInspecteurPedagogique)                              \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiant, ANumeroInspecteurPedagogique)       \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiantCAS, ANumeroInspecteurPedagogique)    \
  QV_MODIFIER_LOGIN_(M, ModifierLoginENT, ANumeroInspecteurPedagogique)
QV_INTERFACE_SERVICE(IServiceInspecteurPedagogique, "{73D19CB4-A67B-4991-850F-D4416ACB46E9}")

// The staff members' service: a login record of each kind, the rights profile, the address (after
// the address service's FaireSurChangement) and the login duplicator's changes.
#define QV_METHODES_IServicePersonnel(M)                                                              \
  QV_AFFECTER_AUTHENTIFIANT_(M, ANumeroPersonnel)                                                       \
  M(void, ModifierAutorisation, (Valeur, Cardinal, ANumeroPersonnel), (Valeur, Cardinal, ANumeroAutorisation)) \
  M(void, ModifierReferenceCoordonnees, (Valeur, Cardinal, ANumeroPersonnel), (Valeur, Cardinal, ANumeroCoordonnees), \
    (Valeur, Boolean, AAvecSuppression))                                                                 \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiant, ANumeroPersonnel)                                \
  QV_MODIFIER_AUTHENTIFIANT_(M, ModifierAuthentifiantCAS, ANumeroPersonnel)                             \
  QV_MODIFIER_LOGIN_(M, ModifierLoginENT, ANumeroPersonnel)
QV_INTERFACE_SERVICE(IServicePersonnel, "{E6592149-5F80-40D7-B140-92A19E16BE52}")

#define QV_METHODES_IServicePrecisionDroit(M)                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauArticles), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServicePrecisionDroit, "{6DF05687-ED38-4C2C-A9A2-C4500193D075}")

#define QV_METHODES_IServiceRelationRessourceEleve(M)                                                   \
  M(void, AffecterEleveALaClasse, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroClasse), \
    (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin))                                    \
  M(void, AjouterEleveAuGroupe, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroGroupe),   \
    (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin))                                    \
  M(TRef<IResultat>, AjouterEleveAuTableauGroupes, (Valeur, Cardinal, ANumeroEleve),                   \
    (Const, TCardinalDynArray, ATableauGroupes), (Valeur, TDateTime, ADateDebut),                       \
    (Valeur, TDateTime, ADateFin), (Valeur, TypeOptionOperationTableau, AOption))                       \
  M(TRef<IResultat>, ModifierDateDebutTableau, (Const, TCardinalDynArray, ATableauRelations),          \
    (Valeur, TDateTime, ADate), (Valeur, TypeOptionOperationTableau, AOption))                          \
  M(TRef<IResultat>, ModifierDateFinTableau, (Const, TCardinalDynArray, ATableauRelations),            \
    (Valeur, TDateTime, ADate), (Valeur, TypeOptionOperationTableau, AOption))                          \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                  \
    (Valeur, Boolean, AGestionParEleve), (Valeur, Boolean, ASupprimerLiensAuto),                        \
    (Valeur, Boolean, AGestionEleveDelegue), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationRessourceEleve, "{ABBB7A85-3474-4A6F-860C-3B7EB4C28D03}")

// The shared edition's service of the student-resource relations: one relation changed.
#define QV_METHODES_IServiceRelationRessourceEleveDor(M) \
  M(void, Modifier, (Valeur, Cardinal, ANumeroRelation), (Const, TypeRelationRessourceEleve, ARelation))
QV_INTERFACE_SERVICE(IServiceRelationRessourceEleveDor, "{D1D965D1-E7B9-4405-84F3-6D26F98D85A3}")

#define QV_METHODES_IServiceInfosBrevetEleve(M)                                                    \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroPalier),              \
    (Valeur, Cardinal, ANumeroRelationElevePilier), (Out, Cardinal, ANumeroCree))
QV_INTERFACE_SERVICE(IServiceInfosBrevetEleve, "{17FD1167-B235-43BB-AADC-773FE2F8111E}")

#define QV_METHODES_IServiceHistorique(M)                                                                  \
  M(void, ModifierNumeroEleve, (Valeur, Cardinal, ANumeroHistorique),                                     \
    (Valeur, TypeGenreEleveHistorique, AGenreEleveHistorique), (Valeur, Cardinal, ANumeroEleve))          \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroHistorique))
QV_INTERFACE_SERVICE(IServiceHistorique, "{E9419A38-01D0-4547-A359-21897F1D384A}")

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceProfesseur> GetServiceProfesseur(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceInspecteurPedagogique> GetServiceInspecteurPedagogique(const TListeProxiesServicesInvocables* AListe);
TRef<IServicePrecisionDroit> GetServicePrecisionDroit(const TListeProxiesServicesInvocables* AListe);
TRef<IServicePersonnel> GetServicePersonnel(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
