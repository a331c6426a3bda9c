// The remote service of the lesson contents of the homework book (timetable and homework services):
// IServiceContenuDeCours, its operations in wire order (a client sends 3 + the position), and the
// parameters that carry an article; TServiceContenuDeCours
// (school/services/timetable/ServicesContenuDeCours.h) implements it; the homework book's web
// entry reaches it, so it is declared here.
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceContenuDeCours(M) \
  M(void, CreerSurModele, (Const, TypeContenuDeCours, AContenuDeCours), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroCategorie), (Const, String, ATitre), (Const, String, ALibelle), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, CreerDeCahierDeTexte, (Valeur, Cardinal, ANumeroCahierDeTexte), \
    (Valeur, Cardinal, ANumeroCategorie), (Const, String, ATitre), (Const, String, ALibelle), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, CreerDeDossierProgression, (Valeur, Cardinal, ANumeroDossierProgression), (Const, String, ATitre), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, CopierSurCahierDeTexte, (Valeur, Cardinal, ANumeroContenu), (Valeur, Cardinal, ANumeroCahier), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, CopierSurDossierProgression, (Valeur, Cardinal, ANumeroContenu), \
    (Valeur, Cardinal, ANumeroDossierProgression), (Out, Cardinal, ANumeroCree)) \
  M(void, AffecterAuCoursEtDomaine, (Valeur, Cardinal, ANumeroProfesseur), \
    (Valeur, Cardinal, ANumeroElement), (Valeur, TypeOptionTitreContenu, AOptionTitre), \
    (Const, TTableauCoursDomaine, ATableauCoursDomaine)) \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroContenuDeCours), \
    (Const, TypeContenuDeCours, AContenuDeCours)) \
  M(void, ModifierTitre, (Valeur, Cardinal, ANumeroContenuDeCours), (Const, String, ATitre)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroContenuDeCours), (Const, String, ALibelle)) \
  M(void, ModifierCategorie, (Valeur, Cardinal, ANumeroContenuDeCours), (Valeur, Cardinal, ANumeroCategorie)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroContenuDeCours), \
    (Valeur, Boolean, ASuppressionFichierExterne)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauContenusDeCours), \
    (Valeur, Boolean, ASuppressionFichierExterne), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceContenuDeCours, "{28AB602A-8A0A-4486-8649-8DB08FCDC2E7}")

#define QV_CONVERSIONS_IServiceContenuDeCours(D)                    \
  D(Enregistrement, AContenuDeCours, TXiContenuDeCours)             \
  D(Numero, ANumeroCree, TXiContenuDeCours)                         \
  D(Numero, ANumeroCategorie, TXiCategorieCahierDeTexte)            \
  D(Numero, ANumeroCahierDeTexte, TXiCahierDeTexte)                 \
  D(Numero, ANumeroDossierProgression, TXiDossierProgression)       \
  D(Numero, ANumeroContenu, TXiContenuDeCours)                      \
  D(Numero, ANumeroCahier, TXiCahierDeTexte)                        \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                       \
  D(Numero, ANumeroElement, TXiContenuDeCours)                      \
  D(Numero, ANumeroContenuDeCours, TXiContenuDeCours)               \
  D(Numero, ATableauContenusDeCours.Elements, TXiContenuDeCours)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceContenuDeCours> GetServiceContenuDeCours(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
