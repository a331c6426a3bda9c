// The homework items' remote service, IServiceTravailAFaire: its operations in wire order (a
// client sends 3 + the position) and the parameters that carry an article. The web entry of the
// homework book reaches it, so it is declared here, below the timetable's folder whose service
// (school/services/timetable/ServiceTravailAFaire.service) implements it in this order (its
// written class checks it).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/core/TableDor_TravailAFaire.enregistrement.h"
#include "school/services/core/Types_ServicesDor.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceTravailAFaire(M)                                                                                                                                                                           \
  M(void, Creer, (Const, String, ALibelle), (Valeur, TDateTime, ADate), (Valeur, TypeGenreTravailAFaire, AGenreTAF), (Out, Cardinal, ANumeroCree))                                                                     \
  M(void, CreerDeCahierDeTexte, (Valeur, Cardinal, ANumeroCahierDeTexte), (Valeur, TypeGenreTravailAFaire, AGenreTAF), (Const, String, ALibelle), (Valeur, TDateTime, ADate), (Out, Cardinal, ANumeroCree))            \
  M(void, CreerDeDossierProgression, (Valeur, Cardinal, ANumeroDossierProgression), (Valeur, TypeGenreTravailAFaire, AGenreTAF), (Const, String, ATitre), (Out, Cardinal, ANumeroCree))                                \
  M(void, CopierSurCahierDeTexte, (Valeur, Cardinal, ANumeroTravail), (Valeur, Cardinal, ANumeroCahier), (Valeur, Boolean, AActualiserDate), (Valeur, Boolean, ACopierRelationTAFEleve), (Out, Cardinal, ANumeroCree)) \
  M(void, CopierSurDossierProgression, (Valeur, Cardinal, ANumeroTravail), (Valeur, Cardinal, ANumeroDossierProgression), (Out, Cardinal, ANumeroCree))                                                                \
  M(void, AffecterAuCoursEtDomaine, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroElement), (Const, TypeCoursDomaine, ATableauCoursDomaine))                                                        \
  M(void, Modifier, (Valeur, Cardinal, ANumeroTravailAFaire), (Const, TypeTravailAFaire, ATravailAFaire))                                                                                                              \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroTravailAFaire), (Const, String, ALibelle))                                                                                                                        \
  M(void, ModifierDate, (Valeur, Cardinal, ANumeroTravailAFaire), (Valeur, TDateTime, ADate))                                                                                                                          \
  M(void, ModifierTitre, (Valeur, Cardinal, ANumeroTravailAFaire), (Const, String, ATitre))                                                                                                                            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroTravailAFaire), (Valeur, Boolean, ASuppressionFichierExterne))                                                                                                          \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauTravailAFaire), (Valeur, Boolean, ASuppressionFichierExterne), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceTravailAFaire, "{E05C4606-9FAF-4D58-8651-AE5C5A9D6E79}")

#define QV_CONVERSIONS_IServiceTravailAFaire(D)               \
  D(Numero, ANumeroCree, TXiTravailAFaire)                    \
  D(Numero, ANumeroCahierDeTexte, TXiCahierDeTexte)           \
  D(Numero, ANumeroDossierProgression, TXiDossierProgression) \
  D(Numero, ANumeroTravail, TXiTravailAFaire)                 \
  D(Numero, ANumeroCahier, TXiCahierDeTexte)                  \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                 \
  D(Numero, ANumeroElement, TXiTravailAFaire)                 \
  D(Numero, ATableauCoursDomaine.Cours.Elements, TXiCours)    \
  D(Enregistrement, ATravailAFaire, TXiTravailAFaire)         \
  D(Numero, ANumeroTravailAFaire, TXiTravailAFaire)           \
  D(Numero, ATableauTravailAFaire.Elements, TXiTravailAFaire)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceTravailAFaire> GetServiceTravailAFaire(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
