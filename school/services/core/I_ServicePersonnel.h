// The staff members' remote service, IServicePersonnel, and the two services it leans on, the
// staff functions' (IServiceFonctionPersonnel) and the members' resources'
// (IServiceRelationPersonnelRessource): their operations in wire order (a client sends 3 + the
// position) and the parameters that carry an article (QV_CONVERSIONS_<interface>).
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_FonctionPersonnel.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_RelationPersonnelRessource.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Declares three remote interfaces from macro lists: each QV_METHODES_ list hands M a return type,
// an operation name and one parenthesised group per parameter (passing mode, type, name), and
// QV_INTERFACE_SERVICE ties the list's interface to a GUID. The matching QV_CONVERSIONS_ list
// works by parameter name, so one name stands for one table throughout an interface: ANumeroCree
// is a staff member in the first and a staff function in the second. A caller takes an interface
// from a proxy list through its getter, then calls the operations. List order fixes the wire
// numbers, so an entry inserted midway renumbers those after it.
class TListeProxiesServicesInvocables;

// How a new own login is made: from the surname, from three letters of the surname and two of
// the first name, or at random.
QV_ENUMERATION(TypeModeCalculLogin, MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_Aleatoire)

#define QV_TABLEAU_PERSONNEL_(M, Nom, Type, AValeur)                                               \
  M(TRef<IResultat>, Nom, (Const, TCardinalDynArray, ATableauPersonnel), (Valeur, Type, AValeur), \
    (Valeur, TypeOptionOperationTableau, AOption))

