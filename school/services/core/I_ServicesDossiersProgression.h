// The remote services of the progressions' folders (timetable and homework services), each its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article: the folders (IServiceDossierProgression, with the national programmes read from
// Programmes.xml), the links of a parent folder to its children
// (IServiceRelationDossierProgression) and the lesson contents and homework placed in a folder
// (IServiceRelationDossierProgressionElement). The web entry of the progressions reaches them, so
// they are declared here, below the timetable's folder whose services
// (school/services/timetable/ServiceDossierProgression.service,
// ServiceRelationDossierProgression.service, ServiceRelationDossierProgressionElement.service)
// implement them in this order.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/core/TableDor_DossierProgression.enregistrement.h"
#include "school/tables/core/TableDor_RelationDossierProgressionElement.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// A subject's programme of a level in Programmes.xml: its label and its programme's title.
#define QV_CHAMPS_TStringMatiereProgramme(C) \
  C(String, Libelle)                         \
  C(String, TitreProgramme)
QV_ENREGISTREMENT(TStringMatiereProgramme)
using TStringMatiereProgrammeDynArray = std::vector<TStringMatiereProgramme>;

#define QV_METHODES_IServiceDossierProgression(M)                                                             \
  M(void, CreerSurModele, (Var, TypeDossierProgression, ADossierProgression), (Out, Cardinal, ANumeroCree))   \
  M(void, Creer, (Valeur, Cardinal, ANumeroProgression), (Const, String, ATitre), (Valeur, Integer, AOrdre),  \
    (Out, Cardinal, ANumeroCree))                                                                             \
  M(void, CreerDePere, (Valeur, Cardinal, ANumeroProgression), (Const, String, ATitre),                       \
    (Valeur, Cardinal, ANumeroDossierPere), (Out, Cardinal, ANumeroCree))                                     \
  M(void, CreerParDefaut, (Valeur, Cardinal, ANumeroProgression))                                             \
  M(void, CopierSurProgression, (Valeur, Cardinal, ANumeroDossier), (Valeur, Cardinal, ANumeroDossierPere),   \
    (Valeur, Cardinal, ANumeroProgression), (Out, Cardinal, ANumeroCree))                                     \
  M(void, ModifierTitre, (Valeur, Cardinal, ANumeroDossierProgression), (Const, String, ATitre))              \
  M(void, ModifierOrdre, (Valeur, Cardinal, ANumeroDossierProgression), (Valeur, Integer, AOrdre),            \
    (Valeur, Boolean, AGestionContinuiteOrdre))                                                               \
  M(void, ConvertirDeSousDossierEnDossier, (Valeur, Cardinal, ANumeroDossierProgression))                     \
  M(void, ConvertirDeDossierEnSousDossier, (Valeur, Cardinal, ANumeroDossierProgression),                     \
    (Valeur, Cardinal, ANumeroDossierPere))                                                                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroDossierProgression), (Valeur, Boolean, ASuppressionFichierExterne)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauDossiersProgression),               \
    (Valeur, Boolean, ASuppressionFichierExterne), (Valeur, TypeOptionOperationTableau, AOption))             \
  M(TStringMatiereProgrammeDynArray, ListeMatieres, (Valeur, Cardinal, ANumeroNiveau))                        \
  M(TStringDynArray, ListeNiveaux)                                                                            \
  M(void, AjouterProgramme, (Valeur, Cardinal, ANumeroProgression), (Valeur, Cardinal, ANiveau),              \
    (Const, String, AStrMatiereXML))
QV_INTERFACE_SERVICE(IServiceDossierProgression, "{DBFF350A-2A4D-4491-B35C-F3C209CEF4A2}")

#define QV_CONVERSIONS_IServiceDossierProgression(D)                             \
  D(Enregistrement, ADossierProgression, TXiDossierProgression)                  \
  D(Numero, ANumeroCree, TXiDossierProgression)                                  \
  D(Numero, ANumeroProgression, TXiProgression)                                  \
  D(Numero, ANumeroDossier, TXiDossierProgression)                               \
  D(Numero, ANumeroDossierPere, TXiDossierProgression)                           \
  D(Numero, ANumeroDossierProgression, TXiDossierProgression)                    \
  D(Numero, ATableauDossiersProgression.Elements, TXiDossierProgression)         \
  D(Numero, ANumeroNiveau, TXiNiveau)                                            \
  D(Numero, ANiveau, TXiNiveau)

TRef<IServiceDossierProgression> GetServiceDossierProgression(const TListeProxiesServicesInvocables* AListe);

// Whether a progression's default tree holds homework besides its lesson contents (the
// application's option ActiverLaGestionDesTAFsDansLesProgressions), read each time a default tree
// is made. The application installs the reading; none: never.
void DefinirGestionTAFsDansLesProgressions(std::function<bool()> ALecture);
bool GestionTAFsDansLesProgressions();

