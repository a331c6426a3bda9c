// The medical files' remote service, IServiceDossierMedical: its operations in wire order (a
// client sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_DossierMedical.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_MODIFIER_DOSSIER_MEDICAL_(M, Nom, Mode, Type, AValeur) \
  M(void, Nom, (Valeur, Cardinal, ANumeroDossierMedical), (Mode, Type, AValeur))

#define QV_METHODES_IServiceDossierMedical(M)                                                               \
  M(void, CreerSurModele, (Const, TypeDossierMedical, ADossierMedical), (Out, Cardinal, ANumeroCree))       \
  M(void, Creer, (Const, String, ANomMedecin), (Out, Cardinal, ANumeroCree))                                \
  QV_MODIFIER_DOSSIER_MEDICAL_(M, ModifierNomMedecin, Const, String, ANomMedecin)                          \
  QV_MODIFIER_DOSSIER_MEDICAL_(M, ModifierTelephoneMedecin, Const, String, ATelephoneMedecin)              \
  QV_MODIFIER_DOSSIER_MEDICAL_(M, ModifierHospitalisationAutorise, Valeur, Boolean, AHospitatlisationAutorise) \
  QV_MODIFIER_DOSSIER_MEDICAL_(M, ModifierCommentaire, Const, String, ACommentaire)                        \
  QV_MODIFIER_DOSSIER_MEDICAL_(M, ModifierCommentaireParent, Const, String, ACommentaireParent)            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroDossierMedical))                                             \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauDossiersMedicaux),                \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceDossierMedical, "{8832A548-23D8-4102-905C-D700B0BD8488}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceDossierMedical(D)                  \
  D(Enregistrement, ADossierMedical, TXiDossierMedical)           \
  D(Numero, ANumeroCree, TXiDossierMedical)                       \
  D(Numero, ANumeroDossierMedical, TXiDossierMedical)             \
  D(Numero, ATableauDossiersMedicaux.Elements, TXiDossierMedical)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceDossierMedical> GetServiceDossierMedical(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