#define QV_METHODES_IServicePersonnel(M)                                                                        \
  M(TRef<IResultat>, Creer, (Const, String, ANom), (Const, String, APrenom), (Out, Cardinal, ANumeroCree))      \
  M(TRef<IResultat>, CreerPresident, (Const, String, ANom), (Const, String, APrenom),                           \
    (Out, Cardinal, ANumeroCree))                                                                               \
  M(TRef<IResultat>, CreerEntierement, (Valeur, TypeOrigineCreationPersonnel, AOrigineCreation),                \
    (Const, String, ANom), (Const, String, APrenom), (Valeur, Cardinal, ANumeroCivilite),                      \
    (Valeur, Cardinal, ANumeroFonction), (Valeur, Cardinal, ANumeroAuthentifiant),                              \
    (Valeur, Cardinal, ANumeroAuthentifiantCAS), (Valeur, Cardinal, ANumeroCoordonnees),                        \
    (Valeur, Cardinal, ANumeroAutorisation), (Valeur, Boolean, AAutoriseSanction),                              \
    (Valeur, Boolean, APresidentConseil), (Valeur, Boolean, ADestinataireInfosGenerales),                       \
    (Valeur, Boolean, ADestinataireInfosParent), (Out, Cardinal, ANumeroCree))                                  \
  M(TRef<IResultat>, ModifierSurModele, (Valeur, Cardinal, ANumeroPersonnel), (Var, TypePersonnel, APersonnel)) \
  M(void, ModifierCivilite, (Valeur, Cardinal, ANumeroPersonnel), (Valeur, Cardinal, ANumeroCivilite))         \
  QV_TABLEAU_PERSONNEL_(M, ModifierCiviliteTableau, Cardinal, ANumeroCivilite)                                  \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroPersonnel), (Const, String, ANom))                             \
  M(void, ModifierPrenom, (Valeur, Cardinal, ANumeroPersonnel), (Const, String, APrenom))                       \
  M(void, ModifierFonction, (Valeur, Cardinal, ANumeroPersonnel), (Valeur, Cardinal, ANumeroFonction))         \
  QV_TABLEAU_PERSONNEL_(M, ModifierFonctionTableau, Cardinal, ANumeroFonction)                                  \
  M(void, ModifierAutorisation, (Valeur, Cardinal, ANumeroPersonnel), (Valeur, Cardinal, ANumeroAutorisation)) \
  QV_TABLEAU_PERSONNEL_(M, ModifierAutorisationTableau, Cardinal, ANumeroAutorisation)                          \
  M(void, ModifierAutoriseSanction, (Valeur, Cardinal, ANumeroPersonnel), (Valeur, Boolean, AAutoriseSanction)) \
  QV_TABLEAU_PERSONNEL_(M, ModifierAutoriseSanctionTableau, Boolean, AAutoriseSanction)                         \
  M(void, ModifierPresidentConseil, (Valeur, Cardinal, ANumeroPersonnel), (Valeur, Boolean, APresidentConseil)) \
  M(void, ModifierCoordonnees, (Valeur, Cardinal, ANumeroPersonnel), (Var, TypeCoordonnees, ACoordonnees))     \
  M(void, ModifierReferenceCoordonnees, (Valeur, Cardinal, ANumeroPersonnel),                                   \
    (Valeur, Cardinal, ANumeroCoordonnees), (Valeur, Boolean, AAvecSuppression))                                \
  M(void, ModifierAuthentifiant, (Valeur, Cardinal, ANumeroPersonnel), (Var, TypeAuthentifiant, AAuthentifiant), \
    (Valeur, Boolean, AActualiserDate))                                                                         \
  M(void, ModifierLoginInternet, (Valeur, Cardinal, ANumeroPersonnel), (Const, String, ALogin))                 \
  M(void, ModifierMotDePasseInternet, (Valeur, Cardinal, ANumeroPersonnel),                                     \
    (Const, String, AMotDePasseInternet), (Valeur, Boolean, AMasquerLeMot))                                     \
  M(void, ModifierAuthentifiantCAS, (Valeur, Cardinal, ANumeroPersonnel),                                       \
    (Var, TypeAuthentifiant, AAuthentifiantCAS), (Valeur, Boolean, AActualiserDate))                            \
  M(void, ModifierLoginENT, (Valeur, Cardinal, ANumeroPersonnel), (Const, String, ALoginENT))                   \
  M(void, ModifierLoginCAS, (Valeur, Cardinal, ANumeroPersonnel), (Const, String, ALoginCAS))                   \
  M(void, AffecterAuthentifiantInitialDeGenre, (Valeur, Cardinal, ANumeroPersonnel),                            \
    (Valeur, TypeGenreAuthentifiant, AGenreAuthentifiant))                                                      \
  M(TRef<IResultat>, ModifierLoginENTTableau, (Const, TCardinalDynArray, ATableauPersonnel),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                              \
  M(void, ModifierDestinataireInfosGenerales, (Valeur, Cardinal, ANumeroPersonnel),                             \
    (Valeur, Boolean, ADestinataireInfosGenerales))                                                             \
  QV_TABLEAU_PERSONNEL_(M, ModifierDestinataireInfosGeneralesTableau, Boolean, ADestinataireInfosGenerales)     \
  M(void, ModifierDestinataireInfosParent, (Valeur, Cardinal, ANumeroPersonnel),                                \
    (Valeur, Boolean, ADestinataireInfosParent))                                                                \
  QV_TABLEAU_PERSONNEL_(M, ModifierDestinataireInfosParentTableau, Boolean, ADestinataireInfosParent)           \
  M(void, ModifierAvecSMS, (Valeur, Cardinal, ANumeroPersonnel), (Valeur, Boolean, AAvecSMS))                   \
  QV_TABLEAU_PERSONNEL_(M, ModifierAvecSMSTableau, Boolean, AAvecSMS)                                           \
  M(void, ModifierAccepteEmail, (Valeur, Cardinal, ANumeroPersonnel), (Valeur, Boolean, AAccepteEmail))         \
  QV_TABLEAU_PERSONNEL_(M, ModifierAccepteEmailTableau, Boolean, AAccepteEmail)                                 \
  M(void, ModifierAccepteCourrier, (Valeur, Cardinal, ANumeroPersonnel), (Valeur, Boolean, AAccepteCourrier))   \
  QV_TABLEAU_PERSONNEL_(M, ModifierAccepteCourrierTableau, Boolean, AAccepteCourrier)                           \
  M(void, ModifierPays, (Valeur, Cardinal, ANumeroPersonnel), (Valeur, Cardinal, ANumeroPays))                  \
  M(TRef<IResultat>, ModifierPaysTableau, (Const, TCardinalDynArray, ATableauPersonnels),                       \
    (Valeur, Cardinal, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption))                             \
  M(void, ModifierEmail, (Valeur, Cardinal, ANumeroPersonnel), (Const, String, AEmail),                         \
    (Valeur, Boolean, ACorrDefautEmailAutorise))                                                                \
  M(void, ModifierTelephonePortable, (Valeur, Cardinal, ANumeroPersonnel), (Const, String, ATelephonePortable)) \
  M(void, ModifierIndicatif, (Valeur, Cardinal, ANumeroPersonnel), (Const, String, AAIndicatif))                \
  M(void, ModifierLienUtilisateur, (Valeur, Cardinal, ANumeroPersonnel), (Valeur, Cardinal, ANumeroUtilisateur)) \
  M(TRef<IResultat>, ModifierLoginSelonModeTableau, (Const, TCardinalDynArray, ATableauPersonnel),              \
    (Valeur, TypeModeCalculLogin, AMode), (Valeur, TypeOptionOperationTableau, AOption))                        \
  M(TRef<IResultat>, AffecterMotDePasseAleatoireTableau, (Const, TCardinalDynArray, ATableauPersonnel),         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                              \
  M(void, RemplacerPresidentDuConseilDeClassePar, (Valeur, Cardinal, ANumeroConseil),                           \
    (Valeur, Cardinal, ANumeroPresident))                                                                       \
  M(void, EnleverPresidentDuConseilDeClasse, (Valeur, Cardinal, ANumeroConseil), (Valeur, Cardinal, ANumeroPresident)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPersonnel))                                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauPersonnels),                          \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServicePersonnel, "{E6592149-5F80-40D7-B140-92A19E16BE52}")