#define QV_METHODES_IServiceRelationDossierProgression(M)                                                      \
  M(void, Creer, (Valeur, Cardinal, ANumeroPere), (Valeur, Cardinal, ANumeroFils), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierOrdre, (Valeur, Cardinal, ANumeroRelationDossierProgression), (Valeur, Integer, AOrdre),     \
    (Valeur, Boolean, AGestionContinuiteOrdre))                                                                \
  M(void, ChangerNumeroPere, (Valeur, Cardinal, ANumeroRelationDossierProgression),                            \
    (Valeur, Cardinal, ANouveauNumeroPere))                                                                    \
  M(void, EchangerOrdre, (Valeur, Cardinal, ANumeroRelationSource), (Valeur, Cardinal, ANumeroRelationTarget)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationDossierProgression))                                    \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsDossierProgression),        \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationDossierProgression, "{685FDF11-CF9C-4785-B5A0-E2451D4E765A}")

#define QV_CONVERSIONS_IServiceRelationDossierProgression(D)                                 \
  D(Numero, ANumeroPere, TXiDossierProgression)                                              \
  D(Numero, ANumeroFils, TXiDossierProgression)                                              \
  D(Numero, ANumeroCree, TXiRelationDossierProgression)                                      \
  D(Numero, ANumeroRelationDossierProgression, TXiRelationDossierProgression)                \
  D(Numero, ANouveauNumeroPere, TXiDossierProgression)                                       \
  D(Numero, ANumeroRelationSource, TXiRelationDossierProgression)                            \
  D(Numero, ANumeroRelationTarget, TXiRelationDossierProgression)                            \
  D(Numero, ATableauRelationsDossierProgression.Elements, TXiRelationDossierProgression)

TRef<IServiceRelationDossierProgression> GetServiceRelationDossierProgression(const TListeProxiesServicesInvocables* AListe);

#define QV_METHODES_IServiceRelationDossierProgressionElement(M)                                                \
  M(void, CreerSurModele, (Var, TypeRelationDossierProgressionElement, ARelationDossierProgressionElement),    \
    (Out, Cardinal, ANumeroCree))                                                                               \
  M(void, Creer, (Valeur, Cardinal, ANumeroDossierProgression), (Valeur, TypeGenreElementCDT, AGenreElementCDT), \
    (Valeur, Cardinal, ANumeroElementCDT), (Out, Cardinal, ANumeroCree))                                        \
  M(void, ModifierOrdre, (Valeur, Cardinal, ANumeroRelationDossierProgressionElement), (Valeur, Integer, AOrdre), \
    (Valeur, Boolean, AGestionContinuiteOrdre))                                                                 \
  M(void, ModifierPublic, (Valeur, Cardinal, ANumeroRelationDossierProgressionElement), (Valeur, Boolean, AEstPublic)) \
  M(void, ChangerNumeroDossierProgression, (Valeur, Cardinal, ANumeroRelationDossierProgressionElement),        \
    (Valeur, Cardinal, ANouveauNumeroDossierProgression))                                                       \
  M(void, EchangerOrdre, (Valeur, Cardinal, ANumeroRelationSource), (Valeur, Cardinal, ANumeroRelationTarget))  \
  M(void, AffecterAuCoursEtDomaine, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroCours),    \
    (Const, TypeDomaine, ADomaine), (Valeur, TDateTime, ADateProchainCours),                                    \
    (Valeur, TypeOptionTitreContenu, AOptionTitre),                                                             \
    (Const, TCardinalDynArray, ATableauRelationsDossierProgressionElement))                                     \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationDossierProgressionElement))                              \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsDossierProgressionElement),  \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationDossierProgressionElement, "{C18E72F4-3F9F-455B-90F9-087BDD104E35}")

#define QV_CONVERSIONS_IServiceRelationDossierProgressionElement(D)                                       \
  D(Enregistrement, ARelationDossierProgressionElement, TXiRelationDossierProgressionElement)             \
  D(Numero, ANumeroCree, TXiRelationDossierProgressionElement)                                            \
  D(Numero, ANumeroDossierProgression, TXiDossierProgression)                                             \
  D(Numero, ANumeroRelationDossierProgressionElement, TXiRelationDossierProgressionElement)               \
  D(Numero, ANouveauNumeroDossierProgression, TXiDossierProgression)                                      \
  D(Numero, ANumeroRelationSource, TXiRelationDossierProgressionElement)                                  \
  D(Numero, ANumeroRelationTarget, TXiRelationDossierProgressionElement)                                  \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                                                             \
  D(Numero, ANumeroCours, TXiCours)                                                                       \
  D(Numero, ATableauRelationsDossierProgressionElement.Elements, TXiRelationDossierProgressionElement)

TRef<IServiceRelationDossierProgressionElement> GetServiceRelationDossierProgressionElement(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
