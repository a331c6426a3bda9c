// The internship tutors' remote service, IServiceMaitreDeStage: its operations in wire order (a
// client sends 3 + the position) and the parameters that carry an article. Logins and passwords
// travel as the hexadecimal text of their ciphered form. The companies' deletion, the
// civilities' and the login records' reach it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/I_ServicePersonnel.h"  // TypeModeCalculLogin
#include "school/tables/contacts/TableDor_MaitreDeStage.enregistrement.h"
#include "school/tables/core/TableDor_Authentifiant.enregistrement.h"
#include "school/tables/core/TableDor_Coordonnees.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceMaitreDeStage(M)                                                                        \
  M(void, CreerAvecInfosCompletAuthDefaut, (Const, String, ANom), (Const, String, APrenoms),                          \
    (Valeur, Cardinal, ANumeroCivilite), (Valeur, Cardinal, ANumeroFonctionEntreprise),                               \
    (Valeur, Cardinal, ANumeroEntreprise), (Valeur, Boolean, ADestinataireBulletin),                                  \
    (Valeur, Boolean, ADestinataireLettre), (Const, TypeCoordonnees, ACoordonnees), (Out, Cardinal, ANumeroCree))     \
  M(void, Creer, (Valeur, Cardinal, ANumeroEntreprise), (Const, String, ANom), (Const, String, APrenoms),             \
    (Out, Cardinal, ANumeroCree))                                                                                     \
  M(void, ModifierSurModeleAvecCoordonneesEtAuthentifiant, (Valeur, Cardinal, ANumeroMaitreDeStage),                 \
    (Const, TypeMaitreDeStage, AMaitreDeStage), (Const, TypeCoordonnees, ACoordonnees),                               \
    (Const, TypeAuthentifiant, AAuthentifiant), (Valeur, Boolean, AActualiserDateAuthentifiant))                      \
  M(void, ModifierSurModeleAvecCoordonnees, (Valeur, Cardinal, ANumeroMaitreDeStage),                                \
    (Const, TypeMaitreDeStage, AMaitreDeStage), (Const, TypeCoordonnees, ACoordonnees))                               \
  M(void, ModifierCivilite, (Valeur, Cardinal, ANumeroMaitreDeStage), (Valeur, Cardinal, ANumeroCivilite))           \
  M(TRef<IResultat>, ModifierCiviliteTableau, (Const, TCardinalDynArray, ATableauMaitresDeStage),                    \
    (Valeur, Cardinal, ANumeroCivilite), (Valeur, TypeOptionOperationTableau, AOption))                               \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroMaitreDeStage), (Const, String, ANom))                              \
  M(void, ModifierPrenoms, (Valeur, Cardinal, ANumeroMaitreDeStage), (Const, String, APrenom))                       \
  M(void, ModifierEmail, (Valeur, Cardinal, ANumeroMaitreDeStage), (Const, String, AEmail))                          \
  M(void, ModifierTelFixe, (Valeur, Cardinal, ANumeroMaitreDeStage), (Const, String, ATelFixe))                      \
  M(void, ModifierTelPort, (Valeur, Cardinal, ANumeroMaitreDeStage), (Const, String, ATelPort))                      \
  M(void, ModifierIndicatif, (Valeur, Cardinal, ANumeroMaitreDeStage), (Const, String, AIndicatif))                  \
  M(void, ModifierNumeroFax, (Valeur, Cardinal, ANumeroMaitreDeStage), (Const, String, ANumeroFax))                  \
  M(void, ModifierSMSAutorise, (Valeur, Cardinal, ANumeroMaitreDeStage), (Valeur, Boolean, ASMSAutorise))            \
  M(void, ModifierDestMail, (Valeur, Cardinal, ANumeroMaitreDeStage), (Valeur, Boolean, AEmailAutorise))             \
  M(void, ModifierNumeroEntreprise, (Valeur, Cardinal, ANumeroMaitreDeStage), (Valeur, Cardinal, ANumeroEntreprise)) \
  M(void, ModifierDestinataireBulletin, (Valeur, Cardinal, ANumeroMaitreDeStage),                                    \
    (Valeur, Boolean, ADestinataireBulletin))                                                                         \
  M(void, ModifierDestinataireCourrier, (Valeur, Cardinal, ANumeroMaitreDeStage),                                    \
    (Valeur, Boolean, ADestinataireLettre))                                                                           \
  M(void, AffecterAuthentifiantInitialDeGenre, (Valeur, Cardinal, ANumeroMaitreDeStage),                             \
    (Valeur, TypeGenreAuthentifiant, AGenreAuthentifiant))                                                            \
  M(void, ModifierLogin, (Valeur, Cardinal, ANumeroMaitreDeStage), (Const, String, ALogin))                          \
  M(TRef<IResultat>, ModifierLoginSelonModeTableau, (Const, TCardinalDynArray, ATableauMaitresDeStage),              \
    (Valeur, TypeModeCalculLogin, AMode), (Valeur, TypeOptionOperationTableau, AOption))                              \
  M(void, ModifierLoginCAS, (Valeur, Cardinal, ANumeroMaitreDeStage), (Const, String, ALoginCAS))                    \
  M(void, ModifierLoginENT, (Valeur, Cardinal, ANumeroMaitreDeStage), (Const, String, ALoginENT))                    \
  M(void, ModifierMotDePasse, (Valeur, Cardinal, ANumeroMaitreDeStage), (Const, String, AMotDePasse),                \
    (Valeur, Boolean, AMasquerMotDePasse))                                                                            \
  M(TRef<IResultat>, ModifierMotDePasseAleatoireTableau, (Const, TCardinalDynArray, ATableauMaitresDeStage),         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  M(void, ModifierFonctionEntreprise, (Valeur, Cardinal, ANumeroMaitreDeStage),                                      \
    (Valeur, Cardinal, ANumeroFonctionEntreprise))                                                                    \
  M(TRef<IResultat>, ModifierLoginENTTableau, (Const, TCardinalDynArray, ATableauMaitreDeStage),                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroMaitreDeStage))                                                       \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauMaitresDeStage),                           \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceMaitreDeStage, "{FD68ADDC-ABCA-46D9-B306-DDEEFDF575FF}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceMaitreDeStage(D)                   \
  D(Numero, ANumeroMaitreDeStage, TXiMaitreDeStage)               \
  D(Numero, ANumeroCree, TXiMaitreDeStage)                        \
  D(Numero, ATableauMaitresDeStage.Elements, TXiMaitreDeStage)    \
  D(Numero, ATableauMaitreDeStage.Elements, TXiMaitreDeStage)     \
  D(Numero, ANumeroCivilite, TXiCivilite)                         \
  D(Numero, ANumeroFonctionEntreprise, TXiFonctionEntreprise)     \
  D(Numero, ANumeroEntreprise, TXiEntreprise)                     \
  D(Enregistrement, AMaitreDeStage, TXiMaitreDeStage)             \
  D(Enregistrement, ACoordonnees, TXiCoordonnees)                 \
  D(Enregistrement, AAuthentifiant, TXiAuthentifiant)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceMaitreDeStage> GetServiceMaitreDeStage(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