#define QV_CONVERSIONS_IServicePersonnel(D)                   \
  D(Numero, ANumeroPersonnel, TXiPersonnel)                   \
  D(Numero, ANumeroCree, TXiPersonnel)                        \
  D(Numero, ANumeroPresident, TXiPersonnel)                   \
  D(Numero, ATableauPersonnel.Elements, TXiPersonnel)         \
  D(Numero, ATableauPersonnels.Elements, TXiPersonnel)        \
  D(Numero, ANumeroCivilite, TXiCivilite)                     \
  D(Numero, ANumeroFonction, TXiFonctionPersonnel)            \
  D(Numero, ANumeroAuthentifiant, TXiAuthentifiant)           \
  D(Numero, ANumeroAuthentifiantCAS, TXiAuthentifiant)        \
  D(Numero, ANumeroCoordonnees, TXiCoordonnees)               \
  D(Numero, ANumeroAutorisation, TXiAutorisationPersonnel)    \
  D(Numero, ANumeroPays, TXiPays)                             \
  D(Numero, ANumeroUtilisateur, TXiCopieUtilisateur)          \
  D(Enregistrement, APersonnel, TXiPersonnel)                 \
  D(Enregistrement, ACoordonnees, TXiCoordonnees)             \
  D(Enregistrement, AAuthentifiant, TXiAuthentifiant)         \
  D(Enregistrement, AAuthentifiantCAS, TXiAuthentifiant)

#define QV_METHODES_IServiceFonctionPersonnel(M)                                                        \
  M(void, CreerSurModele, (Var, TypeFonctionPersonnel, AFonctionPersonnel), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ANom), (Valeur, TypeGenreFonctionPersonnel, AGenreFonction),           \
    (Out, Cardinal, ANumeroCree))                                                                        \
  M(void, ModifierTousLesChamps, (Valeur, Cardinal, ANumeroFonctionPersonnel),                           \
    (Valeur, TypeOrigineCreationFonctionPersonnel, AOrigineCreation), (Const, String, ANom),             \
    (Valeur, TypeGenreFonctionPersonnel, AGenreFonction))                                                \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroFonctionPersonnel), (Const, String, ANom))             \
  M(void, ModifierGenre, (Valeur, Cardinal, ANumeroFonctionPersonnel),                                   \
    (Valeur, TypeGenreFonctionPersonnel, AGenreFonction))                                                \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroFonctionPersonnel))                                       \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauFonctionsPersonnel),           \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceFonctionPersonnel, "{349D6FF9-7F23-4731-B64B-477C2D3FA955}")

#define QV_CONVERSIONS_IServiceFonctionPersonnel(D)                  \
  D(Numero, ANumeroFonctionPersonnel, TXiFonctionPersonnel)          \
  D(Numero, ANumeroCree, TXiFonctionPersonnel)                       \
  D(Numero, ATableauFonctionsPersonnel.Elements, TXiFonctionPersonnel) \
  D(Enregistrement, AFonctionPersonnel, TXiFonctionPersonnel)

#define QV_METHODES_IServiceRelationPersonnelRessource(M)                                                 \
  M(void, Creer, (Valeur, Cardinal, ANumeroPersonnel), (Valeur, TypeGenreRessource, AGenreRessource),     \
    (Valeur, Cardinal, ANumeroRessource), (Out, Cardinal, ANumeroCree))                                   \
  M(TRef<IResultat>, AffecterLesResourcesAuPersonnel, (Const, TCardinalDynArray, ATableauRessources),      \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, Cardinal, ANumeroPersonnel),                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationPersonnelRessource))                               \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsPersonnelRessource),   \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationPersonnelRessource, "{F1919D81-985C-439A-A33A-72255477B5F0}")

#define QV_CONVERSIONS_IServiceRelationPersonnelRessource(D)                              \
  D(Numero, ANumeroPersonnel, TXiPersonnel)                                               \
  D(Numero, ANumeroCree, TXiRelationPersonnelRessource)                                   \
  D(Numero, ANumeroRelationPersonnelRessource, TXiRelationPersonnelRessource)             \
  D(Numero, ATableauRelationsPersonnelRessource.Elements, TXiRelationPersonnelRessource)

TRef<IServicePersonnel> GetServicePersonnel(const TListeProxiesServicesInvocables* AListe);
// A function's number travels under two names: ANumeroFonctionPersonnel in this service,
// ANumeroFonction in IServicePersonnel. Both conversion lists tie theirs to TXiFonctionPersonnel,
// so the ANumeroCree that Creer gives here can be passed on to ModifierFonction or
// CreerEntierement there. A parameter renamed in an operation must be renamed in its own
// interface's conversion list too, since the name is the only link between the two.
TRef<IServiceFonctionPersonnel> GetServiceFonctionPersonnel(const TListeProxiesServicesInvocables* AListe);
// A relation has its own number, and both deletions take that number, not the member and resource
// pair. ANumeroRessource and ATableauRessources have no entry in the conversion list, because a
// fixed entry names a single table while the kind of resource varies by call; AGenreRessource
// travels beside them to tell it. AffecterLesResourcesAuPersonnel takes one genre for its whole
// array, so giving a member resources of two genres takes two calls.
TRef<IServiceRelationPersonnelRessource> GetServiceRelationPersonnelRessource(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
